// Activation, the exchange of one command, the printer's errors and a line on which things go wrong.
#include "support/fiscnet/bancada_fiscnet.h"

namespace velvora::test {
namespace {

using namespace ecf;

using AtivacaoFiscNET = BancadaFiscNET;

TEST_F(AtivacaoFiscNET, NamesTheMakerAndTheModelAndTakesTheirWidth)
{
    // A model that is empty gets 57 columns, the same as the MP-2100, so an unreadable name still
    // leaves a usable width.
    const std::pair<QByteArray, int> casos[] = {{"ELGIN FIT", 48}, {"TPF2001", 40}, {"Impressora SIMULADOR", 48},
                                                {"ZPM/1FIT", 48},  {"MP-2100", 57}, {"", 57}};
    for (const auto& [modelo, colunas] : casos) {
        impressora.textos["Modelo"] = modelo;
        // A new driver for each model keeps anything read from the previous one out of the next
        // case.
        ecf.SetModelo(ecfFiscNET, std::make_unique<TVEVaECFFiscNET>(ecf));
        ecf.Ativar();
        EXPECT_EQ(ecf.Colunas(), colunas) << modelo.toStdString();
        EXPECT_EQ(ecf.ModeloStr(), "FiscNET: ELGIN  - " + QString::fromLatin1(modelo));
        // The name is given in lower case and without the space that follows ELGIN in ModeloStr.
        EXPECT_EQ(Driver().MarcaECF(), "elgin");
        EXPECT_EQ(ecf.SubModeloECF(), QString::fromLatin1(modelo));
        ecf.Desativar();
    }
    // The list holds the commands of all six activations; the first four belong to the first. The
    // version is asked before anything else.
    EXPECT_EQ(impressora.Recolher().mid(0, 4), (Comandos{"LeTexto|NomeTexto=VersaoSW", "LeTexto|NomeTexto=TextoLivre",
                                                         "LeTexto|NomeTexto=Marca", "LeTexto|NomeTexto=Modelo"}));
    EXPECT_EQ(porta.parametros.Baud, 115200);
}

TEST_F(AtivacaoFiscNET, NeedsASerialPortAndAnAnsweringPrinter)
{
    ecf.Device().SetPorta("TCP:caixa:9100");
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.Ativar(); }),
              "A impressora: FiscNET requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
    // The port is checked before anything is sent, so the printer has seen no command.
    EXPECT_TRUE(impressora.Recolher().isEmpty());

    ecf.Device().SetPorta("COM1");
    // An empty version counts as a printer that didn't answer. The failed activation must also
    // leave the device closed, or a later attempt would start from a half-open state.
    impressora.textos["VersaoSW"] = "";
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([&] { ecf.Ativar(); }),
              "Erro inicializando a impressora FiscNET");
    EXPECT_FALSE(ecf.Device().Ativo());
}

class TrocaFiscNET : public BancadaFiscNET {
protected:
    TrocaFiscNET() { Ativar(); }
};

TEST_F(TrocaFiscNET, RaisesThePrinterErrorWithItsCodeNameAndCircumstance)
{
    Recusar("AbreGaveta", 8000, "ErroCMDGaveta");
    // Caught by hand, because both the text and the code of the exception are checked.
    try {
        Driver().AbreGaveta();
        FAIL();
    } catch (const EVEVaECFSemResposta& erro) {
        EXPECT_EQ(
            erro.Mensagem(),
            "Erro retornado pela Impressora: FiscNET: ELGIN  - ELGIN FIT\r\n\r\nErro: 8000 - ErroCMDGaveta\nno teste");
        EXPECT_EQ(erro.Codigo(), "8000");
    }

    // A negative return code is not an error: the call returns normally.
    impressora.Responder("AbreGaveta", {.codigo = -3});
    Driver().AbreGaveta();

    // Code 7003 throws even though the reply also carries a value. With the handler set, 7004 and
    // 15011 only call it, once each, and the command counts as done.
    impressora.Responder("AbreGaveta", {{"X=1"}, 7003});
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { Driver().AbreGaveta(); }), "FIM DE PAPEL");
    int avisos = 0;
    ecf.Ajustes().OnErrorSemPapel = [&] { ++avisos; };
    for (const int codigo : {7004, 15011}) {
        impressora.Responder("AbreGaveta", {{}, codigo});
        Driver().AbreGaveta();
    }
    EXPECT_EQ(avisos, 2);
}

