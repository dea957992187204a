// The order's lines: what is checked and computed when one is posted, and how they add up in the header.
#include "commercial/pedidos/pedidos.h"

#include "base/arredondamento.h"
#include "base/cfop.h"
#include "base/erro.h"
#include "commercial/pedidos/tributos_do_item.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/precos.h"

#include <QScopedValueRollback>

namespace velvora {
namespace {

// Reads the whole product row and throws Recusa when the id finds nothing, so callers can use its
// columns without testing for an empty row.
Row Produto(Connection& db, const Value& id)
{
    const Row produto = db.SelectRow("select * from produtos where id = :id", {{"id", id}});
    if (!produto.Exists())
        throw Recusa("Produto não localizado. Verifique!!!");
    return produto;
}

// Suffixes of the ALIQ_, BASE_ and VALOR_ columns that CalculaDevolucao copies. It recognises the
// two that a Simples company must not copy by their leading "ICMS", so a new entry that begins
// that way is skipped too.
constexpr const char* tributosDaLinha[] = {"ICMS", "ICMS_ST", "IPI", "PIS", "COFINS"};

/// The exit CFOP of a return for a line taxed as `cfopDaLinha`: the classification's own, but between states when the
/// line goes to another state.
QString CfopDaDevolucao(const QString& daClassificacao, const QString& cfopDaLinha)
{
    // Text that is no number becomes 0, fails the test for the 5000 range and is returned only
    // trimmed.
    const int codigo = daClassificacao.trimmed().toInt();
    const int entreEstados = codigo + 1000;
    // With a classification of 5202, a line taxed as 6102 gives 6202, provided that CfopExiste
    // knows that code; a line taxed as 5102 keeps 5202. A classification already in the 6000 range
    // is left alone.
    if (codigo / 1000 == 5 && cfopDaLinha.trimmed().startsWith(u'6') && CfopExiste(entreEstados))
        return QString::number(entreEstados);
    return daClassificacao.trimmed();
}

/// Whether the order's company is of the Simples Nacional.
bool DoSimples(Connection& db, const Value& empresa)
{
    // Only the CRT column is read. A company that is not found gives an empty row, which
    // SimplesNacional answers with false.
    return SimplesNacional(db.SelectRow("select crt from empresa where id = :empresa", {{"empresa", empresa}}));
}

} // namespace

// On a return the order's IDCLIENTE holds the supplier. The row is empty when no confirmed,
// uncancelled purchase matches, so callers test Exists() first. The condition on the quantity also
// matters to CalculaDevolucao, which divides by it.
Row Pedidos::CompraDevolvida(const Value& produto) const
{
    // The supplier's latest note that brought the product in: what a return gives back is what it was charged.
    return ctx_.db.SelectRow("select first 1 i.* from compras_itens i join compras c on c.id = i.idcompra "
                             "where c.idfornecedor = :fornecedor and i.idproduto = :produto and c.confirmada = 'S' "
                             "and coalesce(c.cancelado, 'N') = 'N' and coalesce(i.cancelado, 'N') = 'N' "
                             "and i.quantidade > 0 "
                             "order by c.data_compra desc, c.id desc, i.id desc",
                             {{"fornecedor", CdsPedidos["IDCLIENTE"]}, {"produto", produto}});
}

// The order's classification, and on a return its IDCLIENTE, must be set before this is called,
// since both decide which price is found.
double Pedidos::PrecoDoItem(const Row& produto) const
{
    if (!Devolucao())
        return produto["PRECO_VENDA"].Float();
    // A return goes back at the unit value of the note that it returns; without one, at the purchase price.
    const Row compra = CompraDevolvida(produto["ID"]);
    return compra.Exists() ? compra["VALOR"].Float() : produto["PRECO_COMPRA"].Float();
}

bool Pedidos::Devolucao() const
{
    return Classificacao()["DEVOLUCAO"].Flag();
}

// Fuel is accepted only in the kinds Pedido and Orcamento; any other product passes in every kind.
void Pedidos::ConfereProduto(const Row& produto) const
{
    if (!produto["COMBUSTIVEL"].Flag())
        return;
    if (const TipoDePedido tipo = Tipo(); tipo != TipoDePedido::Pedido && tipo != TipoDePedido::Orcamento)
        throw Recusa("Este produto não pode ser vendido desta forma");
}

// The unit discount is taken off the price before the line is written, so it does not appear in
// DESCONTO: 10.00 less 1.50 is stored as 8.50 in both VALOR and VALOR_REAL. While those two are
// equal, CalculaItem uses the product's registered margin.
void Pedidos::IncluiItem(const NovoItem& item)
{
    AlteraItens([&] {
        const Row produto = Produto(ctx_.db, item.produto);
        ConfereProduto(produto);
        const double preco = Subtrai(PrecoDoItem(produto), item.descontoUnitario.ToDouble());
        CdsPedidoItens.Append({{"IDPRODUTO", item.produto},
                               {"DESCRICAO", item.descricao.isEmpty() ? produto["DESCRICAO"] : item.descricao},
                               {"EAN13", produto["EAN13"]},
                               {"UNIDADE", produto["UNIDADE"]},
                               {"TIPOPROD", produto["TIPOPROD"]},
                               {"QUANTIDADE", item.quantidade},
                               {"VALOR", preco},
                               {"VALOR_REAL", preco},
                               {"ID_COR", item.cor},
                               {"ID_TAMANHO", item.tamanho}});
    });
}

void Pedidos::CancelaItem()
{
    AlteraItens([this] {
        // A line that is withdrawn needs no stock, and must not set the product's price again.
        const QScopedValueRollback semAsRegras(xAtMD5, true);
        // The line stays in the table with its number and amounts, and only the mark changes; sums
        // such as the one in CargaTributaria have to filter on CANCELADO. The guard restores
        // xAtMD5 even when posting throws.
        CdsPedidoItens.Edit();
        CdsPedidoItens.Set("CANCELADO", "S");
        CdsPedidoItens.Post();
    });
}

void Pedidos::ExcluiItem()
{
    AlteraItens([this] {
        // The composition goes first, because its removal needs the line's ID and after Delete the
        // data set no longer stands on this line.
        ExcluiComposicaoItem(ctx_, Id(), CdsPedidoItens["ID"].Int());
        CdsPedidoItens.Delete();
    });
}

// Puts the sum of the lines and their tax burden in the header, and only then has the order's
// total calculated. CargaTributaria queries the table, so the lines must have been saved by the
// time this runs.
void Pedidos::Totaliza()
{
    CdsPedidos.Set({{"VALOR", Currency(SomaItensPedido(ctx_, Id()))}, {"VALOR_CARGA_TRIB", CargaTributaria()}});
    CalculaTotalPedido();
}

// Adds up each line's total times the national rate of its NCM: 200.00 at 13.45% adds 26.90. Each
// line's total is truncated before the rate is applied, while the sum itself is returned
// unrounded.
double Pedidos::CargaTributaria() const
{
    // The left joins keep a line whose product or NCM is not registered. A product without an NCM
    // exception is matched to the row whose exception is 0.
    const auto sql = "select i.valor_total, n.aliq_nacional from pedido_itens i "
                     "left join produtos p on p.id = i.idproduto "
                     "left join ncm n on n.codigo = p.codigo_ncm and n.excecao = coalesce(p.excecao_ncm, 0) "
                     "where i.idpedido = :id and i.cancelado = 'N'";
    double carga = 0;
    for (const Row& item : ctx_.db.Select(sql, {{"id", Id()}}))
        carga += Truncar(item["VALOR_TOTAL"].Float()) * item["ALIQ_NACIONAL"].Float() / 100;
    return carga;
}

// Numbers the new line one above the highest in use, in the table or in the data set: with 3 saved
// and 4 only posted, it gets 5. Cancelled lines are not filtered out, so their numbers are not
// given again.
void Pedidos::NovaLinha()
{
    // Lines that are posted but not yet saved count too.
    int ultimo = ctx_.db.Scalar("select max(num_item) from pedido_itens where idpedido = :id", {{"id", Id()}}).Int();
    for (const Row& item : CdsPedidoItens.Rows()) {
        if (item["IDPEDIDO"].Int() == Id())
            ultimo = std::max(ultimo, item["NUM_ITEM"].Int());
    }

    CdsPedidoItens.SetNewKey();
    CdsPedidoItens.Set({{"IDPEDIDO", Id()}, {"NUM_ITEM", ultimo + 1}, {"CANCELADO", "N"}});
    // Amounts start at zero instead of null. ValidaItem refuses a VALOR of zero, so a line cannot
    // be posted until its price is filled in.
    for (const char* coluna :
         {"VALOR", "VALOR_REAL", "DESCONTO", "ACRESCIMO", "VALOR_TOTAL", "VALOR_REENBOLSO", "VALOR_SUBSIDIO"})
        CdsPedidoItens.Set(coluna, 0);
}

// Checks the line and then fills its calculated columns. The order matters: ValidaItem guarantees
// a price above zero, by which CalculaItem may divide, and the product and its taxation must be
// found before anything is computed. Each refusal is a thrown Recusa.
void Pedidos::AntesDeGravarItem()
{
    // Set by CancelaItem while it marks a line, so that neither the checks nor the recalculation
    // run on it.
    if (xAtMD5)
        return;
    ValidaItem();
    const Row produto = Produto(ctx_.db, CdsPedidoItens["IDPRODUTO"]);
    const Row tributacao = TributacaoDoItem();
    CopiaDadosDoCupom(CdsPedidoItens);
    if (const Row classificacao = Classificacao(); classificacao["DEVOLUCAO"].Flag()) {
        // A return is no sale: neither the sale price's rules nor the product's price apply to it.
        CalculaItem(produto, tributacao);
        // Must follow CalculaItem, because it overwrites the CFOP and the taxes set there. When no
        // purchase is found, the taxes from CalculaItem stand.
        return CalculaDevolucao(classificacao, tributacao);
    }

    const Currency preco = CdsPedidoItens["VALOR"].Money();
    // A price equal to the purchase price passes: with a cost of 10.00, 10.00 is accepted and 9.99
    // refused, unless the configuration allows it.
    if (!ctx_.config.PermitirValorNegativo && produto["PRECO_COMPRA"].Money() > preco)
        throw Recusa("O Preco de Venda não pode ser menor que preço de compra!!!");
    CalculaItem(produto, tributacao);
    // Receives the product's sale price as it was read at the start, before this line could change
    // it.
    AcompanhaPreco(produto["ID"].Int(), TipoDePreco::Venda, produto["PRECO_VENDA"].Money());
}

void Pedidos::ValidaItem() const
{
    const Row item = CdsPedidoItens.Current();
    const int produto = item["IDPRODUTO"].Int();
    const double quantidade = item["QUANTIDADE"].Float();
    // Discount and surcharge may be zero, but price and quantity must be above it.
    if (item["DESCONTO"].Float() < 0 || item["ACRESCIMO"].Float() < 0 || item["VALOR"].Float() <= 0 || quantidade <= 0)
        throw Recusa("Não é permitido valores negativos!!!");
    // The stock is consulted only when the configuration forbids negative stock and
    // xSolucaoPendentes is off.
    if (!ctx_.config.EstoqueNegativo && !xSolucaoPendentes && !EstoqueSuficiente(ctx_, produto, quantidade))
        throw Recusa("O produto não pode fica com estoque negativo. Verifique!!!");
    if (produto == 0)
        throw Recusa("É necessário selecionar o produto!!!");
}

// True only for an order of kind Pedido with model 55. The answer decides which table
// TributacaoDoItem reads and whether the CSOSN refusal names a state.
bool Pedidos::NotaEletronica() const
{
    return CdsPedidos["TIPO_PEDIDO"].As<TipoDePedido>() == TipoDePedido::Pedido &&
           CdsPedidos["MODELO"].Text().trimmed() == u"55";
}

// An NF-e is taxed by the state of delivery, any other document as a sale inside the state.
Row Pedidos::TributacaoDoItem() const
{
    const Value produto = CdsPedidoItens["IDPRODUTO"];
    // The aliases give the product's in-state columns the names that produto_aliquota uses, so
    // CalculaItem reads CST, CSOSN, CFOP and ALIQUOTA alike from either source.
    if (!NotaEletronica())
        return ctx_.db.SelectRow("select cst_interno cst, csosn_interno csosn, cfop_interno cfop, reducao_base, "
                                 "aliquota_icms aliquota from produtos where id = :produto",
                                 {{"produto", produto}});

    const Row doEstado = ctx_.db.SelectRow("select * from produto_aliquota where idproduto = :produto and uf = :uf",
                                           {{"produto", produto}, {"uf", CdsPedidos["UF_END_ENTREGA"]}});
    // There is no fallback to the in-state rates: an NF-e line is refused until the product has a
    // row for the state of delivery.
    if (!doEstado.Exists())
        throw Recusa("É necessário cadastrar a aliquota do produto para o estado do cliente!!!");
    return doEstado;
}

void Pedidos::CalculaItem(const Row& produto, const Row& tributacao)
{
    const Row item = CdsPedidoItens.Current();
    const double preco = item["VALOR"].Float();
    // An altered price gets its margin worked out on the price, not on the cost: sold at 12.00 and
    // bought at 8.00, it is 4 / 12, stored as 33.33 after truncation.
    const double margem = item["VALOR_REAL"].Money() == item["VALOR"].Money()
                              ? produto["MARGEM_LUCRO"].Float()
                              : Subtrai(preco, produto["PRECO_COMPRA"].Float()) / preco * 100;
    const double total = TotalDoItem(item);
    CdsPedidoItens.Set({{"MARGEM", TruncaDecimais(2, margem)},
                        {"VALOR_TOTAL", total},
                        {"CST_PIS", produto["CST_PIS"]},
                        {"CST_COFINS", produto["CST_COFINS"]}});
    // Only blank codes are filled in, so one that the line already carries is kept when it is
    // posted again.
    for (const char* codigo : {"CST", "CSOSN", "CFOP"}) {
        if (item[codigo].IsBlank())
            CdsPedidoItens.Set(codigo, tributacao[codigo]);
    }
    const bool simples = DoSimples(ctx_.db, CdsPedidos["IDEMPRESA"]);
    // Read from the data set because the loop above may just have filled it. Without a CSOSN,
    // TributosDoItem could not tell whether a Simples line retains the substitution.
    if (simples && CdsPedidoItens["CSOSN"].IsBlank())
        throw Recusa(QString("O produto %1 - %2 não tem CSOSN%3, e a empresa é do Simples Nacional. Informe o CSOSN "
                             "no cadastro do produto.")
                         .arg(produto["ID"].Text(), produto["DESCRICAO"].Text().trimmed(),
                              NotaEletronica() ? " na alíquota de " + CdsPedidos["UF_END_ENTREGA"].Text() : QString()));
    // The ICMS rate and base reduction come from the taxation found for the line; the margin for
    // substitution and the IPI, PIS and COFINS rates come from the product, whatever the state.
    CdsPedidoItens.Set(TributosDoItem(total, {.cst = tributacao["CST"].Text(),
                                              .csosn = CdsPedidoItens["CSOSN"].Text(),
                                              .simplesNacional = simples,
                                              .aliquotaIcms = tributacao["ALIQUOTA"].Float(),
                                              .reducaoBase = tributacao["REDUCAO_BASE"].Float(),
                                              .mva = produto["MVA"].Float(),
                                              .aliquotaIpi = produto["ALIQUOTA_IPI"].Float(),
                                              .aliquotaPis = produto["ALIQUOTA_PIS"].Float(),
                                              .aliquotaCofins = produto["ALIQUOTA_COFINS"].Float()}));
}

void Pedidos::CalculaDevolucao(const Row& classificacao, const Row& tributacao)
{
    const Row item = CdsPedidoItens.Current();
    // The classification's CFOP replaces whatever the line had. The CFOP of its taxation, not the
    // one on the line, tells whether the goods leave the state.
    if (!classificacao["CFOP"].IsBlank())
        CdsPedidoItens.Set("CFOP", CfopDaDevolucao(classificacao["CFOP"].Text(), tributacao["CFOP"].Text()));
    const Row compra = CompraDevolvida(item["IDPRODUTO"]);
    if (!compra.Exists())
        return;

    // The note's own taxes, in the share of its quantity that goes back: the whole of it gives the note's amounts. A
    // company of the Simples Nacional charges its ICMS and substitution by the line's CSOSN, as on any other line.
    const double parte = item["QUANTIDADE"].Float() / compra["QUANTIDADE"].Float();
    const bool simples = DoSimples(ctx_.db, CdsPedidos["IDEMPRESA"]);
    // A Simples company keeps the reduction and MVA that CalculaItem stored, matching the ICMS
    // columns that the loop below leaves alone.
    if (!simples)
        CdsPedidoItens.Set({{"CST", compra["CST"]}, {"REDUCAO_BASE", compra["REDUCAO_BASE"]}, {"MVA", compra["MVA"]}});
    // Rates are copied whole, and bases and amounts are scaled: 3 units returned of 10 bought give
    // a share of 0.3, so a base of 333.33 becomes 99.99. The amount is a share of the note's own
    // amount, not recomputed from base and rate.
    for (const QString tributo : tributosDaLinha)
        if (!simples || !tributo.startsWith(u"ICMS"))
            CdsPedidoItens.Set({{"ALIQ_" + tributo, compra["ALIQ_" + tributo]},
                                {"BASE_" + tributo, TruncaDecimais(2, compra["BASE_" + tributo].Float() * parte)},
                                {"VALOR_" + tributo, TruncaDecimais(2, compra["VALOR_" + tributo].Float() * parte)}});
}

} // namespace velvora
