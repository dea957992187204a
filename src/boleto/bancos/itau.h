// Itaú (341): the slip, the CNAB 240 and CNAB 400 files, and their tables.
#pragma once

#include "boleto/banco_class.h"

namespace velvora::boleto {

// Plugs Itaú's rules into TVEVaBancoClass by overriding its virtual methods: the slip's fields,
// the records of a remittance in each layout and the reading of a return. The methods are const,
// so what a file gathers goes into the Remessa or Retorno passed in. The check digit serves the
// slip and the remittances alike.
class LinhaDeRetorno;

class TVEVaBancoItau final : public TVEVaBancoClass {
public:
    explicit TVEVaBancoItau(const TVEVaBoleto& boleto);

    QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const override;
    QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const override;
    QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const override;
    TVEVaTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) const override;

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
    // The private readers fill one title from one line; LerRetorno400 and LerRetorno240 pass them
    // on inside lambdas.
    void LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
    void LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const;
};

} // namespace velvora::boleto
