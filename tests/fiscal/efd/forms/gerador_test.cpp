// The generator as its user meets it: from the main window's menu, judged against sums taken by the database.
#include "base/ini.h"
#include "base/texto.h"
#include "sample_db/mes_de_negocios.h"
#include "shell/senha.h"
#include "support/app/programa.h"
#include "support/documentos/loja_de_teste.h"
#include "support/efd/efd_lida.h"
#include "support/regras_fiscais/regras_fiscais.h"

#include <QDir>
#include <QProgressBar>

#include <set>

namespace velvora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Queries are glued together from these fragments: a select list goes in front, further "and"
// conditions behind, so the blanks at both ends and the aliases d (document) and i (item) must
// stay. A sale counts only if neither it nor the item is cancelled, and it is dated by delivery.
// Both ends of "between" are included, and the dates must stay the period that Abre types.
const QString vendas = " from pedido d join pedido_itens i on i.idpedido = d.id where d.cancelado = 'N' and "
                       "i.cancelado = 'N' and d.data_entrega between '2024-02-01' and '2024-02-29' ";
// Uses the same aliases as the sales fragment, so the CST condition below fits either. Purchases
// are dated by purchase date, and one without a note number is left out.
const QString compras = " from compras d join compras_itens i on i.idcompra = d.id where d.cancelado = 'N' and "
                        "d.nota is not null and d.data_compra between '2024-02-01' and '2024-02-29' ";
// Needs a "where" before it and a table called i. That is why the registro61 query further down
// gives that table the alias i, although it joins nothing.
const QString icmsProprio = " and i.cst in ('000', '010', '020', '070') ";
// Spreads the document's surcharge and discount over its items in proportion to their value. With
// d.valor 200, a discount of 10 and no surcharge, an item of 50 counts as 50 * (1 - 10 / 200) =
// 47.50.
const QString comRateio = "i.valor_total * (1 + (d.acrescimo - d.desconto) / d.valor)";

// Drives the generator's window and reads back the file it writes. Abre must come first: it sets
// the folder and the period on which Gera and the queries rely.
class GeradorDoSped : public TesteDoPrograma {
protected:
    void Abre()
    {
        operador.Menu("GeradorSPEDFiscaleConstrinuies1");
        operador.Preenche("Senha de Acesso", "582");
        operador.Tecla(Qt::Key_Return);
        // The target folder is a saved setting, not a field of the generation page, so it goes
        // through Configura. Pointing it at the fixture's own folder is what lets Arquivos tell
        // whether a run wrote anything.
        Configura([&] { operador.Preenche("Pasta para gravação do arquivo", destino.Caminho()); });
        operador.Preenche("Cód.Empresa", "1");
        operador.Preenche("De", "01/02/2024");
        operador.Preenche("à", "29/02/2024");
    }
    // Runs the steps on the settings page and then saves. What one call saves still holds for
    // later generations in the same test, so the tests change only what differs from the run
    // before.
    void Configura(const std::function<void()>& passos)
    {
        operador.Aba("2 - Configurações");
        passos();
        operador.Clica("F2 - Grava Configuração");
    }
    // Builds a new QDir at each call, so the list is read from the disk as it is now. A folder
    // that does not exist gives an empty list.
    QStringList Arquivos() const { return QDir(destino.Caminho()).entryList(QDir::Files); }

    /// `pergunta` is the one question that the generation asks first, answered yes.
    EfdLida Gera(const QString& pagina, const QString& pergunta = {})
    {
        operador.Aba(pagina);
        operador.Clica("F2 - Gerar Arquivo SPED");
        // Without an expected question the next dialog must already be the success message. The
        // comparison with its whole text below then fails on any other dialog.
        if (!pergunta.isEmpty()) {
            EXPECT_THAT(operador.Sim(), Contem(pergunta));
        }
        // Takes the first name in the folder, so the folder must have been empty before the run.
        // value(0) gives an empty string instead of failing when nothing was written, and the
        // message check then reports it.
        const QString caminho = destino.Caminho(Arquivos().value(0));
        EXPECT_EQ(operador.Ok(), "Arquivo gerado com sucesso!\n\n" + caminho);
        EfdLida efd(caminho);
        EXPECT_THAT(efd.Problemas(), IsEmpty());
        // Empties the folder for the next call, whose value(0) would otherwise pick up this file.
        // The returned object is read by the callers after this, so it must not need the file any
        // more.
        QFile::remove(caminho);
        return efd;
    }
    /// Equal but for the rounding of each line.
    void ConfereSoma(const EfdLida& efd, const QString& registro, int campo, const QString& sql)
    {
        // The expected sum must be above zero. Otherwise sample data without matching rows would
        // let the check pass by comparing nothing with nothing.
        const double esperado = Db().Scalar(sql).Float();
        EXPECT_GT(esperado, 0) << qPrintable(sql);
        // Rounding to the cent moves a line by at most 0.005, and the extra 0.0001 absorbs
        // floating-point error. Forty lines may thus differ by 0.204 in all. With no lines the
        // tolerance is zero, so a missing record fails.
        EXPECT_NEAR(efd.Soma(registro, campo), esperado, 0.0051 * efd.Linhas(registro).size()) << qPrintable(sql);
    }

    PastaTemporaria destino;
};

