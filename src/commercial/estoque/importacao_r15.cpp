/*
 * Copies the products of an R15 database into `produtos`, each with its stock and rate rows.
 * ProcessaImportacaoProdutosTRUVEM reads the old rows through LeProdutosAntigos and hands them one
 * by one to ImportaProdutoTRUVEM, which inserts the product first because the other two rows need
 * its new id. A row that fails with an Erro is noted and the loop goes on; the failures are
 * reported together at the end.
 */
#include "commercial/estoque/importacao_r15.h"

#include "base/erro.h"
#include "base/texto.h"
#include "commercial/cadastros/dm_produtos.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/dm_conexao.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/precos.h"

namespace velvora {

namespace {

// The branch is matched as text filled up with zeros: company 3 is looked up as "000003".
constexpr int digitosDaFilial = 6;
// Limits the failures quoted in the final message; the counts in it still cover all of them.
constexpr int falhasCitadas = 10;

// The left join keeps products that have no stock row in this branch, with a null estoque_atual.
// The branch is tested in the join condition because a where clause would drop those products.
constexpr char produtosAntigos[] =
    "select p.codigo, p.produto, p.unidade, p.codbarra, p.qtde_embalagem, p.comissao, p.precovenda, p.precocusto,"
    " e.estoque_atual, p.codgrupo, p.codsubgrupo, p.margem_minima, p.referencia, p.ncm, p.iat, p.ippt, p.cst,"
    " p.aliquota, p.csosn, p.codaliquota, p.margem_agregada, p.classificacao_fiscal"
    " from c000025 p left join c000100 e on e.codproduto = p.codigo and e.codfilial = :filial";

// Each column of `produtos` that is copied as it stands, and where it comes from.
constexpr std::pair<const char*, const char*> colunasCopiadas[] = {
    {"DESCRICAO", "PRODUTO"},
    {"REFERENCIA", "REFERENCIA"},
    {"EAN13", "CODBARRA"},
    {"UNIDADE", "UNIDADE"},
    {"QUANT_CAIXA", "QTDE_EMBALAGEM"},
    {"ALIQUOTA_ICMS", "ALIQUOTA"},
    {"ESTOQUE", "ESTOQUE_ATUAL"},
    {"PRECO_COMPRA", "PRECOCUSTO"},
    {"PRECO_VENDA", "PRECOVENDA"},
    {"PERC_COM", "COMISSAO"},
    {"MARGEM_LUCRO", "MARGEM_MINIMA"},
    {"MVA", "MARGEM_AGREGADA"},
    {"IPPT", "IPPT"},
    {"IAT", "IAT"},
    {"CST_INTERNO", "CST"},
};

// Columns that get the same value in each imported product, whatever the old row holds.
Params ValoresFixos()
{
    return {{"ALIQUOTA_IPI", 0},        {"TIPOPROD", TipoDeProduto::Simples},
            {"TIPO_PRODUTO", 0},        {"TRIBUTACAO", Tributacao::Isento},
            {"EXCECAO_NCM", 0},         {"ATIVO", "T"},
            {"CONTROLAR_ESTOQUE", "S"}, {"FRACIONADO", "N"},
            {"EDITA_DESC_PED", "N"},    {"COMBUSTIVEL", "N"},
            {"SINCRONIZADO", "N"},      {"BENS_CONSUMO", "N"},
            {"ALIQUOTA_PIS", 1.65},     {"ALIQUOTA_COFINS", 7.6},
            {"CST_PIS", "49"},          {"CST_COFINS", "49"}};
}

QString PrimeirosDigitos(const Value& valor, int quantos, const QString& naFalta = {})
{
    // Cut after the other characters are removed, so that punctuation takes up no places:
    // "8471.30.12" cut to 8 gives "84713012".
    const QString digitos = SomenteNumeros(valor.Text()).left(quantos);
    return digitos.isEmpty() ? naFalta : digitos;
}

int GrupoOuPrimeiro(const Value& codigo)
{
    return codigo.IsBlank() ? 1 : codigo.Int();
}

Query LeProdutosAntigos(const Contexto& ctx)
{
    // Only the connection is inside the try, so an error in the select itself is not reported as a
    // failed connection.
    const auto conecta = [&] {
        try {
            return ConectaBancoTRUVEM(ctx.instalacao);
        } catch (const Erro& causa) {
            throw Recusa("Não foi possível estabelecer uma conexão com o Banco de dados R15. Verifique!!!\n" +
                         causa.Mensagem());
        }
    };
    return conecta().Select(produtosAntigos, {{"filial", ZerosEsquerda(ctx.IdEmpresaAtual, digitosDaFilial)}});
}

int InsereProdutoImportado(const Contexto& ctx, const Row& antigo, const AliquotaDoProduto& aliquota)
{
    Params produto = ValoresFixos();
    for (const auto& [coluna, origem] : colunasCopiadas)
        produto.push_back({coluna, antigo[origem]});
    // The NCM falls back on the first 8 digits of CLASSIFICACAO_FISCAL, and is empty when neither
    // column holds a digit.
    produto.insert(
        produto.end(),
        {{"GRUPO", GrupoOuPrimeiro(antigo["CODGRUPO"])},
         {"SUBGRUPO", GrupoOuPrimeiro(antigo["CODSUBGRUPO"])},
         {"CODIGO_NCM", PrimeirosDigitos(antigo["NCM"], 8, PrimeirosDigitos(antigo["CLASSIFICACAO_FISCAL"], 8))},
         {"CFOP_INTERNO", aliquota.cfop},
         {"CSOSN_INTERNO", aliquota.csosn}});
    return ctx.db.Insert("produtos", produto);
}

} // namespace

void ImportaProdutoTRUVEM(const Contexto& ctx, const Row& antigo)
{
    // One value feeds both the product's own CFOP and CSOSN columns and its rate row, so the two
    // agree.
    const AliquotaDoProduto aliquota{.uf = ctx.config.empresa["UF"].Text(),
                                     .cst = antigo["CST"].Text(),
                                     .cfop = PrimeirosDigitos(antigo["CODALIQUOTA"], 4, "5102"),
                                     .aliquota = antigo["ALIQUOTA"].Float(),
                                     .csosn = PrimeirosDigitos(antigo["CSOSN"], 3, "102")};
    // An exception before the Commit undoes the product together with its stock and rate rows.
    Transaction transacao(ctx.db);
    const int id = InsereProdutoImportado(ctx, antigo, aliquota);
    GeraEstoqueEmpresa(ctx, id, ctx.IdEmpresaAtual, antigo["ESTOQUE_ATUAL"].Float());
    InsereAliquotaProduto(ctx, id, aliquota);
    transacao.Commit();
}

void ProcessaImportacaoProdutosTRUVEM(const Contexto& ctx, const Progresso& progresso)
{
    const Query antigos = LeProdutosAntigos(ctx);
    QStringList falhas;
    int lidos = 0;

    // A failed product is undone by its own transaction inside this one, and the products stored
    // before it stay.
    Transaction transacao(ctx.db);
    for (const Row& antigo : antigos) {
        try {
            ImportaProdutoTRUVEM(ctx, antigo);
        } catch (const Erro& falha) {
            falhas << QString("Produto %1: %2").arg(antigo["CODIGO"].Text(), falha.Mensagem().simplified());
        }
        // Reached after a failure too, so the progress counts the rows read, not the products
        // stored.
        progresso("Importando os produtos", ++lidos, antigos.ContaRegistros());
    }
    transacao.Commit();

    // Thrown after the Commit, so that reporting failures does not undo the products that were
    // stored. With 50 rows read and 12 failures, it tells of 38 imported and 12 not, and quotes
    // the first 10.
    if (!falhas.isEmpty())
        throw Erro(
            QString("Produtos importados: %1. Não importados: %2.\n").arg(lidos - falhas.size()).arg(falhas.size()) +
            falhas.mid(0, falhasCitadas).join('\n'));
}

} // namespace velvora
