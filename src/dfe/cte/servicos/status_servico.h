// Whether the state's CT-e service is up, and how long it takes over a batch.
#pragma once

#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

class TCTeStatusServico : public TCTeWebService {
public:
    explicit TCTeStatusServico(TVEVaCTe& dono) : TCTeWebService(dono, catalogo::kStatusServico) {}

    QDateTime dhRecbto, dhRetorno;
    int TMed = 0; ///< In seconds.
    QString xObs;

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;
};

} // namespace velvora::cte
