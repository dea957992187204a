// Finds a family's documents in a text by their tags alone, so that each comes out byte for byte with its signature
// good.
#pragma once

#include "dfe/familia.h"

#include <QByteArrayList>

namespace velvora::dfe {

/// One text for each document element ("NFe"), with its wrapper ("nfeProc" or "procNFe") and protocol when a
/// wrapper encloses it. Gives none for a text in which no document ends, and throws for one that was cut after a
/// document.
QByteArrayList SepararDocumentos(const QByteArray& texto, const Familia& familia);

/// The first document element, always with its namespace; empty when there is none.
QByteArray ElementoDoDocumento(const QByteArray& texto, const Familia& familia);

} // namespace velvora::dfe
