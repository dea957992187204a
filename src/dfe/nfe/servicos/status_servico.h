// Whether the state's service is up, and how long it takes over a batch.
#pragma once

#include "dfe/nfe/servicos/servico.h"
#include "dfe/status_servico_da_familia.h"

namespace velvora::nfe {

class TNFeStatusServico : public dfe::TStatusServicoDaFamilia<TNFeWebService> {
public:
    explicit TNFeStatusServico(TVEVaNFe& dono) : TStatusServicoDaFamilia(dono, catalogo::kStatusServico) {}

    /// An address that holds this text is taken for Rio Grande do Sul's shared server.
    QString MarcaDoSVRS = "svrs";

private:
    void DefinirDadosMsg() override;
    bool LerResposta() override;

    bool RespondeuEmHorarioDeVerao() const;
};

} // namespace velvora::nfe
