/*
 * Gives report windows their shared parts: the period fields and a pair of buttons. Printing calls
 * the derived window's Gera and sends its document to the preview, so a derived constructor only
 * describes its options and picks one pair.
 */
#include "commercial/relatorios/forms/frm_de_relatorio.h"

#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmDeRelatorio::TFrmDeRelatorio(TDmViduDad& dados, report::Output& saida, const QString& titulo)
    : TFrmPadrao(dados.ctx.prompts, titulo), dados_(dados), ctx_(dados.ctx), saida_(saida)
{
}

void TFrmDeRelatorio::DescrevePeriodo(const QString& ate)
{
    periodo_.Descreve(Corpo().Grupo(" Período "), ctx_.relogio.DataAtual(), ate);
}

ui::Acao& TFrmDeRelatorio::AcaoDeImprimir(const QString& legenda, const QString& icone)
{
    // Gera runs anew at each press, with the options of that moment; if it throws, no preview
    // opens.
    return NovaAcao(legenda, icone, [this] { saida_.Preview(Gera()); });
}

void TFrmDeRelatorio::BotoesImprimirEFechar(const QString& fechar)
{
    BotoesConfirmaCancela(AcaoDeImprimir("F2 - Imprimir", ui::icone::Imprimir).Tecla(Qt::Key_F2),
                          AcaoDeFechar(fechar).Tecla(Qt::Key_F10));
}

void TFrmDeRelatorio::BotoesConfirmarECancelar()
{
    BotoesConfirmaCancela(AcaoDeImprimir("Confirmar", ui::icone::Confirmar),
                          AcaoDeFechar("Cancelar", ui::icone::Cancelar));
}

} // namespace velvora
