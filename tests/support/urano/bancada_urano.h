// A component with the Urano driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/urano/urano.h"
#include "support/ecf/bancada.h"
#include "support/urano/impressora_urano.h"

namespace velvora::test {

using BancadaUrano = Bancada<ecf::TVEVaECFUrano, ImpressoraUrano, ecf::ecfUrano>;

} // namespace velvora::test
