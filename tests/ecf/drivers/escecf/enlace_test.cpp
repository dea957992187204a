// Activation, the exchange, and a line on which things go wrong.
#include "support/device/pseudo_terminal.h"
#include "support/escecf/bancada_escecf.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

// The bench supplies the printer, the port and the component; the tests set the printer's replies
// first and then activate, since much of what they check is read on activation.
class EnlaceEscECF : public BancadaEscECF {};

TEST_F(EnlaceEscECF, ActivationReadsTheMakerAndSynchronises)
{
    Ativar();
    EXPECT_TRUE(EscECF().EhEpson());
    EXPECT_EQ(ecf.ModeloStr(), "EPSON");
    EXPECT_EQ(ecf.NumECF(), "001");
    EXPECT_EQ(ecf.NumVersao(), "01.06.01");
    EXPECT_EQ(Driver().PaginaDeCodigo, 850);
    EXPECT_EQ(Driver().Colunas(), 57);
    EXPECT_EQ(Driver().DecimaisPreco(), 2);
    // The first frame carries the sequence after the one the printer last saw.
    EXPECT_EQ(porta.escritas.value(0), "\x16");
    // The bytes are the start of a frame, sequence 0 and command 0x1A. The length of 3 is spelled
    // out because the sequence is a NUL, at which a plain C string would end.
    EXPECT_EQ(porta.escritas.value(1).mid(0, 3), QByteArray("\x01\x00\x1A", 3));
    EXPECT_EQ(ecf.NumSerie(), "EP0123456789");
    EXPECT_EQ(ecf.DataHora(), QDateTime({2024, 3, 15}, {10, 30}));
}

TEST_F(EnlaceEscECF, AMemoryFileNamedAfterThePrinterUnlessOneIsChosen)
{
    // With no name chosen, the driver builds one from the identification read on activation, so
    // both changes come before Ativar. The number 1234 appears as 123: the name takes three
    // characters of it.
    EscECF().NomeArqMemoria.clear();
    impressora.tabela["26|15|0"].campos.replace("|001|", "|1234|");
    ecf.Ativar();
    EXPECT_TRUE(EscECF().ArqMemoria().endsWith("/VEVaECFEscECF123.txt"));
    // The driver, not the test, chose where this file lies, so the test removes it by the path the
    // driver reports.
    QFile::remove(EscECF().ArqMemoria());
}

TEST_F(EnlaceEscECF, ReadsCountersTotalsAndAGrandTotalBeyondThirtyTwoBits)
{
    Ativar();
    impressora.COO = 4321;
    // The value is in cents and far above 4294967295, the most that 32 unsigned bits hold.
    impressora.grandeTotal = 2345678901234;
    EXPECT_EQ(ecf.NumCupom(), "4321");
    EXPECT_EQ(ecf.GrandeTotal().Centavos(), 2345678901234u);
    EXPECT_EQ(ecf.Estado(), estLivre);
    // No activation comes between the two readings, so the state cannot be a value kept from the
    // first one.
    impressora.ZPendente = true;
    EXPECT_EQ(ecf.Estado(), estRequerZ);
}

