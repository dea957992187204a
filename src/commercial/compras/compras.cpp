// The purchase's header and its state.
#include "commercial/compras/compras.h"

#include "base/erro.h"
#include "base/numeros.h"

#include <cmath>

namespace velvora {
namespace {

// Shared by ExigeAberto and ConfereExclusao, which refuse a finished purchase with the same words.
constexpr char jaFinalizada[] = "Este Lançamento já se encontra finalizado. Verifique!!!";

} // namespace

// CdsCompras and CdsComprasItens are references to the base class's own datasets, so these hooks
// also run when the base class appends or posts a row. They capture `this` and work on this
// object's data.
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
        return MantemNota();
    // Worked out at each post, so IND_PAG follows the payment form that the header ends up with; a
    // form that is not found leaves it null.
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
    // Worked out before the row takes its key, so the refusal for a closed month comes first.
    const Params colunas = ColunasDeNovaCompra();
    CdsCompras.SetNewKey();
    CdsCompras.Set(colunas);
    // Comes after the columns are set, when ID_FORMAPAG already holds the configured form.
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
    // Looked up before Edit, so an unknown contact is refused while the header is still untouched.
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
    if (Importada())
        return MantemNota();
    // The supplier charges the IPI and the substitution on top of the goods: the note's total, and what is owed,
    // has them.
    CalculaTotal();
    // When CalculaTotal leaves 100.00, an IPI of 5.00 and a substitution of 12.00 make it 117.00.
    // Repeating this sum without CalculaTotal before it would add both a second time.
    CdsCompras.Set("VALOR_TOTAL", CdsCompras["VALOR_TOTAL"].Money() + CdsCompras["VALOR_IPI"].Money() +
                                      CdsCompras["VALOR_ICMS_ST"].Money());
}

QString Compras::NaturezaDaEntrada(const QString& cfopDeEntrada) const
{
    // A nature made only of spaces counts as none, and the CFOP's name is used.
    if (const QString daClassificacao = Classificacao()["NATOP"].Text().trimmed(); !daClassificacao.isEmpty())
        return daClassificacao;
    return ctx_.db.Scalar("select cfnome from cfop where cfcod = :cfop", {{"cfop", cfopDeEntrada}}).Text();
}

// Runs both from CalculaTotalCompra and before each post of an imported header, so a changed
// amount is caught at whichever comes first. A header that is being inserted passes unchecked,
// which lets an import write these columns.
void Compras::MantemNota()
{
    static constexpr ColunaDaNota daNota[] = {
        {"VALOR", "Valor Produtos", 2},    {"DESCONTO", "Desconto", 2},
        {"ACRESCIMO", "Acréscimo", 2},     {"OUTRAS_DESPESAS", "Outras Despesas", 2},
        {"VALOR_TOTAL", "Valor Total", 2}, {"VALOR_FRETE", "Frete", 2},
        {"VALOR_SEGURO", "Seguro", 2},     {"VALOR_OUTROS", "Outras despesas da nota", 2},
        {"BASE_ICMS", "Base ICMS", 2},     {"VALOR_ICMS", "Valor ICMS", 2},
        {"BASE_ICMS_ST", "Base ST", 2},    {"VALOR_ICMS_ST", "Valor ST", 2},
        {"VALOR_PIS", "Valor PIS", 2},     {"VALOR_COFINS", "Valor COFINS", 2},
        {"VALOR_IPI", "Valor IPI", 2},
    };
    // The header of a purchase that is a note already; one that takes its key now is becoming one.
    if (CdsCompras.State() == DataSetState::Edit && !CdsCompras.OldValue("CHAVE_NFE").IsBlank())
        MantemDaNota(CdsCompras, daNota, "de uma compra importada");
}

// Compares each column with its value before the edit and restores every one that differs before
// it throws, so the row says again what the note says when the user reads the message. Only the
// first difference, in the order of `colunas`, is named.
void Compras::MantemDaNota(ClientDataSet& linha, std::span<const ColunaDaNota> colunas, const QString& doQue)
{
    const auto igual = [](const Value& antes, const Value& agora, int casas) {
        // Codes are compared as trimmed text, so padding is no change.
        if (casas == 0)
            return antes.Text().trimmed() == agora.Text().trimmed();
        // Amounts may differ by less than half a unit of their last decimal. With 2 decimals the
        // limit is 0.005: 10.004 still equals 10.00, and 10.01 does not. Comparing doubles exactly
        // would refuse rows for mere residue.
        return std::abs(antes.Float() - agora.Float()) < 0.5 * std::pow(10.0, -casas);
    };
    const ColunaDaNota* alterada = nullptr;
    for (const ColunaDaNota& coluna : colunas) {
        const Value antes = linha.OldValue(coluna.coluna);
        if (igual(antes, linha[coluna.coluna], coluna.casas))
            continue;
        if (!alterada)
            alterada = &coluna;
        linha.Set(coluna.coluna, antes);
    }
    if (!alterada)
        return;
    // The loop has already restored the column, so this is the note's value and not the refused
    // one.
    const Value antes = linha[alterada->coluna];
    QString diz = antes.Text().trimmed();
    if (alterada->casas > 0) {
        // Without the zeros that the note's decimals leave beyond the cents.
        diz = FormatarDecimal(antes.Float(), alterada->casas);
        // At least two digits stay after the comma: 2,5000000000 is cut to 2,50 and 0,1234000000
        // to 0,1234.
        while (diz.endsWith(u'0') && diz.indexOf(u',') < diz.size() - 3)
            diz.chop(1);
    }
    throw Recusa(QString("Não é permitido alterar \"%1\" %2: a compra é a nota do fornecedor, que diz %3. Altere só o "
                         "produto, o CFOP de entrada ou a classificação.")
                     .arg(alterada->rotulo, doQue, diz.isEmpty() ? QString("nada") : diz));
}

