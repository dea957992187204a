// The RPS in the ABRASFv2 layout: the national standard's second version, and its providers' variants.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_ABRASFv2 : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_ABRASFv2"; }
};

} // namespace velvora::nfse
