// The file "Vendas Identificadas pelo CPF/CNPJ": a month's coupons totalled by buyer, in the records Z1 to Z9.
#pragma once

#include <QString>

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

// Writes it unsigned, whole or not at all, and throws every failure. A `cnpjCpf` without digits means every buyer.
void VendasIdentificadas(const Contexto& ctx, const QString& arquivo, const QString& cnpjCpf, int mes, int ano);

} // namespace velvora::fiscal
