// The RPS in the EGoverneISS layout: a NotaFiscal whose elements carry the fixed prefixes rgm:, rgm1: and rgm2:, which
// the enclosing document declares.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_EGoverneISS : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_EGoverneISS"; }
};

} // namespace velvora::nfse
