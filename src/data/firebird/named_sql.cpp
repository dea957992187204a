/*
 * Cuts a statement at its named parameters into the names and the texts between them, one more
 * text than names, and joins these again around a "?" for each name.
 */
#include "data/firebird/named_sql.h"

#include <QRegularExpression>

namespace velvora::firebird {

NamedSql::NamedSql(const QString& sql)
{
    // Literals and comments are matched too, so that a colon inside them is passed over.
    static const QRegularExpression token(R"('[^']*'|"[^"]*"|--[^\n]*|/\*.*?\*/|:([A-Za-z_]\w*))",
                                          QRegularExpression::DotMatchesEverythingOption);
    qsizetype pieceStart = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(sql)) {
        if (!match.hasCaptured(1))
            continue;
        names << match.captured(1);
        pieces << sql.mid(pieceStart, match.capturedStart() - pieceStart);
        pieceStart = match.capturedEnd();
    }
    // For "a = :x and b = :y" the pieces are "a = ", " and b = " and an empty one, so pieces[i +
    // 1] exists for each name.
    pieces << sql.mid(pieceStart);
}

QString NamedSql::Positional(const QList<int>& widened) const
{
    QString text = pieces.first();
    for (int i = 0; i < names.size(); ++i)
        text += (widened.contains(i) ? "cast(? as varchar(4000))" : "?") + pieces[i + 1];
    return text;
}

} // namespace velvora::firebird
