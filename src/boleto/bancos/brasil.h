// Banco do Brasil (001): slip, CNAB 240 and CNAB 400. Nearly everything depends on the length of
// the issuer's agreement number (convênio), which is the prefix of the full nosso número.
//
// A bank that writes and reads the very same files derives from it with its own profile, which gives
// the files their bank number and name, and overrides the nosso número's choices below.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;
class Registro;

/// Banco do Brasil's return tables, which a bank that writes its files may group under its own occurrences.
struct TabelasDoBrasil {
    std::span<const Ocorrencia> ocorrencias240, ocorrencias400;
    std::span<const Motivo> baixas, baixas240, recusas400, tarifas240, liquidacoes400, entradas, transferencias400;
};
const TabelasDoBrasil& TabelasDoBancoDoBrasil();

/// A positive numeric portfolio as the two digits that the files carry, raising when it has more; any other text as it
/// is.
QString CarteiraDosArquivos(const QString& carteira);
/// The portfolios whose titles the bank numbers itself.
bool CarteiraNumeradaPeloBanco(const QString& carteira);

class TVEVaBancoBrasil : public TVEVaBancoClass {
public:
    explicit TVEVaBancoBrasil(const TVEVaBoleto& boleto);

    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const override;
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;

    void GerarRegistroHeader240(Remessa& remessa) const override;
    void GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void GerarRegistroTrailler240(Remessa& remessa) const override;
    void LerRetorno240(Retorno& retorno) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;

protected:
    TVEVaBancoBrasil(const TVEVaBoleto& boleto, const PerfilDoBanco& perfil);

    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

    QString Convenio() const;
    /// How many of a composed number's 11 digits are the title's own, for agreements of up to six.
    int DigitosDaSequencia() const;
    /// Whether the title has 17 digits of the issuer's choice, with no prefix.
    virtual bool TemNumeroLivre(const TVEVaTitulo& titulo) const;
    /// The nosso número as slip and files carry it, before its check digit.
    virtual QString NossoNumeroComposto(const TVEVaTitulo& titulo) const;
    /// The CNAB 400 detail's nosso número: from position 63, eleven digits and the check digit, for
    /// agreements of up to six digits; from 64, seventeen digits, for the longer.
    virtual QString NossoNumero400(const TVEVaTitulo& titulo) const;
    /// Segment P, 38 to 57: the printed nosso número without its hyphen, or zeros where the bank numbers.
    virtual QString NossoNumero240(const TVEVaTitulo& titulo) const;
    /// Where each layout's return has the number that the remittance wrote.
    virtual void LerNossoNumero240(const LinhaDeRetorno& segmentoT, TVEVaTitulo& titulo) const;
    virtual void LerNossoNumero400(const LinhaDeRetorno& detalhe, TVEVaTitulo& titulo) const;

private:
    bool TemDigito(const TVEVaTitulo& titulo) const;
    /// CalcularDigitoVerificador, of a nosso número already composed.
    static QString DigitoDoComposto(const QString& composto);
    void LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;

    Registro IdentificarTitulo400(const TVEVaTitulo& titulo, const Remessa& remessa) const;
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
