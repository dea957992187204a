// The maker's library: as the carrier of the commands on a USB port, and as the maker of the memory files.
#include "base/arquivos.h"
#include "support/epson/biblioteca/registro.h"
#include "support/escecf/bancada_escecf.h"

namespace velvora::test {
namespace {

using namespace ecf;

class BibliotecaDoEscECF : public BancadaEscECF {
protected:
    BibliotecaDoEscECF()
    {
        ecf.Ajustes().PathDLL = PASTA_DA_BIBLIOTECA;
        registro = {};
        // Plays the library's part in front of the fake printer. The library receives the command
        // number in hexadecimal, perhaps with a closing bar, while the fake printer expects
        // decimal: "1A|15|0|" becomes "26|15|0".
        registro.escECF = [this](const std::string& texto) {
            QByteArray comando = QByteArray::fromStdString(texto);
            comando.chop(comando.endsWith('|') ? 1 : 0);
            const qsizetype barra = comando.indexOf('|');
            comando = QByteArray::number(comando.left(barra < 0 ? comando.size() : barra).toInt(nullptr, 16)) +
                      (barra < 0 ? QByteArray() : comando.mid(barra));
            const ResultadoEscECF resultado = impressora.Executar(comando);
            // The answer opens with category, reason and three more numbers, then the fields. The
            // two spaces at the end imitate a padded buffer and must not disturb the parsing.
            return QString::asprintf("%d|%d|0|0|0|", resultado.categoria, resultado.motivo).toStdString() +
                   resultado.campos.toStdString() + "  ";
        };
    }
    // Closing a USB port calls the library, and the base class would destroy ecf only after the
    // members below are gone. Deactivating here happens while the library is still loaded.
    ~BibliotecaDoEscECF() override { ecf.Desativar(); }

    QStringList Chamadas()
    {
        QStringList chamadas;
        // The log is emptied as it is read, so each call returns what happened since the last one.
        // The temporary folder becomes "~" to keep the expected texts fixed.
        for (const std::string& chamada : std::exchange(registro.chamadas, {}))
            chamadas << QString::fromStdString(chamada).replace(pasta.Caminho(), "~");
        return chamadas;
    }

    // The order of these members matters: the record lives inside the library and is fetched
    // through it, and the file's path is made from the folder.
    Biblioteca biblioteca{PASTA_DA_BIBLIOTECA "/InterfaceEpson.so"};
    RegistroDaBibliotecaEpson& registro = *biblioteca.Funcao<RegistroDaBibliotecaEpson*()>("Registro")();
    PastaTemporaria pasta;
    const QString arquivo = pasta.Caminho("saida.txt");
    const ecf::Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
};

TEST_F(BibliotecaDoEscECF, CarriesTheCommandsOfAUsbPrinter)
{
    ecf.Device().SetPorta("USB");
    Ativar();
    EXPECT_EQ(Chamadas(), QStringList{"Serial_Abrir_Porta(115200, 0)"});
    ecf.AbreCupom();
    EXPECT_EQ(Enviados([&] {
                  ecf.VendeItem({"1", "Pão", "T01", 1, 2, "UN"});
              }),
              Comandos{"2|001|P\xC6o|T01|UN|1000|3|200|2|T"});
    EXPECT_EQ(ecf.Subtotal(), 2);
    Recusar("2", 5, 7);
    EXPECT_THAT(MensagemLancada([&] { ecf.VendeItem({"1", "Pão", "T01", 1, 2}); }), Contem("Motivo: 7-A quantidade"));

    // Four fields are one too few for a reply, which needs its five numbers even when no data
    // follows.
    registro.escECF = [](const std::string&) { return std::string("0|0|0|0"); };
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { ecf.NumCupom(); }),
              "Resposta Inválida de EPSON_Send_From_FileEX");
    ecf.Desativar();
    EXPECT_EQ(Chamadas(), QStringList{"Serial_Fechar_Porta()"});
    // Everything went through the library, and not one byte through the serial port.
    EXPECT_EQ(porta.Enviado(), "");
}

