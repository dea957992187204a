// Turns a statement with ":name" parameters into the "?" form that the client library takes.
#pragma once

#include <QStringList>

namespace velvora::firebird {

struct NamedSql {
    explicit NamedSql(const QString& sql);

    // The text with a "?" for each parameter; those listed in `widened` are cast to a long text.
    QString Positional(const QList<int>& widened = {}) const;

    QStringList names;  // one for each "?", in order
    QStringList pieces; // the text around them
};

} // namespace velvora::firebird
