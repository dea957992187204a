#include "dfe/soap.h"

#include "dfe/erro.h"
#include "dfe/resposta_recebida.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"

#include <QRegularExpression>

#include <memory>
#include <vector>

namespace velvora::dfe {
namespace {

/// Latin-1 keeps one character to a byte, so positions in the match are positions in the answer.
QRegularExpressionMatch Procurar(const QString& padrao, const QByteArray& resposta)
{
    return QRegularExpression(padrao, QRegularExpression::CaseInsensitiveOption).match(QString::fromLatin1(resposta));
}

QRegularExpressionMatch ProcurarAbertura(const QByteArray& resposta, const QByteArray& elemento)
{
    const QString nome = QRegularExpression::escape(QString::fromLatin1(elemento.mid(elemento.indexOf(':') + 1)));
    return Procurar(R"(<((?:[\w.-]+:)?)" + nome + R"()(?:\s[^<>]*)?(?<!/)>)", resposta);
}

qsizetype PosicaoDoFechamento(const QByteArray& resposta, const QRegularExpressionMatch& abertura)
{
    return resposta.indexOf("</" + abertura.captured(1).toLatin1() + '>', abertura.capturedEnd());
}

} // namespace

QByteArray ExigirRespostaSoap(const net::RespostaHttp& resposta, const QString& url)
{
    const auto falhar = [&](const QString& motivo) { throw net::ErroDeRede(motivo, resposta.Codigo); };
    const QByteArray& corpo = resposta.Corpo;
    if (resposta.Codigo != net::kHttpSucesso) {
        const QString falha = MotivoDaFalhaSoap(corpo);
        net::ExigirSucesso(falha.isEmpty() ? resposta : net::RespostaHttp{resposta.Codigo, {}, falha.toUtf8()}, url);
    }
    if (corpo.trimmed().isEmpty())
        falhar("O servidor enviou uma resposta vazia.");

    const QRegularExpressionMatch envelope = ProcurarAbertura(corpo, "Envelope");
    if (envelope.hasMatch() && PosicaoDoFechamento(corpo, envelope) < 0)
        falhar("A resposta do servidor chegou incompleta.");
    if (!envelope.hasMatch() && Procurar(R"(<(!doctype\s+html|html|body)[\s>])", corpo).hasMatch())
        falhar("O servidor respondeu com uma página da web em vez de um XML:\r\n" + resposta.Resumo());
    return corpo;
}

QByteArray SeparaDados(const QByteArray& resposta, const QByteArray& elemento)
{
    const QRegularExpressionMatch abertura = ProcurarAbertura(resposta, elemento);
    const qsizetype fim = abertura.hasMatch() ? PosicaoDoFechamento(resposta, abertura) : -1;
    return fim < 0 ? QByteArray() : resposta.mid(abertura.capturedEnd(), fim - abertura.capturedEnd());
}

QByteArray DocumentoDoResultado(const QByteArray& resultado)
{
    const QByteArray texto = resultado.trimmed();
    if (texto.startsWith("<![CDATA["))
        return RetornarConteudoEntre(texto, "<![CDATA[", "]]>");
    return texto.contains('<') ? texto : DesescaparDocumento(texto);
}

QString MotivoDaFalhaSoap(const QByteArray& resposta)
{
    QByteArray falha;
    try {
        falha = ResultadoDaResposta(resposta, {"Fault"}).resultado;
    } catch (const EVEVaDFeErro&) {
        return {};
    }
    if (falha.isEmpty())
        return {};
    // What the gate wrote of the fault is read by its structure, its elements side by side.
    const std::shared_ptr<const DocumentoXml> documento = DocumentoSemCaixa(falha);
    const Trecho tudo = documento->Tudo();
    // SOAP 1.2 says why in Reason's Text, the first of one for each language; SOAP 1.1 in faultstring.
    const std::vector<Trecho> textos = tudo.Grupo("Reason").Grupos("Text");
    const QString motivo = textos.empty() ? QString() : textos.front().Interior().Texto();
    return motivo.isEmpty() ? tudo.Campo("faultstring").Texto() : motivo;
}

} // namespace velvora::dfe
