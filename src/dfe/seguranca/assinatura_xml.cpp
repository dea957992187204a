#include "dfe/seguranca/assinatura_xml.h"

#include "base/biblioteca.h"
#include "dfe/erro.h"
#include "dfe/seguranca/libxml.h"
#include "dfe/xml/signature.h"

#include <QScopeGuard>

#include <array>
#include <memory>
#include <new>
#include <optional>

#include <libxml/c14n.h>
#include <libxml/uri.h>
#include <openssl/err.h>

// The other xmlsec headers need this one first.
#include <xmlsec/xmlsec.h>
//
#include <xmlsec/errors.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

namespace velvora::dfe {
namespace {

using libxml::ParaXml;
using libxml::ProcurarElemento;
using libxml::TextoDe;
using Contexto = std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)>;

/// Tells the signature being made from those that the document already holds. It never reaches the result.
constexpr const char* kMarcaDaNova = "velvora-nova";

// The names of XML-DSig.
const xmlChar* const kNamespace = ParaXml("http://www.w3.org/2000/09/xmldsig#");
const xmlChar* const kSignature = ParaXml("Signature");
const xmlChar* const kSignedInfo = ParaXml("SignedInfo");
const xmlChar* const kReference = ParaXml("Reference");
const xmlChar* const kKeyInfo = ParaXml("KeyInfo");
const xmlChar* const kX509Data = ParaXml("X509Data");
const xmlChar* const kX509Certificate = ParaXml("X509Certificate");
const xmlChar* const kDigestValue = ParaXml("DigestValue");
const xmlChar* const kSignatureValue = ParaXml("SignatureValue");
const xmlChar* const kURI = ParaXml("URI");

/// xmlsec and its OpenSSL part, loaded with the first signature rather than with the program, whose start would
/// otherwise pay for them. What its start sets up, in it and in libxml2, lasts until the process ends, and so does
/// the library, whose code that state may still reach.
class Xmlsec {
    // First, so that the functions below can be looked up in it.
    std::shared_ptr<Biblioteca> biblioteca_ =
        std::make_shared<Biblioteca>(VELVORA_XMLSEC, Biblioteca::Permanencia::AteOFimDoProcesso);

public:
    /// Throws ErroDeBiblioteca. Iniciada() is the way in.
    Xmlsec() = default;

    /// Loads and starts them once, or throws EVEVaDFeErro.
    static const Xmlsec& Iniciada()
    {
        static const std::optional<Xmlsec> xmlsec = Carregar();
        if (!xmlsec)
            throw EVEVaDFeErro("Não foi possível iniciar a biblioteca de assinatura (xmlsec).");
        return *xmlsec;
    }

