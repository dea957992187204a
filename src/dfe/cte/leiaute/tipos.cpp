#include "dfe/cte/leiaute/leiaute_cte.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::cte {
namespace {

constexpr dfe::TipoDoLeiaute kTipos[] = {
#include "dfe/cte/leiaute/tipos_cte.inc"
};

} // namespace

const dfe::TiposDoLeiaute& TiposDoCTe()
{
    static const dfe::TiposDoLeiaute tipos(kTipos);
    return tipos;
}

} // namespace velvora::cte
