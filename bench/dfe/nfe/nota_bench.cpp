// The largest note that the layout allows, against what libxml2 and libcrypto alone need for the same bytes; and the
// reading of notes of other sizes, against libxml2's parse of them.
#include "dfe/nfe/componente.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "dfe/seguranca/dono.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/goal.h"
#include "support/net/certificados_de_teste.h"
#include "support/nfe/notas.h"

#include <libxml/c14n.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <map>
#include <string>

namespace velvora::nfe {
namespace {

constexpr int kItens = 990;

const Certificado& CertificadoDaEmpresa()
{
    static const Certificado certificado =
        Certificado::Abrir(test::AutoridadeDeTeste::Padrao().EmitirPfx(), test::PedidoDeCertificado().Senha);
    return certificado;
}

QString Schema()
{
    return test::DadoCompartilhado("schemas/nfe/nfe_v3.10.xsd");
}

QByteArray Assinada(TNFe nota)
{
    TNFeW escritor(nota);
    escritor.GerarXml();
    return AssinarXml(escritor.Gerador.ArquivoFormatoXML, {"NFe", "infNFe"}, CertificadoDaEmpresa());
}

const QByteArray& NotaAssinada()
{
    static const QByteArray xml = Assinada(test::NotaDeExemplo(kItens));
    return xml;
}

/// The signed texts of `notas` notes of `itens` items each, every one of its own number and key.
const QByteArrayList& NotasAssinadas(int notas, int itens)
{
    static std::map<std::pair<int, int>, QByteArrayList> feitas;
    QByteArrayList& textos = feitas[{notas, itens}];
    if (textos.isEmpty() && notas == 1 && itens == kItens)
        textos = {NotaAssinada()};
    for (int numero = 1; textos.size() < notas; ++numero) {
        TNFe nota = test::NotaDeExemplo(itens);
        nota.Ide.nNF = numero;
        textos.append(Assinada(nota));
    }
    return textos;
}

Dono<xmlDoc, &xmlFreeDoc> Analisar(const QByteArray& xml)
{
    return Dono<xmlDoc, &xmlFreeDoc>(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, 0));
}

xmlNode* Filho(xmlNode* pai, const char* nome)
{
    for (xmlNode* filho = pai ? xmlFirstElementChild(pai) : nullptr; filho; filho = xmlNextElementSibling(filho))
        if (xmlStrEqual(filho->name, BAD_CAST nome))
            return filho;
    return nullptr;
}

QString Texto(xmlChar* texto)
{
    const QString lido = QString::fromUtf8(reinterpret_cast<const char*>(texto));
    xmlFree(texto);
    return lido;
}

/// The text of the first child of `pai` named `nome`; empty when there is none.
QString TextoDoFilho(xmlNode* pai, const char* nome)
{
    xmlNode* filho = Filho(pai, nome);
    return filho ? Texto(xmlNodeGetContent(filho)) : QString();
}

/// Empty when the floor's tree holds the note that ours read: its key and, of every item in order, its number and
/// its product's code, name, NCM, CFOP, unit, quantity and value; otherwise what differs.
QString DiferencaDaArvore(xmlDoc* documento, const TNFe& nota)
{
    xmlNode* infNFe = Filho(xmlDocGetRootElement(documento), "infNFe");
    if (!infNFe)
        return "the floor's tree has no infNFe";
    if (const QString id = Texto(xmlGetProp(infNFe, BAD_CAST "Id")); id != nota.infNFe.ID)
        return QString("the floor's note is %1, ours %2").arg(id, nota.infNFe.ID);
    size_t item = 0;
    for (xmlNode* det = Filho(infNFe, "det"); det && xmlStrEqual(det->name, BAD_CAST "det");
         det = xmlNextElementSibling(det)) {
        if (item == nota.Det.size())
            return QString("the floor's tree has more than our %1 items").arg(nota.Det.size());
        const TProd& nosso = nota.Det[item++].Prod;
        xmlNode* prod = Filho(det, "prod");
        const bool igual = Texto(xmlGetProp(det, BAD_CAST "nItem")).toInt() == nosso.nItem &&
                           TextoDoFilho(prod, "cProd") == nosso.cProd && TextoDoFilho(prod, "xProd") == nosso.xProd &&
                           TextoDoFilho(prod, "NCM") == nosso.NCM && TextoDoFilho(prod, "CFOP") == nosso.CFOP &&
                           TextoDoFilho(prod, "uCom") == nosso.uCom &&
                           Currency(TextoDoFilho(prod, "qCom").toDouble()) == nosso.qCom &&
                           Currency(TextoDoFilho(prod, "vProd").toDouble()) == nosso.vProd;
        if (!igual)
            return QString("the floor's item %1 differs from ours").arg(item);
    }
    if (item != nota.Det.size())
        return QString("the floor's tree has %1 items, ours %2").arg(item).arg(nota.Det.size());
    return {};
}

/// Each of `notas` notes of `itens` items read from its own text, as a folder of notes is imported.
template <int notas, int itens>
void Ler(benchmark::State& state)
{
    const QByteArrayList& textos = NotasAssinadas(notas, itens);
    TVEVaNFe componente({});
    for (auto _ : state) {
        componente.NotasFiscais.Clear();
        for (const QByteArray& xml : textos)
            componente.NotasFiscais.LoadFromString(xml);
    }
}

/// The floor: libxml2's tree of each text, checked once it is timed to hold every note that ours read.
template <int notas, int itens>
void SoAnalisar(benchmark::State& state)
{
    const QByteArrayList& textos = NotasAssinadas(notas, itens);
    for (auto _ : state) {
        for (const QByteArray& xml : textos)
            benchmark::DoNotOptimize(Analisar(xml));
    }
    TVEVaNFe componente({});
    for (const QByteArray& xml : textos) {
        componente.NotasFiscais.Clear();
        componente.NotasFiscais.LoadFromString(xml);
        const Dono<xmlDoc, &xmlFreeDoc> arvore = Analisar(xml);
        if (const QString diferenca = DiferencaDaArvore(arvore.get(), componente.NotasFiscais[0].NFe);
            !diferenca.isEmpty())
            return state.SkipWithError(qPrintable(diferenca));
    }
}

/// The component with its certificate and schemas, holding one note of the largest size, not yet signed.
NotaFiscal& PrepararNota(TVEVaNFe& componente)
{
    test::InstalarCertificado(componente);
    componente.Configuracoes.Arquivos.PathSchemas = QFileInfo(Schema()).path();
    componente.Configuracoes.Arquivos.Salvar = false;
    NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFe = test::NotaDeExemplo(kItens);
    return nota;
}

void Emitir(benchmark::State& state)
{
    if (Schema().isEmpty())
        return state.SkipWithError("the published schemas are not beside the repository");
    TVEVaNFe componente({});
    NotaFiscal& nota = PrepararNota(componente);
    nota.Validar();
    for (auto _ : state) {
        nota.Assinar();
        nota.Validar();
    }
}

// The floor: the note's text parsed, infNFe signed by an enveloped signature (canonical XML 1.0, SHA-1, RSA-SHA1,
// the certificate in KeyInfo) put at the end of NFe, and the tree held to the schema, with libxml2 and libcrypto
// alone.

const auto* const kDsig = BAD_CAST "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kC14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";

struct ChaveDoPiso {
    Dono<EVP_PKEY, &EVP_PKEY_free> chave;
    std::string certificado; ///< DER, in base64
};

std::string Base64(const unsigned char* bytes, size_t tamanho)
{
    std::string texto(4 * ((tamanho + 2) / 3), '\0');
    texto.resize(static_cast<size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(texto.data()), bytes, static_cast<int>(tamanho))));
    return texto;
}

