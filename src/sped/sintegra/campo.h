// How a Sintegra record is described: a table of widths, forms and members, whose sum the compiler checks. The
// table is read as the code compiles, so that each field of a line is formed by code of its own form and kind.
#pragma once

#include "base/datas.h"
#include "sped/linha_fixa.h"
#include "sped/sintegra/texto_curto.h"

#include <QDate>
#include <QVarLengthArray>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <charconv>
#include <variant>

namespace velvora::sped::sintegra {

inline constexpr int kLarguraDoRegistro = 126;

/// Throws, quoting the line, when a number too long for its field has stretched it.
void ExigirLarguraDoRegistro(const LinhaFixa& linha);

/// "Limpo" drops blanks and ( ) , - . / first. The forms of zeros never cut, unless their name says so.
enum class Forma {
    Texto,
    Aparado, ///< trimmed, then Texto
    TextoLimpo,
    Zeros,
    ZerosLimpo,
    ZerosCortado, ///< keeps the first characters
    ZerosLimpoCortado,
    ZerosDoFim, ///< keeps the last characters
    ComoEsta,
    Centesimos,
    Milesimos,
    Data,
};

namespace detalhe {

constexpr bool DeZeros(Forma forma)
{
    return forma == Forma::Zeros || forma == Forma::ZerosLimpo || forma == Forma::ZerosCortado ||
           forma == Forma::ZerosLimpoCortado || forma == Forma::ZerosDoFim;
}

constexpr char16_t Unidade(QChar c)
{
    return c.unicode();
}
constexpr char16_t Unidade(QLatin1Char c)
{
    return uchar(c.toLatin1());
}
constexpr char16_t Unidade(char c)
{
    return uchar(c);
}

constexpr bool Descartado(char16_t c)
{
    switch (c) {
    case u' ':
    case u'(':
    case u')':
    case u',':
    case u'-':
    case u'.':
    case u'/': return true;
    default: return false;
    }
}

/// Most texts, such as a code with no blank at either end, need no trimming, and are not looked at again for it.
template <class Vista>
Q_ALWAYS_INLINE Vista Aparado(Vista texto)
{
    if (texto.isEmpty() || (!QChar::isSpace(Unidade(texto.front())) && !QChar::isSpace(Unidade(texto.back()))))
        return texto;
    return texto.trimmed();
}

/// The text without what cleaning drops, copied into `limpo` when something is.
template <class Vista, class Trecho>
Vista Limpado(Vista texto, Trecho& limpo)
{
    const auto descartado = [](auto c) { return Descartado(Unidade(c)); };
    if (std::ranges::none_of(texto, descartado))
        return Aparado(texto);
    for (const auto c : texto)
        if (!descartado(c))
            limpo.push_back(c);
    return Aparado(Vista(limpo.constData(), limpo.size()));
}

/// Whether the text surely has nothing that cleaning drops: all of that lies from U+0020 to U+002F, where digits
/// and letters do not. A short text is looked at in two overlapping loads of eight or four characters.
template <class Vista>
Q_ALWAYS_INLINE bool NadaADescartar(Vista texto)
{
#if defined(__SSE2__)
    if constexpr (std::is_same_v<Vista, QStringView>) {
        const auto fora = [](__m128i caracteres) {
            const __m128i acima = _mm_subs_epu16(_mm_sub_epi16(caracteres, _mm_set1_epi16(0x20)), _mm_set1_epi16(0x0F));
            return _mm_movemask_epi8(_mm_cmpeq_epi16(acima, _mm_setzero_si128())) == 0;
        };
        const auto* const caracteres = reinterpret_cast<const char*>(texto.utf16());
        const qsizetype tamanho = texto.size();
        if (tamanho >= 8 && tamanho <= 16)
            return fora(_mm_loadu_si128(reinterpret_cast<const __m128i*>(caracteres))) &&
                   fora(_mm_loadu_si128(reinterpret_cast<const __m128i*>(caracteres + 2 * (tamanho - 8))));
        if (tamanho >= 4 && tamanho < 8)
            return fora(
                _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(caracteres)),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(caracteres + 2 * (tamanho - 4)))));
    }
