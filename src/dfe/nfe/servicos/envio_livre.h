// Posts a request that the caller wrote to an address that the caller gives.
#pragma once

#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class TNFeEnvioWebService : public dfe::TEnvioLivre<TNFeWebService> {
public:
    explicit TNFeEnvioWebService(TVEVaNFe& dono) : TEnvioLivre(dono, catalogo::kEnvioLivre) {}
};

} // namespace velvora::nfe
