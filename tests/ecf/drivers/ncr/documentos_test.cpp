// The coupon, vouchers, reports, the day's readings and the peripherals, command by command.
#include "support/ncr/bancada_ncr.h"

namespace velvora::test {
namespace {

using namespace ecf;

class DocumentosNCR : public BancadaNCR {
protected:
    DocumentosNCR()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        ecf.CarregaComprovantesNaoFiscais();
        impressora.Recolher();
    }
    TVEVaECFNCR& NCR() { return static_cast<TVEVaECFNCR&>(ecf.ECF()); }
};

TEST_F(DocumentosNCR, AnItemGoesWithItsTotalCutToTheCentAndItsTax)
{
    ecf.AbreCupom();
    EXPECT_EQ(Enviados([&] {
                  ecf.VendeItem({"7891", "Queijo", "18", 1.5, 2.99, "KG", {10}});
              }),
              (Comandos{"30|7891|Queijo|1,5|KG|2,99|4,48|1|18,00", "31|0|0,45"}));
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{448 - 45}));

    const std::pair<const char*, QByteArray> tributos[] = {
        {"FF", "3|0,00"}, {"NN", "4|0,00"}, {"II", "2|0,00"}, {"7", "1|7,00"}};
    for (const auto& [aliquota, tributo] : tributos) {
        const Comandos enviados = Enviados([&] { ecf.VendeItem({"1", "X", aliquota, 1, 1, "UN"}); });
        EXPECT_TRUE(enviados.last().endsWith(tributo)) << aliquota << ' ' << enviados.last().constData();
    }
    EXPECT_EQ(impressora.tributacoes, (QByteArrayList{"1", "3", "4", "2", "1"}));

    // An increase in value, and an item without any, send no second command.
    EXPECT_EQ(
        Enviados([&] {
            ecf.VendeItem({"2", "Entrega", "18", 1, 5, "UN", {Currency(1), TipoDeAjuste::Valor, Variacao::Acrescimo}});
        }).last(),
        "33|0|1");
    EXPECT_EQ(Enviados([&] { ecf.CancelaItemVendido(2); }), Comandos{"35|2"});
}

TEST_F(DocumentosNCR, TheSubtotalTakesADiscountOrAnIncreaseAndThenCloses)
{
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    EXPECT_EQ(Enviados([&] { ecf.SubtotalizaCupom(); }), Comandos{"36"});
    ecf.CancelaCupom();
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    EXPECT_EQ(Enviados([&] { ecf.SubtotalizaCupom(Currency(-5)); }), (Comandos{"38|5", "36"}));
    EXPECT_EQ(ecf.Subtotal(), Currency(5));
    ecf.CancelaCupom();
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    EXPECT_EQ(Enviados([&] { ecf.SubtotalizaCupom(Currency(2.5)); }), (Comandos{"40|2,5", "36"}));
    EXPECT_EQ(ecf.Subtotal(), Currency(12.5));
    EXPECT_EQ(Enviados([&] { ecf.EfetuaPagamento("01", 20, "troco"); }), Comandos{"42|01|1|20|troco"});
    EXPECT_EQ(ecf.TotalPago(), Currency(20));
}

TEST_F(DocumentosNCR, TheCloseSendsTheConsumerAndTwoLinesOfTheObservation)
{
    ecf.AbreCupom("11144477735", "João", QString(45, 'r'));
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", 10);
    EXPECT_EQ(Enviados([&] { ecf.FechaCupom("Linha 1|Linha 2|Linha 3"); }),
              (Comandos{"207|11144477735|Jo\xE3o|" + QByteArray(40, 'r') + "|rrrrr", "233|Linha 1|Linha 2", "22"}));
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(DocumentosNCR, CancellingFirstClosesAPendingVoucher)
{
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.CancelaCupom(); }),
              QString("Não existe documento para ser cancelado."));

    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", 4);
    ecf.EfetuaPagamento("02", 6);
    ecf.FechaCupom();
    EXPECT_EQ(Enviados([&] { ecf.CancelaCupom(); }),
              (Comandos{"68", "224", "225|1", "225|2", "211|02|1|0", "22", "37"}));
    EXPECT_EQ(impressora.cancelamentos, 1000);
}

