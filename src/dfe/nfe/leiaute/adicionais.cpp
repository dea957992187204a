// The groups that close a note: additional information, export, public purchase and sugar cane.
#include "base/numeros.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

// What sets the taxpayer's observations apart from those of the tax authority: group, field ids
// and the trimming of the name. DescreverObservacoes handles both through this description.
struct EspecieDeObservacao {
    Rotulo grupo;
    const char *idCampo, *idTexto;
    // Whether the xCampo attribute is written trimmed. The length check uses the trimmed name in
    // both cases.
    bool apararCampo;
};

constexpr EspecieDeObservacao kDoContribuinte{
    {"Z04", "obsCont", "Observações de interesse do contribuite"}, "ZO5", "Z06", false};
constexpr EspecieDeObservacao kDoFisco{{"Z07", "obsFisco", "Observações de interesse do fisco"}, "ZO8", "Z09", true};

// Serves writing and reading alike. Lista applies the lambda to the observations, and the limit of
// ten holds for each of the two kinds separately.
void DescreverObservacoes(const LeiauteNFe& xml, const EspecieDeObservacao& especie, std::vector<TObs>& observacoes)
{
    const auto descrever = [&](TObs& observacao) {
        const QString campo = observacao.xCampo.trimmed();
        if (xml.Escrevendo())
            xml.Gerador().wAtributoSemAparar("xCampo", (especie.apararCampo ? campo : observacao.xCampo).toUtf8());
        else
            xml.Atributo("xCampo", observacao.xCampo);
        // In writing, a name made of spaces counts as empty, even where the attribute itself keeps
        // them. A trimmed name of 20 characters passes, and one of 21 raises the alert for excess
        // length.
        if (campo.isEmpty() || campo.size() > 20)
            xml.Alerta({especie.idCampo, "xCampo", "Identificação do Campo"},
                       campo.isEmpty() ? alerta::kVazio : alerta::kMaior);
        xml.Campo(tcStr, especie.idTexto, "xTexto", 1, 60, Obrigatorio, observacao.xTexto, "Conteúdo do campo");
    };
    xml.Lista(especie.grupo.Tag, especie.grupo.ID, observacoes, descrever).NoMaximo(10, especie.grupo.Descricao);
}

void DescreverInfAdic(const LeiauteNFe& xml, TInfAdic& inf)
{
    // The group is wanted as soon as one list has an entry or one of the two texts is filled,
    // which avoids an empty infAdic.
    const bool temListas = !inf.obsCont.empty() || !inf.obsFisco.empty() || !inf.procRef.empty();
    xml.Se(temListas || Algum({inf.infAdFisco, inf.infCpl})).Grupo("infAdic", "Z01", [&] {
        xml.Campo(tcStr, "Z02", "infAdFisco", 1, 2000, Opcional, inf.infAdFisco, "Informações de interesse do fisco");
        xml.Campo(tcStr, "Z03", "infCpl", 1, 5000, Opcional, inf.infCpl, "Informações complementares");
        DescreverObservacoes(xml, kDoContribuinte, inf.obsCont);
        DescreverObservacoes(xml, kDoFisco, inf.obsFisco);
        xml.Lista("procRef", "Z10", inf.procRef, [&](TprocRef& processo) {
            xml.Campo(tcStr, "Z11", "nProc", 1, 60, Obrigatorio, processo.nProc, "Número do processo");
            xml.Codigo("Z12", "indProc", processo.indProc, "Origem do processo");
        });
    });
}

// Layout 3.10 replaced the place of embarkation by the place of exit from the country. The note
// has fields for both, and the version decides which pair counts.
void DescreverExporta(const LeiauteNFe& xml, TExporta& exporta)
{
    // The two flags exclude each other by version. A 4.00 note with only UFembarq filled sets
    // neither, so it gets no exporta group; xLocDespacho alone does not open the group either.
    const bool temEmbarque = xml.Versao() < 3.1 && Algum({exporta.UFembarq, exporta.xLocEmbarq});
    const bool temSaida = xml.Versao() >= 3.1 && Algum({exporta.UFSaidaPais, exporta.xLocExporta});
    xml.Se(temEmbarque || temSaida).Grupo("exporta", "ZA01", [&] {
        // Each pair is described through a conditional copy of the layout, so the fields that
        // follow need no test of their own.
        const LeiauteNFe embarque = xml.Se(temEmbarque), saida = xml.Se(temSaida);
        embarque.UF("ZA02", "UFEmbarq", Obrigatorio, exporta.UFembarq, "UF de embarque");
        embarque.Campo(tcStr, "ZA03", "xLocEmbarq", 1, 60, Obrigatorio, exporta.xLocEmbarq, "Local de embarque");
        saida.UF("ZA02", "UFSaidaPais", Obrigatorio, exporta.UFSaidaPais, "UF de saída do país");
        saida.Campo(tcStr, "ZA03", "xLocExporta", 1, 60, Obrigatorio, exporta.xLocExporta, "Local de embarque");
        saida.Campo(tcStr, "ZA04", "xLocDespacho", 1, 60, Opcional, exporta.xLocDespacho, "Local de despacho");
    });
}

