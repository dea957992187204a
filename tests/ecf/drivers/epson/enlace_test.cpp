// Activation, and a line on which things go wrong.
#include "support/device/pseudo_terminal.h"
#include "support/epson/bancada_epson.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

// The sale runs over a pseudo terminal rather than the bench's fake port, so frames,
// acknowledgements and retries travel as real bytes. A command that was lost, or carried out twice
// after a retry, would show up in the list compared at the end.
TEST(EpsonNaSerial, AWholeSaleSurvivesABadLine)
{
    using Falha = ImpressoraEpson::Falha;
    ImpressoraEpson impressora;
    // Every other frame meets one, all through the day.
    for (int vez = 0; vez < 12; ++vez)
        for (const Falha falha :
             {Falha::NAK, Falha::ChecksumErrado, Falha::RespostaAtrasada, Falha::Trabalhando, Falha::SemACK})
            impressora.falhas.insert(impressora.falhas.end(), {Falha::Nenhuma, falha});
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfEpson);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(60);
    ecf.Ajustes().IntervaloAposComando = 0;
    // Only the NACK question is answered with yes. The other four faults have to be settled
    // without asking, because a question about one of them gets a no here and the sale stops with
    // an exception.
    ecf.Ajustes().OnMsgRetentar = [](const QString& mensagem, const QString&) { return mensagem.contains("(NACK)"); };
    ecf.Ativar();

    ecf.AbreCupom("11144477735", "João");
    // The item comes to 2.5 x 8 = 20, and its 10 is a percentage, so 18 remains. The discount
    // leaves as a command of its own, right after the item.
    ecf.VendeItem({"AB-12/3", "Pão francês", "18", 2.5, 8, "kg.", {10}});
    ecf.VendeItem({"2", "Leite", "FF", 1, 4.5, "UN"});
    ecf.VendeItem({"3", "Entrega", "5S", 1, 7, "UN"});
    ecf.CancelaItemVendido(2);

    // A restart in mid-coupon: the new driver knows nothing, and begins its sequence anew.
    ecf.Desativar();
    ecf.SetModelo(ecfNenhum);
    ecf.SetModelo(ecfEpson);
    ecf.Ativar();
    ecf.ECF().IdentificaPAF("Velvora 1.0", "MD5:ABC");
    EXPECT_EQ(ecf.Estado(), estVenda);
    // The first item is worth 18 after its discount, the second is cancelled and the third costs
    // 7, hence 25. The new driver sold none of this, so the figure can't come from its own memory.
    EXPECT_EQ(ecf.Subtotal(), 25);

    ecf.SubtotalizaCupom(Currency(-1.5));
    EXPECT_EQ(ecf.Estado(), estPagamento);
    EXPECT_EQ(ecf.Subtotal(), Currency(23.5));
    ecf.EfetuaPagamento("3", 10, "NSU 1", true);
    ecf.EfetuaPagamento("1", 20);
    EXPECT_EQ(ecf.TotalPago(), 30);
    ecf.FechaCupom("Obrigado|Volte sempre");
    // Payments of 10 and 20 against 23.5 leave a change of 6.5.
    EXPECT_EQ(ecf.ECF().RespostasComando.FieldByName("TotalTroco").AsFloat(), Currency(6.5));
    ecf.CupomVinculado(ecf.NumCupom(), "3", "", 10, {"Via do cliente"});
    ecf.Sangria(50);
    EXPECT_EQ(ecf.VendaBruta(), Currency(23.5) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
    // The gross sale adds back what the customer did not pay: 23.5, plus discounts of 2 on the
    // item and 1.5 on the subtotal, plus the cancelled 4.5.
    EXPECT_EQ(ecf.VendaBruta(), Currency(31.5));
    ecf.ReducaoZ();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);

    // The cable comes out before the log is read, so that no later traffic can add to it.
    linha.PuxarCabo();
    QByteArrayList impressos = impressora.Recolher();
    // Only the commands beginning with 0A or 0E stay, less 0A0A. Status and register queries, the
    // Z reduction and the X reading fall out, since how often the driver asks is not the point
    // here.
    impressos.removeIf([](const QByteArray& comando) {
        return comando.startsWith("0A0A") || !(comando.startsWith("0A") || comando.startsWith("0E"));
    });
    // IdentificaPAF was given the name first and the MD5 second, while the command carries them
    // the other way round. It is expected before each closing command, 0A06 for the coupon and
    // 0E06 for the other documents.
    const QByteArray PAF = "0A23|0000|MD5:ABC|Velvora 1.0";
    // No command is doubled, although every other frame met a fault. Values travel as integers: a
    // quantity of 2.5 becomes 2500 (three decimals) and a price of 8 becomes 800 (two). The code
    // AB-12/3 loses its punctuation, and the rates 18, FF and 5S arrive as T01, F and S01.
    EXPECT_EQ(impressos, (QByteArrayList{"0A20|0001|11144477735|Jo\xC6o||",
                                         "0A01|0000||",
                                         "0A12|0000|AB123|P\xC6o franc\x88s|2500|kg|800|T01|3|2|N|N",
                                         "0A07|0000|0|1000",
                                         "0A12|0000|2|Leite|1000|UN|450|F|3|2|N|N",
                                         "0A12|0000|3|Entrega|1000|UN|700|S01|3|2|N|N",
                                         "0A18|0004|2",
                                         "0A03|0000",
                                         "0A04|0006|150",
                                         "0A05|0000|3|1000|NSU 1|",
                                         "0A05|0000|1|2000||",
                                         "0A22|0000|Obrigado|Volte sempre||||||",
                                         PAF,
                                         "0A06|0001",
                                         "0E30|0000|3|1000|1|",
                                         "0E02|0000|Via do cliente",
                                         PAF,
                                         "0E06|0001",
                                         "0E01|0000|",
                                         "0E15|0000|1|5000",
                                         "0E1A|0000|1|5000||",
                                         PAF,
                                         "0E06|0001"}));
    // Proves that the faults really took place. Without this the test would also pass on a perfect
    // line.
    EXPECT_GT(impressora.NAKsRecebidos, 0);
}

