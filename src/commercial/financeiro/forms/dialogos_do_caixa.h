// The two small windows of the cash desk. Each adds one row, and drops it unless it is confirmed.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

class TDmViduDad;

// Opens today's cash. The employees must be open.
class TFrmAbreCaixa : public ui::TFrmPadrao {
public:
    // Ctrl+Alt+M runs `abreMenuFiscal`, when there is one.
    TFrmAbreCaixa(TDmViduDad& dados, ui::Tarefa abreMenuFiscal);

    // The opening amount, once confirmed.
    Currency sValor;

private:
    void FormShow() override;
    void FormClose() override;
    void Confirma();

    TDmViduDad& dados_;
};

// A free movement, in or out, of the day that the cash service shows.
class TFrmMovCaixa : public ui::TFrmPadrao {
public:
    explicit TFrmMovCaixa(TDmViduDad& dados);

private:
    void FormShow() override;
    void FormClose() override;
    void Confirma();

    TDmViduDad& dados_;
};

} // namespace velvora
