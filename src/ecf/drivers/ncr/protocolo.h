// Commands and answers of an NCR fiscal printer. A command packet is SOH, a sequence number, the command number, the
// length of the parameters and the parameters, each followed by a backslash, then the low byte of the sum of all but
// SOH. An answer packet is SOH, the sequence, the command, the length of its data in two bytes (low first), the data
// and the same sum; its data are fields of fixed widths, back to back, that depend on the command. A refusal is CAN,
// two bytes that are not read, and the error class and code.
#pragma once

#include "base/arredondamento.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/sequencia.h"

#include <QByteArrayList>
#include <span>

namespace velvora::ecf {

namespace ncr {

constexpr char SOH = 0x01, ENQ = 0x05, ACK = 0x06, DC1 = 0x11, NAK = 0x15, SYN = 0x16, CAN = 0x18;
constexpr char separador = '\\';
/// The bytes of a refusal that make it whole.
constexpr qsizetype bytesDaRecusa = 5;
/// The bytes of an answer besides its data.
constexpr qsizetype bytesDoEnvelope = 6;

} // namespace ncr

/// The sum of the bytes' values.
quint32 ChecksumNCR(QByteArrayView bytes);
/// "01000001" for 0x41.
QByteArray ByteParaBitsNCR(quint8 byte);
/// The widths of the fields of an answer, in order.
using TVEVaPosParam = std::span<const quint8>;
/// The shortest text of the number, with a decimal comma whatever the locale: "1,5", "10".
QByteArray TextoDecimalNCR(Decimal valor);
/// Whether the bytes so far make a whole answer, a refusal or a single control byte.
bool RespostaNCRCompleta(QByteArrayView bytes);

/// One record, reused for every command: writing a command moves the sequence on and clears the parameters.
class TVEVaECFNCRComando {
public:
    /// The decimal number, "220". The sequence goes from 1 to 255 and round again, never to 0.
    void SetComando(const QByteArray& comando);
    const QByteArray& Comando() const { return comando_; }
    /// The text is already in the printer's code page. A backslash in it would split it, and becomes a blank.
    TVEVaECFNCRComando& AddParam(const QByteArray& parametro);
    const QByteArrayList& Params() const { return params_; }
    /// The bytes of the parameter area.
    qsizetype TamanhoDosParametros() const;

    quint8 Seq() const { return quint8(sequencia_.Atual()); }
    /// The printer's number after a synchronisation; the next command carries it plus one.
    void SetSeq(quint8 sequencia) { sequencia_ = Sequencia(1, 255, sequencia); }

    /// Raises EVEVaECFCMDInvalido for parameters longer than the length byte can tell.
    QByteArray PacoteEnvio() const;

    int TimeOut = 0; ///< the least number of seconds that the printer is given

private:
    QByteArray comando_;
    QByteArrayList params_;
    Sequencia sequencia_{1, 255};
};

class TVEVaECFNCRResposta {
public:
    /// Empty for nothing. Raises EVEVaECFErro for an answer that begins with neither SOH nor CAN, or whose checksum
    /// is wrong.
    void SetResposta(const QByteArray& resposta);
    const QByteArray& Resposta() const { return resposta_; }

    quint8 Seq() const { return seq_; }
    quint8 Cmd() const { return cmd_; }
    /// The class and the code of a refusal, two bytes; empty for an answer.
    const QByteArray& Retorno() const { return retorno_; }
    /// "012/015".
    QString CodigoRetorno() const;
    QString DescRetorno() const;
    const QByteArrayList& Params() const { return params_; }
    /// The data of an answer, all of it.
    const QByteArray& Dados() const { return dados_; }
    /// From 0; empty past the end.
    ecf::Resposta Param(qsizetype indice) const { return params_.value(indice); }
    const QByteArray& ChkSum() const { return chkSum_; }

    /// The layout of the answer to the command; none for a command whose answer has no fields.
    static TVEVaPosParam DefinePosParam(quint8 comando);

private:
    QByteArray resposta_, retorno_, chkSum_, dados_;
    quint8 seq_ = 0, cmd_ = 0;
    QByteArrayList params_;
};

} // namespace velvora::ecf
