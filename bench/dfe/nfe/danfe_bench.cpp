// The time to make a DANFE's PDF must grow no faster than its items.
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

const bench::Goal linear{"danfe.pdf", 11, DanfeDe(990), DanfeDe(99)};

} // namespace
} // namespace velvora::nfe
