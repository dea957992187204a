// EFD ICMS/IPI's fuel registers: a tank's sales are its nozzles', each nozzle's sales are what its totalizer moved,
// and every nozzle of the book is on a pump. And from one month to the next: the balances that a month carries are
// those that the next one opens with, and a nozzle's totalizer opens where it closed.
#include "support/regras_fiscais/arquivo.h"

#include <QMap>

namespace velvora::test::regras {
namespace {

// Fields of the layout's registers, counted from REG as 1.
constexpr int volSaidas1310 = 6;
constexpr int numBico1320 = 2, valFecha1320 = 8, valAbert1320 = 9, volAferi1320 = 10, volVendas1320 = 11;
constexpr int numBico1370 = 2, numTanque1370 = 4;

std::vector<int> BicosDoTanque(const Arquivo& a, int tanque)
{
    return a.Filhos(tanque, [](const QString& codigo) { return codigo == "1320"; });
}

// 1310's VOL_SAIDAS is the sum of its nozzles' VOL_VENDAS, and a tank that sold has its nozzles.
void Tanque1310Soma1320(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("1310")) {
        const Registro& tanque = a.registros[i];
        double vendas = 0;
        for (int f : BicosDoTanque(a, i))
            vendas += a.registros[f].Valor(volVendas1320);
        if (!Igual(tanque.Valor(volSaidas1310), vendas, 0.0005))
            saida(tanque.linha, QStringLiteral("tanque %1: VOL_SAIDAS %2 ≠ Σ VOL_VENDAS das 1320 %3")
                                    .arg(tanque.Campo(2), tanque.Campo(volSaidas1310))
                                    .arg(vendas, 0, 'f', 3));
    }
}

// A nozzle sells what its totalizer moved, less the gaugings poured back.
void Bico1320Encerrantes(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("1320")) {
        const Registro& r = a.registros[i];
        const double movido = r.Valor(valFecha1320) - r.Valor(valAbert1320) - r.Valor(volAferi1320);
        if (!Igual(r.Valor(volVendas1320), movido, 0.0005))
            saida(r.linha, QStringLiteral("bico %1: VOL_VENDAS %2 ≠ VAL_FECHA − VAL_ABERT − VOL_AFERI %3")
                               .arg(r.Campo(numBico1320), r.Campo(volVendas1320))
                               .arg(movido, 0, 'f', 3));
    }
}

// Every nozzle of a 1320 is listed by its pump's 1370, on the tank of its 1310.
void Bico1320NaBomba(const Arquivo& a, const Saida& saida)
{
    QMultiHash<QString, QString> tanquesDoBico;
    for (int i : a.De("1370")) {
        if (a.Anterior(i, "1350") < 0)
            saida(a.registros[i].linha, "1370 sem 1350");
        tanquesDoBico.insert(a.registros[i].Campo(numBico1370), a.registros[i].Campo(numTanque1370));
    }
    QSet<QString> ditos;
    for (int i : a.De("1310")) {
        const QString tanque = a.registros[i].Campo(2);
        for (int f : BicosDoTanque(a, i)) {
            const QString bico = a.registros[f].Campo(numBico1320);
            if (tanquesDoBico.contains(bico, tanque) || ditos.contains(bico + '/' + tanque))
                continue;
            ditos.insert(bico + '/' + tanque);
            saida(a.registros[f].linha,
                  QStringLiteral("bico %1 do tanque %2 sem 1370 de uma bomba (1350)").arg(bico, tanque));
        }
    }
}

// Day after day, a nozzle's totalizer opens where it closed.
void Bico1320Encadeado(const Arquivo& a, const Saida& saida)
{
    QHash<QString, double> fechou;
    for (int i : a.De("1320")) {
        const Registro& r = a.registros[i];
        const QString bico = r.Campo(numBico1320);
        if (const auto anterior = fechou.constFind(bico);
            anterior != fechou.cend() && !Igual(*anterior, r.Valor(valAbert1320), 0.0005))
            saida(r.linha, QStringLiteral("bico %1: VAL_ABERT %2, o dia anterior fechou em %3")
                               .arg(bico, r.Campo(valAbert1320))
                               .arg(*anterior, 0, 'f', 3));
        fechou[bico] = r.Valor(valFecha1320);
    }
}

