// The registers of the forecourt's equipment: tanks, pumps with their seals, and nozzles.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmPosto;

class TFrmCadTanques : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadTanques(TDmPosto& posto);

private:
    void FormShow() override;
    void ActConfirmarExecute() override;
    void ActExcluirExecute() override;

    // Must outlive the form, whose fields and grid are bound to its datasets.
    TDmPosto& posto_;
    // The choices for a tank's fuel; bound in the constructor but filled only by FormShow.
    ClientDataSet combustiveis_;
};

class TFrmCadBomba : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadBomba(TDmPosto& posto);

private:
    void DescreveLacres(ui::Painel& lacres);
    void FormShow() override;
    void ActExcluirExecute() override;
    void AdicionaLacre();
    void RemoveLacre();

    TDmPosto& posto_;
    // Set by DescreveLacres during construction. With aplicacao_ it holds a seal being typed,
    // which becomes a row only in AdicionaLacre.
    ui::Controle* lacre_ = nullptr;
    ui::Controle* aplicacao_ = nullptr;
};

class TFrmCadBicos : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadBicos(TDmPosto& posto);

private:
    void FormShow() override;
    void ActConfirmarExecute() override;
    void ActExcluirExecute() override;

    TDmPosto& posto_;
};

} // namespace velvora
