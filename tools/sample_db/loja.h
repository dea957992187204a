// The sample shop at work. To add to its business, write a step in a file of its own, declare it here and list it in
// mes_de_negocios.cpp.
#pragma once

#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

#include <random>

namespace velvora::amostra {

// The rows of CriaAmostra.
inline constexpr int classificacaoDeVenda = 1, classificacaoDeOrcamento = 2, classificacaoDeCompra = 3;
inline constexpr int aVista = 1, emTresVezes = 2;
inline constexpr int gerente = 3;

struct Loja {
    // From 0 to `quantos` - 1.
    int Sorteia(size_t quantos) { return int(sorteio() % quantos); }
    int UmDe(const std::vector<int>& ids) { return ids[Sorteia(ids.size())]; }
    QDate Hoje() const { return ctx.relogio.DataAtual(); }

    Contexto& ctx; // its clock shows the day being traded
    TDmViduDad& dados;
    QDate primeiroDia;
    QDate ultimoDia;
    int pedidos; // over the whole period

    std::vector<int> vendedores{1, 2};
    std::vector<int> clientes{1, 2, 3};
    std::vector<int> fornecedores{4};
    std::vector<int> produtos{1, 2, 3, 4, 5, 6};
    int classificacaoDeDav = 0;
    int emSeteDias = 0; // a payment form
    std::minstd_rand sorteio{};
};

// ---- Once, before the first day.
// What trading needs beyond CriaAmostra: the order defaults, the accountant, a user, a customer and a supplier in
// other states, products under substitution, with a reduced base, exempt and with IPI, and every product's state rates.
void CompletaCadastros(Loja& loja);

// ---- Every day.
void AbreCaixa(Loja& loja);
void CompraMercadorias(Loja& loja);
void Vende(Loja& loja);
void PrestaServicos(Loja& loja);
void QuitaContasVencidas(Loja& loja);
void FechaCaixa(Loja& loja);

} // namespace velvora::amostra
