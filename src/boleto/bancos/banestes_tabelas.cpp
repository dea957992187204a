// Banestes' return occurrences and reasons. Four codes exist only in CNAB 240 files.
//
// Where the bank's manual gives a reason's code without its text, the reason is named by its code and what
// its group is about, so that no text says more than the bank does.
#include "boleto/bancos/banestes.h"

namespace velvora::boleto {
namespace {

// Supplies the occurrence and reason tables that a return file is read with, one set for each
// layout. Tabelas picks the set: CNAB 240 gets these four occurrences on top of comuns, and CNAB
// 400 gets comuns alone. Reason groups and the answer for an unlisted reason are shared, so a
// change to them reaches both layouts.
constexpr Ocorrencia ocorrencias240[] = {
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrência do Sacado"},
    {33, toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
};

// No code here repeats one of the four above, so it does not matter which table is searched first.
// A code added here counts for both layouts, and must be absent from ocorrencias240.
constexpr Ocorrencia comuns[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira - Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, "09-Baixa"},
    {11, toRetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
    {12, toRetornoAbatimentoConcedido, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, toRetornoAbatimentoCancelado, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, toRetornoVencimentoAlterado, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, toRetornoSegundaViaInstrumentoProtesto, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, toRetornoSegundaViaInstrumentoProtestoCartorio,
     "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoDadosAlterados, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração de Outros Dados Rejeitada"},
    {40, toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, toRetornoRecebimentoInstrucaoAlterarDados, "42-Confirmação da Alteração dos Dados do Sacado"},
    {43, toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {98, toRetornoProtestado, "98-Instrução de Protesto Processada"},
    {99, toRetornoRemessaRejeitada, "99-Remessa Rejeitada"},
};

// Just the two reasons whose text is known. Those between them, 10 to 14, are added in Tabelas by
// MotivosComAssunto, named by code and subject.
constexpr Motivo baixas[] = {{9, "COMANDADA BANCO"}, {15, "TITULO EXCLUIDO"}};

// Reason numbers mean something only within their group: 1 is an invalid bank code here, "POR
// SALDO" in liquidacoes and a statement fee in tarifas. Entries must therefore not be moved
// between the tables.
constexpr Motivo recusas[] = {
    {1, "CODIGO DO BANCO INVALIDO"},
    {6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {48, "CEP INVALIDO"},
    {68, "DEBITO AUTOMATICO AGENDADO"},
};

constexpr Motivo liquidacoes[] = {{1, "POR SALDO"}, {8, "EM CARTÓRIO"}};

constexpr Motivo tarifas[] = {
    {1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
    {2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};

} // namespace

// A reason that a group lacks is "Outros Motivos" under the four kinds that have reasons, and has no text under
// any other.
const TabelasDeRetorno* TVEVaBancoBanestes::Tabelas(TVEVaLayoutRemessa layout) const
{
    // Each range runs from the lowest to the highest reason listed in its table, and decides how a
    // reason without a text is shown. Under toRetornoBaixado, reason 12 lies within 9 to 15 and is
    // named by its code and "MOTIVO DE BAIXA", while 7 lies outside and becomes "Outros Motivos".
    // The list is static, so it is built once, on the first call.
    static const std::vector<GrupoDeMotivos> motivos{
        {{toRetornoBaixado}, MotivosComAssunto(baixas, {{9, 15}}, "MOTIVO DE BAIXA")},
        {{toRetornoEntradaRejeitadaCarne, toRetornoRegistroRecusado},
         MotivosComAssunto(recusas, {{1, 68}}, "MOTIVO DE REJEIÇÃO")},
        {{toRetornoLiquidado}, MotivosComAssunto(liquidacoes, {{1, 8}}, "MOTIVO DE LIQUIDAÇÃO")},
        {{toRetornoTarifaOcorrencias}, MotivosComAssunto(tarifas, {{1, 20}}, "TARIFA")},
    };
    constexpr MotivoNaoListado outros{.largura = 2, .soDosTiposListados = true};
    static const TabelasDeRetorno cnab240{
        .ocorrencias = ocorrencias240, .motivos = motivos, .comuns = comuns, .naoListado = outros};
    // With no occurrences of its own, this set knows just comuns, so code 29 in a CNAB 400 file
    // finds no entry.
    static const TabelasDeRetorno cnab400{
        .ocorrencias = {}, .motivos = motivos, .comuns = comuns, .naoListado = outros};
    // Whatever is not c240 gets the CNAB 400 set. Both objects are static, so the pointer outlives
    // the call and is not the caller's to delete.
    return layout == c240 ? &cnab240 : &cnab400;
}

} // namespace velvora::boleto
