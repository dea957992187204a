// Banco do Nordeste (004): the slip, with its operation code, the CNAB 400 remittance and return.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoNordeste final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoNordeste(const TVEVaBoleto& boleto);

    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCarteira(const TVEVaTitulo& titulo) const override;

    /// The two-character operation of a portfolio: "21" for "1" and "4", "41" for "2" and "5", "31" for "6",
    /// "51" for "I"; any other portfolio as it is.
    static QString CarteiraToTipoOperacao(const QString& carteira);
    /// The reason that a flag in a return's column, from 280 to 356, stands for; empty for any other column.
    static QString MotivoRejeicaoColuna(int coluna);

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    void LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
