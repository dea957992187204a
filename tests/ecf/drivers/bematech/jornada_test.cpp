// A fiscal day through the component, over a real serial line, and the documents' own frames.
#include "support/bematech/bancada_bematech.h"
#include "support/device/pseudo_terminal.h"

#include <QTemporaryDir>

namespace velvora::test {
namespace {

using namespace ecf;

QByteArray Aliquotas1800()
{
    // One leading byte, then sixteen rates of two bytes each: 18.00% is written as 1800 in the
    // first place and the other fifteen are zero, 33 bytes in all.
    return QByteArray(1, 0) + ImpressoraBematech::Bcd(1800, 2) + QByteArray(30, 0);
}

TEST(BematechNaSerial, AFiscalDayArrivesAtThePrintersFigures)
{
    ImpressoraBematech impressora;
    impressora.tabela[QByteArray(1, 0x1A)] = {Aliquotas1800()};
    // Now and then a frame is refused, or its reply comes a byte at a time.
    for (int vez = 0; vez < 6; ++vez)
        impressora.falhas.insert(impressora.falhas.end(), {FalhaDaLinha::Nenhuma, FalhaDaLinha::NAK});
    // The callback uses impressora by reference, so the printer is declared before the line and
    // outlives it. The component sees an ordinary serial device under the path that linha gives.
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfBematech);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(5);
    // This test runs on the system clock, where a pause after every command would cost real time.
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ativar();

    ecf.AbreCupom();
    // Two at 1.50 make 3.00. The next item, 4.50 less 10 percent, adds 4.05, and the third adds
    // 7.00 until it is cancelled.
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pão", .Aliquota = "18", .Qtd = 2, .ValorUnitario = 1.5});
    ecf.VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "18", .ValorUnitario = 4.5, .Ajuste = {10}});
    ecf.VendeItem({.Codigo = "3", .Descricao = "Café", .Aliquota = "18", .ValorUnitario = 7});
    ecf.CancelaItemVendido(3);
    // 3.00 + 4.05 = 7.05, without the cancelled item. The discount of 1.00 that follows brings the
    // coupon to 6.05, the figure that the grand total must show later.
    EXPECT_EQ(ecf.Subtotal(), Currency(7.05));
    ecf.SubtotalizaCupom(Currency(-1));
    // The last argument marks this payment as one that a linked voucher may follow. The voucher
    // below names the same form and the same 5.00, and is issued only after the coupon is closed.
    ecf.EfetuaPagamento("02", 5, "", true);
    ecf.EfetuaPagamento("01", 10);
    // What was handed over, 5 + 10, and not the 6.05 that was due.
    EXPECT_EQ(ecf.TotalPago(), 15);
    ecf.FechaCupom("Obrigado");
    ecf.CupomVinculado(ecf.NumCupom(), "02", "", 5, {"Via do cliente"});
    ecf.Sangria(2);
    ecf.LeituraX();
    EXPECT_EQ(ecf.GrandeTotal().Texto(), "6,05");
    // The third item's 7.00 counts as cancelled. It is not part of the grand total, and the
    // withdrawal of 2.00 does not change that total either.
    EXPECT_EQ(ecf.TotalCancelamentos(), 7);
    ecf.ReducaoZ();
    ecf.LeituraX();
    // A reading after the Z must work and leave the printer free, and not in a state that asks for
    // another Z.
    EXPECT_EQ(ecf.Estado(), estLivre);
    ecf.Desativar();

    // The line is cut before the printer's own figures are read, because it is the line's callback
    // that changes them. They are held in cents, so 6.05 is 605.
    linha.PuxarCabo();
    EXPECT_EQ(impressora.grandeTotal, 605);
    EXPECT_EQ(impressora.Troco(), 0); // the coupon's books were closed
    EXPECT_EQ(impressora.CRZ, 1);
    EXPECT_EQ(impressora.linhas.value(0).trimmed(), "Via do cliente");
    // The refusals listed above are separated by accepted frames, so a single repetition clears
    // each of them, and the operator is asked only from the third in a row.
    EXPECT_TRUE(prompts.perguntas.isEmpty());
}

using DocumentosBematech = BancadaBematech;

