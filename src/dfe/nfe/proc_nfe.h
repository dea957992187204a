// A note's authorisation protocol, and the nfeProc document that joins it to the signed note. The note and a
// protocol received from the authority are copied byte for byte, so their signatures stay good.
#pragma once

#include "dfe/fuso_horario.h"
#include "dfe/nfe/codigos.h"
#include "dfe/processado.h"

namespace velvora::nfe {

using TdfePadraoNomeProcNFe = TdfePadraoNomeProc;

struct TProcNFe {
    TdfeTipoAmbiente tpAmb{};
    QString verAplic, chNFe;
    QDateTime dhRecbto;
    QString nProt, digVal;
    int cStat = 0;
    QString xMotivo;

    /// Takes the fields above from a protNFe group; with `tipos`, each held to the type that they give it.
    void Ler(const Trecho& protNFe, const dfe::TiposDoLeiaute* tipos = nullptr);
    /// The fields above as the elements of infProt. `fuso` follows dhRecbto and may be empty.
    QByteArray ElementosDoProtocolo(const QString& fuso) const;

    QString Versao;
    /// The two halves to join. With both empty, GerarXML first takes the note from PathNFe, and the protocol from
    /// the one answer file that is named or else from the fields above.
    QByteArray XML_NFe, XML_prot;
    QString PathNFe, PathRetConsReciNFe, PathRetConsSitNFe;
    TTimeZoneConf TimeZoneConf;

    /// The nfeProc document; nothing when it could not be composed, and ListaDeAlertas then says why.
    std::optional<QByteArray> GerarXML();
    QStringList ListaDeAlertas;

    QString ObterNomeArquivo(TdfePadraoNomeProcNFe padrao = tpnPrivado) const;

private:
    CamposDoProtocolo Campos() const;
    QByteArray ProtocoloDosCampos() const;
};

} // namespace velvora::nfe
