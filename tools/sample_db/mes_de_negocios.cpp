/*
 * Plays a period of trading day by day on a clock of its own. The two public functions differ only
 * in the lists of steps they hand to Negocia, which runs the preparation once and then the daily
 * routine, in the order given, for each date. The steps share one Loja, whose counters and random
 * draws carry over, so changing their order changes the data.
 */
#include "sample_db/mes_de_negocios.h"

#include "commercial/cadastros/empresas.h"
#include "data/transaction.h"
#include "sample_db/amostra.h"
#include "sample_db/loja.h"

namespace velvora::amostra {
namespace {

using Etapas = std::initializer_list<void (*)(Loja&)>;

// Steps let time pass by sleeping on it.
class RelogioDaLoja final : public Relogio {
public:
    void Amanhece(QDate dia) { agora_ = QDateTime(dia, QTime(8, 0)); }

    QDateTime Agora() const override { return agora_; }
    std::chrono::milliseconds Decorrido() const override
    {
        return std::chrono::milliseconds(agora_.toMSecsSinceEpoch());
    }
    // Only moves the time shown; nothing waits.
    void Dormir(std::chrono::milliseconds duracao) override { agora_ = agora_.addMSecs(duracao.count()); }

private:
    QDateTime agora_;
};

// Repeated after each preparation step, so that the next step works with the company's data as
// saved by then.
void CarregaEmpresa(TDmViduDad& dados)
{
    dados.empresas->Dados_Empresa(dados.ctx.IdEmpresaAtual);
    dados.empresas->CarregaDadosEmpresa();
}

void Negocia(Contexto& ctx, int pedidos, Etapas preparacao, Etapas rotinaDoDia)
{
    RelogioDaLoja relogio;
    // The steps must see the shop's clock and not the caller's, hence a second context over the
    // same database. Its configuration is handed back at the end.
    Contexto contexto(ctx.instalacao, ctx.db, relogio, ctx.prompts);
    contexto.IdEmpresaAtual = ctx.IdEmpresaAtual;
    TDmViduDad dados(contexto);
    const QDate hoje = ctx.relogio.DataAtual();
    Loja loja{contexto, dados, DeslocaMes(hoje, -1), hoje, pedidos};

    relogio.Amanhece(loja.primeiroDia);
    if (!ctx.db.Exists("select 1 from produtos"))
        CriaAmostra(ctx.db);
    for (const auto etapa : preparacao) {
        etapa(loja);
        CarregaEmpresa(dados);
    }

    for (QDate dia = loja.primeiroDia; dia <= hoje; dia = dia.addDays(1)) {
        relogio.Amanhece(dia);
        // One transaction a day: a step that throws skips the commit of its own day, while the
        // days before are already committed.
        Transaction transacao(ctx.db);
        for (const auto etapa : rotinaDoDia)
            etapa(loja);
        transacao.Commit();
    }
    ctx.config = contexto.config;
}

} // namespace

void CriaMesDeNegocios(Contexto& ctx, int pedidos)
{
    Negocia(ctx, pedidos, {CompletaCadastros},
            {AbreCaixa, CompraMercadorias, Vende, PrestaServicos, QuitaContasVencidas, FechaCaixa});
}

void CriaMesFiscal(Contexto& ctx, int pedidos)
{
    Negocia(ctx, pedidos, {CompletaCadastros, InstalaFrenteDeLoja, InstalaPosto},
            {AbreCaixa, CompraMercadorias, CompraCombustiveis, Vende, VendeNoBalcao, Abastece, PrestaServicos,
             QuitaContasVencidas, FechaCaixa, EmiteReducoesZ});
}

} // namespace velvora::amostra
