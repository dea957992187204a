// What a stand-in for a printer maker's library does with each call: it records the call, answers what the test set,
// and writes the file that the call names, holding the call.
#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velvora::test {

/// What a stand-in for a maker's library records and how it behaves. A test loads the library too, and gets the one
/// instance from its function "Registro".
struct RegistroDeBiblioteca {
    std::vector<std::string> chamadas;   ///< as "DownloadMFD(~/saida.txt, 1, 01/03/24, 31/03/24, 0)"
    std::map<std::string, int> retornos; ///< by the function's name in that form; 1 when not given
    bool gravaArquivos = true;           ///< each file holds the call that made it
    std::function<void()> aoAbrirPorta;

    /// Records the call, and gives what the test set the function to answer.
    int Anotar(const std::string& funcao, const auto&... argumentos)
    {
        std::ostringstream chamada;
        [[maybe_unused]] const char* separador = "";
        ((chamada << separador << argumentos, separador = ", "), ...);
        chamadas.push_back(funcao + '(' + chamada.str() + ')');
        const auto retorno = retornos.find(funcao);
        return retorno == retornos.end() ? 1 : retorno->second;
    }

    /// Writes the file that a call which succeeded names, holding the call.
    int Gravar(const std::string& arquivo, int resultado) const
    {
        if (resultado == 1 && gravaArquivos)
            std::ofstream(arquivo) << chamadas.back();
        return resultado;
    }
};

} // namespace velvora::test
