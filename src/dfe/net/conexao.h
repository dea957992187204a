// What the HTTP and mail clients share: how a connection is made and how it fails.
#pragma once

#include "base/erro.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace velvora::net {

/// With no host, the environment's proxy settings apply.
struct Proxy {
    QString Host, Port, User, Pass;
};

/// A client certificate, followed by its chain, and its private key, both as PEM. Empty for none.
struct IdentidadeTls {
    QByteArray Certificado, Chave;
};

/// The server's certificate is always verified, and TLS 1.2 is the lowest version spoken.
struct OpcoesDeConexao {
    /// To connect, and then for the server to stay silent. The whole exchange may last kTimeOutsPorPedido times as
    /// long, so that a server that trickles its answer cannot hold the caller for ever.
    std::chrono::milliseconds TimeOut{30'000};
    static constexpr int kTimeOutsPorPedido = 5;
    QString ArquivoCA; ///< PEM authorities trusted besides the system's.
    net::Proxy Proxy;
    IdentidadeTls Identidade;
};

/// An exchange that failed. The message is for the user; the codes are for a handler that decides on a retry.
class ErroDeRede : public Erro {
public:
    explicit ErroDeRede(const QString& mensagem, int codigoHttp = 0, int codigoInterno = 0)
        : Erro(mensagem), CodigoHttp(codigoHttp), CodigoInterno(codigoInterno)
    {
    }

    int CodigoHttp;    ///< 0 when no answer came.
    int CodigoInterno; ///< libcurl's code; 0 when the transfer itself worked.
};

} // namespace velvora::net
