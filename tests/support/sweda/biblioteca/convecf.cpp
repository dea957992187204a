#include "registro.h"

namespace {

velvora::test::RegistroDaBibliotecaSweda registro;

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::RegistroDaBibliotecaSweda* Registro()
{
    return &registro;
}

int ECF_AbrePortaSerial()
{
    if (registro.aoAbrirPorta)
        registro.aoAbrirPorta();
    return registro.Anotar("AbrePortaSerial");
}

int ECF_FechaPortaSerial()
{
    return registro.Anotar("FechaPortaSerial");
}

int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final, const char* usuario)
{
    return registro.Gravar(arquivo, registro.Anotar("DownloadMFD", arquivo, tipo, inicial, final, usuario));
}

int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* inicial, const char* final, const char* arquivo,
                                   const char* memoriaFiscal)
{
    return registro.Gravar(arquivo,
                           registro.Anotar("ReproduzirMemoriaFiscalMFD", tipo, inicial, final, arquivo, memoriaFiscal));
}

int ECF_DownloadMF(const char* arquivo)
{
    return registro.Gravar(arquivo, registro.Anotar("DownloadMF", arquivo));
}

} // extern "C"
#pragma GCC visibility pop
