// One entry of the note list: a note's model with the XML that it was read from or turned into. A note is filled or
// read, then signed and validated, sent by the component, and at last stored, printed and mailed.
#pragma once

#include "dfe/documentos.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/escritor.h"

namespace velvora::nfe {

class TVEVaNFe;

class NotaFiscal : public DocumentoDFe {
public:
    /// The model starts with the component's model, version, environment and emission type.
    explicit NotaFiscal(TVEVaNFe& componente);

    TNFe NFe;
    OpcoesDoEscritor Opcoes;

    QString Alertas; ///< The writer's, from the last generation, one a line.
    QString ErroValidacao, ErroValidacaoCompleto, ErroRegrasdeNegocios;

    QString NumID() const override { return NFe.infNFe.Chave(); }
    QString Msg() const { return NFe.procNFe.xMotivo; }
    bool Confirmada() const;
    bool Processada() const;
    bool Cancelada() const;

    /// Replaces the model and the text. A text that cannot be read throws and changes neither.
    void LerXML(const QByteArray& xml);
    /// The same for a document that the gate has read.
    void LerXML(const DocumentoRecebido& documento);
    const QByteArray& GerarXML() override;
    /// Empty for a layout version that has no TXT form.
    QString GerarTXT();

    /// Writes the XML anew, signs it, gives an NFC-e its QR code, and stores the file when the settings ask for it.
    void Assinar() override;
    /// Holds the signed NFe element to its schema. Throws EVEVaNFeException.
    void Validar();
    /// On failure ErroValidacao says why. An unsigned note fails.
    bool VerificarAssinatura();
    /// On failure ErroRegrasdeNegocios lists the rejections to expect from the authority.
    bool ValidarRegrasdeNegocios();

    bool GravarTXT(const QString& NomeArquivo = {}, const QString& PathArquivo = {});

    void Imprimir() const;
    void ImprimirPDF() const;

private:
    friend class TNotasFiscais;

    enum class Forma { Xml, XmlETxt };
    TGerador Gerar(Forma forma);
    QString GerarTXTOuFalhar();
    void IncluirQRCode();
    QString CalcularPathArquivo() const override;
    /// The DANFE, when there is a print layout.
    void AnexarImpresso(net::Email& email) override;

    TVEVaNFe* componente_;
};

} // namespace velvora::nfe
