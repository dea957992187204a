// The purchase's header and its state.
#include "commercial/compras/compras.h"

#include "base/erro.h"

namespace velvora {
namespace {

constexpr char jaFinalizada[] = "Este Lançamento já se encontra finalizado. Verifique!!!";

} // namespace

Compras::Compras(Contexto& ctx) : DocumentoDeMercadorias(ctx, "compras", "compras_itens", TipoConta::Pagar)
{
    CdsCompras.OnNewRecord = [this] { NovaCompra(); };
    CdsComprasItens.OnNewRecord = [this] { NovaLinha(); };
    CdsComprasItens.BeforePost = [this] { AntesDeGravarItem(); };
    CdsCompras.BeforePost = [this] { AntesDeGravarCompra(); };
}

void Compras::AntesDeGravarCompra()
{
    // A note says itself whether it was paid in cash; a purchase typed by hand says it by its payment form.
    if (Importada())
        return;
    const Row forma = FormaDePagamento(CdsCompras["ID_FORMAPAG"]);
    CdsCompras.Set("IND_PAG", forma.Exists() ? forma["TIPO_PAGTO"] : Value());
}

bool Compras::Dados_ComprasItens(int idCompra)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return CdsComprasItens.Open("select * from compras_itens where idcompra = :id order by id + 0", {{"id", idCompra}});
}

bool Compras::VerificaExisteNFeChave(const QString& chave) const
{
    return ctx_.db.Exists("select 1 from compras where chave_nfe = :chave", {{"chave", chave}});
}

void Compras::NovaCompra()
{
    const Params colunas = ColunasDeNovaCompra();
    CdsCompras.SetNewKey();
    CdsCompras.Set(colunas);
    SegueFormaDePagamento();
}

Params Compras::ColunasDeNovaCompra() const
{
    RecusaInclusaoEmMesFechado();
    Params colunas{{"IDEMPRESA", ctx_.IdEmpresaAtual},
                   {"DATA_COMPRA", ctx_.relogio.DataAtual()},
                   {"HORA_COMPRA", ctx_.relogio.HoraAtual()},
                   {"CONFIRMADA", "N"},
                   {"CANCELADO", "N"},
                   {"ID_CLASSIFICACAO", ctx_.config["ID_CLASS_COMPRA"].Int()},
                   {"ID_FORMAPAG", ctx_.config["ID_FP_COMPRA"].Int()}};
    for (const char* coluna : {"VALOR", "DESCONTO", "ACRESCIMO", "OUTRAS_DESPESAS", "VALOR_TOTAL"})
        colunas.push_back({coluna, 0});
    return colunas;
}

void Compras::VerificaCamposCompra() const
{
    ExigeCampos({"IDFORNECEDOR", "ID_CLASSIFICACAO", "ID_FORMAPAG"});
}

void Compras::DefineFornecedor(int idContato)
{
    const Params colunas = ColunasDoFornecedor(idContato);
    CdsCompras.Edit();
    CdsCompras.Set(colunas);
}

Params Compras::ColunasDoFornecedor(int idContato) const
{
    const Row contato = ctx_.db.SelectRow("select nome from contato where id = :id", {{"id", idContato}});
    if (!contato.Exists())
        throw Recusa("Fornecedor não encontrado. Verifique!!!");
    return {{"IDFORNECEDOR", idContato}, {"FORNECEDOR", contato["NOME"]}};
}

void Compras::CalculaTotalCompra()
{
    if (!Importada()) {
        // The supplier charges the IPI and the substitution on top of the goods: the note's total, and what is owed,
        // has them.
        CalculaTotal();
        CdsCompras.Set("VALOR_TOTAL", CdsCompras["VALOR_TOTAL"].Money() + CdsCompras["VALOR_IPI"].Money() +
                                          CdsCompras["VALOR_ICMS_ST"].Money());
        return;
    }
    if (CdsCompras.State() == DataSetState::Insert)
        return CalculaTotal();

    // An imported total already has the note's discount taken off, so only what the user changed may count.
    const Currency gravados = Ajustes([this](const char* coluna) { return CdsCompras.OldValue(coluna); });
    const Currency digitados = Ajustes([this](const char* coluna) { return CdsCompras[coluna]; });
    CdsCompras.Edit();
    CdsCompras.Set("VALOR_TOTAL", CdsCompras.OldValue("VALOR_TOTAL").Money() + digitados - gravados);
}

