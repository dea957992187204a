// A product's prices, composition and satellite rows, read or changed one at a time.
// Every change to a product renews its record digest.
#pragma once

#include "shell/contexto.h"

namespace velvora {

/// The column TIPOPROD. A composed product's cost is that of its components.
enum class TipoDeProduto { Simples, Composto };

TipoDeProduto TipoProduto(const Contexto& ctx, int produto);
QString RetornaDescricaoProduto(const Contexto& ctx, int produto);
Currency PrecoCompraProduto(const Contexto& ctx, int produto);
/// Each component's quantity times its purchase price; 0 without components.
double CustoProdutoComposto(const Contexto& ctx, int produto);

/// Not rounded. Throws Recusa for a margin of 100% or more of the sale price, which no price can give.
double PrecoDeVenda(CalculoDePreco calculo, double margem, double custo);

/// Stores the cost and the sale price that it gives, to four decimals.
void AtualizaPrecoProduto(const Contexto& ctx, int produto, CalculoDePreco calculo, Currency margem, Currency custo);

enum class TipoDePreco { Compra, Venda };
void AtualizaPrecoCompraVenda(const Contexto& ctx, int produto, TipoDePreco tipo, Currency valor);
void AtualizaValorComposicao(const Contexto& ctx, int composto, int componente, Currency valor);

/// Recomputes sale prices from cost and margin, and the values of the compositions. A product whose margin gives
/// no price stays as it is: the others are saved, and then a Recusa names it.
enum class ProdutosARecalcular { Compostos, Todos };
void RecalculaPrecosVenda(const Contexto& ctx, ProdutosARecalcular escopo);

/// Records the last purchase from a supplier that the product already has.
void AtualizaProdutoFornecedor(const Contexto& ctx, int produto, int fornecedor, QDate data, double valor);

/// How a product is taxed when it goes to a state.
struct AliquotaDoProduto {
    QString uf;
    QString cst;
    QString cfop;
    double aliquota = 0;
    double reducaoBase = 0;
    QString csosn;
};
void InsereAliquotaProduto(const Contexto& ctx, int produto, const AliquotaDoProduto& aliquota);

int ProximoNumeroTamanho(const Contexto& ctx);

} // namespace velvora