    decltype(&xmlSecOpenSSLEvpKeyAdopt) EvpKeyAdopt = Funcao(EvpKeyAdopt, "xmlSecOpenSSLEvpKeyAdopt");
    decltype(&xmlSecDSigCtxCreate) DSigCtxCreate = Funcao(DSigCtxCreate, "xmlSecDSigCtxCreate");
    decltype(&xmlSecDSigCtxDestroy) DSigCtxDestroy = Funcao(DSigCtxDestroy, "xmlSecDSigCtxDestroy");
    decltype(&xmlSecKeyCreate) KeyCreate = Funcao(KeyCreate, "xmlSecKeyCreate");
    decltype(&xmlSecKeySetValue) KeySetValue = Funcao(KeySetValue, "xmlSecKeySetValue");
    decltype(&xmlSecDSigCtxEnableReferenceTransform) DSigCtxEnableReferenceTransform =
        Funcao(DSigCtxEnableReferenceTransform, "xmlSecDSigCtxEnableReferenceTransform");
    decltype(&xmlSecFindChild) FindChild = Funcao(FindChild, "xmlSecFindChild");
    decltype(&xmlSecCheckNodeName) CheckNodeName = Funcao(CheckNodeName, "xmlSecCheckNodeName");
    decltype(&xmlSecDSigCtxVerify) DSigCtxVerify = Funcao(DSigCtxVerify, "xmlSecDSigCtxVerify");
    decltype(&xmlSecDSigCtxSign) DSigCtxSign = Funcao(DSigCtxSign, "xmlSecDSigCtxSign");
    decltype(&xmlSecErrorsSetCallback) ErrorsSetCallback = Funcao(ErrorsSetCallback, "xmlSecErrorsSetCallback");
    decltype(&xmlSecErrorsDefaultCallback) ErrorsDefaultCallback =
        Funcao(ErrorsDefaultCallback, "xmlSecErrorsDefaultCallback");
    /// Those that a reference may use.
    std::array<xmlSecTransformId, 5> transformacoes{
        Funcao<xmlSecTransformId()>("xmlSecTransformEnvelopedGetKlass")(),
        Funcao<xmlSecTransformId()>("xmlSecTransformInclC14NGetKlass")(),
        Funcao<xmlSecTransformId()>("xmlSecTransformExclC14NGetKlass")(),
        Funcao<xmlSecTransformId()>("xmlSecOpenSSLTransformSha1GetKlass")(),
        Funcao<xmlSecTransformId()>("xmlSecOpenSSLTransformSha256GetKlass")()};

private:
    static std::optional<Xmlsec> Carregar()
    {
        libxml::Iniciar();
        try {
            std::optional<Xmlsec> xmlsec(std::in_place);
            const bool certo = xmlsec->Funcao<decltype(xmlSecInit)>("xmlSecInit")() >= 0 &&
                               xmlsec->Funcao<decltype(xmlSecOpenSSLInit)>("xmlSecOpenSSLInit")() >= 0;
            xmlsec->Funcao<decltype(xmlSecErrorsDefaultCallbackEnableOutput)>(
                "xmlSecErrorsDefaultCallbackEnableOutput")(0);
            return certo ? std::move(xmlsec) : std::nullopt;
        } catch (const ErroDeBiblioteca&) {
            return std::nullopt;
        }
    }

    template <typename Assinatura>
    Assinatura* Funcao(const char* nome)
    {
        return biblioteca_->Funcao<Assinatura>(nome);
    }

    template <typename Ponteiro>
    Ponteiro Funcao(Ponteiro, const char* nome)
    {
        return Funcao<std::remove_pointer_t<Ponteiro>>(nome);
    }
};

/// Takes the key over. References cannot leave the document, nor select part of an element.
Contexto NovoContexto(EVP_PKEY* chave)
{
    const Xmlsec& xmlsec = Xmlsec::Iniciada();
    xmlSecKeyDataPtr dados = chave ? xmlsec.EvpKeyAdopt(chave) : nullptr;
    if (!dados) {
        EVP_PKEY_free(chave);
        throw EVEVaDFeErro("A chave do Certificado Digital não pôde ser usada.");
    }
    Contexto contexto(xmlsec.DSigCtxCreate(nullptr), xmlsec.DSigCtxDestroy);
    contexto->signKey = xmlsec.KeyCreate();
    xmlsec.KeySetValue(contexto->signKey, dados);
    contexto->flags |= XMLSEC_DSIG_FLAGS_IGNORE_MANIFESTS;
    contexto->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
    for (const xmlSecTransformId permitida : xmlsec.transformacoes)
        xmlsec.DSigCtxEnableReferenceTransform(contexto.get(), permitida);
    return contexto;
}

/// What xmlsec says of a failure while it lives, in place of its going to the console: the message, the function
/// and the object of each report, so that a refusal carries its real cause.
class CausasDoXmlsec {
public:
    CausasDoXmlsec()
    {
        causas().clear();
        Xmlsec::Iniciada().ErrorsSetCallback(&Receber);
    }
    ~CausasDoXmlsec() { Xmlsec::Iniciada().ErrorsSetCallback(Xmlsec::Iniciada().ErrorsDefaultCallback); }
    Q_DISABLE_COPY_MOVE(CausasDoXmlsec)

    QString Texto() const { return causas().join("; "); }

private:
    static QStringList& causas()
    {
        thread_local QStringList lista;
        return lista;
    }

