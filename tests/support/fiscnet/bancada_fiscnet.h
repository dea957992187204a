// A component with the FiscNET driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/fiscnet/fiscnet.h"
#include "support/ecf/bancada.h"
#include "support/fiscnet/impressora_fiscnet.h"

namespace velvora::test {

class BancadaFiscNET : public Bancada<ecf::TVEVaECFFiscNET, ImpressoraFiscNET, ecf::ecfFiscNET> {
protected:
    /// With the tables loaded, so that the commands which follow are the test's own.
    void Ativar()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        ecf.CarregaComprovantesNaoFiscais();
        impressora.Recolher();
    }

    ecf::TVEVaECFFiscNET& Driver() { return static_cast<ecf::TVEVaECFFiscNET&>(ecf.ECF()); }
    void Recusar(const QByteArray& comando, int codigo, const QByteArray& nome)
    {
        impressora.Responder(comando, ImpressoraFiscNET::Erro(codigo, nome, "no teste"));
    }
};

} // namespace velvora::test
