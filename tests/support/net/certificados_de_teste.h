// A throw-away certificate authority and the certificates that it issues, made while the test runs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

struct evp_pkey_st;
struct x509_st;

namespace velvora::test {

struct PedidoDeCertificado {
    QString Nome = "POSTO EXEMPLO LTDA";
    QString CNPJ = "11222333000181"; ///< Goes into the ICP-Brasil extension only.
    QString Senha = "segredo";
    long NumeroSerie = 0x1A2B3C;
    int DiasDeValidade = 365; ///< Negative for a certificate that has expired.
    bool CifraAntiga = false; ///< RC2-40 and 3DES, as most A1 files still come.
};

struct ParDeChaves {
    std::shared_ptr<x509_st> Certificado;
    std::shared_ptr<evp_pkey_st> Chave;

    QByteArray CertificadoPem() const;
    QByteArray ChavePem() const;
};

class AutoridadeDeTeste {
public:
    AutoridadeDeTeste();

    /// The authority that the loopback servers use unless given another.
    static const AutoridadeDeTeste& Padrao();

    /// A PEM file with the authority's certificate, for a client to trust.
    QString ArquivoCA() const;

    /// For "localhost" and 127.0.0.1.
    ParDeChaves EmitirParaServidor() const;

    /// A company's RSA certificate, bare or as the bytes of a PKCS#12 file.
    ParDeChaves EmitirParaEmpresa(const PedidoDeCertificado& pedido = {}) const;
    QByteArray EmitirPfx(const PedidoDeCertificado& pedido = {}) const;

private:
    ParDeChaves raiz_;
    QTemporaryDir pasta_;
};

} // namespace velvora::test
