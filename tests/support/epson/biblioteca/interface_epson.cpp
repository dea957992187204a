#include "registro.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

velvora::test::RegistroDaBibliotecaEpson registro;

int Anotar(const std::string& funcao, const auto&... argumentos)
{
    std::ostringstream chamada;
    [[maybe_unused]] const char* separador = "";
    ((chamada << separador << argumentos, separador = ", "), ...);
    registro.chamadas.push_back(funcao + '(' + chamada.str() + ')');
    return registro.erros[funcao];
}

int Gravar(const std::string& arquivo, int resultado)
{
    if (resultado == 0 && registro.gravaArquivos)
        std::ofstream(arquivo) << registro.chamadas.back();
    return resultado;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::RegistroDaBibliotecaEpson* Registro()
{
    return &registro;
}

int EPSON_Serial_Abrir_Porta(int baud, int porta)
{
    if (registro.aoAbrirPorta)
        registro.aoAbrirPorta();
    return Anotar("Serial_Abrir_Porta", baud, porta);
}

int EPSON_Serial_Fechar_Porta()
{
    return Anotar("Serial_Fechar_Porta");
}

int EPSON_Config_Habilita_EAD(int habilitar)
{
    return Anotar("Config_Habilita_EAD", habilitar);
}

int EPSON_Send_From_FileEXX(const char* comando, char* cabecalho, char* dados)
{
    const auto resposta = registro.impressora(comando);
    std::strcpy(cabecalho, resposta.first.c_str());
    std::strcpy(dados, resposta.second.c_str());
    return registro.erros["Send_From_FileEXX"];
}

/// The ESC/ECF commands, which the library carries to the printer in its own form.
int EPSON_Send_From_FileEX(const char* comando, char* resposta)
{
    std::strcpy(resposta, registro.escECF(comando).c_str());
    return registro.erros["Send_From_FileEX"];
}

int EPSON_Obter_Dados_MF_MFD(const char* inicio, const char* fim, int unidade, int documentos, int finalidade,
                             int complemento, const char* prefixo)
{
    return Gravar(std::string(prefixo) + (finalidade == 0 ? "_ESP.txt" : "_CTP.txt"),
                  Anotar("Obter_Dados_MF_MFD", inicio, fim, unidade, documentos, finalidade, complemento, prefixo));
}

int EPSON_Obter_Arquivo_Binario_MF(const char* arquivo)
{
    return Gravar(arquivo, Anotar("Obter_Arquivo_Binario_MF", arquivo));
}

int EPSON_Obter_Arquivo_Binario_MFD(const char* arquivo)
{
    return Gravar(arquivo, Anotar("Obter_Arquivo_Binario_MFD", arquivo));
}

int EPSON_Obter_Arquivos_Binarios(const char* inicio, const char* fim, int unidade, const char* MF, const char* MFD)
{
    return Gravar(MFD, Anotar("Obter_Arquivos_Binarios", inicio, fim, unidade, MF, MFD));
}
}
#pragma GCC visibility pop
