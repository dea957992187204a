#include "data/firebird/shared_texts.h"

#include <bit>
#include <cstring>
#include <limits>

namespace velvora::firebird {

namespace {

template <typename Word>
quint64 Load(const char* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

} // namespace

QString SharedTexts::Text(int column, QByteArrayView bytes, Decoder decode)
{
    if (bytes.isEmpty() || bytes.size() > longest || column > std::numeric_limits<qint16>::max())
        return decode(bytes);
    Tally& tally = TallyOf(column);
    if (!tally.keeping)
        return decode(bytes);
    if (++tally.looked == trial && tally.found < trial / 4) {
        tally.keeping = false;
        return decode(bytes);
    }
    if (!slots_)
        slots_ = std::make_unique_for_overwrite<Slot[]>(slotCount); // a slot's bytes need no clearing

    const int index = SlotOf(column, bytes);
    Slot& slot = slots_[index];
    if (slot.column == column && slot.size == bytes.size() && std::memcmp(slot.bytes, bytes.data(), slot.size) == 0) {
        ++tally.found;
        return slot.text;
    }

    QString text = decode(bytes);
    if (slot.column < 0)
        filled_.push_back(index);
    slot.text = text;
    slot.column = static_cast<qint16>(column);
    slot.size = static_cast<quint8>(bytes.size());
    std::memcpy(slot.bytes, bytes.data(), slot.size);
    return text;
}

void SharedTexts::Forget()
{
    for (const int index : filled_)
        slots_[index] = {};
    filled_.clear();
    columns_.clear();
}

// The column, the length, and the first and the last bytes tell most short texts apart; two texts that share them
// only take each other's slot, since the bytes themselves are compared. Loads of a fixed size overlap rather than
// go past the text.
int SharedTexts::SlotOf(int column, QByteArrayView bytes)
{
    const char* data = bytes.data();
    const auto size = static_cast<size_t>(bytes.size());
    quint64 head = 0;
    quint64 tail = 0;
    if (size >= 8) {
        head = Load<quint64>(data);
        tail = Load<quint64>(data + size - 8);
    } else if (size >= 4) {
        head = Load<quint32>(data);
        tail = Load<quint32>(data + size - 4);
    } else {
        head = quint64{quint8(data[0])} << 16 | quint64{quint8(data[size / 2])} << 8 | quint8(data[size - 1]);
    }
    const quint64 mixed =
        (head * 0x9E3779B97F4A7C15ULL) ^ (std::rotl(tail, 29) * 0xC2B2AE3D27D4EB4FULL) ^ (size | quint64(column) << 32);
    constexpr int bits = std::countr_zero(unsigned{slotCount});
    return static_cast<int>((mixed * 0xFF51AFD7ED558CCDULL) >> (64 - bits));
}

SharedTexts::Tally& SharedTexts::TallyOf(int column)
{
    if (static_cast<size_t>(column) >= columns_.size())
        columns_.resize(column + 1);
    return columns_[column];
}

} // namespace velvora::firebird
