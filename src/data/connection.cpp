#include "data/connection.h"

#include "data/file_refusal.h"
#include "data/firebird/file_names.h"
#include "data/firebird/interrupted_calls.h"
#include "data/firebird/lock_folder.h"
#include "data/firebird/statement.h"
#include "data/firebird/status.h"
#include "data/transaction.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>

#include <atomic>
#include <future>
#include <thread>
#include <unordered_map>

namespace velvora {

using firebird::Statement;
using firebird::Status;

namespace {

constexpr size_t mostCachedStatements = 500;
// One page of memory. The kernel copies a larger write in pieces, and a process killed between two leaves a torn page.
constexpr int pageSize = 4096;
constexpr char lockTimeoutSeconds = 30;
// The engine's own cache of pages for a file opened in this process: 32 MiB at our page size, where the engine's 2,048
// pages (8 MiB) left a shop of some 20,000 products reading its stock and closings again from the system at every
// closing. Memory is taken for a page only once one is read into it: the cache's own bookkeeping adds some 4 MiB.
constexpr int cachedPages = 8192;

// A read-only, read-committed transaction holds nothing back in the engine, so one can stay open for the whole run.
constexpr char readerOptions[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
constexpr char writerOptions[] = {isc_tpb_version3,
                                  isc_tpb_write,
                                  isc_tpb_read_committed,
                                  isc_tpb_rec_version,
                                  isc_tpb_wait,
                                  isc_tpb_lock_timeout,
                                  1,
                                  lockTimeoutSeconds};

// The parameter block of an attachment.
struct AttachOptions {
    explicit AttachOptions(const ConnectionSettings& settings)
    {
        Add(isc_dpb_user_name, settings.user.toUtf8());
        Add(isc_dpb_password, settings.password.toUtf8());
        Add(isc_dpb_lc_ctype, "UTF8");
        Add(isc_dpb_utf8_filename, "");
        Add(isc_dpb_sql_dialect, SQL_DIALECT_V6);
        // Without this a file that cannot be opened is next tried on a local server, whose error would hide the cause.
        // The engine in this process keeps its own cache of the file's pages, set when the file is first opened here;
        // a server's cache is its own administrator's to set.
        if (!settings.IsRemote())
            Add(isc_dpb_config, "Providers=Engine12\nDefaultDbCachePages=" + QByteArray::number(cachedPages));
    }

    void Add(char tag, const QByteArray& content)
    {
        if (content.size() > 255)
            throw DatabaseError("O usuário ou a senha do banco de dados é longo demais.");
        bytes.append(tag).append(static_cast<char>(content.size())).append(content);
    }

    void Add(char tag, qint32 number)
    {
        QByteArray content(sizeof number, 0);
        qToLittleEndian(number, content.data());
        Add(tag, content);
    }

    QByteArray bytes = QByteArray(1, isc_dpb_version1);
};

// What one Transaction guard has to put back in memory if it rolls back.
using UndoList = std::vector<std::pair<const void*, Connection::Undo>>;

bool Has(const UndoList& list, const void* owner)
{
    return std::ranges::any_of(list, [owner](const auto& entry) { return entry.first == owner; });
}

} // namespace

bool ConnectionSettings::IsRemote() const
{
    // A single letter before the colon is a drive.
    static const QRegularExpression host(R"(^[^/\\:][^\\:]+:)");
    return host.match(path).hasMatch();
}

struct Connection::Impl {
    ConnectionSettings settings;
    isc_db_handle database = 0;
    isc_tr_handle reader = 0;
    isc_tr_handle writer = 0;
    std::vector<UndoList> guards; // outermost first; each inner one is a savepoint
    // The thread whose Transaction is under way. The services are built on the user-interface thread while the
    // database opens, and its upgrade runs its transactions, on a thread of its own: what one thread's datasets ask of
    // the guards must never reach the other's transaction, nor touch its list while that thread changes it.
    std::atomic<std::thread::id> transacting;
    firebird::SharedTexts texts;
    std::unordered_map<QString, std::unique_ptr<Statement>> statements;
    std::future<void> describing;
    bool walking = false; // through the rows of ForEach, whose cursor is open

    ~Impl() { Detach(); }

    // A refusal of the file is told of the file, with its cause as the file shows it.
    template <typename Work>
    auto Telling(Work work) -> decltype(work())
    {
        try {
            return work();
        } catch (const DatabaseError& error) {
            if (error.Recusa() == DatabaseError::Refusal::None)
                throw;
            throw DatabaseError(RecusaDoArquivo(settings.path, settings.IsRemote(), error.Recusa()), error.Causa(),
                                error.Engine(), error.Recusa());
        }
    }

    void Attach(AttachOptions options, Mode mode)
    {
        Telling([&] { AttachTo(std::move(options), mode); });
    }

