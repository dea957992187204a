#include "ecf/drivers/bematech/protocolo.h"

#include "ecf/device/ascii.h"

#include <algorithm>

namespace velvora::ecf {

using namespace ascii;

QByteArray MontaFrameBematech(QByteArrayView comando, GeracaoBematech geracao)
{
    if (comando.isEmpty())
        return {};
    QByteArray corpo;
    if (comando.front() != ESC && comando.front() != FS)
        corpo += geracao == GeracaoBematech::MFD ? FS : ESC;
    corpo += comando;

    const quint32 soma = SomaDosBytes(corpo);
    return Montador()
        .Byte(STX)
        .Binario((corpo.size() + 2) & 0xFFFF, 2, OrdemDosBytes::BaixoPrimeiro)
        .Literal(corpo)
        .Binario(soma & 0xFFFF, 2, OrdemDosBytes::BaixoPrimeiro)
        .Bytes();
}

QByteArray BcdBematech(QByteArrayView bytes)
{
    QByteArray digitos;
    for (const char byte : bytes) {
        const int alto = quint8(byte) >> 4;
        const int baixo = quint8(byte) & 0x0F;
        digitos += alto > 9 ? QByteArray::number(alto) : QByteArray(1, char('0' + alto));
        digitos += char('0' + baixo);
    }
    return digitos;
}

bool BcdValidoBematech(QByteArrayView bytes)
{
    return std::ranges::all_of(bytes, [](char byte) { return quint8(byte) >> 4 <= 9 && (quint8(byte) & 0x0F) <= 9; });
}

TVEVaECFBematechResposta TVEVaECFBematechResposta::DeRetorno(const QByteArray& retorno, int bytesResp,
                                                             GeracaoBematech geracao)
{
    const Resposta bytes(retorno);
    const bool mfd = geracao == GeracaoBematech::MFD;
    const qsizetype status = bytesResp >= 0 ? bytesResp + 1 : 1;

    TVEVaECFBematechResposta resposta;
    resposta.ST1 = bytes.Byte(status);
    resposta.ST2 = bytes.Byte(status + 1);
    if (mfd)
        resposta.ST3 = quint16(bytes.Byte(status + 2) | bytes.Byte(status + 3) << 8);

    if (bytesResp >= 0) {
        resposta.Dados = bytes.Trecho(1, bytesResp);
    } else {
        const qsizetype inicio = mfd ? 5 : 3;
        resposta.Dados = bytes.Trecho(inicio, std::max<qsizetype>(0, retorno.size() - inicio));
    }
    return resposta;
}

bool TVEVaECFBematechResposta::Completa(qsizetype recebidos, int bytesResp, GeracaoBematech geracao)
{
    return recebidos >= bytesResp + (geracao == GeracaoBematech::MFD ? 4 : 2);
}

} // namespace velvora::ecf
