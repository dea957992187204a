/*
 * Exercises the printer component through a scripted driver that records the commands it receives
 * and refuses those named in recusadas. Tests call the component or the driver, then compare the
 * commands taken by Recolher, which also empties the record, so each check sees what came after
 * the last one. They cover model changes, the coupon's phase and payments, rates and payment
 * forms, footers, cash vouchers, reports, recovery from error states and the day's figures.
 * Several refuse a command midway and check what state is left behind.
 */
#include "ecf/drivers/modelos.h"
#include "ecf/identificacao_paf.h"
#include "support/ecf/driver_de_teste.h"

namespace velvora::ecf {
namespace {

using namespace test;

// Each test starts with the component active on the driver named Teste, so one that changes the
// model must call Desativar first.
class Componente : public testing::Test, protected BancadaECF {
protected:
    Componente() { ecf.Ativar(); }
};

TEST_F(Componente, ChangingTheModelKeepsTheSettingsAndAFailedChangeKeepsTheModel)
{
    EXPECT_EQ(MensagemLancada([&] { ecf.SetModelo(ecfNenhum); }), "Não é possível mudar o Modelo com o ECF Ativo");
    ecf.Desativar();
    EXPECT_THROW(ecf.LeituraX(), EVEVaECFNaoInicializado);
    // A model listed without a factory cannot be chosen, and the error names it. The virtual model
    // is left out because it fails for another reason, checked below; the current one because it
    // is the driver in use.
    for (const ModeloDeECF& linha : ModelosDeECF()) {
        if (!linha.criar && linha.modelo != ecfECFVirtual && linha.modelo != ecf.Modelo()) {
            EXPECT_THAT(MensagemLancada<EVEVaECFErro>([&] { ecf.SetModelo(linha.modelo); }), Contem(linha.nome));
        }
    }
    EXPECT_EQ(MensagemLancada([&] { ecf.SetModelo(ecfECFVirtual); }), "VEVaECF.ECFVirtual não foi atribuido");
    // None of the refused changes above replaced the driver.
    EXPECT_EQ(ecf.ModeloStr(), "Teste");

    ecf.Ajustes().Operador = "Maria";
    ecf.SetModelo(ecfNenhum);
    EXPECT_EQ(ecf.Ajustes().Operador, "Maria");
    EXPECT_EQ(MensagemLancada([&] { ecf.Ativar(); }), "Modelo não definido");
    // With no model chosen there is still a driver object to call, and it answers a command with
    // an exception rather than a null access.
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { ecf.ECF().AbreCupom(); }),
              "Procedure: AbreCupom \r\n não implementada para a Impressora: Não Definido");
}

TEST_F(Componente, AnEmulatorLendsItsDriverForAsLongAsItLives)
{
    ecf.Desativar();
    {
        // The emulator owns this driver and the component only borrows it, which is why the
        // scope's end matters.
        EmuladorECF emulador(std::make_unique<TVEVaECFClass>(relogio));
        emulador.SetECF(&ecf);
        ecf.SetModelo(ecfECFVirtual);
        ecf.Ativar();
        EXPECT_EQ(&ecf.ECF(), &emulador.Driver());
        // The component is active while its port stays closed: the virtual driver needs no device.
        EXPECT_FALSE(ecf.Device().Ativo());
        EXPECT_THAT(ecf.DadosReducaoZ(), Contem("NumCRZ = 000000\r\nNumCRO = 000001"));
        // The driver cannot be taken away while the component is active on it.
        EXPECT_THROW(ecf.SetECFVirtual(nullptr), EVEVaECFErro);
    }
    // The emulator's end must switch the component off, reset its model and clear the pointer, or
    // it would go on using a destroyed driver.
    EXPECT_FALSE(ecf.Ativo());
    EXPECT_EQ(ecf.Modelo(), ecfNenhum);
    EXPECT_EQ(ecf.ECFVirtual(), nullptr);
}