// Generates the same month twice, first with the record detail that the coupon checks need and
// then under profile B, and compares the totals with sums that the database takes from the source
// rows.
TEST_F(GeradorDoSped, TheSampleMonthsIcmsFileAgreesWithTheDatabase)
{
    amostra::CriaMesFiscal(Ctx());
    Abre();
    // Sets the layout by name, because a new installation takes the one in force for the period,
    // which for 2024 is another.
    Configura([&] { operador.Escolhe("Versão EFD", "010 - Versão 1.09"); });
    operador.Preenche("Data do inventário", "29/02/2024");
    const EfdLida efd = Gera("SPED ICMS/IPI (EFD)");

    // Debits come from three sources: authorised electronic notes with their stored ICMS, fiscal
    // coupons (ccf above zero) with ICMS computed from the apportioned value, and registro61.
    // Characters 21 and 22 of an access key hold the model, 55 for NF-e or 65 for NFC-e. The
    // registro61 query has only an upper date limit, so the table must hold nothing from before
    // February.
    const double debitos =
        Db().Scalar("select sum(i.valor_icms)" + vendas + icmsProprio +
                    "and d.status_nfe = '100' and substring(d.chave_nfe from 21 for 2) in ('55', '65')")
            .Float() +
        Db().Scalar("select sum(" + comRateio + " * i.aliq_icms / 100)" + vendas + icmsProprio + "and d.ccf > 0")
            .Float() +
        Db().Scalar("select sum(valor_icms) from registro61 i where data_emissao < '2024-03-01'" + icmsProprio).Float();
    // Each analytic line rounds its own ICMS, which E110 adds up as written.
    EXPECT_NEAR(efd.Soma("E110", 2), debitos, 0.1);
    // Field 2 of E110 holds the debits and field 6 the credits. C190 summarises entries and exits
    // alike, so the analytic records add up to both together and not to the debits alone.
    EXPECT_NEAR(efd.Soma("E110", 2) + efd.Soma("E110", 6),
                efd.Soma("C190", 7) + efd.Soma("C390", 7) + efd.Soma("C490", 7), 0.001);
    ConfereSoma(efd, "E110", 6, "select sum(i.valor_icms)" + compras + icmsProprio);
    // Rebuilds the stock at the end of February from today's: what was sold since 1 March is added
    // back and what was bought since is taken off. With 8 in stock, 5 sold and 10 bought since, 3
    // remain; with 2 in stock the result would be -3, which counts as 0. The coalesce is needed
    // because a sum over no rows is null, which would blank the whole product.
    ConfereSoma(
        efd, "H005", 3,
        "select sum(p.preco_compra * maxvalue(0, e.quantidade + coalesce((select sum(i.quantidade) from pedido d "
        "join pedido_itens i on i.idpedido = d.id where i.idproduto = p.id and d.data_pedido >= '2024-03-01' and "
        "d.cancelado = 'N' and i.cancelado = 'N'), 0) - coalesce((select sum(i.quantidade) from compras d "
        "join compras_itens i on i.idcompra = d.id where i.idproduto = p.id and d.data_compra >= '2024-03-01' and "
        "d.cancelado = 'N'), 0))) from estoque e join produtos p on p.id = e.idproduto");

    // C470 lists every item of the coupon, taxed or not, so a coupon is their sum.
    QString caixa, coo;
    // What is left of each coupon's total after its items are taken off, keyed by "caixa/coo". A
    // coupon that adds up ends at zero.
    QHash<QString, double> sobra;
    // Depends on the file's order, since child records do not name their parent: C400 gives the
    // register for the coupons after it, and each C460 opens the coupon to which the following
    // C470 lines belong. The prefix "C4" brings all of them in one pass.
    for (const QString& linha : efd.Linhas("C4")) {
        if (linha.startsWith("|C400"))
            caixa = EfdLida::Campo(linha, 5);
        // Stores the key in coo while using it, so that the C470 lines that follow find their
        // coupon. Going through a number drops leading zeros, as the key must equal the one that
        // the query below builds.
        if (linha.startsWith("|C460"))
            sobra[coo = caixa + '/' + QString::number(EfdLida::Numero(linha, 4))] = EfdLida::Numero(linha, 6);
        if (linha.startsWith("|C470"))
            sobra[coo] -= EfdLida::Numero(linha, 6);
    }
    // The join repeats a coupon for each of its items, hence the distinct.
    const Query cupons = Db().Select("select distinct d.caixa || '/' || d.coo" + vendas + "and d.ccf > 0");
    // Keeps the loop below from passing on a month with hardly any coupons.
    EXPECT_GT(cupons.ContaRegistros(), 20);
    EXPECT_EQ(efd.Linhas("C460").size(), cupons.ContaRegistros());
    // The default of -1 makes a coupon that is missing from the file fail, where the usual default
    // of 0 would look like a perfect match.
    for (const Row& cupom : cupons)
        EXPECT_NEAR(sobra.value(cupom.At(0).Text(), -1), 0, 0.001) << qPrintable(cupom.At(0).Text());

    EXPECT_EQ(efd.Linhas("C400").size(), 2);
    EXPECT_THAT(efd.Campos("1300", {3}), testing::Contains("28022024"));
    // Only the presence of these records is checked here; no sum in this test covers them.
    for (const char* registro : {"C171", "C350", "E200", "1310", "1320", "1350", "1360", "1370"})
        EXPECT_THAT(efd.Linhas(registro), testing::Not(IsEmpty())) << registro;

    // Profile B replaces the detail of the registro61 sales with item summaries, so their total is
    // now looked for in C321.
    Configura([&] { operador.Escolhe("Perfil Apresenta", "B - Perfil B"); });
    ConfereSoma(Gera("SPED ICMS/IPI (EFD)"), "C321", 5,
                "select sum(total) from registro61 where data_emissao < '2024-03-01'");
}

