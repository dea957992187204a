// A coupon must take time in proportion to its items, whatever the driver.
#include "bancada.h"
#include "support/bematech/impressora_bematech.h"
#include "support/daruma/impressora_daruma.h"
#include "support/dataregis/impressora_dataregis.h"
#include "support/epson/impressora_epson.h"
#include "support/escecf/impressora_escecf.h"
#include "support/fiscnet/impressora_fiscnet.h"
#include "support/icash/impressora_icash.h"
#include "support/mecaf/impressora_mecaf.h"
#include "support/ncr/impressora_ncr.h"
#include "support/quattro/impressora_quattro.h"
#include "support/schalter/impressora_schalter.h"
#include "support/sweda/impressora_sweda.h"
#include "support/swedastx/impressora_swedastx.h"
#include "support/urano/impressora_urano.h"
#include "support/yanco/impressora_yanco.h"

namespace velvora::bench {
namespace {

using ecf::ecfBematech;
using ecf::ecfDaruma;
using ecf::ecfDataRegis;
using ecf::ecfEpson;
using ecf::ecfEscECF;
using ecf::ecfFiscNET;
using ecf::ecfICash;
using ecf::ecfMecaf;
using ecf::ecfNCR;
using ecf::ecfQuattro;
using ecf::ecfSchalter;
using ecf::ecfSweda;
using ecf::ecfSwedaSTX;
using ecf::ecfUrano;
using ecf::ecfYanco;
using test::ImpressoraBematech;
using test::ImpressoraDaruma;
using test::ImpressoraDataRegis;
using test::ImpressoraEpson;
using test::ImpressoraEscECF;
using test::ImpressoraFiscNET;
using test::ImpressoraICash;
using test::ImpressoraMecaf;
using test::ImpressoraNCR;
using test::ImpressoraQuattro;
using test::ImpressoraSchalter;
using test::ImpressoraSweda;
using test::ImpressoraSwedaSTX;
using test::ImpressoraUrano;
using test::ImpressoraYanco;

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

// A DataRegis item carries its number in three digits, and each one is kept in the coupon's state file.
const Goal cupomDataRegis{"ecf.dataregis.coupon", 11, CupomDeVenda<ImpressoraDataRegis>(ecfDataRegis, 900),
                          CupomDeVenda<ImpressoraDataRegis>(ecfDataRegis, 90)};

const Goal cupomUrano{"ecf.urano.coupon", 11, CupomDeVenda<ImpressoraUrano>(ecfUrano, 1'000),
                      CupomDeVenda<ImpressoraUrano>(ecfUrano, 100)};

const Goal cupomYanco{"ecf.yanco.coupon", 11, CupomDeVenda<ImpressoraYanco>(ecfYanco, 1'000),
                      CupomDeVenda<ImpressoraYanco>(ecfYanco, 100)};

const Goal cupomFiscNET{"ecf.fiscnet.coupon", 11, CupomDeVenda<ImpressoraFiscNET>(ecfFiscNET, 1'000),
                        CupomDeVenda<ImpressoraFiscNET>(ecfFiscNET, 100)};
// A Mecaf item is cancelled by a number of three digits.
const Goal cupomMecaf{"ecf.mecaf.coupon", 11, CupomDeVenda<ImpressoraMecaf>(ecfMecaf, 900),
                      CupomDeVenda<ImpressoraMecaf>(ecfMecaf, 90)};
const Goal cupomNCR{"ecf.ncr.coupon", 11, CupomDeVenda<ImpressoraNCR>(ecfNCR, 1'000),
                    CupomDeVenda<ImpressoraNCR>(ecfNCR, 100)};

const Goal cupomICash{"ecf.icash.coupon", 11, CupomDeVenda<ImpressoraICash>(ecfICash, 1'000),
                      CupomDeVenda<ImpressoraICash>(ecfICash, 100)};

// A Sweda item is cancelled by a number of three digits.
const Goal cupomSweda{"ecf.sweda.coupon", 11, CupomDeVenda<ImpressoraSweda>(ecfSweda, 900),
                      CupomDeVenda<ImpressoraSweda>(ecfSweda, 90)};

const Goal cupomQuattro{"ecf.quattro.coupon", 11, CupomDeVenda<ImpressoraQuattro>(ecfQuattro, 1'000),
                        CupomDeVenda<ImpressoraQuattro>(ecfQuattro, 100)};
const Goal cupomSwedaSTX{"ecf.swedastx.coupon", 11, CupomDeVenda<ImpressoraSwedaSTX>(ecfSwedaSTX, 1'000),
                         CupomDeVenda<ImpressoraSwedaSTX>(ecfSwedaSTX, 100)};

} // namespace
} // namespace velvora::bench
