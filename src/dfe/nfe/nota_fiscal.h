// One entry of the note list: a note's model with the XML that it was read from or turned into. A note is filled or
// read, then signed and validated, sent by the component, and at last stored, printed and mailed.
#pragma once

#include "dfe/net/mail.h"
#include "dfe/nfe/escritor.h"

class QIODevice;

namespace velvora::nfe {

class TVEVaNFe;

class NotaFiscal {
public:
    /// The model starts with the component's model, version, environment and emission type.
    explicit NotaFiscal(TVEVaNFe& componente);

    TNFe NFe;
    OpcoesDoEscritor Opcoes;
    QString NomeArq; ///< The file that the note was read from or stored in.

    QString Alertas; ///< The writer's, from the last generation, one a line.
    QString ErroValidacao, ErroValidacaoCompleto, ErroRegrasdeNegocios;

    /// The digits of the access key.
    QString NumID() const { return NFe.infNFe.Chave(); }
    QString Msg() const { return NFe.procNFe.xMotivo; }
    bool Confirmada() const;
    bool Processada() const;
    bool Cancelada() const;

    /// The last text generated or received, in UTF-8 under its declaration.
    const QByteArray& XMLOriginal() const { return xml_; }
    /// Replaces the text and leaves the model alone.
    void SetXMLOriginal(const QByteArray& xml);
    bool Assinada() const { return assinada_; }
    /// Signs the note first when it is not signed.
    const QByteArray& XMLAssinado();

    /// Replaces the model and the text. A text that cannot be read throws and changes neither.
    void LerXML(const QByteArray& xml);
    const QByteArray& GerarXML();
    /// Empty for a layout version that has no TXT form.
    QString GerarTXT();

    /// Writes the XML anew, signs it, gives an NFC-e its QR code, and stores the file when the settings ask for it.
    void Assinar();
    /// Holds the signed NFe element to its schema. Throws EVEVaNFeException.
    void Validar();
    /// On failure ErroValidacao says why. An unsigned note fails.
    bool VerificarAssinatura();
    /// On failure ErroRegrasdeNegocios lists the rejections to expect from the authority.
    bool ValidarRegrasdeNegocios();

    /// An empty name is the key and "-nfe.xml", an empty folder the configured one. A name's own folder wins.
    QString CalcularNomeArquivoCompleto(const QString& NomeArquivo = {}, const QString& PathArquivo = {}) const;
    /// Where signing and authorising store the note: NomeArq, unless that is empty or holds other notes too.
    QString ArquivoDeGravacao() const;

    bool GravarXML(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
    bool GravarTXT(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
    /// Writes at the position of an open device.
    bool GravarStream(QIODevice& destino);

    /// Adds the XML to the message's attachments and, when asked for and there is a print layout, the DANFE.
    void EnviarEmail(net::Email email, bool EnviaPDF = true);
    void Imprimir() const;
    void ImprimirPDF() const;

private:
    friend class TNotasFiscais;

    enum class Forma { Xml, XmlETxt };
    TGerador Gerar(Forma forma);
    const QByteArray& XMLOuGerado();
    QString GerarTXTOuFalhar();
    void IncluirQRCode();
    QString CalcularNomeArquivo() const;
    QString CalcularPathArquivo() const;
    QString ForaDoArquivoCompartilhado(const QString& caminho) const;

    TVEVaNFe* componente_;
    QByteArray xml_;
    bool assinada_ = false;
    QString arquivoCompartilhado_; ///< The file it came from, when other notes came from it too.
};

} // namespace velvora::nfe
