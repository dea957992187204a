#include "ecf/kit/campos.h"

namespace velvora::ecf {
namespace {

bool EhEscape(QByteArrayView bytes, qsizetype posicao, const Escape& escape)
{
    return escape.reservado && bytes[posicao] == escape.marca && posicao + 1 < bytes.size() &&
           escape.reservado(bytes[posicao + 1]);
}

} // namespace

QByteArray Escapar(QByteArrayView bytes, const Escape& escape)
{
    QByteArray escapado;
    for (const char byte : bytes) {
        if (escape.reservado && escape.reservado(byte))
            escapado += escape.marca;
        escapado += byte;
    }
    return escapado;
}

QByteArray Desescapar(QByteArrayView bytes, const Escape& escape)
{
    QByteArray dados;
    for (qsizetype posicao = 0; posicao < bytes.size(); ++posicao) {
        if (EhEscape(bytes, posicao, escape))
            ++posicao;
        dados += bytes[posicao];
    }
    return dados;
}

qsizetype AcharDelimitador(QByteArrayView bytes, char delimitador, qsizetype desde, const Escape& escape)
{
    qsizetype posicao = std::max<qsizetype>(desde, 0);
    while (posicao < bytes.size() && bytes[posicao] != delimitador)
        posicao += EhEscape(bytes, posicao, escape) ? 2 : 1;
    return std::min(posicao, bytes.size());
}

QByteArray JuntarCampos(const QByteArrayList& campos, const Separacao& separacao)
{
    QByteArray juntos;
    for (qsizetype indice = 0; indice < campos.size(); ++indice) {
        if (indice > 0)
            juntos += separacao.separador;
        juntos += Escapar(campos[indice], separacao.escape);
    }
    if (separacao.terminados && !campos.isEmpty())
        juntos += separacao.separador;
    return juntos;
}

QByteArrayList SepararCampos(QByteArrayView bytes, const Separacao& separacao)
{
    QByteArrayList campos;
    for (qsizetype inicio = 0; inicio < bytes.size();) {
        const qsizetype fim = AcharDelimitador(bytes, separacao.separador, inicio, separacao.escape);
        campos << Desescapar(bytes.sliced(inicio, fim - inicio), separacao.escape);
        inicio = fim + 1;
    }
    return campos;
}

} // namespace velvora::ecf
