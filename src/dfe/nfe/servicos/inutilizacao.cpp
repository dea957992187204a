/*
 * Asks the authority to void a range of numbers and judges its answer. The request is built from
 * the caller's fields and signed, and the answer is then bound to it as the proof. The address
 * depends on the configured state and on the model, which must be a known one.
 */
#include "dfe/nfe/servicos/inutilizacao.h"

#include "dfe/nfe/componente.h"

namespace velvora::nfe {

void TNFeInutilizacao::SetJustificativa(const QString& texto)
{
    AceitarJustificativa(
        texto, "Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica",
        "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 "
        "caracteres");
}

void TNFeInutilizacao::Clear()
{
    TInutilizacaoDaFamilia::Clear();
    XML_ProcInutNFe.clear();
}

TdfeModeloDF TNFeInutilizacao::ModeloDoPedido() const
{
    // A number that matches no known model stops the operation here, before any address is looked
    // up.
    const auto modelo = ProcurarCodigo<TdfeModeloDF>(QString::number(Modelo));
    if (!modelo)
        throw EVEVaNFeException("Modelo Inválido: " + QString::number(Modelo));
    return *modelo;
}

void TNFeInutilizacao::DefinirURL()
{
    Destino destino = DestinoConfigurado(ConfiguracoesNFe.WebServices.UF);
    destino.modelo = ModeloDoPedido();
    Localizar(destino);
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    TinutNFe pedido;
    Preparar(pedido);
    pedido.cUF = cUF;
    pedido.ano = Ano;
    pedido.CNPJ = CNPJ;
    pedido.modelo = Modelo;
    pedido.serie = Serie;
    pedido.nNFIni = NumeroInicial;
    pedido.nNFFin = NumeroFinal;
    pedido.xJust = Justificativa();
    pedido.GerarXML();
    ID = pedido.ID;
    AssinarXML(pedido.Xml(), {"inutNFe", "infInut"}, "Falha ao assinar Inutilização Nota Fiscal Eletrônica ");
}

bool TNFeInutilizacao::LerResposta()
{
    TRetInutNFe retorno;
    // The answer goes inside the proof, and an XML declaration may stand only at the start of a
    // document.
    const QByteArray resposta = RetirarDeclaracao(Resposta());
    Anotar(retorno.LerXml(resposta), retorno);
    dhRecbto = retorno.dhRecbto;
    Protocolo = retorno.nProt;
    // Made before the status is judged, so that a false result can still leave a proof.
    XML_ProcInutNFe = Comprovar(resposta, "ProcInutNFe", kNameSpaceNFe, "procInutNFe");
    return cStat == kInutilizacaoHomologada;
}

} // namespace velvora::nfe
