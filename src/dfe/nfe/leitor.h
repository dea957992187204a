// Fills a note from its XML, bare or inside nfeProc, in any layout from 2.00 to today's 4.00. Each group is read at
// its place in the layout. An element that the layout does not have where it stands is refused at its line and
// column, and an optional group that the text lacks stays as it was; a note without a group that every note has is
// refused.
#pragma once

#include "dfe/nfe/nfe.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {

/// Refuses at the attribute an `Id` of `infNFe` that is not "NFe" and the 44 digits of a key; its blanks collapse.
void ConferirIdDaNota(const Trecho& infNFe);

class TNFeR {
public:
    explicit TNFeR(TNFe& nota) : nota_(nota) {}

    /// Takes the text through the documents' gate first, which refuses, saying why and where, a text that is no
    /// well-formed note of the NF-e's namespace. Raises EVEVaDFeErro for that, and for a date or number that cannot
    /// be read.
    void LerXml(const QByteArray& xml);
    /// A document that the gate has read.
    void LerXml(const dfe::DocumentoRecebido& documento);

private:
    /// Gives the note's own infNFe, its identity and version read.
    Trecho LerIdentidade(const Trecho& documento);
    static void ConferirEnvoltorio(const Trecho& documento);

    TNFe& nota_;
};

} // namespace velvora::nfe
