/*
 * The tests book purchases, sales, printer reductions and consumer notes as database rows through
 * the TesteDaEfd helpers, have the EFD ICMS/IPI built from them, and compare chosen fields of the
 * lines read back. Two go below the file itself: one walks fiscal::Movimento for loose coupons,
 * the other calls fiscal::EntradasComCfopDeSaida. Runs are steered by the fixture's opcoes and
 * ajustes, changed in place, so a later run in the same test keeps the earlier changes and rows.
 * Fields count from 1, the register's code being the first, and are joined by spaces, so an empty
 * one shows as a leading or doubled space.
 */
#include "lancamentos.h"

#include "base/trava_de_arquivo.h"
#include "fiscal/efd/movimento.h"

#include <QDir>

namespace velvora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EfdIcmsIpi = TesteDaEfd;

// Seven documents are booked and four are written. The purchase of status 101, the sale without a
// status and the sale delivered on 1 March stay out.
TEST_F(EfdIcmsIpi, NotesAreChosenByStatusAndWholeDaysAndOnlyTheirLiveLinesAreTaxed)
{
    Compra({{"NOTA", "1"}, {"IDFORNECEDOR", 1234567}}, {{{"CST_PIS", "67"}, {"CST_COFINS", "1"}}});
    Compra({{"NOTA", "2"}, {"DEVOLUCAO", "S"}, {"CHAVE_NFE", Chave("55")}}, {{}});
    Compra({{"STATUS_NFE", "101"}}, {{}});
    // 23:59 on the last day must still fall in the period, which a comparison with midnight of 29
    // February would miss. The cancelled third line must take no share of the freight.
    NotaDeVenda({{"DATA_ENTREGA", QDateTime({2024, 2, 29}, {23, 59})}, {"VALOR_FRETE", 10}},
                {{},
                 {{"CFOP", "5405"}, {"CST", "060"}, {"ALIQ_ICMS", 0}, {"BASE_ICMS", 0}, {"VALOR_ICMS", 0}},
                 {{"CANCELADO", "S"}}});
    NotaDeVenda({{"CHAVE_NFE", Chave("65")}, {"IDCLIENTE", 7}, {"VALOR_ICMS", 1.8}}, {{}});
    NotaDeVenda({{"STATUS_NFE", {}}}, {{}});
    NotaDeVenda({{"DATA_ENTREGA", QDate(2024, 3, 1)}}, {{}});

    const EfdLida efd = IcmsIpi();
    // A C170 follows only the two notes without an access key: one for the purchase and two for
    // the live lines of the sale. The keyed return and the NFC-e go from C100 straight to C190.
    EXPECT_EQ(efd.Codigos("C1"), "C100 C170 C190 C100 C190 C100 C170 C170 C190 C190 C100 C190");
    // The id is padded to five digits behind C for a customer or F for a supplier, and a longer
    // one such as 1234567 is kept whole. Contact 42 appears once in each role. Customer 7 of the
    // NFC-e is not declared, which is why that C100 has an empty participant.
    EXPECT_THAT(efd.Campos("0150", {2}), ElementsAre("C00042", "F1234567", "F00042"));
    EXPECT_THAT(efd.Campos("C100", {4, 5, 8}), ElementsAre("F1234567 01 1", "F00042 55 2", "C00042 01 7", " 65 7"));
    // The purchase keeps its own PIS code and has its COFINS code padded from 1 to 01. The sale's
    // lines carry none, and get 49.
    EXPECT_THAT(efd.Campos("C170", {20, 25, 31}), ElementsAre("49 67 01", "99 49 49", "99 49 49"));
    // The freight is shared by the lines, and the NFC-e charges its items' ICMS.
    EXPECT_THAT(efd.Campos("C190", {5, 7}).mid(2), ElementsAre("15,00 1,80", "15,00 0,00", "10,00 1,80"));
    // Debits are 1,80 of the sale and 1,80 of the NFC-e; credits are 1,80 from each of the two
    // purchases. They cancel out, so nothing is carried forward.
    EXPECT_THAT(efd.Campos("E110", {2, 6, 14}), ElementsAre("3,60 3,60 0,00"));

    // Without the entry notes there is no credit, and the whole 3,60 of debit falls due.
    opcoes.notasDeEntrada = false;
    EXPECT_THAT(IcmsIpi().Campos("E116", {3, 10}), ElementsAre("3,60 022024"));
    // Omitting block C takes its documents out of the assessment too, so the debits vanish along
    // with the credits.
    opcoes.blocosOmitidos = "C";
    EXPECT_THAT(IcmsIpi().Campos("E110", {2, 6}), ElementsAre("0,00 0,00"));
}