#endif
    return std::ranges::none_of(texto, [](auto c) { return char16_t(Unidade(c) - u' ') < 0x10; });
}

/// Most texts, such as a CNPJ of digits alone, have nothing to drop and are taken where they are.
template <class Vista, class Trecho>
Q_ALWAYS_INLINE Vista Limpo(Vista texto, Trecho& limpo)
{
    return NadaADescartar(texto) ? Aparado(texto) : Limpado(texto, limpo);
}

/// A text, of UTF-16 or of ASCII, in the field's form.
template <Forma forma, class Vista>
Q_ALWAYS_INLINE void FormarTexto(LinhaFixa& linha, int largura, Vista texto)
{
    constexpr bool limpo =
        forma == Forma::TextoLimpo || forma == Forma::ZerosLimpo || forma == Forma::ZerosLimpoCortado;
    if constexpr (limpo) {
        // Room for a field's text on the stack; a longer one takes the heap.
        QVarLengthArray<std::conditional_t<std::is_same_v<Vista, QStringView>, QChar, char>, 128> trecho;
        const Vista limpa = Limpo(texto, trecho);
        if constexpr (forma == Forma::TextoLimpo)
            linha.Texto(limpa, largura);
        else if constexpr (forma == Forma::ZerosLimpo)
            linha.Zeros(limpa, largura);
        else
            linha.Zeros(limpa.left(largura), largura);
    } else if constexpr (forma == Forma::Aparado)
        linha.Texto(Aparado(texto), largura);
    else if constexpr (forma == Forma::Zeros)
        linha.Zeros(texto, largura);
    else if constexpr (forma == Forma::ZerosCortado)
        linha.Zeros(texto.left(largura), largura);
    else if constexpr (forma == Forma::ZerosDoFim)
        linha.Zeros(texto.right(largura), largura);
    else if constexpr (forma == Forma::ComoEsta)
        linha.ComoEsta(texto);
    else
        linha.Texto(texto, largura);
}

/// Ten to the power of each width up to 18.
inline constexpr auto kPotencias = [] {
    std::array<qint64, 19> potencias{1};
    for (size_t i = 1; i < potencias.size(); ++i)
        potencias[i] = 10 * potencias[i - 1];
    return potencias;
}();

/// Dates that have no year of four digits.
void FormarDataIncomum(LinhaFixa& linha, int largura, QDate data);

} // namespace detalhe

template <Forma forma>
Q_ALWAYS_INLINE void Formar(LinhaFixa& linha, int largura, QStringView texto)
{
    detalhe::FormarTexto<forma>(linha, largura, texto);
}

/// A short text the long way, as the same QString.
template <Forma forma, int N>
void Formar(LinhaFixa& linha, int largura, const TextoCurto<N>& texto)
{
    if (texto.EhCurto())
        detalhe::FormarTexto<forma>(linha, largura, QStringView(texto.Texto()));
    else
        detalhe::FormarTexto<forma>(linha, largura, QStringView(*texto.Longo()));
}

/// A number as its digits, with its sign, in the form of a text.
template <Forma forma>
Q_ALWAYS_INLINE void Formar(LinhaFixa& linha, int largura, qint64 numero)
{
    // Zeros before the digits of a number that fits are what the forms of zeros make of its text.
    if (detalhe::DeZeros(forma) && numero >= 0 && largura < 19 && numero < detalhe::kPotencias[largura]) {
        linha.Inteiro(quint64(numero), largura);
        return;
    }
    char digitos[24];
    const char* const fim = std::to_chars(std::begin(digitos), std::end(digitos), numero).ptr;
    detalhe::FormarTexto<forma>(linha, largura, QLatin1StringView(digitos, fim));
}

template <Forma forma>
Q_ALWAYS_INLINE void Formar(LinhaFixa& linha, int largura, Currency valor)
{
    linha.Dinheiro(valor, largura, forma == Forma::Milesimos ? 3 : 2);
}

