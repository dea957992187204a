/*
 * Lays out text as byte lines of a fixed width and converts printer commands to and from their
 * written notation. PreencheMascara fills the item mask one letter per call, each call starting
 * from the line the last one returned. The methods of Leiaute cut, pad, spread or break a text,
 * and Fatiado also does the cutting by width for Quebrado. Nothing here keeps state between calls.
 */
#include "ecf/drivers/naofiscal/leiaute.h"

#include "base/texto.h"

#include <QByteArrayList>
#include <QStringList>
#include <cmath>

namespace velvora::ecf {

QByteArray PreencheMascara(const QByteArray& linha, const QByteArray& mascara, char letra, const QByteArray& valor,
                           bool direitaParaEsquerda)
{
    QByteArray resultado(mascara.size(), ' ');
    qsizetype usados = 0;
    const auto proximo = [&]() -> char {
        // A value shorter than its field leaves blanks, so no mask letters remain there; a longer
        // one loses the bytes that do not fit.
        if (usados >= valor.size())
            return ' ';
        const qsizetype posicao = direitaParaEsquerda ? valor.size() - 1 - usados : usados;
        ++usados;
        return valor[posicao];
    };
    const auto preencher = [&](qsizetype p) {
        resultado[p] = mascara[p] == letra ? proximo() : (p < linha.size() ? linha[p] : ' ');
    };
    if (direitaParaEsquerda)
        for (qsizetype p = mascara.size() - 1; p >= 0; --p)
            preencher(p);
    else
        for (qsizetype p = 0; p < mascara.size(); ++p)
            preencher(p);
    return resultado;
}

QByteArray Leiaute::AEsquerda(const QByteArray& texto) const
{
    return texto.left(colunas).leftJustified(colunas, ' ');
}

QByteArray Leiaute::Centralizado(const QByteArray& texto, char preenchimento) const
{
    if (texto.size() >= colunas)
        return texto.left(colunas);
    const qsizetype antes = (colunas - texto.size()) / 2;
    return (QByteArray(antes, preenchimento) + texto).leftJustified(colunas, preenchimento);
}

QByteArray Leiaute::Justificado(const QByteArray& texto) const
{
    QByteArray cortado = texto.left(colunas);
    if (!cortado.contains('|'))
        return AEsquerda(cortado);
    // The bars are dropped, and the columns they took join the blanks to be shared.
    const QByteArrayList campos = cortado.trimmed().split('|');
    qsizetype sobra = colunas;
    for (const QByteArray& campo : campos)
        sobra -= campo.size();
    QByteArray linha = campos.first();
    for (qsizetype i = 1; i < campos.size(); ++i) {
        // Dividing what is left by the gaps still to come uses up the spare exactly: 5 blanks over
        // two gaps give 2, then 3.
        const qsizetype vao = sobra / (campos.size() - i);
        sobra -= vao;
        linha += QByteArray(vao, ' ') + campos[i];
    }
    return linha;
}

QByteArrayList Leiaute::Fatiado(const QByteArray& texto) const
{
    QByteArrayList pedacos;
    for (qsizetype inicio = 0; inicio < texto.size(); inicio += colunas)
        pedacos << texto.mid(inicio, colunas);
    return pedacos;
}

QByteArrayList Leiaute::Quebrado(const QByteArray& texto) const
{
    QByteArray quebras = texto;
    quebras.replace("\r\n", "\n").replace('\r', '\n');
    QByteArrayList linhas;
    for (const QByteArray& linha : quebras.split('\n')) {
        // Fatiado returns nothing for an empty text, so a blank line has to be added by hand.
        if (linha.isEmpty())
            linhas << QByteArray();
        else
            linhas << Fatiado(linha);
    }
    // Splitting "a" plus a line feed yields an extra empty piece at the end, which is not a line
    // of the text.
    if (quebras.endsWith('\n'))
        linhas.removeLast();
    return linhas;
}

int ColunasExpandido(int colunas, const QByteArray& cmdExpandido)
{
    return cmdExpandido.isEmpty() ? colunas : int(std::nearbyint(colunas / 2.0));
}

QByteArray LerNotacaoDeComando(const QString& notacao)
{
    QByteArray comando;
    const QString limpa = Aparar(notacao);
    if (limpa.isEmpty())
        return comando;
    for (const QString& token : limpa.split(',')) {
        bool numero = false;
        // "#27" becomes the byte 27, while "#300" is out of range and is kept as its four
        // characters.
        const int byte = token.startsWith('#') ? token.mid(1).toInt(&numero) : 0;
        if (numero && byte >= 0 && byte <= 255)
            comando += char(byte);
        else
            comando += token.toLatin1();
    }
    return comando;
}

QString NotacaoDeComando(const QByteArray& comando)
{
    QStringList tokens;
    // Where char is signed, a byte such as 0x96 would be written as -106 without the cast; with
    // it, 150 comes out and can be read back.
    for (const char byte : comando)
        tokens << "#" + QString::number(quint8(byte));
    return tokens.join(',');
}

} // namespace velvora::ecf
