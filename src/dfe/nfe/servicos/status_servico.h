// Whether the state's service is up, and how long it takes over a batch.
#pragma once

#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class TNFeStatusServico : public TNFeWebService {
public:
    explicit TNFeStatusServico(TVEVaNFe& dono) : TNFeWebService(dono, catalogo::kStatusServico) {}

    /// An address that holds this text is taken for Rio Grande do Sul's shared server.
    QString MarcaDoSVRS = "svrs";

    QDateTime dhRecbto, dhRetorno;
    int TMed = 0; ///< In seconds.
    QString xObs;

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;

    bool RespondeuEmHorarioDeVerao() const;
};

} // namespace velvora::nfe
