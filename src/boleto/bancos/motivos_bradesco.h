// One table of return reasons for Bradesco, HSBC, Banco do Nordeste and Bic, whose returns all give
// them Bradesco's way. A reason that the table lacks under its occurrence, or an occurrence that it
// lacks, is "07 - Outros Motivos":
//
//     static const TabelasDeRetorno cnab400{ocorrencias400, MotivosDoEstiloBradesco(), {}, "02",
//                                           motivoNaoListadoDoEstiloBradesco};
#pragma once

#include "boleto/cnab/linha_de_retorno.h"
#include "boleto/tabelas.h"

namespace velvora::boleto {

class LinhaDeRetorno;
class Retorno;
class TVEVaTitulo;

std::span<const GrupoDeMotivos> MotivosDoEstiloBradesco();
/// The commands of a CNAB 400 remittance of Bradesco, HSBC and Banco do Nordeste; any other is an entry, "01".
inline constexpr Comando comandosDoEstiloBradesco[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {toRemessaCancelarInstrucaoProtesto, "19"},
    {toRemessaOutrasOcorrencias, "31"},
};

/// The fields of a CNAB 400 return's detail of Bradesco, Bradesco-SICOOB and Safra-Bradesco.
inline constexpr CampoDeRetorno camposDoDetalheDoEstiloBradesco[] = {
    {38, 62, &TVEVaTitulo::SeuNumero},
    {111, 116, &TVEVaTitulo::DataOcorrencia},
    {117, 126, &TVEVaTitulo::NumeroDocumento},
    {147, 152, &TVEVaTitulo::Vencimento},
    {153, 165, &TVEVaTitulo::ValorDocumento},
    {176, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas},
    {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
    {296, 301, &TVEVaTitulo::DataCredito},
};

/// The occurrences that HSBC and Banco do Nordeste share; each bank adds its own codes before them.
std::span<const Ocorrencia> OcorrenciasDoEstiloBradesco();
inline constexpr MotivoNaoListado motivoNaoListadoDoEstiloBradesco{.largura = 2};

/// The reasons of a CNAB 400 detail: five pairs of digits at 319-328, or, for a confirmed protest
/// instruction (19), whether it was accepted ("A" at 295). A blank or damaged pair counts as zero.
void LerMotivosDoEstiloBradesco(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo,
                                int ocorrencia);

} // namespace velvora::boleto
