/*
 * Answers the version built in as VELVORA_VERSAO, finds the machine's IPv4 address and starts a
 * detached program.
 */
#include "ui/sistema.h"

#include <QProcess>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace velvora::ui {

QString VersaoExecutavel()
{
    return VELVORA_VERSAO;
}

QString NomeEVersao()
{
    return QString(nomeDoAplicativo) + ' ' + VersaoExecutavel();
}

// Read from the system rather than through Qt Network, which the start would otherwise load with all that it brings.
QString IPLocal()
{
    QString encontrado = "127.0.0.1";
    ifaddrs* enderecos = nullptr;
    if (getifaddrs(&enderecos) != 0)
        return encontrado;
    for (const ifaddrs* endereco = enderecos; endereco; endereco = endereco->ifa_next) {
        // An interface may have no address at all, so null is tested before the family.
        if (!endereco->ifa_addr || endereco->ifa_addr->sa_family != AF_INET || !(endereco->ifa_flags & IFF_UP))
            continue;
        const in_addr ip = reinterpret_cast<const sockaddr_in*>(endereco->ifa_addr)->sin_addr;
        // In host order the top byte is the first number: 127 for 127.0.0.1.
        if ((ntohl(ip.s_addr) >> 24) == IN_LOOPBACKNET)
            continue;
        char texto[INET_ADDRSTRLEN];
        encontrado = QString::fromLatin1(inet_ntop(AF_INET, &ip, texto, sizeof texto));
        // The first match wins; leaving by break still frees the list.
        break;
    }
    freeifaddrs(enderecos);
    return encontrado;
}

bool AbreRelatoriosExternos(const QString& programa)
{
    return QProcess::startDetached(programa, {});
}

} // namespace velvora::ui