// The address has 74 characters and is cut at 60, within CONDOMINIO. Contact 42 is both customer
// and supplier here, so one row shows both treatments.
TEST_F(EfdIcmsIpi, ACustomersAddressIsCutToTheRegisterAndASuppliersGoesWhole)
{
    // Our own columns hold less than a register does; a database widened on its server may hold more.
    db.ExecuteDirect("alter table contato alter column endereco type varchar(100)");
    const QString endereco = "RODOVIA DOS BANDEIRANTES, KM 72, PISTA SUL, GALPAO 4, CONDOMINIO LOGISTICO";
    db.Insert("contato", {{"ID", 42}, {"NOME", "ATACADO"}, {"ENDERECO", endereco}});
    Compra({}, {{}});
    NotaDeVenda({}, {{}});
    EXPECT_THAT(IcmsIpi().Campos("0150", {2, 10}), ElementsAre("C00042 " + endereco.left(60), "F00042 " + endereco));
}

TEST_F(EfdIcmsIpi, TheExpenseIndexAndTheCheckOfStAndIpi)
{
    db.Insert("contato", {{"ID", 42}, {"NOME", "ATACADO"}, {"UF_END", "MG"}});
    // These are totals of the note's header, set apart from its items on purpose: the first
    // purchase has items with no ST or IPI, the second has items that agree with the 7 and the 3.
    const Params impostos{
        {"VALOR_TOTAL", 200}, {"BASE_ICMS", 100}, {"VALOR_OUTROS", 5}, {"VALOR_ICMS_ST", 7}, {"VALOR_IPI", 3}};
    Compra(impostos, {{}});
    Compra(impostos, {{{"CST", "010"}, {"BASE_ICMS_ST", 40}, {"VALOR_ICMS_ST", 7}, {"VALOR_IPI", 3}}});
    NotaDeVenda({{"VALOR_OUTROS", 5}}, {{{"CST", "010"}, {"VALOR_ICMS_ST", 25}}});
    opcoes.indiceDeDespesas = opcoes.verificaSTIPI = true;

    const EfdLida efd = IcmsIpi();
    // Document values are built from the items and not from the header's 200. The first is 10 of
    // goods plus 5 of other expenses, its header's ST and IPI being dropped because no item has
    // them. The second is 10 + 5 + 7 + 3 = 25.
    EXPECT_THAT(efd.Campos("C100", {12, 24, 25}).mid(0, 2), ElementsAre("15,00 0,00 0,00", "25,00 7,00 3,00"));
    // Each purchase line has its 1,80 of ICMS halved, in the proportion of the note's base of 100
    // to its total of 200. The sale's line keeps its 1,80.
    EXPECT_THAT(efd.Campos("C170", {15}), ElementsAre("0,90", "0,90", "1,80"));
    // The ST retained on a sale within the state is the company's state's to pay; that of goods bought for resale
    // is no credit.
    EXPECT_THAT(efd.Campos("E200", {2}), ElementsAre("SP"));
    // The 25,00 comes from the sale alone. The customer is in MG, but the line's CFOP is the
    // default 5102, so the ST belongs to SP; the 7,00 of the second purchase appears nowhere in
    // the register.
    EXPECT_THAT(efd.Campos("E210", {6, 8, 11, 13}), ElementsAre("0,00 25,00 25,00 25,00"));
    EXPECT_THAT(efd.Campos("E250", {2, 3}), ElementsAre("002 25,00"));
    // Only the second purchase has IPI on its item, so the credit is 3,00 and not 6,00. With no
    // debit against it, all of it is left as a credit balance.
    EXPECT_THAT(efd.Campos("E520", {4, 7}), ElementsAre("3,00 3,00"));
}

