// A concentrator's library that writes each call to "<its own path>.log". Serial port 9 cannot be opened, and the
// nozzles answer with their lines of "<its own path>.bicos" ("01 123456"), or with "FALHA" when they have none.
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <string>

namespace {

std::string AoLado(const char* extensao)
{
    Dl_info biblioteca{};
    dladdr(reinterpret_cast<void*>(AoLado), &biblioteca);
    return std::string(biblioteca.dli_fname) + extensao;
}

void Anota(const std::string& chamada)
{
    std::ofstream(AoLado(".log"), std::ios::app) << chamada << '\n';
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

int InicializaSerial(int porta)
{
    Anota("InicializaSerial " + std::to_string(porta));
    return porta != 9;
}

int InicializaSocket(const char* endereco)
{
    Anota(std::string("InicializaSocket ") + endereco);
    return 1;
}

void FechaSerial()
{
    Anota("FechaSerial");
}

void FechaSocket()
{
    Anota("FechaSocket");
}

void LeSTEncerrante(const char* comando, const char* bico, char* resposta, int tamanho)
{
    Anota(std::string("LeSTEncerrante ") + comando + " " + bico);
    std::string leitura = "FALHA";
    std::ifstream bicos(AoLado(".bicos"));
    for (std::string numero, encerrante; bicos >> numero >> encerrante;) {
        if (numero == bico)
            leitura = encerrante;
    }
    std::snprintf(resposta, tamanho, "%s", leitura.c_str());
}
}
#pragma GCC visibility pop
