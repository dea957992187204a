/*
 * Rebuilds earlier forms of the database schema from the scripts in the history folder and creates
 * databases from them. Releases expands each script against the one before it, ReleaseNamed picks
 * one, and BuildDatabase runs its statements through isql and records the version.
 */
#include "support/database/historia_do_esquema.h"

#include "support/database/instalacao_de_teste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velvora::test {

// With ^ as terminator, a semicolon inside a procedure or trigger does not end the statement. The
// caller separates the commands with ^ and leaves it off the last one.
QString IsqlInBlocks(const QString& banco, const QString& comandos)
{
    return Isql(banco, "set term ^;\n" + comandos + "^\nset term ;^");
}

// The marker comments end in ";" and a line break too, so each comes out as a statement that
// Releases can match.
QStringList Statements(const QString& script)
{
    QStringList statements = script.split(";\n", Qt::SkipEmptyParts);
    statements.removeAll("\n");
    return statements;
}

// Each script opens with "-- version N", and each but the first writes "-- as in the one before: A-B" for a run of
// the statements of the one before it.
std::vector<Release> Releases()
{
    static const QRegularExpression same("^-- as in the one before: (\\d+)-(\\d+)$");
    static const QRegularExpression version("^-- version (\\d+)$");
    const QDir history(DoProjeto("tests/data/schema/history"));
    std::vector<Release> releases;
    QStringList before;
    // Name order must be release order, because each script refers to the previous one.
    for (const QString& name : history.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile file(history.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QStringList statements;
        int recorded = 0;
        for (const QString& statement : Statements(QString::fromUtf8(file.readAll()))) {
            if (const QRegularExpressionMatch number = version.match(statement); number.hasMatch()) {
                recorded = number.captured(1).toInt();
                continue;
            }
            const QRegularExpressionMatch run = same.match(statement);
            if (!run.hasMatch()) {
                statements << statement;
                continue;
            }
            const int first = run.captured(1).toInt(), last = run.captured(2).toInt();
            EXPECT_LE(last, before.size()) << name;
            // Statement numbers start at 1: "2-4" becomes mid(1, 3), the second to the fourth.
            statements << before.mid(first - 1, last - first + 1);
        }
        EXPECT_GT(recorded, 0) << name << " records no version";
        releases.push_back({name, recorded, statements});
        // The expanded list is kept, so a run may reach statements that the previous script itself
        // took over.
        before = statements;
    }
    return releases;
}

Release ReleaseNamed(const QString& mark)
{
    // The first name, in order, that contains the mark wins.
    for (Release& release : Releases())
        if (release.name.contains(mark))
            return release;
    ADD_FAILURE() << "no release " << mark.toStdString();
    return {};
}

void BuildDatabase(const QString& path, const QStringList& ddl, int version, const QString& rows)
{
    IsqlInBlocks({}, QString("create database '%1' page_size 16384 default character set UTF8").arg(path));
    // Each statement of the description commits on its own, and with forced writes each would wait for the disk.
    const Execucao gfix = Executar("gfix", {"-write", "async", "-user", "SYSDBA", path});
    EXPECT_EQ(gfix.codigo, 0) << gfix.erros.toStdString();
    // The commit comes before the insert because Firebird needs the new table committed before
    // rows can go in.
    IsqlInBlocks(path, QString("%1^\ncommit^\ninsert into schema_version (version) values (%2)^\n%3")
                           .arg(ddl.join("^\n"))
                           .arg(version)
                           .arg(rows));
}

} // namespace velvora::test
