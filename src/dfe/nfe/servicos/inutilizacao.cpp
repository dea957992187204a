#include "dfe/nfe/servicos/inutilizacao.h"

#include "base/datas.h"
#include "base/texto.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {

void TNFeInutilizacao::SetJustificativa(const QString& texto)
{
    constexpr int kMenorJustificativa = 15;
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty())
        Componente.GerarException(
            "Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica");
    if (aparado.size() < kMenorJustificativa)
        Componente.GerarException("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter "
                                  "no minimo 15 caracteres");
    justificativa_ = aparado;
}

void TNFeInutilizacao::Clear()
{
    TNFeWebService::Clear();
    dhRecbto = {};
    XML_ProcInutNFe.clear();
}

TdfeModeloDF TNFeInutilizacao::ModeloDoPedido() const
{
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
    pedido.xJust = justificativa_;
    pedido.GerarXML();
    ID = pedido.ID;
    AssinarXML(pedido.Xml(), {"inutNFe", "infInut"}, "Falha ao assinar Inutilização Nota Fiscal Eletrônica ");
}

bool TNFeInutilizacao::LerResposta()
{
    TRetInutNFe retorno;
    const QByteArray resposta = RetirarDeclaracao(Resposta());
    Anotar(retorno.LerXml(resposta), retorno);
    dhRecbto = retorno.dhRecbto;
    Protocolo = retorno.nProt;

    if (cStat == kInutilizacaoHomologada || cStat == kInutilizacaoJaPedida) {
        XML_ProcInutNFe =
            kDeclaracaoUtf8 + ElementoComVersao("ProcInutNFe", VersaoServico, DadosMsg + resposta, kNameSpaceNFe);
        NomeArquivo = CaminhoDe("procInutNFe");
        if (ConfiguracoesNFe.Arquivos.Salvar)
            Componente.Gravar(NomeArquivo, XML_ProcInutNFe);
    }
    return cStat == kInutilizacaoHomologada;
}

void TNFeInutilizacao::SalvarEnvio()
{
    TNFeWebService::SalvarEnvio();
    CopiarParaAPasta(Descricao.ArqEnv, DadosMsg);
}

void TNFeInutilizacao::SalvarResposta()
{
    TNFeWebService::SalvarResposta();
    CopiarParaAPasta(Descricao.ArqResp, RetWS);
}

void TNFeInutilizacao::CopiarParaAPasta(const QString& sufixo, const QByteArray& xml)
{
    if (ConfiguracoesNFe.Geral.Salvar && !xml.isEmpty())
        Componente.Gravar(CaminhoDe(sufixo), xml);
}

QString TNFeInutilizacao::CaminhoDe(const QString& sufixo)
{
    return JuntarCaminho(Componente.GetPathInu(CNPJ), GerarPrefixoArquivo() + '-' + sufixo + ".xml");
}

QString TNFeInutilizacao::GerarPrefixoArquivo()
{
    return SomenteNumeros(ID);
}

QString TNFeInutilizacao::GerarMsgLog()
{
    return LogDaSituacao() +
           Preencher("UF: %s \r\nRecebimento: %s \r\n", {CodigoParaUF(cUF), FormatarDataHora(dhRecbto)});
}

} // namespace velvora::nfe
