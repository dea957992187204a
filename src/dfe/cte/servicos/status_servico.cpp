/*
 * Builds the status request's XML and reads the answer: Anotar takes the parsed outcome first,
 * then Acolher decides the result that the call returns.
 */
#include "dfe/cte/servicos/status_servico.h"

#include "base/datas.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/mensagens/autorizacao.h"
#include "dfe/validadores.h"

namespace velvora::cte {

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
    const bool emOperacao = Acolher(retorno);
    return emOperacao;
}

} // namespace velvora::cte
