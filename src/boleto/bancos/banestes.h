// Banestes (021): the slip, with the ASBACE key as its free field, and the CNAB 400 files.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoBanestes final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoBanestes(const TVEVaBoleto& boleto);

    /// The two digits of the nosso número.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;

    /// Nosso número, account, kind of collection and bank, with two digits of their own: 25 digits.
    QString CalcularCampoASBACE(const TVEVaTitulo& titulo) const;
    /// The key of the last bar code, as the slip prints it: in groups of four.
    QString ASBACE() const;
    void SetASBACE(const QString& chave) { asbace_ = chave; }

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;

    mutable QString asbace_;
};

} // namespace velvora::boleto
