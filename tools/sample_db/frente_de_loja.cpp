// What the cash desks issue: coupons, NFC-e, notes written by hand, DAVs and the reductions Z.
#include "base/arredondamento.h"
#include "base/texto.h"
#include "commercial/pedidos/pedidos.h"
#include "sample_db/amostra.h"
#include "sample_db/exemplos.h"
#include "sample_db/loja.h"
#include "shell/rotinas/estoque.h"
#include "shell/tabelas_fiscais.h"
#include "store/posto/notas_manuais.h"

namespace velvora::amostra {
namespace {

using namespace std::chrono_literals;

// IDs in `produtos`, so the rows 1 and 3 must exist before the first coupon.
constexpr int arroz = 1, cafe = 3;
constexpr int cro = 2;

// Leaves the new order open in `pedidos` with its header saved, for the caller to add items and
// payment. The five minutes come first, so that successive sales bear different times.
void AbreVenda(Loja& loja, int classificacao, const Params& colunas = {})
{
    Pedidos& pedidos = *loja.dados.pedidos;
    loja.ctx.relogio.Dormir(5min);
    pedidos.Incluir();
    pedidos.DefineCliente(loja.UmDe({1, 2, 3}));
    pedidos.CdsPedidos.Set({{"ID_CLASSIFICACAO", classificacao},
                            {"DATA_ENTREGA", loja.Hoje()},
                            {"HORA_ENTREGA", loja.ctx.relogio.HoraAtual()},
                            {"ENTREGUE", "S"}});
    // Set after the defaults, so that a caller can replace them, as the DAV does with ENTREGUE.
    pedidos.CdsPedidos.Set(colunas);
    pedidos.GravaCabecalhoPedido();
}

// Walks the counter's list from a random start and wraps at its end: with 5 products, start 4 and
// 3 items it takes the positions 4, 0 and 1. The products differ as long as `itens` does not
// exceed the list's size. The list must not be empty, since its size is the divisor. Quantities
// are 1 or 2.
void VendeDoBalcao(Loja& loja, int itens)
{
    const int primeiro = loja.Sorteia(loja.produtosDoBalcao.size());
    for (int i = 0; i < itens; ++i) {
        const int produto = loja.produtosDoBalcao[(primeiro + i) % loja.produtosDoBalcao.size()];
        loja.dados.pedidos->IncluiItem({.produto = produto, .quantidade = 1.0 + loja.Sorteia(2)});
    }
}

// By card, or in cash with change for a round ten.
void Paga(Loja& loja, DocumentoDaVenda documento)
{
    Pedidos& pedidos = *loja.dados.pedidos;
    const Currency total = pedidos.CdsPedidos["VALOR_TOTAL"].Money();
    // One draw in three, about a third of the sales, goes on a card.
    const bool cartao = loja.Sorteia(3) == 0;
    const QString meio = cartao ? "CARTAO CREDITO" : "DINHEIRO";
    // Cash is rounded up to the next ten: a total of 43.20 is paid with 50 and leaves 6.80 as
    // change, while 40.00 is paid exactly. A card pays the total itself, so its change is zero.
    const Currency pago = cartao ? total : Currency(10 * std::ceil(total.ToDouble() / 10));
    pedidos.Dados_PedidoFP(pedidos.Id());
    pedidos.CdsPedidoFP.Append({{"ID_FORMAPAG_CUPOM", aVista},
                                {"DESCRICAO", meio},
                                {"TIPO_DOCUMENTO", cartao ? TipoDeDocumento::Cartao : TipoDeDocumento::Dinheiro},
                                {"VALOR", pago},
                                {"TROCO", pago - total},
                                {"CONFIRMADO", "S"}});
    GravaDados(pedidos.CdsPedidoFP);
    // A cancelled order keeps its payment row but adds nothing to record A2. What is added is the
    // total and not the amount handed over, so the change does not count as takings.
    if (!pedidos.Cancelado())
        GravaRegistroA2(loja.ctx.db, loja.Hoje(), meio, documento, total);
}

// Answers the code under which an item is summed. CST 000 gives its rate with two decimals as four
// digits, so 7 % becomes "0700"; CST 060 gives "F" and whatever is left gives "I". A reduced base,
// CST 020, would end up under "I" as well, but InstalaFrenteDeLoja keeps it out of the counter's
// list.
QString Totalizador(const Row& item)
{
    const QString cst = item["CST"].Text();
    if (cst == u"000")
        return ZerosEsquerda(Escalar(item["ALIQ_ICMS"].Float(), 2), 4);
    return cst == u"060" ? "F" : "I";
}

// Both goods are taxed at one rate, so that its totalizer bears the whole discount.
void CupomDoCafe(Loja& loja)
{
    Pedidos& pedidos = *loja.dados.pedidos;
    AbreCupom(loja, loja.balcao);
    pedidos.IncluiItem({.produto = arroz});
    pedidos.IncluiItem({.produto = cafe});
    // Days count from 0, so the coupons of days 4, 11 and 18 are cancelled. Day 18 is also a
    // multiple of three, but the cancellation is tested first and that coupon gets no discount.
    if (loja.DiaDoPeriodo() % 7 == 4) {
        pedidos.Cancelar();
    } else if (loja.DiaDoPeriodo() % 3 == 0) {
        pedidos.CdsPedidos.Edit();
        pedidos.CdsPedidos.Set("DESCONTO", 1);
        // The total is worked out again before the header is saved, because Paga reads VALOR_TOTAL
        // from it.
        pedidos.CalculaTotalPedido();
        pedidos.GravaCabecalhoPedido();
    }
    FechaCupom(loja, loja.balcao);
}

// On days 2, 7, 12 and so on an item is cancelled before the coupon closes, so that FechaCupom
// finds it flagged and counts it under "CANC".
void CupomSortido(Loja& loja)
{
    AbreCupom(loja, loja.balcao);
    VendeDoBalcao(loja, 3);
    if (loja.DiaDoPeriodo() % 5 == 2)
        loja.dados.pedidos->CancelaItem();
    FechaCupom(loja, loja.balcao);
}

// Closes the printer's day and takes two COOs for it, one for the control document and one for the
// reduction. On the first day the two coupons have 1001 and 1002, the control document gets 1003,
// the reduction ends the day at 1004 and the next day starts at 1005. The reduction counter goes
// up first, since both records carry it.
void EmiteReducaoZ(Loja& loja, Impressora& impressora)
{
    TabelasFiscais tabelas(loja.ctx);
    ++impressora.crz;
    tabelas.Dados_DocECF(0);
    tabelas.CdsControleDoc.Append({{"SIGLA", "RG"},
                                   {"COO", ++impressora.coo},
                                   {"GNF", impressora.crz},
                                   {"GRG", impressora.crz},
                                   {"CAIXA", impressora.caixa},
                                   {"DATA", loja.Hoje()},
                                   {"HORA", loja.ctx.relogio.HoraAtual()}});
    GravaDados(tabelas.CdsControleDoc);

    // The sum takes in "CANC" and "DESC", so it is the sale before cancellations and discounts. An
    // item of 20.00 with 1.00 off stands as 19.00 under its rate and 1.00 under "DESC", which
    // gives 20.00 again.
    Currency vendaBruta;
    for (const auto& [codigo, total] : impressora.totalizadores)
        vendaBruta += total;
    // Carried on from day to day and raised before the row is written, so that GRANDE_TOTAL
    // includes the day being closed.
    impressora.grandeTotal += vendaBruta;
    tabelas.Dados_60M(0);
    tabelas.Cds60M.Append({{"CAIXA", impressora.caixa},
                           {"SERIAECF", impressora.serie},
                           {"CONTADOR_REINICIO", cro},
                           {"CONTADOR_REDUCAO", impressora.crz},
                           {"COO_INICIAL", impressora.cooInicial},
                           {"COO_FINAL", ++impressora.coo},
                           {"VENDA_BRUTA", vendaBruta},
                           {"GRANDE_TOTAL", impressora.grandeTotal}});
    GravaDados(tabelas.Cds60M);
    tabelas.Dados_60A(0);
    for (const auto& [codigo, total] : impressora.totalizadores) {
        tabelas.Cds60A.Append({{"ALIQUOTA_TRIB", codigo}, {"TOTALIZADOR", total}, {"CAIXA", impressora.caixa}});
        GravaDados(tabelas.Cds60A);
    }
    // Cleared only now, as both the gross sale and the rows above are read from it. The next
    // coupon starts the new day's sums.
    impressora.totalizadores.clear();
    impressora.cooInicial = impressora.coo + 1;
}

void CadastraCaixas(Loja& loja)
{
    // The first list of values differs by desk; the last one holds the columns that both rows
    // share.
    Insere(loja.ctx.db, "dados_pdv", {"CAIXA", "DESCRICAO", "SERIAL_ECF"},
           {{loja.balcao.caixa, "BALCÃO", loja.balcao.serie}, {loja.pista.caixa, "PISTA", loja.pista.serie}},
           {{"TIPO_ECF", "ECF-IF"},
            {"MARCA_ECF", "EXEMPLO"},
            {"MODELO_ECF", "EC-100"},
            {"VERSAO_ECF", "01.00.02"},
            {"DATA_SB", QDate(2016, 3, 14)},
            {"HORA_SB", QTime(10, 30)},
            {"IDEMPRESA", loja.ctx.IdEmpresaAtual}});
    if (loja.ctx.db.Exists("select 1 from dados_tecnicos"))
        return;
    loja.ctx.db.Insert("dados_tecnicos", DadosTecnicos({{"NUMSERFAB", loja.balcao.serie},
                                                        {"DATA_ESTOQUE", loja.ultimoDia},
                                                        {"HORA_ESTOQUE", QTime(8, 0)}}));
}

} // namespace

// Runs after CriaAmostra has made the products and before InstalaPosto. The fuels would pass the
// query below, being cheaper than 100 and under CST 060, so installing them first would put them
// on the counter's list.
void InstalaFrenteDeLoja(Loja& loja)
{
    Connection& db = loja.ctx.db;
    CadastraCaixas(loja);
    const std::vector<int> classificacoes =
        Insere(db, "classificacao", {"DESCRICAO", "MODELO"}, {{"CUPOM FISCAL", "2D"}, {"NFC-E", "65"}},
               {{"TIPO", TipoDePedido::Pedido},
                {"TIPO_MOVIMENTO", 1},
                {"BAIXAR_ESTOQUE", "S"},
                {"GERAR_MOVIMENTO", "S"},
                {"SERIE", "1"},
                {"CFOP", "5102"},
                {"NATOP", "Venda a consumidor"}});
    // In the order of the rows above: coupon first, NFC-e second. Swapping the rows would swap the
    // models of the sales.
    loja.classificacaoDeCupom = classificacoes[0];
    loja.classificacaoDeNFCe = classificacoes[1];

    // Inserted before the query below, which it passes, so it joins the goods sold at the counter
    // and brings the totalizer "0700" with it.
    const int macarrao = db.Insert("produtos", {{"DESCRICAO", "MACARRÃO ESPAGUETE 500G"},
                                                {"EAN13", "7890000000949"},
                                                {"CODIGO_NCM", "19021900"},
                                                {"GRUPO", 1},
                                                {"UNIDADE", "PC"},
                                                {"PRECO_COMPRA", 2.9},
                                                {"PRECO_VENDA", 4.5},
                                                {"ESTOQUE", 400},
                                                {"TRIBUTACAO", 2},
                                                {"ALIQUOTA_ICMS", 7},
                                                {"CST_INTERNO", "000"},
                                                {"CFOP_INTERNO", "5102"},
                                                {"CST_PIS", "06"},
                                                {"CST_COFINS", "06"},
                                                {"IPPT", "T"},
                                                {"IAT", "A"}});
    GeraEstoqueEmpresa(loja.ctx, macarrao, loja.ctx.IdEmpresaAtual);
    // A coupon knows neither a reduced base nor IPI.
    for (const Row& produto : db.Select("select id from produtos where preco_venda < 100 and cst_interno <> '020' "
                                        "and coalesce(aliquota_ipi, 0) = 0 order by id"))
        loja.produtosDoBalcao.push_back(produto["ID"].Int());

    // The table's value has to agree with its only item: 2 at 16.90 make 33.80.
    const int mesa = db.Insert(
        "mesas_abertas", {{"NUMERO_MESA", "4"}, {"DATA", loja.primeiroDia}, {"HORA", QTime(12, 10)}, {"VALOR", 33.8}});
    db.Insert("mesas_itens", {{"ID_MESA", mesa}, {"ID_PRODUTO", cafe}, {"QUANT", 2}, {"PRECO_UNIT", 16.9}});
}

// Every other buyer gives no document.
void AbreCupom(Loja& loja, Impressora& impressora)
{
    // The counters hold the last number used, so they go up before they are written: a new
    // printer's first coupon gets COO 1001 and CCF 501.
    Params colunas{{"COO", ++impressora.coo},
                   {"CCF", ++impressora.ccf},
                   {"CAIXA", impressora.caixa},
                   {"NUMSERIEECF", impressora.serie}};
    if (loja.Sorteia(2) == 0)
        colunas.insert(colunas.end(), {{"CLIENTE", "CONSUMIDOR"}, {"CNPJCPF", "11111111111"}});
    AbreVenda(loja, loja.classificacaoDeCupom, colunas);
}

// Sums the items into the printer's totalizers, then pays and finalises the order. When the whole
// order is cancelled, its items all go under "CANC", and it is paid but not finalised. The order
// must still be the one open in `pedidos`.
void FechaCupom(Loja& loja, Impressora& impressora)
{
    Pedidos& pedidos = *loja.dados.pedidos;
    const std::vector<Row> itens = pedidos.CdsPedidoItens.Rows();
    for (const Row& item : itens) {
        const bool cancelado = pedidos.Cancelado() || item["CANCELADO"].Flag();
        impressora.totalizadores[cancelado ? "CANC" : Totalizador(item)] += item["VALOR_TOTAL"].Money();
    }
    // The whole discount comes off the first item's totalizer, which is right only when the items
    // share one rate. An order with a discount must therefore have at least one item.
    if (const Currency desconto = pedidos.CdsPedidos["DESCONTO"].Money(); desconto > 0) {
        impressora.totalizadores[Totalizador(itens.front())] -= desconto;
        impressora.totalizadores["DESC"] += desconto;
    }
    Paga(loja, DocumentoDaVenda::CupomFiscal);
    if (!pedidos.Cancelado())
        pedidos.Finalizar();
}

// Writes one row for each of the goods, all under the same number and customer. The counter is
// padded to six digits, so the first note is "000001".
QString EmiteNotaManual(Loja& loja, const std::vector<Mercadoria>& mercadorias)
{
    const QString numero = ZerosEsquerda(++loja.notasManuais, 6);
    const int cliente = loja.UmDe({1, 2});
    NotasManuais notas(loja.ctx);
    notas.CdsReg61.OpenEmpty();
    for (const auto& [produto, quantidade] : mercadorias) {
        notas.CdsReg61.Append({{"NUM_ORDEM", numero}, {"ID_CLIENTE", cliente}, {"QUANTIDADE", quantidade}});
        // Works on the row just appended, so it stands between Append and the saving.
        notas.DefineProduto(produto);
        GravaDados(notas.CdsReg61);
    }
    return numero;
}

// Two coupons are issued every day, and the remainder by eight adds something else: an NFC-e on 1
// and 5, handwritten notes on 2, a DAV on 3 and a typed note on 6. The remainders 0, 4 and 7 add
// nothing.
void VendeNoBalcao(Loja& loja)
{
    Pedidos& pedidos = *loja.dados.pedidos;
    CupomSortido(loja);
    CupomDoCafe(loja);
    switch (loja.DiaDoPeriodo() % 8) {
    case 1:
    case 5:
        AbreVenda(loja, loja.classificacaoDeNFCe);
        VendeDoBalcao(loja, 2);
        Paga(loja, DocumentoDaVenda::NotaFiscal);
        // Finalises the order itself, so there is no call of Finalizar here, and it comes after
        // the payment.
        FaturaPedido(loja);
        break;
    case 2:
        EmiteNotaManual(loja, {{arroz, 2}, {cafe, 1}});
        EmiteNotaManual(loja, {{loja.UmDe(loja.produtosDoBalcao), 3}});
        break;
    case 3:
        // The empty delivery date and time replace those that AbreVenda fills in, as the goods
        // have not left yet. No payment is recorded.
        AbreVenda(loja, loja.classificacaoDeDav, {{"DATA_ENTREGA", {}}, {"HORA_ENTREGA", {}}, {"ENTREGUE", "N"}});
        VendeDoBalcao(loja, 2);
        pedidos.Finalizar();
        pedidos.MarcaImpresso();
        break;
    case 6: // a note written by hand and typed as an order
        // Takes its number from the counter that EmiteNotaManual uses, so the two kinds of note do
        // not repeat one. It does not pass through AbreCupom, so the printer's counters and
        // totalizers stay as they are.
        AbreVenda(loja, loja.classificacaoDeCupom,
                  {{"NOTAMANUAL", "S"}, {"NUMERO_DOC", ZerosEsquerda(++loja.notasManuais, 6)}});
        VendeDoBalcao(loja, 2);
        Paga(loja, DocumentoDaVenda::NotaFiscal);
        pedidos.Finalizar();
        break;
    }
}

// Has to be the day's last step, after both desks have sold: a coupon issued later would count
// towards the next reduction. On the last day the totalizers are left standing.
void EmiteReducoesZ(Loja& loja)
{
    if (loja.Hoje() == loja.ultimoDia)
        return;
    EmiteReducaoZ(loja, loja.balcao);
    EmiteReducaoZ(loja, loja.pista);
}

} // namespace velvora::amostra
