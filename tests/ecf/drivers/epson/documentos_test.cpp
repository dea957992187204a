// Documents, their recoveries, and cheques. The plain sale is in enlace_test.cpp.
#include "support/epson/bancada_epson.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

// Runs document operations on an activated printer model and compares the exact list of commands,
// recoveries included. Enviados performs an action and returns what was sent meanwhile. Recusar
// makes the model refuse one command once, whereas an entry in impressora.tabela stays in force
// until it is replaced. The tests use the first to see a recovery succeed and the second to see it
// give up.
class DocumentosEpson : public BancadaEpson {
protected:
    DocumentosEpson() { Ativar(); }

    Comandos EnviadosAteFalhar(const char* codigo, auto&& acao)
    {
        // The exception is caught inside the action, so the commands sent before and after the
        // refusal are still returned.
        return Enviados([&] { EXPECT_THAT(MensagemLancada(acao), Contem(codigo)); });
    }
};

TEST_F(DocumentosEpson, EarlierModelsHaveTheirOwnItemCommands)
{
    impressora.tabela["0402"] = {"EP1|MFD|EPSON|TM-T88 FB|ECF-IF|01.07.00"};
    // The model is read on activation, so the new identification needs a restart to count.
    ecf.Desativar();
    Ativar();
    Driver().ArredondaItemMFD = true;
    ecf.AbreCupom();
    EXPECT_EQ(Enviados([&] {
                  ecf.VendeItem({"123456789012345",
                                 QString(300, u'é'),
                                 "II",
                                 1,
                                 2,
                                 "CAIXA",
                                 {1, TipoDeAjuste::Valor, Variacao::Acrescimo}});
              }),
              (Comandos{"0A02|0000|12345678901234|" + QByteArray(233, '\x82') + "|1000|CAI|200|I", "0A04|0005|100"}));
    // Rounding was asked for, but stays off with this model.
    EXPECT_FALSE(ecf.Arredonda());
    EXPECT_EQ(Driver().RespostasComando.FieldByName("NumUltItem").AsInteger(), 1);
    // 2 plus the surcharge of 1, answered without asking the printer.
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(ecf.Subtotal(), 3); }), Comandos());
}

TEST_F(DocumentosEpson, ALateConsumerOrARefusedIdentificationDoesNotHoldTheCoupon)
{
    Driver().IdentificaPAF("Velvora", "MD5");
    ecf.AbreCupom();
    ecf.Consumidor().AtribuiConsumidor("123", "Ana", QString(40, 'a') + "b");
    Recusar("0A20", 0x0A2A);
    Recusar("0A23", 0x0202);
    EXPECT_EQ(Enviados([&] { ecf.FechaCupom("1|2|3|4|5|6|7|8|9|10"); }),
              (Comandos{"0A20|0002|123|Ana|" + QByteArray(40, 'a') + "|b", "0A22|0000|1|2|3|4|5|6|7|8",
                        "0A23|0000|MD5|Velvora", "0A06|0001"}));
}

TEST_F(DocumentosEpson, CancellingReversesTheLinkedVouchersOnce)
{
    impressora.COO = 102;
    impressora.tabela["0908"] = {"27"};
    Recusar("0A18", 0x0A15);
    // The refused cancellation leads to the vouchers being reversed, 102 before 101, each reversal
    // closed with 0E06, and is then sent again.
    EXPECT_EQ(Enviados([&] { ecf.CancelaCupom(); }),
              (Comandos{"0A18|0008|1", "0908|0000", "0907|0000", "0E30|0001||||102", "0810|0000", "0E06|0001",
                        "0E30|0001||||101", "0810|0000", "0E06|0001", "0A18|0008|1"}));
    EXPECT_EQ(ecf.EstornaCCD(false), 1);

    impressora.tabela["0908"] = {"1"};
    for (int vez = 0; vez < 3; ++vez)
        Recusar("0A18", 0x0A15);
    // Three refusals are waiting but only two cancellations go out: after one recovery the error
    // reaches the caller.
    EXPECT_EQ(EnviadosAteFalhar("0A15", [&] { ecf.CancelaCupom(); }).count("0A18|0008|1"), 2);
}

TEST_F(DocumentosEpson, TheReductionRecoversOnceFromEachRefusal)
{
    const QDateTime adiantada({2024, 3, 15}, {10, 40});
    // 10:40 is asked for but 10:35 is sent, after the printer's clock has been read with 0502. The
    // second form leaves the date out.
    const QByteArray comData = "0801|0001|15032024|103500", semData = "0801|0000||";
    ecf.AbreCupom();
    // This refusal holds for every dated request: the open coupon is cancelled, the dated form is
    // tried once more, and the dateless one comes last.
    impressora.tabela["0801|0001"] = ImpressoraEpson::Recusa(0x0503);
    EXPECT_EQ(Enviados([&] { ecf.ReducaoZ(adiantada); }),
              (Comandos{"0502|0000", comData, "0A18|0008|1", "0502|0000", comData, semData}));

    impressora.tabela["0801|0000"] = ImpressoraEpson::Recusa(0x0107);
    EXPECT_EQ(EnviadosAteFalhar("0107", [&] { ecf.ReducaoZ(adiantada); }), (Comandos{"0502|0000", comData, semData}));
    // Without a date there is no other form to fall back on, so after the cancellation the same
    // command is repeated once.
    impressora.tabela["0801|0000"] = ImpressoraEpson::Recusa(0x0102);
    EXPECT_EQ(EnviadosAteFalhar("0102", [&] { ecf.ReducaoZ(); }), (Comandos{semData, "0A18|0008|1", semData}));

    impressora.tabela["0810"] = {"3"};
    EXPECT_EQ(Enviados([&] { ecf.LeituraX(); }).last(), "0805|0000");
}

