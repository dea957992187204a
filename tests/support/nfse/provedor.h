// A loopback NFS-e provider: the tax authority's HTTPS server, which demands the component's certificate, serving
// the services of a provider's settings file written for it. A test names the provider's file and the city's
// sections; every address points at the server, by the service's key ("/GerarNFSe"). A provider of the common model
// and the answers that it sends are here too, for every test that sends a batch or cancels a note.
#pragma once

#include "data/sql.h"
#include "dfe/nfse/componente.h"
#include "support/dfe/autoridade_fiscal.h"

#include <functional>
#include <string>

namespace velvora::test {

/// The city of each provider that the fixture writes a settings file for.
inline constexpr int kCidadeDoProvedor = 3503208;

/// A loopback provider's file of the common model: SOAP 1.1, the identifier "Id", the client certificate and the
/// example namespace, the lines `assinar` of [Assinar], the layout version `versao`, then its `secoes`.
QString ProvedorABRASF(const QString& assinar, const QString& versao, const QString& secoes);
/// A section of such a file: the SOAP 1.1 envelope whose body calls `operacao` of the provider's namespace with the
/// data message, followed within the call by `depois`.
QString EnvelopeABRASF(const QString& secao, const QString& operacao, const QString& depois = {});

/// An ABRASF version 1 provider that takes the signed RPS in a signed batch, answers the batch with a receipt and
/// serves the situation and the notes of a batch.
inline const QString kProvedorDeLotes = ProvedorABRASF("RPS=1\nLote=1\n", "1.00",
                                                       R"([Schemas]
Validar=0
ServicoEnviar=nfse.xsd
ServicoEnviarSincrono=nfse.xsd
ServicoConSit=nfse.xsd
ServicoConLot=nfse.xsd
ServicoConRps=nfse.xsd
ServicoConNfse=nfse.xsd
[SoapAction]
Recepcionar=%NomeURL_HP%/recepcionarLoteRps
RecSincrono=%NomeURL_HP%/recepcionarLoteRpsSincrono
ConsSit=%NomeURL_HP%/consultarSituacaoLoteRps
ConsLote=%NomeURL_HP%/consultarLoteRps
ConsNFSeRps=%NomeURL_HP%/consultarNfsePorRps
ConsNFSe=%NomeURL_HP%/consultarNfse
)" + EnvelopeABRASF("Recepcionar", "recepcionarLoteRps") + R"([RecSincrono]
Texto1=<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ws="%NameSpace%">
Texto2=<soapenv:Body><ws:recepcionarLoteRpsSincrono>%DadosMsg%</ws:recepcionarLoteRpsSincrono></soapenv:Body>
Texto3=</soapenv:Envelope>
)" + EnvelopeABRASF("ConsSit", "consultarSituacao") + EnvelopeABRASF("ConsLote", "consultarLote") +
                                                           EnvelopeABRASF("ConsNFSeRps", "consultarNfsePorRps") +
                                                           EnvelopeABRASF("ConsNFSe", "consultarNfse"));

/// The same provider with the common model's cancellation, signed in its Pedido.
QString ProvedorComCancelamento();

/// A provider's answer: the document escaped in the `return` of a SOAP answer.
QByteArray Resposta(const QByteArray& documento);
/// The receipt of batch 15, received at 2026-03-09 15:00, with its protocol.
QByteArray Recibo(const QByteArray& protocolo, const QByteArray& mensagens = {});
/// The situation of batch 15.
QByteArray Situacao(const QByteArray& situacao, const QByteArray& mensagens = {});
/// The reader's example NFS-e of the common model, numbered `numero`, for the RPS `rps` of series A; with its
/// cancellation when `cancelada`.
QByteArray NFSe(const QByteArray& numero, const QByteArray& rps, bool cancelada = false);

/// EL's provider file, whose batch goes in a session of its own, as text: the namespace `nameSpace` (its schema's
/// folder, to which the schema's name is joined) and `assinar` as its [Assinar].
QString ProvedorEL(const QString& nameSpace, const QString& assinar = {});

/// A provider's file of docs/nfse, without its [URL_H] and [URL_P], for ProvedorDeTeste::Usar.
QString ProvedorDeExemplo(const QString& provedor);

/// An ABRASF version 2 provider's answer to a generation request: NFS-e 123 of verification code "K7Q2XW9P4"
/// (Id "nfse123"), holding the request's first RPS declaration, signature included, as it came.
QByteArray NFSeDaGeracao(const QByteArray& pedido);

/// The customer "A & B Ltda" of Araraquara, with the same address for delivery, as a row of `contato`, for the
/// service orders that tests issue.
Params ContatoTomador();

/// The issuer "Oficina Velvora Ltda" (CNPJ 11.222.333/0001-81, IM 12345), its web user and password, the time zone,
/// and `pastaIni` as the folder of the settings files: all but the certificate and the city.
void PrepararEmissor(nfse::TVEVaNFSe& componente, const QString& pastaIni);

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
    /// With VELVORA_NFSE_PEDIDOS naming a folder, writes there the bodies of the requests that the test sent, one
    /// file per test, so that the requests of every setup can be compared before and after a change.
    ~TesteComProvedor() override;

    void UsarProvedor(const QString& provedor, const QString& secoes) { provedor_.Usar(conf, provedor, secoes); }

    /// The body of the last request's SOAP envelope.
    QByteArray CorpoDoUltimoPedido() const;
    /// The message of the document error that the action raised; empty when it raised none.
    static std::string Falha(const std::function<void()>& acao);

    nfse::TVEVaNFSe componente{{pasta.Caminho(), relogio}};
    nfse::TConfiguracoesNFSe& conf = componente.Configuracoes;

private:
    ProvedorDeTeste provedor_{pasta, sefaz};
};

} // namespace velvora::test