using AtivacaoEpson = BancadaEpson;

TEST_F(AtivacaoEpson, FindsThePrinterAtTheOtherSpeed)
{
    // The printer hears nothing unless the port runs at 115200, as a real one set to that speed
    // would.
    porta.aparelho = [this](const QByteArray& bytes) {
        return porta.parametros.Baud == 115200 ? impressora.Receber(bytes) : QByteArray();
    };
    ecf.Device().SetBaud(9600);
    // Starting from 9600 the driver gives up, and it must leave the port closed and the state
    // uninitialised, so that the next Ativar starts from scratch.
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([&] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora Epson\r\nImpressora Epson não responde (ACK = 0)"));
    EXPECT_FALSE(ecf.Device().Ativo());
    EXPECT_EQ(ecf.Estado(), estNaoInicializada);

    // From 38400 it goes on to try 115200 and keeps the speed that answered, which is then visible
    // in the port's parameters.
    ecf.Device().SetBaud(38400);
    ecf.Ativar();
    EXPECT_EQ(ecf.Device().Parametros().Baud, 115200);
    EXPECT_EQ(ecf.Colunas(), 56);
}

TEST_F(AtivacaoEpson, ReadsTheCapabilitiesUntilItHasThemAll)
{
    // The refusal serves one command only, so the first activation fails halfway through the
    // capabilities and the second has to read them again instead of trusting a partial set.
    Recusar("0585", 0x0302);
    EXPECT_THROW(ecf.Ativar(), EVEVaECFNaoInicializado);
    ecf.Ativar();
    EXPECT_EQ(Driver().DecimaisPreco(), 2);
    ecf.Desativar();
    // Once the set is complete it outlives Desativar: activating again costs a single command.
    EXPECT_EQ(Enviados([&] { ecf.Ativar(); }), Comandos{"0402|0000"});

    ecf.Desativar();
    ecf.Device().SetPorta("TCP:caixa:9100");
    EXPECT_THAT(MensagemLancada([&] { ecf.Ativar(); }), Contem("requer\r\nPorta Serial"));
}

// Each test starts with an active printer and an open, empty coupon. VenderPao adds one item of 2
// to it, so the number of sales and the subtotal can be checked against each other.
class EnlaceEpson : public BancadaEpson {
protected:
    EnlaceEpson()
    {
        Ativar();
        ecf.AbreCupom();
        ecf.Ajustes().Retentar = true;
    }

    /// The books agree on both sides, which also shows that the next command works.
    void ConferirVendidos(int quantos)
    {
        EXPECT_EQ(std::ssize(impressora.itens), quantos);
        EXPECT_EQ(ecf.Subtotal(), 2 * quantos);
    }
};

TEST_F(EnlaceEpson, AsksBeforeSendingAgainAndSellsOnce)
{
    // Surda and Muda look the same to the driver, which sees only silence. The difference is on
    // the printer's side: after Muda the command has been carried out and just the answer is
    // missing.
    const std::pair<Falha, QString> casos[] = {
        {Falha::NAK, "Impressora Epson não reconheceu o Comando\r\n (NACK)"},
        {Falha::Ruido, "Erro. Resposta da Impressora Epson inválida\r\n (ACK = 63)"},
        {Falha::Surda, "Impressora Epson não responde (ACK = 0)"},
        {Falha::Muda, "Impressora Epson não responde (ACK = 0)"},
    };
    int vendidos = 0;
    for (const auto& [falha, erro] : casos) {
        SCOPED_TRACE(int(falha));
        impressora.falhas = {falha};
        prompts.confirmacoes = {true};
        // The yes makes the driver send again. For Muda this repeats a sale the printer has
        // already made, and it must still count once.
        VenderPao();
        EXPECT_THAT(prompts.perguntas.last(), Contem(erro + "\r\n\r\nSe o problema persistir"));
        ConferirVendidos(++vendidos);

        // A fault is used up by the frame that meets it, so it is set again for the round in which
        // the user refuses.
        impressora.falhas = {falha};
        prompts.confirmacoes = {false};
        EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); }), erro);
        // After a no nothing is sold, except with Muda, where the printer had already acted. The
        // four cases thus end with counts of 1, 2, 3 and 5.
        ConferirVendidos(falha == Falha::Muda ? ++vendidos : vendidos);
    }
}

