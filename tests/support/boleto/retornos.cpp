#include "support/boleto/retornos.h"

namespace velvora::test {
namespace {

Posicoes operator+(Posicoes padrao, const Posicoes& mudancas)
{
    padrao.insert(padrao.end(), mudancas.begin(), mudancas.end());
    return padrao;
}

} // namespace

QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho)
{
    const Posicoes padrao{{1, "00100000"},
                          {18, "211222333000181001234567"},
                          {53, "00345X0000000678901"},
                          {73, "POSTO SAO JOAO"},
                          {143, "212042024"},
                          {158, "000031"}};
    QByteArrayList registros{RegistroCnab(240, padrao + cabecalho), RegistroCnab(240, {{1, "00100011T"}})};
    for (const Posicoes& detalhe : detalhes)
        registros << RegistroCnab(240, Posicoes{{1, "00100013"}} + detalhe);
    return ArquivoCnab(registros << RegistroCnab(240, {{1, "00100015"}}) << RegistroCnab(240, {{1, "00199999"}}));
}

QByteArray Retorno400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho)
{
    const Posicoes padrao{{1, "02RETORNO01COBRANCA"}, {27, "0345X000678901"}, {47, "POSTO SAO JOAO"}, {77, "001"},
                          {95, "1204240000031"},      {150, "1234567"}};
    QByteArrayList registros{RegistroCnab(400, padrao + cabecalho)};
    for (const Posicoes& detalhe : detalhes)
        registros << RegistroCnab(400, detalhe);
    return ArquivoCnab(registros << RegistroCnab(400, {{1, "9"}}));
}

} // namespace velvora::test
