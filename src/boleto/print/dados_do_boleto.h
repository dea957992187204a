// The texts of one slip that take the bank or a rule to form, worked out once for all its parts.
#pragma once

#include "boleto/titulo.h"

#include <QImage>

namespace velvora::boleto {

struct DadosDoBoleto {
    /// Raises when the bank cannot form the title's bar code.
    DadosDoBoleto(const TVEVaBoleto& boleto, const TVEVaTitulo& titulo, const QImage& logo);

    const TVEVaTitulo& titulo;
    QImage logo;
    QString banco; ///< "001-9"
    QString codigoBarras, linhaDigitavel;
    QString beneficiario; ///< name and tax number
    QString enderecoDoBeneficiario;
    QString codigoDoBeneficiario, nossoNumero, carteira;
    QString vencimento, dataDoDocumento, processamento, hoje;
    QString valor, aceite;
    QString instrucoes, orientacoes;
    QString enderecoDoPagador, inscricaoDoPagador;
    QString avalista; ///< name, tax number and address, or nothing
};

/// A CPF or CNPJ kept as bare digits, and a CEP of eight digits, in their printed forms; anything else as it is.
QString DocumentoImpresso(const QString& inscricao);
QString CepImpresso(const QString& cep);

} // namespace velvora::boleto
