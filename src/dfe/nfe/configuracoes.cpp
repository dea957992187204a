/*
 * Pads the security code's number to six digits: "1" becomes "000001".
 */
#include "dfe/nfe/configuracoes.h"

#include "base/numeros.h"
#include "base/texto.h"

namespace velvora::nfe {

QString TGeralConfNFe::IdToken() const
{
    return AjustarZeros(LerInteiro(IdCSC).value_or(0), 6);
}

} // namespace velvora::nfe
