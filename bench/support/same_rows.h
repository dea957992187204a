// Whether the rows that our code read hold the values that the client library fetched, so that a floor checks its
// rows against ours value for value.
#pragma once

#include "data/row.h"
#include "support/bare_statement.h"

#include <QDate>

#include <cmath>
#include <cstdio>
#include <vector>

namespace velvora::bench {

/// The same text to its trailing blanks, the same bytes, the same number, or the same day.
inline bool Same(const Value& ours, const BareStatement::Value& bare)
{
    if (std::holds_alternative<std::monostate>(bare))
        return ours.IsNull();
    if (const auto* bytes = std::get_if<QByteArray>(&bare)) {
        if (const auto* text = std::get_if<QString>(&ours.Held())) {
            const auto trailing = [](QStringView s) {
                while (s.endsWith(u' '))
                    s.chop(1);
                return s;
            };
            return trailing(*text) == trailing(QString::fromUtf8(*bytes));
        }
        const auto* held = std::get_if<QByteArray>(&ours.Held());
        return held && *held == *bytes;
    }
    const double number = std::get<double>(bare);
    if (const auto* moment = std::get_if<Timestamp>(&ours.Held()))
        return double(QDate(1858, 11, 17).daysTo(moment->date)) == number; // as the engine counts days
    if (const auto* integer = std::get_if<qint64>(&ours.Held()))
        return double(*integer) == number;
    const auto* real = std::get_if<double>(&ours.Held());
    return real && std::abs(*real - number) <= 1e-9 * std::max(1.0, std::abs(number));
}

/// Each row that the statement fetches when run with `inputs`, every column's value.
inline std::vector<std::vector<BareStatement::Value>> Fetch(BareStatement& statement,
                                                            std::vector<BareStatement::Input> inputs = {})
{
    std::vector<std::vector<BareStatement::Value>> rows;
    statement.Run(std::move(inputs), [&] {
        auto& row = rows.emplace_back();
        for (int column = 0; column < statement.Columns(); ++column)
            row.push_back(statement.At(column));
    });
    return rows;
}

/// Whether our rows are the fetched ones, in the same order, column for column. Says where they part.
inline bool SameRows(const std::vector<Row>& ours, const std::vector<std::vector<BareStatement::Value>>& bare)
{
    if (ours.size() != bare.size()) {
        std::fprintf(stderr, "%zu rows of ours, %zu fetched\n", ours.size(), bare.size());
        return false;
    }
    for (size_t row = 0; row < ours.size(); ++row) {
        const QList<Value>& values = ours[row].Values();
        for (size_t column = 0; column < bare[row].size(); ++column) {
            if (qsizetype(column) >= values.size() || !Same(values[qsizetype(column)], bare[row][column])) {
                std::fprintf(stderr, "row %zu, column %zu: ours is '%s'\n", row, column,
                             qsizetype(column) < values.size() ? qPrintable(values[qsizetype(column)].Text())
                                                               : "(none)");
                return false;
            }
        }
        if (values.size() != qsizetype(bare[row].size())) {
            std::fprintf(stderr, "row %zu: %lld columns of ours, %zu fetched\n", row, qlonglong(values.size()),
                         bare[row].size());
            return false;
        }
    }
    return true;
}

} // namespace velvora::bench
