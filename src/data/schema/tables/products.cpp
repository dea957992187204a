// Products, what describes them, and their stock.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

// Both flags are required and default to "T", the active half of the "T"/"F" pair, so a row
// inserted without them starts out active.
Table Grupo()
{
    const std::vector<Column> columns{
        Id(),
        Text("DESCRICAO", 20),
        Flag("ATIVO").Required().Default("T"),
        Flag("ATIVO_VENDA").Required().Default("T"),
    };
    return {"GRUPO", columns};
}

// IDGRUPO is required, so a subgroup can't be stored without a group. The index on it serves the
// list of one group's subgroups. TIPO has neither a default nor Required, so readers must expect
// null.
Table Subgrupo()
{
    const std::vector<Column> columns{
        Id(),
        Integer("IDGRUPO").Required().KeptWith("GRUPO"),
        Text("DESCRICAO", 20),
        Flag("ATIVO").Required().Default("T"),
        Integer("TIPO"),
    };
    return {"SUBGRUPO", columns, {On({"IDGRUPO"})}};
}

Table ProdutoCores()
{
    const std::vector<Column> columns{
        Id(),
        Text("NOME", 30),
    };
    return {"PRODUTO_CORES", columns};
}

Table ProdutoTamanho()
{
    const std::vector<Column> columns{
        Id(),
        Integer("NUMERO"),
        Float("METRAGEM"),
    };
    return {"PRODUTO_TAMANHO", columns};
}

// Apart from the generated ID, DESCRICAO and CODIGO_NCM are required here without a default, so an
// insert has to supply both. The flags use two alphabets: ATIVO starts as "T", whereas
// CONTROLAR_ESTOQUE starts as "S" and FRACIONADO as "N", so a filter must compare with the letter
// of its own column. GARANTIA has no default and can be null.
Table Produtos()
{
    const std::vector<Column> columns{
        Id(),
        Text("DESCRICAO", 90).Required(),
        Text("REFERENCIA", 20),
        Text("EAN13", 14),
        Text("DUN14", 14),
        Integer("GRUPO").Refers("GRUPO"),
        Integer("SUBGRUPO").Refers("SUBGRUPO"),
        Text("UNIDADE", 3),
        Float("QUANT_CAIXA"),
        Float("ALIQUOTA_ICMS"),
        Float("ALIQUOTA_IPI"),
        Float("ESTOQUE"),
        Float("PRECO_COMPRA"),
        Float("PRECO_VENDA"),
        Integer("TIPOPROD").Default(0),
        Float("PERC_DESC"),
        Float("PERC_COM"),
        Flag("ATIVO").Required().Default("T"),
        Integer("TIPO_PRODUTO"),
        Float("MARGEM_LUCRO"),
        Flag("CONTROLAR_ESTOQUE").Default("S"),
        Integer("TRIBUTACAO"),
        Flag("FRACIONADO").Default("N"),
        Text("CODIGO_NCM", 8).Required(),
        Float("REDUCAO_BASE"),
        Flag("EDITA_DESC_PED").Required().Default("N"),
        Digest(),
        Flag("GARANTIA"),
        Integer("GARANTIA_MESES"),
        Timestamp("DATA_ESTOQUE"),
        Timestamp("HORA_ESTOQUE"),
        Flag("COMBUSTIVEL").Default("N"),
        Text("IPPT", 1),
        Text("IAT", 1),
        Float("MVA"),
        Float("ALIQUOTA_PIS"),
        Float("ALIQUOTA_COFINS"),
        Synchronised(),
        Integer("EXCECAO_NCM").Default(0),
        Text("INDICEA", 4),
        Text("CST_INTERNO", 3),
        Text("CFOP_INTERNO", 4),
        Flag("BENS_CONSUMO").Required().Default("N"),
        Flag("PROD_COMPONENTE").Required().Default("N"),
        Integer("IDPRODPRINCIPAL"),
        Text("PROD_FINALIDADE", 250),
        Integer("VIDAUTIL_MESES"),
        Text("COD_CEST", 7),
        Flag("PESAVEL").Default("N"),
        Text("CST_PIS", 2),
        Text("CST_COFINS", 2),
        Date("DT_INI_PROMO"),
        Date("DT_FIM_PROMO"),
        Float("PRECO_PROMOCAO"),
        Integer("ID_COR"),
        Integer("ID_TAMANHO"),
        Text("PATH_IMAGEM", 512),
        Text("CSOSN_INTERNO", 3),
        Float("FRETE"),
        Float("CUSTO_OPER"),
        Float("OUTRAS_DESP"),
        Float("ALIQ_SSIMPLES"),
        Flag("A_GRANEL").Required().Default("N"),
        Flag("ITEM_A_COMPOR").Required().Default("N"),
        Integer("SUBGRUPO1"),
        Integer("SUBGRUPO2"),
        Float("BASE_ST"),
        Text("SUBSTANCIA", 255),
        Text("INDICEB", 4),
        Text("CST_EXTERNO", 3),
        Text("CFOP_EXTERNO", 4),
    };
    // The product lists are in the order of their descriptions as the user reads them.
    return {
        "PRODUTOS",
        columns,
        {On({"DESCRICAO"}), On({"EAN13"}), On({"REFERENCIA"}), On({"GRUPO"}), ComputedBy("DESCRICAO collate UNICODE")},
        "produtos"};
}

