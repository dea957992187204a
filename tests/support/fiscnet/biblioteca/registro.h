// What the stand-in for the FiscNET makers' libraries records and how it behaves. The four names lead to the one
// library, so a test that loads it too gets the one instance from its function "Registro".
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velvora::test {

struct RegistroDaBibliotecaFiscNET {
    std::vector<std::string> chamadas;     ///< as "Elgin_LeMemoriasBinario(~/Memoria.tdm, EL0123456789, 1)"
    std::map<std::string, int> resultados; ///< by the function's name; its success value when absent
    std::deque<int> aberturas;             ///< the results of Elgin_AbrePortaSerial in turn, then success
    bool gravaArquivos = true;             ///< each file holds the call that made it
    std::function<void()> aoChamar;
};

} // namespace velvora::test
