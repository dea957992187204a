// The option windows of the accounts report, of the period's result and of a day's cash.
#pragma once

#include "commercial/relatorios/forms/frm_de_relatorio.h"

namespace velvora {

class TFrmRelContas : public TFrmDeRelatorio {
public:
    TFrmRelContas(TDmViduDad& dados, report::Output& saida);

private:
    void FormShow() override;
    report::Document Gera() override;
    bool PorContato() const { return porContato_->Valor().Flag(); }

    ui::Controle* tipo_ = nullptr;
    ui::Controle* porContato_ = nullptr;
    ui::Controle* status_ = nullptr;
    ui::Controle* contato_ = nullptr;
};

class TFrmMovFinanceiro : public TFrmDeRelatorio {
public:
    TFrmMovFinanceiro(TDmViduDad& dados, report::Output& saida);

private:
    report::Document Gera() override;
};

class TFrmSelMovCaixa : public TFrmDeRelatorio {
public:
    TFrmSelMovCaixa(TDmViduDad& dados, report::Output& saida);

private:
    report::Document Gera() override;

    ui::Controle* dia_ = nullptr;
};

} // namespace velvora
