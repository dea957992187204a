#include "support/net/certificados_de_teste.h"

#include <QFile>
#include <QUuid>

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace velvora::test {
namespace {

using Chave = std::shared_ptr<EVP_PKEY>;

void Exigir(bool certo, const char* passo)
{
    if (!certo)
        throw std::runtime_error(std::string("test certificate: ") + passo);
}

Chave ChaveEliptica()
{
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free};
}

/// Drawing an RSA key is slow, so every company certificate of a test run shares one.
Chave ChaveRsa()
{
    static const Chave chave(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048}), &EVP_PKEY_free);
    return chave;
}

template <class Escrita>
QByteArray Capturar(Escrita escrever)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> memoria(BIO_new(BIO_s_mem()), &BIO_free);
    Exigir(escrever(memoria.get()) == 1, "serialise");
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(memoria.get(), &dados);
    return {dados, tamanho};
}

struct Modelo {
    QString nome;
    long serie;
    int dias;
    int extensao;
    QByteArray valorDaExtensao;
};

/// Self-signed when there is no issuer.
ParDeChaves Emitir(const Modelo& modelo, const Chave& chave, const ParDeChaves* emissor)
{
    constexpr long kDia = 24L * 60 * 60;
    const ParDeChaves par{{X509_new(), &X509_free}, chave};
    const ParDeChaves& assinante = emissor ? *emissor : par;
    X509* certificado = par.Certificado.get();

    X509_set_version(certificado, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificado), modelo.serie);
    X509_gmtime_adj(X509_getm_notBefore(certificado), -1000 * kDia);
    X509_gmtime_adj(X509_getm_notAfter(certificado), modelo.dias * kDia);
    X509_set_pubkey(certificado, chave.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificado), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(modelo.nome.toUtf8().constData()), -1, -1, 0);
    X509_set_issuer_name(certificado, X509_get_subject_name(assinante.Certificado.get()));

    X509_EXTENSION* extensao =
        X509V3_EXT_conf_nid(nullptr, nullptr, modelo.extensao, modelo.valorDaExtensao.constData());
    Exigir(extensao != nullptr, "extension");
    X509_add_ext(certificado, extensao, -1);
    X509_EXTENSION_free(extensao);

    Exigir(X509_sign(certificado, assinante.Chave.get(), EVP_sha256()) > 0, "sign");
    return par;
}

} // namespace

QByteArray ParDeChaves::CertificadoPem() const
{
    return Capturar([&](BIO* destino) { return PEM_write_bio_X509(destino, Certificado.get()); });
}

QByteArray ParDeChaves::ChavePem() const
{
    return Capturar([&](BIO* destino) {
        return PEM_write_bio_PrivateKey(destino, Chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

AutoridadeDeTeste::AutoridadeDeTeste()
    : raiz_(Emitir({"AC de teste " + QUuid::createUuid().toString(QUuid::Id128), 1, 3650, NID_basic_constraints,
                    "critical,CA:TRUE"},
                   ChaveEliptica(), nullptr))
{
    QFile arquivo(ArquivoCA());
    Exigir(arquivo.open(QIODevice::WriteOnly) && arquivo.write(raiz_.CertificadoPem()) > 0, "write the CA file");
}

const AutoridadeDeTeste& AutoridadeDeTeste::Padrao()
{
    static const AutoridadeDeTeste autoridade;
    return autoridade;
}

QString AutoridadeDeTeste::ArquivoCA() const
{
    return pasta_.filePath("ca.pem");
}

ParDeChaves AutoridadeDeTeste::EmitirParaServidor() const
{
    return Emitir({"localhost", 2, 365, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}, ChaveEliptica(), &raiz_);
}

ParDeChaves AutoridadeDeTeste::EmitirParaEmpresa(const PedidoDeCertificado& pedido) const
{
    // The responsible person's data come first in real certificates, and are digits too.
    const QByteArray nomes = "otherName:2.16.76.1.3.4;OCTETSTRING:0101198052998224725,"
                             "otherName:2.16.76.1.3.3;OCTETSTRING:" +
                             pedido.CNPJ.toLatin1();
    return Emitir({pedido.Nome, pedido.NumeroSerie, pedido.DiasDeValidade, NID_subject_alt_name, nomes}, ChaveRsa(),
                  &raiz_);
}

QByteArray AutoridadeDeTeste::EmitirPfx(const PedidoDeCertificado& pedido) const
{
    // A context of its own: the code under test must load the old ciphers by itself.
    const std::unique_ptr<OSSL_LIB_CTX, decltype(&OSSL_LIB_CTX_free)> contexto(OSSL_LIB_CTX_new(), &OSSL_LIB_CTX_free);
    using Provedor = std::unique_ptr<OSSL_PROVIDER, decltype(&OSSL_PROVIDER_unload)>;
    const Provedor atual(OSSL_PROVIDER_load(contexto.get(), "default"), &OSSL_PROVIDER_unload);
    const Provedor antigo(OSSL_PROVIDER_load(contexto.get(), "legacy"), &OSSL_PROVIDER_unload);

    const ParDeChaves par = EmitirParaEmpresa(pedido);
    STACK_OF(X509)* cadeia = sk_X509_new_null();
    sk_X509_push(cadeia, raiz_.Certificado.get());
    const std::unique_ptr<PKCS12, decltype(&PKCS12_free)> pfx(
        PKCS12_create_ex(pedido.Senha.toUtf8().constData(), "teste", par.Chave.get(), par.Certificado.get(), cadeia,
                         pedido.CifraAntiga ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0,
                         pedido.CifraAntiga ? NID_pbe_WithSHA1And40BitRC2_CBC : 0, 0, 0, 0, contexto.get(), nullptr),
        &PKCS12_free);
    sk_X509_free(cadeia);
    Exigir(pfx != nullptr, "PKCS#12");
    return Capturar([&](BIO* destino) { return i2d_PKCS12_bio(destino, pfx.get()); });
}

} // namespace velvora::test
