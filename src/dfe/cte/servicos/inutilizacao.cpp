#include "dfe/cte/servicos/inutilizacao.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/mensagens/inutilizacao.h"
#include "dfe/validadores.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {

void TCTeInutilizacao::SetJustificativa(const QString& texto)
{
    constexpr int kMenorJustificativa = 15;
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty())
        Componente.GerarException(
            "Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico");
    else if (aparado.size() < kMenorJustificativa)
        Componente.GerarException("A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter "
                                  "no minimo 15 caracteres");
    justificativa_ = aparado;
}

void TCTeInutilizacao::Clear()
{
    TCTeWebService::Clear();
    dhRecbto = {};
    XML_procInutCTe.clear();
}

void TCTeInutilizacao::DefinirURL()
{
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
    pedido.xJust = justificativa_;
    pedido.GerarXML();
    ID = pedido.ID;
    AssinarXML(pedido.Xml(), {"inutCTe", "infInut"}, "Falha ao assinar Inutilização de numeração.");
}

bool TCTeInutilizacao::LerResposta()
{
    TRetInutCTe retorno;
    const QByteArray resposta = RetirarDeclaracao(Resposta());
    Anotar(retorno.LerXml(resposta), retorno);
    dhRecbto = retorno.dhRecbto;
    Protocolo = retorno.nProt;

    if (cStat == kInutilizacaoHomologada || cStat == kInutilizacaoJaPedida) {
        XML_procInutCTe =
            kDeclaracaoUtf8 + ElementoComVersao("ProcInutCTe", VersaoServico, DadosMsg + resposta, kNameSpaceCTe);
        NomeArquivo = CaminhoDe("procInutCTe");
        if (ConfiguracoesCTe.Arquivos.Salvar)
            Componente.Gravar(NomeArquivo, XML_procInutCTe);
    }
    return cStat == kInutilizacaoHomologada;
}

void TCTeInutilizacao::SalvarEnvio()
{
    TCTeWebService::SalvarEnvio();
    CopiarParaAPasta(Descricao.ArqEnv, DadosMsg);
}

void TCTeInutilizacao::SalvarResposta()
{
    TCTeWebService::SalvarResposta();
    CopiarParaAPasta(Descricao.ArqResp, RetWS);
}

void TCTeInutilizacao::CopiarParaAPasta(const QString& sufixo, const QByteArray& xml)
{
    if (ConfiguracoesCTe.Geral.Salvar && !xml.isEmpty())
        Componente.Gravar(CaminhoDe(sufixo), xml);
}

QString TCTeInutilizacao::CaminhoDe(const QString& sufixo)
{
    return JuntarCaminho(Componente.GetPathInu(CNPJ), GerarPrefixoArquivo() + '-' + sufixo + ".xml");
}

QString TCTeInutilizacao::GerarMsgLog()
{
    return LogDaSituacao() +
           Preencher("UF: %s \r\nRecebimento: %s \r\n", {CodigoParaUF(cUF), FormatarDataHora(dhRecbto)});
}

} // namespace velvora::cte
