// A prepared statement, run any number of times in any transaction.
#pragma once

#include "data/fetched_row.h"
#include "data/firebird/message.h"
#include "data/firebird/named_sql.h"
#include "data/query.h"
#include "data/sql.h"

#include <functional>
#include <limits>

namespace velvora::firebird {

class Statement {
public:
    static constexpr size_t allRows = std::numeric_limits<size_t>::max();

    // `texts` serves every fetch of the statement, and must outlive it.
    Statement(Handles handles, SharedTexts& texts, NamedSql sql, const QList<int>& widened = {});

    bool IsSelect() const { return isSelect_; }
    Query Run(Handles handles, const Params& params, size_t mostRows);
    // A select's rows, each read in place as it is fetched.
    void ForEach(Handles handles, const Params& params, const std::function<void(const FetchedRow&)>& row);
    int RowsAffected();
    // How the engine runs the statement, as in "PLAN (CONTAS ORDER PK_CONTAS INDEX (IX_CONTAS_5))".
    QString Plan();

private:
    struct Handle {
        Handle(Handles handles, const QString& sql);
        ~Handle();
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        isc_stmt_handle id = 0;
    };

    QList<Value> InOrder(const Params& params) const;
    // The place in `distinct_` of a parameter's name, without regard to case, or -1. Parameters mostly come in the
    // order of the statement's names, so the name after the last one found is tried first.
    qsizetype DistinctName(const QString& name, qsizetype expected) const;
    QList<int> OverlongTexts(const QList<Value>& values) const;
    class Fetched;

    Query Run(Handles handles, const QList<Value>& values, size_t mostRows);
    void ForEach(Handles handles, const QList<Value>& values, const std::function<void(const FetchedRow&)>& row);
    // Runs the statement with these parameters; a select is left with its cursor open.
    void Execute(Handles handles, const QList<Value>& values, bool returnsOneRow);
    std::vector<Row> Fetch(Handles handles, size_t mostRows);
    // Fetches the next row into the output buffer, and answers false after the last one.
    bool FetchNext();
    // The cursor closes and the fetch's shared texts are let go when it is dropped.
    auto ClosingCursor();
    QByteArray Info(char item, qsizetype size = 64);

    NamedSql sql_;
    // The names of the statement, each once, and for each "?" the place of its name among them: a name may stand
    // at more than one "?".
    QStringList distinct_;
    std::vector<qsizetype> distinctOf_;
    SharedTexts& texts_;
    Handle handle_;
    InputMessage input_;
    OutputMessage output_;
    bool isSelect_ = false;
};

} // namespace velvora::firebird
