// Shorthands for the tests of every SPED-like file.
#pragma once

#include "sped/bloco.h"

namespace velvora::test {

/// The opening register, marked as having data.
template <class Abertura>
Abertura& Abrir(sped::TVEVaSPED& bloco)
{
    auto& abertura = bloco.New<Abertura>();
    abertura.IND_MOV = sped::TVEVaIndMov::imComDados;
    return abertura;
}

/// A new register, handed to `preencher`.
template <class T>
void Com(sped::TVEVaSPED& bloco, void (*preencher)(T&))
{
    preencher(bloco.New<T>());
}

/// The code of every value from the first to `ultimo`, each after a bar.
template <class Enumeracao>
QByteArray CodigosAte(Enumeracao ultimo)
{
    sped::TVEVaEscritorTXT escritor;
    escritor.Delimitador = "|";
    const sped::Geracao geracao(escritor, {}, {});
    sped::Linha linha(geracao);
    for (int i = 0; i <= static_cast<int>(ultimo); ++i)
        linha << static_cast<Enumeracao>(i);
    return linha.Bytes().toByteArray();
}

} // namespace velvora::test
