/*
 * Derives the key, the digits of ID without its prefix, and the version attribute.
 */
#include "dfe/nfe/modelo/identificacao.h"

#include "base/texto.h"
#include "dfe/versao.h"

namespace velvora::nfe {

QString TInfNFe::Chave() const
{
    return SomenteNumeros(ID);
}

QString TInfNFe::VersaoStr() const
{
    return "versao=\"" + FormatarVersao(Versao) + '"';
}

} // namespace velvora::nfe