TEST_F(EnlaceEscECF, ABadLineCostsNoSaleTwice)
{
    Ativar();
    ecf.AbreCupom();
    const struct {
        Falha falha;
        const char* caso;
    } casos[] = {
        {Falha::NAK, "refused unread"},
        {Falha::SoACK, "reply lost"},
        {Falha::RespostaAtrasada, "stale sequence"},
        {Falha::Trabalhando, "busy"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A fault is spent on one exchange, so the repeated command meets a printer that works.
        // Counting from before the sale would show a lost item as +0 and a doubled one as +2.
        const qsizetype antes = impressora.itens.size();
        impressora.falhas = {caso.falha};
        ecf.VendeItem({"1", "Pao", "T01", 1, 2});
        EXPECT_EQ(impressora.itens.size(), antes + 1);
        // Every round sells one unit at 2.00, so the subtotal is 8.00 after the fourth fault.
        EXPECT_EQ(ecf.Subtotal(), Currency(2) * double(impressora.itens.size()));
    }
    porta.byteAByte = true;
    ecf.VendeItem({"1", "Pao", "T01", 1, 2});
    EXPECT_EQ(impressora.itens.size(), 5u);
}

TEST_F(EnlaceEscECF, SilenceADamagedReplyAndPaperEndGiveTheirErrors)
{
    Ativar();
    ecf.AbreCupom();
    impressora.falhas = {Falha::ChecksumErrado};
    EXPECT_THAT(MensagemLancada<EVEVaECFSemResposta>([&] {
                    ecf.VendeItem({"1", "Pao", "T01", 1, 2});
                }),
                Contem("Erro CHK Resposta. Calculado:"));
    // The printer had entered the item before its reply was damaged. This exception therefore does
    // not mean that the sale failed, and a caller that simply sold again would enter it twice.
    EXPECT_EQ(impressora.itens.size(), 1u);
    // The next frame is no repetition of the damaged one.
    ecf.CancelaCupom();
    impressora.falhas = {Falha::Surda};
    // The silence is spent on this call, which is why the same command succeeds on the next line.
    EXPECT_THROW(ecf.AbreCupom(), EVEVaECFTimeOut);
    ecf.AbreCupom();
    // The arguments are the command, the category and the reason. Category 12 has an exception
    // type of its own, while category 5 below comes as a general error carrying its text.
    Recusar("2", 12, 0);
    EXPECT_THROW(ecf.VendeItem({"1", "Pao", "T01", 1, 2}), EVEVaECFSemPapel);
    Recusar("2", 5, 7);
    EXPECT_EQ(MensagemLancada([&] {
                  ecf.VendeItem({"1", "Pao", "T01", 1, 2});
              }),
              "Erro retornado pela Impressora: EPSON\r\n\r\nCategoria: 5-Erro em Cupom Fiscal\r\nMotivo: 7-A "
              "quantidade máxima de itens em um Cupom Fiscal foi ultrapassada.");
    // The cancelled coupon took its item with it and neither refusal entered one, so this is the
    // first item of the new coupon.
    ecf.VendeItem({"1", "Pao", "T01", 1, 2});
    EXPECT_EQ(impressora.itens.size(), 1u);
    EXPECT_EQ(ecf.Subtotal(), 2);
}

TEST_F(EnlaceEscECF, ACallersBarOrEscapeNeverChangesAFrame)
{
    Ativar();
    ecf.AbreCupom();
    // A raw bar would split the description into two parameters, so it goes as a slash; the escape
    // goes as the four characters the caller wrote. One unit travels as 1000 with 3 decimals, and
    // 2.00 as 200 with 2.
    EXPECT_EQ(Enviados([&] {
                  ecf.VendeItem({"1", "A|B\\x7C", "T01", 1, 2});
              }),
              (Comandos{"2|001|A/B\\x7C|T01||1000|3|200|2|T"}));
}

TEST_F(EnlaceEscECF, TheStateComesFromTheDocumentTheBlockAndThePendingZ)
{
    // The maker decides what the same readings mean: block 3 leaves a DARUMA free but an EPSON
    // blocked, and a Z of 2 blocks a BEMATECH while an ELGIN asks for its Z. Document 99 gives the
    // unknown state.
    const struct {
        const char* marca;
        const char* documento;
        const char* bloqueio;
        const char* z;
        TVEVaECFEstado estado;
    } casos[] = {
        {"DARUMA", "0", "3", "0", estLivre},        {"EPSON", "0", "3", "0", estBloqueada},
        {"EPSON", "20", "0", "0", estNaoFiscal},    {"ELGIN", "31", "0", "0", estRelatorio},
        {"BEMATECH", "0", "0", "2", estBloqueada},  {"ELGIN", "0", "0", "2", estRequerZ},
        {"ELGIN", "99", "0", "0", estDesconhecido},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.marca) + " " + caso.documento);
        impressora.tabela["26|15|0"].campos = QByteArray(caso.marca) + "|M|x|x|001|x|x|x|x|x|x|2|3|01.00.00|";
        impressora.tabela["26|16|5"] = {QByteArray(caso.documento) + "|"};
        impressora.tabela["26|16|4"] = {QByteArray(caso.bloqueio) + "|"};
        impressora.tabela["26|8|0"] = {"15032024|" + QByteArray(caso.z) + "|101|0|"};
        impressora.tabela["26|99|21"] = {"0|0|0|0|0|0|0|0|0|0|0|N|"};
        impressora.tabela["26|99|10"] = {"8|"};
        // The maker is read on activation, so the component is taken down first for the row's
        // replies to count.
        ecf.Desativar();
        ecf.Ativar();
        EXPECT_EQ(ecf.Estado(), caso.estado);
    }
    // The last row left an ELGIN with its block and Z at 0, so document 10 and the subtotal settle
    // the state here.
    impressora.tabela["26|16|5"] = {"10|"};
    ecf.SubtotalizaCupom();
    EXPECT_EQ(ecf.Estado(), estPagamento);
}

TEST_F(EnlaceEscECF, TheStoreAndTheCROAreReadOnceForEachActivation)
{
    impressora.tabela["26|99|15"] = {"0|1|2|3|4|5|6|7|8|0042|"};
    impressora.tabela["26|1|3"] = {"3|2|"};
    Ativar();
    // Eight calls send two commands: the first round asks and the other three use the values kept.
    EXPECT_EQ(Enviados(
                  [&] {
                      for (int vez = 0; vez < 4; ++vez) {
                          ecf.NumLoja();
                          ecf.NumCRO();
                      }
                  },
                  true),
              (Comandos{"26|99|15", "26|1|3"}));
    EXPECT_EQ(ecf.NumLoja(), "0042");
    impressora.tabela["26|16|2"] = {"00|"};
    EXPECT_TRUE(Driver().PoucoPapel());
    EXPECT_EQ(ecf.TotalPago(), 0);
}