    static void Receber(const char*, int, const char* funcao, const char* objeto, const char* assunto, int,
                        const char* mensagem)
    {
        constexpr qsizetype kMaximo = 5;
        QString causa = QString::fromUtf8(mensagem ? mensagem : "") + " (" + QString::fromUtf8(funcao ? funcao : "");
        for (const char* parte : {objeto, assunto})
            if (parte)
                causa += ", " + QString::fromUtf8(parte);
        causa += ')';
        QStringList& lista = causas();
        if (lista.size() < kMaximo && !lista.contains(causa))
            lista << causa;
    }
};

/// The URI that refers to the element, after making its Id known to the document; empty when it has none.
QByteArray RegistrarId(xmlNode* elemento)
{
    for (xmlAttr* atributo = elemento ? elemento->properties : nullptr; atributo; atributo = atributo->next) {
        if (xmlStrcasecmp(atributo->name, ParaXml("Id")) != 0)
            continue;
        const QByteArray id = TextoDe(reinterpret_cast<xmlNode*>(atributo));
        if (id.isEmpty())
            throw EVEVaDFeErro("O elemento assinado tem o atributo Id vazio, e a assinatura não teria a que se "
                               "referir: " +
                               QString::fromUtf8(elemento->name));
        // xmlsec would evaluate these as an XPointer expression, which may select some other element.
        if (id.contains('(') || id.contains('\''))
            throw EVEVaDFeErro("Id inválido no elemento assinado: " + QString::fromUtf8(id));
        if (!xmlAddID(nullptr, elemento->doc, ParaXml(id.constData()), atributo))
            throw EVEVaDFeErro("Id repetido no documento: " + QString::fromUtf8(id));
        return '#' + id;
    }
    return {};
}

xmlNode* Filho(xmlNode* pai, const xmlChar* nome)
{
    return pai ? Xmlsec::Iniciada().FindChild(pai, nome, kNamespace) : nullptr;
}

xmlNode* ReferenciaDe(xmlNode* assinatura)
{
    return Filho(Filho(assinatura, kSignedInfo), kReference);
}

/// Signatures close their elements, so the search runs backwards.
template <class Criterio>
xmlNode* ProcurarAssinatura(xmlNode* no, Criterio aceita)
{
    if (Xmlsec::Iniciada().CheckNodeName(no, kSignature, kNamespace))
        return aceita(no) ? no : nullptr;
    for (xmlNode* filho = xmlLastElementChild(no); filho; filho = xmlPreviousElementSibling(filho)) {
        if (xmlNode* achada = ProcurarAssinatura(filho, aceita))
            return achada;
    }
    return nullptr;
}

/// The text before and after the place of the signature, without any signature that stood there.
std::pair<QByteArrayView, QByteArrayView> CortarNoLugarDaAssinatura(const QByteArray& xml, const QByteArray& docElement)
{
    const QByteArray fechamento = "</" + docElement + '>';
    const qsizetype lugar = xml.lastIndexOf(fechamento);
    if (lugar < 0)
        throw EVEVaDFeErro("Não encontrei final do elemento: " + QString::fromUtf8(fechamento));

    QByteArrayView antes = QByteArrayView(xml).first(lugar);
    const QByteArrayView ultimaTag = antes.sliced(antes.lastIndexOf('<') + 1).trimmed();
    if (ultimaTag == "/Signature>" || (ultimaTag.startsWith('/') && ultimaTag.endsWith(":Signature>"))) {
        const QByteArray abertura = '<' + ultimaTag.sliced(1).chopped(1).toByteArray();
        const qsizetype inicio = std::max(antes.lastIndexOf(abertura + ' '), antes.lastIndexOf(abertura + '>'));
        antes = inicio < 0 ? antes : antes.first(inicio);
    }
    return {antes, QByteArrayView(xml).sliced(lugar)};
}

QByteArray Juntar(QByteArrayView antes, const QByteArray& meio, QByteArrayView depois)
{
    QByteArray texto;
    texto.reserve(antes.size() + meio.size() + depois.size());
    return texto.append(antes).append(meio).append(depois);
}

QByteArray AtributoCompleto(const QByteArray& atributo)
{
    return atributo.trimmed() + (atributo.count('"') == 1 ? "\"" : "");
}

bool TemId(const xmlNode* elemento)
{
    for (const xmlAttr* atributo = elemento->properties; atributo; atributo = atributo->next)
        if (xmlStrcasecmp(atributo->name, ParaXml("Id")) == 0)
            return true;
    return false;
}

/// The first element of that name at or under `raiz` that carries an Id, else the first of that name: a layout may
/// nest an element of the same name inside the one that its signature refers to.
xmlNode* ProcurarElementoComId(xmlNode* raiz, std::string_view nome)
{
    xmlNode* primeiro = ProcurarElemento(raiz, nome);
    for (xmlNode* elemento = primeiro; elemento && !TemId(elemento);) {
        xmlNode* interno = nullptr;
        for (xmlNode* filho = xmlFirstElementChild(elemento); filho && !interno; filho = xmlNextElementSibling(filho))
            interno = ProcurarElemento(filho, nome);
        if (interno && TemId(interno))
            return interno;
        elemento = interno;
    }
    return primeiro;
}

xmlNode* ElementoAssinado(xmlNode* assinatura, const QByteArray& infElement)
{
    if (infElement.isEmpty())
        return nullptr;
    const std::string_view nome(infElement.constData(), static_cast<size_t>(infElement.size()));
    xmlNode* elemento = ProcurarElementoComId(assinatura->parent, nome);
    if (!elemento)
        elemento = ProcurarElementoComId(xmlDocGetRootElement(assinatura->doc), nome);
    if (!elemento)
        throw EVEVaDFeErro("Não encontrei o elemento a assinar: " + QString::fromUtf8(infElement));
    return elemento;
}

QString Base64SemQuebras(xmlNode* no)
{
    return QString::fromLatin1(TextoDe(no).simplified().replace(' ', ""));
}

EVP_PKEY* ChavePublicaDe(xmlNode* assinatura)
{
    xmlNode* no = Filho(Filho(Filho(assinatura, kKeyInfo), kX509Data), kX509Certificate);
    const QByteArray der = no ? QByteArray::fromBase64(TextoDe(no)) : QByteArray();
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const Dono<X509, &X509_free> certificado(d2i_X509(nullptr, &bytes, der.size()));
    if (!certificado)
        throw EVEVaDFeErro("A assinatura não traz um certificado válido.");
    return X509_get_pubkey(certificado.get());
}

void ExigirAssinaturaValida(const QByteArray& xml, const QByteArray& infElement)
{
    const libxml::Documento documento = libxml::Analisar(xml);
    const libxml::ColetorDeErros silencio;
    xmlNode* raiz = xmlDocGetRootElement(documento.get());
    xmlNode* elemento = infElement.isEmpty() ? nullptr : ProcurarElemento(raiz, infElement.constData());
    if (!elemento && !infElement.isEmpty())
        throw EVEVaDFeErro("Não encontrei o elemento assinado: " + QString::fromUtf8(infElement));

    // A signature says nothing of what it envelops itself, and one over another element says nothing of this one.
    for (const xmlNode* acima = elemento; acima; acima = acima->parent) {
        if (xmlStrEqual(acima->name, kSignature))
            throw EVEVaDFeErro("O elemento assinado está dentro da própria assinatura.");
    }
    const QByteArray uri = RegistrarId(elemento);
    xmlNode* assinatura = ProcurarAssinatura(raiz, [&](xmlNode* candidata) {
        xmlNode* referencia = ReferenciaDe(candidata);
        return referencia && TextoDe(reinterpret_cast<xmlNode*>(xmlHasProp(referencia, kURI))) == uri;
    });
    if (!assinatura)
        throw EVEVaDFeErro("O documento não está assinado.");

    const Contexto contexto = NovoContexto(ChavePublicaDe(assinatura));
    if (Xmlsec::Iniciada().DSigCtxVerify(contexto.get(), assinatura) < 0)
        throw EVEVaDFeErro("A assinatura está malformada ou usa um algoritmo não aceito.");
    if (contexto->status != xmlSecDSigStatusSucceeded)
        throw EVEVaDFeErro("A assinatura não confere: o documento foi alterado depois de assinado.");
}

/// Makes every Id (or id) of the document known to it; one that two elements carry is refused.
void RegistrarTodosOsIds(xmlNode* no)
{
    for (; no; no = xmlNextElementSibling(no)) {
        for (xmlAttr* atributo = no->properties; atributo; atributo = atributo->next) {
            if (xmlStrcasecmp(atributo->name, ParaXml("Id")) != 0 || xmlIsID(no->doc, no, atributo))
                continue;
            const QByteArray id = TextoDe(reinterpret_cast<xmlNode*>(atributo));
            if (id.isEmpty())
                continue; // no reference can name it
            if (!xmlAddID(nullptr, no->doc, ParaXml(id.constData()), atributo))
                throw EVEVaDFeErro("Id repetido no documento: " + QString::fromUtf8(id));
        }
        RegistrarTodosOsIds(xmlFirstElementChild(no));
    }
}

void ExigirTodasValidas(const QByteArray& xml)
{
    const libxml::Documento documento = libxml::Analisar(xml);
    const libxml::ColetorDeErros silencio;
    xmlNode* raiz = xmlDocGetRootElement(documento.get());
    RegistrarTodosOsIds(raiz);
    std::vector<xmlNode*> assinaturas;
    ProcurarAssinatura(raiz, [&](xmlNode* achada) {
        assinaturas.push_back(achada);
        return false;
    });
    for (xmlNode* assinatura : assinaturas) {
        // One over a whole document (an empty reference) covers this one, whatever element it closes.
        const QByteArray uri = TextoDe(reinterpret_cast<xmlNode*>(xmlHasProp(ReferenciaDe(assinatura), kURI)));
        const Contexto contexto = NovoContexto(ChavePublicaDe(assinatura));
        if (Xmlsec::Iniciada().DSigCtxVerify(contexto.get(), assinatura) < 0 ||
            contexto->status != xmlSecDSigStatusSucceeded)
            throw EVEVaDFeErro(uri.isEmpty() ? QString("A assinatura do documento inteiro (Reference URI=\"\") não "
                                                       "confere no documento em que vai.")
                                             : "A assinatura de URI \"" + QString::fromUtf8(uri) +
                                                   "\" não confere no documento em que vai.");
    }
}

/// Whether a namespace URI is relative ("NFe"): one without a scheme. An empty one undeclares the default namespace.
bool Relativo(const xmlChar* href)
{
    if (!href || !*href)
        return false;
    const std::unique_ptr<xmlURI, decltype(&xmlFreeURI)> uri(xmlParseURI(reinterpret_cast<const char*>(href)),
                                                             &xmlFreeURI);
    return uri && !uri->scheme;
}

/// The first relative namespace URI declared at or under `no`; empty when there is none.
QByteArray NameSpaceRelativoEm(const xmlNode* no)
{
    for (const xmlNs* ns = no->nsDef; ns; ns = ns->next)
        if (Relativo(ns->href))
            return reinterpret_cast<const char*>(ns->href);
    for (const xmlNode* filho = xmlFirstElementChild(const_cast<xmlNode*>(no)); filho;
         filho = xmlNextElementSibling(const_cast<xmlNode*>(filho)))
        if (QByteArray href = NameSpaceRelativoEm(filho); !href.isEmpty())
            return href;
    return {};
}

/// Puts the signature as its text has it in place of the one that was made in the tree, so that the tree is what
/// parsing the signed text gives. False, and the tree as it was, when the text cannot take its place.
bool TrocarPeloTexto(xmlNode* assinatura, const QByteArray& texto)
{
    xmlNode* lista = nullptr;
    if (xmlParseInNodeContext(assinatura->parent, texto.constData(), static_cast<int>(texto.size()), XML_PARSE_NONET,
                              &lista) != XML_ERR_OK ||
        !lista || lista->next || lista->type != XML_ELEMENT_NODE) {
        xmlFreeNodeList(lista);
        return false;
    }
    xmlReplaceNode(assinatura, lista);
    xmlFreeNode(assinatura);
    return true;
}

/// What a reference to one element covers: that element's subtree without, by the enveloped-signature transform, the
/// signature itself. Canonical XML without comments leaves those out by itself.
struct Recorte {
    const xmlNode* elemento;
    const xmlNode* excluido;
};

int Visivel(void* dados, xmlNodePtr no, xmlNodePtr pai)
{
    const auto* recorte = static_cast<const Recorte*>(dados);
    // An attribute or a namespace belongs where its element does.
    const bool doPai = !no || no->type == XML_ATTRIBUTE_NODE || no->type == XML_NAMESPACE_DECL;
    for (const xmlNode* acima = doPai ? pai : no; acima; acima = acima->parent) {
        if (acima == recorte->excluido)
            return 0;
        if (acima == recorte->elemento)
            return 1;
    }
    return 0;
}

/// The canonical XML (1.0, without comments) of the nodes that `visivel` takes, or of the whole document.
QByteArray Canonico(xmlDoc* documento, xmlC14NIsVisibleCallback visivel, void* dados, const xmlChar* elemento)
{
    QByteArray texto;
    const auto escrever = [](void* destino, const char* bytes, int tamanho) {
        static_cast<QByteArray*>(destino)->append(bytes, tamanho);
        return tamanho;
    };
    xmlOutputBuffer* saida = xmlOutputBufferCreateIO(escrever, nullptr, &texto, nullptr);
    const int resultado = xmlC14NExecute(documento, visivel, dados, XML_C14N_1_0, nullptr, 0, saida);
    if (xmlOutputBufferClose(saida) < 0 || resultado < 0)
        throw EVEVaDFeErro("Erro ao assinar o XML: não foi possível pôr em forma canônica o elemento " +
                           QString::fromUtf8(elemento) + '.');
    return texto;
}

/// The canonical XML of the part of the document that the cut covers.
QByteArray Canonico(xmlDoc* documento, const Recorte& recorte)
{
    return Canonico(documento, &Visivel, const_cast<Recorte*>(&recorte), recorte.elemento->name);
}

/// The canonical XML of one element where it is, without walking the rest of its document: a copy of it in a
/// document of its own, given what canonical XML renders on the first element of a part, the namespaces in scope
/// and the xml:* attributes of its ancestors, the nearest of each.
QByteArray CanonicoDoElemento(const xmlNode* elemento)
{
    const libxml::Documento avulso(xmlNewDoc(ParaXml("1.0")));
    xmlNode* copia = avulso ? xmlDocCopyNode(const_cast<xmlNode*>(elemento), avulso.get(), 1) : nullptr;
    if (!copia)
        throw std::bad_alloc();
    xmlDocSetRootElement(avulso.get(), copia);
    const auto declarado = [copia](const xmlChar* prefixo) {
        for (const xmlNs* ns = copia->nsDef; ns; ns = ns->next)
            if (xmlStrEqual(ns->prefix, prefixo))
                return true;
        return false;
    };
    for (const xmlNode* acima = elemento->parent; acima && acima->type == XML_ELEMENT_NODE; acima = acima->parent) {
        for (const xmlNs* ns = acima->nsDef; ns; ns = ns->next)
            if (!declarado(ns->prefix))
                xmlNewNs(copia, ns->href, ns->prefix);
        for (xmlAttr* atributo = acima->properties; atributo; atributo = atributo->next)
            if (atributo->ns && xmlStrEqual(atributo->ns->href, XML_XML_NAMESPACE) &&
                !xmlHasNsProp(copia, atributo->name, XML_XML_NAMESPACE))
                xmlSetNsProp(copia, xmlSearchNsByHref(avulso.get(), copia, XML_XML_NAMESPACE), atributo->name,
                             ParaXml(TextoDe(reinterpret_cast<xmlNode*>(atributo)).constData()));
    }
    return Canonico(avulso.get(), nullptr, nullptr, elemento->name);
}

/// Signs over one element with what the template names (enveloped signature, canonical XML 1.0, SHA-1, RSA-SHA1),
/// filling its DigestValue in the tree; gives the SignatureValue. xmlsec makes the same bytes, but tests each node of
/// the document against its node sets on the way, at several times the cost.
QByteArray AssinarElemento(xmlNode* assinatura, xmlNode* assinado, const Certificado& certificado)
{
    xmlNode* signedInfo = Filho(assinatura, kSignedInfo);
    xmlNode* resumo = Filho(ReferenciaDe(assinatura), kDigestValue);
    if (!signedInfo || !resumo)
        throw EVEVaDFeErro("Erro ao assinar o XML: o modelo da assinatura está incompleto.");
    const QByteArray referencia = Canonico(assinado->doc, {assinado, assinatura});
    const QByteArray base64 = CalcularResumo(referencia, dgstSHA1).toBase64();
    xmlNodeSetContent(resumo, ParaXml(base64.constData()));
    return certificado.Assinar(CanonicoDoElemento(signedInfo), dgstSHA1).toBase64();
}

/// The text with a signature between `antes` and `depois`, over the element `infElement` nearest to it. With
/// `arvore`, gives there the tree of that text, or null.
QByteArray AssinarNoLugar(QByteArrayView antes, QByteArrayView depois, const AlvoDaAssinatura& alvo,
                          const Certificado& certificado, std::shared_ptr<xmlDoc>* arvore = nullptr)
{
    TSignature valores;
    libxml::Documento documento =
        libxml::Analisar(Juntar(antes, valores.GerarElemento({}, QByteArray(kMarcaDaNova) + "=\"\""), depois));
    const libxml::ColetorDeErros silencio;
    xmlNode* assinatura = ProcurarAssinatura(xmlDocGetRootElement(documento.get()),
                                             [](xmlNode* no) { return xmlHasProp(no, ParaXml(kMarcaDaNova)); });
    if (!assinatura)
        throw EVEVaDFeErro("Não encontrei final do elemento: </" + QString::fromUtf8(alvo.docElement) + '>');

    xmlNode* assinado = ElementoAssinado(assinatura, alvo.infElement);
    const QByteArray uri = RegistrarId(assinado);
    // An empty reference is the whole document: for one part of a batch, not what was named.
    if (alvo.cadaInfElement && assinado && uri.isEmpty())
        throw EVEVaDFeErro("O elemento a assinar não tem Id, e a assinatura cobriria o documento todo: " +
                           QString::fromUtf8(alvo.infElement));
    xmlSetProp(ReferenciaDe(assinatura), kURI, ParaXml(uri.constData()));
    // Canonical XML fails on a relative namespace URI anywhere in the document that it reads, even outside what it
    // renders, so no signature in such a document verifies. Our own canonical form fails on one by itself, and the
    // document is walked for it only then, to name it.
    const auto recusarNameSpaceRelativo = [&] {
        if (const QByteArray relativo = NameSpaceRelativoEm(xmlDocGetRootElement(documento.get())); !relativo.isEmpty())
            throw EVEVaDFeErro("O documento a assinar declara o namespace \"" + QString::fromUtf8(relativo) +
                               "\", uma URI relativa, e a forma canônica das assinaturas XML não aceita namespaces "
                               "relativos: nenhuma assinatura nele pode ser feita nem verificada.");
    };

    if (EVP_PKEY_base_id(certificado.Chave()) != EVP_PKEY_RSA) {
        recusarNameSpaceRelativo();
        throw EVEVaDFeErro("Erro ao assinar o XML: a chave do Certificado Digital deve ser RSA.");
    }
    if (assinado && !uri.isEmpty()) {
        try {
            valores.SignatureValue = QString::fromLatin1(AssinarElemento(assinatura, assinado, certificado));
        } catch (const EVEVaDFeErro&) {
            recusarNameSpaceRelativo();
            throw;
        }
    } else {
        // A reference to the whole document.
        recusarNameSpaceRelativo();
        EVP_PKEY_up_ref(certificado.Chave());
        const Contexto contexto = NovoContexto(certificado.Chave());
        const CausasDoXmlsec causas;
        if (Xmlsec::Iniciada().DSigCtxSign(contexto.get(), assinatura) < 0)
            throw EVEVaDFeErro("Erro ao assinar o XML: " +
                               (causas.Texto().isEmpty() ? QString("a biblioteca de assinatura recusou o documento.")
                                                         : causas.Texto()));
        valores.SignatureValue = Base64SemQuebras(Filho(assinatura, kSignatureValue));
    }
    valores.DigestValue = Base64SemQuebras(Filho(ReferenciaDe(assinatura), kDigestValue));
    valores.X509Certificate = QString::fromLatin1(certificado.Der().toBase64());
    const QByteArray elemento = valores.GerarElemento(QString::fromUtf8(uri), AtributoCompleto(alvo.IdSignature));
    if (arvore && TrocarPeloTexto(assinatura, elemento))
        *arvore = std::move(documento);
    return Juntar(antes, elemento, depois);
}

/// A signature after each element `alvo.infElement`, in the order of the text.
QByteArray AssinarCada(const QByteArray& xml, const AlvoDaAssinatura& alvo, const Certificado& certificado)
{
    const QByteArray fechamento = "</" + alvo.infElement + '>';
    QByteArray assinado = xml;
    qsizetype lugar = assinado.indexOf(fechamento);
    if (lugar < 0)
        throw EVEVaDFeErro("Não encontrei o elemento a assinar: " + QString::fromUtf8(alvo.infElement));
    for (; lugar >= 0; lugar = assinado.indexOf(fechamento, lugar)) {
        lugar += fechamento.size();
        const qsizetype depois = assinado.size() - lugar;
        assinado = AssinarNoLugar(QByteArrayView(assinado).first(lugar), QByteArrayView(assinado).sliced(lugar), alvo,
                                  certificado);
        lugar = assinado.size() - depois;
    }
    return assinado;
}

} // namespace

