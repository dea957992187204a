/*
 * Holds the fixed list of remittance kinds with a readable text for each, and hands it out as a
 * read-only view. The table is built at compile time and shared by all callers, so a call neither
 * allocates nor copies. A check beside the table ties its length to the enumeration.
 */
#include "boleto/tipo_ocorrencia.h"

namespace velvora::boleto {

// The view stays valid until the program ends, so callers may keep it; they must not expect to
// change rows through it.
std::span<const TVEVaOcorrenciaRemessa> GetOcorrenciasRemessa()
{
    // It must be static: the span only points at the rows, and a plain local array would be gone
    // once the function returned. Some rows look alike but stand for separate kinds, such as
    // toRemessaAlterarVencimentoSustarProtesto and toRemessaAlterarVencSustarProtesto, so neither
    // can be dropped as a duplicate.
    static constexpr TVEVaOcorrenciaRemessa ocorrencias[] = {
        {toRemessaRegistrar, "Remessa Registrar"},
        {toRemessaBaixar, "Remessa Baixar"},
        {toRemessaDebitarEmConta, "Remessa Debitar em Conta"},
        {toRemessaConcederAbatimento, "Remessa Conceder Abatimento"},
        {toRemessaCancelarAbatimento, "Remessa Cancelar Abatimento"},
        {toRemessaConcederDesconto, "Remessa Conceder Desconto"},
        {toRemessaCancelarDesconto, "Remessa Cancelar Desconto"},
        {toRemessaAlterarVencimento, "Remessa Alterar Vencimento"},
        {toRemessaAlterarVencimentoSustarProtesto, "Remessa Alterar Vencimento Sustar Protesto"},
        {toRemessaProtestar, "Remessa Protestar"},
        {toRemessaSustarProtesto, "Remessa Sustar Protesto"},
        {toRemessaCancelarInstrucaoProtestoBaixa, "Remessa Cancelar Instrucao Protesto Baixa"},
        {toRemessaCancelarInstrucaoProtesto, "Remessa Cancelar Instrucao Protesto"},
        {toRemessaDispensarJuros, "Remessa Dispensar Juros"},
        {toRemessaAlterarNomeEnderecoSacado, "Remessa Alterar Nome Endereco Sacado"},
        {toRemessaAlterarNumeroControle, "Remessa Alterar Numero Controle"},
        {toRemessaOutrasOcorrencias, "Remessa Outras Ocorrencias"},
        {toRemessaAlterarControleParticipante, "Remessa Alterar Controle Participante"},
        {toRemessaAlterarSeuNumero, "Remessa Alterar Seu Numero"},
        {toRemessaTransfCessaoCreditoIDProd10, "Remessa Transf Cessao Credito ID Prod10"},
        {toRemessaTransferenciaCarteira, "Remessa Transferencia Carteira"},
        {toRemessaDevTransferenciaCarteira, "Remessa Dev Transferencia Carteira"},
        {toRemessaDesagendarDebitoAutomatico, "Remessa Desagendar Debito Automatico"},
        {toRemessaAcertarRateioCredito, "Remessa Acertar Rateio Credito"},
        {toRemessaCancelarRateioCredito, "Remessa Cancelar RateioCredito"},
        {toRemessaAlterarUsoEmpresa, "Remessa Alterar UsoEmpresa"},
        {toRemessaNaoProtestar, "Remessa Nao Protestar"},
        {toRemessaProtestoFinsFalimentares, "Remessa Protesto Fins Falimentares"},
        {toRemessaBaixaporPagtoDiretoCedente, "Remessa Baixa por Pagto Direto Cedente"},
        {toRemessaCancelarInstrucao, "Remessa Cancelar Instrucao"},
        {toRemessaAlterarVencSustarProtesto, "Remessa Alterar Venc Sustar Protesto"},
        {toRemessaCedenteDiscordaSacado, "Remessa Cedente Discorda Sacado"},
        {toRemessaCedenteSolicitaDispensaJuros, "Remessa Cedente Solicita Dispensa Juros"},
        {toRemessaOutrasAlteracoes, "Remessa Outras Alteracoes"},
        {toRemessaAlterarModalidade, "Remessa Alterar Modalidade"},
        {toRemessaAlterarExclusivoCliente, "Remessa Alterar Exclusivo Cliente"},
        {toRemessaNaoCobrarJurosMora, "Remessa Nao Cobrar Juros Mora"},
        {toRemessaCobrarJurosMora, "Remessa Cobrar Juros Mora"},
        {toRemessaAlterarValorTitulo, "Remessa Alterar Valor Titulo"},
        {toRemessaExcluirSacadorAvalista, "Remessa Excluir Sacador Avalista"},
        {toRemessaAlterarNumeroDiasProtesto, "Remessa Alterar Numero de Dias Para Protesto"},
    };
    // Compiles only while the number of rows, now 41, equals the value of
    // toRetornoAbatimentoCancelado. A new remittance kind that moves that value to 42 stops the
    // build until its row is added here. The check compares the count alone: a row entered twice
    // in place of another would still pass, so compare the kinds themselves when editing the
    // table.
    static_assert(std::size(ocorrencias) == toRetornoAbatimentoCancelado);
    return ocorrencias;
}

} // namespace velvora::boleto
