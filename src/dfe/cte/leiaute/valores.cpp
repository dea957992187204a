// The value of the service and its taxes.
#include "dfe/cte/leiaute/leiaute_cte.h"

#include <algorithm>

namespace velvora::cte {
namespace {

constexpr const char* kCST = "Código da situação tributária";
constexpr const char* kBC = "Valor da BC do ICMS";
constexpr const char* kAliquota = "Alíquota do imposto";
constexpr const char* kICMS = "Valor do ICMS";
constexpr const char* kReducao = "Percentual da Redução de BC";
constexpr const char* kCredito = "Valor do Crédito outorgado/presumido";

// A required amount. It gives no maximum size, so the one that Dinheiro assumes applies.
void Valor(const LeiauteCTe& xml, TextoFixo id, QByteArrayView tag, Currency& valor, TextoFixo rotulo)
{
    xml.Dinheiro(id, tag, Obrigatorio, valor, rotulo);
}

// A rate differs from an amount in its maximum size, the closing 5, and in letting the caller
// choose whether the field must be there.
void Taxa(const LeiauteCTe& xml, TextoFixo id, QByteArrayView tag, Ocorrencia ocorrencia, Currency& valor,
          TextoFixo rotulo)
{
    xml.Dinheiro(id, tag, ocorrencia, valor, rotulo, 5);
}

// The code written is the group's own CST member, while SituTrib chooses which group is written.
// The two have to agree, or a group would carry the code of another situation.
void DescreverCST(const LeiauteCTe& xml, TextoFixo id, TdfeCSTIcms& cst)
{
    xml.Campo(tcStr, id, "CST", 2, 2, Obrigatorio, cst, kCST);
}

/// Only one group stands under ICMS; the reader takes the situation from the one it finds.
void DescreverICMS(const LeiauteCTe& xml, TICMS& icms)
{
    // Copied before any group is described, because reading changes SituTrib along the way. The
    // tests below then all judge the same starting value, and in writing at most one of them
    // holds.
    const TdfeCSTIcms situacao = icms.SituTrib;
    // Handles one candidate group. In writing, `escrito` lets the group through; in reading,
    // finding the tag is what sets SituTrib to `lida`. That assignment comes after the group's
    // fields have run, so it overrides whatever they put in SituTrib.
    const auto grupo = [&](bool escrito, QByteArrayView tag, TextoFixo id, TdfeCSTIcms lida, auto campos) {
        if (xml.Se(escrito).Grupo(tag, id, campos) && xml.Lendo())
            icms.SituTrib = lida;
    };

    grupo(situacao == cst00, "ICMS00", "#216", cst00, [&] {
        DescreverCST(xml, "#217", icms.ICMS00.CST);
        Valor(xml, "#218", "vBC", icms.ICMS00.vBC, kBC);
        Taxa(xml, "#219", "pICMS", Obrigatorio, icms.ICMS00.pICMS, kAliquota);
        Valor(xml, "#220", "vICMS", icms.ICMS00.vICMS, kICMS);
    });
    grupo(situacao == cst20, "ICMS20", "#221", cst20, [&] {
        DescreverCST(xml, "#222", icms.ICMS20.CST);
        Taxa(xml, "#223", "pRedBC", Obrigatorio, icms.ICMS20.pRedBC, kReducao);
        Valor(xml, "#224", "vBC", icms.ICMS20.vBC, kBC);
        Taxa(xml, "#225", "pICMS", Obrigatorio, icms.ICMS20.pICMS, kAliquota);
        Valor(xml, "#226", "vICMS", icms.ICMS20.vICMS, kICMS);
    });
    // Three situations share the group ICMS45, and only the CST inside tells them apart. Situation
    // 41, for example, is written as ICMS45 with the CST 41.
    const bool isento = situacao == cst40 || situacao == cst41 || situacao == cst51;
    grupo(isento, "ICMS45", "#227", cst40, [&] {
        DescreverCST(xml, "#228", icms.ICMS45.CST);
        if (xml.Lendo())
            icms.SituTrib = icms.ICMS45.CST;
    });
    // The helper has just set cst40 for any ICMS45 it found, so the exact situation is taken again
    // from the CST read. Without this step a text with CST 41 or 51 would end up as 40.
    if (xml.Lendo() && icms.SituTrib == cst40)
        icms.SituTrib = icms.ICMS45.CST;
    grupo(situacao == cst60, "ICMS60", "#229", cst60, [&] {
        DescreverCST(xml, "#230", icms.ICMS60.CST);
        Valor(xml, "#231", "vBCSTRet", icms.ICMS60.vBCSTRet, kBC);
        Valor(xml, "#232", "vICMSSTRet", icms.ICMS60.vICMSSTRet, kICMS);
        Taxa(xml, "#233", "pICMSSTRet", Obrigatorio, icms.ICMS60.pICMSSTRet, kAliquota);
        // Unlike the fields above it, vCred is passed without an Ocorrencia, so it is not marked
        // as required here.
        xml.Dinheiro("#234", "vCred", icms.ICMS60.vCred, kCredito);
    });
    grupo(situacao == cst90, "ICMS90", "#235", cst90, [&] {
        DescreverCST(xml, "#236", icms.ICMS90.CST);
        xml.Dinheiro("#237", "pRedBC", icms.ICMS90.pRedBC, kReducao, 5);
        Valor(xml, "#238", "vBC", icms.ICMS90.vBC, kBC);
        Taxa(xml, "#239", "pICMS", Obrigatorio, icms.ICMS90.pICMS, kAliquota);
        Valor(xml, "#240", "vICMS", icms.ICMS90.vICMS, kICMS);
        xml.Dinheiro("#241", "vCred", icms.ICMS90.vCred, kCredito);
    });
    grupo(situacao == cstICMSOutraUF, "ICMSOutraUF", "#242", cstICMSOutraUF, [&] {
        DescreverCST(xml, "#243", icms.ICMSOutraUF.CST);
        xml.Dinheiro("#244", "pRedBCOutraUF", icms.ICMSOutraUF.pRedBCOutraUF, kReducao, 5);
        Valor(xml, "#245", "vBCOutraUF", icms.ICMSOutraUF.vBCOutraUF, kBC);
        Taxa(xml, "#246", "pICMSOutraUF", Obrigatorio, icms.ICMSOutraUF.pICMSOutraUF, kAliquota);
        Valor(xml, "#247", "vICMSOutraUF", icms.ICMSOutraUF.vICMSOutraUF, kICMS);
    });
    grupo(situacao == cstICMSSN, "ICMSSN", "#248", cstICMSSN, [&] {
        // From layout 3.00 the group says 90, the situation under which the Simples Nacional falls.
        xml.Desde300().Campo(tcStr, "#248", "CST", 2, 2, Obrigatorio, EscritoComo(icms.ICMSSN.CST, QString("90")),
                             kCST);
        // The text 90 is also the code of the ICMS90 situation, and a layout before 3.00 has no
        // CST here at all. The member is therefore fixed by the group found, not by the text read.
        if (xml.Lendo())
            icms.ICMSSN.CST = cstICMSSN;
        xml.Campo(tcInt, "#249", "indSN", 1, 1, Obrigatorio, icms.ICMSSN.indSN, "Indicador de Simples Nacional");
    });
}

// Describes the share of the tax between two states, for reading and writing alike. Amounts have a
// maximum size of 15 and rates one of 5. The caller decides whether the group is there; once it
// is, these fields are required.
void DescreverICMSUFFim(const LeiauteCTe& xml, TICMSUFFim& partilha)
{
    const auto valor = [&](QByteArrayView tag, Currency& membro, TextoFixo rotulo, int maximo) {
        xml.Dinheiro("#", tag, Obrigatorio, membro, rotulo, maximo);
    };
    valor("vBCUFFim", partilha.vBCUFFim, kBC, 15);
    valor("pFCPUFFim", partilha.pFCPUFFim, kAliquota, 5);
    valor("pICMSUFFim", partilha.pICMSUFFim, kAliquota, 5);
    valor("pICMSInter", partilha.pICMSInter, kAliquota, 5);
    // Layout 3.00 has no share of the year's partition any more.
    xml.AntesDe300().Dinheiro("#", "pICMSInterPart", Obrigatorio, partilha.pICMSInterPart, kAliquota, 5);
    valor("vFCPUFFim", partilha.vFCPUFFim, kAliquota, 15);
    valor("vICMSUFFim", partilha.vICMSUFFim, kICMS, 15);
    valor("vICMSUFIni", partilha.vICMSUFIni, kICMS, 15);
}

void DescreverTributosFederais(const LeiauteCTe& xml, TinfTribFed& federais)
{
    xml.Dinheiro("#", "vPIS", federais.vPIS, "Valor do PIS");
    xml.Dinheiro("#", "vCOFINS", federais.vCOFINS, "Valor do COFINS");
    xml.Dinheiro("#", "vIR", federais.vIR, "Valor do IR");
    xml.Dinheiro("#", "vINSS", federais.vINSS, "Valor do INSS");
    xml.Dinheiro("#", "vCSLL", federais.vCSLL, "Valor do CSLL");
}

} // namespace

// Takes the same path for reading and writing, with `xml` deciding the direction. The order of the
// calls is the order of the elements in the XML, so a new field has to go in at its place in the
// layout.
void DescreverValores(const LeiauteCTe& xml, TCTe& cte)
{
    TVPrest& prestacao = cte.vPrest;
    xml.Grupo("vPrest", "#208", [&] {
        Valor(xml, "#209", "vTPrest", prestacao.vTPrest, "Valor total da prestação do serviço");
        Valor(xml, "#210", "vRec", prestacao.vRec, "Valor a Receber");
        // Reading cannot loop over Comp, which gets its entries from the text, so Lista makes one
        // for each element found. The return leaves only the vPrest lambda; the taxes below are
        // still read. A field added to a component must go into both branches.
        if (xml.Lendo()) {
            xml.Lista("Comp", "#211", prestacao.Comp, [&](TComp& componente) {
                xml.Texto("#212", "xNome", 1, 15, Obrigatorio, componente.xNome, "Nome do Componente");
                Valor(xml, "#213", "vComp", componente.vComp, "Valor do Componente");
            });
            return;
        }
        for (TComp& componente : prestacao.Comp) {
            // A component is written only with a name and a value other than zero: one called
            // FRETE with 0.00 leaves no Comp element, while a negative value is written.
            xml.Se(Algum({componente.xNome}) && componente.vComp != 0).Grupo("Comp", "#211", [&] {
                xml.Texto("#212", "xNome", 1, 15, Obrigatorio, componente.xNome, "Nome do Componente");
                Valor(xml, "#213", "vComp", componente.vComp, "Valor do Componente");
            });
        }
    });

    TImp& imp = cte.imp;
    xml.Grupo("imp", "#214", [&] {
        xml.Grupo("ICMS", "#215", [&] { DescreverICMS(xml, imp.ICMS); });
        xml.Dinheiro("#250", "vTotTrib", imp.vTotTrib, "Valor do Componente");
        xml.Texto("#251", "infAdFisco", 1, 2000, Opcional, imp.infAdFisco,
                  "Informações adicionais de interesse do Fisco");
        TICMSUFFim& partilha = imp.ICMSUFFim;
        // The group is written when one of its eight values is not zero, or when it was present in
        // the text read. The second test keeps a group made up of zeros from vanishing when a CT-e
        // is read and written again.
        const bool temPartilha =
            partilha.lido ||
            std::ranges::any_of(std::initializer_list<Currency>{partilha.vBCUFFim, partilha.pFCPUFFim,
                                                                partilha.pICMSUFFim, partilha.pICMSInter,
                                                                partilha.pICMSInterPart, partilha.vFCPUFFim,
                                                                partilha.vICMSUFFim, partilha.vICMSUFIni},
                                [](Currency valor) { return valor != 0; });
        const bool achada = xml.Se(temPartilha).Grupo("ICMSUFFim", "#248a", [&] { DescreverICMSUFFim(xml, partilha); });
        // Only reading may set the mark. In writing, `achada` tells that the group was written,
        // and storing it would change the model being written.
        if (xml.Lendo())
            partilha.lido = achada;
        // Only a CT-e OS of layout 3.00 or later has this group. Its `lido` mark goes along with
        // it, as ICMSUFFim has its own.
        xml.Desde300().SoCTeOS().GrupoOpcional(
            "infTribFed", "#125", imp.infTribFed.lido, [&] { DescreverTributosFederais(xml, imp.infTribFed); }, true,
            true);
    });
}

} // namespace velvora::cte
