// The parser under both gates: libxml2 reading bytes of UTF-8 with nothing from outside, handing each element and
// every kind of text, CDATA included, to the gate's own callbacks.
#pragma once

#include "dfe/erro.h"
#include "dfe/seguranca/dono.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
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
/// default is read with its limit lifted, since its size was already judged by whoever gave it. The bytes are UTF-8
/// (DecidirBytes made them so), whatever encoding the declaration that they keep names.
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
    xmlCtxtUseOptions(contexto.get(),
                      XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | (tamanho > XML_MAX_TEXT_LENGTH ? XML_PARSE_HUGE : 0));
    return contexto;
}

/// The same parser ready for another text of `tamanho` bytes at `texto`, within the default limit, whose callbacks are
/// given `dono`: its context, callbacks and dictionary of names are kept, and what the text before it left is reset.
/// A text with a NUL byte just past its end (`terminado`) is read where it lies, as libxml2 reads an entity's, with
/// no copy into a buffer of the parser's own; any other is copied, since the parser looks one byte past the end.
inline void ReabrirParserSax(xmlParserCtxt* contexto, const char* texto, qsizetype tamanho, void* dono,
                             bool terminado = false)
{
    xmlCtxtReset(contexto);
    xmlParserInputBufferPtr bytes =
        terminado ? nullptr : xmlParserInputBufferCreateMem(texto, int(tamanho), XML_CHAR_ENCODING_NONE);
    xmlParserInputPtr entrada = bytes       ? xmlNewIOInputStream(contexto, bytes, XML_CHAR_ENCODING_NONE)
                                : terminado ? xmlNewInputStream(contexto)
                                            : nullptr;
    if (entrada && terminado) {
        entrada->base = entrada->cur = reinterpret_cast<const xmlChar*>(texto);
        entrada->end = entrada->base + tamanho;
        entrada->length = int(tamanho);
    }
    if (!entrada || inputPush(contexto, entrada) < 0) {
        if (entrada)
            xmlFreeInputStream(entrada);
        else if (bytes)
            xmlFreeParserInputBuffer(bytes);
        throw EVEVaDFeErro("Não há memória para ler o XML.");
    }
    contexto->userData = dono;
    xmlSwitchEncoding(contexto, XML_CHAR_ENCODING_UTF8);
    xmlCtxtUseOptions(contexto, XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
}

/// UTF-8 letters, each counted by its first byte.
inline int Letras(QByteArrayView trecho)
{
    return int(std::count_if(trecho.begin(), trecho.end(), [](char letra) { return (uchar(letra) & 0xC0) != 0x80; }));
}

/// How many bytes of its text the parser has read: its input's place, worked out here for a text read with no
/// converter (the UTF-8 that the gates give it), and by libxml2 for any other.
inline qsizetype BytesLidos(xmlParserCtxt* contexto)
{
    const xmlParserInput* entrada = contexto->input;
    if (!entrada || (entrada->buf && entrada->buf->encoder))
        return xmlByteConsumed(contexto);
    return qsizetype(entrada->consumed) + (entrada->cur - entrada->base);
}

/// Where the start tag that the parser has just given begins in `texto`, what it reads: the "<" before where it
/// stands, past the tag's name and attributes, in which no "<" may lie.
/// Told the length of the name as written, prefix and all, a tag that holds its name alone is known at once: the tag
/// runs at least that far back from where the parser stands, and its "<" is the only one in it.
inline qsizetype AberturaDaTag(xmlParserCtxt* contexto, const char* texto, qsizetype nomeEscrito = -1)
{
    qsizetype lugar = BytesLidos(contexto);
    if (const qsizetype justo = lugar - nomeEscrito - 1; nomeEscrito > 0 && justo >= 0 && texto[justo] == '<')
        return justo;
    while (lugar > 0 && texto[--lugar] != '<') {
    }
    return lugar;
}

/// Offsets turned into the file's lines and columns, walking forward, so that a file costs one pass however many
/// places it names.
class Lugares {
public:
    /// `colunasTrocadas` is what the text's first line gained when its declaration was written anew.
    Lugares(const QByteArray& texto, int colunasTrocadas) : texto_(texto), colunasTrocadas_(colunasTrocadas) {}

    Posicao Em(qsizetype lugar)
    {
        if (lugar < lugar_)
            lugar_ = 0, linha_ = 1, coluna_ = 1;
        const QByteArrayView trecho = QByteArrayView(texto_).sliced(lugar_, lugar - lugar_);
        if (const qsizetype quebras = trecho.count('\n')) {
            linha_ += int(quebras);
            coluna_ = 1 + Letras(trecho.sliced(trecho.lastIndexOf('\n') + 1));
        } else {
            coluna_ += Letras(trecho);
        }
        lugar_ = lugar;
        return {linha_, linha_ == 1 ? std::max(1, coluna_ - colunasTrocadas_) : coluna_};
    }

    /// The same for any place asked for later, each worked out from the text's start, holding the text meanwhile.
    DocumentoXml::Marcas::LugarNoArquivo SobDemanda() const
    {
        return
            [texto = texto_, colunas = colunasTrocadas_](qsizetype lugar) { return Lugares(texto, colunas).Em(lugar); };
    }

private:
    const QByteArray& texto_;
    int colunasTrocadas_;
    qsizetype lugar_ = 0;
    int linha_ = 1, coluna_ = 1;
};

} // namespace velvora::dfe