/// yyyymmdd, whatever the form.
template <Forma>
void Formar(LinhaFixa& linha, int largura, QDate data)
{
    int ano = 0, mes = 0, dia = 0;
    OuDiaZero(data).getDate(&ano, &mes, &dia);
    if (ano < 1 || ano > 9999) {
        detalhe::FormarDataIncomum(linha, largura, data);
        return;
    }
    const char texto[] = {
        char('0' + ano / 1000), char('0' + ano / 100 % 10), char('0' + ano / 10 % 10), char('0' + ano % 10),
        char('0' + mes / 10),   char('0' + mes % 10),       char('0' + dia / 10),      char('0' + dia % 10),
    };
    linha.Texto(QLatin1StringView(texto, std::size(texto)), largura);
}

template <class R>
struct Campo {
    int largura;
    Forma forma = Forma::Texto;
    /// A fixed text of ASCII (by default blanks), a member, or a function of the record.
    std::variant<const char*, QString R::*, TextoCurto<8> R::*, TextoCurto<16> R::*, TextoCurto<24> R::*, int R::*,
                 qint64 R::*, Currency R::*, QDate R::*, QString (R::*)() const, QStringView (R::*)() const,
                 const TextoCurto<16>& (R::*)() const>
        origem = "";
};

template <class R, size_t N>
struct Leiaute {
    using Registro = R;
    int largura;
    std::array<Campo<R>, N> campos;
};

/// Adds the record's fields to the line.
template <const auto& leiaute, class R>
void FormarRegistro(LinhaFixa& linha, const R& registro)
{
    [&]<size_t... I>(std::index_sequence<I...>)
    {
        const auto formar = [&]<size_t i>() {
            constexpr const Campo<R>& campo = leiaute.campos[i];
            constexpr auto origem = std::get<campo.origem.index()>(campo.origem);
            if constexpr (std::is_pointer_v<decltype(origem)>) {
                constexpr QLatin1StringView fixo(origem);
                detalhe::FormarTexto<campo.forma>(linha, campo.largura, fixo);
            } else
                Formar<campo.forma>(linha, campo.largura, std::invoke(origem, registro));
        };
        (formar.template operator()<I>(), ...);
    }
    (std::make_index_sequence<leiaute.campos.size()>());
}

