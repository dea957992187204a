// A number that the layout makes optional. A document built here leaves it out when it is zero, as it always has; a
// document read keeps the element that it had, zero included, and gains none that it lacked, so that a valid
// document written again says the same.
#pragma once

#include <concepts>

namespace velvora::cte {

template <class T>
struct NumeroOpcional {
    NumeroOpcional() = default;
    /// From anything the number is made of, as `Currency` of an integer.
    template <class U>
    requires std::constructible_from<T, U> NumeroOpcional(U numero) : valor(numero) {}
    /// Keeps whether the document read had it.
    template <class U>
    requires std::constructible_from<T, U> NumeroOpcional& operator=(U numero)
    {
        valor = T(numero);
        return *this;
    }
    operator T() const { return valor; }

    /// Whether the writer writes it.
    bool Escrito() const { return lido || valor != T{}; }

    T valor{};
    bool lido = false; ///< the document read had the element
};

} // namespace velvora::cte
