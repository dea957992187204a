/*
 * Drives the virtual fiscal printer through the ECF component and checks totals, document
 * counters, refusal messages and what is kept in the INI memory. The fixture joins a component, an
 * emulator and, on request, an RFD writer around one temporary folder and a clock that the tests
 * move by hand. Sales go in through the component, the emulator books them in its memory, and the
 * tests read the totals back through the component or from the file. Rebuilding the objects over
 * the same folder stands for a restart, so state that must last has to come from disk.
 */
#include "base/arquivos.h"
#include "base/ini.h"
#include "ecf/drivers/virtual/ecf_virtual.h"
#include "ecf/drivers/virtual/memoria_ini.h"
#include "ecf/ecf.h"
#include "ecf/paf/rfd.h"
#include "support/fixtures.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace velvora::ecf {
namespace {

using namespace test;

Currency Reais(double valor)
{
    return Currency(valor);
}

AjusteDeItem EmValor(double valor, Variacao variacao = Variacao::Desconto)
{
    return {Reais(valor), TipoDeAjuste::Valor, variacao};
}

// Members are destroyed in reverse order: the component goes first, then the RFD writer and the
// emulator it was linked to, and the folder last. arquivo is initialised from pasta, so pasta must
// stay declared above it.
class EcfVirtual : public testing::Test {
protected:
    EcfVirtual()
    {
        // Programming needs an active printer. The rates then answer to the indices 07 (18%) and
        // 08 (7%), and Cartão to the payment index 02; the tests below count on these.
        Reiniciar();
        QString cartao = "Cartão";
        ecf->ECF().ProgramaAliquota(18);
        ecf->ECF().ProgramaAliquota(7);
        ecf->ECF().ProgramaFormaPagamento(cartao);
    }

    /// As after a restart of the program: nothing survives but the files.
    void Reiniciar(bool comRFD = false)
    {
        // The component is dropped before the objects it is linked to. On the first call the
        // optionals are empty and the resets do nothing.
        ecf.reset();
        rfd.reset();
        emulador.emplace(relogio);
        // The file must be named before activation, or the memory would not be read from the
        // test's folder.
        emulador->Ajustes().NomeArqINI = arquivo;
        ecf.emplace(relogio, prompts);
        emulador->SetECF(&*ecf);
        ecf->SetModelo(ecfECFVirtual);
        ecf->Device().SetPorta("EMULADOR");
        if (comRFD)
            LigarRFD();
        ecf->Ativar();
    }

    void LigarRFD()
    {
        rfd.emplace();
        rfd->IgnoraEcfMfd = false;
        rfd->SetDirRFD(pasta.Caminho("RFD"));
        rfd->Assinador.ArquivoChavePadrao = pasta.Caminho("chave.pem");
        rfd->SH_CNPJ = "99.888.777/0001-66";
        rfd->SH_RazaoSocial = rfd->SH_NomeAplicativo = "Velvora";
        rfd->SH_VersaoAplicativo = "1.0";
        rfd->SetECF(&*ecf);
    }

    // Registers the printer and its user and saves that with GravarINI. One call is enough: later
    // calls of Reiniciar(true) build a new writer over the same RFD folder and do not repeat it.
    void CompletarRFD()
    {
        rfd->ECF_RFDID = "BE1";
        rfd->CONT_RazaoSocial = "Padaria São João";
        rfd->CONT_Endereco = "Rua A, 1";
        rfd->CONT_NumUsuario = rfd->CONT_CROCadastro = 1;
        rfd->CONT_DataHoraCadastro = relogio.agora;
        rfd->GravarINI();
    }

    void Vender(const QString& aliquota, double valor, AjusteDeItem ajuste = {})
    {
        ecf->VendeItem({"789", "Pão", aliquota, 1, valor, "UN", ajuste});
    }

    // Runs a coupon from opening to closing with one item at 18%. A pago above valor leaves
    // change: 10 paid on 7,50 gives back 2,50.
    void CupomPago(double valor, double pago)
    {
        ecf->AbreCupom();
        Vender("18", valor);
        ecf->SubtotalizaCupom();
        ecf->EfetuaPagamento("01", Reais(pago));
        ecf->FechaCupom();
    }

    // The result of the search is dereferenced at once, so the index must be one that the printer
    // has.
    Currency TotalDaAliquota(const QString& indice) { return ecf->ECF().AchaICMSIndice(indice)->Total; }
    Currency TotalDaForma(const QString& indice) { return ecf->ECF().AchaFPGIndice(indice)->Total; }
    const MemoriaDoEmulador& Memoria() const { return emulador->ECFVirtualClass().Memoria(); }

