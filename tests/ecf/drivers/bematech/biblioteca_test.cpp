// The routes through the maker's library, against a stand-in that records its calls.
#include "base/arquivos.h"
#include "base/biblioteca.h"
#include "base/ini.h"
#include "support/bematech/bancada_bematech.h"
#include "support/bematech/biblioteca/registro.h"

namespace velvora::test {
namespace {

using namespace ecf;

/// A copy of its own for each test, beside the settings file that the driver writes.
QString CopiaDaBiblioteca(const PastaTemporaria& pasta)
{
    const QString copia = pasta.Caminho("Bemafi32.so");
    QFile::copy(PASTA_DA_BIBLIOTECA "/Bemafi32.so", copia);
    return copia;
}

// The fixture holds the same library file that the driver loads, so that both see one record of
// calls. The destructor body deactivates ecf while the members still exist, because the log
// callback writes to log, and log is destroyed before anything in the base class.
class BibliotecaDaBematech : public BancadaBematech {
protected:
    BibliotecaDaBematech()
    {
        // The driver looks for the library in this folder, so the path has to be set before a
        // route is called.
        ecf.Ajustes().PathDLL = pasta.Caminho();
        // registro refers to an object inside the library, so this assignment empties that object,
        // with its return codes and callbacks, and does not rebind anything.
        registro = {};
        // Two owners cannot hold the serial port together. The check runs at the moment when the
        // library opens it, by which time the driver must have let go.
        registro.aoAbrirPorta = [this] { EXPECT_FALSE(ecf.Device().Ativo()) << "the port is still taken"; };
        ecf.Ajustes().OnGravarLog = [this](const QString& linha) {
            log << linha;
            return true;
        };
        // The printer's current user is the second, but the library is given the first.
        impressora.registros[11] = ImpressoraBematech::Bcd(2, 2);
        ecf.Ativar();
    }
    ~BibliotecaDaBematech() override { ecf.Desativar(); }

    /// With "~" for the test's folder, and without the loading and the lending of the port.
    QStringList Chamadas()
    {
        QStringList chamadas;
        // The exchange leaves the record empty, so each call to Chamadas returns just what came
        // since the one before. The folder differs from run to run and becomes "~" to keep the
        // expected texts constant.
        for (const std::string& chamada : std::exchange(registro.chamadas, {}))
            chamadas << QString::fromStdString(chamada).replace(pasta.Caminho(), "~");
        chamadas.removeIf([](const QString& chamada) {
            return chamada.startsWith("VersaoDll") || chamada.startsWith("ReloadINIFile") ||
                   chamada.startsWith("AbrePortaSerial") || chamada.startsWith("FechaPortaSerial");
        });
        return chamadas;
    }

    // The next three members depend on their order: the library is copied into pasta, loaded from
    // there, and only then asked for its record, which is valid for as long as the library stays
    // loaded.
    PastaTemporaria pasta;
    Biblioteca biblioteca{CopiaDaBiblioteca(pasta)};
    RegistroDaBibliotecaBematech& registro = *biblioteca.Funcao<RegistroDaBibliotecaBematech*()>("Registro")();
    const QString arquivo = pasta.Caminho("saida.txt");
    const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
    QStringList log;
};

TEST_F(BibliotecaDaBematech, EachFileBorrowsThePortAndGivesItBack)
{
    TVEVaECFBematech& driver = Bematech();
    driver.ChaveArquivoMFD1 = "CHAVE1";
    driver.ChaveArquivoMFD2 = "CHAVE2";
    // Each row pairs a route with the one call that it must produce. A Periodo goes as dates with
    // D. A Faixa is padded to six digits with C for the mirror, but to four digits with Z when it
    // counts by CRZ. The Sintegra report takes month and year in place of two dates, and the
    // binary download passes "1" and "9" on unpadded.
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] { driver.EspelhoMFD_DLL(marco, arquivo, {}); },
         "EspelhoMFD(~/saida.txt, 01/03/2024, 31/03/2024, D, 1, CHAVE1, CHAVE2)"},
        {[&] {
             driver.EspelhoMFD_DLL(Faixa{12, 345}, arquivo, {});
         },
         "EspelhoMFD(~/saida.txt, 000012, 000345, C, 1, CHAVE1, CHAVE2)"},
        {[&] { driver.ArquivoMFD_DLL(marco, arquivo, {}, finRZ, tpcCOO); },
         "ArquivoMFDPath(0, ~/saida.txt, 01/03/2024, 31/03/2024, D, 1, 3, CHAVE1, CHAVE2, 1)"},
        {[&] {
             driver.ArquivoMFD_DLL(Faixa{1, 9}, arquivo, {}, finMF, tpcCRZ);
         },
         "ArquivoMFDPath(0, ~/saida.txt, 0001, 0009, Z, 1, 0, CHAVE1, CHAVE2, 1)"},
        {[&] { driver.ArquivoMFD_DLL(marco, arquivo, {}, finSintegra, tpcCOO); },
         "RelatorioSintegraMFD(63, ~/saida.txt, 03, 2024, RAZAOSOCIAL, CONTATO)"},
        {[&] { driver.ArquivoMFD_DLL(marco, arquivo, {}, finSPED, tpcCOO); },
         "GeraRegistrosSpedCompleto(0, ~/saida.txt, 01/03/2024, 31/03/2024, 5102, 1234567)"},
        {[&] { driver.ArquivoMFD_Binario_DLL(tdmfdCOO, arquivo, "1", "9"); }, "DownloadMFD(~/saida.txt, 2, 1, 9, 1)"},
        {[&] { driver.ArquivoMF_Binario_DLL(arquivo); }, "DownloadMF(~/saida.txt)"},
    };
    for (const auto& [rota, chamada] : casos) {
        // Emptying the log ties the "Ativar VEVa: SIM" below to this route, which proves that the
        // driver was activated again after the library finished. The keys go to the library, but
        // must not show up in the log.
        log.clear();
        rota();
        EXPECT_EQ(Chamadas(), QStringList{chamada});
        EXPECT_TRUE(QFile::exists(arquivo)) << chamada.toStdString();
        EXPECT_TRUE(ecf.ECF().Ativo());
        EXPECT_TRUE(log.contains("   Ativar VEVa: SIM"));
        EXPECT_FALSE(log.join('\n').contains("CHAVE1"));
    }
}

