// An item's tax block: which taxes goods and services get, and every tax but the ICMS itself.
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

// Shared by the IPI and the contributions, whose groups each take a base with a rate or a quantity
// with a value per unit, but under different tags.
QString FormasEmConflito(const char* aliquota, const char* quantidade, const char* valorPorUnidade)
{
    return QString("As TAG <vBC> e <%1> não podem ser informadas em conjunto com as TAG <%2> e <%3>")
        .arg(aliquota, quantidade, valorPorUnidade);
}

// These four situations go in the IPITrib group, with base and value; the others go in IPINT,
// which carries the CST alone.
bool Tributado(TdfeCstIpi cst)
{
    return cst == ipi00 || cst == ipi49 || cst == ipi50 || cst == ipi99;
}

bool DeveGerarIPI(const LeiauteNFe& xml, const TIPI& ipi)
{
    // An IPI that nobody filled still has CST ipi00, which counts as taxed. Without this test each
    // item lacking IPI data would get a taxed group full of zeros.
    const bool intocado = ipi.cEnq.isEmpty() && ipi.CST == ipi00 && ipi.vBC == 0 && ipi.qUnid == 0 && ipi.vUnid == 0 &&
                          ipi.pIPI == 0 && ipi.vIPI == 0;
    // The group is for notes of model NF-e, and a situation that is not taxed is written only when
    // the option asks for it.
    return xml.EhNFe() && !intocado && (Tributado(ipi.CST) || xml.Opcoes.GerarTagIPIparaNaoTributado);
}

void DescreverIPI(const LeiauteNFe& xml, TIPI& ipi)
{
    // The reader starts from a situation that is not taxed, chosen by the direction of the note,
    // and the CST found in the XML then replaces it. This relies on `ide` being read before the
    // items. The writer fills an empty cEnq with "999" because the field below is mandatory.
    if (xml.Lendo())
        ipi.CST = xml.Nota.Ide.tpNF == tnEntrada ? ipi53 : ipi03;
    else if (ipi.cEnq.isEmpty())
        ipi.cEnq = "999";

    xml.Campo(tcStr, "O02", "clEnq", 1, 5, Opcional, ipi.clEnq, "Classe de enquadramento");
    xml.Campo(tcStr, "O03", "CNPJProd", 14, 14, Opcional, ipi.CNPJProd, "CNPJ do produtor");
    xml.Campo(tcStr, "O04", "cSelo", 1, 60, Opcional, ipi.cSelo, "Código do selo de controle");
    xml.Campo(tcInt, "O05", "qSelo", 1, 12, Opcional, ipi.qSelo, "Quantidade de selos");
    xml.Campo(tcStr, "O06", "cEnq", 3, 3, Obrigatorio, ipi.cEnq, "Enquadramento legal");

    const bool tributado = Tributado(ipi.CST);
    // One of the two is enough to choose the form per unit: with qUnid 10 and vUnid 0, the sum is
    // 10 and the unit fields are written.
    const bool porUnidade = ipi.vUnid + ipi.qUnid > 0;
    // Both groups below begin with the CST, so they share this lambda; IPINT uses it as its whole
    // content.
    const auto situacao = [&] { xml.Codigo("O09", "CST", ipi.CST, "Situação tributária do IPI", 2); };
    // When both forms are filled, the unit form wins and the base and rate are not written; the
    // alert is what tells the user about it.
    if (tributado && porUnidade && ipi.pIPI + ipi.vBC > 0)
        xml.Alerta({"O07", "IPITrib", "IPI Tributável"}, FormasEmConflito("pIPI", "qUnid", "vUnid"));

    xml.Se(tributado).Grupo("IPITrib", "O07", [&] {
        situacao();
        xml.Se(porUnidade).Campo(tcDe4, "O11", "qUnid", 1, 16, Obrigatorio, ipi.qUnid, "Quantidade tributada");
        xml.Se(porUnidade).Campo(tcDe4, "O12", "vUnid", 1, 15, Obrigatorio, ipi.vUnid, "Valor por unidade");
        xml.Se(!porUnidade).Dinheiro("O10", "vBC", Obrigatorio, ipi.vBC, "Base do IPI");
        xml.Se(!porUnidade).Aliquota("O13", "pIPI", Obrigatorio, ipi.pIPI, "Alíquota do IPI");
        // The value closes the group in either form, so it has no condition.
        xml.Dinheiro("O14", "vIPI", Obrigatorio, ipi.vIPI, "Valor do IPI");
    });
    xml.Se(!tributado).Grupo("IPINT", "O08", situacao);
}

