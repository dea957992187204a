/*
 * Builds a small product database in the old layout, runs the import twice and compares what
 * reached the new tables. The first run finds no old database and must fail with the connection
 * message; the second follows CriaBancoAntigo() and must bring in two of its three products. The
 * queries then look for traces of the refused one and check the digests of the stored rows.
 */
#include "commercial/estoque/importacao_r15.h"
#include "data/digest.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora {
namespace {

using test::Contem;

class ImportacaoR15 : public test::TesteComBanco {
protected:
    void CriaBancoAntigo()
    {
        Connection antigo({instalacao.Caminho("Dados/BASE.GDB")}, Connection::Mode::CreateEmpty);
        antigo.ExecuteDirect(
            "create table c000025 (codigo varchar(6), produto varchar(120) character set win1252, unidade varchar(3),"
            " codbarra varchar(14), qtde_embalagem numeric(15,3), comissao numeric(15,2), precovenda numeric(15,2),"
            " precocusto numeric(15,2), codgrupo varchar(6), codsubgrupo varchar(6), margem_minima numeric(15,2),"
            " referencia varchar(20), ncm varchar(10), iat char(1), ippt char(1), cst varchar(3),"
            " aliquota numeric(15,2), csosn varchar(5), codaliquota varchar(6), margem_agregada numeric(15,2),"
            " classificacao_fiscal varchar(10))");
        antigo.ExecuteDirect(
            "create table c000100 (codproduto varchar(6), codfilial varchar(6), estoque_atual numeric(15,3))");

        antigo.Execute("insert into c000025 (codigo, produto, precovenda, ncm, cst, aliquota)"
                       " values ('000010', 'AÇÚCAR', 4.59, '2106.90.10', '000', 18)");
        // The name fills the source column's 120 characters; the test expects this product to be
        // the one refused.
        antigo.Execute("insert into c000025 (codigo, produto) values ('000020', rpad('', 120, 'X'))");
        antigo.Execute("insert into c000025 (codigo, produto, codgrupo, classificacao_fiscal, csosn, codaliquota)"
                       " values ('000030', 'SAL', '000007', '2501.00.20', '500', '5.405')");
        antigo.Execute("insert into c000100 values ('000010', '000001', 12.5)");
        // A second branch's stock: the expected 12.5 shows that this 99 is neither added nor taken
        // instead.
        antigo.Execute("insert into c000100 values ('000010', '000002', 99)");
    }

    void Importa() { ProcessaImportacaoProdutosTRUVEM(ctx); }
};

TEST_F(ImportacaoR15, AProductThatFailsIsLeftOutWholeAndNamed)
{
    EXPECT_THAT(test::MensagemLancada([&] { Importa(); }), Contem("conexão com o Banco de dados R15"));
    CriaBancoAntigo();
    EXPECT_THAT(test::MensagemLancada([&] { Importa(); }), Contem("Não importados: 1.\nProduto 000020: "));

    QList<QList<Value>> importados;
    // Starting from the tax rows with left joins makes a rate left behind by product 000020 show
    // up as an extra row.
    for (const Row& linha :
         db.Select("select p.descricao, p.codigo_ncm, p.grupo, p.preco_venda, e.quantidade, a.uf, a.cfop, a.csosn"
                   " from produto_aliquota a left join produtos p on p.id = a.idproduto"
                   " left join estoque e on e.idproduto = p.id order by a.id"))
        importados << linha.Values();
    // The NCM loses its dots, and SAL, without ncm, gets it from classificacao_fiscal. Group
    // 000007 becomes 7 and a missing group 1; a missing price stays null while missing stock reads
    // 0. CSOSN 500 goes with CFOP 5405, a missing one becomes 102 with 5102.
    EXPECT_EQ(importados, (QList<QList<Value>>{{"AÇÚCAR", "21069010", 1, 4.59, 12.5, "SP", "5102", "102"},
                                               {"SAL", "25010020", 7, {}, 0, "SP", "5405", "500"}}));
    for (const Row& produto : db.Select("select * from produtos"))
        EXPECT_TRUE(DigestMatches(produto));
}

} // namespace
} // namespace velvora
