// The rows that a new database is born with: its version and the code tables that windows list.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace velvora::schema {

struct Seed {
    QString table;
    QStringList columns;
    std::vector<QStringList> rows; // one text per column

    // "insert into T (A, B) values (:A, :B)": each parameter is named after its column.
    [[nodiscard]] QString InsertStatement() const;
};

std::vector<Seed> Seeds();

} // namespace velvora::schema
