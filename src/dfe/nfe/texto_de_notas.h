// Finds the notes in a text by their tags alone, so that each comes out byte for byte with its signature good.
#pragma once

#include <QByteArrayList>

namespace velvora::nfe {

/// One text for each NFe element, with its wrapper and protocol when a wrapper encloses it. Gives none for a text
/// in which no note ends, and throws for one that was cut after a note.
QByteArrayList SepararNotas(const QByteArray& texto);

/// The first NFe element, always with its namespace; empty when there is none.
QByteArray ElementoNFe(const QByteArray& texto);

} // namespace velvora::nfe
