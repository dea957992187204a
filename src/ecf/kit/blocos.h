// A reading that the printer gives in blocks, each of which says whether another follows:
//
//     LerEmBlocos([&](int numero) { return Enviar(numero == 0 ? primeiro : seguinte); },
//                 [&](const Resposta& bloco) { linhas << LinhasDe(bloco); return bloco.Sim(1); });
//
// `pedir` gives a std::optional when the printer may also end the reading by refusing the next block.
#pragma once

#include <optional>
#include <type_traits>

namespace velvora::ecf {

/// Asks for block after block, 0 being the first, for as long as `tomar` says, from each one, that more follows.
void LerEmBlocos(auto&& pedir, auto&& tomar)
{
    for (int numero = 0;; ++numero) {
        auto bloco = pedir(numero);
        if constexpr (requires { bloco.has_value(); }) {
            if (!bloco || !tomar(*bloco))
                return;
        } else if (!tomar(bloco)) {
            return;
        }
    }
}

} // namespace velvora::ecf
