// The rows of a ClientDataSet together with its change log. Copying a store copies no row, which is what lets a
// Transaction remember a large dataset cheaply.
#pragma once

#include "data/row.h"

#include <deque>
#include <optional>

namespace velvora {

class RowStore {
public:
    // A row to write: with no `before` it is new, with no `after` it was deleted.
    struct Change {
        std::optional<Row> before;
        std::optional<Row> after;
    };

    int Count() const { return static_cast<int>(slots_.size()); }
    const Row& At(int index) const { return (*versions_)[slots_[index].current]; }
    // As the database has it; nothing for a new row.
    std::optional<Row> Stored(int index) const { return Version(slots_[index].stored); }

    // Adds a row that the database has already.
    void Load(Row row);
    void Append(Row row);
    void Replace(int index, Row row);
    void Remove(int index);
    // Answers where the row at `follow` went. Nulls come first, and texts are compared blind to case and accents.
    int Sort(int field, Qt::SortOrder order, int follow);

    // Deletions first, so that their keys are free again; then the other rows in the order they were posted.
    std::vector<Change> Changes() const;
    void AcceptChanges();
    void RejectChanges();

private:
    static constexpr int none = -1;

    struct Slot {
        int current;
        int stored;
    };

    int AddVersion(Row row);
    std::optional<Row> Version(int version) const;

    // Only ever grows, and is shared with the copies.
    std::shared_ptr<std::deque<Row>> versions_ = std::make_shared<std::deque<Row>>();
    QList<Slot> slots_;
    QList<std::pair<int, int>> removed_; // where each deleted row stood, and its stored version
};

} // namespace velvora
