// Itaú's return occurrences, common to both layouts but for a few, and its reasons by occurrence.
//
// Where the bank's manual gives a reason's code without its text, the reason is named by its code and what
// its group is about, so that no text says more than the bank does.
#include "boleto/bancos/itau.h"

namespace velvora::boleto {
namespace {

// Gives the occurrence codes of a return their types and texts, and the codes of reasons their
// texts. An occurrence stands either in a short table of its layout or in comuns, while the
// reasons are grouped by occurrence type and not by number, so one set of groups serves both
// layouts. Tabelas joins these pieces into one TabelasDeRetorno per layout. LerSegmentoT and
// LerDetalhe400 set a title's type before they note its reasons, which this grouping calls for.
// CodOcorrenciaToTipoRemessa stands apart: it maps the instruction codes of a remittance to types
// from a table of its own.
constexpr Ocorrencia ocorrencias400[] = {
    {7, toRetornoLiquidadoParcialmente, "07-Liquidação Parcial – Cobrança Inteligente"},
    {59, toRetornoBaixaCreditoCCAtravesSispag, "59-Baixa por Crédito em C/C Através do Sispag"},
    {64, toRetornoEntradaConfirmadaRateioCredito, "64-Entrada Confirmada com Rateio de Crédito"},
    {65, toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque – Aguardando Compensação"},
    {69, toRetornoChequeDevolvido, "69-Cheque Devolvido"},
    {71, toRetornoEntradaRegistradaAguardandoAvaliacao, "71-Entrada Registrada, Aguardando Avaliação"},
    {72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp,
     "72-Baixa por Crédito em C/C Através do Sispag sem Título Correspondente"},
    {73, toRetornoConfirmacaoEntradaCobrancaSimples,
     "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {76, toRetornoChequeCompensado, "76-Cheque Compensado"},
};

// Of the codes listed, only 94 is particular to this layout. No code here or in ocorrencias400
// recurs in comuns, so it makes no difference which table is searched first; a new row has to keep
// that.
constexpr Ocorrencia ocorrencias240[] = {
    {94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94-Confirma Recebimento de Instrução de não Negativar"},
};

// The codes are plain numbers in ascending order, while the texts begin with two digits: 8 goes
// with "08-". A leading zero in the number would make it octal in C++, and 08 would not compile.
// The types in rows 24, 25 and 57 are those that LerDetalhe400 tests for a four-digit reason, so
// another type there changes which columns are read. The type also picks the group of reasons in
// Tabelas, as row 15 does with baixasRejeitadas.
constexpr Ocorrencia comuns[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada,
     "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados - Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido Liquidado"},
    {11, toRetornoTituloEmSer, "11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixas Rejeitadas"},
    {16, toRetornoInstrucaoRejeitada, "16-Instruções Rejeitadas"},
    {17, toRetornoAlteracaoDadosRejeitados, "17-Alteração de Dados Rejeitados"},
    {18, toRetornoCobrancaContratual, "18-Cobrança Contratual"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento de Instrução de Sustação de Protesto"},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirmação Recebimento de Instrução de não Protestar"},
    {23, toRetornoEncaminhadoACartorio, "23-Título Enviado a Cartório"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
     "24-Instrução de Protesto Rejeitada, Sustada ou Pendente"},
    {25, toRetornoAlegacaoDoSacado, "25-Alegações do Pagador"},
    {26, toRetornoTarifaAvisoCobranca, "26-Tarifa de Aviso de Cobrança"},
    {27, toRetornoTarifaExtratoPosicao, "27-Tarifa de Extrato de Posição"},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes, "28-Tarifa de Relação das Liquidações"},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, toRetornoDebitoTarifas, "30-Débito Mensal de Tarifas"},
    {32, toRetornoBaixaPorProtesto, "32-Baixa por ter sido Protestado"},
    {33, toRetornoCustasProtesto, "33-Custas de Protesto"},
    {34, toRetornoCustasSustacao, "34-Custas de Sustação"},
    {35, toRetornoCustasCartorioDistribuidor, "35-Custas de Cartório Distribuidor"},
    {36, toRetornoCustasEdital, "36-Custas de Edital"},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, toRetornoTarifaInstrucao, "38-Tarifa de Instrução"},
    {39, toRetornoTarifaOcorrencias, "39-Tarifa de Ocorrências"},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata,
     "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio de Duplicata"},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos,
     "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, toRetornoDebitoMensalTarifasProtestos, "45-Débito Mensal de Tarifas - Protesto"},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, toRetornoBaixaTransferenciaParaDesconto, "47-Baixa com Transferência para Desconto"},
    {48, toRetornoCustasSustacaoJudicial, "48-Custas de Sustação Judicial"},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
     "51-Tarifa Mensal Referente a Entradas de Bancos Correspondentes na Carteira"},
    {52, toRetornoTarifaMensalBaixasCarteira, "52-Tarifa Mensal Baixas na Carteira"},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira,
     "53-Tarifa Mensal Baixas de Bancos Correspondentes na Carteira"},
    {54, toRetornoTarifaMensalLiquidacoesCarteira, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira,
     "55-Tarifa Mensal de Liquidações de Bancos Correspondentes na Carteira"},
    {56, toRetornoCustasIrregularidade, "56-Custas de Irregularidade"},
    {57, toRetornoInstrucaoCancelada, "57-Instrução Cancelada"},
    {60, toRetornoEntradaRejeitadaCarne, "60-Entrada Rejeitada Carnê"},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos,
     "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, toRetornoTituloSustadoJudicialmente, "63-Título Sustado Judicialmente"},
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada, "74-Instrução de Negativação Expressa Rejeitada"},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa,
     "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa,
     "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa,
     "78-Confirmação de Recebimento de Instrução de Cancelamento da Negativação Expressa"},
    {79, toRetornoNegativacaoExpressaInformacional, "79-Negativação Expressa Informacional"},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa,
     "82-Confirmação do Cancelamento da Negativação Expressa – Tarifa"},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa,
     "83-Confirmação da Exclusão de Entrada em Negativação Expressa por Liquidação – Tarifa"},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica,
     "85-Tarifa por Boleto (até 03 envios) Cobrança Ativa Eletrônica"},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica, "86-Tarifa E-mail Cobrança Ativa Eletrônica"},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
     "88-Tarifa Mensal por Boleto (até 03 envios) Cobrança Ativa Eletrônica"},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "89-Tarifa Mensal E-mail Cobrança Ativa Eletrônica"},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa,
     "91-Tarifa Mensal de Exclusão de Entrada em Negativação Expressa"},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa,
     "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao,
     "93-Tarifa Mensal de Exclusão de Negativação Expressa por Liquidação"},
};

