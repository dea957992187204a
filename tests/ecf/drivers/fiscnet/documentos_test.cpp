// The coupon, the vouchers, the reports and readings, as the printer gets them, and the texts of tags and codes.
#include "ecf/drivers/fiscnet/tags.h"
#include "support/fiscnet/bancada_fiscnet.h"

namespace velvora::test {
namespace {

using namespace ecf;

/// Those that begin so.
QByteArrayList Filtrados(const QByteArrayList& comandos, const QByteArray& inicio)
{
    // The order of sending is kept, so comparing the result with a list also checks the sequence.
    // A prefix that nothing matches gives an empty list, not an error.
    QByteArrayList filtrados;
    for (const QByteArray& comando : comandos)
        if (comando.startsWith(inicio))
            filtrados << comando;
    return filtrados;
}

// Each test on this fixture starts with the printer already active and the operator "Ana" set,
// which is why the closing and reading commands below carry Operador=Ana.
class DocumentosFiscNET : public BancadaFiscNET {
protected:
    DocumentosFiscNET()
    {
        ecf.Ajustes().Operador = "Ana";
        Ativar();
    }

    // The item is worth 2.5 x 8 = 20.00, and the adjustment of 10 takes 10% off, leaving 18.00. A
    // department of -1 means none: the field CodDepartamento is then left out of the command.
    ItemDeVenda Pao(int departamento = -1)
    {
        return {.Codigo = "789",
                .Descricao = "Pão",
                .Aliquota = "18",
                .Qtd = 2.5,
                .ValorUnitario = 8,
                .Unidade = "kg",
                .Ajuste = {Currency(10)},
                .CodDepartamento = departamento};
    }
};

TEST_F(DocumentosFiscNET, SellsAndAdjustsTheItemOnce)
{
    ecf.AbreCupom("11144477735", "João");
    // The component has already turned the rate "18" into the printer's code 0. Text goes in the
    // printer's code page (ã is the byte C6), decimals take a comma, and the discount follows the
    // sale as a second command with a negative percentage.
    EXPECT_EQ(Enviados([&] { ecf.VendeItem(Pao(5)); }),
              (Comandos{"VendeItem|CodDepartamento=5|CodAliquota=0|CodProduto=789|NomeProduto=P\xC6o|PrecoUnitario=8|"
                        "Quantidade=2,5|Unidade=kg",
                        "AcresceItemFiscal|Cancelar=f|ValorPercentual=-10"}));
    // One entry of 1800 cents shows that the sale was recorded once and the 10% taken once.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{1800}));

    // The printer that knows the sale by another name, and the discount after the second attempt.
    Recusar("VendeItem", 8001, "ComandoInexistente");
    impressora.tabela["VendaDeItem"] = {};
    // The first command, dropped by mid(1), is the refused VendeItem. The same fields are then
    // sent under the other name, and the discount waits until one of the two names has been
    // accepted.
    EXPECT_EQ(Enviados([&] { ecf.VendeItem(Pao()); }).mid(1),
              (Comandos{"VendaDeItem|CodAliquota=0|CodProduto=789|NomeProduto=P\xC6o|PrecoUnitario=8|Quantidade=2,5|"
                        "Unidade=kg",
                        "AcresceItemFiscal|Cancelar=f|ValorPercentual=-10"}));
    // The driver remembers the name that worked, so the next sale begins with it and doesn't try
    // VendeItem first.
    EXPECT_TRUE(Enviados([&] { ecf.VendeItem(Pao()); }).front().startsWith("VendaDeItem|"));

    // The driver's own VendeItem wants the rate already as the printer's code. "T1" is a form that
    // AchaICMSAliquota translates, so without that step it is refused here.
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { Driver().VendeItem({.Aliquota = "T1"}); }),
              "Aliquota Inválida: T1");
}

