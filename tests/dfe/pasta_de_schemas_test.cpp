#include "dfe/schema_dos_recebidos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace velvora::dfe {
namespace {

/// Sets the folder's modification time to an hour ago, as a folder looks that nobody has touched for a while.
void Envelhecer(const QString& pasta)
{
    const time_t antes = QDateTime::currentSecsSinceEpoch() - 3600;
    const utimbuf tempos{antes, antes};
    ASSERT_EQ(utime(QFile::encodeName(pasta).constData(), &tempos), 0);
}

// Whether a folder holds schemas is known without listing it for every document read; a folder that gains or loses
// them, at any moment after it was looked at, is still seen as it now is.
TEST(PastaDeSchemas, AFolderThatChangesIsSeenAsItNowIs)
{
    const QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const QString pasta = temporaria.path() + "/Schemas/";
    EXPECT_FALSE(TemSchemas(pasta)) << "a folder that is not there";
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_FALSE(TemSchemas(pasta)) << "an empty folder";

    QFile leiame(pasta + "leiame.txt");
    ASSERT_TRUE(leiame.open(QIODevice::WriteOnly));
    leiame.close();
    Envelhecer(pasta);
    EXPECT_FALSE(TemSchemas(pasta)) << "a folder with no schema";
    EXPECT_FALSE(TemSchemas(pasta)) << "the same, looked at again";

    QFile schema(pasta + "nfe_v4.00.xsd");
    ASSERT_TRUE(schema.open(QIODevice::WriteOnly));
    schema.close();
    EXPECT_TRUE(TemSchemas(pasta)) << "a schema put in the folder";
    Envelhecer(pasta);
    EXPECT_TRUE(TemSchemas(pasta));
    EXPECT_TRUE(TemSchemas(pasta));

    ASSERT_TRUE(QFile::remove(pasta + "nfe_v4.00.xsd"));
    EXPECT_FALSE(TemSchemas(pasta)) << "the schema taken away";
    Envelhecer(pasta);
    EXPECT_FALSE(TemSchemas(pasta));

    ASSERT_TRUE(QDir(pasta).removeRecursively());
    EXPECT_FALSE(TemSchemas(pasta)) << "the folder taken away";
    EXPECT_FALSE(TemSchemas(QString())) << "no folder";
}

} // namespace
} // namespace velvora::dfe
