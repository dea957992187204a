/*
 * Directs the registry lookup to UF, which takes the configured state when empty.
 */
#include "dfe/nfe/servicos/consulta_cadastro.h"

namespace velvora::nfe {

void TNFeConsultaCadastro::DefinirURL()
{
    if (UF.isEmpty())
        UF = ConfiguracoesNFe.WebServices.UF;
    Localizar(DestinoConfigurado(UF));
}

} // namespace velvora::nfe
