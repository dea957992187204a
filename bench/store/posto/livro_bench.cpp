// The fuel book of a month must not grow with the station's age: a month at a station with a year behind it, against
// the same month at a station that opened with it.
#include "report/export.h"
#include "shell/rotinas/posto.h"
#include "store/posto/print/livro_lmc.h"
#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"

namespace velvora::posto {
namespace {

constexpr int bicos = 4;
constexpr int abastecimentosPorDia = 120; // on each nozzle
constexpr double litros = 20;
const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};

// One fuel in one tank, with four nozzles busy from the first day of `meses` months before March 2024 to its end, and
// a purchase of 10,000 litres every morning.
class Posto : public test::InstalacaoDeTeste {
public:
    explicit Posto(int mesesAntes)
    {
        CriarEmpresa();
        Transaction transacao(db);
        db.Insert("produtos", {{"ID", 1}, {"DESCRICAO", "GASOLINA COMUM"}, {"UNIDADE", "LT"}, {"COMBUSTIVEL", "S"}});
        const int tanque =
            db.Insert("tanques_abastec",
                      {{"TANQUE_NUMERO", 1}, {"ID_PRODUTO", 1}, {"CAPACIDADE", 30'000}, {"ESTOQUE_INICIAL", 15'000}});
        const int bomba = db.Insert("bombas_abastec", {{"BOMBA_NUMERO", 1}});
        for (int bico = 1; bico <= bicos; ++bico)
            db.Insert("bicos_abastec",
                      {{"BICO_CONCENTRADOR", QString("0%1").arg(bico)}, {"ID_TANQUE", tanque}, {"ID_BOMBA", bomba}});
        const QDate primeiro = marco.inicio.addMonths(-mesesAntes);
        const int dias = int(primeiro.daysTo(marco.fim)) + 1;
        for (int dia = 0; dia < dias; ++dia) {
            const int compra = db.Insert(
                "compras",
                {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"NOTA", dia + 1}, {"DATA_COMPRA", primeiro.addDays(dia)}});
            db.Insert("compras_itens", {{"IDCOMPRA", compra}, {"IDPRODUTO", 1}, {"QUANTIDADE", 10'000}});
        }
        transacao.Commit();
        // In the client library's own words: ours would take the block's variables for parameters.
        bench::BareStatement(db.Settings().path, QString(R"(
            execute block as
                declare bico integer = 1;
                declare dia integer;
                declare vez integer;
                declare encerrante double precision;
            begin
                while (bico <= %1) do begin
                    dia = 0;
                    encerrante = 0;
                    while (dia < %2) do begin
                        vez = 0;
                        while (vez < %3) do begin
                            encerrante = encerrante + %4;
                            insert into abastecimentos (id, num_bico, id_bico, idproduto, descricao, data, hora,
                                data_abast, hora_abastec, encerrante, litros, status_abastec)
                            values (gen_id(abastecimentos_id, 1), '0' || :bico, :bico, 1, 'GASOLINA COMUM', dateadd(:dia day to date '%5'),
                                dateadd(:vez * 5 minute to timestamp '%5 06:00'),
                                dateadd(:dia day to date '%5'), dateadd(:vez * 5 minute to timestamp '%5 06:00'),
                                :encerrante, %4, %6);
                            vez = vez + 1;
                        end
                        dia = dia + 1;
                    end
                    bico = bico + 1;
                end
            end)")
                                                     .arg(bicos)
                                                     .arg(dias)
                                                     .arg(abastecimentosPorDia)
                                                     .arg(litros)
                                                     .arg(primeiro.toString(Qt::ISODate))
                                                     .arg(int(StatusAbastecimento::EmitidoCF))
                                                     .toUtf8()
                                                     .constData())
            .Run();
    }
};

template <int mesesAntes>
void Livro(benchmark::State& state)
{
    static Posto posto(mesesAntes);
    for (auto _ : state)
        benchmark::DoNotOptimize(report::ToPdf(LivroLMC(posto.ctx, marco)));
}

const bench::Goal livro{"fuel.book", 1.5, Livro<12>, Livro<0>};

} // namespace
} // namespace velvora::posto
