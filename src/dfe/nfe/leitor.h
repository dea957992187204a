// Fills a note from its XML, bare or inside nfeProc, in any layout from 2.00 to today's 4.00. Tags that the model
// lacks are passed over, and a group that the text lacks stays as it was.
#pragma once

#include "dfe/nfe/nfe.h"

namespace velvora::nfe {

class TNFeR {
public:
    explicit TNFeR(TNFe& nota) : nota_(nota) {}

    /// Raises EVEVaDFeErro for a text that is no note, one that was cut, or a date or number that cannot be read.
    void LerXml(const QByteArray& xml);

private:
    void LerIdentidade(const Trecho& documento);

    TNFe& nota_;
};

} // namespace velvora::nfe
