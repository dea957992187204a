/*
 * Both searches run through one constant table, and a miss gives a value that no row holds: 0 or
 * an empty text.
 */
#include "base/uf.h"

namespace velvora {
namespace {

// A row must keep its place by abbreviation, not by name, for Ufs hands the table out as it
// stands: "MS" comes before "MT", though "Mato Grosso" sorts before "Mato Grosso do Sul".
constexpr Uf ufs[] = {
    {"AC", 12, "Acre"},
    {"AL", 27, "Alagoas"},
    {"AM", 13, "Amazonas"},
    {"AP", 16, "Amapá"},
    {"BA", 29, "Bahia"},
    {"CE", 23, "Ceará"},
    {"DF", 53, "Distrito Federal"},
    {"ES", 32, "Espírito Santo"},
    {"GO", 52, "Goiás"},
    {"MA", 21, "Maranhão"},
    {"MG", 31, "Minas Gerais"},
    {"MS", 50, "Mato Grosso do Sul"},
    {"MT", 51, "Mato Grosso"},
    {"PA", 15, "Pará"},
    {"PB", 25, "Paraíba"},
    {"PE", 26, "Pernambuco"},
    {"PI", 22, "Piauí"},
    {"PR", 41, "Paraná"},
    {"RJ", 33, "Rio de Janeiro"},
    {"RN", 24, "Rio Grande do Norte"},
    {"RO", 11, "Rondônia"},
    {"RR", 14, "Roraima"},
    {"RS", 43, "Rio Grande do Sul"},
    {"SC", 42, "Santa Catarina"},
    {"SE", 28, "Sergipe"},
    {"SP", 35, "São Paulo"},
    {"TO", 17, "Tocantins"},
};

} // namespace

std::span<const Uf> Ufs()
{
    // The span points into static storage, so callers may keep it.
    return ufs;
}

int CodigoUF(QStringView sigla)
{
    for (const Uf& uf : ufs)
        if (sigla == QLatin1String(uf.sigla))
            return uf.codigo;
    return 0;
}

QString SiglaUF(int codigo)
{
    for (const Uf& uf : ufs)
        if (uf.codigo == codigo)
            return uf.sigla;
    return {};
}

} // namespace velvora