// The order matters: the refusal is tried before the regime is changed, and the cumulative regime
// set afterwards stays saved for the three files generated later.
TEST_F(GeradorDoSped, PisAndCofinsAgreeWithTheDatabaseUnderEachCriterion)
{
    amostra::CriaMesFiscal(Ctx());
    Abre();
    const auto gera = [&](const QString& criterio) {
        Configura([&] { operador.Escolhe("Indicador do critério de escrituração e apuração", criterio); });
        return Gera("SPED Pis/Cofins (Contribuição)");
    };
    // Only the authorised notes are revenue: a cancelled or denied one is never assessed.
    const QString notas = vendas + "and d.numero_doc is not null and d.status_nfe = '100'";
    // Each line's contribution is its base times its rate, to the cent.
    const auto confereValores = [](const EfdLida& efd, const QString& registro, int base, int aliquota, int valor) {
        // The loop below would pass without checking anything if the record were absent.
        EXPECT_THAT(efd.Linhas(registro), testing::Not(IsEmpty())) << qPrintable(registro);
        // The rate is a percentage, so base times rate is already in cents, and rounding it before
        // dividing by 100 rounds to the cent. A base of 37.45 at 0.65 gives 24.3425, rounded to
        // 24, so 0.24.
        for (const QString& linha : efd.Linhas(registro))
            EXPECT_NEAR(EfdLida::Numero(linha, valor),
                        std::round(EfdLida::Numero(linha, base) * EfdLida::Numero(linha, aliquota)) / 100, 0.0001)
                << qPrintable(linha);
    };
    // The consolidated criteria are the cumulative regime's: under another, the file is refused before it is written.
    Configura([&] {
        operador.Escolhe("Indicador do critério de escrituração e apuração",
                         "1 - Escrituração consolidada (Registro F500);");
    });
    operador.Aba("SPED Pis/Cofins (Contribuição)");
    operador.Clica("F2 - Gerar Arquivo SPED");
    EXPECT_THAT(operador.Ok(), Contem("é só do regime cumulativo"));
    // Shows that the refusal left not even a partial file behind.
    EXPECT_THAT(Arquivos(), IsEmpty());
    Configura([&] {
        operador.Escolhe("Escrituração de operações com incidência",
                         "2 - incidência exclusivamente no regime cumulativo;");
    });
    // F500 and F550 keep base, rate and value at the same positions, 5 to 7 for PIS and 10 to 12
    // for COFINS, so one body checks both. The number is the one that begins the option's text in
    // the list.
    for (const auto& [registro, numero] : {std::pair{"F500", 1}, {"F550", 2}}) {
        const EfdLida efd = gera(QString("%1 - Escrituração consolidada (Registro %2);").arg(numero).arg(registro));
        ConfereSoma(efd, registro, 5, "select sum(i.base_pis)" + notas);
        ConfereSoma(efd, registro, 10, "select sum(i.base_cofins)" + notas);
        confereValores(efd, registro, 5, 6, 7);
        confereValores(efd, registro, 10, 11, 12);
        // Record 1900 carries the gross revenue, so it is compared with the items' total value and
        // not with a tax base.
        ConfereSoma(efd, "1900", 7, "select sum(i.valor_total)" + notas);
    }

    const EfdLida efd = gera("9 - Escrituração detalhada, com base nos registros dos Blocos A, C, D e F");
    for (const char* registro : {"C181", "C185", "C491", "C495"})
        confereValores(efd, registro, 6, 7, 10);
    // These purchase records carry the supplier ahead of the other fields, which puts base, rate
    // and value one place further than in C181 and C185.
    for (const char* registro : {"C191", "C195"})
        confereValores(efd, registro, 7, 8, 11);
    ConfereSoma(efd, "C191", 7, "select sum(i.base_pis)" + compras);
}

// The bars follow the work as it goes, and show it done once the file is there.
TEST_F(GeradorDoSped, TheProgressBarsMoveWithTheWork)
{
    amostra::CriaMesFiscal(Ctx());
    Abre();
    // Searched in the window on top, so the generator must be open. The exact count makes sure
    // that the checks at the end speak of both bars.
    const QList<QProgressBar*> barras = operador.JanelaDoTopo()->findChildren<QProgressBar*>();
    ASSERT_EQ(barras.size(), 2);
    // Collects the values as they are signalled, because the bars can only be looked at again once
    // the run is over. Both bars feed the same set.
    std::set<int> vistos;
    for (QProgressBar* barra : barras)
        QObject::connect(barra, &QProgressBar::valueChanged, [&vistos](int valor) { vistos.insert(valor); });
    operador.Aba("SPED ICMS/IPI (EFD)");
    operador.Clica("F2 - Gerar Arquivo SPED");
    EXPECT_THAT(operador.Ok(), Contem("sucesso"));
    // A bar that jumped from 0 straight to 100 would leave no value in between, and this check
    // would fail.
    EXPECT_TRUE(std::ranges::any_of(vistos, [](int valor) { return valor > 0 && valor < 100; }));
    for (const QProgressBar* barra : barras)
        EXPECT_EQ(barra->value(), 100);
    EXPECT_TRUE(operador.Exibe("Bloco 9"));
}