TEST_F(Componente, KeepsTheCouponsPhaseAndWhatHasBeenPaid)
{
    const auto fase = [&] { return driver->Cupom().fase; };
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pão", "18", 2, 5});
    EXPECT_EQ(fase(), FaseDoCupom::Venda);

    // A subtotal whose reply is lost may have been taken, so the coupon is in its payment all the same.
    driver->recusadas = {"SubtotalizaCupom"};
    EXPECT_THROW(ecf.SubtotalizaCupom(), EVEVaECFSemResposta);
    EXPECT_EQ(fase(), FaseDoCupom::Pagamento);
    ecf.EfetuaPagamento("01", 4);
    ecf.EfetuaPagamento("02", Currency(6.5));
    driver->recusadas = {"EfetuaPagamento"};
    EXPECT_THROW(ecf.EfetuaPagamento("02", 1), EVEVaECFSemResposta);
    // 4 plus 6.5; the payment of 1 whose reply was lost is not added, unlike the subtotal, which
    // moves the phase even when its reply is lost.
    EXPECT_EQ(driver->Cupom().pago, Currency(10.5));
    EXPECT_EQ(ecf.TotalPago(), Currency(10.5));

    ecf.FechaCupom();
    EXPECT_EQ(fase(), FaseDoCupom::Fechado);
    EXPECT_EQ(ecf.TotalPago(), 0);
    ecf.AbreCupom();
    // Lets the next payment through, so that CancelaCupom has an amount to reset.
    driver->recusadas = {};
    ecf.EfetuaPagamento("01", 1);
    ecf.CancelaCupom();
    EXPECT_EQ(fase(), FaseDoCupom::Fechado);
    EXPECT_EQ(driver->Cupom().pago, 0);
}

TEST_F(Componente, TurnsARateTextIntoThePrintersIndex)
{
    // The driver's rates are 01 T 18%, 02 S 5% and 03 T 5.5%. A letter after the number picks the
    // kind, and a letter before it, as in T03, gives the index itself. Comma and point are both
    // taken, as is lower case, and FF and n0 become F1 and N1.
    const std::pair<const char*, QString> aceitas[] = {{"18", "01"},  {"5s", "02"},  {"5,5T", "03"}, {"5.50", "03"},
                                                       {"T03", "03"}, {"S02", "02"}, {"FF", "F1"},   {"n0", "N1"}};
    for (const auto& [texto, indice] : aceitas) {
        ecf.VendeItem({"1", "Pão", texto, 1, 2});
        EXPECT_EQ(driver->Recolher(), QStringList{"VendeItem " + indice}) << texto;
    }
    // 5T fails because 5% exists only as S. Some messages quote the text after it was normalized,
    // so N9 is reported as N3.
    const std::pair<const char*, const char*> recusadas[] = {{"5T", "Aliquota não encontrada: 5T"},
                                                             {"1X", "Aliquota inválida: 1X"},
                                                             {"N9", "Aliquota inválida: N3"},
                                                             {"SF", "Aliquota inválida: FS1"},
                                                             {"", "Aliquota inválida: "}};
    for (const auto& caso : recusadas)
        EXPECT_EQ(MensagemLancada([&] { ecf.VendeItem({"1", "Pão", caso.first, 1, 2}); }), caso.second);
    // A bad rate is refused before anything is sent to the printer.
    EXPECT_TRUE(driver->Recolher().isEmpty());
}

TEST_F(Componente, ChecksPaymentsAgainstATableThatIsNeverLeftHalfRead)
{
    driver->recusadas = {"CarregaFormasPagamento"};
    EXPECT_THROW(ecf.EfetuaPagamento("02", 1), EVEVaECFSemResposta);
    driver->recusadas.clear();
    // The failed load above must not count as a loaded table, so this call reads it again. Blanks
    // around the index are dropped, but 2 is not padded to 02.
    ecf.EfetuaPagamento(" 02", 1, "", true);
    EXPECT_EQ(MensagemLancada([&] { ecf.EfetuaPagamento("2", 1); }), "Forma de Pagamento: 2 inválida");
    EXPECT_THAT(MensagemLancada([&] { ecf.EfetuaPagamento("01", 1, "", true); }),
                Contem("\nnão permite Cupom Vinculado"));
    // Only the accepted payment reached the printer; the two refused by the table sent nothing.
    EXPECT_EQ(driver->Recolher(), QStringList{"EfetuaPagamento 02"});

    EXPECT_TRUE(driver->AchaFPGDescricao("DIN"));
    // The further arguments change the match: DIN is found only without the second one, and CARTAO
    // with it needs the other two as well.
    EXPECT_FALSE(driver->AchaFPGDescricao("DIN", true));
    EXPECT_FALSE(driver->AchaFPGDescricao("CARTAO", true));
    EXPECT_TRUE(driver->AchaFPGDescricao("CARTAO", true, true, true));
}

