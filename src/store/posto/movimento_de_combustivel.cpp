#include "store/posto/movimento_de_combustivel.h"

#include "base/arredondamento.h"
#include "base/texto.h"
#include "data/connection.h"
#include "data/schema/ddl.h"
#include "data/transaction.h"
#include "shell/rotinas/posto.h"

#include <QCryptographicHash>

#include <map>
#include <optional>
#include <set>

namespace velvora::posto {
namespace {

constexpr char sqlCombustiveis[] = "select distinct id_produto from tanques_abastec where id_produto > 0 order by 1";

constexpr char sqlTanques[] = "select * from tanques_abastec where id_produto = :produto order by tanque_numero, id";

constexpr char sqlBicos[] = "select id, bico_concentrador from bicos_abastec where id_tanque = :tanque "
                            "order by bico_concentrador";

// From the day after the closing that the book opens from, when it has one.
QString SqlEntradasPorDia(bool desdeUmFechamento)
{
    return QString(R"(
        select cast(c.data_compra as date) dia, sum(i.quantidade) litros
        from compras_itens i join compras c on c.id = i.idcompra
        where i.idproduto = :produto and i.cancelado = 'N' and c.data_compra < :depois %1
          and c.idempresa = :empresa and c.confirmada = 'S' and c.cancelado = 'N'
        group by 1)")
        .arg(desdeUmFechamento ? "and c.data_compra >= :desde" : "");
}

// Walks the index on the nozzle and the day, bounded on both. Left to itself, the engine would also walk the index on
// the day alone, which holds every nozzle's history, and cross the two; by the nozzle alone, it would read the
// nozzle's fuellings of the period and after it as well.
QString SqlVendasAnteriores(bool desdeUmFechamento)
{
    return QString(R"(
        select sum(litros) from abastecimentos
        where num_bico = :bico and data_abast < :inicio %1 and status_abastec is distinct from :afericao
        plan (abastecimentos index (%2)))")
        .arg(desdeUmFechamento ? "and data_abast >= :desde" : "",
             schema::IndexName("ABASTECIMENTOS", {"NUM_BICO", "DATA_ABAST"}));
}

// A database made before the book kept its closings has no table for them.
constexpr char sqlGuardaFechamentos[] = "select 1 from rdb$relations where rdb$relation_name = 'ESTOQUE_TANQUES'";

// The latest that still stands before `ate`, and from `desde` when the tanks changed that day, by walking the
// descending index from `ate`.
QString SqlUltimoFechamento(bool desdeUmaMudanca)
{
    return QString(R"(
        select first 1 e.dia, e.estoque from estoque_tanques e
        where e.id_tanque = :tanque and e.idempresa = :empresa and e.dia < :ate %1 and e.configuracao = :configuracao
          and exists (select 1 from fechamento_est f where f.id = e.id_fechamento)
        order by e.id_tanque desc, e.idempresa desc, e.dia desc)")
        .arg(desdeUmaMudanca ? "and e.dia >= :desde" : "");
}

// By walking the index on the company and the month.
constexpr char sqlPrimeiroFechamento[] =
    "select first 1 ano, mes from fechamento_est where idempresa = :empresa order by idempresa, ano, mes";

constexpr char sqlFechamentoDoMes[] =
    "select first 1 id from fechamento_est where idempresa = :empresa and ano = :ano and mes = :mes";

// The last day on which the nozzle worked before the period, by walking the descending index from the period's start:
// a station's every earlier fuelling would otherwise be read and sorted.
constexpr char sqlUltimoDiaAnterior[] = R"(
    select first 1 data_abast from abastecimentos
    where num_bico = :bico and data_abast < :inicio
    order by num_bico desc, data_abast desc)";

constexpr char sqlEncerranteDoDia[] = R"(
    select first 1 encerrante from abastecimentos
    where num_bico = :bico and data_abast = :dia
    order by hora_abastec desc, encerrante desc)";

constexpr char sqlAbastecimentos[] = R"(
    select data_abast, encerrante, litros, status_abastec from abastecimentos
    where num_bico = :bico and data_abast >= :inicio and data_abast < :depois
    order by data_abast, hora_abastec, encerrante)";

constexpr char sqlIntervencoes[] = R"(
    select * from placas_abastec where id_bico = :bico and data >= :inicio and data < :depois
    order by data, hora, id)";

// Sheds the binary residue of a sum.
double Litros(double volume)
{
    return ArredondarMeioPar(volume, 3);
}

