// SEF2's documents add up to their items by CFOP and carry their access key's model, series and number; Sintegra's
// notes (50) are the sums of their items (54), and their IPI (51) too.
#include "support/regras_fiscais/arquivo.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace velvora::test::regras {
namespace {

// In SEF2's own table of situations a denied note is 80, an unused number 81 and a cancelled operation 90: they carry
// no values.
bool SemValoresNoSef2(const Registro& documento)
{
    // Field 6 holds the situation in E020 only. E120 has it in field 7, so Sef2Transporte makes
    // its own test.
    return QStringList{"80", "81", "90"}.contains(documento.Campo(6));
}

// E020: each value is the sum of its E025s.
void E020SomaE025(const Arquivo& a, const Saida& saida)
{
    // Each entry is the name to report, the field in E020 and the field in its E025s. Two E025s
    // with 100.00 and 50.00 in field 2 need 150.00 in the E020's field 16. Fields 21 to 23 are not
    // compared here.
    static const std::vector<std::tuple<const char*, int, int>> campos{
        {"VL_CONT", 16, 2},    {"VL_OP_ISS", 17, 3},     {"VL_BC_ICMS", 18, 5},   {"VL_ICMS", 19, 7},
        {"VL_ICMS_ST", 20, 9}, {"VL_ISNT_ICMS", 24, 10}, {"VL_OUT_ICMS", 25, 11}, {"VL_BC_IPI", 26, 12},
        {"VL_IPI", 27, 13},    {"VL_ISNT_IPI", 28, 14},  {"VL_OUT_IPI", 29, 15}};
    for (int i : a.De("E020")) {
        const Registro& r = a.registros[i];
        // These documents belong to Sef2SemValores, which requires that they have no E025 at all,
        // so no document is judged by both rules.
        if (SemValoresNoSef2(r))
            continue;
        const std::vector<int> itens = a.Filhos(i);
        // Without this case a document with no items would be compared with sums of zero: it would
        // pass when its own values are zero, and otherwise give a list of differences that hides
        // the real cause.
        if (itens.empty()) {
            saida(r.linha, QStringLiteral("documento %1 sem E025").arg(r.Campo(8)));
            continue;
        }
        QStringList diferencas;
        for (const auto& [nome, campo, parcial] : campos) {
            double soma = 0;
            for (int f : itens)
                soma += a.registros[f].Valor(parcial);
            if (!Igual(r.Valor(campo), soma))
                diferencas << QStringLiteral("%1 %2 ≠ %3").arg(nome, Dinheiro(r.Valor(campo)), Dinheiro(soma));
        }
        // All the fields that differ go into one violation on the E020's line, so a document
        // counts once however many of its sums are off.
        if (!diferencas.isEmpty())
            saida(r.linha, QStringLiteral("documento %1: %2 das E025").arg(r.Campo(8), diferencas.join(", ")));
    }
}

// A cancelled or denied note or an unused number has neither participant, values nor E025; an unused number no key.
void Sef2SemValores(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("E020")) {
        const Registro& r = a.registros[i];
        if (!SemValoresNoSef2(r))
            continue;
        QStringList diferencas;
        if (!r.Campo(4).isEmpty())
            diferencas << "COD_PART " + r.Campo(4);
        // Only situation 81 must have an empty key; a key on an 80 or a 90 is accepted.
        if (r.Campo(6) == "81" && !r.Campo(9).isEmpty())
            diferencas << "CHV_NFE de numeração inutilizada";
        // The range takes in the whole block of values, fields 21 to 23 included, which
        // E020SomaE025 leaves out.
        for (int campo = 16; campo <= 29; ++campo)
            if (r.Valor(campo) != 0)
                diferencas << QStringLiteral("campo %1 %2").arg(campo).arg(r.Campo(campo));
        if (!a.Filhos(i).empty())
            diferencas << "E025";
        if (!diferencas.isEmpty())
            saida(
                r.linha,
                QStringLiteral("documento %1 de COD_SIT %2 com %3").arg(r.Campo(8), r.Campo(6), diferencas.join(", ")));
    }
}

