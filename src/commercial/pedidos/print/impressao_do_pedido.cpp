/*
 * Lays out the current order as a printable document. The order's kind and the configuration
 * choose a form, and that form decides the heading, the number shown and which closing parts are
 * printed. The parts are appended to one Listing from top to bottom, so the order of the calls is
 * the order on paper, and Finish turns the listing into the document. Amounts are printed as
 * stored in the order and its lines; nothing is recalculated here.
 */
#include "commercial/pedidos/print/impressao_do_pedido.h"

#include "base/documentos/formatar.h"
#include "base/erro.h"
#include "base/juntar.h"
#include "commercial/pedidos/pedidos.h"
#include "commercial/relatorios/print/cabecalho.h"

namespace velvora {
namespace {

using namespace report;

// The form decides more than the title: Dav leaves out the seller, payment, notes and signature,
// and Comum leaves out the coupon field and the closing warning.
enum class Modelo { Dav, DavDeServico, Comum };

constexpr double alturaDaLinha = 9;
constexpr double intervalo = 2;

Modelo ModeloDe(const Contexto& ctx, TipoDePedido tipo)
{
    // A service order takes its own form whatever the company has configured; the configuration
    // decides only for the other kinds.
    if (tipo == TipoDePedido::Servico)
        return Modelo::DavDeServico;
    return ctx.config.ModeloPedido == ModeloDePedido::Dav ? Modelo::Dav : Modelo::Comum;
}

QString NomeDoTipo(TipoDePedido tipo)
{
    if (tipo == TipoDePedido::Servico)
        return "Ordem de Serviço";
    // Every kind other than a service order or a quotation is titled as a plain order.
    return tipo == TipoDePedido::Orcamento ? "Orçamento" : "Pedido";
}

// The reports' heading, with what a customer needs to reach the shop.
Heading Timbre(const Contexto& ctx, Modelo modelo, TipoDePedido tipo)
{
    const Row& empresa = ctx.config.empresa;
    Heading timbre = modelo == Modelo::Comum ? Cabecalho(ctx, NomeDoTipo(tipo))
                                             : Cabecalho(ctx, "Documento Auxiliar de Venda", NomeDoTipo(tipo));
    QStringList contato{empresa["BAIRRO"].Text()};
    // The label is added only along with a value, so a company without a postal code or telephone
    // does not get a bare label.
    if (!empresa["CEP"].IsBlank())
        contato << "CEP: " + FormatarCEP(empresa["CEP"].Text());
    if (!empresa["TELEFONE"].IsBlank())
        contato << "Telefone: " + FormatarFone(empresa["TELEFONE"].Text());
    timbre.company = Juntar({timbre.company, Juntar(contato, " - ")}, "\n");
    return timbre;
}

void AcrescentaAviso(Listing& folha, const QString& aviso)
{
    Band faixa = folha.NewBand();
    faixa.AppendText(aviso, Style(8).Bold().Center());
    folha.Add(faixa);
}

// Takes the data set instead of a row because DisplayText, which gives the values as they are
// shown on screen, is asked of the data set.
void AcrescentaIdentificacao(Listing& folha, const ClientDataSet& pedido, Modelo modelo)
{
    const auto texto = [&](const char* coluna) { return pedido.DisplayText(coluna); };
    // A DAV that has no number of its own yet is identified by the order's number; the common form
    // uses the order's number even if NUMDAV is filled.
    const bool temNumeroDeDav = modelo != Modelo::Comum && !pedido["NUMDAV"].IsBlank();
    std::vector<FormField> documento{
        {"Doc. Nº: ", texto(temNumeroDeDav ? "NUMDAV" : "PEDIDO_NUM"), 0, Align::Left, true},
        {"Data: ", texto("DATA_PEDIDO")},
        {"Hora: ", texto("HORA_PEDIDO")}};
    // The cashier writes in the number of the coupon that settles the DAV.
    if (modelo != Modelo::Comum)
        documento.push_back({"Cupom fiscal", "COO: __________"});

    Band faixa = folha.NewBand();
    faixa.AppendFields(alturaDaLinha, documento);
    faixa.AppendGap(intervalo);
    faixa.AppendText("Dados do Cliente:", Style(9).Bold());
    faixa.AppendFields(alturaDaLinha,
                       {{"Cliente: ", texto("CLIENTE")}, {"CPF/CNPJ: ", FormatarCNPJouCPF(texto("CNPJCPF")), 45}});
    faixa.AppendFields(
        alturaDaLinha,
        {{"Endereço: ", Juntar({texto("END_ENTREGA"), texto("NUM_END_ENTREGA"), texto("COMPL_END_ENTREGA")}, ", ")},
         {"Bairro: ", texto("BAIRRO_END_ENTREGA"), 38},
         {"Cidade: ", Juntar({texto("CID_END_ENTREGA"), texto("UF_END_ENTREGA")}, "/"), 42},
         {"CEP: ", pedido["CEP_END_ENTREGA"].IsBlank() ? QString() : FormatarCEP(texto("CEP_END_ENTREGA")), 22}});
    folha.Add(faixa);
}

void AcrescentaItens(Listing& folha, const ClientDataSet& itens, const QString& moeda)
{
    Table& tabela =
        folha.AddTable({Column::Integer("Código"), Column::Text("Descrição"), Column::Quantity("Quant."),
                        Column::Number("Valor Unit.", moeda), Column::Money("Desconto"), Column::Money("Valor Total")});
    // Cells follow the order of the columns declared above. A cancelled line is still listed with
    // its quantity and price, but the word takes the place of its total, so the printed column
    // agrees with a sum that leaves it out.
    for (const Row& item : itens.Rows())
        tabela.Row({item["IDPRODUTO"].Int(), item["DESCRICAO"].Text(), item["QUANTIDADE"].Float(),
                    item["VALOR"].Float(), item["DESCONTO"].Money(),
                    item["CANCELADO"].Flag() ? Cell("CANCELADO") : Cell(item["VALOR_TOTAL"].Money())});
}

void AcrescentaTotais(Listing& folha, const Row& pedido)
{
    std::vector<SummaryLine> totais{{"Valor Produtos: ", pedido["VALOR"].Money()},
                                    {"Desconto: ", pedido["DESCONTO"].Money()},
                                    {"Acrescimo: ", pedido["ACRESCIMO"].Money()}};
    // Other expenses get a line only when there are some, while discount and surcharge are printed
    // even at zero.
    if (pedido["OUTRAS_DESPESAS"].Money() != 0)
        totais.push_back({"Outras Despesas: ", pedido["OUTRAS_DESPESAS"].Money()});
    totais.push_back({"Valor Total: ", pedido["VALOR_TOTAL"].Money(), true});
    folha.AddSummary(totais);
}

void AcrescentaCondicoes(Listing& folha, const Contexto& ctx, const Row& pedido)
{
    // Looks up a name by the id held in the given column of the order. Each query must select a
    // single column and take its parameter as :id.
    const auto nome = [&](const char* sql, const char* coluna) {
        return ctx.db.Scalar(sql, {{"id", pedido[coluna]}}).Text();
    };
    Band faixa = folha.NewBand();
    faixa.AppendFields(
        alturaDaLinha,
        {{"Vendedor: ", nome("select nome from funcionario where id = :id", "ID_VENDEDOR")},
         {"Forma de Pagamento: ", nome("select descricao from forma_pagto where id = :id", "ID_FORMAPAG")}});
    folha.Add(faixa);

    const QString observacoes = Juntar(
        {pedido["OBSNFE_1"].Text(), pedido["OBSNFE_2"].Text(), pedido["OBSNFE_3"].Text(), pedido["OBSNFE_4"].Text()},
        "\n");
    // Without notes the section is left out together with its title.
    if (!observacoes.isEmpty())
        folha.AddText(observacoes, "Observações");
    folha.AddSignatures({pedido["CLIENTE"].Text()});
}

} // namespace

Document ImpressaoDoPedido(const Contexto& ctx, const Pedidos& pedidos)
{
    // The caller must have the order open and positioned, with its own lines in CdsPedidoItens,
    // since both are read as they stand.
    const Row pedido = pedidos.CdsPedidos.Current();
    const TipoDePedido tipo = pedidos.Tipo();
    // A pre-sale that has its number is refused before any layout begins.
    if (tipo == TipoDePedido::PreVenda && !pedido["NUMPV"].IsBlank())
        throw Recusa("Não é permitido imprimir Pre-Venda!");

    const Modelo modelo = ModeloDe(ctx, tipo);
    Listing folha(Timbre(ctx, modelo, tipo));
    AcrescentaAviso(folha, "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO RECIBO E COMO GARANTIA DE MERCADORIA - "
                           "NÃO COMPROVA PAGAMENTO");
    AcrescentaIdentificacao(folha, pedidos.CdsPedidos, modelo);
    AcrescentaItens(folha, pedidos.CdsPedidoItens, ctx.paf.gMascaraDec());
    AcrescentaTotais(folha, pedido);
    // Seller, payment, notes and signature belong to the service DAV and the common order.
    if (modelo != Modelo::Dav)
        AcrescentaCondicoes(folha, ctx, pedido);
    if (modelo != Modelo::Comum)
        AcrescentaAviso(folha, "É vedada a autenticação deste documento");
    return folha.Finish();
}

} // namespace velvora
