// The register of the accounting offices, which the fiscal files name as keepers of the company's books.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadContabil : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadContabil(TDmViduDad& dados);

private:
    void FormShow() override;
    void FormClose() override;
    void ActCancelarExecute() override;
    /// Those of the office's state, or of the company's while the office has none.
    void ListaCidades();

    TDmViduDad& dados_;
};

} // namespace velvora
