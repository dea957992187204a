// EFD-Contribuições: PIS and COFINS are base × rate on every line, block M gathers the revenue's lines, and the rates
// are those of the regime that 0110 declares.
#include "support/regras_fiscais/arquivo.h"

#include <QMap>
#include <QSet>

#include <cmath>
#include <optional>

namespace velvora::test::regras {
namespace {

// A tax's fields on a line: its CST, base, rate in percent, base in quantity, rate by quantity and value (0 where the
// register has none).
struct Tributo {
    const char* codigo;
    const char* nome;
    int cst, base, aliquota, quantidade, aliquotaPorQuantidade, valor;
};

// Every line that carries PIS or COFINS. M210 and M610 have two forms: sixteen fields (with the base's adjustments)
// and thirteen.
const std::vector<Tributo> tributos{
    {"C170", "PIS", 25, 26, 27, 28, 29, 30}, {"C170", "COFINS", 31, 32, 33, 34, 35, 36},
    {"C175", "PIS", 5, 6, 7, 8, 9, 10},      {"C175", "COFINS", 11, 12, 13, 14, 15, 16},
    {"C181", "PIS", 2, 6, 7, 8, 9, 10},      {"C185", "COFINS", 2, 6, 7, 8, 9, 10},
    {"C191", "PIS", 3, 7, 8, 9, 10, 11},     {"C195", "COFINS", 3, 7, 8, 9, 10, 11},
    {"C381", "PIS", 2, 5, 6, 7, 8, 9},       {"C385", "COFINS", 2, 5, 6, 7, 8, 9},
    {"C481", "PIS", 2, 4, 5, 6, 7, 8},       {"C485", "COFINS", 2, 4, 5, 6, 7, 8},
    {"C491", "PIS", 3, 6, 7, 8, 9, 10},      {"C495", "COFINS", 3, 6, 7, 8, 9, 10},
    {"C870", "PIS", 6, 7, 8, 0, 0, 9},       {"C870", "COFINS", 10, 11, 12, 0, 0, 13},
    {"A170", "PIS", 9, 10, 11, 0, 0, 12},    {"A170", "COFINS", 13, 14, 15, 0, 0, 16},
    {"D101", "PIS", 4, 6, 7, 0, 0, 8},       {"D105", "COFINS", 4, 6, 7, 0, 0, 8},
    {"D201", "PIS", 2, 4, 5, 0, 0, 6},       {"D205", "COFINS", 2, 4, 5, 0, 0, 6},
    {"F100", "PIS", 7, 8, 9, 0, 0, 10},      {"F100", "COFINS", 11, 12, 13, 0, 0, 14},
    {"F500", "PIS", 3, 5, 6, 0, 0, 7},       {"F500", "COFINS", 8, 10, 11, 0, 0, 12},
    {"F550", "PIS", 3, 5, 6, 0, 0, 7},       {"F550", "COFINS", 8, 10, 11, 0, 0, 12},
    {"M100", "PIS", 0, 4, 5, 6, 7, 8},       {"M500", "COFINS", 0, 4, 5, 6, 7, 8},
};

std::optional<Tributo> DaApuracao(const Registro& r)
{
    if (r.Codigo() != "M210" && r.Codigo() != "M610")
        return std::nullopt;
    const char* nome = r.Codigo() == "M210" ? "PIS" : "COFINS";
    // A line splits into its fields and the empty texts before the first bar and after the last.
    if (r.campos.size() >= 18)
        return Tributo{"", nome, 0, 7, 8, 9, 10, 11};
    return Tributo{"", nome, 0, 4, 5, 6, 7, 8};
}

// The sums that M200 and M600 take from their M210 and M610: the contribution of each regime, by COD_CONT.
bool NaoCumulativa(const QString& codigo)
{
    return QStringList{"01", "02", "03", "04", "31", "32", "71"}.contains(codigo);
}

void BaseVezesAliquota(const Arquivo& a, const Saida& saida)
{
    const auto conferir = [&](const Registro& r, const Tributo& t) {
        double esperado = 0;
        QString conta;
        if (r.Valor(t.aliquota) != 0 || !t.quantidade || r.Valor(t.aliquotaPorQuantidade) == 0) {
            esperado = std::round(r.Valor(t.base) * r.Valor(t.aliquota)) / 100.0;
            conta = QStringLiteral("base %1 × %2 %").arg(Dinheiro(r.Valor(t.base)), Aliquota(r.Valor(t.aliquota)));
        } else {
            esperado = std::round(r.Valor(t.quantidade) * r.Valor(t.aliquotaPorQuantidade) * 100) / 100.0;
            conta =
                QStringLiteral("quantidade %1 × R$ %2").arg(r.Campo(t.quantidade), r.Campo(t.aliquotaPorQuantidade));
        }
        if (!Igual(r.Valor(t.valor), esperado, 0.01))
            saida(r.linha, QStringLiteral("%1 %2 %3 ≠ %4 = %5%6")
                               .arg(r.Codigo(), t.nome, Dinheiro(r.Valor(t.valor)), conta, Dinheiro(esperado),
                                    t.cst ? QStringLiteral(" (CST %1)").arg(r.Campo(t.cst)) : QString()));
    };
    for (const Tributo& t : tributos) {
        if (a.leiaute == Leiaute::EfdIcmsIpi && QString(t.codigo) != "C170")
            continue;
        for (int i : a.De(t.codigo))
            conferir(a.registros[i], t);
    }
    for (const char* codigo : {"M210", "M610"})
        for (int i : a.De(codigo))
            conferir(a.registros[i], *DaApuracao(a.registros[i]));
}

// C010's IND_ESCRI: "1" when the goods' revenue is assessed by the consolidations (C180 to C185, C490 to C495), "2"
// when by each document (C100 with C170, C400 with C481 and C485). Either kind of line may be written, but only the
// chosen kind is the assessment's.
QString Escrituracao(const Arquivo& a, int i)
{
    const int estabelecimento = a.Anterior(i, "C010");
    return estabelecimento < 0 ? QString() : a.registros[estabelecimento].Campo(3);
}

// The lines of revenue that M210 and M610 gather: CSTs 01, 02, 03 and 05, on exits.
bool Receita(const Arquivo& a, int i, const Tributo& t)
{
    const Registro& r = a.registros[i];
    if (!QStringList{"01", "02", "03", "05"}.contains(r.Campo(t.cst)))
        return false;
    const QString codigo = r.Codigo();
    const QString escrituracao = Escrituracao(a, i);
    if (escrituracao == "1" && QStringList{"C481", "C485"}.contains(codigo))
        return false;
    // The consolidations take only the NF-e (model 55): a note of another model is assessed by its items.
    if (escrituracao == "1" && codigo == "C170") {
        const int pai = a.Anterior(i, "C100");
        if (pai >= 0 && a.registros[pai].Campo(5) == "55")
            return false;
    }
    if (escrituracao == "2" && QStringList{"C181", "C185", "C491", "C495"}.contains(codigo))
        return false;
    if (codigo == "C170") {
        const int pai = a.Anterior(i, "C100");
        return pai >= 0 && a.registros[pai].Campo(2) == "1";
    }
    if (codigo == "A170") {
        const int pai = a.Anterior(i, "A100");
        return pai >= 0 && a.registros[pai].Campo(2) == "1";
    }
    if (codigo == "F100")
        return r.Campo(2) != "0";
    return !QStringList{"C191", "C195", "D101", "D105", "M100", "M500"}.contains(codigo);
}

QString Regime(const Arquivo& a)
{
    return a.De("0110").empty() ? QString() : a.registros[a.De("0110")[0]].Campo(2);
}

// With revenue, block M holds the month's PIS (M200) and COFINS (M600).
void BlocoM(const Arquivo& a, const Saida& saida)
{
    bool receita = false;
    for (const Tributo& t : tributos)
        for (int i : a.De(t.codigo))
            receita = receita || (t.cst && Receita(a, i, t) && a.registros[i].Valor(t.base) > 0);
    for (int i : a.De("C100"))
        receita = receita || (a.registros[i].Campo(2) == "1" && a.registros[i].Valor(12) > 0);
    if (!receita)
        return;
    for (const char* codigo : {"M200", "M600"})
        if (a.De(codigo).empty())
            saida(a.De("M001").empty() ? 0 : a.registros[a.De("M001")[0]].linha,
                  QStringLiteral("o mês tem receita e o bloco M não tem %1").arg(codigo));
}

void Totais(const Arquivo& a, const Saida& saida, const QString& total, const QString& detalhe)
{
    for (int i : a.De(total)) {
        const Registro& r = a.registros[i];
        double naoCumulativa = 0, cumulativa = 0;
        for (int f : a.Filhos(i)) {
            const Registro& d = a.registros[f];
            if (d.Codigo() != detalhe)
                continue;
            const int periodo = d.campos.size() >= 18 ? 16 : 13;
            (NaoCumulativa(d.Campo(2)) ? naoCumulativa : cumulativa) += d.Valor(periodo);
        }
        const double devida = r.Valor(2) - r.Valor(3) - r.Valor(4);
        const double aRecolherNc = r.Valor(5) - r.Valor(6) - r.Valor(7);
        const double aRecolherCum = r.Valor(9) - r.Valor(10) - r.Valor(11);
        QStringList diferencas;
        for (const auto& [nome, campo, esperado] : {std::tuple{"não cumulativa do período", 2, naoCumulativa},
                                                    {"não cumulativa devida", 5, devida},
                                                    {"não cumulativa a recolher", 8, aRecolherNc},
                                                    {"cumulativa do período", 9, cumulativa},
                                                    {"cumulativa a recolher", 12, aRecolherCum},
                                                    {"total a recolher", 13, r.Valor(8) + r.Valor(12)}})
            if (!Igual(r.Valor(campo), esperado))
                diferencas << QStringLiteral("%1 %2 ≠ %3").arg(nome, Dinheiro(r.Valor(campo)), Dinheiro(esperado));
        if (!diferencas.isEmpty())
            saida(r.linha, QStringLiteral("%1: %2 (de %3)").arg(total, diferencas.join(", "), detalhe));
    }
}

void M200M210(const Arquivo& a, const Saida& saida)
{
    Totais(a, saida, "M200", "M210");
}

void M600M610(const Arquivo& a, const Saida& saida)
{
    Totais(a, saida, "M600", "M610");
}

// M210 and M610 declare, rate by rate, the bases of the revenue's lines.
void Bases(const Arquivo& a, const Saida& saida, const QString& nome, const QString& apuracao)
{
    QMap<QString, double> linhas, declaradas;
    QMap<QString, int> onde;
    for (const Tributo& t : tributos)
        if (t.nome == nome && t.cst)
            for (int i : a.De(t.codigo))
                if (Receita(a, i, t))
                    linhas[Aliquota(a.registros[i].Valor(t.aliquota))] += a.registros[i].Valor(t.base);
    for (int i : a.De(apuracao)) {
        const Registro& r = a.registros[i];
        const Tributo t = *DaApuracao(r);
        const QString aliquota = Aliquota(r.Valor(t.aliquota));
        declaradas[aliquota] += r.Valor(4);
        onde[aliquota] = r.linha;
    }
    QStringList aliquotas = linhas.keys() + declaradas.keys();
    aliquotas.removeDuplicates();
    // A rate that block M lacks is told at the block's opening.
    const int bloco = a.De("M001").empty() ? 0 : a.registros[a.De("M001")[0]].linha;
    for (const QString& aliquota : aliquotas)
        if (!Igual(linhas.value(aliquota), declaradas.value(aliquota), 0.01))
            saida(onde.value(aliquota, bloco),
                  QStringLiteral("%1 a %2 %: %3 declara base %4, as linhas de receita somam %5")
                      .arg(nome, aliquota, apuracao, Dinheiro(declaradas.value(aliquota)),
                           Dinheiro(linhas.value(aliquota))));
}

void M210Bases(const Arquivo& a, const Saida& saida)
{
    Bases(a, saida, "PIS", "M210");
}

void M610Bases(const Arquivo& a, const Saida& saida)
{
    Bases(a, saida, "COFINS", "M610");
}

// CST 01 is the basic rate of the regime: 0,65 % and 3 % cumulative, 1,65 % and 7,6 % non-cumulative.
void AliquotasDoRegime(const Arquivo& a, const Saida& saida)
{
    const QString regime = Regime(a);
    if (regime.isEmpty()) {
        saida(0, "sem 0110");
        return;
    }
    const auto aceitas = [&](const QString& nome) {
        const double naoCumulativa = nome == "PIS" ? 1.65 : 7.6, cumulativa = nome == "PIS" ? 0.65 : 3.0;
        if (regime == "1")
            return std::vector<double>{naoCumulativa};
        if (regime == "2")
            return std::vector<double>{cumulativa};
        return std::vector<double>{naoCumulativa, cumulativa};
    };
    for (const Tributo& t : tributos) {
        if (!t.cst)
            continue;
        for (int i : a.De(t.codigo)) {
            const Registro& r = a.registros[i];
            if (r.Campo(t.cst) != "01")
                continue;
            const auto validas = aceitas(t.nome);
            if (std::none_of(validas.begin(), validas.end(), [&](double v) { return Igual(r.Valor(t.aliquota), v); }))
                saida(r.linha, QStringLiteral("%1 %2 de CST 01 a %3 % no regime %4 de 0110")
                                   .arg(r.Codigo(), t.nome, Aliquota(r.Valor(t.aliquota)), regime));
        }
    }
}

// Under C010's consolidated criterion an NF-e stands in C180 or C190 in place of its document; under the criterion by
// document the consolidations of NF-e and coupons are not written.
void CriterioDoC010(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("C100")) {
        const Registro& r = a.registros[i];
        if (Escrituracao(a, i) == "1" && r.Campo(5) == "55" &&
            !a.Filhos(i, [](const QString& c) { return c == "C170"; }).empty())
            saida(r.linha, QStringLiteral("NF-e %1 listada com seus itens sob IND_ESCRI 1, que a consolida em C180 ou "
                                          "C190")
                               .arg(r.Campo(8)));
    }
    for (const char* codigo : {"C180", "C190", "C490"})
        for (int i : a.De(codigo))
            if (Escrituracao(a, i) == "2")
                saida(a.registros[i].linha, QStringLiteral("%1 sob IND_ESCRI 2, que apura por documento").arg(codigo));
}

// A document cancelled, denied or voided (COD_SIT 02 to 05) is declared with no items and no contribution.
void CanceladoSemApuracao(const Arquivo& a, const Saida& saida)
{
    const QStringList anulados{"02", "03", "04", "05"};
    // The document's code, its COD_SIT, the fields of its PIS and COFINS and the code of its items.
    for (const auto& [codigo, situacao, pis, cofins, item] :
         {std::tuple{"C100", 6, 26, 27, "C170"}, {"A100", 5, 16, 18, "A170"}, {"D100", 6, 0, 0, "D101"}}) {
        for (int i : a.De(codigo)) {
            const Registro& r = a.registros[i];
            if (!anulados.contains(r.Campo(situacao)))
                continue;
            const QString doItem = item;
            const bool apurado = (pis && (r.Valor(pis) != 0 || r.Valor(cofins) != 0)) ||
                                 !a.Filhos(i, [&](const QString& c) { return c == doItem; }).empty();
            if (apurado)
                saida(r.linha, QStringLiteral("%1 %2 de COD_SIT %3 com itens ou contribuições")
                                   .arg(codigo, r.Campo(codigo == QStringLiteral("A100") ? 8 : 9), r.Campo(situacao)));
        }
    }
}

// A service note's PIS and COFINS (A100) are those of its items (A170).
void NotaDeServico(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("A100")) {
        const Registro& r = a.registros[i];
        double pis = 0, cofins = 0;
        for (int f : a.Filhos(i, [](const QString& c) { return c == "A170"; })) {
            pis += a.registros[f].Valor(12);
            cofins += a.registros[f].Valor(16);
        }
        if (!Igual(r.Valor(16), pis) || !Igual(r.Valor(18), cofins))
            saida(r.linha,
                  QStringLiteral("A100 %1: PIS %2 e COFINS %3, os itens somam %4 e %5")
                      .arg(r.Campo(8), Dinheiro(r.Valor(16)), Dinheiro(r.Valor(18)), Dinheiro(pis), Dinheiro(cofins)));
    }
}

