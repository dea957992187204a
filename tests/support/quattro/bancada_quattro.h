// A component with the Quattro driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/quattro/quattro.h"
#include "support/ecf/bancada.h"
#include "support/quattro/impressora_quattro.h"

namespace velvora::test {

class BancadaQuattro : public Bancada<ecf::TVEVaECFQuattro, ImpressoraQuattro, ecf::ecfQuattro> {
protected:
    ecf::TVEVaECFQuattro& Quattro() { return static_cast<ecf::TVEVaECFQuattro&>(ecf.ECF()); }
};

} // namespace velvora::test
