/*
 * Builds two forms over one filter of period and status. The filter's constructor runs first, so
 * its fields come before what each form adds. The search loads the orders into the dataset its
 * grid shows; the report goes to a preview. Both read the filter at the click.
 */
#include "commercial/servicos/forms/frm_cons_ord_serv.h"

#include "commercial/dm_vidu_dad.h"
#include "commercial/servicos/print/relatorio_de_ordens.h"
#include "report/output.h"

namespace velvora {

ui::Opcoes OpcoesDeStatusOS()
{
    // The position is the stored code, which the grid's lookup relies on: reordering the list
    // would rename existing orders' statuses.
    return ui::PorIndice({"0 - Lançada", "1 - Aguardando aprovação", "2 - Não Aprovada", "3 - Aguardando Peça",
                          "4 - Em Execução", "5 - Concluída"});
}

TFrmFiltroDeOrdens::TFrmFiltroDeOrdens(Contexto& ctx, const QString& titulo) : TFrmPadrao(ctx.prompts, titulo)
{
    ui::Opcoes status = OpcoesDeStatusOS();
    // Added to this copy alone, since no order has it as its own status.
    status.push_back({"6 - Todas", StatusOS::Todas});
    periodo_.Descreve(Corpo(), ctx.relogio.DataAtual());
    Corpo().Lista("Status", status_, status).Inicial(StatusOS::Todas);
}

TFrmConsOrdServ::TFrmConsOrdServ(TDmViduDad& dados) : TFrmFiltroDeOrdens(dados.ctx, "Consultar Ordem de serviços")
{
    OrdensDeServico& ordens = *dados.ordensDeServico;
    // The click reads `grade_` through `this`, so the grid may be created further down.
    Corpo().Botao("Localizar", ui::icone::Pesquisar, [this, &ordens] {
        ordens.Dados_OS(Dias(), Status());
        grade_->Foca();
    });

    const auto nomeDoStatus = [status = OpcoesDeStatusOS()](const Row& ordem) {
        // A negative code turns into a huge unsigned one, so the single bound check covers both
        // ends: 2 shows "2 - Não Aprovada", 7 shows the column's own text.
        const size_t codigo = ordem["STATUS"].Int();
        return codigo < status.size() ? status[codigo].legenda : ordem["STATUS"].Text();
    };
    grade_ = &Corpo().Grade(ordens.CdsOS, {{"Nº Controle", "N_CONTROLE"},
                                           {"Nome do Cliente", "CONTATO"},
                                           {"Data da OS", "DATA_OS"},
                                           {"Hora da OS", "HORA_OS"},
                                           {"Valor Cobrado", "VALOR_COBRADO"},
                                           {"Valor Pago", "VALOR_PAGO"},
                                           {"Telefone", "TELEFONE"},
                                           {"Celular", "CELULAR"},
                                           ui::Coluna("Status", "STATUS").Texto(nomeDoStatus)});
    grade_->AoEscolher([this] { Close(); });
    Rodape().Espaco().Botao(AcaoDeFechar());
    Tamanho(1060, 520);
}

TFrmRelOrdServ::TFrmRelOrdServ(Contexto& ctx, report::Output& saida)
    : TFrmFiltroDeOrdens(ctx, "Relatorio de Ordem de serviços")
{
    // `ctx` and `saida` are held by reference and must outlive the form.
    const auto imprime = [this, &ctx, &saida] { saida.Preview(RelatorioDeOrdensDeServico(ctx, Dias(), Status())); };
    Rodape().Espaco().Botao("Imprimir", ui::icone::Imprimir, imprime).Botao(AcaoDeFechar());
}

} // namespace velvora
