/*
 * Binds the product tables to datasets and completes their rows before they are saved. The
 * constructor hangs handlers on the datasets: new rows take keys and defaults, rows about to be
 * posted are completed or refused, and moving to another product or group reopens its stock or
 * subgroups. Opening CdsProdutos therefore sets off the stock query too. Rates, suppliers and
 * components take their product from the current row of CdsProdutos, which has to be the right one
 * before a row is added to them.
 */
#include "commercial/cadastros/dm_produtos.h"

#include "base/arredondamento.h"
#include "base/erro.h"
#include "base/relogio.h"
#include "base/texto.h"
#include "data/connection.h"
#include "shell/contexto.h"
#include "shell/rotinas/precos.h"

namespace velvora {

namespace {

constexpr int digitosDoEan = 13;
constexpr char todosOsCampos[] = "select * from produtos";

// New rows get a key and the values that `padroes` gives at that moment.
void NovasLinhasRecebem(ClientDataSet& dataset, std::function<Params()> padroes)
{
    // The handler keeps a reference to the dataset it is stored in, so that dataset must stay
    // where it is. `padroes` is moved in and runs again for each new row.
    dataset.OnNewRecord = [&dataset, padroes = std::move(padroes)] {
        dataset.SetNewKey();
        dataset.Set(padroes());
    };
}

} // namespace

QString CodigoDeBarrasInterno(int idProduto)
{
    // Product 42 gets 0000000000042. The number is still the product's ID, which is how ConfereEan
    // recognises such a code.
    return ZerosEsquerda(idProduto, digitosDoEan);
}

// The handlers set below capture `this`, so the object must not be copied or moved once built.
TDmProdutos::TDmProdutos(Contexto& ctx)
    : CdsProdutos(ctx.db, "produtos"), CdsProdutos2(ctx.db, "produtos"), CdsProdutoAux(ctx.db, "produtos"),
      CdsTabela(ctx.db, "produtos"), CdsProduto_Aliquota(ctx.db, "produto_aliquota"),
      CdsProdutoFornecedor(ctx.db, "produto_fornecedor"), CdsProdutoComposto(ctx.db, "produto_composto"),
      CdsGrupo(ctx.db, "grupo"), CdsSubGrupo(ctx.db, "subgrupo"), CdsProdutoCor(ctx.db, "produto_cores"),
      CdsProdutoTamanho(ctx.db, "produto_tamanho"), CdsNCM(ctx.db, "ncm"), CdsCest(ctx.db, "tab_cest"),
      CdsCSTPisCofins(ctx.db), CdsEstoque(ctx.db, "estoque"), CdsMovimentoEst(ctx.db, "movimento_est"),
      CdsFechamentoEst(ctx.db, "fechamento_est"), ctx_(ctx)
{
    DefineNovosRegistros();
    DefineFormatosCampos();

    CdsProdutos.BeforePost = [this] { CdsProdutosBeforePost(); };
    // CdsProdutosBeforePost runs for CdsProdutos alone, so a row posted through this dataset needs
    // its own mark.
    CdsTabela.BeforePost = [this] { CdsTabela.Set("SINCRONIZADO", "N"); };
    CdsProdutoFornecedor.BeforePost = [this] { CdsProdutoFornecedorBeforePost(); };
    CdsProdutoComposto.BeforePost = [this] { CdsProdutoCompostoBeforePost(); };

    // The company is read at each move. After a change of IdEmpresaAtual the stock rows are still
    // the old company's until the product row moves or Dados_Estoque is called.
    CdsProdutos.AfterScroll = [this] { Dados_Estoque(CdsProdutos["ID"].Int(), ctx_.IdEmpresaAtual); };
    CdsGrupo.AfterScroll = [this] { Dados_SubGrupo(CdsGrupo["ID"].Int()); };
}

void TDmProdutos::DefineNovosRegistros()
{
    CdsProdutos.OnNewRecord = [this] { NovoProduto(); };
    NovasLinhasRecebem(CdsProduto_Aliquota, [this] {
        return Params{{"IDPRODUTO", CdsProdutos["ID"]}, {"ALIQUOTA", 0}, {"REDUCAO_BASE", 0}};
    });
    NovasLinhasRecebem(CdsProdutoFornecedor, [this] { return Params{{"IDPRODUTO", CdsProdutos["ID"]}}; });
    // ID is the composite product here, not a key of the row, so none is generated; the component
    // goes in ID_PRODUTO. Dados_ProdComposto selects by the same column.
    CdsProdutoComposto.OnNewRecord = [this] { CdsProdutoComposto.Set("ID", CdsProdutos["ID"]); };

    CdsGrupo.NewRowsGet({{"ATIVO", "T"}, {"ATIVO_VENDA", "T"}});
    NovasLinhasRecebem(CdsSubGrupo, [this] { return Params{{"IDGRUPO", CdsGrupo["ID"]}, {"ATIVO", "T"}}; });
    CdsProdutoCor.NewRowsGet();
    NovasLinhasRecebem(CdsProdutoTamanho, [this] {
        // The rows typed but not yet saved have taken numbers too.
        int numero = ProximoNumeroTamanho(ctx_);
        // If ProximoNumeroTamanho gives 5 while the dataset already holds unsaved rows 5 and 6,
        // the loop raises the number to 6 and then to 7.
        for (const Row& tamanho : CdsProdutoTamanho.Rows())
            numero = std::max(numero, tamanho["NUMERO"].Int() + 1);
        return Params{{"NUMERO", numero}};
    });
    CdsNCM.OnNewRecord = [this] { CdsNCM.Set("EXCECAO", 0); };

    // Each handler refers to the member dataset, not to the loop's pointer, so it still works
    // after the loop ends.
    for (ClientDataSet* daEmpresa : {&CdsEstoque, &CdsFechamentoEst})
        NovasLinhasRecebem(*daEmpresa, [this] { return Params{{"IDEMPRESA", ctx_.IdEmpresaAtual}}; });
    NovasLinhasRecebem(CdsMovimentoEst, [this] {
        return Params{
            {"IDEMPRESA", ctx_.IdEmpresaAtual}, {"DATA", ctx_.relogio.DataAtual()}, {"HORA", ctx_.relogio.HoraAtual()}};
    });
}

void TDmProdutos::DefineFormatosCampos()
{
    const QString dinheiro = ctx_.paf.gMascaraDec();
    const QString duasCasas = "##,##0.00";

    for (ClientDataSet* produtos : {&CdsProdutos, &CdsProdutoAux, &CdsTabela})
        produtos->SetDisplayFormat({"PRECO_COMPRA", "PRECO_VENDA"}, dinheiro);
    CdsProdutos.SetDisplayFormat({"ALIQUOTA_ICMS", "ALIQUOTA_IPI", "MARGEM_LUCRO", "REDUCAO_BASE", "FRETE",
                                  "OUTRAS_DESP", "CUSTO_OPER", "ALIQ_SSIMPLES"},
                                 duasCasas);
    CdsProdutoAux.SetDisplayFormat({"MARGEM_LUCRO"}, duasCasas);
    CdsProdutoTamanho.SetDisplayFormat({"METRAGEM"}, duasCasas);
    CdsProdutoComposto.SetDisplayFormat({"VALOR"}, dinheiro);
    CdsProdutoComposto.SetDisplayFormat({"QUANTIDADE"}, "###,###,###0.000");
    CdsProdutoFornecedor.SetDisplayFormat({"VALOR_COMPRA"}, dinheiro);
    CdsProdutoFornecedor.SetDisplayFormat({"DATA_ULTCOMPRA"}, "dd/mm/yyyy");
}

// EAN13 is not set and PRECO_VENDA starts at 0; CdsProdutosBeforePost takes both as still to be
// filled in and completes them at post, using the key generated here.
void TDmProdutos::NovoProduto()
{
    CdsProdutos.SetNewKey();
    CdsProdutos.Set({{"ATIVO", "T"},
                     {"CONTROLAR_ESTOQUE", "S"},
                     {"QUANT_CAIXA", 1},
                     {"TIPOPROD", TipoDeProduto::Simples},
                     {"MARGEM_LUCRO", ctx_.config.MargemLucroPadrao},
                     {"IPPT", "T"},
                     {"IAT", "T"}});
    for (const char* coluna : {"PERC_DESC", "PERC_COM", "PRECO_COMPRA", "PRECO_VENDA", "ESTOQUE", "ALIQUOTA_ICMS",
                               "ALIQUOTA_IPI", "TIPO_PRODUTO", "EXCECAO_NCM"})
        CdsProdutos.Set(coluna, 0);
    for (const char* coluna :
         {"EDITA_DESC_PED", "BENS_CONSUMO", "PROD_COMPONENTE", "FRACIONADO", "PESAVEL", "COMBUSTIVEL", "A_GRANEL"})
        CdsProdutos.Set(coluna, "N");
}

void TDmProdutos::CdsProdutosBeforePost()
{
    const Row produto = CdsProdutos.Current();
    // Zero means that no price was given, so a price already there is kept even when the margin or
    // the purchase price changes; setting it back to 0 has it calculated again. The result is cut,
    // not rounded: with two decimals 12.349 becomes 12.34.
    if (produto["PRECO_VENDA"].Float() == 0) {
        const double preco = PrecoDeVenda(ctx_.config.TipoCalculoPreco, produto["MARGEM_LUCRO"].Float(),
                                          produto["PRECO_COMPRA"].Float());
        CdsProdutos.Set("PRECO_VENDA", Truncar(preco, ctx_.paf.gDecimais));
    }
    if (produto["EAN13"].IsBlank())
        CdsProdutos.Set("EAN13", CodigoDeBarrasInterno(produto["ID"].Int()));
    CdsProdutos.Set("SINCRONIZADO", "N");
}

void TDmProdutos::CdsProdutoFornecedorBeforePost()
{
    // The name is copied into the row at each post, so renaming the contact leaves the copy as it
    // was until the row is posted again. An unknown supplier throws before the name is set.
    const Row fornecedor =
        ctx_.db.SelectRow("select nome from contato where id = :id", {{"id", CdsProdutoFornecedor["IDFORNECEDOR"]}});
    if (!fornecedor.Exists())
        throw Recusa("Fornecedor não encontrado. Verifique!!!");
    CdsProdutoFornecedor.Set("NOME_FORNECEDOR", fornecedor["NOME"]);
}

void TDmProdutos::CdsProdutoCompostoBeforePost()
{
    // VALOR comes from the component's purchase price, not its selling price: 2.5 units at 4.00
    // give 10.00. It is a copy as of this post, so a new purchase price reaches the composition
    // when the row is posted again.
    const Row componente = ctx_.db.SelectRow("select descricao, unidade, preco_compra from produtos where id = :id",
                                             {{"id", CdsProdutoComposto["ID_PRODUTO"]}});
    if (!componente.Exists())
        throw Recusa("Produto não encontrado!");
    CdsProdutoComposto.Set(
        {{"DESCRICAO", componente["DESCRICAO"]},
         {"UNIDADE", componente["UNIDADE"]},
         {"VALOR", Currency(CdsProdutoComposto["QUANTIDADE"].Float() * componente["PRECO_COMPRA"].Float())}});
}

bool TDmProdutos::Dados_Produto()
{
    return CdsProdutos.Open(todosOsCampos);
}

bool TDmProdutos::Dados_Produto(int id)
{
    return CdsProdutos.Open("select * from produtos where id = :id", {{"id", id}});
}

bool TDmProdutos::Dados_Produto(const QString& ean13)
{
    // The code is compared as stored, so an internal one needs its leading zeros: 42 does not find
    // 0000000000042.
    return CdsProdutos.Open("select * from produtos where ean13 = :ean13", {{"ean13", ean13}});
}

bool TDmProdutos::Dados_ProdutoPosto()
{
    return CdsProdutos.Open("select * from produtos where combustivel = 'S'");
}

bool TDmProdutos::Dados_Produto2(QDate inicio, QDate fim, bool apenasProdMovto)
{
    if (!apenasProdMovto)
        return CdsProdutos2.Open(todosOsCampos);
    // The last day counts in full: for a period ending on 31 January the limit is before 1
    // February, so a delivery with a time on the 31st is included. A product sold in three items
    // comes back three times.
    return CdsProdutos2.Open("select p.* from pedido n"
                             " join pedido_itens i on i.idpedido = n.id join produtos p on p.id = i.idproduto"
                             " where n.data_entrega >= :inicio and n.data_entrega < :depois"
                             " and n.idempresa = :empresa and n.confirmada = 'S'",
                             {{"inicio", inicio}, {"depois", fim.addDays(1)}, {"empresa", ctx_.IdEmpresaAtual}});
}

bool TDmProdutos::Dados_ProdutoAux()
{
    return CdsProdutoAux.Open("select id, descricao, unidade, grupo, aliquota_icms, preco_venda, margem_lucro,"
                              " tipo_produto, tipoprod, preco_compra, ippt, iat from produtos order by descricao");
}

bool TDmProdutos::Dados_Produto_Aliquota(int idProduto, const QString& uf)
{
    Sql sql("select * from produto_aliquota where idproduto = :produto", {{"produto", idProduto}});
    if (!uf.isEmpty())
        sql.Add("and uf = :uf", {{"uf", uf}});
    return CdsProduto_Aliquota.Open(sql.Add("order by id"));
}

bool TDmProdutos::Dados_ProdFornecedor(int idProduto)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return CdsProdutoFornecedor.Open("select * from produto_fornecedor where idproduto = :produto order by id + 0",
                                     {{"produto", idProduto}});
}