void DescreverII(const LeiauteNFe& xml, TII& ii, bool importado)
{
    // An imported item carries the group even when its four values are zero; another item gets it
    // only if one of them is filled.
    xml.Se(importado || Algum({ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF})).Grupo("II", "P01", [&] {
        xml.Dinheiro("P02", "vBC", Obrigatorio, ii.vBc, "Base do imposto de importação");
        xml.Dinheiro("P03", "vDespAdu", Obrigatorio, ii.vDespAdu, "Despesas aduaneiras");
        xml.Dinheiro("P04", "vII", Obrigatorio, ii.vII, "Imposto de importação");
        xml.Dinheiro("P04", "vIOF", Obrigatorio, ii.vIOF, "Valor do IOF");
    });
}

// PIS and COFINS, and their substitution groups, differ only in their names.

struct NomesDosCampos {
    // Holds only what varies: the tags vBC, qBCProd and vAliqProd are the same for the four groups
    // and stay in the code that describes them.
    const char *tagAliquota, *tagValor;
    const char *idBase, *idAliquota, *idQuantidade, *idPorUnidade, *idValor;
};

struct NomesDoTributo {
    const char *tag, *id, *idCST;
    const char *idAliq, *idQtde, *idNT, *idOutr;
    const char* rotuloOutr;
    NomesDosCampos campos;
    std::array<const char*, 4> grupos; ///< of the choice inside the group, as read
};

// The entries are taken by position. In the inner braces the ids run base, rate, quantity, value
// per unit and total, which is why Q09 comes last, after Q10 and Q11.
constexpr NomesDoTributo kPIS{"PIS",
                              "Q01",
                              "Q06",
                              "Q02",
                              "Q03",
                              "Q04",
                              "Q05",
                              "Grupo PIS outras operações",
                              {"pPIS", "vPIS", "Q07", "Q08", "Q10", "Q11", "Q09"},
                              {"PISAliq", "PISQtde", "PISNT", "PISOutr"}};
constexpr NomesDoTributo kCOFINS{"COFINS",
                                 "S01",
                                 "S06",
                                 "S02",
                                 "S03",
                                 "S04",
                                 "S05",
                                 "Grupo COFINS outras operações",
                                 {"pCOFINS", "vCOFINS", "S07", "S08", "S09", "S10", "S11"},
                                 {"COFINSAliq", "COFINSQtde", "COFINSNT", "COFINSOutr"}};
// The substitution groups reuse the tags of the ordinary tax and change only the ids.
constexpr NomesDosCampos kCamposPISST{"pPIS", "vPIS", "R02", "R03", "R04", "R05", "R06"};
constexpr NomesDosCampos kCamposCOFINSST{"pCOFINS", "vCOFINS", "T02", "T03", "T04", "T05", "T06"};

/// The numbers of one of the four groups: a base and a rate, or a quantity and a value for each unit.
struct Contribuicao {
    // These refer to the note's own fields, so the reader fills the note through them even when
    // the struct itself is const. The fields must outlive it, and braces that build one must
    // follow this order, as five values of one type can be swapped without a compile error.
    Currency &base, &aliquota, &quantidade, &porUnidade, &valor;

    // A filled base or a filled rate is enough; both tests may hold at once, which AlertarSeAmbas
    // reports.
    bool PorValor() const { return base + aliquota > 0; }
    bool PorQuantidade() const { return quantidade + porUnidade > 0; }
    // Looks at the total too, so a contribution with only its value filled does not count as
    // zeroed.
    bool Zerada() const { return base == 0 && aliquota == 0 && quantidade == 0 && porUnidade == 0 && valor == 0; }
};

enum class Calculo { PorValor, PorQuantidade };

/// Writes one of the two forms; reads both.
void DescreverCalculo(const LeiauteNFe& xml, const NomesDosCampos& nomes, const Contribuicao& numeros, Calculo calculo)
{
    // Se limits only the writer, so `calculo` chooses what is written and has no effect on
    // reading.
    const LeiauteNFe porValor = xml.Se(calculo == Calculo::PorValor);
    const LeiauteNFe porQuantidade = xml.Se(calculo == Calculo::PorQuantidade);
    porValor.Dinheiro(nomes.idBase, "vBC", Obrigatorio, numeros.base, "Base de cálculo");
    porValor.Aliquota(nomes.idAliquota, nomes.tagAliquota, Obrigatorio, numeros.aliquota, "Alíquota em percentual");
    porQuantidade.Campo(tcDe4, nomes.idQuantidade, "qBCProd", 1, 16, Obrigatorio, numeros.quantidade,
                        "Quantidade vendida");
    porQuantidade.Campo(tcDe4, nomes.idPorUnidade, "vAliqProd", 1, 15, Obrigatorio, numeros.porUnidade,
                        "Alíquota em reais");
    xml.Dinheiro(nomes.idValor, nomes.tagValor, Obrigatorio, numeros.valor, "Valor da contribuição");
}

