// The sample shop at work. To add to its business, write a step in a file of its own, declare it here and list it in
// mes_de_negocios.cpp.
#pragma once

#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

#include <map>
#include <random>

namespace velvora::amostra {

// The rows of CriaAmostra.
inline constexpr int classificacaoDeVenda = 1, classificacaoDeOrcamento = 2, classificacaoDeCompra = 3;
inline constexpr int aVista = 1, emTresVezes = 2;
inline constexpr int gerente = 3;

struct Mercadoria {
    int produto;
    double quantidade;
};

// A cash desk's fiscal printer. The two count alike, so their coupons share COOs.
struct Impressora {
    QString caixa;
    QString serie;
    int coo = 1000; // the counters, as last used
    int ccf = 500;
    int crz = 100;
    int cooInicial = 1001;
    Currency grandeTotal = 50'000;
    std::map<QString, Currency> totalizadores = {}; // since the last reduction Z
};

struct Loja {
    // From 0 to `quantos` - 1.
    int Sorteia(size_t quantos) { return int(sorteio() % quantos); }
    int UmDe(const std::vector<int>& ids) { return ids[Sorteia(ids.size())]; }
    QDate Hoje() const { return ctx.relogio.DataAtual(); }
    // From 0.
    int DiaDoPeriodo() const { return int(primeiroDia.daysTo(Hoje())); }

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

    // Only in the fiscal month.
    Impressora balcao{"001", "EC010000000000000001"};
    Impressora pista{"002", "EC010000000000000002"};
    int classificacaoDeCupom = 0;
    int classificacaoDeNFCe = 0;
    std::vector<int> produtosDoBalcao{};
    std::vector<int> combustiveis{};
    int distribuidora = 0;
    int notasManuais = 0;
};

// ---- What the steps share.
void LancaCompra(Loja& loja, int idFornecedor, int nota, const std::vector<Mercadoria>& mercadorias);
// Finalises the open order as an authorised NF-e or NFC-e.
void FaturaPedido(Loja& loja);
// Opens an order as the printer's next coupon. FechaCupom pays it and adds it to the printer's totalizers.
void AbreCupom(Loja& loja, Impressora& impressora);
void FechaCupom(Loja& loja, Impressora& impressora);
// A series D1 note. Answers its number.
QString EmiteNotaManual(Loja& loja, const std::vector<Mercadoria>& mercadorias);

// ---- Once, before the first day.
// What trading needs beyond CriaAmostra: the order defaults, the accountant, a user, a customer and a supplier in
// other states, products under substitution, with a reduced base, exempt and with IPI, and every product's state rates.
void CompletaCadastros(Loja& loja);
// The two cash desks, the technical data, a product at a second rate and an open restaurant table.
void InstalaFrenteDeLoja(Loja& loja);
// Two fuels in two tanks, behind two pumps with three nozzles.
void InstalaPosto(Loja& loja);

// ---- Every day.
void AbreCaixa(Loja& loja);
void CompraMercadorias(Loja& loja);
void Vende(Loja& loja);
void PrestaServicos(Loja& loja);
void QuitaContasVencidas(Loja& loja);
void FechaCaixa(Loja& loja);
// And in the fiscal month:
void VendeNoBalcao(Loja& loja);
void CompraCombustiveis(Loja& loja);
void Abastece(Loja& loja);
void EmiteReducoesZ(Loja& loja);

} // namespace velvora::amostra
