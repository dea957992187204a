/*
 * Keeps the balances in saldos_apuracao, one row for each tax and, for ST, one for each state with
 * a balance. GuardaFechamento replaces the rows of a period inside one transaction, and
 * SaldosDeAbertura later finds them by their last day when the next period opens. Both go through
 * the same table of tax codes, so what one writes the other reads back.
 */
#include "fiscal/efd/saldos.h"

#include "base/codigos.h"
#include "data/connection.h"
#include "data/transaction.h"

namespace velvora::fiscal {
namespace {

enum class Imposto { Icms, Ipi, St };

constexpr Codificado<Imposto> tributos[] = {{Imposto::Icms, "ICMS"}, {Imposto::Ipi, "IPI"}, {Imposto::St, "ST"}};

} // namespace

AberturaDoPeriodo SaldosDeAbertura(Connection& db, int empresa, const Periodo& periodo)
{
    AberturaDoPeriodo abertura;
    // A period that starts on 1 March 2024 looks for rows that end on 29 February 2024. A gap of
    // even one day finds nothing, and the dates of `anterior` then stay unset.
    const Query linhas = db.Select("select dt_ini, dt_fin, tributo, uf, saldo_credor from saldos_apuracao "
                                   "where idempresa = :empresa and dt_fin = :vespera order by id",
                                   {{"empresa", empresa}, {"vespera", periodo.inicio.addDays(-1)}});
    for (const Row& linha : linhas) {
        abertura.anterior = {linha["DT_INI"].Date(), linha["DT_FIN"].Date()};
        const Currency saldo = linha["SALDO_CREDOR"].Money();
        switch (ValorDe(tributos, linha["TRIBUTO"].Text()).value_or(Imposto::Icms)) {
        case Imposto::Icms: abertura.saldos.icms = saldo; break;
        case Imposto::Ipi: abertura.saldos.ipi = saldo; break;
        case Imposto::St: abertura.saldos.st[linha["UF"].Text()] = saldo; break;
        }
    }
    return abertura;
}

void GuardaFechamento(Connection& db, int empresa, const Periodo& periodo, const SaldosCredores& saldos)
{
    Transaction transacao(db);
    // Two periods overlap when each starts no later than the other ends: writing 1 to 31 March
    // deletes a row of 15 March to 14 April, but not one that ends on 28 February.
    db.Execute("delete from saldos_apuracao where idempresa = :empresa and dt_ini <= :fim and dt_fin >= :inicio",
               {{"empresa", empresa}, {"inicio", periodo.inicio}, {"fim", periodo.fim}});
    const auto guarda = [&](Imposto tributo, const QString& uf, Currency saldo) {
        db.Insert("saldos_apuracao", {{"IDEMPRESA", empresa},
                                      {"DT_INI", periodo.inicio},
                                      {"DT_FIN", periodo.fim},
                                      {"TRIBUTO", CodigoDe(tributos, tributo)},
                                      {"UF", uf.isEmpty() ? Value() : Value(uf)},
                                      {"SALDO_CREDOR", saldo}});
    };
    // The ICMS row is always there, so that the next period knows that this one was written.
    guarda(Imposto::Icms, {}, saldos.icms);
    guarda(Imposto::Ipi, {}, saldos.ipi);
    for (const auto& [uf, saldo] : saldos.st) {
        if (saldo != Currency())
            guarda(Imposto::St, uf, saldo);
    }
    // The delete and the inserts take effect together, so an insert that throws never gets this
    // far.
    transacao.Commit();
}

} // namespace velvora::fiscal
