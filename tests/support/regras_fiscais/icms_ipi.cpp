// EFD ICMS/IPI: each document's registers add up, the assessments gather the analytic registers, and their balances
// follow from their own fields.
#include "support/regras_fiscais/arquivo.h"

#include <QMap>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace velvora::test::regras {
namespace {

// Field 6 is COD_SIT in C100 and in D100 alike, so both kinds of document can be passed here.
bool Cancelado(const Registro& documento)
{
    // Cancelled, denied and unused numbers carry no values.
    static const QStringList semValores{"02", "03", "04", "05"};
    return semValores.contains(documento.Campo(6));
}

// Compares each named field with the sum expected of it and returns the differences as one text.
// The text is empty when all agree, which is what callers test before they report.
QString ComparaCampos(const Registro& r, const std::vector<std::tuple<const char*, int, double>>& campos)
{
    QStringList diferencas;
    for (const auto& [nome, campo, soma] : campos)
        if (!Igual(r.Valor(campo), soma))
            diferencas << QStringLiteral("%1 %2 ≠ %3").arg(nome, Dinheiro(r.Valor(campo)), Dinheiro(soma));
    return diferencas.join(", ");
}

/// The sum of a field of the parent's children of one register, none when it has none.
std::optional<double> SomaDosFilhos(const Arquivo& a, int pai, const QString& codigo, int campo)
{
    // Stays without a value until the first matching child is met. A caller can thus tell a parent
    // with no such children from one whose children add up to zero.
    std::optional<double> soma;
    for (int f : a.Filhos(pai))
        if (a.registros[f].Codigo() == codigo)
            soma = soma.value_or(0) + a.registros[f].Valor(campo);
    return soma;
}

// C100: VL_DOC, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST and VL_IPI are the sums of its C190s.
void C100SomaC190(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("C100")) {
        const Registro& c100 = a.registros[i];
        // These documents carry no values to add up; C100SemValores checks them instead.
        if (Cancelado(c100))
            continue;
        double opr = 0, bc = 0, icms = 0, bcSt = 0, st = 0, ipi = 0;
        // Counted apart from the sums, since C190s that are all zero would otherwise look like no
        // C190 at all.
        int c190s = 0;
        for (int f : a.Filhos(i)) {
            const Registro& c190 = a.registros[f];
            if (c190.Codigo() != "C190")
                continue;
            ++c190s;
            opr += c190.Valor(5);
            bc += c190.Valor(6);
            icms += c190.Valor(7);
            bcSt += c190.Valor(8);
            st += c190.Valor(9);
            // IPI is field 11 of C190, not 10: the fields read here are consecutive only from 5 to
            // 9.
            ipi += c190.Valor(11);
        }
        // One message replaces the list of differences that comparing the totals with zero would
        // give.
        if (!c190s) {
            saida(c100.linha, QStringLiteral("documento %1 sem C190").arg(c100.Campo(8)));
            continue;
        }
        const QString diferencas = ComparaCampos(c100, {{"VL_DOC", 12, opr},
                                                        {"VL_BC_ICMS", 21, bc},
                                                        {"VL_ICMS", 22, icms},
                                                        {"VL_BC_ICMS_ST", 23, bcSt},
                                                        {"VL_ICMS_ST", 24, st},
                                                        {"VL_IPI", 25, ipi}});
        if (!diferencas.isEmpty())
            saida(c100.linha, QStringLiteral("documento %1: %2 das C190").arg(c100.Campo(8), diferencas));
    }
}

// A document's total is its goods less discounts, plus its expenses, ST and IPI.
void C100Total(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("C100")) {
        const Registro& r = a.registros[i];
        if (Cancelado(r))
            continue;
        // Goods of 1000 with a discount of 50, freight of 30, ST of 20 and IPI of 100 give 1100.
        // Field 17 is not part of the sum.
        const double total = r.Valor(16) - r.Valor(14) - r.Valor(15) + r.Valor(18) + r.Valor(19) + r.Valor(20) +
                             r.Valor(24) + r.Valor(25);
        if (!Igual(r.Valor(12), total))
            saida(r.linha,
                  QStringLiteral("documento %1: VL_DOC %2 ≠ VL_MERC − VL_DESC − VL_ABAT_NT + VL_FRT + VL_SEG + "
                                 "VL_OUT_DA + VL_ICMS_ST + VL_IPI = %3")
                      .arg(r.Campo(8), Dinheiro(r.Valor(12)), Dinheiro(total)));
        // A second check, independent of the first: the goods' value against the items. A document
        // without C170 has no sum and is not compared.
        const std::optional<double> itens = SomaDosFilhos(a, i, "C170", 7);
        if (itens && !Igual(r.Valor(16), *itens))
            saida(r.linha, QStringLiteral("documento %1: VL_MERC %2 ≠ Σ VL_ITEM das C170 %3")
                               .arg(r.Campo(8), Dinheiro(r.Valor(16)), Dinheiro(*itens)));
    }
}