TEST_F(EnlaceEscECF, WithoutSynchronisationTheFrameGoesWithTheSequenceItHas)
{
    impressora.respondeSYN = false;
    ecf.Ativar();
    // Six 0x16 bytes go unanswered before the driver sends the frame regardless. The seventh write
    // is compared with itself, so this line proves the six; the next one looks at the frame.
    EXPECT_EQ(porta.escritas.mid(0, 7), QByteArrayList(6, "\x16") << porta.escritas.value(6));
    EXPECT_EQ(porta.escritas.value(6).left(2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(ecf.NumSerie(), "EP0123456789");
}

TEST_F(EnlaceEscECF, ABematechBusyForTheWholeTimeOutGetsItsCommandAgain)
{
    impressora.tabela["26|15|0"].campos.replace("EPSON", "BEMATECH");
    Ativar();
    // Writes that begin with 0x01 are frames; the lone 0x16 bytes stay out of the count.
    const auto frames = [&] {
        return std::ranges::count_if(porta.escritas,
                                     [](const QByteArray& escrita) { return escrita.startsWith('\x01'); });
    };
    const qsizetype antes = frames();
    // The number of busy answers grows with the time-out, to outlast it: a time-out of 3 gives 3 *
    // 1000 / 50 + 2 = 62.
    impressora.ocupada = ecf.Device().TimeOut() * 1000 / 50 + 2;
    EXPECT_EQ(ecf.NumSerie(), "EP0123456789");
    EXPECT_EQ(frames() - antes, 2);
}

TEST_F(EnlaceEscECF, TheProgramMaySendACommandOfItsOwn)
{
    Ativar();
    // The literal is split because a hex escape swallows the hex digits after it, here the 15. The
    // length of 8 covers two leading bytes, one of them NUL, and six characters of parameters.
    Driver().EnviaComando(QByteArray("\x1A\x00"
                                     "15|4|0",
                                     8));
    EXPECT_EQ(EscECF().EscECFResposta().Params.value(0), "EP0123456789");
    EXPECT_THAT(MensagemLancada([&] { Driver().EnviaComando("\x1A"); }), Contem("Comando EscECF inválido"));
}

TEST(EscECFNaSerial, AFiscalDayOverARealLine)
{
    QTemporaryDir pasta;
    ImpressoraEscECF impressora("BEMATECH");
    impressora.tamanhoDoBloco = 8;
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfEscECF);
    // The cast is valid once SetModelo has chosen this driver, so the two lines must keep their
    // order.
    static_cast<TVEVaECFEscECF&>(ecf.ECF()).NomeArqMemoria = pasta.filePath("memoria.txt");
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(10);
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ativar();

    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pão francês", "18", 2, 5, "kg", {10}});
    ecf.VendeItem({"2", "Leite", "18", 1, 4.5, "UN"});
    ecf.VendeItem({"3", "Café", "7", 1, 12, "UN"});
    ecf.CancelaItemVendido(2);
    ecf.SubtotalizaCupom(Currency(-1));
    EXPECT_EQ(ecf.Estado(), estPagamento);
    EXPECT_EQ(ecf.Subtotal(), 20);
    ecf.EfetuaPagamento("02", 10);
    // TotalPago is the sum handed over, 10.00 + 20.00, although the coupon comes to 20.00.
    ecf.EfetuaPagamento("01", 20);
    EXPECT_EQ(ecf.TotalPago(), 30);
    ecf.FechaCupom("Obrigado");
    ecf.CupomVinculado(ecf.NumCupom(), "02", "", 10, {"Via do cliente"});
    ecf.Sangria(50);
    ecf.LeituraX();
    // Gross sales count before discounts and cancellations: 10.00 + 4.50 + 12.00 = 26.50. The
    // discounts are 1.00 on the first item and 1.00 on the subtotal.
    EXPECT_EQ(ecf.VendaBruta(), Currency(26.5));
    EXPECT_EQ(ecf.TotalDescontos(), 2);
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(4.5));
    ecf.ReducaoZ();
    const QString z = ecf.DadosUltimaReducaoZ();
    ecf.LeituraX();
    linha.PuxarCabo();

    // 10 less 10%, 12, less 1: the printer's books and the component's agree.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{900, 0, 1200}));
    EXPECT_EQ(impressora.pagamentos, (std::vector<qint64>{1000, 2000}));
    EXPECT_EQ(impressora.linhasImpressas.size(), 1);
    EXPECT_EQ(impressora.CRZ, 1);
    // The total at 18% is net: 26.50 - 2.00 - 4.50 = 20.00. Inside the loop, linha is the expected
    // text and hides the terminal of that name.
    for (const char* linha : {"NumCRZ = 000001", "VendaBruta = 26,50", "TotalDescontos = 2,00",
                              "TotalCancelamentos = 4,50", "GrandeTotal = 21500020,00", "01T1800 = 20,00"})
        EXPECT_THAT(z, Contem(linha));
}

} // namespace
} // namespace velvora::test
