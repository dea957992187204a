// Checks Brazilian document numbers. The free functions check one value and answer the empty text
// when it is valid, else a message for the user; TVEVaValidador adds the options.
#pragma once

#include <QString>

#include <functional>

namespace velvora {

enum TVEVaValTipoDocto {
    docCPF,
    docCNPJ,
    docUF,
    docInscEst,
    docNumCheque,
    docPIS,
    docCEP,
    docCartaoCredito,
    docSuframa,
    docGTIN,
    docRenavam,
    docEmail,
    docCNH,
};

/// Points, slashes and dashes are ignored, and an empty document is invalid. The complement is the
/// state, for a state registration (required) or a postal code (optional).
QString ValidarDocumento(TVEVaValTipoDocto tipo, const QString& documento, const QString& complemento = {});
QString ValidarCPF(const QString& documento);
QString ValidarCNPJ(const QString& documento);
QString ValidarIE(const QString& inscricao, const QString& uf);

class TVEVaValidador {
public:
    TVEVaValTipoDocto TipoDocto = docCPF;
    QString Complemento;
    QString IgnorarChar = "./-";
    bool AjustarTamanho = false;     ///< fill a short number with zeros on the left
    bool PermiteVazio = false;       ///< an empty document passes
    bool ExibeDigitoCorreto = false; ///< a wrong digit's message tells the right one
    bool RaiseExcept = false;        ///< Validar throws in place of answering false
    std::function<void(const QString& mensagem)> OnMsgErro;

    /// A different document discards the last result.
    void SetDocumento(const QString& documento);
    const QString& Documento() const { return documento_; }

    bool Validar();
    QString Formatar() const;

    const QString& DoctoValidado() const { return doctoValidado_; }
    const QString& MsgErro() const { return msgErro_; }
    const QString& DigitoCalculado() const { return digitoCalculado_; }

private:
    QString DocumentoLimpo() const;

    QString documento_;
    QString doctoValidado_;
    QString msgErro_;
    QString digitoCalculado_;
};

} // namespace velvora
