// A coupon must take time in proportion to its items, whatever the driver.
#include "bancada.h"
#include "support/bematech/impressora_bematech.h"
#include "support/daruma/impressora_daruma.h"
#include "support/epson/impressora_epson.h"
#include "support/escecf/impressora_escecf.h"
#include "support/fiscnet/impressora_fiscnet.h"
#include "support/icash/impressora_icash.h"
#include "support/mecaf/impressora_mecaf.h"
#include "support/ncr/impressora_ncr.h"
#include "support/schalter/impressora_schalter.h"

namespace velvora::bench {
namespace {

using ecf::ecfBematech;
using ecf::ecfDaruma;
using ecf::ecfEpson;
using ecf::ecfEscECF;
using ecf::ecfFiscNET;
using ecf::ecfICash;
using ecf::ecfMecaf;
using ecf::ecfNCR;
using ecf::ecfSchalter;
using test::ImpressoraBematech;
using test::ImpressoraDaruma;
using test::ImpressoraEpson;
using test::ImpressoraEscECF;
using test::ImpressoraFiscNET;
using test::ImpressoraICash;
using test::ImpressoraMecaf;
using test::ImpressoraNCR;
using test::ImpressoraSchalter;

const Goal cupomEpson{"ecf.epson.coupon", 11, CupomDeVenda<ImpressoraEpson>(ecfEpson, 1'000),
                      CupomDeVenda<ImpressoraEpson>(ecfEpson, 100)};
const Goal cupomEscECF{"ecf.escecf.coupon", 11, CupomDeVenda<ImpressoraEscECF>(ecfEscECF, 1'000),
                       CupomDeVenda<ImpressoraEscECF>(ecfEscECF, 100)};
// A Daruma coupon holds 999 items.
const Goal cupomDaruma{"ecf.daruma.coupon", 11, CupomDeVenda<ImpressoraDaruma>(ecfDaruma, 900),
                       CupomDeVenda<ImpressoraDaruma>(ecfDaruma, 90)};

const Goal cupomBematech{"ecf.bematech.coupon", 12, CupomDeVenda<ImpressoraBematech>(ecfBematech, 1'000),
                         CupomDeVenda<ImpressoraBematech>(ecfBematech, 100)};

const Goal cupomSchalter{"ecf.schalter.coupon", 11, CupomDeVenda<ImpressoraSchalter>(ecfSchalter, 1'000),
                         CupomDeVenda<ImpressoraSchalter>(ecfSchalter, 100)};

const Goal cupomFiscNET{"ecf.fiscnet.coupon", 11, CupomDeVenda<ImpressoraFiscNET>(ecfFiscNET, 1'000),
                        CupomDeVenda<ImpressoraFiscNET>(ecfFiscNET, 100)};
// A Mecaf item is cancelled by a number of three digits.
const Goal cupomMecaf{"ecf.mecaf.coupon", 11, CupomDeVenda<ImpressoraMecaf>(ecfMecaf, 900),
                      CupomDeVenda<ImpressoraMecaf>(ecfMecaf, 90)};
const Goal cupomNCR{"ecf.ncr.coupon", 11, CupomDeVenda<ImpressoraNCR>(ecfNCR, 1'000),
                    CupomDeVenda<ImpressoraNCR>(ecfNCR, 100)};

const Goal cupomICash{"ecf.icash.coupon", 11, CupomDeVenda<ImpressoraICash>(ecfICash, 1'000),
                      CupomDeVenda<ImpressoraICash>(ecfICash, 100)};

} // namespace
} // namespace velvora::bench