bool TDmProdutos::Dados_ProdComposto(int idProduto)
{
    return CdsProdutoComposto.Open("select * from produto_composto where id = :produto order by id_produto",
                                   {{"produto", idProduto}});
}

bool TDmProdutos::Dados_Grupo()
{
    return CdsGrupo.Open("select * from grupo order by descricao");
}

bool TDmProdutos::Dados_SubGrupo(int idGrupo)
{
    return CdsSubGrupo.Open("select * from subgrupo where idgrupo = :grupo order by id + 0", {{"grupo", idGrupo}});
}

bool TDmProdutos::Dados_ProdCor()
{
    return CdsProdutoCor.Open("select * from produto_cores order by nome");
}

bool TDmProdutos::Dados_ProdTamanho()
{
    return CdsProdutoTamanho.Open("select * from produto_tamanho order by numero");
}

bool TDmProdutos::Dados_NCM()
{
    return CdsNCM.Open("select * from ncm");
}

bool TDmProdutos::Dados_NCM(const QString& codigo, int excecao)
{
    return CdsNCM.Open("select * from ncm where codigo = :codigo and excecao = :excecao",
                       {{"codigo", codigo}, {"excecao", excecao}});
}

bool TDmProdutos::Dados_Cest(const QString& ncm)
{
    // The stored code must be at least as long as the argument: 2203 finds a row holding 22030000,
    // but 22030000 does not find one holding 2203.
    return CdsCest.Open("select * from tab_cest where ncm starting with :ncm order by cest", {{"ncm", ncm}});
}

bool TDmProdutos::Dados_CST_Pis_Cofins()
{
    return CdsCSTPisCofins.Open("select * from cst_pis_cofins order by cod_cst_pis_cofins");
}

bool TDmProdutos::Dados_Estoque(int idProduto, int idEmpresa)
{
    return CdsEstoque.Open("select * from estoque where idproduto = :produto and idempresa = :empresa",
                           {{"produto", idProduto}, {"empresa", idEmpresa}});
}

bool TDmProdutos::Dados_MovimentoEst(int idProduto)
{
    return CdsMovimentoEst.Open("select * from movimento_est where idproduto = :produto order by id + 0",
                                {{"produto", idProduto}});
}

bool TDmProdutos::Dados_FechamentoEst(int idProduto)
{
    // The product column is id_produto in this table, not idproduto as in the stock and movement
    // tables. Year and then month puts the closings in time order.
    return CdsFechamentoEst.Open("select * from fechamento_est where id_produto = :produto order by ano, mes",
                                 {{"produto", idProduto}});
}

} // namespace velvora