// E020's COP is the code of operation that the table gives (two letters and two digits, "EA10"), the one that 0400
// gives its nature, not a CFOP.
void Sef2Cop(const Arquivo& a, const Saida& saida)
{
    static const QRegularExpression codigo("^[A-Z]{2}\\d{2}$");
    // From the nature's code (0400 field 2) to its COP (field 4). If a code is repeated, the last
    // 0400 read prevails.
    QHash<QString, QString> daNatureza;
    for (int i : a.De("0400"))
        daNatureza[a.registros[i].Campo(2)] = a.registros[i].Campo(4);
    for (int i : a.De("E020")) {
        const Registro& r = a.registros[i];
        const QString cop = r.Campo(13);
        // A malformed COP, such as the CFOP "5102", is reported once and not compared with the
        // 0400 as well. A nature that has no 0400 raises nothing in this rule.
        if (!codigo.match(cop).hasMatch())
            saida(r.linha, QStringLiteral("documento %1: COP \"%2\" não é um código de operação").arg(r.Campo(8), cop));
        else if (daNatureza.contains(r.Campo(12)) && daNatureza[r.Campo(12)] != cop)
            saida(r.linha, QStringLiteral("documento %1: COP %2, o 0400 de %3 diz %4")
                               .arg(r.Campo(8), cop, r.Campo(12), daNatureza[r.Campo(12)]));
    }
}

// A transport document is an E120, not an E020; E120's value is its base with its exempt and other parts.
void Sef2Transporte(const Arquivo& a, const Saida& saida)
{
    // This list is separate from the one in Sintegra70, which does not have 8B, 63 and 67; a
    // change to one does not reach the other.
    static const QStringList transporte{"07", "08", "8B", "09", "10", "11", "26", "27", "57", "63", "67"};
    for (int i : a.De("E020"))
        if (transporte.contains(a.registros[i].Campo(5)))
            saida(a.registros[i].linha, QStringLiteral("documento %1 de modelo %2 em E020")
                                            .arg(a.registros[i].Campo(8), a.registros[i].Campo(5)));
    for (int i : a.De("E120")) {
        const Registro& r = a.registros[i];
        if (QStringList{"80", "81", "90"}.contains(r.Campo(7)))
            continue;
        // A base of 800.00 with 150.00 exempt and 50.00 of other parts needs a VL_CONT of
        // 1,000.00.
        const double partes = r.Valor(19) + r.Valor(23) + r.Valor(24);
        if (!Igual(r.Valor(17), partes))
            saida(r.linha, QStringLiteral("documento %1: VL_CONT %2 ≠ VL_BC_ICMS + VL_ISNT_ICMS + VL_OUT_ICMS %3")
                               .arg(r.Campo(10), Dinheiro(r.Valor(17)), Dinheiro(partes)));
        // The product is not rounded, so the comparison is given a cent of room: 333.33 at 17% is
        // 56.6661, and both 56.66 and 56.67 are accepted.
        if (!Igual(r.Valor(21), r.Valor(19) * r.Valor(20) / 100, 0.01))
            saida(r.linha, QStringLiteral("documento %1: VL_ICMS %2 ≠ VL_BC_ICMS × AL_ICMS")
                               .arg(r.Campo(10), Dinheiro(r.Valor(21))));
    }
}

// DiferencasDaChave does the comparison and returns the text to report, empty when there is
// nothing to say. Documents of every situation are handed to it.
void Sef2Chave(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("E020"))
        if (const QString diferencas = DiferencasDaChave(a.registros[i]); !diferencas.isEmpty())
            saida(a.registros[i].linha, diferencas);
}

// Only the documents with "1" in field 2, the outgoing ones, are judged. ICMS on the others raises
// nothing, and neither does a file whose context is not of the Simples Nacional.
void Sef2Simples(const Arquivo& a, const Saida& saida)
{
    if (!a.contexto.simplesNacional)
        return;
    for (int i : a.De("E020")) {
        const Registro& r = a.registros[i];
        if (r.Campo(2) == "1" && r.Valor(19) != 0)
            saida(r.linha, QStringLiteral("saída %1 com ICMS %2").arg(r.Campo(8), Dinheiro(r.Valor(19))));
    }
}

