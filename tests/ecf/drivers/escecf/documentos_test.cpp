// The coupon, its vouchers and cancellations, the other documents, and the coupon's memory file.
#include "base/arquivos.h"
#include "support/escecf/bancada_escecf.h"

namespace velvora::test {
namespace {

using namespace ecf;

class DocumentosEscECF : public BancadaEscECF {
protected:
    DocumentosEscECF() { Ativar(); }

    // Sells one item of 30, so the payments passed in should add up to at least that for the
    // coupon to close.
    void CupomPago(std::initializer_list<std::pair<const char*, int>> pagamentos)
    {
        ecf.AbreCupom();
        ecf.VendeItem({"1", "Pao", "T01", 1, 30});
        ecf.SubtotalizaCupom();
        for (const auto& [forma, valor] : pagamentos)
            ecf.EfetuaPagamento(forma, valor);
        ecf.FechaCupom();
    }
};

TEST_F(DocumentosEscECF, TheCouponsCommandsCarryTheirFlagsAsThePrinterWants)
{
    // The document number loses its punctuation on the way.
    Driver().Consumidor.AtribuiConsumidor("111.444.777-35", "Ana");
    EXPECT_EQ(Enviados([&] { ecf.AbreCupom(); }), Comandos{"1|11144477735|Ana|"});
    EXPECT_EQ(Enviados([&] {
                  // Fields are brought to the printer's sizes: code 7 is filled up to 007, twenty
                  // nines are cut to fourteen, "k.g" becomes "kg" and PACOTE becomes PAC. The 10%
                  // goes as 1000 in a command of its own, naming item 1.
                  ecf.VendeItem({"7", "Pao", "T01", 2, 5, "k.g", {10, TipoDeAjuste::Percentual}});
                  ecf.VendeItem({QString(20, '9'), "Sal", "T01", 1, 1, "PACOTE"});
              }),
              (Comandos{"2|007|Pao|T01|kg|2000|3|500|2|T", "27|1|1|1000|0",
                        "2|" + QByteArray(14, '9') + "|Sal|T01|PAC|1000|3|100|2|T"}));
    // On the subtotal a discount is 0, and an amount of 0 sends nothing.
    EXPECT_EQ(Enviados([&] { ecf.SubtotalizaCupom(Currency(-0.5)); }), Comandos{"29|0|1|50"});
    EXPECT_EQ(ecf.Estado(), estPagamento);
    EXPECT_EQ(Enviados([&] { ecf.EfetuaPagamento("01", 20, "troco"); }), Comandos{"4|01|2000|1|troco|7"});
    EXPECT_EQ(ecf.TotalPago(), 20);
    EXPECT_EQ(Enviados([&] { ecf.FechaCupom("Volte sempre"); }), Comandos{"5|0|1|Volte sempre"});
    // In cents: the items come to 9 + 1 = 10, the discount on the subtotal leaves 9.50, and 20 was
    // paid, so the change is 10.50.
    EXPECT_EQ(impressora.Troco(), 1050);
}

TEST_F(DocumentosEscECF, EachLinkedVoucherFindsItsOwnPayment)
{
    CupomPago({{"01", 5}, {"02", 10}, {"02", 10}, {"02", 5}});
    const auto abrir = [&](Currency valor) {
        // The first five characters hold the command and the position of the payment. The voucher
        // is closed at once, because the next one can't open while it is.
        const Comandos comandos = Enviados([&] { ecf.AbreCupomVinculado(ecf.NumCupom(), "02", "", valor); });
        ecf.FechaRelatorio();
        return comandos.value(0).left(5);
    };
    // An Epson printer counts only the payments whose form takes a voucher, and cash does not.
    EXPECT_EQ(abrir(10), "8|1|0");
    // The same form and amount again must lead to the second payment of 10, as the first already
    // has its voucher.
    EXPECT_EQ(abrir(10), "8|2|0");
    // An amount of 0 takes whichever payment is left, here the third.
    EXPECT_EQ(abrir(0), "8|3|0");

    // Another payment of the same form keeps its place.
    CupomPago({{"02", 5}, {"02", 25}});
    // The payment of 5 has no voucher yet, but it is not of 25. It is passed over and still counts
    // as position 1.
    EXPECT_EQ(abrir(25), "8|2|0");
}

TEST_F(DocumentosEscECF, ReversingOneVoucherStopsAtTheFirst)
{
    CupomPago({{"02", 10}, {"02", 10}, {"02", 10}});
    for (const char* via : {"um", "dois", "tres"})
        ecf.CupomVinculado(ecf.NumCupom(), "02", "", 10, {via});
    // Each voucher takes a number of its own, so this is the third one's, and the other two come
    // just before it.
    const int ultimo = impressora.COO;
    // Without the request to reverse them all, the driver stops after the latest voucher and
    // reports one.
    EXPECT_EQ(ecf.EstornaCCD(false), 1);
    EXPECT_EQ(impressora.vinculados, (std::set<int>{ultimo - 2, ultimo - 1}));
    // Backwards until the coupon itself, which has nothing to reverse.
    EXPECT_EQ(EscECF().EstornaCCD(ultimo - 1, false), 2);
    EXPECT_TRUE(impressora.vinculados.empty());
    // With none left the request raises instead of reporting a success of zero.
    EXPECT_THAT(MensagemLancada([&] { Driver().EstornaCCD(true); }), Contem("Não existe CCD"));
}

TEST_F(DocumentosEscECF, CancellingALastCouponReversesItsVouchersFirst)
{
    CupomPago({{"02", 30}});
    const int coupon = impressora.COO;
    ecf.CupomVinculado(ecf.NumCupom(), "02", "", 30, {"via"});
    // A report after the voucher means that the last document is neither the coupon nor its
    // voucher, and the driver has to search back past it.
    ecf.AbreRelatorioGerencial();
    ecf.FechaRelatorio();
    ecf.ECF().CancelaCupom(coupon);
    EXPECT_TRUE(impressora.vinculados.empty());
    EXPECT_EQ(impressora.cancelados, std::vector<int>{coupon});
}

TEST_F(DocumentosEscECF, ARefusedCancellationKeepsTheOpenCouponsFigures)
{
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "T01", 1, 30});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", 10);
    // The totals may be cleared only once the printer has accepted the cancellation. Clearing them
    // first would leave an open coupon with a subtotal of 0.
    Recusar("31", 4, 1);
    EXPECT_THAT(MensagemLancada([&] { ecf.CancelaCupom(); }), Contem("Erro de contexto"));
    EXPECT_EQ(ecf.Subtotal(), 30);
    EXPECT_EQ(ecf.TotalPago(), 10);
    ecf.CancelaCupom();
    EXPECT_EQ(ecf.Subtotal(), 0);
}