TEST_F(DocumentosEpson, ACashMovementIsClosedOrCancelled)
{
    // Neither the refused payment nor the refused message stops the document from being closed.
    Recusar("0E1A", 0x0E19);
    Recusar("0A22", 0x0A27);
    EXPECT_EQ(
        Enviados([&] { ecf.Suprimento(100, "abertura"); }),
        (Comandos{"0E01|0000|", "0E15|0000|2|10000", "0E1A|0000|1|10000||", "0A22|0000|abertura|||||||", "0E06|0001"}));
    Recusar("0E15", 0x0E04);
    // A refused value, in contrast, cancels the document that was opened for it.
    EXPECT_EQ(EnviadosAteFalhar("0E04", [&] { ecf.Sangria(1); }).last(), "0E18|0008|1");

    ecf.AbreNaoFiscal();
    ecf.SubtotalizaNaoFiscal(1);
    Driver().CancelaItemNaoFiscal(1);
    impressora.tabela["0E03"] = {"40"};
    // The printer's 40 is read as cents.
    EXPECT_EQ(ecf.Subtotal(), Currency(0.4));
}

TEST_F(DocumentosEpson, ReportLinesWrapAroundTheirCommands)
{
    const QByteArray cheia(56, 'x'), chave(266, '7'); // 266 is 0x010A, and so holds a line feed
    // A carriage return as the height puts a second control character, 0D, inside a command, where
    // it must not be taken for a line end.
    ecf.ConfigBarras.Altura = '\r';
    EXPECT_EQ(Enviados([&] {
                  ecf.AbreRelatorioGerencial();
                  // The bold marks do not count towards the width, so 56 characters still fill one
                  // line. The rest wraps without its leading blank, and the length of the QR code
                  // goes low byte first, 0A 01.
                  ecf.LinhaRelatorioGerencial("<n>" + cheia + "</n>\n\n" + cheia + " resto\n<qrcode>" + chave +
                                              "</qrcode>\n<ean8>1234567</ean8>");
              }),
              (Comandos{"0E01|0004|1", "0E02|0000|\x1B\x01" + cheia + QByteArray::fromHex("1B00"), "0E02|0000|",
                        "0E02|0000|" + cheia, "0E02|0000|resto",
                        "0E02|0000|" + QByteArray::fromHex("1B40B10A01320330") + chave,
                        "0E02|0000|" + QByteArray::fromHex("1B80440D02") + "001234567"}));

    Recusar("0E02", 0x0E01);
    // A refused line closes the report, so the printer is not left inside it.
    EXPECT_EQ(EnviadosAteFalhar("0E01", [&] { ecf.LinhaRelatorioGerencial("demais"); }).last(), "0E06|0001");
    // An index that is not in the payment table is refused before anything is sent.
    EXPECT_EQ(EnviadosAteFalhar("não foi cadastrada", [&] { ecf.AbreCupomVinculado("1", "9", "", 1); }), Comandos());
}

TEST_F(DocumentosEpson, SettingsChangeOnlyWhenTheyDiffer)
{
    impressora.tabela["0511"] = {"S"};
    impressora.tabela["0551"] = {"MARIA"};
    EXPECT_EQ(Enviados([&] {
                  Driver().MudaHorarioVerao(true);
                  Driver().IdentificaOperador("maria ");
                  // Only this call finds a difference and sends a change. The operator's name is
                  // compared without regard to case or trailing blanks.
                  Driver().MudaHorarioVerao(false);
              }),
              (Comandos{"0511|0000", "0551|0000", "0511|0000", "0510|0000"}));

    impressora.falhas.assign(1000, Falha::Surda);
    // The query and the change are answered, and the printer is silent after that. The call must
    // not spend its time waiting for it.
    impressora.falhas[0] = impressora.falhas[1] = Falha::Nenhuma;
    const auto inicio = relogio.Decorrido();
    EXPECT_EQ(Enviados([&] { Driver().IdentificaOperador("Ana"); }), (Comandos{"0551|0000", "0550|0001|Ana"}));
    EXPECT_LT(relogio.Decorrido() - inicio, 10s);
}

TEST_F(DocumentosEpson, PrintsAndReadsCheques)
{
    const PastaTemporaria pasta;
    Epson().ArquivoPosCheque = pasta.Gravar("poscheque.dat", "001=101,102,103,104,15,16,17,108,109,110,111\r\n");
    Cheque cheque{" 1", Currency(12.5), "José", "Santos", {2024, 3, 15}, "bom para"};
    // The first status has bit 9 set, so 0001 is asked again before the cheque counts as done.
    impressora.Responder("0001", {.statusDaImpressora = 1 << 9});
    EXPECT_EQ(
        Enviados([&] { Driver().ImprimeCheque(cheque); }),
        (Comandos{"0502|0000", "EE18|0000|01|110|111|   |   |   |   ", "EE1A|0000|01|101|102|103|104|15|16|17|108|109",
                  "EE10|0000|01|1250|Jos\x82|Santos|bom para||15032024", "0001|0000", "0001|0000"}));
    cheque.Banco = "237";
    // The file has no line for 237, so built-in measurements are used.
    EXPECT_EQ(Enviados([&] { Driver().ImprimeCheque(cheque); }).at(1), "EE18|0000|01|240|150|840|205|840|247");

    impressora.tabela["0724"] = {"<23701234<0180001235>"};
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(Driver().LeituraCMC7(), "<23701234<0180001235>"); }),
              (Comandos{"0721|0000|1|N|N", "0001|0000", "0724|0000", "0722|0000"}));
}

} // namespace
} // namespace velvora::test
