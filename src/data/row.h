// One row of a query or a dataset: a cheap copy that outlives its source. `row["NOME"].Text()`.
#pragma once

#include "data/field.h"

#include <QList>

#include <memory>

namespace velvora {

class Row {
public:
    // The row that was not found: every field reads as null.
    explicit Row(std::shared_ptr<const FieldList> fields) : fields_(std::move(fields)) {}
    Row(std::shared_ptr<const FieldList> fields, QList<Value> values)
        : fields_(std::move(fields)), values_(std::move(values))
    {
    }

    bool Exists() const { return !values_.isEmpty(); }
    const FieldList& Fields() const { return *fields_; }

    // Throws for a name that the row does not have.
    Value operator[](QAnyStringView name) const { return At(FieldIndex(*fields_, name)); }
    Value At(int index) const { return values_.value(index); }
    const QList<Value>& Values() const { return values_; }

    // The same row with one value changed. Throws for a name that the row does not have.
    Row With(QAnyStringView name, Value value) const
    {
        Row changed = *this;
        changed.values_[FieldIndex(*fields_, name)] = std::move(value);
        return changed;
    }

private:
    std::shared_ptr<const FieldList> fields_;
    QList<Value> values_;
};

} // namespace velvora
