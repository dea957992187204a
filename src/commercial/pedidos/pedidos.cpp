// The order's datasets and the rules of its header.
#include "commercial/pedidos/pedidos.h"

#include "base/erro.h"
#include "base/texto.h"
#include "data/transaction.h"
#include "shell/rotinas/vez.h"

namespace velvora {
namespace {

// The join gives each line its order's coupon numbers, which are columns of the header. Callers
// append their own where and order by.
constexpr char itensComOCupom[] = "select pedido_itens.*, pedido.coo, pedido.ccf from pedido_itens "
                                  "join pedido on pedido.id = pedido_itens.idpedido";

constexpr char numeroJaUsado[] = "Pedido já cadastrado no aplicativo. verifique!!!";

// A typed number was free when it was asked for, but another workstation may have saved it since.
void RecusaNumeroTomado(const Contexto& ctx, const ClientDataSet& pedido)
{
    // Three cases need no check: a sequential number is built from the record's own key, a blank
    // one has nothing to compare, and an unchanged one would find the order itself.
    const Value numero = pedido["PEDIDO_NUM"];
    if (ctx.config.NumPedidoSequencial || numero.IsBlank() || numero == pedido.OldValue("PEDIDO_NUM"))
        return;
    Transaction transacao(ctx.db);
    AguardaAVez(ctx.db);
    if (ExisteNumeroPedido(ctx, numero.Text()))
        throw Recusa(numeroJaUsado);
    transacao.Commit();
}

Sql DoPeriodo(Sql sql, const PeriodoDePedidos& periodo)
{
    using enum PeriodoDePedidos::Selecao;
    // Both ends are included, so equal dates select a single day. The date is that of issue, not
    // of registration.
    sql.Add("where pedido.data_entrega between :inicio and :fim", {{"inicio", periodo.inicio}, {"fim", periodo.fim}});
    if (periodo.selecao == CuponsConfirmados)
        sql.Add("and pedido.confirmada = 'S'");
    if (periodo.selecao != Todos)
        sql.Add("and pedido.coo > 0 and pedido.modelo <> '65'");
    if (!periodo.caixa.isEmpty())
        sql.Add("and pedido.caixa = :caixa", {{"caixa", periodo.caixa}});
    // The ordering must remain the last clause, because the item query extends it with a second
    // sort column.
    return sql.Add("order by pedido.pedido_num");
}

} // namespace

// The handlers below capture this, and CdsPedidos and CdsPedidoItens refer to datasets of the base
// class, so the object has to stay where it was built.
Pedidos::Pedidos(Contexto& ctx)
    : DocumentoDeMercadorias(ctx, "pedido", "pedido_itens", TipoConta::Receber), CdsPedidoFP(ctx.db, "pedido_formapag"),
      CdsPedidoCompItem(ctx.db, "pedido_composicao_item")
{
    const QString moeda = ctx.paf.gMascaraDec();
    CdsPedidos.OnNewRecord = [this] { NovoPedido(); };
    CdsPedidos.BeforePost = [this] { AntesDeGravarPedido(); };
    CdsPedidos.SetDisplayFormat({"VALOR_TROCO", "VALOR_REAL", "VALOR_COMISSAO"}, moeda);

    CdsPedidoItens.OnNewRecord = [this] { NovaLinha(); };
    CdsPedidoItens.BeforePost = [this] { AntesDeGravarItem(); };

    CdsPedidoFP.OnNewRecord = [this] {
        CdsPedidoFP.SetNewKey();
        CdsPedidoFP.Set(
            {{"IDPEDIDO", Id()}, {"VALOR", 0}, {"TROCO", 0}, {"DESCONTO", 0}, {"CONFIRMADO", "N"}, {"VINCULAR", "N"}});
    };
    // The coupon numbers are copied at each post. A payment saved before the order had its coupon
    // keeps the older values until it is posted again.
    CdsPedidoFP.BeforePost = [this] { CopiaDadosDoCupom(CdsPedidoFP); };
    CdsPedidoFP.SetDisplayFormat({"VALOR", "TROCO"}, moeda);

    // The new row takes its line id from whatever record CdsPedidoItens is on, so that dataset
    // must be positioned on the right line first.
    CdsPedidoCompItem.OnNewRecord = [this] {
        CdsPedidoCompItem.SetNewKey();
        CdsPedidoCompItem.Set(
            {{"ID_PEDIDO", Id()}, {"ID_ITEMPEDIDO", CdsPedidoItens["ID"]}, {"TOTAL_M2", 0}, {"VALOR_M2", 0}});
    };
    CdsPedidoCompItem.SetDisplayFormat({"VALOR_M2"}, moeda);
    CdsPedidoCompItem.SetDisplayFormat({"TOTAL_M2"}, "###,##0.00");
}

bool Pedidos::Dados_Pedido(int valor, Chave chave)
{
    if (chave == Chave::Id)
        return AbreCabecalho(valor);
    // Only the header is opened here. The lines have to be loaded with Dados_PedidoItens.
    return CdsPedidos.Open("select * from pedido where coo = :coo", {{"coo", valor}});
}

bool Pedidos::Dados_Pedido(const PeriodoDePedidos& periodo)
{
    return CdsPedidos.Open(DoPeriodo(Sql("select * from pedido"), periodo));
}

bool Pedidos::Dados_PedidoItens(int idPedido)
{
    return CdsPedidoItens.Open(
        Sql(itensComOCupom).Add("where pedido_itens.idpedido = :id order by pedido_itens.id", {{"id", idPedido}}));
}

bool Pedidos::Dados_PedidoItens(const PeriodoDePedidos& periodo)
{
    // The suffix continues the order by that ends DoPeriodo, giving pedido_num first and then the
    // line id, so the lines of an order stay together in entry order.
    return CdsPedidoItens.Open(DoPeriodo(Sql(itensComOCupom), periodo).Add(", pedido_itens.id"));
}

bool Pedidos::Dados_PedidoFP(int idPedido, bool somenteVinculados)
{
    Sql sql("select * from pedido_formapag where idpedido = :id", {{"id", idPedido}});
    // Sorting by confirmado puts N before S, which is what brings the unconfirmed payments first.
    if (somenteVinculados)
        return CdsPedidoFP.Open(sql.Add("and tipo_documento in (1, 2) and vincular = 'S' order by confirmado"));
    // With sTipoTef at 0 or 2 the document types come in ascending order. Any other value reverses
    // them, so type 2 comes before type 1.
    const bool cartoesPrimeiro = ctx_.paf.sTipoTef != 0 && ctx_.paf.sTipoTef != 2;
    return CdsPedidoFP.Open(sql.Add(cartoesPrimeiro ? "order by tipo_documento desc" : "order by tipo_documento"));
}

bool Pedidos::Dados_PedidoCompItem(int idPedido, int idItem)
{
    return CdsPedidoCompItem.Open(
        "select * from pedido_composicao_item where id_pedido = :pedido and id_itempedido = :item",
        {{"pedido", idPedido}, {"item", idItem}});
}

void Pedidos::NovoPedido()
{
    // Refused before a key is taken or a column filled, so a closed month leaves no half-prepared
    // order.
    RecusaInclusaoEmMesFechado();
    const int id = CdsPedidos.SetNewKey();
    CdsPedidos.Set({{"IDEMPRESA", ctx_.IdEmpresaAtual},
                    {"DATA_PEDIDO", ctx_.relogio.DataAtual()},
                    {"HORA_PEDIDO", ctx_.relogio.HoraAtual()},
                    {"TIPODOC", ctx_.config["TIPODOC_PADRAO"].Int()},
                    {"IDCLIENTE", ctx_.config["CLIENTE_PADRAO"]},
                    {"ID_VENDEDOR", ctx_.config["VENDEDOR_PADRAO"]},
                    {"ID_CLASSIFICACAO", ctx_.config["CLASSIFICA_PADRAO"]},
                    {"ID_FORMAPAG", ctx_.config["FORMAPAG_PADRAO"]}});
    SegueFormaDePagamento();
    // Explicit zeros and N flags keep later tests simple. AntesDeGravarPedido, for one, takes a
    // COO of 0 to mean that there is no coupon yet.
    for (const char* coluna :
         {"VALOR", "VALOR_REAL", "DESCONTO", "ACRESCIMO", "OUTRAS_DESPESAS", "VALOR_TOTAL", "MARGEM_VENDA",
          "DAV_IMPRESSO", "ID_MESA", "CER", "STATUS_ABASTEC", "COO", "CCF", "GNF", "VALOR_CARGA_TRIB"})
        CdsPedidos.Set(coluna, 0);
    for (const char* coluna :
         {"CONFIRMADA", "ENTREGUE", "CANCELADO", "DAV", "ABASTECIMENTO", "DEVOLUCAO", "NOTAMANUAL"})
        CdsPedidos.Set(coluna, "N");

    // A sequential number is the record key padded to ten digits: id 4521 gives 0000004521.
    // Otherwise the user is asked, and giving up leaves the number blank, which VerificaCampos
    // checks before the header is saved.
    if (ctx_.config.NumPedidoSequencial)
        CdsPedidos.Set("PEDIDO_NUM", ZerosEsquerda(id, digitosDoNumeroSequencial));
    else
        InformaNumped();
}

bool Pedidos::InformaNumped()
{
    // Kept outside the loop so that a refused number is offered again for correction. Typing 45
    // makes it 000045, and that padded form is what gets searched and stored.
    QString numero;
    while (const auto digitado = ctx_.prompts.PedirTexto("Número do Pedido", "Informe o Numero do Pedido", numero)) {
        // Looked for as it would be stored.
        numero = ZerosEsquerda(*digitado, digitosDoNumeroInformado).left(CdsPedidos.FieldByName("PEDIDO_NUM").size);
        if (ExisteNumeroPedido(ctx_, numero)) {
            ctx_.prompts.Avisar(numeroJaUsado);
            continue;
        }
        // The state decides how far the number goes: during an insert it only enters the record,
        // while an existing order is saved at once. A failure is thrown again with the step it
        // happened in.
        try {
            // A new order still lacks its customer, and is saved with it.
            if (CdsPedidos.State() == DataSetState::Insert)
                CdsPedidos.Set("PEDIDO_NUM", numero);
            else
                GravaNoCabecalho({{"PEDIDO_NUM", numero}});
        } catch (const Erro& erro) {
            throw Erro("Erro ao informar o número do pedido\n" + erro.Mensagem());
        }
        return true;
    }
    // The warning is only for an order that has no number at all. Giving up on changing an
    // existing number keeps it and just returns false.
    if (CdsPedidos["PEDIDO_NUM"].IsBlank())
        ctx_.prompts.Avisar("Será necessário informar o número do pedido para inserir dados!!!");
    return false;
}

TipoDePedido Pedidos::Tipo() const
{
    const Row classificacao = Classificacao();
    // The two sources can differ while a newly chosen classification has not been posted, because
    // TIPO_PEDIDO is copied from it only in AntesDeGravarPedido.
    return (classificacao.Exists() ? classificacao["TIPO"] : CdsPedidos["TIPO_PEDIDO"]).As<TipoDePedido>();
}

// Runs before each post of the header and stops it by throwing. The order of the steps matters,
// since the later ones use the type that CopiaClassificacao writes.
void Pedidos::AntesDeGravarPedido()
{
    // Renewing the digest must not alter the order, so this skips the checks, the sums, the
    // numbering and the synchronisation mark.
    if (xAtMD5)
        return;
    const Row pedido = CdsPedidos.Current();
    if (pedido["DESCONTO"].Float() < 0 || pedido["ACRESCIMO"].Float() < 0 || pedido["VALOR"].Float() < 0)
        throw Recusa("Não é permitido valores negativos!!!");

    // Must come before the type is read. If an order has just been switched from Pedido to Dav,
    // the old type would pass the default customer check and draw no DAV number.
    CopiaClassificacao();
    const auto tipo = CdsPedidos["TIPO_PEDIDO"].As<TipoDePedido>();
    // NovoPedido starts each order with the default customer, so a DAV can only be saved once
    // another one has been chosen.
    if (tipo == TipoDePedido::Dav && pedido["IDCLIENTE"].Int() == ctx_.config["CLIENTE_PADRAO"].Int())
        throw Recusa("Não é permitido DAV com cliente padrão!!!");
    // Zero passes here and an order can be saved with it, but ConfereLancamento refuses it when
    // finalising.
    if (pedido["IDCLIENTE"].IsNull() || pedido["IDCLIENTE"].Int() < 0)
        throw Recusa("É necessário informar o cliente!!!");
    RecusaNumeroTomado(ctx_, CdsPedidos);

    // The sums are read from the database, so they count lines already stored and not one still
    // being edited. Each result column is written to the header column of the same name, so a tax
    // added to the query needs its two columns there as well.
    const Row tributos = RetornaValoresTributarios(Id());
    for (const Field& soma : tributos.Fields())
        CdsPedidos.Set(soma.name, tributos[soma.name].Money());
    // Once the order is finalised or has a coupon, its pre-sale and DAV numbers are left as they
    // are, even if the type changes.
    if (!Finalizado() && pedido["COO"].Int() == 0)
        NumeraPreVendaEDav(tipo);
    CdsPedidos.Set("SINCRONIZADO", "N");
}

void Pedidos::CopiaClassificacao()
{
    const Row classificacao = Classificacao();
    // Without a registered classification only the description gets a default. MODELO and
    // TIPO_PEDIDO keep what the order already had.
    if (!classificacao.Exists()) {
        CdsPedidos.Set("NATOP", "VENDA DE MERCADORIAS");
        return;
    }
    CdsPedidos.Set({{"NATOP", classificacao["NATOP"]},
                    {"MODELO", classificacao["MODELO"]},
                    {"TIPO_PEDIDO", classificacao["TIPO"]}});
    // A blank flag says nothing about returns, so the order keeps its own, which NovoPedido set to
    // N.
    if (!classificacao["DEVOLUCAO"].IsBlank())
        CdsPedidos.Set("DEVOLUCAO", classificacao["DEVOLUCAO"]);
}

void Pedidos::NumeraPreVendaEDav(TipoDePedido tipo)
{
    // Wrapped in a function so that the series is asked for a number only in the branches that
    // need one, and not at each save.
    const auto proximo = [this](const char* serie) {
        return ZerosEsquerda(ctx_.db.ProximoID(serie), digitosDoNumeroSequencial);
    };
    // A pre-sale keeps its number through later saves. Changing to another type clears it, so
    // changing back draws a new one.
    if (tipo != TipoDePedido::PreVenda)
        CdsPedidos.Set("NUMPV", {});
    else if (CdsPedidos["NUMPV"].IsBlank())
        CdsPedidos.Set("NUMPV", proximo("NUMPV"));

    // A number is drawn or cleared only when the flag changes. The first save of a DAV goes from N
    // to S and takes one, later saves keep it, and so does a switch between Dav and Servico.
    const bool dav = tipo == TipoDePedido::Dav || tipo == TipoDePedido::Servico;
    if (dav != CdsPedidos["DAV"].Flag())
        CdsPedidos.Set({{"DAV", SimNao(dav)}, {"NUMDAV", dav ? Value(proximo("NUMDAV")) : Value()}});
}

Row Pedidos::RetornaValoresTributarios(int idPedido) const
{
    // Built once and reused. Each tax adds two sums: icms gives sum(base_icms) base_icms and
    // sum(valor_icms) valor_icms. The aliases are what lets AntesDeGravarPedido copy by name.
    static const QString sql = [] {
        QStringList somas;
        for (const char* tributo : {"icms", "icms_st", "pis", "cofins", "ipi", "iss"})
            somas << QString("sum(base_%1) base_%1, sum(valor_%1) valor_%1").arg(tributo);
        return QString("select %1 from pedido_itens where idpedido = :id and cancelado = 'N'").arg(somas.join(", "));
    }();
    return ctx_.db.SelectRow(sql, {{"id", idPedido}});
}

void Pedidos::VerificaCampos() const
{
    ExigeCampos({"IDCLIENTE", "ID_VENDEDOR", "ID_CLASSIFICACAO", "ID_FORMAPAG"}, !CdsPedidos["PEDIDO_NUM"].IsBlank());
}

void Pedidos::GravaCabecalhoPedido()
{
    // With no edit in progress there is nothing to check or save, so callers may call this at any
    // time.
    if (!CdsPedidos.IsEditing())
        return;
    VerificaCampos();
    GravaDados(CdsPedidos);
}

void Pedidos::DefineCliente(int idContato)
{
    // The contact is looked up before the dataset enters edit, so an unknown id leaves the order
    // untouched. On success the edit stays open for the caller to save.
    const Row contato = ctx_.db.SelectRow("select * from contato where id = :id", {{"id", idContato}});
    if (!contato.Exists())
        throw Recusa("Cliente não encontrado. Verifique!!!");
    CdsPedidos.Edit();
    CdsPedidos.Set("IDCLIENTE", idContato);
    PreencheDadosCliente(contato);
}

void Pedidos::PreencheDadosCliente(const Row& contato)
{
    // The order takes copies, so it does not follow later changes to the contact. The names mostly
    // match, but COMPL_ENT, UF_END_ENT, CNPJ_CPF and INSC_RG are spelled differently on the
    // contact's side.
    CdsPedidos.Set({{"CLIENTE", contato["NOME"]},
                    {"END_ENTREGA", contato["END_ENTREGA"]},
                    {"NUM_END_ENTREGA", contato["NUM_END_ENTREGA"]},
                    {"COMPL_END_ENTREGA", contato["COMPL_ENT"]},
                    {"BAIRRO_END_ENTREGA", contato["BAIRRO_END_ENTREGA"]},
                    {"CID_END_ENTREGA", contato["CID_END_ENTREGA"]},
                    {"UF_END_ENTREGA", contato["UF_END_ENT"]},
                    {"CEP_END_ENTREGA", contato["CEP_END_ENTREGA"]},
                    {"CNPJCPF", contato["CNPJ_CPF"]},
                    {"INSCEST", contato["INSC_RG"]}});
}

void Pedidos::AlteraData(QDate data)
{
    // This date is also the one tested against closed months and the base date of the receivables,
    // so changing it affects when the order can be finalised or reopened.
    SobTrava([&] { GravaNoCabecalho({{"DATA_PEDIDO", data}}); });
}

void Pedidos::MarcaImpresso()
{
    SobTrava([this] { GravaNoCabecalho({{"DAV_IMPRESSO", 1}}); });
}

void Pedidos::CopiaDadosDoCupom(ClientDataSet& destino) const
{
    for (const char* coluna : {"COO", "CCF", "GNF", "NUMSERIEECF"})
        destino.Set(coluna, CdsPedidos[coluna]);
}

} // namespace velvora
