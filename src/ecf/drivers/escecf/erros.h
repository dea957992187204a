// What an ESC/ECF printer means by the category and return bytes of a reply.
#pragma once

#include "ecf/drivers/escecf/protocolo.h"

#include <QString>

namespace velvora::ecf {

/// The makers whose printers behave apart. The maker's name comes from the printer.
enum class FabricanteEscECF { Outro, Bematech, Daruma, Epson };

FabricanteEscECF FabricanteDoNome(const QString& marca);

/// The category and its reason, for a reply whose category is not 0.
QString DescricaoRetorno(const TVEVaECFEscECFResposta& resposta, FabricanteEscECF fabricante);

/// The code that a refusal carries, by which the driver recovers: the category and the reason, "05/10".
QString CodigoDoRetorno(const TVEVaECFEscECFResposta& resposta);

} // namespace velvora::ecf
