/*
 * Builds the tables of layout types for the CT-e and the CT-e OS on first use and hands each out
 * as one shared constant object for the program's life.
 */
#include "dfe/cte/leiaute/leiaute_cte.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::cte {
namespace {

constexpr dfe::TipoDoLeiaute kTipos[] = {
#include "dfe/cte/leiaute/tipos_cte.inc"
};

constexpr dfe::TipoDoLeiaute kTiposDoCTeOS[] = {
#include "dfe/cte/leiaute/tipos_cte_os.inc"
};

} // namespace

const dfe::TiposDoLeiaute& TiposDoCTe()
{
    static const dfe::TiposDoLeiaute tipos(kTipos);
    return tipos;
}

const dfe::TiposDoLeiaute& TiposDoCTeOS()
{
    static const dfe::TiposDoLeiaute tipos(kTiposDoCTeOS);
    return tipos;
}

} // namespace velvora::cte
