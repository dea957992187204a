// Frames and reply blocks of the Sweda printers that speak the STX protocol. A command is a text: two digits of
// command code, and its parameters after "|". Its frame is STX, a sequence byte from 43 to 254, the text, ETX and a
// check byte, the sum of all the bytes before it. The printer acknowledges the frame and answers in blocks, each of
// which the driver acknowledges: STX, the sequence of the command answered, the command code, the block's type, a
// return code of four digits, the data, ETX and the check byte. Runs of a byte come compressed as the byte, ESC and
// a count.
#pragma once

#include "base/currency.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace velvora::ecf {

namespace swedastx {

constexpr char STX = 0x02, ETX = 0x03, ESC = 0x1B;
constexpr int primeiraSequencia = 43, ultimaSequencia = 254;
/// The sequence before the first frame.
constexpr int sequenciaInicial = 42;

/// What a block is.
enum TipoDeBloco : char { Positivo = '+', Negativo = '-', AlteracaoDeEstado = '!', Dados = '>' };

/// One reply block as it lies in the bytes received, without copying them. Positions count from 1 at its STX.
struct BlocoSTX {
    qsizetype inicio = 0, tamanho = 0; ///< in the bytes where it was found
    quint8 sequencia = 0;
    QByteArray tarefa; ///< the command code answered
    char tipo = 0;
    int codigo = 0; ///< 0 when the four digits are no number
    bool checksumCorreto = false;

    qsizetype Fim() const { return inicio + tamanho; }
};

/// The first whole block from `desde` on, skipping what comes before its STX. Nothing while none is whole.
std::optional<BlocoSTX> ProximoBlocoSTX(QByteArrayView bytes, qsizetype desde);

} // namespace swedastx

quint8 CalculaChecksumSwedaSTX(QByteArrayView bytes);
QByteArray MontaFrameSwedaSTX(quint8 sequencia, QByteArrayView cmd);
/// The reply without its state-change blocks, but those of code 110, which carry the cheque reader's result.
QByteArray RemoveBlocosEstado(const QByteArray& resposta);
/// Each byte followed by ESC and a count as that many more of it; an ESC right after ETX is a check byte.
QByteArray ExpandeRepeticoes(const QByteArray& resposta);
/// The data of the reply's data blocks, one after the other.
QByteArray ExtraiTextoBlocos(const QByteArray& resposta);
/// NUL bytes as blanks, and the data only up to its first ETX, if it has one.
QByteArray CortaNoETX(QByteArray dados);
/// As the printer takes a number: a comma, `casas` decimals and no separator of thousands.
QString FormataValorSwedaSTX(int casas, double valor);

/// The bytes that divide the parameters of a command or frame it, as blanks.
QByteArray SemSeparadores(QByteArray texto);
/// The size of the command with which a text to print begins: a style, or a block of its own such as a bar code.
qsizetype TamanhoDoComandoSwedaSTX(QByteArrayView texto);
/// A number with two decimals, as amounts go.
QByteArray Quantia(Currency valor);

/// The text of a return code; empty for 0.
QString DescricaoErroSwedaSTX(int codigo);
/// The state changes that tell of progress or ask the operator, which the reply goes on after.
bool AlteracaoDeEstadoIgnorada(int codigo);

} // namespace velvora::ecf
