/*
 * Writes the Signature element of an RPS from the strings that a TSignature already holds; no
 * digest or signature is computed here. The groups are opened and closed in document order on one
 * generator local to the call, so calls share no state. The finished text and the alerts gathered
 * along the way are returned together.
 */
#include "dfe/nfse/partes.h"

#include "base/texto.h"
#include "dfe/xml/gerador.h"

namespace velvora::nfse {

TSignature::Bloco TSignature::GerarXMLNFSe(bool identar) const
{
    dfe::TGerador gerador;
    gerador.Opcoes.IdentarXML = identar;
    gerador.Opcoes.TagVaziaNoFormatoResumido = false; // an empty value is an opening and a closing tag
    gerador.IgnorarTagIdentacao = "|Reference URI|SignatureMethod|/Transforms|/Reference|";

    // The slash at the end closes the element at once, which is why these names have no closing
    // wGrupo below.
    const auto vazio = [&](QByteArrayView tag, QByteArrayView algoritmo, QByteArrayView id) {
        gerador.wGrupo(tag.toByteArray() + " Algorithm=\"" + algoritmo.toByteArray() + "\"/", id);
    };
    // Obrigatorio with a minimum length of 0 keeps the element when its text is empty, so a block
    // not yet signed has the same elements as a signed one.
    const auto valor = [&](QByteArrayView id, QByteArrayView tag, const QString& texto, QByteArrayView descricao) {
        gerador.wCampo(dfe::tcStr, id, tag, 0, 999, dfe::Obrigatorio, texto, descricao);
    };

    // Escaped here because it goes into attributes as part of the raw tag text, where a quote or
    // an ampersand would break the XML. A URI of R1 gives the Id Ass_rps:R1 and the reference
    // #rps:R1.
    const QByteArray uri = EscaparXml(URI).toUtf8();
    gerador.wGrupo("Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass_rps:" + uri + '"', "XS01");
    gerador.wGrupo("SignedInfo", "XS02");
    vazio("CanonicalizationMethod", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments", "XS03");
    vazio("SignatureMethod", "http://www.w3.org/2000/09/xmldsig#rsa-sha1", "XS05");
    gerador.wGrupo("Reference URI=\"#rps:" + uri + '"', "XS07");
    gerador.wGrupo("Transforms", "XS10");
    vazio("Transform", "http://www.w3.org/2000/09/xmldsig#enveloped-signature", "SX12");
    gerador.wGrupo("/Transforms");
    vazio("DigestMethod", "http://www.w3.org/2000/09/xmldsig#sha1", "XS15");
    valor("XS17", "DigestValue", DigestValue, "Digest Value");
    gerador.wGrupo("/Reference");
    gerador.wGrupo("/SignedInfo");
    valor("XS18", "SignatureValue", SignatureValue, "Signature Value");
    gerador.wGrupo("KeyInfo", "XS19");
    gerador.wGrupo("X509Data", "XS20");
    valor("XS21", "X509Certificate", X509Certificate, "X509 Certificate");
    gerador.wGrupo("/X509Data");
    gerador.wGrupo("/KeyInfo");
    gerador.wGrupo("/Signature");
    return {gerador.ArquivoFormatoXML, gerador.ListaDeAlertas};
}

} // namespace velvora::nfse
