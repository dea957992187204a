// The RPS in the EL layout: an unprefixed Rps whose elements take Prefixo4, which the enclosing document declares.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_EL : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_EL"; }
};

} // namespace velvora::nfse