TEST_F(GeradorDoSped, BadInputGivesAMessageAndNoFile)
{
    Abre();
    // Tries one bad value and puts the good one back, so that each refusal has a single cause. The
    // message is taken before the field is filled again, since the dialog is in front until then.
    const auto recusa = [&](const QString& alvo, const QString& ruim, const QString& bom) {
        operador.Preenche(alvo, ruim);
        operador.Tecla(Qt::Key_F2);
        const QString mensagem = operador.Ok();
        operador.Preenche(alvo, bom);
        return mensagem;
    };
    // An empty code has its own message, while text that is no number and a number that no company
    // has share another.
    EXPECT_THAT(recusa("Cód.Empresa", "", "1"), Contem("selecionar a empresa"));
    EXPECT_THAT(recusa("Cód.Empresa", "x", "1"), Contem("empresa informado é inválido"));
    EXPECT_THAT(recusa("Cód.Empresa", "77", "1"), Contem("empresa informado é inválido"));
    // The start stays at 01/02/2024, so this end lies one day before it.
    EXPECT_THAT(recusa("à", "31/01/2024", "29/02/2024"), Contem("anterior à data inicial"));

    const QString bloco9 = "Bloco 9 - Controle e encerramento do arquivo Digital";
    operador.Marca(bloco9, false);
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Ok(), Contem("obrigatórios"));
    operador.Marca(bloco9);

    // The README's least company, which the authority would refuse.
    const Value cnpj = Db().Scalar("select cnpj_cpf from empresa where id = 1");
    // Changed behind the open window, so the generator must read the company again when it
    // generates. The value was kept above and goes back below, or the later steps would stop at
    // this same message.
    Db().Update("empresa", {{"ID", 1}}, {{"CNPJ_CPF", Value()}});
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Ok(), Contem("precisa de CNPJ da empresa"));
    EXPECT_THAT(Arquivos(), IsEmpty());
    Db().Update("empresa", {{"ID", 1}}, {{"CNPJ_CPF", cnpj}});

    // rmdir removes only an empty folder, so this works because none of the refusals above wrote a
    // file.
    QDir().rmdir(destino.Caminho());
    operador.Tecla(Qt::Key_F2);
    // The question about the accountant comes before the folder is tried, so it has to be answered
    // to reach the error.
    EXPECT_THAT(operador.Sim(), Contem("dados do contador"));
    EXPECT_THAT(operador.Ok(), Contem("Não é possível gravar na pasta"));

    // The same path with no other change now succeeds, which shows that the missing folder alone
    // caused the refusal.
    QDir().mkdir(destino.Caminho());
    operador.Tecla(Qt::Key_F2);
    operador.Sim();
    EXPECT_THAT(operador.Ok(), Contem("sucesso"));
    EXPECT_EQ(Arquivos().size(), 1);
}

// The authority's validator refuses them: the generator names them before the file, and the user may go on knowingly,
// as with a missing accountant.
TEST_F(GeradorDoSped, EntryNotesWithAnExitCfopOrNoneAreNamedBeforeTheFile)
{
    amostra::CriaMesFiscal(Ctx());
    // Picks two valid February purchases to spoil. Ordering by id keeps First and Last on the same
    // notes at each run.
    const Query notas = Db().Select(
        "select first 2 d.id, d.nota from compras d join classificacao x on x.id = d.id_classificacao "
        "where d.cancelado = 'N' and d.nota is not null and d.data_compra between '2024-02-01' and '2024-02-29' "
        "and coalesce(x.apropriar_icms_ap, 'N') = 'N' and coalesce(d.status_nfe, '') in ('', '100') order by d.id");
    // An assertion that stops the test, because the lines below need two different notes.
    ASSERT_EQ(notas.ContaRegistros(), 2);
    // All the items of the first note get an exit CFOP (entries begin with 1, 2 or 3) and all
    // those of the second get none, which gives one note for each of the two complaints.
    Db().Update("compras_itens", {{"IDCOMPRA", notas.First()["ID"]}}, {{"CFOP", "6102"}});
    Db().Update("compras_itens", {{"IDCOMPRA", notas.Last()["ID"]}}, {{"CFOP", Value()}});
    Abre();
    operador.Aba("SPED ICMS/IPI (EFD)");

    operador.Clica("F2 - Gerar Arquivo SPED");
    // Answering no must give up the generation. The text is kept to compare with the second
    // attempt.
    const QString pergunta = operador.Nao();
    EXPECT_THAT(pergunta, testing::AllOf(Contem("Nota " + notas.First()["NOTA"].Text() + " de "), Contem("CFOP 6102"),
                                         Contem("Nota " + notas.Last()["NOTA"].Text() + " de "), Contem("sem CFOP"),
                                         Contem("Deseja gerar o arquivo mesmo assim?")));
    EXPECT_THAT(Arquivos(), IsEmpty());

    operador.Clica("F2 - Gerar Arquivo SPED");
    // Declining changed nothing, so the same question comes back word for word, and yes now leads
    // to the file.
    EXPECT_EQ(operador.Sim(), pergunta);
    EXPECT_THAT(operador.Ok(), Contem("sucesso"));
    EXPECT_EQ(Arquivos().size(), 1);
}

// The inventory belongs to the period, whose end the file's H005 may not pass.
TEST_F(GeradorDoSped, TheInventoryDateIsProposedAtThePeriodsEndAndMayNotPassIt)
{
    Abre();
    EXPECT_EQ(operador.Le("Data do inventário"), "29/02/2024");
    operador.Preenche("De", "01/08/2018");
    operador.Preenche("à", "31/08/2018");
    // The proposed date follows the period when it is changed, not only when the window opens.
    EXPECT_EQ(operador.Le("Data do inventário"), "31/08/2018");

    // One day past the end, the smallest date that must be refused.
    operador.Preenche("Data do inventário", "01/09/2018");
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Ok(), "A data do inventário (01/09/2018) é posterior ao fim do período (31/08/2018). Informe "
                             "uma data até 31/08/2018.");
    EXPECT_THAT(Arquivos(), IsEmpty());

    // This lies before the period's first day and is still accepted: only the end is a limit.
    operador.Preenche("Data do inventário", "31/07/2018");
    operador.Tecla(Qt::Key_F2);
    operador.Sim(); // no accountant
    EXPECT_THAT(operador.Ok(), Contem("sucesso"));
    EXPECT_THAT(EfdLida(destino.Caminho(Arquivos().value(0))).Linhas("H005"), ElementsAre(Contem("|31072018|")));
}

