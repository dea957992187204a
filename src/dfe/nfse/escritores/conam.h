// One RPS of the CONAM layout, as the Reg20Item of a batch that the caller builds around it: a flat register of
// texts that the writer formats itself, with the withheld federal taxes as Reg30 items, which it counts.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_CONAM : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_CONAM"; }

    /// The Reg30Item groups of the last Reg30 written and the sum of their values; a note with no federal rate
    /// leaves both as they were.
    int QtdReg30 = 0;
    double ValReg30 = 0;
};

} // namespace velvora::nfse
