/*
 * Exports functions under the names of makers' libraries that do none of the work: they write
 * their name and arguments into one shared record and return the result that it holds for them, or
 * success. Registro hands out that record, to set results and read the calls. Where a file is to
 * be made, a successful call can write its own text there. Functions whose names begin with Elgin_
 * succeed with 1, the others with 0.
 */
#include "registro.h"

#include <fstream>
#include <sstream>

namespace {

velvora::test::RegistroDaBibliotecaFiscNET registro;

// Chosen over the template for a char pointer; streaming a null one would be undefined.
std::string Texto(const char* texto)
{
    return texto ? texto : "null";
}

template <typename Valor>
Valor Texto(Valor valor)
{
    return valor;
}

int Anotar(const std::string& funcao, int sucesso, const auto&... argumentos)
{
    // Runs before the call is added, so the hook sees only the earlier ones.
    if (registro.aoChamar)
        registro.aoChamar();
    std::ostringstream chamada;
    [[maybe_unused]] const char* separador = "";
    ((chamada << separador << Texto(argumentos), separador = ", "), ...);
    // A call reads like "Elgin_LeMemoriasBinario(a.bin, 12, 1)"; the empty first separator puts
    // commas only between arguments.
    registro.chamadas.push_back(funcao + '(' + chamada.str() + ')');
    const auto resultado = registro.resultados.find(funcao);
    return resultado == registro.resultados.end() ? sucesso : resultado->second;
}

int Gravar(const char* arquivo, int resultado, int sucesso)
{
    // Anotar ran to give resultado, so the last entry is this very call.
    if (resultado == sucesso && registro.gravaArquivos)
        std::ofstream(arquivo) << registro.chamadas.back();
    return resultado;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::RegistroDaBibliotecaFiscNET* Registro()
{
    // The address lies inside the library and is good only while it stays loaded.
    return &registro;
}

int Gera_AtoCotepe1704_Periodo_MFD(const char* porta, const char* modelo, const char* destino, const char* inicial,
                                   const char* final)
{
    // __func__ gives the exported name, which is the key that resultados must use.
    return Gravar(destino, Anotar(__func__, 0, porta, modelo, destino, inicial, final), 0);
}

int Gera_AtoCotepe1704_Periodo_MF(const char* porta, const char* modelo, const char* destino, const char* inicial,
                                  const char* final)
{
    return Gravar(destino, Anotar(__func__, 0, porta, modelo, destino, inicial, final), 0);
}

int Gera_PAF(const char* porta, const char* modelo, const char* destino, const char* inicial, const char* final)
{
    return Gravar(destino, Anotar(__func__, 0, porta, modelo, destino, inicial, final), 0);
}

int DLLReadLeMemorias(const char* porta, const char* arquivo, const char* serie, char um)
{
    return Gravar(arquivo, Anotar(__func__, 0, porta, arquivo, serie, um), 0);
}

int DLLATO17GeraArquivo(const char* memoria, const char* destino, const char* inicial, const char* final, char periodo,
                        const char* um, const char* tipo)
{
    return Gravar(destino, Anotar(__func__, 0, memoria, destino, inicial, final, periodo, um, tipo), 0);
}

int Elgin_AbrePortaSerial()
{
    const int resultado = Anotar(__func__, 1);
    // The queue outranks resultados while it lasts: with 0 and 1 in it, the first two calls return
    // 0 and 1 and the third the ordinary result.
    if (registro.aberturas.empty())
        return resultado;
    const int proxima = registro.aberturas.front();
    registro.aberturas.pop_front();
    return proxima;
}

int Elgin_FechaPortaSerial()
{
    return Anotar(__func__, 1);
}

int Elgin_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final,
                      const char* usuario)
{
    return Gravar(arquivo, Anotar(__func__, 1, arquivo, tipo, inicial, final, usuario), 1);
}

int Elgin_FormatoDadosMFD(const char* origem, const char* destino, const char* formato, const char* tipo,
                          const char* inicial, const char* final, const char* usuario)
{
    // origem is only noted, never opened, so it need not exist.
    return Gravar(destino, Anotar(__func__, 1, origem, destino, formato, tipo, inicial, final, usuario), 1);
}

int Elgin_LeMemoriasBinario(const char* arquivo, const char* serie, int um)
{
    return Gravar(arquivo, Anotar(__func__, 1, arquivo, serie, um), 1);
}

int Elgin_GeraArquivoATO17Binario(const char* memoria, const char* destino, const char* inicial, const char* final,
                                  char periodo, const char* usuario, const char* tipo)
{
    return Gravar(destino, Anotar(__func__, 1, memoria, destino, inicial, final, periodo, usuario, tipo), 1);
}
}
#pragma GCC visibility pop
