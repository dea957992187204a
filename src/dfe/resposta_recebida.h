// The gate that every answer of a web service or of an NFS-e provider passes before a field of it is read. libxml2
// parses the bytes once, with nothing from outside (no network, no DTD: a DOCTYPE is refused), after the declaration
// is read by XML's grammar and the bytes are held to the encoding that it names. What comes out is the same content,
// well formed, that the readers search: every element under its local name, declaring its namespace where it differs
// from its parent's; attributes of no prefix; the text of CDATA sections escaped as any text; nothing of comments
// and processing instructions. It is written as the parser goes, so that an answer costs a few times its size.
#pragma once

#include "dfe/xml/documento_xml.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <initializer_list>
#include <memory>

namespace velvora::dfe {

/// The answer as its readers read it. Throws EVEVaDFeErro, naming the line and column, for one that XML refuses.
QByteArray LerResposta(const QByteArray& bytes);
/// The same, indexed as it is written: each element with its depth and its place in the answer, so that it is read
/// by its structure (names as written, each group's own children first, attributes from their own element).
std::shared_ptr<const DocumentoXml> RespostaIndexada(const QByteArray& bytes);

/// A document that an answer carried as text (escaped, or in a CDATA section) read as one of its own, through the
/// same gate. Its elements may stand side by side without a root, as some providers send them. The text is already
/// UTF-8: a declaration in it is read by its grammar, and its encoding is no longer the bytes'.
QByteArray LerDocumentoInterno(const QByteArray& texto);

/// An answer read by LerResposta, and the content of the first element of one of the local names asked for, in any
/// case and under any prefix, as a document: its elements, or the document that it carries as text (escaped or in a
/// CDATA section) read through the gate as one of its own. `resultado` is empty when there is no such element, and
/// the element's text itself when that is no document. When it holds elements, `indexado` is `resultado` indexed as
/// RespostaIndexada indexes it, each element placed where it lies in the answer, from the one parse of the answer;
/// and while it lives, RespostaIndexada given `resultado` itself (the same bytes, not a copy) gives it.
struct RespostaLida {
    QByteArray lido, resultado;
    std::shared_ptr<const DocumentoXml> indexado = {};
};
RespostaLida ResultadoDaResposta(const QByteArray& bytes, std::initializer_list<QByteArrayView> nomes);

/// An element as it starts, as the gate's rule of a family sees it: its local name and namespace, its parent's
/// namespace, its depth from 1 (of what is written, elements side by side each at 1), and whether it undeclared the
/// default namespace in scope (`xmlns=""`).
struct ElementoQueChega {
    QByteArrayView local, nameSpace, nameSpaceDoPai;
    int nivel = 1;
    bool desfazPadrao = false;
    /// Where a result of the answer is sought: an element round the result (or the result itself), which is not
    /// read, told of from the outermost in when the result starts, so that the rule knows where the result stands
    /// and begins anew; the result's own elements come after, the result's children at level 1.
    bool envoltorio = false;
};

/// How the gate writes a family's documents for readers that match names without regard to case: a namespace that it
/// leaves undeclared where it would declare it (one that the readers do without), and the name that it writes for an
/// element's local name (a provider's own letters before its names taken off). Either may be null.
/// `recusa`, when given, sees each element as it starts and gives the reason to refuse it (empty to let it be),
/// which the gate says with the element's place.
struct FormaDoLido {
    /// Names matched in any case; else as written, a child of its group in another case refused where it is sought.
    bool semCaixa = true;
    /// Of names matched as written, those that the family writes in two cases, either taken for the other.
    Grafias grafias = {};
    bool (*nameSpaceOmitido)(QByteArrayView nameSpace) = nullptr;
    QByteArrayView (*nome)(QByteArrayView local) = nullptr;
    std::function<QString(const ElementoQueChega&)> recusa = {};
    /// A run of blanks between two tags that breaks a line after its spaces and tabs is left out, so that an answer
    /// indented by its server reads as one line; the blanks inside a text stay.
    bool semQuebras = false;
    /// Told, as each element closes, where it lies in the UTF-8 text that DocumentoSemCaixa was given (`bytes`
    /// false): from its start tag's "<" to past its closing tag's ">".
    std::function<void(qsizetype inicio, qsizetype fim)> extensao = {};
};

/// The answer read once: the first element of one of the local names asked for (`nomes`, in any case and under any
/// prefix), else, in a SOAP envelope, its Body (`corpo`), else the whole answer, indexed as DocumentoSemCaixa
/// indexes a text written as `forma` says, each element placed where it lies in the answer. The rule of `forma` sees
/// the elements round the result as `envoltorio`, then the result's own. A result whose content is text (escaped, or
/// in a CDATA section) that holds a document is that document, read through the gate as one of its own: so the
/// answer is parsed once when its document is its elements, and twice when it travels as text, and never again.
/// `falha` is the reason that a SOAP fault in the Body gives, read from the same parse; empty when it has none.
struct RespostaDoServico {
    std::shared_ptr<const DocumentoXml> documento;
    QString falha;
};
RespostaDoServico LerRespostaDoServico(const QByteArray& bytes, std::initializer_list<QByteArrayView> nomes, bool corpo,
                                       const FormaDoLido& forma);

/// A document, or elements side by side, through the same gate as LerDocumentoInterno, indexed as it is written and
/// read with names in any case (documento_xml.h). With `bytes`, the text came as it stands from outside (a file): it
/// is held to the encoding that its declaration names and turned into UTF-8 first; else it is already UTF-8, as what
/// the gate of answers gave. A text without markup is indexed as no element at all.
std::shared_ptr<const DocumentoXml> DocumentoSemCaixa(const QByteArray& texto, const FormaDoLido& forma = {},
                                                      bool bytes = false);

/// The reason that a SOAP fault gives, from what the gate wrote of its content: SOAP 1.2's first Reason Text, else
/// SOAP 1.1's faultstring.
QString MotivoDaFalhaLida(const QByteArray& falha);

/// The namespace of the root of what LerResposta or LerDocumentoInterno gave; empty when it has none.
QByteArray NameSpaceDaRaiz(const QByteArray& lido);

} // namespace velvora::dfe
