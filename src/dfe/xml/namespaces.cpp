#include "dfe/xml/namespaces.h"

#include <algorithm>
#include <optional>

namespace velvora::dfe {
namespace {

constexpr qsizetype kAusente = -1;

bool Branco(char c)
{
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
        return achado == kAusente ? texto.size() : achado + fim.size();
    };
    if (resto.startsWith("<!--"))
        return ate("-->");
    if (resto.startsWith("<![CDATA["))
        return ate("]]>");
    if (resto.startsWith("<?"))
        return ate("?>");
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
        i = fecha + 1;
        if (atributo == "xmlns") {
            abertura.temPadrao = true;
            abertura.padrao = valor;
        }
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

/// Whether every element right inside `conteudo` is unprefixed and declares its default namespace, so that the
/// default of the element around it does not reach them.
bool FilhosDeclaramONameSpace(QByteArrayView conteudo)
{
    int profundidade = 0;
    for (qsizetype i = conteudo.indexOf('<'); i != kAusente && i < conteudo.size(); i = conteudo.indexOf('<', i)) {
        if (const qsizetype fim = FimDoQueNaoEElemento(conteudo, i); fim != kAusente) {
            i = fim;
            continue;
        }
        if (conteudo.sliced(i).startsWith("</")) {
            --profundidade;
            ++i;
            continue;
        }
        const Abertura filho = LerAbertura(conteudo, i);
        if (filho.fim == kAusente)
            return false;
        if (profundidade == 0 && (!filho.tag.prefixo.isEmpty() || !filho.temPadrao))
            return false;
        profundidade += filho.vazia ? 0 : 1;
        i = filho.fim;
    }
    return true;
}

/// The wrapper at `inicio` written as the plain one, or nothing when that would change what a name means.
std::optional<QByteArray> Desprefixado(QByteArrayView texto, qsizetype inicio, QByteArrayView nameSpace)
{
    const Abertura abertura = LerAbertura(texto, inicio);
    const TagDeAbertura& tag = abertura.tag;
    if (abertura.fim == kAusente || abertura.vazia || !tag.declaraNameSpace || tag.nameSpace != nameSpace)
        return std::nullopt;
    const QByteArray prefixado = tag.prefixo + ':' + tag.nome;
    const QByteArray fechamento = "</" + prefixado + '>';
    const qsizetype fim = texto.indexOf(fechamento, abertura.fim);
    if (fim == kAusente)
        return std::nullopt;
    const QByteArrayView conteudo = texto.sliced(abertura.fim, fim - abertura.fim);
    if (conteudo.contains("<" + tag.prefixo + ':') || (abertura.temPadrao && abertura.padrao != nameSpace) ||
        (!abertura.temPadrao && !FilhosDeclaramONameSpace(conteudo)))
        return std::nullopt;

    // The attributes as written, less the prefix's declaration, which the default one replaces.
    QByteArray atributos =
        texto.sliced(inicio + 1 + prefixado.size(), abertura.fim - inicio - 1 - prefixado.size()).toByteArray();
    const QByteArray declaracao = "xmlns:" + tag.prefixo;
    for (qsizetype lugar = atributos.indexOf(declaracao); lugar != kAusente;
         lugar = atributos.indexOf(declaracao, lugar + 1)) {
        const qsizetype igual = DepoisDosBrancos(atributos, lugar + declaracao.size());
        if (igual >= atributos.size() || atributos[igual] != '=' || !Branco(atributos[lugar - 1]))
            continue;
        const qsizetype abre = DepoisDosBrancos(atributos, igual + 1);
        const qsizetype fecha = abre < atributos.size() && (atributos[abre] == '"' || atributos[abre] == '\'')
                                    ? atributos.indexOf(atributos[abre], abre + 1)
                                    : kAusente;
        if (fecha == kAusente)
            return std::nullopt;
        atributos.remove(lugar - 1, fecha - lugar + 2);
        break;
    }
    if (atributos.contains(tag.prefixo + ':'))
        return std::nullopt;
    const QByteArray padrao = abertura.temPadrao ? QByteArray() : " xmlns=\"" + nameSpace.toByteArray() + '"';
    return '<' + tag.nome + padrao + atributos + conteudo.toByteArray() + "</" + tag.nome + '>' +
           texto.sliced(fim + fechamento.size()).toByteArray();
}

} // namespace

TagDeAbertura RaizDoDocumento(QByteArrayView texto)
{
    for (qsizetype i = texto.indexOf('<'); i != kAusente; i = texto.indexOf('<', i)) {
        const qsizetype fim = FimDoQueNaoEElemento(texto, i);
        if (fim == kAusente)
            return LerAbertura(texto, i).tag;
        i = fim;
    }
    return {};
}

QByteArray SemPrefixoNosInvolucros(const QByteArray& texto, const QByteArrayList& nomes, QByteArrayView nameSpace)
{
    if (!texto.contains("xmlns:"))
        return texto;
    QByteArray resultado = texto;
    for (const QByteArray& nome : nomes) {
        const QByteArray sufixo = ':' + nome;
        for (qsizetype lugar = resultado.indexOf(sufixo); lugar != kAusente;
             lugar = resultado.indexOf(sufixo, lugar + 1)) {
            const qsizetype depois = lugar + sufixo.size();
            const qsizetype abre = resultado.lastIndexOf('<', lugar);
            if (abre == kAusente || depois >= resultado.size() ||
                !(Branco(resultado[depois]) || resultado[depois] == '>'))
                continue;
            const QByteArrayView prefixo = QByteArrayView(resultado).sliced(abre + 1, lugar - abre - 1);
            if (prefixo.isEmpty() || prefixo.startsWith('/') ||
                std::ranges::any_of(prefixo, [](char c) { return Branco(c) || c == '>' || c == ':'; }))
                continue;
            if (const std::optional<QByteArray> plano = Desprefixado(resultado, abre, nameSpace))
                resultado = resultado.first(abre) + *plano;
        }
    }
    return resultado;
}

QByteArray PrefixoDoNameSpace(QByteArrayView texto, QByteArrayView nameSpace)
{
    constexpr QByteArrayView declaracao = "xmlns:";
    for (qsizetype lugar = texto.indexOf(declaracao); lugar != kAusente; lugar = texto.indexOf(declaracao, lugar + 1)) {
        qsizetype fim = lugar + declaracao.size();
        while (fim < texto.size() && !FimDeNome(texto[fim]))
            ++fim;
        const QByteArrayView prefixo = texto.sliced(lugar + declaracao.size(), fim - lugar - declaracao.size());
        const qsizetype abre = DepoisDosBrancos(texto, DepoisDosBrancos(texto, fim) + 1);
        if (prefixo.isEmpty() || abre >= texto.size() || (texto[abre] != '"' && texto[abre] != '\''))
            continue;
        const qsizetype fecha = texto.indexOf(texto[abre], abre + 1);
        if (fecha == kAusente || texto.sliced(abre + 1, fecha - abre - 1) != nameSpace)
            continue;
        if (texto.contains("<" + prefixo.toByteArray() + ':'))
            return prefixo.toByteArray();
    }
    return {};
}

} // namespace velvora::dfe
