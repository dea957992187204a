// A component with a driver, and a printer model behind a scripted port: the bench of a driver's tests.
//
//     using BancadaSchalter = Bancada<ecf::TVEVaECFSchalter, ImpressoraSchalter, ecf::ecfSchalter>;
#pragma once

#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"
#include "support/ecf/modelo_de_impressora.h"

namespace velvora::test {

template <typename Driver, typename Impressora, ecf::TVEVaECFModelo modelo>
class Bancada : public testing::Test {
protected:
    using Falha = FalhaDaLinha;
    using Comandos = QByteArrayList;

    Bancada()
    {
        ecf.SetModelo(modelo, std::make_unique<Driver>(ecf));
        ecf.Ajustes().Retentar = false;
        ecf.Ajustes().IntervaloAposComando = 0;
        porta.Ligar(ecf.Device());
        porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
    }

    /// The commands that the printer gets during the action.
    Comandos Enviados(auto&& acao)
    {
        impressora.Recolher();
        acao();
        return impressora.Recolher();
    }

    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    Impressora impressora;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
};

} // namespace velvora::test
