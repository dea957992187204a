// The records of the Sintegra file. leiautes.h says how each becomes a line. The short texts of the records
// that come by the thousand are held inside them (texto_curto.h).
#pragma once

#include "base/currency.h"
#include "sped/sintegra/texto_curto.h"

#include <QDate>
#include <QString>
#include <vector>

namespace velvora::sped::sintegra {

enum TTipoReceita { trPropria, trTerceiros, trRessarcimento };
enum TVersaoEan { eanIndefinido = 0, ean8 = 8, ean12 = 12, ean13 = 13, ean14 = 14 };

/// The informant.
struct TRegistro10 {
    QString CNPJ, Inscricao, RazaoSocial, Cidade, Estado, Telefone;
    QDate DataInicial, DataFinal;
    QString CodigoConvenio, NaturezaInformacoes, FinalidadeArquivo;
};

/// The informant's address.
struct TRegistro11 {
    QString Endereco, Numero, Complemento, Bairro, Cep, Responsavel, Telefone;
};

/// A document's totals for one CFOP and rate.
struct TRegistro50 {
    QString CPFCNPJ, Inscricao;
    QDate DataDocumento;
    QString UF, Modelo, Serie, Numero, Cfop, EmissorDocumento;
    Currency ValorContabil, BasedeCalculo, Icms, Isentas, Outras, Aliquota;
    QString Situacao;
};

/// A document's IPI.
struct TRegistro51 {
    QString CPFCNPJ, Inscricao;
    QDate DataDocumento;
    QString Estado, Serie, Numero, CFOP;
    Currency ValorContabil, ValorIpi, ValorIsentas, ValorOutras;
    QString Situacao;
};

/// A document's tax substitution.
struct TRegistro53 {
    QString CPFCNPJ, Inscricao;
    QDate DataDocumento;
    QString Estado, Modelo, Serie, Numero, CFOP, Emitente;
    Currency BaseST, IcmsRetido, Despesas;
    QString Situacao, CodigoAntecipacao;
};

/// An item of a document.
struct TRegistro54 {
    TextoCurto<24> CPFCNPJ;
    TextoCurto<8> Modelo, Serie;
    TextoCurto<16> Numero;
    TextoCurto<8> CFOP, CST;
    int NumeroItem = 0;
    TextoCurto<16> Codigo;
    Currency Quantidade, Valor, ValorDescontoDespesa, BasedeCalculo, BaseST, ValorIpi, Aliquota;
    QString Descricao;

