// Ownership of an object that a C library made and that one of its functions frees: Dono<X509, &X509_free>.
#pragma once

#include <memory>

namespace velvora::dfe {

template <class T, auto Liberar>
using Dono = std::unique_ptr<T, std::integral_constant<decltype(Liberar), Liberar>>;

} // namespace velvora::dfe
