// A component with the Sweda STX driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/swedastx/swedastx.h"
#include "support/ecf/bancada.h"
#include "support/swedastx/impressora_swedastx.h"

namespace velvora::test {

using BancadaSwedaSTX = Bancada<ecf::TVEVaECFSwedaSTX, ImpressoraSwedaSTX, ecf::ecfSwedaSTX>;

} // namespace velvora::test