// Both printers issue a COO 2 on the same day, so a coupon has to be matched by printer as well as
// by number. Company 2 has one with the very same printer and number, which must not be counted.
TEST_F(EfdIcmsIpi, EachPrinterHasItsOwnCouponsWithTheDiscountSpread)
{
    // The 29 of T18,00 is what remains of the first coupon after its discount: three live items of
    // 10, less 1.
    Reducao("001", {{"F", 5}, {"II", 5}, {"N", 0}, {"T18,00", 29}, {"DESC", 1}});
    Reducao("002", {{"1800", 10}});
    Venda({{"CAIXA", "001"}, {"COO", 2}, {"CCF", 1}, {"DESCONTO", 1}}, {{}, {}, {}, {{"CANCELADO", "S"}}});
    Venda({{"CAIXA", "001"}, {"COO", 3}, {"CCF", 2}}, {{{"IDPRODUTO", cafe}, {"CST", "060"}, {"ALIQ_ICMS", 0}}});
    Venda({{"CAIXA", "002"}, {"COO", 2}, {"CCF", 1}}, {{}});
    Venda({{"CAIXA", "002"}, {"COO", 2}, {"CCF", 1}, {"IDEMPRESA", 2}}, {{}});
    // No reduction has it, yet its taxed item is the file's.
    Venda({{"CAIXA", "003"}, {"COO", 4}, {"CCF", 1}}, {{{"IDPRODUTO", cafe}}});

    const EfdLida perfilA = IcmsIpi();
    EXPECT_THAT(perfilA.Campos("0200", {2}), ElementsAre(QString::number(arroz), QString::number(cafe)));
    // Codes are brought to one form whichever way the printer wrote them: T18,00 and 1800 both
    // become 01T1800, the 01 starting again for each printer. The N total of zero has no line.
    EXPECT_THAT(perfilA.Campos("C420", {2}), ElementsAre("F1", "I2", "01T1800", "DT", "01T1800"));
    // Every item, taxed or not, at its share of the coupon.
    EXPECT_THAT(perfilA.Campos("C470", {6}), ElementsAre("9,67", "9,67", "9,66", "10,00", "10,00"));
    // The tax follows the discounted value, not the 1,80 stored on each item: 29,00 at 18% is
    // 5,22, where three items would add up to 5,40.
    const QStringList analiticos{"000 5102 29,00 29,00 5,22", "060 5102 10,00 0,00 0,00", "000 5102 10,00 10,00 1,80"};
    EXPECT_EQ(perfilA.Campos("C490", {2, 3, 5, 6, 7}), analiticos);
    // 5,22 + 1,80. The coupon of printer 003, which has no reduction, adds no debit.
    EXPECT_DOUBLE_EQ(perfilA.Soma("E110", 2), 7.02);

    // Value 1 selects the other profile, in which items are summed under each totalizer in C425
    // and no single coupon is written. The analytic lines and the debit must not change with it.
    ajustes.sPERFIL = 1;
    const EfdLida perfilB = IcmsIpi();
    // Its items at their share of the coupon, as the totalizer has them.
    EXPECT_THAT(perfilB.Campos("C425", {2, 5}), ElementsAre("2 10,00", "1 29,00", "1 10,00"));
    EXPECT_THAT(perfilB.Linhas("C460"), IsEmpty());
    EXPECT_EQ(perfilB.Campos("C490", {2, 3, 5, 6, 7}), analiticos);
    EXPECT_DOUBLE_EQ(perfilB.Soma("E110", 2), 7.02);
}

// A note with an access key lists none of its items, but a coupon or a hand-written note that has one still declares
// them: their items come whole, each to its own document, in the same windows as those that the file only adds up.
TEST_F(EfdIcmsIpi, AKeyedCouponOrHandWrittenNoteStillDeclaresItsItems)
{
    // The two lines differ in CST so that they stay two C190 lines. This note lists no items of
    // its own; the coffee in 0200 is there because of the hand-written note further down.
    NotaDeVenda({{"CHAVE_NFE", Chave("55")}}, {{{"IDPRODUTO", cafe}, {"DESCRICAO", "CAFE DA NOTA"}}, {{"CST", "020"}}});
    NotaDeVenda({{"CHAVE_NFE", Chave("65")}, {"CAIXA", "001"}, {"COO", 5}},
                {{{"DESCRICAO", "ARROZ DO CUPOM"}, {"EAN13", "7891234567895"}}});
    NotaDeVenda({{"CHAVE_NFE", Chave("55")}, {"NOTAMANUAL", "S"}, {"MODELO", "2D"}},
                {{{"IDPRODUTO", cafe}, {"DESCRICAO", "CAFE A MAO"}, {"QUANTIDADE", 2}}});

    const EfdLida efd = IcmsIpi();
    // Described by the product register, whatever the lines called them.
    EXPECT_THAT(efd.Campos("0200", {2, 3}),
                ElementsAre(QString::number(arroz) + " ARROZ", QString::number(cafe) + " CAFE"));
    // The first note gives 000 and 020, and the other two one line each. The hand-written note has
    // a quantity of 2 but still 10,00, since the value is the line's stored total and not quantity
    // times price.
    EXPECT_THAT(efd.Campos("C190", {2, 5}), ElementsAre("000 10,00", "020 10,00", "000 10,00", "000 10,00"));
    // One line and one quantity: the coffee of the keyed note is not added to that of the
    // hand-written one.
    EXPECT_THAT(efd.Campos("C370", {3, 4}), ElementsAre(QString::number(cafe) + " 2,000"));
}

