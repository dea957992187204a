// Copying the few bytes of a tag's name or a value into room already made for them.
#pragma once

#include <QtGlobal>

#include <cstring>

namespace velvora::dfe {

/// Copies without a call to the library when there are at most sixteen bytes, as in most tags and values: two loads
/// that may overlap cover any size between one width and twice it, and no byte outside the text is read.
inline void CopiarPoucos(char* destino, const char* origem, size_t tamanho)
{
    const auto copiarDe = [&]<typename Palavra>(Palavra) {
        Palavra inicio, fim;
        std::memcpy(&inicio, origem, sizeof inicio);
        std::memcpy(&fim, origem + tamanho - sizeof fim, sizeof fim);
        std::memcpy(destino, &inicio, sizeof inicio);
        std::memcpy(destino + tamanho - sizeof fim, &fim, sizeof fim);
    };
    if (tamanho > 16)
        std::memcpy(destino, origem, tamanho);
    else if (tamanho >= 8)
        copiarDe(quint64{});
    else if (tamanho >= 4)
        copiarDe(quint32{});
    else if (tamanho > 0) {
        destino[0] = origem[0];
        destino[tamanho / 2] = origem[tamanho / 2];
        destino[tamanho - 1] = origem[tamanho - 1];
    }
}

} // namespace velvora::dfe
