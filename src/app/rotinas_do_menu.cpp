/*
 * Runs three menu entries that need only a few questions and messages. The first two receive the
 * actual work as a function and report success only if it returns, so that function must throw
 * when it fails. The third looks up a program's path in the configuration and starts it, telling
 * the user of a failure instead of throwing.
 */
#include "app/rotinas_do_menu.h"

#include "base/erro.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"
#include "ui/sistema.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace velvora::app {

void PedeFechamentoInicial(Prompts& prompts, bool jaEfetuado,
                           const std::function<void(const QString& mes, const QString& ano)>& grava)
{
    if (jaEfetuado)
        throw Recusa("Fechamento inicial já efetuado!!!");
    const auto resposta = prompts.PedirTexto("Fechamento Inicial", "Mes/ano");
    if (!resposta)
        return;
    // The anchors make the whole answer match: "03/2024" gives "03" and "2024", while "3/2024" and
    // "13/2024" are refused.
    const auto periodo = QRegularExpression(R"(\A(0[1-9]|1[0-2]).([0-9]{4})\z)").match(*resposta);
    if (!periodo.hasMatch())
        throw Recusa("O mês e ano deve ser informado no formato MM/AAAA. Verifique!!!");
    grava(periodo.captured(1), periodo.captured(2));
    prompts.Avisar("Fechamento inicial efetuado com sucesso!!!");
}

void PedeImportacaoR15(Prompts& prompts, const std::function<void(const Progresso&)>& importa)
{
    if (!prompts.PerguntaConfirmacao("Confirma a importação dos dados R15?"))
        return;
    {
        // The inner block closes the waiting window before the final message appears, and also
        // when the import throws.
        ui::TFormMensagem espera("Aguarde... Importando os dados R15!",
                                 {.largura = 550, .altura = 150, .corFonte = Qt::white, .corPainel = Qt::lightGray});
        espera.mostrar();
        importa(espera.Andamento());
    }
    prompts.Informar("Processo concluído com sucesso!");
}

void AbreGeradorDeRelatorios(Contexto& ctx)
{
    const QString programa =
        ctx.db.Scalar("select zqpath_quillet from config where id_empresa = :id", {{"id", ctx.IdEmpresaAtual}}).Text();
    const QFileInfo arquivo(ctx.instalacao.Caminho(programa.trimmed()));
    // A folder at that path counts as not found, since isFile accepts only files.
    if (!arquivo.isFile())
        ctx.prompts.Informar("Não foi localizado o aplicativo Quillet instalado nesse micro!!!");
    else if (!ui::AbreRelatoriosExternos(arquivo.absoluteFilePath()))
        ctx.prompts.Informar("Erro ao abrir relatorios. Chame o suporte técnico!!!");
}

} // namespace velvora::app
