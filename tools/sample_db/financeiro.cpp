// The day's cash and settlements.
#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/contas.h"
#include "sample_db/loja.h"

namespace velvora::amostra {

// The opening row goes into the data set that Dados_Caixa has just loaded for the day, so that
// call comes first.
void AbreCaixa(Loja& loja)
{
    Caixa& caixa = *loja.dados.caixa;
    caixa.Dados_Caixa(loja.Hoje());
    caixa.CdsCaixa.Append({{"IDFUNC", gerente}, {"VALOR_ABERTURA", 3000}});
    caixa.GravaAbertura();
}

// One account in five is left overdue.
void QuitaContasVencidas(Loja& loja)
{
    Contas& contas = *loja.dados.contas;
    // Accounts 5, 10 and 15 are passed over, and since only today's due date is matched, no later
    // day picks them up.
    const auto sql = "select * from contas where data_venc = :hoje and status = 0 and mod(id, 5) <> 0 order by id";
    for (const Row& conta : loja.ctx.db.Select(sql, {{"hoje", loja.Hoje()}})) {
        contas.Dados_Contas(conta["ID"].Int());
        contas.Quita(ValorDevido(conta));
    }
}

void FechaCaixa(Loja& loja)
{
    if (loja.Hoje() == loja.ultimoDia)
        return;
    Caixa& caixa = *loja.dados.caixa;
    // The day starts at 8:00, so this ends at 18:00 plus what the steps have slept; from six hours
    // of that on, Hoje() would be the next day.
    loja.ctx.relogio.Dormir(std::chrono::hours(10));
    caixa.GravaFechamentoCaixaDiario(loja.Hoje(), {});
}

} // namespace velvora::amostra
