// The note's totals.
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

// The totals are mandatory even when they are zero, except for vICMSUFDest, vICMSUFRemet and
// vTotTrib, which are optional. Fields of newer layouts stand among the old ones because the
// sequence of the calls is the sequence of the elements; a new total goes in at its place, not at
// the end.
void DescreverICMSTot(const LeiauteNFe& xml, TICMSTot& total)
{
    xml.Dinheiro("W03", "vBC", Obrigatorio, total.vBC, "Base do ICMS");
    xml.Dinheiro("W04", "vICMS", Obrigatorio, total.vICMS, "Total do ICMS");
    xml.Desde(3.1).Dinheiro("W04a", "vICMSDeson", Obrigatorio, total.vICMSDeson, "Total do ICMS desonerado");
    xml.Desde(3.1).Dinheiro("W04c", "vFCPUFDest", Obrigatorio, total.vFCPUFDest, "Total do FCP da UF de destino");
    xml.Desde(3.1).Dinheiro("W04e", "vICMSUFDest", Opcional, total.vICMSUFDest, "Total do ICMS da UF de destino");
    xml.Desde(3.1).Dinheiro("W04g", "vICMSUFRemet", Opcional, total.vICMSUFRemet, "Total do ICMS da UF do remetente");
    // Not to be confused with W04c, which came earlier: a note at 3.10 has vFCPUFDest and no vFCP,
    // one at 4.00 has both.
    xml.Desde(4).Dinheiro("W04h", "vFCP", Obrigatorio, total.vFCP, "Total do FCP");
    xml.Dinheiro("W05", "vBCST", Obrigatorio, total.vBCST, "Base do ICMS ST");
    xml.Dinheiro("W06", "vST", Obrigatorio, total.vST, "Total do ICMS ST");
    xml.Desde(4).Dinheiro("W06a", "vFCPST", Obrigatorio, total.vFCPST, "Total do FCP ST");
    xml.Desde(4).Dinheiro("W06b", "vFCPSTRet", Obrigatorio, total.vFCPSTRet, "Total do FCP ST retido");
    xml.Dinheiro("W07", "vProd", Obrigatorio, total.vProd, "Total dos produtos");
    xml.Dinheiro("W08", "vFrete", Obrigatorio, total.vFrete, "Total do frete");
    xml.Dinheiro("W09", "vSeg", Obrigatorio, total.vSeg, "Total do seguro");
    xml.Dinheiro("W10", "vDesc", Obrigatorio, total.vDesc, "Total do desconto");
    xml.Dinheiro("W11", "vII", Obrigatorio, total.vII, "Total do imposto de importação");
    xml.Dinheiro("W12", "vIPI", Obrigatorio, total.vIPI, "Total do IPI");
    xml.Desde(4).Dinheiro("W12a", "vIPIDevol", Obrigatorio, total.vIPIDevol, "Total do IPI devolvido");
    xml.Dinheiro("W13", "vPIS", Obrigatorio, total.vPIS, "Total do PIS");
    xml.Dinheiro("W14", "vCOFINS", Obrigatorio, total.vCOFINS, "Total da COFINS");
    xml.Dinheiro("W15", "vOutro", Obrigatorio, total.vOutro, "Outras despesas");
    xml.Dinheiro("W16", "vNF", Obrigatorio, total.vNF, "Total da nota");
    xml.Dinheiro("W16a", "vTotTrib", Opcional, total.vTotTrib, "Valor aproximado dos tributos");
}

