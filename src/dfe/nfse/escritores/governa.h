// The RPS in the Governa layout: a LoteRps whose groups take Prefixo4 and whose fields inside the RPS take
// Prefixo3, with a decimal comma. The layout has no signature block.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_Governa : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_Governa"; }
};

} // namespace velvora::nfse
