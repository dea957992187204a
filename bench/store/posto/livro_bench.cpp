// The fuel book of a month at a station with years behind it, each month's stock closed, against what the book cannot
// do without: the month's fuellings and purchases, and what each tank held at the end of the month before, read
// through the client library alone, and the same pages painted with bare Qt; and against the same book at a station
// a tenth as old, since what a month's book costs must not grow with the station's age.
#include "report/export.h"
#include "shell/rotinas/posto.h"
#include "store/posto/movimento_de_combustivel.h"
#include "store/posto/print/livro_lmc.h"
#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/texto_do_pdf.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>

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

namespace cores {
constexpr QColor kAccent{0x1f, 0x3a, 0x5f}, kQuiet{0x50, 0x56, 0x5e}, kRule{0xb4, 0xbb, 0xc4}, kShade{0xdf, 0xe6, 0xef},
    kStripe{0xf4, 0xf6, 0xf9};
} // namespace cores

/// A day of the book as the floor works it out: the fuel's stock, purchases and sales, and each nozzle's totalizers,
/// gaugings and sales, in the order of their numbers.
struct BicoDoDia {
    QByteArray numero;
    double abre = 0;
    double fecha = 0;
    double afericoes = 0;
    double vendas = 0;
};

struct DiaDoLivro {
    qint64 dia = 0; // the engine's day number
    double abertura = 0;
    double entradas = 0;
    double vendas = 0;
    std::vector<BicoDoDia> bicos = {};

    double Disponivel() const { return abertura + entradas; }
    double Fechamento() const { return abertura + entradas - vendas; }
};

/// The same pages as ours, painted with bare Qt: the title, the period and the company at the top of each page, the
/// fuel's caption and the column titles, a striped line for each day with its nozzles' titles and lines under it, the
/// period's total, and the page's number at its foot. Every measure is in millimetres.
class PaginasDoLivro {
public:
    struct Cabecalho {
        QString titulo, periodo, empresa, endereco, emitido, combustivel;
    };

    PaginasDoLivro(const Cabecalho& cabecalho, const std::vector<DiaDoLivro>& dias) : cabecalho_(cabecalho), dias_(dias)
    {
    }

    QByteArray Pdf()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(cabecalho_.titulo);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins({});
        mm_ = pdf.resolution() / 25.4;
        const int paginas = Paginas();
        QPainter pintor(&pdf);
        pintor_ = &pintor;
        int pagina = 1;
        double y = AbrePagina(pagina, paginas, false);
        double recebido = 0, vendido = 0;
        bool listrado = false;
        for (const DiaDoLivro& dia : dias_) {
            if (y + AlturaDoDia() > fundo) {
                pdf.newPage();
                y = AbrePagina(++pagina, paginas, true);
            }
            y = Dia(y, dia, listrado = !listrado);
            recebido += dia.entradas;
            vendido += dia.vendas;
        }
        if (y + alturaDaLinha + 2 > fundo) {
            pdf.newPage();
            y = AbrePagina(++pagina, paginas, true);
        }
        Total(y, recebido, vendido);
        pintor.end();
        return buffer.data();
    }

