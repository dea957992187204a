// Whether the state's CT-e service is up, and how long it takes over a batch.
#pragma once

#include "dfe/cte/servicos/servico.h"
#include "dfe/status_servico_da_familia.h"

namespace velvora::cte {

class TCTeStatusServico : public dfe::TStatusServicoDaFamilia<TCTeWebService> {
public:
    explicit TCTeStatusServico(TVEVaCTe& dono) : TStatusServicoDaFamilia(dono, catalogo::kStatusServico) {}

private:
    void DefinirDadosMsg() override;
    bool LerResposta() override;
};

} // namespace velvora::cte