// Identifies a line by CST, CFOP and rate. The field numbers are parameters because C190 keeps the
// three in 2, 3 and 4, and C170 in 10, 11 and 14. The rate is read as a number and written by
// Aliquota, so both registers give the same text for the same rate.
QString Chave(const Registro& r, int cst, int cfop, int aliquota)
{
    return QStringLiteral("%1/%2/%3").arg(r.Campo(cst), r.Campo(cfop), Aliquota(r.Valor(aliquota)));
}

// One C190 for each CST, CFOP and rate of a document.
void C190Unico(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("C100")) {
        // Starts empty for each document, since two documents may well have the same combination.
        QSet<QString> vistas;
        for (int f : a.Filhos(i)) {
            const Registro& r = a.registros[f];
            if (r.Codigo() != "C190")
                continue;
            const QString chave = Chave(r, 2, 3, 4);
            if (vistas.contains(chave))
                saida(r.linha,
                      QStringLiteral("segundo C190 de %1 no documento %2").arg(chave, a.registros[i].Campo(8)));
            // The key stays after a repetition, so a third C190 of the same combination is
            // reported as well.
            vistas.insert(chave);
        }
    }
}

// Where a document has items, each C190 is the sum of the items of its CST, CFOP and rate.
void C190SomaC170(const Arquivo& a, const Saida& saida)
{
    // The amounts gathered under one key, and the line where a difference in them is told.
    struct Soma {
        double bc = 0, icms = 0, bcSt = 0, st = 0, ipi = 0;
        int linha = 0;
    };
    for (int i : a.De("C100")) {
        QMap<QString, Soma> itens;
        // Only the indices are kept in this pass; the C190s are added up further down, once the
        // document is known to have items.
        std::vector<int> c190s;
        for (int f : a.Filhos(i)) {
            const Registro& r = a.registros[f];
            if (r.Codigo() == "C190")
                c190s.push_back(f);
            if (r.Codigo() != "C170")
                continue;
            // The first item of a key creates its entry with zeros, and later items of the same
            // key add to it.
            Soma& s = itens[Chave(r, 10, 11, 14)];
            s.bc += r.Valor(13);
            s.icms += r.Valor(15);
            s.bcSt += r.Valor(16);
            s.st += r.Valor(18);
            s.ipi += r.Valor(24);
            // Keeps the line of the first item of the key, which is the one named when the key has
            // no C190.
            s.linha = s.linha ? s.linha : r.linha;
        }
        // A document may be written without its items, and then there is nothing to compare its
        // C190s with.
        if (itens.isEmpty())
            continue;
        QMap<QString, Soma> analiticos;
        for (int f : c190s) {
            const Registro& r = a.registros[f];
            const QString chave = Chave(r, 2, 3, 4);
            // Repeated C190s of one key are added together here, so the amounts can still agree;
            // C190Unico is what reports the repetition.
            Soma& s = analiticos[chave];
            s.bc += r.Valor(6);
            s.icms += r.Valor(7);
            s.bcSt += r.Valor(8);
            s.st += r.Valor(9);
            s.ipi += r.Valor(11);
            // With repeated C190s the last one's line is kept.
            s.linha = r.linha;
        }
        const QString documento = a.registros[i].Campo(8);
        // The keys are compared both ways: this loop finds those that only the items have, the
        // next one those that only the C190s have.
        for (auto it = itens.cbegin(); it != itens.cend(); ++it)
            if (!analiticos.contains(it.key()))
                saida(it->linha, QStringLiteral("documento %1: itens de %2 sem C190").arg(documento, it.key()));
        for (auto it = analiticos.cbegin(); it != analiticos.cend(); ++it) {
            if (!itens.contains(it.key())) {
                saida(it->linha, QStringLiteral("documento %1: C190 de %2 sem itens").arg(documento, it.key()));
                continue;
            }
            // The key was found just above, so the lookup adds no empty entry to the items.
            const Soma& s = itens[it.key()];
            QStringList diferencas;
            // The first entry spells out std::tuple and the others take its type, so each of them
            // needs a name and two amounts in that order.
            for (const auto& [nome, c190, c170] : {std::tuple{"VL_BC_ICMS", it->bc, s.bc},
                                                   {"VL_ICMS", it->icms, s.icms},
                                                   {"VL_BC_ICMS_ST", it->bcSt, s.bcSt},
                                                   {"VL_ICMS_ST", it->st, s.st},
                                                   {"VL_IPI", it->ipi, s.ipi}})
                if (!Igual(c190, c170))
                    diferencas << QStringLiteral("%1 %2 ≠ %3").arg(nome, Dinheiro(c190), Dinheiro(c170));
            if (!diferencas.isEmpty())
                saida(it->linha,
                      QStringLiteral("documento %1, %2: %3 das C170").arg(documento, it.key(), diferencas.join(", ")));
        }
    }
}

