// The routes through the maker's library, against a stand-in that records its calls.
#include "base/arquivos.h"
#include "base/biblioteca.h"
#include "support/daruma/bancada_daruma.h"
#include "support/daruma/biblioteca/registro.h"

namespace velvora::test {
namespace {

using namespace ecf;

class BibliotecaDaDaruma : public BancadaDaruma {
protected:
    BibliotecaDaDaruma()
    {
        ecf.Ajustes().PathDLL = PASTA_DA_BIBLIOTECA;
        registro = {};
        registro.aoChamar = [this] { EXPECT_FALSE(ecf.Device().Ativo()) << "the port is still taken"; };
        ecf.Ativar();
    }
    ~BibliotecaDaDaruma() override { ecf.Desativar(); }

    /// With "~" for the test's folder, and without the settings, which every route writes first.
    QStringList Chamadas()
    {
        QStringList chamadas;
        for (const std::string& chamada : std::exchange(registro.chamadas, {}))
            if (!chamada.starts_with("regAlterarValor") && !chamada.starts_with("eDefinirModo"))
                chamadas << QString::fromStdString(chamada).replace(pasta.Caminho(), "~");
        return chamadas;
    }

    Biblioteca biblioteca{PASTA_DA_BIBLIOTECA "/DarumaFrameWork.so"};
    RegistroDaBibliotecaDaruma& registro = *biblioteca.Funcao<RegistroDaBibliotecaDaruma*()>("Registro")();
    PastaTemporaria pasta;
    const QString arquivo = pasta.Caminho("saida.txt");
    const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
};

TEST_F(BibliotecaDaDaruma, EachFileBorrowsThePortAndGivesItBack)
{
    TVEVaECFClass& driver = Daruma();
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] {
             driver.EspelhoMFD_DLL(Faixa{123, 4567}, arquivo, {});
         },
         "rGerarEspelhoMFD_ECF_Daruma(2, 000123, 004567)"},
        {[&] { driver.EspelhoMFD_DLL(marco, arquivo, {}); }, "rGerarEspelhoMFD_ECF_Daruma(1, 010324, 310324)"},
        {[&] { driver.ArquivoMFD_DLL(marco, arquivo, {}, finSPED, tpcCOO); },
         "rGerarRelatorio_ECF_Daruma(SPED, DATAM, 01032024, 31032024)"},
        {[&] {
             driver.ArquivoMFD_DLL(Faixa{5, 12}, arquivo, {}, finMF, tpcCRZ);
         },
         "rGerarRelatorio_ECF_Daruma(MF, CRZ, 000005, 000012)"},
        {[&] { driver.ArquivoMF_Binario_DLL(arquivo); }, "rEfetuarDownloadMF_ECF_Daruma(saida.txt)"},
        {[&] { driver.ArquivoMFD_Binario_DLL(tdmfdTotal, arquivo, "7", "9"); },
         "rEfetuarDownloadMFD_ECF_Daruma(COO, 000001, 999999, saida.txt)"},
    };
    for (const auto& [rota, chamada] : casos) {
        ApagarArquivo(arquivo);
        rota();
        EXPECT_EQ(Chamadas(), QStringList{chamada});
        EXPECT_EQ(LerArquivo(arquivo), chamada.toLatin1());
        EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList{"saida.txt"}) << "the library's own file";
        EXPECT_TRUE(ecf.Device().Ativo());
        EXPECT_TRUE(driver.Ativo());
    }
    EXPECT_EQ(registro.valores.at("ECF\\PortaSerial"), "COM1");
    EXPECT_EQ(registro.valores.at("ECF\\Velocidade"), std::to_string(ecf.Device().Parametros().Baud));
    EXPECT_EQ(registro.valores.at("START\\LocalArquivos"), (pasta.Caminho() + '/').toStdString());
    EXPECT_FALSE(registro.valores.contains("ECF\\SCU\\Habilitar"));

    // Inactive, it asks for the files from the memories that lie in the folder.
    ecf.Desativar();
    driver.ArquivoMFD_DLL(Faixa{1, 2}, arquivo, {}, finTDM, tpcCOO);
    EXPECT_EQ(Chamadas(), QStringList{"rGerarRelatorioOffline_ECF_Daruma(TDM, COO, 000001, 000002, ~/Daruma.mf, "
                                      "~/Daruma.mfd, ~/Daruma.inf)"});
    EXPECT_FALSE(driver.Ativo());
}

