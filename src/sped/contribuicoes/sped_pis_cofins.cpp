#include "sped/contribuicoes/sped_pis_cofins.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace velvora::sped::contribuicoes {

QString TVEVaSPEDPisCofins::About()
{
    return "VEVaSpedFiscal Ver: " + QCoreApplication::applicationVersion();
}

void TVEVaSPEDPisCofins::WriteBloco_I(bool fechaBloco)
{
    if (!TBloco_I::Existe(DT_INI()))
        return;
    // Put back to its earlier value on leaving, even when WriteBloco throws.
    const QScopedValueRollback exigir(Bloco_I.exigido_, true);
    WriteBloco(Bloco_I, fechaBloco);
}

} // namespace velvora::sped::contribuicoes