// C100's model, series and number are those of its access key.
void C100Chave(const Arquivo& a, const Saida& saida)
{
    // Cancelled documents are not skipped here, unlike in the checks of sums. An empty text means
    // that nothing differs.
    for (int i : a.De("C100"))
        if (const QString diferencas = DiferencasDaChave(a.registros[i]); !diferencas.isEmpty())
            saida(a.registros[i].linha, diferencas);
}

// The sold totalizers of a reduction (taxed "xxTnnnn", substitution "Fn", exempt "In", untaxed "Nn") are what its
// C490s declare, kind by kind and rate by rate.
void C490Totalizadores(const Arquivo& a, const Saida& saida)
{
    // The four digits after T are the rate in hundredths of a percent: "01T1800" and "T1800" both
    // give 18 %. A totalizer that fits neither pattern is left out of the sums.
    static const QRegularExpression tributado("^(\\d{2})?T(\\d{4})$"), outros("^([FIN])\\d$");
    for (int i : a.De("C405")) {
        // Both maps use the same keys, "T" with the rate, "F" and "I/N", so that one can be set
        // against the other.
        QMap<QString, double> totalizadores, c490;
        for (int f : a.Filhos(i)) {
            const Registro& r = a.registros[f];
            if (r.Codigo() == "C420") {
                const QString codigo = r.Campo(2);
                if (const auto t = tributado.match(codigo); t.hasMatch())
                    totalizadores["T " + Aliquota(t.captured(2).toInt() / 100.0)] += r.Valor(3);
                else if (const auto o = outros.match(codigo); o.hasMatch())
                    totalizadores[o.captured(1) == "F" ? "F" : "I/N"] += r.Valor(3);
            } else if (r.Codigo() == "C490") {
                // Only the last two digits count: "060" and "160" are both 60.
                const QString cst = r.Campo(2).right(2);
                // CST 60 is tested before the rate, so such a line goes to "F" even if it shows a
                // rate. Exempt and untaxed share one key, because a line without a rate is not
                // told apart any further here.
                const QString tipo = cst == "60" ? "F" : r.Valor(4) > 0 ? "T " + Aliquota(r.Valor(4)) : "I/N";
                c490[tipo] += r.Valor(5);
            }
        }
        // The keys of both sides are joined, so a kind that stands on one side only is compared
        // with zero and not passed over.
        QStringList tipos = totalizadores.keys() + c490.keys();
        tipos.removeDuplicates();
        QStringList diferencas;
        for (const QString& tipo : tipos)
            if (!Igual(totalizadores.value(tipo), c490.value(tipo)))
                diferencas << QStringLiteral("%1: totalizadores %2, C490 %3")
                                  .arg(tipo, Dinheiro(totalizadores.value(tipo)), Dinheiro(c490.value(tipo)));
        if (!diferencas.isEmpty())
            saida(a.registros[i].linha,
                  QStringLiteral("redução %1 de %2: %3")
                      .arg(a.registros[i].Campo(4), a.registros[i].Campo(2), diferencas.join("; ")));
    }
}

// The items that a partial totalizer lists (C425) add up to what it accumulated.
void C425SomaC420(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("C420")) {
        const Registro& r = a.registros[i];
        // A totalizer with no C425 under it has no sum and is left alone.
        if (const std::optional<double> itens = SomaDosFilhos(a, i, "C425", 5); itens && !Igual(r.Valor(3), *itens))
            saida(r.linha, QStringLiteral("totalizador %1: VLR_ACUM_TOT %2 ≠ Σ VL_ITEM das C425 %3")
                               .arg(r.Campo(2), Dinheiro(r.Valor(3)), Dinheiro(*itens)));
    }
}

// Where each analytic register keeps its CFOP and ICMS.
struct Analitico {
    // The register's code; the numbers beside it are field numbers, as Campo and Valor take them.
    const char* codigo;
    int cfop, icms, icmsSt;
};
// E110Debitos, E110Creditos and SimplesSemIcms all depend on this list: a register missing from it
// drops out of the sums and goes unchecked. D300, D390 and D410 do not keep their ICMS in field 7,
// so a new row needs its own numbers checked.
const std::vector<Analitico> analiticos{{"C190", 3, 7, 9},  {"C320", 3, 7, 0},  {"C390", 3, 7, 0},  {"C490", 3, 7, 0},
                                        {"C590", 3, 7, 9},  {"C690", 3, 7, 10}, {"C790", 3, 7, 9},  {"C850", 3, 7, 0},
                                        {"C890", 3, 7, 0},  {"D190", 3, 7, 0},  {"D300", 8, 17, 0}, {"D390", 3, 10, 0},
                                        {"D410", 9, 15, 0}, {"D590", 3, 7, 0},  {"D690", 3, 7, 0},  {"D696", 3, 7, 0}};

