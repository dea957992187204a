#include "dfe/nfe/leiaute/leiaute_nfe.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::nfe {
namespace {

constexpr dfe::TipoDoLeiaute kTipos[] = {
#include "dfe/nfe/leiaute/tipos_nfe.inc"
};

} // namespace

const dfe::TiposDoLeiaute& TiposDaNFe()
{
    static const dfe::TiposDoLeiaute tipos(kTipos);
    return tipos;
}

} // namespace velvora::nfe
