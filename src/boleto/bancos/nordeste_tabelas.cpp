// Banco do Nordeste's return occurrences, which are those that it shares with HSBC, and the reasons that
// Bradesco's returns give.
#include "boleto/bancos/motivos_bradesco.h"
#include "boleto/bancos/nordeste.h"

namespace velvora::boleto {

const TabelasDeRetorno* TVEVaBancoNordeste::Tabelas(TVEVaLayoutRemessa) const
{
    static const TabelasDeRetorno tabelas{.ocorrencias = OcorrenciasDoEstiloBradesco(),
                                          .motivos = MotivosDoEstiloBradesco(),
                                          .naoListado = motivoNaoListadoDoEstiloBradesco};
    return &tabelas;
}

} // namespace velvora::boleto
