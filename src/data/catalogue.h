// What a database holds, read from the engine's own tables: its tables and their columns' types, its indexes, foreign
// keys, triggers and generators. Names are as the engine keeps them, upper case.
#pragma once

#include "data/connection.h"

#include <QHash>
#include <QSet>

namespace velvora {

struct CatalogueIndex {
    QString name;
    QStringList columns;
    QString expression; // of an index computed by one, with no outer parentheses
    bool unique = false;
    bool descending = false;
    bool ofConstraint = false; // a key's or a foreign key's own
};

struct CatalogueForeignKey {
    QString name;
    QString column;
    QString target;
    bool cascade = false;
};

struct CatalogueTrigger {
    QString name;
    QString table;
    QString source; // "as begin ... end", blanks made single and in lower case
};

struct CatalogueTable {
    QHash<QString, QString> columns; // by name, the type as a create table writes it: "varchar(60)"
    std::vector<CatalogueIndex> indexes;
    std::vector<CatalogueForeignKey> foreignKeys;
};

struct Catalogue {
    QHash<QString, CatalogueTable> tables;
    std::vector<CatalogueTrigger> triggers;
    QSet<QString> generators;
    QSet<QString> names; // of every index and constraint, which share one space

    static Catalogue Read(Connection& db);
};

// Blanks made single and letters made small, so that two texts of one statement compare equal however written.
QString NormalisedSql(QString sql);

} // namespace velvora
