// The fuel book of a month at a station with years behind it, each month's stock closed, against what the book cannot
// do without: the month's fuellings and purchases, and what each tank held at the end of the month before, read
// through the client library alone; and against the same book at a station a tenth as old, since what a month's
// book costs must not grow with the station's age.
#include "report/export.h"
#include "shell/rotinas/posto.h"
#include "store/posto/movimento_de_combustivel.h"
#include "store/posto/print/livro_lmc.h"
#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace velvora::posto {
namespace {

constexpr int bicos = 4;
constexpr int abastecimentosPorDia = 120; // on each nozzle
constexpr double litros = 20;
const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};

// One fuel in one tank, with four nozzles busy from the first day of `meses` months before March 2024 to its end, and
// a purchase of 10,000 litres every morning. The stock of every month before March is closed, and the book of each
// month has been made, so that the book keeps what the tank held at the end of February.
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

        Transaction fechamentos(db);
        for (QDate mes = primeiro; mes < marco.inicio; mes = mes.addMonths(1))
            db.Insert("fechamento_est", {{"MES", QString("%1").arg(mes.month(), 2, 10, QChar('0'))},
                                         {"ANO", QString::number(mes.year())},
                                         {"ID_PRODUTO", 1},
                                         {"QUANTIDADE", 0},
                                         {"IDEMPRESA", 1}});
        fechamentos.Commit();
        RetornaMovCombustivel(db, marco, 1);
    }
};

constexpr int anos = 5;

template <int meses>
Posto& Estacao()
{
    static Posto posto(meses);
    return posto;
}

template <int meses>
void Livro(benchmark::State& state)
{
    Posto& posto = Estacao<meses>();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::ToPdf(LivroLMC(posto.ctx, marco)));
}

/// What the floor reads: the stock at the month's opening and the litres sold in it.
struct Resumo {
    double abertura = 0;
    double vendas = 0;
};