// The three fields are optional one by one, so without this condition a note with no purchase data
// would get an empty group.
void DescreverCompra(const LeiauteNFe& xml, TCompra& compra)
{
    xml.Se(Algum({compra.xNEmp, compra.xPed, compra.xCont})).Grupo("compra", "ZB01", [&] {
        xml.Campo(tcStr, "ZB02", "xNEmp", 1, 22, Opcional, compra.xNEmp, "Nota de empenho");
        xml.Campo(tcStr, "ZB03", "xPed", 1, 60, Opcional, compra.xPed, "Pedido");
        xml.Campo(tcStr, "ZB04", "xCont", 1, 60, Opcional, compra.xCont, "Contrato");
    });
}

void DescreverCana(const LeiauteNFe& xml, TCana& cana)
{
    const auto descreverDia = [&](TForDia& fornecimento) {
        // The day is an attribute of forDia, so it comes before the child element with the
        // quantity.
        xml.Atributo("dia", fornecimento.dia);
        xml.Campo(tcDe10, "ZC06", "qtde", 11, 21, Obrigatorio, fornecimento.qtde, "Quantidade do dia");
    };
    const auto descreverDeducao = [&](TDeduc& deducao) {
        xml.Campo(tcStr, "ZC11", "xDed", 1, 60, Obrigatorio, deducao.xDed, "Descrição da dedução");
        xml.Dinheiro("ZC12", "vDed", Obrigatorio, deducao.vDed, "Valor da dedução");
    };

    // The season, the reference month, a supply or a deduction opens the group; totals alone do
    // not. Once it is open, the totals are obligatory and are passed on even when they are zero.
    xml.Se(Algum({cana.safra, cana.ref}) || !cana.fordia.empty() || !cana.deduc.empty()).Grupo("cana", "ZC01", [&] {
        xml.Campo(tcStr, "ZC02", "safra", 4, 9, Opcional, cana.safra, "Safra");
        xml.Campo(tcStr, "ZC03", "ref", 4, 9, Opcional, cana.ref, "Mês e ano de referência");
        xml.Lista("forDia", "ZC04", cana.fordia, descreverDia).NoMaximo(31, "Grupo de Fornecimento diário de cana");
        // Monthly, previous and general totals are taken from the note as they stand. Nothing here
        // adds up the days, so the caller has to fill them in.
        xml.Campo(tcDe10, "ZC07", "qTotMes", 1, 21, Obrigatorio, cana.qTotMes, "Total do mês");
        xml.Campo(tcDe10, "ZC08", "qTotAnt", 1, 21, Obrigatorio, cana.qTotAnt, "Total anterior");
        xml.Campo(tcDe10, "ZC09", "qTotGer", 1, 21, Obrigatorio, cana.qTotGer, "Total geral");
        xml.Lista("deduc", "ZC10", cana.deduc, descreverDeducao)
            .NoMaximo(10, "Grupo de Deduções – Taxas e Contribuições");
        // These amounts are not calculated from the deductions above either; vLiqFor is written
        // exactly as the note holds it.
        xml.Dinheiro("ZC13", "vFor", Obrigatorio, cana.vFor, "Valor dos fornecimentos");
        xml.Dinheiro("ZC14", "vTotDed", Obrigatorio, cana.vTotDed, "Total das deduções");
        xml.Dinheiro("ZC15", "vLiqFor", Obrigatorio, cana.vLiqFor, "Valor líquido dos fornecimentos");
    });
}

} // namespace

// The calls follow the order in which the groups stand at the end of infNFe, so they must not be
// rearranged. Each one decides for itself whether its group is present.
void DescreverAdicionais(const LeiauteNFe& xml, TNFe& nota)
{
    DescreverInfAdic(xml, nota.InfAdic);
    DescreverExporta(xml, nota.exporta);
    DescreverCompra(xml, nota.compra);
    DescreverCana(xml, nota.cana);
}

} // namespace velvora::nfe