TEST_F(BibliotecaDaDaruma, AFailureSaysWhatTheLibraryAnsweredAndLeavesNothingTaken)
{
    TVEVaECFClass& driver = Daruma();
    registro.resultados["rGerarEspelhoMFD_ECF_Daruma"] = -111;
    EXPECT_EQ(MensagemLancada([&] {
                  driver.EspelhoMFD_DLL(Faixa{1, 2}, arquivo, {});
              }),
              QString("Erro ao executar rGerarEspelhoMFD_ECF_Daruma.\r\nCod.: -111 Erro desconhecido."));
    EXPECT_TRUE(driver.Ativo());

    registro.resultados = {};
    registro.gravaArquivos = false;
    EXPECT_THAT(MensagemLancada([&] {
                    driver.ArquivoMFD_DLL(Faixa{1, 2}, arquivo, {}, finMFD, tpcCOO);
                }),
                Contem("Modo: On-Line\r\nArquivo: \"ATO_MFD_COO.TXT\" não gerado"));
    EXPECT_EQ(MensagemLancada([&] {
                  driver.ArquivoMFD_DLL(Faixa{1, 2}, arquivo, {}, finSPED, tpcCOO);
              }),
              QString("Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO"));
    registro.gravaArquivos = true;

    // A copy that fails keeps what the library wrote.
    const QString umaPasta = pasta.Caminho("pasta");
    QDir().mkpath(umaPasta);
    EXPECT_THAT(MensagemLancada([&] { driver.EspelhoMFD_DLL(Faixa{1, 2}, umaPasta, {}); }), Contem("Erro ao copiar"));
    EXPECT_TRUE(QFile::exists(pasta.Caminho("Espelho_MFD.txt")));

    ecf.Ajustes().PathDLL = pasta.Caminho();
    EXPECT_EQ(MensagemLancada([&] {
                  driver.EspelhoMFD_DLL(Faixa{1, 2}, arquivo, {});
              }),
              QString("Erro ao carregar a função:eCarregarBitmapPromocional_ECF_Daruma de: DarumaFrameWork.dll"));
    EXPECT_TRUE(driver.Ativo());
}

TEST_F(BibliotecaDaDaruma, ANameThatDiffersOnlyInCaseStillGetsItsFile)
{
    const QString minusculo = pasta.Caminho("espelho_mfd.txt");
    Daruma().EspelhoMFD_DLL(Faixa{1, 2}, minusculo, {});
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList{"espelho_mfd.txt"});
}

TEST_F(BibliotecaDaDaruma, TheDailyFilesGoIntoTheFolderGivenWithOrWithoutItsSeparator)
{
    Daruma().PafMF_GerarCAT52(marco, pasta.Caminho(), {});
    EXPECT_EQ(Chamadas(), QStringList{"rGerarRelatorio_ECF_Daruma(NFPTDM, DATAM, 01032024, 31032024)"});
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList{"ATO_NFPTDM_DATA.TXT"});
}

TEST_F(BibliotecaDaDaruma, TheBitmapIsCheckedBeforeTheLibraryIsTouched)
{
    TVEVaECFClass& driver = Daruma();
    EXPECT_EQ(MensagemLancada([&] { driver.ProgramarBitmapPromocional(6, "logo.bmp", alCentro); }),
              QString("Posição do Bitmap dever ser um número entre 1 e 5."));
    const QString png = pasta.Gravar("logo.png", "PNG");
    EXPECT_THAT(MensagemLancada([&] { driver.ProgramarBitmapPromocional(1, png, alCentro); }),
                Contem("deve ser um arquivo do tipo bitmap."));
    EXPECT_EQ(Chamadas(), QStringList());
    const QString bmp = pasta.Gravar("logo.bmp", "BM");
    driver.ProgramarBitmapPromocional(2, bmp, alEsquerda);
    EXPECT_EQ(Chamadas(), QStringList{"eCarregarBitmapPromocional_ECF_Daruma(~/logo.bmp, 02, 001)"});

    EXPECT_EQ(
        Enviados([&] { driver.IdentificaPAF("Velvora 1.0", "ABC"); }),
        Comandos{"\x1C\x43\xD6" + QByteArray("ABC").leftJustified(42) + QByteArray("Velvora 1.0").leftJustified(42)});
    EXPECT_EQ(registro.valores.at("ECF\\MensagemApl2"), "Velvora 1.0");
}

} // namespace
} // namespace velvora::test
