/*
 * Edits the row of CdsConfigPosto in place: showing the form opens it and starts the edit,
 * confirming saves it and closes the form, and closing the form closes the dataset.
 */
#include "store/posto/forms/frm_config_posto.h"

#include "shell/contexto.h"
#include "store/posto/dm_posto.h"

namespace velvora {

TFrmConfigPosto::TFrmConfigPosto(TDmPosto& posto) : TFrmPadrao(posto.ctx.prompts, "Opções de Posto"), posto_(posto)
{
    ClientDataSet& opcoes = posto.CdsConfigPosto;
    Corpo().Dados(opcoes).Marca("Usar concentrador de bombas", "TIPO_CBC", TipoDeConcentrador::EmUso,
                                TipoDeConcentrador::Nenhum);

    ui::Painel& concentrador = Corpo().Grupo("Concentrador");
    // Asks the row itself, so the group follows the mark above it during the edit, before anything
    // is saved.
    concentrador.HabilitadoSe(
        [&opcoes] { return opcoes["TIPO_CBC"].As<TipoDeConcentrador>() == TipoDeConcentrador::EmUso; });
    concentrador.Arquivo("Biblioteca do fabricante", "BIBLIOTECA_CBC");
    concentrador.Linha().Inteiro("Porta serial (0 = rede)", "PORTA_CBC").Campo("Endereço IP", "IP_CBC").Estica(20);
    concentrador.Inteiro("Decimais do encerrante", "DECIMAIS_ENCERRANTE");

    BotoesConfirmaCancela(NovaAcao("F4 - &Confirmar", ui::icone::Confirmar, [this] { Confirma(); }).Tecla(Qt::Key_F4),
                          AcaoDeFechar("F5 - C&ancelar", ui::icone::Cancelar).Tecla(Qt::Key_F5));
    Tamanho(560, 0);
}

void TFrmConfigPosto::FormShow()
{
    posto_.Dados_ConfigPosto();
    posto_.CdsConfigPosto.Edit();
}

void TFrmConfigPosto::FormClose()
{
    // Cancelling comes through here without a save, so closing the dataset is what drops the
    // unconfirmed changes.
    posto_.CdsConfigPosto.Close();
}

void TFrmConfigPosto::Confirma()
{
    // If saving throws, Close is not reached and the form keeps what was typed.
    GravaDados(posto_.CdsConfigPosto);
    Close();
}

} // namespace velvora
