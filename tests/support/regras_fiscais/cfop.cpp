// The fiscal operation codes in force, from the national table of operations and services: entries from the state
// (1), other states (2) and abroad (3); exits to the state (5), other states (6) and abroad (7).
#include "support/regras_fiscais/regras_fiscais.h"

#include <QSet>

namespace velvora::test::regras {
namespace {

// "a-b" stands for every code from a to b.
constexpr const char* tabela =
    "1101 1102 1111 1113 1116 1117 1118 1120 1121 1122 1124 1125 1126 1128 1151-1154 1159 "
    "1201-1209 1251-1257 1301-1306 1351-1356 1360 1401 1403 1406-1411 1414 1415 1451 1452 "
    "1501 1503-1506 1551-1557 1601-1605 1651-1653 1658-1664 1901-1926 1931-1934 1949 "
    "2101 2102 2111 2113 2116 2117 2118 2120 2121 2122 2124 2125 2126 2128 2151-2154 2159 "
    "2201-2209 2251-2257 2301-2306 2351-2356 2401 2403 2406-2411 2414 2415 "
    "2501 2503-2506 2551-2557 2603 2651-2653 2658-2664 2901-2925 2931-2934 2949 "
    "3101 3102 3126 3127 3201 3202 3205-3207 3211 3251 3301 3351-3356 3503 3551 3553 3556 3651-3653 3930 3949 "
    "5101-5106 5109-5120 5122-5125 5151-5153 5155 5156 5159 5201 5202 5205-5210 5251-5258 5301-5307 "
    "5351-5357 5359 5360 5401-5403 5405 5408-5415 5451 5501-5505 5551-5557 5601-5603 5605 5606 5651-5667 "
    "5901-5929 5931-5934 5949 "
    "6101-6120 6122-6125 6151-6153 6155 6156 6159 6201 6202 6205-6210 6251-6258 6301-6307 6351-6357 6359 6360 "
    "6401-6404 6408-6415 6501-6505 6551-6557 6603 6651-6667 6901-6925 6929 6931-6934 6949 "
    "7101 7102 7105 7106 7127 7201 7202 7205-7207 7210 7211 7251 7301 7358 7501 7504 7551 7553 7556 7651 7654 "
    "7667 7930 7949";

// Expands the table's text into the set that CfopExiste looks in. Both ends of a range belong to
// it, so "1151-1154" gives 1151, 1152, 1153 and 1154.
QSet<int> Tabela()
{
    QSet<int> codigos;
    for (const QString& item : QString::fromLatin1(tabela).split(' ', Qt::SkipEmptyParts)) {
        // A lone code splits into a list of one, so its first and last are the same text and the
        // loop below runs once.
        const QStringList limites = item.split('-');
        for (int codigo = limites.first().toInt(); codigo <= limites.last().toInt(); ++codigo)
            codigos.insert(codigo);
    }
    return codigos;
}

} // namespace

bool CfopExiste(const QString& cfop)
{
    // Built at the first call and kept, so the table's text is parsed once and not for every
    // register checked.
    static const QSet<int> codigos = Tabela();
    bool numero = false;
    const int codigo = cfop.toInt(&numero);
    // The length is tested because toInt passes over leading zeros and outer spaces: "05101" would
    // otherwise read as 5101 and be found. An empty text has length 0 and fails here too.
    return cfop.size() == 4 && numero && codigos.contains(codigo);
}

} // namespace velvora::test::regras

#include "support/regras_fiscais/arquivo.h"

