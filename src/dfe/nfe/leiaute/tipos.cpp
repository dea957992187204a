#include "dfe/nfe/leiaute/leiaute_nfe.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::nfe {
namespace {

constexpr dfe::TipoDoLeiaute kTipos310[] = {
#include "dfe/nfe/leiaute/tipos_nfe_310.inc"
};

constexpr dfe::TipoDoLeiaute kTipos400[] = {
#include "dfe/nfe/leiaute/tipos_nfe.inc"
};

} // namespace

const dfe::TiposDoLeiaute* TiposDaNFe(double versao)
{
    // As Desde compares them: a layout's number as read is the very number written here.
    if (versao < 3.10)
        return nullptr;
    if (versao < 4.00) {
        static const dfe::TiposDoLeiaute tipos310(kTipos310);
        return &tipos310;
    }
    static const dfe::TiposDoLeiaute tipos400(kTipos400);
    return &tipos400;
}

} // namespace velvora::nfe
