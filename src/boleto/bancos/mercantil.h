// Banco Mercantil (389): the slip and the CNAB 400 remittance. It reads no returns.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class TVEVaBancoMercantil final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoMercantil(const TVEVaBoleto& boleto);

    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;

private:
    /// The issuer's two-character modality, or "22".
    QString Modalidade() const;
    /// Agency, modality, portfolio, the six digits of the number and its check digit: 15 digits.
    QString NossoNumeroComposto(const TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