// A new installation writes the layout in force for a shop, and the first month that it writes opens with the balances
// that the user types; the next one opens with what that file carried, which the user reads and cannot change.
TEST_F(GeradorDoSped, TheFirstMonthOpensWithTheBalancesTypedAndTheNextWithThoseCarried)
{
    Abre();
    operador.Aba("2 - Configurações");
    EXPECT_EQ(operador.Le("Versão EFD"), "Em vigor no período");
    EXPECT_EQ(operador.Le("Indicador de Atividade"), "1 - Outros");
    operador.Aba("1 - Gerar Arquivo SPED");
    operador.Aba("SPED ICMS/IPI (EFD)");
    EXPECT_TRUE(operador.Exibe("Sem arquivo do período anterior: informe os saldos."));
    // The test creates no fiscal month, so nothing but the typed balance can appear in E110.
    operador.Preenche("ICMS (E110)", "150,25");
    operador.Tecla(Qt::Key_Tab);
    operador.Preenche("IPI (E520)", "4,00");
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Sim(), Contem("dados do contador"));
    EXPECT_THAT(operador.Ok(), Contem("sucesso"));
    const QString fevereiro = destino.Caminho(Arquivos().value(0));
    const EfdLida efd(fevereiro);
    // Layout 011, the latest that the writer knows for 2024, and a shop's activity, which assesses no IPI.
    EXPECT_THAT(efd.Campos("0000", {2, 15}), testing::ElementsAre("011 1"));
    // Campos gives one string for each record, with the fields asked for joined by a blank. Field
    // 10 is the credit brought in and field 14 the credit carried on; without movement both are
    // the typed 150,25.
    EXPECT_THAT(efd.Campos("E110", {10, 14}), testing::ElementsAre("150,25 150,25"));
    EXPECT_THAT(efd.Linhas("E520"), IsEmpty());
    // With the file gone, the March balances below can only come from what the program itself
    // keeps. The folder must also be empty for value(0) to find the March file.
    QFile::remove(fevereiro);

    operador.Preenche("De", "01/03/2024");
    operador.Preenche("à", "31/03/2024");
    operador.Tecla(Qt::Key_Tab);
    EXPECT_TRUE(operador.Exibe("Transportados do arquivo de 01/02/2024 a 29/02/2024."));
    EXPECT_EQ(operador.Le("ICMS (E110)"), "150,25");
    // February's file had no E520, yet the typed IPI balance is carried all the same.
    EXPECT_EQ(operador.Le("IPI (E520)"), "4,00");
    EXPECT_FALSE(operador.PareceEditavel("ICMS (E110)"));
    operador.Tecla(Qt::Key_F2);
    operador.Sim();
    EXPECT_THAT(operador.Ok(), Contem("sucesso"));
    EXPECT_THAT(EfdLida(destino.Caminho(Arquivos().value(0))).Campos("E110", {10}), testing::ElementsAre("150,25"));

    // Back to February, which nothing on record precedes: the balances are the user's again.
    operador.Preenche("De", "01/02/2024");
    operador.Preenche("à", "29/02/2024");
    operador.Tecla(Qt::Key_Tab);
    EXPECT_TRUE(operador.PareceEditavel("ICMS (E110)"));
    // The 150,25 typed for February earlier is not offered again; the field starts from zero.
    EXPECT_EQ(operador.Le("ICMS (E110)"), "0,00");
}

TEST_F(GeradorDoSped, SettingsLastAndGivingUpOnThePasswordEndsTheProgram)
{
    Abre();
    Configura([&] { operador.Marca("Exibir opções para SPED Contribuições", false); });
    // Aba throws when there is no such page, which is how the test sees that the option has hidden
    // it.
    EXPECT_ANY_THROW(operador.Aba("SPED Pis/Cofins (Contribuição)"));
    const Ini ini = Ini::Carregar(pasta.Caminho("config.ini"));
    // The default given is true, so false can only be a value that was really written.
    EXPECT_FALSE(ini.LerBooleano("SPED", "EXIBE_CONT", true));
    EXPECT_TRUE(SenhaConfere("582", ini.Ler("SENHA", "PASSWORD")));
    // Saving the generator's settings must leave the file's other sections in place.
    EXPECT_TRUE(ini.TemSecao("DADOS"));
    operador.Tecla(Qt::Key_F10);

    // Opening the generator again shows that the setting is read back and not merely remembered by
    // the window just closed.
    Abre();
    EXPECT_ANY_THROW(operador.Aba("SPED Pis/Cofins (Contribuição)"));
    operador.Tecla(Qt::Key_F10);

    // The scrambled form of earlier versions opens once, and leaves a hash in its place.
    Ini antigo = Ini::Carregar(pasta.Caminho("config.ini"));
    antigo.Escrever("SENHA", "PASSWORD", Embaralha(u"4711", 0x80));
    antigo.Gravar(pasta.Caminho("config.ini"));
    operador.Menu("GeradorSPEDFiscaleConstrinuies1");
    operador.Preenche("Senha de Acesso", "4711");
    operador.Tecla(Qt::Key_Return);
    // The old form was accepted at the login, and the stored value now passes the hash check
    // instead.
    EXPECT_TRUE(SenhaConfere("4711", Ini::Carregar(pasta.Caminho("config.ini")).Ler("SENHA", "PASSWORD")));
    operador.Tecla(Qt::Key_F10);

    operador.Menu("GeradorSPEDFiscaleConstrinuies1");
    operador.Preenche("Senha de Acesso", "583");
    operador.Tecla(Qt::Key_Return);
    EXPECT_THAT(operador.Ok(), Contem("Senha não confere"));
    // A wrong password leaves the user at the login. Escape there closes the whole program and not
    // just this window, as the last check shows.
    EXPECT_EQ(operador.Titulo(), "Acesso ao aplicativo");
    operador.Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Rodando());
}

// A supplier's NF-e as the books keep it: imported in the purchase window, its new products registered there, and then
// written in the month's EFD.
const QByteArray gtin = "7891000100103";

