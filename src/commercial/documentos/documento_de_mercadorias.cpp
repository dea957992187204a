/*
 * Keeps the header, lines and accounts of an order or purchase in step. Opening a document reloads
 * all three datasets, and AlteraItens saves changed lines before it has the header totalled from
 * them. Cancelling and changing lines both go through SobTrava, so their checks see the header as
 * reread under the lock. The remaining methods are the arithmetic and the refusals that derived
 * classes combine.
 */
#include "commercial/documentos/documento_de_mercadorias.h"

#include "base/arredondamento.h"
#include "base/erro.h"
#include "shell/rotinas/estoque.h"

namespace velvora {

// In doubles 0.3 - 0.1 gives 0.19999999999999998, which would be cut to 0.19; rounded here it is
// 0.2. A price times a quantity has at most 5 + 3 = 8 decimals, so the rounding drops no real
// digit.
double Subtrai(double minuendo, double subtraendo)
{
    // A price has up to five decimals, and a quantity three.
    constexpr int casas = 8;
    return ArredondarMeioPar(minuendo - subtraendo, casas);
}

// Two units at 10.50 with a surcharge of 1.00 and a discount of 2.00 give 21.00 + 1.00 - 2.00 =
// 20.00.
double TotalDoItem(const Row& item)
{
    const double bruto = item["VALOR"].Float() * item["QUANTIDADE"].Float();
    return Subtrai(bruto + item["ACRESCIMO"].Float(), item["DESCONTO"].Float());
}

// VALOR is watched along with the two state flags because VALOR_TOTAL is derived from it: an edit
// begun before another station changed the lines' value would save a total based on the old one.
DocumentoDeMercadorias::DocumentoDeMercadorias(Contexto& ctx, const QString& tabela, const QString& tabelaDosItens,
                                               TipoConta tipoDasContas)
    : Documento(ctx, tabela, {"CONFIRMADA", "CANCELADO", "VALOR"}), CdsContasAux(ctx.db, "contas"),
      itens_(ctx.db, tabelaDosItens), tipoDasContas_(tipoDasContas)
{
    const QString moeda = ctx.paf.gMascaraDec();
    cabecalho_.SetDisplayFormat({"VALOR", "DESCONTO", "ACRESCIMO", "OUTRAS_DESPESAS", "VALOR_TOTAL"}, moeda);
    itens_.SetDisplayFormat({"VALOR", "DESCONTO", "ACRESCIMO", "VALOR_TOTAL"}, moeda);
    CdsContasAux.SetDisplayFormat(
        {"VALOR_CONTA", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_QUITATO", "JUROS", "MULTA"}, moeda);
}

bool DocumentoDeMercadorias::Abrir(int id)
{
    const bool existe = AbreCabecalho(id);
    // Runs even when the header was not found, so that the previous document's lines and accounts
    // do not stay open.
    RecarregaDetalhes();
    return existe;
}

void DocumentoDeMercadorias::Incluir()
{
    Abrir(0);
    cabecalho_.Append();
}

void DocumentoDeMercadorias::Fechar()
{
    for (ClientDataSet* dataset : {&cabecalho_, &itens_, &CdsContasAux})
        dataset->Close();
}

void DocumentoDeMercadorias::Cancelar()
{
    SobTrava([this] {
        // Worked out before CANCELADO is set, and kept so that the accounts locked here are the
        // ones deleted at the end. Unlike Reabrir, these steps make no stock movement.
        const std::optional<Parcelamento> contas = EfeitosDoFechamento().contas;
        if (contas)
            TravaContas(ctx_, contas->origem);
        ConfereCancelamento();
        GravaNoCabecalho({{"CANCELADO", "S"}});
        if (contas)
            ExcluiContas(ctx_, contas->origem);
    });
}

bool DocumentoDeMercadorias::Dados_ContasPedido(int idDocumento, TipoConta tipo)
{
    // Accounts that come from no document hold 0 in the place of its id.
    if (idDocumento == 0) {
        CdsContasAux.OpenEmpty();
        return false;
    }
    // "id + 0" sorts the document's few accounts, which the index on IDPEDIDO finds, where "id" would walk the key of
    // every account ever recorded to keep them in order.
    return CdsContasAux.Open("select * from contas where idpedido = :id and tipo = :tipo order by id + 0",
                             {{"id", idDocumento}, {"tipo", tipo}});
}

void DocumentoDeMercadorias::AlteraItens(const std::function<void()>& alteracao)
{
    SobTrava([&] {
        ExigeAberto();
        alteracao();
        // The lines must be stored first, since Totaliza works from the stored ones.
        GravaDados(itens_);
        cabecalho_.Edit();
        Totaliza();
        GravaDados(cabecalho_);
    });
}

// Takes a reader of columns instead of the header itself, so the same sum serves any source of
// these three values. Expenses of 10.00, a surcharge of 5.00 and a discount of 3.00 give 12.00;
// with a VALOR of 100.00, CalculaTotal stores 112.00.
Currency DocumentoDeMercadorias::Ajustes(const std::function<Value(const char* coluna)>& cabecalho)
{
    return cabecalho("OUTRAS_DESPESAS").Money() + cabecalho("ACRESCIMO").Money() - cabecalho("DESCONTO").Money();
}

void DocumentoDeMercadorias::CalculaTotal()
{
    const Currency ajustes = Ajustes([this](const char* coluna) { return cabecalho_[coluna]; });
    cabecalho_.Edit();
    cabecalho_.Set("VALOR_TOTAL", cabecalho_["VALOR"].Money() + ajustes);
}

void DocumentoDeMercadorias::AcompanhaPreco(int produto, TipoDePreco tipo, Currency precoDoProduto) const
{
    const Currency preco = itens_["VALOR"].Money();
    // The difference must exceed one cent: against a product price of 10.00, a line at 10.01
    // changes nothing and one at 10.02 updates the product.
    if (ctx_.config.AtualizarPreco && Abs(preco - precoDoProduto) > Currency::DeCentavos(1))
        AtualizaPrecoCompraVenda(ctx_, produto, tipo, preco);
}

Row DocumentoDeMercadorias::Classificacao() const
{
    return ctx_.db.SelectRow("select * from classificacao where id = :id", {{"id", cabecalho_["ID_CLASSIFICACAO"]}});
}

void DocumentoDeMercadorias::RecusaInclusaoEmMesFechado() const
{
    // A new document is judged by today's date, an existing one by the date in its own column, as
    // RecusaMesFechado does.
    if (MesFechado(ctx_, ctx_.relogio.DataAtual()))
        throw Recusa("Não é permitido movimentação de pedidos para o mes fechado!!!");
}

void DocumentoDeMercadorias::RecusaMesFechado(const char* colunaDaData) const
{
    if (MesFechado(ctx_, cabecalho_[colunaDaData].Date()))
        throw Recusa("Não é permitido movimentação para o mes fechado!!!");
}

void DocumentoDeMercadorias::ExigeCampos(std::initializer_list<const char*> chaves, bool demaisPreenchidos) const
{
    const auto preenchida = [this](const char* coluna) { return cabecalho_[coluna].Int() != 0; };
    // Zero means a missing key in the other columns, but here it is a valid kind, Dinheiro, so
    // null is tested instead.
    const bool temTipo = !cabecalho_["TIPODOC"].IsNull() && cabecalho_["TIPODOC"].Int() >= 0;
    if (!std::ranges::all_of(chaves, preenchida) || !temTipo || !demaisPreenchidos)
        throw Recusa("Os campos indicados com * são de preenchimento obrigatórios.");
}

void DocumentoDeMercadorias::RecarregaDetalhes()
{
    AbreItens(Id());
    Dados_ContasPedido(Id(), tipoDasContas_);
}

} // namespace velvora
