// Ten to the power of each index, as a table made as the code compiles, in whatever type holds them:
//
//     constexpr auto potencias = PotenciasDeDez<qint64, 19>(); // 1 to 10^18
#pragma once

#include <array>
#include <cstddef>

namespace velvora {

/// 10^0 to 10^(N-1); each must fit T, and does exactly in a double up to 10^22.
template <class T, std::size_t N>
constexpr std::array<T, N> PotenciasDeDez()
{
    std::array<T, N> potencias{};
    potencias[0] = 1;
    for (std::size_t i = 1; i < N; ++i)
        potencias[i] = potencias[i - 1] * 10;
    return potencias;
}

} // namespace velvora