namespace detalhe {

/// Where each field of the layout starts.
template <const auto& leiaute>
inline constexpr auto kInicios = [] {
    std::array<int, leiaute.campos.size()> inicios{};
    for (size_t i = 1; i < inicios.size(); ++i)
        inicios[i] = inicios[i - 1] + leiaute.campos[i - 1].largura;
    return inicios;
}();

/// The layout's line before the record's values: its fixed texts in place, blanks where a text goes and zeros
/// where digits go on the right.
template <const auto& leiaute>
inline constexpr auto kModelo = [] {
    std::array<char, size_t(leiaute.largura)> modelo{};
    char* posicao = modelo.data();
    for (const auto& campo : leiaute.campos) {
        const bool fixo = std::holds_alternative<const char*>(campo.origem);
        const char* texto = fixo ? std::get<const char*>(campo.origem) : "";
        using R = typename std::remove_cvref_t<decltype(leiaute)>::Registro;
        const bool digitos = DeZeros(campo.forma) || std::holds_alternative<Currency R::*>(campo.origem) ||
                             std::holds_alternative<QDate R::*>(campo.origem);
        const char preenchimento = !fixo && digitos ? '0' : ' ';
        for (int i = 0; i < campo.largura; ++i)
            *posicao++ = *texto != 0 ? *texto++ : preenchimento;
    }
    return modelo;
}();

/// The text, cleaned and trimmed or not, cut as the form says and copied over the model's blanks or zeros.
template <Forma forma, int largura>
Q_ALWAYS_INLINE bool Colocar(char* campo, QStringView valor)
{
    if constexpr (forma == Forma::ZerosDoFim)
        valor = valor.right(largura);
    else if constexpr (!DeZeros(forma) || forma == Forma::ZerosCortado || forma == Forma::ZerosLimpoCortado)
        valor = valor.left(largura);
    if constexpr (DeZeros(forma))
        return valor.size() <= largura && CopiadoInteiro(campo + largura - valor.size(), valor);
    else
        return CopiadoInteiro(campo, valor);
}

/// A field of the usual record, written in its place in a line drawn from the model: false when it needs the
/// long way, such as a text with a character that is not its own byte, or a value too long for its field.
template <Forma forma, int largura>
Q_ALWAYS_INLINE bool Direto(char* campo, QStringView texto)
{
    if constexpr (forma == Forma::ComoEsta)
        return texto.size() == largura && CopiadoInteiro(campo, texto);
    else if constexpr (forma == Forma::Aparado)
        return Colocar<forma, largura>(campo, Aparado(texto));
    else if constexpr (forma == Forma::TextoLimpo || forma == Forma::ZerosLimpo || forma == Forma::ZerosLimpoCortado) {
        if (NadaADescartar(texto))
            return Colocar<forma, largura>(campo, Aparado(texto));
        QVarLengthArray<QChar, 128> trecho;
        return Colocar<forma, largura>(campo, Limpado(texto, trecho));
    } else
        return Colocar<forma, largura>(campo, texto);
}

/// The bytes of a short text without blanks at either end, as QString::trimmed leaves its characters: of the
/// characters a short text may hold, U+0020 and U+00A0 are the blanks.
Q_ALWAYS_INLINE QLatin1StringView Aparado(QLatin1StringView bytes)
{
    const auto branco = [](char c) { return c == ' ' || uchar(c) == 0xA0; };
    qsizetype inicio = 0, fim = bytes.size();
    while (inicio < fim && branco(bytes[inicio].toLatin1()))
        ++inicio;
    while (fim > inicio && branco(bytes[fim - 1].toLatin1()))
        --fim;
    return bytes.sliced(inicio, fim - inicio);
}

/// Up to 23 bytes, by a few fixed copies that may overlap.
Q_ALWAYS_INLINE void CopiarPoucos(char* destino, const char* bytes, qsizetype tamanho)
{
    if (tamanho >= 8) {
        std::memcpy(destino, bytes, 8);
        if (tamanho > 16)
            std::memcpy(destino + 8, bytes + 8, 8);
        std::memcpy(destino + tamanho - 8, bytes + tamanho - 8, 8);
    } else if (tamanho >= 4) {
        std::memcpy(destino, bytes, 4);
        std::memcpy(destino + tamanho - 4, bytes + tamanho - 4, 4);
    } else if (tamanho >= 2) {
        std::memcpy(destino, bytes, 2);
        std::memcpy(destino + tamanho - 2, bytes + tamanho - 2, 2);
    } else if (tamanho == 1)
        *destino = *bytes;
}

/// A short text, whose bytes are all printable and their own, in the field's form: what the same QString would
/// make of it. A long one is that QString.
template <Forma forma, int largura, int N>
Q_ALWAYS_INLINE bool Direto(char* campo, const TextoCurto<N>& texto)
{
    if (!texto.EhCurto())
        return Direto<forma, largura>(campo, QStringView(*texto.Longo()));
    QLatin1StringView bytes = texto.Bytes();
    if constexpr (forma == Forma::ComoEsta) {
        if (bytes.size() != largura)
            return false;
        CopiarPoucos(campo, bytes.data(), largura);
        return true;
    } else {
        char limpo[N];
        if constexpr (forma == Forma::Aparado)
            bytes = Aparado(bytes);
        else if constexpr (forma == Forma::TextoLimpo || forma == Forma::ZerosLimpo ||
                           forma == Forma::ZerosLimpoCortado) {
            if (texto.NadaDe20a2F())
                bytes = Aparado(bytes);
            else {
                qsizetype ficam = 0;
                for (const char c : bytes)
                    if (!Descartado(uchar(c)))
                        limpo[ficam++] = c;
                bytes = Aparado(QLatin1StringView(limpo, ficam));
            }
        }
        if constexpr (forma == Forma::ZerosDoFim)
            bytes = bytes.right(largura);
        else if constexpr (!DeZeros(forma) || forma == Forma::ZerosCortado || forma == Forma::ZerosLimpoCortado)
            bytes = bytes.left(largura);
        if constexpr (DeZeros(forma)) {
            if (bytes.size() > largura)
                return false;
            CopiarPoucos(campo + largura - bytes.size(), bytes.data(), bytes.size());
        } else
            CopiarPoucos(campo, bytes.data(), bytes.size());
        return true;
    }
}

/// As the forms of zeros make of the number's text when it fits: no sign, no cut.
template <Forma forma, int largura>
Q_ALWAYS_INLINE bool Direto(char* campo, qint64 numero)
{
    static_assert(largura < int(kPotencias.size()));
    if constexpr (DeZeros(forma)) {
        if (numero < 0 || numero >= kPotencias[largura])
            return false;
    } else if constexpr (forma == Forma::ComoEsta) {
        // Only as many digits as the field has.
        if (numero < (largura == 1 ? 0 : kPotencias[largura - 1]) || numero >= kPotencias[largura])
            return false;
    } else
        return false;
    DigitosNoCampo<largura>(campo + largura, quint64(numero));
    return true;
}

template <Forma forma, int largura>
Q_ALWAYS_INLINE bool Direto(char* campo, Currency valor)
{
    static_assert(largura < int(kPotencias.size()));
    static_assert(Currency::casas == 4);
    const quint64 absoluto =
        forma == Forma::Milesimos ? ReduzidoSemSinal<10>(valor.Bruto()) : ReduzidoSemSinal<100>(valor.Bruto());
    if (absoluto >= quint64(kPotencias[largura]))
        return false;
    // The model holds zeros where an amount goes, and many amounts of a record, such as its discount, are nothing.
    if (absoluto != 0)
        DigitosNoCampo<largura>(campo + largura, absoluto);
    return true;
}

template <Forma, int largura>
Q_ALWAYS_INLINE bool Direto(char* campo, QDate data)
{
    if constexpr (largura != 8)
        return false;
    int ano = 0, mes = 0, dia = 0;
    OuDiaZero(data).getDate(&ano, &mes, &dia);
    if (ano < 1 || ano > 9999)
        return false;
    OitoDigitos(campo, quint32(ano * 10'000 + mes * 100 + dia));
    return true;
}

template <const auto& leiaute, size_t i, class R>
Q_ALWAYS_INLINE bool CampoDireto(char* linha, const R& registro)
{
    constexpr const auto& campo = leiaute.campos[i];
    constexpr auto origem = std::get<campo.origem.index()>(campo.origem);
    if constexpr (std::is_pointer_v<decltype(origem)>)
        return true; // in the model already
    else
        return Direto<campo.forma, campo.largura>(linha + kInicios<leiaute>[i], std::invoke(origem, registro));
}

template <const auto& leiaute, class R, size_t... I>
Q_ALWAYS_INLINE bool CamposDiretos(char* linha, const R& registro, std::index_sequence<I...>)
{
    return (CampoDireto<leiaute, I>(linha, registro) && ...);
}

} // namespace detalhe

/// Writes the record's line, of the layout's width, at `destino`, as FormarRegistro would, when each field is of
/// the usual kind; says whether it did.
template <const auto& leiaute, class R>
bool FormarDireto(char* destino, const R& registro)
{
    std::memcpy(destino, detalhe::kModelo<leiaute>.data(), size_t(leiaute.largura));
    return detalhe::CamposDiretos<leiaute>(destino, registro, std::make_index_sequence<leiaute.campos.size()>());
}

/// Does not compile unless the widths add up to `largura` and the fixed texts are printable ASCII, in the form
/// Texto.
template <class R, size_t N>
consteval Leiaute<R, N> Campos(const Campo<R> (&campos)[N], int largura = kLarguraDoRegistro)
{
    int soma = 0;
    for (const Campo<R>& campo : campos) {
        soma += campo.largura;
        if (std::holds_alternative<const char*>(campo.origem)) {
            if (campo.forma != Forma::Texto)
                throw std::logic_error("a fixed text has a form other than Texto");
            for (const char* c = std::get<const char*>(campo.origem); *c != 0; ++c)
                if (*c < ' ' || *c > '~')
                    throw std::logic_error("a fixed text is not printable ASCII");
        }
    }
    if (soma != largura)
        throw std::logic_error("the widths do not add up to the record's length");
    return {largura, std::to_array(campos)};
}

} // namespace velvora::sped::sintegra
