#include "ecf/device/parametros.h"

#include "base/codigos.h"
#include "base/numeros.h"
#include "ecf/device/erros.h"

namespace velvora::ecf {
namespace {

constexpr Codificado<TVEVaSerialParity> paridades[] = {
    {pNone, "N"}, {pOdd, "O"}, {pEven, "E"}, {pMark, "M"}, {pSpace, "S"}};
constexpr Codificado<TVEVaSerialStop> paradas[] = {{s1, "1"}, {s1eMeio, "1,5"}, {s2, "2"}};
constexpr Codificado<TVEVaHandShake> controlesDeFluxo[] = {
    {hsXON_XOFF, "XON/XOFF"}, {hsDTR_DSR, "DTR/DSR"}, {hsRTS_CTS, "RTS/CTS"}};

/// The word after `chave`, with or without "=" and blanks between them.
QString ValorDaChave(const QString& texto, const QString& chave)
{
    const qsizetype posicao = texto.indexOf(chave);
    if (posicao < 0)
        return {};
    QString resto = texto.mid(posicao + chave.size()).trimmed();
    if (resto.startsWith('='))
        resto = resto.mid(1).trimmed();
    return resto.section(' ', 0, 0);
}

int InteiroDaChave(const QString& texto, const QString& chave, int padrao)
{
    const QString valor = ValorDaChave(texto, chave);
    return EhNumero(valor) ? int(ParaInteiro(valor)) : padrao;
}

} // namespace

void ParametrosDaPorta::Validar() const
{
    if (Baud < 50 || Baud > 4'000'000)
        throw ErroDePorta(
            "Valor deve estar na faixa de 50 a 4000000.\nNormalmente os equipamentos Seriais utilizam: 9600");
    if (Data < 5 || Data > 8)
        throw ErroDePorta("Valor deve estar na faixa de 5 a 8.\nNormalmente os equipamentos Seriais utilizam: 7 ou 8");
}

ParametrosDaPorta ParametrosDaPorta::ComLinhaPadrao() const
{
    return {.MaxBandwidth = MaxBandwidth, .SendBytesCount = SendBytesCount, .SendBytesInterval = SendBytesInterval};
}

ParametrosDaPorta ParametrosDaPorta::Interpretar(const QString& texto) const
{
    const QString itens = texto.toUpper().trimmed();
    ParametrosDaPorta lidos;
    lidos.Baud = InteiroDaChave(itens, "BAUD", lidos.Baud);
    lidos.Data = InteiroDaChave(itens, "DATA", lidos.Data);
    lidos.Parity = ValorDe(paridades, ValorDaChave(itens, "PARITY").left(1)).value_or(pNone);
    lidos.Stop = ValorDe(paradas, ValorDaChave(itens, "STOP")).value_or(s1);
    if (itens.contains("HARDFLOW"))
        lidos.HandShake = hsRTS_CTS;
    if (itens.contains("SOFTFLOW"))
        lidos.HandShake = hsXON_XOFF;
    lidos.HandShake = ValorDe(controlesDeFluxo, ValorDaChave(itens, "HANDSHAKE")).value_or(lidos.HandShake);
    lidos.MaxBandwidth = InteiroDaChave(itens, "MAXBANDWIDTH", MaxBandwidth);
    lidos.SendBytesCount = InteiroDaChave(itens, "SENDBYTESCOUNT", SendBytesCount);
    lidos.SendBytesInterval = InteiroDaChave(itens, "SENDBYTESINTERVAL", SendBytesInterval);
    return lidos;
}

QString ParametrosDaPorta::Texto(bool OnlyException) const
{
    QStringList itens;
    const auto incluir = [&](bool difere, const QString& chave, const QString& valor) {
        if (difere || !OnlyException)
            itens << chave + valor;
    };
    const ParametrosDaPorta padrao;
    incluir(Baud != padrao.Baud, "BAUD=", QString::number(Baud));
    incluir(Data != padrao.Data, "DATA=", QString::number(Data));
    incluir(Parity != padrao.Parity, "PARITY=", CodigoDe(paridades, Parity));
    incluir(Stop != padrao.Stop, "STOP=", CodigoDe(paradas, Stop));
    incluir(HandShake != padrao.HandShake, "HANDSHAKE=", CodigoDe(controlesDeFluxo, HandShake));
    if (HandShake == hsRTS_CTS)
        itens << "HARDFLOW";
    if (HandShake == hsXON_XOFF)
        itens << "SOFTFLOW";
    incluir(MaxBandwidth > 0, "MAXBANDWIDTH=", QString::number(MaxBandwidth));
    incluir(SendBytesCount > 0, "SENDBYTESCOUNT=", QString::number(SendBytesCount));
    incluir(SendBytesInterval > 0, "SENDBYTESINTERVAL=", QString::number(SendBytesInterval));
    return itens.join(' ');
}

} // namespace velvora::ecf
