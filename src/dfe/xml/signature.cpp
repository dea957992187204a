#include "dfe/xml/signature.h"

#include "dfe/erro.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/leiaute.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

/// A letter's class is 0, so that several letters in a row are known by one test of their classes together.
enum class Classe : uint8_t { Letra, Outra, Branco, Igual };

constexpr std::array<Classe, 256> kClasses = [] {
    std::array<Classe, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            classes[size_t(c)] = Classe::Letra;
        else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            classes[size_t(c)] = Classe::Branco;
        else
            classes[size_t(c)] = Classe::Outra;
    }
    classes['='] = Classe::Igual;
    return classes;
}();

#if defined(__SSE2__)
constexpr size_t kBloco = 16;

/// Whether the sixteen characters from `p` are all letters of base 64: each range compared as signed bytes, where
/// every byte beyond ASCII is below them all.
bool BlocoDeLetras(const char* p)
{
    const __m128i bloco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto entre = [&bloco](char de, char ate) {
        return _mm_and_si128(_mm_cmpgt_epi8(bloco, _mm_set1_epi8(char(de - 1))),
                             _mm_cmplt_epi8(bloco, _mm_set1_epi8(char(ate + 1))));
    };
    const __m128i letras = _mm_or_si128(_mm_or_si128(entre('A', 'Z'), entre('a', 'z')),
                                        _mm_or_si128(entre('/', '9'), _mm_cmpeq_epi8(bloco, _mm_set1_epi8('+'))));
    return _mm_movemask_epi8(letras) == 0xFFFF;
}
#else
constexpr size_t kBloco = 8;

/// Whether the eight characters from `p` are all letters of base 64, by one test of their classes together.
bool BlocoDeLetras(const char* p)
{
    const auto classe = [p](int i) { return unsigned(kClasses[uchar(p[i])]); };
    return (classe(0) | classe(1) | classe(2) | classe(3) | classe(4) | classe(5) | classe(6) | classe(7)) == 0;
}
#endif

/// XML's base 64: groups of four of its letters, the last ending in "=" or "==", with blanks anywhere between them.
/// The letters come first, a block of them at a time while no other character stands among them, else each known by
/// one look at a table; past the first "=" only "=" and blanks may follow.
bool Base64(std::string_view texto)
{
    size_t letras = 0, iguais = 0, i = 0;
    for (bool outra = false; i < texto.size() && !outra;) {
        if (i + kBloco <= texto.size() && BlocoDeLetras(texto.data() + i)) {
            letras += kBloco;
            i += kBloco;
            continue;
        }
        // A block with a blank among them, or the last few, one by one.
        for (const size_t fim = std::min(i + kBloco, texto.size()); i < fim; ++i) {
            const Classe classe = kClasses[uchar(texto[i])];
            if (classe == Classe::Letra)
                ++letras;
            else if (classe != Classe::Branco) {
                outra = true;
                break;
            }
        }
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

/// The children of the signature's groups, the innermost group entered last. Where the document has tables of its
/// groups' children (FilhosDosGrupos), each child is found by one look at its name's key, as a layout's reading finds
/// it, another case refused alike; elsewhere by the searches of Trecho.
class GruposDaAssinatura {
public:
    explicit GruposDaAssinatura(const Trecho& assinatura) : tabela_(Tabela())
    {
        tabela_.Limpar();
        Entrar(assinatura);
    }
    ~GruposDaAssinatura() { tabela_.Limpar(); }
    Q_DISABLE_COPY_MOVE(GruposDaAssinatura)

    /// Enters `grupo`, which must be a child of the group entered last (or nothing), for its children to be sought.
    void Entrar(const Trecho& grupo)
    {
        grupos_.at(++ultimo_) = grupo;
        if (grupo)
            tabela_.Entrar(grupo);
    }
    void Sair()
    {
        if (grupos_[ultimo_])
            tabela_.Sair();
        --ultimo_;
    }

    /// The child of the group entered last named `nome` as written.
    Trecho Filho(std::string_view nome)
    {
        const Trecho& grupo = grupos_[ultimo_];
        if (!grupo || !tabela_.ComTabela())
            return grupo.Filho(nome);
        return tabela_.Achar(nome, FilhosDosGrupos::Chave(nome)).first;
    }
    /// The value of that child.
    Conteudo Campo(std::string_view nome)
    {
        const Trecho& grupo = grupos_[ultimo_];
        if (!grupo || !tabela_.ComTabela())
            return grupo.CampoFilho(nome);
        uint32_t segundo = 0;
        return tabela_.Valor(nome, FilhosDosGrupos::Chave(nome), segundo);
    }
    std::vector<Trecho> Filhos(std::string_view nome)
    {
        const Trecho& grupo = grupos_[ultimo_];
        if (!grupo || !tabela_.ComTabela())
            return grupo.Filhos(nome);
        return tabela_.Todos(nome, FilhosDosGrupos::Chave(nome));
    }

private:
    /// One for each thread, whose room the signatures of a folder of documents share.
    static FilhosDosGrupos& Tabela()
    {
        thread_local FilhosDosGrupos tabela;
        return tabela;
    }

    FilhosDosGrupos& tabela_;
    std::array<Trecho, 4> grupos_; ///< Signature, SignedInfo, Reference and Transforms at the deepest
    size_t ultimo_ = size_t(-1);
};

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
    GruposDaAssinatura grupos(assinatura);
    const Trecho assinado = grupos.Filho("SignedInfo");
    grupos.Entrar(assinado);
    algoritmo(grupos.Filho("CanonicalizationMethod"), {c14n});
    algoritmo(grupos.Filho("SignatureMethod"), {"http://www.w3.org/2000/09/xmldsig#rsa-sha1"});
    const Trecho referencia = grupos.Filho("Reference");
    const QString uri = referencia.Atributo("URI=").Texto();
    if (referencia && uri.trimmed().size() < 2)
        throw EVEVaDFeErro(AtributoForaDoTipo(referencia, "URI", "a referência tem dois caracteres ao menos."));
    grupos.Entrar(referencia);
    // Each transform once.
    const Trecho transformacoes = grupos.Filho("Transforms");
    grupos.Entrar(transformacoes);
    std::string_view anterior;
    for (const Trecho& transformacao : grupos.Filhos("Transform")) {
        const std::string_view esta = anterior == envelopada ? algoritmo(transformacao, {c14n})
                                      : anterior == c14n     ? algoritmo(transformacao, {envelopada})
                                                             : algoritmo(transformacao, {envelopada, c14n});
        anterior = esta;
    }
    grupos.Sair();
    algoritmo(grupos.Filho("DigestMethod"), {"http://www.w3.org/2000/09/xmldsig#sha1"});
    const Conteudo resumo = emBase64(grupos.Campo("DigestValue"));
    grupos.Sair();
    grupos.Sair();
    const Conteudo valor = emBase64(grupos.Campo("SignatureValue"));
    grupos.Entrar(grupos.Filho("KeyInfo"));
    grupos.Entrar(grupos.Filho("X509Data"));
    const Conteudo certificado = emBase64(grupos.Campo("X509Certificate"));
    return {uri, resumo.Texto(), valor.Texto(), certificado.Texto()};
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