TEST_F(EfdIcmsIpi, ALooseCouponIsOneThatNoReductionOfThePeriodGives)
{
    // Unlike the fixture's Reducao, this one lets a test choose the COO range, whose start may be
    // null, and writes no totalizers.
    const auto reducao = [&](const QString& caixa, const Value& primeiro, int ultimo, const Params& outras = {}) {
        Insere("registro60m",
               {{"IDEMPRESA", 1},
                {"CAIXA", caixa},
                {"DATA_MOVIMENTO", dia},
                {"COO_INICIAL", primeiro},
                {"COO_FINAL", ultimo}},
               outras);
    };
    // Printer 001 covers 1 to 20 without a gap, then 30 to 40, so 15 is covered and 25 is loose.
    // Printer 002 covers 3 to 6, entered out of order; its range without a start and its reversed
    // one must cover nothing, which leaves 2 loose.
    reducao("001", 1, 9);
    reducao("001", 10, 20); // follows the one before
    reducao("001", 30, 40);
    reducao("002", 5, 6);
    reducao("002", {}, 99);
    reducao("002", 2, 1); // holds nothing
    reducao("002", 3, 4);
    // Neither reduction of printer 003 may cover its coupon 50: one is another company's and the
    // other is a month early.
    reducao("003", 1, 99, {{"IDEMPRESA", 2}});
    reducao("003", 1, 99, {{"DATA_MOVIMENTO", dia.addMonths(-1)}});
    for (const auto& [caixa, coo] : std::vector<std::pair<QString, int>>{{"001", 1},
                                                                         {"001", 15},
                                                                         {"001", 25},
                                                                         {"001", 40},
                                                                         {"002", 2},
                                                                         {"002", 4},
                                                                         {"002", 6},
                                                                         {"003", 50},
                                                                         {"", 7}})
        Venda({{"CAIXA", caixa}, {"COO", coo}, {"CCF", coo}}, {{}});
    Venda({{"CAIXA", "001"}, {"COO", 3}}, {{}}); // no CCF: not the reduction's

    const auto avulsos = [&] {
        QStringList lidos;
        // Orders are ignored and only the coupons are noted, as printer:COO. The comparison is
        // also of order, so the walk must give them as they were booked.
        fiscal::Movimento(db, 1).PercorrePedidosECuponsAvulsos(
            {dia, dia}, [](const fiscal::Documento&) {}, {},
            [&](const fiscal::Documento& cupom) { lidos << cupom.caixa + ':' + QString::number(cupom.coo); });
        return lidos;
    };
    const QStringList esperados{"001:25", "002:2", "003:50", ":7", "001:3"};
    EXPECT_EQ(avulsos(), esperados);
    // So many reductions apart that the ranges are looked up one coupon at a time.
    for (int i = 0; i < 70; ++i)
        reducao("009", 1000 + 10 * i, 1000 + 10 * i + 5);
    EXPECT_EQ(avulsos(), esperados);
}

