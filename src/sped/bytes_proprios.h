// The characters that are their own bytes in Windows-1252, ASCII and U+00A0 to U+00FF, copied in runs: the line
// builders take most of a text this way before they look at each character of what remains.
// And numbers' digits, written two at a time or a field's four or eight at once, which both kinds of line take.
#pragma once

#include <QtGlobal>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velvora::sped {

/// Copies the leading characters that are their own bytes and are neither CR, LF nor `proibido`, eight at a time
/// where the processor has 128-bit lanes, and says how many it copied. The rest, the last seven characters at least,
/// is the caller's.
[[gnu::always_inline]] inline qsizetype CopiarDeOitoEmOito(char* destino, const char16_t* texto, qsizetype tamanho,
                                                           char16_t proibido)
{
    qsizetype copiados = 0;
#if defined(__SSE2__)
    // Eight at a time where the processor has 128-bit lanes, as every x86-64 does.
    const __m128i altoDoLatin = _mm_set1_epi16(short(0xFF00)), faixaC1 = _mm_set1_epi16(0x00E0);
    const __m128i inicioC1 = _mm_set1_epi16(0x0080), zero = _mm_setzero_si128();
    const __m128i cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n'), vedado = _mm_set1_epi16(short(proibido));
    for (; copiados + 8 <= tamanho; copiados += 8) {
        const __m128i oito = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto + copiados));
        const __m128i latin = _mm_cmpeq_epi16(_mm_and_si128(oito, altoDoLatin), zero);
        const __m128i outros = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(_mm_and_si128(oito, faixaC1), inicioC1), _mm_cmpeq_epi16(oito, cr)),
            _mm_or_si128(_mm_cmpeq_epi16(oito, lf), _mm_cmpeq_epi16(oito, vedado)));
        if (_mm_movemask_epi8(_mm_andnot_si128(outros, latin)) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + copiados), _mm_packus_epi16(oito, oito));
    }
#else
    Q_UNUSED(destino);
    Q_UNUSED(texto);
    Q_UNUSED(tamanho);
    Q_UNUSED(proibido);
#endif
    return copiados;
}

/// As CopiarDeOitoEmOito, and then four at a time in the lanes of one word. The rest, the last three characters at
/// least, is the caller's.
[[gnu::always_inline]] inline qsizetype CopiarProprios(char* destino, const char16_t* texto, qsizetype tamanho,
                                                       char16_t proibido)
{
    if constexpr (std::endian::native != std::endian::little)
        return 0;
    constexpr quint64 uns = 0x0001'0001'0001'0001, altos = 0x8000'8000'8000'8000;
    // Whether some lane of `palavra`, each below 0x100, is `caractere`: only a lane of zero borrows through its top.
    const auto tem = [](quint64 palavra, quint64 caractere) {
        const quint64 diferenca = palavra ^ (caractere * uns);
        return ((diferenca - uns) & ~diferenca & altos) != 0;
    };
    qsizetype copiados = CopiarDeOitoEmOito(destino, texto, tamanho, proibido);
    for (; copiados + 4 <= tamanho; copiados += 4) {
        quint64 palavra;
        std::memcpy(&palavra, texto + copiados, sizeof palavra);
        // Above U+00FF, or from U+0080 to U+009F, a character has another byte or none.
        if ((palavra & 0xFF00'FF00'FF00'FF00) != 0 || tem(palavra & 0x00E0'00E0'00E0'00E0, 0x80) ||
            tem(palavra, u'\r') || tem(palavra, u'\n') || tem(palavra, proibido))
            break;
        // The low byte of each lane, side by side.
        palavra = (palavra | palavra >> 8) & 0x0000'FFFF'0000'FFFF;
        const auto bytes = quint32(palavra | palavra >> 16);
        std::memcpy(destino + copiados, &bytes, sizeof bytes);
    }
    return copiados;
}

/// Printable, and its own byte in Windows-1252: U+0020 to U+007E and U+00A0 to U+00FF.
constexpr bool Imprimivel(char16_t caractere)
{
    return (caractere >= 0x20 && caractere <= 0x7E) || (caractere >= 0xA0 && caractere <= 0xFF);
}