TEST_F(DocumentosFiscNET, SellsAgainWithoutTheDepartmentThatTheRoundingWanted)
{
    impressora.arredondamento = 1;
    Driver().ArredondaItemMFD = true;
    ecf.AbreCupom();
    Recusar("VendeItem|CodDepartamento=1", 8031, "ErroCMDDepartamento");
    // Four commands: one ahead of the sale, the sale with CodDepartamento=1 that is refused with
    // 8031, the same sale without the department, and only then the discount.
    const Comandos enviados = Enviados([&] { ecf.VendeItem(Pao()); });
    ASSERT_EQ(enviados.size(), 4);
    EXPECT_TRUE(enviados[1].startsWith("VendeItem|CodDepartamento=1|"));
    EXPECT_TRUE(enviados[2].startsWith("VendeItem|CodAliquota=0|"));
    EXPECT_EQ(enviados[3], "AcresceItemFiscal|Cancelar=f|ValorPercentual=-10");
    // The refusal also switches the option off, so later sales don't repeat the attempt with a
    // department. The refused attempt must leave nothing behind: the printer holds one item, not
    // two.
    EXPECT_FALSE(Driver().ArredondaItemMFD);
    EXPECT_EQ(impressora.itens.size(), 1U);
}

TEST_F(DocumentosFiscNET, SubtotalsPaysAndClosesWithTheProgramsIdentification)
{
    ecf.AbreCupom();
    ecf.VendeItem(Pao());
    // A subtotal without adjustment sends nothing, yet the state moves on to payment. The driver
    // therefore keeps this step itself, since the printer hasn't been told of it.
    EXPECT_TRUE(Enviados([&] { Driver().SubtotalizaCupom({}, {}); }).isEmpty());
    EXPECT_EQ(ecf.Estado(), estPagamento);
    // A discount is an increase with a negative value; Cancelar=f says that the command applies an
    // adjustment and doesn't undo one.
    EXPECT_EQ(Enviados([&] { Driver().SubtotalizaCupom(Currency(-1.5), {}); }),
              Comandos{"AcresceSubtotal|Cancelar=f|ValorAcrescimo=-1,5"});
    EXPECT_EQ(Enviados([&] { Driver().EfetuaPagamento("-2", 20, "Troco \"ok\"", false, 0); }),
              Comandos{"PagaCupom|CodMeioPagamento=-2|TextoAdicional=Troco \"ok\"|Valor=20"});
    // The form goes out as the printer's number, so a name such as "DIN" throws.
    EXPECT_THROW(Driver().EfetuaPagamento("DIN", 1, {}, false, 0), Erro);

    // The second argument comes first in the text stored in the printer, and FechaCupom prints it
    // in that same order.
    Driver().IdentificaPAF("Velvora 1.0", "MD5:ABC");
    EXPECT_EQ(impressora.textos["TextoLivre"], "MD5:ABC\nVelvora 1.0");
    ecf.Consumidor().AtribuiConsumidor("11144477735", "Ana");
    // With an empty message the identification is still printed, alone and ended by a line break.
    // The consumer, assigned after the coupon was opened, is sent at closing and must go before
    // EncerraDocumento, which ends the document.
    EXPECT_EQ(Enviados([&] { Driver().FechaCupom({}, 0); }),
              (Comandos{"ImprimeTexto|TextoLivre=MD5:ABC\nVelvora 1.0\n",
                        "IdentificaConsumidor|IdConsumidor=11144477735|NomeConsumidor=Ana",
                        "EncerraDocumento|Operador=Ana"}));
    EXPECT_EQ(ecf.Estado(), estLivre);

    ecf.AbreCupom();
    ecf.VendeItem(Pao());
    Driver().EfetuaPagamento("-2", 20, {}, false, 0);
    // A message that already begins with the identification is printed as it stands. Adding it
    // again would print those lines twice.
    EXPECT_EQ(Enviados([&] { Driver().FechaCupom("MD5:ABC\nVelvora 1.0 e mais", 0); }).front(),
              "ImprimeTexto|TextoLivre=MD5:ABC\nVelvora 1.0 e mais");
}

