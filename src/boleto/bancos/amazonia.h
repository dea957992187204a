// Banco da Amazônia (003): its own slip and nosso número over Banco do Brasil's CNAB 240 and CNAB 400 files.
// With an agreement of up to four characters the nosso número has 16 digits, else 10.
#pragma once

#include "boleto/bancos/brasil.h"

namespace velvora::boleto {

class TVEVaBancoAmazonia final : public TVEVaBancoBrasil {
public:
    explicit TVEVaBancoAmazonia(const TVEVaBoleto& boleto);

    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const override;
    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;

protected:
    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

    bool TemNumeroLivre(const TVEVaTitulo& titulo) const override;
    QString NossoNumeroComposto(const TVEVaTitulo& titulo) const override;
    QString NossoNumero400(const TVEVaTitulo& titulo) const override;
    QString NossoNumero240(const TVEVaTitulo& titulo) const override;
    void LerNossoNumero240(const LinhaDeRetorno& segmentoT, TVEVaTitulo& titulo) const override;
    void LerNossoNumero400(const LinhaDeRetorno& detalhe, TVEVaTitulo& titulo) const override;

private:
    int TamanhoDoNumero() const;
};

} // namespace velvora::boleto
