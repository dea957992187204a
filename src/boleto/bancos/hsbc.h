// HSBC (399): the slip of its registered ("CSB") and unregistered ("CNR") collection, the CNAB 400
// remittance of registered titles, and both returns.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoHSBC final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoHSBC(const TVEVaBoleto& boleto);

    /// 5 digits behind the convênio for "CSB", 13 for the others.
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const override;
    /// The three check characters of a "CNR" number: a digit, "4", and a digit over the sum of the number,
    /// the issuer's code and the due date.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// A registered title comes back as the convênio's five digits, its own five and the check digit, in a field
    /// of 11 or 13.
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;
    void LerRetorno240(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo, bool cnr) const;
    void LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

/// HSBC's two kinds of collection, by the title's portfolio: "CSB", "1" or "001" is the registered one,
/// "CNR", "2" or "002" the other.
bool CobrancaRegistradaHSBC(const QString& carteira);
bool CobrancaNaoRegistradaHSBC(const QString& carteira);

} // namespace velvora::boleto
