// Bic's occurrences: three of its own over the table that HSBC and Banco do Nordeste share, and the reasons that
// Bradesco's returns give.
#include "boleto/bancos/bic.h"
#include "boleto/bancos/motivos_bradesco.h"

namespace velvora::boleto {
namespace {

constexpr Ocorrencia ocorrencias[] = {
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {22, toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
};

} // namespace

std::span<const Ocorrencia> TVEVaBancoBic::OcorrenciasProprias()
{
    return ocorrencias;
}

// A kind that neither table has is "01", without a description.
const TabelasDeRetorno* TVEVaBancoBic::Tabelas(TVEVaLayoutRemessa) const
{
    static const TabelasDeRetorno tabelas{.ocorrencias = ocorrencias,
                                          .motivos = MotivosDoEstiloBradesco(),
                                          .comuns = OcorrenciasDoEstiloBradesco(),
                                          .codigoPadrao = "01",
                                          .naoListado = motivoNaoListadoDoEstiloBradesco};
    return &tabelas;
}

} // namespace velvora::boleto
