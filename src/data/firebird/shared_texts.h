// The texts of one fetch, each decoded once. Units, codes and descriptions repeat down a column, and the rows that
// hold the same bytes in the same column then hold one QString, shared as Qt shares it. Only the same bytes in the
// same column find a text again. A connection keeps one for all its statements, since they fetch one at a time: its
// room of a few dozen kilobytes is taken once, and its texts are let go at the end of each fetch.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace velvora::firebird {

class SharedTexts {
public:
    using Decoder = QString (*)(QByteArrayView bytes);

    // `decode` turns the column's bytes into text when they are not among those kept; a column has one decoder.
    QString Text(int column, QByteArrayView bytes, Decoder decode);
    // At the end of a fetch.
    void Forget();

private:
    static constexpr int slotCount = 512; // a power of two
    static constexpr qsizetype longest = 69;
    // After this many texts, a column that has given fewer than a quarter of them before keeps no more.
    static constexpr int trial = 256;

    struct Slot {
        QString text;
        qint16 column = -1;
        quint8 size = 0;
        char bytes[longest];
    };

    struct Tally {
        int looked = 0;
        int found = 0;
        bool keeping = true;
    };

    static int SlotOf(int column, QByteArrayView bytes);
    Tally& TallyOf(int column);

    std::unique_ptr<Slot[]> slots_;
    std::vector<int> filled_;
    std::vector<Tally> columns_;
};

} // namespace velvora::firebird
