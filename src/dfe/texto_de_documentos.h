// Finds a family's documents in a text by their tags alone, so that each comes out byte for byte with its signature
// good.
#pragma once

#include "dfe/familia.h"

#include <QByteArrayList>

namespace velvora::dfe {

/// One text for each document element ("NFe"), with its wrapper ("nfeProc" or "procNFe") and protocol when a
/// wrapper encloses it; a wrapper written under a prefix of the family's namespace comes as the plain one. Gives none
/// for a text that holds no document, and throws, saying why, for one that was cut or that ConferirDocumentoLegivel
/// refuses.
QByteArrayList SepararDocumentos(const QByteArray& texto, const Familia& familia);

/// Throws, saying why, when the text holds a document that cannot be read: cut, with its tags under a namespace
/// prefix, or a CF-e in its place.
void ConferirDocumentoLegivel(const QByteArray& texto, const Familia& familia);

/// Refuses a document whose tags carry that namespace prefix, which is not read.
[[noreturn]] void RecusarPrefixo(const Familia& familia, const QString& prefixo);

/// Throws, saying why, for a text that libxml2 does not take as well-formed XML in the encoding that it declares, or
/// that has a DOCTYPE, through which a text could bring in outside content or expand entities without end.
void ConferirXmlBemFormado(const QByteArray& texto);

/// The first document element, always with its namespace; empty when there is none.
QByteArray ElementoDoDocumento(const QByteArray& texto, const Familia& familia);

} // namespace velvora::dfe
