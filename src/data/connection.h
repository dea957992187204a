// A connection to a Firebird database. Statements take named parameters and are prepared only once.
// Outside a Transaction, each write commits by itself and each read sees what is committed.
#pragma once

#include "data/database_error.h"
#include "data/fetched_row.h"
#include "data/query.h"
#include "data/sql.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace velvora {

struct ConnectionSettings {
    QString path; // a file, for the embedded engine, or "host:path", for a server
    QString user = "SYSDBA";
    QString password = {};

    bool IsRemote() const;
};

class Connection {
public:
    enum class Mode {
        OpenExisting,
        CreateEmpty, // with no forced writes, so that it fills quickly: see SetForcedWrites
    };

    explicit Connection(ConnectionSettings settings, Mode mode = Mode::OpenExisting);
    // Not attached until Open(settings), which may be called on another thread so long as nothing uses the
    // connection before it returns.
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const ConnectionSettings& Settings() const;
    // The embedded engine keeps its file to itself: Close lets another program at it, Open takes it back.
    void Close();
    void Open();
    void Open(ConnectionSettings settings);
    // Whether a commit waits for the disk. The database remembers it.
    void SetForcedWrites(bool forced);
    // Has the engine learn these tables' columns on a thread of its own, which makes the first statement on each of
    // them prepare several times sooner; the connection may be used meanwhile. Close waits for it. A name that is not
    // a table's is passed over: the statement that uses it reports the fault.
    void DescribeAhead(const QStringList& tables);

    // for (const Row& row : db.Select("select * from contato where uf_end = :uf", {{"uf", "SP"}}))
    // A select that changes data (from a procedure) needs a Transaction around it.
    Query Select(const QString& sql, const Params& params = {});
    Query Select(const Sql& sql) { return Select(sql.text, sql.params); }
    // The first row; a row of nulls that does not Exist when there is none.
    Row SelectRow(const QString& sql, const Params& params = {});
    // The first column of the first row; null when there is none.
    Value Scalar(const QString& sql, const Params& params = {}) { return SelectRow(sql, params).At(0); }
    bool Exists(const QString& sql, const Params& params = {}) { return SelectRow(sql, params).Exists(); }
    // Gives `row` each row as it is fetched, read in place, where Select would hold them all at once. The cursor stays
    // open meanwhile, so `row` must run no statement on this connection: one that tries throws.
    void ForEach(const QString& sql, const Params& params, const std::function<void(const FetchedRow&)>& row);

    // How the engine would run a statement, as in "PLAN SORT (CONTAS INDEX (IX_CONTAS_5))". It is prepared, not run.
    QString Plan(const QString& sql);

    // Answers how many rows were changed.
    int Execute(const QString& sql, const Params& params = {});
    // For DDL: the text goes as it is, with no parameters, and is not kept.
    void ExecuteDirect(const QString& sql);

    // The next value of the generator `<name>_ID`.
    int ProximoID(const QString& name);

    // Writes by column name. Unlike Execute, Insert and Update keep MD5REGISTRO true in the tables that have it.
    // Insert draws the ID when the table has a generator and the values bring none, and answers the row's ID.
    int Insert(const QString& table, Params values);
    // `where` lists columns and the values that they must equal. Both answer how many rows matched.
    int Update(const QString& table, const Params& where, const Params& values);
    // Delete refuses rows that other rows point at (schema::ReferrersOf), naming what points at them.
    int Delete(const QString& table, const Params& where);

    // Whether a Transaction of the calling thread is under way; another thread's is not this thread's.
    bool InTransaction() const;
    // Has the function that `capture` returns called if the innermost Transaction rolls back, so that state kept
    // in memory follows the database. Only an owner's first request counts; outside a Transaction, or from a thread
    // other than the Transaction's, none does.
    using Undo = std::function<void()>;
    void OnRollback(const void* owner, const std::function<Undo()>& capture);
    // For an owner that ends before the Transaction does.
    void Forget(const void* owner);

private:
    friend class Transaction;
    void Begin();
    void Commit();
    void Rollback() noexcept;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace velvora
