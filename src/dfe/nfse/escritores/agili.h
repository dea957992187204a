// The RPS in the two Agili layouts, chosen by the layout version: ve100 writes the first, with its own negative
// codes and coded groups; any other version the second. The elements take Prefixo4; the root declares it.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_Agili : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_Agili"; }
};

/// The codes of the first layout; a value without one gives an empty text.
QString TipoRPSToStrAgili(TnfseTipoRPS tipo);
QString RegimeEspecialTributacaoToStrAgili(TnfseRegimeEspecialTributacao regime);
QString ExigibilidadeISSToStrAgili(TnfseExigibilidadeISS exigibilidade);
QString SimNaoToStrAgili(TnfseSimNao valor);

} // namespace velvora::nfse
