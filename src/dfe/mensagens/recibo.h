// The receipt of a batch: the answer that gives it, the request that asks about it, and the wait for the result.
#pragma once

#include "base/relogio.h"
#include "dfe/configuracoes.h"
#include "dfe/mensagens/mensagem.h"

namespace velvora::dfe {

inline constexpr int kLoteRecebido = 103;
inline constexpr int kLoteProcessado = 104;
inline constexpr int kLoteEmProcessamento = 105;

struct TInfREC {
    QString nRec;
    QDateTime dhRecbto;
    int tMed = 0;
};

struct RetornoDoEnvio : RetornoDFe {
    TInfREC infRec;

protected:
    /// `raiz` is the family's: "retEnviNFe", "retEnviCte".
    bool LerXml(const QByteArray& xml, const Familia& familia, std::string_view raiz);
};

struct ConsultaDeRecibo : PedidoDFe {
    QString nRec;

    QString ObterNomeArquivo() const;

protected:
    bool GerarXML(const Familia& familia);
};

struct RetornoDoRecibo : RetornoDFe {
    QString nRec;
    QDateTime dhRecbto;
    int cMsg = 0; ///< With xMsg, a free notice from the authority.
    QString xMsg;
    /// The receipt asked about, when it is set before reading: OutroRecibo then says where the answer names another
    /// ("na linha 3, coluna 5, o elemento <nRec> dá o recibo 3510…"), empty when it names that one or none.
    QString reciboConsultado;
    QString OutroRecibo;

protected:
    /// `protocolo` is given each protocol of a processed batch.
    bool LerXml(const QByteArray& xml, const Familia& familia, const std::function<void(const Trecho&)>& protocolo);
};

/// Waits as configured and asks; asks again while `emProcessamento` is true and there are tries left.
void AguardarOLote(const TWebServicesConf& conf, Relogio& relogio, const std::function<bool()>& emProcessamento);

} // namespace velvora::dfe
