/*
 * Drives the SEF2 window as an operator would and checks the file it writes against sums taken
 * straight from the database. GeraFevereiro fills in the period, picks the content and reads the
 * file back; Coluna and Soma turn one field of a register into a total, and SomaDosItens computes
 * the matching figure in SQL. The first test compares both contents with the books and with each
 * other. The other two cover the stored profile and a period whose end comes before its start.
 */
#include "base/arquivos.h"
#include "base/numeros.h"
#include "sample_db/mes_de_negocios.h"
#include "support/app/programa.h"
#include "support/sped/arquivo_lido.h"

namespace velvora {
namespace {

using test::Contem;
using testing::ElementsAre;

class JanelaSEF2 : public test::TesteDoPrograma {
protected:
    // The window must already be open. It stays open afterwards, so a test can call this again
    // with another content; the file has the same name each time, but the returned object keeps
    // its own reading of it.
    test::ArquivoSpedLido GeraFevereiro(const QString& conteudo)
    {
        operador.Preenche("De", "01/02/2024");
        operador.Preenche("à", "29/02/2024");
        operador.Escolhe("Tabela Conteúdo do Arquivo-texto", conteudo);
        operador.Clica("Gerar o arquivo");
        EXPECT_THAT(operador.Ok(), Contem("sucesso"));
        test::ArquivoSpedLido lido(pasta.Caminho("sef2.txt"));
        EXPECT_EQ(lido.Divergencias(), QStringList());
        return lido;
    }

    /// Counted from the register's code, which is field 1.
    static QStringList Coluna(const test::ArquivoSpedLido& lido, const QString& registro, int campo)
    {
        // Lines begin with a separator, so section 0 is empty: in "|E025|115,33|1102|" field 2 is
        // 115,33.
        QStringList valores;
        for (const QString& linha : lido.Linhas(registro))
            valores << linha.section('|', campo, campo);
        return valores;
    }

    static Currency Soma(const QStringList& valores)
    {
        Currency soma;
        for (const QString& valor : valores)
            soma += ParaCurrency(valor);
        return soma;
    }

    /// The sales that the file declares: the coupons, and the authorised goods notes.
    static constexpr char vendas[] = "(d.coo > 0 or (d.numero_doc <> '' and d.status_nfe = '100' and exists (select 1 "
                                     "from classificacao x where x.id = d.id_classificacao and "
                                     "x.apropriar_icms_ap = 'N')))";

