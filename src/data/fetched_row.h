// A row of a fetch still under way, read where the engine has just put it: no copy of the row is made, and it lasts
// only until the next one is fetched. For statements of many rows that are each used once (Connection::ForEach).
#pragma once

#include "data/value.h"

#include <QByteArrayView>

namespace velvora {

class FetchedRow {
public:
    /// The column's value, as a Row of the same statement would hold it.
    virtual Value At(int index) const = 0;
    virtual int Count() const = 0;

    // The same as At(index).Text() and the like, read from the column's own type without making its Value.
    virtual QString Text(int index) const { return At(index).Text(); }
    virtual qint64 Int64(int index) const { return At(index).Int64(); }
    virtual double Float(int index) const { return At(index).Float(); }
    virtual Currency Money(int index) const { return At(index).Money(); }
    /// The bytes of a text column as they came, without a fixed-width column's padding, which Text decodes: a reader
    /// that meets the bytes of the row before can keep its text. A null view for null, or for a column of another type.
    virtual QByteArrayView Bytes(int) const { return {}; }
    int Int(int index) const { return At(index).Int(); }
    virtual bool IsNull(int index) const { return At(index).IsNull(); }

protected:
    ~FetchedRow() = default;
};

} // namespace velvora
