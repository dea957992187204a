// SICOOB (756): the slip, the CNAB 400 and CNAB 240 files and their tables.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoob final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoob(const TVEVaBoleto& boleto);

    /// Modulo 11 of the agency, the issuer code and the number, weighed 3, 1, 9 and 7 from the left.
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// The same codes in both layouts, read one way and written another.
    TVEVaTipoOcorrencia CodOcorrenciaToTipo(int codigo) const override;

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
    /// The number followed by its digit.
    QString NossoNumeroComDigito(const TVEVaTitulo& titulo) const;
    /// Adds a reason and its text under `tipo`.
    void AnotarMotivo(TVEVaTitulo& titulo, TVEVaTipoOcorrencia tipo, const QString& codigo) const;
};

} // namespace velvora::boleto
