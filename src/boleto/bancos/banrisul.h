// Banrisul (041): the slip, with the ASBACE key as its free field, and the CNAB 400 and CNAB 240 files.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBanrisul final : public TVEVaBancoClass {
public:
    explicit TVEVaBanrisul(const TVEVaBoleto& boleto);

    /// A return's nosso número carries the two digits of its key, which do not count.
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// Read by the text the return carries, so that "AA" and "A4" keep their own reasons.
    QString CodMotivoTextoToDescricao(TVEVaTipoOcorrencia tipo, const QString& motivo) const override;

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
    void LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    void LerMotivos(const LinhaDeRetorno& linha, int de, TVEVaTitulo& titulo) const;
    void LerSegmentoT(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    /// The days from the due date to a later `data`, in two digits; "00" without one. A count that does not fit
    /// stops the remittance.
    static QString DiasAposVencimento(const TVEVaTitulo& titulo, QDate data, const char* campo);

    /// The titles' amounts of the CNAB 400 remittance being written, for its trailer.
    mutable Currency total_ = 0;
};

} // namespace velvora::boleto
