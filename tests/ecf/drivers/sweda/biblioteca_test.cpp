// The routes through the maker's library, against a stand-in that records its calls.
#include "base/arquivos.h"
#include "base/biblioteca.h"
#include "support/sweda/bancada_sweda.h"
#include "support/sweda/biblioteca/registro.h"

#include <QDir>

namespace velvora::test {
namespace {

using namespace ecf;

/// A copy of its own for each test, beside the companion library that the driver looks for.
QString CopiaDaBiblioteca(const PastaTemporaria& pasta)
{
    const QString copia = pasta.Caminho("CONVECF.so");
    QFile::copy(PASTA_DA_BIBLIOTECA "/CONVECF.so", copia);
    // The driver refuses to go on without this file; these tests need it to exist, whatever it
    // contains.
    pasta.Gravar("Swmfd.dll", "auxiliar");
    return copia;
}

// Keeps the driver and the test on the same loaded library, so the test can set return values and
// read the calls that the driver caused. Each test has its own folder, which holds the library,
// its companion and the files produced.
class BibliotecaDaSweda : public BancadaSweda {
protected:
    BibliotecaDaSweda()
    {
        ecf.Ajustes().PathDLL = pasta.Caminho();
        // The record is cleared before the hook is set, as the other order would wipe the hook.
        registro = {};
        // Runs when the library opens the port: the driver must have let go of it by then, since
        // both use the same one.
        registro.aoAbrirPorta = [this] { EXPECT_FALSE(ecf.Device().Ativo()) << "the port is still taken"; };
        ecf.Ativar();
    }
    // The body runs before the members are destroyed, so the library and the folder are still
    // there while the driver closes.
    ~BibliotecaDaSweda() override { ecf.Desativar(); }

    /// With "~" for the test's folder.
    QStringList Chamadas()
    {
        QStringList chamadas;
        // Taking the list also empties it, so each call returns just what happened since the last
        // one.
        for (const std::string& chamada : std::exchange(registro.chamadas, {}))
            chamadas << QString::fromStdString(chamada).replace(pasta.Caminho(), "~");
        return chamadas;
    }

