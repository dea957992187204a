// The monthly stock closing of the current company: what each product had at the end of a month.
// A month is two digits and a year four, as the table `fechamento_est` keeps them.
#pragma once

#include "base/prompts.h"
#include "data/row.h"

#include <QDate>
#include <QHash>

#include <vector>

namespace velvora {

struct Contexto;

// Whether the company has any closing at all.
bool VerificaFechamentoInicial(const Contexto& ctx);
// Whether that month has closing rows. Refuses when there is no initial closing.
bool VerificaFechamentoAnterior(const Contexto& ctx, const QString& mes, const QString& ano);

// The first closing, from which the others are counted: every product with its own stock figure.
void GravaFechamentoInicial(const Contexto& ctx, const QString& mes, const QString& ano,
                            const Progresso& progresso = SemProgresso);
void GravaFechamentoProd(const Contexto& ctx, int idProduto, const QString& mes, const QString& ano, double quantidade);

struct PedidoDeFechamento {
    QDate inicio;
    QDate fim;
    // With neither, every active product.
    std::optional<int> grupo = {};
    std::optional<int> produto = {};
    bool gravarFechamento = true;
    bool gravarNoProduto = false; // as the company's present stock
};

class FechamentoDeEstoque {
public:
    // Refuses a period that is not one whole month, or the present one, a month whose predecessor is open, and
    // products that are all closed already.
    FechamentoDeEstoque(const Contexto& ctx, const PedidoDeFechamento& pedido);

    bool TemProdutos() const { return !produtos_.empty(); }

    // Closes the products that have no row for the month: previous closing + purchases - sales. All or nothing.
    void Executa(const Progresso& progresso = SemProgresso) const;

private:
    void ConferePeriodo() const;
    void EscolheProdutos();
    // A stock row's key and the digest that it takes with its closing quantity.
    struct EstoqueNovo {
        Value id;
        QString resumo;
    };
    QHash<int, EstoqueNovo> EstoquesNovos(const QHash<int, double>& quantidades) const;

    const Contexto& ctx_;
    PedidoDeFechamento pedido_;
    std::vector<int> produtos_;
};

} // namespace velvora