void Fecha(Volumes& volumes)
{
    volumes.EST_ABERTURA = Litros(volumes.EST_ABERTURA);
    volumes.VOL_ENTRADA = Litros(volumes.VOL_ENTRADA);
    volumes.VOL_SAIDA = Litros(volumes.VOL_SAIDA);
    volumes.VOL_DISPONIVEL = Litros(volumes.EST_ABERTURA + volumes.VOL_ENTRADA);
    volumes.EST_ESCRITURAL = Litros(volumes.VOL_DISPONIVEL - volumes.VOL_SAIDA);
    volumes.FECH_FISICO = volumes.EST_ESCRITURAL;
}

struct Bico {
    QString numero;
    double encerrante = 0; // at the end of the last day written
    std::map<QDate, MovimentoDoBico> dias = {};
    std::map<QDate, Row> intervencoes = {};
};

struct Tanque {
    int id = 0;
    int numero = 0;
    double capacidade = 0;
    double estoque = 0;      // at the end of the last day written
    double noFechamento = 0; // at the end of the closed month that the book keeps on its way, if any
    // The day on which it joined a fuel that had tanks already; invalid for one that holds the fuel's whole history.
    QDate inicio = {};
    QString configuracao = {}; // what its shares of the purchases and its sales depend on
    std::map<QDate, double> entradas = {};
    std::vector<Bico> bicos = {};

    // Whether it was in the book on `dia`; an invalid day stands for the time before any tank joined.
    bool Em(QDate dia) const { return !inicio.isValid() || (dia.isValid() && inicio <= dia); }
};

// The book of one fuel: it starts at the eve of the period and is written day after day. A tank that joins the fuel
// is in it from the day it joined, holding its initial stock then; the days before it are as they were without it.
class Livro {
public:
    Livro(Connection& db, int produto, Periodo periodo, int empresa)
        : db_(db), produto_(produto), empresa_(empresa), inicio_(periodo.inicio), depois_(periodo.fim.addDays(1))
    {
        LeTanques(db.Select(sqlTanques, {{"produto", produto}}));
        guardaFechamentos_ = db_.Exists(sqlGuardaFechamentos);
        const std::optional<QDate> fechamento = AbreDoFechamento();
        const QDate desde = fechamento ? fechamento->addDays(1) : QDate();
        // What the tanks held at the end of the latest closed month that the book works through is kept on the way,
        // so that the next book, whatever its period, opens from there.
        const std::optional<FechamentoDoMes> aGuardar = UltimoMesFechado(desde);
        const auto ateOFechamento = [&](const Tanque& tanque) { return aGuardar && tanque.Em(aGuardar->dia); };

        for (Tanque& tanque : tanques_) {
            tanque.noFechamento = tanque.estoque;
            if (tanque.inicio.isValid() && tanque.inicio >= inicio_)
                continue;
            const QDate vendasDesde = std::max(desde, tanque.inicio);
            if (!ateOFechamento(tanque)) {
                for (const Bico& bico : tanque.bicos)
                    tanque.estoque -= Vendas(bico.numero, vendasDesde, inicio_);
                continue;
            }
            const QDate depoisDoFechamento = aGuardar->dia.addDays(1);
            double vendasDepois = 0;
            for (const Bico& bico : tanque.bicos) {
                tanque.noFechamento -= Vendas(bico.numero, vendasDesde, depoisDoFechamento);
                vendasDepois += Vendas(bico.numero, depoisDoFechamento, inicio_);
            }
            tanque.estoque = tanque.noFechamento - vendasDepois;
        }
        Params entradas{{"produto", produto}, {"depois", depois_}, {"empresa", empresa}};
        if (fechamento)
            entradas.push_back({"desde", desde});
        for (const Row& entrada : db.Select(SqlEntradasPorDia(fechamento.has_value()), entradas))
            ReparteEntrada(entrada["DIA"].Date(), entrada["LITROS"].Float(), aGuardar ? aGuardar->dia : QDate());

        if (aGuardar)
            GuardaFechamento(*aGuardar);
    }

    const std::set<QDate>& DiasComMovimento() const { return dias_; }

    double Estoque() const
    {
        double estoque = 0;
        for (const Tanque& tanque : tanques_)
            estoque += tanque.estoque;
        return Litros(estoque);
    }