TEST_F(EfdIcmsIpi, ConsumerNotesOfOneNumberStayApartBySeriesDayAndCompany)
{
    // The first two rows share number, series, day and company, so they are two items of one note
    // worth 60,00. The next two differ by series or by day alone, and the last belongs to another
    // company.
    NotaDeConsumidor({});
    NotaDeConsumidor({{"IDPRODUTO", cafe}});
    NotaDeConsumidor({{"SERIE", "D2"}});
    NotaDeConsumidor({{"DATA_EMISSAO", dia.addDays(1)}});
    NotaDeConsumidor({{"IDEMPRESA", 2}, {"NUM_ORDEM", "99"}});
    Venda({{"NUMERO_DOC", "8"}, {"MODELO", "2D"}, {"NOTAMANUAL", "S"}, {"VALOR_TOTAL", 10}, {"CNPJCPF", "11111111111"}},
          {{}});

    const EfdLida perfilA = IcmsIpi();
    // The next day's D1 comes ahead of D2 although it was booked after it. The hand-written sale
    // is a note of series D, and its customer number of eleven ones is left out.
    EXPECT_THAT(perfilA.Campos("C350", {2, 6, 8}), ElementsAre("D1  60,00", "D1  30,00", "D2  30,00", "D  10,00"));
    EXPECT_THAT(perfilA.Campos("C370", {6}), ElementsAre("30,00", "30,00", "30,00", "30,00", "10,00"));
    // Four rows of company 1 at 5,40 each. The 1,80 on the hand-written sale's item is not part of
    // it.
    EXPECT_DOUBLE_EQ(perfilA.Soma("E110", 2), 21.6);

    ajustes.sPERFIL = 1;
    const EfdLida perfilB = IcmsIpi();
    EXPECT_THAT(perfilB.Campos("C300", {3, 8}), ElementsAre("D1 60,00", "D1 30,00", "D2 30,00"));
    // Field 6 is the last number of each daily summary. All three summaries end at 12, so the sum
    // shows that none took in a number from elsewhere.
    EXPECT_DOUBLE_EQ(perfilB.Soma("C300", 6), 3 * 12);
    EXPECT_DOUBLE_EQ(perfilB.Soma("C321", 5), 120);
}

TEST_F(EfdIcmsIpi, TheInventoryIsTheStockAtTheEndOfItsDay)
{
    // The stock rows hold today's quantity, and the helpers that book documents do not touch them.
    // The inventory is reached by going back from that quantity over the movements made after its
    // day.
    for (const int produto : {arroz, cafe})
        db.Insert("estoque", {{"IDEMPRESA", 1}, {"IDPRODUTO", produto}, {"QUANTIDADE", 1}});
    // Sold at 15:00 on the inventory's own day, so it already counts in the stock at the end of
    // it. Were it undone, the rice would show 104.
    Venda({{"DATA_PEDIDO", QDateTime(dia, {15, 0})}}, {{{"QUANTIDADE", 100}}});
    Venda({{"DATA_PEDIDO", dia.addDays(1)}}, {{{"QUANTIDADE", 3}}});
    Compra({{"DATA_COMPRA", dia.addDays(1)}}, {{{"IDPRODUTO", cafe}}});
    opcoes.dataDoInventario = dia;

    const EfdLida efd = IcmsIpi();
    // Rice: 1 in stock plus the 3 sold the day after is 4, at a purchase price of 2,50, which is
    // 10,00. Coffee: 1 less the 1 bought the day after is zero, so it has no line.
    EXPECT_THAT(efd.Campos("H005", {2, 3}), ElementsAre("10022024 10,00"));
    EXPECT_THAT(efd.Campos("H010", {2, 4}), ElementsAre("1 4,000"));
    // An omitted block H still opens and declares its day, with a total of zero and no items.
    opcoes.blocosOmitidos = "H";
    EXPECT_THAT(IcmsIpi().Linhas("H0"), ElementsAre("|H001|0|", "|H005|10022024|0,00|01|"));
}

TEST_F(EfdIcmsIpi, FixedAssetsGoToBlockGAsTheirNotesInBlockCAndGiveNoCreditInBlockE)
{
    // This flag on the purchase's classification is what sends its items to block G.
    const int ativo = db.Insert("classificacao", {{"APROPRIAR_ICMS_AP", "S"}});
    db.Insert("planoconta", {{"CODIGO", "1.1"}, {"TIPO_CONTA", "X"}, {"IDCONTAMASTER", 5}});
    Compra({{"ID_CLASSIFICACAO", ativo}, {"VALOR_ICMS", 3.6}, {"IDCENTROCUSTO", 1234}}, {{}, {{"IDPRODUTO", cafe}}});

    const EfdLida efd = IcmsIpi();
    // Each of the two items is an asset of its own, with a G125 and a G130 that repeats the note.
    EXPECT_EQ(efd.Codigos("G"), "G001 G110 G125 G130 G140 G140 G125 G130 G140 G140 G990");
    EXPECT_THAT(efd.Campos("0300", {2}), ElementsAre("1", "2"));
    // The list may hold other accounts, so only the presence of this one is checked.
    EXPECT_THAT(efd.Campos("0500", {3, 4, 6}), testing::Contains("09 A 1.1"));
    EXPECT_THAT(efd.Campos("0600", {3}), ElementsAre("1234"));
    // Block C has the note that G130 names, with its ICMS left to block G.
    EXPECT_THAT(efd.Campos("C100", {5, 7, 8, 22}), ElementsAre("01  5 0,00"));
    EXPECT_THAT(efd.Campos("G130", {4, 5, 6}), ElementsAre("01  5", "01  5"));
    EXPECT_EQ(efd.Soma("C190", 7), 0);
    EXPECT_EQ(efd.Soma("E110", 6), 0);
}

