// The day's purchases, sales and service orders.
#include "base/arredondamento.h"
#include "base/documentos/digito.h"
#include "base/texto.h"
#include "base/uf.h"
#include "commercial/compras/compras.h"
#include "commercial/pedidos/pedidos.h"
#include "commercial/servicos/ordens_de_servico.h"
#include "sample_db/loja.h"
#include "shell/rotinas/estoque.h"

namespace velvora::amostra {
namespace {

using namespace std::chrono_literals;

constexpr int diasEntreCompras = 7;
constexpr int diasEntreServicos = 5;
// Compared with the purchase price, and strictly: the pressure washer at 780 is above it, the wine
// at 21 is not.
constexpr int precoDeItemCaro = 100;

// Expensive goods go one at a time.
int Quantidade(Loja& loja, int produto, int maior)
{
    // The 1 added to the draw keeps a line from having no quantity.
    return PrecoCompraProduto(loja.ctx, produto) > precoDeItemCaro ? 1 : 1 + loja.Sorteia(maior);
}

// Writes one line of the current purchase. The order matters: the product brings its CST, the
// total and the reduction settle the bases, some of these are then cleared, and only after that
// are the taxes worked out from what is left.
void CompraItem(Compras& compras, int produto, double quantidade, bool deOutroEstado)
{
    ClientDataSet& item = compras.CdsComprasItens;
    compras.IniciaItem();
    compras.DefineProdutoDoItem(produto);
    const QString cst = item["CST"].Text();
    const bool substituido = cst == u"010" || cst == u"060";
    // The first digit tells where the supplier is and the rest whether the tax was substituted:
    // CST 060 from another state gives 2403, CST 000 from the same state 1102.
    item.Set({{"QUANTIDADE", quantidade},
              {"CFOP", QString(deOutroEstado ? "2" : "1") + (substituido ? "403" : "102")},
              {"CST_PIS", "50"},
              {"CST_COFINS", "50"},
              {"CST_IPI", "49"}});
    compras.CalculaTotalDoItem();
    compras.AplicaReducaoDaBase();
    item.Set({{"BASE_ICMS_ST", 0},
              {"ALIQ_ICMS_ST", 0},
              {"VALOR_ICMS_ST", 0},
              {"BASE_IPI", 0},
              {"ALIQ_IPI", 0},
              {"VALOR_IPI", 0}});
    // Exempt goods and those with the tax already withheld bring no ICMS, so base and rate are
    // cleared before the loop computes the value. A CST of 010 keeps its own.
    if (cst == u"040" || cst == u"060")
        item.Set({{"BASE_ICMS", 0}, {"ALIQ_ICMS", 0}});
    for (const QString tributo : {"ICMS", "PIS", "COFINS"}) {
        const QString valor = "VALOR_" + tributo;
        compras.CalculaTributoDoItem(tributo);
        // Rounded line by line, so that the totals in the header are sums of exactly the figures
        // that the lines show.
        item.Set(valor, ArredondarMeioFora(item[valor].Float()));
    }
    compras.GravaItem();
}

// Derives the header's taxes from the lines, so it must run after the last of them. A purchase
// without lines gets zeros.
void CopiaTributosDosItens(Compras& compras)
{
    compras.CdsCompras.Edit();
    for (const char* coluna : {"BASE_ICMS", "VALOR_ICMS", "VALOR_PIS", "VALOR_COFINS"}) {
        Currency soma;
        for (const Row& item : compras.CdsComprasItens.Rows())
            soma += item[coluna].Money();
        compras.CdsCompras.Set(coluna, soma);
    }
}

// Enters an order with its items and leaves it open as the current one of `pedidos`. The caller
// decides what becomes of it: invoiced, cancelled, or left as it is.
void LancaPedido(Loja& loja, int classificacao)
{
    Pedidos& pedidos = *loja.dados.pedidos;
    // Cash is listed twice and so fills two of the four places in the draw.
    const int forma = loja.UmDe({aVista, aVista, emTresVezes, loja.emSeteDias});
    // Moves the clock on, so that orders of one day do not share the same minute.
    loja.ctx.relogio.Dormir(1min);
    pedidos.Incluir();
    pedidos.DefineCliente(loja.UmDe(loja.clientes));
    pedidos.CdsPedidos.Set({{"ID_VENDEDOR", loja.UmDe(loja.vendedores)},
                            {"ID_CLASSIFICACAO", classificacao},
                            {"ID_FORMAPAG", forma},
                            {"TIPODOC", forma == aVista ? TipoDeDocumento::Dinheiro : TipoDeDocumento::Boleto}});
    // The header is saved before any item is added to it.
    pedidos.GravaCabecalhoPedido();

    // The items are neighbours in the list, wrapping at its end: from position 9 of ten products,
    // three items are 9, 0 and 1. No product comes twice as long as the list is no shorter than
    // the number of items.
    const int primeiro = loja.Sorteia(loja.produtos.size());
    for (int i = 0, itens = 1 + loja.Sorteia(4); i < itens; ++i) {
        const int produto = loja.produtos[(primeiro + i) % loja.produtos.size()];
        pedidos.IncluiItem({.produto = produto, .quantidade = double(Quantidade(loja, produto, 6))});
    }
}

// A well-formed access key of an invented NF-e or NFC-e.
QString ChaveDeAcesso(const Value& uf, const Value& cnpj, QDate emissao, const QString& modelo, int numero)
{
    // The parts make 43 digits: state 2, year and month 4, CNPJ 14, model 2, series 3, number 9,
    // form of issue 1 and code 8; the check digit is the 44th. Number 4100 gives 000004100 and the
    // code 00014100. The model has to have two digits for the length to come out right.
    const QString chave = QString::number(CodigoUF(uf.Text())) + FormatarData(emissao, u"yymm") +
                          ZerosEsquerda(SomenteNumeros(cnpj.Text()), 14) + modelo + "001" + ZerosEsquerda(numero, 9) +
                          "1" + ZerosEsquerda(numero + 10'000, 8);
    return chave + Modulo11(chave);
}

} // namespace

// Works on whichever order is current, so it has to follow LancaPedido directly. Number and key
// both come from the order's id, 37 giving 000037, and all is filled in before Finalizar closes
// the order.
void FaturaPedido(Loja& loja)
{
    Pedidos& pedidos = *loja.dados.pedidos;
    const Row& empresa = loja.ctx.config.empresa;
    const QString modelo = pedidos.CdsPedidos["MODELO"].Text();
    pedidos.CdsPedidos.Edit();
    pedidos.CdsPedidos.Set(
        {{"DATA_ENTREGA", loja.Hoje()},
         {"HORA_ENTREGA", loja.ctx.relogio.HoraAtual()},
         {"ENTREGUE", "S"},
         {"NUMERO_DOC", ZerosEsquerda(pedidos.Id(), 6)},
         {"CHAVE_NFE", ChaveDeAcesso(empresa["UF"], empresa["CNPJ_CPF"], loja.Hoje(), modelo, pedidos.Id())},
         {"STATUS_NFE", "100"}});
    pedidos.Finalizar();
}

void LancaCompra(Loja& loja, int idFornecedor, int nota, const std::vector<Mercadoria>& mercadorias)
{
    const Row fornecedor = loja.ctx.db.SelectRow("select * from contato where id = :id", {{"id", idFornecedor}});
    Compras& compras = *loja.dados.compras;
    compras.Incluir();
    compras.DefineFornecedor(idFornecedor);
    compras.CdsCompras.Set({{"NOTA", ZerosEsquerda(nota, 6)},
                            {"DATA_EMISSAO", loja.Hoje()},
                            {"HORA_EMISSAO", QTime(7, 0)},
                            {"NATOP", "Compra para comercialização"},
                            {"TIPODOC", TipoDeDocumento::Boleto},
                            {"TIPO_FRETE", TipoDeFrete::DoEmitente}});
    // Comparing the supplier's state with the company's decides whether the lines get codes of
    // purchases from outside.
    for (const auto& [produto, quantidade] : mercadorias)
        CompraItem(compras, produto, quantidade, fornecedor["UF_END"] != loja.ctx.config.empresa["UF"]);
    CopiaTributosDosItens(compras);
    // Its key last: a purchase of a note keeps the note's lines and totals.
    compras.CdsCompras.Set(
        {{"CHAVE_NFE", ChaveDeAcesso(fornecedor["UF_END"], fornecedor["CNPJ_CPF"], loja.Hoje(), "55", nota)},
         {"STATUS_NFE", "100"}});
    compras.Finalizar();
}

// Once a week, topping every product up to well over what a week sells.
void CompraMercadorias(Loja& loja)
{
    const int dia = loja.DiaDoPeriodo();
    if (dia % diasEntreCompras != 0)
        return;
    std::vector<Mercadoria> mercadorias;
    for (const int produto : loja.produtos) {
        const bool caro = PrecoCompraProduto(loja.ctx, produto) > precoDeItemCaro;
        // With 100 orders in the period the target is 70, or 16 for expensive goods, so a stock of
        // 60 lacks 10. Where the stock is above the target the figure is negative and the drawn
        // quantity takes over, so every product is bought each time.
        const double falta = (caro ? 6 + loja.pedidos / 10 : 20 + loja.pedidos / 2) - EstoqueEmpresa(loja.ctx, produto);
        mercadorias.push_back({produto, std::max<double>(falta, Quantidade(loja, produto, 24))});
    }
    // Suppliers take turns by week: with two of them day 0 goes to the first, day 7 to the second,
    // day 14 to the first again. The note number follows the day, 4107 on day 7, and so does not
    // repeat within the period.
    LancaCompra(loja, loja.fornecedores[dia / diasEntreCompras % loja.fornecedores.size()], 4100 + dia, mercadorias);
}

void Vende(Loja& loja)
{
    const qint64 dias = loja.primeiroDia.daysTo(loja.ultimoDia) + 1;
    // Counts the orders due before a given day, so that rounding evens out: 100 orders over 30
    // days make 3, 3 and 4 on the first three days and exactly 100 at the end. As n runs on from
    // day to day, the pattern of twenty is not restarted each morning.
    const auto ateODia = [&](qint64 dia) { return int(dia * loja.pedidos / dias); };
    for (int n = ateODia(loja.DiaDoPeriodo()); n < ateODia(loja.DiaDoPeriodo() + 1); ++n) {
        // Of every twenty, one stays a quote, one an open DAV, and one is cancelled.
        switch (n % 20) {
        case 6: LancaPedido(loja, classificacaoDeOrcamento); break;
        case 12: LancaPedido(loja, loja.classificacaoDeDav); break;
        case 18:
            LancaPedido(loja, classificacaoDeVenda);
            loja.dados.pedidos->Cancelar();
            break;
        default: LancaPedido(loja, classificacaoDeVenda); FaturaPedido(loja);
        }
    }
}

// The latest is still being worked on.
void PrestaServicos(Loja& loja)
{
    if (loja.DiaDoPeriodo() % diasEntreServicos != 0)
        return;
    OrdensDeServico& ordens = *loja.dados.ordensDeServico;
    ordens.Dados_OS(0);
    ordens.CdsOS.Append({{"RECLAMADO", "A lavadora perde pressão."},
                         {"CONSTATADO", "Vedação da bomba gasta."},
                         {"VALOR_COBRADO", 90 + 30 * loja.Sorteia(6)},
                         {"FORMAPAGTO", loja.emSeteDias},
                         {"DOCUMENTO", TipoDeDocumento::Boleto},
                         {"STATUS", StatusOS::EmExecucao}});
    // The control number is built from the id, so it can only be set once the row has been
    // appended.
    ordens.CdsOS.Set("N_CONTROLE", QString::number(500 + ordens.Id()));
    ordens.DefineCliente(loja.UmDe(loja.clientes));
    // The service order is saved before the hours are added to it.
    GravaDados(ordens.CdsOS);

    // Two sessions, one from 9:00 and one from 14:00, each lasting an hour plus a drawn number of
    // quarters.
    for (const auto& [inicio, realizado] : {std::pair{9, "Desmontagem e limpeza. "}, {14, "Troca da vedação."}}) {
        ordens.CdsOSHoras.Append({{"ID_FUNCIONARIO", loja.UmDe(loja.vendedores)},
                                  {"HORA_INICIO", QTime(inicio, 0)},
                                  {"HORA_FIM", QTime(inicio + 1, 15 * loja.Sorteia(4))},
                                  {"REALIZADO", realizado}});
        ordens.GravaHoras();
    }
    // An order is closed only if another service day still falls within the period. When the last
    // day is 29, the order of day 20 is closed and that of day 25 stays open.
    if (loja.Hoje().addDays(diasEntreServicos) <= loja.ultimoDia)
        ordens.Finalizar();
}

} // namespace velvora::amostra
