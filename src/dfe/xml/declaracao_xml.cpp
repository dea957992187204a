/*
 * Decides which encoding the bytes of an XML document are in, checks them against it and gives
 * back the text in UTF-8 together with its declaration. DecidirBytes first asks whether the bytes
 * show UTF-16, by a mark or by "<?", and if so hands them to DeUtf16. Otherwise it reads the
 * declaration from the bytes as they stand and lets the name found there choose the check and the
 * conversion. LerDeclaracao serves both paths: it finds the declaration, has Gramatica parse it
 * and looks for another one out of place. What is refused goes through Recusar, which throws with
 * line and column, so a function here that returns has accepted its text.
 */
#include "dfe/xml/declaracao_xml.h"

#include "base/pagina_de_codigo.h"
#include "dfe/erro.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velvora::dfe {
namespace {

// Its size is three, without the literal's closing null, and is used as the offset of what follows
// the mark.
constexpr QByteArrayView kMarcaUtf8 = "\xEF\xBB\xBF";

/// The encodings whose bytes are checked here, by the names that a declaration may give them.
enum class Codificacao { Utf8, Ascii, Latin1, Windows1252, Utf16, Outra };

// Compares without regard to case: "ISO-8859-1" is lowered and found as Latin1. A name not in the
// table, the empty one included, gives Outra, so callers deal with an empty name before they ask.
Codificacao PeloNome(QByteArrayView nome)
{
    const QByteArray minusculo = nome.toByteArray().toLower();
    struct Nome {
        const char* nome;
        Codificacao codificacao;
    };
    // The entries have to be in lower case, since the name is lowered before it is compared with
    // them.
    static constexpr Nome kNomes[] = {
        {"utf-8", Codificacao::Utf8},         {"utf8", Codificacao::Utf8},
        {"us-ascii", Codificacao::Ascii},     {"ascii", Codificacao::Ascii},
        {"iso-8859-1", Codificacao::Latin1},  {"iso_8859-1", Codificacao::Latin1},
        {"latin1", Codificacao::Latin1},      {"windows-1252", Codificacao::Windows1252},
        {"cp1252", Codificacao::Windows1252}, {"utf-16", Codificacao::Utf16},
        {"utf-16le", Codificacao::Utf16},     {"utf-16be", Codificacao::Utf16},
    };
    const auto achado = std::ranges::find_if(kNomes, [&](const Nome& n) { return minusculo == n.nome; });
    return achado == std::end(kNomes) ? Codificacao::Outra : achado->codificacao;
}

/// A place in the text as an editor shows it: each UTF-8 letter counted once, each other byte once.
struct Lugar {
    int linha = 1, coluna = 1;
};

// `fim` is an offset into `texto`, at most its size; the place is that of the byte at `fim`,
// reckoned from the bytes before it.
Lugar LugarDe(QByteArrayView texto, qsizetype fim)
{
    Lugar lugar;
    const QByteArrayView antes = texto.first(fim);
    const qsizetype quebra = antes.lastIndexOf('\n');
    lugar.linha = 1 + int(antes.count('\n'));
    // With no line break before the place, `quebra` is -1 and the slice starts at 0, the whole of
    // the first line.
    const QByteArrayView linha = antes.sliced(quebra + 1);
    // Bytes of the form 10xxxxxx continue a letter and are left out. For "<a>é", the bytes 3C 61
    // 3E C3 A9, with `fim` at 5, four are counted and the column is 5. Of the mark EF BB BF only
    // EF is counted, hence the single step back below.
    lugar.coluna = 1 + int(std::ranges::count_if(linha, [](char c) { return (uchar(c) & 0xC0) != 0x80; }));
    // A byte-order mark is no letter that an editor shows.
    if (lugar.linha == 1 && fim >= kMarcaUtf8.size() && texto.startsWith(kMarcaUtf8))
        --lugar.coluna;
    return lugar;
}

// Never returns, which is why callers go on as if the condition they tested could no longer hold,
// and why switch cases that end in it have no break.
[[noreturn]] void Recusar(QByteArrayView texto, qsizetype onde, const QString& motivo)
{
    const Lugar lugar = LugarDe(texto, onde);
    // The reason is put in last because it may quote the document: a "%1" or "%2" inside it would
    // otherwise be filled by a later arg().
    throw EVEVaDFeErro(QString("XML inválido: Linha %1, coluna %2: %3").arg(lugar.linha).arg(lugar.coluna).arg(motivo));
}

// The four blanks of XML's grammar. isspace() would also take form feed and vertical tab, which
// XML does not count as blanks.
bool Branco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Reads a declaration by its grammar, one piece after the other.
class Gramatica {
public:
    // `inicio` must be a place for which EhDeclaracao was true: Ler steps over "<?xml" without
    // looking at it again. Places are offsets into the whole text, a mark included, so they can go
    // straight to Recusar.
    Gramatica(QByteArrayView texto, qsizetype inicio) : texto_(texto), lugar_(inicio) {}

