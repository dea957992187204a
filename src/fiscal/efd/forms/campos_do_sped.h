// The controls of the SPED settings, which the generator and the configuration window both show.
#pragma once

#include "fiscal/efd/dm_sped.h"
#include "ui/espelho.h"

namespace velvora::fiscal {

class CamposDoSped {
public:
    explicit CamposDoSped(TDmSPED& sped) : sped_(sped) {}

    void Descreve(ui::Painel& painel);
    /// From "config.ini" to the controls, and back.
    void Carrega();
    void Grava();

    /// Hides the pages of a file whose options are not to be shown.
    void AplicaExibicao();

private:
    void DescreveIcmsIpi(ui::Painel& pagina);
    void DescrevePisCofins(ui::Painel& pagina);
    void DescreveRegime(ui::Painel& pagina);

    TDmSPED& sped_;
    ui::Espelho espelho_;
    ui::Painel* icmsIpi_ = nullptr;
    ui::Painel* pisCofins_ = nullptr;
    ui::Painel* regime_ = nullptr;
};

} // namespace velvora::fiscal
