#include "ecf/kit/fabricante.h"

#include "base/arquivos.h"
#include "ecf/driver.h"
#include "ecf/kit/tentativas.h"

#include <QDir>

namespace velvora::ecf {
namespace {

using std::chrono::seconds;

void Reativar(TVEVaECFClass& driver, Relogio& relogio)
{
    constexpr int tentativas = 5;
    relogio.Dormir(seconds(1));
    for (int tentativa = 1; tentativa <= tentativas; ++tentativa) {
        driver.GravaLog("   - Tentativa: " + QString::number(tentativa));
        if (Tentar([&] { driver.Ativar(); }))
            return;
        driver.GravaLog("     Falha... Aguardando " + QString::number(tentativa) + " segundo(s)");
        relogio.Dormir(seconds(tentativa));
    }
    driver.Ativar();
}

} // namespace

bool VersaoMenor(const QString& versao, const QString& minima)
{
    const QStringList a = versao.split('.'), b = minima.split('.');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = a.value(i).toInt(), y = b.value(i).toInt();
        if (x != y)
            return x < y;
    }
    return false;
}

QFunctionPointer BibliotecaDoFabricante::Resolver(const char* funcao)
{
    try {
        if (!biblioteca_)
            biblioteca_.emplace(JuntarCaminho(pasta_, nome_));
        return biblioteca_->Funcao<void()>(funcao);
    } catch (const ErroDeBiblioteca&) {
        throw EVEVaECFErro("Erro ao carregar a função:" + QString(funcao) + " de: " + nome_);
    }
}

void CederPorta(TVEVaECFClass& driver, Relogio& relogio, const std::function<void()>& uso)
{
    const bool estavaAtivo = driver.Ativo();
    driver.GravaLog("   Desativando VEVaECF");
    driver.Desativar();
    driver.Device()->Desativar();
    ComDesfecho(uso, [&] {
        driver.GravaLog(QString("   Ativar VEVa: ") + (estavaAtivo ? "SIM" : "NAO"));
        if (estavaAtivo)
            Reativar(driver, relogio);
    });
}

void ComPortaDaBiblioteca(TVEVaECFClass& driver, Relogio& relogio, const PortaDaBiblioteca& porta,
                          const std::function<void()>& chamada)
{
    if (porta.jaAberta)
        return chamada();
    CederPorta(driver, relogio, [&] {
        porta.abrir();
        ComDesfecho(chamada, porta.fechar);
    });
}

void GerarPelaBiblioteca(const ArquivoDaBiblioteca& arquivo, const QString& destino,
                         const std::function<void()>& chamada)
{
    if (arquivo.trabalho.isEmpty())
        ApagarArquivo(arquivo.gerado);
    else
        ApagarArquivosDeTrabalho(arquivo.trabalho);
    chamada();
    ExigirArquivoGerado(arquivo.funcao, arquivo.gerado, arquivo.aspas);
    if (QFileInfo(arquivo.gerado).absoluteFilePath() != QFileInfo(destino).absoluteFilePath())
        CopiarArquivoGerado(arquivo.gerado, destino);
}

void ErroAoExecutar(const QString& funcao, int codigo)
{
    throw EVEVaECFErro("Erro ao executar " + funcao + ".\r\nCod.: " + QString::number(codigo));
}

void ExigirArquivoGerado(const QString& funcao, const QString& arquivo, Aspas aspas)
{
    if (!QFile::exists(arquivo))
        throw EVEVaECFErro("Erro na execução de " + funcao +
                           ".\r\nArquivo: " + (aspas == Aspas::Sim ? '"' + arquivo + '"' : arquivo) + " não gerado");
}

void ApagarArquivosDeTrabalho(const QString& mascara)
{
    const QFileInfo modelo(mascara);
    for (const QFileInfo& arquivo : modelo.dir().entryInfoList({modelo.fileName()}, QDir::Files | QDir::CaseSensitive))
        if (!QFile::remove(arquivo.filePath()))
            throw EVEVaECFErro("Erro ao apagar: " + arquivo.filePath());
}

void CopiarArquivoGerado(const QString& origem, const QString& destino)
{
    if (!Tentar([&] { GravarArquivo(destino, LerArquivo(origem)); }))
        throw EVEVaECFErro("Erro ao copiar: \r\n" + origem + "\r\npara\r\n" + destino);
}

} // namespace velvora::ecf
