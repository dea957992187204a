#include "sped/contribuicoes/bloco_i.h"

namespace velvora::sped::contribuicoes {

TBloco_I::TBloco_I(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroI001>}, "I990", Escrita::EmPassadas) {}

} // namespace velvora::sped::contribuicoes
