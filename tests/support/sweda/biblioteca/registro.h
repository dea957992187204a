// What the stand-in for the Sweda library records and how it behaves. A test loads the library too, and gets the one
// instance from its function "Registro".
#pragma once

#include "support/ecf/biblioteca_anotada.h"

namespace velvora::test {

/// Its calls as "DownloadMFD(~/saida.txt, 1, 01/03/24, 31/03/24, 0)".
using RegistroDaBibliotecaSweda = RegistroDeBiblioteca;

} // namespace velvora::test
