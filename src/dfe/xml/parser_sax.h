// The parser under both gates: libxml2 reading bytes of UTF-8 with nothing from outside, handing each element and
// every kind of text, CDATA included, to the gate's own callbacks.
#pragma once

#include "dfe/erro.h"
#include "dfe/seguranca/dono.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>

namespace velvora::dfe {

/// What a gate is told of as the text is read; `doctype` may be left out.
struct ChamadasDoParser {
    startElementNsSAX2Func abrir;
    endElementNsSAX2Func fechar;
    charactersSAXFunc texto;
    internalSubsetSAXFunc doctype = nullptr;
};

using ParserSax = Dono<xmlParserCtxt, &xmlFreeParserCtxt>;

/// A parser of `tamanho` bytes at `texto`, whose callbacks are given `dono`. A text longer than libxml2 takes by
/// default is read with its limit lifted, since its size was already judged by whoever gave it.
inline ParserSax AbrirParserSax(const char* texto, qsizetype tamanho, const ChamadasDoParser& chamadas, void* dono)
{
    ParserSax contexto(xmlCreateMemoryParserCtxt(texto, int(tamanho)));
    if (!contexto)
        throw EVEVaDFeErro("Não há memória para ler o XML.");
    xmlSAXHandler& sax = *contexto->sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = chamadas.abrir;
    sax.endElementNs = chamadas.fechar;
    sax.characters = chamadas.texto;
    sax.ignorableWhitespace = chamadas.texto;
    sax.cdataBlock = chamadas.texto;
    sax.internalSubset = chamadas.doctype;
    contexto->userData = dono;
    xmlSwitchEncoding(contexto.get(), XML_CHAR_ENCODING_UTF8);
    xmlCtxtUseOptions(contexto.get(), XML_PARSE_NONET | (tamanho > XML_MAX_TEXT_LENGTH ? XML_PARSE_HUGE : 0));
    return contexto;
}

} // namespace velvora::dfe