/// The key and certificate of the PKCS#12 file that the component is given.
ChaveDoPiso AbrirPfx(const QByteArray& pfx, const QString& senha)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(pfx.constData());
    const Dono<PKCS12, &PKCS12_free> arquivo(d2i_PKCS12(nullptr, &bytes, pfx.size()));
    EVP_PKEY* chave = nullptr;
    X509* certificado = nullptr;
    if (!arquivo || PKCS12_parse(arquivo.get(), senha.toUtf8().constData(), &chave, &certificado, nullptr) != 1)
        return {};
    const Dono<X509, &X509_free> dono(certificado);
    unsigned char* der = nullptr;
    const int tamanho = i2d_X509(certificado, &der);
    ChaveDoPiso aberta{Dono<EVP_PKEY, &EVP_PKEY_free>(chave), tamanho > 0 ? Base64(der, size_t(tamanho)) : ""};
    OPENSSL_free(der);
    return aberta;
}

/// Renders the nodes at or under the element, attributes and namespaces included.
int SobOElemento(void* elemento, xmlNodePtr no, xmlNodePtr pai)
{
    for (const xmlNode* acima = !no || no->type == XML_NAMESPACE_DECL ? pai : no; acima; acima = acima->parent)
        if (acima == elemento)
            return 1;
    return 0;
}

