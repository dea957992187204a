// The Sintegra writer must stay linear where it matches and sorts: vehicles to items, coupon items to their day.
#include "sped/sintegra/sintegra.h"
#include "support/goal.h"

#include <QTemporaryDir>

namespace velvora::sped::sintegra {
namespace {

bench::Side Escrever(int itens)
{
    return [itens](benchmark::State& state) {
        const QTemporaryDir pasta;
        for (auto _ : state) {
            // The making of the records counts, as the user waits for it too.
            TVEVaSintegra sintegra;
            sintegra.FileName = pasta.filePath("sintegra.txt");
            for (int i = 0; i < itens; ++i) {
                const QString numero = QString::number(itens - i);
                const QDate dia = QDate(2017, 1, 1).addDays(i / 20);
                sintegra.Registros54.push_back({.Numero = numero, .NumeroItem = 1, .Valor = i});
                sintegra.Registros56.push_back({.Numero = numero, .NumeroItem = 1});
                if (i % 20 == 0)
                    sintegra.Registros60M.push_back({.Emissao = dia, .NumSerie = "EC01", .ModeloDoc = "2D"});
                sintegra.Registros60I.push_back({.Emissao = dia, .NumSerie = "EC01", .Codigo = numero, .Valor = i});
                sintegra.Registros75.Add({.Codigo = numero, .Descricao = "Pão de açúcar"});
            }
            sintegra.GeraArquivo();
        }
    };
}

const bench::Goal escrever{"sintegra.write", 11, Escrever(20'000), Escrever(2'000)};

} // namespace
} // namespace velvora::sped::sintegra
