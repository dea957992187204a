// The base of the lookup windows: a search panel, a grid over a query of the window's own and a row of buttons.
// A subclass gives the grid its columns and opens CdsConsulta in ActLocalizarExecute.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora::ui {

class TFrmConsPadrao : public TFrmPadrao {
public:
    TFrmConsPadrao(Prompts& prompts, Connection& db, const QString& titulo = "Consulta");

protected:
    virtual void ActNovoExecute() {}
    virtual void ActAlterarExecute() {}
    virtual void ActExcluirExecute() {}
    virtual void ActImprimirExecute() {}
    /// Also run by Enter in the search box.
    virtual void ActLocalizarExecute() {}
    void FormShow() override;
    void FormClose() override;

    /// Replaces "Código" and "Descrição". CbxTipoPesq's value is the position of the chosen kind.
    void TiposDePesquisa(const QStringList& tipos, int inicial = 0);

    ClientDataSet CdsConsulta;
    Acao& ActNovo;
    Acao& ActAlterar;
    Acao& ActExcluir;
    Acao& ActImprimir;
    Acao& ActLocalizar;
    Acao& ActFechar;
    /// The search panel, for further filters; and the buttons' row, for further buttons before "Fechar".
    Painel& PnConsulta;
    Painel& PnBotoes;
    Grade& GridDados;
    Controle* CbxTipoPesq = nullptr;
    Controle* EdtLocalizar = nullptr;
};

} // namespace velvora::ui
