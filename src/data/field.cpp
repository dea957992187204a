/*
 * Turns values into what a column can hold, into the text shown for them, and back from what a
 * user typed. The field's type decides the path, and for moments the display format also does,
 * with the name as a last resort. Lookups by column name are here too.
 */
#include "data/field.h"

#include "base/numeros.h"
#include "data/database_error.h"

namespace velvora {

namespace {

QString Cut(QString text, int size)
{
    // A size of zero or less means no limit. The cut never splits a surrogate pair: with size 5
    // and a high surrogate at index 4, only 4 units are kept.
    if (size > 0 && text.size() > size)
        text.truncate(text[size - 1].isHighSurrogate() ? size - 1 : size);
    return text;
}

// The database pads a fixed-length text with blanks, and they are dropped when it is read.
QString WithoutPadding(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString MomentFormat(const Field& field)
{
    if (!field.displayFormat.isEmpty())
        return field.displayFormat;
    return field.IsTimeOfDay() ? "hh:mm" : "dd/mm/yyyy";
}

} // namespace

bool Field::IsTimeOfDay() const
{
    // A timestamp may stand for a time alone. Its format decides if there is one: "hh:mm" is a
    // time, "dd/mm/yyyy hh:mm" is not. Only without a format does the name count.
    if (type != FieldType::Timestamp)
        return type == FieldType::Time;
    if (!displayFormat.isEmpty())
        return displayFormat.startsWith('h');
    return name.startsWith(u"HORA") || name.startsWith(u"TEMPO");
}

Value Field::Convert(const Value& value) const
{
    // Blank input becomes null except in text columns, where it is kept as text.
    if (value.IsNull() || (!IsText() && value.IsBlank()))
        return {};

    switch (type) {
    case FieldType::Text:
    case FieldType::Memo: return Cut(value.Text(), size);
    // The cut comes first, so blanks that it leaves at the end are dropped too.
    case FieldType::FixedText: return WithoutPadding(Cut(value.Text(), size));
    case FieldType::Blob: return value.Bytes();
    case FieldType::SmallInt:
    case FieldType::Integer: return value.Int();
    case FieldType::BigInt: return value.Int64();
    case FieldType::Float: return value.Float();
    case FieldType::Date: return Timestamp{.date = value.Moment().date};
    case FieldType::Time: return Timestamp{.time = value.Moment().time};
    case FieldType::Timestamp: return value.Moment();
    }
    return value;
}

QString Field::DisplayText(const Value& value) const
{
    if (value.IsNull() || type == FieldType::Blob)
        return {};
    // Times are tested before dates because a timestamp can be shown as a time; the next test then
    // catches formats with an hour further on.
    if (IsTimeOfDay())
        return FormatarHora(value.Time(), MomentFormat(*this));
    if (IsDate() && MomentFormat(*this).contains('h'))
        return FormatarDataHora(value.DateTime(), MomentFormat(*this));
    if (IsDate())
        return FormatarData(value.Date(), MomentFormat(*this));
    if (IsNumber() && !displayFormat.isEmpty())
        return FormatarNumero(displayFormat, value.Float());
    return value.Text();
}

Value Field::Parse(const QString& typed) const
{
    // An empty edit mask still shows its separators.
    const bool nothingTyped = IsMoment() ? QString(typed).remove('/').remove(':').trimmed().isEmpty() : typed.isEmpty();
    if (nothingTyped)
        return {};
    // Text goes through Convert, so it is cut to the column's size as any other value is.
    if (!IsMoment())
        return Convert(typed);

    // A null here means that the text could not be read, since empty input has already returned.
    const Value moment = IsTimeOfDay() ? Value(LerHora(typed)) : Value(LerData(typed));
    if (moment.IsNull())
        throw ErroDeConversao(QString("\"%1\" não é uma %2 válida.").arg(typed, IsTimeOfDay() ? "hora" : "data"));
    return moment;
}

int FindField(const FieldList& fields, QAnyStringView name)
{
    // Case is ignored, and the sizes are compared first to pass over most names cheaply. The first
    // match wins; -1 means none.
    const auto field = std::ranges::find_if(fields, [name](const Field& candidate) {
        return candidate.name.size() == name.size() &&
               QAnyStringView::compare(candidate.name, name, Qt::CaseInsensitive) == 0;
    });
    return field == fields.end() ? -1 : static_cast<int>(field - fields.begin());
}

int FieldIndex(const FieldList& fields, QAnyStringView name)
{
    // For callers that need the column to exist: an unknown name throws instead of giving -1.
    const int index = FindField(fields, name);
    if (index < 0)
        throw DatabaseError("Campo desconhecido: " + name.toString());
    return index;
}

} // namespace velvora
