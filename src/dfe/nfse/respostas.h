// The cleaning that a provider's answer goes through before it is read: namespace prefixes and default namespaces
// come out of the markup, so that the readers find the groups by their plain names. Values stay as received.
#pragma once

#include "dfe/nfse/provedores.h"

#include <QByteArray>

namespace velvora::nfse {

/// The answer through the gate of answers: every element under its local name, whatever prefix it came under, the
/// text of a CDATA section as text, which no search then takes for markup, and nothing of comments and instructions;
/// then Governa's "tc" and "ts" off the start of its names. Elements may stand side by side. Throws, saying where,
/// for a text that XML refuses.
QByteArray RetirarPrefixosNFSe(QByteArray texto, TnfseProvedor provedor);

/// Every start and closing tag by its local name: whatever stands before the last colon of the name goes, so that
/// an RPS written under any prefix of the provider's settings reads as a plain one. Values and attributes stay.
QByteArray NomesLocais(const QByteArray& texto);

/// Cuts the default-namespace attributes of the ABRASF model and of a few providers; an xmlns with any other value,
/// and every declaration of a prefix, stay.
QByteArray RetirarNameSpacesNFSe(const QByteArray& texto);

/// "1" when the answer has a "<Cidade>" tag, else "2".
QString ContemTagCidade(const QByteArray& texto);

} // namespace velvora::nfse
