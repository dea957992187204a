/*
 * Finds or makes the row of `produtos` that stands for one colour and size of a product.
 * ClonarProdutoCodTamanho reads the source row, looks for a variant with the same description and
 * reference, and only without one inserts a copy with its dependent rows, all in one transaction.
 * Copied rows go through CopiaDe, which takes the replaced columns from its caller and the rest
 * from the source.
 */
#include "commercial/cadastros/grade_de_produtos.h"

#include "commercial/cadastros/dm_produtos.h"
#include "data/table.h"
#include "data/transaction.h"

namespace velvora {

namespace {

// The tables whose rows belong to a product, with the column that names it.
constexpr std::pair<const char*, const char*> tabelasDoProduto[] = {
    {"produto_aliquota", "IDPRODUTO"},
    {"produto_fornecedor", "IDPRODUTO"},
    {"tabela_comissao", "IDPRODUTO"},
    {"produto_composto", "ID"},
};

// Every column of the row but its ID, with `trocas` in place of the columns that they name.
Params CopiaDe(const Row& linha, Params trocas)
{
    // Names are compared as written, so `trocas` must spell a column as the row does, in capitals.
    // An ID comes in only through `trocas`, as for produto_composto, whose ID names the product.
    for (const Field& campo : linha.Fields()) {
        if (campo.name != "ID" && std::ranges::find(trocas, campo.name, &Param::name) == trocas.end())
            trocas.push_back({campo.name, linha[campo.name]});
    }
    return trocas;
}

// A null colour or size counts as 0 and a null reference as empty. The source product itself is
// found when it already has the colour and size asked for.
int ProcuraVariante(Connection& db, const Row& produto, int idCor, int idTamanho)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    const QString sql = "select id from produtos where descricao = :descricao"
                        " and coalesce(referencia, '') = :referencia"
                        " and coalesce(id_cor, 0) = :cor and coalesce(id_tamanho, 0) = :tamanho order by id + 0";
    const Params variante{{"descricao", produto["DESCRICAO"]},
                          {"referencia", produto["REFERENCIA"].Text()},
                          {"cor", idCor},
                          {"tamanho", idTamanho}};
    return db.Scalar(sql, variante).Int();
}

void CopiaDependentes(Connection& db, int origem, int copia)
{
    for (const auto& [tabela, coluna] : tabelasDoProduto) {
        for (const Row& linha : db.Select(Table::Named(tabela).SelectSql({{coluna, origem}})))
            db.Insert(tabela, CopiaDe(linha, {{coluna, copia}}));
    }
    // Stock is not copied: the new product starts with a row of quantity 0 in each company.
    for (const Row& empresa : db.Select("select id from empresa"))
        db.Insert("estoque", {{"IDPRODUTO", copia}, {"IDEMPRESA", empresa["ID"]}, {"QUANTIDADE", 0}});
}

} // namespace

// Compares without the coalesce of ProcuraVariante, so a null colour or size does not match 0
// here.
bool VerificaProdutoGrade(Connection& db, int idProduto, int idCor, int idTamanho)
{
    return db.Exists("select id from produtos where id = :id and id_cor = :cor and id_tamanho = :tamanho",
                     {{"id", idProduto}, {"cor", idCor}, {"tamanho", idTamanho}});
}

int ClonarProdutoCodTamanho(Connection& db, int idProduto, int idCor, int idTamanho)
{
    const Row produto = db.SelectRow("select * from produtos where id = :id", {{"id", idProduto}});
    if (!produto.Exists())
        return 0;
    if (const int existente = ProcuraVariante(db, produto, idCor, idTamanho))
        return existente;

    Transaction transacao(db);
    // Drawn before the insert, since the bar code is made from it and the dependent rows refer to
    // it.
    const int id = db.ProximoID("PRODUTOS");
    db.Insert("produtos", CopiaDe(produto, {{"ID", id},
                                            {"ID_COR", idCor},
                                            {"ID_TAMANHO", idTamanho},
                                            {"EAN13", CodigoDeBarrasInterno(id)},
                                            {"DUN14", Value()},
                                            {"ESTOQUE", 0},
                                            {"SINCRONIZADO", "N"}}));
    CopiaDependentes(db, idProduto, id);
    transacao.Commit();
    return id;
}

} // namespace velvora