TEST_F(TrocaFiscNET, TellsAReplyThatCannotBeRead)
{
    // Replies carry the number of the command they answer. Cont() + 1 is the number that the next
    // command will have, so this reply is accepted as its own and fails only on the code "X".
    porta.Responder("{" + QByteArray::number(Driver().FiscNETComando().Cont() + 1) + ";X;;7}");
    EXPECT_THAT(MensagemLancada<EVEVaECFSemResposta>([&] { Driver().AbreGaveta(); }),
                Contem("\r\n\r\nResposta do ECF inválida\r\nCod.Retorno inválido"));
    porta.Responder("{Z;0;;7}");
    EXPECT_THAT(MensagemLancada<EVEVaECFSemResposta>([&] { Driver().AbreGaveta(); }),
                Contem("Num.Identificação inválido"));
    // Neither bad reply may linger in the line: the next command gets its proper answer.
    Driver().AbreGaveta();
}

TEST_F(TrocaFiscNET, SendsARawCommandAsTheApplicationWroteIt)
{
    // The name ends at the first semicolon, and the parameters may be parted by semicolons or line
    // breaks. The quotes only enclose the value, so the printer sees a b without them.
    Driver().EnviaComando("AvancaPapel;Avanco=60\r\nExtra=\"a b\"");
    EXPECT_EQ(impressora.Recolher(), Comandos{"AvancaPapel|Avanco=60|Extra=a b"});
}

class LinhaFiscNET : public TrocaFiscNET {
protected:
    void Vender(const QString& descricao = "Pao")
    {
        ecf.VendeItem({.Codigo = "1", .Descricao = descricao, .Aliquota = "18", .ValorUnitario = 2});
    }
    /// The books agree on both sides, which also shows that the next command works.
    void ConferirVendidos(int quantos)
    {
        EXPECT_EQ(std::ssize(impressora.itens), quantos);
        // Each call of Vender is one unit at 2, so two sales must read 4.
        EXPECT_EQ(ecf.Subtotal(), 2 * quantos);
        EXPECT_EQ(Driver().NumUltItem(), quantos);
    }
};

TEST_F(LinhaFiscNET, ReadsAReplyThatComesByteByByte)
{
    porta.byteAByte = true;
    ecf.AbreCupom();
    Vender();
    ConferirVendidos(1);
}

TEST_F(LinhaFiscNET, GivesUpOnSilenceAndSellsOnce)
{
    ecf.AbreCupom();
    // This failure loses the command itself, so the caller gets a time-out and nothing is sold.
    impressora.falhas = {Falha::Surda};
    EXPECT_THROW(Vender(), EVEVaECFTimeOut);
    ConferirVendidos(0);

    // Carried out, and its reply lost: the printer's books tell the caller before it sells again.
    impressora.falhas = {Falha::Muda};
    // The driver must not repeat a sale by itself after a time-out. If it did, the printer would
    // hold two items here instead of one.
    EXPECT_THROW(Vender(), EVEVaECFTimeOut);
    ConferirVendidos(1);
    Vender();
    ConferirVendidos(2);
}

TEST_F(LinhaFiscNET, WaitsUntilTheReplyIsWhole)
{
    // The closing brace alone doesn't end a reply; three semicolons are needed too. The driver
    // goes on waiting until the time runs out, and the fragment must not spoil the next reading.
    porta.Responder("{0;0;ValorInteiro=1}"); // only two ";"
    EXPECT_THROW(ecf.NumCRO(), EVEVaECFTimeOut);
    EXPECT_EQ(ecf.NumCRO(), "000002");
}

