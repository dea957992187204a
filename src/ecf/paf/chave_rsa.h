// An RSA key as the EAD signature uses it: read from PEM or from the tax authority's XML form.
// Every failure raises EVEVaEADException.
#pragma once

#include <QByteArray>

#include <memory>

struct evp_pkey_st;

namespace velvora::ecf {

class ChaveRsa {
public:
    /// 1024 bits, the size that fits the EAD line, with exponent 65537.
    static ChaveRsa Gerar();
    /// A text with "<modulo>" in it is the XML form; any other is PEM.
    static ChaveRsa LerPrivada(const QByteArray& texto);
    static ChaveRsa LerPublica(const QByteArray& texto);
    static ChaveRsa LerXml(const QByteArray& xml);

    /// PKCS #1, unencrypted.
    QByteArray PemPrivada() const;
    /// SubjectPublicKeyInfo.
    QByteArray PemPublica() const;
    /// In upper-case hexadecimal.
    QByteArray Modulo() const;
    QByteArray Expoente() const;

    /// PKCS #1 version 1.5 over a digest made by `algoritmo`.
    QByteArray Assinar(const char* algoritmo, const QByteArray& resumo) const;
    /// The block inside a signature, padding and all; empty when the signature does not suit this key.
    QByteArray Abrir(const QByteArray& assinatura) const;

private:
    ChaveRsa(evp_pkey_st* chave, const char* erroSeNula);
    QByteArray Parametro(const char* nome) const;

    std::shared_ptr<evp_pkey_st> chave_;
};

} // namespace velvora::ecf
