#include "dfe/xml/signature.h"

#include "dfe/erro.h"
#include "dfe/xml/leiaute.h"

#include <array>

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

namespace {

enum class Classe : uint8_t { Outra, Letra, Branco, Igual };

constexpr std::array<Classe, 256> kClasses = [] {
    std::array<Classe, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            classes[size_t(c)] = Classe::Letra;
        else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            classes[size_t(c)] = Classe::Branco;
    }
    classes['='] = Classe::Igual;
    return classes;
}();

/// XML's base 64: groups of four of its letters, the last ending in "=" or "==", with blanks anywhere between them.
/// The letters come first, each known by one look at a table; past the first "=" only "=" and blanks may follow.
bool Base64(std::string_view texto)
{
    size_t letras = 0, iguais = 0, i = 0;
    for (; i < texto.size(); ++i) {
        const Classe classe = kClasses[uchar(texto[i])];
        if (classe == Classe::Letra)
            ++letras;
        else if (classe != Classe::Branco)
            break;
    }
    for (; i < texto.size(); ++i) {
        const Classe classe = kClasses[uchar(texto[i])];
        if (classe == Classe::Igual)
            ++iguais;
        else if (classe != Classe::Branco)
            return false;
    }
    return iguais <= 2 && (letras + iguais) % 4 == 0 && (iguais == 0 || letras % 4 == 4 - iguais);
}

} // namespace

TSignature TSignature::ConferirTipos(const Trecho& assinatura)
{
    if (!assinatura)
        return {};
    constexpr std::string_view c14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
    constexpr std::string_view envelopada = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
    // Compared as written, and with its references resolved only where it is not.
    const auto algoritmo = [](const Trecho& elemento, std::initializer_list<std::string_view> aceitos) {
        if (!elemento)
            return std::string_view();
        const Conteudo lido = elemento.Atributo("Algorithm=");
        for (const std::string_view aceito : aceitos)
            if (lido.Bytes() == aceito || lido.Texto() == QLatin1StringView(aceito))
                return aceito;
        QStringList nomes;
        for (const std::string_view aceito : aceitos)
            nomes += QString::fromLatin1(aceito);
        throw EVEVaDFeErro(AtributoForaDoTipo(
            elemento, "Algorithm", QString("\"%1\"; o leiaute assina com %2.").arg(lido.Texto(), nomes.join(" ou "))));
    };
    const auto emBase64 = [](const Conteudo& valor) {
        if (valor.Presente() && !Base64(valor.Bytes()))
            valor.Recusar("o valor não está em base 64.");
        return valor;
    };
    const Trecho assinado = assinatura.Filho("SignedInfo");
    algoritmo(assinado.Filho("CanonicalizationMethod"), {c14n});
    algoritmo(assinado.Filho("SignatureMethod"), {"http://www.w3.org/2000/09/xmldsig#rsa-sha1"});
    const Trecho referencia = assinado.Filho("Reference");
    if (referencia && referencia.Atributo("URI=").Texto().trimmed().size() < 2)
        throw EVEVaDFeErro(AtributoForaDoTipo(referencia, "URI", "a referência tem dois caracteres ao menos."));
    // Each transform once.
    std::string_view anterior;
    for (const Trecho& transformacao : referencia.Filho("Transforms").Filhos("Transform")) {
        const std::string_view esta = anterior == envelopada ? algoritmo(transformacao, {c14n})
                                      : anterior == c14n     ? algoritmo(transformacao, {envelopada})
                                                             : algoritmo(transformacao, {envelopada, c14n});
        anterior = esta;
    }
    algoritmo(referencia.Filho("DigestMethod"), {"http://www.w3.org/2000/09/xmldsig#sha1"});
    const Conteudo resumo = emBase64(referencia.CampoFilho("DigestValue"));
    const Conteudo valor = emBase64(assinatura.CampoFilho("SignatureValue"));
    const Conteudo certificado = emBase64(assinatura.Filho("KeyInfo").Filho("X509Data").CampoFilho("X509Certificate"));
    return {referencia.Atributo("URI=").Texto(), resumo.Texto(), valor.Texto(), certificado.Texto()};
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