private:
    static constexpr double esquerda = 12, direita = 198, topo = 12, fundo = 297 - 10 - 6, recuo = 8;
    static constexpr double alturaDaLinha = 4.9, alturaDoDetalhe = 3.6;
    // The right edge of each column but the date's, whose centre is given.
    static constexpr double centroDaData = esquerda + 12;
    static constexpr double colunas[] = {58, 88, 118, 146, direita - 1.5};
    static constexpr double detalhes[] = {esquerda + recuo + 12, esquerda + recuo + 30, 92, 128, 162, direita - 1.5};

    static double AlturaDoDia() { return alturaDaLinha + 5 * alturaDoDetalhe + 0.7; }

    int Paginas() const
    {
        int paginas = 1;
        double y = TopoDaTabela(false);
        for (size_t i = 0; i < dias_.size(); ++i) {
            if (y + AlturaDoDia() > fundo) {
                ++paginas;
                y = TopoDaTabela(true);
            }
            y += AlturaDoDia();
        }
        return y + alturaDaLinha + 2 > fundo ? paginas + 1 : paginas;
    }

    static double TopoDaTabela(bool continuacao) { return topo + 20 + (continuacao ? 5 : 6) + alturaDaLinha + 1.4; }

    // Each face once, at the device's size.
    const QRawFont& Fonte(double pontos, bool negrito = false)
    {
        QRawFont& fonte = fontes_[{pontos, negrito}];
        if (!fonte.isValid()) {
            QFont qual("Liberation Sans");
            qual.setPixelSize(qRound(pontos / 72 * 25.4 * mm_));
            qual.setBold(negrito);
            fonte = QRawFont::fromFont(qual);
        }
        return fonte;
    }

    // A text is its characters' glyphs, side by side: the page has no kerning or ligatures to shape.
    void Escreve(double x, double base, const QString& texto, const QRawFont& fonte, QColor cor,
                 Qt::Alignment lado = Qt::AlignLeft)
    {
        const QList<quint32> glifos = fonte.glyphIndexesForString(texto);
        QList<QPointF> posicoes = fonte.advancesForGlyphIndexes(glifos);
        double largura = 0;
        for (QPointF& posicao : posicoes)
            largura += std::exchange(posicao, QPointF(largura, 0)).x();
        QGlyphRun glifosDoTexto;
        glifosDoTexto.setRawFont(fonte);
        glifosDoTexto.setGlyphIndexes(glifos);
        glifosDoTexto.setPositions(posicoes);
        const double deslocamento = lado == Qt::AlignLeft ? 0 : lado == Qt::AlignRight ? largura : largura / 2;
        pintor_->setPen(cor);
        pintor_->drawGlyphRun(QPointF(x * mm_ - deslocamento, base * mm_), glifosDoTexto);
    }

    void Faixa(double y, double altura, QColor cor)
    {
        pintor_->fillRect(QRectF(esquerda * mm_, y * mm_, (direita - esquerda) * mm_, altura * mm_), cor);
    }

    void Linha(double y, double espessura, QColor cor)
    {
        pintor_->setPen(QPen(cor, espessura * mm_));
        pintor_->drawLine(QPointF(esquerda * mm_, y * mm_), QPointF(direita * mm_, y * mm_));
    }

    double AbrePagina(int pagina, int paginas, bool continuacao)
    {
        Escreve(esquerda, topo + 5, cabecalho_.titulo, Fonte(14, true), cores::kAccent);
        Escreve(esquerda, topo + 10, cabecalho_.periodo, Fonte(8.5), cores::kQuiet);
        Escreve(direita, topo + 4, cabecalho_.empresa, Fonte(9, true), Qt::black, Qt::AlignRight);
        Escreve(direita, topo + 7.5, cabecalho_.endereco, Fonte(7.5), cores::kQuiet, Qt::AlignRight);
        Linha(topo + 14, 0.5, cores::kAccent);
        Linha(fundo + 1.5, 0.15, cores::kRule);
        Escreve(esquerda, fundo + 5, cabecalho_.emitido, Fonte(7.5), cores::kQuiet);
        Escreve(direita, fundo + 5, QString("Página %1 de %2").arg(pagina).arg(paginas), Fonte(7.5), cores::kQuiet,
                Qt::AlignRight);

        double y = topo + 20;
        if (continuacao)
            Escreve(esquerda, y + 3.5, cabecalho_.combustivel + " (continuação)", Fonte(9, true), cores::kAccent);
        else
            Escreve(esquerda, y + 4, cabecalho_.combustivel, Fonte(10.5, true), cores::kAccent);
        y += continuacao ? 5 : 6;
        Faixa(y, alturaDaLinha + 1.4, cores::kShade);
        const QRawFont& titulos = Fonte(8.5, true);
        const double base = y + 4;
        Escreve(centroDaData, base, "Data", titulos, cores::kAccent, Qt::AlignHCenter);
        const char* nomes[] = {"Estoque de abertura", "Recebido", "Disponível", "Vendas", "Estoque de fechamento"};
        for (size_t i = 0; i < std::size(colunas); ++i)
            Escreve(colunas[i], base, nomes[i], titulos, cores::kAccent, Qt::AlignRight);
        return y + alturaDaLinha + 1.4;
    }

    double Dia(double y, const DiaDoLivro& dia, bool listrado)
    {
        if (listrado)
            Faixa(y, AlturaDoDia(), cores::kStripe);
        const QRawFont& linha = Fonte(8.5);
        const double base = y + 3.7;
        Escreve(centroDaData, base, QDate::fromJulianDay(dia.dia + 2'400'001).toString("dd/MM/yyyy"), linha, Qt::black,
                Qt::AlignHCenter);
        const double valores[] = {dia.abertura, dia.entradas, dia.Disponivel(), dia.vendas, dia.Fechamento()};
        for (size_t i = 0; i < std::size(colunas); ++i)
            Escreve(colunas[i], base, Litros(valores[i]), linha, Qt::black, Qt::AlignRight);

        y += alturaDaLinha;
        const QRawFont &titulo = Fonte(7.5, true), &detalhe = Fonte(7.5);
        const char* nomes[] = {"Tanque",           "Bico",      "Encerrante inicial",
                               "Encerrante final", "Aferições", "Vendas no bico"};
        for (size_t i = 0; i < std::size(detalhes); ++i)
            Escreve(detalhes[i], y + 2.6, nomes[i], titulo, cores::kQuiet, i == 1 ? Qt::AlignLeft : Qt::AlignRight);
        for (const BicoDoDia& bico : dia.bicos) {
            y += alturaDoDetalhe;
            const QString celulas[] = {"1",
                                       QString::fromLatin1(bico.numero),
                                       Litros(bico.abre),
                                       Litros(bico.fecha),
                                       Litros(bico.afericoes),
                                       Litros(bico.vendas)};
            for (size_t i = 0; i < std::size(detalhes); ++i)
                Escreve(i == 1 ? detalhes[0] + 4 : detalhes[i], y + 2.6, celulas[i], detalhe, cores::kQuiet,
                        i == 1 ? Qt::AlignLeft : Qt::AlignRight);
        }
        return y + alturaDoDetalhe + 0.7;
    }

    void Total(double y, double recebido, double vendido)
    {
        Linha(y + 1.5, 0.3, cores::kAccent);
        Faixa(y + 1.5, alturaDaLinha + 0.7, cores::kShade);
        const QRawFont& total = Fonte(8.5, true);
        const double base = y + 1.5 + 3.7;
        Escreve(esquerda + 1.5, base, "Total do período", total, Qt::black);
        Escreve(colunas[1], base, Litros(recebido), total, Qt::black, Qt::AlignRight);
        Escreve(colunas[3], base, Litros(vendido), total, Qt::black, Qt::AlignRight);
    }

    static QString Litros(double litros)
    {
        static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        return brasil.toString(litros, 'f', 3);
    }

    const Cabecalho& cabecalho_;
    const std::vector<DiaDoLivro>& dias_;
    QPainter* pintor_ = nullptr;
    double mm_ = 1;
    std::map<std::pair<double, bool>, QRawFont> fontes_;
};