/// Whether every character of a short text is Imprimivel; they are copied as bytes to `destino` when they are. From
/// four characters to thirty-two they go in overlapping loads of their first and last, the rest one at a time.
[[gnu::always_inline]] inline bool CopiadosImprimiveis(char* destino, const char16_t* caracteres, qsizetype tamanho)
{
#if defined(__SSE2__)
    const auto imprimiveis = [](__m128i oito) {
        // From U+0020 to U+007E and from U+00A0 to U+00FF, by unsigned differences of at most 0x5E and 0x5F.
        const __m128i zero = _mm_setzero_si128();
        const __m128i ascii = _mm_subs_epu16(_mm_sub_epi16(oito, _mm_set1_epi16(0x20)), _mm_set1_epi16(0x5E));
        const __m128i latin = _mm_subs_epu16(_mm_sub_epi16(oito, _mm_set1_epi16(0xA0)), _mm_set1_epi16(0x5F));
        return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(ascii, zero), _mm_cmpeq_epi16(latin, zero)));
    };
    if (tamanho > 16 && tamanho <= 32) {
        const auto carregar = [&](qsizetype posicao) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(caracteres + posicao));
        };
        const __m128i inicio = carregar(0), meio = carregar(8), quase = carregar(tamanho - 16),
                      fim = carregar(tamanho - 8);
        if ((imprimiveis(inicio) & imprimiveis(meio) & imprimiveis(quase) & imprimiveis(fim)) != 0xFFFF)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), _mm_packus_epi16(inicio, meio));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + tamanho - 16), _mm_packus_epi16(quase, fim));
        return true;
    }
    if (tamanho >= 8 && tamanho <= 16) {
        const __m128i inicio = _mm_loadu_si128(reinterpret_cast<const __m128i*>(caracteres));
        const __m128i fim = _mm_loadu_si128(reinterpret_cast<const __m128i*>(caracteres + tamanho - 8));
        if ((imprimiveis(inicio) & imprimiveis(fim)) != 0xFFFF)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(destino), _mm_packus_epi16(inicio, inicio));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + tamanho - 8), _mm_packus_epi16(fim, fim));
        return true;
    }
    if (tamanho >= 4 && tamanho < 8) {
        const __m128i inicio = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(caracteres));
        const __m128i fim = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(caracteres + tamanho - 4));
        if ((imprimiveis(inicio) & imprimiveis(fim) & 0xFF) != 0xFF)
            return false;
        const int bytesDoInicio = _mm_cvtsi128_si32(_mm_packus_epi16(inicio, inicio));
        const int bytesDoFim = _mm_cvtsi128_si32(_mm_packus_epi16(fim, fim));
        std::memcpy(destino, &bytesDoInicio, 4);
        std::memcpy(destino + tamanho - 4, &bytesDoFim, 4);
        return true;
    }
#endif
    for (qsizetype i = 0; i < tamanho; ++i) {
        if (!Imprimivel(caracteres[i]))
            return false;
        destino[i] = char(caracteres[i]);
    }
    return true;
}

/// Whether the first 23 bytes from `bytes` hold `byte`, which is not zero: in the lanes of 128 bits that every x86-64
/// has, the first sixteen bytes and the last eight in two compares; elsewhere a word at a time, where only a byte
/// equal to it becomes zero, and only a zero byte, or one above it, borrows through its top bit.
[[gnu::always_inline]] inline bool TemByteEm(const char* bytes, char8_t byte)
{
    // The last word is read from the eighth byte before the end, so that no byte past the 23 is.
    constexpr int ultimaPalavra = 23 - 8;
#if defined(__SSE2__)
    const __m128i procurado = _mm_set1_epi8(char(byte));
    const __m128i inicio = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i fim = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + ultimaPalavra));
    return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(inicio, procurado), _mm_cmpeq_epi8(fim, procurado))) != 0;
