// A component with the ICash driver, and the printer model behind a scripted port.
#pragma once

#include "ecf/drivers/icash/icash.h"
#include "support/ecf/bancada.h"
#include "support/icash/impressora_icash.h"

namespace velvora::test {

using BancadaICash = Bancada<ecf::TVEVaECFICash, ImpressoraICash, ecf::ecfICash>;

} // namespace velvora::test
