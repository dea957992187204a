/*
 * Parses a text with libxml2 to tell whether it is sound XML, and to read which namespaces are in
 * scope at one of its elements. AnalisarForma gathers the errors itself through Receber, while
 * both namespace lookups go through NoElemento, which drops the errors and hands the node found to
 * a function while its tree is alive. Each parse stops at a DOCTYPE, and the library's error
 * handler is released before control returns to the caller.
 */
#include "dfe/seguranca/forma_xml.h"

#include "base/texto.h"

#include "dfe/seguranca/erros_do_libxml.h"
#include "dfe/seguranca/libxml.h"

#include <libxml/parser.h>

namespace velvora::dfe {
namespace {

struct Achados {
    QStringList mensagens;
    QStringList prefixos;
};

void Receber(void* destino, xmlErrorPtr erro)
{
    constexpr qsizetype kMaximoDeMensagens = 20;
    auto& achados = *static_cast<Achados*>(destino);
    if (erro->level < XML_ERR_ERROR)
        return;
    // Stands before the limit on messages, so the list of prefixes stays complete: 25 undeclared
    // prefixes give 20 messages and 25 names.
    if (erro->code == XML_NS_ERR_UNDEFINED_NAMESPACE && erro->str1) {
        const QString prefixo = QString::fromUtf8(erro->str1);
        if (!achados.prefixos.contains(prefixo))
            achados.prefixos << prefixo;
    }
    if (achados.mensagens.size() < kMaximoDeMensagens)
        achados.mensagens << libxml::EmPortugues(*erro);
}

// libxml2 calls this on meeting a DOCTYPE, with the parser context as its first argument. Stopping
// leaves XML_ERR_USER_STOP in errNo, by which AnalisarForma knows the cause.
void PararNoDoctype(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

} // namespace

FormaDoXml AnalisarForma(const QByteArray& xml)
{
    libxml::Iniciar();
    Achados achados;
    xmlSetStructuredErrorFunc(&achados, &Receber);
    const Dono<xmlParserCtxt, &xmlFreeParserCtxt> contexto(xmlNewParserCtxt());
    contexto->sax->internalSubset = &PararNoDoctype;
    const libxml::Documento documento(xmlCtxtReadMemory(contexto.get(), xml.constData(), static_cast<int>(xml.size()),
                                                        nullptr, nullptr, XML_PARSE_NONET));
    const bool doctype = contexto->errNo == XML_ERR_USER_STOP;
    // The handler was given the address of a local, so it must be cleared before this function
    // returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (doctype)
        return {"a declaração DOCTYPE não é permitida.", {}};
    // An empty message means a sound text to the caller, so one that gives neither a root nor a
    // complaint needs a message here.
    if (achados.mensagens.isEmpty() && (!documento || !xmlDocGetRootElement(documento.get())))
        achados.mensagens << "o documento está vazio ou não começa por uma tag.";
    return {achados.mensagens.join("\r\n"), achados.prefixos};
}

namespace {

/// Runs `ler` over the first element named `elemento` of `xml` (unprefixed), or over none when the text is no XML or
/// lacks it.
template <typename Leitura>
auto NoElemento(const QByteArray& xml, const QByteArray& elemento, Leitura ler)
{
    libxml::Iniciar();
    const libxml::ColetorDeErros silencio;
    const Dono<xmlParserCtxt, &xmlFreeParserCtxt> contexto(xmlNewParserCtxt());
    contexto->sax->internalSubset = &PararNoDoctype;
    const libxml::Documento documento(xmlCtxtReadMemory(contexto.get(), xml.constData(), static_cast<int>(xml.size()),
                                                        nullptr, nullptr, XML_PARSE_NONET));
    xmlNode* raiz = documento ? xmlDocGetRootElement(documento.get()) : nullptr;
    // `ler` must return a value that owns its data, since the tree is freed on leaving.
    return ler(raiz ? libxml::ProcurarElemento(raiz, elemento.constData()) : nullptr);
}

} // namespace

QString NameSpacePadraoEm(const QByteArray& xml, const QByteArray& elemento)
{
    return NoElemento(xml, elemento, [](xmlNode* achado) {
        // The parser has already resolved the element's namespace, so a default declared on an
        // ancestor is found without walking up.
        return achado && achado->ns ? QString::fromUtf8(libxml::DeXml(achado->ns->href)) : QString();
    });
}

QByteArray NameSpacesPrefixadosEm(const QByteArray& xml, const QByteArray& elemento)
{
    return NoElemento(xml, elemento, [](xmlNode* achado) {
        QByteArray declaracoes;
        // Each element's own declarations before its parent's, so that the nearest of a prefix is the one kept.
        QList<QByteArray> vistos;
        for (xmlNode* no = achado; no && no->type == XML_ELEMENT_NODE; no = no->parent)
            for (xmlNs* ns = no->nsDef; ns; ns = ns->next) {
                const QByteArray prefixo = ns->prefix ? libxml::DeXml(ns->prefix) : "";
                if (prefixo.isEmpty() || vistos.contains(prefixo))
                    continue;
                vistos << prefixo;
                // The parser has already resolved the references in the value, so it is escaped
                // again to fit between quotes.
                declaracoes +=
                    " xmlns:" + prefixo + "=\"" + EscaparXml(QString::fromUtf8(libxml::DeXml(ns->href))).toUtf8() + '"';
            }
        return declaracoes;
    });
}

} // namespace velvora::dfe
