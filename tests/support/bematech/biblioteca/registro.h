// What the stand-in for the Bematech library records and how it behaves. A test loads the library too, and gets the
// one instance from its function "Registro".
#pragma once

#include "support/ecf/biblioteca_anotada.h"

#include <string>

namespace velvora::test {

/// Its calls as "EspelhoMFD(~/saida.txt, 01/03/2024, 31/03/2024, D, 1, , )".
struct RegistroDaBibliotecaBematech : RegistroDeBiblioteca {
    std::string versao = "6,1,2,0";
};

} // namespace velvora::test
