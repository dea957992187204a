/*
 * Builds the request to give up a range of numbers from the fields that the caller filled, signs
 * it and reads the answer. DefinirURL turns the model's number into its code before the address is
 * looked up, and LerResposta joins request and answer into the proof.
 */
#include "dfe/cte/servicos/inutilizacao.h"

#include "dfe/cte/componente.h"
#include "dfe/cte/mensagens/inutilizacao.h"

namespace velvora::cte {

void TCTeInutilizacao::SetJustificativa(const QString& texto)
{
    AceitarJustificativa(
        texto, "Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico",
        "A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no minimo 15 "
        "caracteres");
}

void TCTeInutilizacao::Clear()
{
    TInutilizacaoDaFamilia::Clear();
    XML_procInutCTe.clear();
}

void TCTeInutilizacao::DefinirURL()
{
    // Modelo is a plain int that the caller may set to anything, so one without a code ends here
    // with an exception.
    const auto modelo = ProcurarCodigo<TModeloCTe>(QString::number(Modelo));
    if (!modelo)
        throw EVEVaCTeException("Modelo Inválido: " + QString::number(Modelo));
    const TWebServicesConf& webServices = ConfiguracoesCTe.WebServices;
    Localizar(*modelo, webServices.UF, webServices.Ambiente, VersaoConfigurada());
}

void TCTeInutilizacao::DefinirDadosMsg()
{
    TinutCTe pedido;
    Preparar(pedido);
    pedido.cUF = cUF;
    pedido.ano = Ano;
    pedido.CNPJ = CNPJ;
    pedido.modelo = Modelo;
    pedido.serie = Serie;
    pedido.nCTIni = NumeroInicial;
    pedido.nCTFin = NumeroFinal;
    pedido.xJust = Justificativa();
    pedido.GerarXML();
    ID = pedido.ID;
    AssinarXML(pedido.Xml(), {"inutCTe", "infInut"}, "Falha ao assinar Inutilização de numeração.");
}

bool TCTeInutilizacao::LerResposta()
{
    TRetInutCTe retorno;
    // The answer goes inside the proof, and an XML declaration may stand only at the very start of
    // a document.
    const QByteArray resposta = RetirarDeclaracao(Resposta());
    Anotar(retorno.LerXml(resposta), retorno);
    dhRecbto = retorno.dhRecbto;
    Protocolo = retorno.nProt;
    XML_procInutCTe = Comprovar(resposta, "ProcInutCTe", kNameSpaceCTe, "procInutCTe");
    return cStat == kInutilizacaoHomologada;
}

} // namespace velvora::cte
