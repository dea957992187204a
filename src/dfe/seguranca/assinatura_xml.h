// Enveloped XML signatures (RSA-SHA1, inclusive canonicalisation), made and checked by xmlsec.
#pragma once

#include "dfe/seguranca/certificado.h"
#include "dfe/seguranca/schemas.h"

namespace velvora::dfe {

struct AlvoDaAssinatura {
    /// The signature becomes the last child of the last element of this name, in place of one already there.
    QByteArray docElement;
    /// The element whose Id the signature refers to. With none, or one that has no Id, it covers the whole text.
    QByteArray infElement = {};
    /// An attribute for the Signature element itself, such as Id="AssLote_1".
    QByteArray IdSignature = {};
    /// In place of the one signature in docElement, one after each infElement, as its next sibling, over that
    /// element: each part of a batch signed in the document that carries it, under the namespaces that it takes
    /// there. infElement is then the name as the text writes it, prefix included.
    bool cadaInfElement = false;
};

/// Gives `xml` with the signature spliced in: every other byte stays as it was. Throws on failure.
QByteArray AssinarXml(const QByteArray& xml, const AlvoDaAssinatura& alvo, const Certificado& certificado);

/// The same, with the tree of the signed text when one signature was made, which spares its reader a parse.
TextoComArvore AssinarXmlComArvore(const QByteArray& xml, const AlvoDaAssinatura& alvo, const Certificado& certificado);

/// Whether the first `infElement` (with none, the whole text) is as the certificate inside its signature signed it.
/// Who issued that certificate is not judged: the tax authority does that.
Veredito VerificarAssinaturaXml(const QByteArray& xml, const QByteArray& infElement);

/// Whether every signature verifies in the document as it stands, each by the certificate inside it, every Id of the
/// document known and none carried twice. One over a whole document (an empty reference) covers this document, the
/// one that it travels in.
Veredito VerificarAssinaturasXml(const QByteArray& xml);

} // namespace velvora::dfe