    MovimentoDoCombustivel Escritura(QDate dia)
    {
        MovimentoDoCombustivel movimento;
        movimento.ID_PRODUTO = produto_;
        movimento.DATA_EMISSAO = dia;
        for (Tanque& tanque : tanques_) {
            if (!tanque.Em(dia))
                continue;
            const MovimentoDoTanque& doTanque = movimento.tanques.emplace_back(Escritura(tanque, dia));
            movimento.EST_ABERTURA += doTanque.EST_ABERTURA;
            movimento.VOL_ENTRADA += doTanque.VOL_ENTRADA;
            movimento.VOL_SAIDA += doTanque.VOL_SAIDA;
        }
        Fecha(movimento);
        return movimento;
    }

private:
    struct FechamentoDoMes {
        QDate dia; // the month's last
        Value id;
    };

    // The litres sold through the nozzle from `desde` (from its first fuelling when invalid) to the day before `ate`.
    double Vendas(const QString& bico, QDate desde, QDate ate)
    {
        Params params{{"bico", bico}, {"inicio", ate}, {"afericao", StatusAbastecimento::Afericao}};
        if (desde.isValid())
            params.push_back({"desde", desde});
        return db_.Scalar(SqlVendasAnteriores(desde.isValid()), params).Float();
    }

    // The fuel's first tanks hold its whole history, even once a later one has been registered in their place; a
    // tank that joins after the period is not in its book.
    void LeTanques(const Query& linhas)
    {
        std::optional<QDate> primeiro;
        for (const Row& linha : linhas) {
            const QDate inicio = linha["DATA_INICIO"].Date();
            primeiro = primeiro ? std::min(*primeiro, inicio) : inicio;
        }
        for (const Row& linha : linhas) {
            const QDate inicio = linha["DATA_INICIO"].Date();
            if (inicio == primeiro)
                tanques_.push_back(LeTanque(linha, {}));
            else if (inicio < depois_)
                tanques_.push_back(LeTanque(linha, inicio));
        }
    }

    Tanque LeTanque(const Row& linha, QDate inicio)
    {
        Tanque tanque{.id = linha["ID"].Int(),
                      .numero = linha["TANQUE_NUMERO"].Int(),
                      .capacidade = linha["CAPACIDADE"].Float(),
                      .estoque = linha["ESTOQUE_INICIAL"].Float(),
                      .inicio = inicio};
        tanque.configuracao =
            QString("%1:%2:%3").arg(tanque.id).arg(tanque.capacidade, 0, 'g', 17).arg(tanque.estoque, 0, 'g', 17);
        if (inicio.isValid())
            tanque.configuracao += '@' + inicio.toString(Qt::ISODate);
        const QDate leDesde = std::max(inicio_, inicio);
        for (const Row& bico : db_.Select(sqlBicos, {{"tanque", tanque.id}})) {
            const QString numero = bico["BICO_CONCENTRADOR"].Text();
            tanque.configuracao += ':' + numero;
            tanque.bicos.push_back(LeBico(bico["ID"].Int(), numero, leDesde));
        }
        tanque.configuracao += ';';
        return tanque;
    }

    // The digest of what the tanks that were in the book on `dia` held at its end depends on.
    QString Configuracao(QDate dia) const
    {
        QString configuracao;
        for (const Tanque& tanque : tanques_) {
            if (tanque.Em(dia))
                configuracao += tanque.configuracao;
        }
        return QCryptographicHash::hash(configuracao.toUtf8(), QCryptographicHash::Md5).toHex();
    }

    // The day of the latest closing that stands for every tank that was in the book that day, with each one's stock
    // then; none, and each tank at its initial stock, when there is none. A closing kept before a tank joined stands
    // after it: the tank had no part in it.
    std::optional<QDate> AbreDoFechamento()
    {
        if (!guardaFechamentos_ || tanques_.empty())
            return std::nullopt;
        // The days on which the tanks changed, the latest first: a closing of each stretch between them was worked
        // out with the tanks of that stretch.
        std::set<QDate, std::greater<>> mudancas{QDate()};
        for (const Tanque& tanque : tanques_) {
            if (tanque.inicio.isValid() && tanque.inicio < inicio_)
                mudancas.insert(tanque.inicio);
        }
        QDate ate = inicio_;
        for (const QDate desde : mudancas) {
            if (const std::optional<QDate> dia = FechamentoEntre(desde, ate))
                return dia;
            ate = desde;
        }
        return std::nullopt;
    }

    std::optional<QDate> FechamentoEntre(QDate desde, QDate ate)
    {
        std::vector<std::pair<Tanque*, Row>> fechamentos;
        for (Tanque& tanque : tanques_) {
            if (!tanque.Em(desde))
                continue;
            Params params{
                {"tanque", tanque.id}, {"empresa", empresa_}, {"ate", ate}, {"configuracao", Configuracao(desde)}};
            if (desde.isValid())
                params.push_back({"desde", desde});
            Row fechamento = db_.SelectRow(SqlUltimoFechamento(desde.isValid()), params);
            if (!fechamento.Exists() ||
                (!fechamentos.empty() && fechamento["DIA"].Date() != fechamentos.front().second["DIA"].Date()))
                return std::nullopt;
            fechamentos.emplace_back(&tanque, std::move(fechamento));
        }
        for (auto& [tanque, fechamento] : fechamentos)
            tanque->estoque = fechamento["ESTOQUE"].Float();
        return fechamentos.front().second["DIA"].Date();
    }

