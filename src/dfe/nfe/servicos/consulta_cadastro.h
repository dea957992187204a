// Looks a taxpayer up in a state's registry.
#pragma once

#include "dfe/consulta_cadastro_da_familia.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class TNFeConsultaCadastro : public dfe::TConsultaCadastroDaFamilia<TNFeWebService> {
public:
    explicit TNFeConsultaCadastro(TVEVaNFe& dono) : TConsultaCadastroDaFamilia(dono, catalogo::kConsultaCadastro) {}

private:
    void DefinirURL() override;
};

} // namespace velvora::nfe