TEST_F(DocumentosFiscNET, ClosesACashMovementWithoutTheMessageThatThePrinterRefused)
{
    // The refused text must not leave the document open: the error is swallowed, EncerraDocumento
    // is still sent, and the 15.00 is in the printer's books as 1500 cents.
    Recusar("ImprimeTexto", 8010, "ErroCMDEstado");
    const Comandos enviados = Enviados([&] { ecf.Sangria(15, "Cofre"); });
    EXPECT_EQ(Filtrados(enviados, "EncerraDocumento"), Comandos{"EncerraDocumento|Operador=Ana"});
    EXPECT_EQ(impressora.naoFiscais[0].total, 1500);
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(DocumentosFiscNET, ReversesTheLinkedVouchersBeforeCancelling)
{
    impressora.tabela["EstornaCreditoDebito"] = {};
    impressora.tabela["EncerraDocumento"] = {};
    impressora.COO = 120;
    // Two refusals are queued ahead of the standing answer in the table, so CancelaCupom is sent
    // three times. After each refusal one voucher is reversed, beginning at the last COO and
    // stepping down: 120, then 119.
    for (int vez = 0; vez < 2; ++vez)
        Recusar("CancelaCupom", 8086, "ErroCMDCCDPendente");
    impressora.tabela["CancelaCupom"] = {};
    const Comandos enviados = Enviados([&] { ecf.CancelaCupom(); });
    EXPECT_EQ(Filtrados(enviados, "Estorna"),
              (Comandos{"EstornaCreditoDebito|COO=120", "EstornaCreditoDebito|COO=119"}));
    EXPECT_EQ(Filtrados(enviados, "CancelaCupom").size(), 3);

    // A printer that never lets go: the rounds end, and so does the cancellation.
    impressora.tabela["CancelaCupom"] = ImpressoraFiscNET::Erro(8000, "ErroCMDCCDPendente");
    EXPECT_THAT(MensagemLancada<EVEVaECFErro>([&] { Driver().CancelaCupom(); }), Contem("8000"));
    EXPECT_EQ(Filtrados(impressora.Recolher(), "Estorna").size(), 50);
}

TEST_F(DocumentosFiscNET, ReversesTheCreditVouchersUntilThePrinterSaysNoMore)
{
    // Type 13 is a credit or debit voucher, which is what lets the reversal start. The last COO is
    // 100: with true, 100 and 99 are reversed and 98 is refused, giving 2. With false the driver
    // stops after one.
    impressora.tabela["LeInteiro|NomeInteiro=TipoUltimoDocEmitido"] = {{"ValorInteiro=13"}};
    impressora.tabela["EstornaCreditoDebito"] = {};
    impressora.tabela["EncerraDocumento"] = {};
    impressora.tabela["EstornaCreditoDebito|COO=98"] = ImpressoraFiscNET::Erro(8070, "ErroCMDCOOInvalido");
    EXPECT_EQ(Driver().EstornaCCD(true), 2);
    EXPECT_EQ(Driver().EstornaCCD(false), 1);
    // Type 3 is a fiscal coupon, so there is no voucher to reverse and the count is 0.
    impressora.tabela["LeInteiro|NomeInteiro=TipoUltimoDocEmitido"] = {{"ValorInteiro=3"}};
    EXPECT_EQ(Driver().EstornaCCD(true), 0);
}

TEST_F(DocumentosFiscNET, PrintsReportsInBlocksOfWholeLines)
{
    // The model is read during activation, so a change to it needs a new one.
    ecf.Desativar();
    impressora.textos["Modelo"] = "MP-2100";
    ecf.Ativar();
    ecf.AbreRelatorioGerencial();
    QString texto;
    for (int linha = 0; linha < 12; ++linha)
        texto += QString(48, QChar('a' + linha)) + '\n';
    // Each line takes 48 letters and a line break, 49 bytes, and the twelve make 588. The first
    // command carries ten whole lines (490 bytes) and the second the other two (98), so no line is
    // split between commands. The "- 1" leaves out the literal's closing zero.
    const Comandos enviados = Enviados([&] { ecf.LinhaRelatorioGerencial(texto); });
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_EQ(enviados[0].size(), qsizetype(sizeof("ImprimeTexto|TextoLivre=") - 1 + 10 * 49));
    EXPECT_EQ(enviados[1].size(), qsizetype(sizeof("ImprimeTexto|TextoLivre=") - 1 + 2 * 49));
    // The state is asked before closing. The second call finds no open document, so it asks for
    // the indicators as well and sends no EncerraDocumento.
    EXPECT_EQ(Enviados([&] { ecf.FechaRelatorio(); }),
              (Comandos{"LeInteiro|NomeInteiro=EstadoFiscal", "EncerraDocumento|Operador=Ana"}));
    EXPECT_EQ(Enviados([&] { ecf.FechaRelatorio(); }),
              (Comandos{"LeInteiro|NomeInteiro=EstadoFiscal", "LeInteiro|NomeInteiro=Indicadores"}));

    // With no report in the printer, reading code 0 fails; the driver then defines a default
    // report under that code and opens it. When the report exists, the definition isn't needed.
    impressora.gerenciais.clear();
    EXPECT_EQ(Enviados([&] { ecf.AbreRelatorioGerencial(); }),
              (Comandos{"LeGerencial|CodGerencial=0",
                        "DefineGerencial|CodGerencial=0|DescricaoGerencial=Relatorio Gerencial|NomeGerencial=Relatorio "
                        "Gerencial",
                        "AbreGerencial|CodGerencial=0"}));
}

TEST_F(DocumentosFiscNET, OpensALinkedVoucherOnlyForAKnownForm)
{
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().AbreCupomVinculado("100", "7", {}, 10); }),
              "Forma de Pagamento: 7 não foi cadastrada.");
    EXPECT_EQ(Enviados([&] { Driver().AbreCupomVinculado("100", "0", {}, 10); }),
              Comandos{"AbreCreditoDebito|CodMeioPagamento=0|COO=100|Valor=10"});
}

