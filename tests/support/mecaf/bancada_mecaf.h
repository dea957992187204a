// A component with the Mecaf driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/mecaf/mecaf.h"
#include "support/ecf/bancada.h"
#include "support/mecaf/impressora_mecaf.h"

namespace velvora::test {

using BancadaMecaf = Bancada<ecf::TVEVaECFMecaf, ImpressoraMecaf, ecf::ecfMecaf>;

} // namespace velvora::test