void DescreverISSQNtot(const LeiauteNFe& xml, TISSQNtot& total)
{
    xml.Dinheiro("W18", "vServ", Opcional, total.vServ, "Total dos serviços");
    xml.Dinheiro("W19", "vBC", Opcional, total.vBC, "Base do ISS");
    xml.Dinheiro("W20", "vISS", Opcional, total.vISS, "Total do ISS");
    xml.Dinheiro("W21", "vPIS", Opcional, total.vPIS, "PIS sobre serviços");
    xml.Dinheiro("W22", "vCOFINS", Opcional, total.vCOFINS, "COFINS sobre serviços");
    // Layouts below 3 end with the five amounts above. The fields further down are limited once
    // more, by Desde(3.1), so passing this test does not by itself make them part of the layout.
    if (xml.Versao() < 3)
        return;

    const LeiauteNFe desde310 = xml.Desde(3.1);
    // The one mandatory field of the group: from layout 3.1, services in the totals call for the
    // date they were rendered.
    desde310.Data("W22a", "dCompet", Obrigatorio, total.dCompet, "Data da prestação");
    desde310.Dinheiro("W22b", "vDeducao", Opcional, total.vDeducao, "Total das deduções");
    desde310.Dinheiro("W22c", "vOutro", Opcional, total.vOutro, "Total de outras retenções");
    desde310.Dinheiro("W22d", "vDescIncond", Opcional, total.vDescIncond, "Total do desconto incondicionado");
    desde310.Dinheiro("W22e", "vDescCond", Opcional, total.vDescCond, "Total do desconto condicionado");
    desde310.Dinheiro("W22f", "vISSRet", Opcional, total.vISSRet, "Total do ISS retido");
    // RTISSNenhum stands for no special regime and has no code to write, so the field is described
    // only for another value.
    desde310.Se(total.cRegTrib != RTISSNenhum)
        .Codigo("W22g", "cRegTrib", total.cRegTrib, "Regime especial de tributação");
}

void DescreverRetencoes(const LeiauteNFe& xml, TretTrib& ret)
{
    // One filled amount out of the seven is enough. With vIRRF at 15.00 and the rest at zero,
    // `retem` is true and the group is described; with all seven at zero there is no group. The
    // bases count too, even with no tax withheld.
    const bool retem =
        Algum({ret.vRetPIS, ret.vRetCOFINS, ret.vRetCSLL, ret.vBCIRRF, ret.vIRRF, ret.vBCRetPrev, ret.vRetPrev});
    xml.Se(retem).Grupo("retTrib", "W23", [&] {
        xml.Dinheiro("W24", "vRetPIS", Opcional, ret.vRetPIS, "PIS retido");
        xml.Dinheiro("W25", "vRetCOFINS", Opcional, ret.vRetCOFINS, "COFINS retida");
        xml.Dinheiro("W26", "vRetCSLL", Opcional, ret.vRetCSLL, "CSLL retida");
        xml.Dinheiro("W27", "vBCIRRF", Opcional, ret.vBCIRRF, "Base do IRRF");
        xml.Dinheiro("W28", "vIRRF", Opcional, ret.vIRRF, "IRRF retido");
        xml.Dinheiro("W29", "vBCRetPrev", Opcional, ret.vBCRetPrev, "Base da retenção previdenciária");
        xml.Dinheiro("W30", "vRetPrev", Opcional, ret.vRetPrev, "Retenção previdenciária");
    });
}

} // namespace

void DescreverTotal(const LeiauteNFe& xml, TTotal& total)
{
    // A reference, so that what a read fills in lands in the caller's total and not in a copy.
    TISSQNtot& iss = total.ISSQNtot;
    xml.Grupo("ICMSTot", "W02", [&] { DescreverICMSTot(xml, total.ICMSTot); });
    // Only these five amounts open the group. The date, the deductions and the withheld ISS belong
    // to it but are not tested, so by themselves they do not bring it into the note.
    xml.Se(Algum({iss.vServ, iss.vBC, iss.vISS, iss.vPIS, iss.vCOFINS})).Grupo("ISSQNtot", "W17", [&] {
        DescreverISSQNtot(xml, iss);
    });
    // Called without a condition because the function tests its own amounts. It stays last, since
    // retTrib follows the other two groups in the XML.
    DescreverRetencoes(xml, total.retTrib);
}

} // namespace velvora::nfe
