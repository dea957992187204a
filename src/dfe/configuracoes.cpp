/*
 * Turns the settings as the user left them into the values that calls work with: numeric codes,
 * polling limits and the generator's options. Each is worked out anew on every call, so a changed
 * field counts from the next one.
 */
#include "dfe/configuracoes.h"

#include "base/uf.h"

#include <QRegularExpression>

namespace velvora::dfe {

int TGeralConf::FormaEmissaoCodigo() const
{
    // By way of the code, as the value differs: teOffLine is 8 and gives 9.
    return QByteArray(ParaCodigo(FormaEmissao)).toInt();
}

int TWebServicesConf::UFCodigo() const
{
    return CodigoUF(UF.trimmed().toUpper());
}

int TWebServicesConf::AmbienteCodigo() const
{
    return QByteArray(ParaCodigo(Ambiente)).toInt();
}

int TWebServicesConf::TentativasEfetivas() const
{
    // The fallback is read from a fresh TWebServicesConf, so it follows the field's default.
    return Tentativas < 1 ? TWebServicesConf().Tentativas : Tentativas;
}

std::chrono::milliseconds TWebServicesConf::IntervaloEfetivo() const
{
    // 200 ms becomes 1000 ms; 3000 ms stays.
    return std::max<std::chrono::milliseconds>(IntervaloTentativas, std::chrono::seconds(1));
}

TGeradorOpcoes ConfiguracoesComuns::OpcoesDoGerador() const
{
    // Case matters: a format with only "%msg%" has no placeholder and is replaced by the default.
    static const QRegularExpression marcador("%(TAGNIVEL|TAG|ID|MSG|DESCRICAO)%");
    return {.FormatoAlerta = Geral.FormatoAlerta.contains(marcador) ? Geral.FormatoAlerta : alerta::kFormatoPadrao,
            .RetirarAcentos = Geral.RetirarAcentos,
            .RetirarEspacos = Geral.RetirarEspacos,
            .TimeZoneConf = WebServices.TimeZoneConf};
}

} // namespace velvora::dfe