    // The order of these members matters: the library is copied into the folder, and the record
    // lives inside the library. Destruction runs backwards, so the folder goes last.
    PastaTemporaria pasta;
    Biblioteca biblioteca{CopiaDaBiblioteca(pasta)};
    RegistroDaBibliotecaSweda& registro = *biblioteca.Funcao<RegistroDaBibliotecaSweda*()>("Registro")();
    const QString arquivo = pasta.Caminho("saida.txt");
    const Periodo maio{{2013, 5, 3}, {2013, 5, 31}};
};

TEST_F(BibliotecaDaSweda, EachFileBorrowsThePortAndGivesItBack)
{
    const std::pair<std::function<void()>, QStringList> casos[] = {
        {[&] { Sweda().EspelhoMFD_DLL(maio, arquivo, {}); }, {"DownloadMFD(~/saida.txt, 1, 03/05/13, 31/05/13, 0)"}},
        {[&] {
             // The mirror takes a range as kind 2 with six digits, and a period as kind 1 with
             // dates as dd/MM/yy.
             Sweda().EspelhoMFD_DLL(Faixa{1, 250}, arquivo, {});
         },
         {"DownloadMFD(~/saida.txt, 2, 000001, 000250, 0)"}},
        {[&] { Sweda().ArquivoMFD_DLL(maio, arquivo, {}, finMFD, tpcCOO); },
         {"DownloadMF(~/MF.BIN)", "ReproduzirMemoriaFiscalMFD(2, 03/05/13, 31/05/13, ~/saida.txt, ~/MF.BIN)"}},
        {[&] {
             // The file route needs two steps: the memory is saved to MF.BIN and then converted.
             // Coupon numbers have seven digits here, while the reductions in the next case have
             // four.
             Sweda().ArquivoMFD_DLL(Faixa{1, 250}, arquivo, {}, finMFD, tpcCOO);
         },
         {"DownloadMF(~/MF.BIN)", "ReproduzirMemoriaFiscalMFD(2, 0000001, 0000250, ~/saida.txt, ~/MF.BIN)"}},
        {[&] {
             Sweda().ArquivoMFD_DLL(Faixa{1, 12}, arquivo, {}, finMFD, tpcCRZ);
         },
         {"DownloadMF(~/MF.BIN)", "ReproduzirMemoriaFiscalMFD(2, 0001, 0012, ~/saida.txt, ~/MF.BIN)"}},
    };
    for (const auto& [rota, chamadas] : casos) {
        // The output of the case before would otherwise satisfy the check that this route wrote
        // its file.
        QFile::remove(arquivo);
        pasta.Gravar("SWC.INI", "antigo");
        rota();
        EXPECT_EQ(Chamadas(), QStringList{"AbrePortaSerial()"} + chamadas + QStringList{"FechaPortaSerial()"});
        EXPECT_TRUE(QFile::exists(arquivo));
        EXPECT_FALSE(QFile::exists(pasta.Caminho("SWC.INI"))); // the library's settings are made anew
        EXPECT_TRUE(ecf.ECF().Ativo());
    }
}

TEST_F(BibliotecaDaSweda, TheBinaryMemoryIsWrittenByItsNameAlone)
{
    const QString antes = QDir::currentPath();
    // The library receives the bare name and writes to the current folder, so that folder must be
    // the test's own. It is put back before the checks, as the setting belongs to the whole
    // process.
    QDir::setCurrent(pasta.Caminho());
    Sweda().ArquivoMF_Binario_DLL(arquivo);
    QDir::setCurrent(antes);
    EXPECT_EQ(Chamadas(), (QStringList{"AbrePortaSerial()", "DownloadMF(saida.txt)", "FechaPortaSerial()"}));
    EXPECT_TRUE(QFile::exists(arquivo));
}

TEST_F(BibliotecaDaSweda, FailuresLeaveThePortWithTheDriver)
{
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] {
                  // The value 2 is neither of the two counters. It is refused before the port is
                  // opened, which is why no call is recorded.
                  Sweda().ArquivoMFD_DLL(Faixa{1, 2}, arquivo, {}, finMFD, TVEVaECFTipoContador(2));
              }),
              "Tipo de contador desconhecido, tipos válidos: CRZ, COO");
    EXPECT_TRUE(registro.chamadas.empty());

    registro.retornos["DownloadMFD"] = 0;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Sweda().EspelhoMFD_DLL(maio, arquivo, {}); }),
              "Erro ao executar ECF_DownloadMFD.\r\nCod.: 0");
    // The port is closed by the library even when the download fails, and the driver is active
    // again afterwards.
    EXPECT_EQ(registro.chamadas.back(), "FechaPortaSerial()");
    EXPECT_TRUE(ecf.ECF().Ativo());

    // The earlier 0 for DownloadMFD is still set but plays no part: this route calls DownloadMF
    // first and stops at its error.
    registro.retornos["DownloadMF"] = -3;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Sweda().ArquivoMFD_DLL(maio, arquivo, {}, finMFD, tpcCOO); }),
              "Erro ao executar xECFDownloadMF\r\nCod.: -3");
    registro.retornos.clear();

    // Now the library cannot even open the port, and the driver must still take it back.
    registro.retornos["AbrePortaSerial"] = 5;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Sweda().EspelhoMFD_DLL(maio, arquivo, {}); }),
              "Erro: 5 ao abrir a Porta com:\r\nECF_AbrePortaSerial");
    EXPECT_TRUE(ecf.ECF().Ativo());
    registro.retornos.clear();

    // Success without a file is a failure, told after the port came back.
    registro.gravaArquivos = false;
    // A file left by an earlier call could pass for the result of this one.
    QFile::remove(arquivo);
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Sweda().EspelhoMFD_DLL(maio, arquivo, {}); }),
              "Erro na execução de ECF_DownloadMFD.\r\nArquivo: \"" + arquivo + "\" não gerado");
    EXPECT_TRUE(ecf.ECF().Ativo());
}

TEST_F(BibliotecaDaSweda, AMissingLibraryOrCompanionIsTold)
{
    QFile::remove(pasta.Caminho("Swmfd.dll"));
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Sweda().EspelhoMFD_DLL(maio, arquivo, {}); }),
              "Não foi encontrada a dll auxiliar Swmfd.dll.");

    // This folder has the companion but no CONVECF, so the check for the companion passes and
    // loading the first function is what fails.
    const PastaTemporaria vazia;
    vazia.Gravar("Swmfd.dll", "auxiliar");
    ecf.Ajustes().PathDLL = vazia.Caminho();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Sweda().EspelhoMFD_DLL(maio, arquivo, {}); }),
              "Erro ao carregar a função:ECF_AbrePortaSerial de: CONVECF.DLL");
    // Neither attempt got as far as calling the library.
    EXPECT_TRUE(registro.chamadas.empty());
}

} // namespace
} // namespace velvora::test
