// The component's services, one of each, and the two operations that take more than a call.
#pragma once

#include "dfe/cte/servicos/autorizacao.h"
#include "dfe/cte/servicos/consulta.h"
#include "dfe/cte/servicos/consulta_cadastro.h"
#include "dfe/cte/servicos/distribuicao.h"
#include "dfe/cte/servicos/envio_livre.h"
#include "dfe/cte/servicos/evento.h"
#include "dfe/cte/servicos/inutilizacao.h"
#include "dfe/cte/servicos/status_servico.h"

namespace velvora::cte {

using dfe::FaixaDeNumeros;

class TWebServices : public dfe::TWebServicesDFe {
public:
    /// The component's event list must exist already.
    explicit TWebServices(TVEVaCTe& dono);

    /// Sends the CT-e list and waits for the result.
    bool Envia(const QString& lote);
    bool Envia(int lote) { return Envia(QString::number(lote)); }
    bool Inutiliza(const QString& CNPJ, const QString& justificativa, int modelo, const FaixaDeNumeros& faixa);

    TVEVaCTe& VEVaCTe;
    TCTeStatusServico StatusServico{VEVaCTe};
    TCTeRecepcao Enviar{VEVaCTe};
    TCTeRetRecepcao Retorno{VEVaCTe};
    TCTeRecibo Recibo{VEVaCTe};
    TCTeConsulta Consulta{VEVaCTe};
    TCTeInutilizacao Inutilizacao{VEVaCTe};
    TCTeConsultaCadastro ConsultaCadastro{VEVaCTe};
    TCTeEnvEvento EnvEvento;
    TDistribuicaoDFe DistribuicaoDFe{VEVaCTe};
    TCTeEnvioWebService EnvioWebService{VEVaCTe};
};

} // namespace velvora::cte
