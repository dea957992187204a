/*
 * Answers lookups by IBGE code over a table compiled in and sorted by that code, so the search is
 * binary and the pointers and spans handed out stay valid for the whole run.
 */
#include "dfe/municipios/municipios.h"

#include "base/uf.h"

#include <algorithm>

namespace velvora::municipios {
namespace {

constexpr Municipio tabela[] = {
#include "dfe/municipios/tabela_ibge.inc"
};
static_assert(std::ranges::is_sorted(tabela, {}, &Municipio::codigo));

constexpr std::pair<int, const char*> codigosCurtos[] = {
    {25300, "Goiânia/GO"},
    {33800, "Aparecida de Goiânia/GO"},
    {530020, "Brazlandia/DF"},
};

} // namespace

QString Municipio::UF() const
{
    // The division keeps the first two of seven digits: 5300108 gives 53.
    return SiglaUF(codigo / 100'000);
}

std::span<const Municipio> Municipios()
{
    return tabela;
}

const Municipio* BuscarMunicipio(int codigo)
{
    const auto* linha = std::ranges::lower_bound(tabela, codigo, {}, &Municipio::codigo);
    // A code that falls in a gap lands on its next neighbour, so equality must still be tested.
    return linha != std::end(tabela) && linha->codigo == codigo ? linha : nullptr;
}

QString CodIBGEToNomeMunicipio(int codigo)
{
    if (const Municipio* municipio = BuscarMunicipio(codigo))
        return QString(municipio->nome) + "/" + municipio->UF();
    for (const auto& [curto, texto] : codigosCurtos) {
        if (curto == codigo)
            return texto;
    }
    return {};
}

} // namespace velvora::municipios
