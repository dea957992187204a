// Sending the CT-e list as a batch, and learning what became of it.
#pragma once

#include "dfe/cte/mensagens/autorizacao.h"
#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

/// The list's first CT-e decides where these services are: its model, state, layout and environment.
class ServicoDeLote : public TCTeWebService {
protected:
    using TCTeWebService::TCTeWebService;

    /// Throws when the first CT-e is of another environment than the settings.
    void DefinirURL() override;
};

/// True when the batch was received; Recibo then names it.
class TCTeRecepcao : public ServicoDeLote {
public:
    explicit TCTeRecepcao(TVEVaCTe& dono) : ServicoDeLote(dono, catalogo::kRecepcao) {}

    QString Lote;

    QString Recibo;
    QDateTime dhRecbto;
    int TMed = 0;

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarPrefixoArquivo() override { return Lote.trimmed(); }
    QString GerarMsgLog() override;
};

/// Asks once about a receipt and changes no CT-e. True when the batch has been processed.
class TCTeRecibo : public ServicoDeLote {
public:
    explicit TCTeRecibo(TVEVaCTe& dono) : TCTeRecibo(dono, catalogo::kRecibo) {}

    QString Recibo;

    TRetConsReciCTe CTeRetorno;
    int cMsg = 0;
    QString xMsg;

protected:
    TCTeRecibo(TVEVaCTe& dono, const LinhaDeServico& linha) : ServicoDeLote(dono, linha) {}

    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;
};

/// Asks about a receipt until the batch is processed, and gives each CT-e its protocol.
class TCTeRetRecepcao : public TCTeRecibo {
public:
    explicit TCTeRetRecepcao(TVEVaCTe& dono) : TCTeRecibo(dono, catalogo::kRetRecepcao) {}

    /// True when some CT-e is confirmed; Msg lists those that are not.
    bool Executar() override;

    QString Protocolo, ChaveCTe; ///< Of the first protocol.

private:
    void Clear() override;
    /// The status is held over all the calls.
    void FinalizarServico() override {}
    /// Only the receipt's digits name the files.
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    bool AplicarProtocolos();
};

} // namespace velvora::cte
