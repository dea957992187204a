#include "sped/contribuicoes/bloco_1.h"

namespace velvora::sped::contribuicoes {

namespace {

/// Whether the CST ties the credit to more than one kind of revenue, so that it has to be split.
bool CreditoComum(int cst)
{
    return (53 <= cst && cst <= 56) || (63 <= cst && cst <= 66);
}

} // namespace

TBloco_1::TBloco_1(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistro1001>}, "1990") {}

bool TRegistro1102::Presente(const Geracao& geracao) const
{
    return CreditoComum(geracao.Acima<TRegistro1101>().CST_PIS);
}

bool TRegistro1502::Presente(const Geracao& geracao) const
{
    return CreditoComum(geracao.Acima<TRegistro1501>().CST_COFINS);
}

} // namespace velvora::sped::contribuicoes
