// The time to make a DANFE's PDF must grow no faster than its items, and no text may cost more than the layout lets
// it be long.
#include "dfe/nfe/escritor.h"
#include "dfe/nfe/print/leiautes.h"
#include "report/export.h"
#include "support/goal.h"
#include "support/nfe/notas.h"

namespace velvora::nfe {
namespace {

bench::Side DanfeDe(int itens)
{
    return [itens](benchmark::State& state) {
        TNFe nota = test::NotaDeExemplo(itens);
        TNFeW(nota).GerarXml();
        const OpcoesDoDANFE comuns;
        const OpcoesDoRetrato retrato;
        for (auto _ : state)
            benchmark::DoNotOptimize(report::ToPdf(DesenharRetrato(DadosDoDANFE(nota, {comuns, retrato}))));
    };
}

/// A 50 MB infCpl and a name of 1 MB, against the same note with ordinary texts.
bench::Side DanfeComTextos(bool enormes)
{
    return [enormes](benchmark::State& state) {
        TNFe nota = test::NotaDeExemplo(1);
        TNFeW(nota).GerarXml();
        if (enormes) {
            nota.Emit.xNome = QString("Nome ").repeated(200'000);
            nota.InfAdic.infCpl = QString("Observação ").repeated(5'000'000);
        }
        const OpcoesDoDANFE comuns;
        const OpcoesDoRetrato retrato;
        for (auto _ : state)
            benchmark::DoNotOptimize(report::ToPdf(DesenharRetrato(DadosDoDANFE(nota, {comuns, retrato}))));
    };
}

const bench::GrowthGoal linear{"danfe.pdf", 11, DanfeDe(990), DanfeDe(99)};
const bench::Goal textos{"danfe.texts", 3, DanfeComTextos(true), DanfeComTextos(false)};

} // namespace
} // namespace velvora::nfe
