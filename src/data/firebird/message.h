// The buffers through which a statement's parameters go in and its columns come out.
#pragma once

#include "data/field.h"
#include "data/firebird/shared_texts.h"

#include <QList>

#include <optional>

#include <ibase.h>

namespace velvora::firebird {

// Blobs are read and written apart from their row, through these.
struct Handles {
    isc_db_handle* database;
    isc_tr_handle* transaction;
};

// An XSQLDA that the client library has described.
class Message {
public:
    using Describer = decltype(&isc_dsql_describe);

    XSQLDA* Descriptor() { return reinterpret_cast<XSQLDA*>(descriptor_.data()); }
    int Count() const { return static_cast<int>(fields_->size()); }
    const std::shared_ptr<const FieldList>& Fields() const { return fields_; }

protected:
    Message(isc_stmt_handle* statement, Describer describe);

    XSQLVAR& Variable(int index) { return *(Descriptor()->sqlvar + index); }

    std::vector<short> nulls_;

private:
    void Reserve(short count);

    std::vector<char> descriptor_;
    std::shared_ptr<const FieldList> fields_;
};

class InputMessage : public Message {
public:
    explicit InputMessage(isc_stmt_handle* statement);

    void Write(int index, const Value& value, Handles handles);

private:
    template <typename T>
    void Put(int index, short sqlType, const T& data);
    void PutBytes(int index, short sqlType, QByteArray bytes);
    void PutMoment(int index, Timestamp moment);

    std::vector<QByteArray> buffers_;
};

class OutputMessage : public Message {
public:
    explicit OutputMessage(isc_stmt_handle* statement);

    // The values that the engine has just put in the buffer. A text is taken from `shared` when it has it, and
    // otherwise decoded.
    QList<Value> ReadRow(Handles handles, SharedTexts* shared = nullptr);
    // One of them.
    Value Read(int index, Handles handles, SharedTexts* shared);
    // The same as Read(...).Text() and the like, with no Value made where the column's type allows.
    QString ReadText(int index, Handles handles, SharedTexts* shared);
    qint64 ReadInt64(int index, Handles handles);
    double ReadFloat(int index, Handles handles);
    Currency ReadMoney(int index, Handles handles);
    bool IsNull(int index) const { return nulls_[index] != 0; }
    // A text column's bytes, undecoded, without a CHAR's padding; a null view for null or another type.
    QByteArrayView ReadBytes(int index);

private:
    class Columns;

    // A column of an integer type, with its decimal scale; nullopt for any other.
    struct Integer {
        qint64 number;
        int decimals;
    };
    std::optional<Integer> IntegerIn(int index);
    // A column of a text type, decoded or taken from `shared`; nullopt for any other.
    std::optional<QString> TextIn(int index, SharedTexts* shared);
    std::optional<QByteArrayView> BytesIn(int index);

    std::vector<char> buffer_;
    std::vector<SharedTexts::Decoder> decoders_; // for each column
};

} // namespace velvora::firebird
