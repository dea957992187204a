// Bradesco-SICOOB: SICOOB's slips under Bradesco's number, and the CNAB 400 remittance and return of
// Bradesco's layout under 756, "BANCOOB".
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoBradescoSICOOB final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoBradescoSICOOB(const TVEVaBoleto& boleto);

    /// Eleven digits: the document's year in two, the convênio in three and the nosso número.
    QString MontarNossoNumeroBase(const TVEVaTitulo& titulo) const;
    /// Over "9" and the base, weights 2 to 7: "P" for a remainder of 1.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    /// CalcularDigitoVerificador, of a base that MontarNossoNumeroBase gave.
    static QString DigitoDaBase(const QString& base);
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