/// An interstate sale from a supplier in Minas Gerais: series 1, paid in cash, freight by the buyer, two items under
/// the supplier's exit CFOP, the first with a GTIN and the second with none.
QByteArray NotaDoFornecedor()
{
    // Both items are 10 units at 5.00, so 50.00 with 12 % ICMS of 6.00, and differ only in number,
    // code and description. NotaAPrazo searches for parts of this exact text, so a change here
    // must be made there too.
    const auto item = [](int numero, const QByteArray& cEAN, const QByteArray& descricao) {
        return "<det nItem=\"" + QByteArray::number(numero) + "\"><prod><cProd>F" + QByteArray::number(numero) +
               "</cProd><cEAN>" + cEAN + "</cEAN><xProd>" + descricao +
               "</xProd><NCM>07133399</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>10</qCom><vUnCom>5.00</vUnCom>"
               "<vProd>50.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>50.00</vBC>"
               "<pICMS>12.00</pICMS><vICMS>6.00</vICMS></ICMS00></ICMS></imposto></det>";
    };
    // The key must agree with the fields of the note: state 31, March 2024, the issuer's CNPJ,
    // model 55, series 001 and number 000004321. Position 35 on holds the eight digits 00004321
    // used for cNF, and the last digit is cDV.
    const QByteArray chave = "31240312345678000195550010000043211000043210";
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe" +
           chave + "\"><ide><cUF>31</cUF><cNF>" + chave.mid(35, 8) +
           "</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod><serie>1</serie><nNF>4321</nNF>"
           "<dhEmi>2024-03-11T09:00:00-03:00</dhEmi><tpNF>1</tpNF><tpEmis>1</tpEmis><cDV>" +
           chave.right(1) +
           "</cDV></ide><emit><CNPJ>12345678000195</CNPJ>"
           "<xNome>DISTRIBUIDORA MINEIRA</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro>"
           "<cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><UF>MG</UF><CEP>30110000</CEP></enderEmit></emit>" +
           item(1, gtin, "FEIJAO CARIOCA") + item(2, "SEM GTIN", "FEIJAO PRETO") +
           "<total><ICMSTot><vBC>100.00</vBC><vICMS>12.00</vICMS><vProd>100.00</vProd><vNF>100.00</vNF></ICMSTot>"
           "</total><transp><modFrete>1</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>100.00</vPag></detPag>"
           "</pag></infNFe></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>" +
           chave +
           "</chNFe><dhRecbto>2024-03-11T09:01:00-03:00</dhRecbto><nProt>131240000000001</nProt>"
           "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
}

class NotaDoFornecedorNoSped : public GeradorDoSped {
protected:
    // Replaces the inherited set-up without calling it, so it has to start the program and log in
    // by itself. The rows and settings are written first, to be there when the program starts.
    void SetUp() override
    {
        Instala([](InstalacaoDeTeste& loja) {
            const int compra = loja.db.Insert("classificacao", {{"DESCRICAO", "COMPRA"}, {"TIPO_MOVIMENTO", 0}});
            const int dinheiro = loja.db.Insert("forma_pagto", {{"DESCRICAO", "DINHEIRO"}, {"FORMA_PAGTO", "0"}});
            const int grupo = loja.db.Insert("grupo", {{"DESCRICAO", "MERCEARIA"}});
            // Links the import's defaults to the rows just inserted, by the ids that Insert
            // returned.
            loja.Configurar({{"ID_CLASS_COMPRA", compra},
                             {"ID_FP_COMPRA", dinheiro},
                             {"GERAR_GTIN", "S"},
                             {"GRUPO_PADRAO", grupo}});
            // The supplier is on record beforehand, with a punctuated CNPJ where the note has bare
            // digits.
            loja.db.Insert("contato", {{"NOME", "DISTRIBUIDORA MINEIRA"},
                                       {"CNPJ_CPF", "12.345.678/0001-95"},
                                       {"UF_END", "MG"},
                                       {"CODCIDADE", "3106200"}});
        });
        Inicia();
        Entra();
    }

    // Imports the cash note and closes the purchase window without finalising the purchase, which
    // is enough for the note to appear in the EFD.
    void Importa()
    {
        operador.Menu("Compra de Mercadorias");
        operador.Menu("Importar arquivo XML NF-e");
        operador.EscolheArquivo(pasta.Gravar("nota.xml", NotaDoFornecedor()));
        // One round for each item of the note: neither product is on record, so each brings the
        // two questions and then the product window, which needs a sale price. Another item in the
        // note needs another round here.
        for (int item = 0; item < 2; ++item) {
            operador.Nao(); // not sought by hand
            operador.Sim(); // registered from the note
            operador.Preenche("PRECO_VENDA", "9");
            operador.Tecla(Qt::Key_F4);
        }
        operador.FechaJanela();
    }
};

TEST_F(NotaDoFornecedorNoSped, TheEntryCfopsTheRealGtinsAndTheNotesPaymentFreightAndSeriesAreWritten)
{
    Importa();
    Abre();
    operador.Preenche("De", "01/03/2024");
    operador.Preenche("à", "31/03/2024");
    // The only question is the missing accountant's: no entry note is named for an exit CFOP.
    const EfdLida efd = Gera("SPED ICMS/IPI (EFD)", "dados do contador");

    // SER, NUM_DOC, IND_PGTO in cash, IND_FRT by the recipient.
    EXPECT_THAT(efd.Campos("C100", {7, 8, 13, 17}), ElementsAre("1 4321 0 1"));
    // The supplier's 6102 is an interstate exit; the buyer's books take the matching entry, 2102.
    EXPECT_THAT(efd.Campos("C170", {11}), ElementsAre("2102", "2102"));
    // Both items share CST, CFOP and rate, so a single summary line covers them.
    EXPECT_THAT(efd.Campos("C190", {3}), ElementsAre("2102"));
    // The product saved without a bar code got the register's own code, which is no GTIN.
    EXPECT_THAT(efd.Campos("0200", {3, 4}), ElementsAre("FEIJAO CARIOCA " + gtin, "FEIJAO PRETO "));
    const Row semGtin = Db().SelectRow("select id, ean13 from produtos where descricao = 'FEIJAO PRETO'");
    // A product with id 2 would hold 0000000000002 as its code. That is why the 0200 record above
    // leaves the bar code field empty for it.
    EXPECT_EQ(semGtin["EAN13"].Text(), semGtin["ID"].Text().rightJustified(13, '0'));
}

