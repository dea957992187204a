/*
 * Turns an amount into Portuguese words by rounding it to whole cents and splitting those into
 * reais and centavos. Each non-zero part is cut into groups of three digits, from trillions down
 * to units, and each group is worded from the tables and followed by its scale. The sign is set
 * aside at the start and put back as "menos" at the end.
 */
#include "base/extenso.h"

#include "base/arredondamento.h"

#include <QStringList>

namespace velvora {
namespace {

constexpr const char* ateDezenove[] = {"",         "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                                       "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                                       "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr const char* dezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                   "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr const char* centenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr qint64 milhao = 1'000'000;

// Must run from largest to smallest and end at 1, since each step divides what the previous one
// left. The singular holds the whole wording, as 1000 is "mil" and not "um mil".
constexpr struct {
    qint64 valor;
    const char *singular, *plural;
} ordens[] = {
    {milhao * milhao, "um trilhão", " trilhões"},
    {1000 * milhao, "um bilhão", " bilhões"},
    {milhao, "um milhão", " milhões"},
    {1000, "mil", " mil"},
    {1, "um", ""},
};

// Takes 0 to 999, as the digits index the tables directly. 115 gives "cento", an empty ten and
// "quinze", hence "cento e quinze"; the empty words must go before the join, or they would leave a
// stray " e ".
QString AteNovecentosENoventaENove(qint64 numero)
{
    if (numero == 100)
        return "cem";
    const qint64 resto = numero % 100;
    QStringList palavras{centenas[numero / 100], dezenas[resto / 10], ateDezenove[resto < 20 ? resto : resto % 10]};
    palavras.removeAll(QString());
    return palavras.join(" e ");
}

// Zero yields an empty text, so callers test for it first.
QString PorExtenso(qint64 numero)
{
    QString texto;
    for (const auto& ordem : ordens) {
        const qint64 grupo = numero / ordem.valor;
        // Reduced before the joining test below, where zero means that no later group follows:
        // 1230 gives "mil duzentos e trinta", 1200 "mil e duzentos".
        numero %= ordem.valor;
        if (grupo == 0)
            continue;
        // Only the last group is joined by "e", and only when it is below a hundred or a round hundred.
        if (!texto.isEmpty())
            texto += numero == 0 && (grupo < 100 || grupo % 100 == 0) ? " e " : " ";
        texto += grupo == 1 ? ordem.singular : AteNovecentosENoventaENove(grupo) + ordem.plural;
    }
    return texto;
}

} // namespace

QString ValorPorExtenso(Currency valor)
{
    // Rounding before the split lets cents carry into reais: 1.999 becomes 200 cents, "dois
    // reais". A negative amount that rounds to zero gets no "menos".
    const qint64 total = Escalar(Abs(valor), 2, Arredondamento::MeioFora);
    if (total == 0)
        return "zero reais";

    const qint64 reais = total / 100;
    const qint64 centavos = total % 100;
    QStringList partes;
    // Whole millions take "de": 2000000 is "dois milhões de reais", but 2000001 is "dois milhões e
    // um reais".
    if (reais > 0)
        partes << PorExtenso(reais) + (reais == 1 ? " real" : reais % milhao == 0 ? " de reais" : " reais");
    if (centavos > 0)
        partes << PorExtenso(centavos) + (centavos == 1 ? " centavo" : " centavos");
    return (valor < 0 ? "menos " : "") + partes.join(" e ");
}

} // namespace velvora
