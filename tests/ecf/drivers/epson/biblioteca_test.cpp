// The routes through the maker's library, against a stand-in that records its calls.
#include "base/arquivos.h"
#include "support/epson/bancada_epson.h"
#include "support/epson/biblioteca/registro.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Sends the driver through its library routes and reads back the calls the test library logged in
// registro. For a file on a serial printer the driver gives up its port, lets the library open it,
// do the job and close it, and then takes the printer back. With a USB printer the ordinary
// commands travel through the library too, answered by the same printer model through the
// registro.impressora hook.
class BibliotecaDaEpson : public BancadaEpson {
protected:
    BibliotecaDaEpson()
    {
        ecf.Ajustes().PathDLL = PASTA_DA_BIBLIOTECA;
        // The record lives inside the library and not in this object, so what an earlier test left
        // there is cleared first.
        registro = {};
        registro.aoAbrirPorta = [this] { EXPECT_FALSE(ecf.Device().Ativo()) << "the port is still taken"; };
        registro.impressora = [this](const std::string& comando) {
            const auto resultado = impressora.Executar(QByteArray::fromStdString(comando));
            // Eight zeros, then the printer's status, the fiscal status and the return code in
            // four hex digits each. The fields travel apart, with blanks behind them that the
            // driver has to cope with.
            const QString cabecalho = QString::asprintf("00000000%04x%04x%04x", resultado.statusDaImpressora,
                                                        impressora.StatusFiscal(), resultado.retorno);
            return std::pair(cabecalho.toStdString(), resultado.campos.toStdString() + "  ");
        };
    }
    // The members declared here die before the component in the base class, and the hooks capture
    // this, so the component is switched off while both still exist.
    ~BibliotecaDaEpson() override { ecf.Desativar(); }

    /// With "~" for the test's folder.
    QStringList Chamadas()
    {
        QStringList chamadas;
        // Taking the log also empties it, so each call returns only what is new.
        for (const std::string& chamada : std::exchange(registro.chamadas, {}))
            chamadas << QString::fromStdString(chamada).replace(pasta.Caminho(), "~");
        return chamadas;
    }

    // The order of these members matters: registro is fetched from biblioteca and arquivo is built
    // from pasta.
    Biblioteca biblioteca{PASTA_DA_BIBLIOTECA "/InterfaceEpson.so"};
    RegistroDaBibliotecaEpson& registro = *biblioteca.Funcao<RegistroDaBibliotecaEpson*()>("Registro")();
    PastaTemporaria pasta;
    const QString arquivo = pasta.Caminho("saida.txt");
    const ecf::Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
};

TEST_F(BibliotecaDaEpson, EachFileBorrowsThePortAndGivesItBack)
{
    TVEVaECFClass& driver = Driver();
    // Dates go as ddMMyyyy with a 0 after them, a range as six digits with a 2, and a range by CRZ
    // as four digits with a 1.
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] { driver.EspelhoMFD_DLL(marco, arquivo, {}); },
         "Obter_Dados_MF_MFD(01032024, 31032024, 0, 65535, 0, 0, ~/VEVa)"},
        {[&] {
             driver.EspelhoMFD_DLL(Faixa{123, 4567}, arquivo, {docCF, docRZ, docSangria});
         },
         "Obter_Dados_MF_MFD(000123, 004567, 2, 3, 0, 0, ~/VEVa)"},
        {[&] { driver.ArquivoMFD_DLL(marco, arquivo, {docCF}, finSintegra); },
         "Obter_Dados_MF_MFD(01032024, 31032024, 0, 0, 3, 127, ~/VEVa)"},
        {[&] {
             driver.ArquivoMFD_DLL(Faixa{5, 12}, arquivo, {}, finNFPTDM, tpcCRZ);
         },
         "Obter_Dados_MF_MFD(0005, 0012, 1, 0, 11, 0, ~/VEVa)"},
        {[&] { driver.ArquivoMF_Binario_DLL(arquivo); }, "Obter_Arquivo_Binario_MF(~/saida.txt)"},
        {[&] { driver.ArquivoMFD_Binario_DLL(tdmfdTotal, arquivo); }, "Obter_Arquivo_Binario_MFD(~/saida.txt)"},
        {[&] { driver.ArquivoMFD_Binario_DLL(tdmfdCOO, arquivo, "7", "9"); },
         "Obter_Arquivos_Binarios(7, 9, 2, ~/MF.bin, ~/saida.txt)"},
    };
    Ativar();
    for (const auto& [gerar, chamada] : casos) {
        gerar();
        EXPECT_EQ(Chamadas(), (QStringList{"Serial_Abrir_Porta(38400, 1)", "Config_Habilita_EAD(0)", chamada,
                                           "Serial_Fechar_Porta()"}));
        // The test library writes its call into the file it produces. The library was given only
        // the base name VEVa in some cases, so finding the text here shows that the result was
        // brought to the path asked for.
        EXPECT_EQ(QString(LerArquivo(arquivo)).replace(pasta.Caminho(), "~"), chamada);
        EXPECT_EQ(ecf.Estado(), estLivre);
    }

    EXPECT_THAT(MensagemLancada([&] { driver.ArquivoMFD_DLL(Faixa{1, 2}, arquivo); }), Contem("não suportada"));
    // The range is refused before the port is given up, so the library sees no call.
    EXPECT_EQ(Chamadas(), QStringList());
    EXPECT_EQ(DobraBarras(R"(C:\Dados\mfd.txt)"), R"(C:\\Dados\\mfd.txt)");
    // A path that already holds a doubled bar is left as it is, even where a single one follows.
    EXPECT_EQ(DobraBarras(R"(C:\\Dados\mfd.txt)"), R"(C:\\Dados\mfd.txt)");
}