// A Sintegra note: the informant's counterpart, model, series and number.
QString Nota(const Registro& r, int cnpj, int modelo, int serie, int numero)
{
    // This text is both what the reports show and the key that joins records 50, 51, 53 and 54, so
    // the same note must give the same text from each of them. A numeric series is therefore
    // written as a number, and "001" meets "1"; one like "U" stays as it is, trimmed.
    const QString s = r.Colunas(serie, serie + 2).trimmed();
    bool numerica = false;
    const int n = s.toInt(&numerica);
    // A modelo of 0 means that the record has no model column and prints "?". Sintegra51Soma54
    // passes 0 on both sides so that the keys still meet.
    return QStringLiteral("%1 mod. %2 sér. %3 nº %4")
        .arg(r.Colunas(cnpj, cnpj + 13), modelo ? r.Colunas(modelo, modelo + 1) : QString("?"),
             numerica ? QString::number(n) : s)
        .arg(r.Colunas(numero, numero + 5).toInt());
}

bool SemValores(const QString& situacao)
{
    // The value is column 126 of records 50, 51 and 70. The rules that reckon sums skip these
    // situations, and Sintegra50SemValores looks at nothing else.
    return QStringList{"S", "X", "2", "4"}.contains(situacao);
}

// What the record 54s of one key add up to. The IPI is already inside valor, and linha is the
// first item's line, for the report; 0 means not yet set, as lines count from 1.
struct Itens {
    double valor = 0, base = 0, icms = 0, ipi = 0;
    int quantos = 0, linha = 0;
};

// Items by note and CFOP (with the rate, or "*" for all rates of the CFOP).
QMap<QString, Itens> ItensDoSintegra(const Arquivo& a)
{
    QMap<QString, Itens> itens;
    for (int i : a.De("54")) {
        const Registro& r = a.registros[i];
        // Must read exactly like the key that Sintegra50Soma54 builds from record 50, though the
        // columns differ; otherwise no note finds its items.
        const QString nota = Nota(r, 3, 17, 19, 22) + " CFOP " + r.Colunas(28, 31);
        const double aliquota = r.Centavos(123, 126);
        // An ordinary item of 100.00 with a discount of 10.00 counts 90.00, while an item 991 with
        // 30.00 in either field adds 30.00.
        const int numero = r.Colunas(35, 37).toInt();
        // Freight, insurance and other expenses (991 on) carry their value in one of the two value fields.
        const double valor =
            numero > 990 ? r.Centavos(63, 74) + r.Centavos(75, 86) : r.Centavos(63, 74) - r.Centavos(75, 86);
        // Each item is added twice: under its rate, to be held against the record 50 of that rate,
        // and under "*", to be held against the note's total for the CFOP. Items at 17% and 7% in
        // one CFOP thus give three keys.
        for (const QString& chave : {nota + " a " + Aliquota(aliquota), nota + " a *"}) {
            Itens& s = itens[chave];
            s.valor += valor + r.Centavos(111, 122);
            s.base += r.Centavos(87, 98);
            // The ICMS is reckoned from base and rate and kept unrounded; the caller's tolerance
            // allows for the rounding of each item.
            s.icms += r.Centavos(87, 98) * aliquota / 100;
            s.ipi += r.Centavos(111, 122);
            ++s.quantos;
            s.linha = s.linha ? s.linha : r.linha;
        }
    }
    return itens;
}

