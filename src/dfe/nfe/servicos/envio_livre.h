// Posts a request that the caller wrote to an address that the caller gives. RetWS is the answer's whole body.
#pragma once

#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TVEVaNFe& dono) : TNFeWebService(dono, catalogo::kEnvioLivre) {}

    QByteArray XMLEnvio; ///< Its first versao attribute goes into the header.
    QString URLEnvio;
    QString SoapActionEnvio; ///< Also the namespace of the header and of the body.

private:
    void DefinirURL() override { URL = URLEnvio; }
    void DefinirServicoEAction() override { Servico = SoapAction = SoapActionEnvio; }
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgErro() override;
};

} // namespace velvora::nfe