// Tells whether the register belongs to a late document, one whose C100 has COD_SIT 01 or 07.
bool Extemporaneo(const Arquivo& a, int i)
{
    // Only a C190 is traced to its document; for any other register the answer is no.
    const int pai = a.registros[i].Codigo() == "C190" ? a.Anterior(i, "C100") : -1;
    return pai >= 0 && QStringList{"01", "07"}.contains(a.registros[pai].Campo(6));
}

// The ICMS of the whole file on each side, as the analytic registers give it.
struct Totais {
    double debitos = 0, creditos = 0;
};

// Debits gather the exits' ICMS (CFOP 5, 6, 7 but 5605, and 1605), credits the entries' (1, 2, 3 but 1605, and 5605);
// late documents are left out of the debits.
Totais TotaisDosAnaliticos(const Arquivo& a)
{
    Totais t;
    for (const Analitico& tipo : analiticos)
        for (int i : a.De(tipo.codigo)) {
            const Registro& r = a.registros[i];
            const QString cfop = r.Campo(tipo.cfop);
            // A text contains the empty text, so without the second test a missing CFOP would pass
            // for an exit. This name is the direction here, not the reporting function of the
            // checks.
            const bool saida = QStringLiteral("567").contains(cfop.left(1)) && !cfop.isEmpty();
            // The two exceptions change sides: ICMS of 300 on a 1605 goes to the debits although
            // the code is an entry's, and on a 5605 it goes to the credits.
            const bool debito = (saida && cfop != "5605") || cfop == "1605";
            // A late debit fails this test and the next one too, so it is counted on neither side.
            // A late entry still counts among the credits.
            if (debito && !Extemporaneo(a, i))
                t.debitos += r.Valor(tipo.icms);
            else if (!debito && !cfop.isEmpty())
                t.creditos += r.Valor(tipo.icms);
        }
    return t;
}

void E110Debitos(const Arquivo& a, const Saida& saida)
{
    // The sums do not depend on the E110, so they are taken once and each E110 is compared with
    // them.
    const Totais t = TotaisDosAnaliticos(a);
    for (int i : a.De("E110"))
        if (!Igual(a.registros[i].Valor(2), t.debitos))
            saida(a.registros[i].linha, QStringLiteral("VL_TOT_DEBITOS %1 ≠ Σ ICMS das saídas nos analíticos %2")
                                            .arg(Dinheiro(a.registros[i].Valor(2)), Dinheiro(t.debitos)));
    if (a.De("E110").empty())
        saida(0, "sem E110");
}

void E110Creditos(const Arquivo& a, const Saida& saida)
{
    const Totais t = TotaisDosAnaliticos(a);
    // Field 6 is the total of credits, as field 2 is that of debits in E110Debitos.
    for (int i : a.De("E110"))
        if (!Igual(a.registros[i].Valor(6), t.creditos))
            saida(a.registros[i].linha, QStringLiteral("VL_TOT_CREDITOS %1 ≠ Σ ICMS das entradas nos analíticos %2")
                                            .arg(Dinheiro(a.registros[i].Valor(6)), Dinheiro(t.creditos)));
}

/// The balance of an assessment: what it should say of the balance, to pay and to carry, and what it says.
void Saldo(const Registro& r, double saldo, int apurado, int deducoes, int recolher, int transportar, int especiais,
           const Saida& saida, const std::vector<int>& recolhimentos, const Arquivo& a)
{
    QStringList diferencas;
    // The balance goes to one side only: 200 must be declared as 200 assessed and 0 to carry, and
    // −200 as 0 assessed and 200 to carry.
    const double esperadoApurado = std::max(saldo, 0.0);
    // Starts from the assessed balance as declared, not as expected, so an error in that field is
    // not told a second time here. With 500 declared and deductions of 80 it gives 420, and
    // deductions above the balance give 0 and no negative.
    const double esperadoRecolher = std::max(r.Valor(apurado) - r.Valor(deducoes), 0.0);
    const double esperadoTransportar = std::max(-saldo, 0.0);
    if (!Igual(r.Valor(apurado), esperadoApurado))
        diferencas << QStringLiteral("saldo apurado %1 em vez de %2")
                          .arg(Dinheiro(r.Valor(apurado)), Dinheiro(esperadoApurado));
    if (!Igual(r.Valor(recolher), esperadoRecolher))
        diferencas << QStringLiteral("a recolher %1 em vez de %2")
                          .arg(Dinheiro(r.Valor(recolher)), Dinheiro(esperadoRecolher));
    if (!Igual(r.Valor(transportar), esperadoTransportar))
        diferencas << QStringLiteral("credor a transportar %1 em vez de %2")
                          .arg(Dinheiro(r.Valor(transportar)), Dinheiro(esperadoTransportar));
    // Field 3 is the value of the obligation in both registers that callers pass, E116 and E250.
    // With none of them the sum is 0, which agrees only if nothing is due.
    double obrigacoes = 0;
    for (int o : recolhimentos)
        obrigacoes += a.registros[o].Valor(3);
    // Both parts are taken as declared: 420 to pay and 30 of special debits ask for obligations of
    // 450.
    const double devido = r.Valor(recolher) + r.Valor(especiais);
    if (!Igual(obrigacoes, devido))
        diferencas << QStringLiteral("obrigações a recolher somam %1 em vez de %2")
                          .arg(Dinheiro(obrigacoes), Dinheiro(devido));
    if (!diferencas.isEmpty())
        saida(r.linha, diferencas.join(", "));
}

