// The line of each Sintegra record: width, form and source of every field. A width alone is blanks.
#pragma once

#include "sped/sintegra/campo.h"
#include "sped/sintegra/registros.h"

namespace velvora::sped::sintegra {

using enum Forma;

template <class R>
inline constexpr auto leiaute = nullptr;

template <>
inline constexpr auto leiaute<TRegistro10> = Campos<TRegistro10>({
    {2, Texto, "10"},
    {14, ZerosLimpo, &TRegistro10::CNPJ},
    {14, TextoLimpo, &TRegistro10::Inscricao},
    {35, Texto, &TRegistro10::RazaoSocial},
    {30, Texto, &TRegistro10::Cidade},
    {2, Texto, &TRegistro10::Estado},
    {10, ZerosLimpoCortado, &TRegistro10::Telefone},
    {8, Data, &TRegistro10::DataInicial},
    {8, Data, &TRegistro10::DataFinal},
    {1, Texto, &TRegistro10::CodigoConvenio},
    {1, Texto, &TRegistro10::NaturezaInformacoes},
    {1, Texto, &TRegistro10::FinalidadeArquivo},
});

template <>
inline constexpr auto leiaute<TRegistro11> = Campos<TRegistro11>({
    {2, Texto, "11"},
    {34, Texto, &TRegistro11::Endereco},
    {5, ZerosLimpo, &TRegistro11::Numero},
    {22, Texto, &TRegistro11::Complemento},
    {15, Texto, &TRegistro11::Bairro},
    {8, ZerosLimpo, &TRegistro11::Cep},
    {28, Texto, &TRegistro11::Responsavel},
    {12, ZerosLimpo, &TRegistro11::Telefone},
});

template <>
inline constexpr auto leiaute<TRegistro50> = Campos<TRegistro50>({
    {2, Texto, "50"},
    {14, ZerosLimpo, &TRegistro50::CPFCNPJ},
    {14, TextoLimpo, &TRegistro50::Inscricao},
    {8, Data, &TRegistro50::DataDocumento},
    {2, Texto, &TRegistro50::UF},
    {2, Zeros, &TRegistro50::Modelo},
    {3, Texto, &TRegistro50::Serie},
    {6, ZerosDoFim, &TRegistro50::Numero},
    {4, TextoLimpo, &TRegistro50::Cfop},
    {1, Texto, &TRegistro50::EmissorDocumento},
    {13, Centesimos, &TRegistro50::ValorContabil},
    {13, Centesimos, &TRegistro50::BasedeCalculo},
    {13, Centesimos, &TRegistro50::Icms},
    {13, Centesimos, &TRegistro50::Isentas},
    {13, Centesimos, &TRegistro50::Outras},
    {4, Centesimos, &TRegistro50::Aliquota},
    {1, Texto, &TRegistro50::Situacao},
});

template <>
inline constexpr auto leiaute<TRegistro51> = Campos<TRegistro51>({
    {2, Texto, "51"},
    {14, ZerosLimpo, &TRegistro51::CPFCNPJ},
    {14, TextoLimpo, &TRegistro51::Inscricao},
    {8, Data, &TRegistro51::DataDocumento},
    {2, Texto, &TRegistro51::Estado},
    {3, Texto, &TRegistro51::Serie},
    {6, ZerosDoFim, &TRegistro51::Numero},
    {4, TextoLimpo, &TRegistro51::CFOP},
    {13, Centesimos, &TRegistro51::ValorContabil},
    {13, Centesimos, &TRegistro51::ValorIpi},
    {13, Centesimos, &TRegistro51::ValorIsentas},
    {13, Centesimos, &TRegistro51::ValorOutras},
    {20},
    {1, Texto, &TRegistro51::Situacao},
});

template <>
inline constexpr auto leiaute<TRegistro53> = Campos<TRegistro53>({
    {2, Texto, "53"},
    {14, ZerosLimpo, &TRegistro53::CPFCNPJ},
    {14, TextoLimpo, &TRegistro53::Inscricao},
    {8, Data, &TRegistro53::DataDocumento},
    {2, Texto, &TRegistro53::Estado},
    {2, Zeros, &TRegistro53::Modelo},
    {3, Aparado, &TRegistro53::Serie},
    {6, ZerosDoFim, &TRegistro53::Numero},
    {4, TextoLimpo, &TRegistro53::CFOP},
    {1, Texto, &TRegistro53::Emitente},
    {13, Centesimos, &TRegistro53::BaseST},
    {13, Centesimos, &TRegistro53::IcmsRetido},
    {13, Centesimos, &TRegistro53::Despesas},
    {1, Texto, &TRegistro53::Situacao},
    {1, Texto, &TRegistro53::CodigoAntecipacao},
    {29},
});

template <>
inline constexpr auto leiaute<TRegistro54> = Campos<TRegistro54>({
    {2, Texto, "54"},
    {14, ZerosLimpo, &TRegistro54::CPFCNPJ},
    {2, Zeros, &TRegistro54::Modelo},
    {3, Texto, &TRegistro54::Serie},
    {6, ZerosDoFim, &TRegistro54::Numero},
    {4, TextoLimpo, &TRegistro54::CFOP},
    {3, Texto, &TRegistro54::CST},
    {3, ZerosCortado, &TRegistro54::NumeroItem},
    {14, Texto, &TRegistro54::CodigoDoProduto},
    {11, Milesimos, &TRegistro54::Quantidade},
    {12, Centesimos, &TRegistro54::Valor},
    {12, Centesimos, &TRegistro54::ValorDescontoDespesa},
    {12, Centesimos, &TRegistro54::BasedeCalculo},
    {12, Centesimos, &TRegistro54::BaseST},
    {12, Centesimos, &TRegistro54::ValorIpi},
    {4, Centesimos, &TRegistro54::Aliquota},
});

template <>
inline constexpr auto leiaute<TRegistro55> = Campos<TRegistro55>({
    {2, Texto, "55"},
    {14, ZerosLimpo, &TRegistro55::CNPJ},
    {14, TextoLimpo, &TRegistro55::Inscricao},
    {8, Data, &TRegistro55::DataPagamento},
    {2, Texto, &TRegistro55::UF},
    {2, Texto, &TRegistro55::UFFavorecida},
    {3, Zeros, &TRegistro55::Banco},
    {4, Zeros, &TRegistro55::Agencia},
    {20, Texto, &TRegistro55::Numero},
    {13, Centesimos, &TRegistro55::Valor},
    {8, Data, &TRegistro55::Vencimento},
    {6, ZerosCortado, &TRegistro55::MesAno},
    {30, Texto, &TRegistro55::NumeroConvenio},
});

template <>
inline constexpr auto leiaute<TRegistro56> = Campos<TRegistro56>({
    {2, Texto, "56"},
    {14, ZerosLimpo, &TRegistro56::Cnpj},
    {2, Zeros, &TRegistro56::Modelo},
    {3, Texto, &TRegistro56::Serie},
    {6, Zeros, &TRegistro56::Numero},
    {4, TextoLimpo, &TRegistro56::Cfop},
    {3, Texto, &TRegistro56::Cst},
    {3, ZerosCortado, &TRegistro56::NumeroItem},
    {14, Texto, &TRegistro56::Codigo},
    {1, Texto, &TRegistro56::TipoOperacao},
    {14, ZerosLimpo, &TRegistro56::CnpjConcessionaria},
    {4, Centesimos, &TRegistro56::Ipi},
    {17, ZerosLimpo, &TRegistro56::Chassi},
    {39},
});

template <>
inline constexpr auto leiaute<TRegistro60M> = Campos<TRegistro60M>({
    {3, Texto, "60M"},
    {8, Data, &TRegistro60M::Emissao},
    {20, Aparado, &TRegistro60M::NumSerie},
    {3, Zeros, &TRegistro60M::NumOrdem},
    {2, ComoEsta, &TRegistro60M::ModeloDoc},
    {6, Zeros, &TRegistro60M::CooInicial},
    {6, Zeros, &TRegistro60M::CooFinal},
    {6, Zeros, &TRegistro60M::CRZ},
    {3, Zeros, &TRegistro60M::CRO},
    {16, Centesimos, &TRegistro60M::VendaBruta},
    {16, Centesimos, &TRegistro60M::ValorGT},
    {37},
});

template <>
inline constexpr auto leiaute<TRegistro60A> = Campos<TRegistro60A>({
    {3, Texto, "60A"},
    {8, Data, &TRegistro60A::Emissao},
    {20, Aparado, &TRegistro60A::NumSerie},
    {4, TextoLimpo, &TRegistro60A::StAliquota},
    {12, Centesimos, &TRegistro60A::Valor},
    {79},
});

template <>
inline constexpr auto leiaute<TRegistro60D> = Campos<TRegistro60D>({
    {3, Texto, "60D"},
    {8, Data, &TRegistro60D::Emissao},
    {20, Aparado, &TRegistro60D::NumSerie},
    {14, Texto, &TRegistro60D::Codigo},
    {13, Milesimos, &TRegistro60D::Quantidade},
    {16, Centesimos, &TRegistro60D::Valor},
    {16, Centesimos, &TRegistro60D::BaseDeCalculo},
    {4, TextoLimpo, &TRegistro60D::StAliquota},
    {13, Centesimos, &TRegistro60D::ValorIcms},
    {19},
});

template <>
inline constexpr auto leiaute<TRegistro60I> = Campos<TRegistro60I>({
    {3, Texto, "60I"},
    {8, Data, &TRegistro60I::Emissao},
    {20, Aparado, &TRegistro60I::NumSerie},
    {2, Aparado, &TRegistro60I::ModeloDoc},
    {6, Zeros, &TRegistro60I::Cupom},
    {3, Zeros, &TRegistro60I::Item},
    {14, Texto, &TRegistro60I::Codigo},
    {13, Milesimos, &TRegistro60I::Quantidade},
    {13, Centesimos, &TRegistro60I::Valor},
    {12, Centesimos, &TRegistro60I::BaseDeCalculo},
    {4, TextoLimpo, &TRegistro60I::StAliquota},
    {12, Centesimos, &TRegistro60I::ValorIcms},
    {16},
});

template <>
inline constexpr auto leiaute<TRegistro60R> = Campos<TRegistro60R>({
    {3, Texto, "60R"},
    {6, ZerosCortado, &TRegistro60R::MesAno},
    {14, Texto, &TRegistro60R::Codigo},
    {13, Milesimos, &TRegistro60R::Qtd},
    {16, Centesimos, &TRegistro60R::Valor},
    {16, Centesimos, &TRegistro60R::BaseDeCalculo},
    {4, TextoLimpo, &TRegistro60R::Aliquota},
    {54},
});

template <>
inline constexpr auto leiaute<TRegistro61> = Campos<TRegistro61>({
    {2, Texto, "61"},
    {28},
    {8, Data, &TRegistro61::Emissao},
    {2, Zeros, &TRegistro61::Modelo},
    {3, Texto, &TRegistro61::Serie},
    {2, Texto, &TRegistro61::SubSerie},
    {6, ZerosDoFim, &TRegistro61::NumOrdemInicial},
    {6, ZerosDoFim, &TRegistro61::NumOrdemFinal},
    {13, Centesimos, &TRegistro61::Valor},
    {13, Centesimos, &TRegistro61::BaseDeCalculo},
    {12, Centesimos, &TRegistro61::ValorIcms},
    {13, Centesimos, &TRegistro61::Isentas},
    {13, Centesimos, &TRegistro61::Outras},
    {4, Centesimos, &TRegistro61::Aliquota},
    {1},
});

template <>
inline constexpr auto leiaute<TRegistro61R> = Campos<TRegistro61R>({
    {3, Texto, "61R"},
    {6, ZerosCortado, &TRegistro61R::MesAno},
    {14, Texto, &TRegistro61R::Codigo},
    {13, Milesimos, &TRegistro61R::Qtd},
    {16, Centesimos, &TRegistro61R::Valor},
    {16, Centesimos, &TRegistro61R::BaseDeCalculo},
    {4, Centesimos, &TRegistro61R::Aliquota},
    {54},
});

template <>
inline constexpr auto leiaute<TRegistro70> = Campos<TRegistro70>({
    {2, Texto, "70"},
    {14, ZerosLimpo, &TRegistro70::CPFCNPJ},
    {14, TextoLimpo, &TRegistro70::Inscricao},
    {8, Data, &TRegistro70::DataDocumento},
    {2, Texto, &TRegistro70::UF},
    {2, Zeros, &TRegistro70::Modelo},
    {1, Texto, &TRegistro70::Serie},
    {2, Texto, &TRegistro70::SubSerie},
    {6, ZerosDoFim, &TRegistro70::Numero},
    {4, TextoLimpo, &TRegistro70::Cfop},
    {13, Centesimos, &TRegistro70::ValorContabil},
    {14, Centesimos, &TRegistro70::BasedeCalculo},
    {14, Centesimos, &TRegistro70::Icms},
    {14, Centesimos, &TRegistro70::Isentas},
    {14, Centesimos, &TRegistro70::Outras},
    {1, Zeros, &TRegistro70::CifFobOutros},
    {1, Texto, &TRegistro70::Situacao},
});

template <>
inline constexpr auto leiaute<TRegistro71> = Campos<TRegistro71>({
    {2, Texto, "71"},
    {14, ZerosLimpo, &TRegistro71::CPFCNPJ},
    {14, TextoLimpo, &TRegistro71::Inscricao},
    {8, Data, &TRegistro71::DataDocumento},
    {2, Texto, &TRegistro71::UF},
    {2, Zeros, &TRegistro71::Modelo},
    {1, Texto, &TRegistro71::Serie},
    {2, Texto, &TRegistro71::SubSerie},
    {6, ZerosDoFim, &TRegistro71::Numero},
    {2, Texto, &TRegistro71::UFNF},
    {14, ZerosLimpo, &TRegistro71::CPFCNPJNF},
    {14, TextoLimpo, &TRegistro71::InscricaoNF},
    {8, Data, &TRegistro71::DataNF},
    {2, Zeros, &TRegistro71::ModeloNF},
    {3, Texto, &TRegistro71::SerieNF},
    {6, Zeros, &TRegistro71::NumeroNF},
    {14, Centesimos, &TRegistro71::ValorNF},
    {12},
});

template <>
inline constexpr auto leiaute<TRegistro74> = Campos<TRegistro74>({
    {2, Texto, "74"},
    {8, Data, &TRegistro74::Data},
    {14, Texto, &TRegistro74::Codigo},
    {13, Milesimos, &TRegistro74::Quantidade},
    {13, Centesimos, &TRegistro74::ValorProduto},
    {1, ComoEsta, &TRegistro74::CodigoPosse},
    {14, Zeros, &TRegistro74::CNPJPossuidor},
    {14, Texto, &TRegistro74::InscricaoPossuidor},
    {2, Texto, &TRegistro74::UFPossuidor},
    {45},
});

template <>
inline constexpr auto leiaute<TRegistro75> = Campos<TRegistro75>({
    {2, Texto, "75"},
    {8, Data, &TRegistro75::DataInicial},
    {8, Data, &TRegistro75::DataFinal},
    {14, Texto, &TRegistro75::Codigo},
    {8, Texto, &TRegistro75::NCM},
    {53, Aparado, &TRegistro75::Descricao},
    {6, Texto, &TRegistro75::Unidade},
    {5, Centesimos, &TRegistro75::AliquotaIpi},
    {4, Centesimos, &TRegistro75::AliquotaICMS},
    {5, Centesimos, &TRegistro75::Reducao},
    {13, Centesimos, &TRegistro75::BaseST},
});

template <>
inline constexpr auto leiaute<TRegistro76> = Campos<TRegistro76>({
    {2, Texto, "76"},
    {14, ZerosLimpo, &TRegistro76::CPFCNPJ},
    {14, TextoLimpo, &TRegistro76::Inscricao},
    {2, ZerosCortado, &TRegistro76::Modelo},
    {2, Texto, &TRegistro76::Serie},
    {2, Texto, &TRegistro76::SubSerie},
    {10, ZerosCortado, &TRegistro76::Numero},
    {4, TextoLimpo, &TRegistro76::Cfop},
    {1, Texto, &TRegistro76::CodigoDaReceita},
    {8, Data, &TRegistro76::DataDocumento},
    {2, Texto, &TRegistro76::Uf},
    {13, Centesimos, &TRegistro76::ValorTotal},
    {13, Centesimos, &TRegistro76::BasedeCalculo},
    {12, Centesimos, &TRegistro76::Icms},
    {12, Centesimos, &TRegistro76::Isentas},
    {12, Centesimos, &TRegistro76::Outras},
    {2, ZerosCortado, &TRegistro76::Aliquota},
    {1, Texto, &TRegistro76::Situacao},
});

template <>
inline constexpr auto leiaute<TRegistro77> = Campos<TRegistro77>({
    {2, Texto, "77"},
    {14, ZerosLimpo, &TRegistro77::CPFCNPJ},
    {2, ZerosCortado, &TRegistro77::Modelo},
    {2, Texto, &TRegistro77::Serie},
    {2, Texto, &TRegistro77::SubSerie},
    {10, ZerosCortado, &TRegistro77::Numero},
    {4, TextoLimpo, &TRegistro77::Cfop},
    {1, Texto, &TRegistro77::CodigoDaReceita},
    {3, ZerosCortado, &TRegistro77::NumeroItem},
    {11, Texto, &TRegistro77::Codigo},
    {13, Milesimos, &TRegistro77::Quantidade},
    {12, Centesimos, &TRegistro77::ValorServico},
    {12, Centesimos, &TRegistro77::ValorDesconto},
    {12, Centesimos, &TRegistro77::BaseDeCalculo},
    {2, ZerosCortado, &TRegistro77::Aliquota},
    {14, ZerosLimpo, &TRegistro77::CNPJMF},
    {10, ZerosCortado, &TRegistro77::NumeroTerminal},
});

template <>
inline constexpr auto leiaute<TRegistro85> = Campos<TRegistro85>({
    {2, Texto, "85"},
    {11, ZerosLimpo, &TRegistro85::Declaracao},
    {8, Data, &TRegistro85::DataDeclaracao},
    {1, Texto, &TRegistro85::NaturezaExportacao},
    {12, Texto, &TRegistro85::RegistroExportacao},
    {8, Data, &TRegistro85::DataRegistro},
    {16, Texto, &TRegistro85::Conhecimento},
    {8, Data, &TRegistro85::DataConhecimento},
    {2, ZerosLimpo, &TRegistro85::TipoConhecimento},
    {4, ZerosLimpo, &TRegistro85::Pais},
    {8, Texto, "00000000"},
    {8, Data, &TRegistro85::DataAverbacao},
    {6, Zeros, &TRegistro85::NumeroNotaFiscal},
    {8, Data, &TRegistro85::DataNotaFiscal},
    {2, Zeros, &TRegistro85::Modelo},
    {3, Texto, &TRegistro85::Serie},
    {19},
});

template <>
inline constexpr auto leiaute<TRegistro86> = Campos<TRegistro86>({
    {2, Texto, "86"},
    {12, Texto, &TRegistro86::RegistroExportacao},
    {8, Data, &TRegistro86::DataRegistro},
    {14, ZerosLimpo, &TRegistro86::CPFCNPJ},
    {14, TextoLimpo, &TRegistro86::Inscricao},
    {2, Texto, &TRegistro86::UF},
    {6, Zeros, &TRegistro86::NumeroNotaFiscal},
    {8, Data, &TRegistro86::DataDocumento},
    {2, Zeros, &TRegistro86::Modelo},
    {3, Texto, &TRegistro86::Serie},
    {14, Texto, &TRegistro86::Codigo},
    {11, Milesimos, &TRegistro86::Quantidade},
    {12, Centesimos, &TRegistro86::ValorUnitario},
    {12, Centesimos, &TRegistro86::ValorTotalProduto},
    {1, Texto, &TRegistro86::Relacionamento},
    {5},
});

template <>
inline constexpr auto leiaute<TRegistro88Ean> = Campos<TRegistro88Ean>({
    {5, Texto, "88EAN"},
    {2, Zeros, &TRegistro88Ean::CodigoDaVersao},
    {14, Zeros, &TRegistro88Ean::Codigo},
    {53, Texto, &TRegistro88Ean::Descricao},
    {6, Texto, &TRegistro88Ean::Unidade},
    {14, Texto, &TRegistro88Ean::CodigoBarras},
    {32},
});

template <>
inline constexpr auto leiaute<TRegistro88EC> = Campos<TRegistro88EC>({
    {4, Texto, "88EC"},
    {39, Texto, &TRegistro88EC::NomeContabilista},
    {11, TextoLimpo, &TRegistro88EC::CPFContabilista},
    {10, Texto, &TRegistro88EC::CRCContabilista},
    {11, Texto, &TRegistro88EC::TelefoneContabilista},
    {50, Texto, &TRegistro88EC::EmailContabilista},
    {1, ComoEsta, &TRegistro88EC::AlteraContabilista},
});

template <>
inline constexpr auto leiaute<TRegistro88SF> = Campos<TRegistro88SF>({
    {4, Texto, "88SF"},
    {35, Texto, &TRegistro88SF::NomeEmpresa},
    {14, TextoLimpo, &TRegistro88SF::CNPJEmpresa},
    {11, TextoLimpo, &TRegistro88SF::CPFTecnico},
    {11, Texto, &TRegistro88SF::TelefoneEmpresa},
    {50, Texto, &TRegistro88SF::EmailEmpresa},
    {1, ComoEsta, &TRegistro88SF::AlteraEmpresa},
});

template <>
inline constexpr auto leiaute<TRegistro88C> = Campos<TRegistro88C>({
    {3, Texto, "88C"},
    {14, ZerosLimpo, &TRegistro88C::CPFCNPJ},
    {2, Zeros, &TRegistro88C::Modelo},
    {3, Texto, &TRegistro88C::Serie},
    {6, ZerosDoFim, &TRegistro88C::Numero},
    {4, TextoLimpo, &TRegistro88C::CFOP},
    {3, ZerosCortado, &TRegistro88C::NumeroItem},
    {14, Texto, &TRegistro88C::Codigo},
    {11, Milesimos, &TRegistro88C::Quantidade},
    {12, Centesimos, &TRegistro88C::BaseST},
    {12, Centesimos, &TRegistro88C::ValorIcmsSTRepassar},
    {12, Centesimos, &TRegistro88C::ValorIcmsSTComplementar},
    {12, Centesimos, &TRegistro88C::BasedeCalculoRetencao},
    {12, Centesimos, &TRegistro88C::ValorParcelaImpostoRetido},
    {6},
});

template <>
inline constexpr auto leiaute<TRegistro88D> = Campos<TRegistro88D>({
    {3, Texto, "88D"},
    {14, ZerosLimpo, &TRegistro88D::CPFCNPJ},
    {14, TextoLimpo, &TRegistro88D::Inscricao},
    {2, Texto, &TRegistro88D::UF},
    {2, Zeros, &TRegistro88D::Modelo},
    {3, Texto, &TRegistro88D::Serie},
    {6, ZerosDoFim, &TRegistro88D::Numero},
    {1, Texto, &TRegistro88D::EmissorDocumento},
    {8, Data, &TRegistro88D::DataDocumento},
    {8, Data, &TRegistro88D::DataSaidaEntrada},
    {14, ZerosLimpo, &TRegistro88D::CNPJLocalSaida},
    {2, Texto, &TRegistro88D::UFLocalSaida},
    {14, TextoLimpo, &TRegistro88D::IeLocalSaida},
    {14, ZerosLimpo, &TRegistro88D::CNPJLocalEntrega},
    {2, Texto, &TRegistro88D::UFLocalEntrega},
    {14, TextoLimpo, &TRegistro88D::IeLocalEntrega},
    {5},
});

template <>
inline constexpr auto leiaute<TRegistro88E> = Campos<TRegistro88E>({
    {3, Texto, "88E"},
    {14, ZerosLimpo, &TRegistro88E::CPFCNPJ},
    {14, TextoLimpo, &TRegistro88E::Inscricao},
    {14, Texto, &TRegistro88E::CodigoInformate},
    {14, Texto, &TRegistro88E::CodigoSefaz},
    {67},
});

template <>
inline constexpr auto leiaute<TRegistro88T> = Campos<TRegistro88T>({
    {3, Texto, "88T"},
    {14, ZerosLimpo, &TRegistro88T::CPFCNPJ},
    {8, Data, &TRegistro88T::DataDocumento},
    {2, Texto, &TRegistro88T::UF},
    {2, Zeros, &TRegistro88T::Modelo},
    {3, Texto, &TRegistro88T::Serie},
    {6, ZerosDoFim, &TRegistro88T::Numero},
    {1, Texto, &TRegistro88T::EmissorDocumento},
    {1, Texto, &TRegistro88T::CifFob},
    {14, ZerosLimpo, &TRegistro88T::CPFCNPJFrete},
    {2, Texto, &TRegistro88T::UFFrete},
    {14, TextoLimpo, &TRegistro88T::IeFrete},
    {1, ZerosCortado, &TRegistro88T::Modal},
    {7, Texto, &TRegistro88T::Placa1},
    {2, Texto, &TRegistro88T::UFPlaca1},
    {7, Texto, &TRegistro88T::Placa2},
    {2, Texto, &TRegistro88T::UFPlaca2},
    {7, Texto, &TRegistro88T::Placa3},
    {2, Texto, &TRegistro88T::UFPlaca3},
    {28},
});

template <>
inline constexpr auto leiaute<TRegistro88SP02> = Campos<TRegistro88SP02>(
    {
        {6, Texto, "88SP02"},
        {8, Data, &TRegistro88SP02::DataEstoque},
        {14, Texto, &TRegistro88SP02::CodProduto},
        {53, Texto, &TRegistro88SP02::Descricao},
        {6, Texto, &TRegistro88SP02::UnidadeMedida},
        {13, Milesimos, &TRegistro88SP02::Quantidade},
        {13, Centesimos, &TRegistro88SP02::ValorUnitario},
        {13, Centesimos, &TRegistro88SP02::ValorTotal},
        {1, Texto, &TRegistro88SP02::CodigoPosse},
        {14, ZerosLimpo, &TRegistro88SP02::Cnpj},
        {14, TextoLimpo, &TRegistro88SP02::Ie},
        {2, Texto, &TRegistro88SP02::Uf},
    },
    157);

template <>
inline constexpr auto leiaute<TRegistro88SP03> = Campos<TRegistro88SP03>(
    {
        {6, Texto, "88SP03"},
        {14, ZerosLimpo, &TRegistro88SP03::Cnpj},
        {14, TextoLimpo, &TRegistro88SP03::Ie},
        {8, Data, &TRegistro88SP03::DataRecebimento},
        {2, Texto, &TRegistro88SP03::Uf},
        {2, Texto, &TRegistro88SP03::Modelo},
        {3, Texto, &TRegistro88SP03::Serie},
        {6, Zeros, &TRegistro88SP03::Numero},
        {4, Texto, &TRegistro88SP03::Cfop},
        {1, Texto, &TRegistro88SP03::Emitente},
        {13, Centesimos, &TRegistro88SP03::ValorTotal},
        {13, Centesimos, &TRegistro88SP03::BaseCalculo},
        {13, Centesimos, &TRegistro88SP03::ValorIcms},
        {13, Centesimos, &TRegistro88SP03::Isentas},
        {13, Centesimos, &TRegistro88SP03::Outras},
        {4, Centesimos, &TRegistro88SP03::Aliquota},
        {1, Texto, &TRegistro88SP03::Situacao},
        {1, Texto, &TRegistro88SP03::BeneficioFiscal},
        {4, Centesimos, &TRegistro88SP03::AliquotaInterna},
        {8, Data, &TRegistro88SP03::DataEmissao},
        {1, Texto, &TRegistro88SP03::MicroEmpresa},
    },
    144);

template <>
inline constexpr auto leiaute<TRegistro88STES> = Campos<TRegistro88STES>(
    {
        {6, Texto, "88STES"},
        {14, ZerosLimpo, &TRegistro88STES::CNPJ},
        {8, Data, &TRegistro88STES::DataInventario},
        {14, Zeros, &TRegistro88STES::CodigoProduto},
        {13, Centesimos, &TRegistro88STES::Quantidade},
        {12, Centesimos, &TRegistro88STES::VlrICMSST},
        {12, Centesimos, &TRegistro88STES::VlrICMSOP},
    },
    79);

template <>
inline constexpr auto leiaute<TRegistro88STITNF> = Campos<TRegistro88STITNF>(
    {
        {8, Texto, "88STITNF"},
        {14, ZerosLimpo, &TRegistro88STITNF::CNPJ},
        {2, Texto, &TRegistro88STITNF::Modelo},
        {3, Texto, &TRegistro88STITNF::Serie},
        {6, Zeros, &TRegistro88STITNF::Numero},
        {4, Texto, &TRegistro88STITNF::CFOP},
        {3, Texto, &TRegistro88STITNF::CST},
        {3, ZerosLimpo, &TRegistro88STITNF::NumeroItem},
        {8, Data, &TRegistro88STITNF::DataEntrada},
        {14, Zeros, &TRegistro88STITNF::CodigoProduto},
        {11, Centesimos, &TRegistro88STITNF::Quantidade},
        {12, Centesimos, &TRegistro88STITNF::VlrProduto},
        {12, Centesimos, &TRegistro88STITNF::ValorDesconto},
        {12, Centesimos, &TRegistro88STITNF::BaseICMSOP},
        {12, Centesimos, &TRegistro88STITNF::BaseICMSST},
        {4, Centesimos, &TRegistro88STITNF::AliquotaICMSOP},
        {4, Centesimos, &TRegistro88STITNF::AliquotaICMSST},
        {12, Centesimos, &TRegistro88STITNF::VlrIPI},
    },
    144);

} // namespace velvora::sped::sintegra
