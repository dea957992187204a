// Opens a database and brings it up to today's schema, as the program's start does. It writes what the rows of a few
// tables hold before and after, the version recorded before and after, how long the opening and the upgrade took in
// microseconds, the folder of the engine's locks and the files that it then holds open, a line each. Given a number of
// microseconds, it kills itself with SIGKILL that long after it began, wherever it then is.
#include "data/schema_upgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// Every row of what each release has, each counted and its columns summed as hashes.
constexpr char rows[] =
    "select (select count(*) || ' ' || coalesce(sum(mod(hash(id || ' ' || coalesce(descricao, '')), 1000000)), 0) from grupo) "
    "|| ' / ' || (select count(*) || ' ' || coalesce(sum(mod(hash(id || ' ' || coalesce(descricao, '')), 1000000)), 0) "
    "from produtos) || ' / ' || (select count(*) || ' ' || coalesce(sum(mod(hash(id), 1000000)), 0) from pedido) || ' / ' || "
    "(select count(*) || ' ' || coalesce(sum(mod(hash(id || ' ' || idpedido || ' ' || idproduto), 1000000)), 0) from pedido_itens) "
    "|| ' / ' || (select count(*) || ' ' || coalesce(sum(mod(hash(id || ' ' || coalesce(n_controle, '') || ' ' || "
    "coalesce(contato, '')), 1000000)), 0) from ord_servico) from rdb$database";

QString HeldFiles()
{
    QStringList held;
    const QDir descriptors("/proc/self/fd");
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        held << QFileInfo(descriptors.filePath(descriptor)).symLinkTarget();
    return held.join('\t');
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3)
        qFatal("usage: atualizador_de_teste DATABASE [MICROSECONDS]");
    if (arguments.size() == 3) {
        std::thread([delay = std::chrono::microseconds(arguments[2].toLongLong())] {
            std::this_thread::sleep_for(delay);
            std::raise(SIGKILL);
        }).detach();
    }
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        velvora::Connection db({arguments[1]});
        const QString before = db.Scalar(rows).Text();
        const int version = velvora::UpgradeSchema(db).version;
        const qint64 took = elapsed.nsecsElapsed() / 1000;
        std::printf("%s\n%s\n%d\n%d\n%lld\n%s\n%s\n", qUtf8Printable(before), qUtf8Printable(db.Scalar(rows).Text()),
                    version, db.Scalar("select max(version) from schema_version").Int(), static_cast<long long>(took),
                    qgetenv("FIREBIRD_LOCK").constData(), qUtf8Printable(HeldFiles()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