    /// Of February's purchases and fiscal sales, over the items that were not cancelled.
    Currency SomaDosItens(const QString& coluna)
    {
        // Each item is rounded to cents before the sum, as amounts in the file are. Two items of
        // 0,014 give 0,02 this way, while rounding their sum would give 0,03.
        const QString soma = QString("select sum(cast(i.%1 as numeric(15, 2))) from ").arg(coluna);
        const QString validos = " and d.cancelado = 'N' and d.confirmada = 'S'";
        // Purchases count by purchase date and sales by delivery date. The condition looks at the
        // month alone, so the sample must not hold February of a second year.
        return Db().Scalar(soma +
                           "compras d join compras_itens i on i.idcompra = d.id where d.nota <> '' and "
                           "extract(month from d.data_compra) = 2" +
                           validos)
                   .Money() +
               Db().Scalar(soma + "pedido d join pedido_itens i on i.idpedido = d.id where " + QString(vendas) +
                           " and i.cancelado = 'N' and extract(month from d.data_entrega) = 2" + validos)
                   .Money();
    }
};

TEST_F(JanelaSEF2, BothContentsAgreeWithTheBooks)
{
    amostra::CriaMesFiscal(Ctx());
    // Cancels about one sale item in seven, so that a file which still counted them would differ
    // from the books.
    Db().Execute("update pedido_itens set cancelado = 'S' where mod(id, 7) = 0");
    Db().Execute("update empresa set cnpj_cpf = '11.222.333/0001-81'");
    operador.Menu("SEF2");

    const auto lancamentos = GeraFevereiro("20 -(SEF2)  Lançamentos de operações e resultados fiscais");
    EXPECT_THAT(lancamentos.Linhas("0000"), ElementsAre(Contem("|11222333000181|")));
    // Keeps the comparisons from passing on an empty month, where both sides would be zero.
    EXPECT_GT(SomaDosItens("valor_total"), 0);
    EXPECT_EQ(Soma(Coluna(lancamentos, "E025", 5)), SomaDosItens("base_icms"));
    // A document's ST is its items', or its own when none of them holds any.
    const QString st = "select sum(iif(itens = 0, nota, itens)) from (select d.valor_icms_st nota, "
                       "coalesce(sum(i.valor_icms_st), 0) itens from %1 d join %1_itens i on i.%2 = d.id where "
                       "i.cancelado is distinct from 'S' and d.cancelado = 'N' and %3 and "
                       "extract(month from d.%4) = 2 group by d.id, d.valor_icms_st)";
    // The table name fills two places in the query, the document and its items. A null item flag
    // counts as not cancelled there.
    EXPECT_EQ(Soma(Coluna(lancamentos, "E025", 9)),
              Db().Scalar(st.arg("compras", "idcompra", "d.nota <> ''", "data_compra")).Money() +
                  Db().Scalar(st.arg("pedido", "idpedido", vendas, "data_entrega")).Money());
    // Each entry is the sum of its shares.
    Currency lancado, dasParcelas;
    // The prefix takes in E020 and E025 in file order, where the shares follow their entry. Each
    // E020 therefore closes the one before it; the first compares zero with zero.
    for (const QString& linha : lancamentos.Linhas("E02")) {
        if (linha.startsWith("|E020|")) {
            EXPECT_EQ(lancado, dasParcelas);
            lancado = ParaCurrency(linha.section('|', 16, 16));
            dasParcelas = 0;
        } else {
            dasParcelas += ParaCurrency(linha.section('|', 2, 2));
        }
    }
    // No E020 follows the last entry, so it is checked after the loop.
    EXPECT_EQ(lancado, dasParcelas);
    EXPECT_EQ(lancamentos.Linhas("C") + lancamentos.Linhas("E06") + lancamentos.Linhas("E08"), QStringList());

    const auto extrato = GeraFevereiro("91 -(eDOC)  Extrato de documentos fiscais");
    // The items are their document's goods less its discount.
    EXPECT_EQ(Soma(Coluna(extrato, "C300", 9)), Soma(Coluna(extrato, "C020", 17)) - Soma(Coluna(extrato, "C020", 15)));
    // Both contents must cover the same documents, one C020 for each E020.
    EXPECT_EQ(extrato.Linhas("C020").size(), lancamentos.Linhas("E020").size());
    EXPECT_EQ(extrato.Linhas("E") + extrato.Linhas("0025"), QStringList());

    // The product and participant tables must list exactly the codes that the documents use. Only
    // the used codes have their duplicates removed, so a repeated or unused table row fails.
    for (const auto& [tabela, registro, campo] : {std::tuple{"0200", "C300", 3}, {"0150", "C020", 4}}) {
        QStringList usados = Coluna(extrato, registro, campo);
        usados.removeDuplicates();
        EXPECT_THAT(Coluna(extrato, tabela, 2), testing::UnorderedElementsAreArray(usados));
    }
}

TEST_F(JanelaSEF2, TheProfileReachesTheFileAndOutlivesTheWindow)
{
    const QString iss = "Indicador de exigibilidade da escrituração do ISS:";
    const QString integral = "2- Sim, com regime integral de escrituração e apuração do imposto";
    operador.Menu("SEF2");
    // One indicator to a row keeps the window as narrow as its longest caption.
    EXPECT_LT(operador.JanelaDoTopo()->width(), 800);
    operador.Escolhe(iss, integral);
    operador.Clica("Salva as configurações");
    // Closing and reopening the window shows that the choice was stored and not just left in the
    // control.
    operador.FechaJanela();

    operador.Menu("SEF2");
    EXPECT_EQ(operador.Le(iss), integral);
    // The whole register is compared, so the indicators that the test leaves alone are pinned as
    // well.
    EXPECT_THAT(GeraFevereiro("91 -(eDOC)  Extrato de documentos fiscais").Linhas("0030"),
                ElementsAre("|0030|0|5|2|2|1|1|1|1|1|9|1|1|0|1|1|1|1|"));
}

TEST_F(JanelaSEF2, AReversedPeriodWritesNothing)
{
    operador.Menu("SEF2");
    // Only the end date is changed; the test relies on the window opening with a start date later
    // than this.
    operador.Preenche("à", "01/01/2020");
    operador.Clica("Gerar o arquivo");
    EXPECT_THAT(operador.Ok(), testing::Not(Contem("sucesso")));
    EXPECT_FALSE(QFile::exists(pasta.Caminho("sef2.txt")));
}

} // namespace
} // namespace velvora
