// What the stand-in for the Sweda STX library records and how it behaves. A test loads the library too, and gets the
// one instance from its function "Registro".
#pragma once

#include "support/ecf/biblioteca_anotada.h"

namespace velvora::test {

/// Its calls as "ECF_DownloadMFD(~/saida.txt, 2, 000015, 000120, 0)", and its answers by the function's whole name.
using RegistroDaBibliotecaSwedaSTX = RegistroDeBiblioteca;

} // namespace velvora::test
