// The one way in for every document that comes from outside. libxml2 reads the text once, with nothing from outside
// it (no network, no DTD, so no entity but XML's own), and whatever it finds wrong is refused in Portuguese at the
// file's own line and column. Every element is known by its namespace: one under a prefix of the family's namespace
// is read as the plain one, and one of any other namespace is refused, naming it. CDATA is text, and comments and
// processing instructions are nothing, in a document and between two of a file.
#pragma once

#include "dfe/familia.h"
#include "dfe/xml/documento_xml.h"

#include <QByteArrayList>

#include <functional>
#include <memory>
#include <vector>

namespace velvora::dfe {

/// One document as it came in, and the same as the family's readers read it.
struct DocumentoRecebido {
    /// The document's bytes, in UTF-8, with its wrapper ("nfeProc") and protocol when a wrapper encloses it: what
    /// its signature covers. Every namespace that it inherited from an element around it, under a prefix or by
    /// default, is declared on it, so that it is well formed alone and its signature covers the same.
    QByteArray xml;
    /// The same content, well formed, with every element under its plain name in the family's namespace (the
    /// signature's in its own), the text of CDATA sections escaped as any text and nothing of comments and
    /// instructions, so that a search by tag name finds only the document's own elements.
    QByteArray lido;
    Posicao inicio;    ///< Where it begins in the text that it came in.
    Posicao fimDaRaiz; ///< Where its root's start tag ends there, past its ">"; line 0 when that is not known.
    /// Whether the document element holds its signature, under whatever prefix of the signature's namespace.
    bool assinado = false;

    /// The document element alone ("NFe"), without its wrapper, with every namespace in scope declared on it, ready
    /// to be put inside another element: an element under a prefix with no default namespace in scope also says
    /// `xmlns=""`, so that a default namespace of the element around it does not reach what its signature covers.
    /// Empty when there is none.
    QByteArray Elemento() const;

    /// `lido` with the place of each of its tags, noted as it was written, so that its fields are read with no scan
    /// of the text; indexed anew when `lido` is no longer what was written.
    std::shared_ptr<const DocumentoXml> Indexado() const;

    std::pair<qsizetype, qsizetype> elemento_; ///< where in `xml` the document element lies
    QByteArray declaracoesDoElemento_;         ///< what the element inherited from its wrapper, to be declared on it
    std::shared_ptr<const DocumentoXml> indexado_;
};

/// Each document element of the family ("NFe"), with its wrapper ("nfeProc" or "procNFe") when one encloses it, in
/// the order of the text, which is parsed once and split as it is parsed. Between two documents a file may hold
/// blanks, declarations, comments and instructions; anything else is refused at its place. Gives none for a text
/// that holds no document of the family (a CT-e OS, to the CT-e's) and none of another, and throws, saying why, for
/// one that cannot be read, that is another family's document ("é um CT-e, não uma NF-e") or whose root is the
/// family's but in another namespace.
std::vector<DocumentoRecebido> SepararDocumentos(const QByteArray& texto, const Familia& familia);

using Receber = std::function<void(DocumentoRecebido&&)>;

/// The same, each document handed on as soon as it is read, so that the texts of a file of many are never all held
/// at once; what is refused is refused when it is met. Gives how many there were.
size_t PercorrerDocumentos(const QByteArray& texto, const Familia& familia, const Receber& receber);

/// The one document of the family that the text is; throws, as SepararDocumentos does, and for a text that holds
/// none.
DocumentoRecebido LerDocumento(const QByteArray& texto, const Familia& familia);

/// A message of the family whose root may have any name (an event, "procEventoNFe"), through the same gate: the root
/// must be in the family's namespace.
DocumentoRecebido LerMensagem(const QByteArray& texto, const Familia& familia);

/// Throws, saying why, for a text that libxml2 does not take as well-formed XML in the encoding that it declares, or
/// that has a DOCTYPE, through which a text could bring in outside content or expand entities without end.
void ConferirXmlBemFormado(const QByteArray& texto);

/// What a text is whose root is none of a family's documents but a message about one, as an import names it
/// ("um evento de NF-e", "um resumo de NF-e da distribuição"); empty when it is none of those known.
QString MensagemQueOTextoE(QByteArrayView texto);

/// The first document element, always with its namespace; empty when there is none. Throws as SepararDocumentos does.
QByteArray ElementoDoDocumento(const QByteArray& texto, const Familia& familia);

/// Each element named `nome` in the family's namespace that the text holds, wherever it lies and under whatever
/// prefix (the protocols of a receipt, "protNFe"), in the order of the text, each read as a document of its own:
/// `Elemento()` is it as received, ready to be put inside another element, and `lido` the same plain. Throws, as
/// SepararDocumentos does, for a text that cannot be read.
std::vector<DocumentoRecebido> ElementosDoNameSpace(const QByteArray& texto, const Familia& familia,
                                                    const QByteArray& nome);

} // namespace velvora::dfe
