// Banco Cecred (085): the slip, the CNAB 400 remittance, and the CNAB 400 and CNAB 240 returns.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoCecred final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoCecred(const TVEVaBoleto& boleto);

    /// Seventeen digits: the account with its digit in eight, and the title's number in nine, of which it may not
    /// have more.
    QString MontarNossoNumeroCompleto(const TVEVaTitulo& titulo) const;

    /// 17, which returns carry; raises while the issuer has no account.
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const override;
    /// Weights 9 down to 2 over the seventeen digits: the remainder, or "1" for 10.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    /// Returns carry the seventeen digits, of which the title's own are the last nine.
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    /// A record "7" and a record "5", of the fine.
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;
    void LerRetorno240(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    /// The account with its digit in eight digits, with which every nosso número of the issuer starts.
    QString ContaDoNossoNumero() const;
    /// MontarNossoNumeroCompleto, with the account as ContaDoNossoNumero gives it.
    static QString NossoNumeroCompleto(const QString& conta, const TVEVaTitulo& titulo);
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    void LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
