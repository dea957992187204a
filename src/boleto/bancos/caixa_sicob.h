// Caixa Econômica Federal (104) in its older collection, SICOB: the slip, the CNAB 400 and CNAB 240 files and
// their tables. The portfolios are texts, "CS", "CR", "SR" and "DE", and the nosso número takes a prefix by them.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaCaixaEconomicaSICOB final : public TVEVaBancoClass {
public:
    explicit TVEVaCaixaEconomicaSICOB(const TVEVaBoleto& boleto);

    QString LocalPagamento() const override;
    /// 15 digits for "SR" under an agreement that starts with 870, 10 for "CR", and any length otherwise.
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const override;
    /// The remainder of modulo 11 over the prefixed number, weights 9 to 2 from the right.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    /// A returned number has ten digits and its prefix, "82" or "9", which do not count.
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// The check digit of the issuer code, over the agency and eleven digits of the code or over its last eight.
    QString CalcularDVCedente(const TVEVaTitulo& titulo, bool usaAgencia) const;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;

    void GerarRegistroHeader240(Remessa& remessa) const override;
    void GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void GerarRegistroTrailler240(Remessa& remessa) const override;
    void LerRetorno240(Retorno& retorno) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    /// The digit of agency and issuer code together, with the code in 8 digits or in 12.
    QString CalcularDVAgenciaConta(bool usaAgencia) const;
    /// The number with its portfolio's prefix: ten characters, or fifteen for an electronic "SR" under 870.
    QString FormataNossoNumero(const TVEVaTitulo& titulo) const;
    /// Whether the issuer's agreement is one of 870, whose "SR" numbers have fifteen digits.
    bool Convenio870() const;
    /// The agency's last four digits, the eleven of the issuer code and its digit, as the files carry them.
    QString CodigoDoCedente() const;
    /// MontarCampoCodigoCedente, which no title changes.
    QString CampoCodigoCedente() const;
    /// CalcularDVCedente, which no title changes.
    QString DigitoDoCedente(bool usaAgencia) const;
    /// CalcularDVCedente(titulo, false), once a file: each CNAB 240 segment P carries it.
    QString DigitoDoCodigoDoCedente() const { return DigitoDoCedente(false); }
    /// CalcularDigitoVerificador, of a number that FormataNossoNumero gave.
    static QString DigitoDoFormatado(const QString& formatado);
};

} // namespace velvora::boleto