// Block 0 declares only the participants, units and items that some register names.
void CadastrosUsados(const Arquivo& a, const Saida& saida)
{
    // The registers that name each list, and the field that does.
    const std::vector<std::tuple<const char*, int, const char*, int>> usos{
        {"0150", 2, "C100", 4}, {"0150", 2, "A100", 4}, {"0150", 2, "D100", 4}, {"0150", 2, "F100", 3},
        {"0200", 2, "C170", 3}, {"0200", 2, "C180", 5}, {"0200", 2, "C190", 5}, {"0200", 2, "C481", 9},
        {"0200", 2, "C485", 9}, {"0200", 2, "C491", 2}, {"0200", 2, "C495", 2}, {"0200", 2, "A170", 3},
        {"0200", 2, "F100", 4}, {"0200", 2, "F525", 6}, {"0190", 2, "0200", 6}, {"0190", 2, "C170", 6},
    };
    QHash<QString, QSet<QString>> usados;
    for (const auto& [cadastro, campo, registro, uso] : usos)
        for (int i : a.De(registro))
            usados[cadastro].insert(a.registros[i].Campo(uso));
    for (const char* cadastro : {"0150", "0190", "0200"})
        for (int i : a.De(cadastro))
            if (!usados[cadastro].contains(a.registros[i].Campo(2)))
                saida(a.registros[i].linha,
                      QStringLiteral("%1 %2 que nenhum registro usa").arg(cadastro, a.registros[i].Campo(2)));
}

