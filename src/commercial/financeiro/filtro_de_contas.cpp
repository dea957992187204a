/*
 * Builds the account search and adds up its totals. Seleciona holds the conditions that both
 * share: type, period and the text searched for. Consulta adds the status and the order, while
 * Totais leaves the status out and sums row by row, so that ValorDevido remains the one rule for
 * what is owed.
 */
#include "commercial/financeiro/filtro_de_contas.h"

#include "base/numeros.h"
#include "commercial/financeiro/contas.h"

namespace velvora {

Sql FiltroDeContas::Seleciona(const QString& colunas) const
{
    Sql sql("select " + colunas + " from contas c where c.tipo = :tipo", {{"tipo", tipo}});
    sql.Add(porVencimento ? "and c.data_venc" : "and c.data_lanc");
    sql.Add("between :inicio and :fim", {{"inicio", periodo.inicio}, {"fim", periodo.fim}});
    switch (busca) {
    case Busca::NomeDoContato:
        // An empty text becomes "%", which matches an account without a contact name only because
        // coalesce turns null into an empty string.
        return sql.Add("and upper(coalesce(c.contato, '')) like :busca", {{"busca", texto.toUpper() + '%'}});
    case Busca::DocumentoDoContato: return sql.Add("and c.doc_contato = :busca", {{"busca", texto}});
    case Busca::NumeroDoDocumento: return sql.Add("and c.numconta = :busca", {{"busca", texto}});
    case Busca::IdDoPedido: return sql.Add("and c.idpedido = :busca", {{"busca", ParaInteiro(texto)}});
    }
    return sql;
}

Sql FiltroDeContas::Consulta() const
{
    return Seleciona("c.id, c.data_lanc, c.numconta, c.serie, c.contato, c.data_venc, c.valor_conta, c.data_quit, "
                     "c.valor_quitato, c.status")
        .Add("and c.status = :status order by c.data_venc, c.id", {{"status", status}});
}

TotaisDeContas FiltroDeContas::Totais(Connection& db) const
{
    const Sql contas = Seleciona("c.valor_conta, c.valor_acrescimo, c.juros, c.multa, c.valor_desconto, "
                                 "c.valor_quitato, (select count(*) from contas r where r.idctavinculada = c.id) "
                                 "as restantes");
    TotaisDeContas totais;
    // With 70 paid of 100 and a remainder of 30, the first account adds 70 to `quitado` and
    // nothing to `emAberto`, and the remainder adds its 30. A part payment of 40 by hand has no
    // remainder, so its account adds the missing 60 itself.
    for (const Row& conta : db.Select(contas)) {
        const Currency pago = conta["VALOR_QUITATO"].Money();
        totais.quitado += pago;
        // What a part payment left unpaid is counted in its remainder account.
        if (conta["RESTANTES"].Int() == 0)
            totais.emAberto += ValorDevido(conta) - pago;
    }
    return totais;
}

} // namespace velvora