// The authority's validator refuses an entry note whose items carry an exit CFOP or none. Only the notes that block C
// writes are named, each once with every CFOP that it should not have.
TEST_F(EfdIcmsIpi, EntryNotesWithAnExitCfopOrNoneAreNamed)
{
    // The trailing space has to be gone from the messages below.
    db.Insert("contato", {{"ID", 42}, {"NOME", "ATACADO "}});
    const auto item = [](const Value& cfop) { return Params{{"CFOP", cfop}}; };
    // CFOPs starting with 1, 2 or 3 are entries, so this note is not named at all.
    Compra({{"NOTA", "1"}}, {item("1102"), item("2403"), item("3101")});
    Compra({{"NOTA", "2"}}, {item("6102"), item("1102"), item("6102")});
    // A null CFOP and an empty one count as the same lack, so they are named once, beside the
    // 5405.
    Compra({{"NOTA", "3"}, {"DATA_COMPRA", dia.addDays(1)}}, {item(Value()), item("5405"), item("")});
    Compra({{"NOTA", "4"}, {"STATUS_NFE", "101"}}, {item("6102")});
    Compra({{"NOTA", "5"}, {"DATA_COMPRA", QDate(2024, 3, 1)}}, {item("6102")});
    Compra({{"NOTA", "6"}, {"ID_CLASSIFICACAO", db.Insert("classificacao", {{"APROPRIAR_ICMS_AP", "S"}})}},
           {item("7101")});

    const auto nomeadas = [&] { return fiscal::EntradasComCfopDeSaida(db, relogio, ajustes, opcoes); };
    // Note 2 has 6102 on two lines and is named with it once. Note 4 is out by its status, note 5
    // by its date, and the fixed asset purchase, note 6, is not named either in spite of its 7101.
    EXPECT_THAT(nomeadas(), ElementsAre("Nota 2 de 10/02/2024, ATACADO: CFOP 6102",
                                        "Nota 3 de 11/02/2024, ATACADO: sem CFOP, CFOP 5405"));
    opcoes.notasDeEntrada = false;
    EXPECT_THAT(nomeadas(), IsEmpty());
    opcoes.notasDeEntrada = true;
    opcoes.blocosOmitidos = "C";
    EXPECT_THAT(nomeadas(), IsEmpty());
}

// The authority refuses a file whose opening record names no company: neither file is written for one.
TEST_F(EfdIcmsIpi, ACompanyThatTheOpeningRecordCannotNameIsRefusedBeforeAnyFile)
{
    // Kept so that the same company can be restored afterwards. If the last run then succeeds, the
    // two emptied columns were the only reason for the refusals.
    const Row empresa = db.Select("select cnpj_cpf, cod_municipio from empresa where id = 1").Last();
    // One column is null and the other a blank, since both must count as not filled in.
    db.Update("empresa", {{"ID", 1}}, {{"CNPJ_CPF", Value()}, {"COD_MUNICIPIO", " "}});
    for (const auto& gera : {std::function([&] { IcmsIpi(); }), std::function([&] { Contribuicoes(); })})
        EXPECT_EQ(MensagemLancada(gera),
                  "O arquivo SPED precisa de CNPJ, Cód Municipio da empresa, que não estão no seu "
                  "cadastro. Preencha-os em \"Dados da Empresa\" e gere o arquivo de novo.");
    EXPECT_THAT(QDir(destino.Caminho()).entryList(QDir::Files), IsEmpty());

    db.Update("empresa", {{"ID", 1}}, {{"CNPJ_CPF", empresa["CNPJ_CPF"]}, {"COD_MUNICIPIO", empresa["COD_MUNICIPIO"]}});
    EXPECT_EQ(IcmsIpi().Linhas("0000").size(), 1);
}