// Four-digit codes, as a CNAB 400 detail gives them at 302-305. This list holds just the reasons
// that have a text of their own; Tabelas adds the group's remaining codes.
constexpr Motivo alegacoes[] = {
    {1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {1461, "QUE PAGARÁ O TÍTULO EM:"},
    {1826, "ENDEREÇO DE E-MAIL INVÁLIDO. BLOQUETO ENVIADO PELO CORREIO"},
};
// Used under occurrence 17. The codes that Tabelas passes along with it name 2 again, since they
// are the whole group, with and without a text.
constexpr Motivo alteracoesRejeitadas[] = {{2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"}};
constexpr Motivo baixasRejeitadas[] = {{1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"}};
// The reasons for a returned cheque are split in two by whether it can be presented again, because
// the subject given to the codes without a text says which. Code 11 belongs to one list and 13 to
// the other; a code in both would have two contradicting texts.
constexpr Motivo chequesReapresentaveis[] = {
    {11, "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"}};
constexpr Motivo chequesNaoReapresentaveis[] = {{13, "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"}};
// Occurrence 18 has the codes 16, 40, 41 and 42 in Tabelas, and just the last has a text.
constexpr Motivo cobrancaContratual[] = {{42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"}};
// Shared by occurrences 03 and 60. Reason 7 gets the text below, while 8, which is in the run 7-15
// but has no row here, is named by its code and the group's subject.
constexpr Motivo recusas[] = {
    {3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
};
// This list and entradasConfirmadas go into Tabelas as they are, without MotivosComAssunto.
// Another code under occurrence 57, such as 1157, therefore counts as unlisted.
constexpr Motivo instrucoesCanceladas[] = {{1156, "NÃO PROTESTAR"}, {2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"}};
constexpr Motivo protestos[] = {{1610, "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"}};
// Under occurrence 16 the runs in Tabelas are 1, 6, 9-10, 14-15 and 21-37, so 6 is named by code
// and subject, while 2 is unlisted.
constexpr Motivo instrucoesRejeitadas[] = {{1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"}};
constexpr Motivo entradasConfirmadas[] = {{1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"}};

// Codes one by one, for lists without runs.
std::vector<std::pair<int, int>> Codigos(std::initializer_list<int> codigos)
{
    // A code becomes a run of one with both ends equal: {1, 4} gives (1, 1) and (4, 4), the same
    // form as the longer runs that Tabelas writes out, such as {7, 15}. An empty list gives no
    // runs.
    std::vector<std::pair<int, int>> faixas;
    for (const int codigo : codigos)
        faixas.emplace_back(codigo, codigo);
    return faixas;
}

} // namespace

// A code without a row is taken as a registration. So 34 gives
// toRemessaBaixaporPagtoDiretoCedente, while 1, which the remittances send for types that their
// tables lack, has no row and gives toRemessaRegistrar, as would 99.
TVEVaTipoOcorrencia TVEVaBancoItau::CodOcorrenciaToTipoRemessa(int codigo) const
{
    static constexpr std::pair<int, TVEVaTipoOcorrencia> remessas[] = {
        {2, toRemessaBaixar},
        {4, toRemessaConcederAbatimento},
        {5, toRemessaCancelarAbatimento},
        {6, toRemessaAlterarVencimento},
        {7, toRemessaAlterarUsoEmpresa},
        {8, toRemessaAlterarSeuNumero},
        {9, toRemessaProtestar},
        {10, toRemessaCancelarInstrucaoProtesto},
        {11, toRemessaProtestoFinsFalimentares},
        {18, toRemessaCancelarInstrucaoProtestoBaixa},
        {30, toRemessaExcluirSacadorAvalista},
        {31, toRemessaOutrasAlteracoes},
        {34, toRemessaBaixaporPagtoDiretoCedente},
        {35, toRemessaCancelarInstrucao},
        {37, toRemessaAlterarVencimentoSustarProtesto},
        {38, toRemessaCedenteDiscordaSacado},
        {47, toRemessaCedenteSolicitaDispensaJuros},
    };
    // The projection compares codigo with the first half of each pair. The end has to be tested
    // before linha is read, since a search without a match points past the last row.
    const auto linha = std::ranges::find(remessas, codigo, &std::pair<int, TVEVaTipoOcorrencia>::first);
    return linha == std::end(remessas) ? toRemessaRegistrar : linha->second;
}

// A reason that its occurrence's list lacks is "Outros Motivos", under any occurrence.
const TabelasDeRetorno* TVEVaBancoItau::Tabelas(TVEVaLayoutRemessa layout) const
{
    // Built once, on the first call, and kept until the program ends. A group may serve several
    // types, as the refused entries do, and a type may have two groups, as returned cheques do,
    // whose lists share no code. Runs include both ends. Under occurrence 03, reason 07 has its
    // text in recusas, 12 lies in the run 7-15 and gets its code with "ENTRADA REJEITADA", and 06
    // or 16 lies in no run and falls to outros.
    static const std::vector<GrupoDeMotivos> motivos{
        {{toRetornoAlegacaoDoSacado},
         MotivosComAssunto(alegacoes, Codigos({1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412,
                                               1420, 1438, 1446, 1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727,
                                               1735, 1750, 1768, 1776, 1784, 1792, 1800, 1818, 1826}),
                           "ALEGAÇÃO DO PAGADOR")},
        {{toRetornoAlteracaoDadosRejeitados},
         MotivosComAssunto(alteracoesRejeitadas,
                           Codigos({2, 4, 5, 6, 8, 9, 11, 13, 16, 21, 53, 54, 55, 56, 57, 60, 61, 66, 81}),
                           "ALTERAÇÃO REJEITADA")},
        {{toRetornoBaixaRejeitada},
         MotivosComAssunto(baixasRejeitadas, Codigos({1, 4, 5, 6, 7, 8}), "BAIXA REJEITADA")},
        {{toRetornoChequeDevolvido},
         MotivosComAssunto(chequesReapresentaveis, Codigos({11, 21, 22, 23, 24, 29, 31, 32, 33, 34, 36, 41, 42, 48}),
                           "CHEQUE DEVOLVIDO - PASSÍVEL DE REAPRESENTAÇÃO: SIM")},
        {{toRetornoChequeDevolvido},
         MotivosComAssunto(chequesNaoReapresentaveis, Codigos({12, 13, 14, 20, 25, 28, 30, 35, 40, 43, 44, 45, 49}),
                           "CHEQUE DEVOLVIDO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO")},
        {{toRetornoCobrancaContratual},
         MotivosComAssunto(cobrancaContratual, Codigos({16, 40, 41, 42}), "COBRANÇA CONTRATUAL")},
        {{toRetornoEntradaRejeitadaCarne, toRetornoRegistroRecusado},
         MotivosComAssunto(recusas,
                           {{3, 5},
                            {7, 15},
                            {18, 19},
                            {21, 22},
                            {26, 27},
                            {29, 31},
                            {35, 37},
                            {42, 42},
                            {52, 57},
                            {60, 61},
                            {63, 70},
                            {78, 78},
                            {80, 87},
                            {90, 99}},
                           "ENTRADA REJEITADA")},
        {{toRetornoInstrucaoCancelada}, instrucoesCanceladas},
        {{toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
         MotivosComAssunto(protestos, Codigos({1610, 3111, 3228, 3244, 3269, 3301, 3319, 3327, 3335, 3343, 3350, 3368,
                                               3376, 3384, 3392, 3400, 3418, 3426, 3434, 3442, 3459, 3467, 3475, 3483}),
                           "INSTRUÇÃO DE PROTESTO REJEITADA, SUSTADA OU PENDENTE")},
        {{toRetornoInstrucaoRejeitada},
         MotivosComAssunto(instrucoesRejeitadas, {{1, 1}, {6, 6}, {9, 10}, {14, 15}, {21, 37}}, "INSTRUÇÃO REJEITADA")},
        {{toRetornoRegistroConfirmado}, entradasConfirmadas},
    };
    constexpr MotivoNaoListado outros{.largura = 2};
    // Designated initialisers have to follow the order in which TabelasDeRetorno declares its
    // members. motivos stands above, so it is built before the two tables that use it.
    static const TabelasDeRetorno cnab240{
        .ocorrencias = ocorrencias240, .motivos = motivos, .comuns = comuns, .naoListado = outros};
    // Occurrence 69, the returned cheque, is listed in ocorrencias400 alone, so the two cheque
    // groups of the shared motivos matter to this layout.
    static const TabelasDeRetorno cnab400{
        .ocorrencias = ocorrencias400, .motivos = motivos, .comuns = comuns, .naoListado = outros};
    // A layout other than c240 gets the CNAB 400 tables. The address is that of a static, so it
    // stays valid after the return and the caller must not free it.
    return layout == c240 ? &cnab240 : &cnab400;
}

} // namespace velvora::boleto
