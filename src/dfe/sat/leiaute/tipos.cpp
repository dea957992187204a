/*
 * Builds, from two included lists, the tables of element types for the sale and for the
 * cancellation.
 */
#include "dfe/sat/leiaute/leiaute_sat.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::sat {
namespace {

using dfe::TipoDoLeiaute;

constexpr TipoDoLeiaute kTipos[] = {
#include "dfe/sat/leiaute/tipos_sat.inc"
};

constexpr TipoDoLeiaute kTiposDoCancelamento[] = {
#include "dfe/sat/leiaute/tipos_cancelamento.inc"
};

} // namespace

const dfe::TiposDoLeiaute& TiposDoSAT()
{
    // Built on the first call and kept until the program ends, so that LerPeloLeiaute can hand its
    // address to the reader.
    static const dfe::TiposDoLeiaute tipos(kTipos);
    return tipos;
}

} // namespace velvora::sat

namespace velvora::sat {

const dfe::TiposDoLeiaute& TiposDoCancelamento()
{
    static const dfe::TiposDoLeiaute tipos(kTiposDoCancelamento);
    return tipos;
}

} // namespace velvora::sat