#else
    constexpr quint64 uns = 0x0101'0101'0101'0101, altos = 0x8080'8080'8080'8080;
    quint64 achados = 0;
    for (const int i : {0, 8, ultimaPalavra}) {
        quint64 oito;
        std::memcpy(&oito, bytes + i, sizeof oito);
        const quint64 diferenca = oito ^ (byte * uns);
        achados |= (diferenca - uns) & ~diferenca & altos;
    }
    return achados != 0;
#endif
}

/// "00" to "99", for writing digits two at a time.
inline constexpr char kParesDeDigitos[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

/// Writes the number's digits so that they end at `fim`, two at a time from the right, and gives where they start.
[[gnu::always_inline]] inline char* DigitosAte(char* fim, quint64 numero)
{
    for (; numero > 0xFFFF'FFFF; numero /= 100) {
        fim -= 2;
        std::memcpy(fim, &kParesDeDigitos[2 * (numero % 100)], 2);
    }
    // The rest, as nearly every amount is, by the shorter division of 32 bits.
    auto resto = quint32(numero);
    for (; resto >= 100; resto /= 100) {
        fim -= 2;
        std::memcpy(fim, &kParesDeDigitos[2 * (resto % 100)], 2);
    }
    if (resto >= 10) {
        fim -= 2;
        std::memcpy(fim, &kParesDeDigitos[2 * resto], 2);
    } else
        *--fim = char('0' + resto);
    return fim;
}

/// The four digits of a number below 10,000 at `destino`, zeros on the left included, with no branch: its pairs and
/// then each digit are split in the lanes of one word, a multiplication for each split (x * 103 >> 10 is x / 10 for
/// every x below 100).
[[gnu::always_inline]] inline void QuatroDigitos(char* destino, quint32 numero)
{
    if constexpr (std::endian::native != std::endian::little) {
        std::memset(destino, '0', 4);
        DigitosAte(destino + 4, numero);
    } else {
        quint32 pares = numero / 100 | numero % 100 << 16;
        const quint32 dezenas = (pares * 103 >> 10) & 0x000F'000F;
        pares = dezenas | (pares - 10 * dezenas) << 8;
        pares |= 0x3030'3030;
        std::memcpy(destino, &pares, 4);
    }
}

/// The same for eight digits of a number below 100,000,000: its halves, then their pairs and then each digit (x *
/// 10486 >> 20 is x / 100 for every x below 10,000).
[[gnu::always_inline]] inline void OitoDigitos(char* destino, quint32 numero)
{
    if constexpr (std::endian::native != std::endian::little) {
        std::memset(destino, '0', 8);
        DigitosAte(destino + 8, numero);
    } else {
        quint64 metades = numero / 10'000 | quint64(numero % 10'000) << 32;
        const quint64 centenas = (metades * 10'486 >> 20) & 0x0000'007F'0000'007F;
        const quint64 pares = centenas | (metades - 100 * centenas) << 16;
        const quint64 dezenas = (pares * 103 >> 10) & 0x000F'000F'000F'000F;
        metades = (dezenas | (pares - 10 * dezenas) << 8) | 0x3030'3030'3030'3030;
        std::memcpy(destino, &metades, 8);
    }
}

/// Writes the number's digits so that they end at `fim`, in a field of `largura` positions that the number fits and
/// whose positions left of its digits hold zeros already. A number of the field's last four or eight positions, as
/// nearly every amount, count and date is, is written in one piece with no branch on its digits.
template <int largura>
[[gnu::always_inline]] inline void DigitosNoCampo(char* fim, quint64 numero)
{
    if constexpr (largura >= 8) {
        constexpr quint64 oito = 100'000'000;
        if (numero < oito) [[likely]] {
            OitoDigitos(fim - 8, quint32(numero));
            return;
        }
        OitoDigitos(fim - 8, quint32(numero % oito));
        DigitosAte(fim - 8, numero / oito);
    } else if constexpr (largura >= 4) {
        if (numero < 10'000) [[likely]] {
            QuatroDigitos(fim - 4, quint32(numero));
            return;
        }
        DigitosAte(fim, numero);
    } else
        DigitosAte(fim, numero);
}

} // namespace velvora::sped