    DeclaracaoXml Ler()
    {
        DeclaracaoXml declaracao;
        lugar_ += 5; // "<?xml"
        const bool antesDaVersao = Brancos();
        const QByteArrayView nome = Nome();
        // An absent name comes back empty and is refused here too, as in "<?xml?>". Taking the
        // name's size off the place points the error at where the name begins.
        if (nome != "version" || !antesDaVersao)
            Recusar(texto_, lugar_ - nome.size(), "a declaração XML não começa pela versão (version).");
        declaracao.versao = Valor("version");
        if (!VersaoValida(declaracao.versao))
            Recusar(
                texto_, lugar_,
                QString(R"(a versão "%1" da declaração XML não é 1.x.)").arg(QString::fromLatin1(declaracao.versao)));
        bool comCodificacao = false, comStandalone = false;
        // Each attribute is tried once, in the order that XML fixes. With standalone written
        // before encoding, the first turn finds nothing, the second reads standalone, and the
        // encoding left over fails the test for "?>" below.
        for (const char* atributo : {"encoding", "standalone"}) {
            const qsizetype antes = lugar_;
            if (!Brancos() || !texto_.sliced(lugar_).startsWith(atributo)) {
                // The blanks just passed are given back, since the next turn, too, requires at
                // least one before its attribute. Without this, a declaration with standalone and
                // no encoding would be refused.
                lugar_ = antes;
                continue;
            }
            lugar_ += qsizetype(qstrlen(atributo));
            (*atributo == 'e' ? comCodificacao : comStandalone) = true;
            (*atributo == 'e' ? declaracao.codificacao : declaracao.standalone) = Valor(atributo);
            // Just past the closing quote; later complaints about the declared encoding are placed
            // here.
            if (*atributo == 'e')
                declaracao.depoisDaCodificacao = lugar_;
        }
        // An encoding or standalone written is never empty: XML's grammar gives each at least one letter.
        if (comCodificacao && !NomeDeCodificacao(declaracao.codificacao))
            Recusar(texto_, lugar_,
                    QString(R"(o nome de codificação "%1" da declaração XML não é válido.)")
                        .arg(QString::fromLatin1(declaracao.codificacao)));
        if (comStandalone && declaracao.standalone != "yes" && declaracao.standalone != "no")
            Recusar(texto_, lugar_,
                    QString(R"(o standalone "%1" da declaração XML não é "yes" nem "no".)")
                        .arg(QString::fromUtf8(declaracao.standalone)));
        Brancos();
        if (!texto_.sliced(lugar_).startsWith("?>"))
            Recusar(texto_, lugar_,
                    "a declaração XML tem, depois da versão, da codificação e do standalone, nessa ordem, algo que "
                    "não termina nela com \"?>\".");
        // The first byte after "?>", from which LerDeclaracao goes on to look for a second
        // declaration.
        declaracao.fim = lugar_ + 2;
        return declaracao;
    }

private:
    // Tells whether at least one blank was passed, which matters where the grammar demands a
    // separator; elsewhere the answer is ignored because blanks are optional.
    bool Brancos()
    {
        const qsizetype antes = lugar_;
        while (lugar_ < texto_.size() && Branco(texto_[lugar_]))
            ++lugar_;
        return lugar_ > antes;
    }

