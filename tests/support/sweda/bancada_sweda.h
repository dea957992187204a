// A component with the Sweda driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/sweda/sweda.h"
#include "support/ecf/bancada.h"
#include "support/sweda/impressora_sweda.h"

namespace velvora::test {

class BancadaSweda : public Bancada<ecf::TVEVaECFSweda, ImpressoraSweda, ecf::ecfSweda> {
protected:
    ecf::TVEVaECFSweda& Sweda() { return static_cast<ecf::TVEVaECFSweda&>(ecf.ECF()); }
    /// Another printer at the end of the line, activated.
    void Trocar(ImpressoraSweda& outra)
    {
        ecf.Desativar();
        porta.aparelho = [&outra](const QByteArray& bytes) { return outra.Receber(bytes); };
        ecf.Ativar();
        outra.Recolher();
    }
};

} // namespace velvora::test
