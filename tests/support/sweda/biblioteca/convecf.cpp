/*
 * Notes each library call as text in one shared record and returns the result that the test chose
 * for it. The functions that produce a file go through Gravar, which writes the noted call into
 * that file.
 */
#include "registro.h"

#include <fstream>
#include <sstream>

namespace {

velvora::test::RegistroDaBibliotecaSweda registro;

int Anotar(const std::string& funcao, const auto&... argumentos)
{
    std::ostringstream chamada;
    [[maybe_unused]] const char* separador = "";
    ((chamada << separador << argumentos, separador = ", "), ...);
    registro.chamadas.push_back(funcao + '(' + chamada.str() + ')');
    // The key is the name without "ECF_"; a function without an entry returns 1, the value that
    // Gravar takes as success.
    const auto retorno = registro.retornos.find(funcao);
    return retorno == registro.retornos.end() ? 1 : retorno->second;
}

// The call is noted while the arguments are evaluated, so back() is already the call that asked
// for this file.
int Gravar(const std::string& arquivo, int resultado)
{
    if (resultado == 1 && registro.gravaArquivos)
        std::ofstream(arquivo) << registro.chamadas.back();
    return resultado;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::RegistroDaBibliotecaSweda* Registro()
{
    return &registro;
}

int ECF_AbrePortaSerial()
{
    // Runs before the call is noted, so the hook can still change the result returned for it.
    if (registro.aoAbrirPorta)
        registro.aoAbrirPorta();
    return Anotar("AbrePortaSerial");
}

int ECF_FechaPortaSerial()
{
    return Anotar("FechaPortaSerial");
}

int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final, const char* usuario)
{
    return Gravar(arquivo, Anotar("DownloadMFD", arquivo, tipo, inicial, final, usuario));
}

int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* inicial, const char* final, const char* arquivo,
                                   const char* memoriaFiscal)
{
    return Gravar(arquivo, Anotar("ReproduzirMemoriaFiscalMFD", tipo, inicial, final, arquivo, memoriaFiscal));
}

int ECF_DownloadMF(const char* arquivo)
{
    return Gravar(arquivo, Anotar("DownloadMF", arquivo));
}

} // extern "C"
#pragma GCC visibility pop
