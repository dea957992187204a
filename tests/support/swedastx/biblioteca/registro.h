// What the stand-in for the Sweda STX library records and how it behaves. A test loads the library too, and gets the
// one instance from its function "Registro".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velvora::test {

struct RegistroDaBibliotecaSwedaSTX {
    std::vector<std::string> chamadas;   ///< as "ECF_DownloadMFD(~/saida.txt, 2, 000015, 000120, 0)"
    std::map<std::string, int> retornos; ///< by the function's name; 1 when not given
    bool gravaArquivos = true;           ///< each file holds the call that made it
    std::function<void()> aoAbrirPorta;
};

} // namespace velvora::test