    // The latest month before the period whose stock the company has closed, from the month of `desde` (the day
    // after the kept closing that the book opens from; from the company's first closing when it is invalid). Nothing
    // can be bought into a closed month, so what the tanks held at its end stands while that closing does.
    std::optional<FechamentoDoMes> UltimoMesFechado(QDate desde)
    {
        if (!guardaFechamentos_ || tanques_.empty())
            return std::nullopt;
        QDate primeiro = desde;
        if (!primeiro.isValid()) {
            const Row fechamento = db_.SelectRow(sqlPrimeiroFechamento, {{"empresa", empresa_}});
            if (!fechamento.Exists())
                return std::nullopt;
            primeiro = QDate(fechamento["ANO"].Text().toInt(), fechamento["MES"].Text().toInt(), 1);
        }
        for (QDate mes = QDate(inicio_.year(), inicio_.month(), 1).addMonths(-1); mes >= primeiro;
             mes = mes.addMonths(-1)) {
            const Value id = db_.Scalar(
                sqlFechamentoDoMes,
                {{"empresa", empresa_}, {"ano", QString::number(mes.year())}, {"mes", ZerosEsquerda(mes.month(), 2)}});
            if (!id.IsNull())
                return FechamentoDoMes{mes.addMonths(1).addDays(-1), id};
        }
        return std::nullopt;
    }

    // Keeps the stock at the end of that month of each tank that was in the book then.
    void GuardaFechamento(const FechamentoDoMes& fechamento)
    {
        const QString configuracao = Configuracao(fechamento.dia);
        Transaction transacao(db_);
        for (const Tanque& tanque : tanques_) {
            if (!tanque.Em(fechamento.dia))
                continue;
            db_.Execute("delete from estoque_tanques where id_tanque = :tanque and idempresa = :empresa and dia = :dia",
                        {{"tanque", tanque.id}, {"empresa", empresa_}, {"dia", fechamento.dia}});
            db_.Insert("estoque_tanques", {{"ID_TANQUE", tanque.id},
                                           {"IDEMPRESA", empresa_},
                                           {"DIA", fechamento.dia},
                                           {"ESTOQUE", Litros(tanque.noFechamento)},
                                           {"ID_FECHAMENTO", fechamento.id},
                                           {"CONFIGURACAO", configuracao}});
        }
        transacao.Commit();
    }

    // Its fuellings from `desde` to the period's end.
    Bico LeBico(int id, const QString& numero, QDate desde)
    {
        const std::optional<double> anterior = EncerranteAnterior(numero);
        Bico bico{numero, anterior.value_or(0)};
        // In the order of the days, so a day's entry is looked up only when the day changes.
        QDate dia;
        MovimentoDoBico* movimento = nullptr;
        const Params doPeriodo{{"bico", numero}, {"inicio", desde}, {"depois", depois_}};
        db_.ForEach(sqlAbastecimentos, doPeriodo, [&](const FetchedRow& linha) {
            const double encerrante = linha.Float(1);
            const double litros = linha.Float(2);
            const bool afericao = StatusAbastecimento(linha.Int(3)) == StatusAbastecimento::Afericao;
            if (const QDate desta = linha.At(0).Date(); !movimento || desta != dia) {
                dia = desta;
                const MovimentoDoBico abertura{.NUM_BICO = numero, .VAL_ABERT = Litros(encerrante - litros)};
                movimento = &bico.dias.try_emplace(dia, abertura).first->second;
                dias_.insert(dia);
            }
            movimento->VAL_FECHA = encerrante;
            (afericao ? movimento->VOL_AFERI : movimento->VOL_VENDAS) += litros;
        });
        // A nozzle that never worked before reads, on its idle days before the first fuelling, what that fuelling
        // found on its totalizer.
        if (!anterior && !bico.dias.empty())
            bico.encerrante = bico.dias.begin()->second.VAL_ABERT;
        // Once a day rather than at each fuelling, which a month of them made a twentieth of the book's cost.
        for (auto& [dia, movimento] : bico.dias) {
            movimento.VOL_AFERI = Litros(movimento.VOL_AFERI);
            movimento.VOL_VENDAS = Litros(movimento.VOL_VENDAS);
        }
        for (const Row& linha : db_.Select(sqlIntervencoes, {{"bico", id}, {"inicio", inicio_}, {"depois", depois_}}))
            bico.intervencoes.try_emplace(linha["DATA"].Date(), linha);
        return bico;
    }

