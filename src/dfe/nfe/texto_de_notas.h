// Finds the notes in a text by their tags alone, so that each comes out byte for byte with its signature good.
#pragma once

#include <QByteArrayList>

namespace velvora::nfe {

/// One text for each NFe element, with its wrapper and protocol when a wrapper encloses it. Gives none for a text
/// that holds no note, and throws, saying why, for one that was cut, whose tags carry a namespace prefix, or that
/// is a CF-e.
QByteArrayList SepararNotas(const QByteArray& texto);

/// Throws, saying why, when the text holds a note that cannot be read: cut, prefixed, or a CF-e in its place.
void ConferirNotaLegivel(const QByteArray& texto);

/// The first NFe element, always with its namespace; empty when there is none.
QByteArray ElementoNFe(const QByteArray& texto);

} // namespace velvora::nfe
