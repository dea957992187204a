#include "dfe/cte/modelo/identificacao.h"

#include "base/texto.h"
#include "dfe/versao.h"

namespace velvora::cte {

QString TInfCTe::Chave() const
{
    return SomenteNumeros(Id);
}

QString TInfCTe::VersaoStr() const
{
    return "versao=\"" + FormatarVersao(versao > 0 ? versao : 2.0) + '"';
}

} // namespace velvora::cte
