/*
 * Carries a driver's calls to the maker's library and turns the error codes it returns into
 * exceptions. Texts are passed as plain byte arrays, and paths go through Caminho first. The
 * memory functions share one path, Executar, which logs the name, makes the call and checks the
 * result, while opening, closing and sending check theirs in their own way. The driver must
 * outlive this object, since it is held by reference and supplies the log, the port's settings and
 * the place where the last exchange is kept.
 */
#include "ecf/drivers/epson/biblioteca_epson.h"

#include "base/texto.h"
#include "ecf/driver.h"
#include "ecf/kit/tentativas.h"

#include <QFile>

namespace velvora::ecf {
namespace {

// Each document has a bit of its own, so DeEspelho can join them with OR: docCF and docLX together
// give 1 | 8 = 9.
constexpr std::pair<TVEVaECFTipoDocumento, int> bitsDosDocumentos[] = {
    {docCF, 1}, {docRZ, 2}, {docLMF, 4}, {docLX, 8}, {docRG, 16}, {docCCD, 32}, {docCNF, 64}, {docCNFCancelamento, 128},
};

QByteArray Caminho(const QString& arquivo)
{
    return QFile::encodeName(DobraBarras(arquivo));
}

/// What the library wrote into a buffer, without the filling after it.
QByteArray Preenchido(const QByteArray& buffer)
{
    // The conversion from a char pointer stops at the first zero byte, which drops the unused end
    // of the buffer. Latin-1 maps each byte to one character and back, so the bytes that remain
    // are unchanged.
    return ApararDireita(QString::fromLatin1(buffer.constData())).toLatin1();
}

} // namespace

QString DobraBarras(QString caminho)
{
    // One doubled pair anywhere leaves the whole path as it is, so a path that has already been
    // through here is not doubled again.
    return caminho.contains(R"(\\)") ? caminho : caminho.replace('\\', R"(\\)");
}

ConteudoEpson ConteudoEpson::DeEspelho(const TVEVaECFTipoDocumentoSet& documentos)
{
    // The table has no bit for docTodos, so the loop below would give 0 for it, as for an empty
    // set. Both mean everything here.
    if (documentos.empty() || documentos == TVEVaECFTipoDocumentoSet{docTodos})
        return {.documentos = 0xFFFF};
    ConteudoEpson conteudo;
    for (const auto& [documento, bit] : bitsDosDocumentos)
        conteudo.documentos |= documentos.contains(documento) ? bit : 0;
    return conteudo;
}

ConteudoEpson ConteudoEpson::DeArquivo(TVEVaECFFinalizaArqMFD finalidade)
{
    // Only the fields named in a case are set; documentos stays 0, as these files are chosen by
    // finalidade and complemento.
    switch (finalidade) {
    case finMF: return {.finalidade = 1};
    case finMFD:
    case finNFP: return {.finalidade = 2};
    case finNFPTDM: return {.finalidade = 11};
    case finSintegra: return {.finalidade = 3, .complemento = 127};
    case finSPED: return {.finalidade = 3, .complemento = 256};
    default: return {.finalidade = 3};
    }
}

BibliotecaEpson::BibliotecaEpson(TVEVaECFClass& driver)
    : driver_(driver), biblioteca_(driver.PathDLL, "InterfaceEpson.dll")
{
}

void BibliotecaEpson::AbrirPorta()
{
    const int baud = driver_.Device()->Parametros().Baud;
    // Without digits in the port's name, toInt gives 0.
    const int porta = SomenteNumeros(driver_.Device()->Porta()).toInt();
    driver_.GravaLog("   xEPSON_Serial_Abrir_Porta");
    if (const int erro = abrirPorta_.chamar(baud, porta))
        throw EVEVaECFErro(QString("Erro: %1 ao abrir a Porta com:\r\nEPSON_Serial_Abrir_Porta(%2, %3)")
                               .arg(erro)
                               .arg(baud)
                               .arg(porta));

    // The program signs the files itself.
    if (const int erro = habilitaEAD_.chamar(0)) {
        // The port is already open here, so it is closed before the error goes up. Tentar keeps a
        // failure to close from hiding the error that matters.
        Tentar([this] { FecharPorta(); });
        ErroAoExecutar("xEPSON_Config_Habilita_EAD", erro);
    }
}

void BibliotecaEpson::FecharPorta()
{
    driver_.GravaLog("   xEPSON_Serial_Fechar_Porta");
    if (const int erro = fecharPorta_.chamar())
        throw EVEVaECFErro(QString("Erro: %1 ao Fechar a Porta com:\r\nEPSON_Serial_Fechar_Porta").arg(erro));
}

TVEVaECFEpsonResposta BibliotecaEpson::Enviar(const QByteArray& comando)
{
    // The library writes straight into these two buffers. Their zero filling is what lets
    // Preenchido find where a shorter reply ends.
    QByteArray cabecalho(21, '\0');
    QByteArray dados(4097, '\0');
    driver_.ComandoEnviado = comando;
    driver_.GravaLog("   xEPSON_Send_From_FileEXX -> ", driver_.ComandoEnviado);
    const int resultado = enviar_.chamar(driver_.ComandoEnviado.constData(), cabecalho.data(), dados.data());
    driver_.GravaLog("      Ret = " + QString::number(resultado));

    cabecalho = Preenchido(cabecalho);
    dados = Preenchido(dados);
    driver_.RespostaComando = cabecalho + "|:|" + dados;
    // Characters 4 to 7 of the header are read as hexadecimal: "0012" gives 18, an error. Text
    // that is not a number gives 0 and counts as none.
    const bool erroDeEnvio = cabecalho.mid(4, 4).toInt(nullptr, 16) != 0;
    if (resultado != 0 && erroDeEnvio)
        throw EVEVaECFSemResposta("Erro ao enviar comandos para a Impressora " + driver_.ModeloStr() + " ");
    return TVEVaECFEpsonResposta::DaBiblioteca(cabecalho, dados);
}

// The arguments are taken by value, so the byte arrays made by Caminho stay alive until the
// library returns from reading their pointers.
template <typename Assinatura>
void BibliotecaEpson::Executar(const Entrada<Assinatura>& funcao, auto... argumentos)
{
    driver_.GravaLog(QString("   x") + funcao.nome);
    if (const int erro = funcao.chamar(argumentos...))
        ErroAoExecutar(funcao.nome, erro);
}

void BibliotecaEpson::ObterDados(const TrechoEpson& trecho, const ConteudoEpson& conteudo, const QString& prefixo)
{
    Executar(obterDados_, trecho.inicial, trecho.final, trecho.unidade, conteudo.documentos, conteudo.finalidade,
             conteudo.complemento, Caminho(prefixo));
}

void BibliotecaEpson::ObterBinarioMF(const QString& arquivo)
{
    Executar(obterBinarioMF_, Caminho(arquivo));
}

void BibliotecaEpson::ObterBinarioMFD(const QString& arquivo)
{
    Executar(obterBinarioMFD_, Caminho(arquivo));
}

void BibliotecaEpson::ObterBinarios(const TrechoEpson& trecho, const QString& arquivoMF, const QString& arquivoMFD)
{
    Executar(obterBinarios_, trecho.inicial, trecho.final, trecho.unidade, Caminho(arquivoMF), Caminho(arquivoMFD));
}

} // namespace velvora::ecf
