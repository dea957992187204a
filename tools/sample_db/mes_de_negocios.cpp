#include "sample_db/mes_de_negocios.h"

#include "commercial/cadastros/empresas.h"
#include "data/transaction.h"
#include "sample_db/amostra.h"
#include "sample_db/loja.h"

namespace velvora::amostra {
namespace {

using Etapa = void (*)(Loja&);

constexpr Etapa preparacao[] = {
    CompletaCadastros,
};

constexpr Etapa rotinaDoDia[] = {
    AbreCaixa, CompraMercadorias, Vende, PrestaServicos, QuitaContasVencidas, FechaCaixa,
};

// Steps let time pass by sleeping on it.
class RelogioDaLoja final : public Relogio {
public:
    void Amanhece(QDate dia) { agora_ = QDateTime(dia, QTime(8, 0)); }

    QDateTime Agora() const override { return agora_; }
    std::chrono::milliseconds Decorrido() const override
    {
        return std::chrono::milliseconds(agora_.toMSecsSinceEpoch());
    }
    void Dormir(std::chrono::milliseconds duracao) override { agora_ = agora_.addMSecs(duracao.count()); }

private:
    QDateTime agora_;
};

void CarregaEmpresa(TDmViduDad& dados)
{
    dados.empresas->Dados_Empresa(dados.ctx.IdEmpresaAtual);
    dados.empresas->CarregaDadosEmpresa();
}

} // namespace

void CriaMesDeNegocios(Contexto& ctx, int pedidos)
{
    RelogioDaLoja relogio;
    Contexto contexto(ctx.instalacao, ctx.db, relogio, ctx.prompts);
    contexto.IdEmpresaAtual = ctx.IdEmpresaAtual;
    TDmViduDad dados(contexto);
    const QDate hoje = ctx.relogio.DataAtual();
    Loja loja{contexto, dados, DeslocaMes(hoje, -1), hoje, pedidos};

    relogio.Amanhece(loja.primeiroDia);
    if (!ctx.db.Exists("select 1 from produtos"))
        CriaAmostra(ctx.db);
    for (const Etapa etapa : preparacao) {
        etapa(loja);
        CarregaEmpresa(dados);
    }

    for (QDate dia = loja.primeiroDia; dia <= hoje; dia = dia.addDays(1)) {
        relogio.Amanhece(dia);
        Transaction transacao(ctx.db);
        for (const Etapa etapa : rotinaDoDia)
            etapa(loja);
        transacao.Commit();
    }
    ctx.config = contexto.config;
}

} // namespace velvora::amostra
