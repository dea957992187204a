// The RPS in the ABRASFv1 layout: the national standard's first version, and its providers' variants.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_ABRASFv1 : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_ABRASFv1"; }
};

} // namespace velvora::nfse
