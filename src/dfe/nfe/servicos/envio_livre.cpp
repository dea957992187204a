/*
 * Sends the caller's XML unchanged, taking only the version from its root, and returns the SOAP
 * body unjudged: true says nothing of the service's verdict.
 */
#include "dfe/nfe/servicos/envio_livre.h"

#include "dfe/soap.h"

namespace velvora::nfe {

void TNFeEnvioWebService::DefinirDadosMsg()
{
    const DocumentoXml pedido(XMLEnvio);
    VersaoServico = pedido.Tudo().Atributo("versao").Texto();
    DadosMsg = XMLEnvio;
}

bool TNFeEnvioWebService::LerResposta()
{
    RetWS = SeparaDados(RetornoWS, "soap:Body");
    return true;
}

QString TNFeEnvioWebService::GerarMsgErro()
{
    return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

} // namespace velvora::nfe
