// Whose hold on the engine's start is told: another program's, and never this process's own engine setting up.
#include "data/firebird/lock_folder.h"

#include "support/fixtures.h"

#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velvora::firebird {
namespace {

TEST(PastaDeBloqueios, OnlyAnotherProcesssHoldOnTheStartIsTold)
{
    test::PastaTemporaria pasta;
    const QByteArray anterior = qgetenv("FIREBIRD_LOCK");
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta.Caminho()));
    const auto restaura = qScopeGuard([&] { qputenv("FIREBIRD_LOCK", anterior); });
    const QString inicio = pasta.Caminho("fb_init");
    const int descritor = open(QFile::encodeName(inicio).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(descritor, 0);
    EXPECT_FALSE(EngineStartHeld());

    // As this process's engine holds it while it sets up, however long that takes on a busy machine.
    ASSERT_EQ(flock(descritor, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(EngineStartHeld());
    close(descritor);

    QProcess outro;
    outro.start("flock", {"--close", inicio, "sleep", "60"});
    const auto encerra = qScopeGuard([&] {
        outro.kill();
        outro.waitForFinished();
    });
    for (int vez = 0; vez < 200 && !EngineStartHeld(); ++vez)
        QThread::msleep(50);
    EXPECT_TRUE(EngineStartHeld());
}

} // namespace
} // namespace velvora::firebird
