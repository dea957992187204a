/*
 * Checks the CFOP table and the functions that translate codes through it. The table comes first,
 * with its groups, descriptions and lookup by code. Then come reading a typed code, telling its
 * direction, turning a seller's exit into the buyer's entry, and turning a purchase into the code
 * that returns it. A code that cannot be answered must raise Recusa, so expected answers are
 * paired with expected refusals.
 */
#include "base/cfop.h"

#include "base/erro.h"
#include "support/fixtures.h"

namespace velvora {
namespace {

TEST(Cfop, TheTableHoldsEveryGroupInOrderAndNothingElse)
{
    const auto cfops = Cfops();
    // An assertion, not an expectation: with an empty table the loop below would run zero times
    // and pass without checking anything.
    ASSERT_GT(cfops.size(), 500u);
    for (const Cfop& cfop : cfops) {
        SCOPED_TRACE(cfop.codigo);
        const int grupo = cfop.codigo / 1000;
        // Integer division keeps the thousands digit: groups 1 to 3 are entries, 5 to 7 are exits,
        // and there is no group 4.
        EXPECT_TRUE(grupo >= 1 && grupo <= 7 && grupo != 4);
        EXPECT_FALSE(QString::fromUtf8(cfop.descricao).trimmed().isEmpty());
        // Compares addresses, so the lookup must return the table's own element and not a copy. It
        // also rules out duplicates: of two rows with one code the lookup could return only one,
        // and the other would fail here.
        EXPECT_EQ(ProcurarCfop(cfop.codigo), &cfop);
    }
    for (const int codigo : {1102, 1403, 2102, 2403, 1556, 2556, 1551, 2551, 1202, 2202,
                             3102, 5102, 5405, 5656, 5929, 6101, 6108, 6404, 7102, 7949})
        EXPECT_TRUE(CfopExiste(codigo)) << codigo;
    // Codes that look right and are not: 5405 with its digit swapped, an interstate 5405, group headings.
    for (const int codigo : {1405, 6405, 5406, 0, 1000, 1100, 1950, 4102, 8102})
        EXPECT_FALSE(CfopExiste(codigo)) << codigo;
    EXPECT_EQ(DescricaoDoCfop(1403), "Compra para comercialização em operação com mercadoria sujeita ao regime de "
                                     "substituição tributária");
}

TEST(Cfop, ReadsTheCodeAsTypedAndSaysItsDirection)
{
    EXPECT_EQ(CfopDaTabela(u"5.102").codigo, 5102);
    EXPECT_EQ(CfopDaTabela(u" 1556 ").codigo, 1556);
    EXPECT_EQ(DirecaoDoCodigo(2102), DirecaoDoCfop::Entrada);
    EXPECT_EQ(DirecaoDoCodigo(3949), DirecaoDoCfop::Entrada);
    EXPECT_EQ(DirecaoDoCodigo(6403), DirecaoDoCfop::Saida);
    // The scope counts within a direction, so exit group 7 gives 3 just as entry group 2 gives 2.
    EXPECT_EQ(CfopDaTabela(7949).Ambito(), 3);
    EXPECT_EQ(CfopDaTabela(2102).Ambito(), 2);
    // 1405 is well formed but absent from the table. The others fail on form: a fifth digit, a
    // comma instead of a dot, no text, a letter.
    for (const QStringView texto : {u"1405", u"51020", u"5,102", u"", u"51a2"})
        EXPECT_THROW(CfopDaTabela(texto), Recusa) << texto.toString().toStdString();
    EXPECT_THROW(DirecaoDoCodigo(1405), Recusa);
    EXPECT_THROW(DescricaoDoCfop(9999), Recusa);
}

TEST(Cfop, TheEntryIsTheBuyersOperationNotTheSellersDigits)
{
    using enum OperacaoDoComprador;
    // The substitution flag matters only where the exit code leaves the question open: 5102 gives
    // 1102 without it and 1403 with it, while 5405 gives 1403 even without it and 5655 gives 1652
    // either way.
    const struct {
        int saida;
        OperacaoDoComprador operacao;
        bool substituicao;
        int entrada;
    } casos[] = {
        {5102, Comercializacao, false, 1102},  {5405, Comercializacao, false, 1403},
        {6102, Comercializacao, false, 2102},  {6101, Comercializacao, false, 2102},
        {6403, Comercializacao, false, 2403},  {6404, Comercializacao, false, 2403},
        {5102, Comercializacao, true, 1403},   {5101, Industrializacao, false, 1101},
        {5403, Industrializacao, false, 1401}, {5102, UsoOuConsumo, false, 1556},
        {6102, UsoOuConsumo, false, 2556},     {5405, UsoOuConsumo, false, 1407},
        {5102, AtivoImobilizado, false, 1551}, {6101, AtivoImobilizado, false, 2551},
        {6403, AtivoImobilizado, false, 2406}, {5202, Comercializacao, false, 1202},
        {6202, UsoOuConsumo, false, 2202},     {5411, Comercializacao, false, 1411},
        {5152, Comercializacao, false, 1152},  {5409, Comercializacao, false, 1409},
        {5655, Comercializacao, false, 1652},  {6656, UsoOuConsumo, false, 2653},
        {5655, Comercializacao, true, 1652},   {5910, Comercializacao, false, 1910},
        {6949, UsoOuConsumo, false, 2949},     {5353, UsoOuConsumo, false, 1353},
        {7102, Comercializacao, true, 3102},   {7101, UsoOuConsumo, false, 3556},
        {7667, Comercializacao, false, 3652},  {5551, AtivoImobilizado, false, 1551},
        {5353, Comercializacao, false, 1353},  {6352, Industrializacao, false, 2352},
        {6353, AtivoImobilizado, false, 2353},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.saida << " " << static_cast<int>(caso.operacao));
        const int entrada = CfopDeEntrada(caso.saida, caso.operacao, caso.substituicao);
        EXPECT_EQ(entrada, caso.entrada);
        // The direction is read from the table and a missing code raises Recusa, so this also
        // proves that the translated code exists.
        EXPECT_EQ(DirecaoDoCodigo(entrada), DirecaoDoCfop::Entrada);
    }
    // Every exit either has an entry in the table or is refused: never a code that the table lacks.
    for (const Cfop& cfop : Cfops()) {
        if (cfop.Direcao() == DirecaoDoCfop::Entrada)
            continue;
        for (const auto operacao : {Comercializacao, Industrializacao, UsoOuConsumo, AtivoImobilizado}) {
            try {
                const int entrada = CfopDeEntrada(cfop.codigo, operacao, true);
                EXPECT_EQ(DirecaoDoCodigo(entrada), DirecaoDoCfop::Entrada) << cfop.codigo;
                // Translation may change the kind of operation but not the scope: 5 answers to 1,
                // 6 to 2 and 7 to 3.
                EXPECT_EQ(CfopDaTabela(entrada).Ambito(), cfop.Ambito()) << cfop.codigo;
            } catch (const Recusa&) {
            }
        }
    }
    // What the shop does is told by its own entry CFOP.
    for (const auto& [propria, operacao] : {std::pair{1102, Comercializacao},
                                            {2403, Comercializacao},
                                            {1101, Industrializacao},
                                            {2352, Industrializacao},
                                            {1556, UsoOuConsumo},
                                            {1653, UsoOuConsumo},
                                            {1551, AtivoImobilizado},
                                            {2406, AtivoImobilizado}})
        EXPECT_EQ(OperacaoDaEntrada(propria), operacao) << propria;
    EXPECT_THROW(CfopDeEntrada(5405 + 1, Comercializacao), Recusa);
    EXPECT_THROW(CfopDeEntrada(1102, Comercializacao), Recusa);
    EXPECT_THROW(CfopDeEntrada(5927, Comercializacao), Recusa);
    EXPECT_THROW(CfopDeEntrada(5113, UsoOuConsumo), Recusa);
}

TEST(Cfop, AReturnToTheSellerAnswersThePurchase)
{
    const std::pair<int, int> casos[] = {{1102, 5202}, {2102, 6202}, {1403, 5411}, {2403, 6411}, {1556, 5556},
                                         {1551, 5553}, {1101, 5201}, {1652, 5661}, {3102, 7202}, {1407, 5413}};
    for (const auto& [entrada, devolucao] : casos) {
        EXPECT_EQ(CfopDeDevolucao(entrada), devolucao) << entrada;
        // The return is itself an exit, and translating it back must land in the purchase's group:
        // 1102 gives 5202, which gives 1202, and both divide to 1.
        EXPECT_EQ(CfopDeEntrada(devolucao, OperacaoDoComprador::Comercializacao) / 1000, entrada / 1000);
    }
    // Refused in turn: a code that is already an exit, an entry with no return, and a code the
    // table lacks.
    EXPECT_THROW(CfopDeDevolucao(5202), Recusa);
    EXPECT_THROW(CfopDeDevolucao(1949), Recusa);
    EXPECT_THROW(CfopDeDevolucao(1405), Recusa);
}

} // namespace
} // namespace velvora
