// The machine's address as the status bar shows it, judged by Qt Network's own reading of the interfaces.
#include "ui/sistema.h"

#include <QNetworkInterface>
#include <gmock/gmock.h>

namespace velvora::ui {
namespace {

TEST(IPLocal, IsAnAddressOfAnInterfaceThatIsUpAndNotTheLoopbackOrElseTheLoopback)
{
    QStringList enderecos;
    for (const QHostAddress& endereco : QNetworkInterface::allAddresses())
        if (endereco.protocol() == QAbstractSocket::IPv4Protocol && !endereco.isLoopback())
            enderecos << endereco.toString();
    if (enderecos.isEmpty())
        EXPECT_EQ(IPLocal(), "127.0.0.1");
    else
        EXPECT_THAT(enderecos, testing::Contains(IPLocal()));
}

} // namespace
} // namespace velvora::ui
