/*
 * Cleans, pads, cuts and wraps text, with no state between calls but one table of unaccented
 * letters. The filters by kind of character share one copying routine. Filling with zeros, for
 * texts and numbers alike, ends in PreencherAEsquerda, whose `cortar` separates the family that
 * keeps a long value whole from the one that cuts it. The other exact widths rest on Qt's
 * justification with its truncation turned on, and the composed layouts, centred or spread, finish
 * in AjustarDireita to get their exact length.
 */
#include "base/texto.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velvora {
namespace {

template <typename Fica>
QString Filtrar(QStringView texto, Fica fica)
{
    // Sized as if all of the text stayed, then cut to what was really copied, so that the text is
    // not grown letter by letter.
    QString resultado(texto.size(), Qt::Uninitialized);
    const QChar* const fim = std::copy_if(texto.begin(), texto.end(), resultado.data(), fica);
    resultado.truncate(fim - resultado.constData());
    return resultado;
}

// `digitos` with `preenchimento` before it up to `largura`; a longer text is cut to its first characters when
// `cortar`, else kept whole.
template <typename Letra>
QString PreencherAEsquerda(const Letra* digitos, qsizetype tamanho, int largura, QChar preenchimento, bool cortar)
{
    // A negative width counts as 0 here, for a negative length would spoil the sizes below.
    if (cortar)
        tamanho = std::min<qsizetype>(tamanho, std::max(largura, 0));
    const qsizetype antes = std::max<qsizetype>(largura - tamanho, 0);
    QString resultado(antes + tamanho, Qt::Uninitialized);
    QChar* destino = std::fill_n(resultado.data(), antes, preenchimento);
    std::transform(digitos, digitos + tamanho, destino, [](Letra c) { return QChar(c); });
    return resultado;
}

QString NumeroAEsquerda(qint64 numero, int largura, bool cortar)
{
    // Room for the 20 characters of the lowest qint64, sign included, so the conversion always
    // fits.
    char digitos[24];
    const char* const fim = std::to_chars(std::begin(digitos), std::end(digitos), numero).ptr;
    return PreencherAEsquerda(static_cast<const char*>(digitos), fim - digitos, largura, '0', cortar);
}

QChar SemAcento(QChar letra)
{
    // Repeats because the letter that a decomposition begins with may carry an accent itself, as
    // the "â" within "ấ". The tag leaves compatibility forms such as "ª" as they are.
    while (letra.unicode() >= 0x80 && letra.isLetter() && letra.decompositionTag() == QChar::Canonical)
        letra = letra.decomposition().front();
    return letra;
}

} // namespace

bool SoDigitos(QStringView texto)
{
    // `all_of` is true of an empty text, hence the separate test.
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), EhDigito);
}

QString SomenteNumeros(QStringView texto)
{
    return Filtrar(texto, EhDigito);
}

