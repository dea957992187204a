/*
 * Builds and takes apart the frames exchanged with the printer: STX, a sequence byte, a command,
 * ETX and a check byte. MontaFrameSwedaSTX makes them for sending; ProximoBlocoSTX finds them one
 * at a time in what was received, and ExtraiTextoBlocos walks them to join their data. The other
 * functions clean replies, or format amounts and texts for a command's fields. None keeps state
 * between calls, so the caller holds the bytes received so far.
 */
#include "ecf/drivers/swedastx/protocolo.h"

#include "ecf/kit/resposta.h"

#include "base/arredondamento.h"

namespace velvora::ecf {

using namespace swedastx;

namespace swedastx {

std::optional<BlocoSTX> ProximoBlocoSTX(QByteArrayView bytes, qsizetype desde)
{
    const qsizetype inicio = bytes.indexOf(STX, desde);
    constexpr qsizetype cabecalho = 5; // STX, sequence, command code, type
    if (inicio < 0 || bytes.size() - inicio < cabecalho)
        return std::nullopt;
    const qsizetype fim = bytes.indexOf(ETX, inicio);
    if (fim < 0 || fim + 1 >= bytes.size()) // the check byte has yet to come
        return std::nullopt;
    const QByteArrayView bloco = bytes.sliced(inicio, fim + 2 - inicio);
    const Resposta campos(bloco.toByteArray());
    // A wrong check byte does not reject the block; checksumCorreto leaves that to the caller. The
    // sum covers everything from the STX to the ETX.
    return BlocoSTX{.inicio = inicio,
                    .tamanho = bloco.size(),
                    .sequencia = campos.Byte(2),
                    .tarefa = campos.Trecho(3, 2).Bytes(),
                    .tipo = char(campos.Byte(5)),
                    .codigo = int(campos.Trecho(6, 4).Inteiro()),
                    .checksumCorreto = CalculaChecksumSwedaSTX(bloco.chopped(1)) == quint8(bloco.back())};
}

} // namespace swedastx

quint8 CalculaChecksumSwedaSTX(QByteArrayView bytes)
{
    // The sum wraps at 256: 200 and 100 give 44.
    quint8 soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return soma;
}

QByteArray MontaFrameSwedaSTX(quint8 sequencia, QByteArrayView cmd)
{
    QByteArray quadro = STX + QByteArray(1, char(sequencia)) + cmd.toByteArray() + ETX;
    return quadro + char(CalculaChecksumSwedaSTX(quadro));
}

QByteArray RemoveBlocosEstado(const QByteArray& resposta)
{
    if (resposta.size() <= 4)
        return resposta;
    constexpr int leituraDoCheque = 110;
    QByteArray mantidos;
    qsizetype cursor = resposta.indexOf(STX);
    if (cursor < 0)
        return {};
    // Bytes before the first STX are already lost here, and a block without an ETX runs to the end
    // of the reply.
    while (cursor < resposta.size()) {
        const qsizetype fim = resposta.indexOf(ETX, cursor);
        const qsizetype fimDoBloco = fim < 0 ? resposta.size() : std::min(fim + 2, resposta.size());
        const QByteArrayView bloco = QByteArrayView(resposta).sliced(cursor, fimDoBloco - cursor);
        const bool estado = bloco.size() > 4 && bloco[4] == AlteracaoDeEstado;
        if (!estado || Resposta(bloco.toByteArray()).Trecho(6, 4).Inteiro() == leituraDoCheque)
            mantidos += bloco;
        cursor = fimDoBloco;
    }
    return mantidos;
}

QByteArray ExpandeRepeticoes(const QByteArray& resposta)
{
    QByteArray expandida;
    expandida.reserve(resposta.size());
    for (qsizetype i = 0; i < resposta.size(); ++i) {
        const char byte = resposta[i];
        // An ESC right after an ETX is a check byte that happens to have that value, not a
        // repetition.
        const bool repeticao = byte == ESC && i > 0 && resposta[i - 1] != ETX && i + 1 < resposta.size();
        if (!repeticao) {
            expandida += byte;
            continue;
        }
        // The count is the next byte less 31, modulo 256: '#' is 35 and adds 4 copies to the one
        // already written, 5 in all.
        const int vezes = (quint8(resposta[i + 1]) - 31 + 256) % 256;
        expandida += QByteArray(vezes, resposta[i - 1]);
        ++i;
    }
    return expandida;
}

QByteArray ExtraiTextoBlocos(const QByteArray& resposta)
{
    QByteArray texto;
    constexpr qsizetype inicioDosDados = 6; // 0-based: position 7
    qsizetype cursor = 0;
    while (const std::optional<BlocoSTX> bloco = ProximoBlocoSTX(resposta, cursor)) {
        // Six bytes in front, and the ETX and check byte behind, are left out, so a block of 20
        // gives 12. Blocks of other types are stepped over.
        if (bloco->tipo == Dados)
            texto +=
                QByteArrayView(resposta).sliced(bloco->inicio + inicioDosDados, bloco->tamanho - inicioDosDados - 2);
        cursor = bloco->Fim();
    }
    return texto.replace('\x97', '-');
}

QByteArray CortaNoETX(QByteArray dados)
{
    dados.replace('\0', ' ');
    const qsizetype fim = dados.indexOf(ETX);
    return fim < 0 ? dados : dados.left(fim);
}

QString FormataValorSwedaSTX(int casas, double valor)
{
    const qint64 escalado = Escalar(valor, casas, Arredondamento::MeioFora);
    // With two places 0.5 is 50, padded to "050" so that a digit stands before the comma: "0,50".
    QString digitos = QString::number(std::abs(escalado)).rightJustified(casas + 1, '0');
    if (casas > 0)
        digitos.insert(digitos.size() - casas, ',');
    return escalado < 0 ? '-' + digitos : digitos;
}

QByteArray SemSeparadores(QByteArray texto)
{
    for (char& byte : texto)
        if (byte == '|' || byte == STX || byte == ETX)
            byte = ' ';
    return texto;
}

qsizetype TamanhoDoComandoSwedaSTX(QByteArrayView texto)
{
    constexpr char estilo = 0x16;
    if (texto.startsWith(STX)) {
        const qsizetype fim = texto.indexOf(ETX);
        return fim < 0 ? texto.size() : fim + 1;
    }
    // 0 means that no command starts here. A style takes two bytes, or one when the text ends
    // after it.
    return texto.startsWith(estilo) ? std::min<qsizetype>(2, texto.size()) : 0;
}

QByteArray Quantia(Currency valor)
{
    return FormataValorSwedaSTX(2, valor.ToDouble()).toLatin1();
}

} // namespace velvora::ecf
