// One entry of the CT-e list: a CT-e's model with the XML that it was read from or turned into. A CT-e built here is
// filled, signed and validated, then sent by the component; a received one is read, checked, stored and printed, and
// keeps the bytes that its issuer signed.
#pragma once

#include "dfe/cte/escritor.h"
#include "dfe/documentos.h"

namespace velvora::cte {

class TVEVaCTe;

class Conhecimento : public DocumentoDFe {
public:
    /// The model starts with the component's model, layout, environment and emission type.
    explicit Conhecimento(TVEVaCTe& componente);

    TCTe CTe;
    OpcoesDoEscritor Opcoes;

    QString Alertas; ///< The writer's, from the last generation, one a line.
    QString ErroValidacao, ErroValidacaoCompleto, ErroRegrasdeNegocios;

    QString NumID() const override { return CTe.infCTe.Chave(); }
    QString Msg() const { return CTe.procCTe.xMotivo; }
    bool Confirmado() const;
    bool Processado() const;
    bool Cancelado() const;

    /// Replaces the model and the text, which is kept as it came. A text that cannot be read throws and changes
    /// neither.
    void LerXML(const QByteArray& xml);
    /// The same for a document that the gate has read.
    void LerXML(const DocumentoRecebido& documento);
    /// Writes the text anew from the model, and with it the key (Id, cCT, cDV).
    const QByteArray& GerarXML() override;
    /// A signed CT-e keeps the text and the key that it came with, and the writer only gives its alerts; any other
    /// is written anew.
    void Regenerar() override;

    /// Writes the XML anew, signs it, and stores the file when the settings ask for it.
    void Assinar() override;
    /// Holds the transport mode's group and the signed document to their schemas. Throws EVEVaCTeException.
    void Validar();
    /// Signs first when the CT-e is not signed. On failure ErroValidacao says why.
    bool VerificarAssinatura();
    /// On failure ErroRegrasdeNegocios lists the rejections to expect from the authority.
    bool ValidarRegrasdeNegocios();

    void Imprimir() const;
    void ImprimirPDF() const;

private:
    /// Runs the writer on `cte` and keeps its alerts.
    TGerador Gerar(TCTe& cte);
    [[noreturn]] void FalharNaValidacao(const QString& motivo, const Veredito& veredito);
    QString CalcularPathArquivo() const override;
    /// The DACTE, when there is a print layout.
    void AnexarImpresso(net::Email& email) override;

    TVEVaCTe* componente_;
};

} // namespace velvora::cte