QByteArray AssinarXml(const QByteArray& xml, const AlvoDaAssinatura& alvo, const Certificado& certificado)
{
    Xmlsec::Iniciada();
    const auto limpeza = qScopeGuard([] { ERR_clear_error(); });
    if (alvo.cadaInfElement)
        return AssinarCada(xml, alvo, certificado);
    const auto [antes, depois] = CortarNoLugarDaAssinatura(xml, alvo.docElement);
    return AssinarNoLugar(antes, depois, alvo, certificado);
}

TextoComArvore AssinarXmlComArvore(const QByteArray& xml, const AlvoDaAssinatura& alvo, const Certificado& certificado)
{
    if (alvo.cadaInfElement)
        return {AssinarXml(xml, alvo, certificado), nullptr};
    Xmlsec::Iniciada();
    const auto limpeza = qScopeGuard([] { ERR_clear_error(); });
    const auto [antes, depois] = CortarNoLugarDaAssinatura(xml, alvo.docElement);
    TextoComArvore assinado;
    assinado.texto = AssinarNoLugar(antes, depois, alvo, certificado, &assinado.arvore);
    return assinado;
}

Veredito VerificarAssinaturasXml(const QByteArray& xml)
{
    Xmlsec::Iniciada();
    const auto limpeza = qScopeGuard([] { ERR_clear_error(); });
    try {
        ExigirTodasValidas(xml);
        return {};
    } catch (const EVEVaDFeErro& erro) {
        return {erro.Mensagem()};
    }
}

Veredito VerificarAssinaturaXml(const QByteArray& xml, const QByteArray& infElement)
{
    Xmlsec::Iniciada();
    const auto limpeza = qScopeGuard([] { ERR_clear_error(); });
    try {
        ExigirAssinaturaValida(xml, infElement);
        return {};
    } catch (const EVEVaDFeErro& erro) {
        return {erro.Mensagem()};
    }
}

} // namespace velvora::dfe