TEST_F(BibliotecaDaBematech, AMissingSettingsFileIsWrittenAndTheOpeningTriedAgain)
{
    int aberturas = 0;
    // The first opening fails with -4, after which the driver writes the settings file and tries
    // again. The callback counts the openings and withdraws the error at the second, so exactly
    // two are expected. It also replaces the fixture's check that the port is free.
    registro.retornos["AbrePortaSerial"] = -4;
    registro.aoAbrirPorta = [&] {
        if (++aberturas == 2)
            registro.retornos.erase("AbrePortaSerial");
    };
    Bematech().ArquivoMF_Binario_DLL(arquivo);
    EXPECT_EQ(aberturas, 2);
    // The file lies beside the library and names the port that the device uses, so that the
    // library opens the same one.
    const Ini ini = Ini::Carregar(pasta.Caminho("BemaFI32.INI"));
    EXPECT_EQ(ini.Procurar("Sistema", "Porta"), ecf.Device().Porta());
    EXPECT_EQ(ini.Procurar("Sistema", "ControlePorta"), "1");
    EXPECT_EQ(ini.Procurar("Sistema", "Path"), pasta.Caminho());
    EXPECT_EQ(ini.Procurar("Sistema", "ProtocoloUnico"), "0");
}

TEST_F(BibliotecaDaBematech, FailuresLeaveThePortWithTheDriver)
{
    TVEVaECFBematech& driver = Bematech();
    QFile::remove(arquivo);
    // The old content stands for an earlier report. A purpose that the model does not support is
    // refused before the file is touched or the library called, so the file is still there and the
    // record is empty.
    GravarArquivo(arquivo, "anterior");
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.ArquivoMFD_DLL(marco, arquivo, {}, finNFP, tpcCOO); }),
              "Função não suportada pelo modelo de ECF utilizado");
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(registro.chamadas.empty());

    // From 25 March to 5 April spans two months, and the Sintegra call has room for just one. This
    // refusal comes while the library has the port, so it must be closed and the driver activated
    // before the error reaches the caller.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] {
                  driver.ArquivoMFD_DLL(Periodo{{2024, 3, 25}, {2024, 4, 5}}, arquivo, {}, finSintegra, tpcCOO);
              }),
              "Permitido somente o período de um mês.");
    EXPECT_EQ(registro.chamadas.back(), "FechaPortaSerial()");
    EXPECT_TRUE(ecf.ECF().Ativo());

    registro.chamadas.clear();
    // A negative return becomes an exception that carries the function's full name, the code and
    // its meaning.
    registro.retornos["EspelhoMFD"] = -2;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.EspelhoMFD_DLL(marco, arquivo, {}); }),
              "Erro ao executar Bematech_FI_EspelhoMFD.\r\nCod.: -2 - Parâmetro Inválido !");

    // A library too old is never asked to close a port that it did not open.
    registro.chamadas.clear();
    registro.versao = "6,1,1,5";
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.ArquivoMF_Binario_DLL(arquivo); }),
              "A versão de Bemafi32.dll é: 6.1.1.5\r\nVocê deve atualizar para no mímimo: 6.1.1.6");
    // The raw record is compared here because Chamadas would filter out the very call that is
    // expected.
    EXPECT_EQ(registro.chamadas, std::vector<std::string>{"VersaoDll()"});
    EXPECT_TRUE(ecf.ECF().Ativo());

    // A folder without the library fails at the first function wanted, the version query. The
    // driver must be active afterwards here as well.
    ecf.Ajustes().PathDLL = pasta.Caminho("vazia");
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.ArquivoMF_Binario_DLL(arquivo); }),
              "Erro ao carregar a função:Bematech_FI_VersaoDll de: Bemafi32.dll");
    EXPECT_TRUE(ecf.ECF().Ativo());
}

TEST_F(BibliotecaDaBematech, CAT52RecordsAreMadeDayByDay)
{
    Bematech().PafMF_GerarCAT52(Periodo{{2024, 3, 1}, {2024, 3, 3}}, pasta.Caminho(), {});
    // One download covers the whole period; then the records are made from that file once per day,
    // both ends included, so 1 to 3 March gives three calls.
    EXPECT_EQ(Chamadas(), (QStringList{"DownloadMFD(~/download.mfd, 1, 01/03/2024, 03/03/2024, 1)",
                                       "GeraRegistrosCAT52MFD(~/download.mfd, 01/03/2024)",
                                       "GeraRegistrosCAT52MFD(~/download.mfd, 02/03/2024)",
                                       "GeraRegistrosCAT52MFD(~/download.mfd, 03/03/2024)"}));
}

} // namespace
} // namespace velvora::test
