/*
 * Builds block F and decides whether F205 applies, which depends on data held in block 0.
 */
#include "sped/contribuicoes/bloco_f.h"

#include "sped/contribuicoes/bloco_0.h"

namespace velvora::sped::contribuicoes {

TBloco_F::TBloco_F(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroF001>}, "F990") {}

bool TRegistroF205::Vigente(const Geracao& geracao)
{
    // Only the exclusively cumulative regime rules F205 out. Registers 0001 and 0110 must be
    // filled before this is asked.
    return geracao.Acima<TRegistro0001>().Registro0110->COD_INC_TRIB != TVEVaCodIncTrib::codEscrOpIncCumulativo;
}

} // namespace velvora::sped::contribuicoes
