// The floor of the database's goals: a statement prepared once through the client library alone, on an attachment
// and a transaction of its own. Its rows are fetched and not even looked at.
#pragma once

#include <QString>

#include <functional>
#include <ibase.h>
#include <optional>
#include <variant>
#include <vector>

namespace velvora::bench {

class BareStatement {
public:
    /// A parameter, in the order of the statement's question marks.
    using Input = std::variant<int, double, QByteArray>;

    /// `database` is the path that the embedded client attaches to.
    BareStatement(const QString& database, const char* sql);
    /// Another statement in the same transaction, which `Commit` ends for both.
    BareStatement(BareStatement& same, const char* sql);
    BareStatement(const BareStatement&) = delete;
    ~BareStatement();

    /// Runs the statement and fetches every row it answers, calling `eachRow` after each fetch.
    void Run(std::vector<Input> inputs = {}, const std::function<void()>& eachRow = {});
    /// The MD5 of the row just fetched, taken of its columns' bytes.
    QByteArray Digest() const;
    /// The bytes of the row just fetched, its columns' run together.
    QByteArray Bytes() const;
    /// A numeric column of the row just fetched, from 0, or a date's or a moment's day number; nullopt when it is null.
    std::optional<double> Number(int column) const;
    /// A column of the row just fetched: nothing when it is null, its text's bytes, a blob's identifier, or else its
    /// number (a date's or a moment's day number).
    using Value = std::variant<std::monostate, double, QByteArray>;
    Value At(int column) const;
    /// The columns of each row.
    int Columns() const { return Output()->sqld; }
    /// The position of the column of that name, in capitals, from 0.
    int Column(const char* name) const;
    /// The number of rows that the last `Run` fetched.
    int Fetched() const { return fetched_; }
    /// Commits what the statements wrote and goes on in a new transaction.
    void Commit();

private:
    struct Link {
        isc_db_handle database = 0;
        isc_tr_handle transaction = 0;
    };

    void Begin();
    void Prepare(const char* sql);
    void Check(ISC_STATUS result);
    XSQLDA* Output() { return reinterpret_cast<XSQLDA*>(output_.data()); }
    const XSQLDA* Output() const { return reinterpret_cast<const XSQLDA*>(output_.data()); }

    static constexpr short mostColumns = 128;

    ISC_STATUS_ARRAY status_{};
    std::optional<Link> own_;
    Link& link_;
    isc_stmt_handle statement_ = 0;
    std::vector<char> output_ = std::vector<char>(XSQLDA_LENGTH(mostColumns));
    std::vector<std::vector<char>> buffers_;
    std::vector<short> nulls_ = std::vector<short>(mostColumns);
    int fetched_ = 0;
};

} // namespace velvora::bench
