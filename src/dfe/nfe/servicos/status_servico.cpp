#include "dfe/nfe/servicos/status_servico.h"

#include "base/datas.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {

void TNFeStatusServico::Clear()
{
    TNFeWebService::Clear();
    dhRecbto = dhRetorno = {};
    TMed = 0;
    xObs.clear();
}

void TNFeStatusServico::DefinirDadosMsg()
{
    TConsStatServ pedido;
    Preparar(pedido);
    pedido.cUF = ConfiguracoesNFe.WebServices.UFCodigo();
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TNFeStatusServico::LerResposta()
{
    TRetConsStatServ retorno;
    Anotar(retorno.LerXml(Resposta()), retorno);
    dhRecbto = retorno.dhRecbto;
    dhRetorno = retorno.dhRetorno;
    TMed = retorno.tMed;
    xObs = retorno.xObs;
    Msg = xMotivo + "\r\n" + xObs;

    if (RespondeuEmHorarioDeVerao())
        dhRecbto = dhRecbto.addSecs(-std::chrono::seconds(std::chrono::hours(1)).count());
    if (ConfiguracoesNFe.WebServices.AjustaAguardaConsultaRet)
        ConfiguracoesNFe.WebServices.AguardarConsultaRet = std::chrono::seconds(TMed);
    return cStat == kServicoEmOperacao;
}

/// The shared server gives its own daylight-saving time even to states that keep none.
bool TNFeStatusServico::RespondeuEmHorarioDeVerao() const
{
    constexpr int kMinutosDeTolerancia = 50;
    const QDateTime referencia = dhRetorno.isValid() ? dhRetorno : dhRecbto;
    const qint64 minutos = qAbs(Componente.Externo.relogio.Agora().secsTo(referencia)) / 60;
    return !MarcaDoSVRS.isEmpty() && URL.contains(MarcaDoSVRS, Qt::CaseInsensitive) && minutos > kMinutosDeTolerancia &&
           !IsHorarioDeVerao(CodigoParaUF(cUF), referencia.date());
}

QString TNFeStatusServico::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
                     "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\nRetorno: %s\r\n"
                     "Observação: %s\r\n",
                     {versao, tpAmb, verAplic, cStat, xMotivo, CodigoParaUF(cUF), FormatarDataHora(dhRecbto), TMed,
                      FormatarDataHora(dhRetorno), xObs});
}

} // namespace velvora::nfe