TEST_F(EfdIcmsIpi, AFailedRunLeavesNothingOnDiskOrForTheNextRun)
{
    const auto arquivos = [&] { return QDir(destino.Caminho()).entryList(QDir::Files); };
    Compra({}, {{}});
    // A number that is not numeric breaks the run while the registers are being filled, after the
    // purchase has been booked correctly. The row is then deleted, or it would break every later
    // run too.
    const int ruim = NotaDeVenda({{"NUMERO_DOC", "abc"}}, {{}});
    EXPECT_THROW(IcmsIpi(), ErroDeConversao);
    db.Delete("pedido", {{"ID", ruim}});

    // This one fails at the save, with every register filled.
    QDir(destino.Caminho()).mkpath("ocupado/pasta");
    opcoes.arquivo = "ocupado";
    EXPECT_THROW(IcmsIpi(), Erro);
    EXPECT_THAT(arquivos(), IsEmpty());

    opcoes.arquivo.clear();
    // The purchase was read by both failed runs and again by this one. A single C100 shows that
    // nothing was left over from them.
    EXPECT_EQ(IcmsIpi().Linhas("C100").size(), 1);
    EXPECT_THAT(arquivos(), ElementsAre("SPED_15032024103000.txt"));
}

// A CFOP that the official table lacks is refused, named with its document, wherever it would be declared.
TEST_F(EfdIcmsIpi, ACfopThatTheTableLacksIsRefusedWithItsDocument)
{
    // Returns the refusal's message, or an empty text when the file is generated, which then fails
    // the substring check. Other exceptions are let through and fail the test.
    const auto recusa = [&]() -> QString {
        try {
            IcmsIpi();
        } catch (const Recusa& erro) {
            return erro.Mensagem();
        }
        return {};
    };
    db.Insert("contato", {{"ID", 42}, {"NOME", "ATACADO"}});
    const int compra = Compra({{"NOTA", "4321"}}, {{{"CFOP", "1405"}}});
    EXPECT_THAT(recusa().toStdString(), testing::HasSubstr("CFOP 1405 da nota 4321 de 10/02/2024 (ATACADO)"));
    EXPECT_THAT(QDir(destino.Caminho()).entryList(QDir::Files), IsEmpty());
    // Without this the purchase would still be refused, and the coupon's CFOP would not be the one
    // reported.
    db.Delete("compras", {{"ID", compra}});

    Reducao("001", {{"T1800", 10}});
    Venda({{"CAIXA", "001"}, {"COO", 2}, {"CCF", 1}}, {{{"CFOP", "5999"}}});
    EXPECT_THAT(recusa().toStdString(), testing::HasSubstr("CFOP 5999 dos cupons do caixa 001 de 10/02/2024"));
    // The coupons are declared through other registers in this profile, so the check has to hold
    // there as well.
    ajustes.sPERFIL = 1;
    EXPECT_THAT(recusa().toStdString(), testing::HasSubstr("CFOP 5999 dos cupons do caixa 001"));
}

// Runs killed midway under the default name, each of its own moment, left their drafts; another station's run holds
// its.
TEST_F(EfdIcmsIpi, TheNextRunRemovesTheDraftsOfKilledOnesAndNothingThatAnotherRunHolds)
{
    // Three of these are abandoned drafts of the SPED file, in both forms of name. The fourth is
    // locked below as if its run were still going, and the last belongs to another kind of file;
    // those two must survive.
    for (const char* rascunho :
         {"SPED_01032024080000.txt.parcial", "SPED_01032024080000.txt.resto.parcial",
          "SPED_14032024170512.txt.resto.parcial", "SPED_15032024102000.txt.parcial", "CB150301.REM.1-5.parcial"})
        destino.Gravar(rascunho, "0000|...");
    // The lock has to live to the end of the test. Released before the run, it would leave this
    // draft looking like an abandoned one.
    const TravaDeArquivo outraEstacao(destino.Caminho("SPED_15032024102000.txt.parcial"));
    ASSERT_TRUE(outraEstacao.Segura());

    Compra({}, {{}});
    EXPECT_EQ(IcmsIpi().Linhas("0000").size(), 1);
    EXPECT_THAT(QDir(destino.Caminho()).entryList(QDir::Files),
                ElementsAre("CB150301.REM.1-5.parcial", "SPED_15032024102000.txt.parcial", "SPED_15032024103000.txt"));
}

} // namespace
} // namespace velvora::test
