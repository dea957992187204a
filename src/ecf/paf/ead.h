// The EAD line that ends every PAF-ECF text file: "EAD" and the RSA signature, in hexadecimal, of the
// MD5 of all that comes before it. Also the digests, keys and key files that go with it.
#pragma once

#include "ecf/paf/ead_erro.h"

#include <QStringList>

#include <functional>

class QIODevice;

namespace velvora::ecf {

class ChaveRsa;

enum TVEVaEADDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
enum TVEVaEADDgstOutput { outHexa, outBase64, outBinary };

/// What is to be digested or signed: bytes, lines as a text file holds them, or a whole stream.
struct ConteudoEAD {
    ConteudoEAD(QByteArray dados) : bytes(std::move(dados)) {}
    ConteudoEAD(const char* dados) : bytes(dados) {}
    ConteudoEAD(const QStringList& linhas);
    ConteudoEAD(QIODevice& fluxo);

    QByteArray bytes;
};

class TVEVaEAD {
public:
    /// PEM, or the XML form for the public key.
    std::function<QByteArray()> OnGetChavePrivada;
    std::function<QByteArray()> OnGetChavePublica;
    std::function<void(qint64 PosByte, qint64 TotalSize)> OnProgress;
    /// The key that signs when OnGetChavePrivada gives none. It is made on first use, readable by its owner only.
    QString ArquivoChavePadrao;

    static QString About();
    static QString OpenSSL_Version();
    int BufferSize() const { return bufferSize_; }
    void SetBufferSize(int bytes) { bufferSize_ = std::max(bytes, 1024); }

    struct Chaves {
        QByteArray publica;
        QByteArray privada;
    };
    struct ModuloeExpoente {
        QByteArray Modulo;
        QByteArray Expoente;
    };

    static Chaves GerarChaves();
    QByteArray CalcularChavePublica() const;
    ModuloeExpoente CalcularModuloeExpoente() const;
    /// The public key as the tax authority's validation program reads it.
    QByteArray GerarXMLeECFc(const QString& NomeSwHouse) const;
    /// Writes it to a file named after the software house, and gives the file's path.
    QString GerarXMLeECFc(const QString& NomeSwHouse, const QString& Diretorio) const;
    static QByteArray ConverteXMLeECFcParaOpenSSL(const QString& ArquivoXML);

    QByteArray CalcularHash(const ConteudoEAD& conteudo, TVEVaEADDgst digest, TVEVaEADDgstOutput saida = outHexa) const;
    QByteArray CalcularHashArquivo(const QString& arquivo, TVEVaEADDgst digest,
                                   TVEVaEADDgstOutput saida = outHexa) const;
    QByteArray CalcularAssinatura(const ConteudoEAD& conteudo, TVEVaEADDgst digest,
                                  TVEVaEADDgstOutput saida = outHexa) const;
    QByteArray CalcularAssinaturaArquivo(const QString& arquivo, TVEVaEADDgst digest,
                                         TVEVaEADDgstOutput saida = outHexa) const;
    /// The signature alone, without the "EAD" in front.
    QByteArray CalcularEAD(const ConteudoEAD& conteudo) const;
    QByteArray CalcularEADArquivo(const QString& arquivo) const;
    QString MD5FromFile(const QString& arquivo) const;
    QString MD5FromString(const QString& texto) const;

    /// Appends the EAD line, after a line break if the file lacks one, and gives that line. After a failure the
    /// file is as it was.
    QByteArray AssinarArquivoComEAD(const QString& arquivo, bool RemoveEADSeExistir = false) const;

    /// The EAD line at the end with the line breaks after it; empty when there is none.
    static QByteArray LeEAD(const ConteudoEAD& conteudo);
    static QByteArray LeEADArquivo(const QString& arquivo);
    /// Cuts off, and gives, what LeEAD finds.
    static QByteArray RemoveEAD(QByteArray& conteudo);
    static QByteArray RemoveEADArquivo(const QString& arquivo);

    /// These raise unless the signature is good. Without `EAD` it is taken from the end of the content.
    void VerificarEAD(const ConteudoEAD& conteudo, const QByteArray& EAD = {}) const;
    /// The last line is the EAD.
    void VerificarEAD(const QStringList& linhas) const;
    void VerificarEADArquivo(const QString& arquivo) const;

private:
    ChaveRsa ChavePrivada() const;
    ChaveRsa ChavePublica() const;

    int bufferSize_ = 32768;
};

} // namespace velvora::ecf
