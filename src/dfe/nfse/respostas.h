// The cleaning that a provider's answer goes through before it is read: namespace prefixes and default namespaces
// come out of the markup, so that the readers find the groups by their plain names. Values stay as received.
#pragma once

#include "dfe/nfse/provedores.h"
#include "dfe/resposta_recebida.h"
#include "dfe/xml/documento_xml.h"

#include <QByteArray>
#include <QByteArrayList>

#include <initializer_list>
#include <memory>

namespace velvora::nfse {

/// The answer through the gate of answers: every element under its local name, whatever prefix it came under, the
/// text of a CDATA section as text, which no search then takes for markup, and nothing of comments and instructions;
/// then Governa's "tc" and "ts" off the start of its names. Elements may stand side by side. Throws, saying where,
/// for a text that XML refuses.
QByteArray RetirarPrefixosNFSe(QByteArray texto, TnfseProvedor provedor);

/// The answer through the gate, indexed as it is written, to be read by its structure with names in any case: its
/// text is what RetirarPrefixosNFSe and then RetirarNameSpacesNFSe give, but for Governa's names, which stay as
/// written. The answer's root (the first element below the envelope and the service's wrappers), and every note or
/// list of notes, stand in a namespace that the provider's answers use: none, the published layouts', the
/// provider's, or one of `nameSpaces` (its settings' and the service's, whose wrappers the answer may inherit). One
/// in any other refuses the answer, naming the element and its place.
std::shared_ptr<const dfe::DocumentoXml> RespostaNFSe(const QByteArray& texto, TnfseProvedor provedor,
                                                      const QByteArrayList& nameSpaces = {});

/// The provider's answer as its service sent it (an envelope, or the answer alone) read once through the gate as
/// RespostaNFSe reads it, namespaces as they came and the line breaks between elements out: the content of the
/// element `grupo`, or, where that is empty, of the service's result ("return", "outputXML", "RetornoXML"), else of
/// the envelope's Body, else the whole; where it carries the answer as text, that text read as its document. The
/// answer's root stands as RespostaNFSe says, in one of `nameSpaces` too, or in one of the service's wrappers'.
dfe::RespostaDoServico RespostaDoServicoNFSe(const QByteArray& retorno, TnfseProvedor provedor, const QByteArray& grupo,
                                             const QByteArrayList& nameSpaces);

/// A note or an RPS that comes in as text (a file, a text given to the list), through the same gate, its notes held
/// to the same rule of namespaces (the settings' `nameSpace` among them), with its own namespace declarations as
/// they came; `bytes` as DocumentoSemCaixa takes it.
std::shared_ptr<const dfe::DocumentoXml> DocumentoNFSe(const QByteArray& texto, TnfseProvedor provedor,
                                                       const QByteArray& nameSpace = {}, bool bytes = true,
                                                       std::function<void(qsizetype, qsizetype)> extensao = {});

/// Cuts the default-namespace attributes of the ABRASF model and of a few providers; an xmlns with any other value,
/// and every declaration of a prefix, stay.
QByteArray RetirarNameSpacesNFSe(const QByteArray& texto);

/// "1" when the answer, read by the gate, has an element named "Cidade" at any depth, else "2".
QString ContemTagCidade(const dfe::Trecho& resposta);

} // namespace velvora::nfse
