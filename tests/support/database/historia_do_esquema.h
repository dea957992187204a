// The schemas of the program's earlier releases, kept as their DDL in tests/data/schema/history, and databases made
// from them by isql-fb as each release made its own.
#pragma once

#include <QStringList>

#include <vector>

namespace velvora::test {

// Runs commands that each end with "^", so that a trigger's body may hold ";", on `banco` or on none when they
// create one. An error fails the test.
QString IsqlInBlocks(const QString& banco, const QString& comandos);

// The statements of a script whose each ends its line with ";" (a trigger's body holds one inside its line).
QStringList Statements(const QString& script);

struct Release {
    QString name;    // its file's, which orders the releases
    int version = 0; // schema::version as it stood
    QStringList statements;
};

// Oldest first.
std::vector<Release> Releases();
// The release whose file's name holds `mark`, or fails the test.
Release ReleaseNamed(const QString& mark);

// Makes at `path` the database that `ddl` describes, which recorded the schema's `version`, with `rows` (commands
// ended by "^") in it.
void BuildDatabase(const QString& path, const QStringList& ddl, int version = 1, const QString& rows = {});

} // namespace velvora::test
