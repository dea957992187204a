/*
 * Runs libxml2's push parser over a text piece by piece and keeps only what the callbacks store
 * through the context pointer. TextoDoRetorno is such a use, with a flag that its element
 * callbacks switch and its text callback obeys.
 */
#include "sax_em_pedacos.h"

#include <algorithm>
#include <cstring>

namespace velvora::bench {
namespace {

struct Retorno {
    bool dentro = false;
    QByteArray documento;
};

Retorno& De(void* contexto)
{
    return *static_cast<Retorno*>(contexto);
}

} // namespace

xmlSAXHandler TratadorSax(startElementNsSAX2Func abrir, endElementNsSAX2Func fechar, charactersSAXFunc texto)
{
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    // Without this mark libxml2 would not call the namespace-aware element callbacks.
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = abrir;
    sax.endElementNs = fechar;
    sax.characters = texto;
    return sax;
}

void PassarEmPedacos(xmlSAXHandler& sax, void* contexto, const QByteArray& texto)
{
    constexpr qsizetype kPedaco = 64 * 1024;
    xmlParserCtxtPtr parser = xmlCreatePushParserCtxt(&sax, contexto, nullptr, 0, nullptr);
    xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_HUGE);
    // A text of 150 KiB goes in as 64, 64 and 22, and only the last piece tells the parser that
    // the document ends.
    for (qsizetype lugar = 0; lugar < texto.size(); lugar += kPedaco) {
        const qsizetype tamanho = std::min(kPedaco, texto.size() - lugar);
        xmlParseChunk(parser, texto.constData() + lugar, int(tamanho), lugar + tamanho >= texto.size());
    }
    xmlFreeParserCtxt(parser);
}

QByteArray TextoDoRetorno(const QByteArray& envelope)
{
    Retorno retorno;
    // The name arrives without its prefix, so ns:return matches too.
    xmlSAXHandler sax =
        TratadorSax([](void* c, const xmlChar* nome, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                       const xmlChar**) { De(c).dentro = De(c).dentro || xmlStrEqual(nome, BAD_CAST "return"); },
                    [](void* c, const xmlChar* nome, const xmlChar*, const xmlChar*) {
                        De(c).dentro = De(c).dentro && !xmlStrEqual(nome, BAD_CAST "return");
                    },
                    [](void* c, const xmlChar* texto, int tamanho) {
                        // The parser may hand over one text in several calls, so each is appended.
                        if (De(c).dentro)
                            De(c).documento.append(reinterpret_cast<const char*>(texto), tamanho);
                    });
    PassarEmPedacos(sax, &retorno, envelope);
    return std::move(retorno.documento);
}

} // namespace velvora::bench
