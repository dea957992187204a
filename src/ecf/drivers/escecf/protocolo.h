// Commands and replies of the printers that speak ESC/ECF, whatever their maker.
//
// A command is SOH, the sequence byte, the command and its extension, the length of the parameters (two bytes, low
// first), the parameters each closed by "|", and a check byte: the sum of everything after SOH. A reply adds its
// category, four return bytes and the length of its body; a printer that is busy, or that refuses a frame unread,
// answers with six bytes only.
#pragma once

#include "base/arredondamento.h"

#include <QByteArrayList>
#include <QDateTime>

namespace velvora::ecf {

/// The parameters of one frame can take no more.
constexpr qsizetype maximoDeParametrosEscECF = 512;

class TVEVaECFEscECFComando {
public:
    /// The extension is for command 255 only.
    explicit TVEVaECFEscECFComando(quint8 cmd = 0, quint8 ext = 0) : CMD(cmd), EXT(ext) {}
    /// A command the program composed itself: the command byte, the extension byte, and one parameter for each line,
    /// in which a backslash, an "x" and two hexadecimal digits stand for that byte.
    static TVEVaECFEscECFComando DeTexto(const QByteArray& texto);

    /// Text already in the printer's code page. It goes out with its own bytes, each "|" as "/", and without the
    /// blanks at its end.
    TVEVaECFEscECFComando& AddParamString(const QByteArray& texto);
    /// A register's name, or a parameter of a raw command: its bars divide it, and its escapes stand for bytes.
    TVEVaECFEscECFComando& AddParamBruto(const QByteArray& texto);
    TVEVaECFEscECFComando& AddParamInteger(qint64 numero);
    /// With implied decimals, rounded half even. Raises for an amount that the printer's 32 bits cannot hold.
    TVEVaECFEscECFComando& AddParamDouble(Decimal valor, int casas);
    /// "ddmmyyyy", "hhnnss" or both.
    TVEVaECFEscECFComando& AddParamDateTime(const QDateTime& momento, char tipo);

    QByteArray Comando(quint8 sequencia) const;
    /// For the maker's library: the command in two hexadecimal digits, then each parameter closed by "|".
    QByteArray ComandoDLL() const;

    quint8 CMD;
    quint8 EXT;
    int TimeOut = 0; ///< the least number of seconds that the printer is given
    QByteArrayList Params;
};

struct TVEVaECFEscECFRET {
    quint8 ECF = 0; ///< the reason within the category; bit 0 marks the last block of a reply
    quint8 Fisco = 0;
    quint8 SPR = 0; ///< in category 16, the class of the maker's error
    quint8 Fabricante = 0;

    /// The four bytes as they come. Raises for fewer.
    static TVEVaECFEscECFRET DeBytes(QByteArrayView bytes);
    QByteArray RET() const;
};

struct TVEVaECFEscECFResposta {
    /// One block as it came. Raises EVEVaECFSemResposta for one too short or with a wrong check byte.
    static TVEVaECFEscECFResposta DeBloco(const QByteArray& bloco);
    /// The size of the block with which the bytes begin; 0 while it is incomplete.
    static qsizetype Medir(QByteArrayView bytes);

    /// A further block of the same reply: its fields come after those already read, and the rest is its own.
    void Acrescentar(const TVEVaECFEscECFResposta& bloco);
    /// Busy, or a frame refused unread.
    bool Curta() const
    {
        return Resposta.size() == 6 || Resposta.startsWith(char(0x11)) || Resposta.startsWith(char(0x15));
    }
    /// Another block follows this one.
    bool Parcial() const { return !Curta() && CAT == 0 && !(RET.ECF & 1); }
    /// The parameters joined again, as a report or a file that came in blocks.
    QByteArray Texto() const { return Params.join(); }

    QByteArray Resposta;
    quint8 SEQ = 5;
    quint8 CMD = 0;
    quint8 EXT = 0;
    quint8 CAT = 0;
    TVEVaECFEscECFRET RET;
    int TBR = 0;
    QByteArray BRS;
    quint8 CHK = 0;
    QByteArrayList Params;
};

} // namespace velvora::ecf
