// Bradesco (237): the slip, the CNAB 400 remittance, and the CNAB 400 and CNAB 240 returns.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

class LinhaDeRetorno;

class TVEVaBancoBradesco : public TVEVaBancoClass {
public:
    explicit TVEVaBancoBradesco(const TVEVaBoleto& boleto);

    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    TVEVaTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;
    void LerRetorno240(Retorno& retorno) const override;

protected:
    /// For a bank that prints Bradesco's slips and writes files of its own.
    TVEVaBancoBradesco(const TVEVaBoleto& boleto, const PerfilDoBanco& arquivos);

    QString MontarCampoLivre(const TVEVaTitulo& titulo) const override;
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    void LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
