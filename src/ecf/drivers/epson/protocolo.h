// Commands and replies of an Epson fiscal printer, as serial frames and as the texts of the maker's library.
// A frame is STX, a sequence byte, fields separated by FS, ETX and a checksum of four hexadecimal digits.
#pragma once

#include "ecf/kit/campos.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/sequencia.h"

namespace velvora::ecf {

QByteArray ChecksumEpson(QByteArrayView bytes);
/// The size of the frame with which the bytes begin, checksum included; 0 while it is incomplete.
qsizetype BlocoCompletoEpson(QByteArrayView bytes);

/// The bytes from 0x81 to 0xFF, round and round. A reply carries the byte of the command that it answers.
struct SequenciaEpson : Sequencia {
    SequenciaEpson() : Sequencia(0x81, 0xFF) {}
};

class TVEVaECFEpsonComando {
public:
    /// Each is four hexadecimal digits, or the two bytes themselves.
    explicit TVEVaECFEpsonComando(const QByteArray& comando, const QByteArray& extensao = "0000");
    /// From the command, its extension and its parameters, separated by FS.
    static TVEVaECFEpsonComando DeTexto(const QByteArray& texto);

    /// The text is already in the printer's code page.
    TVEVaECFEpsonComando& AddParamString(const QByteArray& texto);
    TVEVaECFEpsonComando& AddParamsVazios(int quantos);
    TVEVaECFEpsonComando& AddParamInteger(qint64 numero);
    /// With implied decimals, rounded half even.
    TVEVaECFEpsonComando& AddParamDouble(Decimal valor, int casas = 2);
    TVEVaECFEpsonComando& AddParamBool(bool sim);
    TVEVaECFEpsonComando& AddParamDateTime(QDate data);
    TVEVaECFEpsonComando& AddParamDateTime(QTime hora);

    QByteArray FrameEnvio(quint8 sequencia) const;
    /// "0A01|0000||" opens a coupon.
    QByteArray FrameEnvioDLL() const;

    int TimeOut = 0; ///< the least number of seconds that the printer is given

private:
    QByteArray comando_, extensao_;
    QByteArrayList params_;
};

struct TVEVaECFEpsonResposta {
    /// These two raise EVEVaECFErro for a malformed reply.
    static TVEVaECFEpsonResposta DeQuadro(const QByteArray& quadro, bool verificaChecksum = true);
    static TVEVaECFEpsonResposta DaBiblioteca(const QByteArray& cabecalho, const QByteArray& dados);

    bool Sucesso() const { return Retorno == "0000"; }
    /// Empty for success, and never for anything else that a printer answered.
    QString DescRetorno() const;

    /// These three count from 0, and raise for a field that the reply lacks.
    Resposta Param(qsizetype indice) const;
    bool Sim(qsizetype indice) const { return Param(indice).Bytes() == "S"; }
    /// A date, and the time in the field after it. Raises when they are neither.
    QDateTime DataHora(qsizetype indice) const;

    bool BitDaImpressora(int bit) const { return (StatusPrinter >> bit) & 1; }
    bool BitFiscal(int bit) const { return (StatusFiscal >> bit) & 1; }

    quint8 Sequencia = 0;
    quint32 StatusPrinter = 0;
    quint32 StatusFiscal = 0;
    QString Retorno; ///< the class and the code, as four hexadecimal digits
    QByteArrayList Params;
};

} // namespace velvora::ecf
