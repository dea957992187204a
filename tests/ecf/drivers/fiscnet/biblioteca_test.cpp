// The memory files through the makers' libraries, against a stand-in that records its calls.
#include "base/arquivos.h"
#include "base/biblioteca.h"
#include "base/ini.h"
#include "support/fiscnet/bancada_fiscnet.h"
#include "support/fiscnet/biblioteca/registro.h"

#include <QCoreApplication>
#include <QDir>

namespace velvora::test {
namespace {

using namespace ecf;

// Runs the driver against the recording library. The registry is a reference into that library, so
// biblioteca must be declared before it, to be loaded first and unloaded last.
class BibliotecaFiscNET : public BancadaFiscNET {
protected:
    BibliotecaFiscNET()
    {
        ecf.Ajustes().PathDLL = PASTA_DA_BIBLIOTECA;
        // The registry may outlive a test inside the library, so it is emptied before the hook is
        // set; the other order would wipe the hook.
        registro = {};
        // The library opens the serial port itself, so the driver must have let go of it by the
        // time of any call.
        registro.aoChamar = [this] { EXPECT_FALSE(ecf.Device().Ativo()) << "the port is still taken"; };
    }
    // Deactivation happens here because the library, its registry and the folder still exist while
    // this body runs.
    ~BibliotecaFiscNET() override { ecf.Desativar(); }

    void AtivarComMarca(const QByteArray& marca)
    {
        // The maker has to be in place before activation, when the driver reads it.
        impressora.textos["Marca"] = marca;
        ecf.Ativar();
    }

    /// With "~" for the test's folder.
    QStringList Chamadas()
    {
        QStringList chamadas;
        // Taking the calls also empties the record, so a test sees those made since it last asked.
        for (const std::string& chamada : std::exchange(registro.chamadas, {}))
            chamadas << QString::fromStdString(chamada).replace(pasta.Caminho(), "~");
        return chamadas;
    }

    Biblioteca biblioteca{PASTA_DA_BIBLIOTECA "/Elgin.so"};
    RegistroDaBibliotecaFiscNET& registro = *biblioteca.Funcao<RegistroDaBibliotecaFiscNET*()>("Registro")();
    PastaTemporaria pasta;
    const QString arquivo = pasta.Caminho("saida.txt");
    const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
};

TEST_F(BibliotecaFiscNET, TheElginMirrorOpensAndClosesTheLibrarysPort)
{
    // The trailing space does not keep the printer from being taken for an Elgin.
    AtivarComMarca("ELGIN ");
    Driver().EspelhoMFD_DLL(marco, arquivo, {});
    // The download goes to a working file beside the target, and the second call turns it into the
    // file asked for. Dates travel as ddmmyy, and coupon numbers, further down, padded to six
    // digits.
    EXPECT_EQ(Chamadas(), (QStringList{"Elgin_AbrePortaSerial()", "Elgin_DownloadMFD(~/.mfd, 1, 010324, 310324, null)",
                                       "Elgin_FormatoDadosMFD(~/.mfd, ~/saida.txt, 0, 1, 010324, 310324, null)",
                                       "Elgin_FechaPortaSerial()"}));
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(QFile::exists(pasta.Caminho(".mfd")));
    EXPECT_TRUE(ecf.Device().Ativo());

    Driver().EspelhoMFD_DLL(Faixa{123, 4567}, arquivo, {});
    EXPECT_EQ(Chamadas().at(1), "Elgin_DownloadMFD(~/.mfd, 2, 000123, 004567, 2)");

    // A failed call still closes the library's port before the driver takes it back.
    registro.resultados["Elgin_FormatoDadosMFD"] = -3;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().EspelhoMFD_DLL(marco, arquivo, {}); }),
              "Erro ao executar Elgin_FormatoDadosMFD.\r\nCod.: -3");
    EXPECT_EQ(Chamadas().back(), "Elgin_FechaPortaSerial()");
    EXPECT_TRUE(ecf.Device().Ativo());
}

TEST_F(BibliotecaFiscNET, TellsTheElginLibraryWhereThePortIs)
{
    AtivarComMarca("Elgin");
    const QString ini = JuntarCaminho(QCoreApplication::applicationDirPath(), "ELGIN.ini");
    // A file left by an earlier run would hide whether the driver writes it.
    ApagarArquivo(ini);
    // The first failure makes the driver write the port into the file and try once more; the
    // second one is raised.
    registro.aberturas = {-4, -4};
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().ArquivoMF_Binario_DLL(arquivo); }),
              "Erro: -4 ao abrir a Porta com:\r\nElgin_AbrePortaSerial()");
    EXPECT_EQ(Chamadas(), (QStringList{"Elgin_AbrePortaSerial()", "Elgin_AbrePortaSerial()"}));
    const Ini escrito = Ini::Carregar(ini);
    EXPECT_EQ(escrito.Ler("Sistema", "Porta"), ecf.Device().Porta());
    EXPECT_EQ(escrito.Ler("Sistema", "Path"), pasta.Caminho() + '/');
    EXPECT_EQ(escrito.Ler("Sistema", "Gera_RFD_REDZ"), "1");
    ApagarArquivo(ini);
    EXPECT_TRUE(ecf.Device().Ativo());

    // One failure this time: the second opening works, so the calls of interest begin after the
    // two openings.
    registro.aberturas = {-5};
    Driver().ArquivoMFD_DLL(marco, arquivo, {}, finMFD, tpcCOO);
    // The dates now go as yyyymmdd. D and 2 mark a period with tpcCOO; the test of the other
    // makers shows C and 1 for tpcCRZ.
    EXPECT_EQ(Chamadas().mid(2), (QStringList{"Elgin_LeMemoriasBinario(~/Memoria.tdm, EL0123456789, 1)",
                                              "Elgin_GeraArquivoATO17Binario(~/Memoria.tdm, ~/saida.txt, 20240301, "
                                              "20240331, D, 2, MFD)",
                                              "Elgin_FechaPortaSerial()"}));
    ApagarArquivo(ini);
}

