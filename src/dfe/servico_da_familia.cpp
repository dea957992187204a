/*
 * Does the work of a service call that is the same for every family: finds the address, stamps the
 * request, signs batches and takes the answer's common fields into the RetornoDFe base. Localizar
 * has to run before Preparar, which copies the version and environment it set. A missing answer is
 * a false result with Msg, while an unreadable one throws.
 */
#include "dfe/servico_da_familia.h"

#include "dfe/soap.h"
#include "dfe/versao.h"

namespace velvora::dfe {

TServicoDFe::TServicoDFe(TVEVaDFe& dono, const DescricaoDoServico& descricao, const ElementosSoap& elementos)
    : TDFeWebService(dono, descricao, elementos)
{
}

void TServicoDFe::Clear()
{
    TDFeWebService::Clear();
    URL.clear();
    VersaoServico.clear();
    const TWebServicesConf& conf = DFeOwner.Comuns.WebServices;
    // Assigning the whole base also resets the fields not named here, so nothing of the previous
    // answer survives.
    static_cast<RetornoDFe&>(*this) = {.tpAmb = conf.Ambiente, .cUF = conf.UFCodigo()};
    DFeOwner.SSL.UseCertificateHTTP = true;
}

void TServicoDFe::Localizar(const Destino& destino)
{
    Localizar(SecaoPorEstado(destino.modelo, destino.uf, destino.ambiente), destino.ambiente, destino.versao);
}

void TServicoDFe::Localizar(const QString& secao, TdfeTipoAmbiente ambiente, double versao)
{
    const EnderecoDeServico endereco = DFeOwner.LerServicoDeParams({secao, NomeNaTabela(), versao});
    URL = endereco.URL;
    // The version of the table's entry, not the one asked for, is what the request will carry.
    VersaoServico = FormatarVersao(endereco.Versao);
    tpAmb = ambiente;
}

void TServicoDFe::Preparar(PedidoDFe& pedido) const
{
    pedido.Gerador = TGerador(DFeOwner.Comuns.OpcoesDoGerador());
    pedido.Versao = VersaoServico;
    pedido.tpAmb = tpAmb;
}

bool TServicoDFe::TratarResposta()
{
    if (!RetornoWS.isEmpty())
        return LerResposta();
    // OnTransmitError has handled the failure.
    Msg = "O servidor não respondeu.";
    return false;
}

void TServicoDFe::Anotar(bool lido, const RetornoDFe& retorno)
{
    // RecusarResposta does not return, so the fields below are taken only from an answer that was
    // read.
    if (!lido)
        RecusarResposta(retorno.MotivoDaRecusa.isEmpty()
                            ? QString("A resposta do servidor não pôde ser lida.")
                            : "A resposta do servidor não pôde ser lida: " + retorno.MotivoDaRecusa);
    static_cast<RetornoDFe&>(*this) = retorno;
    Msg = xMotivo;
}

bool TServicoDFe::AssinarCadaUm(const QByteArray& lote, QByteArrayView raizDoLote, const AlvoDaAssinatura& alvo,
                                const QString& msgErro)
{
    const DocumentoXml escrito(lote);
    // Keeps the batch's head, up to the first document. The space after the name avoids longer
    // names that begin alike.
    QByteArray assinado = lote.left(lote.indexOf('<' + alvo.docElement + ' '));
    for (const Trecho& parte : escrito.Tudo().Grupos(alvo.docElement.toStdString())) {
        if (!AssinarXML(parte.Xml(), alvo, msgErro))
            return false;
        // AssinarXML leaves its result in DadosMsg, which the next round overwrites, so each one
        // is gathered here.
        assinado += DadosMsg;
    }
    DadosMsg = assinado + "</" + raizDoLote.toByteArray() + '>';
    return true;
}

void TServicoDFe::RecusarResposta(const QString& motivo)
{
    SalvarResposta();
    throw EVEVaDFeErro(motivo);
}

QString TServicoDFe::Preencher(QString formato, std::initializer_list<Valor> valores)
{
    qsizetype lugar = 0;
    for (const Valor& valor : valores) {
        QByteArray utf8;
        valor.AcrescentarTexto(utf8);
        const QString texto = QString::fromUtf8(utf8);
        lugar = formato.indexOf("%s", lugar);
        formato.replace(lugar, 2, texto);
        // Steps past the inserted text, so a "%s" inside a value is not filled: in "a %s b %s" a
        // first value "%s" goes in at 2 and the search resumes at 4.
        lugar += texto.size();
    }
    return formato;
}

QString TServicoDFe::LogDaSituacao() const
{
    return Preencher("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                     "Status Descrição: %s \r\n",
                     {versao, tpAmb, verAplic, cStat, xMotivo});
}

bool TWebServicesDFe::Exigir(TDFeWebService& servico)
{
    if (servico.Executar())
        return true;
    if (!servico.RecusaRegistrada())
        Dono.GerarException(servico.Msg);
    return false;
}

QString VersaoDoPedido(const QByteArray& xml)
{
    const DocumentoXml pedido(xml);
    return pedido.Tudo().Atributo("versao").Texto();
}

QByteArray CorpoDaResposta(const QByteArray& envelope)
{
    // SeparaDados compares only what follows the colon, so the prefix written here does not
    // matter.
    return SeparaDados(envelope, "soap:Body");
}

} // namespace velvora::dfe
