/*
 * Runs one SOAP call from address lookup to saved answer. Executar prepares the service, has the
 * derived class fill DadosMsg, wraps that in EnvelopeSoap and hands over to Trocar, which sends
 * it, extracts RetWS from RetornoWS and lets TratarResposta judge it. The steps communicate
 * through the object's fields, so their order matters: each reads what an earlier one left there.
 * Refusals before sending end the run through EntreInicioEFim, while failures in the exchange go
 * to the component's GerarException.
 */
#include "dfe/web_service.h"

#include "base/datas.h"
#include "base/texto.h"
#include "dfe/resposta_recebida.h"
#include "dfe/soap.h"
#include "dfe/versao.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::dfe {

TDFeWebService::TDFeWebService(TVEVaDFe& dono, const DescricaoDoServico& descricao, const ElementosSoap& elementos)
    : DFeOwner(dono), Descricao(descricao),
      SoapEnvelopeAtributtes(R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                             R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
                             R"(xmlns:soap12="http://www.w3.org/2003/05/soap-envelope")"),
      HeaderElement(elementos.Cabecalho), BodyElement(elementos.Corpo)
{
}

bool TDFeWebService::Executar()
{
    FazerLog(QString("Inicio ") + Descricao.Nome);
    return EntreInicioEFim([this] {
        DefinirDadosMsg();
        // An empty message ends the run with false before an envelope is built, and
        // FinalizarServico still runs.
        if (DadosMsg.isEmpty())
            return false;
        DefinirEnvelopeSoap();
        SalvarEnvio();
        return Trocar();
    });
}

// Leaves registrado_ false, so the caller can tell that this refusal still has to be logged.
// EntreInicioEFim resets both flags at the start of a run, so a mark made before it is lost.
void TDFeWebService::MarcarRecusa()
{
    recusado_ = true;
    registrado_ = false;
}

void TDFeWebService::AnotarRecusaRegistrada(const ERecusaRegistrada& recusa)
{
    Msg = MensagemDe(recusa);
    recusado_ = registrado_ = true;
}

bool TDFeWebService::Trocar()
{
    try {
        EnviarDados();
        SepararResultado();
        // A negative answer is still logged and saved, since only an exception skips those steps.
        // Saving comes after the answer is read because the file prefix may come from it.
        const bool sucesso = TratarResposta();
        FazerLog(GerarMsgLog(), Exibicao::TambemNaTela);
        SalvarResposta();
        return sucesso;
    } catch (const std::exception& erro) {
        // Msg is set before GerarMsgErro is called, so an override can use the reason.
        Msg = MensagemDe(erro);
        DFeOwner.GerarException(GerarMsgErro(), &erro);
        return false;
    }
}

void TDFeWebService::InicializarServico()
{
    const auto exigir = [&](const QString& valor, const char* mensagem) {
        if (valor.isEmpty())
            DFeOwner.Recusar(QString(mensagem) + Descricao.Nome);
    };
    // Clearing comes first so that no message or answer of the previous call survives into this
    // one. The address and the service name are then checked before any message is built.
    Clear();
    DefinirURL();
    exigir(URL, "URL não definida para: ");
    DefinirServicoEAction();
    exigir(Servico, "Servico não definido para: ");
    exigir(SoapAction, "SoapAction não definido para: ");
    // How a service says that its action is empty on purpose.
    if (SoapAction == "*")
        SoapAction.clear();
}

void TDFeWebService::Clear()
{
    DadosMsg.clear();
    RetornoWS.clear();
    RetWS.clear();
    indexado_.reset();
    Msg.clear();
}

void TDFeWebService::DefinirURLPelaTabela(const QString& secao, double versao)
{
    const EnderecoDeServico endereco = DFeOwner.LerServicoDeParams({secao, Descricao.NomeNaTabela, versao});
    URL = endereco.URL;
    // The version kept is the one of the table entry found, not the one asked for; it later goes
    // into the header's versaoDados.
    VersaoServico = FormatarVersao(endereco.Versao);
}

QString TDFeWebService::GetUrlWsd() const
{
    return DFeOwner.GetNameSpaceURI() + "/wsdl/";
}

void TDFeWebService::DefinirServicoEAction()
{
    // A row without a service name leaves Servico empty, which InicializarServico refuses, rather
    // than a bare "/wsdl/" namespace that would pass its check.
    Servico = *Descricao.Servico ? GetUrlWsd() + Descricao.Servico : QString();
    SoapAction = Servico + Descricao.Acao;
}

bool TDFeWebService::AssinarXML(const QByteArray& xml, const AlvoDaAssinatura& alvo, const QString& msgErro)
{
    try {
        DadosMsg = RetirarDeclaracao(DFeOwner.SSL.Assinar(xml, alvo));
        return true;
    } catch (const std::exception& erro) {
        // Emptied before the refusal, so that no message from before the failed signing is left to
        // be sent.
        DadosMsg.clear();
        Msg = (msgErro.isEmpty() ? QString() : msgErro + "\r\n") + MensagemDe(erro);
        DFeOwner.Recusar(Msg);
    }
}

void TDFeWebService::DefinirEnvelopeSoap()
{
    const QByteArray prefixo = SoapVersion + ':';
    const QByteArray espacoDeNomes = "xmlns=\"" + EscaparXml(Servico).toUtf8() + '"';
    QByteArray partes;
    if (!HeaderElement.isEmpty())
        partes = Elemento(prefixo + "Header", Elemento(HeaderElement, GerarCabecalhoSoap(), espacoDeNomes));
    // The message loses its XML declaration because XML allows one only at the very start of a
    // document, and here it sits inside Body.
    partes += Elemento(prefixo + "Body", Elemento(BodyElement, RetirarDeclaracao(DadosMsg), espacoDeNomes));
    EnvelopeSoap = Elemento(prefixo + "Envelope", partes, SoapEnvelopeAtributtes);
}

QByteArray TDFeWebService::GerarCabecalhoSoap()
{
    return GerarUFSoap() + GerarVersaoDadosSoap();
}

QByteArray TDFeWebService::GerarUFSoap()
{
    return ElementoUF(DFeOwner.Comuns.WebServices.UFCodigo());
}

QByteArray TDFeWebService::ElementoUF(int codigo)
{
    return Elemento("cUF", QByteArray::number(codigo));
}

QByteArray TDFeWebService::GerarVersaoDadosSoap()
{
    return Elemento("versaoDados", EscaparXml(VersaoServico).toUtf8());
}

void TDFeWebService::EnviarDados()
{
    RetWS.clear();
    indexado_.reset();
    RetornoWS.clear();
    // A signed envelope is sent exactly as it stands; only an unsigned one gets the declaration.
    if (!XmlEstaAssinado(EnvelopeSoap))
        EnvelopeSoap = ComDeclaracaoUtf8(EnvelopeSoap);
    DFeOwner.SSL.VerificarValidade();

    // Each network failure is put to OnTransmitError. Retentar sends the same envelope again, with
    // no limit on attempts here, and Lancar, also the choice without a handler, rethrows. Any
    // other reaction leaves the loop with RetornoWS empty, which SepararResultado accepts, so
    // TratarResposta must cope with an empty answer.
    for (ReacaoAFalha reacao = ReacaoAFalha::Retentar; reacao == ReacaoAFalha::Retentar;) {
        try {
            RetornoWS = DFeOwner.SSL.Enviar(EnvelopeSoap, URL, MimeType, SoapAction);
            return;
        } catch (const net::ErroDeRede& erro) {
            reacao = DFeOwner.OnTransmitError ? DFeOwner.OnTransmitError({erro, URL, EnvelopeSoap, SoapAction})
                                              : ReacaoAFalha::Lancar;
            if (reacao == ReacaoAFalha::Lancar)
                throw;
        }
    }
}

void TDFeWebService::SepararResultado()
{
    // There is no answer at all after a failure that OnTransmitError has handled.
    if (!*Descricao.Resultado || RetornoWS.isEmpty())
        return;
    try {
        RespostaLida lida = ResultadoDaResposta(RetornoWS, {Descricao.Resultado, Descricao.ResultadoAlternativo});
        RetWS = std::move(lida.resultado);
        indexado_ = std::move(lida.indexado);
    } catch (const EVEVaDFeErro& erro) {
        // Saved here because the exception skips the save in Trocar. RetWS is still empty, so only
        // the SOAP envelope can be written.
        SalvarResposta();
        throw EVEVaDFeErro("A resposta do servidor não pôde ser lida. " + erro.Mensagem());
    }
    // A result element that is present but empty is treated like a missing one, and the error
    // carries whatever reason the SOAP fault gives.
    if (!RetWS.isEmpty())
        return;

    SalvarResposta();
    throw EVEVaDFeErro(QString("A resposta do servidor não traz o elemento %1.\r\n%2")
                           .arg(Descricao.Resultado, MotivoDaFalhaSoap(RetornoWS))
                           .trimmed());
}

QByteArray TDFeWebService::Resposta() const
{
    return RetWS;
}

void TDFeWebService::SalvarEnvio()
{
    SalvarPar(Descricao.ArqEnv, DadosMsg, EnvelopeSoap);
}

void TDFeWebService::SalvarResposta()
{
    SalvarPar(Descricao.ArqResp, RetWS, RetornoWS);
}

void TDFeWebService::SalvarPar(const QString& sufixo, const QByteArray& documento, const QByteArray& envelope)
{
    if (sufixo.isEmpty())
        return;
    // A prefix may be a key or a receipt number that came in an answer.
    const QString nome = NomeSeguro(GerarPrefixoArquivo() + '-' + sufixo);
    // Two independent settings decide the copies: for the suffix "ped-sta", the document ends in
    // "-ped-sta.xml" and the envelope in "-ped-sta-soap.xml". Empty content creates no file.
    if (DFeOwner.Comuns.Geral.Salvar && !documento.isEmpty())
        GravarCopia(nome + ".xml", documento);
    if (DFeOwner.Comuns.WebServices.Salvar && !envelope.isEmpty())
        GravarCopia(nome + "-soap.xml", envelope);
}

void TDFeWebService::GravarCopia(const QString& nome, const QByteArray& conteudo)
{
    DFeOwner.Gravar(nome, conteudo);
}

QString TDFeWebService::GerarPrefixoArquivo()
{
    // Asked anew at each save, so an override can return a value that only the answer brought.
    return FormatarDataHora(DFeOwner.Externo.relogio.Agora(), u"yyyymmddhhnnss");
}

void TDFeWebService::FazerLog(const QString& texto, Exibicao exibicao) const
{
    // A true result from the component's FazerLog ends the matter, and the text is then not shown
    // on screen even with TambemNaTela.
    if (texto.isEmpty() || DFeOwner.FazerLog(texto))
        return;
    if (exibicao == Exibicao::TambemNaTela && DFeOwner.Comuns.WebServices.Visualizar && DFeOwner.Externo.prompts)
        DFeOwner.Externo.prompts->Informar(texto);
}

} // namespace velvora::dfe
