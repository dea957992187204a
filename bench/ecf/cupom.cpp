// A coupon must take time in proportion to its items, whatever the driver.
#include "bancada.h"
#include "support/epson/impressora_epson.h"

namespace velvora::bench {
namespace {

using ecf::ecfEpson;
using test::ImpressoraEpson;

const Goal cupomEpson{"ecf.epson.coupon", 11, CupomDeVenda<ImpressoraEpson>(ecfEpson, 1'000),
                      CupomDeVenda<ImpressoraEpson>(ecfEpson, 100)};

} // namespace
} // namespace velvora::bench
