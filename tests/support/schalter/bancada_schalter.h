// A component with the Schalter driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/schalter/schalter.h"
#include "support/ecf/bancada.h"
#include "support/schalter/impressora_schalter.h"

namespace velvora::test {

using BancadaSchalter = Bancada<ecf::TVEVaECFSchalter, ImpressoraSchalter, ecf::ecfSchalter>;

} // namespace velvora::test
