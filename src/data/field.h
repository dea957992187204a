// The columns of a query's result or of a dataset, found by name whatever the case.
#pragma once

#include "data/value.h"

#include <QAnyStringView>

#include <vector>

namespace velvora {

enum class FieldType { Text, FixedText, Memo, Blob, SmallInt, Integer, BigInt, Float, Date, Time, Timestamp };

struct Field {
    QString name; // upper case; a repeated name gets "_1", "_2"...
    FieldType type = FieldType::Text;
    int size = 0; // most characters of a text; 0 for no limit
    bool required = false;
    QString displayFormat = {}; // a number mask such as "##,##0.00", or "dd/mm/yyyy", or "hh:mm"
    QString table = {};         // where the values come from; both are empty for an expression
    QString column = {};

    bool IsText() const { return type == FieldType::Text || type == FieldType::FixedText || type == FieldType::Memo; }
    bool IsInteger() const
    {
        return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::BigInt;
    }
    bool IsNumber() const { return IsInteger() || type == FieldType::Float; }
    bool IsMoment() const { return type == FieldType::Date || type == FieldType::Time || type == FieldType::Timestamp; }
    // Times of day are mostly kept in TIMESTAMP columns: the display format tells them from dates.
    bool IsTimeOfDay() const;
    bool IsDate() const { return IsMoment() && !IsTimeOfDay(); }

    // The value as this field would hold it: of the field's type, a text cut to the field's size.
    Value Convert(const Value& value) const;
    // What the user reads for the value; empty for null.
    QString DisplayText(const Value& value) const;
    // The value of what the user typed; null for an empty text. Throws when it is no such number, date or time.
    Value Parse(const QString& typed) const;
};

using FieldList = std::vector<Field>;

// -1 when there is no such field.
int FindField(const FieldList& fields, QAnyStringView name);
// Throws, naming it, when there is no such field.
int FieldIndex(const FieldList& fields, QAnyStringView name);

} // namespace velvora
