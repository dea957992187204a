#include "commercial/documentos/gerar_contas.h"

#include "base/numeros.h"
#include "base/texto.h"
#include "data/transaction.h"

namespace velvora {
namespace {

constexpr int digitosDaConta = 10;

} // namespace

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

    Transaction transacao(ctx.db);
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
                                 {"VALOR_CONTA", parcelamento.total / parcelamento.parcelas}});
    }
    transacao.Commit();
}

void TravaContas(const Contexto& ctx, const OrigemDasContas& origem)
{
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