TEST_F(Componente, ComposesTheFooterOfOneCouponOnly)
{
    ecf.InfoRodapeCupom().MD5 = "md5:ABC";
    ecf.InfoRodapeCupom().Dav = "12";
    ecf.AbreCupom("123", "José", "Rua A");
    ecf.SubtotalizaCupom(0, "<n>Obrigado|Volte sempre, que a casa é toda sua");
    ecf.FechaCupom();
    // The bar breaks the line and the n tag becomes an escape sequence. Lines wrap at 30 columns:
    // the text up to the word é takes 26, and adding toda would make 31.
    EXPECT_EQ(driver->Recolher().last(),
              "FechaCupom MD-5:ABC DAV12\n\x1B"
              "EObrigado\nVolte sempre, que a casa é\ntoda sua\nCPF/CNPJ consumidor: 123\nNome: José");

    driver->recusadas = {"AbreCupom"};
    EXPECT_THROW(ecf.AbreCupom("456"), EVEVaECFErro);
    ecf.FechaCupom();
    // The document 456 of the coupon that failed to open is not printed, nor is the DAV of the one
    // before; only the MD5 outlives a coupon.
    EXPECT_EQ(driver->Recolher().last(), "FechaCupom MD-5:ABC");
}

TEST_F(Componente, AWithdrawalIsAWholeVoucherOrACancelledOne)
{
    ecf.Sangria(20);
    EXPECT_EQ(driver->Recolher(), (QStringList{"AbreNaoFiscal", "RegistraItemNaoFiscal 7", "SubtotalizaCupom",
                                               "EfetuaPagamento 01", "FechaCupom"}));
    // The cancellation fails too, yet the error reported is the payment's, the one that started
    // it.
    driver->recusadas = {"EfetuaPagamento", "CancelaCupom"};
    EXPECT_EQ(MensagemLancada([&] { ecf.Sangria(20); }), "EfetuaPagamento recusada");
    EXPECT_EQ(driver->Recolher().last(), "CancelaCupom");
    EXPECT_EQ(MensagemLancada([&] { ecf.Suprimento(20); }),
              "Não existe nenhum Comprovante Não Fiscal cadastrado como: \"SUPRIMENTO\" ");

    // A printer that takes no payment in a cash movement, and refuses its closing message with a code.
    driver->naoFiscalTolera_ = {.pagamento = true, .observacao = {"FechaCupom troco"}};
    // Both refusals are among those the driver declares tolerable, so the voucher goes on without
    // its payment and is closed a second time without the message.
    driver->recusadas = {"EfetuaPagamento", "FechaCupom troco"};
    ecf.Sangria(20, "troco");
    EXPECT_EQ(driver->Recolher(), (QStringList{"AbreNaoFiscal", "RegistraItemNaoFiscal 7", "SubtotalizaCupom",
                                               "EfetuaPagamento 01", "FechaCupom troco", "FechaCupom"}));
    // A closing refused under this name is not tolerated, so the voucher is cancelled.
    driver->recusadas = {"FechaCupom"};
    EXPECT_EQ(MensagemLancada([&] { ecf.Sangria(20, "troco"); }), "FechaCupom recusada");
    EXPECT_EQ(driver->Recolher().last(), "CancelaCupom");
}

TEST_F(Componente, AWithdrawalMayCloseWithoutItsMessageOnAnyFailure)
{
    driver->naoFiscalTolera_ = {.qualquerObservacao = true};
    driver->recusadas = {"FechaCupom troco"};
    ecf.Sangria(20, "troco");
    // Skips the four commands that come before the closing.
    EXPECT_EQ(driver->Recolher().mid(4), (QStringList{"FechaCupom troco", "FechaCupom"}));
}

TEST_F(Componente, PrintsEachCopyOfAReportWithAPauseBetweenThem)
{
    QStringList mensagens;
    driver->OnMsgAguarde = [&](const QString& texto) { mensagens << texto; };
    driver->PausaRelatorio = 2;
    driver->LinhasEntreCupons = 1;
    driver->MaxLinhasBuffer = 2;
    ecf.RelatorioGerencial({"<ad>fim</ad>", "", "</linha_dupla>"}, 2);

    // With a buffer of two lines, the first block holds fim and the empty line, and the rule goes
    // in a second one. The right-aligned text is 27 blanks plus 3 letters, the full 30 columns.
    const QStringList via{"Linha " + QString(27, ' ') + "fim\n\n", "Linha " + QString(30, '=')};
    // A report left open is closed first, and both copies are printed inside a single opening.
    EXPECT_EQ(
        driver->Recolher(),
        (QStringList{"FechaRelatorio", "AbreRelatorioGerencial"} + via + QStringList{"Linha \n", "Linha \n\n\n"} + via
         << "FechaRelatorio"));
    EXPECT_EQ(mensagens,
              (QStringList{"Imprimindo Relatório Gerencial  1ª Via ", "Destaque a 1ª via, <ENTER> proxima, 2 seg.",
                           "Destaque a 1ª via, <ENTER> proxima, 1 seg.", "Imprimindo Relatório Gerencial  2ª Via ",
                           "Fechando Relatório Gerencial", ""}));

    driver->recusadas = {"Linha"};
    EXPECT_THROW(ecf.PafMF_RelParametrosConfiguracao({}), EVEVaECFSemResposta);
    // Both flags must be back to true even though the report ended in an exception.
    EXPECT_TRUE(driver->Retentar && driver->FormMsgControla);
}