// Returns indices into the file's registers, not copies, in the order in which Filhos gives them.
std::vector<int> FilhosDeCodigo(const Arquivo& a, int pai, const QString& codigo)
{
    std::vector<int> filhos;
    for (int f : a.Filhos(pai))
        if (a.registros[f].Codigo() == codigo)
            filhos.push_back(f);
    return filhos;
}

// E110's balance: debits less credits, less the deductions, to pay or to carry; E116 holds what is to pay.
void E110Saldo(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("E110")) {
        const Registro& r = a.registros[i];
        // Fields 2 to 5 are added and 6 to 10 taken away. Debits of 1000 against credits of 700
        // and a previous credit of 100 in field 10 leave 200.
        const double saldo = r.Valor(2) + r.Valor(3) + r.Valor(4) + r.Valor(5) -
                             (r.Valor(6) + r.Valor(7) + r.Valor(8) + r.Valor(9) + r.Valor(10));
        // The numbers are, in order, the fields of the balance assessed, the deductions, the
        // amount to pay, the credit to carry and the special debits. All are plain integers, so
        // swapping two would still compile.
        Saldo(r, saldo, 11, 12, 13, 14, 15, saida, FilhosDeCodigo(a, i, "E116"), a);
    }
}

// E111's adjustments, by the kind in the fourth character of their code, are E110's totals of adjustments.
void E110Ajustes(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("E110")) {
        const Registro& r = a.registros[i];
        QMap<QChar, double> porTipo;
        for (int f : FilhosDeCodigo(a, i, "E111")) {
            const QString codigo = a.registros[f].Campo(2);
            // Of "SP020001" the third character is 0 and the fourth 2, so its value goes to kind
            // 2. The length is tested first because the two characters are read by position, and a
            // code of another length is left out.
            if (codigo.size() == 8 && codigo[2] == '0')
                porTipo[codigo[3]] += a.registros[f].Valor(4);
        }
        QStringList diferencas;
        // Pairs each kind with the field of E110 that totals it. Kinds not listed are ignored, and
        // fields 3 and 7, which enter the balance too, are not compared here. A kind without any
        // E111 must have zero in its field.
        for (const auto& [tipo, campo, nome] : {std::tuple{'0', 4, "VL_TOT_AJ_DEBITOS"},
                                                {'1', 5, "VL_ESTORNOS_CRED"},
                                                {'2', 8, "VL_TOT_AJ_CREDITOS"},
                                                {'3', 9, "VL_ESTORNOS_DEB"},
                                                {'4', 12, "VL_TOT_DED"}})
            if (!Igual(r.Valor(campo), porTipo.value(QChar(tipo))))
                diferencas << QStringLiteral("%1 %2 ≠ Σ E111 %3")
                                  .arg(nome, Dinheiro(r.Valor(campo)), Dinheiro(porTipo.value(QChar(tipo))));
        if (!diferencas.isEmpty())
            saida(r.linha, diferencas.join(", "));
    }
}

