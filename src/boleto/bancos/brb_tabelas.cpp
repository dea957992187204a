// BRB's return occurrences: their kinds, which its manual gives without texts.
#include "boleto/bancos/brb.h"

namespace velvora::boleto {
namespace {

constexpr Ocorrencia ocorrencias[] = {
    {0, toRetornoBaixadoPorDevolucao, ""}, {2, toRetornoRegistroConfirmado, ""}, {5, toRetornoLiquidadoSemRegistro, ""},
    {6, toRetornoLiquidado, ""},           {9, toRetornoLiquidado, ""},
};

} // namespace

// A kind that the table lacks has no code.
const TabelasDeRetorno* TVEVaBancoBRB::Tabelas(TVEVaLayoutRemessa) const
{
    static const TabelasDeRetorno tabelas{.ocorrencias = ocorrencias, .codigoPadrao = ""};
    return &tabelas;
}

} // namespace velvora::boleto
