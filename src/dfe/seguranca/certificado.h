// A company's A1 certificate with its private key, opened from a PKCS#12 file. Copies share the same key.
#pragma once

#include "dfe/net/conexao.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

struct evp_pkey_st;
struct x509_st;

namespace velvora::dfe {

enum TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };

/// Throws for an algorithm that OpenSSL no longer has (MD2 and the first SHA).
QByteArray CalcularResumo(const QByteArray& dados, TSSLDgst algoritmo);

class Certificado {
public:
    /// Nothing when the password is wrong. Throws when the bytes are no PKCS#12 file or it holds no key.
    static std::optional<Certificado> TentarAbrir(const QByteArray& pfx, const QString& senha);

    /// Throws for a wrong password too.
    static Certificado Abrir(const QByteArray& pfx, const QString& senha);

    QString NumeroSerie() const; ///< Upper-case hexadecimal.
    QString RazaoSocial() const;
    QString CNPJ() const; ///< Empty in a person's certificate.
    QDateTime DataVenc() const;

    /// Ignores case, blanks, colons and leading zeros, in which tools differ.
    bool TemNumeroSerie(const QString& numero) const;

    QByteArray Der() const;
    net::IdentidadeTls IdentidadeTls() const;

    /// The RSA PKCS#1 v1.5 signature of the digest of `dados`.
    QByteArray Assinar(const QByteArray& dados, TSSLDgst algoritmo) const;

    evp_pkey_st* Chave() const { return chave_.get(); }

private:
    Certificado() = default;

    QString NomeComum() const;

    std::shared_ptr<x509_st> certificado_;
    std::shared_ptr<evp_pkey_st> chave_;
    std::vector<std::shared_ptr<x509_st>> cadeia_;
};

} // namespace velvora::dfe