// Takes the state from the first two digits of a municipality's code: one that begins with 35 is
// in SP.
QString UfDoMunicipio(const QString& codigo)
{
    static const QHash<QString, QString> ufs{
        {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
        {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
        {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
        {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
    // An unknown prefix, or an empty code, gives an empty text, which E210St reports as an unknown
    // state.
    return ufs.value(codigo.left(2));
}

// ST retained on exits and returned on entries, by the state that they concern.
void E210St(const Arquivo& a, const Saida& saida)
{
    // The entries that count as returns. ST on an entry with any other CFOP is not gathered.
    static const QStringList devolucoes{"1410", "1411", "1414", "1415", "1660", "1661", "1662",
                                        "2410", "2411", "2414", "2415", "2660", "2661", "2662"};
    // The declarant's own state. It stays empty when the file has no 0000.
    const QString propria = a.De("0000").empty() ? QString() : a.registros[a.De("0000")[0]].Campo(9);
    // Filled before the documents are read, since they name their participant only by code.
    QHash<QString, QString> ufDoParticipante;
    for (int i : a.De("0150"))
        ufDoParticipante[a.registros[i].Campo(2)] = UfDoMunicipio(a.registros[i].Campo(8));
    QMap<QString, std::pair<double, double>> porUf; // retained, returned
    // A state without E200 has no register of its own to point to, so the first line that brought
    // ST to it is kept.
    QMap<QString, int> primeiraLinha;
    // C190 and C590 both keep the CFOP in field 3 and the ST in field 9, so one loop serves the
    // two kinds of document.
    for (const char* pai : {"C100", "C500"})
        for (int i : a.De(pai)) {
            const Registro& documento = a.registros[i];
            for (int f : a.Filhos(i)) {
                const Registro& r = a.registros[f];
                if (r.Codigo() != "C190" && r.Codigo() != "C590")
                    continue;
                const QString cfop = r.Campo(3);
                // Operations within the state, 1 and 5, belong to the declarant's own state, the
                // rest to the participant's. A 6401 to a participant whose municipality begins
                // with 33 is RJ's. A participant that is not in 0150 gives an empty state.
                const QString uf =
                    cfop.startsWith('5') || cfop.startsWith('1') ? propria : ufDoParticipante.value(documento.Campo(4));
                // A line with no ST reaches the continue below and makes no entry, so a state
                // where nothing was retained or returned is not asked for an E200.
                if ((cfop.startsWith('5') || cfop.startsWith('6')) && r.Valor(9) != 0)
                    porUf[uf].first += r.Valor(9);
                else if (devolucoes.contains(cfop) && r.Valor(9) != 0)
                    porUf[uf].second += r.Valor(9);
                else
                    continue;
                if (!primeiraLinha.contains(uf))
                    primeiraLinha[uf] = r.linha;
            }
        }
    // The states that have an E200, kept for the last loop.
    QSet<QString> declaradas;
    for (int i : a.De("E200")) {
        const QString uf = a.registros[i].Campo(2);
        declaradas.insert(uf);
        for (int f : FilhosDeCodigo(a, i, "E210")) {
            const Registro& r = a.registros[f];
            // A state that no document brought ST to gives two zeros, so its E210 must declare
            // zero in both fields.
            const auto [retido, devolvido] = porUf.value(uf);
            QStringList diferencas;
            if (!Igual(r.Valor(8), retido))
                diferencas << QStringLiteral("VL_RETENCAO_ST %1 ≠ Σ ST das saídas %2")
                                  .arg(Dinheiro(r.Valor(8)), Dinheiro(retido));
            if (!Igual(r.Valor(4), devolvido))
                diferencas << QStringLiteral("VL_DEVOL_ST %1 ≠ Σ ST das devoluções %2")
                                  .arg(Dinheiro(r.Valor(4)), Dinheiro(devolvido));
            if (!diferencas.isEmpty())
                saida(r.linha, QStringLiteral("%1: %2").arg(uf, diferencas.join(", ")));
        }
    }
    // The other direction: ST found in the documents for a state that no E200 declares. Each state
    // here got its first line together with its sum, so the lookup always finds one.
    for (auto it = porUf.cbegin(); it != porUf.cend(); ++it)
        if (!declaradas.contains(it.key()))
            saida(primeiraLinha[it.key()],
                  QStringLiteral("ST de %1 (%2) sem E200 da UF")
                      .arg(it.key().isEmpty() ? "UF desconhecida" : it.key(), Dinheiro(it->first + it->second)));
}

void E210Saldo(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("E210")) {
        const Registro& r = a.registros[i];
        // The order of the fields differs from E110's: what is owed is in 8 to 10 and what is
        // taken off in 3 to 7.
        const double saldo =
            r.Valor(8) + r.Valor(9) + r.Valor(10) - (r.Valor(3) + r.Valor(4) + r.Valor(5) + r.Valor(6) + r.Valor(7));
        // The balance, deductions, payment, credit to carry and special debits have the same
        // numbers as in E110, 11 to 15, but the obligations are E250s.
        Saldo(r, saldo, 11, 12, 13, 14, 15, saida, FilhosDeCodigo(a, i, "E250"), a);
    }
}

// E520's debits and credits are its E510s' IPI on exits and on entries, and its balances follow.
void E520E510(const Arquivo& a, const Saida& saida)
{
    // The sums start again at each E500, so an E520 is compared only with the E510s under the same
    // one.
    for (int i : a.De("E500")) {
        double debitos = 0, creditos = 0;
        // Kept aside until all the children are read, so the comparison does not depend on whether
        // E520 comes before or after the E510s.
        std::vector<int> e520;
        for (int f : a.Filhos(i)) {
            const Registro& r = a.registros[f];
            if (r.Codigo() == "E510")
                (QStringLiteral("567").contains(r.Campo(2).left(1)) ? debitos : creditos) += r.Valor(6);
            if (r.Codigo() == "E520")
                e520.push_back(f);
        }
        // Without IPI on either side the absence of E520 is accepted.
        if (e520.empty() && (debitos || creditos))
            saida(a.registros[i].linha, "E510 sem E520");
        for (int f : e520) {
            const Registro& r = a.registros[f];
            // Taken from E520's own fields, so that an error in its sums and one in its balances
            // are told separately. Debits of 500 with credits of 300 and 250 in field 2 give −50:
            // 50 in VL_SC_IPI and 0 in VL_SD_IPI.
            const double saldo = r.Valor(3) + r.Valor(5) - (r.Valor(2) + r.Valor(4) + r.Valor(6));
            const QString diferencas = ComparaCampos(r, {{"VL_DEB_IPI", 3, debitos},
                                                         {"VL_CRED_IPI", 4, creditos},
                                                         {"VL_SC_IPI", 7, std::max(-saldo, 0.0)},
                                                         {"VL_SD_IPI", 8, std::max(saldo, 0.0)}});
            if (!diferencas.isEmpty())
                saida(r.linha, diferencas);
        }
    }
}

// CST 60 is goods whose ST was charged earlier: nothing more is retained on them.
void Cst60SemSt(const Arquivo& a, const Saida& saida)
{
    // Each entry gives the register and its fields of CST and ST.
    for (const auto& [codigo, cst, st] : {std::tuple{"C170", 10, 18}, {"C190", 2, 9}})
        for (int i : a.De(codigo)) {
            const Registro& r = a.registros[i];
            // The first digit of the CST is left aside, so "060" and "160" are both caught.
            if (r.Campo(cst).right(2) == "60" && r.Valor(st) != 0)
                saida(r.linha,
                      QStringLiteral("%1 de CST %2 com ICMS ST %3").arg(codigo, r.Campo(cst), Dinheiro(r.Valor(st))));
        }
}

// A company under the Simples Nacional debits and credits no ICMS.
void SimplesSemIcms(const Arquivo& a, const Saida& saida)
{
    // The regime comes from the context that goes with the file; for other companies the whole
    // check is skipped.
    if (!a.contexto.simplesNacional)
        return;
    for (int i : a.De("E110")) {
        const Registro& r = a.registros[i];
        if (r.Valor(2) != 0 || r.Valor(6) != 0)
            saida(r.linha,
                  QStringLiteral("débitos %1 e créditos %2 de ICMS").arg(Dinheiro(r.Valor(2)), Dinheiro(r.Valor(6))));
    }
    // The lines are checked besides the totals, so that ICMS on a line is found even when E110
    // shows zero.
    for (const Analitico& tipo : analiticos)
        for (int i : a.De(tipo.codigo)) {
            const Registro& r = a.registros[i];
            if (r.Valor(tipo.icms) != 0)
                saida(r.linha, QStringLiteral("%1 com ICMS %2 (CST %3)")
                                   .arg(tipo.codigo, Dinheiro(r.Valor(tipo.icms)), r.Campo(2)));
        }
}

// A cancelled (02, 03) or denied (04) document or an unused number (05) gives only REG, IND_OPER, IND_EMIT, COD_MOD,
// COD_SIT, SER, NUM_DOC and, but for an unused number, CHV_NFE; it has no register under it.
void C100SemValores(const Arquivo& a, const Saida& saida)
{
    for (int i : a.De("C100")) {
        const Registro& r = a.registros[i];
        if (!Cancelado(r))
            continue;
        QStringList preenchidos;
        // Begins after IND_OPER and IND_EMIT, which these documents do give. Field 4 is looked at
        // and must be empty.
        for (int campo = 4; campo < r.campos.size(); ++campo) {
            // COD_MOD, COD_SIT, SER, NUM_DOC and CHV_NFE, which identify the document and may be
            // filled.
            const bool identidade = campo == 5 || campo == 6 || campo == 7 || campo == 8 || campo == 9;
            if (!identidade && !r.Campo(campo).isEmpty())
                preenchidos << QString::number(campo);
        }
        const bool inutilizado = r.Campo(6) == "05";
        // The loop above lets field 9 pass for every document, so the unused number, which may not
        // have a key, is dealt with here.
        if (inutilizado && !r.Campo(9).isEmpty())
            preenchidos << "9 (CHV_NFE de numeração inutilizada)";
        // Only models 55 and 65 are asked for the key. A cancelled note of model 01 without one is
        // accepted.
        if (!inutilizado && QStringList{"55", "65"}.contains(r.Campo(5)) && r.Campo(9).isEmpty())
            saida(r.linha, QStringLiteral("documento %1 de COD_SIT %2 sem CHV_NFE").arg(r.Campo(8), r.Campo(6)));
        if (!preenchidos.isEmpty())
            saida(r.linha, QStringLiteral("documento %1 de COD_SIT %2 com os campos %3 preenchidos")
                               .arg(r.Campo(8), r.Campo(6), preenchidos.join(", ")));
        // Only the first register found below is told, however many there are.
        if (const std::vector<int> filhos = a.Filhos(i); !filhos.empty())
            saida(a.registros[filhos.front()].linha,
                  QStringLiteral("documento %1 de COD_SIT %2 com %3 abaixo dele")
                      .arg(r.Campo(8), r.Campo(6), a.registros[filhos.front()].Codigo()));
    }
}

// C100 takes the notes of models 01, 1B, 04, 55 and 65; a transport document (a CT-e is 57) is block D's.
void C100Modelo(const Arquivo& a, const Saida& saida)
{
    static const QStringList modelos{"01", "1B", "04", "55", "65"};
    // Every C100 is checked, cancelled ones too, and an empty model is reported like any other
    // that the list lacks.
    for (int i : a.De("C100"))
        if (!modelos.contains(a.registros[i].Campo(5)))
            saida(a.registros[i].linha, QStringLiteral("documento %1 de modelo %2 em C100")
                                            .arg(a.registros[i].Campo(8), a.registros[i].Campo(5)));
}

// D100: VL_DOC, VL_BC_ICMS and VL_ICMS are the sums of its D190s, which a regular document has; its model is one of
// block D's.
void D100SomaD190(const Arquivo& a, const Saida& saida)
{
    static const QStringList modelos{"07", "08", "8B", "09", "10", "11", "26", "27", "57", "63", "67"};
    for (int i : a.De("D100")) {
        const Registro& d100 = a.registros[i];
        // Comes before the test for cancellation, so a cancelled document has its model checked as
        // well. The number of the document is field 9 here, where C100 has it in field 8.
        if (!modelos.contains(d100.Campo(5)))
            saida(d100.linha, QStringLiteral("documento %1 de modelo %2 em D100").arg(d100.Campo(9), d100.Campo(5)));
        if (Cancelado(d100))
            continue;
        // The absence of a value means that there is no D190 at all; D190s that add up to zero go
        // on to the comparison.
        const std::optional<double> opr = SomaDosFilhos(a, i, "D190", 5);
        if (!opr) {
            saida(d100.linha, QStringLiteral("documento %1 sem D190").arg(d100.Campo(9)));
            continue;
        }
        // From here on the document has at least one D190, so the other two sums have a value too
        // and their zero is never used.
        const QString diferencas = ComparaCampos(d100, {{"VL_DOC", 15, *opr},
                                                        {"VL_BC_ICMS", 19, SomaDosFilhos(a, i, "D190", 6).value_or(0)},
                                                        {"VL_ICMS", 20, SomaDosFilhos(a, i, "D190", 7).value_or(0)}});
        if (!diferencas.isEmpty())
            saida(d100.linha, QStringLiteral("documento %1: %2 das D190").arg(d100.Campo(9), diferencas));
    }
}

} // namespace

std::vector<Regra> RegrasDeIcmsIpi()
{
    const std::vector<Leiaute> efd{Leiaute::EfdIcmsIpi};
    // The checks above are local to this file and reach the outside only through this list: one
    // left out of it is never run. Each entry joins the rule's name, the layouts that it applies
    // to and its function.
    return {
        {"C100_SOMA_C190", efd, C100SomaC190},
        {"C100_TOTAL", efd, C100Total},
        {"C190_UNICO", efd, C190Unico},
        {"C190_SOMA_C170", efd, C190SomaC170},
        {"C100_CHAVE", efd, C100Chave},
        {"C100_SEM_VALORES", efd, C100SemValores},
        {"C100_MODELO", efd, C100Modelo},
        {"D100_SOMA_D190", efd, D100SomaD190},
        {"C490_TOTALIZADORES", efd, C490Totalizadores},
        {"C425_SOMA_C420", efd, C425SomaC420},
        {"E110_DEBITOS", efd, E110Debitos},
        {"E110_CREDITOS", efd, E110Creditos},
        {"E110_SALDO", efd, E110Saldo},
        {"E110_AJUSTES", efd, E110Ajustes},
        {"E210_ST", efd, E210St},
        {"E210_SALDO", efd, E210Saldo},
        {"E520_E510", efd, E520E510},
        {"SIMPLES_SEM_ICMS", efd, SimplesSemIcms},
        {"CST60_SEM_ST", efd, Cst60SemSt},
    };
}

} // namespace velvora::test::regras
