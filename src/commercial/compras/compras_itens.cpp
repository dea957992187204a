// The purchase's lines.
#include "commercial/compras/compras.h"

#include "base/arredondamento.h"
#include "base/erro.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/posto.h"

namespace velvora {

void Compras::NovaLinha()
{
    CdsComprasItens.SetNewKey();
    CdsComprasItens.Set({{"IDCOMPRA", Id()}, {"CANCELADO", "N"}});
    for (const char* coluna : {"VALOR", "DESCONTO", "ACRESCIMO", "VALOR_TOTAL", "REDUCAO_BASE", "MVA"})
        CdsComprasItens.Set(coluna, 0);
    for (const QString tributo : {"ICMS", "ICMS_ST", "IPI", "PIS", "COFINS"})
        CdsComprasItens.Set({{"ALIQ_" + tributo, 0}, {"BASE_" + tributo, 0}, {"VALOR_" + tributo, 0}});
}

void Compras::AntesDeGravarItem()
{
    const int produto = CdsComprasItens["IDPRODUTO"].Int();
    if (produto == 0)
        throw Recusa("É necessário selecionar o produto!!!");
    AcompanhaPreco(produto, TipoDePreco::Compra, PrecoCompraProduto(ctx_, produto));
    AtualizaProdutoFornecedor(ctx_, produto, CdsCompras["IDFORNECEDOR"].Int(), CdsCompras["DATA_EMISSAO"].Date(),
                              CdsComprasItens["VALOR"].Float());
}

void Compras::IniciaItem()
{
    GravaDados(CdsCompras);
    ExigeAberto();
    CdsComprasItens.Append();
}

void Compras::EditaItem()
{
    GravaDados(CdsCompras);
    ExigeAberto();
    CdsComprasItens.Edit();
}

void Compras::DefineProdutoDoItem(int idProduto)
{
    const Row produto = ctx_.db.SelectRow("select * from produtos where id = :id", {{"id", idProduto}});
    if (!produto.Exists())
        throw Recusa("Produto não encontrado. Verifique!!!");
    const Value uf = ctx_.db.Scalar("select uf_end from contato where id = :id", {{"id", CdsCompras["IDFORNECEDOR"]}});
    const AliquotaDoProduto doEstado = RetornaCSTCFOPItemCompra(uf.Text(), idProduto);
    CdsComprasItens.Set({{"IDPRODUTO", idProduto},
                         {"DESCRICAO", produto["DESCRICAO"]},
                         {"UNIDADE", produto["UNIDADE"]},
                         {"VALOR", produto["PRECO_COMPRA"].Float()},
                         {"CST", doEstado.cst},
                         {"CFOP", doEstado.cfop},
                         {"REDUCAO_BASE", doEstado.reducaoBase},
                         {"ALIQ_ICMS", doEstado.aliquota},
                         {"ALIQ_ICMS_ST", doEstado.aliquota},
                         {"ALIQ_IPI", produto["ALIQUOTA_IPI"].Float()},
                         {"ALIQ_PIS", produto["ALIQUOTA_PIS"].Float()},
                         {"ALIQ_COFINS", produto["ALIQUOTA_COFINS"].Float()},
                         {"MVA", produto["MVA"].Float()}});
}

AliquotaDoProduto Compras::RetornaCSTCFOPItemCompra(const QString& uf, int idProduto) const
{
    const Row linha = ctx_.db.SelectRow("select * from produto_aliquota where idproduto = :produto and uf = :uf",
                                        {{"produto", idProduto}, {"uf", uf}});
    return {.uf = uf,
            .cst = linha["CST"].Text(),
            .cfop = linha["CFOP"].Text(),
            .aliquota = linha["ALIQUOTA"].Float(),
            .reducaoBase = linha["REDUCAO_BASE"].Float(),
            .csosn = linha["CSOSN"].Text()};
}

void Compras::ConfereCapacidadeDoTanque() const
{
    const int produto = CdsComprasItens["IDPRODUTO"].Int();
    if (!ctx_.db.Scalar("select combustivel from produtos where id = :id", {{"id", produto}}).Flag())
        return;
    if (AntesDeConferirOTanque)
        AntesDeConferirOTanque(produto);
    const Currency volume(CdsComprasItens["QUANTIDADE"].Float() + EstoqueEmpresa(ctx_, produto));
    if (volume > Currency(RetornaCapacidadeTanque(ctx_, produto)))
        throw Recusa("A quantidade informada irá exceder a capacidade do tanque. Verifique!");
}

void Compras::CalculaTotalDoItem()
{
    const double total = TotalDoItem(CdsComprasItens.Current());
    for (const char* coluna : {"VALOR_TOTAL", "BASE_ICMS", "BASE_ICMS_ST", "BASE_IPI", "BASE_PIS", "BASE_COFINS"})
        CdsComprasItens.Set(coluna, total);
}

void Compras::AplicaReducaoDaBase()
{
    double base = CdsComprasItens["VALOR_TOTAL"].Float();
    if (const double reducao = CdsComprasItens["REDUCAO_BASE"].Float(); reducao > 0)
        base = Truncar(base * FatorPercentual(Variacao::Desconto, reducao));
    for (const char* coluna : {"BASE_ICMS", "BASE_IPI", "BASE_PIS", "BASE_COFINS"})
        CdsComprasItens.Set(coluna, base);
}

void Compras::CalculaTributoDoItem(const QString& tributo)
{
    const auto coluna = [&](const QString& prefixo) { return CdsComprasItens[QString(prefixo + tributo)].Float(); };
    if (coluna("ALIQ_") > 0)
        CdsComprasItens.Set(QString("VALOR_" + tributo), coluna("BASE_") * coluna("ALIQ_") / 100);
}

void Compras::GravaItem()
{
    AlteraItens([this] { CdsComprasItens.Post(); });
}

void Compras::ExcluiItem()
{
    AlteraItens([this] { CdsComprasItens.Delete(); });
}

} // namespace velvora
