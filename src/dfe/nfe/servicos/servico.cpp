#include "dfe/nfe/servicos/servico.h"

#include "base/uf.h"
#include "dfe/nfe/componente.h"
#include "dfe/versao.h"

namespace velvora::nfe {

TNFeWebService::TNFeWebService(TVEVaNFe& dono, const LinhaDeServico& linha)
    : TDFeWebService(dono, linha.Descricao), Componente(dono), ConfiguracoesNFe(dono.Configuracoes), padrao_(linha),
      linha_(linha)
{
    if (ConfiguracoesNFe.Geral.VersaoDF == ve400)
        HeaderElement.clear();
}

void TNFeWebService::InicializarServico()
{
    TDFeWebService::InicializarServico();
    Componente.SetStatus(Status());
}

void TNFeWebService::FinalizarServico()
{
    Componente.SetStatus(stIdle);
}

void TNFeWebService::Clear()
{
    TDFeWebService::Clear();
    Adotar(padrao_);
    URL.clear();
    VersaoServico.clear();
    static_cast<RetornoDFe&>(*this) = {.tpAmb = ConfiguracoesNFe.WebServices.Ambiente,
                                       .cUF = ConfiguracoesNFe.WebServices.UFCodigo()};
    Componente.SSL.UseCertificateHTTP = true;
}

void TNFeWebService::Adotar(const LinhaDeServico& linha)
{
    linha_ = linha;
    Descricao = linha.Descricao;
}

TNFeWebService::Destino TNFeWebService::DestinoConfigurado(const QString& uf) const
{
    const TGeralConfNFe& geral = ConfiguracoesNFe.Geral;
    return {geral.ModeloDF, uf, ConfiguracoesNFe.WebServices.Ambiente, VersaoDFToDbl(geral.VersaoDF)};
}

void TNFeWebService::DefinirURL()
{
    Localizar(DestinoConfigurado(Componente.ServidorDe(ConfiguracoesNFe.WebServices.UF)));
}

void TNFeWebService::Localizar(const Destino& destino)
{
    const EnderecoDeServico endereco = Componente.LerServicoDeParams(
        {ModeloDFToPrefixo(destino.modelo), destino.uf, destino.ambiente, LayOutToServico(Layout()), destino.versao});
    URL = endereco.URL;
    VersaoServico = FormatarVersao(endereco.Versao);
    tpAmb = destino.ambiente;
}

void TNFeWebService::DefinirServicoEAction()
{
    const TGeralConfNFe& geral = ConfiguracoesNFe.Geral;
    if (linha_.ServicoNaBahia && ConfiguracoesNFe.WebServices.UFCodigo() == CodigoUF(u"BA") &&
        ModeloDoPedido() == moNFe && geral.VersaoDF == ve310 && geral.FormaEmissao == teNormal) {
        Descricao.Servico = linha_.ServicoNaBahia;
        Descricao.Acao = linha_.AcaoNaBahia;
    }
    TDFeWebService::DefinirServicoEAction();
}

void TNFeWebService::Preparar(PedidoDFe& pedido) const
{
    pedido.Gerador = TGerador(Componente.Comuns.OpcoesDoGerador());
    pedido.Versao = VersaoServico;
    pedido.tpAmb = tpAmb;
}

bool TNFeWebService::TratarResposta()
{
    if (!RetornoWS.isEmpty())
        return LerResposta();
    // OnTransmitError has handled the failure.
    Msg = "O servidor não respondeu.";
    return false;
}

void TNFeWebService::Anotar(bool lido, const RetornoDFe& retorno)
{
    if (!lido)
        RecusarResposta("A resposta do servidor não pôde ser lida.");
    static_cast<RetornoDFe&>(*this) = retorno;
    Msg = xMotivo;
}

void TNFeWebService::RecusarResposta(const QString& motivo)
{
    SalvarResposta();
    throw EVEVaNFeException(motivo);
}

QString TNFeWebService::Preencher(QString formato, std::initializer_list<Valor> valores)
{
    qsizetype lugar = 0;
    for (const Valor& valor : valores) {
        QByteArray utf8;
        valor.AcrescentarTexto(utf8);
        const QString texto = QString::fromUtf8(utf8);
        lugar = formato.indexOf("%s", lugar);
        formato.replace(lugar, 2, texto);
        lugar += texto.size();
    }
    return formato;
}

QString TNFeWebService::LogDaSituacao() const
{
    return Preencher("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                     "Status Descrição: %s \r\n",
                     {versao, tpAmb, verAplic, cStat, xMotivo});
}

} // namespace velvora::nfe