void Sintegra50Soma54(const Arquivo& a, const Saida& saida)
{
    const QMap<QString, Itens> itens = ItensDoSintegra(a);
    // The tax withheld by note and CFOP, without the rate, because it is added to the total of the
    // whole CFOP and not to one rate's line.
    QMap<QString, double> retido;
    for (int i : a.De("53"))
        retido[Nota(a.registros[i], 3, 41, 43, 46) + " CFOP " + a.registros[i].Colunas(52, 55)] +=
            a.registros[i].Centavos(70, 82);
    // The sum of the record 50 totals over all rates of a note's CFOP, with the line of the first
    // of them for the report.
    QMap<QString, std::pair<double, int>> totalPorCfop;
    QSet<QString> conferidas;
    for (int i : a.De("50")) {
        const Registro& r = a.registros[i];
        const QString modelo = r.Colunas(41, 42);
        // A record 50 skipped here does not enter conferidas, so any record 54 of its note is
        // reported by the last loop.
        if (SemValores(r.Colunas(126, 126)) || (modelo != "01" && modelo != "55"))
            continue;
        const QString nota = Nota(r, 3, 41, 43, 46) + " CFOP " + r.Colunas(52, 55);
        const QString chave = nota + " a " + Aliquota(r.Centavos(122, 125));
        // Marked before the items are looked up, as the last loop only needs to know that a record
        // 50 exists for the key.
        conferidas.insert(chave);
        // The line's value stays out of totalPorCfop too. The "*" sum has no items for it either,
        // so the same gap is not reported again as a wrong total.
        if (!itens.contains(chave)) {
            saida(r.linha, QStringLiteral("%1 sem registros 54").arg(chave));
            continue;
        }
        const Itens& s = itens[chave];
        QStringList diferencas;
        if (!Igual(r.Centavos(70, 82), s.base))
            diferencas << QStringLiteral("base %1 ≠ Σ 54 %2").arg(Dinheiro(r.Centavos(70, 82)), Dinheiro(s.base));
        // Each item's ICMS is its base times its rate rounded or truncated to the cent, so the note's sum may stand
        // up to a cent an item from the base's.
        if (!Igual(r.Centavos(83, 95), s.icms, 0.01 * std::max(s.quantos, 1) + 0.0001))
            diferencas << QStringLiteral("ICMS %1 ≠ Σ 54 base × alíquota %2")
                              .arg(Dinheiro(r.Centavos(83, 95)), Dinheiro(s.icms));
        if (!diferencas.isEmpty())
            saida(r.linha, QStringLiteral("%1: %2").arg(chave, diferencas.join(", ")));
        auto& [total, linha] = totalPorCfop[nota];
        total += r.Centavos(57, 69);
        linha = linha ? linha : r.linha;
    }
    for (auto it = totalPorCfop.cbegin(); it != totalPorCfop.cend(); ++it) {
        // Products of 1,000.00 less 50.00 of discount, with 30.00 of freight, 98.00 of IPI and
        // 120.00 in record 53, need 1,198.00. A note without a record 53 adds zero.
        const double esperado = itens.value(it.key() + " a *").valor + retido.value(it.key());
        if (!Igual(it->first, esperado))
            saida(it->second, QStringLiteral("%1: valor total %2 ≠ Σ 54 (produtos − descontos + despesas + IPI) + ST "
                                             "do 53 = %3")
                                  .arg(it.key(), Dinheiro(it->first), Dinheiro(esperado)));
    }
    // The opposite direction: items whose note, CFOP and rate no record 50 claimed. The "*" keys
    // are passed over because they repeat the same items.
    for (auto it = itens.cbegin(); it != itens.cend(); ++it)
        if (!it.key().endsWith(" a *") && !conferidas.contains(it.key()))
            saida(it->linha, QStringLiteral("registros 54 de %1 sem registro 50").arg(it.key()));
}

void Sintegra51Soma54(const Arquivo& a, const Saida& saida)
{
    // With no model in the key, notes that differ only in model are summed together.
    QMap<QString, double> ipi;
    for (int i : a.De("54")) {
        const Registro& r = a.registros[i];
        ipi[Nota(r, 3, 0, 19, 22) + " CFOP " + r.Colunas(28, 31)] += r.Centavos(111, 122);
    }
    for (int i : a.De("51")) {
        const Registro& r = a.registros[i];
        if (SemValores(r.Colunas(126, 126)))
            continue;
        const QString chave = Nota(r, 3, 0, 41, 44) + " CFOP " + r.Colunas(50, 53);
        // A key with no record 54 counts as zero, so a record 51 without items is reported only if
        // it has IPI.
        if (!Igual(r.Centavos(67, 79), ipi.value(chave)))
            saida(r.linha, QStringLiteral("%1: IPI %2 ≠ Σ IPI dos 54 %3")
                               .arg(chave, Dinheiro(r.Centavos(67, 79)), Dinheiro(ipi.value(chave))));
    }
}

