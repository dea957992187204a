// A coupon must take time in proportion to its items, whatever the driver.
#include "bancada.h"
#include "support/epson/impressora_epson.h"
#include "support/escecf/impressora_escecf.h"

namespace velvora::bench {
namespace {

using ecf::ecfEpson;
using ecf::ecfEscECF;
using test::ImpressoraEpson;
using test::ImpressoraEscECF;

const Goal cupomEpson{"ecf.epson.coupon", 12, CupomDeVenda<ImpressoraEpson>(ecfEpson, 1'000),
                      CupomDeVenda<ImpressoraEpson>(ecfEpson, 100)};
const Goal cupomEscECF{"ecf.escecf.coupon", 12, CupomDeVenda<ImpressoraEscECF>(ecfEscECF, 1'000),
                       CupomDeVenda<ImpressoraEscECF>(ecfEscECF, 100)};

} // namespace
} // namespace velvora::bench
