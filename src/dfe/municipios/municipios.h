// The municipalities of the IBGE territorial division, compiled in. Names carry no diacritics and
// every word is capitalised ("Sao Joao Del Rei"), as the documents that quote them expect.
#pragma once

#include <QString>

#include <span>

namespace velvora::municipios {

struct Municipio {
    int codigo; ///< seven digits, the first two being the state's code
    const char* nome;

    QString UF() const;
};

/// All 5,565, in the order of their codes. The states themselves are in base/uf.h.
std::span<const Municipio> Municipios();

/// Null when no municipality has the code. No check digit is tested: nine real codes fail it.
const Municipio* BuscarMunicipio(int codigo);

/// "Boa Vista/RR", or empty. Also knows the three short codes that municipal providers use.
QString CodIBGEToNomeMunicipio(int codigo);

} // namespace velvora::municipios
