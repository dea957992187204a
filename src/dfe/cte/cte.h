// One CT-e, the electronic freight document (model 57), or CT-e OS (model 67), as plain data. Each struct is a group
// of the published layout and each field bears its tag's name; every group and list is there whatever the document
// holds. TCTeW writes it as XML, and the descriptions in leiaute/ read it as well.
#pragma once

#include "dfe/chave.h"
#include "dfe/cte/modelo/normal.h"
#include "dfe/cte/proc_cte.h"
#include "dfe/xml/signature.h"

namespace velvora::cte {

struct TCTe {
    TInfCTe infCTe;
    TIde ide;
    TCompl Compl; ///< "compl", a word that C++ keeps for itself
    TEmit emit;
    TParte toma; ///< the payer of a CT-e OS
    TParte rem, exped, receb, dest;
    TVPrest vPrest;
    TImp imp;
    TInfCTeNorm infCTeNorm; ///< of a normal or substitute CT-e
    TInfCteComp infCteComp;
    TInfCteAnu infCteAnu;
    std::vector<TautXML> autXML;
    TProcCTe procCTe;
    TSignature signature;

    bool EhCTeOS() const { return ide.modelo == kModeloCTeOS; }
};

/// The fields of its identification and issuer that make a CT-e's access key.
dfe::DadosDaChave DadosDaChaveDe(const TCTe& cte);

} // namespace velvora::cte