void AlertarSeAmbas(const LeiauteNFe& xml, const Rotulo& grupo, const NomesDosCampos& nomes,
                    const Contribuicao& numeros)
{
    if (numeros.PorValor() && numeros.PorQuantidade())
        xml.Alerta(grupo, FormasEmConflito(nomes.tagAliquota, "qBCProd", "vAliqProd"));
}

void DescreverContribuicao(const LeiauteNFe& xml, const NomesDoTributo& nomes, auto& cst, const Contribuicao& numeros)
{
    // The CST comes first in each subgroup. An empty `calculo` stops there, as the group for
    // situations without tax needs.
    const auto campos = [&](std::optional<Calculo> calculo) {
        xml.Codigo(nomes.idCST, "CST", cst, "Situação tributária", 2);
        if (calculo)
            DescreverCalculo(xml, nomes.campos, numeros, *calculo);
    };
    if (xml.Lendo()) {
        // The reader does not know the CST yet, so it accepts whichever of the four subgroups is
        // present and takes the CST from inside it. PorValor is just a value to pass, since
        // reading covers both forms.
        xml.Grupo(nomes.tag, nomes.id, [&] { xml.Escolha(nomes.grupos, [&] { campos(Calculo::PorValor); }); });
        return;
    }

    // The tag is put together from the tax and the suffix: "PIS" and "Aliq" give "PISAliq". The
    // results must match the names in `grupos`, by which the reader looks for them.
    const auto subgrupo = [&](const char* sufixo, const char* id, std::optional<Calculo> calculo) {
        xml.Grupo(QByteArray(nomes.tag) + sufixo, id, [&] { campos(calculo); });
    };
    // The subgroup is chosen by the number of the code, so "01" becomes 1 and takes the Aliq
    // branch.
    const int situacao = std::atoi(ParaCodigo(cst));
    const bool naoTributado = situacao >= 4 && situacao <= 9;
    // An NFC-e may leave the whole group out when its numbers are all zero, but situations 04 to
    // 09 and 49 are written even so.
    const bool dispensado = xml.EhNFCe() && numeros.Zerada() && !naoTributado && situacao != 49;
    xml.Se(!dispensado).Grupo(nomes.tag, nomes.id, [&] {
        if (situacao <= 2) {
            subgrupo("Aliq", nomes.idAliq, Calculo::PorValor);
        } else if (situacao == 3) {
            subgrupo("Qtde", nomes.idQtde, Calculo::PorQuantidade);
        } else if (naoTributado) {
            subgrupo("NT", nomes.idNT, std::nullopt);
        } else {
            // Only this branch can take either form, so only here is a conflict reported; the
            // branches above have theirs fixed by the CST.
            AlertarSeAmbas(xml, {nomes.idOutr, QByteArray(nomes.tag) + "Outr", nomes.rotuloOutr}, nomes.campos,
                           numeros);
            // Quantity wins when both forms are filled. With base 100, rate 1.65, quantity 10 and
            // 0.50 per unit, the 10.50 is above zero and the base and rate are not written.
            subgrupo("Outr", nomes.idOutr, numeros.PorQuantidade() ? Calculo::PorQuantidade : Calculo::PorValor);
        }
    });
}

void DescreverSubstituicao(const LeiauteNFe& xml, const Rotulo& grupo, const NomesDosCampos& nomes,
                           const Contribuicao& numeros)
{
    // The form decides whether there is a group at all: with neither a base and rate nor a
    // quantity and unit value, nothing is written for the substitution.
    const auto forma = [&](bool presente, Calculo calculo) {
        xml.Se(presente).Grupo(grupo.Tag, grupo.ID, [&] { DescreverCalculo(xml, nomes, numeros, calculo); });
    };
    AlertarSeAmbas(xml, grupo, nomes, numeros);
    forma(numeros.PorValor(), Calculo::PorValor);
    // The first call already reads both forms, so a second one would only go over the same group
    // again when reading.
    if (xml.Escrevendo())
        forma(numeros.PorQuantidade(), Calculo::PorQuantidade);
}