    /// Items above 990 stand for freight, insurance and the like, and have no product.
    const TextoCurto<16>& CodigoDoProduto() const
    {
        static constexpr TextoCurto<16> nenhum;
        return NumeroItem > 990 ? nenhum : Codigo;
    }
};

/// A payment guide.
struct TRegistro55 {
    QString CNPJ, Inscricao;
    QDate DataPagamento;
    QString UF, UFFavorecida;
    int Banco = 0, Agencia = 0;
    QString Numero;
    Currency Valor;
    QDate Vencimento;
    QString MesAno, NumeroConvenio;
};

/// A new vehicle; it is written after the 54 of its item.
struct TRegistro56 {
    TextoCurto<24> Cnpj;
    TextoCurto<8> Modelo, Serie;
    TextoCurto<16> Numero;
    TextoCurto<8> Cfop, Cst;
    int NumeroItem = 0;
    TextoCurto<16> Codigo;
    TextoCurto<8> TipoOperacao;
    TextoCurto<24> CnpjConcessionaria;
    Currency Ipi;
    TextoCurto<24> Chassi;
};

/// That day's total for one rate.
struct TRegistro60A {
    QDate Emissao;
    QString NumSerie, StAliquota;
    Currency Valor;
};

/// That day's total for one item.
struct TRegistro60D {
    QDate Emissao;
    QString NumSerie, Codigo;
    Currency Quantidade, Valor, BaseDeCalculo;
    QString StAliquota;
    Currency ValorIcms;
};

/// An item of a coupon.
struct TRegistro60I {
    QDate Emissao;
    TextoCurto<24> NumSerie;
    TextoCurto<8> ModeloDoc;
    TextoCurto<16> Cupom;
    int Item = 0;
    TextoCurto<16> Codigo;
    Currency Quantidade, Valor, BaseDeCalculo;
    TextoCurto<8> StAliquota;
    Currency ValorIcms;
};

/// A fiscal printer's day.
struct TRegistro60M {
    QDate Emissao;
    QString NumSerie;
    int NumOrdem = 0;
    QString ModeloDoc;
    int CooInicial = 0, CooFinal = 0, CRZ = 0, CRO = 0;
    Currency VendaBruta, ValorGT;
    std::vector<TRegistro60A> Regs60A;
    std::vector<TRegistro60D> Regs60D;
    std::vector<TRegistro60I> Regs60I;
};

/// An item's monthly total in coupons.
struct TRegistro60R {
    QString MesAno, Codigo;
    Currency Qtd, Valor, BaseDeCalculo;
    QString Aliquota;
};

/// A range of consumer notes.
struct TRegistro61 {
    QDate Emissao;
    QString Modelo, Serie, SubSerie;
    int NumOrdemInicial = 0, NumOrdemFinal = 0;
    Currency Valor, BaseDeCalculo, ValorIcms, Isentas, Outras, Aliquota;
};

/// An item's monthly total in consumer notes.
struct TRegistro61R {
    QString MesAno, Codigo;
    Currency Qtd, Valor, BaseDeCalculo, Aliquota;
};

/// A transport document.
struct TRegistro70 {
    QString CPFCNPJ, Inscricao;
    QDate DataDocumento;
    QString UF, Modelo, Serie, SubSerie, Numero, Cfop;
    Currency ValorContabil, BasedeCalculo, Icms, Isentas, Outras;
    QString CifFobOutros, Situacao;
};

/// The cargo of a transport document.
struct TRegistro71 {
    QString CPFCNPJ, Inscricao;
    QDate DataDocumento;
    QString UF, Modelo, Serie, SubSerie, Numero, UFNF, CPFCNPJNF, InscricaoNF;
    QDate DataNF;
    QString ModeloNF, SerieNF, NumeroNF;
    Currency ValorNF;
};

/// An item in stock.
struct TRegistro74 {
    QDate Data;
    QString Codigo;
    Currency Quantidade, ValorProduto;
    QString CodigoPosse, CNPJPossuidor, InscricaoPossuidor, UFPossuidor;
};

/// A product.
struct TRegistro75 {
    QDate DataInicial, DataFinal;
    TextoCurto<16> Codigo, NCM;
    QString Descricao;
    TextoCurto<8> Unidade;
    Currency AliquotaIpi, AliquotaICMS, Reducao, BaseST;
};

/// A communication or energy bill.
struct TRegistro76 {
    QString CPFCNPJ, Inscricao;
    int Modelo = 0;
    QString Serie, SubSerie;
    int Numero = 0;
    QString Cfop;
    TTipoReceita TipoReceita{};
    QDate DataDocumento;
    QString Uf;
    Currency ValorTotal, BasedeCalculo, Icms, Isentas, Outras;
    int Aliquota = 0;
    QString Situacao;

    QString CodigoDaReceita() const { return QString::number(TipoReceita + 1); }
};

/// An item of such a bill.
struct TRegistro77 {
    QString CPFCNPJ;
    int Modelo = 0;
    QString Serie, SubSerie;
    int Numero = 0;
    QString Cfop;
    TTipoReceita TipoReceita{};
    int NumeroItem = 0;
    QString Codigo;
    Currency Quantidade, ValorServico, ValorDesconto, BaseDeCalculo;
    int Aliquota = 0;
    QString CNPJMF;
    int NumeroTerminal = 0;