QString SomenteAlfanumericos(QStringView texto)
{
    // Without the ASCII bound, isLetterOrNumber would also let in "é" and the digits of other
    // scripts.
    return Filtrar(texto, [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
}

QString TirarAcentos(QStringView texto)
{
    // The letters of the Latin blocks, where nearly every accent lies, from a table made once: their decomposition
    // would make a text of its own for each.
    constexpr char16_t latinas = 0x250;
    static const auto tabela = [] {
        std::array<char16_t, latinas> letras{};
        for (char16_t letra = 0; letra < latinas; ++letra)
            letras[letra] = SemAcento(QChar(letra)).unicode();
        return letras;
    }();
    QString resultado(texto.size(), Qt::Uninitialized);
    // One unit gives one unit, so the length and the columns hold. An accent written as a
    // combining mark of its own is no letter and stays.
    std::transform(texto.begin(), texto.end(), resultado.begin(), [](QChar letra) {
        return letra.unicode() < latinas ? QChar(tabela[letra.unicode()]) : SemAcento(letra);
    });
    return resultado;
}

QString ApararDireita(QStringView texto)
{
    // Unlike trimmed(), this also takes control characters such as NUL, and leaves a no-break
    // space (U+00A0) in place.
    while (!texto.isEmpty() && texto.back().unicode() <= ' ')
        texto.chop(1);
    return texto.toString();
}

QString Aparar(QStringView texto)
{
    // Only the view shrinks here; the one copy is made by ApararDireita.
    while (!texto.isEmpty() && texto.front().unicode() <= ' ')
        texto = texto.sliced(1);
    return ApararDireita(texto);
}

QString ControlesParaEspacos(QString texto)
{
    for (QChar& c : texto)
        if (c.unicode() < ' ' || c.unicode() == 0x7F)
            c = ' ';
    return texto;
}

QString EntreAspas(QString texto)
{
    // The inner quotes are doubled before the outer pair goes on, or that pair would be doubled
    // too.
    return '"' + texto.replace('"', "\"\"") + '"';
}

QString CampoDeLista(QString texto)
{
    return texto.replace('|', ' ').replace('\r', ' ').replace('\n', ' ');
}

QString RetiraAtalho(QString legenda)
{
    return legenda.remove('&');
}

QString EscaparXml(QStringView texto)
{
    // The apostrophe, which toHtmlEscaped leaves alone, comes last: replaced first, the "&" of its
    // own escape would be escaped again.
    return texto.toString().toHtmlEscaped().replace('\'', "&#39;");
}

QString ZerosEsquerda(const QString& texto, int largura)
{
    const QStringView aparado = QStringView(texto).trimmed();
    // When trimming took nothing off, the text itself goes back and shares its data instead of
    // being copied.
    if (aparado.size() >= largura)
        return aparado.size() == texto.size() ? texto : aparado.toString();
    return PreencherAEsquerda(aparado.data(), aparado.size(), largura, '0', false);
}

QString ZerosEsquerda(qint64 numero, int largura)
{
    return NumeroAEsquerda(numero, largura, false);
}

QString CompletaEspacos(const QString& texto, Lado lado, int largura)
{
    // Filling on the left pushes the text to the right, hence the crossed names.
    return lado == Lado::Esquerda ? texto.rightJustified(largura) : texto.leftJustified(largura);
}

QString AjustarDireita(const QString& texto, int largura, QChar preenchimento)
{
    return texto.leftJustified(std::max(largura, 0), preenchimento, true);
}

QString AjustarEsquerda(const QString& texto, int largura, QChar preenchimento)
{
    return texto.rightJustified(std::max(largura, 0), preenchimento, true);
}

QString AjustarCentro(const QString& texto, int largura, QChar preenchimento)
{
    // Half of the free columns, rounded down, goes before the text and AjustarDireita fills the
    // rest: "abc" in 6 gets one before and two after.
    const qsizetype margem = std::max<qsizetype>(largura - texto.size(), 0) / 2;
    return AjustarDireita(QString(margem, preenchimento) + texto, largura, preenchimento);
}

QString AjustarZeros(const QString& texto, int largura)
{
    const QStringView aparado = QStringView(texto).trimmed();
    // Only an exact fit may go back as it is; a longer text must still be cut below, "12345" in 3
    // becoming "123".
    if (aparado.size() == largura)
        return aparado.size() == texto.size() ? texto : aparado.toString();
    return PreencherAEsquerda(aparado.data(), aparado.size(), largura, '0', true);
}

QString AjustarZeros(qint64 numero, int largura)
{
    return NumeroAEsquerda(numero, largura, true);
}

QString PreencheInterrogacao(const QString& texto, int largura)
{
    return AjustarDireita(texto, largura, '?');
}

QString Espalhar(const QStringList& partes, int largura, QChar preenchimento)
{
    qsizetype sobra = std::max<qsizetype>(largura - partes.join("").size(), 0);
    QString linha = partes.value(0);
    for (qsizetype i = 1; i < partes.size(); ++i) {
        // Each gap takes its share of what is still free, so the remainder of the division goes to
        // the later gaps: three parts of one letter in 10 columns leave 7, shared as 7 / 2 = 3 and
        // then 4 / 1 = 4.
        const qsizetype vao = sobra / (partes.size() - i);
        sobra -= vao;
        linha += QString(vao, preenchimento) + partes[i];
    }
    // Fills after a lone part, which has no gap, and cuts parts that are too long together.
    return AjustarDireita(linha, largura, preenchimento);
}

QString RetornaParteTexto(const QString& texto, QChar separador, int posicao)
{
    const QStringList partes = texto.split(separador);
    // `split` gives at least one part even for an empty text, so `last` always has one to return.
    // A position of 0 or less gets the last part too.
    return partes.value(posicao - 1, partes.last());
}

QStringList SepararLinhas(QStringView texto)
{
    QStringList linhas;
    ParaCadaLinha(texto, [&](QStringView linha) { linhas << linha.toString(); });
    return linhas;
}

QStringList QuebrarLinhas(QStringView texto, int largura)
{
    // With a width of 0 the loop below would take nothing off and never end.
    largura = std::max(largura, 1);
    QStringList linhas;
    for (const QString& paragrafo : SepararLinhas(texto)) {
        QStringView resto = paragrafo;
        // Runs once even for an empty paragraph, which so keeps its blank line.
        do {
            // The search starts one past the last column, since a blank there still leaves a full
            // line before it: "abc de" in 3 gives "abc" and "de". A blank at 0 does not count, as
            // it would make an empty line.
            const qsizetype espaco = resto.size() > largura ? resto.lastIndexOf(' ', largura) : -1;
            linhas << resto.left(espaco > 0 ? espaco : largura).toString();
            resto = resto.mid(espaco > 0 ? espaco + 1 : largura);
        } while (!resto.isEmpty());
    }
    return linhas;
}

QString Embaralha(QStringView texto, quint8 chave)
{
    QString resultado;
    // Only the low byte of each character is used, so the way back holds for text up to U+00FF.
    for (QChar c : texto)
        resultado += QChar(c.cell() ^ chave);
    return resultado;
}

} // namespace velvora
