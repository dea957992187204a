// The socket side of the loopback servers: a free port served by a thread of its own, since the clients block.
#pragma once

#include "support/net/certificados_de_teste.h"

#include <functional>
#include <optional>
#include <thread>

struct ssl_st;
struct ssl_ctx_st;

namespace velvora::test {

/// The server's side of TLS.
std::shared_ptr<ssl_ctx_st> ContextoTls(const AutoridadeDeTeste& autoridade, bool exigirCertificado);

/// One accepted client. Reads give nothing once the client has gone.
class Canal {
public:
    explicit Canal(int soquete);
    ~Canal();
    Q_DISABLE_COPY_MOVE(Canal)

    bool IniciarTls(ssl_ctx_st* contexto);
    bool Cifrado() const { return tls_ != nullptr; }
    QString NomeDoCliente() const;

    std::optional<QByteArray> LerLinha();
    std::optional<QByteArray> Ler(qsizetype tamanho);
    /// False once the client has gone.
    bool Escrever(const QByteArray& dados);
    void EsperarOFim();

private:
    bool Receber();

    int soquete_;
    ssl_st* tls_ = nullptr;
    QByteArray recebido_;
};

/// Serves one client at a time until destroyed.
class Escuta {
public:
    explicit Escuta(std::function<void(Canal&)> atender);
    ~Escuta();
    Q_DISABLE_COPY_MOVE(Escuta)

    int Porta() const { return porta_; }

private:
    int soquete_;
    int porta_ = 0;
    std::thread linha_;
};

} // namespace velvora::test
