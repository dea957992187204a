/*
 * Runs a prepared statement with parameters given by name, and brings its rows as a list or one at
 * a time to a callback. The constructor prepares the text and describes both messages on the one
 * handle. Each run orders the values as the "?" marks stand, writes them to the input message,
 * executes, and fetches through the output message. Messages and cursor belong to the Statement,
 * so one run must end before its next begins.
 */
#include "data/firebird/statement.h"

#include "data/database_error.h"
#include "data/firebird/status.h"

#include <QScopeGuard>
#include <algorithm>

namespace velvora::firebird {

namespace {

constexpr ISC_STATUS noMoreRows = 100;
constexpr size_t rowsBeforeSharing = 32;
constexpr int infoHeader = 3; // an information item is a tag, a length of two bytes and the content

// With the length bytes 4, 0 after the tag, the content is bytes 3 to 6; whatever follows in
// `item` is left out.
QByteArray InfoContent(const QByteArray& item)
{
    return item.mid(infoHeader, isc_vax_integer(item.constData() + 1, 2));
}

int InfoNumber(const QByteArray& content)
{
    return isc_vax_integer(content.constData(), static_cast<short>(content.size()));
}

qsizetype IndexIgnoringCase(const QStringList& names, const QString& name)
{
    const auto same = std::ranges::find_if(
        names, [&](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; });
    return same == names.end() ? -1 : same - names.begin();
}

} // namespace

Statement::Handle::Handle(Handles handles, const QString& sql)
{
    Status status;
    isc_dsql_allocate_statement(status, handles.database, &id);
    status.Check();
    // A constructor that throws gets no destructor call, so a failed prepare drops the handle
    // here, with a separate Status that leaves the prepare's error in `status` for the Check.
    if (isc_dsql_prepare(status, handles.transaction, &id, 0, sql.toUtf8().constData(), SQL_DIALECT_V6, nullptr))
        isc_dsql_free_statement(Status(), &id, DSQL_drop);
    status.Check();
}

Statement::Handle::~Handle()
{
    isc_dsql_free_statement(Status(), &id, DSQL_drop);
}

// The handle is prepared from sql_ and both messages are described from the handle, so the class
// must declare them in that order.
Statement::Statement(Handles handles, SharedTexts& texts, NamedSql sql, const QList<int>& widened)
    : sql_(std::move(sql)), texts_(texts), handle_(handles, sql_.Positional(widened)), input_(&handle_.id),
      output_(&handle_.id)
{
    // A bare "?" in the text counts in the engine's description but has no name, and would shift
    // the values after it.
    if (input_.Count() != sql_.names.size())
        throw DatabaseError("Todo parâmetro precisa de um nome: " + sql_.Positional());
    // The names a, B, A give distinct_ = a, B and distinctOf_ = 0, 1, 0: one given value then
    // serves both marks.
    for (const QString& name : sql_.names) {
        qsizetype place = IndexIgnoringCase(distinct_, name);
        if (place < 0) {
            place = distinct_.size();
            distinct_ << name;
        }
        distinctOf_.push_back(place);
    }
    const int type = InfoNumber(Info(isc_info_sql_stmt_type));
    isSelect_ = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

// The temporary Statement has the same names in the same order, so it takes the values by
// position. Its Run does not look for overlong texts again, so widening happens once at most.
Query Statement::Run(Handles handles, const Params& params, size_t mostRows)
{
    const QList<Value> values = InOrder(params);
    // The engine sizes a parameter like the column that it is compared with and fails on a longer text, but a
    // search for a long text, or for "%" + text + "%", should simply give its answer.
    if (const QList<int> overlong = OverlongTexts(values); isSelect_ && !overlong.isEmpty())
        return Statement(handles, texts_, sql_, overlong).Run(handles, values, mostRows);
    return Run(handles, values, mostRows);
}

// `expected` is only a guess: parameters given in the statement's order are each found with one
// comparison, and others by a search of the names.
qsizetype Statement::DistinctName(const QString& name, qsizetype expected) const
{
    if (expected < distinct_.size() && distinct_[expected].compare(name, Qt::CaseInsensitive) == 0)
        return expected;
    return IndexIgnoringCase(distinct_, name);
}

QList<Value> Statement::InOrder(const Params& params) const
{
    // Each name's value is the first parameter of that name; a parameter that the statement does not name is
    // refused before any name is found without a value.
    std::vector<const Value*> named(size_t(distinct_.size()), nullptr);
    qsizetype expected = 0;
    for (const Param& param : params) {
        const qsizetype place = DistinctName(param.name, expected);
        if (place < 0)
            throw DatabaseError("Parâmetro desconhecido: " + param.name);
        if (!named[size_t(place)])
            named[size_t(place)] = &param.value;
        expected = place + 1;
    }

    QList<Value> values;
    values.reserve(sql_.names.size());
    for (qsizetype i = 0; i < sql_.names.size(); ++i) {
        const Value* value = named[size_t(distinctOf_[size_t(i)])];
        if (!value)
            throw DatabaseError("Parâmetro sem valor: " + sql_.names[i]);
        values << *value;
    }
    return values;
}

// Compares UTF-16 units with the field's size: 21 against 20 is overlong, 20 against 20 is not,
// and a size of 0 sets no limit. There may not be more values than parameters.
QList<int> Statement::OverlongTexts(const QList<Value>& values) const
{
    QList<int> overlong;
    for (int i = 0; i < values.size(); ++i) {
        const int size = (*input_.Fields())[i].size;
        const auto* text = std::get_if<QString>(&values[i].Held());
        if (text && size > 0 && text->size() > size)
            overlong << i;
    }
    return overlong;
}

Query Statement::Run(Handles handles, const QList<Value>& values, size_t mostRows)
{
    // A statement such as "insert ... returning" gives its row with the execution itself, so
    // nothing is fetched for it.
    const bool returnsOneRow = !isSelect_ && output_.Count() > 0;
    Execute(handles, values, returnsOneRow);
    std::vector<Row> rows;
    if (isSelect_)
        rows = Fetch(handles, mostRows);
    else if (returnsOneRow)
        rows.emplace_back(output_.Fields(), output_.ReadRow(handles));
    return {output_.Fields(), std::move(rows)};
}

void Statement::Execute(Handles handles, const QList<Value>& values, bool returnsOneRow)
{
    for (int i = 0; i < values.size(); ++i)
        input_.Write(i, values[i], handles);

    Status status;
    isc_dsql_execute2(status, handles.transaction, &handle_.id, SQLDA_VERSION1, input_.Descriptor(),
                      returnsOneRow ? output_.Descriptor() : nullptr);
    status.Check();
}

// DSQL_close ends the cursor but keeps the statement prepared for another run. The guard also acts
// when a fetch or the callback throws; it is made after Execute, so a failed execution closes
// nothing.
auto Statement::ClosingCursor()
{
    return qScopeGuard([this] {
        texts_.Forget();
        isc_dsql_free_statement(Status(), &handle_.id, DSQL_close);
    });
}

bool Statement::FetchNext()
{
    Status status;
    // The end of the rows is a return code and not a failure, so it is tested before Check.
    if (isc_dsql_fetch(status, &handle_.id, SQLDA_VERSION1, output_.Descriptor()) == noMoreRows)
        return false;
    status.Check();
    return true;
}

std::vector<Row> Statement::Fetch(Handles handles, size_t mostRows)
{
    const auto closeCursor = ClosingCursor();
    std::vector<Row> rows;
    while (rows.size() < mostRows && FetchNext()) {
        // A look-up's few texts are not worth keeping.
        SharedTexts* shared = rows.size() < rowsBeforeSharing ? nullptr : &texts_;
        rows.emplace_back(output_.Fields(), output_.ReadRow(handles, shared));
    }
    return rows;
}

/// The row in the output buffer, each column read as it is asked for.
class Statement::Fetched final : public FetchedRow {
public:
    // Holds the buffer and no copy of the row: after the next FetchNext the same object reads the
    // next row, so a callback must take what it needs before it returns.
    Fetched(OutputMessage& output, Handles handles) : output_(output), handles_(handles) {}

    Value At(int index) const override { return Within(index) ? output_.Read(index, handles_, shared_) : Value(); }
    int Count() const override { return output_.Count(); }
    QString Text(int index) const override
    {
        return Within(index) ? output_.ReadText(index, handles_, shared_) : QString();
    }
    qint64 Int64(int index) const override { return Within(index) ? output_.ReadInt64(index, handles_) : 0; }
    double Float(int index) const override { return Within(index) ? output_.ReadFloat(index, handles_) : 0; }
    Currency Money(int index) const override { return Within(index) ? output_.ReadMoney(index, handles_) : Currency(); }
    bool IsNull(int index) const override { return !Within(index) || output_.IsNull(index); }
    QByteArrayView Bytes(int index) const override
    {
        return Within(index) ? output_.ReadBytes(index) : QByteArrayView();
    }

    void Share(SharedTexts* shared) { shared_ = shared; }

private:
    // A column that the row lacks reads as null, as in a Row.
    bool Within(int index) const { return index >= 0 && index < output_.Count(); }

    OutputMessage& output_;
    Handles handles_;
    SharedTexts* shared_ = nullptr;
};

void Statement::ForEach(Handles handles, const Params& params, const std::function<void(const FetchedRow&)>& row)
{
    if (!isSelect_)
        throw DatabaseError("Só as linhas de uma consulta podem ser percorridas: " + sql_.Positional());
    const QList<Value> values = InOrder(params);
    if (const QList<int> overlong = OverlongTexts(values); !overlong.isEmpty())
        return Statement(handles, texts_, sql_, overlong).ForEach(handles, values, row);
    ForEach(handles, values, row);
}

void Statement::ForEach(Handles handles, const QList<Value>& values, const std::function<void(const FetchedRow&)>& row)
{
    Execute(handles, values, false);
    const auto closeCursor = ClosingCursor();
    Fetched fetched(output_, handles);
    for (size_t count = 0; FetchNext(); ++count) {
        if (count == rowsBeforeSharing) // as Fetch shares them
            fetched.Share(&texts_);
        row(fetched);
    }
}

// The content is itself a run of items, one counter for each kind of operation: 2 updated rows and
// 1 inserted give 3. A counter of four bytes takes 7 off the front, and a rest of 3 bytes or fewer
// ends the loop.
int Statement::RowsAffected()
{
    int total = 0;
    QByteArray counts = Info(isc_info_sql_records);
    while (counts.size() > infoHeader) {
        const QByteArray count = InfoContent(counts);
        if (counts.front() != isc_info_req_select_count)
            total += InfoNumber(count);
        counts.remove(0, infoHeader + count.size());
    }
    return total;
}

QString Statement::Plan()
{
    // Info passes the size on as a short, so this is the largest answer it can ask for; a longer
    // plan comes back as an empty string.
    return QString::fromUtf8(Info(isc_info_sql_get_plan, std::numeric_limits<short>::max())).trimmed();
}

QByteArray Statement::Info(char item, qsizetype size)
{
    QByteArray answer(size, 0);
    Status status;
    isc_dsql_sql_info(status, &handle_.id, 1, &item, static_cast<short>(answer.size()), answer.data());
    status.Check();
    if (answer.front() != item) // isc_info_truncated, for an answer that does not fit
        return {};
    return InfoContent(answer);
}

} // namespace velvora::firebird
