/*
 * Builds the version text from the application version Qt holds when About runs.
 */
#include "sped/icms_ipi/sped_fiscal.h"

#include <QCoreApplication>

namespace velvora::sped::icms_ipi {

QString TVEVaSPEDFiscal::About()
{
    return "VEVaSpedFiscal Ver: " + QCoreApplication::applicationVersion();
}

} // namespace velvora::sped::icms_ipi
