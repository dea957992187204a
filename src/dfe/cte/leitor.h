// Fills a CT-e or CT-e OS from its XML, bare or inside cteProc, in layout 2.00, 3.00 or the 4.00 that carriers send
// today. libxml2 first holds the text to be well-formed XML with nothing from outside it; the one description in
// leiaute/ then reads every group that the text holds, whatever its model says.
#pragma once

#include "dfe/cte/cte.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/leitor.h"

namespace velvora::cte {

/// The family of a CT-e text by its root: the CT-e OS, bare or processed, or else the CT-e, whose gate then says
/// what a text of another document is.
const dfe::Familia& FamiliaDoTexto(QByteArrayView xml);

/// Refuses (EVEVaDFeErro) a CT-e or CT-e OS whose key, its Id after the prefix "CTe", is not its own: one that is not
/// 44 digits, whose own check digit is wrong, or that disagrees with the document's state, month of emission, issuer,
/// model, series, number, emission type, code or cDV, each disagreement named at its element in `infCte`.
void ConferirChave(const TCTe& cte, const Trecho& infCte);

class TCTeR {
public:
    explicit TCTeR(TCTe& cte) : CTe(cte) {}

    /// Where the caller puts the text to read.
    TLeitor Leitor;
    TCTe& CTe;

    /// Reads `Leitor.Arquivo()`, through the documents' gate, into a freshly made model and returns true. Raises
    /// EVEVaDFeErro for what the gate refuses (a text that is no well-formed XML, whose root is not the CT-e's in
    /// its namespace, or with an element of another namespace; one under a prefix of the CT-e's is read as the
    /// plain one), one without the document's Id ("Não encontrei o atributo: Id em <infCte>", and where it begins)
    /// or version, one that lacks a group that every CT-e has, one with an element that the layout does not
    /// have where it stands, a date or number that cannot be read, and one whose key is not its own (ConferirChave).
    /// What a CDATA section holds is text. `Leitor` is left holding the text as the gate gave it.
    bool LerXml();
    /// A document that the gate has read.
    bool LerXml(const dfe::DocumentoRecebido& documento);

private:
    /// The attributes of cteProc (cteOSProc) that say where the document came from.
    void LerConexao(const Trecho& documento);
    /// The wrapper's and the document's children, each at its place. Gives the document's element, CTe or CTeOS.
    static Trecho ConferirEnvoltorio(const Trecho& documento);
};

} // namespace velvora::cte