TEST_F(BibliotecaDoEscECF, TheLibraryReplyIsReadAsItStands)
{
    const TVEVaECFEscECFResposta vazia = RespostaDaBibliotecaEscECF("0|0|0|0|0");
    EXPECT_TRUE(vazia.BRS.isEmpty());
    EXPECT_TRUE(vazia.Params.isEmpty());
    // After the five numbers the rest is kept as it came, quotes included. Its closing bar counts
    // as a separator, so an empty parameter follows the text.
    const TVEVaECFEscECFResposta recusa = RespostaDaBibliotecaEscECF("16|21|0|3|0|x \"y\"|");
    EXPECT_EQ(recusa.CAT, 16);
    EXPECT_EQ(recusa.RET.ECF, 21);
    EXPECT_EQ(recusa.RET.SPR, 3);
    EXPECT_EQ(recusa.BRS, "x \"y\"|");
    EXPECT_EQ(recusa.Params, (QByteArrayList{"x \"y\"", ""}));
    EXPECT_THROW(RespostaDaBibliotecaEscECF("0|A|0|0|0|"), ErroDeConversao);
}

TEST_F(BibliotecaDoEscECF, TheMakersDriverWritesTheFilesAndGivesThePortBack)
{
    ecf.Device().SetBaud(9600);
    Ativar();
    QString portaDuranteOUso;
    // Notes which port the device shows at the moment the library opens its own. It is switched
    // for the length of the call, and the checks after it require port, speed and activation to be
    // as before.
    registro.aoAbrirPorta = [&] { portaDuranteOUso = ecf.Device().Porta(); };
    Driver().ArquivoMFD_DLL(marco, arquivo, {docCF}, finSintegra);
    EXPECT_EQ(portaDuranteOUso, "USB");
    // The dates travel as day, month and year without separators.
    EXPECT_THAT(Chamadas(), testing::Contains("Obter_Dados_MF_MFD(01032024, 31032024, 0, 0, 3, 127, ~/VEVa)"));
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(ecf.Device().Porta(), "COM1");
    EXPECT_EQ(ecf.Device().Parametros().Baud, 9600);
    EXPECT_TRUE(Driver().Ativo());
    EXPECT_EQ(ecf.Estado(), estLivre);

    // A failure of the library reaches the caller only once the printer is back.
    registro.erros = {{"Obter_Dados_MF_MFD", 7}};
    EXPECT_THAT(MensagemLancada([&] { Driver().EspelhoMFD_DLL(marco, arquivo, {}); }), Contem("Cod.: 7"));
    EXPECT_EQ(ecf.Device().Porta(), "COM1");
    EXPECT_TRUE(Driver().Ativo());
}

TEST_F(BibliotecaDoEscECF, WithoutTheLibraryOrTheMakerTheFilesFailClearly)
{
    // An empty folder stands for a machine without the library. The function can't be loaded, yet
    // the driver must end up active on its old port.
    ecf.Ajustes().PathDLL = pasta.Caminho();
    Ativar();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().ArquivoMF_Binario_DLL(arquivo); }),
              QString("Erro ao carregar a função:EPSON_Obter_Dados_MF_MFD de: InterfaceEpson.dll"));
    EXPECT_TRUE(Driver().Ativo());
    EXPECT_EQ(ecf.Device().Porta(), "COM1");

    // The maker's name is in this reply, which is read on activation, so the driver is started
    // again to notice the change.
    impressora.tabela["26|15|0"].campos.replace("EPSON", "SWEDA");
    ecf.Desativar();
    Ativar();
    const int aberturas = porta.aberturas;
    EXPECT_THAT(MensagemLancada([&] { Driver().EspelhoMFD_DLL(marco, arquivo, {}); }), Contem("EspelhoMFD_DLL"));
    // The refusal comes before the port is given up, so the port was not opened again.
    EXPECT_EQ(porta.aberturas, aberturas);
}

} // namespace
} // namespace velvora::test
