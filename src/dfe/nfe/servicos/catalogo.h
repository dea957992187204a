// The NF-e services, a row each. One that has an older and a newer form has a row for both.
#pragma once

#include "dfe/nfe/codigos_de_servico.h"
#include "dfe/servico_da_familia.h"

namespace velvora::nfe {

/// The layout names the key in the service table. The other name is that of Bahia's own server, for some services
/// of layout 3.10.
using LinhaDeServico = dfe::LinhaDeServico<TStatusVEVaNFe, TLayOut>;

namespace catalogo {

extern const LinhaDeServico kStatusServico, kRecepcao, kAutorizacao, kRetRecepcao, kRetAutorizacao, kConsulta,
    kInutilizacao, kConsultaCadastro, kEvento, kConsNFeDest, kDownload, kAdministrarCSC, kDistribuicao, kEnvioLivre;

} // namespace catalogo
} // namespace velvora::nfe
