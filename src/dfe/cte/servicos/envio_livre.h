// Posts a request that the caller wrote to an address that the caller gives.
#pragma once

#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

class TCTeEnvioWebService : public dfe::TEnvioLivre<TCTeWebService> {
public:
    explicit TCTeEnvioWebService(TVEVaCTe& dono) : TEnvioLivre(dono, catalogo::kEnvioLivre) {}
};

} // namespace velvora::cte
