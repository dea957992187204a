// The return occurrences, one table to each layout, that both of Caixa's collections, its own and SICOB, give alike,
// and the kinds whose reasons are rejections. Each collection lists its own codes before the common ones:
//
//     static const TabelasDeRetorno tabelas240{.ocorrencias = ocorrencias240, .motivos = motivos,
//                                              .comuns = ocorrenciasDaCaixa240};
#pragma once

#include "boleto/tabelas.h"

#include <vector>

namespace velvora::boleto {

// Tables that turn the occurrence number of a Caixa return into the program's own occurrence type
// and the text shown for it. The number means nothing without its layout: 6 is a settlement here
// but a change of the company's own data under CNAB 400, where a settlement is 21. Code that acts
// on a return should therefore test the type, which is common to both layouts. The list of types
// at the end does so, naming the occurrences whose reasons are to be read as rejection codes.
inline constexpr Ocorrencia ocorrenciasDaCaixa240[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
};

// Keep these rows apart from the 240 ones even where the numbers coincide: 30 is an alteration
// carried out here but a refused one there, and 3 is a rebate granted here but a rejected entry
// there. Different numbers may also share a type, as 30 here and 45 there both give
// toRetornoRecebimentoInstrucaoAlterarDados. Of the types in tiposComRejeicaoDaCaixa, this table
// yields two, from 1 and 99. The first is a confirmed entry, so a reason can be looked up as a
// rejection code even when the title was accepted.
inline constexpr Ocorrencia ocorrenciasDaCaixa400[] = {
    {1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {3, toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {20, toRetornoTituloEmSer, "20-Em Ser"},
    {21, toRetornoLiquidado, "21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {25, toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

/// The occurrences whose reasons are the codes of a rejection: under CNAB 240 in both collections, and in
/// SICOB under either layout.
inline const std::vector<TVEVaTipoOcorrencia> tiposComRejeicaoDaCaixa{
    toRetornoAlteracaoOutrosDadosRejeitada, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado};

} // namespace velvora::boleto
