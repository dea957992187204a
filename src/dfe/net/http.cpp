/*
 * Runs GET and POST requests over a Transferencia and returns the status, the content type and the
 * raw body. Each request function builds the transfer and sets what its method needs, then Receber
 * adds the shared options, runs it and reads the outcome. Judging the status is a separate step,
 * ExigirSucesso, which builds its message with the text helpers.
 */
#include "dfe/net/http.h"

#include "base/pagina_de_codigo.h"
#include "dfe/net/transferencia.h"

#include <QRegularExpression>
#include <QUrl>

namespace velvora::net {
namespace {

constexpr const char* kProtocolos = "http,https";

size_t Acumular(char* dados, size_t, size_t tamanho, void* destino)
{
    // libcurl may deliver the body in many pieces, so each is appended. Returning a count other
    // than the one received would abort the transfer.
    static_cast<QByteArray*>(destino)->append(dados, static_cast<qsizetype>(tamanho));
    return tamanho;
}

RespostaHttp Receber(Transferencia& transferencia, const QByteArrayList& cabecalhos)
{
    RespostaHttp resposta;
    transferencia.OpcaoLista(CURLOPT_HTTPHEADER, cabecalhos);
    transferencia.Opcao(CURLOPT_USERAGENT, "Velvora");
    transferencia.Opcao(CURLOPT_ACCEPT_ENCODING, "");
    transferencia.Opcao(CURLOPT_WRITEFUNCTION, &Acumular);
    transferencia.Opcao(CURLOPT_WRITEDATA, &resposta.Corpo);
    transferencia.Executar();

    long codigo = 0;
    char* tipo = nullptr;
    Libcurl::Carregada().easy_getinfo(transferencia.Curl(), CURLINFO_RESPONSE_CODE, &codigo);
    Libcurl::Carregada().easy_getinfo(transferencia.Curl(), CURLINFO_CONTENT_TYPE, &tipo);
    resposta.Codigo = static_cast<int>(codigo);
    // The pointer belongs to the curl handle, so the text is copied here; it is null when the
    // server named no type.
    resposta.TipoDoConteudo = tipo;
    return resposta;
}

} // namespace

QString RespostaHttp::Texto() const
{
    return DecodificarDetectando(Corpo);
}

QString RespostaHttp::Resumo() const
{
    constexpr int kTamanho = 500;
    // The added blank keeps words apart that only tags separate: "<p>a</p><p>b</p>" becomes "a b",
    // not "ab".
    return RetirarTagsHtml(Texto().replace("<", " <")).simplified().left(kTamanho);
}

RespostaHttp HttpGet(const QString& url, const OpcoesDeConexao& opcoes, const QByteArrayList& cabecalhos)
{
    Transferencia transferencia(url, kProtocolos, opcoes);
    transferencia.Opcao(CURLOPT_FOLLOWLOCATION, 1L);
    transferencia.Opcao(CURLOPT_MAXREDIRS, 10L);
    return Receber(transferencia, cabecalhos);
}

RespostaHttp HttpPost(const QString& url, const QByteArray& corpo, const QByteArray& tipoDoConteudo,
                      const OpcoesDeConexao& opcoes, const QByteArrayList& cabecalhos)
{
    Transferencia transferencia(url, kProtocolos, opcoes);
    // Servers that ask for the client certificate by renegotiation cannot do so over HTTP/2.
    transferencia.Opcao(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    transferencia.Opcao(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corpo.size()));
    // libcurl keeps this pointer without copying, so the body must live until the transfer ends.
    // The size set above lets it hold zero bytes.
    transferencia.Opcao(CURLOPT_POSTFIELDS, corpo.constData());
    return Receber(transferencia, QByteArrayList{"Content-Type: " + tipoDoConteudo, "Expect:"} + cabecalhos);
}

RespostaHttp ExigirSucesso(RespostaHttp resposta, const QString& url)
{
    if (resposta.Codigo == kHttpSucesso)
        return resposta;
    throw ErroDeRede(QString("Erro HTTP: %1\r\nURL: %2\r\n%3")
                         .arg(QString::number(resposta.Codigo),
                              QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo), resposta.Resumo()),
                     resposta.Codigo);
}

QString CodificarParaUrl(const QString& valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

QString RetirarTagsHtml(const QString& html)
{
    // Scripts and styles are tried first so that their contents go with them. A tag needs a
    // letter, "/", "!" or "?" right after "<", so "a < b" survives.
    static const QRegularExpression marcacao(R"(<(script|style)\b.*?</\1\s*>|<[a-z/!?][^<>]*>)",
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    return QString(html).remove(marcacao);
}

} // namespace velvora::net
