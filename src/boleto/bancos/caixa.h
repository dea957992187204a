// Caixa Econômica Federal (104), registered collection: the slip, the CNAB 240 remittance and the CNAB 240
// and CNAB 400 returns. The nosso número has 17 digits: two that say whether the title is registered and who
// issues it, and the title's fifteen.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

/// What both of Caixa's collections print: the service lines, and where to pay.
inline constexpr char orientacoesDaCaixa[] =
    "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
    "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
    "Ouvidoria: 0800 725 7474\r\n"
    "     caixa.gov.br      ";
inline constexpr char localDePagamentoDaCaixa[] = "Preferencialmente nas Casas Lotéricas até o valor limite";

class TVEVaCaixaEconomica final : public TVEVaBancoClass {
public:
    explicit TVEVaCaixaEconomica(const TVEVaBoleto& boleto);

    QString LocalPagamento() const override;
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    /// The check digit of the issuer code.
    QString CalcularDVCedente(const TVEVaTitulo& titulo) const;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// Where a title was paid: "Casa Lotérica", "Agências CAIXA" ...; empty for any other code.
    static QString CodigoLiquidacao_Descricao(int codigo);

    void GerarRegistroHeader240(Remessa& remessa) const override;
    void GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void GerarRegistroTrailler240(Remessa& remessa) const override;
    void LerRetorno240(Retorno& retorno) const override;
    void LerRetorno400(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    /// The two digits of portfolio and issuer, and the title's fifteen.
    QString NossoNumeroComposto(const TVEVaTitulo& titulo) const;
    /// The issuer code's six digits, as bar code, digit and files carry them.
    QString CodigoDoCedente() const;

    void LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    void LerSegmentoW(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