TEST_F(DocumentosBematech, ItemsGoOutInTheFormOfTheirGeneration)
{
    ImpressoraBematech antiga(false);
    porta.aparelho = [&](const QByteArray& bytes) { return antiga.Receber(bytes); };
    ecf.Device().SetTimeOut(1);
    ecf.Ativar();
    antiga.Recolher();
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "01", .Qtd = 2, .ValorUnitario = 1.5});
    ecf.ECF().VendeItem({.Codigo = "2", .Descricao = "Queijo", .Aliquota = "01", .ValorUnitario = 1.234});
    const QByteArrayList enviados = antiga.Recolher();
    ASSERT_EQ(enviados.size(), 2);
    // The short form has fixed widths: 13 for the code, 29 for the description, 2 for the rate, 4
    // for a whole quantity, 8 for the price in cents and 4 for the discount.
    EXPECT_EQ(enviados[0], "\x09" + QByteArray("1").leftJustified(13) + QByteArray("Pao").leftJustified(29) + "01" +
                               "0002" + "00000150" + "0000");
    // A price of 1.234 does not fit in cents, so another command is chosen, with the price in
    // thousandths: 00001234. It starts at 49, after 1 + 13 + 29 + 2 + 4 bytes, just as in the
    // short form.
    EXPECT_EQ(enviados[1].left(1), "\x38");
    EXPECT_EQ(enviados[1].mid(49, 8), "00001234");

    // 10000 needs five digits where the quantity has four. It must be refused before a frame goes
    // out, since cutting it would register another quantity.
    EXPECT_THROW(ecf.ECF().VendeItem({.Codigo = "3", .Descricao = "X", .Aliquota = "01", .Qtd = 10000}),
                 EVEVaECFCMDInvalido);
    EXPECT_EQ(antiga.Recolher(), QByteArrayList());

    // A closing without words still ends its line, and a Z without a time is one byte.
    antiga.Responder("\"", {});
    ecf.ECF().FechaCupom({}, 0);
    antiga.Responder("\x05", {});
    ecf.ECF().ReducaoZ({});
    EXPECT_EQ(SemStatus(antiga.Recolher()), (QByteArrayList{"\"\n", "\x05"}));
}

TEST_F(DocumentosBematech, TheOlderNonFiscalVoucherIsSentWholeOnceOnly)
{
    ImpressoraBematech antiga(false);
    porta.aparelho = [&](const QByteArray& bytes) { return antiga.Receber(bytes); };
    ecf.Device().SetTimeOut(1);
    ecf.Ativar();
    // The driver takes the name of the first payment form from offset 1 of this register. The
    // voucher carries the name and not the index, so the forms must be loaded before it is closed.
    antiga.registros[32] = QByteArray(1925, ' ').replace(1, 8, "Dinheiro");
    ecf.CarregaFormasPagamento();
    antiga.Recolher();

    TVEVaECFClass& driver = ecf.ECF();
    // The older printer has one command for the whole voucher. Opening, item and payment are only
    // kept in the driver, and closing sends them together.
    driver.AbreNaoFiscal({}, {}, {});
    driver.RegistraItemNaoFiscal("01", 10, {});
    // That one command has room for a single item, so a second is refused while the first stays
    // registered.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { driver.RegistraItemNaoFiscal("02", 5, {}); }),
              "Essa versão de ECF apenas permite o registro de 1 Item não Fiscal");
    driver.EfetuaPagamentoNaoFiscal("01", 10, {}, false);
    antiga.Responder("\x19", {});
    driver.FechaNaoFiscal({}, 0);
    // The frame holds the index, then 10.00 as 1000 cents in fourteen digits, then the name of the
    // form in sixteen characters.
    EXPECT_EQ(SemStatus(antiga.Recolher()),
              QByteArrayList{"\x19" + QByteArray("01") + "00000000001000" + QByteArray("Dinheiro").leftJustified(16)});
    // Closing again registers nothing more.
    driver.FechaNaoFiscal({}, 0);
    EXPECT_EQ(antiga.Recolher(), QByteArrayList());

    driver.AbreNaoFiscal({}, {}, {});
    driver.RegistraItemNaoFiscal("01", 10, {});
    // 10 less 15 leaves nothing to receive, so closing gives up the voucher without sending a
    // frame.
    driver.SubtotalizaNaoFiscal(Currency(-15), {});
    driver.EfetuaPagamentoNaoFiscal("01", 10, {}, false);
    driver.FechaNaoFiscal({}, 0);
    EXPECT_EQ(antiga.Recolher(), QByteArrayList());
}