TEST_F(DocumentosNCR, ALinkedVoucherGoesOnThePaymentOfItsForm)
{
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("02", 10);
    ecf.FechaCupom();
    EXPECT_EQ(Enviados([&] { ecf.AbreCupomVinculado(ecf.NumCupom(), "02", "", 10); }),
              (Comandos{"220|02", "224", "225|1", "210|01|1|0"}));
    EXPECT_EQ(Enviados([&] { ecf.LinhaCupomVinculado(QString(50, 'v') + "\nfim"); }),
              (Comandos{"204|" + QByteArray(48, 'v'), "204|vv", "204|fim"}));
    EXPECT_EQ(Enviados([&] { ecf.FechaRelatorio(); }), Comandos{"22"});
    // Closing when nothing is open is no error.
    EXPECT_EQ(Enviados([&] { ecf.FechaRelatorio(); }), Comandos{"22"});

    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.AbreCupomVinculado("", "01", "", 10); }),
              QString("Não registrado nenhum pagamento para comprovante vinculado."));
}

TEST_F(DocumentosNCR, AManagementReportPrintsLineByLine)
{
    EXPECT_EQ(Enviados([&] {
                  ecf.RelatorioGerencial({"Caixa 1", ""});
              }),
              (Comandos{"22", "28|1", "204|Caixa 1", "204|", "22"}));
    EXPECT_EQ(impressora.linhas, (QByteArrayList{"Caixa 1", ""}));
}

TEST_F(DocumentosNCR, CashMovementsGoThroughANonFiscalVoucher)
{
    EXPECT_EQ(Enviados([&] { ecf.Sangria(50, "Cofre"); }),
              (Comandos{"21|07", "201|01||50", "36", "42|01|1|50|", "233|Cofre", "22"}));
    EXPECT_EQ(impressora.sangrias, 5000);
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(DocumentosNCR, TheDayItsMemoriesAndThePeripherals)
{
    ecf.Ajustes().TempoInicioMsg = 5;
    EXPECT_EQ(Enviados([&] { ecf.ECF().PulaLinhas(0); }), Comandos{"205|7"});
    EXPECT_EQ(Enviados([&] { ecf.ECF().AbreGaveta(); }), Comandos{"206"});
    EXPECT_EQ(Enviados([&] { ecf.LeituraMemoriaFiscal(Faixa{3, 7}, true); }), Comandos{"24|3|7"});
    EXPECT_EQ(Enviados([&] {
                  ecf.LeituraMemoriaFiscal(Periodo{{2024, 3, 1}, {2024, 3, 15}});
              }),
              Comandos{"25|010324|150324"});
    EXPECT_EQ(Enviados([&] { ecf.ReducaoZ(); }).last(), "17|0|0");
    EXPECT_EQ(NCR().NCRComando().TimeOut, 7);
    EXPECT_EQ(impressora.CRZ, 41);

    // Without a cheque printer or a reader, nothing is sent.
    EXPECT_EQ(Enviados([&] { ecf.ECF().ImprimeCheque({"001", 10, "Fulano", "Recife"}); }), Comandos{});
    EXPECT_EQ(ecf.ECF().LeituraCMC7(), "");
}

TEST_F(DocumentosNCR, ChequesAndTheCMC7ReaderWhenThePrinterHasThem)
{
    impressora.comCheque = impressora.comCMC7 = true;
    ecf.Desativar();
    ecf.Ativar();
    EXPECT_EQ(Enviados([&] {
                  ecf.ECF().ImprimeCheque({"001", Currency(10.5), QString(45, 'f'), "Recife", {}, "Obs"});
              }),
              Comandos{"232|10,5|" + QByteArray(40, 'f') + "|Recife|Obs"});
    impressora.Responder("216", {"<00100017<0000000001>000000000001:"});
    EXPECT_EQ(ecf.ECF().LeituraCMC7(), "<00100017<0000000001>000000000001:");
    EXPECT_EQ(impressora.Recolher().last(), "216|0|");
}

TEST_F(DocumentosNCR, RecoveryEndsWithTheResetCommandWhenThePrinterIsStillNotFree)
{
    impressora.tabela["64"] = {"3300"};
    EXPECT_NO_THROW(ecf.ECF().CorrigeEstadoErro(false));
    EXPECT_EQ(impressora.Recolher().last(), "20");

    impressora.tabela.erase("64");
    EXPECT_FALSE(Enviados([&] { ecf.ECF().CorrigeEstadoErro(false); }).contains("20"));
}

} // namespace
} // namespace velvora::test
