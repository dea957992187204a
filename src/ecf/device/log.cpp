#include "ecf/device/log.h"

#include "base/arquivos.h"
#include "base/codigos.h"
#include "base/datas.h"
#include "ecf/device/ascii.h"

namespace velvora::ecf {
namespace {

using namespace ascii;

constexpr Codificado<char> nomes[] = {
    {NUL, "[NUL]"}, {SOH, "[SOH]"}, {STX, "[STX]"}, {ETX, "[ETX]"}, {ENQ, "[ENQ]"}, {ACK, "[ACK]"},
    {BS, "[BS]"},   {TAB, "[TAB]"}, {LF, "[LF]"},   {FF, "[FF]"},   {CR, "[CR]"},   {WAK, "[WAK]"},
    {NAK, "[NAK]"}, {ESC, "[ESC]"}, {FS, "[FS]"},   {GS, "[GS]"},
};

} // namespace

QString TraduzirControles(QByteArrayView bytes)
{
    QString texto;
    for (const char byte : bytes) {
        if (byte >= ' ' && byte <= '~')
            texto += QLatin1Char(byte);
        else if (const char* nome = CodigoDe(nomes, byte, nullptr))
            texto += nome;
        else
            texto += "[" + QString::number(quint8(byte)) + "]";
    }
    return texto;
}

QString FaixaDeAtivacao(const QDateTime& momento, const QString& modelo, const QString& porta, const QString& detalhes)
{
    const QString regua = "\r\n" + QString(80, '-') + "\r\n";
    return regua + "ATIVAR - " + FormatarDataHora(momento, u"dd/mm/yy hh:nn:ss:zzz") + " - Modelo: " + modelo +
           " - Porta: " + porta + detalhes + regua;
}

void AcrescentarAoLog(const QString& arquivo, const QString& linha)
{
    if (arquivo.isEmpty())
        return;
    try {
        AcrescentarAoArquivo(arquivo, linha.toUtf8() + "\r\n");
    } catch (const ErroDeArquivo& erro) {
        qWarning("%s", erro.what());
    }
}

} // namespace velvora::ecf
