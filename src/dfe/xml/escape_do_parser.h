// Text that libxml2's SAX interface gives, made fit for XML again as the gates write it plain.
#pragma once

#include <QtGlobal>

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velvora::dfe {

namespace detalhe {

inline constexpr auto kEspeciais = [] {
    std::array<bool, 256> especiais{};
    for (const uchar letra : {'&', '<', '>', '"'})
        especiais[letra] = true;
    return especiais;
}();

/// The first letter from `letra` on, before `fim`, that text may have to escape; `fim` when there is none. Sixteen
/// letters are looked at at once where the processor can, as most text holds none of them.
inline const char* ProximoEspecial(const char* letra, const char* fim)
{
#if defined(__SSE2__)
    const __m128i eComercial = _mm_set1_epi8('&'), menor = _mm_set1_epi8('<'), maior = _mm_set1_epi8('>'),
                  aspas = _mm_set1_epi8('"');
    for (; fim - letra >= 16; letra += 16) {
        const __m128i bloco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(letra));
        const __m128i achados =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bloco, eComercial), _mm_cmpeq_epi8(bloco, menor)),
                         _mm_or_si128(_mm_cmpeq_epi8(bloco, maior), _mm_cmpeq_epi8(bloco, aspas)));
        if (const int mascara = _mm_movemask_epi8(achados))
            return letra + std::countr_zero(unsigned(mascara));
    }
#endif
    for (; letra < fim; ++letra) {
        if (kEspeciais[uchar(*letra)])
            return letra;
    }
    return fim;
}

} // namespace detalhe

/// Text made fit for XML again, each run of plain letters copied at once. In an attribute, libxml2 gives an
/// escaped ampersand as "&#38;".
template <class Saida>
void Escapar(Saida& saida, const char* texto, qsizetype tamanho, bool atributo)
{
    const char* fim = texto + tamanho;
    const char* copiado = texto;
    for (const char* letra = detalhe::ProximoEspecial(texto, fim); letra < fim;) {
        const char* troca = nullptr;
        const char* depois = letra + 1;
        switch (*letra) {
        case '&':
            troca = "&amp;";
            if (atributo && fim - letra >= 5 && std::memcmp(letra, "&#38;", 5) == 0)
                depois = letra + 5;
            break;
        case '<': troca = "&lt;"; break;
        case '>': troca = "&gt;"; break;
        case '"': troca = atributo ? "&quot;" : nullptr; break;
        default: break;
        }
        if (troca) {
            saida.append(copiado, letra - copiado);
            saida.append(troca, qsizetype(std::strlen(troca)));
            copiado = depois;
        }
        letra = detalhe::ProximoEspecial(depois, fim);
    }
    saida.append(copiado, fim - copiado);
}

} // namespace velvora::dfe