TEST_F(DocumentosBematech, TheZForgetsTheDayAndTheRoundingIsReadAgain)
{
    ecf.Ativar();
    // Seven BCD bytes at offset 112 hold 700 cents, read as 7.
    impressora.tabela["W"] = {QByteArray(436, 0).replace(112, 7, ImpressoraBematech::Bcd(700, 7))};
    EXPECT_EQ(ecf.TotalIsencao(), 7);
    // The printer's answer changes before the Z, but the driver keeps the totals that it has read.
    // Only the Z makes it ask again and find 0.
    impressora.tabela["W"] = {QByteArray(436, 0)};
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.TotalIsencao(), 0);

    EXPECT_TRUE(ecf.ECF().Arredonda());
    // Arredonda was already read as true, so the register is changed first and the command must
    // make the driver read it anew.
    impressora.registros[28] = QByteArray(1, 0);
    ecf.ECF().MudaArredondamento(false);
    EXPECT_FALSE(ecf.ECF().Arredonda());
}

TEST_F(DocumentosBematech, ReportTextGoesInChunksCutAfterALine)
{
    ecf.Ativar();
    impressora.Recolher();
    ecf.ECF().AbreRelatorioGerencial(0);
    QByteArray texto;
    // 21 lines of 47 letters and a break are 1008 bytes. Each line has a letter of its own, so no
    // two are alike.
    for (int linha = 0; linha < 21; ++linha)
        texto += QByteArray(47, 'a' + linha) + '\n';
    ecf.ECF().LinhaRelatorioGerencial(texto, 0);
    const QByteArrayList enviados = SemStatus(impressora.Recolher());
    ASSERT_EQ(enviados.size(), 3);
    // The first frame opens the report. The second carries 12 whole lines, 576 bytes and the
    // command byte; a thirteenth would make 624, so the cut falls back to the last break that
    // fits. The other 9 lines go in the third.
    EXPECT_EQ(enviados[1].size(), 1 + 12 * 48);
    EXPECT_EQ(enviados[2].size(), 1 + 9 * 48 - 1); // the last line needs no break
}

} // namespace
} // namespace velvora::test

namespace velvora::test {
namespace {

using namespace ecf;

using MemoriasBematech = BancadaBematech;

TEST_F(MemoriasBematech, ReadingsChequesAndNeedles)
{
    ecf.Ativar();
    impressora.Recolher();
    impressora.Responder("\x08", {});
    ecf.ECF().LeituraMemoriaFiscal(Faixa{1, 30}, false);
    // The literal is split because the digits after \x08 would otherwise be read as part of the
    // escape. Both ends of the range are padded to six digits.
    EXPECT_EQ(SemStatus(impressora.Recolher()), QByteArrayList{"\x08"
                                                               "000001000030I"});

    TVEVaECFBematech& bematech = Bematech();
    QTemporaryDir pasta;
    // No file exists at this path yet. The bank "1" is looked up as 001, and without its layout
    // nothing may reach the printer.
    bematech.ArquivoModelosCheque = pasta.filePath("modeloscheque.dat");
    const Cheque cheque{.Banco = "1",
                        .Valor = Currency(12.5),
                        .Favorecido = "Fulano",
                        .Cidade = "Curitiba",
                        .Data = QDate(2024, 3, 15)};
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { bematech.ImprimeCheque(cheque); }),
              "Modelo de cheque do Banco: 001 não encontrado");
    EXPECT_EQ(impressora.Recolher(), QByteArrayList());

    QFile arquivo(bematech.ArquivoModelosCheque);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("001=1,2,3,4,5,6,7,8,9,10,11,12,13\n");
    // Closing writes the buffered line to disk, where the driver then looks for it.
    arquivo.close();
    bematech.ImprimeCheque(cheque);
    // 12.50 becomes 1250 cents in fourteen digits. The payee is filled up on the right to 45, the
    // city on the left to 27, which is 19 blanks and 8 letters. The date has a four-digit year,
    // and the thirteen numbers of the layout follow as one byte each.
    EXPECT_EQ(impressora.Recolher(),
              QByteArrayList{"9" + QByteArray("00000000001250") + QByteArray("Fulano").leftJustified(45) +
                             QByteArray(19, ' ') + "Curitiba" + "15032024" +
                             QByteArray::fromHex("0102030405060708090A0B0C0D")});

    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { bematech.ImpactoAgulhas(2); }),
              "Comando para aumentar o impacto das agulhas não disponível neste modelo de ECF.");
}