namespace velvora::test::regras {
namespace {

// Where a register keeps its CFOP and what says its direction: the IND_OPER of a parent ("0" entry, "1" exit), or
// the register itself being one of exits ("S") or of entries ("E").
struct Onde {
    Leiaute leiaute;
    const char* codigo;
    // The number of the field, as Campo takes it.
    int cfop;
    // An empty text keeps the register out of Sentido, while Tabela still checks its code.
    const char* sentido;
    // Lets Tabela accept an empty CFOP. Sentido skips an empty one whatever this says.
    bool opcional = false;
};

// Tabela and Sentido both walk this list, so a new row puts its register under the first check at
// once, and under the second if its sentido is not empty. A row that names its own code as parent,
// as E120 does, reads IND_OPER from the register itself.
const std::vector<Onde> onde{
    {Leiaute::EfdIcmsIpi, "C170", 11, "C100"},
    {Leiaute::EfdIcmsIpi, "C190", 3, "C100"},
    {Leiaute::EfdIcmsIpi, "C320", 3, "S"},
    {Leiaute::EfdIcmsIpi, "C390", 3, "S"},
    {Leiaute::EfdIcmsIpi, "C490", 3, "S"},
    {Leiaute::EfdIcmsIpi, "C590", 3, "C500"},
    {Leiaute::EfdIcmsIpi, "C690", 3, "S"},
    {Leiaute::EfdIcmsIpi, "C790", 3, "S"},
    {Leiaute::EfdIcmsIpi, "C850", 3, "S"},
    {Leiaute::EfdIcmsIpi, "C890", 3, "S"},
    {Leiaute::EfdIcmsIpi, "D190", 3, "D100"},
    {Leiaute::EfdIcmsIpi, "D300", 8, "S"},
    {Leiaute::EfdIcmsIpi, "D390", 3, "S"},
    {Leiaute::EfdIcmsIpi, "D410", 9, "S"},
    {Leiaute::EfdIcmsIpi, "D590", 3, "D500"},
    {Leiaute::EfdIcmsIpi, "D690", 3, "S"},
    {Leiaute::EfdIcmsIpi, "D696", 3, "S"},
    {Leiaute::EfdIcmsIpi, "E510", 2, ""},
    {Leiaute::EfdContribuicoes, "C170", 11, "C100"},
    {Leiaute::EfdContribuicoes, "C175", 2, "C100"},
    {Leiaute::EfdContribuicoes, "C181", 3, "S"},
    {Leiaute::EfdContribuicoes, "C185", 3, "S"},
    {Leiaute::EfdContribuicoes, "C191", 4, "E"},
    {Leiaute::EfdContribuicoes, "C195", 4, "E"},
    {Leiaute::EfdContribuicoes, "C491", 4, "S"},
    {Leiaute::EfdContribuicoes, "C495", 4, "S"},
    {Leiaute::EfdContribuicoes, "C870", 3, "S"},
    {Leiaute::EfdContribuicoes, "F500", 14, "S", true},
    {Leiaute::EfdContribuicoes, "F550", 14, "S", true},
    {Leiaute::Sef2, "E025", 4, "E020"},
    {Leiaute::Sef2, "E055", 3, "S"},
    {Leiaute::Sef2, "E065", 2, "S"},
    {Leiaute::Sef2, "E085", 4, "S"},
    {Leiaute::Sef2, "E105", 4, "E100"},
    {Leiaute::Sef2, "E120", 18, "E120"},
    {Leiaute::Sef2, "E310", 4, ""},
    {Leiaute::Sef2, "E520", 3, ""},
};

// Sintegra's records, by their columns.
const std::vector<std::pair<const char*, int>> colunasDoSintegra{
    {"50", 52}, {"51", 50}, {"53", 52}, {"54", 28}, {"70", 52}};

QString CfopDe(const Registro& r, const Onde& o)
{
    return r.Campo(o.cfop);
}

// Reports each CFOP that CfopExiste refuses, reading it by columns in Sintegra and by field number
// in the other layouts.
void Tabela(const Arquivo& a, const Saida& saida)
{
    const auto conferir = [&](const Registro& r, const QString& cfop, bool opcional) {
        // Where the field is not optional, an empty CFOP goes on to CfopExiste, which refuses it,
        // and is reported as CFOP "".
        if (cfop.isEmpty() && opcional)
            return;
        if (!CfopExiste(cfop))
            saida(r.linha, QStringLiteral("%1 com CFOP \"%2\", que a tabela não tem").arg(r.Codigo(), cfop));
    };
    if (a.leiaute == Leiaute::Sintegra) {
        // The code takes four columns, both ends included: 52 to 55 in record 50, 28 to 31 in
        // record 54.
        for (const auto& [codigo, coluna] : colunasDoSintegra)
            for (int i : a.De(codigo))
                conferir(a.registros[i], a.registros[i].Colunas(coluna, coluna + 3), false);
        return;
    }
    for (const Onde& o : onde)
        if (o.leiaute == a.leiaute)
            for (int i : a.De(o.codigo))
                conferir(a.registros[i], CfopDe(a.registros[i], o), o.opcional);
}

// Settles whether each register is an entry or an exit, then compares that with the first digit of
// its CFOP.
void Sentido(const Arquivo& a, const Saida& saida)
{
    for (const Onde& o : onde) {
        if (o.leiaute != a.leiaute || !*o.sentido)
            continue;
        for (int i : a.De(o.codigo)) {
            const Registro& r = a.registros[i];
            const QString cfop = CfopDe(r, o);
            // Whether a CFOP may be missing is Tabela's question, and an empty one has no first
            // digit to compare.
            if (cfop.isEmpty())
                continue;
            QString operacao = o.sentido;
            if (operacao != "S" && operacao != "E") {
                // The parent is looked for backwards from the register's place in the file, and a
                // negative index means that there is none.
                const int pai = operacao == r.Codigo() ? i : a.Anterior(i, operacao);
                // Any IND_OPER other than "0" counts as an exit. Without a parent the direction
                // stays empty and nothing is reported below.
                operacao = pai < 0 ? QString() : a.registros[pai].Campo(2) == "0" ? "E" : "S";
            }
            // A C190 of CFOP 5102 under a C100 of IND_OPER "0" is reported, since 5 is not among
            // 1, 2 and 3.
            const QString esperados = operacao == "E" ? "123" : "567";
            if (!operacao.isEmpty() && !esperados.contains(cfop.left(1)))
                saida(r.linha, QStringLiteral("%1 de %2 com CFOP %3")
                                   .arg(r.Codigo(), operacao == "E" ? "entrada" : "saída", cfop));
        }
    }
}

} // namespace

std::vector<Regra> RegrasDeCfop()
{
    // Sintegra has only the table's rule, because Sentido works from the list of fields above,
    // which has no row for that layout.
    return {
        {"CFOP_TABELA", {Leiaute::EfdIcmsIpi, Leiaute::EfdContribuicoes, Leiaute::Sef2, Leiaute::Sintegra}, Tabela},
        {"CFOP_SENTIDO", {Leiaute::EfdIcmsIpi, Leiaute::EfdContribuicoes, Leiaute::Sef2}, Sentido},
    };
}

} // namespace velvora::test::regras
