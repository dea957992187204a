/*
 * Runs the registration queries and the product cloning against a test database. Rows are stored
 * first, by db.Insert() or by appending to a dataset and calling GravaDados(); a Dados_ method
 * then reloads a dataset with its filters, and the test looks at what is left. Cloning is checked
 * directly in the tables it has to fill.
 */
#include "commercial/cadastros/cadastros.h"

#include "commercial/cadastros/grade_de_produtos.h"
#include "data/digest.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

struct CadastrosTest : TesteComBanco {
    // Built from the ctx of the base class, which is initialised before this member.
    Cadastros cadastros{ctx};
};

TEST_F(CadastrosTest, TheAgendaFiltersByPeriodEmployeeAndState)
{
    const QDate hoje = relogio.DataAtual();
    ClientDataSet& agenda = cadastros.CdsAgenda;
    agenda.OpenEmpty();
    // Date, time and state are left out, so these rows rely on defaults: today, the clock's 10:30
    // and not concluded.
    agenda.Append({{"IDFUNC", 1}});
    agenda.Append({{"IDFUNC", 2}});
    agenda.Append({{"IDFUNC", 2}, {"CONCLUIDO", "S"}});
    agenda.Append({{"IDFUNC", 2}, {"DATA", hoje.addDays(1)}});
    GravaDados(agenda);

    // Employee 0 means no filter by employee. Of the four rows one is concluded and one is for
    // tomorrow, which leaves two.
    cadastros.Dados_Agenda(0, hoje, hoje, "não");
    EXPECT_EQ(agenda.RecordCount(), 2);
    EXPECT_EQ(agenda.DisplayText("HORA"), "10:30");
    // The period includes both ends, but tomorrow's entry is still open, so just the concluded one
    // remains.
    cadastros.Dados_Agenda(2, hoje, hoje.addDays(1), "Sim");
    EXPECT_EQ(agenda.RecordCount(), 1);
}

TEST_F(CadastrosTest, ClassificationsAreListedByMovementOrFoundById)
{
    using enum MovimentoDaClassificacao;
    const int compra = db.Insert("classificacao", {{"DESCRICAO", "C"}, {"TIPO_MOVIMENTO", Entrada}});
    db.Insert("classificacao", {{"DESCRICAO", "B"}, {"TIPO_MOVIMENTO", Saida}, {"EXIBE_LISTA", "S"}});
    db.Insert("classificacao", {{"DESCRICAO", "A"}, {"TIPO_MOVIMENTO", Saida}, {"EXIBE_LISTA", "N"}});
    const auto listadas = [&](MovimentoDaClassificacao movimento, int id, bool daLista) {
        cadastros.Dados_PedidoClassificacao(movimento, id, daLista);
        // Joining the names in row order checks the sorting too: inserted as C, B, A, they must
        // come back as ABC.
        QString nomes;
        for (const Row& linha : cadastros.CdsPedidoClass.Rows())
            nomes += linha["DESCRICAO"].Text();
        return nomes;
    };
    EXPECT_EQ(listadas(Todos, 0, false), "ABC");
    EXPECT_EQ(listadas(Saida, 0, false), "AB");
    EXPECT_EQ(listadas(Saida, 0, true), "B");
    // An id overrides the other filters: C is an inward classification, yet it is found while
    // outward ones from the list are asked for.
    EXPECT_EQ(listadas(Saida, compra, true), "C");
}

TEST_F(CadastrosTest, OnlyActiveMasterAccountsAreOffered)
{
    cadastros.Dados_PlanoConta();
    cadastros.CdsPlanoConta.Append({{"TIPO_CONTA", "M"}});
    // Fails on ATIVO alone, as the row below fails on its type. The first row sets no ATIVO and
    // counts as active.
    cadastros.CdsPlanoConta.Append({{"TIPO_CONTA", "M"}, {"ATIVO", "F"}});
    cadastros.CdsPlanoConta.Append({{"TIPO_CONTA", "D"}});
    GravaDados(cadastros.CdsPlanoConta);
    cadastros.Dados_PNMaster();
    EXPECT_EQ(cadastros.CdsPNMaster.RecordCount(), 1);
}

TEST_F(CadastrosTest, AProductIsClonedOnceForEachColourAndSize)
{
    const int camisa =
        db.Insert("produtos", {{"DESCRICAO", "CAMISA"}, {"EAN13", "789"}, {"ESTOQUE", 5}, {"PRECO_VENDA", 50}});
    db.Insert("produto_aliquota", {{"IDPRODUTO", camisa}, {"UF", "RJ"}});
    // The inner insert creates the button first, because its id is needed as the component of the
    // shirt.
    db.Insert("produto_composto", {{"ID", camisa}, {"ID_PRODUTO", db.Insert("produtos", {{"DESCRICAO", "BOTÃO"}})}});
    cadastros.Dados_TabelaComissao(camisa);
    cadastros.CdsTabelaComissao.Append({{"COMISSAO", 2}});
    GravaDados(cadastros.CdsTabelaComissao);

    const int azul = ClonarProdutoCodTamanho(db, camisa, 4, 40);
    const Row copia = db.SelectRow("select * from produtos where id = :id", {{"id", azul}});
    EXPECT_EQ(copia["PRECO_VENDA"], 50);
    // Price is copied, but stock starts at zero and the barcode 789 is replaced, since the clone
    // is a separate article.
    EXPECT_EQ(copia["ESTOQUE"], 0);
    EXPECT_EQ(copia["EAN13"], "0000000000003");
    EXPECT_TRUE(DigestMatches(copia));
    EXPECT_TRUE(VerificaProdutoGrade(db, azul, 4, 40));
    // The tables are joined without a link between them, so a row comes back only if all four hold
    // one for the clone.
    EXPECT_TRUE(db.Exists("select 1 from produto_aliquota a, produto_composto c, tabela_comissao t, estoque e where"
                          " a.idproduto = :id and c.id = :id and t.idproduto = :id and e.idproduto = :id",
                          {{"id", azul}}));

    // Repeating a colour and size returns the existing clone, a new size creates another, and an
    // unknown product gives 0.
    EXPECT_EQ(ClonarProdutoCodTamanho(db, camisa, 4, 40), azul);
    EXPECT_GT(ClonarProdutoCodTamanho(db, camisa, 4, 42), azul);
    EXPECT_EQ(ClonarProdutoCodTamanho(db, 99, 4, 40), 0);
}

} // namespace
} // namespace velvora::test
