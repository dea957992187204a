// The component's services, one of each, and the two operations that take more than a call.
#pragma once

#include "dfe/nfe/servicos/autorizacao.h"
#include "dfe/nfe/servicos/consulta.h"
#include "dfe/nfe/servicos/consulta_cadastro.h"
#include "dfe/nfe/servicos/csc.h"
#include "dfe/nfe/servicos/envio_livre.h"
#include "dfe/nfe/servicos/evento.h"
#include "dfe/nfe/servicos/inutilizacao.h"
#include "dfe/nfe/servicos/recebidas.h"
#include "dfe/nfe/servicos/status_servico.h"

namespace velvora::nfe {

using dfe::FaixaDeNumeros;

class TWebServices : public dfe::TWebServicesDFe {
public:
    /// The component's event batch and download request must exist already.
    explicit TWebServices(TVEVaNFe& dono);

    /// Sends the note list and, unless it is answered at once, waits for the result.
    bool Envia(const QString& lote, bool sincrono = false);
    bool Inutiliza(const QString& CNPJ, const QString& justificativa, int modelo, const FaixaDeNumeros& faixa);

    TVEVaNFe& VEVaNFe;
    TNFeStatusServico StatusServico{VEVaNFe};
    TNFeRecepcao Enviar{VEVaNFe};
    TNFeRetRecepcao Retorno{VEVaNFe};
    TNFeRecibo Recibo{VEVaNFe};
    TNFeConsulta Consulta{VEVaNFe};
    TNFeInutilizacao Inutilizacao{VEVaNFe};
    TNFeConsultaCadastro ConsultaCadastro{VEVaNFe};
    TNFeEnvEvento EnvEvento;
    TNFeConsNFeDest ConsNFeDest{VEVaNFe};
    TNFeDownloadNFe DownloadNFe;
    TAdministrarCSCNFCe AdministrarCSCNFCe{VEVaNFe};
    TDistribuicaoDFe DistribuicaoDFe{VEVaNFe};
    TNFeEnvioWebService EnvioWebService{VEVaNFe};
};

} // namespace velvora::nfe
