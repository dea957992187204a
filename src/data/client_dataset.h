// Rows held in memory with a current row, an edit buffer and a log of unsaved changes. Services keep their rules in
// its events, and windows bind their controls to it.
//
//     ClientDataSet contatos(db, "contato");
//     contatos.Open("select * from contato where id = :id", {{"id", 7}});
//     contatos.Edit();
//     contatos.Set("NOME", "Maria");
//     GravaDados(contatos);
//
// An event refuses by throwing; the row then stays in edit or insert with its values.
#pragma once

#include "data/query.h"
#include "data/sql.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace velvora {

class Connection;

enum class DataSetState { Closed, Browse, Edit, Insert };

// What observers are told, after it happened.
struct DataEvent {
    enum class Kind {
        RowsChanged,  // opened, closed, sorted, rolled back, a row added or removed: read everything again
        Scrolled,     // another row is current
        StateChanged, // an edit began, ended or was saved; the current row's values may differ
        ValueChanged, // `field` of the current row was set
        AboutToPost,  // the last moment for a control to Set what was typed into it; it may throw
    };

    Kind kind;
    int field = -1;
};

// An observer is called for as long as its subscription is kept. Either side may end first.
using Subscription = std::shared_ptr<void>;

// One row written to the database.
struct AppliedChange {
    enum class Kind { Inserted, Updated, Deleted };

    Kind kind;
    Row before; // nulls for an insert
    Row after;  // nulls for a delete
};

class ClientDataSet {
public:
    // Changes go to `table`, by its key; fields that a join brings from other tables are not written.
    // Without a table the dataset is a free query, which cannot be saved.
    explicit ClientDataSet(Connection& db, const QString& table = {});
    // In memory only, open and empty: ClientDataSet bicos({{"BOMBA", FieldType::Integer}, {"BICO", FieldType::Text,
    // 2}})
    explicit ClientDataSet(FieldList fields);
    ~ClientDataSet();
    ClientDataSet(const ClientDataSet&) = delete;
    ClientDataSet& operator=(const ClientDataSet&) = delete;

    std::function<void()> OnNewRecord; // fills the defaults of an appended row
    std::function<void()> BeforePost;  // checks and completes the row; MD5REGISTRO is stamped after it
    std::function<void()> AfterScroll; // also after Open, Append, Delete and a cancelled insert
    std::function<void(const AppliedChange&)> AfterApply; // for each row, inside the save's transaction
    std::function<void(const Row&)> BeforeDelete; // for each row, as held, inside the save's transaction before it goes
    // The commonest OnNewRecord: a new key and these constant values.
    void NewRowsGet(const Params& defaults = {});

    // ---- Opening. Each drops unsaved changes and answers whether there are rows.
    bool Open(const QString& sql, const Params& params = {});
    bool Open(const Sql& sql) { return Open(sql.text, sql.params); }
    // The last statement again, staying on the same row if it is still there.
    bool Refresh();
    // No rows, ready for Append. Empties an in-memory dataset.
    void OpenEmpty();
    void Close();

    DataSetState State() const;
    bool IsOpen() const { return State() != DataSetState::Closed; }
    bool IsEditing() const { return State() == DataSetState::Edit || State() == DataSetState::Insert; }

    // ---- Fields. Until the first Open they are the table's columns.
    const FieldList& Fields() const;
    bool HasField(QAnyStringView name) const { return FindField(Fields(), name) >= 0; }
    const Field& FieldByName(QAnyStringView name) const { return Fields()[FieldIndex(Fields(), name)]; }
    // Holds for every later Open. Dates and times have their formats already.
    void SetDisplayFormat(const QStringList& names, const QString& format);

    // ---- The current row, with the edit in progress. Null when there is no row.
    Value operator[](QAnyStringView name) const { return Current()[name]; }
    Row Current() const;
    QString DisplayText(QAnyStringView name) const { return FieldByName(name).DisplayText((*this)[name]); }
    // As the database has it; null for a row not yet saved.
    Value OldValue(QAnyStringView name) const;

    // ---- Any row, without moving. A row being inserted counts.
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    Row RowAt(int index) const;
    std::vector<Row> Rows() const;
    // The index of the first row whose fields have these values, or -1.
    int Find(const Params& values) const;

    // ---- Moving. Leaving a row posts it, or cancels its edit if nothing was set.
    int RowIndex() const; // from 0; -1 when there is no row
    void GoTo(int index);
    void First() { GoTo(0); }
    void Last() { GoTo(RecordCount() - 1); }
    void Next();
    void Prior();
    bool Eof() const; // empty, or Next was called on the last row
    // Stays where it is when no row matches.
    bool Locate(const Params& values);
    bool Locate(const QString& name, const Value& value) { return Locate({{name, value}}); }
    // Makes each row current in turn, for loops that edit; to only read, loop over Rows().
    void ForEach(const std::function<void()>& visit);
    // Lasts until the next Open; the current row stays current.
    void SortBy(QAnyStringView name, Qt::SortOrder order = Qt::AscendingOrder);
    QString SortedBy() const; // empty when unsorted

    // ---- Editing.
    // Sets the values, if any, over the new row's defaults.
    void Append(const Params& values = {});
    // Does nothing while editing; appends when there is no row.
    void Edit();
    // Only while editing. The value is converted to the field's type and a text is cut to the field's size.
    void Set(QAnyStringView name, const Value& value);
    void Set(const Params& values);
    // Gives the row the next ID of the table's generator, and answers it.
    int SetNewKey();
    bool Modified() const; // something was set since the edit began, defaults apart
    // Does nothing while not editing.
    void Post();
    void Cancel();
    // Drops the edit in progress; a row being inserted is only dropped.
    void Delete();

    // ---- The change log. GravaDados writes it.
    int ChangeCount() const;
    void CancelUpdates();

    [[nodiscard]] Subscription Observe(std::function<void(const DataEvent&)> observer);

    // The connection, for a Transaction around several steps. Throws for an in-memory dataset.
    Connection& Db() const;

private:
    friend void GravaDados(ClientDataSet& dataset);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Posts the edit in progress and writes the change log, all or nothing, joining the Transaction under way.
// An update writes only the columns that changed. On failure it throws, so the caller's action stops and the window
// shows the message; the database and the dataset are then as they were before the call.
void GravaDados(ClientDataSet& dataset);

} // namespace velvora