TEST_F(Componente, RecoversByStateAndNeverTakesAZUnasked)
{
    driver->estado = estPagamento;
    EXPECT_EQ(MensagemLancada([&] { driver->TestaPodeAbrirCupom(); }),
              "Estado da impressora Teste  é \r\n estPagamento (não é Livre) ");
    driver->estado = estRequerZ;
    // With false, recovery tries closing and cancelling but sends no ReducaoZ, even in the state
    // that asks for one.
    ecf.CorrigeEstadoErro(false);
    EXPECT_EQ(driver->Recolher(), (QStringList{"FechaCupom", "CancelaCupom", "FechaRelatorio"}));
    driver->recusadas = {"ReducaoZ"};
    ecf.CorrigeEstadoErro();
    // A refused ReducaoZ is tried again after a cancellation.
    EXPECT_EQ(driver->Recolher().mid(0, 3), (QStringList{"ReducaoZ", "CancelaCupom", "ReducaoZ"}));
    driver->estado = estBloqueada;
    EXPECT_THROW(ecf.CorrigeEstadoErro(), EVEVaECFCMDInvalido);
}

TEST_F(Componente, ReadsFiguresOutOfPrintedReadingsAndNamesDailyFiles)
{
    driver->leitura = {"SOFTWARE BÁSICO", "01.00.02 ignorada", "Reduções Restantes:                 1.825"};
    EXPECT_EQ(ecf.NumReducoesZRestantes(), "1825");
    // The line after the heading begins like a date but is not one, so the result is invalid
    // rather than a wrong date.
    EXPECT_FALSE(driver->DataHoraSB().isValid());
    driver->leitura = {"SOFTWARE BÁSICO",     "",    "02/03/2011 09:10:11",
                       "03/04/2012 10:11:12", "FIM", "04/05/2013 00:00:00"};
    // Of the dates under the heading the last one before FIM counts, read day first: 03/04/2012 is
    // 3 April.
    EXPECT_EQ(driver->DataHoraSB(), QDateTime(QDate(2012, 4, 3), QTime(10, 11, 12)));

    // The extension holds day, month and year, one character each, where 10 is A: 25, 12 and 17
    // give P, C and H, and the 26th gives Q. The slash of the serial becomes an underscore, as it
    // could not stand in a file name.
    driver->PafMF_GerarCAT52({QDate(2017, 12, 25), QDate(2017, 12, 26)}, "/cat", "0012/45");
    EXPECT_EQ(driver->Recolher(),
              (QStringList{"ArquivoMFD_DLL /cat/BE112_45.PCH", "ArquivoMFD_DLL /cat/BE112_45.QCH"}));
}

TEST_F(Componente, CollectsTheDayLeavingOutWhatThePrinterCannotTell)
{
    driver->recusadas = {"NumGNF", "VendaBruta"};
    // These cents exceed a signed 64-bit integer and the exact range of a double, so the text
    // below shows that no digit is lost.
    driver->grandeTotal = TotalGeral::DeCentavos(9'999'999'999'999'999'999u);
    driver->totais = {{Totalizador::TotalCancelamentos, 6},
                      {Totalizador::TotalCancelamentosEmAberto, 4},
                      {Totalizador::TotalIsencaoISSQN, 1}};
    const QString texto = ecf.DadosReducaoZ();
    EXPECT_THAT(texto, testing::Not(Contem("NumGNF =")));
    // VendaBruta was refused but still appears: 161,00 is the net 150,00 plus the 6, 4 and 1 set
    // above.
    EXPECT_THAT(texto,
                Contem("VendaBruta = 161,00\r\nVendaLiquida = 150,00\r\nGrandeTotal = 99999999999999999,99\r\n"));
    EXPECT_THAT(texto,
                Contem("[Aliquotas]\r\n01T1800 = 150,00\r\n02S0500 = 0,00\r\n03T0550 = 0,00\r\n\r\n[OutrasICMS]"));
    EXPECT_TRUE(texto.endsWith("[NaoFiscais]\r\n7 _Sangria = 20,00\r\nCON_Sangria = 0000\r\n\r\n"));
    EXPECT_EQ(TVEVaECFDadosRZ().MontaDadosReducaoZ(), "[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n");
}

} // namespace
} // namespace velvora::ecf
