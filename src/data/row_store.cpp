/*
 * Keeps each row as two indexes into a shared list of versions: what it holds now, and what the
 * database holds, or none. An edit adds a version and moves an index, never altering an old
 * version, so copies can share the list. A slot whose indexes differ is a pending change, and
 * stored rows that were deleted wait in removed_ until the changes are accepted or rejected.
 */
#include "data/row_store.h"

#include "base/texto.h"

#include <numeric>

namespace velvora {

namespace {

Value::Content SortKey(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value.Held()))
        return TirarAcentos(*text).toUpper();
    return value.Held();
}

} // namespace

void RowStore::Load(Row row)
{
    const int version = AddVersion(std::move(row));
    slots_.append({version, version});
}

void RowStore::Append(Row row)
{
    slots_.append({AddVersion(std::move(row)), none});
}

void RowStore::Replace(int index, Row row)
{
    const std::optional<Row> stored = Stored(index);
    Slot& slot = slots_[index];
    // A row edited back to its stored values takes the stored version again, and so is no longer a
    // change.
    slot.current = stored && stored->Values() == row.Values() ? slot.stored : AddVersion(std::move(row));
}

void RowStore::Remove(int index)
{
    if (const Slot slot = slots_.takeAt(index); slot.stored != none)
        removed_.append({index, slot.stored});
}

int RowStore::Sort(int field, Qt::SortOrder order, int follow)
{
    std::vector<Value::Content> keys;
    for (int i = 0; i < Count(); ++i)
        keys.push_back(SortKey(At(i).At(field)));

    QList<int> indexes(Count());
    std::iota(indexes.begin(), indexes.end(), 0);
    std::stable_sort(indexes.begin(), indexes.end(), [&](int left, int right) {
        // Descending swaps the operands, so rows with equal keys keep their order either way.
        return order == Qt::AscendingOrder ? keys[left] < keys[right] : keys[right] < keys[left];
    });

    QList<Slot> sorted;
    for (const int index : indexes)
        sorted.append(slots_.at(index));
    slots_ = sorted;
    return static_cast<int>(indexes.indexOf(follow));
}

std::vector<RowStore::Change> RowStore::Changes() const
{
    std::vector<Slot> changed;
    std::ranges::copy_if(slots_, std::back_inserter(changed), [](Slot slot) { return slot.current != slot.stored; });
    // Version numbers only grow, so this is the order of each row's latest posting.
    std::ranges::sort(changed, {}, &Slot::current);

    std::vector<Change> changes;
    for (const auto& [index, stored] : removed_)
        changes.push_back({Version(stored), std::nullopt});
    for (const Slot slot : changed)
        changes.push_back({Version(slot.stored), Version(slot.current)});
    return changes;
}

void RowStore::AcceptChanges()
{
    removed_.clear();
    for (Slot& slot : slots_)
        slot.stored = slot.current;
}

void RowStore::RejectChanges()
{
    // Last deletion first, with new rows still in place, since each index was counted in the list
    // of that moment. In A, new N, B, deleting B logs 2; if N is deleted next, only A is left and
    // B goes back at 1.
    while (!removed_.isEmpty()) {
        const auto [index, stored] = removed_.takeLast();
        slots_.insert(std::min(index, Count()), {stored, stored});
    }
    slots_.removeIf([](Slot slot) { return slot.stored == none; });
    for (Slot& slot : slots_)
        slot.current = slot.stored;
}

int RowStore::AddVersion(Row row)
{
    versions_->push_back(std::move(row));
    return static_cast<int>(versions_->size()) - 1;
}

std::optional<Row> RowStore::Version(int version) const
{
    return version == none ? std::nullopt : std::optional((*versions_)[version]);
}

} // namespace velvora