void Compras::Totaliza()
{
    const Currency soma(SomaItensCompra(ctx_, Id()));
    CdsCompras.Set({{"VALOR", soma}, {"VALOR_TOTAL", soma}});
    if (Importada())
        return;
    // A purchase typed by hand declares the taxes of its lines; an imported one, the note's.
    static const QString sql = [] {
        QStringList somas;
        for (const char* coluna :
             {"base_icms", "valor_icms", "base_icms_st", "valor_icms_st", "valor_ipi", "valor_pis", "valor_cofins"})
            somas << QString("coalesce(sum(%1), 0) %1").arg(coluna);
        return QString("select %1 from compras_itens where idcompra = :id and coalesce(cancelado, 'N') = 'N'")
            .arg(somas.join(", "));
    }();
    const Row tributos = ctx_.db.SelectRow(sql, {{"id", Id()}});
    for (const Field& soma : tributos.Fields())
        CdsCompras.Set(soma.name, tributos[soma.name].Money());
    CalculaTotalCompra();
}

void Compras::ExigeAberto() const
{
    if (Cancelado())
        throw Recusa("Este Lançamento já se encontra cancelado. Verifique!!!");
    if (Finalizado())
        throw Recusa(jaFinalizada);
}

void Compras::ConfereFinalizacao() const
{
    RecusaMesFechado("DATA_COMPRA");
    ExigeAberto();
    if (CdsComprasItens.IsEmpty())
        throw Recusa("Não é permitido finalizar o Lançamento sem itens. Verifique!!!");
    if (CdsCompras["VALOR_TOTAL"].Money() <= 0)
        throw Recusa("Não é permitido finalizar o Lançamentocom valores zerados ou negativos.");
    if (!Classificacao().Exists())
        throw Recusa("É necessário selecionar a classificação do Lançamento.");
    if (!FormaDePagamento(CdsCompras["ID_FORMAPAG"]).Exists())
        throw Recusa("É necessário selecionar a forma de pagamento do Lançamento.");
    if (CdsCompras["IDFORNECEDOR"].Int() == 0)
        throw Recusa("É necessário informar o cliente. Verifique");
    ConfereParcelas();
}

void Compras::ConfereReabertura() const
{
    RecusaMesFechado("DATA_COMPRA");
    if (!Finalizado())
        throw Recusa("Este Lançamento não esta finalizado. Verifique!!!");
    if (ExisteContaMovimentada(ctx_, Id(), TipoConta::Pagar))
        throw Recusa("Não pode liberar Lançamento com contas quitadas. Verifique!!!");
}

void Compras::ConfereCancelamento() const
{
    if (Finalizado())
        throw Recusa("Não pode cancelar Lançamento. Verifique!!!");
    if (ExisteContaMovimentada(ctx_, Id(), TipoConta::Pagar))
        throw Recusa("Não pode cancelar Lançamento com contas quitadas. Verifique!!!");
}

void Compras::ConfereExclusao() const
{
    if (Finalizado())
        throw Recusa(jaFinalizada);
}

Compras::Efeitos Compras::EfeitosDoFechamento() const
{
    const Row compra = CdsCompras.Current();
    Efeitos efeitos{.itens = CdsComprasItens.Rows()};
    if (Classificacao()["BAIXAR_ESTOQUE"].Flag())
        efeitos.estoque = TipoMovimento::Entrada;
    efeitos.contas = PelaFormaDePagamento(compra["ID_FORMAPAG"], {.origem = {TipoConta::Pagar, Id()},
                                                                  .idContato = compra["IDFORNECEDOR"].Int(),
                                                                  .contato = compra["FORNECEDOR"].Text(),
                                                                  .dataBase = compra["DATA_COMPRA"].Date(),
                                                                  .total = compra["VALOR_TOTAL"].Float()});
    return efeitos;
}

void Compras::AposFinalizar(const Efeitos& efeitos)
{
    if (efeitos.estoque && AposEntradaNoEstoque)
        AposEntradaNoEstoque(efeitos.itens);
}

} // namespace velvora
