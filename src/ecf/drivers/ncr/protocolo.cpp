/*
 * Turns a command into the bytes that go on the line, decides when the bytes read so far are a
 * whole answer, and splits that answer into fields. On the way out, SetComando starts a new
 * record, AddParam fills it and PacoteEnvio frames it without changing it, so framing twice gives
 * the same packet. On the way in, RespostaNCRCompleta ends the reading and SetResposta checks the
 * sum, then cuts the data by the widths listed for the command number that the answer itself
 * carries. A refusal has no fields, just its two error bytes.
 */
#include "ecf/drivers/ncr/protocolo.h"

#include "base/numeros.h"
#include "ecf/device/log.h"
#include "ecf/drivers/ncr/erros.h"
#include "ecf/erros.h"
#include "ecf/kit/montador.h"

namespace velvora::ecf {
namespace {

using namespace ncr;

constexpr qsizetype maximoDosParametros = 255;

// clang-format off
constexpr quint8 l1[] = {20, 1, 20, 7, 20, 19, 6, 6, 1}, l3[] = {3, 20, 20, 20, 18, 6, 6, 1}, l7[] = {3},
                 l12[] = {6, 6, 1}, l15[] = {4}, l60[] = {1, 6, 6, 6, 1, 4, 6, 3, 18, 6}, l63[] = {1},
                 l64[] = {2, 2, 4, 1, 1}, l65[] = {1, 6}, l66[] = {1, 1, 1}, l67[] = {1}, l68[] = {1}, l69[] = {18},
                 l72[] = {18, 18}, l74[] = {18, 4, 4, 4, 4}, l76[] = {6, 18}, l160[] = {2}, l161[] = {4, 6, 6, 1},
                 l162[] = {15, 6, 6, 1}, l166[] = {1, 15, 6, 6, 1}, l187[] = {3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 4},
                 l189[] = {2, 2, 2, 6, 6, 1}, l220[] = {6}, l224[] = {4, 4, 4}, l225[] = {2, 2, 1, 2, 18},
                 l226[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// clang-format on

struct LeiauteDoComando {
    quint8 comando;
    TVEVaPosParam larguras;
};

// Commands with equal layouts share one array. The spans point into those arrays, which live as
// long as the program, so what DefinePosParam hands out stays valid. The search is linear, and the
// order of the entries does not matter.
const LeiauteDoComando leiautes[] = {
    {1, l1},     {3, l3},     {7, l7},     {12, l12},   {15, l15},   {60, l60},   {63, l63},   {64, l64},   {65, l65},
    {66, l66},   {67, l67},   {68, l68},   {69, l69},   {70, l69},   {71, l69},   {72, l72},   {74, l74},   {76, l76},
    {160, l160}, {161, l161}, {162, l162}, {163, l160}, {165, l160}, {166, l166}, {167, l160}, {169, l160}, {187, l187},
    {189, l189}, {220, l220}, {221, l220}, {224, l224}, {225, l225}, {226, l226},
};

} // namespace

quint32 ChecksumNCR(QByteArrayView bytes)
{
    return SomaDosBytes(bytes);
}

QByteArray ByteParaBitsNCR(quint8 byte)
{
    return QByteArray::number(byte, 2).rightJustified(8, '0');
}

TVEVaPosParam TVEVaECFNCRResposta::DefinePosParam(quint8 comando)
{
    for (const LeiauteDoComando& leiaute : leiautes)
        if (leiaute.comando == comando)
            return leiaute.larguras;
    return {};
}

QByteArray TextoDecimalNCR(Decimal valor)
{
    return FormatarNumero(u"0.##########", valor).toLatin1();
}

bool RespostaNCRCompleta(QByteArrayView bytes)
{
    // A busy byte comes alone; without this test the size check below would keep the reading
    // going.
    if (bytes.startsWith(DC1))
        return true;
    // Five bytes are a whole refusal, and they also hold both length bytes of an answer, so the
    // indexing below stays in range.
    if (bytes.size() < bytesDaRecusa)
        return false;
    if (!bytes.startsWith(SOH))
        return true;
    // The casts matter where char is signed: a length byte of 200 would count as -56. Length bytes
    // 44 and 1 mean 44 + 256 = 300 bytes of data, and the answer is whole at 306.
    const qsizetype dados = quint8(bytes[3]) + 256 * quint8(bytes[4]);
    return bytes.size() >= dados + bytesDoEnvelope;
}

void TVEVaECFNCRComando::SetComando(const QByteArray& comando)
{
    sequencia_.Avancar();
    params_.clear();
    TimeOut = 0;
    comando_ = comando;
}

TVEVaECFNCRComando& TVEVaECFNCRComando::AddParam(const QByteArray& parametro)
{
    params_ << QByteArray(parametro).replace(separador, ' ');
    return *this;
}

qsizetype TVEVaECFNCRComando::TamanhoDosParametros() const
{
    qsizetype tamanho = 0;
    // The extra byte is the separator that follows each parameter, the last one too: "1" and "02"
    // take 2 + 3 = 5 bytes.
    for (const QByteArray& parametro : params_)
        tamanho += parametro.size() + 1;
    return tamanho;
}

QByteArray TVEVaECFNCRComando::PacoteEnvio() const
{
    const qsizetype tamanho = TamanhoDosParametros();
    if (tamanho > maximoDosParametros)
        throw EVEVaECFCMDInvalido(QString("Parâmetros do comando %1 longos demais: %2 bytes, de no máximo %3")
                                      .arg(QString::fromLatin1(comando_))
                                      .arg(tamanho)
                                      .arg(maximoDosParametros));
    // SOH is put in front only at the end, which keeps it out of the sum. Command 220 with "02"
    // and sequence 7 gives the bytes 7, 220, 3, 48, 50 and 92; they add up to 420, and the
    // checksum byte is 420 - 256 = 164.
    QByteArray pacote;
    pacote += char(Seq());
    pacote += char(comando_.toInt() & 0xFF);
    pacote += char(tamanho);
    for (const QByteArray& parametro : params_)
        pacote += parametro + separador;
    return SOH + pacote + char(ChecksumNCR(pacote) & 0xFF);
}

void TVEVaECFNCRResposta::SetResposta(const QByteArray& resposta)
{
    *this = {};
    if (resposta.isEmpty())
        return;
    // Stored before the checks, so the raw bytes can still be looked at when one of them raises.
    resposta_ = resposta;
    if (resposta[0] != SOH && resposta[0] != CAN)
        throw EVEVaECFErro("Resposta inválida. Não inicia com SOH (01) ou CAN (24) ");
    if (resposta[0] == CAN) {
        retorno_ = resposta.mid(3, 2);
        return;
    }
    chkSum_ = resposta.right(1);
    // Everything between SOH and the last byte, which is the checksum itself.
    const QByteArray somados = resposta.mid(1, resposta.size() - 2);
    if (resposta.size() < bytesDoEnvelope || quint8(ChecksumNCR(somados)) != quint8(chkSum_[0]))
        throw EVEVaECFErro(TraduzirControles(somados) + " | " + TraduzirControles(resposta) +
                           "Resposta inválida. CheckSum da Resposta não está correto.");
    const ecf::Resposta bytes(resposta);
    seq_ = bytes.Byte(2);
    cmd_ = bytes.Byte(3);
    // The high byte goes first, and both must be padded to eight digits. High 1 and low 5 give
    // 00000001 00000101, which is 261; unpadded they would read 1101, which is 13.
    const qsizetype tamanho = (ByteParaBitsNCR(bytes.Byte(5)) + ByteParaBitsNCR(bytes.Byte(4))).toInt(nullptr, 2);
    dados_ = resposta.mid(5, tamanho);
    QByteArray dados = dados_;
    // One field is added for each width, even when the data runs out, in which case the last ones
    // are short or empty. With widths 1 and 6, "1000042" gives "1" and "000042". Data beyond the
    // widths, or of a command without a layout, is found only in Dados().
    for (const quint8 largura : DefinePosParam(cmd_)) {
        params_ << dados.left(largura);
        dados.remove(0, largura);
    }
}

QString TVEVaECFNCRResposta::CodigoRetorno() const
{
    if (retorno_.size() < 2)
        return {};
    // The bytes 12 and 15 give "012/015", the form in which FechaRelatorio names the refusal it
    // tolerates. The casts keep bytes above 127 from printing as negative numbers.
    return QString("%1/%2").arg(quint8(retorno_[0]), 3, 10, QChar('0')).arg(quint8(retorno_[1]), 3, 10, QChar('0'));
}

QString TVEVaECFNCRResposta::DescRetorno() const
{
    if (retorno_.size() < 2)
        return {};
    return TextoDoRetornoNCR(quint8(retorno_[0]), quint8(retorno_[1]));
}

} // namespace velvora::ecf
