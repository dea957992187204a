// The memory files through the maker's library, against a stand-in that records its calls.
#include "base/biblioteca.h"
#include "base/ini.h"
#include "support/swedastx/bancada_swedastx.h"
#include "support/swedastx/biblioteca/registro.h"

#include <QCoreApplication>

namespace velvora::test {
namespace {

using namespace ecf;

/// A copy of its own for each test.
QString CopiaDaBiblioteca(const PastaTemporaria& pasta)
{
    // The copy goes under the test's own folder, the same one PathDLL later points at, so the
    // driver and the test open one and the same file.
    const QString copia = pasta.Caminho("CONVECF.so");
    QFile::copy(PASTA_DA_BIBLIOTECA "/CONVECF.so", copia);
    return copia;
}

// The test reaches into the loaded library: it sets return codes in its record before an action,
// then reads the calls the driver made. Driver and test load the library separately but from one
// path, which is what lets them share that record.
class BibliotecaDaSwedaSTX : public BancadaSwedaSTX {
protected:
    BibliotecaDaSwedaSTX()
    {
        QDir::setCurrent(pasta.Caminho()); // where the library writes the files named without a folder
        ecf.Ajustes().PathDLL = pasta.Caminho();
        ecf.Device().SetPorta("COM3");
        ecf.Device().SetBaud(115200);
        // The reset comes before the hook is set, since it would wipe the hook too. It also comes
        // before activation, so the record starts empty.
        registro = {};
        // Runs inside the library's opening of the port. Two holders of one serial port would
        // clash, so the driver must have released its device by then.
        registro.aoAbrirPorta = [this] { EXPECT_FALSE(ecf.Device().Ativo()) << "the port is still taken"; };
        ecf.Ativar();
    }
    // The body runs before the members are destroyed, so the component is shut down while the
    // library is still loaded, and the process has left the temporary folder before that folder
    // goes.
    ~BibliotecaDaSwedaSTX() override
    {
        ecf.Desativar();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
    }

    // The cast is unchecked and holds while the component has the SwedaSTX model; it gives access
    // to the _DLL methods with their typed parameters.
    TVEVaECFSwedaSTX& Driver() { return static_cast<TVEVaECFSwedaSTX&>(ecf.ECF()); }

    /// With "~" for the test's folder, and without the lending of the port.
    QStringList Chamadas()
    {
        QStringList chamadas;
        // The exchange takes the calls and leaves the record empty, so a second use sees just what
        // came after the first.
        for (const std::string& chamada : std::exchange(registro.chamadas, {}))
            chamadas << QString::fromStdString(chamada).replace(pasta.Caminho(), "~");
        // Reading with value() gives an empty string when nothing was recorded, so the check fails
        // with a message and does not read out of range.
        EXPECT_TRUE(chamadas.value(0).startsWith("ECF_AbreConnectC(0, " + programa + ")"))
            << chamadas.value(0).toStdString();
        EXPECT_EQ(chamadas.value(chamadas.size() - 1), "ECF_FechaPortaSerial()");
        // Drops the opening and the closing already checked: of four recorded calls the middle two
        // come back.
        return chamadas.mid(1, chamadas.size() - 2);
    }

