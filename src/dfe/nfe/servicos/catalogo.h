// The NF-e services, a row each. One that has an older and a newer form has a row for both.
#pragma once

#include "dfe/nfe/codigos_de_servico.h"
#include "dfe/web_service.h"

namespace velvora::nfe {

struct LinhaDeServico {
    TStatusVEVaNFe Status;
    TLayOut Layout; ///< Names its key in the service table.
    dfe::DescricaoDoServico Descricao;
    /// Bahia's own server calls some services of layout 3.10 by other names.
    const char* ServicoNaBahia = nullptr;
    const char* AcaoNaBahia = "";
};

namespace catalogo {

extern const LinhaDeServico kStatusServico, kRecepcao, kAutorizacao, kRetRecepcao, kRetAutorizacao, kConsulta,
    kInutilizacao, kConsultaCadastro, kEvento, kConsNFeDest, kDownload, kAdministrarCSC, kDistribuicao, kEnvioLivre;

} // namespace catalogo
} // namespace velvora::nfe
