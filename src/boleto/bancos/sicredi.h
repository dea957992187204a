// Sicredi (748): the slip, the remittance's file name, the CNAB 400 and CNAB 240 files and their tables.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoSicredi final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoSicredi(const TVEVaBoleto& boleto);

    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    /// The year of the document, "/", the generation byte, the sequence's five digits, "-" and the digit.
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    /// A returned title comes back with its year and generation byte, and in CNAB 400 with its digit.
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString CodMotivoTextoToDescricao(TVEVaTipoOcorrencia tipo, const QString& motivo) const override;
    /// The issuer code's first five characters, the month and the day, and one of ten extensions.
    QString CalcularNomeArquivoRemessa() const override;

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
    /// The nine digits of the printed nosso número.
    QString NossoNumeroCompleto(const TVEVaTitulo& titulo) const;
    void LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    /// Adds a reason and its text by the layout's table.
    void AnotarMotivo(TVEVaTitulo& titulo, const QString& codigo, const QString& procurado) const;
};

} // namespace velvora::boleto