    // The order of these members matters: the folder must exist before the copy is made, and the
    // library must be loaded before its record is asked for. Destruction runs backwards, so the
    // library is released before its folder.
    PastaTemporaria pasta;
    Biblioteca biblioteca{CopiaDaBiblioteca(pasta)};
    // A reference into the library's own memory, good for as long as biblioteca stays loaded.
    RegistroDaBibliotecaSwedaSTX& registro = *biblioteca.Funcao<RegistroDaBibliotecaSwedaSTX*()>("Registro")();
    const QString arquivo = pasta.Caminho("saida.txt");
    const QString programa = QCoreApplication::applicationDirPath() + '/';
    const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
};

TEST_F(BibliotecaDaSwedaSTX, EachFileBorrowsThePortAndGivesItBack)
{
    TVEVaECFSwedaSTX& driver = Driver();
    // The program's folder is shared by the tests that run beside this one, each of which writes the same settings
    // there: the file is removed before this test makes it, never after another has.
    QFile::remove(programa + "SWC.INI");
    // Each case pairs a route with the calls expected between the opening and the closing. A
    // numeric range goes as kind 2 with padded numbers, 15 becoming 000015, and a period as kind 1
    // with two-digit years.
    const std::pair<std::function<void()>, QStringList> casos[] = {
        {[&] {
             driver.EspelhoMFD_DLL(Faixa{15, 120}, arquivo, {});
         },
         {"ECF_DownloadMFD(~/saida.txt, 2, 000015, 000120, 0)"}},
        {[&] { driver.EspelhoMFD_DLL(marco, arquivo, {}); },
         {"ECF_DownloadMFD(~/saida.txt, 1, 01/03/24, 31/03/24, 0)"}},
        {[&] {
             // The width follows the kind of counter: with tpcCRZ 1 goes as 0001, with tpcCOO as
             // 0000001. finMF needs the fiscal memory downloaded first, as the source of the
             // second call.
             driver.ArquivoMFD_DLL(Faixa{1, 25}, arquivo, {}, finMF, tpcCRZ);
         },
         {"ECF_DownloadMF(~/MF.BIN)", "ECF_ReproduzirMemoriaFiscalMFD(2, 0001, 0025, ~/saida.txt, ~/MF.BIN)"}},
        {[&] {
             // finMFD downloads nothing beforehand, and its last argument goes empty.
             driver.ArquivoMFD_DLL(Faixa{1, 25}, arquivo, {}, finMFD, tpcCOO);
         },
         {"ECF_ReproduzirMemoriaFiscalMFD(2, 0000001, 0000025, ~/saida.txt, )"}},
        {[&] { driver.ArquivoMFD_DLL(marco, arquivo, {}, finTDM, tpcCOO); },
         {"ECF_DownloadMF(VEVa.MF)", "ECF_ReproduzirMemoriaFiscalMFD(3, 01/03/24, 31/03/24, ~/saida.txt, TMP.MF)"}},
        {[&] { driver.ArquivoMF_Binario_DLL(arquivo); }, {"ECF_DownloadMF(saida.txt)"}},
        {[&] { driver.ArquivoMFD_Binario_DLL(tdmfdCOO, arquivo, "1", "9"); },
         {"ECF_DownloadMFD(saida.txt, 2, 1, 9, 0)"}},
    };
    for (const auto& [rota, chamadas] : casos) {
        // Without this removal the file left by the case before would satisfy the check of
        // existence below. The binary routes name the file without its folder, so they pass
        // because the current folder is the test's.
        QFile::remove(arquivo);
        rota();
        EXPECT_EQ(Chamadas(), chamadas);
        EXPECT_TRUE(QFile::exists(arquivo)) << chamadas.front().toStdString();
        EXPECT_TRUE(ecf.ECF().Ativo());
    }
    // The library takes its port settings from this file and not from the call: COM3 is written as
    // the bare number 3.
    const Ini configuracao = Ini::Carregar(programa + "SWC.INI");
    EXPECT_EQ(configuracao.Procurar("COMUNICAÇÃO", "PORTA"), "3");
    EXPECT_EQ(configuracao.Procurar("COMUNICAÇÃO", "VELOCIDADE"), "115200");
    EXPECT_EQ(configuracao.Procurar("COMUNICAÇÃO", "LOG"), programa + "LogDLLSweda.txt");
    EXPECT_EQ(configuracao.Procurar("SWEDA", "DIRETORIO"), programa);

    // Three days make three calls, one a day and both ends included, after a single download that
    // serves them all.
    Driver().PafMF_GerarCAT52(Periodo{{2024, 3, 1}, {2024, 3, 3}}, pasta.Caminho(), {});
    EXPECT_EQ(Chamadas(), (QStringList{"ECF_DownloadMF(VEVa.MF)", "ECF_GeraRegistrosCAT52MFD(VEVa.MF, 01/03/2024)",
                                       "ECF_GeraRegistrosCAT52MFD(VEVa.MF, 02/03/2024)",
                                       "ECF_GeraRegistrosCAT52MFD(VEVa.MF, 03/03/2024)"}));
}

TEST_F(BibliotecaDaSwedaSTX, AFailureClosesTheLibrarysPortAndGivesItBackToTheDriver)
{
    TVEVaECFSwedaSTX& driver = Driver();
    registro.retornos["ECF_DownloadMFD"] = -3;
    // A code the driver knows brings its description; the 5 further down has none, and the message
    // stops at the number.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.EspelhoMFD_DLL(marco, arquivo, {}); }),
              "Erro ao executar ECF_DownloadMFD.\r\nCod.: -3 - Não existe movimento");
    EXPECT_EQ(registro.chamadas.back(), "ECF_FechaPortaSerial()");
    EXPECT_TRUE(ecf.ECF().Ativo());

