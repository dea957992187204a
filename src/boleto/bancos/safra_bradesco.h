// Safra-Bradesco: Bradesco's slips, and the CNAB 400 remittance and return of Safra's layout under 422, "SAFRA".
#pragma once

#include "boleto/bancos/bradesco.h"

namespace velvora::boleto {

class TVEVaBancoSafraBradesco final : public TVEVaBancoBradesco {
public:
    explicit TVEVaBancoSafraBradesco(const TVEVaBoleto& boleto);

    TVEVaTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) const override;

    void GerarRegistroHeader400(Remessa& remessa) const override;
    void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const override;
    void LerRetorno400(Retorno& retorno) const override;
    void LerRetorno240(Retorno& retorno) const override;

protected:
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override;

private:
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
