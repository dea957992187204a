// A loopback NFS-e provider: the tax authority's HTTPS server, which demands the component's certificate, serving
// the services of a provider's settings file written for it. A test names the provider's file and the city's
// sections; every address points at the server, by the service's key ("/GerarNFSe").
#pragma once

#include "dfe/nfse/componente.h"
#include "support/dfe/autoridade_fiscal.h"

namespace velvora::test {

/// The city of each provider that the fixture writes a settings file for.
inline constexpr int kCidadeDoProvedor = 3503208;

class TesteComProvedor : public TesteComAutoridade {
protected:
    TesteComProvedor();

    /// Writes Cidades.ini with the city under `provedor`, and the provider's file from `secoes` after a [URL_H]
    /// and a [URL_P] that send every service to the server; then loads the city.
    void UsarProvedor(const QString& provedor, const QString& secoes);

    /// The body of the last request's SOAP envelope.
    QByteArray CorpoDoUltimoPedido() const;

    nfse::TVEVaNFSe componente{{pasta.Caminho(), relogio}};
    nfse::TConfiguracoesNFSe& conf = componente.Configuracoes;
};

} // namespace velvora::test