/// The tank's stock kept at the end of February, the month's purchases by day and each nozzle's fuellings of the
/// month in the order of their totalizer.
void LivroDireto(benchmark::State& state)
{
    Posto& posto = Estacao<anos * 12>();
    const QByteArray inicio = marco.inicio.toString(Qt::ISODate).toUtf8();
    const QByteArray depois = marco.fim.addDays(1).toString(Qt::ISODate).toUtf8();
    const int afericao = int(StatusAbastecimento::Afericao);
    bench::BareStatement guardado(posto.db.Settings().path, R"(
        select first 1 e.estoque from estoque_tanques e
        where e.id_tanque = 1 and e.idempresa = 1 and e.dia < ?
          and exists (select 1 from fechamento_est f where f.id = e.id_fechamento)
        order by e.id_tanque desc, e.idempresa desc, e.dia desc)");
    bench::BareStatement entradas(guardado, R"(
        select cast(c.data_compra as date), sum(i.quantidade) from compras_itens i join compras c on c.id = i.idcompra
        where i.idproduto = 1 and i.cancelado = 'N' and c.data_compra >= ? and c.data_compra < ? and c.idempresa = 1
          and c.confirmada = 'S' and c.cancelado = 'N'
        group by 1)");
    bench::BareStatement doMes(guardado, R"(
        select data_abast, encerrante, litros, status_abastec from abastecimentos
        where num_bico = ? and data_abast >= ? and data_abast < ?
        order by data_abast, hora_abastec, encerrante)");
    const auto ler = [&] {
        Resumo resumo;
        guardado.Run({inicio}, [&] { resumo.abertura = *guardado.Number(0); });
        entradas.Run({inicio, depois});
        for (int bico = 1; bico <= bicos; ++bico) {
            const QByteArray numero = QString("0%1").arg(bico).toUtf8();
            doMes.Run({numero, inicio, depois}, [&] {
                if (*doMes.Number(3) != afericao)
                    resumo.vendas += *doMes.Number(2);
            });
        }
        return resumo;
    };

    // Before it is timed, the floor's rows are checked against the book's movement, day by day: the fuel's opening,
    // entries, sales and closing, and each nozzle's last totalizer and sales. The floor's day numbers are the
    // engine's.
    static const bool mesmo = [&] {
        const auto mililitros = [](double litros) { return std::llround(litros * 1000); };
        QStringList nossos, dele;
        for (const MovimentoDoCombustivel& dia : RetornaMovCombustivel(posto.db, marco, 1)) {
            QString linha = QString("%1 %2 %3 %4 %5")
                                .arg(QDate(1858, 11, 17).daysTo(dia.DATA_EMISSAO))
                                .arg(mililitros(dia.EST_ABERTURA))
                                .arg(mililitros(dia.VOL_ENTRADA))
                                .arg(mililitros(dia.VOL_SAIDA))
                                .arg(mililitros(dia.EST_ESCRITURAL));
            for (const MovimentoDoTanque& tanque : dia.tanques)
                for (const MovimentoDoBico& bico : tanque.bicos)
                    linha += QString(" %1:%2:%3")
                                 .arg(bico.NUM_BICO)
                                 .arg(mililitros(bico.VAL_FECHA))
                                 .arg(mililitros(bico.VOL_VENDAS));
            nossos << linha;
        }

        const Resumo resumo = ler();
        // What was kept is what the whole history gives.
        bench::BareStatement historia(guardado, R"(
            select (select estoque_inicial from tanques_abastec where id = 1)
                 + (select sum(i.quantidade) from compras_itens i join compras c on c.id = i.idcompra
                    where i.idproduto = 1 and c.data_compra < ? and c.confirmada = 'S')
                 - (select sum(litros) from abastecimentos where data_abast < ? and status_abastec <> ?)
            from rdb$database)");
        double daHistoria = 0;
        historia.Run({inicio, inicio, afericao}, [&] { daHistoria = *historia.Number(0); });
        if (mililitros(daHistoria) != mililitros(resumo.abertura)) {
            std::fprintf(stderr, "kept at the end of February: %.3f; the history gives %.3f\n", resumo.abertura,
                         daHistoria);
            return false;
        }
        std::map<qint64, double> entradasDoDia, vendasDoDia;
        std::map<qint64, QString> bicosDoDia;
        entradas.Run({inicio, depois}, [&] { entradasDoDia[qint64(*entradas.Number(0))] += *entradas.Number(1); });
        for (int bico = 1; bico <= bicos; ++bico) {
            const QByteArray numero = QString("0%1").arg(bico).toUtf8();
            std::map<qint64, std::pair<double, double>> doBico; // the last totalizer and the sales
            doMes.Run({numero, inicio, depois}, [&] {
                auto& [fecha, vendas] = doBico[qint64(*doMes.Number(0))];
                fecha = *doMes.Number(1);
                if (*doMes.Number(3) != afericao)
                    vendas += *doMes.Number(2);
            });
            for (const auto& [dia, valores] : doBico) {
                bicosDoDia[dia] += QString(" %1:%2:%3")
                                       .arg(QString(numero))
                                       .arg(mililitros(valores.first))
                                       .arg(mililitros(valores.second));
                vendasDoDia[dia] += valores.second;
            }
        }
        double estoque = resumo.abertura;
        for (const auto& [dia, bicosDele] : bicosDoDia) {
            const double abertura = std::exchange(estoque, estoque + entradasDoDia[dia] - vendasDoDia[dia]);
            dele << QString("%1 %2 %3 %4 %5")
                            .arg(dia)
                            .arg(mililitros(abertura))
                            .arg(mililitros(entradasDoDia[dia]))
                            .arg(mililitros(vendasDoDia[dia]))
                            .arg(mililitros(estoque)) +
                        bicosDele;
        }
        if (nossos != dele && !nossos.isEmpty() && !dele.isEmpty())
            std::fprintf(stderr, "the book's first day: %s\nthe floor's: %s\n", qPrintable(nossos.front()),
                         qPrintable(dele.front()));
        return !nossos.isEmpty() && nossos == dele;
    }();
    if (!mesmo)
        return state.SkipWithError("the client library does not read the book's movement");

    for (auto _ : state)
        benchmark::DoNotOptimize(ler());
}

const bench::Goal livro{"fuel.book", 1.5, Livro<anos * 12>, LivroDireto};
const bench::GrowthGoal idade{"fuel.book.growth", 1.5, Livro<anos * 12>, Livro<anos * 12 / 10>};

} // namespace
} // namespace velvora::posto