/// Each line of a PDF's text that ends in litres, as its words: the days, their nozzles and the total.
QStringList LinhasDeLitros(const QByteArray& pdf)
{
    static const QRegularExpression litros("[0-9],[0-9]{3}$");
    QStringList linhas;
    for (const QString& linha : bench::TextoDoPdf(pdf).value_or(QString()).split('\n')) {
        const QString simples = linha.simplified();
        if (litros.match(simples).hasMatch())
            linhas << simples;
    }
    return linhas;
}

/// The floor: the tank's stock kept at the end of February, the month's purchases by day and each nozzle's fuellings
/// of the month in the order of their totalizer, read through the client library alone, the days of the book worked
/// out from them and their pages painted with bare Qt.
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
    bench::BareStatement nome(guardado, "select descricao from produtos where id = 1");
    bench::BareStatement entradas(guardado, R"(
        select cast(c.data_compra as date), sum(i.quantidade) from compras_itens i join compras c on c.id = i.idcompra
        where i.idproduto = 1 and i.cancelado = 'N' and c.data_compra >= ? and c.data_compra < ? and c.idempresa = 1
          and c.confirmada = 'S' and c.cancelado = 'N'
        group by 1)");
    bench::BareStatement doMes(guardado, R"(
        select data_abast, encerrante, litros, status_abastec from abastecimentos
        where num_bico = ? and data_abast >= ? and data_abast < ?
        order by data_abast, hora_abastec, encerrante)");
    // The company is in memory for ours as well.
    const Row empresa = posto.ctx.config.empresa;
    PaginasDoLivro::Cabecalho cabecalho{
        "Livro de Movimentação de Combustíveis (LMC)",
        QString("Período: %1 a %2").arg(marco.inicio.toString("dd/MM/yyyy"), marco.fim.toString("dd/MM/yyyy")),
        empresa["RAZAO_SOCIAL"].Text().trimmed(), "CNPJ/CPF: " + empresa["CNPJ_CPF"].Text().trimmed(),
        "Emitido em " + QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm")};

    double abertura = 0;
    const auto ler = [&] {
        std::map<qint64, DiaDoLivro> dias;
        guardado.Run({inicio}, [&] { abertura = *guardado.Number(0); });
        nome.Run({}, [&] {
            cabecalho.combustivel = QString::fromUtf8(std::get<QByteArray>(nome.At(0))).trimmed() + " (litros)";
        });
        entradas.Run({inicio, depois}, [&] { dias[qint64(*entradas.Number(0))].entradas += *entradas.Number(1); });
        for (int bico = 1; bico <= bicos; ++bico) {
            const QByteArray numero = QString("0%1").arg(bico).toUtf8();
            doMes.Run({numero, inicio, depois}, [&] {
                const double encerrante = *doMes.Number(1), litros = *doMes.Number(2);
                std::vector<BicoDoDia>& doDia = dias[qint64(*doMes.Number(0))].bicos;
                if (doDia.empty() || doDia.back().numero != numero)
                    doDia.push_back({numero, encerrante - litros});
                doDia.back().fecha = encerrante;
                (*doMes.Number(3) == afericao ? doDia.back().afericoes : doDia.back().vendas) += litros;
            });
        }
        std::vector<DiaDoLivro> livro;
        double estoque = abertura;
        for (auto& [dia, doDia] : dias) {
            doDia.dia = dia;
            doDia.abertura = estoque;
            for (const BicoDoDia& bico : doDia.bicos)
                doDia.vendas += bico.vendas;
            estoque = doDia.Fechamento();
            livro.push_back(std::move(doDia));
        }
        return livro;
    };
    const auto pinta = [&](const std::vector<DiaDoLivro>& dias) { return PaginasDoLivro(cabecalho, dias).Pdf(); };

    // Before it is timed, the floor's pages are checked against ours, each line of litros (every day, every nozzle
    // and the total), and the stock kept at the end of February against what the whole history gives.
    static const bool mesmo = [&] {
        const std::vector<DiaDoLivro> dias = ler();
        bench::BareStatement historia(guardado, R"(
            select (select estoque_inicial from tanques_abastec where id = 1)
                 + (select sum(i.quantidade) from compras_itens i join compras c on c.id = i.idcompra
                    where i.idproduto = 1 and c.data_compra < ? and c.confirmada = 'S')
                 - (select sum(litros) from abastecimentos where data_abast < ? and status_abastec <> ?)
            from rdb$database)");
        double daHistoria = 0;
        historia.Run({inicio, inicio, afericao}, [&] { daHistoria = *historia.Number(0); });
        if (std::llround(daHistoria * 1000) != std::llround(abertura * 1000)) {
            std::fprintf(stderr, "kept at the end of February: %.3f; the history gives %.3f\n", abertura, daHistoria);
            return false;
        }
        const QStringList nossas = LinhasDeLitros(report::ToPdf(LivroLMC(posto.ctx, marco)));
        const QStringList dele = LinhasDeLitros(pinta(dias));
        const auto [nossa, sua] = std::ranges::mismatch(nossas, dele);
        if (nossa != nossas.end() || sua != dele.end())
            std::fprintf(stderr, "the book's line %s, the floor's %s\n",
                         nossa == nossas.end() ? "(none)" : qPrintable(*nossa),
                         sua == dele.end() ? "(none)" : qPrintable(*sua));
        return nossas.size() == std::ssize(dias) * (1 + bicos) + 1 && nossas == dele;
    }();
    if (!mesmo)
        return state.SkipWithError("the floor's pages do not show the book");
    for (auto _ : state)
        benchmark::DoNotOptimize(pinta(ler()));
}

const bench::Goal livro{"fuel.book", 1.3, Livro<anos * 12>, LivroDireto};
const bench::GrowthGoal idade{"fuel.book.growth", 1.5, Livro<anos * 12>, Livro<anos * 12 / 10>};

} // namespace
} // namespace velvora::posto
