/*
 * Sends real requests to a local ServidorHttp, which gives out its queued replies in order and
 * keeps the requests it received. The tests compare what the caller gets back with what went over
 * the wire.
 */
#include "dfe/net/http.h"

#include "support/fixtures.h"
#include "support/net/servidor_http.h"

namespace velvora::net {
namespace {

using namespace test;
using Seguranca = ServidorHttp::Seguranca;

TEST(Http, GetFollowsRedirectsButNeverToAFile)
{
    ServidorHttp servidor(Seguranca::Nenhuma);
    servidor.Responder({.Codigo = 302, .Cabecalhos = {"Location: /novo"}});
    // The byte E3 followed by "o" is not valid UTF-8, so Texto() has to fall back to a single-byte
    // reading to give "ã".
    servidor.Responder("S\xE3o Paulo");
    EXPECT_EQ(HttpGet(servidor.Url("/cep?q=" + CodificarParaUrl("a&ç"))).Texto(), "São Paulo");
    // An unescaped "&" would end the value of q. "ç" goes out as its two UTF-8 bytes.
    EXPECT_EQ(servidor.Pedidos().at(0).Caminho, QByteArray("/cep?q=a%26%C3%A7"));
    EXPECT_EQ(servidor.Pedidos().at(1).Caminho, QByteArray("/novo"));

    servidor.Responder({.Codigo = 302, .Cabecalhos = {"Location: file:///etc/hostname"}});
    EXPECT_THROW(HttpGet(servidor.Url()), ErroDeRede);
}

TEST(Http, AnErrorStatusIsReportedWithoutTheQuery)
{
    ServidorHttp servidor(Seguranca::Nenhuma);
    servidor.Responder({"<html><style>p{}</style><h1>Acesso</h1><p>negado</p></html>", 403});
    const QString url = servidor.Url("/api?token=secreto");
    // Tags and the style sheet's content are left out of the message.
    EXPECT_EQ(MensagemLancada([&] { ExigirSucesso(HttpGet(url), url); }),
              "Erro HTTP: 403\r\nURL: " + servidor.Url("/api") + "\r\nAcesso negado");
}

TEST(Http, PostGoesThroughTheProxyAndAValueCannotAddAHeader)
{
    ServidorHttp proxy(Seguranca::Nenhuma);
    // The 407 forces a second request, the one that carries the credentials.
    proxy.Responder({.Codigo = 407, .Cabecalhos = {"Proxy-Authenticate: Basic realm=\"loja\""}});
    proxy.Responder("ok");
    const OpcoesDeConexao opcoes{.Proxy = {"127.0.0.1", QString::number(proxy.Porta()), "ana", "s"}};
    EXPECT_EQ(HttpPost("http://destino.invalid/x", "corpo", "text/xml", opcoes, {"Acao: a\r\nIntruso: 1"}).Texto(),
              "ok");

    const PedidoHttp pedido = proxy.Pedidos().at(1);
    EXPECT_EQ(pedido.Caminho, QByteArray("http://destino.invalid/x"));
    EXPECT_EQ(pedido.Corpo, QByteArray("corpo"));
    EXPECT_EQ(pedido.Cabecalhos["proxy-authorization"], "Basic " + QByteArray("ana:s").toBase64());
    // The line break inside the value would otherwise start a header of its own.
    EXPECT_FALSE(pedido.Cabecalhos.contains("intruso"));
}

} // namespace
} // namespace velvora::net
