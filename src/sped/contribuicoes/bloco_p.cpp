/*
 * Builds block P and keeps the block 0 that decides its inclusion.
 */
#include "sped/contribuicoes/bloco_p.h"

namespace velvora::sped::contribuicoes {

TBloco_P::TBloco_P(ArquivoSped& arquivo, const TVEVaSPED& bloco0)
    : TVEVaSPED(arquivo, {&tipoDe<TRegistroP001>}, "P990"), bloco0_(bloco0)
{
}

} // namespace velvora::sped::contribuicoes