void DescreverContribuicoes(const LeiauteNFe& xml, TPIS& pis, TPISST& pisST, TCOFINS& cofins, TCOFINSST& cofinsST)
{
    // PIS, its substitution, COFINS and its substitution are described in the order in which their
    // elements stand in the item.
    DescreverContribuicao(xml, kPIS, pis.CST, {pis.vBC, pis.pPIS, pis.qBCProd, pis.vAliqProd, pis.vPIS});
    DescreverSubstituicao(xml, {"R01", "PISST", "Grupo de PIS Substituição Tributária"}, kCamposPISST,
                          {pisST.vBc, pisST.pPis, pisST.qBCProd, pisST.vAliqProd, pisST.vPIS});
    DescreverContribuicao(xml, kCOFINS, cofins.CST,
                          {cofins.vBC, cofins.pCOFINS, cofins.qBCProd, cofins.vAliqProd, cofins.vCOFINS});
    DescreverSubstituicao(xml, {"T01", "COFINSST", "Grupo de COFINS Substituição Tributária"}, kCamposCOFINSST,
                          {cofinsST.vBC, cofinsST.pCOFINS, cofinsST.qBCProd, cofinsST.vAliqProd, cofinsST.vCOFINS});
}

void DescreverISSQN(const LeiauteNFe& xml, TISSQN& iss)
{
    const bool comPonto = xml.Versao() >= 3.1; // "14.01" where older layouts have "1401"
    // Brings the item to the number that ValidarListaServicos takes: "14.01" gives "14" and "01",
    // hence 1401. An empty item passes here, as does any item when the option is off.
    const auto listado = [&](const QString& item) {
        const QString codigo = comPonto ? item.left(2) + item.mid(3, 2) : item;
        return !xml.Opcoes.ValidarListaServicos || item.isEmpty() || ValidarListaServicos(codigo.toInt());
    };

    xml.Dinheiro("U02", "vBC", Obrigatorio, iss.vBC, "Base do ISSQN");
    xml.Aliquota("U03", "vAliq", Obrigatorio, iss.vAliq, "Alíquota do ISSQN");
    xml.Dinheiro("U04", "vISSQN", Obrigatorio, iss.vISSQN, "Valor do ISSQN");
    xml.Campo(tcInt, "U05", "cMunFG", 7, 7, Obrigatorio, iss.cMunFG, "Município do fato gerador")
        .Exigir(ValidarMunicipio);
    // With the point the item has exactly five characters; without it, three or four, as in "1401"
    // or "101".
    xml.Campo(tcStr, "U06", "cListServ", comPonto ? 5 : 3, comPonto ? 5 : 4, Obrigatorio, iss.cListServ,
              "Item da lista de serviços")
        .Exigir(listado);
    // Exists only from layout 2.00 up to, but not including, 3.00; indISS, further down, is
    // written from 3.10.
    xml.Desde(2).AntesDe(3).Codigo("U07", "cSitTrib", iss.cSitTrib, "Tributação do ISSQN");

    const LeiauteNFe desde310 = xml.Desde(3.1);
    desde310.Dinheiro("U07", "vDeducao", Opcional, iss.vDeducao, "Dedução da base");
    desde310.Dinheiro("U08", "vOutro", Opcional, iss.vOutro, "Outras retenções");
    desde310.Dinheiro("U09", "vDescIncond", Opcional, iss.vDescIncond, "Desconto incondicionado");
    desde310.Dinheiro("U10", "vDescCond", Opcional, iss.vDescCond, "Desconto condicionado");
    desde310.Dinheiro("U12", "vISSRet", Opcional, iss.vISSRet, "ISS retido");
    desde310.Codigo("U13", "indISS", iss.indISS, "Exigibilidade do ISS");
    desde310.Campo(tcStr, "U14", "cServico", 1, 20, Opcional, iss.cServico, "Código do serviço no município");
    desde310.Campo(tcInt, "U15", "cMun", 1, 7, Opcional, iss.cMun, "Município de incidência");
    desde310.Campo(tcInt, "U16", "cPais", 1, 4, Opcional, iss.cPais, "País da prestação");
    desde310.Campo(tcStr, "U17", "nProcesso", 1, 30, Opcional, iss.nProcesso, "Processo de suspensão");
    desde310.Codigo("U18", "indIncentivo", iss.indIncentivo, "Incentivo fiscal");
}

