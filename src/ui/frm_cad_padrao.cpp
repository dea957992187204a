#include "ui/frm_cad_padrao.h"

#include "data/saving.h"

#include <QScopeGuard>

namespace velvora::ui {

TFrmCadPadrao::TFrmCadPadrao(Prompts& prompts, const QString& titulo, ClientDataSet& dataset)
    : TFrmPadrao(prompts, titulo), DataWork(dataset),
      ActIncluir(NovaAcao("F2 - &Incluir", icone::Incluir, [this] { ActIncluirExecute(); })),
      ActExcluir(NovaAcao("F3 - &Excluir", icone::Excluir, [this] { ActExcluirExecute(); })),
      ActConfirmar(NovaAcao("F4 - &Confirmar", icone::Confirmar, [this] { ActConfirmarExecute(); })),
      ActCancelar(NovaAcao("F5 - C&ancelar", icone::Cancelar, [this] { ActCancelarExecute(); })),
      ActPesquisar(NovaAcao("F6 - &Pesquisar", icone::Pesquisar, {})),
      ActRelatorio(NovaAcao("F7 - &Relatorio", icone::Imprimir, {})),
      ActEncerrar(NovaAcao("F10 - &Encerrar", icone::Fechar, [this] { ActEncerrarExecute(); }))
{
    ActIncluir.Tecla(Qt::Key_F2).Dica("Incluir um novo registro no banco de dados");
    ActExcluir.Tecla(Qt::Key_F3).Dica("Excluir um registro do banco de dados").SemValidar().ForaDaTabulacao();
    ActConfirmar.Tecla(Qt::Key_F4).Dica("Confirmar o registro no banco de dados");
    ActCancelar.Tecla(Qt::Key_F5).Dica("Cancelar o registro no banco de dados").SemValidar();
    ActPesquisar.Tecla(Qt::Key_F6).Dica("Consultar dados no banco de dados").SemValidar();
    ActRelatorio.Tecla(Qt::Key_F7).Dica("Imprimir relatório dos dados registrados");
    ActEncerrar.Tecla(Qt::Key_F10).Dica("Encerrar a tela de cadastro ativa").SemValidar();

    escFecha_ = false;
    for (Painel* regiao : {&Corpo(), &Lateral(), &Rodape()})
        regiao->Dados(dataset);
    AoAtualizar([this] { HabilitaBotoesFrame(); });
}

void TFrmCadPadrao::ActIncluirExecute()
{
    if (!DataWork.IsEditing())
        DataWork.Append();
    if (!focoAoIncluir_.isEmpty())
        Campo(focoAoIncluir_, &DataWork).Foca();
}

void TFrmCadPadrao::ActConfirmarExecute()
{
    GravaDados(DataWork);
}

void TFrmCadPadrao::FormClose()
{
    if (HaAlteracoes())
        throw Recusa("É necessário confirmar ou cancelar os dados no botão correspondente (Confirmar ou Cancelar) !!!");
}

bool TFrmCadPadrao::ConfirmaExclusao() const
{
    return prompts_.PerguntaConfirmacao("Confirma a exclusão deste registro?");
}

bool TFrmCadPadrao::Exclui()
{
    if (!ConfirmaExclusao())
        return false;
    ExcluiEGrava(DataWork);
    return true;
}

bool TFrmCadPadrao::Cancela()
{
    if (!prompts_.PerguntaConfirmacao("Confirma o cancelamento dos dados informados?"))
        return false;
    DataWork.Cancel();
    // Rows that cannot be saved are given up too, or the window could never be closed.
    const auto desiste = qScopeGuard([this] {
        if (DataWork.IsOpen())
            DataWork.CancelUpdates();
    });
    GravaDados(DataWork);
    return true;
}

void TFrmCadPadrao::RecusaSeEditando() const
{
    if (DataWork.IsEditing())
        throw Recusa("Favor confirmar ou cancelar os registro corrente!!!");
}

void TFrmCadPadrao::BotoesHorizontais(Painel& painel)
{
    temBotoes_ = true;
    painel.Linha();
    for (Acao* acao : {&ActIncluir, &ActExcluir, &ActConfirmar, &ActCancelar, &ActPesquisar, &ActRelatorio})
        painel.Botao(*acao, FormaDoBotao::Grande);
    painel.Espaco().Botao(ActEncerrar, FormaDoBotao::Grande);
}

void TFrmCadPadrao::BotoesVerticais(Painel& painel)
{
    temBotoes_ = true;
    for (Acao* acao :
         {&ActIncluir, &ActExcluir, &ActConfirmar, &ActCancelar, &ActPesquisar, &ActRelatorio, &ActEncerrar})
        painel.Linha().Botao(*acao, FormaDoBotao::Coluna);
}

// Moving to another row ends an edit without saving it.
bool TFrmCadPadrao::HaAlteracoes() const
{
    return DataWork.IsEditing() || DataWork.ChangeCount() > 0;
}

// Only the buttons follow the dataset: the keys always work.
void TFrmCadPadrao::HabilitaBotoesFrame()
{
    if (!temBotoes_ || !DataWork.IsOpen())
        return;
    ActIncluir.HabilitaBotoes(!DataWork.IsEditing());
    ActExcluir.HabilitaBotoes(!DataWork.IsEmpty());
    ActConfirmar.HabilitaBotoes(HaAlteracoes());
    ActCancelar.HabilitaBotoes(HaAlteracoes());
}

} // namespace velvora::ui
