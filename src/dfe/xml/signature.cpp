#include "dfe/xml/signature.h"

#include "dfe/xml/leiaute.h"

namespace velvora::dfe {

TSignature TSignature::Ler(const Trecho& documento)
{
    // Each value at its place in the signature, so that an element of the same name elsewhere in it is never taken
    // for it; the URI is the Reference element's own attribute.
    const Trecho assinatura = documento.Nome() == "Signature" ? documento : documento.Grupo("Signature");
    const Trecho referencia = assinatura.Filho("SignedInfo").Filho("Reference");
    return {referencia.Atributo("URI=").Texto(), referencia.CampoFilho("DigestValue").Texto(),
            assinatura.CampoFilho("SignatureValue").Texto(),
            assinatura.Filho("KeyInfo").Filho("X509Data").CampoFilho("X509Certificate").Texto()};
}

bool TSignature::DeveSerGerada(TdfeTagAssinatura quando) const
{
    const int vazios = DigestValue.isEmpty() + SignatureValue.isEmpty() + X509Certificate.isEmpty();
    return quando == taSempre || (quando == taSomenteSeAssinada && vazios == 0) ||
           (quando == taSomenteParaNaoAssinada && vazios == 3);
}

QByteArray TSignature::GerarXML(const QString& prefixoDoId, bool identar) const
{
    return GerarElemento('#' + prefixoDoId + URI, {}, identar);
}

QByteArray TSignature::GerarElemento(const QString& referencia, const QByteArray& atributo, bool identar) const
{
    const QByteArray dsig = "http://www.w3.org/2000/09/xmldsig#";
    const QByteArray c14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";

    TGerador gerador({.IdentarXML = identar});
    const Leiaute xml(gerador);
    const auto algoritmo = [&](const QByteArray& tag, const QByteArray& nome) {
        gerador.wGrupo(tag + " Algorithm=\"" + nome + "\"/");
    };
    const auto base64 = [&](const char* tag, const QString& valor) {
        gerador.wCampo(tcStr, {}, tag, 0, std::numeric_limits<int>::max(), Obrigatorio, valor.simplified().remove(' '));
    };

    gerador.wGrupo(("Signature xmlns=\"" + dsig + "\" " + atributo).trimmed());
    xml.Grupo("SignedInfo", {}, [&] {
        algoritmo("CanonicalizationMethod", c14n);
        algoritmo("SignatureMethod", dsig + "rsa-sha1");
        xml.Grupo("Reference", {}, [&] {
            gerador.wAtributo("URI", referencia);
            xml.Grupo("Transforms", {}, [&] {
                algoritmo("Transform", dsig + "enveloped-signature");
                algoritmo("Transform", c14n);
            });
            algoritmo("DigestMethod", dsig + "sha1");
            base64("DigestValue", DigestValue);
        });
    });
    base64("SignatureValue", SignatureValue);
    xml.Grupo("KeyInfo", {}, [&] { xml.Grupo("X509Data", {}, [&] { base64("X509Certificate", X509Certificate); }); });
    gerador.wGrupo("/Signature");
    return gerador.ArquivoFormatoXML;
}

} // namespace velvora::dfe