    QByteArrayView Nome()
    {
        const qsizetype inicio = lugar_;
        while (lugar_ < texto_.size() && QChar::isLetter(uchar(texto_[lugar_])))
            ++lugar_;
        return texto_.sliced(inicio, lugar_ - inicio);
    }

    /// `= "valor"`, with blanks about the sign and either quote.
    QByteArray Valor(const char* atributo)
    {
        Brancos();
        if (lugar_ >= texto_.size() || texto_[lugar_] != '=')
            Recusar(texto_, lugar_, QString("falta o '=' depois de %1 na declaração XML.").arg(atributo));
        ++lugar_;
        Brancos();
        // At the end of the text this is 0, which is neither quote, so the test below refuses it
        // without reading past the end.
        const char aspa = lugar_ < texto_.size() ? texto_[lugar_] : 0;
        if (aspa != '"' && aspa != '\'')
            Recusar(texto_, lugar_, QString("o valor de %1 na declaração XML não está entre aspas.").arg(atributo));
        // The value must close with the quote that opened it, so the other kind may stand inside.
        const qsizetype fim = texto_.indexOf(aspa, lugar_ + 1);
        const qsizetype fimDaDeclaracao = texto_.indexOf("?>", lugar_);
        // A quote beyond the "?>" belongs to the document, not to the declaration. In `<?xml
        // version="1.0?><a b="x"/>` the next quote found is the one after `b=`, and the value is
        // refused instead of swallowing the markup between.
        if (fim < 0 || (fimDaDeclaracao >= 0 && fim > fimDaDeclaracao))
            Recusar(texto_, lugar_, QString("o valor de %1 na declaração XML não termina.").arg(atributo));
        const QByteArray valor = texto_.sliced(lugar_ + 1, fim - lugar_ - 1).toByteArray();
        lugar_ = fim + 1;
        return valor;
    }

    static bool VersaoValida(QByteArrayView versao)
    {
        // At least one digit must follow the dot: "1.0" and "1.10" pass, "1." and "2.0" do not.
        return versao.size() > 2 && versao.startsWith("1.") &&
               std::ranges::all_of(versao.sliced(2), [](char c) { return c >= '0' && c <= '9'; });
    }

