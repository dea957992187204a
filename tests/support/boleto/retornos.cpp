/*
 * Builds CNAB 240 and 400 return files in memory from pairs of position and text. Retorno240 and
 * Retorno400 add header fields of their own and hand over to the general builders, which put
 * header and trailer records around the details. Field lists are layered from general to specific,
 * so a caller's text comes after the default it overrides.
 */
#include "support/boleto/retornos.h"

namespace velvora::test {
namespace {

// A repeated position stays in the list twice: the override works by coming later, so the order of
// the operands matters.
Posicoes operator+(Posicoes padrao, const Posicoes& mudancas)
{
    padrao.insert(padrao.end(), mudancas.begin(), mudancas.end());
    return padrao;
}

QByteArray Contagem(qsizetype registros)
{
    return QByteArray::number(registros).rightJustified(6, '0');
}

} // namespace

QByteArray RetornoCnab240(const QByteArray& banco, const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho)
{
    const Posicoes padrao{
        {1, banco + "00000"}, {18, "211222333000181"}, {73, "POSTO SAO JOAO"}, {143, "212042024"}, {158, "000031"}};
    QByteArrayList registros{RegistroCnab(240, padrao + cabecalho), RegistroCnab(240, {{1, banco + "00011T"}})};
    for (const Posicoes& detalhe : detalhes)
        registros << RegistroCnab(240, Posicoes{{1, banco + "00013"}} + detalhe);
    // The size is taken before this trailer joins the list. It counts the file header, which is
    // outside the batch, in place of the trailer itself: 4 with two details.
    registros << RegistroCnab(240, {{1, banco + "00015"}, {18, Contagem(registros.size())}});
    return ArquivoCnab(
        registros << RegistroCnab(240, {{1, banco + "99999"}, {18, "000001"}, {24, Contagem(registros.size() + 1)}}));
}

QByteArray RetornoCnab400(const QByteArray& banco, const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho)
{
    const Posicoes padrao{{1, "02RETORNO01COBRANCA"}, {47, "POSTO SAO JOAO"}, {77, banco}, {95, "120424"}};
    QByteArrayList registros{RegistroCnab(400, padrao + cabecalho)};
    for (const Posicoes& detalhe : detalhes)
        registros << RegistroCnab(400, detalhe);
    registros << RegistroCnab(400, {{1, "9"}});
    // The record's place goes over whatever a detail has in the last six columns: 000001 to 000003
    // with one detail.
    for (qsizetype i = 0; i < registros.size(); ++i)
        registros[i].replace(394, 6, Contagem(i + 1));
    return ArquivoCnab(registros);
}

QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho)
{
    return RetornoCnab240("001", detalhes, Posicoes{{33, "001234567"}, {53, "00345X0000000678901"}} + cabecalho);
}

QByteArray Retorno400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho)
{
    return RetornoCnab400("001", detalhes,
                          Posicoes{{27, "0345X000678901"}, {101, "0000031"}, {150, "1234567"}} + cabecalho);
}

std::vector<Posicoes> SemTipoDeRegistro(std::vector<Posicoes> detalhes)
{
    // Coming last, the blank overrides the "3" that ends RetornoCnab240's "00013" prefix.
    for (Posicoes& detalhe : detalhes)
        detalhe.emplace_back(8, " ");
    return detalhes;
}

std::vector<Posicoes> Segmentos(std::vector<Posicoes> antes, std::initializer_list<std::vector<Posicoes>> titulos)
{
    for (const std::vector<Posicoes>& segmentos : titulos)
        antes.insert(antes.end(), segmentos.begin(), segmentos.end());
    return antes;
}

} // namespace velvora::test