void Compras::ConfereItensDaNota(AlteracaoDosItens alteracao) const
{
    // Editing a line is not refused here, since its product and entry CFOP are the shop's to
    // change; MantemItemDaNota guards its other columns.
    if (Importada())
        throw Recusa(
            QString("Não é permitido %1 compra importada: os itens são os da nota do fornecedor.")
                .arg(alteracao == AlteracaoDosItens::Inclusao ? "incluir itens numa" : "excluir itens de uma"));
}

void Compras::Totaliza()
{
    // An imported purchase keeps its note's totals and taxes.
    if (Importada())
        return;
    const Currency soma(SomaItensCompra(ctx_, Id()));
    CdsCompras.Set({{"VALOR", soma}, {"VALOR_TOTAL", soma}});
    // A purchase typed by hand declares the taxes of its lines.
    static const QString sql = [] {
        // Each sum keeps its column's own name, which lets the loop below write it to the header
        // by field name. The coalesce gives 0 instead of null when no line is left, and cancelled
        // lines do not count. The text is built once, on the first call.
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
    // Must come last: it adds the VALOR_IPI and VALOR_ICMS_ST that the loop has just set.
    CalculaTotalCompra();
}

void Compras::ExigeAberto() const
{
    // Tested first, so a purchase that is both cancelled and finished is reported as cancelled.
    if (Cancelado())
        throw Recusa("Este Lançamento já se encontra cancelado. Verifique!!!");
    if (Finalizado())
        throw Recusa(jaFinalizada);
}

// Writes nothing: the first check that fails is the one that the user reads. The state is tested
// before the contents, and the instalments last, once the total and the payment form are known to
// be there.
void Compras::ConfereFinalizacao() const
{
    RecusaMesFechado("DATA_COMPRA");
    ExigeAberto();
    if (CdsComprasItens.IsEmpty())
        throw Recusa("Não é permitido finalizar o Lançamento sem itens. Verifique!!!");
    if (CdsCompras["VALOR_TOTAL"].Money() <= 0)
        throw Recusa("Não é permitido finalizar o Lançamentocom valores zerados ou negativos.");
    // Asks for the row and not just for an id, so an id that points to no classification is
    // refused too. The payment form below is tested in the same way.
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
    // One account of this purchase with a movement is enough to keep it closed.
    if (ExisteContaMovimentada(ctx_, Id(), TipoConta::Pagar))
        throw Recusa("Não pode liberar Lançamento com contas quitadas. Verifique!!!");
}

void Compras::ConfereCancelamento() const
{
    // A finished purchase has to be reopened before it can be cancelled, and so must first pass
    // ConfereReabertura.
    if (Finalizado())
        throw Recusa("Não pode cancelar Lançamento. Verifique!!!");
    if (ExisteContaMovimentada(ctx_, Id(), TipoConta::Pagar))
        throw Recusa("Não pode cancelar Lançamento com contas quitadas. Verifique!!!");
}

// Only a finished purchase is refused; a cancelled one may be deleted.
void Compras::ConfereExclusao() const
{
    if (Finalizado())
        throw Recusa(jaFinalizada);
}

// Only describes what closing brings about, from the header and lines as they stand in the
// datasets; nothing is written here.
Compras::Efeitos Compras::EfeitosDoFechamento() const
{
    const Row compra = CdsCompras.Current();
    Efeitos efeitos{.itens = CdsComprasItens.Rows()};
    // Left unset, `estoque` says that the purchase moves no stock, which AposFinalizar also reads.
    if (Classificacao()["BAIXAR_ESTOQUE"].Flag())
        efeitos.estoque = TipoMovimento::Entrada;
    // The amount owed is VALOR_TOTAL, with the IPI and the substitution in it, and its dates count
    // from the purchase's date.
    efeitos.contas = PelaFormaDePagamento(compra["ID_FORMAPAG"], {.origem = {TipoConta::Pagar, Id()},
                                                                  .idContato = compra["IDFORNECEDOR"].Int(),
                                                                  .contato = compra["FORNECEDOR"].Text(),
                                                                  .dataBase = compra["DATA_COMPRA"].Date(),
                                                                  .total = compra["VALOR_TOTAL"].Float()});
    return efeitos;
}

void Compras::AposFinalizar(const Efeitos& efeitos)
{
    // Without a stock entry there is nothing for the hook to settle. The hook itself is optional,
    // and calling an empty std::function would throw.
    if (efeitos.estoque && AposEntradaNoEstoque)
        AposEntradaNoEstoque(efeitos.itens);
}

} // namespace velvora
