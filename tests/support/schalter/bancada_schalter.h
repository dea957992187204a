// A component with the Schalter driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/schalter/schalter.h"
#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"
#include "support/schalter/impressora_schalter.h"

namespace velvora::test {

class BancadaSchalter : public testing::Test {
protected:
    using Falha = ImpressoraSchalter::Falha;

    BancadaSchalter()
    {
        ecf.SetModelo(ecf::ecfSchalter, std::make_unique<ecf::TVEVaECFSchalter>(ecf));
        ecf.Ajustes().Retentar = false;
        ecf.Ajustes().IntervaloAposComando = 0;
        porta.Ligar(ecf.Device());
        porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
    }

    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    ImpressoraSchalter impressora;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
};

} // namespace velvora::test
