// The RPS in the Equiplano layout: one rps root, every element under Prefixo4, and the signature after the root.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_Equiplano : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_Equiplano"; }
};

} // namespace velvora::nfse
