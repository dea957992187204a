/*
 * Asks whether the state's service is running and reads the answer into the service's fields. The
 * answer is noted and taken in first; only then is the receipt time moved back an hour, when the
 * shared server is found to use a daylight-saving time that the state does not keep.
 */
#include "dfe/nfe/servicos/status_servico.h"

#include "base/datas.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {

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
    const bool emOperacao = Acolher(retorno);

    if (RespondeuEmHorarioDeVerao())
        dhRecbto = dhRecbto.addSecs(-std::chrono::seconds(std::chrono::hours(1)).count());
    return emOperacao;
}

/// The shared server gives its own daylight-saving time even to states that keep none.
bool TNFeStatusServico::RespondeuEmHorarioDeVerao() const
{
    constexpr int kMinutosDeTolerancia = 50;
    const QDateTime referencia = dhRetorno.isValid() ? dhRetorno : dhRecbto;
    // Whole minutes are compared: 3059 seconds give 50 and are tolerated, 3060 give 51 and are
    // not.
    const qint64 minutos = qAbs(Componente.Externo.relogio.Agora().secsTo(referencia)) / 60;
    return !MarcaDoSVRS.isEmpty() && URL.contains(MarcaDoSVRS, Qt::CaseInsensitive) && minutos > kMinutosDeTolerancia &&
           !IsHorarioDeVerao(CodigoParaUF(cUF), referencia.date());
}

} // namespace velvora::nfe
