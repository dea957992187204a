#include "ecf/tipos.h"

namespace velvora::ecf {

QString NomeDoEstado(TVEVaECFEstado estado)
{
    constexpr const char* nomes[] = {"estNaoInicializada", "estDesconhecido", "estLivre",     "estVenda",
                                     "estPagamento",       "estRelatorio",    "estBloqueada", "estRequerZ",
                                     "estRequerX",         "estNaoFiscal"};
    return nomes[estado];
}

} // namespace velvora::ecf
