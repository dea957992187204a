#include "ui/sistema.h"

#include <QNetworkInterface>
#include <QProcess>

namespace velvora::ui {

QString VersaoExecutavel()
{
    return VELVORA_VERSAO;
}

QString NomeEVersao()
{
    return QString(nomeDoAplicativo) + ' ' + VersaoExecutavel();
}

QString IPLocal()
{
    for (const QHostAddress& endereco : QNetworkInterface::allAddresses())
        if (endereco.protocol() == QAbstractSocket::IPv4Protocol && !endereco.isLoopback())
            return endereco.toString();
    return QHostAddress(QHostAddress::LocalHost).toString();
}

bool AbreRelatoriosExternos(const QString& programa)
{
    return QProcess::startDetached(programa, {});
}

} // namespace velvora::ui
