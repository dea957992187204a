// What the stand-in for the Daruma library records and how it behaves. A test loads the library too, and gets the
// one instance from its function "Registro".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velvora::test {

struct RegistroDaBibliotecaDaruma {
    std::vector<std::string> chamadas;          ///< as "rGerarEspelhoMFD_ECF_Daruma(2, 000001, 000010)"
    std::map<std::string, std::string> valores; ///< the settings, by key
    std::map<std::string, int> resultados;      ///< by the function's name; 1, success, when absent
    bool gravaArquivos = true;                  ///< each file holds the call that made it
    std::function<void()> aoChamar;             ///< before each function that reads the printer
};

} // namespace velvora::test
