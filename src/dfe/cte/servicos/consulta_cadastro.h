// Looks a taxpayer up in a state's registry, which is the NF-e's service.
#pragma once

#include "dfe/consulta_cadastro_da_familia.h"
#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

class TCTeConsultaCadastro : public dfe::TConsultaCadastroDaFamilia<TCTeWebService> {
public:
    explicit TCTeConsultaCadastro(TVEVaCTe& dono);

private:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
};

} // namespace velvora::cte
