// Bic: slips under Bradesco's number, and the CNAB 400 remittance of its own layout (320, "BICBANCO").
// It reads no returns.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class TVEVaBancoBic final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoBic(const TVEVaBoleto& boleto);

    /// Over the portfolio, the modality's last two digits, the issuer code and the number: "P" for a remainder of 1.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    /// The digit that the remittance writes after the number, over the modality and the number.
    QString CalcularDigitoVerificadorArquivo(const TVEVaTitulo& titulo) const;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// Its codes over the table that it shares with HSBC and Banco do Nordeste, which Bradesco-SICOOB's returns
    /// also give.
    static std::span<const Ocorrencia> OcorrenciasProprias();

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;
};

} // namespace velvora::boleto
