// The whole result of a statement. No cursor stays open, so a loop over it may run other statements freely.
#pragma once

#include "data/row.h"

namespace velvora {

class Query {
public:
    Query(std::shared_ptr<const FieldList> fields, std::vector<Row> rows)
        : fields_(std::move(fields)), rows_(std::move(rows))
    {
    }

    const FieldList& Fields() const { return *fields_; }
    bool IsEmpty() const { return rows_.empty(); }
    int ContaRegistros() const { return static_cast<int>(rows_.size()); }
    // A row of nulls when there is none.
    Row First() const { return rows_.empty() ? Row(fields_) : rows_.front(); }
    Row Last() const { return rows_.empty() ? Row(fields_) : rows_.back(); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::shared_ptr<const FieldList> fields_;
    std::vector<Row> rows_;
};

} // namespace velvora
