#include "support/net/servidor_http.h"

namespace velvora::test {
namespace {

std::optional<PedidoHttp> LerPedido(Canal& canal)
{
    const QByteArrayList inicio = canal.LerLinha().value_or("").split(' ');
    if (inicio.size() < 2)
        return std::nullopt;

    PedidoHttp pedido{inicio[0], inicio[1], {}, {}, canal.NomeDoCliente()};
    for (auto linha = canal.LerLinha(); linha && !linha->isEmpty(); linha = canal.LerLinha()) {
        const qsizetype separador = linha->indexOf(':');
        pedido.Cabecalhos[linha->left(separador).toLower()] = linha->mid(separador + 1).trimmed();
    }
    pedido.Corpo = canal.Ler(pedido.Cabecalhos.value("content-length").toLongLong()).value_or("");
    return pedido;
}

void Enviar(Canal& canal, const RespostaRoteirizada& resposta)
{
    if (resposta.Falha == FalhaHttp::Desconexao)
        return;
    if (resposta.Falha == FalhaHttp::Silencio) {
        canal.EsperarOFim();
        return;
    }
    const QByteArrayList cabecalhos =
        QByteArrayList{"HTTP/1.1 " + QByteArray::number(resposta.Codigo) + " -",
                       "Content-Type: " + resposta.TipoDoConteudo,
                       "Content-Length: " + QByteArray::number(resposta.Corpo.size()), "Connection: close"} +
        resposta.Cabecalhos;
    const bool cortada = resposta.Falha == FalhaHttp::RespostaCortada;
    if (resposta.Falha != FalhaHttp::Gotejamento) {
        canal.Escrever(cabecalhos.join("\r\n") + "\r\n\r\n" +
                       (cortada ? resposta.Corpo.left(resposta.Corpo.size() / 2) : resposta.Corpo));
        return;
    }
    bool escutando = canal.Escrever(cabecalhos.join("\r\n") + "\r\n\r\n");
    for (qsizetype gota = 0; escutando && gota < resposta.Corpo.size(); ++gota) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        escutando = canal.Escrever(resposta.Corpo.mid(gota, 1));
    }
}

} // namespace

QByteArray RespostaSoap(const QByteArray& resultado, const QByteArray& conteudo)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><)" +
           resultado + R"( xmlns="urn:teste">)" + conteudo + "</" + resultado + "></soap:Body></soap:Envelope>";
}

ServidorHttp::ServidorHttp(Seguranca seguranca, const AutoridadeDeTeste& autoridade)
    : tls_(seguranca == Seguranca::Nenhuma ? nullptr : ContextoTls(autoridade, seguranca == Seguranca::TlsMutuo)),
      padrao_([](const PedidoHttp&) {
          return RespostaRoteirizada{"nothing was scripted", 404, "text/plain"};
      }),
      escuta_([this](Canal& canal) { Atender(canal); })
{
}

QString ServidorHttp::Url(const QString& caminho) const
{
    return QString("%1://127.0.0.1:%2").arg(tls_ ? "https" : "http").arg(Porta()) + caminho;
}

void ServidorHttp::Responder(RespostaRoteirizada resposta)
{
    ResponderCom([resposta = std::move(resposta)](const PedidoHttp&) { return resposta; });
}

void ServidorHttp::ResponderCom(Atendente atendente)
{
    const std::lock_guard guarda(trava_);
    roteiro_.push_back(std::move(atendente));
}

void ServidorHttp::ResponderSempreCom(Atendente atendente)
{
    const std::lock_guard guarda(trava_);
    padrao_ = std::move(atendente);
}

std::vector<PedidoHttp> ServidorHttp::Pedidos() const
{
    const std::lock_guard guarda(trava_);
    return pedidos_;
}

ServidorHttp::Atendente ServidorHttp::Registrar(const PedidoHttp& pedido)
{
    const std::lock_guard guarda(trava_);
    pedidos_.push_back(pedido);
    if (roteiro_.empty())
        return padrao_;
    Atendente proximo = std::move(roteiro_.front());
    roteiro_.pop_front();
    return proximo;
}

void ServidorHttp::Atender(Canal& canal)
{
    if (tls_ && !canal.IniciarTls(tls_.get()))
        return;
    if (const auto pedido = LerPedido(canal))
        Enviar(canal, Registrar(*pedido)(*pedido));
}

} // namespace velvora::test