// The index leads with IDPRODUTO, so it serves both the search for a product's row in one state
// and the search for its rows in whichever state. It is not unique: the pair of product and UF is
// a search path, not a key.
Table ProdutoAliquota()
{
    const std::vector<Column> columns{
        Id(),
        Integer("IDPRODUTO").Required().KeptWith("PRODUTOS"),
        Text("UF", 2),
        Text("CST", 3),
        Text("CFOP", 4),
        Float("ALIQUOTA"),
        Float("REDUCAO_BASE"),
        Text("CSOSN", 3),
    };
    return {"PRODUTO_ALIQUOTA", columns, {On({"IDPRODUTO", "UF"})}};
}

// Product and supplier have an index each, because the table is searched from both ends: who
// supplies a product, and what a supplier provides. One index on the pair would serve only the
// side that it began with.
Table ProdutoFornecedor()
{
    const std::vector<Column> columns{
        Id(),
        Integer("IDPRODUTO").Required().KeptWith("PRODUTOS"),
        Integer("IDFORNECEDOR").Required().Refers("CONTATO"),
        Text("NOME_FORNECEDOR", 50),
        Float("VALOR_COMPRA"),
        Timestamp("DATA_ULTCOMPRA"),
    };
    return {"PRODUTO_FORNECEDOR", columns, {On({"IDPRODUTO"}), On({"IDFORNECEDOR"})}, "fornecimentos de produtos"};
}

// The key is the pair of ID and ID_PRODUTO, so a component stands once in a composition and its
// amount goes in QUANTIDADE. Product 10 made of products 3 and 7 has the rows (10, 3) and (10, 7).
// ID is written out instead of using Id() because it is the composed product's own number, not one
// drawn from a generator.
Table ProdutoComposto()
{
    const std::vector<Column> columns{
        Integer("ID").Key().ChildOf("PRODUTOS"),
        Integer("ID_PRODUTO").Key().Uses("PRODUTOS"),
        Float("QUANTIDADE"),
        Text("DESCRICAO", 50),
        Text("UNIDADE", 3),
        Float("VALOR"),
    };
    // The empty braces hold the place of the indexes, so that the text after them lands in the
    // fourth member.
    return {"PRODUTO_COMPOSTO", columns, {}, "composições de produtos"};
}

// A product can have several rows, one for each range from FAIXA_INI to FAIXA_FIM, which is why
// the index on IDPRODUTO is not unique.
Table TabelaComissao()
{
    const std::vector<Column> columns{
        Id(),
        Integer("IDPRODUTO").Required().KeptWith("PRODUTOS"),
        Float("FAIXA_INI"),
        Float("FAIXA_FIM"),
        Float("COMISSAO"),
    };
    return {"TABELA_COMISSAO", columns, {On({"IDPRODUTO"})}};
}

// ESTOQUE_DIA is required and has no default, unlike QUANTIDADE, which starts at 0, so whoever
// inserts a balance must give it a value.
Table Estoque()
{
    const std::vector<Column> columns{
        Id(),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
        Integer("IDPRODUTO").Required().ChildOf("PRODUTOS"),
        Float("QUANTIDADE").Default(0),
        Digest(),
        Float("ESTOQUE_DIA").Required(),
        Timestamp("DATA_ESTOQUE"),
        Timestamp("HORA_ESTOQUE"),
    };
    // One balance for each product in each company: product 5 may have a row in company 1 and
    // another in company 2, but a second row for 5 in company 1 is refused. With IDPRODUTO first,
    // the index also finds a product's balances across companies.
    return {"ESTOQUE", columns, {UniqueOn({"IDPRODUTO", "IDEMPRESA"})}, "saldos de estoque"};
}

Table MovimentoEst()
{
    const std::vector<Column> columns{
        Id(),
        Integer("IDPRODUTO").Required().Uses("PRODUTOS"),
        Float("QUANTIDADE"),
        Timestamp("DATA"),
        Timestamp("HORA"),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
    };
    return {"MOVIMENTO_EST", columns, {}, "movimentos de estoque"};
}

// MES and ANO are text, so they sort letter by letter: "03" comes before "12", but "3" would come
// after it. The index starts with company, year and month, so one month's closing of a company is
// read as a single range, by product.
Table FechamentoEst()
{
    const std::vector<Column> columns{
        Id(),
        Text("MES", 2),
        Text("ANO", 4),
        Integer("ID_PRODUTO").Required().ChildOf("PRODUTOS"),
        Float("QUANTIDADE"),
        Integer("IDEMPRESA").Required().Refers("EMPRESA"),
    };
    return {"FECHAMENTO_EST", columns, {On({"IDEMPRESA", "ANO", "MES", "ID_PRODUTO"})}, "fechamentos de estoque"};
}

} // namespace

// The one way out of this unnamed namespace: a table described above joins the schema only by
// being listed here. Each stands after the product tables that its columns name, such as GRUPO,
// then SUBGRUPO, then PRODUTOS.
std::vector<Table> ProductTables()
{
    return {Grupo(),          Subgrupo(),        ProdutoCores(),      ProdutoTamanho(),
            Produtos(),       ProdutoAliquota(), ProdutoFornecedor(), ProdutoComposto(),
            TabelaComissao(), Estoque(),         MovimentoEst(),      FechamentoEst()};
}

} // namespace velvora::schema