TEST_F(DocumentosEscECF, TheCouponsFiguresSurviveARestartOfTheProgram)
{
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "T01", 3, 2});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", 4);
    ecf.Desativar();
    ecf.SetModelo(ecfNenhum);
    ecf.SetModelo(ecfEscECF);
    // The new driver is pointed at the same memory file before Ativar, because activation is when
    // the figures are taken from it: 3 x 2 = 6, with 4 paid.
    EscECF().NomeArqMemoria = ArquivoDeMemoria();
    ecf.Ativar();
    EXPECT_EQ(ecf.Subtotal(), 6);
    EXPECT_EQ(ecf.TotalPago(), 4);
    // Cents in a signed 32-bit integer would overflow here: 2,500,000,000 is above 2,147,483,647.
    Driver().RespostasComando.AddField("SubTotal", "2500000000");
    EXPECT_EQ(ecf.Subtotal(), Currency(25'000'000));

    // A file from another day is not this coupon's.
    ecf.Desativar();
    // The printer's gross sale has moved since the file was written, which tells the driver that
    // its figures belong to something else.
    impressora.vendaBruta += 100;
    ecf.Ativar();
    EXPECT_EQ(ecf.Subtotal(), 0);
}

TEST_F(DocumentosEscECF, TheReductionGoesWithoutTheTimeWhenTheClockIsRefused)
{
    const QDateTime agora({2024, 3, 15}, {23, 50, 1});
    Recusar("21", 13, 3);
    EXPECT_EQ(Enviados([&] { ecf.ReducaoZ(agora); }), (Comandos{"21|15032024|235001|0", "21|||0"}));
    // Two refusals are queued, one for the attempt with the time and one for the attempt without.
    // The second has no further way out and reaches the caller.
    Recusar("21", 13, 3);
    Recusar("21", 13, 3);
    EXPECT_THAT(MensagemLancada([&] { ecf.ReducaoZ(agora); }), Contem("Relógio"));

    // A coupon left open is cancelled first.
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "T01", 1, 2});
    EXPECT_EQ(Enviados([&] { Driver().ReducaoZ({}); }), (Comandos{"21|||0", "31", "21|||0"}));
    // The attempt refused twice made no reduction, so the first and the last are the two counted.
    EXPECT_EQ(impressora.CRZ, 2);
}

