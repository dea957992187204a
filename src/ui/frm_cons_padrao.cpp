#include "ui/frm_cons_padrao.h"

namespace velvora::ui {

TFrmConsPadrao::TFrmConsPadrao(Prompts& prompts, Connection& db, const QString& titulo)
    : TFrmPadrao(prompts, titulo), CdsConsulta(db),
      ActNovo(NovaAcao("Novo", icone::Incluir, [this] { ActNovoExecute(); })),
      ActAlterar(NovaAcao("Alterar", icone::Alterar, [this] { ActAlterarExecute(); })),
      ActExcluir(NovaAcao("Excluir", icone::Excluir, [this] { ActExcluirExecute(); })),
      ActImprimir(NovaAcao("Imprimir", icone::Imprimir, [this] { ActImprimirExecute(); })),
      ActLocalizar(NovaAcao("Localizar", icone::Pesquisar, [this] { ActLocalizarExecute(); })),
      ActFechar(AcaoDeFechar().Tecla(Qt::Key_F10)), PnConsulta(Corpo().Grupo()), PnBotoes(Rodape().Bloco()),
      GridDados(Corpo().Grade(CdsConsulta, {}))
{
    Tamanho(960, 560);
    PnConsulta.Lista("Tipo de pesquisa", CbxTipoPesq, {}).Largura(26);
    PnConsulta.Campo("Localizar", EdtLocalizar).AoEnter([this] { ActLocalizar.Executa(); });
    PnConsulta.Botao(ActLocalizar);
    TiposDePesquisa({"Código", "Descrição"}, 1);

    for (Acao* acao : {&ActNovo, &ActAlterar, &ActExcluir, &ActImprimir})
        PnBotoes.Botao(*acao, FormaDoBotao::Grande);
    Rodape().Botao(ActFechar, FormaDoBotao::Grande);
}

void TFrmConsPadrao::FormShow()
{
    CdsConsulta.Close();
    EdtLocalizar->Foca();
}

void TFrmConsPadrao::FormClose()
{
    CdsConsulta.Close();
}

void TFrmConsPadrao::TiposDePesquisa(const QStringList& tipos, int inicial)
{
    CbxTipoPesq->DefineOpcoes(PorIndice(tipos));
    CbxTipoPesq->Define(inicial);
}

} // namespace velvora::ui