    static bool NomeDeCodificacao(QByteArrayView nome)
    {
        // Letters are compared by range so that only ASCII ones count, whatever the locale.
        const auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        return !nome.isEmpty() && letra(nome.front()) && std::ranges::all_of(nome.sliced(1), [&](char c) {
            return letra(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        });
    }

    QByteArrayView texto_;
    qsizetype lugar_;
};

/// Whether an instruction that begins at `lugar` is a declaration: its target is "xml" alone.
bool EhDeclaracao(QByteArrayView texto, qsizetype lugar)
{
    const QByteArrayView resto = texto.sliced(lugar);
    // The size is tested first, so that the sixth byte can be read. That byte keeps
    // "<?xml-stylesheet" out, while "<?xml?>" counts as a declaration and is left for Gramatica to
    // refuse.
    return resto.size() > 5 && resto.startsWith("<?xml") && (Branco(resto[5]) || resto.sliced(5).startsWith("?>"));
}

/// A declaration that stands after a comment or an instruction at the head of the text: where it is, or -1.
qsizetype DeclaracaoForaDoLugar(QByteArrayView texto, qsizetype lugar)
{
    // Steps over blanks, comments and instructions until something else comes, such as the root
    // element or a DOCTYPE; nothing after that is searched. A "<?xml" inside a comment is not
    // found, because the comment is skipped whole.
    while (lugar < texto.size()) {
        if (Branco(texto[lugar])) {
            ++lugar;
            continue;
        }
        const QByteArrayView resto = texto.sliced(lugar);
        const char* fecho = resto.startsWith("<!--") ? "-->" : resto.startsWith("<?") ? "?>" : nullptr;
        if (!fecho)
            return -1;
        if (EhDeclaracao(texto, lugar))
            return lugar;
        // For an instruction, starting two bytes on keeps the "?" of "<?" from also serving as the
        // one in "?>".
        const qsizetype fim = texto.indexOf(fecho, lugar + 2);
        // With no end to the comment or instruction there is nothing further to step to; -1 says
        // only that no declaration was found, not that the text is well formed.
        if (fim < 0)
            return -1;
        lugar = fim + qsizetype(qstrlen(fecho));
    }
    return -1;
}

/// Where the first byte lies that does not begin or continue a UTF-8 letter as Unicode allows; -1 when all do.
qsizetype ForaDoUtf8(QByteArrayView texto)
{
    const auto* bytes = reinterpret_cast<const uchar*>(texto.data());
    const qsizetype tamanho = texto.size();
    for (qsizetype i = 0; i < tamanho;) {
        // Most of a document is ASCII, passed over sixty-four bytes at a time where the processor can, and eight
        // at a time up to the first byte that is not.
#if defined(__SSE2__)
        for (; i + 64 <= tamanho; i += 64) {
            // The loads are the unaligned kind, as `i` may be any offset after a letter of several
            // bytes.
            const auto* bloco = reinterpret_cast<const __m128i*>(bytes + i);
            const __m128i juntos = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(bloco), _mm_loadu_si128(bloco + 1)),
                                                _mm_or_si128(_mm_loadu_si128(bloco + 2), _mm_loadu_si128(bloco + 3)));
            // Joined by OR, the four blocks show a high bit if any of their 64 bytes has one. The
            // block is then left to the slower steps below, which find the exact byte.
            if (_mm_movemask_epi8(juntos) != 0)
                break;
        }
#endif
        constexpr uint64_t kBitsAltos = 0x8080808080808080ULL;
        uint64_t oito = 0;
        // The copy through memcpy allows any alignment; the comma lets it run before each test,
        // and only after the bound has been checked.
        while (i + 8 <= tamanho && (std::memcpy(&oito, bytes + i, 8), (oito & kBitsAltos) == 0))
            i += 8;
        if (i == tamanho)
            break;
        const uchar primeiro = bytes[i];
        if (primeiro < 0x80) {
            ++i;
            continue;
        }
        // How many bytes must follow the first, and the range allowed for the second. The second
        // byte alone has a range that varies with the first; a third or fourth is always 80 to BF.
        int seguintes = 0;
        uchar menor = 0x80, maior = 0xBF;
        // C0 and C1 could only begin overlong forms, so they fall to the refusal below, as do a
        // continuation byte with no beginning and F5 to FF.
        if (primeiro >= 0xC2 && primeiro <= 0xDF)
            seguintes = 1;
        else if (primeiro >= 0xE0 && primeiro <= 0xEF) {
            seguintes = 2;
            menor = primeiro == 0xE0 ? 0xA0 : 0x80; // no overlong form
            maior = primeiro == 0xED ? 0x9F : 0xBF; // no surrogate
        } else if (primeiro >= 0xF0 && primeiro <= 0xF4) {
            seguintes = 3;
            menor = primeiro == 0xF0 ? 0x90 : 0x80;
            // F4 8F BF BF is U+10FFFF, the last code point; a second byte above 8F would go past
            // it.
            maior = primeiro == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // A letter cut off by the end of the text. With E2 82 as the last two bytes, `seguintes`
        // is 2 and i + 2 equals the size, so the place of E2 is returned. Here and below, the
        // place given is that of the letter's first byte, even when a later one is at fault.
        if (i + seguintes >= tamanho)
            return i;
        if (bytes[i + 1] < menor || bytes[i + 1] > maior)
            return i;
        for (int j = 2; j <= seguintes; ++j) {
            if (bytes[i + j] < 0x80 || bytes[i + j] > 0xBF)
                return i;
        }
        i += seguintes + 1;
    }
    return -1;
}

/// Whole 16-bit units, each surrogate in its pair; where the first unit out of place lies in the text, or -1.
qsizetype ForaDoUtf16(QByteArrayView texto, bool menorPrimeiro)
{
    // True when the unit just read was a high surrogate, so that the next one has to be a low one.
    bool esperaBaixo = false;
    qsizetype lugar = 0;
    for (; lugar + 1 < texto.size(); lugar += 2) {
        const uchar a = uchar(texto[lugar]), b = uchar(texto[lugar + 1]);
        // The bytes 3C 00 give 0x003C, "<", with the lesser byte first; 00 3C give the same with
        // the greater first.
        const char16_t unidade = menorPrimeiro ? char16_t(a | b << 8) : char16_t(b | a << 8);
        const bool alto = unidade >= 0xD800 && unidade <= 0xDBFF, baixo = unidade >= 0xDC00 && unidade <= 0xDFFF;
        // The two differ in two cases: a high surrogate with no low one after it, where the fault
        // lies in the unit before, and a low one with no high before it, where it lies in this
        // unit.
        if (esperaBaixo != baixo)
            return esperaBaixo ? lugar - 2 : lugar;
        esperaBaixo = alto;
    }
    if (esperaBaixo)
        return lugar - 2;
    // An odd byte left at the end is no whole unit: with five bytes the loop stops at 4, and 4 is
    // returned.
    return lugar < texto.size() ? lugar : -1;
}

/// How a text in UTF-16 shows it: by its mark, or by its first two letters, "<?", which a declaration begins with.
enum class Utf16 { Nao, MarcaMenorPrimeiro, MarcaMaiorPrimeiro, MenorPrimeiro, MaiorPrimeiro };

Utf16 FormaUtf16(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16::MarcaMenorPrimeiro;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16::MarcaMaiorPrimeiro;
    // The length is given because the literal holds null bytes, at which a view made from it alone
    // would end. Without a mark, only a text that begins with "<?" is recognised; one that begins
    // with "<a" gives Nao.
    if (bytes.startsWith(QByteArrayView("<\0?\0", 4)))
        return Utf16::MenorPrimeiro;
    if (bytes.startsWith(QByteArrayView("\0<\0?", 4)))
        return Utf16::MaiorPrimeiro;
    return Utf16::Nao;
}

TextoDecidido DeUtf16(const QByteArray& bytes, Utf16 forma)
{
    const bool marca = forma == Utf16::MarcaMenorPrimeiro || forma == Utf16::MarcaMaiorPrimeiro;
    const bool menorPrimeiro = forma == Utf16::MarcaMenorPrimeiro || forma == Utf16::MenorPrimeiro;
    const QByteArrayView unidades = QByteArrayView(bytes).sliced(marca ? 2 : 0);
    // Checked before the conversion, since the decoder would put replacement characters in place
    // of bad units and the place of the fault would be lost.
    if (const qsizetype fora = ForaDoUtf16(unidades, menorPrimeiro); fora >= 0) {
        // Placed in the letters before it, as an editor that reads UTF-16 shows them.
        const QByteArray antes = QStringDecoder(menorPrimeiro ? QStringConverter::Utf16LE : QStringConverter::Utf16BE)
                                     .decode(unidades.first(fora))
                                     .
                                     operator QString()
                                     .toUtf8();
        Recusar(antes, antes.size(),
                marca ? QString("o texto começa com a marca de ordem do UTF-16, mas tem bytes que não formam letras "
                                "dessa codificação.")
                      : QString("o texto está em UTF-16, pelas suas primeiras letras, mas tem bytes que não formam "
                                "letras dessa codificação."));
    }
    // A second mark, right after the first, is kept to be refused.
    QStringDecoder decodificador(menorPrimeiro ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                                 QStringConverter::Flag::ConvertInitialBom);
    TextoDecidido decidido;
    decidido.utf8 = QString(decodificador(unidades)).toUtf8();
    // The first mark was cut off above, so one found here is the second, now turned into the UTF-8
    // form EF BB BF.
    if (decidido.utf8.startsWith(kMarcaUtf8))
        Recusar(decidido.utf8, 0, "o texto tem duas marcas de ordem; o XML só admite uma, no começo.");
    decidido.declaracao = LerDeclaracao(decidido.utf8);
    const QByteArray& nome = decidido.declaracao.codificacao;
    // From here on, places are offsets into the converted text, which is therefore the one handed
    // to Recusar. With a mark, a declaration that names no encoding is accepted, and so is having
    // no declaration.
    if (!nome.isEmpty() && PeloNome(nome) != Codificacao::Utf16)
        Recusar(decidido.utf8, decidido.declaracao.depoisDaCodificacao,
                QString(R"(o texto está em UTF-16, %1, mas declara "%2".)")
                    .arg(marca ? "pela sua marca de ordem" : "pelas suas primeiras letras", QString::fromLatin1(nome)));
    if (!marca && nome.isEmpty())
        Recusar(decidido.utf8, 0,
                "o texto está em UTF-16, pelas suas primeiras letras, sem a marca de ordem, e a declaração não diz "
                "essa codificação.");
    return decidido;
}

// For E9 the number gives "0xe9", raising the case gives "0XE9", and the last step restores the
// small x: "0xE9".
QString Byte(QByteArrayView texto, qsizetype lugar)
{
    return QString("0x%1").arg(uchar(texto[lugar]), 2, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
}

} // namespace

// Takes any text whose declaration is readable as ASCII, so it can run on raw bytes before their
// encoding is known. A text with no declaration gives an empty one; a malformed or misplaced one
// throws.
DeclaracaoXml LerDeclaracao(QByteArrayView texto)
{
    // The mark is skipped but not cut away, so `fim` and `depoisDaCodificacao` count it.
    const qsizetype marca = texto.startsWith(kMarcaUtf8) ? kMarcaUtf8.size() : 0;
    qsizetype inicio = marca;
    while (inicio < texto.size() && Branco(texto[inicio]))
        ++inicio;
    if (EhDeclaracao(texto, inicio)) {
        const DeclaracaoXml declaracao = Gramatica(texto, inicio).Ler();
        // A text has one declaration, before everything else.
        if (const qsizetype segunda = DeclaracaoForaDoLugar(texto, declaracao.fim); segunda >= 0)
            Recusar(texto, segunda, "o texto tem uma segunda declaração <?xml ?>; o XML só admite uma, no começo.");
        return declaracao;
    }
    if (const qsizetype fora = DeclaracaoForaDoLugar(texto, inicio); fora >= 0)
        Recusar(texto, fora,
                "a declaração <?xml ?> só pode estar no começo do documento, e há antes dela um comentário ou uma "
                "instrução.");
    return {};
}

TextoDecidido DecidirBytes(const QByteArray& bytes)
{
    // Asked first, because in UTF-16 a null byte stands beside each ASCII letter and LerDeclaracao
    // would not recognise "<?xml" in it.
    if (const Utf16 forma = FormaUtf16(bytes); forma != Utf16::Nao)
        return DeUtf16(bytes, forma);
    const bool marcaUtf8 = bytes.startsWith(kMarcaUtf8);
    if (marcaUtf8 && QByteArrayView(bytes).sliced(kMarcaUtf8.size()).startsWith(kMarcaUtf8))
        Recusar(bytes, kMarcaUtf8.size(), "o texto tem duas marcas de ordem; o XML só admite uma, no começo.");
    // The text starts out as the bytes themselves. That is already the answer for UTF-8 and ASCII,
    // a UTF-8 mark included; the other accepted encodings replace it below.
    TextoDecidido decidido{bytes, LerDeclaracao(bytes), marcaUtf8 ? 1 : 0};
    const DeclaracaoXml& declaracao = decidido.declaracao;
    const Codificacao codificacao =
        declaracao.codificacao.isEmpty() ? Codificacao::Utf8 : PeloNome(declaracao.codificacao);
    const QString nome =
        declaracao.codificacao.isEmpty() ? QString("UTF-8") : QString::fromLatin1(declaracao.codificacao);
    // A declaration of ASCII is refused here as well, since the mark's own bytes are not ASCII.
    if (marcaUtf8 && codificacao != Codificacao::Utf8)
        Recusar(bytes, declaracao.depoisDaCodificacao,
                QString(R"(o texto começa com a marca de ordem do UTF-8, mas declara "%1".)").arg(nome));
    const auto recusarByte = [&](qsizetype lugar) {
        Recusar(bytes, lugar,
                QString(R"(o byte %1 não é da codificação "%2"%3.)")
                    .arg(Byte(bytes, lugar), nome,
                         declaracao.codificacao.isEmpty() ? QString(", que vale quando o XML não declara outra")
                                                          : QString(" que o XML declara")));
    };
    switch (codificacao) {
    case Codificacao::Utf8:
        if (const qsizetype fora = ForaDoUtf8(bytes); fora >= 0)
            recusarByte(fora);
        break;
    case Codificacao::Ascii:
        if (const auto fora = std::ranges::find_if(bytes, [](char c) { return uchar(c) >= 0x80; }); fora != bytes.end())
            recusarByte(fora - bytes.begin());
        break;
    case Codificacao::Windows1252: {
        // The five bytes to which Windows-1252 gives no character. They are refused before
        // decoding, so that none is turned into something the document did not say.
        static constexpr std::array<uchar, 5> kIndefinidos = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
        if (const auto fora = std::ranges::find_if(
                bytes, [](char c) { return std::ranges::find(kIndefinidos, uchar(c)) != kIndefinidos.end(); });
            fora != bytes.end())
            recusarByte(fora - bytes.begin());
        decidido.utf8 = Decodificar(bytes, PaginaDeCodigo::Windows1252).toUtf8();
        break;
    }
    // Nothing to check: in Latin-1 each of the 256 byte values is a character. E9 becomes C3 A9 in
    // the UTF-8 text.
    case Codificacao::Latin1: decidido.utf8 = Decodificar(bytes, PaginaDeCodigo::Latin1).toUtf8(); break;
    // Bytes that showed UTF-16 went to DeUtf16 at the top, so a declaration of it that can be read
    // here, one byte to a letter, contradicts itself.
    case Codificacao::Utf16:
        Recusar(bytes, declaracao.depoisDaCodificacao,
                QString(R"(o XML declara "%1", mas os seus bytes não são dessa codificação: não começam com a sua )"
                        "marca de ordem nem com \"<?\" nela.")
                    .arg(nome));
    case Codificacao::Outra:
        Recusar(bytes, declaracao.depoisDaCodificacao,
                QString("a codificação %1, que o documento declara, não é conhecida.").arg(nome));
    }
    // A declaration is ASCII alone, so it ends at the same byte in the text turned into UTF-8.
    return decidido;
}

// Runs the whole decision for its exceptions alone and drops the converted text; returning means
// that the bytes agree with their encoding.
void ConferirCodificacao(const QByteArray& texto)
{
    DecidirBytes(texto);
}

} // namespace velvora::dfe