    void AttachTo(AttachOptions options, Mode mode)
    {
        firebird::UseUtf8FileNames();
        if (!settings.IsRemote())
            firebird::UsePrivateLockFolder(settings.path);

        Status status;
        const QByteArray path = settings.path.toUtf8();
        if (mode == Mode::CreateEmpty) {
            options.Add(isc_dpb_page_size, pageSize);
            options.Add(isc_dpb_set_db_charset, "UTF8");
            options.Add(isc_dpb_force_write, 0);
        }
        const auto length = static_cast<short>(options.bytes.size());
        firebird::ForgetInterruptedCalls();
        if (mode == Mode::CreateEmpty)
            isc_create_database(status, 0, path.constData(), &database, length, options.bytes.constData(), 0);
        else
            isc_attach_database(status, 0, path.constData(), &database, length, options.bytes.constData());
        status.Check();
        Start(reader, {readerOptions, sizeof readerOptions});
    }

    void Detach()
    {
        if (describing.valid())
            describing.wait();
        firebird::ForgetInterruptedCalls();
        statements.clear();
        if (writer)
            isc_rollback_transaction(Status(), &writer);
        if (reader)
            isc_commit_transaction(Status(), &reader);
        if (database)
            isc_detach_database(Status(), &database);
        writer = reader = database = 0;
    }

    void Start(isc_tr_handle& transaction, std::string_view options)
    {
        Status status;
        isc_start_transaction(status, &transaction, 1, &database, static_cast<int>(options.size()), options.data());
        status.Check();
    }

    firebird::Handles Handles() { return {&database, guards.empty() ? &reader : &writer}; }

    Statement& Prepared(const QString& sql)
    {
        RefuseWhileWalking(sql);
        if (const auto cached = statements.find(sql); cached != statements.end())
            return *cached->second;
        if (statements.size() >= mostCachedStatements)
            statements.clear();
        auto statement = std::make_unique<Statement>(Handles(), texts, firebird::NamedSql(sql));
        return *statements.emplace(sql, std::move(statement)).first->second;
    }

    void RefuseWhileWalking(const QString& sql) const
    {
        if (walking)
            throw DatabaseError("Nenhuma instrução pode ser executada enquanto as linhas de outra são percorridas: " +
                                sql);
    }

    void RunDirect(const QString& sql)
    {
        Status status;
        isc_dsql_execute_immediate(status, &database, &writer, 0, sql.toUtf8().constData(), SQL_DIALECT_V6, nullptr);
        status.Check();
    }

    // A single statement is all or nothing already, so inside a transaction it needs no savepoint.
    template <typename Work>
    static auto Writing(Connection& db, Work work)
    {
        if (db.InTransaction())
            return work();
        Transaction transaction(db);
        auto result = work();
        transaction.Commit();
        return result;
    }

    Query Run(Connection& db, Statement& statement, const Params& params, size_t mostRows)
    {
        const auto run = [&] { return statement.Run(Handles(), params, mostRows); };
        return statement.IsSelect() ? run() : Writing(db, run);
    }