TEST_F(BibliotecaFiscNET, NamesTheLegalFileOfThePeriod)
{
    AtivarComMarca("DataRegis");
    // A target that is a folder, ending in a slash, leaves the name to the driver, which builds it
    // from the serial number and the first day.
    Driver().ArquivoMFD_DLL(marco, pasta.Caminho() + '/', {}, finNFPTDM, tpcCOO);
    const QString cat52 = NomeArqCAT52("", "EL0123456789", marco.Inicial);
    EXPECT_EQ(Chamadas(),
              QStringList{"Gera_AtoCotepe1704_Periodo_MFD(COM1, ELGIN FIT, ~/" + cat52 + ", 01/03/2024, 31/03/2024)"});
    EXPECT_TRUE(QFile::exists(pasta.Caminho(cat52)));

    Driver().ArquivoMFD_DLL(Faixa{5, 12}, arquivo, {}, finMF, tpcCRZ);
    EXPECT_EQ(Chamadas(), QStringList{"Gera_PAF(COM1, ELGIN FIT, ~/saida.txt, 000005, 000012)"});

    // The library now reports success but writes nothing. The file from the previous call is
    // removed, since it would otherwise pass for the new one.
    registro.gravaArquivos = false;
    ApagarArquivo(arquivo);
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().ArquivoMFD_DLL(marco, arquivo, {}, finMF, tpcCOO); }),
              "Erro na execução de Gera_AtoCotepe1704_Periodo_MFD.\r\nArquivo: \"" + arquivo + "\" não gerado");
    // Thirty characters take in the opening bracket, which tells the MF function from the MFD one.
    EXPECT_EQ(Chamadas().front().left(30), "Gera_AtoCotepe1704_Periodo_MF(");
}

TEST_F(BibliotecaFiscNET, OtherMakersGiveTheirFilesThroughTwoLibraries)
{
    AtivarComMarca("Bematech");
    Driver().ArquivoMFD_DLL(Faixa{5, 12}, arquivo, {}, finNFPTDM, tpcCRZ);
    EXPECT_EQ(Chamadas(), (QStringList{"DLLReadLeMemorias(COM1, ~/VEVa.TDM, EL0123456789, 1)",
                                       "DLLATO17GeraArquivo(~/VEVa.TDM, ~/saida.txt, 000005, 000012, C, 1, MFD)"}));

    const QString binario = pasta.Caminho("mf.bin");
    // The library writes under its own name and the driver copies the result to the name asked
    // for, so both files remain.
    Driver().ArquivoMF_Binario_DLL(binario);
    EXPECT_EQ(Chamadas(), QStringList{"DLLReadLeMemorias(COM1, ~/VEVaMF.MF, EL0123456789, 1)"});
    EXPECT_TRUE(QFile::exists(pasta.Caminho("VEVaMF.MF")));
    EXPECT_EQ(LerArquivo(binario), LerArquivo(pasta.Caminho("VEVaMF.MF")));

    // A failure copies nothing over the target.
    ApagarArquivo(binario);
    registro.resultados["DLLReadLeMemorias"] = -8;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().ArquivoMFD_Binario_DLL(tdmfdTotal, binario, "1", "9"); }),
              "Erro ao executar DLLReadLeMemorias.\r\nCod.: -8 - Não existe redução executada na data informada.");
    EXPECT_FALSE(QFile::exists(binario));
    // A code with no known text still gives its number, followed by an empty description.
    registro.resultados["DLLReadLeMemorias"] = -20;
    EXPECT_TRUE(MensagemLancada<EVEVaECFErro>([&] { Driver().ArquivoMF_Binario_DLL(binario); }).endsWith("-20 - "));
    EXPECT_TRUE(ecf.Device().Ativo());
}

TEST_F(BibliotecaFiscNET, TheOtherMakersMirrorIsTheSerialReading)
{
    AtivarComMarca("DataRegis");
    impressora.tabela["EmiteLeituraFitaDetalhe"] = {};
    // The reading arrives cut in the middle of a line, so the pieces must be joined before it is
    // split into lines.
    impressora.leitura = {"COO: 101\nCOO", ": 102\n"};
    // The hook goes because this reading runs over the driver's own port and no library call is
    // expected.
    registro.aoChamar = {};
    Driver().EspelhoMFD_DLL(Faixa{101, 102}, arquivo, {docTodos});
    EXPECT_TRUE(Chamadas().isEmpty());
    EXPECT_EQ(LerLinhas(arquivo), (QStringList{"COO: 101", "COO: 102"}));
}

TEST_F(BibliotecaFiscNET, SaysWhichFunctionItCouldNotLoad)
{
    AtivarComMarca("termoprinter");
    // The folder is empty, so loading fails after the driver has chosen the function; it must
    // still end up active.
    ecf.Ajustes().PathDLL = pasta.Caminho();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().ArquivoMF_Binario_DLL(arquivo); }),
              "Erro ao carregar a função:Gera_AtoCotepe1704_Periodo_MFD de: DLLG2_Gerador.dll");
    EXPECT_TRUE(ecf.Device().Ativo());
    // Part of the name in lower case is enough to find the route, and an empty maker falls to the
    // others.
    EXPECT_EQ(RotaDaMarca("regis"), RotaFiscNET::DataRegis);
    EXPECT_EQ(RotaDaMarca(""), RotaFiscNET::Outros);
}

} // namespace
} // namespace velvora::test
