// A component with the NCR driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/ncr/ncr.h"
#include "support/ecf/bancada.h"
#include "support/ncr/impressora_ncr.h"

namespace velvora::test {

using BancadaNCR = Bancada<ecf::TVEVaECFNCR, ImpressoraNCR, ecf::ecfNCR>;

} // namespace velvora::test
