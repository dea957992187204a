// A supplier's note of 990 items, from its supplier and bar codes to the purchase written: its cost must not grow with
// the catalogue.
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/nfe/notas.h"

namespace velvora {
namespace {

constexpr int itens = 990;
constexpr qint64 primeiroCodigo = 7'891'000'000'000;

// A contact for every ten products, the note's supplier the last of them.
class Loja : public test::InstalacaoDeTeste {
public:
    // Product id has the bar code primeiroCodigo + id, which Nota relies on to name products that
    // exist.
    explicit Loja(int produtos) : produtos_(produtos)
    {
        CriarEmpresa();
        Transaction transacao(db);
        for (int id = 1; id <= produtos; ++id) {
            db.Execute("insert into produtos (id, descricao, unidade, ean13, preco_venda) "
                       "values (:id, :nome, 'UN', :codigo, 12.9)",
                       {{"id", id}, {"nome", QString("PRODUTO Nº %1").arg(id)}, {"codigo", primeiroCodigo + id}});
            if (id % 10 == 0)
                db.Execute("insert into contato (id, nome, cnpj_cpf) values (:id, 'FORNECEDOR', :documento)",
                           {{"id", id / 10}, {"documento", QString::number(10'000'000'000'000 + id)}});
        }
        // The last contact takes the CNPJ that Importa looks up. With 10'000 products it is
        // contact 1'000, the number that Importa expects back.
        db.Execute("update contato set cnpj_cpf = '11.222.333/0001-81' where id = :id", {{"id", produtos / 10}});
        transacao.Commit();
    }

    // Its items name products spread over the whole catalogue.
    nfe::TNFe Nota() const
    {
        nfe::TNFe nota = test::NotaDeExemplo(itens);
        // Item 0 names product 1 and item 989 the last product. Between them the division rounds
        // down: with 10'000 products, item 1 adds 9'999 / 989 = 10 and names product 11.
        for (int i = 0; i < itens; ++i)
            nota.Det[i].Prod.cEAN = QString::number(primeiroCodigo + 1 + qint64(i) * (produtos_ - 1) / (itens - 1));
        return nota;
    }

private:
    int produtos_;
};

template <int produtos>
void Importa(benchmark::State& state)
{
    // One shop for each catalogue size, filled on the first call and outside the timed loop.
    static Loja loja(produtos);
    const nfe::TNFe nota = loja.Nota();
    for (auto _ : state) {
        Compras compras(loja.ctx);
        const int fornecedor = ContatoDoDocumento(loja.db, nota.Emit.CNPJCPF);
        std::vector<int> escolhidos;
        for (const nfe::TDet& item : nota.Det)
            escolhidos.push_back(ProdutoDoItem(loja.db, item));
        // A product left at 0 counts as not found, so a lookup that fails cannot pass for a fast
        // one.
        if (fornecedor != produtos / 10 || std::ranges::count(escolhidos, 0) > 0)
            state.SkipWithError("the supplier or a product was not found");
        ImportaNota(compras, nota, fornecedor, escolhidos);
        // Each round must start without the last one's purchase. The count reads the items' table
        // so that the engine clears away deleted rows here, untimed.
        state.PauseTiming();
        loja.db.Execute("delete from compras");
        loja.db.Scalar("select count(*) from compras_itens");
        state.ResumeTiming();
    }
}

// The note keeps its 990 items while the catalogue grows tenfold, so time near the 1.5 would come
// from the catalogue.
const bench::GrowthGoal importacao{"purchase.import", 1.5, Importa<100'000>, Importa<10'000>};

} // namespace
} // namespace velvora
