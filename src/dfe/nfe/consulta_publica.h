// What a printed note carries so that it can be checked: the NFC-e's QR code and the key of a note issued in
// contingency.
#pragma once

#include "dfe/nfe/configuracoes.h"
#include "dfe/nfe/nfe.h"

namespace velvora::nfe {

struct DadosDoQRCode {
    int cUF = 0;
    TdfeTipoAmbiente TipoAmbiente = taHomologacao;
    QString ChaveNFe;
    QString Destinatario;
    QDateTime DataHoraEmissao;
    Currency ValorTotalNF, ValorTotalICMS;
    QString DigestValue;

    /// Of a signed note.
    static DadosDoQRCode De(const TNFe& nota);
};

/// Version 100 of the code: `endereco` with the note's data and a hash that only the holder of the CSC can make.
QString MontarQRCode(const QString& endereco, const DadosDoQRCode& dados, const TConfiguracoesNFe& configuracoes);

/// The 36 digits of the second bar code on a DANFE printed before the note is authorised.
QString GerarChaveContingencia(const TNFe& nota);

} // namespace velvora::nfe