TEST_F(BibliotecaDaEpson, ThePrinterComesBackAfterAnyFailure)
{
    const std::pair<const char*, QString> casos[] = {
        {"Serial_Abrir_Porta", "Erro: 7 ao abrir a Porta com:\r\nEPSON_Serial_Abrir_Porta(38400, 1)"},
        {"Config_Habilita_EAD", "Erro ao executar xEPSON_Config_Habilita_EAD.\r\nCod.: 7"},
        {"Obter_Dados_MF_MFD", "Erro ao executar EPSON_Obter_Dados_MF_MFD.\r\nCod.: 7"},
        {"Serial_Fechar_Porta", "Erro: 7 ao Fechar a Porta com:\r\nEPSON_Serial_Fechar_Porta"},
    };
    Ativar();
    for (const auto& [funcao, erro] : casos) {
        registro.erros = {{funcao, 7}};
        impressora.falhas = {Falha::Surda, Falha::Surda}; // it takes three tries
        // The library's error must reach the caller, not be replaced by what happens while the
        // printer is being recovered.
        EXPECT_EQ(MensagemLancada([&] { Driver().EspelhoMFD_DLL(marco, arquivo); }), erro);
        // The port is closed after a failure too, except when it was the opening that failed. Both
        // pointers come from the same table, so comparing addresses is enough.
        EXPECT_EQ(Chamadas().last() == "Serial_Fechar_Porta()", funcao != casos[0].first);
        EXPECT_EQ(ecf.Estado(), estLivre);
    }

    // What the last call left behind does not pass for a new file.
    registro.erros.clear();
    // The library now reports success without writing, so the driver has to look for the file
    // itself.
    registro.gravaArquivos = false;
    EXPECT_THAT(MensagemLancada([&] { Driver().EspelhoMFD_DLL(marco, arquivo); }), Contem("VEVa_ESP.txt não gerado"));
    // A file already at the destination must not be taken for the result.
    GravarArquivo(arquivo, "antigo");
    EXPECT_THAT(MensagemLancada([&] { Driver().ArquivoMF_Binario_DLL(arquivo); }), Contem("saida.txt\" não gerado"));
}

TEST_F(BibliotecaDaEpson, CarriesTheCommandsOfAUsbPrinter)
{
    ecf.Device().SetPorta("USB");
    Ativar();
    ecf.AbreCupom();
    EXPECT_EQ(Enviados([&] {
                  // The bar separates fields, so the one in the description becomes a slash, and é
                  // goes out as the single byte 82.
                  ecf.VendeItem({"1", "Café|leite", "18", 1, 2, "UN"});
              }),
              Comandos{"0A12|0000|1|Caf\x82/leite|1000|UN|200|T01|3|2|N|N"});
    EXPECT_EQ(ecf.Estado(), estVenda);
    impressora.Responder("0001", {.statusDaImpressora = 0x0004});
    EXPECT_TRUE(Driver().PoucoPapel());
    Recusar("0A12", 0x0A1B);
    EXPECT_THAT(MensagemLancada([&] { VenderPao(); }), Contem("Erro: 0A1B"));

    Driver().ArquivoMF_Binario_DLL(arquivo);
    // The first send fails in the library call itself, which gives a message without a printer
    // code.
    registro.erros["Send_From_FileEXX"] = 1;
    registro.impressora = [](const std::string&) { return std::pair("00000003000000000000", ""); };
    EXPECT_EQ(MensagemLancada([&] { VenderPao(); }), "Erro ao enviar comandos para a Impressora Epson ");
    ecf.Desativar();
    // The second argument of the opening is 0 for USB, where the serial printer had 1.
    EXPECT_EQ(Chamadas(), (QStringList{"Serial_Abrir_Porta(38400, 0)", "Config_Habilita_EAD(0)",
                                       "Obter_Arquivo_Binario_MF(~/saida.txt)", "Serial_Fechar_Porta()"}));
    // Nothing went through the component's own port.
    EXPECT_EQ(porta.Enviado(), "");
}

TEST_F(BibliotecaDaEpson, WithoutTheLibraryOnlyItsRoutesFail)
{
    // The folder has no library in it. Activation over the serial line still works, as the library
    // is needed only when one of its routes is used.
    ecf.Ajustes().PathDLL = pasta.Caminho();
    Ativar();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().ArquivoMF_Binario_DLL(arquivo); }),
              QString("Erro ao carregar a função:EPSON_Obter_Dados_MF_MFD de: InterfaceEpson.dll"));
    EXPECT_EQ(ecf.Estado(), estLivre);
}

} // namespace
} // namespace velvora::test
