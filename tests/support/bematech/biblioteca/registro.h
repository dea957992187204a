// What the stand-in for the Bematech library records and how it behaves. A test loads the library too, and gets the
// one instance from its function "Registro".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velvora::test {

struct RegistroDaBibliotecaBematech {
    std::vector<std::string> chamadas;   ///< as "EspelhoMFD(~/saida.txt, 01/03/2024, 31/03/2024, D, 1, , )"
    std::map<std::string, int> retornos; ///< by the function's name in that form; 1 when not given
    std::string versao = "6,1,2,0";
    bool gravaArquivos = true; ///< each file holds the call that made it
    std::function<void()> aoAbrirPorta;
};

} // namespace velvora::test
