/*
 * Runs SQL through the Firebird client's C calls and keeps the current row in raw buffers that the
 * readers decode on demand. Construction attaches, starts a transaction and prepares, or borrows
 * the link of another statement and only prepares. Run binds the inputs, executes and fetches;
 * each fetch overwrites the same buffers, so a row must be read inside the callback, or after Run
 * for the last one. Client calls that go through Check end the process on failure.
 */
#include "bare_statement.h"

#include <QCryptographicHash>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <type_traits>

namespace velvora::bench {
namespace {

constexpr char attach[] = "\x01\x1C\x06SYSDBA\x30\x04UTF8";
constexpr char readCommitted[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                  isc_tpb_wait};

// The descriptor points into the variant itself, so the input must stay in place until the
// statement has executed. No type here carries the nullable bit, so no null indicator is needed.
XSQLVAR Describe(BareStatement::Input& input)
{
    if (auto* number = std::get_if<int>(&input))
        return {.sqltype = SQL_LONG, .sqllen = sizeof(int), .sqldata = reinterpret_cast<char*>(number)};
    if (auto* real = std::get_if<double>(&input))
        return {.sqltype = SQL_DOUBLE, .sqllen = sizeof(double), .sqldata = reinterpret_cast<char*>(real)};
    auto& text = std::get<QByteArray>(input);
    return {.sqltype = SQL_TEXT, .sqllen = short(text.size()), .sqldata = text.data()};
}

} // namespace

// The link lives in own_, which is declared before link_ so that the reference binds to a
// constructed object. Preparing needs both the attachment and the transaction, hence the order of
// the body.
BareStatement::BareStatement(const QString& database, const char* sql) : own_(Link{}), link_(*own_)
{
    const QByteArray path = database.toUtf8();
    Check(isc_attach_database(status_, 0, path.constData(), &link_.database, sizeof attach - 1, attach));
    Begin();
    Prepare(sql);
}

// Borrows the other statement's link and leaves own_ empty, so the owner must outlive this object.
BareStatement::BareStatement(BareStatement& same, const char* sql) : link_(same.link_)
{
    Prepare(sql);
}

BareStatement::~BareStatement()
{
    // The statement goes first, while its attachment is still open; only the owner of the link
    // then commits and detaches.
    isc_dsql_free_statement(status_, &statement_, DSQL_drop);
    if (own_) {
        isc_commit_transaction(status_, &link_.transaction);
        isc_detach_database(status_, &link_.database);
    }
}

void BareStatement::Prepare(const char* sql)
{
    Check(isc_dsql_allocate_statement(status_, &link_.database, &statement_));
    Output()->version = SQLDA_VERSION1;
    // Tells the client how many column slots there is room for; prepare then sets sqld to the
    // number the statement has, 0 when it returns no rows.
    Output()->sqln = mostColumns;
    Check(isc_dsql_prepare(status_, &link_.transaction, &statement_, 0, sql, SQL_DIALECT_V6, Output()));
    for (int i = 0; i < Output()->sqld; ++i) {
        XSQLVAR& column = Output()->sqlvar[i];
        // The extra two bytes hold the length that precedes a SQL_VARYING value. Growing buffers_
        // moves the inner vectors without moving their heap blocks, so the pointers given to
        // earlier columns stay valid.
        column.sqldata = buffers_.emplace_back(column.sqllen + sizeof(short)).data();
        column.sqlind = &nulls_[size_t(i)];
    }
}

void BareStatement::Run(std::vector<Input> inputs, const std::function<void()>& eachRow)
{
    // Room for at least one slot, because the assignment below writes a whole XSQLDA, which
    // includes one, even without inputs.
    std::vector<char> space(XSQLDA_LENGTH(std::max<size_t>(inputs.size(), 1)));
    auto* described = reinterpret_cast<XSQLDA*>(space.data());
    *described = {.version = SQLDA_VERSION1, .sqln = short(inputs.size()), .sqld = short(inputs.size())};
    for (size_t i = 0; i < inputs.size(); ++i)
        described->sqlvar[i] = Describe(inputs[i]);
    Check(isc_dsql_execute(status_, &link_.transaction, &statement_, SQLDA_VERSION1,
                           inputs.empty() ? nullptr : described));
    fetched_ = 0;
    if (Output()->sqld == 0)
        return;
    while (isc_dsql_fetch(status_, &statement_, SQLDA_VERSION1, Output()) == 0) {
        ++fetched_;
        if (eachRow)
            eachRow();
    }
    // Closes the cursor but keeps the statement prepared, so Run can be called again.
    Check(isc_dsql_free_statement(status_, &statement_, DSQL_close));
}

QByteArray BareStatement::Digest() const
{
    QCryptographicHash md5(QCryptographicHash::Md5);
    for (int i = 0; i < Output()->sqld; ++i) {
        const XSQLVAR& column = Output()->sqlvar[i];
        md5.addData({column.sqldata, column.sqllen});
    }
    return md5.result().toHex();
}

QByteArray BareStatement::Bytes() const
{
    QByteArray bytes;
    for (int i = 0; i < Output()->sqld; ++i) {
        const XSQLVAR& column = Output()->sqlvar[i];
        bytes.append(column.sqldata, column.sqllen);
    }
    return bytes;
}

int BareStatement::Column(const char* name) const
{
    for (int i = 0; i < Output()->sqld; ++i) {
        const XSQLVAR& column = Output()->sqlvar[i];
        // The alias is matched by its stored length, and the case must agree.
        if (QByteArrayView(column.aliasname, column.aliasname_length) == QByteArrayView(name))
            return i;
    }
    qFatal("the statement has no column %s", name);
}

std::optional<double> BareStatement::Number(int column) const
{
    const XSQLVAR& value = Output()->sqlvar[column];
    // The low bit of sqltype marks a column that may be null; only then is the indicator
    // consulted, and a negative one means null. The switch masks that bit off.
    if ((value.sqltype & 1) != 0 && *value.sqlind < 0)
        return std::nullopt;
    const auto read = [&value]<class T>(T) {
        T number;
        // Copied out because a char buffer promises no alignment for the wider types.
        std::memcpy(&number, value.sqldata, sizeof number);
        if constexpr (std::is_same_v<T, ISC_TIMESTAMP>)
            return double(number.timestamp_date);
        else
            return double(number);
    };
    switch (value.sqltype & ~1) {
    case SQL_DOUBLE: return read(double());
    case SQL_FLOAT: return read(float());
    // Scaled integers carry a power of ten: a stored 12345 with sqlscale -2 gives 123.45.
    case SQL_SHORT: return read(short()) * std::pow(10, value.sqlscale);
    case SQL_LONG: return read(ISC_LONG()) * std::pow(10, value.sqlscale);
    case SQL_INT64: return read(ISC_INT64()) * std::pow(10, value.sqlscale);
    case SQL_TYPE_DATE: return read(ISC_DATE());
    case SQL_TIMESTAMP: return read(ISC_TIMESTAMP()); // its day
    default: qFatal("column %d is not a number", column);
    }
}

BareStatement::Value BareStatement::At(int column) const
{
    const XSQLVAR& value = Output()->sqlvar[column];
    if ((value.sqltype & 1) != 0 && *value.sqlind < 0)
        return {};
    switch (value.sqltype & ~1) {
    case SQL_TEXT: return QByteArray(value.sqldata, value.sqllen);
    case SQL_VARYING: {
        short length;
        std::memcpy(&length, value.sqldata, sizeof length);
        return QByteArray(value.sqldata + sizeof length, length);
    }
    case SQL_BLOB: return QByteArray(value.sqldata, sizeof(ISC_QUAD));
    // Nulls have returned above, so the optional holds a value here; a type that is not numeric
    // ends the process in Number.
    default: return *Number(column);
    }
}

void BareStatement::Commit()
{
    // Both handles sit in the shared link, so statements that borrow it go on in the new
    // transaction too.
    Check(isc_commit_transaction(status_, &link_.transaction));
    Begin();
}

void BareStatement::Begin()
{
    Check(isc_start_transaction(status_, &link_.transaction, 1, &link_.database, int{sizeof readCommitted},
                                readCommitted));
}

void BareStatement::Check(ISC_STATUS result)
{
    if (result == 0)
        return;
    QByteArray message;
    const ISC_STATUS* vector = status_;
    // Each call writes one message and advances the vector, returning 0 when none is left.
    for (char text[512]; fb_interpret(text, sizeof text, &vector) > 0;)
        message += QByteArray(text) + "; ";
    qFatal("the client library failed with %ld: %s", static_cast<long>(result), message.constData());
}

} // namespace velvora::bench
