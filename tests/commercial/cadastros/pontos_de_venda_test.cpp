/*
 * Covers the cash desks and the steps around a sale: loading a desk's printer data into ctx.paf,
 * keeping the port settings, checking a product and recording the day's stock. PontosDeVenda works
 * on the shared context, so the order of calls matters: a loaded desk or a changed setting stays
 * there for the next call. VerificaDadosProduto and AtualizaEstoquedoDia are free functions that
 * take the same context.
 */
#include "commercial/cadastros/pontos_de_venda.h"

#include "commercial/cadastros/frente_de_loja.h"
#include "data/digest.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

struct PontosDeVendaTest : TesteComBanco {
    PontosDeVenda pontos{ctx};
};

TEST_F(PontosDeVendaTest, ADesksPrinterIsLoadedIntoTheContext)
{
    pontos.Dados_PDV();
    // Desk 001 has a date without a time, and desk 002 a time without a date.
    pontos.CdsPDV.Append(
        {{"CAIXA", "001"}, {"SERIAL_ECF", "S1"}, {"MODELO_ECF", "M1"}, {"DATA_SB", QDate(2016, 2, 1)}});
    pontos.CdsPDV.Append({{"CAIXA", "002"}, {"MODELO_ECF", "M2"}, {"HORA_SB", QTime(8, 0)}});
    GravaDados(pontos.CdsPDV);

    EXPECT_TRUE(pontos.RetornaDadosImpressora("001"));
    // A missing time counts as midnight, giving eight digits of date and six zeros.
    EXPECT_EQ(ctx.paf.pDataSP + ctx.paf.pHoraSP, "20160201000000");
    EXPECT_TRUE(pontos.RetornaDadosImpressora("002"));
    // Without a date the time is dropped too: all 14 places are blank in spite of the 8:00.
    EXPECT_EQ(ctx.paf.pDataSP + ctx.paf.pHoraSP, QString(14, ' '));
    EXPECT_FALSE(pontos.RetornaDadosImpressora("003"));
    EXPECT_EQ(pontos.RetornaModeloECF("S1"), "M1");
    // An unknown serial number still gives a model, that of desk 002, the last one loaded.
    EXPECT_EQ(pontos.RetornaModeloECF("desconhecido"), "M2");

    pontos.GravaPDVNaoSincronizado();
    EXPECT_EQ(db.Scalar("select list(sincronizado) from dados_pdv"), "N,N");
}

TEST_F(PontosDeVendaTest, ThePortSettingsKeepASingleRow)
{
    ctx.paf.gHardFlowECF = true;
    for (const char* serie : {"PRIMEIRA", "SEGUNDA"}) {
        ctx.paf.gSerial = serie;
        pontos.GravaConfigECFBanco();
    }
    // The second save replaces the first, and the flags are stored as 1 and 0.
    EXPECT_EQ(db.Scalar("select list(numserie || hardflow || softflow) from config_pdv"), "SEGUNDA10");
    EXPECT_EQ(pontos.RetornaSerialECF(1, relogio.DataAtual()), "SEGUNDA");
}

TEST_F(PontosDeVendaTest, AProductIsCheckedBeforeItIsSold)
{
    // The number is how many warnings to expect. The last product lacks both taxation and price
    // and gets two, so the check does not stop at the first problem.
    const std::pair<Params, int> casos[] = {
        {{{"TRIBUTACAO", 2}, {"ALIQUOTA_ICMS", 18}, {"PRECO_VENDA", 1}}, 0},
        {{{"TRIBUTACAO", 0}, {"PRECO_VENDA", 1}}, 0},
        {{{"TRIBUTACAO", 4}, {"PRECO_VENDA", 1}}, 1},
        {{{"TRIBUTACAO", Value()}}, 2},
    };
    for (const auto& [produto, avisos] : casos) {
        const Row linha =
            db.SelectRow("select * from produtos where id = :id", {{"id", db.Insert("produtos", produto)}});
        EXPECT_EQ(VerificaDadosProduto(ctx, linha), avisos == 0);
        // Recolher also empties the list, so each case counts only its own warnings.
        EXPECT_EQ(prompts.Recolher().size(), avisos);
    }
}

TEST_F(PontosDeVendaTest, TheDaysStockCoversControlledProductsAndTheirComponents)
{
    const auto produto = [&](const char* controlar, const char* combustivel, int tipo) {
        const int id =
            db.Insert("produtos", {{"CONTROLAR_ESTOQUE", controlar}, {"COMBUSTIVEL", combustivel}, {"TIPOPROD", tipo}});
        db.Insert("estoque", {{"IDPRODUTO", id}, {"IDEMPRESA", ctx.IdEmpresaAtual}, {"QUANTIDADE", 7}});
        return id;
    };
    // The ids follow the order of creation: the kit is 1 and its component 2, then come an
    // uncontrolled product and a fuel.
    const int kit = produto("S", "N", 1);
    db.Insert("produto_composto", {{"ID", kit}, {"ID_PRODUTO", produto("N", "N", 0)}});
    produto("N", "N", 0);
    produto("S", "S", 0);
    db.Insert("dados_tecnicos", {});

    AtualizaEstoquedoDia(ctx, {QDate(2024, 3, 14), QTime(22, 0)});
    // The component does not control stock itself and is covered only through its kit. The fuel is
    // left out although it is marked as controlled.
    EXPECT_EQ(db.Scalar("select list(idproduto) from estoque where estoque_dia = 7"), "1,2");
    const Row tecnicos = db.SelectRow("select * from dados_tecnicos");
    EXPECT_EQ(tecnicos["DATA_ESTOQUE"], QDate(2024, 3, 14));
    // The digest covers the row's contents, so it has to be renewed together with the new stock
    // date.
    EXPECT_TRUE(DigestMatches(tecnicos));
}

} // namespace
} // namespace velvora::test
