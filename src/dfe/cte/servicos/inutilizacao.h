// Gives up a range of CT-e numbers, and keeps the signed request with its answer as proof.
#pragma once

#include "dfe/cte/servicos/servico.h"
#include "dfe/inutilizacao_da_familia.h"

namespace velvora::cte {

/// A range that had been given up before is no success, but its proof is kept all the same.
class TCTeInutilizacao : public dfe::TInutilizacaoDaFamilia<TCTeWebService> {
public:
    explicit TCTeInutilizacao(TVEVaCTe& dono) : TInutilizacaoDaFamilia(dono, catalogo::kInutilizacao) {}

    int Modelo = kModeloCTe;

    /// One that is missing or too short goes to the component's GerarException.
    void SetJustificativa(const QString& texto);

    QByteArray XML_procInutCTe;

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
};

} // namespace velvora::cte
