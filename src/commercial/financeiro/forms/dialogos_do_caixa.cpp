/*
 * Two small entry windows work directly on the cash service's own datasets, one on the opening row
 * of a day and the other on a free movement. Showing a window appends a blank row, the bound
 * fields fill it, and confirming has the service save it before the window closes. Closing cancels
 * pending updates, so a row that was not saved does not linger in datasets that the cash desk also
 * displays.
 */
#include "commercial/financeiro/forms/dialogos_do_caixa.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/caixa.h"
#include "shell/contexto.h"

namespace velvora {

TFrmAbreCaixa::TFrmAbreCaixa(TDmViduDad& dados, ui::Tarefa abreMenuFiscal)
    : TFrmPadrao(dados.ctx.prompts, "Abre caixa"), dados_(dados)
{
    ui::Painel& abertura = Corpo().Dados(dados.caixa->CdsCaixa).Grupo();
    abertura.Lista("Funcionário", "IDFUNC", dados.clientes->CdsFuncionarios, "ID", {"NOME"}).Largura(40);
    abertura.Moeda("Valor de Abertura", "VALOR_ABERTURA");

    NovaAcao("Menu Fiscal", ui::icone::Menu, std::move(abreMenuFiscal)).Tecla(Qt::CTRL | Qt::ALT | Qt::Key_M);
    BotoesConfirmaCancela(NovaAcao("Confirmar", ui::icone::Confirmar, [this] { Confirma(); }),
                          AcaoDeFechar("Cancelar", ui::icone::Cancelar));
}

void TFrmAbreCaixa::FormShow()
{
    dados_.caixa->CdsCaixa.Append();
    Campo("IDFUNC").Foca();
}

void TFrmAbreCaixa::FormClose()
{
    dados_.caixa->CdsCaixa.CancelUpdates();
}

void TFrmAbreCaixa::Confirma()
{
    // If the save throws, the lines below are skipped: the window stays open with the typed row,
    // and sValor keeps its old value.
    dados_.caixa->GravaAbertura();
    // Taken while the saved row is still current, before closing cancels whatever is pending.
    sValor = dados_.caixa->CdsCaixa["VALOR_ABERTURA"].Money();
    Close();
}

TFrmMovCaixa::TFrmMovCaixa(TDmViduDad& dados) : TFrmPadrao(dados.ctx.prompts, "Movimento de caixa"), dados_(dados)
{
    ui::Painel& movimento = Corpo().Dados(dados.caixa->CdsCaixaMov).Grupo();
    movimento.Campo("Histórico", "HISTORICO");
    movimento.Linha().Campo("Origem", "ORIGEM").Moeda("Valor", "VALOR");
    movimento.Radio(" Tipo ", "DC", {{"Saida", Direcao::Saida}, {"Entrada", Direcao::Entrada}}, 0);

    BotoesConfirmaCancela(NovaAcao("Confirmar", ui::icone::Confirmar, [this] { Confirma(); }),
                          AcaoDeFechar("Cancelar", ui::icone::Cancelar));
}

void TFrmMovCaixa::FormShow()
{
    dados_.caixa->CdsCaixaMov.Append();
    Campo("HISTORICO").Foca();
}

void TFrmMovCaixa::FormClose()
{
    dados_.caixa->CdsCaixaMov.CancelUpdates();
}

void TFrmMovCaixa::Confirma()
{
    if (Campo("DC").Valor().IsBlank())
        Campo("DC").Foca();
    dados_.caixa->GravaLancamento();
    Close();
}

} // namespace velvora
