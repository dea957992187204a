// What one column of one row holds: null, a number, a text, a moment or bytes.
// Null is distinct from 0 and "", yet reads as them, so rules need no null test before they add or compare.
#pragma once

#include "base/currency.h"
#include "base/datas.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <tuple>
#include <variant>

namespace velvora {

// A date and a time of day without a time zone. A bare date is at midnight; a bare time is on day zero.
struct Timestamp {
    QDate date = DiaZero();
    QTime time{0, 0};

    bool operator==(const Timestamp&) const = default;
    bool operator<(const Timestamp& other) const { return std::tie(date, time) < std::tie(other.date, other.time); }
};

class Value {
public:
    using Content = std::variant<std::monostate, qint64, double, QString, Timestamp, QByteArray>;

    Value() = default;
    Value(int number) : content_(qint64{number}) {}
    Value(qint64 number) : content_(number) {}
    Value(double number) : content_(number) {}
    Value(Currency amount) : content_(amount.ToDouble()) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString::fromUtf8(text)) {}
    Value(QByteArray bytes) : content_(std::move(bytes)) {}
    Value(Timestamp moment) : content_(moment) {}
    // An invalid date or time is null.
    Value(QDate date);
    Value(QTime time);
    Value(const QDateTime& moment);
    template <typename Enum>
    requires std::is_enum_v<Enum> Value(Enum code) : content_(static_cast<qint64>(code)) {}
    // Flags are letters in the database: say SimNao(flag) or "T"/"F".
    Value(bool) = delete;

    Value(const Value&) = default;
    Value(Value&&) = default;
    // Only variables can be assigned, so that `dataset["ID"] = 1` does not compile and silently do nothing.
    Value& operator=(const Value&) & = default;
    Value& operator=(Value&&) & = default;

    bool IsNull() const { return std::holds_alternative<std::monostate>(content_); }
    // Null, or a text of nothing but blanks.
    bool IsBlank() const;

    // Each reading converts when it can and throws when it cannot ("abc" as a number).
    QString Text() const;
    int Int() const;
    qint64 Int64() const;
    double Float() const;
    Currency Money() const;
    // The amount that Money() finds for a double.
    static Currency Money(double number);
    QDate Date() const; // invalid for null and for day zero
    QTime Time() const; // invalid for null
    QDateTime DateTime() const;
    Timestamp Moment() const; // day zero for null
    QByteArray Bytes() const;
    // True for "S" and "T", the two ways in which the tables say yes.
    bool Flag() const;
    template <typename Enum>
    Enum As() const
    {
        return static_cast<Enum>(Int());
    }

    const Content& Held() const { return content_; }

    // Null equals only null; 2 equals 2.0.
    friend bool operator==(const Value& left, const Value& right);

private:
    Content content_;
};

inline Value SimNao(bool flag)
{
    return flag ? "S" : "N";
}

} // namespace velvora
