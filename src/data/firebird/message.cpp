/*
 * Carries values between the program and a prepared statement through Firebird's XSQLDA
 * descriptor. The base constructor has the engine describe the statement, then builds the field
 * list and ties a null indicator to each variable. An input message keeps one buffer for each
 * parameter and rewrites the variable's type to suit the value written; an output message lays all
 * columns out in one buffer, which is read column by column after a fetch. The descriptor holds
 * bare pointers into these buffers and indicators, so they must stay in place while the engine may
 * use them.
 */
#include "data/firebird/message.h"

#include "base/pagina_de_codigo.h"
#include "base/potencias_de_dez.h"
#include "data/database_error.h"
#include "data/firebird/status.h"

#include <QScopeGuard>

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

namespace velvora::firebird {

namespace {

constexpr short nullable = 1; // the low bit of an SQL type
constexpr short charsetUtf8 = 4;
constexpr int bytesPerUtf8Character = 4;
constexpr qint64 julianDayOfFirebirdEpoch = 2400001; // 17 November 1858
// The engine counts time in ten-thousandths of a second, so this is 10.
constexpr int ticksPerMillisecond = ISC_TIME_SECONDS_PRECISION / 1000;
// A segment's length travels as an unsigned short, so a piece must stay below 65536 bytes.
constexpr qsizetype blobSegment = 32000;
// Keeps the length within sqllen, a short that ends at 32767.
constexpr qsizetype longestText = 32765;

short BareType(const XSQLVAR& variable)
{
    return static_cast<short>(variable.sqltype & ~nullable);
}

bool IsUtf8(const XSQLVAR& variable)
{
    // A text blob has its character set in sqlscale, as sqlsubtype already tells the kind of blob;
    // other texts have it in sqlsubtype. Only the low byte is the set, the high one being the
    // collation.
    const int charset = BareType(variable) == SQL_BLOB ? variable.sqlscale : variable.sqlsubtype;
    return (charset & 0xFF) == charsetUtf8;
}

FieldType TypeOf(const XSQLVAR& variable)
{
    // A NUMERIC arrives as an integer with a negative scale: 12.34 in a NUMERIC(9,2) is 1234 with
    // scale -2, and so counts as Float. For a blob this flag means nothing and is not looked at.
    const bool scaled = variable.sqlscale != 0;
    switch (BareType(variable)) {
    case SQL_TEXT: return FieldType::FixedText;
    case SQL_BLOB: return variable.sqlsubtype == isc_blob_text ? FieldType::Memo : FieldType::Blob;
    case SQL_BOOLEAN:
    case SQL_SHORT: return scaled ? FieldType::Float : FieldType::SmallInt;
    case SQL_LONG: return scaled ? FieldType::Float : FieldType::Integer;
    case SQL_INT64: return scaled ? FieldType::Float : FieldType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE: return FieldType::Float;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    case SQL_TIMESTAMP: return FieldType::Timestamp;
    // SQL_VARYING ends here, and so does a type unknown to this code, which Read refuses only when
    // a value of it is met.
    default: return FieldType::Text;
    }
}

Field Describe(const XSQLVAR& variable, const FieldList& earlier)
{
    const QString alias = QString::fromUtf8(variable.aliasname, variable.aliasname_length).toUpper();
    Field field{alias, TypeOf(variable)};
    // The suffix is always put on the alias, not on the last name tried, so a third ID goes from
    // ID to ID_1 to ID_2. A suffixed name that an earlier column already has is passed over too.
    for (int repeat = 1; FindField(earlier, field.name) >= 0; ++repeat)
        field.name = QString("%1_%2").arg(alias).arg(repeat);
    // sqllen counts bytes, and a UTF-8 column reserves four for each character: a VARCHAR(60) has
    // 240, which gives 60.
    if (BareType(variable) == SQL_TEXT || BareType(variable) == SQL_VARYING)
        field.size = variable.sqllen / (IsUtf8(variable) ? bytesPerUtf8Character : 1);
    field.table = QString::fromUtf8(variable.relname, variable.relname_length);
    if (!field.table.isEmpty())
        field.column = QString::fromUtf8(variable.sqlname, variable.sqlname_length);
    return field;
}

template <typename T>
T Load(const XSQLVAR& variable)
{
    // Copied rather than read through a cast pointer, as sqldata is a plain char pointer that
    // promises no type or alignment.
    T data;
    std::memcpy(&data, variable.sqldata, sizeof data);
    return data;
}

QString FromUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

// Columns of older databases declare no character set and hold Windows text.
SharedTexts::Decoder DecoderOf(const XSQLVAR& variable)
{
    return IsUtf8(variable) ? FromUtf8 : DecodificarDetectando;
}

QByteArrayView WithoutPadding(QByteArrayView bytes)
{
    // The engine fills a CHAR with spaces up to its width, so spaces that were typed at the end
    // cannot be told from the filling and go as well.
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

// 10 to each power that a NUMERIC's scale can be, exactly.
constexpr auto powersOfTen = PotenciasDeDez<double, 19>();

double Descaled(qint64 number, int decimals)
{
    // A positive sqlscale gives negative decimals, which the table cannot hold; std::pow covers
    // those and whatever lies past the table's end.
    const bool tabled = decimals >= 0 && decimals < std::ssize(powersOfTen);
    return static_cast<double>(number) / (tabled ? powersOfTen[decimals] : std::pow(10.0, decimals));
}

Value Scaled(qint64 number, int decimals)
{
    // Without decimals the number stays an integer and keeps all its digits; 1234 with 2 decimals
    // becomes the double 12.34.
    if (decimals == 0)
        return number;
    return Descaled(number, decimals);
}

QDate ToDate(ISC_DATE date)
{
    // Day 0 of the engine is Julian day 2400001, and earlier dates are negative.
    return QDate::fromJulianDay(date + julianDayOfFirebirdEpoch);
}

QTime ToTime(ISC_TIME time)
{
    // What is finer than a millisecond is cut off: 12345 ticks give 1234 ms.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(time / ticksPerMillisecond));
}

QByteArray ReadBlob(ISC_QUAD id, Handles handles)
{
    Status status;
    isc_blob_handle blob = 0;
    isc_open_blob2(status, handles.database, handles.transaction, &blob, &id, 0, nullptr);
    status.Check();
    // Set only once the blob is open. It closes with a Status of its own, so that a failure in
    // closing does not overwrite the one being reported.
    const auto close = qScopeGuard([&] { isc_close_blob(Status(), &blob); });

    QByteArray bytes;
    char segment[blobSegment];
    for (;;) {
        unsigned short length = 0;
        // isc_segment means that the segment was longer than the buffer and the next call brings
        // the rest: no error, and what came is appended like a whole segment. The loop ends at
        // isc_segstr_eof.
        const ISC_STATUS result = isc_get_segment(status, &blob, &length, sizeof segment, segment);
        if (result == isc_segstr_eof)
            return bytes;
        if (result != isc_segment)
            status.Check();
        bytes.append(segment, length);
    }
}

ISC_QUAD WriteBlob(const QByteArray& bytes, Handles handles)
{
    Status status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    isc_create_blob2(status, handles.database, handles.transaction, &blob, &id, 0, nullptr);
    status.Check();
    // If a segment or the closing fails, the unfinished blob is discarded.
    auto cancel = qScopeGuard([&] { isc_cancel_blob(Status(), &blob); });

    // 70000 bytes go as 32000, 32000 and 6000. Empty bytes put no segment, and the result is an
    // empty blob, not a null.
    for (qsizetype start = 0; start < bytes.size(); start += blobSegment) {
        const auto length = static_cast<unsigned short>(std::min(blobSegment, bytes.size() - start));
        isc_put_segment(status, &blob, length, bytes.constData() + start);
        status.Check();
    }
    // Closed here and not by a guard, so that a failure is thrown; only after it has succeeded may
    // the cancelling be dismissed.
    isc_close_blob(status, &blob);
    status.Check();
    cancel.dismiss();
    return id;
}

} // namespace

Message::Message(isc_stmt_handle* statement, Describer describe)
{
    Status status;
    Reserve(1);
    describe(status, statement, SQLDA_VERSION1, Descriptor());
    status.Check();
    // The first call has room for one variable, yet the engine sets sqld to the number there are.
    // Reserve wipes the descriptor, so with more than one the description must be asked for again.
    if (const short count = Descriptor()->sqld; count > 1) {
        Reserve(count);
        describe(status, statement, SQLDA_VERSION1, Descriptor());
        status.Check();
    }

    FieldList fields;
    // Given its full size before the loop, which stores addresses of its elements: growing it
    // later would leave sqlind dangling.
    nulls_.resize(Descriptor()->sqld);
    for (int i = 0; i < Descriptor()->sqld; ++i) {
        fields.push_back(Describe(Variable(i), fields));
        // Set even for columns declared NOT NULL, so that the indicator is in use for every
        // variable.
        Variable(i).sqltype |= nullable;
        Variable(i).sqlind = &nulls_[i];
    }
    fields_ = std::make_shared<const FieldList>(std::move(fields));
}

// Zeroes the whole descriptor, which drops any earlier description and pointers. sqln is the room
// offered; the engine reports the number needed in sqld.
void Message::Reserve(short count)
{
    descriptor_.assign(XSQLDA_LENGTH(count), 0);
    Descriptor()->version = SQLDA_VERSION1;
    Descriptor()->sqln = count;
}

InputMessage::InputMessage(isc_stmt_handle* statement) : Message(statement, isc_dsql_describe_bind), buffers_(Count())
{
}

// A value goes in its own type and the engine converts it to the parameter's.
void InputMessage::Write(int index, const Value& value, Handles handles)
{
    // Taken from the field list, which keeps the type first described: PutBytes changes the one in
    // the descriptor at each write.
    const FieldType wanted = (*Fields())[index].type;
    nulls_[index] = value.IsNull() ? -1 : 0;
    // Only the blob's id goes in the message; the contents are written to the database at once,
    // within the given transaction. A null creates no blob and sends a zero id.
    if (wanted == FieldType::Memo || wanted == FieldType::Blob)
        Put(index, SQL_BLOB, value.IsNull() ? ISC_QUAD{} : WriteBlob(value.Bytes(), handles));
    else if (std::holds_alternative<qint64>(value.Held()))
        Put(index, SQL_INT64, value.Int64());
    else if (std::holds_alternative<double>(value.Held()))
        Put(index, SQL_DOUBLE, value.Float());
    else if (std::holds_alternative<Timestamp>(value.Held()))
        PutMoment(index, value.Moment());
    else
        PutBytes(index, SQL_TEXT, value.Bytes());
}

template <typename T>
void InputMessage::Put(int index, short sqlType, const T& data)
{
    PutBytes(index, sqlType, QByteArray(reinterpret_cast<const char*>(&data), sizeof data));
}

void InputMessage::PutBytes(int index, short sqlType, QByteArray bytes)
{
    // Blob contents do not meet this limit, as only their id passes here.
    if (bytes.size() > longestText)
        throw DatabaseError("O texto informado é longo demais.");
    buffers_[index] = std::move(bytes);

    XSQLVAR& variable = Variable(index);
    variable.sqltype = static_cast<short>(sqlType | nullable);
    // Taken after the move, so that it points into the buffer that the message keeps; the next
    // write to the same parameter replaces that buffer and sets the pointer again.
    variable.sqldata = buffers_[index].data();
    variable.sqllen = static_cast<short>(buffers_[index].size());
    // A scale left from the parameter's description would shift the number: an integer 5 sent with
    // scale -2 would be taken as 0.05. A blob keeps its description, since its sqlscale holds the
    // character set.
    if (sqlType != SQL_BLOB) {
        variable.sqlscale = 0;
        variable.sqlsubtype = sqlType == SQL_TEXT ? charsetUtf8 : 0;
    }
}

void InputMessage::PutMoment(int index, Timestamp moment)
{
    // Noon is 43200000 ms and so 432000000 ticks; the last millisecond of a day still fits in 32
    // bits.
    const ISC_TIMESTAMP stamp{static_cast<ISC_DATE>(moment.date.toJulianDay() - julianDayOfFirebirdEpoch),
                              static_cast<ISC_TIME>(moment.time.msecsSinceStartOfDay() * ticksPerMillisecond)};
    // A DATE parameter gets the full timestamp as well, and the engine converts it.
    if ((*Fields())[index].type == FieldType::Time)
        Put(index, SQL_TYPE_TIME, stamp.timestamp_time);
    else
        Put(index, SQL_TIMESTAMP, stamp);
}

OutputMessage::OutputMessage(isc_stmt_handle* statement) : Message(statement, isc_dsql_describe)
{
    // Room for a VARCHAR's length prefix, rounded up so that every column is aligned.
    const auto room = [this](int index) { return (Variable(index).sqllen + sizeof(short) + 7) / 8 * 8; };
    // The sizes are added up before any pointer is set, since resizing may move the buffer. A
    // column of 10 bytes takes 10 + 2 + 7 = 19, cut down to 16.
    size_t total = 0;
    for (int i = 0; i < Count(); ++i)
        total += room(i);
    buffer_.resize(total);

    char* next = buffer_.data();
    for (int i = 0; i < Count(); ++i) {
        Variable(i).sqldata = next;
        next += room(i);
    }

    // Chosen once for each column, so that reading a row need not look at the character set again.
    for (int i = 0; i < Count(); ++i)
        decoders_.push_back(DecoderOf(Variable(i)));
}

// Reads a column as it is reached. A list made from a range of these makes each value in its place, where one
// appended would be made, moved and destroyed: a month's file reads a few million.
class OutputMessage::Columns {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Value;

