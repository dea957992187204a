// A coupon must take time in proportion to its items, whatever the driver.
#include "bancada.h"
#include "ecf/drivers/dataregis/dataregis.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/drivers/yanco/yanco.h"
#include "support/arquivos_escritos.h"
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

#include <QTemporaryDir>
#include <type_traits>

namespace velvora::bench {
namespace {

// The drivers that keep a coupon's state in a file replace it, and sync it to its disk, as the coupon goes on: both
// sides keep it in memory, so that what is weighed is the driver's work rather than the disk's wait.
template <typename Driver, auto nomear>
Preparo ArquivoEmMemoria(const char* nome)
{
    return [nome](ecf::TVEVaECF& componente) {
        static const QTemporaryDir pasta(ModeloDePasta(Arquivos::EmMemoria));
        Driver& driver = dynamic_cast<Driver&>(componente.ECF());
        if constexpr (std::is_member_function_pointer_v<decltype(nomear)>)
            (driver.*nomear)(pasta.filePath(nome));
        else
            driver.*nomear = pasta.filePath(nome);
    };
}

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

const GrowthGoal cupomEpson = MetaDoCupom<ImpressoraEpson>("ecf.epson.coupon", ecfEpson, 1'000);
const GrowthGoal cupomEscECF = MetaDoCupom<ImpressoraEscECF>(
    "ecf.escecf.coupon", ecfEscECF, 1'000, 11,
    ArquivoEmMemoria<ecf::TVEVaECFEscECF, &ecf::TVEVaECFEscECF::NomeArqMemoria>("memoria.txt"));
// A Daruma coupon holds 999 items.
const GrowthGoal cupomDaruma = MetaDoCupom<ImpressoraDaruma>("ecf.daruma.coupon", ecfDaruma, 900);

const GrowthGoal cupomBematech = MetaDoCupom<ImpressoraBematech>("ecf.bematech.coupon", ecfBematech, 1'000, 12);

const GrowthGoal cupomSchalter = MetaDoCupom<ImpressoraSchalter>("ecf.schalter.coupon", ecfSchalter, 1'000);

// A DataRegis item carries its number in three digits, and each one is kept in the coupon's state file.
const GrowthGoal cupomDataRegis = MetaDoCupom<ImpressoraDataRegis>(
    "ecf.dataregis.coupon", ecfDataRegis, 900, 11,
    ArquivoEmMemoria<ecf::TVEVaECFDataRegis, &ecf::TVEVaECFDataRegis::NomeArqINI>("estado.ini"));

const GrowthGoal cupomUrano = MetaDoCupom<ImpressoraUrano>("ecf.urano.coupon", ecfUrano, 1'000);

const GrowthGoal cupomYanco =
    MetaDoCupom<ImpressoraYanco>("ecf.yanco.coupon", ecfYanco, 1'000, 11,
                                 ArquivoEmMemoria<ecf::TVEVaECFYanco, &ecf::TVEVaECFYanco::SetArqINI>("estado.ini"));

const GrowthGoal cupomFiscNET = MetaDoCupom<ImpressoraFiscNET>("ecf.fiscnet.coupon", ecfFiscNET, 1'000);
// A Mecaf item is cancelled by a number of three digits.
const GrowthGoal cupomMecaf = MetaDoCupom<ImpressoraMecaf>("ecf.mecaf.coupon", ecfMecaf, 900);
const GrowthGoal cupomNCR = MetaDoCupom<ImpressoraNCR>("ecf.ncr.coupon", ecfNCR, 1'000);

const GrowthGoal cupomICash = MetaDoCupom<ImpressoraICash>("ecf.icash.coupon", ecfICash, 1'000);

// A Sweda item is cancelled by a number of three digits.
const GrowthGoal cupomSweda = MetaDoCupom<ImpressoraSweda>("ecf.sweda.coupon", ecfSweda, 900);

const GrowthGoal cupomQuattro = MetaDoCupom<ImpressoraQuattro>("ecf.quattro.coupon", ecfQuattro, 1'000);
const GrowthGoal cupomSwedaSTX = MetaDoCupom<ImpressoraSwedaSTX>("ecf.swedastx.coupon", ecfSwedaSTX, 1'000);

} // namespace
} // namespace velvora::bench