TEST_F(DocumentosEscECF, AReportLeavesInPiecesThatFitAFrame)
{
    // The maker's name decides how report text is framed, and a new activation reads it again.
    impressora.tabela["26|15|0"].campos.replace("EPSON", "BEMATECH");
    ecf.Desativar();
    Ativar();
    ecf.AbreRelatorioGerencial();
    impressora.Recolher();
    EscECF().LinhaRelatorioGerencial(QByteArray(1000, 'a'), 0);
    const Comandos pecas = impressora.Recolher();
    ASSERT_EQ(pecas.size(), 3);
    // At 48 columns, 1000 characters make 20 full lines and a rest of 40. Ten lines with their
    // line ends are 500 bytes, one frame, so two frames are full and the third holds the rest,
    // padded to 48 and closed with a NUL.
    EXPECT_EQ(pecas[0], "9|" + (QByteArray(48, 'a') + "\r\n").repeated(10));
    EXPECT_EQ(pecas[1], pecas[0]);
    EXPECT_EQ(pecas[2], "9|" + QByteArray(40, 'a') + QByteArray(8, ' ') + '\0');

    // A tag's bytes stay whole, and a Bematech printer takes its ESC LF as LF.
    EscECF().LinhaRelatorioGerencial("ab\x1B\ncd", 0);
    EXPECT_EQ(impressora.Recolher(), Comandos{"9|ab\ncd" + QByteArray(42, ' ') + '\0'});
    QByteArray tag = QByteArray(47, 'x') + "<b>y";
    EscECF().AjustaLinhasTexto(tag, 0);
    // The tag stays unbroken at the end of its line, and the text after it moves to the next.
    EXPECT_EQ(tag, QByteArray(47, 'x') + "<b>\ny" + QByteArray(47, ' ') + '\0');

    QByteArray nota = "linha\r\nfim";
    EscECF().AjustaQuebrasLinha(nota);
    EXPECT_EQ(nota, "linha\r\r\nfim");
}

TEST_F(DocumentosEscECF, TablesAreReadFromTheirRegistersAndProgrammedAfterTheLast)
{
    EXPECT_EQ(Driver().Aliquotas().size(), 3u);
    EXPECT_EQ(Driver().Aliquotas()[2].Indice, "S03");
    EXPECT_EQ(Driver().Aliquotas()[0].Aliquota, 18);
    // The index found is written back, so the caller goes on with the printer's own spelling.
    QString indice = "T1";
    ASSERT_NE(Driver().AchaICMSAliquota(indice), nullptr);
    EXPECT_EQ(indice, "T01");
    // Three rates exist, so the new one takes position 4.
    EXPECT_EQ(Enviados([&] { Driver().ProgramaAliquota(12, Tributo::ICMS, {}); }), Comandos{"81|4|T|1200"});

    // The printer's "1" is the list's "01", and totals go beyond 32 bits of cents.
    impressora.tabela["26|7"] = {"1|1234|2|3000000000|"};
    Driver().LerTotaisFormaPagamento();
    EXPECT_EQ(Driver().FormasPagamento()[0].Total, Currency(12.34));
    EXPECT_EQ(Driver().FormasPagamento()[1].Total, Currency(30'000'000));
    // The rate comes with a decimal comma and the total in cents, again above what a signed 32-bit
    // integer holds.
    impressora.tabela["26|5"] = {"01|T|18,00|2150000001|"};
    Driver().CarregaAliquotas();
    EXPECT_EQ(Driver().Aliquotas()[0].Total, Currency(21'500'000.01));
    EXPECT_EQ(Driver().Aliquotas()[0].Aliquota, 18);
    QString descricao = "Cartão de Crédito Parcelado";
    EXPECT_EQ(Enviados([&] { Driver().ProgramaFormaPagamento(descricao, true, {}); }),
              Comandos{"84|3|Cartao de Credi|1"});
    // The name comes back as the printer got it, without accents and cut to 15 characters, so that
    // a later search by it can match.
    EXPECT_EQ(descricao, "Cartao de Credi");
    descricao = "Troco";
    EXPECT_EQ(Enviados([&] { Driver().ProgramaComprovanteNaoFiscal(descricao, "-", "7"); }), Comandos{"85|7|Troco|S"});
}

TEST_F(DocumentosEscECF, CashMovementsAndNonFiscalVouchers)
{
    // The NUL is added as a byte array of its own, since a string literal would end at it.
    EXPECT_EQ(Enviados([&] { ecf.Sangria(50, "Cofre"); }), Comandos{"23|2|5000|Cofre" + QByteArray(1, '\0')});
    EXPECT_EQ(Driver().RespostasComando.FieldByName("COO").AsInteger(), impressora.COO);
    EXPECT_EQ(Enviados([&] { ecf.Suprimento(20); }).value(0).left(9), "23|1|2000");
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(Driver().LeituraXSerial().value(0), "LEITURA X"); }), Comandos{"20|1"});
}

} // namespace
} // namespace velvora::test