// A record 50 of a cancelled (S, X), denied (2) or unused (4) note has no values, and its note no record 54.
void Sintegra50SemValores(const Arquivo& a, const Saida& saida)
{
    // The key has no CFOP here: one item of the note under any CFOP is enough to report it.
    QSet<QString> comItens;
    for (int i : a.De("54"))
        comItens.insert(Nota(a.registros[i], 3, 17, 19, 22));
    for (int i : a.De("50")) {
        const Registro& r = a.registros[i];
        if (!SemValores(r.Colunas(126, 126)))
            continue;
        const QString nota = Nota(r, 3, 41, 43, 46);
        QStringList valores;
        // The first element names its type so that the braces after it can be read as the same
        // tuple. The five fields run on without a gap from column 57 to 121.
        for (const auto& [nome, de, ate] : {std::tuple{"valor total", 57, 69},
                                            {"base", 70, 82},
                                            {"ICMS", 83, 95},
                                            {"isenta", 96, 108},
                                            {"outras", 109, 121}})
            if (r.Centavos(de, ate) != 0)
                valores << QStringLiteral("%1 %2").arg(nome, Dinheiro(r.Centavos(de, ate)));
        if (!valores.isEmpty())
            saida(r.linha,
                  QStringLiteral("%1 de situação %2 com %3").arg(nota, r.Colunas(126, 126), valores.join(", ")));
        if (comItens.contains(nota))
            saida(r.linha, QStringLiteral("%1 de situação %2 com registros 54").arg(nota, r.Colunas(126, 126)));
    }
}

// A transport document is a record 70, whose total is its base with its exempt and other parts, and whose ICMS is no
// more than its base; record 50 takes none.
void Sintegra70(const Arquivo& a, const Saida& saida)
{
    static const QStringList transporte{"07", "08", "09", "10", "11", "26", "27", "57"};
    for (int i : a.De("50"))
        if (transporte.contains(a.registros[i].Colunas(41, 42)))
            saida(a.registros[i].linha,
                  QStringLiteral("%1 de transporte em registro 50").arg(Nota(a.registros[i], 3, 41, 43, 46)));
    for (int i : a.De("70")) {
        const Registro& r = a.registros[i];
        const QString conhecimento =
            QStringLiteral("%1 mod. %2 nº %3").arg(r.Colunas(3, 16), r.Colunas(41, 42)).arg(r.Colunas(46, 51).toInt());
        // There is no continue here, so a record with a foreign model still has its sums checked
        // below.
        if (!transporte.contains(r.Colunas(41, 42)))
            saida(r.linha, QStringLiteral("%1: modelo que não é de transporte").arg(conhecimento));
        if (SemValores(r.Colunas(126, 126)))
            continue;
        const double partes = r.Centavos(69, 82) + r.Centavos(97, 110) + r.Centavos(111, 124);
        if (!Igual(r.Centavos(56, 68), partes))
            saida(r.linha, QStringLiteral("%1: valor total %2 ≠ base + isenta + outras %3")
                               .arg(conhecimento, Dinheiro(r.Centavos(56, 68)), Dinheiro(partes)));
        // Half a cent absorbs floating-point error, while a real excess, at least one cent, is
        // still caught.
        if (r.Centavos(83, 96) > r.Centavos(69, 82) + 0.005)
            saida(r.linha, QStringLiteral("%1: ICMS %2 acima da base %3")
                               .arg(conhecimento, Dinheiro(r.Centavos(83, 96)), Dinheiro(r.Centavos(69, 82))));
    }
}

