// BRB (070): the slip, whose free field is an ASBACE key, and the CNAB 400 remittance and return.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoBRB final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoBRB(const TVEVaBoleto& boleto);

    /// The 25 digits: agency, account and its digit, the issuer's modality, the last six digits of the nosso
    /// número, the bank and the two check digits. Raises while the issuer has no modality.
    QString MontarChaveASBACE(const TVEVaTitulo& titulo) const;

    /// A return carries the nosso número as the slip prints it, from the modality to the key's digits.
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;

    /// A header of 39 characters and a record for each title; no trailer.
    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void GerarRegistroTrailler400(Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    void LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
