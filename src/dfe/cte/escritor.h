// Writes a CT-e or CT-e OS as XML, in the layout that its version names. Bad content never throws: the whole
// document is written, and each problem is an alert in the generator.
#pragma once

#include "base/relogio.h"
#include "dfe/cte/cte.h"
#include "dfe/xml/gerador.h"

namespace velvora::cte {

struct OpcoesDoEscritor {
    bool AjustarTagNro = true;         ///< street numbers of one or two digits are padded to three
    bool NormatizarMunicipios = false; ///< city names come from the files "MunIBGE-UF35.txt" and so on
    QString PathArquivoMunicipios;     ///< the prefix of those files' names, with its separator
    TdfeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    bool ValidarInscricoes = false; ///< state registrations and SUFRAMA numbers are checked too
};

class TCTeW {
public:
    explicit TCTeW(TCTe& cte, Sorteio& sorteio = SorteioDoSistema());

    /// True when there was no alert. Builds the access key anew and stores it in the document (Id, cCT, cDV), and
    /// stores Brazil for the parties whose country is 0.
    bool GerarXml();

    /// The key's digits and "-cte.xml".
    QString ObterNomeArquivo() const;

    TGerador Gerador; ///< holds the XML and the alerts
    OpcoesDoEscritor Opcoes;
    TVersaoCTe VersaoDF = ve200; ///< the layout of the last run

private:
    void GerarChaveDeAcesso();
    void GerarCTe();

    TCTe& cte_;
    Sorteio& sorteio_;
};

} // namespace velvora::cte
