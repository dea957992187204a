// The NFS-e services, and the container that runs them for the component. The generation sends the RPS of the list
// and brings back the NFS-e; the free send posts a request that the caller wrote.
#pragma once

#include "dfe/nfse/web_service.h"

namespace velvora::nfse {

class TNFSeGerarNFSe : public TNFSeWebService {
public:
    TNFSeGerarNFSe(TVEVaNFSe& dono, TNotasFiscais& notas);

    QString NumeroRps, NumeroLote; ///< Set before each run.
    QString Situacao;

private:
    void Clear() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override { return aMsg; }
    QString GerarPrefixoArquivo() override { return NumeroRps; }

    TNotasFiscais& notas_;
};

class TNFSeEnvioWebService : public TNFSeWebService {
public:
    explicit TNFSeEnvioWebService(TVEVaNFSe& dono);

    QByteArray XMLEnvio; ///< Posted in the provider's envelope of the service that it is, or in a plain one.
    QString URLEnvio;
    QString SoapActionEnvio;

private:
    void Clear() override;
    void DefinirURL() override { URL = URLEnvio; }
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool LerResposta() override;
    QString GerarMsgErro() override;
    QByteArray GerarVersaoDadosSoap() override { return dfe::Elemento("versaoDados", Versao.toUtf8()); }

    QString Versao;
};

class TWebServices : public dfe::TWebServicesDFe {
public:
    explicit TWebServices(TVEVaNFSe& dono);

    TNFSeGerarNFSe GerarNFSe;
    TNFSeEnvioWebService EnvioWebService;

    /// Runs the generation with these numbers; a failure goes to GerarException.
    bool Gera(int ARps, int ALote);
};

} // namespace velvora::nfse
