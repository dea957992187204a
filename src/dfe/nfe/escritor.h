// Writes a note as XML, in the layout that its version names, and on request as TXT too. Bad content never
// throws: the whole document is written, and each problem is an alert in the generator.
#pragma once

#include "base/relogio.h"
#include "dfe/nfe/nfe.h"
#include "dfe/xml/gerador.h"

namespace velvora::nfe {

struct OpcoesDoEscritor {
    bool AjustarTagNro = true; ///< street numbers of one or two digits are padded to three
    bool GerarTagIPIparaNaoTributado = true;
    bool GerarTXTSimultaneamente = false;
    bool NormatizarMunicipios = false; ///< city names come from the files "MunIBGE-UF35.txt" and so on
    QString PathArquivoMunicipios;     ///< the prefix of those files' names, with its separator
    TdfeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
};

class TNFeW {
public:
    explicit TNFeW(TNFe& nota, Sorteio& sorteio = SorteioDoSistema());

    /// True when there was no alert. Builds the access key anew and stores it in the note (ID, cNF, cDV), and
    /// settles the values that the layout implies: a refined ICMS situation, the default IPI framing code.
    bool GerarXml();

    QString ObterNomeArquivo() const;

    TGerador Gerador; ///< holds the XML, the TXT form and the alerts
    OpcoesDoEscritor Opcoes;

private:
    void GerarChaveDeAcesso();
    void GerarNFe();
    void GerarProtocolo();

    TNFe& nota_;
    Sorteio& sorteio_;
};

/// The group that follows infNFe in an NFC-e; from layout 4.00 it names the address for consulting by the key.
void GerarInfNFeSupl(TGerador& gerador, const TinfNFeSupl& suplemento, double versao);

} // namespace velvora::nfe