TEST_F(DocumentosFiscNET, ReadsBackWhatTheReadingsKeepInThePrinter)
{
    EXPECT_EQ(ecf.ECF().LeituraXSerial(), (QStringList{"LEITURA X", QString(48, '-'), "COO: 101"}));
    EXPECT_EQ(Enviados([&] {
                  ecf.ECF().LeituraMFDSerial(Faixa{10, 25}, {docCF, docCCD});
              }).front(),
              "EmiteLeituraFitaDetalhe|COOFinal=25|COOInicial=10|Destino=S|TipoDocumento=3,12,13,14");
    EXPECT_EQ(Enviados([&] {
                  ecf.ECF().LeituraMemoriaFiscal(Periodo{QDate(2024, 3, 1), QDate(2024, 3, 15)}, true);
              }),
              Comandos{"EmiteLeituraMF|DataFinal=15/03/2024|DataInicial=01/03/2024|Destino=I|LeituraSimplificada=t|"
                       "Operador=Ana"});
    // Only the time is sent, not the date. When the printer refuses the time, as below, the
    // reduction is sent once more without it.
    EXPECT_EQ(Enviados([&] { ecf.ReducaoZ(QDateTime(QDate(2024, 3, 15), QTime(23, 1, 2))); }),
              Comandos{"EmiteReducaoZ|Hora=23:01:02|Operador=Ana"});

    Recusar("EmiteReducaoZ", 8092, "ErroCMDHora");
    EXPECT_EQ(Enviados([&] { ecf.ReducaoZ(QDateTime(QDate(2024, 3, 16), QTime(1, 0))); }),
              (Comandos{"EmiteReducaoZ|Hora=01:00:00|Operador=Ana", "EmiteReducaoZ|Operador=Ana"}));
}