    // The totalizer at the end of the last fuelling before the period; none for a nozzle that never worked.
    std::optional<double> EncerranteAnterior(const QString& numero) const
    {
        const Value dia = db_.Scalar(sqlUltimoDiaAnterior, {{"bico", numero}, {"inicio", inicio_}});
        if (dia.IsNull())
            return std::nullopt;
        return db_.Scalar(sqlEncerranteDoDia, {{"bico", numero}, {"dia", dia}}).Float();
    }

    // The tanks that were in the book that day share it, and each takes its share of what is left, so the shares
    // add up to the whole. A purchase up to `fechamento` is also in the stock kept for that day.
    void ReparteEntrada(QDate dia, double litros, QDate fechamento)
    {
        double capacidade = 0;
        for (const Tanque& tanque : tanques_) {
            if (tanque.Em(dia))
                capacidade += tanque.capacidade;
        }
        for (Tanque& tanque : tanques_) {
            if (!tanque.Em(dia))
                continue;
            const double parte =
                tanque.capacidade < capacidade ? Litros(litros * tanque.capacidade / capacidade) : litros;
            (dia < inicio_ ? tanque.estoque : tanque.entradas[dia]) += parte;
            if (dia <= fechamento)
                tanque.noFechamento += parte;
            litros -= parte;
            capacidade -= tanque.capacidade;
        }
        if (dia >= inicio_)
            dias_.insert(dia);
    }

    static MovimentoDoTanque Escritura(Tanque& tanque, QDate dia)
    {
        MovimentoDoTanque movimento;
        movimento.ID_TANQUE = tanque.id;
        movimento.NUM_TANQUE = tanque.numero;
        movimento.EST_ABERTURA = tanque.estoque;
        movimento.VOL_ENTRADA = tanque.entradas[dia];
        for (Bico& bico : tanque.bicos)
            movimento.VOL_SAIDA += movimento.bicos.emplace_back(Escritura(bico, dia)).VOL_VENDAS;
        Fecha(movimento);
        tanque.estoque = movimento.EST_ESCRITURAL;
        return movimento;
    }

    static MovimentoDoBico Escritura(Bico& bico, QDate dia)
    {
        const MovimentoDoBico parado{
            .NUM_BICO = bico.numero, .VAL_FECHA = bico.encerrante, .VAL_ABERT = bico.encerrante};
        MovimentoDoBico movimento = bico.dias.try_emplace(dia, parado).first->second;
        bico.encerrante = movimento.VAL_FECHA;
        if (const auto achada = bico.intervencoes.find(dia); achada != bico.intervencoes.end()) {
            const Row& intervencao = achada->second;
            movimento.NR_INTERV = intervencao["ID"].Text();
            movimento.MOT_INTERV = intervencao["MOTIVO"].Text();
            movimento.NOM_INTERV = intervencao["NOME"].Text();
            movimento.CNPJ_INTERV = SomenteNumeros(intervencao["CNPJ"].Text());
            movimento.CPF_INTERV = SomenteNumeros(intervencao["CPF"].Text());
        }
        return movimento;
    }

    Connection& db_;
    int produto_;
    int empresa_;
    QDate inicio_;
    QDate depois_;
    std::vector<Tanque> tanques_;
    std::set<QDate> dias_;
    bool guardaFechamentos_ = false;
};

} // namespace

std::vector<MovimentoDoCombustivel> RetornaMovCombustivel(Connection& db, Periodo periodo, int empresa)
{
    std::vector<MovimentoDoCombustivel> movimentos;
    for (const Row& combustivel : db.Select(sqlCombustiveis)) {
        Livro livro(db, combustivel["ID_PRODUTO"].Int(), periodo, empresa);
        for (const QDate dia : livro.DiasComMovimento())
            movimentos.push_back(livro.Escritura(dia));
    }
    std::ranges::stable_sort(movimentos, {}, &MovimentoDoCombustivel::DATA_EMISSAO);
    return movimentos;
}

double EstoqueEscritural(Connection& db, int produto, QDate dia, int empresa)
{
    // A book of no days, which opens the morning after.
    return Livro(db, produto, {dia.addDays(1), dia}, empresa).Estoque();
}

} // namespace velvora::posto