/// The same supplier's note on credit (a boleto and its instalment), each item with its own freight: goods of 50,00
/// with IPI of 5,00 and freight of 20,00, and goods of 50,00 under substitution (6,60) with freight of 10,00.
QByteArray NotaAPrazo()
{
    QByteArray nota = NotaDoFornecedor();
    // Replaces the first occurrence only, so the order of the calls decides which item is changed.
    // The check names the text that was not found when the base note has changed.
    const auto troca = [&](const QByteArray& de, const QByteArray& para) {
        EXPECT_TRUE(nota.contains(de)) << de.toStdString();
        nota.replace(nota.indexOf(de), de.size(), para);
    };
    // Turns the first item into one with freight and IPI. The freight now stands between the value
    // and the taxes, so this text no longer matches there, and the same search further down
    // reaches the second item.
    troca("<vProd>50.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>50.00</vBC>"
          "<pICMS>12.00</pICMS><vICMS>6.00</vICMS></ICMS00></ICMS></imposto>",
          "<vProd>50.00</vProd><vFrete>20.00</vFrete></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
          "<vBC>50.00</vBC><pICMS>12.00</pICMS><vICMS>6.00</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib>"
          "<CST>50</CST><vBC>50.00</vBC><pIPI>10.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI></imposto>");
    troca("<CFOP>6102</CFOP>", "<CFOP>6102</CFOP>");
    // Substitution tax is 18 % of 70.00, so 12.60, less the item's own ICMS of 6.00, which leaves
    // 6.60.
    troca("<vProd>50.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>50.00</vBC>"
          "<pICMS>12.00</pICMS><vICMS>6.00</vICMS></ICMS00></ICMS></imposto>",
          "<vProd>50.00</vProd><vFrete>10.00</vFrete></prod><imposto><ICMS><ICMS10><orig>0</orig><CST>10</CST>"
          "<modBC>3</modBC><vBC>50.00</vBC><pICMS>12.00</pICMS><vICMS>6.00</vICMS><modBCST>4</modBCST>"
          "<vBCST>70.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>6.60</vICMSST></ICMS10></ICMS></imposto>");
    // Searches from the end to reach the second item, as both have the same CFOP text; 17 is the
    // length of that text.
    nota.replace(nota.lastIndexOf("<CFOP>6102</CFOP>"), 17, "<CFOP>6403</CFOP>");
    // The note's total is goods of 100.00, substitution tax of 6.60, freight of 30.00 and IPI of
    // 5.00, so 141.60. The single instalment and the payment below must carry the same amount.
    troca("<vBC>100.00</vBC><vICMS>12.00</vICMS><vProd>100.00</vProd><vNF>100.00</vNF>",
          "<vBC>100.00</vBC><vICMS>12.00</vICMS><vBCST>70.00</vBCST><vST>6.60</vST><vProd>100.00</vProd>"
          "<vFrete>30.00</vFrete><vIPI>5.00</vIPI><vNF>141.60</vNF>");
    troca("<transp><modFrete>1</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>100.00</vPag></detPag></pag>",
          "<transp><modFrete>0</modFrete></transp><cobr><fat><nFat>4321</nFat><vOrig>141.60</vOrig>"
          "<vLiq>141.60</vLiq></fat><dup><nDup>001</nDup><dVenc>2024-04-10</dVenc><vDup>141.60</vDup></dup></cobr>"
          "<pag><detPag><indPag>1</indPag><tPag>15</tPag><vPag>141.60</vPag></detPag></pag>");
    return nota;
}

