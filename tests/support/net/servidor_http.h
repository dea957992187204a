// A loopback HTTP or HTTPS server that gives scripted answers and records what it was asked.
#pragma once

#include "support/net/escuta.h"

#include <QByteArrayList>
#include <QMap>

#include <deque>
#include <mutex>
#include <vector>

namespace velvora::test {

struct PedidoHttp {
    QByteArray Metodo;
    QByteArray Caminho;                      ///< With the query.
    QMap<QByteArray, QByteArray> Cabecalhos; ///< By lower-case name.
    QByteArray Corpo;
    QString Cliente; ///< The common name of the client's certificate.
};

/// `Gotejamento` sends its headers and then the body a byte at a time, ten bytes a second, while the client listens.
enum class FalhaHttp { Nenhuma, RespostaCortada, Silencio, Desconexao, Gotejamento };

struct RespostaRoteirizada {
    QByteArray Corpo;
    int Codigo = 200;
    QByteArray TipoDoConteudo = "application/soap+xml; charset=utf-8";
    QByteArrayList Cabecalhos = {};
    FalhaHttp Falha = FalhaHttp::Nenhuma;
};

/// A SOAP 1.2 answer whose body holds `conteudo` inside the element `resultado`.
QByteArray RespostaSoap(const QByteArray& resultado, const QByteArray& conteudo);

class ServidorHttp {
public:
    enum class Seguranca { Nenhuma, Tls, TlsMutuo };
    using Atendente = std::function<RespostaRoteirizada(const PedidoHttp&)>;

    explicit ServidorHttp(Seguranca seguranca = Seguranca::TlsMutuo,
                          const AutoridadeDeTeste& autoridade = AutoridadeDeTeste::Padrao());

    QString Url(const QString& caminho = "/") const;
    int Porta() const { return escuta_.Porta(); }

    /// Each call queues one answer. A function runs on the server's thread while the client waits.
    void Responder(RespostaRoteirizada resposta);
    void Responder(const std::convertible_to<QByteArray> auto& corpo) { Responder(RespostaRoteirizada{corpo}); }
    void ResponderCom(Atendente atendente);

    /// Answers whenever the queue is empty; without it the server then answers 404.
    void ResponderSempreCom(Atendente atendente);

    std::vector<PedidoHttp> Pedidos() const;

private:
    void Atender(Canal& canal);
    Atendente Registrar(const PedidoHttp& pedido);

    std::shared_ptr<ssl_ctx_st> tls_;
    mutable std::mutex trava_;
    std::deque<Atendente> roteiro_;
    Atendente padrao_;
    std::vector<PedidoHttp> pedidos_;
    Escuta escuta_;
};

} // namespace velvora::test
