#include "data/value.h"

#include "base/erro.h"
#include "base/numeros.h"

#include <cmath>

namespace velvora {

namespace {

constexpr int significantDigits = 15;

// As short as fifteen digits allow. The record digest is made of these texts, so their form must never change.
QString NumberText(double number)
{
    if (number == 0)
        return "0";
    QString text = QString::number(number, 'G', significantDigits).replace('.', ',');
    if (const qsizetype mark = text.indexOf('E'); mark >= 0)
        text = text.left(mark + 1) + QString::number(text.mid(mark + 1).toInt());
    return text;
}

QString MomentText(Timestamp moment)
{
    if (moment.time == Timestamp().time)
        return FormatarData(moment.date);
    if (moment.date == DiaZero())
        return FormatarHora(moment.time);
    return FormatarData(moment.date) + ' ' + FormatarHora(moment.time);
}

Timestamp ParseMoment(const QString& text)
{
    if (const QDate date = LerData(text); date.isValid() && !text.contains(':'))
        return {.date = date};
    if (const QDateTime moment = LerDataHora(text); moment.isValid() && text.contains('/'))
        return {moment.date(), moment.time()};
    if (const QTime time = LerHora(text); time.isValid() && text.contains(':'))
        return {.time = time};
    throw ErroDeConversao(QString("\"%1\" não é uma data ou hora válida.").arg(text));
}

bool IsNumber(const Value& value)
{
    return std::holds_alternative<qint64>(value.Held()) || std::holds_alternative<double>(value.Held());
}

} // namespace

Value::Value(QDate date)
{
    if (date.isValid())
        content_ = Timestamp{.date = date};
}

Value::Value(QTime time)
{
    if (time.isValid())
        content_ = Timestamp{.time = time};
}

Value::Value(const QDateTime& moment)
{
    if (moment.isValid())
        content_ = Timestamp{moment.date(), moment.time()};
}

bool Value::IsBlank() const
{
    const auto* text = std::get_if<QString>(&content_);
    return text ? QStringView(*text).trimmed().isEmpty() : IsNull();
}

QString Value::Text() const
{
    if (const auto* text = std::get_if<QString>(&content_))
        return *text;
    if (const auto* integer = std::get_if<qint64>(&content_))
        return QString::number(*integer);
    if (const auto* number = std::get_if<double>(&content_))
        return NumberText(*number);
    if (const auto* moment = std::get_if<Timestamp>(&content_))
        return MomentText(*moment);
    if (const auto* bytes = std::get_if<QByteArray>(&content_))
        return QString::fromUtf8(*bytes);
    return {};
}

int Value::Int() const
{
    const qint64 number = Int64();
    if (!std::in_range<int>(number))
        throw ErroDeConversao(QString("O número %1 é grande demais.").arg(number));
    return static_cast<int>(number);
}

qint64 Value::Int64() const
{
    if (const auto* integer = std::get_if<qint64>(&content_))
        return *integer;
    if (const auto* number = std::get_if<double>(&content_))
        return Escalar(*number, 0);
    return IsBlank() ? 0 : ParaInteiro(Text());
}

double Value::Float() const
{
    if (const auto* number = std::get_if<double>(&content_))
        return *number;
    if (const auto* integer = std::get_if<qint64>(&content_))
        return static_cast<double>(*integer);
    return IsBlank() ? 0 : ParaDouble(Text());
}

Currency Value::Money() const
{
    return Money(Float());
}

Currency Value::Money(double number)
{
    // A NUMERIC column of up to four decimals arrives as the double nearest to its decimal. When the four-decimal
    // amount nearest to the double gives that double back, it is the amount that the decimal rounding of Currency
    // would find, and is taken as it is: a month's items carry a score of amounts each. Up to 10^11 the doubles
    // are dense enough that no two such amounts share one.
    if (std::abs(number) < 1e11) {
        const double scaled = std::nearbyint(number * Currency::escala);
        if (scaled / Currency::escala == number)
            return Currency::DeBruto(static_cast<qint64>(scaled));
    }
    return Currency(number);
}

QDate Value::Date() const
{
    const QDate date = Moment().date;
    return date == DiaZero() ? QDate() : date;
}

QTime Value::Time() const
{
    return IsBlank() ? QTime() : Moment().time;
}

QDateTime Value::DateTime() const
{
    return Date().isValid() ? QDateTime(Date(), Time()) : QDateTime();
}

Timestamp Value::Moment() const
{
    if (const auto* moment = std::get_if<Timestamp>(&content_))
        return *moment;
    return IsBlank() ? Timestamp() : ParseMoment(Text());
}

QByteArray Value::Bytes() const
{
    const auto* bytes = std::get_if<QByteArray>(&content_);
    return bytes ? *bytes : Text().toUtf8();
}

bool Value::Flag() const
{
    const QString text = Text();
    return text == u'S' || text == u'T';
}

bool operator==(const Value& left, const Value& right)
{
    if (left.content_.index() != right.content_.index())
        return IsNumber(left) && IsNumber(right) && left.Float() == right.Float();
    return left.content_ == right.content_;
}

} // namespace velvora
