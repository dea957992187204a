/*
 * Finds the root by scanning characters, without building a tree or checking that the text is well
 * formed. The search hops from one "<" to the next, passing over markup that is no element, and
 * the first real tag is read for its name and namespace declarations. Text cut short yields what
 * was read so far, or an empty tag.
 */
#include "dfe/xml/namespaces.h"

#include <algorithm>
#include <optional>

namespace velvora::dfe {
namespace {

constexpr qsizetype kAusente = -1;

bool Branco(char c)
{
    // Without the cast, bytes of accented letters would be negative where char is signed, and
    // would pass for blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool FimDeNome(char c)
{
    return Branco(c) || c == '>' || c == '/' || c == '=';
}

qsizetype DepoisDosBrancos(QByteArrayView texto, qsizetype lugar)
{
    while (lugar < texto.size() && Branco(texto[lugar]))
        ++lugar;
    return lugar;
}

/// Past the end of the markup that is no element and begins at `inicio`: a comment, a CDATA section, an
/// instruction or a declaration; kAusente when the markup at `inicio` is an element's tag.
qsizetype FimDoQueNaoEElemento(QByteArrayView texto, qsizetype inicio)
{
    const QByteArrayView resto = texto.sliced(inicio);
    const auto ate = [&](QByteArrayView fim) {
        const qsizetype achado = texto.indexOf(fim, inicio);
        // Markup left unclosed runs to the end of the text, so no root is found after it.
        return achado == kAusente ? texto.size() : achado + fim.size();
    };
    if (resto.startsWith("<!--"))
        return ate("-->");
    if (resto.startsWith("<![CDATA["))
        return ate("]]>");
    if (resto.startsWith("<?"))
        return ate("?>");
    // Tested last, since comments and CDATA sections also begin with "<!" but may hold a ">"
    // before their end.
    if (resto.startsWith("<!"))
        return ate(">");
    return kAusente;
}

/// The start tag at `inicio` with where it ends and whether it closes itself.
struct Abertura {
    TagDeAbertura tag;
    qsizetype fim = kAusente; ///< after ">"
    bool vazia = false;       ///< "<a/>"
    bool temPadrao = false;   ///< it declares the default namespace
    QByteArray padrao;
};

Abertura LerAbertura(QByteArrayView texto, qsizetype inicio)
{
    Abertura abertura;
    qsizetype i = inicio + 1;
    while (i < texto.size() && !FimDeNome(texto[i]))
        ++i;
    const QByteArrayView nome = texto.sliced(inicio + 1, i - inicio - 1);
    const qsizetype doisPontos = nome.indexOf(':');
    TagDeAbertura& tag = abertura.tag;
    tag.prefixo = doisPontos == kAusente ? QByteArray() : nome.first(doisPontos).toByteArray();
    // With no colon the position is -1, so the slice starts at 0 and takes the whole name; in
    // "cte:cteProc" it is 3, and the slice starts at 4.
    tag.nome = nome.sliced(doisPontos + 1).toByteArray();
    const QByteArray declaracaoDoPrefixo = "xmlns:" + tag.prefixo;

    while (i < texto.size()) {
        i = DepoisDosBrancos(texto, i);
        if (i >= texto.size() || texto[i] == '>' || texto[i] == '/')
            break;
        const qsizetype inicioDoNome = i;
        while (i < texto.size() && !FimDeNome(texto[i]))
            ++i;
        const QByteArrayView atributo = texto.sliced(inicioDoNome, i - inicioDoNome);
        i = DepoisDosBrancos(texto, i);
        if (atributo.isEmpty() || i >= texto.size() || texto[i] != '=') {
            // A stray "=" gives an empty name and must be stepped over, or the loop would never
            // advance; a name without a value has already moved past itself.
            i += atributo.isEmpty() ? 1 : 0;
            continue;
        }
        i = DepoisDosBrancos(texto, i + 1);
        if (i >= texto.size() || (texto[i] != '"' && texto[i] != '\''))
            break;
        const qsizetype fecha = texto.indexOf(texto[i], i + 1);
        if (fecha == kAusente)
            return abertura;
        const QByteArray valor = texto.sliced(i + 1, fecha - i - 1).toByteArray();
        // Jumping past the closing quote keeps a ">" or "/" inside a value from being taken for
        // the tag's end.
        i = fecha + 1;
        if (atributo == "xmlns") {
            abertura.temPadrao = true;
            abertura.padrao = valor;
        }
        // Only the declaration for the tag's own prefix counts: "cte:cteProc" takes its namespace
        // from "xmlns:cte" and ignores a plain "xmlns", which serves a name without prefix.
        if (atributo == (tag.prefixo.isEmpty() ? QByteArrayView("xmlns") : QByteArrayView(declaracaoDoPrefixo))) {
            tag.nameSpace = valor;
            tag.declaraNameSpace = true;
        }
    }
    const qsizetype fim = texto.indexOf('>', i);
    if (fim == kAusente)
        return abertura;
    abertura.fim = fim + 1;
    abertura.vazia = fim > inicio && texto[fim - 1] == '/';
    return abertura;
}

} // namespace

TagDeAbertura RaizDoDocumento(QByteArrayView texto)
{
    for (qsizetype i = texto.indexOf('<'); i != kAusente; i = texto.indexOf('<', i)) {
        const qsizetype fim = FimDoQueNaoEElemento(texto, i);
        if (fim == kAusente)
            return LerAbertura(texto, i).tag;
        // The next search resumes after the skipped markup, so a "<" inside a comment is not
        // mistaken for the root.
        i = fim;
    }
    return {};
}

} // namespace velvora::dfe