// Imported, its products registered from it, its lines given the shop's own product and entry, finalised: the
// purchase is still the supplier's note, in what is owed and in both files, line by line.
TEST_F(NotaDoFornecedorNoSped, AnEditedNoteOnCreditIsBookedLineByLineAsItsSupplierGaveIt)
{
    const int mercearia = Db().Scalar("select id from grupo where descricao = 'MERCEARIA'").Int();
    // The id is fixed because the test types 30 in the payment field later.
    Db().Insert("forma_pagto", {{"ID", 30},
                                {"DESCRICAO", "BOLETO 30 DIAS"},
                                {"FORMA_PAGTO", "30"},
                                {"GERAR_CONTA", "S"},
                                {"QUANT_PAGTOS", 1}});
    operador.Menu("Compra de Mercadorias");
    operador.Menu("Importar arquivo XML NF-e");
    operador.EscolheArquivo(pasta.Gravar("nota.xml", NotaAPrazo()));
    // The same answers as in Importa, but the window stays open, since the purchase is edited and
    // finalised afterwards.
    for (int item = 0; item < 2; ++item) {
        operador.Nao();
        operador.Sim();
        // The register shows the note's goods, and none of the supplier's sale as the shop's.
        EXPECT_EQ(operador.Le("ALIQUOTA_ICMS"), "0,00");
        operador.Preenche("PRECO_VENDA", "9");
        operador.Tecla(Qt::Key_F4);
    }
    // The operation is the shop's purchase and not the supplier's "VENDA DE MERCADORIA".
    EXPECT_THAT(Linhas(Db(), "select natop from compras"), ElementsAre("Compra para comercialização (outra UF)"));
    // Each product gets the default group but no CFOP, rate, reduction or rate row taken from the
    // supplier's taxes.
    EXPECT_THAT(Linhas(Db(), "select grupo, cfop_interno, aliquota_icms, reducao_base, (select count(*) from "
                             "produto_aliquota a where a.idproduto = p.id) from produtos p order by id"),
                ElementsAre(QString("%1 null 0 null 0").arg(mercearia), QString("%1 null 0 null 0").arg(mercearia)));

    // The quantity is the note's: refused, and put back.
    operador.Tecla(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(operador.Titulo(), "Lançamento de Itens (Compras)");
    operador.Preenche("Quantidade", "8");
    operador.Tecla(Qt::Key_Tab);
    EXPECT_THAT(operador.Ok(), Contem("Não é permitido alterar \"Quantidade\" de um item importado"));
    EXPECT_EQ(operador.Le("Quantidade"), "10,000");
    // Amounts that the note states are held to it as well: the message quotes its 6.
    operador.Preenche("Valor ICMS", "1");
    operador.Tecla(Qt::Key_Tab);
    EXPECT_THAT(operador.Ok(), Contem("que diz 6"));
    // The entry and the product are the shop's: the first line enters as the second's product, under another entry.
    const QString segundo = Db().Scalar("select max(id) from produtos").Text();
    // Builds the text as the list shows it, code and name together, so the test need not repeat
    // the CFOP's name.
    const QString cfop = Db().Scalar("select cfcod || ' - ' || cfnome from cfop where cfcod = '2101'").Text();
    operador.Escolhe("CFOP", cfop);
    operador.Preenche("Cód. Produto", segundo);
    operador.Tecla(Qt::Key_Tab);
    operador.Tecla(Qt::Key_F2);
    // An empty message means that the line was accepted without complaint.
    EXPECT_EQ(operador.Mensagem(), "");
    operador.Clica("Excluir Item");
    EXPECT_THAT(operador.Ok(), Contem("Não é permitido excluir itens"));
    // The first line has the new product and CFOP but keeps the note's quantity, value, freight
    // and IPI. The second was not edited: its 2403 is the entry that answers the supplier's 6403.
    EXPECT_THAT(Linhas(Db(), "select idproduto, cfop, quantidade, valor_total, valor_frete, valor_ipi, valor_icms_st "
                             "from compras_itens order by id"),
                ElementsAre(segundo + " 2101 10 50 20 5 0", segundo + " 2403 10 50 10 0 6,6"));
    // How the shop pays is its own too.
    operador.Preenche("ID_FORMAPAG", "30");
    operador.Tecla(Qt::Key_F8);
    operador.Sim();
    EXPECT_EQ(operador.Ok(), "Lançamento fechado com sucesso!!!");
    // The debt is the note's full total, with freight, IPI and substitution tax, and not just the
    // goods' 100.00.
    EXPECT_EQ(Db().Scalar("select sum(valor_conta) from contas where tipo = 1").Money(), Currency(141.6));
    EXPECT_EQ(Db().Scalar("select valor_total from compras").Money(), Currency(141.6));
    operador.FechaJanela();

    Abre();
    operador.Preenche("De", "01/03/2024");
    operador.Preenche("à", "31/03/2024");
    const EfdLida efd = Gera("SPED ICMS/IPI (EFD)", "dados do contador");
    // VL_DOC, IND_PGTO on credit, VL_MERC, IND_FRT by the issuer, VL_FRT, the ST and the IPI.
    EXPECT_THAT(efd.Campos("C100", {12, 13, 16, 17, 18, 24, 25}), ElementsAre("141,60 1 100,00 0 30,00 6,60 5,00"));
    // Quantity, value, CFOP, substitution tax and IPI of each line. The tax amounts stay with the
    // line that bore them and are not shared between the two.
    EXPECT_THAT(efd.Campos("C170", {5, 7, 11, 18, 24}),
                ElementsAre("10,00000 50,00 2101 0,00 5,00", "10,00000 50,00 2403 6,60 0,00"));
    // The other state's ICMS at 12 % is the note's, line by line and in each entry's summary.
    EXPECT_THAT(Linhas(Db(), "select cst, base_icms, aliq_icms, valor_icms from compras_itens order by id"),
                ElementsAre("000 50 12 6", "010 50 12 6"));
    // The CST joins the note's origin digit and its tax code: 0 and 10 give 010.
    EXPECT_THAT(efd.Campos("C170", {10, 13, 14, 15}), ElementsAre("000 50,00 12,00 6,00", "010 50,00 12,00 6,00"));
    // Each entry bears its own freight: 50 + 20 + 5, and 50 + 10 + 6,60.
    EXPECT_THAT(efd.Campos("C190", {3, 5, 9, 11}), ElementsAre("2101 75,00 0,00 5,00", "2403 66,60 6,60 0,00"));
    // CST and CFOP differ, so the note has two summary lines. Their operation values above, 75,00
    // and 66,60, add up to the document's 141,60.
    EXPECT_THAT(efd.Campos("C190", {2, 4, 6, 7}), ElementsAre("000 12,00 50,00 6,00", "010 12,00 50,00 6,00"));
    // An empty prefix brings every record. The file is put together again in Latin-1 and checked
    // against the layout's rules, where an empty report means that no rule was broken.
    const QByteArray icms = efd.Linhas("").join('\n').toLatin1();
    EXPECT_EQ(regras::Relatar(regras::Validar(regras::Leiaute::EfdIcmsIpi, icms)), "");

    // The contributions file can also summarise notes; this choice makes it write them by
    // document, without which there would be no C100 to compare.
    Configura([&] {
        operador.Escolhe("Indicador do critério de escrituração e apuração",
                         "9 - Escrituração detalhada, com base nos registros dos Blocos A, C, D e F");
        operador.Escolhe("Apuração das notas e cupons no Bloco C (C010)",
                         "2 - Por documento (Registros C100, C170 e C400)");
    });
    const EfdLida contribuicoes = Gera("SPED Pis/Cofins (Contribuição)", "dados do contador");
    // The second file must give the same total and the same payment on credit as the first.
    EXPECT_THAT(contribuicoes.Campos("C100", {12, 13}), ElementsAre("141,60 1"));
}

} // namespace
} // namespace velvora::test
