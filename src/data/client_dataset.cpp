// Opening a ClientDataSet, reading it and moving through it.

#include "data/client_dataset_impl.h"

namespace velvora {

using enum DataEvent::Kind;

ClientDataSet::Impl::Content& ClientDataSet::Impl::Write()
{
    if (db) {
        db->OnRollback(this, [this] {
            return [this, before = content_] {
                content_ = before;
                Notify(RowsChanged);
            };
        });
    }
    return content_;
}

void ClientDataSet::Impl::Notify(DataEvent::Kind kind, int field)
{
    std::erase_if(observers, [](const auto& observer) { return observer.expired(); });
    // A copy, since an observer may add or end subscriptions.
    for (const auto& subscribed : std::vector(observers)) {
        if (const auto observer = subscribed.lock())
            (*observer)({kind, field});
    }
}

ClientDataSet::Impl::Content& ClientDataSet::Impl::Reset(FieldList fields, DataSetState state)
{
    for (Field& field : fields) {
        if (IsWritable(field))
            field.required = (*table->fields)[FieldIndex(*table->fields, field.column)].required;
        field.displayFormat = displayFormats.value(field.name, field.displayFormat);
    }
    return Write() = {.fields = std::make_shared<FieldList>(std::move(fields)), .state = state};
}

void ClientDataSet::Impl::Load(Connection& from, const Sql& sql)
{
    const Query query = from.Select(sql);
    Content& content = Reset(query.Fields(), DataSetState::Browse);
    for (const Row& row : query)
        content.rows.Load({content.fields, row.Values()});
    content.position = query.IsEmpty() ? -1 : 0;
    content.source = sql;
}

void ClientDataSet::Impl::RequireOpen() const
{
    if (content_.state == DataSetState::Closed)
        throw DatabaseError("Os dados não estão abertos: " + (table ? table->name : "consulta"));
}

void ClientDataSet::Impl::RunAfterScroll(ClientDataSet& dataset)
{
    if (dataset.AfterScroll)
        dataset.AfterScroll();
}

ClientDataSet::ClientDataSet(Connection& db, const QString& table) : impl_(std::make_unique<Impl>())
{
    if (!table.isEmpty()) {
        impl_->table = &Table::Named(table);
        impl_->Write().fields = impl_->table->fields;
    }
    impl_->db = &db;
}

ClientDataSet::ClientDataSet(FieldList fields) : impl_(std::make_unique<Impl>())
{
    for (Field& field : fields)
        field.name = field.name.toUpper();
    impl_->Reset(std::move(fields), DataSetState::Browse);
}

ClientDataSet::~ClientDataSet()
{
    if (impl_->db)
        impl_->db->Forget(impl_.get());
}

Connection& ClientDataSet::Db() const
{
    if (!impl_->db)
        throw DatabaseError("Estes dados existem apenas na memória.");
    return *impl_->db;
}

Subscription ClientDataSet::Observe(std::function<void(const DataEvent&)> observer)
{
    auto subscription = std::make_shared<Impl::Observer>(std::move(observer));
    impl_->observers.push_back(subscription);
    return subscription;
}

bool ClientDataSet::Open(const QString& sql, const Params& params)
{
    impl_->Load(Db(), Sql(sql, params));
    impl_->Notify(RowsChanged);
    Impl::RunAfterScroll(*this);
    return !IsEmpty();
}

bool ClientDataSet::Refresh()
{
    const std::optional<Sql> source = impl_->Read().source;
    if (!source)
        return !IsEmpty();

    const Row current = Current();
    const int index = RowIndex();
    impl_->Load(Db(), *source);

    const auto isField = [this](const QString& column) { return HasField(column); };
    const bool hasKey = impl_->table && std::ranges::all_of(impl_->table->key, isField);
    const int found = hasKey ? Find(impl_->table->KeyOf(current)) : -1;
    impl_->Write().position = found >= 0 ? found : std::min(std::max(index, 0), RecordCount() - 1);
    impl_->Notify(RowsChanged);
    Impl::RunAfterScroll(*this);
    return !IsEmpty();
}

void ClientDataSet::OpenEmpty()
{
    impl_->Reset(impl_->table ? *impl_->table->fields : Fields(), DataSetState::Browse);
    impl_->Notify(RowsChanged);
}

void ClientDataSet::Close()
{
    impl_->Reset(Fields(), DataSetState::Closed);
    impl_->Notify(RowsChanged);
}

DataSetState ClientDataSet::State() const
{
    return impl_->Read().state;
}

const FieldList& ClientDataSet::Fields() const
{
    return *impl_->Read().fields;
}

void ClientDataSet::SetDisplayFormat(const QStringList& names, const QString& format)
{
    FieldList fields = Fields();
    for (const QString& name : names) {
        impl_->displayFormats[name.toUpper()] = format;
        if (const int index = FindField(fields, name); index >= 0)
            fields[index].displayFormat = format;
    }
    impl_->Write().fields = std::make_shared<FieldList>(std::move(fields));
    impl_->Notify(RowsChanged);
}

Row ClientDataSet::Current() const
{
    return RowAt(RowIndex());
}

Value ClientDataSet::OldValue(QAnyStringView name) const
{
    const Impl::Content& content = impl_->Read();
    const bool isPosted = content.state != DataSetState::Insert && content.position >= 0;
    return (isPosted ? content.rows.Stored(content.position) : std::nullopt).value_or(Row(content.fields))[name];
}

int ClientDataSet::RecordCount() const
{
    return impl_->Read().rows.Count() + (State() == DataSetState::Insert ? 1 : 0);
}

Row ClientDataSet::RowAt(int index) const
{
    const Impl::Content& content = impl_->Read();
    if (index < 0 || index >= RecordCount())
        return Row(content.fields);
    return {content.fields, IsEditing() && index == RowIndex() ? content.buffer : content.rows.At(index).Values()};
}

std::vector<Row> ClientDataSet::Rows() const
{
    std::vector<Row> rows;
    for (int i = 0; i < RecordCount(); ++i)
        rows.push_back(RowAt(i));
    return rows;
}

int ClientDataSet::Find(const Params& values) const
{
    std::vector<std::pair<int, Value>> wanted;
    for (const auto& [name, value] : values) {
        const int index = FieldIndex(Fields(), name);
        // A text is not cut to the field's size, or a longer one would match its own beginning.
        const Field& field = Fields()[index];
        wanted.emplace_back(index, field.IsText() && !value.IsNull() ? Value(value.Text()) : field.Convert(value));
    }

    for (int i = 0; i < RecordCount(); ++i) {
        const Row row = RowAt(i);
        if (std::ranges::all_of(wanted, [&](const auto& field) { return row.At(field.first) == field.second; }))
            return i;
    }
    return -1;
}

int ClientDataSet::RowIndex() const
{
    return State() == DataSetState::Insert ? impl_->Read().rows.Count() : impl_->Read().position;
}

void ClientDataSet::GoTo(int index)
{
    Impl::LeaveRow(*this);
    if (IsEmpty())
        return;
    Impl::Content& content = impl_->Write();
    content.position = std::clamp(index, 0, RecordCount() - 1);
    content.pastEnd = false;
    impl_->Notify(Scrolled);
    Impl::RunAfterScroll(*this);
}

void ClientDataSet::Next()
{
    Impl::LeaveRow(*this);
    if (RowIndex() + 1 < RecordCount())
        GoTo(RowIndex() + 1);
    else
        impl_->Write().pastEnd = true;
}

void ClientDataSet::Prior()
{
    Impl::LeaveRow(*this);
    GoTo(RowIndex() - 1);
}

bool ClientDataSet::Eof() const
{
    return IsEmpty() || impl_->Read().pastEnd;
}

bool ClientDataSet::Locate(const Params& values)
{
    Impl::LeaveRow(*this);
    const int index = Find(values);
    if (index >= 0)
        GoTo(index);
    return index >= 0;
}

void ClientDataSet::ForEach(const std::function<void()>& visit)
{
    for (First(); !Eof(); Next())
        visit();
}

void ClientDataSet::SortBy(QAnyStringView name, Qt::SortOrder order)
{
    Impl::LeaveRow(*this);
    const int field = FieldIndex(Fields(), name);
    Impl::Content& content = impl_->Write();
    content.position = content.rows.Sort(field, order, content.position);
    content.sortedBy = Fields()[field].name;
    impl_->Notify(RowsChanged);
}

QString ClientDataSet::SortedBy() const
{
    return impl_->Read().sortedBy;
}

} // namespace velvora
