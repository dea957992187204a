/*
 * Turns a line's total and its tax data into column values ready to be stored. One base, reduced
 * if a reduction applies, serves all five taxes, and only the substitution enlarges it by the MVA.
 * Whether ICMS and its substitution are charged is settled before the columns are built.
 */
#include "commercial/pedidos/tributos_do_item.h"

#include "base/arredondamento.h"

namespace velvora {

Params TributosDoItem(double total, const AliquotasDoItem& tributacao)
{
    double base = total;
    if (tributacao.reducaoBase > 0)
        base = Truncar(total * FatorPercentual(Variacao::Desconto, tributacao.reducaoBase));

    Params colunas{{"REDUCAO_BASE", tributacao.reducaoBase}, {"MVA", tributacao.mva}};
    const auto calcula = [&colunas](const QString& tributo, bool incide, double baseDoTributo, double aliquota) {
        // A tax that is not due is written as zeros, not left out, so posting a line again clears
        // amounts from an earlier calculation.
        if (!incide)
            baseDoTributo = aliquota = 0;
        colunas.push_back({"BASE_" + tributo, baseDoTributo});
        colunas.push_back({"ALIQ_" + tributo, aliquota});
        // Truncated, never rounded up: 10.99 at 18% is 1.9782 and gives 1.97.
        colunas.push_back({"VALOR_" + tributo, TruncaDecimais(2, baseDoTributo * aliquota / 100)});
    };

    // Drops the origin's digit: "010" gives "10".
    const QString situacao = tributacao.cst.mid(1, 2);
    const QString csosn = tributacao.csosn.trimmed();
    const bool substituicaoPeloCst = (situacao == u"10" || situacao == u"70") && csosn != u"500";
    bool temIcms = situacao == u"00" || situacao == u"10" || situacao == u"20";
    bool temSubstituicao = substituicaoPeloCst;
    if (tributacao.simplesNacional) {
        // The Simples pays its ICMS in its monthly guide, not on the note; 201 to 203 retain the substitution, and
        // 900 ("outros") as its CST says.
        temIcms = false;
        temSubstituicao =
            csosn == u"201" || csosn == u"202" || csosn == u"203" || (csosn == u"900" && substituicaoPeloCst);
    }
    calcula("PIS", true, base, tributacao.aliquotaPis);
    calcula("COFINS", true, base, tributacao.aliquotaCofins);
    calcula("IPI", true, base, tributacao.aliquotaIpi);
    calcula("ICMS", temIcms, base, tributacao.aliquotaIcms);
    calcula("ICMS_ST", temSubstituicao, base * FatorPercentual(Variacao::Acrescimo, tributacao.mva),
            tributacao.aliquotaIcms);
    return colunas;
}

bool SimplesNacional(const Row& empresa)
{
    // "1 - Simples c/ Excesso" charges ICMS as a normal company does.
    const Value regime = empresa.Exists() ? empresa["CRT"] : Value();
    // Null is tested first because zero is the very value that means Simples.
    return !regime.IsNull() && regime.Int() == 0;
}

} // namespace velvora
