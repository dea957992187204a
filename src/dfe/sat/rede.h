// The network settings of a SAT device, and the `config` element in which the device takes them.
// The configuration row stores the ordinals of these enumerations.
#pragma once

#include "dfe/codigos/conversao.h"

#include <QByteArray>

namespace velvora::sat {

enum TTipoInterface { infETHE, infWIFI };
constexpr auto Codigos(TTipoInterface)
{
    return dfe::EmOrdem<TTipoInterface>({"ETHE", "WIFI"});
}

enum TSegSemFio { segNONE, segWEP, segWPA, segWPA2, segWPA_PERSONAL, segWPA_ENTERPRISE };
constexpr auto Codigos(TSegSemFio)
{
    return dfe::EmOrdem<TSegSemFio>({"", "WEP", "WPA", "WPA2", "WPAPERSONAL", "WPAENTERPRISE"});
}

enum TTipoLan { lanDHCP, lanPPPoE, lanIPFIX };
constexpr auto Codigos(TTipoLan)
{
    return dfe::EmOrdem<TTipoLan>({"DHCP", "PPPoE", "IPFIX"});
}

struct TRede {
    TTipoInterface tipoInter = infETHE;
    QString SSID;
    TSegSemFio seg = segNONE;
    QString codigo; ///< The wireless network's pass phrase.

    TTipoLan tipoLan = lanDHCP;
    QString lanIP, lanMask, lanGW, lanDNS1, lanDNS2;
    QString usuario, senha; ///< For PPPoE.

    int proxy = 0; ///< "0= Não usa proxy, 1= Proxy com configuração, 2= Proxy transparente"
    QString proxy_ip;
    int proxy_porta = 0;
    QString proxy_user, proxy_senha;

    /// Only the fields that the chosen interface, addressing and proxy call for.
    QByteArray AsXMLString() const;
    void SetXMLString(const QByteArray& xml);

    void LoadFromFile(const QString& arquivo);
    /// Readable by its owner only, since it holds passwords.
    void SaveToFile(const QString& arquivo) const;

    bool operator==(const TRede&) const = default;
};

/// A `config` text fit for a log: with "***" in place of each password.
QString SemSenhas(const QByteArray& xml);

} // namespace velvora::sat
