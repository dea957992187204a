// A CT-e's authorisation protocol, and the cteProc document that joins it to the signed CT-e (cteOSProc for a
// CT-e OS). The document and a protocol received from the authority are copied byte for byte, so their signatures
// stay good.
#pragma once

#include "dfe/cte/codigos.h"
#include "dfe/fuso_horario.h"
#include "dfe/processado.h"

#include <optional>

namespace velvora::cte {

using TdfePadraoNomeProcCTe = TdfePadraoNomeProc;

struct TProcCTe {
    TdfeTipoAmbiente tpAmb{};
    QString verAplic, chCTe;
    QDateTime dhRecbto; ///< written with the offset that it was read with, else the authority's state's
    QString nProt, digVal;
    int cStat = 0; ///< 0 when the document came without a protocol
    QString xMotivo;
    QString Id;            ///< of infProt
    QByteArray Assinatura; ///< the authority's signature of the protocol, as it came

    /// Where the document came from, when the processed document that was read says so: the attributes of cteProc
    /// (cteOSProc), written back as they came.
    struct TConexao {
        QString ipTransmissor, nPortaCon;
        QDateTime dhConexao;
    } Conexao;

    /// The attributes of the processed document's start tag after its version, each with its blank before it.
    QByteArray AtributosDaConexao(const QString& uf, const TTimeZoneConf& fuso) const;

    /// A number, or a ruling without one (a denial) with the key and the moment that every protocol has; a status
    /// that a consult left alone is none.
    bool TemProtocolo() const
    {
        return !nProt.trimmed().isEmpty() || (cStat != 0 && !chCTe.isEmpty() && dhRecbto.isValid());
    }

    /// Takes the fields above from a protCTe group; with `tipos`, each held to the type that they give it.
    void Ler(const Trecho& protCTe, const dfe::TiposDoLeiaute* tipos = nullptr);
    /// The protCTe element from the fields above, for the writer and for GerarXML. A moment of receipt without an
    /// offset takes the one that `fuso` gives the authority's state.
    QByteArray Protocolo(const QString& versaoStr, const TTimeZoneConf& fuso) const;
    QByteArray Protocolo(const QString& versaoStr) const { return Protocolo(versaoStr, TimeZoneConf); }

    TTimeZoneConf TimeZoneConf; ///< for GerarXML

    QString Versao = QStringLiteral("3.00");
    /// The two halves to join. With both empty, GerarXML first takes the CT-e from PathCTe, and the protocol from
    /// the one answer file that is named or else from the fields above.
    QByteArray XML_CTe, XML_prot;
    QString PathCTe, PathRetConsReciCTe, PathRetConsSitCTe;

    /// The processed document; nothing when it could not be composed, and ListaDeAlertas then says why.
    std::optional<QByteArray> GerarXML();
    QStringList ListaDeAlertas;

    QString ObterNomeArquivo(TdfePadraoNomeProcCTe padrao = tpnPrivado) const;

private:
    CamposDoProtocolo Campos() const;
};

/// A cancellation's status, whose consultation answer carries infCanc in place of infProt.
bool CstatCanceladoCTe(int cStat);

} // namespace velvora::cte
