// Gives up a range of note numbers, and keeps the signed request with its answer as proof.
#pragma once

#include "dfe/inutilizacao_da_familia.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

/// A range that had been given up before is no success, but its proof is kept all the same.
class TNFeInutilizacao : public dfe::TInutilizacaoDaFamilia<TNFeWebService> {
public:
    explicit TNFeInutilizacao(TVEVaNFe& dono) : TInutilizacaoDaFamilia(dono, catalogo::kInutilizacao) {}

    int Modelo = 0;

    /// One that is missing or too short goes to the component's GerarException.
    void SetJustificativa(const QString& texto);

    QByteArray XML_ProcInutNFe;

private:
    void Clear() override;
    void DefinirURL() override;
    TdfeModeloDF ModeloDoPedido() const override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
};

} // namespace velvora::nfe