TEST_F(MemoriasBematech, TextReadingsEndWhereThePrinterFallsSilentAfterETX)
{
    ecf.Ativar();
    impressora.tabela["E"] = {"LEITURA X\nCOO: 000101"};
    // The reply is one run of bytes that the driver splits at the line break; the last line needs
    // none.
    EXPECT_EQ(ecf.ECF().LeituraXSerial(), (QStringList{"LEITURA X", "COO: 000101"}));

    impressora.Responder("\x08", {.dados = "MEMORIA FISCAL"});
    EXPECT_EQ(ecf.ECF().LeituraMemoriaFiscalSerial(Periodo{{2024, 3, 1}, {2024, 3, 11}}, true),
              QStringList{"MEMORIA FISCAL"});
    // Dates go as day, month and two-digit year: 1 and 11 March 2024 become 010324 and 110324.
    // Frames sent earlier by the activation are still in the list, so only the last is compared.
    EXPECT_EQ(impressora.Recolher().constLast(), "\x08"
                                                 "010324110324r");

    impressora.Responder(">EC", {.dados = "MFD"});
    EXPECT_EQ(ecf.ECF().LeituraMFDSerial(Faixa{5, 9}), QStringList{"MFD"});
    // Both ends are padded to six digits, 000005 and 000009, and a 1 closes the command.
    EXPECT_EQ(impressora.Recolher().constLast(), ">EC0000050000091");
}

TEST_F(MemoriasBematech, TheNeedlesOfAnOlderPrinter)
{
    ImpressoraBematech antiga(false);
    porta.aparelho = [&](const QByteArray& bytes) { return antiga.Receber(bytes); };
    ecf.Device().SetTimeOut(1);
    ecf.Ativar();
    antiga.Recolher();
    // The printer knows the levels 1 to 3, and what lies outside is brought to the nearest: 0
    // becomes 1, and 7 becomes 3.
    for (const int nivel : {0, 2, 7})
        Bematech().ImpactoAgulhas(nivel);
    EXPECT_EQ(antiga.Recolher(), (QByteArrayList{"|1", "|2", "|3"}));
}

} // namespace
} // namespace velvora::test

namespace velvora::test {
namespace {

using namespace ecf;

TEST_F(DocumentosBematech, AnItemWithItsTaxesAndItsCEST)
{
    ecf.Ativar();
    impressora.Recolher();
    impressora.Responder("\x0A", {});
    impressora.Responder(">_C", {});
    const ItemDeVenda item{
        .Codigo = "7", .Descricao = "Pão", .Aliquota = "01", .Qtd = 2, .ValorUnitario = 1.5, .Unidade = "UN"};
    // The number of decimals decides how the figures are written: 2 with three places is 0002000,
    // and 1.50 with two is 00000150.
    const TributacaoDoItem tributos{.CasasDecimaisQtde = 3,
                                    .CasasDecimaisValor = 2,
                                    .NCM = "19052090",
                                    .CodigoIBGE = "4106902",
                                    .CEST = "17.062.00"};
    Bematech().VendeItemEx(item, tributos);
    const QByteArrayList enviados = impressora.Recolher();
    ASSERT_EQ(enviados.size(), 3); // the item, the last item's number, and its CEST
    const QByteArray& comando = enviados[0];
    EXPECT_EQ(comando.mid(1, 14), QByteArray("7").leftJustified(14));
    EXPECT_EQ(comando.mid(1 + 14 + 13 + 120, 4), "01UN");
    // Offset 152 follows 1 + 14 + 13 + 120 + 2 + 2 bytes, that is the command, code, next two
    // fields, rate and unit. Seven digits of quantity and eight of price stand there.
    EXPECT_EQ(comando.mid(152, 15), "0002000" + QByteArray("00000150"));
    EXPECT_EQ(comando.size(), 1 + 14 + 13 + 120 + 2 + 2 + 7 + 8 + 1 + 1 + 8 + 8 + 4 + 2 + 1 + 3 + 8 + 8 + 80 + 1 + 7 +
                                  1 + 4 + 1 + 4 + 4 + 15 + 4 + 15 + 15 + 2 + 4 + 15 + 8 + 2 + 15 + 4 + 15 + 15 + 15 +
                                  2 + 15 + 4 + 15 + 15 + 15);
    // The CEST goes in a command of its own, after the number of the item that it belongs to, and
    // without its dots.
    EXPECT_EQ(enviados[2], ">_C" + QByteArray("000") + "1706200");
}

} // namespace
} // namespace velvora::test
