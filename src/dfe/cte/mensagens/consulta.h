// Asking for the situation of one CT-e by its key, and the answers that tell of a cancellation.
#pragma once

#include "dfe/cte/mensagens/autorizacao.h"

namespace velvora::cte {

struct TConsSitCTe : PedidoDFe {
    QString chCTe;

    bool GerarXML();
    QString ObterNomeArquivo() const;
};

/// A cancellation from before cancellations were events, by itself or inside a situation's answer.
struct TRetCancCTe : RetornoDFe {
    QString Id, chCTe;
    QDateTime dhRecbto;
    QString nProt;

    bool LerXml(const QByteArray& xml);
    void LerGrupo(const Trecho& infCanc);
};

/// The statuses whose answer carries the CT-e's protocol: authorised, denied or cancelled, in any of their forms.
bool SituacaoComProtocolo(int cStat);

/// What a consultation takes of an event's registration. The type is kept as it came: a CT-e may have events of
/// types that are not built here (a delivery proof), which are none of those that the consultation looks for.
struct RegistroNaConsulta {
    QString tpEvento, nProt, xMotivo;
    QDateTime dhRegEvento;
};

struct TRetConsSitCTe : RetornoDFe {
    QString chCTe;
    TProcCTe protCTe; ///< Filled only under a status that comes with a protocol; XML_prot as received.
    TRetCancCTe retCancCTe;
    std::vector<QByteArray> procEventoCTe;     ///< Each processed event, as received.
    std::vector<RegistroNaConsulta> registros; ///< Of each processed event, in the same order.
    /// The key asked about, when it is set before reading: OutraChave then says where the protocol or the
    /// cancellation gives another ("na linha 3, coluna 5, o elemento <chCTe> dá a chave …"), and is empty when
    /// neither does.
    QString chaveConsultada;
    QString OutraChave;

    bool LerXml(const QByteArray& xml);
};

} // namespace velvora::cte
