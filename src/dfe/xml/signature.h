// The values of a document's signature, as its model keeps them.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora::dfe {

class Trecho;

/// When a writer puts the Signature element in.
enum TdfeTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };

struct TSignature {
    QString URI, DigestValue, SignatureValue, X509Certificate;

    /// The signature given, or the first in the text, each of its values read at its place in it.
    static TSignature Ler(const Trecho& documento);
    /// Refuses, at its place, a signature element whose values are not of their types where the layout signs
    /// with one canonicalisation, RSA with SHA-1 and the enveloped transform: each algorithm the layout's, the
    /// reference of two characters at least, and the digest, the value and the certificate in base 64. Gives the
    /// values, as Ler reads them from the signature element, each found once.
    static TSignature ConferirTipos(const Trecho& assinatura);

    bool DeveSerGerada(TdfeTagAssinatura quando) const;

    /// The Signature element, referring to "#" + `prefixoDoId` + URI.
    QByteArray GerarXML(const QString& prefixoDoId = "NFe", bool identar = false) const;

    /// The same with the reference as given, and any further attribute of the element.
    QByteArray GerarElemento(const QString& referencia, const QByteArray& atributo = {}, bool identar = false) const;
};

} // namespace velvora::dfe
