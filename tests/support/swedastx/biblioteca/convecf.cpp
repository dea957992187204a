// A stand-in for the maker's library: it records each call, answers what the test set, and writes the files that
// the call names, each holding the call.
#include "registro.h"

#include <string>

namespace {

velvora::test::RegistroDaBibliotecaSwedaSTX registro;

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
    return registro.Anotar("ECF_AbreConnectC", zero, pasta);
}

int ECF_FechaPortaSerial()
{
    return registro.Anotar("ECF_FechaPortaSerial");
}

int ECF_DownloadMF(const char* arquivo)
{
    return registro.Gravar(arquivo, registro.Anotar("ECF_DownloadMF", arquivo));
}

int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final, const char* usuario)
{
    return registro.Gravar(arquivo, registro.Anotar("ECF_DownloadMFD", arquivo, tipo, inicial, final, usuario));
}

int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* inicial, const char* final, const char* arquivo,
                                   const char* memoriaFiscal)
{
    return registro.Gravar(
        arquivo, registro.Anotar("ECF_ReproduzirMemoriaFiscalMFD", tipo, inicial, final, arquivo, memoriaFiscal));
}

int ECF_GeraRegistrosCAT52MFD(const char* memoriaFiscal, const char* data)
{
    return registro.Anotar("ECF_GeraRegistrosCAT52MFD", memoriaFiscal, data);
}
}
#pragma GCC visibility pop
