// Asking for the situation of one note by its key.
#pragma once

#include "dfe/nfe/mensagens/autorizacao.h"
#include "dfe/nfe/mensagens/evento.h"

namespace velvora::nfe {

struct TConsSitNFe : PedidoDFe {
    QString chNFe;

    bool GerarXML();
    QString ObterNomeArquivo() const;
};

/// A cancellation from before cancellations were events.
struct TRetCancNFe : RetornoDFe {
    QString chNFE;
    QDateTime dhRecbto;
    QString nProt;

    bool LerXml(const QByteArray& xml);
    void LerGrupo(const Trecho& infCanc);
};

struct TRetConsSitNFe : RetornoDFe {
    QString nRec;
    QDateTime dhRecbto;
    QString chNfe;
    TProcNFe protNFe; ///< Filled only under a status that comes with a protocol.
    TRetCancNFe retCancNFe;
    std::vector<TRetEventoNFe> procEventoNFe;
    /// The key asked about, when it is set before reading: OutraChave then says where the answer or its protocol
    /// gives another ("na linha 3, coluna 5, o elemento <chNFe> dá a chave …"), and is empty when neither does.
    QString chaveConsultada;
    QString OutraChave;
    /// Why the protocol, joined to its note, would make a processed note that its layout refuses: the consultation's
    /// schema types a protocol more loosely than the processed note's (a moment in Z, a fraction of a second). Empty
    /// when it would not, or when there is no protocol of a layout whose processed note is known here.
    QString RecusaDoProcessado;

    /// The answer to a synchronous batch has the same fields under another root.
    bool LerXml(const QByteArray& xml, std::string_view raiz = "retConsSitNFe");
};

} // namespace velvora::nfe
