// A component with the Yanco driver, its state file in a folder of its own, and the printer model behind a scripted
// port.
#pragma once

#include "ecf/drivers/yanco/yanco.h"
#include "support/ecf/bancada.h"
#include "support/yanco/impressora_yanco.h"

namespace velvora::test {

class BancadaYanco : public Bancada<ecf::TVEVaECFYanco, ImpressoraYanco, ecf::ecfYanco> {
protected:
    BancadaYanco() { Driver().SetArqINI(pasta.Caminho("VEVaECFYanco.ini")); }

    ecf::TVEVaECFYanco& Driver() { return dynamic_cast<ecf::TVEVaECFYanco&>(ecf.ECF()); }

    PastaTemporaria pasta;
};

} // namespace velvora::test
