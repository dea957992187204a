// A loopback NFS-e provider: the tax authority's HTTPS server, which demands the component's certificate, serving
// the services of a provider's settings file written for it. A test names the provider's file and the city's
// sections; every address points at the server, by the service's key ("/GerarNFSe").
#pragma once

#include "data/sql.h"
#include "dfe/nfse/componente.h"
#include "support/dfe/autoridade_fiscal.h"

namespace velvora::test {

/// The city of each provider that the fixture writes a settings file for.
inline constexpr int kCidadeDoProvedor = 3503208;

/// A provider's file of docs/nfse, without its [URL_H] and [URL_P], for ProvedorDeTeste::Usar.
QString ProvedorDeExemplo(const QString& provedor);

/// An ABRASF version 2 provider's answer to a generation request: NFS-e 123 of verification code "K7Q2-XW9P-4LM8"
/// (Id "nfse123"), holding the request's first RPS declaration, signature included, as it came.
QByteArray NFSeDaGeracao(const QByteArray& pedido);

/// The customer "A & B Ltda" of Araraquara, as a row of `contato`, for the service orders that tests issue.
Params ContatoTomador();

/// What ties a component to a loopback server: its certificate, the issuer and its web credentials, a fixed time
/// zone, and the city's and provider's files, written under "ini" in `pasta`. Any fixture that owns a server and
/// a folder can hold one, beside a database or windows.
class ProvedorDeTeste {
public:
    ProvedorDeTeste(const PastaTemporaria& pasta, const ServidorHttp& servidor) : pasta_(pasta), servidor_(servidor) {}

    /// The certificate, the issuer "Oficina Velvora Ltda" (CNPJ 11.222.333/0001-81, IM 12345), its web user and
    /// password, the time zone and the folders of the settings files.
    void Preparar(nfse::TVEVaNFSe& componente) const;

    /// Writes Cidades.ini with the city under `provedor`, and the provider's file from `secoes` after a [URL_H]
    /// and a [URL_P] that send every service to the server; then loads the city.
    void Usar(nfse::TConfiguracoesNFSe& conf, const QString& provedor, const QString& secoes) const;

private:
    const PastaTemporaria& pasta_;
    const ServidorHttp& servidor_;
};

class TesteComProvedor : public TesteComAutoridade {
protected:
    TesteComProvedor() { provedor_.Preparar(componente); }

    void UsarProvedor(const QString& provedor, const QString& secoes) { provedor_.Usar(conf, provedor, secoes); }

    /// The body of the last request's SOAP envelope.
    QByteArray CorpoDoUltimoPedido() const;

    nfse::TVEVaNFSe componente{{pasta.Caminho(), relogio}};
    nfse::TConfiguracoesNFSe& conf = componente.Configuracoes;

private:
    ProvedorDeTeste provedor_{pasta, sefaz};
};

} // namespace velvora::test
