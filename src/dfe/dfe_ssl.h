// A document component's certificate, and all that is done with it: signing, checking and posting.
// The certificate is opened when first needed, and again when its settings change.
#pragma once

#include "dfe/configuracoes.h"
#include "dfe/entorno.h"
#include "dfe/seguranca/assinatura_xml.h"

namespace velvora::dfe {

enum TSSLHashOutput { outHexa, outBase64, outBinary };

/// Shows a list and gives the position picked; nothing when the user cancels.
using EscolherCertificado = std::function<std::optional<qsizetype>(const QStringList& descricoes)>;

struct Familia;

class TDFeSSL {
public:
    TDFeSSL(TCertificadosConf& certificados, const TWebServicesConf& webServices, const Entorno& entorno);

    bool TemCertificado() const;
    /// Throws when none is configured or it cannot be opened.
    const Certificado& CarregarCertificado();

    /// Lets the user pick from the certificates' folder, and makes the choice the configured certificate.
    /// Gives its serial number, or an empty text when the user cancels.
    QString SelecionarCertificado(const EscolherCertificado& escolher);

    /// Empty when no certificate is configured.
    QString GetCertCNPJ();
    /// Throws unless the document belongs to the certificate's company or to one of its branches.
    void ValidarCNPJCertificado(const QString& CNPJDocumento);
    /// Throws when the check is on and the configured certificate has expired.
    void VerificarValidade();

    QByteArray Assinar(const QByteArray& ConteudoXML, const AlvoDaAssinatura& alvo);
    Veredito VerificarAssinatura(const QByteArray& ConteudoXML, const QByteArray& infElement) const;
    Veredito Validar(const QByteArray& ConteudoXML, const QString& ArqSchema);
    /// The verdict on the family's document that `xml` is, from the tree that signing it left, without parsing it
    /// again; nothing when it is not that text or not just that document.
    std::optional<Veredito> ValidarRecemAssinado(const QByteArray& xml, const Familia& familia,
                                                 const QString& ArqSchema);

    enum class Hash { Simples, Assinado };
    QByteArray CalcHash(const QByteArray& dados, TSSLDgst Digest, TSSLHashOutput ModoSaida, Hash hash = Hash::Simples);

    /// Posts and gives the answer; a failure throws net::ErroDeRede. An empty MIME type stands for SOAP 1.2.
    QByteArray Enviar(const QByteArray& envelope, const QString& URL, const QString& MimeType,
                      const QString& SoapAction);

    bool UseCertificateHTTP = true;

    /// The prefixed namespace declarations (` xmlns:a="..."`) that the document signed will have in scope where it
    /// travels, as markup inside an envelope: the signature is made under them, as its receiver canonicalises it.
    QByteArray NameSpacesEmVolta;

    /// May give the signed text itself, which is then used as it is.
    std::function<std::optional<QByteArray>(const QByteArray& xml, const AlvoDaAssinatura&)> OnAntesDeAssinar;

private:
    QString PastaDosCertificados() const;
    Certificado AbrirOConfigurado() const;
    net::OpcoesDeConexao OpcoesDeConexao();

    TCertificadosConf& certificados_;
    const TWebServicesConf& webServices_;
    const Entorno& entorno_;
    std::optional<Certificado> certificado_;
    TCertificadosConf abertoCom_;
    ValidadorDeSchemas schemas_;
};

} // namespace velvora::dfe
