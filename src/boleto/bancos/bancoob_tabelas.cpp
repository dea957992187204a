// SICOOB's return occurrences and reasons, the same in both layouts. A code is read by one table and a kind
// written by another: 98 reads as protested, which writes back as the confirmed entry's 02.
#include "base/texto.h"
#include "boleto/bancos/bancoob.h"

namespace velvora::boleto {
namespace {

// Turns the bank's return codes into occurrence kinds, and supplies the codes and texts of
// occurrences and reasons. CodOcorrenciaToTipo searches lidas alone, while Tabelas hands out
// escritas with the reason groups, so a change to one table does not reach the other. The two
// differ in more than 98: code 20 reads as toRetornoRecebimentoInstrucaoSustarProtesto, yet
// escritas gives 20 to toRetornoDebitoEmConta. In lidas several codes may share a kind, as 03 and
// 99 do, but each code must stand once, since it is the search key.
constexpr Codificado<TVEVaTipoOcorrencia> lidas[] = {
    {toRetornoRegistroConfirmado, "02"},
    {toRetornoRegistroRecusado, "03"},
    {toRetornoRegistroRecusado, "99"},
    {toRetornoLiquidadoSemRegistro, "05"},
    {toRetornoLiquidado, "06"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "07"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "08"},
    {toRetornoBaixaSimples, "09"},
    {toRetornoTituloEmSer, "11"},
    {toRetornoAbatimentoConcedido, "12"},
    {toRetornoAbatimentoCancelado, "13"},
    {toRetornoVencimentoAlterado, "14"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
    {toRetornoRecebimentoInstrucaoProtestar, "19"},
    {toRetornoRecebimentoInstrucaoProtestar, "21"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "20"},
    {toRetornoEncaminhadoACartorio, "23"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24"},
    {toRetornoBaixaPorProtesto, "25"},
    {toRetornoInstrucaoRejeitada, "26"},
    {toRetornoDadosAlterados, "27"},
    {toRetornoDebitoTarifas, "28"},
    {toRetornoAlteracaoDadosRejeitados, "30"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "40"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "42"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "43"},
    {toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "51"},
    {toRetornoTarifaMensalBaixasCarteira, "52"},
    {toRetornoTarifaMensalBaixasBancosCorrespCarteira, "53"},
    {toRetornoProtestado, "98"},
};

// The codes that a kind is written as, and their texts.
constexpr Ocorrencia escritas[] = {
    {2, toRetornoRegistroConfirmado, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {3, toRetornoRegistroRecusado, "03-COMANDO RECUSADO"},
    {4, toRetornoTransferenciaCarteira, "04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {5, toRetornoLiquidadoSemRegistro, "05-LIQUIDAÇÃO SEM REGISTRO"},
    {6, toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {9, toRetornoBaixaSimples, "09-BAIXA DE TÍTULO"},
    {11, toRetornoTituloEmSer, "11-TÍTULOS EM SER"},
    {12, toRetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {13, toRetornoAbatimentoCancelado, "13-ABATIMENTO CANCELADO"},
    {14, toRetornoVencimentoAlterado, "14-ALTERAÇÃO DE VENCIMENTO"},
    {15, toRetornoLiquidadoEmCartorio, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {20, toRetornoDebitoEmConta, "20-DÉBITO EM CONTA"},
    {21, toRetornoNomeSacadoAlterado, "21-ALTERAÇÃO DE NOME DO SACADO"},
    {22, toRetornoEnderecoSacadoAlterado, "22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {23, toRetornoEncaminhadoACartorio, "23-ENCAMINHADO A PROTESTO"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-SUSTAR PROTESTO"},
    {25, toRetornoRecebimentoInstrucaoDispensarJuros, "25-DISPENSAR JUROS"},
    {26, toRetornoInstrucaoRejeitada, "26-INSTRUÇÃO REJEITADA"},
    {27, toRetornoDadosAlterados, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {28, toRetornoManutencaoTituloVencido, "28-MANUTENÇÃO TÍTULO VENCIDO"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-ALTERAÇÃO DADOS REJEITADA"},
    {96, toRetornoDespesasProtesto, "96-DESPESAS DE PROTESTO"},
    {97, toRetornoDespesasSustacaoProtesto, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {98, toRetornoDebitoCustasAntecipadas, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
};

constexpr Motivo baixas[] = {
    {9, "COMANDADA BANCO"},        {10, "COMANDADA CLIENTE ARQUIVO"}, {11, "COMANDADA CLIENTE ONLINE"},
    {12, "DECURSO PRAZO CLIENTE"}, {13, "DECURSO PRAZO BANCO"},       {14, "PROTESTADO"},
    {15, "TITULO EXCLUIDO"},
};

// These apply to toRetornoLiquidado, which is code 06. Codes 05 and 17 read as kinds of their own
// that no group names, so their reasons get no text.
constexpr Motivo liquidacoes[] = {
    {1, "POR SALDO"},
    {2, "POR CONTA"},
    {3, "NO PROPRIO BANCO"},
    {4, "COMPENSAÇÃO ELETRONICA"},
    {5, "COMPENSAÇÃO CONVENCIONAL"},
    {6, "POR MEIO ELETRÔNICO"},
    {7, "DEPOIS DE FERIADO LOCAL"},
    {8, "EM CARTÓRIO"},
};

// The one entry repeats the text of an unlisted reason, but the table still matters: it makes the
// refused kinds count as kinds with reasons. A refusal with reason 37 therefore reads "Outros
// Motivos" instead of having no text.
constexpr Motivo recusas[] = {{0, "Outros Motivos"}};

} // namespace

TVEVaTipoOcorrencia TVEVaBancoob::CodOcorrenciaToTipo(int codigo) const
{
    // The keys in lidas carry a leading zero, so the number is padded before the search: 6 becomes
    // "06" and gives toRetornoLiquidado. Without the padding, codes below 10 would not match. Code
    // 4 becomes "04", which has no entry, and gives toRetornoOutrasOcorrencias.
    return ValorDe(lidas, ZerosEsquerda(codigo, 2)).value_or(toRetornoOutrasOcorrencias);
}

// A reason that a group lacks is "Outros Motivos" under the kinds that have reasons, and has no text under any
// other.
const TabelasDeRetorno* TVEVaBancoob::Tabelas(TVEVaLayoutRemessa) const
{
    // Declared before tabelas, whose initializer uses it. A reason's meaning hangs on the kind: 9
    // is "COMANDADA BANCO" under toRetornoBaixado, but an unlisted reason under
    // toRetornoLiquidado.
    static const std::vector<GrupoDeMotivos> motivos{
        {{toRetornoBaixado}, baixas},
        {{toRetornoLiquidado}, liquidacoes},
        {{toRetornoRegistroRecusado, toRetornoEntradaRejeitadaCarne}, recusas},
    };
    static const TabelasDeRetorno tabelas{
        .ocorrencias = escritas, .motivos = motivos, .naoListado = {.largura = 2, .soDosTiposListados = true}};
    // The object is static, built on the first call and shared by later ones, so the pointer stays
    // valid and the caller must not delete it.
    return &tabelas;
}

} // namespace velvora::boleto
