// Whether a text is XML as a namespace-aware parser reads it: well formed, and with every prefix that it uses
// declared. A request that fails this is refused by its receiver's parser before anything else is looked at.
#pragma once

#include <QStringList>

namespace velvora::dfe {

struct FormaDoXml {
    /// The parser's complaints in Portuguese, with their places; empty when the text is sound.
    QString MsgErro;
    /// The prefixes used and never declared, each once, in the order met.
    QStringList PrefixosNaoDeclarados;

    explicit operator bool() const { return MsgErro.isEmpty(); }
};

/// Reads `xml` namespace-aware; a DOCTYPE is refused, as every reading of this program refuses it.
FormaDoXml AnalisarForma(const QByteArray& xml);

/// The default namespace in scope at the first element named `elemento` of `xml` (unprefixed); empty when none is, or
/// when the text is no XML or lacks the element.
QString NameSpacePadraoEm(const QByteArray& xml, const QByteArray& elemento);

/// The prefixed namespace declarations in scope at the first element named `elemento` of `xml` (unprefixed), as
/// attributes (` xmlns:a="..."`), the nearest of each prefix; empty when there are none, or when the text is no XML
/// or lacks the element.
QByteArray NameSpacesPrefixadosEm(const QByteArray& xml, const QByteArray& elemento);

} // namespace velvora::dfe
