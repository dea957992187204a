// Editing the rows of a ClientDataSet and saving its change log.

#include "data/client_dataset_impl.h"
#include "data/digest.h"
#include "data/transaction.h"

namespace velvora {

using enum DataEvent::Kind;

namespace {

void CheckRequiredFields(const Row& row)
{
    int index = 0;
    for (const Field& field : row.Fields()) {
        if (row.At(index++).IsNull() && field.required)
            throw Recusa(QString("O campo %1 é de preenchimento obrigatório.").arg(field.name));
    }
}

} // namespace

void ClientDataSet::Impl::LeaveRow(ClientDataSet& dataset)
{
    dataset.impl_->RequireOpen();
    if (!dataset.IsEditing())
        return;
    dataset.impl_->Notify(AboutToPost);
    if (dataset.Modified())
        dataset.Post();
    else
        dataset.Cancel();
}

void ClientDataSet::NewRowsGet(const Params& defaults)
{
    OnNewRecord = [this, defaults] {
        SetNewKey();
        Set(defaults);
    };
}

void ClientDataSet::Append(const Params& values)
{
    Impl::LeaveRow(*this);
    Impl::Content& content = impl_->Write();
    content.buffer = QList<Value>(static_cast<qsizetype>(Fields().size()));
    content.state = DataSetState::Insert;
    content.pastEnd = false;
    impl_->Notify(RowsChanged);

    try {
        if (OnNewRecord)
            OnNewRecord();
    } catch (...) {
        Cancel();
        throw;
    }
    content.modified = false;
    impl_->Notify(StateChanged);
    Impl::RunAfterScroll(*this);
    Set(values);
}

void ClientDataSet::Edit()
{
    impl_->RequireOpen();
    if (IsEditing())
        return;
    if (IsEmpty())
        return Append();

    Impl::Content& content = impl_->Write();
    content.buffer = Current().Values();
    content.state = DataSetState::Edit;
    impl_->Notify(StateChanged);
}

void ClientDataSet::Set(QAnyStringView name, const Value& value)
{
    const int index = FieldIndex(Fields(), name);
    if (!IsEditing())
        throw DatabaseError(QString("O campo %1 só pode ser alterado durante uma edição.").arg(name.toString()));

    const Value converted = Fields()[index].Convert(value);
    Impl::Content& content = impl_->Write();
    content.modified = true;
    if (std::exchange(content.buffer[index], converted) != converted)
        impl_->Notify(ValueChanged, index);
}

void ClientDataSet::Set(const Params& values)
{
    for (const auto& [name, value] : values)
        Set(name, value);
}

int ClientDataSet::SetNewKey()
{
    const int id = Db().ProximoID(impl_->table ? impl_->table->name : QString());
    Set("ID", id);
    return id;
}

bool ClientDataSet::Modified() const
{
    return impl_->Read().modified;
}

void ClientDataSet::Post()
{
    if (!IsEditing())
        return;
    impl_->Notify(AboutToPost);
    if (BeforePost)
        BeforePost();
    if (impl_->table && impl_->table->HasDigest() && HasField(digestColumn))
        Set(digestColumn, MD5Registro(Current()));
    const Row row = Current();
    CheckRequiredFields(row);

    Impl::Content& content = impl_->Write();
    content.position = RowIndex();
    if (content.state == DataSetState::Insert)
        content.rows.Append(row);
    else
        content.rows.Replace(content.position, row);
    // With no table behind it there is nothing left to save.
    if (!impl_->db)
        content.rows.AcceptChanges();
    content.state = DataSetState::Browse;
    content.modified = false;
    impl_->Notify(StateChanged);
}

void ClientDataSet::Cancel()
{
    if (!IsEditing())
        return;
    Impl::Content& content = impl_->Write();
    const bool wasInserting = std::exchange(content.state, DataSetState::Browse) == DataSetState::Insert;
    content.modified = false;
    if (wasInserting)
        impl_->Notify(RowsChanged);
    impl_->Notify(StateChanged);
    if (wasInserting)
        Impl::RunAfterScroll(*this);
}

void ClientDataSet::Delete()
{
    impl_->RequireOpen();
    if (IsEmpty())
        throw Recusa("Não há registro para excluir.");
    const bool wasInserting = State() == DataSetState::Insert;
    Cancel();
    if (wasInserting)
        return;

    Impl::Content& content = impl_->Write();
    content.rows.Remove(content.position);
    content.position = std::min(content.position, content.rows.Count() - 1);
    impl_->Notify(RowsChanged);
    Impl::RunAfterScroll(*this);
}

int ClientDataSet::ChangeCount() const
{
    return impl_->db ? static_cast<int>(impl_->Read().rows.Changes().size()) : 0;
}

void ClientDataSet::CancelUpdates()
{
    Cancel();
    if (ChangeCount() == 0)
        return;
    Impl::Content& content = impl_->Write();
    content.rows.RejectChanges();
    content.position = std::min(std::max(content.position, 0), content.rows.Count() - 1);
    impl_->Notify(RowsChanged);
    Impl::RunAfterScroll(*this);
}

AppliedChange ClientDataSet::Impl::Apply(const RowStore::Change& change)
{
    if (!table)
        throw DatabaseError("Esta consulta é somente para leitura.");

    const Row nulls(content_.fields);
    const Row before = change.before.value_or(nulls);
    const Row after = change.after.value_or(nulls);
    if (!change.after) {
        db->Delete(table->name, table->KeyOf(before));
        return {AppliedChange::Kind::Deleted, before, after};
    }

    // For a new row these are the columns that are not null; the others take the table's defaults.
    Params changed;
    int index = 0;
    for (const Field& field : *content_.fields) {
        if (IsWritable(field) && after.At(index) != before.At(index))
            changed.push_back({field.column, after.At(index)});
        ++index;
    }

    if (!change.before) {
        db->Insert(table->name, changed);
        return {AppliedChange::Kind::Inserted, before, after};
    }
    if (!changed.empty() && db->Update(table->name, table->KeyOf(before), changed) == 0)
        throw DatabaseError("O registro não foi encontrado: ele pode ter sido excluído em outra estação.");
    return {AppliedChange::Kind::Updated, before, after};
}

void GravaDados(ClientDataSet& dataset)
{
    ClientDataSet::Impl& impl = *dataset.impl_;
    if (!impl.db)
        return dataset.Post();
    if (!dataset.IsEditing() && dataset.ChangeCount() == 0)
        return;

    // Ahead of the transaction, so that a rollback keeps what was typed last.
    if (dataset.IsEditing())
        impl.Notify(AboutToPost);

    Transaction transaction(*impl.db);
    dataset.Post();
    std::vector<AppliedChange> applied;
    for (const RowStore::Change& change : impl.Read().rows.Changes()) {
        if (!change.after && change.before && dataset.BeforeDelete)
            dataset.BeforeDelete(*change.before);
        applied.push_back(impl.Apply(change));
    }
    impl.Write().rows.AcceptChanges();
    if (dataset.AfterApply)
        std::ranges::for_each(applied, dataset.AfterApply);
    transaction.Commit();
    impl.Notify(StateChanged);
}

} // namespace velvora
