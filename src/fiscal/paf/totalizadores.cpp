/*
 * Builds the codes that say under which totalizer an amount counts, from a reduction's rows or
 * from the items sold. Items go through one TotalizadoresDosItens, whose count must see them in
 * the order of the file. It advances for every item, even where the code returned does not contain
 * it.
 */
#include "fiscal/paf/totalizadores.h"

#include "base/texto.h"
#include "fiscal/paf/situacao.h"

namespace velvora::fiscal {
namespace {

// Only two digits fit, so the count starts over: 100 gives 00 and 101 gives 01.
QString DoisDigitos(int contador)
{
    return ZerosEsquerda(contador % 100, 2);
}

} // namespace

QString TotalizadorDaReducao(const QString& situacao, int posicao)
{
    static const QHash<QString, QString> operacoes{
        {"DESC", "DT"}, {"ACRE", "AT"}, {"AT", "AT"}, {"CANC", "Can-T"}, {"OPNF", "OPNF"}};
    const QString codigo = situacao.trimmed().toUpper();
    // Known operations go first; otherwise DESC at position 3 would come out as DESC03.
    if (operacoes.contains(codigo))
        return operacoes[codigo];
    const QString aliquota = SomenteNumeros(codigo);
    return aliquota.isEmpty() ? codigo + DoisDigitos(posicao) : DoisDigitos(posicao) + "T" + ZerosEsquerda(aliquota, 4);
}

QString TotalizadoresDosItens::DoCupom(const Row& item, const Row& produto)
{
    const QString contador = Proximo();
    if (item["CANCELADO"].Text() != u"N")
        return "Can-T";
    const auto tributacao = produto["TRIBUTACAO"].As<Tributacao>();
    if (tributacao == Tributacao::Servico)
        return contador + "S" + CodigoDaAliquota(produto["ALIQUOTA_ICMS"]);
    const QString letra = LetraDeNaoTributado(tributacao);
    return letra.isEmpty() ? DaAliquota(produto["ALIQUOTA_ICMS"]) : letra + contador;
}

QString TotalizadoresDosItens::DaNotaManual(const Row& item)
{
    // Only the last two digits of the CST decide: 060 and 160 both give F.
    static const QHash<QString, QString> letras{{"40", "I"}, {"60", "F"}, {"41", "N"}};
    const QString contador = Proximo();
    const QString letra = letras.value(item["CST"].Text().trimmed().right(2));
    return letra.isEmpty() ? DaAliquota(item["ALIQ_ICMS"]) : letra + contador;
}

QString TotalizadoresDosItens::Proximo()
{
    return DoisDigitos(++itens_);
}

QString TotalizadoresDosItens::DaAliquota(const Value& aliquota) const
{
    // A rate that the printer does not list gets 00 in place of its totalizer.
    const auto indice =
        std::ranges::find(indices_, aliquota.Money(), [](const auto& i) { return Currency(i.ALIQUOTA); });
    return (indice == indices_.end() ? "00" : indice->TOTALIZADOR) + "T" + CodigoDaAliquota(aliquota);
}

} // namespace velvora::fiscal
