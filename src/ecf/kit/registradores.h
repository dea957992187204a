// Register reads as table rows. `Origem` is whatever tells the driver where a value is found:
//
//     struct Consulta { const char* comando; int campo; };
//     constexpr Registrador<Dado, Consulta> dados[] = {{Dado::NumCupom, {"0907", 0}}, {Dado::NumCRZ, {"0907", 1}}};
//
//     QString Driver::LerDado(Dado dado)
//     {
//         const Consulta* consulta = OrigemDe(dados, dado);
//         return consulta ? Consultar(*consulta).Texto() : TVEVaECFClass::LerDado(dado);
//     }
#pragma once

#include "ecf/leituras.h"

namespace velvora::ecf {

template <typename Leitura, typename Origem>
struct Registrador {
    Leitura leitura;
    Origem origem;
};

/// Null when the table has no row for it.
template <typename Leitura, typename Origem, std::size_t linhas>
constexpr const Origem* OrigemDe(const Registrador<Leitura, Origem> (&tabela)[linhas], Leitura leitura)
{
    for (const auto& linha : tabela)
        if (linha.leitura == leitura)
            return &linha.origem;
    return nullptr;
}

} // namespace velvora::ecf
