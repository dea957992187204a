/*
 * Exports functions under the Bematech library's names that drive no printer: each of those notes
 * its call in a single registro and returns what the registro gives back. A test that loads the
 * same library reaches that object through Registro, to read the calls or change the behaviour.
 * Functions that produce a file hand the noted result and the path to Gravar, so the call is noted
 * before the file is dealt with.
 */
#include "registro.h"

#include <cstring>
#include <string>

namespace {

// Lives as long as the library stays loaded; a pointer got from Registro must not be used after
// that.
velvora::test::RegistroDaBibliotecaBematech registro;

// Makes wide text fit for the notes: ASCII is kept and each other UTF-16 unit becomes a question
// mark, so "São" is noted as "S?o". The text must end with a zero unit.
std::string Largo(const char16_t* texto)
{
    std::string estreito;
    for (; *texto; ++texto)
        estreito += *texto < 0x80 ? char(*texto) : '?';
    return estreito;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::RegistroDaBibliotecaBematech* Registro()
{
    return &registro;
}

int Bematech_FI_VersaoDll(char* versao)
{
    // Writes exactly ten bytes, so the caller's buffer must have room for them. The default
    // version takes seven and the rest become zeros; a text of ten or more characters would leave
    // no terminator.
    std::strncpy(versao, registro.versao.c_str(), 10);
    return registro.Anotar("VersaoDll");
}

int Bematech_FI_ReloadINIFile()
{
    return registro.Anotar("ReloadINIFile");
}

int Bematech_FI_AbrePortaSerial()
{
    // The hook is optional and runs before this call is noted.
    if (registro.aoAbrirPorta)
        registro.aoAbrirPorta();
    return registro.Anotar("AbrePortaSerial");
}

int Bematech_FI_FechaPortaSerial()
{
    return registro.Anotar("FechaPortaSerial");
}

int Bematech_FI_EspelhoMFD(const char* arquivo, const char* inicio, const char* fim, const char* tipo,
                           const char* usuario, const char* chave1, const char* chave2)
{
    return registro.Gravar(arquivo, registro.Anotar("EspelhoMFD", arquivo, inicio, fim, tipo, usuario, chave1, chave2));
}

int Bematech_FI_ArquivoMFDPath(int origem, const char* arquivo, const char* inicio, const char* fim, const char* tipo,
                               const char* usuario, int codigo, const char* chave1, const char* chave2, int assinar)
{
    return registro.Gravar(arquivo, registro.Anotar("ArquivoMFDPath", origem, arquivo, inicio, fim, tipo, usuario,
                                                    codigo, chave1, chave2, assinar));
}

int Bematech_FI_DownloadMFD(const char* arquivo, const char* tipo, const char* inicio, const char* fim,
                            const char* usuario)
{
    return registro.Gravar(arquivo, registro.Anotar("DownloadMFD", arquivo, tipo, inicio, fim, usuario));
}

int Bematech_FI_DownloadMF(const char* arquivo)
{
    return registro.Gravar(arquivo, registro.Anotar("DownloadMF", arquivo));
}

int Bematech_FI_GeraRegistrosCAT52MFD(const char* arquivo, const char* data)
{
    // Only noted: no file is written here, even though a path is given.
    return registro.Anotar("GeraRegistrosCAT52MFD", arquivo, data);
}

// The parameters without a name are not noted, but they hold their places: arguments go by
// position, and without them contato would receive another field.
int Bematech_FI_RelatorioSintegraMFD(int registros, const char16_t* arquivo, const char16_t* mes, const char16_t* ano,
                                     const char16_t* razao, const char16_t*, const char16_t*, const char16_t*,
                                     const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                     const char16_t*, const char16_t* contato)
{
    return registro.Gravar(Largo(arquivo), registro.Anotar("RelatorioSintegraMFD", registros, Largo(arquivo),
                                                           Largo(mes), Largo(ano), Largo(razao), Largo(contato)));
}

int Bematech_FI_GeraRegistrosSpedCompleto(int origem, const char16_t* arquivo, const char16_t* inicio,
                                          const char16_t* fim, const char16_t*, const char16_t* cfop, const char16_t*,
                                          const char16_t*, const char16_t*, const char16_t*, const char16_t* codigo)
{
    return registro.Gravar(Largo(arquivo), registro.Anotar("GeraRegistrosSpedCompleto", origem, Largo(arquivo),
                                                           Largo(inicio), Largo(fim), Largo(cfop), Largo(codigo)));
}

} // extern "C"
#pragma GCC visibility pop