    static QString Savepoint(size_t depth) { return QString("savepoint guard_%1").arg(depth); }
};

Connection::Connection(ConnectionSettings settings, Mode mode) : impl_(std::make_unique<Impl>())
{
    impl_->settings = std::move(settings);
    impl_->Attach(AttachOptions(impl_->settings), mode);
}

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

Connection::~Connection() = default;

const ConnectionSettings& Connection::Settings() const
{
    return impl_->settings;
}

void Connection::Close()
{
    impl_->Detach();
}

void Connection::Open()
{
    Close();
    impl_->Attach(AttachOptions(Settings()), Mode::OpenExisting);
}

void Connection::Open(ConnectionSettings settings)
{
    Close();
    impl_->settings = std::move(settings);
    impl_->Attach(AttachOptions(Settings()), Mode::OpenExisting);
}

void Connection::SetForcedWrites(bool forced)
{
    AttachOptions options(Settings());
    options.Add(isc_dpb_force_write, forced ? 1 : 0);
    Close();
    impl_->Attach(options, Mode::OpenExisting);
}

void Connection::DescribeAhead(const QStringList& tables)
{
    static const QRegularExpression name("^[A-Za-z_][A-Za-z0-9_$]*$");
    std::vector<QByteArray> statements;
    for (const QString& table : tables) {
        if (name.match(table).hasMatch())
            statements.push_back(("select * from " + table).toUtf8());
    }
    if (impl_->describing.valid())
        impl_->describing.wait();
    // The engine serialises the calls on one attachment, so this thread's statements, in a transaction of their
    // own, only take turns with the connection's.
    impl_->describing = std::async(std::launch::async, [database = impl_->database, statements] {
        isc_db_handle handle = database;
        isc_tr_handle transaction = 0;
        if (isc_start_transaction(Status(), &transaction, 1, &handle, int(sizeof readerOptions), readerOptions))
            return;
        for (const QByteArray& sql : statements) {
            isc_stmt_handle statement = 0;
            isc_dsql_allocate_statement(Status(), &handle, &statement);
            isc_dsql_prepare(Status(), &transaction, &statement, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
            isc_dsql_free_statement(Status(), &statement, DSQL_drop);
        }
        isc_commit_transaction(Status(), &transaction);
    });
}

Query Connection::Select(const QString& sql, const Params& params)
{
    return impl_->Telling([&] { return impl_->Run(*this, impl_->Prepared(sql), params, Statement::allRows); });
}

Row Connection::SelectRow(const QString& sql, const Params& params)
{
    return impl_->Telling([&] { return impl_->Run(*this, impl_->Prepared(sql), params, 1).First(); });
}

void Connection::ForEach(const QString& sql, const Params& params, const std::function<void(const FetchedRow&)>& row)
{
    Statement& statement = impl_->Prepared(sql);
    impl_->walking = true;
    const auto done = qScopeGuard([this] { impl_->walking = false; });
    impl_->Telling([&] { statement.ForEach(impl_->Handles(), params, row); });
}

QString Connection::Plan(const QString& sql)
{
    return impl_->Prepared(sql).Plan();
}

int Connection::Execute(const QString& sql, const Params& params)
{
    return impl_->Telling([&] {
        Statement& statement = impl_->Prepared(sql);
        return Impl::Writing(*this, [&] {
            statement.Run(impl_->Handles(), params, Statement::allRows);
            return statement.RowsAffected();
        });
    });
}

void Connection::ExecuteDirect(const QString& sql)
{
    impl_->RefuseWhileWalking(sql);
    // A prepared statement would keep the tables that it reads from being altered.
    impl_->statements.clear();
    impl_->Telling([&] {
        return Impl::Writing(*this, [&] {
            impl_->RunDirect(sql);
            return true;
        });
    });
}

bool Connection::InTransaction() const
{
    return impl_->transacting.load() == std::this_thread::get_id();
}

void Connection::OnRollback(const void* owner, const std::function<Undo()>& capture)
{
    if (InTransaction() && !Has(impl_->guards.back(), owner))
        impl_->guards.back().emplace_back(owner, capture());
}

void Connection::Forget(const void* owner)
{
    // An owner of another thread was never given to this thread's guards.
    if (!InTransaction())
        return;
    for (UndoList& list : impl_->guards)
        std::erase_if(list, [owner](const auto& entry) { return entry.first == owner; });
}

void Connection::Begin()
{
    if (InTransaction()) {
        impl_->Telling([&] { impl_->RunDirect(Impl::Savepoint(impl_->guards.size())); });
    } else {
        impl_->Telling([&] { impl_->Start(impl_->writer, {writerOptions, sizeof writerOptions}); });
        impl_->transacting = std::this_thread::get_id();
    }
    impl_->guards.emplace_back();
}

void Connection::Commit()
{
    std::vector<UndoList>& guards = impl_->guards;
    if (guards.size() == 1) {
        impl_->Telling([&] {
            Status status;
            isc_commit_transaction(status, &impl_->writer);
            status.Check();
        });
    } else {
        impl_->Telling([&] { impl_->RunDirect("release " + Impl::Savepoint(guards.size() - 1)); });
        UndoList& outer = guards[guards.size() - 2];
        for (auto& entry : guards.back()) {
            if (!Has(outer, entry.first))
                outer.push_back(std::move(entry));
        }
    }
    guards.pop_back();
    if (guards.empty())
        impl_->transacting = std::thread::id();
}

void Connection::Rollback() noexcept
{
    const UndoList undoList = std::move(impl_->guards.back());
    impl_->guards.pop_back();
    if (impl_->guards.empty())
        impl_->transacting = std::thread::id();

    bool undone = false;
    if (InTransaction()) {
        try {
            impl_->RunDirect("rollback to " + Impl::Savepoint(impl_->guards.size()));
            undone = true;
        } catch (const DatabaseError&) {
            // The whole transaction goes instead, so the outer guards fail rather than commit this one's work.
        }
    }
    if (!undone) {
        isc_rollback_transaction(Status(), &impl_->writer);
        impl_->writer = 0;
    }

    for (const auto& [owner, undo] : undoList) {
        try {
            undo();
        } catch (const std::exception& error) {
            // The failure that caused the rollback is on its way to the user and must not be replaced.
            qWarning("Falha ao desfazer alterações em memória: %s", error.what());
        }
    }
}

} // namespace velvora