// A credit (M100, M500) has a base and a value: a line of nothing is not a credit.
void CreditoSemValor(const Arquivo& a, const Saida& saida)
{
    for (const char* codigo : {"M100", "M500"})
        for (int i : a.De(codigo)) {
            const Registro& r = a.registros[i];
            if (r.Valor(4) == 0 && r.Valor(8) == 0)
                saida(r.linha, QStringLiteral("%1 %2 sem base nem crédito").arg(codigo, r.Campo(2)));
        }
}

} // namespace

std::vector<Regra> RegrasDeContribuicoes()
{
    const std::vector<Leiaute> contribuicoes{Leiaute::EfdContribuicoes};
    return {
        {"PIS_COFINS_BASE_ALIQUOTA", {Leiaute::EfdContribuicoes, Leiaute::EfdIcmsIpi}, BaseVezesAliquota},
        {"BLOCO_M", contribuicoes, BlocoM},
        {"M200_M210", contribuicoes, M200M210},
        {"M600_M610", contribuicoes, M600M610},
        {"M210_BASES", contribuicoes, M210Bases},
        {"M610_BASES", contribuicoes, M610Bases},
        {"ALIQUOTAS_DO_REGIME", contribuicoes, AliquotasDoRegime},
        {"C010_CRITERIO", contribuicoes, CriterioDoC010},
        {"CANCELADO_SEM_APURACAO", contribuicoes, CanceladoSemApuracao},
        {"A100_A170", contribuicoes, NotaDeServico},
        {"CADASTROS_USADOS", contribuicoes, CadastrosUsados},
        {"CREDITO_SEM_VALOR", contribuicoes, CreditoSemValor},
    };
}

} // namespace velvora::test::regras
