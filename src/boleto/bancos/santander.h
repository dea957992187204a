// Santander (033): the slip, the CNAB 400 and CNAB 240 files and their tables.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoSantander final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoSantander(const TVEVaBoleto& boleto);

    /// Modulo 11 of the number, weights 2 to 9 from the right.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    /// A return carries the number with its digit, whole in CNAB 240 and its last seven digits in CNAB 400.
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// The portfolios "4", "5" and "6" print as the bank names them: "102", "101" and "201".
    QString MontarCampoCarteira(const TVEVaTitulo& titulo) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void GerarRegistroTrailler400(Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;

    void GerarRegistroHeader240(Remessa& remessa) const override;
    void GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void GerarRegistroTrailler240(Remessa& remessa) const override;
    void LerRetorno240(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    void LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;

    /// The titles' amounts of the CNAB 400 remittance being written, for its trailer.
    mutable Currency total_ = 0;
};

} // namespace velvora::boleto