    // The gross sale must equal what remains in the rates plus all that was taken out of it.
    // Surcharges are not added apart, because they are already inside the rate totals.
    void ConferirVendaBruta()
    {
        EXPECT_EQ(ecf->VendaBruta(), SomaDosTotais(ecf->Aliquotas()) + ecf->TotalDescontos() +
                                         ecf->TotalCancelamentos() + ecf->TotalCancelamentosEmAberto());
    }

    PastaTemporaria pasta;
    const QString arquivo = pasta.Caminho("memoria.ini");
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    std::optional<TVEVaECFVirtual> emulador;
    std::optional<TVEVaRFD> rfd;
    std::optional<TVEVaECF> ecf;
};

TEST_F(EcfVirtual, AWholeFiscalDayBalancesAndLeavesItsRfdFile)
{
    Reiniciar(true);
    CompletarRFD();
    ecf->LeituraX();

    ecf->AbreCupom("123.456.789-09", "José");
    // The bar separates fields in the memory's lines and a line break would end one, so both come
    // back as spaces: " | " turns into three.
    ecf->VendeItem({"1", "Café | moído\nforte", "18", 3, 1.335, "K|G", {10}}); // 4,00 less 0,40
    Vender("7", 20, EmValor(1.5, Variacao::Acrescimo));
    // Restarts in the middle of a sale: the open coupon, with 3,60 + 21,50 = 25,10, has to come
    // back from the file.
    Reiniciar(true);
    ASSERT_EQ(ecf->Estado(), estVenda);
    EXPECT_EQ(ecf->Subtotal(), Reais(25.10));
    EXPECT_EQ(Memoria().Cupom.Itens[0].Descricao, "Café   moído forte");
    Vender("FF", 10);
    Vender("II", 5, EmValor(1, Variacao::Acrescimo));
    ecf->CancelaItemVendido(4);
    // The items left are worth 3,60 + 21,50 + 10,00 = 35,10, so the coupon closes at 34,00. Of the
    // 40,00 paid, 6,00 is change and leaves form 01 with 14,00.
    ecf->SubtotalizaCupom(Reais(-1.10));
    ecf->EfetuaPagamento("02", 20, {}, true);
    ecf->EfetuaPagamento("01", 20);
    ecf->FechaCupom("Obrigado");
    ecf->CupomVinculado(ecf->NumCupom(), "02", {}, 20, {"VENDA A CREDITO"});
    ConferirVendaBruta();

    CupomPago(7.5, 10);
    ecf->CancelaCupom();
    ecf->Sangria(5, "Cofre", "sangria");

    ConferirVendaBruta();
    // Gross counts what was later cancelled: 4,00 + 21,50 + 10,00, the cancelled item's 6,00 and
    // the cancelled coupon's 7,50. The discounts are the item's 0,40 and the subtotal's 1,10.
    EXPECT_EQ(ecf->VendaBruta(), 49);
    EXPECT_EQ(ecf->TotalDescontos(), Reais(1.5));
    EXPECT_EQ(ecf->TotalAcrescimos(), Reais(1.5));
    EXPECT_EQ(ecf->TotalCancelamentos(), Reais(7.5));
    // The item of 10,00 bears its share of the 1,10 discount: 10,00 / 35,10 x 1,10 = 0,31.
    EXPECT_EQ(ecf->TotalSubstituicaoTributaria(), Reais(9.69));
    EXPECT_EQ(TotalDaForma("01"), 14);
    EXPECT_EQ(TotalDaForma("02"), 20);
    EXPECT_EQ(ecf->TotalNaoFiscal(), 5);
    ecf->DadosReducaoZ();
    EXPECT_EQ(ecf->ECF().DadosReducaoZClass.TotalICMS, Reais(24.31)) << "F1 is not one of the rates";

    ecf->ReducaoZ();
    EXPECT_EQ(ecf->Estado(), estBloqueada);
    EXPECT_THROW(ecf->AbreCupom(), EVEVaECFCMDInvalido);
    EXPECT_EQ(MensagemLancada([&] { ecf->ReducaoZ(); }), "Dia já foi fechado. Redução Z já emitida");

    QDirIterator arquivos(pasta.Caminho("RFD"), {"BE1*.F3O"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(arquivos.hasNext());
    const QString doDia = arquivos.next();
    const QStringList registros = LerLinhas(doDia);
    const auto doTipo = [&](const char* tipo) { return registros.filter(QRegularExpression('^' + QString(tipo))); };
    EXPECT_THAT(doTipo("E12").value(0), Contem("00000000004900"));
    // Both coupons are recorded, the cancelled one too, with their four items and one item.
    EXPECT_EQ(doTipo("E14").size(), 2);
    EXPECT_EQ(doTipo("E15").size(), 5);
    // The public key is worked out from the key that signed the file, so the check needs no second
    // key file.
    rfd->Assinador.OnGetChavePublica = [&] { return rfd->Assinador.CalcularChavePublica(); };
    EXPECT_NO_THROW(rfd->Assinador.VerificarEADArquivo(doDia));

    relogio.agora = relogio.agora.addDays(1);
    Reiniciar(true);
    EXPECT_EQ(ecf->Estado(), estRequerX);
    ecf->LeituraX();
    EXPECT_EQ(ecf->Estado(), estLivre);
    EXPECT_EQ(ecf->DataMovimento().date(), relogio.DataAtual());
    EXPECT_EQ(ecf->VendaBruta() + SomaDosTotais(ecf->Aliquotas()) + SomaDosTotais(ecf->FormasPagamento()), 0);
    EXPECT_EQ(ecf->GrandeTotal().Texto(), "49,00");
    // Eight documents took a number: the X reading, the coupon, its linked voucher, the second
    // coupon, its cancellation, the withdrawal, the Z reduction and the new day's X reading.
    EXPECT_EQ(QStringList({ecf->NumCupom(), ecf->NumCCF(), ecf->NumCDC(), ecf->NumCRZ(), ecf->NumSerie()}),
              QStringList({"000008", "000002", "000001", "000001", "VEVA01NF150324103000"}));
}

// A reduction made late, on a following day, opens the new day at once, with no X reading in
// between. Turning the clock back from the 17th to the 16th then blocks sales, and the coupon
// counter stays where it was.
TEST_F(EcfVirtual, ADayLeftOpenAsksForItsReductionAndThenSellsAtOnce)
{
    CupomPago(5, 5);
    relogio.agora = relogio.agora.addDays(2);
    EXPECT_EQ(ecf->Estado(), estRequerZ);
    EXPECT_THROW(ecf->LeituraX(), EVEVaECFCMDInvalido);
    ecf->ReducaoZ();
    CupomPago(5, 5);

    relogio.agora = relogio.agora.addDays(-1);
    EXPECT_THAT(MensagemLancada([&] { ecf->AbreCupom(); }), Contem("maior do que a Data atual: 16/03/2024"));
    EXPECT_EQ(ecf->NumCCF(), "000002");
}

// The discount of 1,00 over items of 1,00 and 2,00 splits into 0,33 and 0,67, which add up to it
// exactly. Paying 10,00 by card on a total of 2,00 takes the change of 8,00 out of form 01, hence
// the negative total.
TEST_F(EcfVirtual, TheSubtotalsDiscountIsSharedToTheCentAndUndoneByACancellation)
{
    ecf->AbreCupom();
    Vender("18", 1);
    Vender("7", 2);
    ecf->SubtotalizaCupom(-1);
    EXPECT_EQ(TotalDaAliquota("07"), Reais(0.67));
    EXPECT_EQ(TotalDaAliquota("08"), Reais(1.33));
    ecf->EfetuaPagamento("02", 10);
    EXPECT_EQ(TotalDaForma("01"), -8);

    ecf->CancelaCupom();
    EXPECT_EQ(ecf->NumCupom(), "000001") << "an open coupon is cancelled within its own COO";
    EXPECT_EQ(ecf->TotalCancelamentosEmAberto(), 3);
    EXPECT_EQ(TotalDaForma("01") + Abs(TotalDaForma("02")) + ecf->TotalDescontos(), 0);
    ConferirVendaBruta();
}

// After item 2 is cancelled, 30 less 5 leaves 25 before any payment. The cancellations come to 34,
// both items at full value, with the discount not taken off.
TEST_F(EcfVirtual, AVouchersDiscountCountsAtOnce)
{
    ecf->AbreNaoFiscal();
    ecf->RegistraItemNaoFiscal("02", 30);
    ecf->RegistraItemNaoFiscal("01", 4);
    ecf->ECF().CancelaItemNaoFiscal(2);
    ecf->SubtotalizaNaoFiscal(-5);
    EXPECT_EQ(ecf->Subtotal(), 25);
    ecf->CancelaNaoFiscal();
    EXPECT_EQ(ecf->TotalCancelamentosOPNF(), 34);
    EXPECT_EQ(ecf->TotalNaoFiscal(), 0);
}

// As a double, 1.015 lies just under its decimal value, yet it must round up to 1,02. Cutting
// turns 2.679 into 2,67, where rounding would give 2,68.
TEST_F(EcfVirtual, ItemTotalsAreRoundedOrCutAsThePrinterIsSet)
{
    ecf->AbreCupom();
    Vender("18", 1.015);
    EXPECT_EQ(ecf->Subtotal(), Reais(1.02));
    ecf->CancelaCupom();
    ecf->ECF().ArredondaItemMFD = false;
    ecf->AbreCupom();
    Vender("18", 2.679);
    EXPECT_EQ(ecf->Subtotal(), Reais(2.67));
}

TEST_F(EcfVirtual, ARefusalSaysWhyAndChangesNothing)
{
    // Estado is asked first, so that anything it saves falls before the snapshot. GravaArqINI then
    // writes out the emulator's current memory, which exposes a change that the refused operation
    // left there without saving.
    const auto recusa = [&](const QString& mensagem, const auto& operacao) {
        ecf->Estado();
        const QByteArray antes = LerArquivo(arquivo);
        EXPECT_EQ(MensagemLancada<EVEVaECFErro>(operacao), mensagem);
        emulador->GravaArqINI();
        EXPECT_EQ(LerArquivo(arquivo), antes) << mensagem;
    };
    const auto descontar = [&](int item, double valor) {
        // Captures by copy, because the returned function runs after item and valor are gone.
        return [=, this] { ecf->DescontoAcrescimoItemAnterior(EmValor(valor), item); };
    };
    recusa("O Estado nao é \"VENDA\" Cupom não Aberto", [&] { Vender("18", 1); });
    recusa("Último Documento não é Cupom", [&] { ecf->CancelaCupom(); });
    recusa("Relatório Gerencial 05 Inválido", [&] { ecf->AbreRelatorioGerencial(5); });
    recusa("Ultimo Documento não é Cupom", [&] { ecf->AbreCupomVinculado("1", "01", {}, 1); });

    ecf->AbreCupom();
    recusa("Nenhum Item foi vendido ainda", descontar(0, 1));
    Vender("18", 4);
    // Rounds to an item of 0,00, on which any discount is too large; it gets the same refusal as a
    // discount of the whole item 1.
    Vender("18", 0.001);
    Vender("18", 3, {10});
    Vender("18", 2);
    ecf->CancelaItemVendido(4);
    recusa("Aliquota 99 Inválida", [&] { Vender("T99", 1); });
    recusa("DESCONTO maior do que 99,99%", descontar(1, 4));
    recusa("DESCONTO maior do que 99,99%", descontar(2, 1));
    recusa("Item (003) já recebeu Desconto.", descontar(3, 1));
    recusa("Item (004) já foi cancelado.", descontar(4, 1));
    recusa("Item (005) fora da Faixa.", descontar(5, 1));
    recusa("Item (004) já foi cancelado.", [&] { ecf->CancelaItemVendido(4); });
    recusa("O Estado não é \"LIVRE\" Cancele o último Documento", [&] { ecf->ReducaoZ(); });

    ecf->SubtotalizaCupom();
    // The coupon is worth 4,00 + 0,00 + 2,70 = 6,70, item 4 being cancelled. This payment is one
    // cent short, and the next one meets the total exactly.
    ecf->EfetuaPagamento("01", Reais(6.69));
    recusa("Total Pago é inferior ao Total do Cupom", [&] { ecf->FechaCupom(); });
    ecf->EfetuaPagamento("01", Reais(0.01));
    recusa("Total pago já foi atingido Cupom deve ser encerrado", [&] { ecf->EfetuaPagamento("01", 1); });
    ecf->FechaCupom();
    recusa("Forma de Pagamento: Cartão não foi utilizada no Cupom anterior",
           [&] { ecf->AbreCupomVinculado("1", "02", {}, 1); });
    emulador->Ajustes().QuandoCancelarCupom = [](int, const auto&) { return false; };
    recusa("Cancelamento não permitido pela aplicação", [&] { ecf->CancelaCupom(); });
}

// The folder of the new path does not exist, so the sale fails on saving. The coupon was opened
// while the old path still worked; the item must leave no trace in the totals held in memory.
TEST_F(EcfVirtual, AnOperationThatCannotBeSavedDidNotHappen)
{
    ecf->AbreCupom();
    emulador->Ajustes().NomeArqINI = pasta.Caminho("sem/pasta.ini");
    EXPECT_THROW(Vender("18", 4), ErroDeArquivo);
    EXPECT_EQ(ecf->Subtotal() + ecf->VendaBruta() + TotalDaAliquota("07"), 0);
}

TEST_F(EcfVirtual, TheApplicationMayKeepTheMemoryItself)
{
    QStringList guardada = LerLinhas(arquivo);
    ApagarArquivo(arquivo);
    // Returning true tells the emulator that the application handled the memory, so no file
    // appears at the end.
    emulador->Ajustes().QuandoLerArqINI = [&](QStringList& conteudo) { return !(conteudo = guardada).isEmpty(); };
    emulador->Ajustes().QuandoGravarArqINI = [&](const QStringList& conteudo) {
        return !(guardada = conteudo).isEmpty();
    };

    // Both names give one form: the bar becomes a space, the ends are trimmed, 20 characters are
    // kept, and a difference of case does not make another form.
    for (QString descricao : {"  Vale|refeição do funcionário ", "VALE REFEIÇÃO DO FUN"})
        ecf->ECF().ProgramaFormaPagamento(descricao, false);
    ecf->CarregaFormasPagamento();
    EXPECT_EQ(ecf->FormasPagamento().size(), 3);
    EXPECT_TRUE(guardada.contains("02=03|Vale refeição do fun|0|0|30/12/1899||"));
    EXPECT_FALSE(QFile::exists(arquivo));
}

// The old table has 18% in fourth place. The repair moves it to index 07 with its total of 4,50,
// and the untaxed total of 3 stays. A memory that cannot be parsed stops activation and is not
// overwritten.
TEST_F(EcfVirtual, AnOldRateTableIsRepairedAndABrokenMemoryIsLeftAlone)
{
    GravarArquivo(arquivo, "[Aliquotas]\n00=1|F1|0|T|1|\n01=2|I1|0|T|2|\n02=3|N1|0|T|3|\n03=4|04|18|T|4,5|\n");
    Reiniciar();
    EXPECT_EQ(Ini::Carregar(arquivo).Ler("Aliquotas", "06"), "7|07|18|T|4,5|");
    EXPECT_EQ(ecf->TotalNaoTributado(), 3);

    const QByteArray quebrada = "[Cupom_Pagamentos]\n00=0|dez||\n";
    GravarArquivo(arquivo, quebrada);
    EXPECT_THROW(Reiniciar(), ErroDeConversao);
    EXPECT_EQ(ecf->Estado(), estNaoInicializada);
    EXPECT_EQ(LerArquivo(arquivo), quebrada);
}

// Reverses the usual order of destruction: the emulator goes while the component still points to
// it, and the component must let go of it.
TEST_F(EcfVirtual, DestroyingTheEmulatorLeavesTheComponentWithoutAModel)
{
    emulador.reset();
    EXPECT_FALSE(ecf->Ativo());
    EXPECT_EQ(ecf->Modelo(), ecfNenhum);
}

// Items have keys of three digits and payments of two, so entries 1000 and 100 need one digit more
// and must still be read back in place.
TEST(MemoriaDoEmulador, ListsOutgrowTheWidthOfTheirKeysAndShortLinesGiveEmptyEntries)
{
    MemoriaDoEmulador memoria;
    memoria.Cupom.Itens.resize(1001);
    memoria.Cupom.Pagamentos.resize(101);
    memoria.Cupom.Pagamentos.back().ValorPago = 9;
    const MemoriaDoEmulador lida = INItoClass(ClasstoINI(memoria), {});
    EXPECT_EQ(lida.Cupom.Itens.size(), 1001);
    EXPECT_EQ(lida.Cupom.Pagamentos.at(100).ValorPago, 9);

    // The line has too few fields, so none is taken: the sequence is 1, from its position, and not
    // the 7 written in it.
    const auto itens = INItoClass({"[Cupom_Items]", "000=7|789|Pão|1|2|0|UN|0|"}, {}).Cupom.Itens;
    EXPECT_EQ(itens.at(0).Sequencia, 1);
    EXPECT_EQ(itens.at(0).Codigo, "");
}

} // namespace
} // namespace velvora::ecf
