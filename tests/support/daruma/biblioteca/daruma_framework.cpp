/*
 * Imitates the library's exported C functions: each call that Anotar records goes as text into the
 * one global registro, which Registro hands to the test. The result comes from
 * registro.resultados. Functions that produce a file pass that result to Gravar, which writes the
 * call's own text as the content. The folder comes from a setting stored by
 * regAlterarValor_Daruma, so that call has to come first.
 */
#include "registro.h"

#include <fstream>
#include <sstream>

namespace {

velvora::test::RegistroDaBibliotecaDaruma registro;

// Joins the arguments with ", " and yields 1 unless the test put another result under this
// function's name.
int Anotar(const std::string& funcao, const auto&... argumentos)
{
    std::ostringstream chamada;
    [[maybe_unused]] const char* separador = "";
    ((chamada << separador << argumentos, separador = ", "), ...);
    registro.chamadas.push_back(funcao + '(' + chamada.str() + ')');
    const auto resultado = registro.resultados.find(funcao);
    return resultado == registro.resultados.end() ? 1 : resultado->second;
}

/// Reads the printer, and leaves what it read in the folder of its files.
int Gravar(const std::string& nome, int resultado)
{
    // The call was recorded while the argument resultado was evaluated, so back() is the one that
    // makes this file. Folder and name are joined as they are: the setting must end in a
    // separator.
    if (resultado == 1 && registro.gravaArquivos)
        std::ofstream(registro.valores["START\\LocalArquivos"] + nome) << registro.chamadas.back();
    return resultado;
}

// The hook runs before the call is recorded, so what it changes in registro.resultados already
// counts for this call.
int Ler(const std::string& funcao, const auto&... argumentos)
{
    if (registro.aoChamar)
        registro.aoChamar();
    return Anotar(funcao, argumentos...);
}

std::string Relatorio(const std::string& relatorio, const std::string& tipo)
{
    if (relatorio == "SINTEGRA")
        return "SINTEGRA.TXT";
    if (relatorio == "SPED")
        return "SPED_DRM.TXT";
    // For example, "MFD" with "DATAM" gives ATO_MFD_DATA.TXT, and "MFD" with "COO" gives
    // ATO_MFD_COO.TXT.
    return "ATO_" + relatorio + (tipo == "DATAM" ? "_DATA" : "_" + tipo) + ".TXT";
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::RegistroDaBibliotecaDaruma* Registro()
{
    return &registro;
}

int eDefinirModoRegistro_Daruma(const char* modo)
{
    return Anotar("eDefinirModoRegistro_Daruma", modo);
}

void eDefinirProduto() {}

int regAlterarValor_Daruma(const char* chave, const char* valor)
{
    const int resultado = Anotar("regAlterarValor_Daruma", chave, valor);
    // A refused change leaves the former value in place.
    if (resultado == 1)
        registro.valores[chave] = valor;
    return resultado;
}

int rGerarEspelhoMFD_ECF_Daruma(const char* tipo, const char* inicial, const char* final)
{
    const std::string funcao = "rGerarEspelhoMFD_ECF_Daruma";
    return Gravar("Espelho_MFD.txt", Ler(funcao, tipo, inicial, final));
}

int rGerarRelatorio_ECF_Daruma(const char* relatorio, const char* tipo, const char* inicial, const char* final)
{
    const std::string funcao = "rGerarRelatorio_ECF_Daruma";
    return Gravar(Relatorio(relatorio, tipo), Ler(funcao, relatorio, tipo, inicial, final));
}

int rGerarRelatorioOffline_ECF_Daruma(const char* relatorio, const char* tipo, const char* inicial, const char* final,
                                      const char* mf, const char* mfd, const char* informacoes)
{
    // Anotar is called directly here, so aoChamar does not run for the offline report.
    const std::string funcao = "rGerarRelatorioOffline_ECF_Daruma";
    return Gravar(Relatorio(relatorio, tipo), Anotar(funcao, relatorio, tipo, inicial, final, mf, mfd, informacoes));
}

int rEfetuarDownloadMF_ECF_Daruma(const char* arquivo)
{
    return Gravar(arquivo, Ler("rEfetuarDownloadMF_ECF_Daruma", arquivo));
}

int rEfetuarDownloadMFD_ECF_Daruma(const char* tipo, const char* inicial, const char* final, const char* arquivo)
{
    return Gravar(arquivo, Ler("rEfetuarDownloadMFD_ECF_Daruma", tipo, inicial, final, arquivo));
}

int eCarregarBitmapPromocional_ECF_Daruma(const char* arquivo, const char* posicao, const char* alinhamento)
{
    return Ler("eCarregarBitmapPromocional_ECF_Daruma", arquivo, posicao, alinhamento);
}

} // extern "C"
#pragma GCC visibility pop
