// The frames of the Sweda link as the printer reads them, one byte at a time: ESC "." , the command and "}". A byte
// outside a frame, an ESC inside one or a frame without its "." fails the test. The Quattro model runs on this link
// too.
#pragma once

#include <QByteArrayList>

namespace velvora::test {

class QuadrosDaLinhaSweda {
public:
    /// A printer that takes CR and LF between frames as the driver's line ends.
    enum class EntreQuadros { SoQuadros, FimDeLinha };

    explicit QuadrosDaLinhaSweda(EntreQuadros entreQuadros) : entreQuadros_(entreQuadros) {}

    /// The commands of the frames that these bytes complete, without their ESC "." and "}".
    QByteArrayList Ler(const QByteArray& bytes);

private:
    EntreQuadros entreQuadros_;
    QByteArray recebido_;
};

} // namespace velvora::test
