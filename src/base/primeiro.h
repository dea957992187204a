// The first element of a list that serves, as a pointer: null when none does, so that a search reads as a test.
#pragma once

#include <algorithm>

namespace velvora {

auto* Primeiro(auto& lista, const auto& serve)
{
    const auto entrada = std::ranges::find_if(lista, serve);
    return entrada == std::ranges::end(lista) ? nullptr : &*entrada;
}

} // namespace velvora
