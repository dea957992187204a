// The base of the register windows: the keys F2 to F10 over one dataset, their questions, and the rule that the
// window does not close over an unsaved edit. A subclass overrides a handler and calls the base's within it.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora::ui {

class TFrmCadPadrao : public TFrmPadrao {
public:
    /// The window's controls are bound to `dataset` unless their panel says otherwise.
    TFrmCadPadrao(Prompts& prompts, const QString& titulo, ClientDataSet& dataset);

protected:
    virtual void ActIncluirExecute();
    virtual void ActExcluirExecute() { Exclui(); }
    virtual void ActConfirmarExecute();
    virtual void ActCancelarExecute() { Cancela(); }
    virtual void ActEncerrarExecute() { Close(); }
    void FormClose() override;

    /// What F3 and F5 do. Each asks first, and answers whether the user agreed.
    bool Exclui();
    bool Cancela();
    /// Only F3's question, for windows whose service does the deleting.
    bool ConfirmaExclusao() const;
    /// For actions that would lose the edit in progress.
    void RecusaSeEditando() const;

    /// The seven buttons, in the bar or in the column at the right (or in a panel of the window's choosing).
    void BotoesHorizontais() { BotoesHorizontais(Rodape()); }
    void BotoesHorizontais(Painel& painel);
    void BotoesVerticais() { BotoesVerticais(Lateral()); }
    void BotoesVerticais(Painel& painel);
    /// The column whose control takes the focus, bringing its page forward, when a row is included.
    void FocoAoIncluir(const QString& coluna) { focoAoIncluir_ = coluna; }

    ClientDataSet& DataWork;
    Acao& ActIncluir;
    Acao& ActExcluir;
    Acao& ActConfirmar;
    Acao& ActCancelar;
    /// These two are disabled until they are given a handler with AoExecutar.
    Acao& ActPesquisar;
    Acao& ActRelatorio;
    Acao& ActEncerrar;

private:
    bool HaAlteracoes() const;
    void HabilitaBotoesFrame();

    QString focoAoIncluir_;
    bool temBotoes_ = false;
};

} // namespace velvora::ui
