// Makes the database that the tests copy.

#include "data/create_database.h"

#include <QFile>

int main(int argc, char** argv)
{
    if (argc != 2)
        qFatal("usage: make_template_database FILE");

    const velvora::ConnectionSettings settings{QFile::decodeName(argv[1])};
    QFile::remove(settings.path);
    velvora::CreateDatabase(settings);
    // No test needs its commits to survive a power cut.
    velvora::Connection(settings).SetForcedWrites(false);
}
