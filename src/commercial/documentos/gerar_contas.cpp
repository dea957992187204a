/*
 * Turns a payment plan into rows of `contas`, one for each instalment, and finds those rows again
 * to lock or delete them. Gerar_Contas checks the plan and splits the total before it opens its
 * transaction, so a refused plan writes nothing. TravaContas and ExcluiContas choose between
 * service order and document by the same test, so both work on accounts of the same origin.
 */
#include "commercial/documentos/gerar_contas.h"

#include "base/arredondamento.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "data/transaction.h"

namespace velvora {
namespace {

constexpr int digitosDaConta = 10;

} // namespace

std::vector<Currency> ValoresDasParcelas(double total, int parcelas)
{
    const qint64 centavos = Escalar(total, 2, Arredondamento::MeioFora);
    // Integer division drops the remainder, and needs at least one instalment: ConfereParcelamento
    // has to run first.
    const qint64 parcela = centavos / parcelas;
    std::vector<Currency> valores(parcelas, Currency::DeCentavos(parcela));
    // 0,05 in 3 is 5 cents: 5 / 3 gives 1 cent each, and the first takes 5 - 1 * 2 = 3.
    valores.front() = Currency::DeCentavos(centavos - parcela * (parcelas - 1));
    return valores;
}

void ConfereParcelamento(const Parcelamento& parcelamento)
{
    if (parcelamento.parcelas < 1)
        throw Recusa("A forma de pagamento gera contas, mas não informa a quantidade de pagamentos. Verifique!!!");
}

void Gerar_Contas(const Contexto& ctx, const Parcelamento& parcelamento)
{
    ConfereParcelamento(parcelamento);
    if (!parcelamento.dataBase.isValid())
        throw Recusa("É necessário informar a data da qual as parcelas são contadas. Verifique!!!");
    const OrigemDasContas& origem = parcelamento.origem;

    const std::vector<Currency> valores = ValoresDasParcelas(parcelamento.total, parcelamento.parcelas);
    Transaction transacao(ctx.db);
    // Instalments count from 1 for their term and SERIE, while `valores` counts from 0.
    for (int parcela = 1; parcela <= parcelamento.parcelas; ++parcela) {
        const QDate vencimento = parcelamento.dataBase.addDays(RetornaPrazoParcela(parcela, parcelamento.prazos));
        ctx.db.Insert("contas", {{"IDEMPRESA", ctx.IdEmpresaAtual},
                                 {"DATA_LANC", ctx.relogio.DataAtual()},
                                 {"STATUS", StatusConta::EmAberto},
                                 {"TIPO", origem.tipo},
                                 {"IDPEDIDO", origem.documento},
                                 {"IDOS", origem.ordemDeServico},
                                 {"IDCONTATO", parcelamento.idContato},
                                 {"CONTATO", parcelamento.contato},
                                 {"DOC_CONTATO", parcelamento.docContato},
                                 {"NUMCONTA", ZerosEsquerda(origem.documento, digitosDaConta)},
                                 {"SERIE", parcela},
                                 {"DATA_VENC", vencimento},
                                 {"VALOR_CONTA", valores[parcela - 1]}});
    }
    transacao.Commit();
}

void TravaContas(const Contexto& ctx, const OrigemDasContas& origem)
{
    // A service order's number wins even when a document number is also filled in. Without one,
    // the type is needed too, since an order and a purchase may share a number.
    if (origem.ordemDeServico > 0)
        ctx.db.Select("select id from contas where idos = :id with lock", {{"id", origem.ordemDeServico}});
    else
        ctx.db.Select("select id from contas where idpedido = :id and tipo = :tipo with lock",
                      {{"id", origem.documento}, {"tipo", origem.tipo}});
}

void ExcluiContas(const Contexto& ctx, const OrigemDasContas& origem)
{
    if (origem.ordemDeServico > 0)
        ExcluiContasOS(ctx, origem.ordemDeServico);
    else
        ExcluiContas(ctx, origem.documento, origem.tipo);
}

} // namespace velvora