TEST_F(EnlaceEpson, SortsOutBadBlocksWholeOrSplit)
{
    int vendidos = 0;
    // The replies come once in whole blocks and once a byte at a time, since a serial port may
    // split them anywhere.
    for (const bool byteAByte : {false, true}) {
        porta.byteAByte = byteAByte;
        for (const Falha falha : {Falha::SemACK, Falha::ChecksumErrado, Falha::RespostaAtrasada, Falha::Trabalhando}) {
            SCOPED_TRACE(int(falha));
            impressora.falhas = {falha};
            // The counters add up from frame to frame, so they start again at zero to show what
            // this one sale cost.
            impressora.ACKsRecebidos = impressora.NAKsRecebidos = 0;
            VenderPao();
            EXPECT_EQ(Driver().RespostasComando.FieldByName("NumUltItem").AsInteger(), ++vendidos);
            EXPECT_EQ(impressora.NAKsRecebidos, falha == Falha::ChecksumErrado ? 1 : 0);
            // A bad checksum is answered with one NAK and the repeated reply with one ACK. A late
            // reply needs two ACKs.
            EXPECT_EQ(impressora.ACKsRecebidos, falha == Falha::RespostaAtrasada ? 2 : 1);
            ConferirVendidos(vendidos);
        }
    }

    // With the check switched off the damaged reply is taken as it stands. The NAK counter is
    // still 0 from the last case of the loop, so one NAK would be noticed.
    Epson().VerificaChecksum = false;
    impressora.falhas = {Falha::ChecksumErrado};
    VenderPao();
    EXPECT_EQ(impressora.NAKsRecebidos, 0);
}

