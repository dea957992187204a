// Text that libxml2's SAX interface gives, made fit for XML again as the gates write it plain.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstring>

namespace velvora::dfe {

/// Text made fit for XML again, each run of plain letters copied at once. In an attribute, libxml2 gives an
/// escaped ampersand as "&#38;".
template <class Saida>
void Escapar(Saida& saida, const char* texto, qsizetype tamanho, bool atributo)
{
    static constexpr auto kEspeciais = [] {
        std::array<bool, 256> especiais{};
        for (const uchar letra : {'&', '<', '>', '"'})
            especiais[letra] = true;
        return especiais;
    }();
    const char* fim = texto + tamanho;
    const char* copiado = texto;
    for (const char* letra = texto; letra < fim; ++letra) {
        if (!kEspeciais[uchar(*letra)])
            continue;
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
        if (!troca)
            continue;
        saida.append(copiado, letra - copiado);
        saida.append(troca, qsizetype(std::strlen(troca)));
        copiado = depois;
        letra = depois - 1;
    }
    saida.append(copiado, fim - copiado);
}

} // namespace velvora::dfe
