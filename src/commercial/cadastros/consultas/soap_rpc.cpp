/*
 * Builds an RPC request as text, posts it and flattens the XML answer into a table of names and
 * texts. Chama escapes the parameters, fills the envelope and then judges the answer in a fixed
 * order: fault, HTTP status, form. EnderecoNoWsdl is a separate step that callers run beforehand,
 * when they know a service by its WSDL and not by its address. Nothing is retried or cached.
 */
#include "commercial/cadastros/consultas/soap_rpc.h"

#include "base/texto.h"
#include "dfe/net/http.h"

#include <QXmlStreamReader>

namespace velvora {

namespace {

// The places are the encoding, the operation, its namespace and the arguments already in XML.
constexpr char envelope[] =
    R"(<?xml version="1.0" encoding="%1"?>)"
    R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/")"
    R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
    R"(<SOAP-ENV:Body SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)"
    R"(<NS1:%2 xmlns:NS1="%3">%4</NS1:%2></SOAP-ENV:Body></SOAP-ENV:Envelope>)";

// No value unless the text is a well-formed envelope.
std::optional<ServicoSoap::Resposta> LeEnvelope(const QByteArray& xml)
{
    QXmlStreamReader leitor(xml);
    // The name is compared without its prefix, so any prefix for the envelope will do.
    if (!leitor.readNextStartElement() || leitor.name() != u"Envelope")
        return std::nullopt;

    ServicoSoap::Resposta resposta;
    QString texto;
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        // Starting each element afresh drops the text that came before a child. In
        // "<a><b>x</b></a>" b gets "x" and a gets an empty text; when a name repeats, the last
        // element wins.
        case QXmlStreamReader::StartElement: texto.clear(); break;
        case QXmlStreamReader::Characters: texto += leitor.text(); break;
        case QXmlStreamReader::EndElement: resposta[leitor.name().toString()] = std::exchange(texto, {}); break;
        default: break;
        }
    }
    // The reader also stops at malformed or cut-off XML, so what was gathered until then is
    // discarded.
    return leitor.hasError() ? std::nullopt : std::optional(resposta);
}

} // namespace

ServicoSoap::Resposta ServicoSoap::Chama(const QString& operacao, const std::vector<Parametro>& parametros) const
{
    if (url.isEmpty())
        throw Erro("O endereço do serviço de consulta não foi informado na seção [CONSULTAS] do config.ini.");

    QString argumentos;
    for (const auto& [nome, valor, tipo] : parametros)
        argumentos += QString(R"(<%1 xsi:type="xsd:%2">%3</%1>)").arg(nome, tipo, EscaparXml(valor));
    const QByteArray charset = codificacao == PaginaDeCodigo::Utf8 ? "utf-8" : "ISO-8859-1";
    // All places are filled in one pass, so a "%1" inside a parameter's value stays as it is.
    const QString pedido = QString(envelope).arg(QString(charset), operacao, espacoDeNomes, argumentos);
    const QString acao = QString(R"(SOAPAction: "%1#%2")").arg(espacoDeNomes, operacao);

    // The text is encoded in the same charset that the XML declaration and the content type
    // announce; the three must change together.
    const net::RespostaHttp http =
        net::HttpPost(url, Codificar(pedido, codificacao), "text/xml; charset=" + charset, conexao, {acao.toUtf8()});
    // A fault comes with an error status, and says more than the status does.
    const std::optional<Resposta> resposta = LeEnvelope(http.Corpo);
    if (resposta && resposta->contains("Fault"))
        throw Erro("O serviço de consulta respondeu com um erro: " + resposta->value("faultstring"));
    // The status is checked before the form, so an HTML error page is reported as an HTTP failure
    // and not as bad XML.
    net::ExigirSucesso(http, url);
    if (!resposta)
        throw Erro("A resposta do serviço de consulta não é o XML esperado.");
    return *resposta;
}

// Walks the document in order, remembering the latest service and port names, because the address
// element carries neither. The first address under both wanted names is returned.
QString EnderecoNoWsdl(const QString& url, const QString& servico, const QString& porta,
                       const net::OpcoesDeConexao& conexao)
{
    QXmlStreamReader leitor(net::ExigirSucesso(net::HttpGet(url, conexao), url).Corpo);
    QString servicoAtual;
    QString portaAtual;
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes atributos = leitor.attributes();
        if (leitor.name() == u"service")
            servicoAtual = atributos.value("name").toString();
        else if (leitor.name() == u"port")
            portaAtual = atributos.value("name").toString();
        else if (leitor.name() == u"address" && servicoAtual == servico && portaAtual == porta)
            return atributos.value("location").toString();
    }
    // Malformed XML ends the loop as well and arrives here.
    throw Erro(QString("O documento WSDL não traz o endereço da porta %1.").arg(porta));
}

} // namespace velvora
