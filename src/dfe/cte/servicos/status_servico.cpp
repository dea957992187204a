#include "dfe/cte/servicos/status_servico.h"

#include "base/datas.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/mensagens/autorizacao.h"
#include "dfe/validadores.h"

namespace velvora::cte {

void TCTeStatusServico::Clear()
{
    TCTeWebService::Clear();
    dhRecbto = dhRetorno = {};
    TMed = 0;
    xObs.clear();
}

void TCTeStatusServico::DefinirDadosMsg()
{
    TConsStatServ pedido;
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TCTeStatusServico::LerResposta()
{
    TRetConsStatServ retorno;
    Anotar(retorno.LerXml(Resposta()), retorno);
    dhRecbto = retorno.dhRecbto;
    dhRetorno = retorno.dhRetorno;
    TMed = retorno.tMed;
    xObs = retorno.xObs;
    Msg = xMotivo + "\r\n" + xObs;
    if (ConfiguracoesCTe.WebServices.AjustaAguardaConsultaRet)
        ConfiguracoesCTe.WebServices.AguardarConsultaRet = std::chrono::seconds(TMed);
    return cStat == kServicoEmOperacao;
}

QString TCTeStatusServico::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
                     "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\nRetorno: %s\r\n"
                     "Observação: %s\r\n",
                     {versao, tpAmb, verAplic, cStat, xMotivo, CodigoParaUF(cUF), FormatarDataHora(dhRecbto), TMed,
                      FormatarDataHora(dhRetorno), xObs});
}

} // namespace velvora::cte