// Record 90 closes the file with the count of each record type but 10, 11 and 90 (a "60" or an "88" counts all of
// its kind), "99" with the count of all the file's lines, and at position 126 the number of its own lines.
void Sintegra90(const Arquivo& a, const Saida& saida)
{
    const auto& totais = a.De("90");
    // The reports below are placed on the last record 90, so a file that has none ends here with
    // no violation from this rule.
    if (totais.empty())
        return;
    QMap<QString, int> contados;
    for (const Registro& r : a.registros)
        ++contados[r.Codigo()];
    QMap<QString, int> declarados;
    for (int i : totais) {
        const Registro& r = a.registros[i];
        // Each total takes ten columns, two for the type and eight for the count: "5000000012"
        // says twelve records 50. The blocks start at 31, 41 and so on up to 111, the last that
        // ends by column 125, and reading stops at the first blank one. Totals from all the record
        // 90 lines are gathered in one map.
        for (int coluna = 31; coluna + 9 <= 125 && !r.Colunas(coluna, coluna + 1).trimmed().isEmpty(); coluna += 10)
            declarados[r.Colunas(coluna, coluna + 1)] = r.Colunas(coluna + 2, coluna + 9).toInt();
        if (r.Colunas(126, 126).toInt() != int(totais.size()))
            saida(r.linha, QStringLiteral("registro 90 diz %1 linhas de tipo 90, o arquivo tem %2")
                               .arg(r.Colunas(126, 126))
                               .arg(totais.size()));
    }
    for (auto it = declarados.cbegin(); it != declarados.cend(); ++it) {
        // "99" is held against every line, including types 10, 11 and 90, which have no total of
        // their own. A type absent from the file counts zero, so declaring it with zero is
        // accepted.
        const int tem = it.key() == "99" ? int(a.registros.size()) : contados.value(it.key());
        if (it.value() != tem)
            saida(a.registros[totais.back()].linha,
                  QStringLiteral("registro 90 totaliza %1 do tipo %2, o arquivo tem %3")
                      .arg(it.value())
                      .arg(it.key())
                      .arg(tem));
    }
    // The loop above sees only the declared types; this one finds those that are in the file but
    // were never declared.
    for (auto it = contados.cbegin(); it != contados.cend(); ++it)
        if (!QStringList{"10", "11", "90"}.contains(it.key()) && !declarados.contains(it.key()))
            saida(a.registros[totais.back()].linha,
                  QStringLiteral("%1 registros %2 que o registro 90 não totaliza").arg(it.value()).arg(it.key()));
    if (!declarados.contains("99"))
        saida(a.registros[totais.back()].linha, "registro 90 sem o total geral (99)");
}

// Judges only lines with "P" in column 56 and a CFOP starting with 5, 6 or 7, the outgoing
// operations; ICMS on entries raises nothing.
void SintegraSimples(const Arquivo& a, const Saida& saida)
{
    if (!a.contexto.simplesNacional)
        return;
    for (int i : a.De("50")) {
        const Registro& r = a.registros[i];
        if (r.Colunas(56, 56) == "P" && QStringLiteral("567").contains(r.Colunas(52, 52)) && r.Centavos(83, 95) != 0)
            saida(r.linha, QStringLiteral("saída com ICMS %1").arg(Dinheiro(r.Centavos(83, 95))));
    }
}

} // namespace

// Ties each rule's name to its layout and its function. SIMPLES_SEM_ICMS stands twice because the
// two layouts keep the ICMS in different places and need a function each; the shared name lets the
// same rule be asked for in either.
std::vector<Regra> RegrasDeSef2ESintegra()
{
    return {
        {"SEF2_E020_E025", {Leiaute::Sef2}, E020SomaE025},
        {"SEF2_CHAVE", {Leiaute::Sef2}, Sef2Chave},
        {"SEF2_SEM_VALORES", {Leiaute::Sef2}, Sef2SemValores},
        {"SEF2_COP", {Leiaute::Sef2}, Sef2Cop},
        {"SEF2_TRANSPORTE", {Leiaute::Sef2}, Sef2Transporte},
        {"SIMPLES_SEM_ICMS", {Leiaute::Sef2}, Sef2Simples},
        {"SINTEGRA_50_54", {Leiaute::Sintegra}, Sintegra50Soma54},
        {"SINTEGRA_51_54", {Leiaute::Sintegra}, Sintegra51Soma54},
        {"SINTEGRA_50_SEM_VALORES", {Leiaute::Sintegra}, Sintegra50SemValores},
        {"SINTEGRA_70", {Leiaute::Sintegra}, Sintegra70},
        {"SIMPLES_SEM_ICMS", {Leiaute::Sintegra}, SintegraSimples},
        {"SINTEGRA_90", {Leiaute::Sintegra}, Sintegra90},
    };
}

} // namespace velvora::test::regras
