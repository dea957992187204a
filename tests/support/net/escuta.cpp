#include "support/net/escuta.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace velvora::test {

std::shared_ptr<SSL_CTX> ContextoTls(const AutoridadeDeTeste& autoridade, bool exigirCertificado)
{
    std::shared_ptr<SSL_CTX> contexto(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    const ParDeChaves par = autoridade.EmitirParaServidor();
    SSL_CTX_use_certificate(contexto.get(), par.Certificado.get());
    SSL_CTX_use_PrivateKey(contexto.get(), par.Chave.get());
    if (exigirCertificado) {
        SSL_CTX_load_verify_file(contexto.get(), autoridade.ArquivoCA().toLocal8Bit().constData());
        SSL_CTX_set_verify(contexto.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    return contexto;
}

Canal::Canal(int soquete) : soquete_(soquete)
{
    const int sim = 1;
    setsockopt(soquete_, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
}

Canal::~Canal()
{
    if (tls_) {
        SSL_shutdown(tls_);
        SSL_free(tls_);
    }
    close(soquete_);
}

bool Canal::IniciarTls(SSL_CTX* contexto)
{
    tls_ = SSL_new(contexto);
    SSL_set_fd(tls_, soquete_);
    return SSL_accept(tls_) == 1;
}

QString Canal::NomeDoCliente() const
{
    const X509* certificado = tls_ ? SSL_get0_peer_certificate(tls_) : nullptr;
    std::array<char, 256> nome{};
    if (certificado)
        X509_NAME_get_text_by_NID(X509_get_subject_name(certificado), NID_commonName, nome.data(), nome.size());
    return QString::fromUtf8(nome.data());
}

bool Canal::Receber()
{
    std::array<char, 16384> bloco;
    const qsizetype lidos =
        tls_ ? SSL_read(tls_, bloco.data(), bloco.size()) : recv(soquete_, bloco.data(), bloco.size(), 0);
    if (lidos <= 0)
        return false;
    recebido_.append(bloco.data(), lidos);
    return true;
}

std::optional<QByteArray> Canal::LerLinha()
{
    while (!recebido_.contains("\r\n")) {
        if (!Receber())
            return std::nullopt;
    }
    return Ler(recebido_.indexOf("\r\n") + 2)->chopped(2);
}

std::optional<QByteArray> Canal::Ler(qsizetype tamanho)
{
    while (recebido_.size() < tamanho) {
        if (!Receber())
            return std::nullopt;
    }
    QByteArray dados = recebido_.left(tamanho);
    recebido_.remove(0, tamanho);
    return dados;
}

bool Canal::Escrever(const QByteArray& dados)
{
    if (tls_)
        return SSL_write(tls_, dados.constData(), static_cast<int>(dados.size())) == dados.size();
    return send(soquete_, dados.constData(), static_cast<size_t>(dados.size()), 0) == dados.size();
}

void Canal::EsperarOFim()
{
    while (Receber()) {
    }
}

Escuta::Escuta(std::function<void(Canal&)> atender) : soquete_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    auto* generico = reinterpret_cast<sockaddr*>(&endereco);
    if (bind(soquete_, generico, tamanho) != 0 || listen(soquete_, SOMAXCONN) != 0 ||
        getsockname(soquete_, generico, &tamanho) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    porta_ = ntohs(endereco.sin_port);

    linha_ = std::thread([this, atender = std::move(atender)] {
        for (int cliente; (cliente = accept4(soquete_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            Canal canal(cliente);
            atender(canal);
        }
    });
}

Escuta::~Escuta()
{
    shutdown(soquete_, SHUT_RDWR); // Makes the pending accept fail.
    linha_.join();
    close(soquete_);
}

} // namespace velvora::test
