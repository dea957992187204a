// What the stand-in for the Sweda library records and how it behaves. A test loads the library too, and gets the one
// instance from its function "Registro".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velvora::test {

struct RegistroDaBibliotecaSweda {
    std::vector<std::string> chamadas;   ///< as "DownloadMFD(~/saida.txt, 1, 01/03/24, 31/03/24, 0)"
    std::map<std::string, int> retornos; ///< by the function's name in that form; 1 when not given
    bool gravaArquivos = true;           ///< each file holds the call that made it
    std::function<void()> aoAbrirPorta;
};

} // namespace velvora::test