/// The value of a field of the file's single register, none without one.
std::optional<const Registro*> Unico(const Arquivo& a, const QString& codigo)
{
    const auto& linhas = a.De(codigo);
    if (linhas.size() != 1)
        return std::nullopt;
    return &a.registros[linhas[0]];
}

/// Each state's E210, by its E200.
QMap<QString, const Registro*> St(const Arquivo& a)
{
    QMap<QString, const Registro*> porUf;
    for (int i : a.De("E210"))
        if (const int estado = a.Anterior(i, "E200"); estado >= 0)
            porUf[a.registros[estado].Campo(2)] = &a.registros[i];
    return porUf;
}

void Encadeia(const QString& oQue, const Registro* fechamento, int transportar, const Registro* abertura, int anterior,
              std::vector<Violacao>& violacoes)
{
    const double carregado = fechamento ? fechamento->Valor(transportar) : 0;
    const double aberto = abertura ? abertura->Valor(anterior) : 0;
    if (!Igual(carregado, aberto))
        violacoes.push_back({"SALDOS_ENCADEADOS", abertura ? abertura->linha : 0,
                             QStringLiteral("%1: o mês anterior transportou %2 e este abre com %3")
                                 .arg(oQue, Dinheiro(carregado), Dinheiro(aberto))});
}

} // namespace

std::vector<Regra> RegrasDoBloco1()
{
    const std::vector<Leiaute> efd{Leiaute::EfdIcmsIpi};
    return {
        {"1310_SOMA_1320", efd, Tanque1310Soma1320},
        {"1320_ENCERRANTES", efd, Bico1320Encerrantes},
        {"1320_BOMBA", efd, Bico1320NaBomba},
        {"1320_ENCADEADO", efd, Bico1320Encadeado},
    };
}

std::vector<Violacao> CompararMeses(const QByteArray& anterior, const QByteArray& seguinte)
{
    const Arquivo a = Ler(Leiaute::EfdIcmsIpi, anterior, {});
    const Arquivo b = Ler(Leiaute::EfdIcmsIpi, seguinte, {});
    std::vector<Violacao> violacoes;

    // E110: VL_SLD_CREDOR_TRANSPORTAR (14) is the next VL_SLD_CREDOR_ANT (10).
    const auto e110a = Unico(a, "E110"), e110b = Unico(b, "E110");
    if (!e110a || !e110b)
        violacoes.push_back({"SALDOS_ENCADEADOS", 0, "sem um E110 em cada mês"});
    else
        Encadeia("E110", *e110a, 14, *e110b, 10, violacoes);

    // E210, state by state: VL_SLD_CRED_ST_TRANSPORTAR (14) is the next VL_SLD_CRED_ANT_ST (3).
    const auto stA = St(a), stB = St(b);
    QStringList ufs = stA.keys() + stB.keys();
    ufs.removeDuplicates();
    for (const QString& uf : ufs)
        Encadeia("E210 de " + uf, stA.value(uf), 14, stB.value(uf), 3, violacoes);

    // E520: VL_SC_IPI (7) is the next VL_SD_ANT_IPI (2).
    const auto e520a = Unico(a, "E520"), e520b = Unico(b, "E520");
    if (e520a || e520b)
        Encadeia("E520", e520a.value_or(nullptr), 7, e520b.value_or(nullptr), 2, violacoes);

    // A nozzle's totalizer opens the month where it closed the one before.
    QHash<QString, double> fechou;
    for (int i : a.De("1320"))
        fechou[a.registros[i].Campo(numBico1320)] = a.registros[i].Valor(valFecha1320);
    QSet<QString> vistos;
    for (int i : b.De("1320")) {
        const Registro& r = b.registros[i];
        const QString bico = r.Campo(numBico1320);
        if (vistos.contains(bico) || !fechou.contains(bico))
            continue;
        vistos.insert(bico);
        if (!Igual(fechou[bico], r.Valor(valAbert1320), 0.0005))
            violacoes.push_back({"ENCERRANTES_ENCADEADOS", r.linha,
                                 QStringLiteral("bico %1: VAL_ABERT %2, o mês anterior fechou em %3")
                                     .arg(bico, r.Campo(valAbert1320))
                                     .arg(fechou[bico], 0, 'f', 3)});
    }
    return violacoes;
}

} // namespace velvora::test::regras