TEST_F(EnlaceEpson, WaitsWhileThePrinterWorksButNotForSilence)
{
    ConferirVendidos(0);
    // The printer acknowledges the command and carries it out, but no reply follows. The driver
    // reports a timeout, while the item is in the coupon all the same, hence the count of 1.
    impressora.falhas = {Falha::SoACK};
    prompts.confirmacoes = {false};
    EXPECT_EQ(MensagemLancada<EVEVaECFTimeOut>([&] { VenderPao(); }), QString("Impressora Epson não está respondendo"));
    ConferirVendidos(1);

    porta.aparelho = [this](const QByteArray& bytes) {
        const QByteArray resposta = impressora.Receber(bytes);
        if (!resposta.isEmpty()) {
            porta.Chegar(resposta.left(1));
            // The acknowledgement comes alone, then five notices, each 2 s after the last, and the
            // real reply 2 s later: 12 s in all. Each notice shows that the printer is alive, so
            // the wait must go on. Its checksum is the plain sum of its bytes, 02 + 80 + 03 = 85
            // in hexadecimal.
            for (int aviso = 0; aviso < 5; ++aviso)
                porta.Chegar(QByteArray::fromHex("028003") + "0085", 2s);
            porta.Chegar(resposta.mid(1), 2s);
        }
        // The pieces were already queued with Chegar, so an answer returned here would arrive as
        // well and double the reply.
        return QByteArray();
    };
    VenderPao();
    ConferirVendidos(2);
}

TEST_F(EnlaceEpson, RefusesACommandWhileAnotherWaits)
{
    impressora.falhas = {Falha::Muda};
    // The question is asked while the sale is still waiting for its reply. A second command sent
    // from the handler would mix its reply with that one, so it is refused, and the sale then goes
    // on as if nothing had happened.
    ecf.Ajustes().OnMsgRetentar = [this](const QString&, const QString&) {
        EXPECT_THROW(ecf.DataHora(), EVEVaECFOcupado);
        return true;
    };
    VenderPao();
    ConferirVendidos(1);
}

TEST_F(EnlaceEpson, AsksOnceAboutALooseCable)
{
    porta.caboSolto = true;
    // One answer is enough, because the failure to send is asked about once. Nothing reached the
    // printer, so the sale made after the cable is back is the only one.
    prompts.confirmacoes = {false};
    EXPECT_EQ(MensagemLancada([&] { VenderPao(); }), "Erro ao enviar comandos para a Impressora Epson ");
    porta.caboSolto = false;
    VenderPao();
    ConferirVendidos(1);
}

TEST_F(EnlaceEpson, EveryReturnCodeButZeroIsAFailure)
{
    // Their bytes are escaped on the line, and must not be taken for the end of a reply that comes in pieces.
    porta.byteAByte = true;
    // Data in a reply does not make it a success: the return code 0304 still raises, and as the
    // exception for missing paper. All three codes tried here contain the byte 03, which is also
    // ETX.
    impressora.Responder("0A12", {"mais dados", 0x0304});
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { VenderPao(); }), "FIM DE PAPEL");
    Recusar("0A12", 0x0302);
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); }),
              QString("Erro retornado pela Impressora: Epson\r\n\r\nErro: 0302 - Impressora não está pronta."));
    Recusar("0A12", 0x0103);
    // A code without a text of its own is still reported with its number.
    EXPECT_THAT(MensagemLancada([&] { VenderPao(); }), Contem("0103 - Erro desconhecido."));
    VenderPao();
    ConferirVendidos(1);
    // A reply cut off at an escaped 03 would fail its checksum and bring a NAK.
    EXPECT_EQ(impressora.NAKsRecebidos, 0);

    int semPapel = 0;
    ecf.Ajustes().OnErrorSemPapel = [&] { ++semPapel; };
    Recusar("0A12", 0x0304);
    // With a handler for missing paper, VendeItem returns without raising. The discount must not
    // go out after the refused item: its command names no item and could fall on the bread sold
    // before.
    ecf.VendeItem({"2", "Leite", "18", 1, 5, "UN", {50}});
    EXPECT_EQ(semPapel, 1);
    ConferirVendidos(1);
}

TEST_F(EnlaceEpson, TakesAWholeCommandAsText)
{
    // The bars stand for the separator byte 1C. The text already holds command, extension and
    // parameter, and must leave unchanged.
    EXPECT_EQ(Enviados([&] { Driver().EnviaComando(QByteArray("050D|0000|1").replace('|', '\x1C')); }),
              Comandos{"050D|0000|1"});
    EXPECT_EQ(Epson().EpsonResposta().Params, (QByteArrayList{"Dinheiro", "N"}));
}

} // namespace
} // namespace velvora::test