/// The canonical XML 1.0, without comments, of the element's subtree; empty on failure.
std::string Canonico(xmlDoc* documento, xmlNode* elemento)
{
    xmlOutputBuffer* saida = xmlAllocOutputBuffer(nullptr);
    std::string texto;
    if (xmlC14NExecute(documento, &SobOElemento, elemento, XML_C14N_1_0, nullptr, 0, saida) >= 0)
        texto.assign(reinterpret_cast<const char*>(xmlOutputBufferGetContent(saida)), xmlOutputBufferGetSize(saida));
    xmlOutputBufferClose(saida);
    return texto;
}

xmlNode* Algoritmo(xmlNode* pai, const char* nome, const std::string& algoritmo)
{
    xmlNode* no = xmlNewChild(pai, pai->ns, BAD_CAST nome, nullptr);
    xmlNewProp(no, BAD_CAST "Algorithm", BAD_CAST algoritmo.c_str());
    return no;
}

/// Signs infNFe in the tree. Its signature lies outside it, so the enveloped-signature transform takes nothing from
/// what is digested. The Signature is made in a document of its own and copied to the end of NFe once signed: the
/// canonical form of SignedInfo takes no more of its context than the Signature's namespace, and making it inside
/// the note would walk every node of the note again.
bool AssinarNaArvore(xmlDoc* documento, const ChaveDoPiso& chave)
{
    xmlNode* nfe = xmlDocGetRootElement(documento);
    xmlNode* infNFe = nfe ? xmlFirstElementChild(nfe) : nullptr;
    xmlChar* id = infNFe ? xmlGetProp(infNFe, BAD_CAST "Id") : nullptr;
    if (!id)
        return false;
    const std::string uri = '#' + std::string(reinterpret_cast<const char*>(id));
    xmlFree(id);

    const std::string referencia = Canonico(documento, infNFe);
    unsigned char resumo[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(referencia.data()), referencia.size(), resumo);

    const std::string dsig(reinterpret_cast<const char*>(kDsig));
    const Dono<xmlDoc, &xmlFreeDoc> modelo(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* assinatura = xmlNewDocNode(modelo.get(), nullptr, BAD_CAST "Signature", nullptr);
    xmlDocSetRootElement(modelo.get(), assinatura);
    xmlSetNs(assinatura, xmlNewNs(assinatura, kDsig, nullptr));
    xmlNode* signedInfo = xmlNewChild(assinatura, assinatura->ns, BAD_CAST "SignedInfo", nullptr);
    Algoritmo(signedInfo, "CanonicalizationMethod", kC14n);
    Algoritmo(signedInfo, "SignatureMethod", dsig + "rsa-sha1");
    xmlNode* reference = xmlNewChild(signedInfo, assinatura->ns, BAD_CAST "Reference", nullptr);
    xmlNewProp(reference, BAD_CAST "URI", BAD_CAST uri.c_str());
    xmlNode* transforms = xmlNewChild(reference, assinatura->ns, BAD_CAST "Transforms", nullptr);
    Algoritmo(transforms, "Transform", dsig + "enveloped-signature");
    Algoritmo(transforms, "Transform", kC14n);
    Algoritmo(reference, "DigestMethod", dsig + "sha1");
    xmlNewTextChild(reference, assinatura->ns, BAD_CAST "DigestValue", BAD_CAST Base64(resumo, sizeof resumo).c_str());

    const std::string assinado = Canonico(modelo.get(), signedInfo);
    const Dono<EVP_MD_CTX, &EVP_MD_CTX_free> contexto(EVP_MD_CTX_new());
    size_t tamanho = 0;
    if (EVP_DigestSignInit(contexto.get(), nullptr, EVP_sha1(), nullptr, chave.chave.get()) != 1 ||
        EVP_DigestSign(contexto.get(), nullptr, &tamanho, nullptr, 0) != 1)
        return false;
    std::string valor(tamanho, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(valor.data());
    if (assinado.empty() ||
        EVP_DigestSign(contexto.get(), bytes, &tamanho, reinterpret_cast<const unsigned char*>(assinado.data()),
                       assinado.size()) != 1)
        return false;
    xmlNewTextChild(assinatura, assinatura->ns, BAD_CAST "SignatureValue", BAD_CAST Base64(bytes, tamanho).c_str());
    xmlNode* x509Data = xmlNewChild(xmlNewChild(assinatura, assinatura->ns, BAD_CAST "KeyInfo", nullptr),
                                    assinatura->ns, BAD_CAST "X509Data", nullptr);
    xmlNewTextChild(x509Data, assinatura->ns, BAD_CAST "X509Certificate", BAD_CAST chave.certificado.c_str());
    return xmlAddChild(nfe, xmlDocCopyNode(assinatura, documento, 1)) != nullptr;
}

/// The note's text as ours writes it: the declaration, then the root element with no line breaks around it.
QByteArray Serializado(xmlDoc* documento)
{
    const Dono<xmlBuffer, &xmlBufferFree> texto(xmlBufferCreate());
    if (xmlNodeDump(texto.get(), documento, xmlDocGetRootElement(documento), 0, 0) < 0)
        return {};
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" +
           QByteArray(reinterpret_cast<const char*>(xmlBufferContent(texto.get())), xmlBufferLength(texto.get()));
}

/// Empty when the two notes are the same bytes; otherwise where they first differ.
QString Diferenca(const QByteArray& nosso, const QByteArray& doPiso)
{
    qsizetype i = 0;
    while (i < nosso.size() && i < doPiso.size() && nosso[i] == doPiso[i])
        ++i;
    if (i == nosso.size() && i == doPiso.size())
        return {};
    const qsizetype tag = i > 0 ? nosso.lastIndexOf('<', i - 1) : -1;
    const QByteArray onde = tag < 0 ? QByteArray() : nosso.mid(tag, nosso.indexOf('>', tag) + 1 - tag);
    return QString("the floor's signed note differs from ours at byte %1 (of %2 and %3), after %4: ours has \"%5\", "
                   "the floor's \"%6\"")
        .arg(i)
        .arg(nosso.size())
        .arg(doPiso.size())
        .arg(QString::fromUtf8(onde), QString::fromUtf8(nosso.mid(i, 40)), QString::fromUtf8(doPiso.mid(i, 40)));
}

void SoAssinarEValidar(benchmark::State& state)
{
    if (Schema().isEmpty())
        return state.SkipWithError("the published schemas are not beside the repository");
    TVEVaNFe componente({});
    NotaFiscal& nota = PrepararNota(componente);
    const QByteArray xml = nota.GerarXML();
    const ChaveDoPiso chave = AbrirPfx(componente.Comuns.Certificados.DadosPFX, componente.Comuns.Certificados.Senha);
    if (!chave.chave)
        return state.SkipWithError("the floor could not open the certificate");
    const Dono<xmlSchemaParserCtxt, &xmlSchemaFreeParserCtxt> leitura(xmlSchemaNewParserCtxt(qPrintable(Schema())));
    const Dono<xmlSchema, &xmlSchemaFree> schema(xmlSchemaParse(leitura.get()));
    Dono<xmlDoc, &xmlFreeDoc> documento;
    for (auto _ : state) {
        documento = Analisar(xml);
        const Dono<xmlSchemaValidCtxt, &xmlSchemaFreeValidCtxt> validacao(xmlSchemaNewValidCtxt(schema.get()));
        if (!documento || !AssinarNaArvore(documento.get(), chave) ||
            xmlSchemaValidateDoc(validacao.get(), documento.get()) != 0)
            return state.SkipWithError("the floor could not sign and validate the note");
    }
    nota.Assinar();
    if (const QString diferenca = Diferenca(nota.XMLOriginal(), Serializado(documento.get())); !diferenca.isEmpty())
        state.SkipWithError(qPrintable(diferenca));
}

// Past libxml2's parse, reading a note costs a small share of it at every size: one large note, one of a common
// size, and a folder of small ones, where what each note costs once weighs the most.
const bench::Goal leitura{"nfe.read", 1.5, Ler<1, kItens>, SoAnalisar<1, kItens>};
const bench::Goal leitura125{"nfe.read.125", 1.5, Ler<1, 125>, SoAnalisar<1, 125>};
const bench::Goal leituraDeMil{"nfe.read.notes", 1.5, Ler<1'000, 3>, SoAnalisar<1'000, 3>};
const bench::Goal emissao{"nfe.issue", 1.5, Emitir, SoAssinarEValidar};

} // namespace
} // namespace velvora::nfe
