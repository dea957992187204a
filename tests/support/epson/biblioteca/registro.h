// What the stand-in for the Epson library records and how it behaves. A test loads the library too, and gets the
// one instance from its function "Registro".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velvora::test {

struct RegistroDaBibliotecaEpson {
    std::vector<std::string> chamadas; ///< as "Serial_Abrir_Porta(38400, 1)"
    std::map<std::string, int> erros;  ///< by the function's name in that form
    bool gravaArquivos = true;         ///< each file holds the call that made it
    std::function<void()> aoAbrirPorta;
    /// Gives the header and the data of the reply.
    std::function<std::pair<std::string, std::string>(const std::string& comando)> impressora;
    /// Gives the whole reply to an ESC/ECF command.
    std::function<std::string(const std::string& comando)> escECF;
};

} // namespace velvora::test