    QString CodigoDaReceita() const { return QString::number(TipoReceita + 1); }
};

/// An export.
struct TRegistro85 {
    QString Declaracao;
    QDate DataDeclaracao;
    QString NaturezaExportacao, RegistroExportacao;
    QDate DataRegistro;
    QString Conhecimento;
    QDate DataConhecimento;
    QString TipoConhecimento, Pais;
    QDate DataAverbacao;
    QString NumeroNotaFiscal;
    QDate DataNotaFiscal;
    QString Modelo, Serie;
};

/// The supplier of exported goods.
struct TRegistro86 {
    QString RegistroExportacao;
    QDate DataRegistro;
    QString CPFCNPJ, Inscricao, UF, NumeroNotaFiscal;
    QDate DataDocumento;
    QString Modelo, Serie, Codigo;
    Currency Quantidade, ValorUnitario, ValorTotalProduto;
    QString Relacionamento;
};

/// A product's bar code.
struct TRegistro88Ean {
    TVersaoEan VersaoEan{};
    qint64 Codigo = 0;
    QString Descricao, Unidade, CodigoBarras;

    /// With no stated version, the length of the bar code decides.
    QString CodigoDaVersao() const;
};

/// The accountant.
struct TRegistro88EC {
    QString NomeContabilista, CPFContabilista, CRCContabilista, TelefoneContabilista, EmailContabilista;
    int AlteraContabilista = 0;
};

/// The supplier of the program.
struct TRegistro88SF {
    QString NomeEmpresa, CNPJEmpresa, CPFTecnico, TelefoneEmpresa, EmailEmpresa;
    int AlteraEmpresa = 0;
};

/// An item under tax substitution.
struct TRegistro88C {
    QString CPFCNPJ, Modelo, Serie, Numero, CFOP;
    int NumeroItem = 0;
    QString Codigo;
    Currency Quantidade, BaseST, ValorIcmsSTRepassar, ValorIcmsSTComplementar, BasedeCalculoRetencao,
        ValorParcelaImpostoRetido;
};

/// Where the goods left and arrived.
struct TRegistro88D {
    QString CPFCNPJ, Inscricao, UF, Modelo, Serie, Numero, EmissorDocumento;
    QDate DataDocumento, DataSaidaEntrada;
    QString CNPJLocalSaida, UFLocalSaida, IeLocalSaida, CNPJLocalEntrega, UFLocalEntrega, IeLocalEntrega;
};

/// The tax authority's code for a product.
struct TRegistro88E {
    QString CPFCNPJ, Inscricao, CodigoInformate, CodigoSefaz;
};

/// The carriage of the goods.
struct TRegistro88T {
    QString CPFCNPJ;
    QDate DataDocumento;
    QString UF, Modelo, Serie, Numero, EmissorDocumento, CifFob, CPFCNPJFrete, UFFrete, IeFrete;
    int Modal = 0;
    QString Placa1, UFPlaca1, Placa2, UFPlaca2, Placa3, UFPlaca3;
};

/// Stock, for Minas Gerais.
struct TRegistro88SP02 {
    QDate DataEstoque;
    QString CodProduto, Descricao, UnidadeMedida;
    Currency Quantidade, ValorUnitario, ValorTotal;
    QString CodigoPosse, Cnpj, Ie, Uf;
};

/// A received document, for Minas Gerais.
struct TRegistro88SP03 {
    QString Cnpj, Ie;
    QDate DataRecebimento;
    QString Uf, Modelo, Serie, Numero, Cfop, Emitente;
    Currency ValorTotal, BaseCalculo, ValorIcms, Isentas, Outras, Aliquota;
    QString Situacao, BeneficioFiscal;
    Currency AliquotaInterna;
    QDate DataEmissao;
    QString MicroEmpresa;
};

/// Stock under tax substitution.
struct TRegistro88STES {
    QString CNPJ;
    QDate DataInventario;
    QString CodigoProduto;
    Currency Quantidade, VlrICMSST, VlrICMSOP;
};

/// A received item under tax substitution.
struct TRegistro88STITNF {
    QString CNPJ, Modelo, Serie, Numero, CFOP, CST;
    int NumeroItem = 0;
    QDate DataEntrada;
    QString CodigoProduto;
    Currency Quantidade, VlrProduto, ValorDesconto, BaseICMSOP, BaseICMSST, AliquotaICMSOP, AliquotaICMSST, VlrIPI;
};

} // namespace velvora::sped::sintegra
