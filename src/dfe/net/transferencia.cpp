/*
 * Wraps one libcurl handle, from its options to the report of a failure. The constructor sets the
 * address, the schemes, the time limits, TLS and the proxy; callers add their own options and then
 * call Executar. Each option and the transfer itself pass through Conferir, which turns a curl
 * error into an ErroDeRede. During the transfer a progress callback watches for silence. libcurl
 * holds pointers to the object, its error buffer and its lists, so it must stay at one address
 * while the handle lives.
 */
#include "dfe/net/transferencia.h"

#include "base/arquivos.h"

#include <QByteArrayList>
#include <QFile>
#include <QUrl>

namespace velvora::net {
namespace {

CURL* NovaSessao()
{
    CURL* curl = Libcurl::Carregada().easy_init();
    if (!curl)
        throw ErroDeRede("Não foi possível iniciar a biblioteca de comunicação.");
    return curl;
}

QString Motivo(CURLcode codigo)
{
    // Codes not listed share a general phrase; Conferir adds libcurl's own detail to either.
    switch (codigo) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return "o endereço não é válido";
    case CURLE_COULDNT_RESOLVE_PROXY: return "o proxy não foi encontrado";
    case CURLE_COULDNT_RESOLVE_HOST: return "o servidor não foi encontrado";
    case CURLE_COULDNT_CONNECT: return "não foi possível conectar";
    case CURLE_OPERATION_TIMEDOUT: return "o tempo de espera se esgotou";
    case CURLE_PEER_FAILED_VERIFICATION: return "o certificado do servidor não é confiável";
    case CURLE_SSL_CACERT_BADFILE: return "o arquivo de autoridades certificadoras não é válido";
    case CURLE_SSL_CERTPROBLEM: return "o certificado digital não pôde ser usado";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED: return "não foi possível estabelecer a conexão segura";
    case CURLE_PARTIAL_FILE: return "a resposta chegou incompleta";
    case CURLE_GOT_NOTHING: return "o servidor encerrou a conexão sem responder";
    case CURLE_LOGIN_DENIED: return "o usuário ou a senha foram recusados";
    default: return "a comunicação foi interrompida";
    }
}

// CURLOPT_CAINFO_BLOB replaces libcurl's default authorities instead of adding to them, so
// ConfigurarTls needs their contents to put in front of its own. The result is empty when no path
// is known or the file cannot be opened.
QByteArray AutoridadesDoSistema(CURL* curl)
{
    char* caminho = nullptr;
    if (Libcurl::Carregada().easy_getinfo(curl, CURLINFO_CAINFO, &caminho) != CURLE_OK || !caminho)
        return {};
    QFile arquivo(QFile::decodeName(caminho));
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

Transferencia::Transferencia(const QString& url, const char* protocolos, const OpcoesDeConexao& opcoes)
    : servidor_(QUrl(url).host()), timeOut_(opcoes.TimeOut), curl_(NovaSessao(), Libcurl::Carregada().easy_cleanup)
{
    // The buffer must outlive the handle: curl_ is the last member declared and so the first
    // destroyed.
    Opcao(CURLOPT_ERRORBUFFER, detalhe_.data());
    // Keeps libcurl from using signals for its time-outs, which do not suit a program with several
    // threads.
    Opcao(CURLOPT_NOSIGNAL, 1L);
    OpcaoTexto(CURLOPT_URL, url);
    Opcao(CURLOPT_PROTOCOLS_STR, protocolos);
    Opcao(CURLOPT_REDIR_PROTOCOLS_STR, protocolos);

    Opcao(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(opcoes.TimeOut.count()));
    // With the default of 30 s to connect, the whole transfer may take 150 s.
    Opcao(CURLOPT_TIMEOUT_MS, static_cast<long>(opcoes.TimeOut.count() * OpcoesDeConexao::kTimeOutsPorPedido));
    // libcurl leaves progress reports off by default, and the callback below would then not be
    // called.
    Opcao(CURLOPT_NOPROGRESS, 0L);
    Opcao(CURLOPT_XFERINFOFUNCTION, &VigiarSilencio);
    Opcao(CURLOPT_XFERINFODATA, this);

    ConfigurarTls(opcoes);
    ConfigurarProxy(opcoes.Proxy);
}

void Transferencia::OpcaoTexto(CURLoption opcao, const QString& texto)
{
    // libcurl copies string options such as these, so the UTF-8 temporary may end with the
    // statement.
    Opcao(opcao, texto.toUtf8().constData());
}

void Transferencia::OpcaoLista(CURLoption opcao, const QByteArrayList& linhas)
{
    curl_slist* lista = nullptr;
    for (QByteArray linha : linhas) {
        // A line break in a value would start a header or a command of its own.
        lista = Libcurl::Carregada().slist_append(lista, linha.replace('\r', ' ').replace('\n', ' ').constData());
    }
    // Stored before it is set, so that the list is freed even if Opcao throws. It must also last
    // through the transfer, as libcurl keeps only the pointer.
    listas_.emplace_back(lista, Libcurl::Carregada().slist_free_all);
    Opcao(opcao, lista);
}

void Transferencia::OpcaoBytes(CURLoption opcao, QByteArray bytes)
{
    // With CURL_BLOB_COPY libcurl takes its own copy, so the bytes may go when this method
    // returns.
    curl_blob bloco{bytes.data(), static_cast<size_t>(bytes.size()), CURL_BLOB_COPY};
    Opcao(opcao, &bloco);
}

void Transferencia::ConfigurarTls(const OpcoesDeConexao& opcoes)
{
    Opcao(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // The line break keeps the first added certificate off the last line of the system's bundle,
    // should that end without one.
    if (!opcoes.ArquivoCA.isEmpty())
        OpcaoBytes(CURLOPT_CAINFO_BLOB, AutoridadesDoSistema(Curl()) + '\n' + LerArquivo(opcoes.ArquivoCA));
    if (!opcoes.Identidade.Certificado.isEmpty()) {
        OpcaoBytes(CURLOPT_SSLCERT_BLOB, opcoes.Identidade.Certificado);
        OpcaoBytes(CURLOPT_SSLKEY_BLOB, opcoes.Identidade.Chave);
    }
}

void Transferencia::ConfigurarProxy(const Proxy& proxy)
{
    if (proxy.Host.trimmed().isEmpty()) {
        if (servidor_ == "localhost" || servidor_ == "127.0.0.1")
            Opcao(CURLOPT_PROXY, ""); // The environment's proxy cannot reach this machine's own ports.
        return;
    }
    OpcaoTexto(CURLOPT_PROXY, proxy.Host.trimmed());
    Opcao(CURLOPT_PROXYPORT, proxy.Port.toLong());
    Opcao(CURLOPT_NOPROXY, "");
    if (!proxy.User.isEmpty()) {
        OpcaoTexto(CURLOPT_PROXYUSERNAME, proxy.User);
        OpcaoTexto(CURLOPT_PROXYPASSWORD, proxy.Pass);
        // Lets libcurl choose among the methods that the proxy offers, instead of assuming Basic.
        Opcao(CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
}

/// The time-out limits silence, and the whole transfer only at a multiple of it: a large table on a slow link must
/// still arrive.
int Transferencia::VigiarSilencio(void* dados, curl_off_t, curl_off_t recebidos, curl_off_t, curl_off_t enviados)
{
    auto& transferencia = *static_cast<Transferencia*>(dados);
    // exchange stores the new total and returns the old one, so any change restarts the clock.
    // With a limit of 30 s, bytes seen at 29 s allow silence until 59 s.
    if (std::exchange(transferencia.bytesTrocados_, recebidos + enviados) != recebidos + enviados)
        transferencia.silencio_.start();
    // A value other than 0 makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which Executar looks
    // for.
    return transferencia.silencio_.hasExpired(transferencia.timeOut_.count()) ? 1 : 0;
}

void Transferencia::Executar()
{
    // Started before the transfer, because the callback may read the clock before a single byte
    // has moved.
    silencio_.start();
    const CURLcode codigo = Libcurl::Carregada().easy_perform(Curl());
    if (codigo != CURLE_ABORTED_BY_CALLBACK) {
        Conferir(codigo);
        return;
    }
    // The abort came from the silence callback, so it is reported as a time-out. Clearing the
    // buffer makes Conferir use libcurl's text for a time-out rather than the one about a
    // callback.
    detalhe_ = {};
    Conferir(CURLE_OPERATION_TIMEDOUT);
}

void Transferencia::Conferir(CURLcode codigo) const
{
    if (codigo == CURLE_OK)
        return;
    // A status may have arrived before the failure, as when a body breaks off after a 200; it
    // stays 0 if none came.
    long resposta = 0;
    Libcurl::Carregada().easy_getinfo(Curl(), CURLINFO_RESPONSE_CODE, &resposta);
    // Only the host is named: the rest of an address may carry an access token.
    const QString detalhe =
        QString::fromUtf8(detalhe_[0] ? detalhe_.data() : Libcurl::Carregada().easy_strerror(codigo));
    // All places are filled in one pass, so a "%1" inside the detail is left as it is.
    throw ErroDeRede(QString("Falha na comunicação com %1: %2.\r\n%3")
                         .arg(servidor_.isEmpty() ? "o servidor" : servidor_, Motivo(codigo), detalhe),
                     static_cast<int>(resposta), codigo);
}

} // namespace velvora::net
