// HSBC's return occurrences, the same for both layouts: two of its own over the table that it shares with Banco
// do Nordeste, and the reasons that Bradesco's returns give.
#include "boleto/bancos/hsbc.h"
#include "boleto/bancos/motivos_bradesco.h"

namespace velvora::boleto {
namespace {

constexpr Ocorrencia ocorrencias[] = {
    {31, toRetornoLiquidadoPorConta, "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {38, toRetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
};

} // namespace

const TabelasDeRetorno* TVEVaBancoHSBC::Tabelas(TVEVaLayoutRemessa) const
{
    static const TabelasDeRetorno tabelas{.ocorrencias = ocorrencias,
                                          .motivos = MotivosDoEstiloBradesco(),
                                          .comuns = OcorrenciasDoEstiloBradesco(),
                                          .naoListado = motivoNaoListadoDoEstiloBradesco};
    return &tabelas;
}

} // namespace velvora::boleto