void DescreverICMSUFDest(const LeiauteNFe& xml, TICMSUFDest& icms)
{
    xml.Dinheiro("NA03", "vBCUFDest", Obrigatorio, icms.vBCUFDest, "Base do ICMS na UF de destino");
    xml.Desde(4).Dinheiro("NA04", "vBCFCPUFDest", Opcional, icms.vBCFCPUFDest, "Base do FCP na UF de destino");
    xml.Aliquota("NA05", "pFCPUFDest", Obrigatorio, icms.pFCPUFDest, "Percentual do FCP na UF de destino");
    xml.Aliquota("NA07", "pICMSUFDest", Obrigatorio, icms.pICMSUFDest, "Alíquota interna da UF de destino");
    // Goes through Campo because this rate keeps two decimals in each layout, whereas Aliquota
    // would change to four from 3.10.
    xml.Campo(tcDe2, "NA09", "pICMSInter", 1, 5, Obrigatorio, icms.pICMSInter, "Alíquota interestadual");
    xml.Aliquota("NA11", "pICMSInterPart", Obrigatorio, icms.pICMSInterPart, "Percentual de partilha");
    xml.Dinheiro("NA13", "vFCPUFDest", Obrigatorio, icms.vFCPUFDest, "FCP da UF de destino");
    xml.Dinheiro("NA15", "vICMSUFDest", Obrigatorio, icms.vICMSUFDest, "ICMS da UF de destino");
    xml.Dinheiro("NA17", "vICMSUFRemet", Obrigatorio, icms.vICMSUFRemet, "ICMS da UF do remetente");
}

void DescreverImposto(const LeiauteNFe& xml, TImposto& imposto, bool importado)
{
    TISSQN& iss = imposto.ISSQN;
    // An item is a service if it has an ISSQN situation or, in layouts above 3.00, just a service
    // list item. In 3.00 itself the list item alone is not enough.
    const bool servico = iss.cSitTrib != ISSQNcSitTribVazio || (xml.Versao() > 3 && !iss.cListServ.isEmpty());
    // Before layout 3.00 a service never gets an IPI group; from then on it may have one beside
    // the ISSQN.
    const bool temIPI = (!servico || xml.Versao() >= 3) && DeveGerarIPI(xml, imposto.IPI);
    // Being a service is not enough: the group needs a value, a municipality or a list item, so
    // that an ISSQN with only its situation set is not written.
    const bool temISS =
        servico && (Algum({iss.vBC, iss.vAliq, iss.vISSQN}) || iss.cMunFG > 0 || !iss.cListServ.isEmpty());

    xml.Dinheiro("M02", "vTotTrib", Opcional, imposto.vTotTrib, "Valor aproximado dos tributos");
    xml.Se(!servico).Grupo("ICMS", "N01", [&] { DescreverICMS(xml, imposto.ICMS); });
    xml.Se(temIPI).Grupo("IPI", "O01", [&] { DescreverIPI(xml, imposto.IPI); });
    // The import tax is kept from services by the layout passed in, while DescreverII adds its own
    // test on the values.
    DescreverII(xml.Se(!servico), imposto.II, importado);
    xml.Se(temISS).Grupo("ISSQN", "U01", [&] { DescreverISSQN(xml, iss); });
    DescreverContribuicoes(xml, imposto.PIS, imposto.PISST, imposto.COFINS, imposto.COFINSST);
    // The partition percentage marks the group as filled; while it is 0, nothing else in
    // ICMSUFDest is written.
    xml.Se(imposto.ICMSUFDest.pICMSInterPart > 0).Grupo("ICMSUFDest", "NA01", [&] {
        DescreverICMSUFDest(xml, imposto.ICMSUFDest);
    });
}

} // namespace

void DescreverImpostos(const LeiauteNFe& xml, TDet& item)
{
    // A CFOP that begins with 3, such as "3102", marks the item as an import. The product must be
    // described before its taxes, or the CFOP would still be empty on reading.
    xml.Grupo("imposto", "M01", [&] { DescreverImposto(xml, item.Imposto, item.Prod.CFOP.startsWith('3')); });
    // The returned IPI stands in a group of its own beside `imposto`, and a percentage of 0 leaves
    // it out.
    xml.Se(item.pDevol > 0).Grupo("impostoDevol", "U50", [&] {
        xml.Campo(tcDe2, "U51", "pDevol", 1, 5, Obrigatorio, item.pDevol, "Percentual devolvido");
        xml.Grupo("IPI", "U60",
                  [&] { xml.Dinheiro("U61", "vIPIDevol", Obrigatorio, item.vIPIDevol, "IPI devolvido"); });
    });
}

} // namespace velvora::nfe
