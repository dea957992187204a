// The functions of the maker's library. It can carry the commands in place of the serial port, and it alone makes
// the memory files. Each failure that it reports is raised as an EVEVaECFErro.
#pragma once

#include "ecf/drivers/epson/protocolo.h"
#include "ecf/kit/fabricante.h"
#include "ecf/tipos.h"

namespace velvora::ecf {

/// Doubles the backslashes of a path, unless some already are. The library takes a single one for an escape.
QString DobraBarras(QString caminho);

/// The part of the memory that a file covers.
struct TrechoEpson {
    enum Unidade { Datas = 0, Reducoes = 1, COOs = 2 };

    QByteArray inicial, final;
    Unidade unidade;
};

/// What a text file holds: the documents of a mirror, or the records of a legal file.
struct ConteudoEpson {
    static ConteudoEpson DeEspelho(const TVEVaECFTipoDocumentoSet& documentos);
    static ConteudoEpson DeArquivo(TVEVaECFFinalizaArqMFD finalidade);

    int documentos = 0, finalidade = 0, complemento = 0;
};

class BibliotecaEpson {
public:
    /// Finds all the functions, or raises. `driver` lends its log and its port's settings.
    explicit BibliotecaEpson(TVEVaECFClass& driver);

    void AbrirPorta();
    void FecharPorta();
    /// Sends a command as the library takes it, such as "0A01|0000||" (see FrameEnvioDLL), which another protocol's
    /// driver may also use. Leaves the raw exchange in the driver.
    TVEVaECFEpsonResposta Enviar(const QByteArray& comando);

    /// Writes `prefixo` with "_ESP.txt" or "_CTP.txt" added.
    void ObterDados(const TrechoEpson& trecho, const ConteudoEpson& conteudo, const QString& prefixo);
    void ObterBinarioMF(const QString& arquivo);
    void ObterBinarioMFD(const QString& arquivo);
    void ObterBinarios(const TrechoEpson& trecho, const QString& arquivoMF, const QString& arquivoMFD);

private:
    template <typename Assinatura>
    using Entrada = FuncaoDaBiblioteca<Assinatura>;
    using Texto = const char*;

    template <typename Assinatura>
    void Executar(const Entrada<Assinatura>& funcao, auto... argumentos);

    TVEVaECFClass& driver_;
    BibliotecaDoFabricante biblioteca_;
    Entrada<int(Texto, Texto, int, int, int, int, Texto)> obterDados_{biblioteca_, "EPSON_Obter_Dados_MF_MFD"};
    Entrada<int(int, int)> abrirPorta_{biblioteca_, "EPSON_Serial_Abrir_Porta"};
    Entrada<int()> fecharPorta_{biblioteca_, "EPSON_Serial_Fechar_Porta"};
    Entrada<int(Texto, char*, char*)> enviar_{biblioteca_, "EPSON_Send_From_FileEXX"};
    Entrada<int(Texto, Texto, int, Texto, Texto)> obterBinarios_{biblioteca_, "EPSON_Obter_Arquivos_Binarios"};
    Entrada<int(Texto)> obterBinarioMF_{biblioteca_, "EPSON_Obter_Arquivo_Binario_MF"};
    Entrada<int(Texto)> obterBinarioMFD_{biblioteca_, "EPSON_Obter_Arquivo_Binario_MFD"};
    Entrada<int(int)> habilitaEAD_{biblioteca_, "EPSON_Config_Habilita_EAD"};
};

} // namespace velvora::ecf