TEST_F(LinhaFiscNET, DropsTheLateReplyToAnEarlierCommand)
{
    ecf.AbreCupom();
    Vender();
    // The reply to an earlier command arrives first and is told apart by its number. Taking it
    // would give the wrong coupon number here and shift each reply after it by one.
    impressora.falhas = {Falha::RespostaAtrasada};
    EXPECT_EQ(ecf.NumCupom(), "000101");
    ConferirVendidos(1);
}

TEST_F(LinhaFiscNET, AsksTheOperatorWhileThePrinterIsBusy)
{
    porta.emLinha = false;
    ecf.Ajustes().Retentar = true;
    QStringList perguntas;
    // The first question leaves the line down and the second brings it up; returning true asks for
    // another attempt. Hence exactly two questions before the coupon opens.
    ecf.Ajustes().OnMsgRetentar = [&](const QString& mensagem, const QString&) {
        perguntas << mensagem;
        porta.emLinha = perguntas.size() == 2;
        return true;
    };
    ecf.AbreCupom();
    EXPECT_EQ(perguntas.size(), 2);
    EXPECT_THAT(perguntas.front(), Contem("não está pronta"));
    Vender();
    ConferirVendidos(1);
}

TEST_F(LinhaFiscNET, KeepsTheFrameWhateverTheCallerWrites)
{
    ecf.AbreCupom();
    // The braces, semicolons and quotes in the name are those that frame a command, and a line
    // break is added. They must arrive as text and not end the field early. The escape \x41 that
    // the caller wrote arrives as the letter A.
    Vender("Pão {1;Cancela;;9} \"x\"\r\n\\x41;");
    ConferirVendidos(1);
    const Comandos enviados = impressora.Recolher();
    const QByteArray venda =
        *std::ranges::find_if(enviados, [](const QByteArray& c) { return c.startsWith("VendeItem"); });
    EXPECT_THAT(venda, Contem("|NomeProduto=P\xC6o {1;Cancela;;9} \"x\"\r\nA;|"));
}

TEST_F(TrocaFiscNET, ReadsTheStateFromTheFiscalStateAndTheIndicators)
{
    // Each row has the fiscal state, the indicators, whether a subtotal was made, and the state
    // expected. State 2 becomes payment only through the driver's own subtotal. Indicator 128 asks
    // for the Z even when the fiscal state is unknown (3), and 160, which is 128 + 32, gives
    // blocked instead.
    const std::tuple<int, int, bool, TVEVaECFEstado> casos[] = {
        {1, 0, false, estLivre},       {2, 0, false, estVenda},      {2, 0, true, estPagamento},
        {8, 0, false, estPagamento},   {64, 0, false, estRelatorio}, {128, 0, false, estNaoFiscal},
        {1, 160, false, estBloqueada}, {1, 128, false, estRequerZ},  {3, 0, false, estDesconhecido},
        {3, 128, false, estRequerZ},
    };
    for (const auto& [fiscal, indicadores, subtotalizado, estado] : casos) {
        impressora.tabela["LeInteiro|NomeInteiro=EstadoFiscal"] = {{"ValorInteiro=" + QByteArray::number(fiscal)}};
        impressora.indicadores = indicadores;
        if (subtotalizado)
            Driver().SubtotalizaCupom({}, {});
        EXPECT_EQ(ecf.Estado(), estado) << fiscal << " " << indicadores;
        // The coupon is opened with a scripted answer, so that it doesn't depend on the state that
        // the row has set.
        impressora.Responder("AbreCupomFiscal", {});
        Driver().AbreCupom();
    }
    ecf.Desativar();
    EXPECT_EQ(ecf.Estado(), estNaoInicializada);
}

} // namespace
} // namespace velvora::test