    // Assigning the whole map forgets the earlier failure, and clearing the calls makes back()
    // speak of this attempt alone.
    registro.retornos = {{"ECF_DownloadMF", 5}};
    registro.chamadas.clear();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.ArquivoMF_Binario_DLL(arquivo); }),
              "Erro ao executar ECF_DownloadMF.\r\nCod.: 5");
    EXPECT_EQ(registro.chamadas.back(), "ECF_FechaPortaSerial()");
    EXPECT_TRUE(ecf.ECF().Ativo());

    registro.retornos = {{"ECF_GeraRegistrosCAT52MFD", -30}};
    // The days go one by one, so the message can name the day that failed, here the first of the
    // period.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.PafMF_GerarCAT52(marco, {}, {}); }),
              "Cod.: -30 - Não implementado no modelo conectado.\r\nPara a data de: \"01/03/2024\"");
    EXPECT_TRUE(ecf.ECF().Ativo());

    registro.retornos = {};
    // The library now reports success but writes nothing. The driver has to notice by the missing
    // file, hence the removal of any earlier one.
    registro.gravaArquivos = false;
    QFile::remove(arquivo);
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.ArquivoMFD_DLL(marco, arquivo, {}, finMFD, tpcCOO); }),
              "Arquivo: \"" + arquivo + "\" não gerado");

    registro.retornos = {{"ECF_AbreConnectC", -1}};
    // The size checked below counts from here; older calls would spoil it.
    registro.chamadas.clear();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.EspelhoMFD_DLL(marco, arquivo, {}); }),
              "Erro: -1 ao abrir a Porta com:\r\nECF_AbrePortaSerial");
    EXPECT_EQ(registro.chamadas.size(), 1u); // a port that did not open is not closed
    EXPECT_TRUE(ecf.ECF().Ativo());
}

// Builds its own bench because the fixture above always supplies a library. PathDLL points at an
// empty folder, and the first function the driver needs is the one named in the error. The device
// must still be active afterwards, which shows that loading comes before the port is released.
TEST(BibliotecaAusenteDaSwedaSTX, ItsAbsenceIsAClearErrorBeforeThePortIsTouched)
{
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    PortaRoteirizada porta{relogio};
    ImpressoraSwedaSTX impressora;
    TVEVaECF ecf{relogio, prompts};
    ecf.SetModelo(ecfSwedaSTX);
    ecf.Ajustes().Retentar = false;
    porta.Ligar(ecf.Device());
    porta.aparelho = [&](const QByteArray& bytes) { return impressora.Receber(bytes); };
    PastaTemporaria vazia;
    ecf.Ajustes().PathDLL = vazia.Caminho();
    ecf.Ativar();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ArquivoMF_Binario_DLL(vazia.Caminho("mf.bin")); }),
              "Erro ao carregar a função:ECF_AbreConnectC de: CONVECF.DLL");
    EXPECT_TRUE(ecf.Ativo());
    EXPECT_TRUE(ecf.Device().Ativo());
}

} // namespace
} // namespace velvora::test
