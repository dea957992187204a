// The accounts receivable, or the accounts payable, of a period: the place to enter, settle, reverse and delete them.
#pragma once

#include "commercial/financeiro/filtro_de_contas.h"
#include "commercial/financeiro/forms/frm_cad_contas.h"
#include "ui/campos_de_periodo.h"
#include "ui/frm_cons_padrao.h"

namespace velvora {

class TFrmContas : public ui::TFrmConsPadrao {
public:
    TFrmContas(TDmViduDad& dados, report::Output& saida, TipoConta tipo);

private:
    void DescreveLista();

    void FormShow() override;
    void ActLocalizarExecute() override;
    void ActNovoExecute() override;
    void ActAlterarExecute() override;
    void ActExcluirExecute() override;
    void ActImprimirExecute() override;
    void QuitaConta();
    void RemoveQuitacao();

    void AbreConta(TFrmCadContas::Uso uso, int id);
    void Atualiza();
    int IdSelecionado() const { return CdsConsulta["ID"].Int(); }
    bool SelecionadaQuitada() const { return CdsConsulta["STATUS"].As<StatusConta>() == StatusConta::Quitada; }

    TDmViduDad& dados_;
    report::Output& saida_;
    FiltroDeContas filtro_; // of the list on the screen
    ui::CamposDePeriodo periodo_;
    ui::Controle* porVencimento_ = nullptr;
    ui::Controle* status_ = nullptr;
    ui::Controle* totalEmAberto_ = nullptr;
    ui::Controle* totalQuitado_ = nullptr;
};

} // namespace velvora
