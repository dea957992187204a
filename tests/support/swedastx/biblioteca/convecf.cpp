// A stand-in for the maker's library: it records each call, answers what the test set, and writes the files that
// the call names, each holding the call.
#include "registro.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

velvora::test::RegistroDaBibliotecaSwedaSTX registro;

int Anotar(const std::string& funcao, const auto&... argumentos)
{
    std::ostringstream chamada;
    [[maybe_unused]] const char* separador = "";
    ((chamada << separador << argumentos, separador = ", "), ...);
    registro.chamadas.push_back(funcao + '(' + chamada.str() + ')');
    const auto retorno = registro.retornos.find(funcao);
    return retorno == registro.retornos.end() ? 1 : retorno->second;
}

int Gravar(const std::string& arquivo, int resultado)
{
    if (resultado == 1 && registro.gravaArquivos)
        std::ofstream(arquivo) << registro.chamadas.back();
    return resultado;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::RegistroDaBibliotecaSwedaSTX* Registro()
{
    return &registro;
}

int ECF_AbreConnectC(int zero, const char* pasta)
{
    if (registro.aoAbrirPorta)
        registro.aoAbrirPorta();
    return Anotar("ECF_AbreConnectC", zero, pasta);
}

int ECF_FechaPortaSerial()
{
    return Anotar("ECF_FechaPortaSerial");
}

int ECF_DownloadMF(const char* arquivo)
{
    return Gravar(arquivo, Anotar("ECF_DownloadMF", arquivo));
}

int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final, const char* usuario)
{
    return Gravar(arquivo, Anotar("ECF_DownloadMFD", arquivo, tipo, inicial, final, usuario));
}

int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* inicial, const char* final, const char* arquivo,
                                   const char* memoriaFiscal)
{
    return Gravar(arquivo, Anotar("ECF_ReproduzirMemoriaFiscalMFD", tipo, inicial, final, arquivo, memoriaFiscal));
}

int ECF_GeraRegistrosCAT52MFD(const char* memoriaFiscal, const char* data)
{
    return Anotar("ECF_GeraRegistrosCAT52MFD", memoriaFiscal, data);
}
}
#pragma GCC visibility pop