    Columns(OutputMessage& message, int index, Handles handles, SharedTexts* shared)
        : message_(&message), index_(index), handles_(handles), shared_(shared)
    {
    }

    // The value is read only here. Counting the range's length, which a list may do first to
    // reserve its room, moves the index and reads nothing.
    Value operator*() const { return message_->Read(index_, handles_, shared_); }
    Columns& operator++()
    {
        ++index_;
        return *this;
    }
    Columns operator++(int)
    {
        Columns before = *this;
        ++index_;
        return before;
    }
    // Compares positions only, so both must come from the same message.
    bool operator==(const Columns& other) const { return index_ == other.index_; }

private:
    OutputMessage* message_;
    int index_;
    Handles handles_;
    SharedTexts* shared_;
};

QList<Value> OutputMessage::ReadRow(Handles handles, SharedTexts* shared)
{
    return {Columns(*this, 0, handles, shared), Columns(*this, Count(), handles, shared)};
}

Value OutputMessage::Read(int index, Handles handles, SharedTexts* shared)
{
    // The engine leaves a negative indicator for a null, and the column's bytes then mean nothing.
    if (nulls_[index] != 0)
        return {};

    if (std::optional<QString> text = TextIn(index, shared))
        return *std::move(text);
    if (const auto integer = IntegerIn(index))
        return Scaled(integer->number, integer->decimals);
    const XSQLVAR& variable = Variable(index);
    switch (BareType(variable)) {
    case SQL_BLOB: {
        const QByteArray bytes = ReadBlob(Load<ISC_QUAD>(variable), handles);
        // A blob of another subtype keeps its raw bytes, undecoded.
        return variable.sqlsubtype == isc_blob_text ? Value(decoders_[index](bytes)) : Value(bytes);
    }
    case SQL_BOOLEAN: return int{Load<FB_BOOLEAN>(variable)};
    case SQL_FLOAT: return double{Load<float>(variable)};
    case SQL_DOUBLE: return Load<double>(variable);
    case SQL_TYPE_DATE: return ToDate(Load<ISC_DATE>(variable));
    case SQL_TYPE_TIME: return ToTime(Load<ISC_TIME>(variable));
    case SQL_TIMESTAMP: {
        const auto stamp = Load<ISC_TIMESTAMP>(variable);
        return Timestamp{ToDate(stamp.timestamp_date), ToTime(stamp.timestamp_time)};
    }
    default: throw DatabaseError("A coluna " + (*Fields())[index].name + " é de um tipo não suportado.");
    }
}

std::optional<OutputMessage::Integer> OutputMessage::IntegerIn(int index)
{
    const XSQLVAR& variable = Variable(index);
    // The scale is a negative power of ten, so -2 means 2 decimals.
    const int decimals = -variable.sqlscale;
    switch (BareType(variable)) {
    case SQL_SHORT: return Integer{Load<qint16>(variable), decimals};
    case SQL_LONG: return Integer{Load<qint32>(variable), decimals};
    case SQL_INT64: return Integer{Load<qint64>(variable), decimals};
    default: return std::nullopt;
    }
}

std::optional<QByteArrayView> OutputMessage::BytesIn(int index)
{
    const XSQLVAR& variable = Variable(index);
    switch (BareType(variable)) {
    // A CHAR always fills its sqllen, so its length comes from the description; a VARCHAR starts
    // with a two-byte length of its own, and its text follows that.
    case SQL_TEXT: return WithoutPadding({variable.sqldata, variable.sqllen});
    case SQL_VARYING: return QByteArrayView(variable.sqldata + sizeof(short), Load<short>(variable));
    default: return std::nullopt;
    }
}

std::optional<QString> OutputMessage::TextIn(int index, SharedTexts* shared)
{
    const std::optional<QByteArrayView> bytes = BytesIn(index);
    if (!bytes)
        return std::nullopt;
    return shared ? shared->Text(index, *bytes, decoders_[index]) : decoders_[index](*bytes);
}

// The view points into the row's buffer and holds only until the next fetch writes over it. A null
// and a column that is not CHAR or VARCHAR both give an empty view.
QByteArrayView OutputMessage::ReadBytes(int index)
{
    if (nulls_[index] != 0)
        return {};
    return BytesIn(index).value_or(QByteArrayView());
}

QString OutputMessage::ReadText(int index, Handles handles, SharedTexts* shared)
{
    if (nulls_[index] != 0)
        return {};
    if (std::optional<QString> text = TextIn(index, shared))
        return *std::move(text);
    return Read(index, handles, shared).Text();
}

qint64 OutputMessage::ReadInt64(int index, Handles handles)
{
    if (nulls_[index] != 0)
        return 0;
    // Unscaled integers skip the making of a Value; scaled ones and other types go through Read
    // and its conversion.
    if (const auto integer = IntegerIn(index); integer && integer->decimals == 0)
        return integer->number;
    return Read(index, handles, nullptr).Int64();
}

double OutputMessage::ReadFloat(int index, Handles handles)
{
    if (nulls_[index] != 0)
        return 0;
    // The same division that Read makes, so both ways give the same double.
    if (const auto integer = IntegerIn(index); integer && integer->decimals >= 0)
        return Descaled(integer->number, integer->decimals);
    if (BareType(Variable(index)) == SQL_DOUBLE)
        return Load<double>(Variable(index));
    return Read(index, handles, nullptr).Float();
}

// As Value::Money finds the amount of the double that Read makes: within 10^11 that double is the nearest to the
// decimal, and the four-decimal amount nearest to it is the decimal itself, which the integer gives exactly.
Currency OutputMessage::ReadMoney(int index, Handles handles)
{
    if (nulls_[index] != 0)
        return {};
    // The bound also keeps the product below from overflowing: under 10^11 with four decimals, the
    // amount stays under 10^15.
    if (const auto integer = IntegerIn(index); integer && integer->decimals >= 0 &&
                                               integer->decimals <= Currency::casas &&
                                               std::abs(Descaled(integer->number, integer->decimals)) < 1e11) {
        // With four decimals in the amount, 12.34 held as 1234 with 2 decimals is multiplied by
        // 100 and gives 123400.
        return Currency::DeBruto(integer->number *
                                 static_cast<qint64>(powersOfTen[Currency::casas - integer->decimals]));
    }
    if (BareType(Variable(index)) == SQL_DOUBLE)
        return Value::Money(Load<double>(Variable(index)));
    // Larger amounts, integers with more decimals than the amount keeps, and the remaining types
    // take the general way.
    return Read(index, handles, nullptr).Money();
}

} // namespace velvora::firebird
