// The note in the two Infisc layouts, chosen by the layout version: ve100 writes version 1.0, any other 1.1. The
// document carries its own ISS totals, summed from the service items.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_Infisc : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_Infisc"; }

    /// The ISS base and value summed over the items of the last document (in 1.1, only without withholding).
    double dTotBCISS = 0;
    double dTotISS = 0;
};

} // namespace velvora::nfse