TEST_F(DocumentosFiscNET, SendsThePaperDrawerAndClockCommands)
{
    EXPECT_EQ(Enviados([&] { ecf.PulaLinhas(); }), Comandos{"AvancaPapel|Avanco=210"});
    EXPECT_EQ(Enviados([&] { ecf.CortaPapel(true); }), Comandos{"CortaPapel|TipoCorte=1"});
    // The command says which way to switch, so the present setting is read first.
    EXPECT_EQ(Enviados([&] { Driver().MudaHorarioVerao(); }),
              (Comandos{"LeIndicador|NomeIndicador=HorarioVerao", "AcertaHorarioVerao|EntradaHV=1"}));
    EXPECT_EQ(Driver().LeituraCMC7(), "<00100017<0010000005>300000000000:");
    EXPECT_EQ(Enviados([&] { Driver().CancelaImpressaoCheque(); }), Comandos{"ChancelaCheque"});
}

TEST(TextosFiscNET, TranslatesTheTagsByModelAndBuildsTheBarCodes)
{
    EXPECT_EQ(TraduzirTagFiscNET("<n>", "X5"), QByteArray("\x1B!\x08", 3));
    // The literal is split because a hexadecimal escape takes every hexadecimal digit after it:
    // "\x1BE" would be read as one escape and not as ESC followed by E.
    EXPECT_EQ(TraduzirTagFiscNET("<n>", "MP-2100"), "\x1B"
                                                    "E");
    // The length is given because this sequence ends in a zero byte, at which a plain C string
    // would stop.
    EXPECT_EQ(TraduzirTagFiscNET("</e>", "ELGIN FIT"), QByteArray("\x1B!\x00", 3));
    EXPECT_EQ(TraduzirTagFiscNET("</e>", ""), "");
    EXPECT_EQ(TraduzirTagFiscNET("<e>", ""), "\x0E");
    EXPECT_EQ(TraduzirTagFiscNET("<c>", "X5"), "");

    TVEVaECFConfigBarras config{.LarguraLinha = 9};
    // A line width of 9 goes out as 6, the largest sent. With no height set, the height command is
    // left out. The thirteen bytes are three commands of three bytes, the three digits and the
    // closing zero.
    EXPECT_EQ(TraduzirTagBlocoFiscNET("<ean13>", "789", config), QByteArray("\x1DH\x00\x1Dw\x06\x1Dk\x02"
                                                                            "789\x00",
                                                                            13));
    config = {.MostrarCodigo = true, .Altura = 300};
    // A height of 300 doesn't fit in its single byte and goes out as 255 (FF). The width, not set
    // here, is left out, and MostrarCodigo turns the byte after H from 0 into 2.
    EXPECT_EQ(TraduzirTagBlocoFiscNET("<code39>", "A", config), QByteArray("\x1DH\x02\x1D"
                                                                           "f\x00\x1Dh\xFF\x1Dk\x04"
                                                                           "A\x00",
                                                                           14));
    // For a QR code no sequence is built: the content comes back unchanged.
    EXPECT_EQ(TraduzirTagBlocoFiscNET("<qrcode>", "A", config), "A");
}

TEST(TextosFiscNET, NamesTheDocumentsByTheirNumbers)
{
    // One kind of document can stand for several numbers: docCCD alone gives 12, 13 and 14.
    EXPECT_EQ(TVEVaECFFiscNET::DocumentosToStr({docCF, docCCD}), "3,12,13,14");
    EXPECT_EQ(TVEVaECFFiscNET::DocumentosToStr({docSangria, docSuprimento}), "5,6");
    // docCNF is named last and yet 4 comes first, so the text doesn't follow the order of the
    // call.
    EXPECT_EQ(TVEVaECFFiscNET::DocumentosToStr({docSangria, docSuprimento, docCNF}), "4,5,6");
    // docTodos gives an empty text even beside docCF. Kinds without a number give the same, so the
    // caller can't tell "all" from "none known" by the result.
    EXPECT_EQ(TVEVaECFFiscNET::DocumentosToStr({docTodos, docCF}), "");
    EXPECT_EQ(TVEVaECFFiscNET::DocumentosToStr({docCFBP, docNenhum}), "");
}

} // namespace
} // namespace velvora::test
