// The rules for each item, and those that hold the totals to the items.
#include "base/arredondamento.h"
#include "base/texto.h"
#include "dfe/nfe/regras/regra.h"

namespace velvora::nfe::regras {
namespace {

// Exempts an item from the length check of row 777, and keeps its price out of vProd in
// SomarItens.
constexpr const char* kNcmDeServico = "00";

bool CfopDeNFCe(const QString& cfop)
{
    static const QString aceitos = "XXXX,5101,5102,5103,5104,5115,5401,5403,5405,5653,5656,5667,5933";
    // The list holds bare digits, so punctuation has to go first: 5.102 is looked up as 5102.
    const QString digitos = SomenteNumeros(cfop);
    // QString::contains finds an empty text in any other, so without the first test an item with
    // no CFOP would be accepted.
    return !digitos.isEmpty() && aceitos.contains(digitos);
}

// Goes by the first digit of the CFOP, not by the import tax. In DoItem it breaks 743 even when
// each II amount is zero; in DosTotais a single such item lifts rule 610 from the whole note.
bool Importado(const TDet& item)
{
    return item.Prod.CFOP.startsWith('3');
}

bool FaturadoDireto(const TDet& item)
{
    return item.Prod.veicProd.tpOP == toFaturamentoDireto;
}

// Compares with zero instead of using Positivo, so a negative amount counts as well. The cEnq
// alone is enough, with no amount at all.
bool TemIpi(const TIPI& ipi)
{
    return !ipi.cEnq.isEmpty() || ipi.vBC != 0 || ipi.qUnid != 0 || ipi.vUnid != 0 || ipi.pIPI != 0 || ipi.vIPI != 0;
}

// A municipality or a service code is enough, even when the tax itself is zero.
bool TemIssqn(const TISSQN& issqn)
{
    return Positivo(issqn.vBC, issqn.vAliq, issqn.vISSQN, issqn.cMunFG) || !issqn.cListServ.isEmpty();
}

bool IcmsDifereDoCalculo(const TICMS& icms)
{
    // With vBC 100.00 and pICMS 18 the product is 18.00: a vICMS of 18.01 is within the tolerance
    // and 18.02 is not.
    const double diferenca = icms.vICMS.ToDouble() - icms.vBC.ToDouble() * icms.pICMS.ToDouble() / 100;
    // The subtraction in binary can leave a difference of one cent a hair above 0.01. Rounding to
    // nine places first keeps such a note from being rejected.
    return ArredondarMeioFora(std::abs(diferenca), 9) > 0.01;
}

/// The totals as the items give them.
TICMSTot SomarItens(const TNFe& nota)
{
    TICMSTot soma;
    // The service base is not compared by any row of its own; it only enters vNF below.
    Currency servicos;
    for (const TDet& item : nota.Det) {
        const TProd& prod = item.Prod;
        const TImposto& imposto = item.Imposto;
        // Such an item gives nothing to any total: its taxes, freight and discount are left out
        // along with its price.
        if (prod.IndTot != itSomaTotalNFe)
            continue;
        soma.vTotTrib += imposto.vTotTrib;
        soma.vBC += imposto.ICMS.vBC;
        soma.vICMS += imposto.ICMS.vICMS;
        soma.vICMSDeson += imposto.ICMS.vICMSDeson;
        soma.vBCST += imposto.ICMS.vBCST;
        soma.vST += imposto.ICMS.vICMSST;
        soma.vFrete += prod.vFrete;
        soma.vSeg += prod.vSeg;
        soma.vDesc += prod.vDesc;
        soma.vOutro += prod.vOutro;
        soma.vII += imposto.II.vII;
        soma.vIPI += imposto.IPI.vIPI;
        soma.vPIS += imposto.PIS.vPIS;
        soma.vCOFINS += imposto.COFINS.vCOFINS;
        servicos += imposto.ISSQN.vBC;
        // A service enters vNF through its ISSQN base, so its price must not enter through vProd
        // too. Goods of 100 and a service of 50 with a base of 50 give vProd 100 and vNF 150. An
        // adjustment note adds the price all the same.
        if (prod.NCM != kNcmDeServico || nota.Ide.finNFe == fnAjuste)
            soma.vProd += prod.vProd;
    }
    // One item invoiced directly takes the ST of all items out of vNF. The total vST is not
    // touched, so row 534 still compares it in full.
    const Currency substituicao = std::ranges::any_of(nota.Det, FaturadoDireto) ? Currency() : soma.vST;
    // Products 100, ST 10, freight 5, discount 3 and relieved ICMS 2 give 110. The ICMS, PIS and
    // COFINS sums are not terms of it.
    soma.vNF = soma.vProd + substituicao + soma.vFrete + soma.vSeg + soma.vOutro + soma.vII + soma.vIPI + servicos -
               soma.vDesc - soma.vICMSDeson;
    return soma;
}

Currency SomarPagamentos(const TNFe& nota)
{
    // Stays at zero without payments, so an NFC-e that has none breaks 767 as well as 769, unless
    // its total is zero.
    Currency soma;
    for (const Tpag& pagamento : nota.pag)
        soma += pagamento.vPag;
    return soma;
}

} // namespace

Tabela DoItem(const TNFe& nota, const TDet& item)
{
    const TProd& prod = item.Prod;
    // The names are bound by position, so they must follow the order of the members of TImposto
    // and cover all of them. A new member stops the build here, but two swapped members of one
    // type would change meaning silently.
    const auto& [vTotTrib, icms, ipi, ii, pis, pisSt, cofins, cofinsSt, issqn, icmsUFDest] = item.Imposto;
    // Padding does not count towards the eight characters: seven digits and a blank still break
    // 777.
    const QString ncm = prod.NCM.trimmed();
    const bool nfce = nota.Ide.modelo == kModeloNFCe;
    return {
        {ncm != kNcmDeServico && ncm.size() < 8, "777-Rejeição: Obrigatória a informação do NCM completo"},
        {nfce && !CfopDeNFCe(prod.CFOP), "725-Rejeição: NFC-e com CFOP inválido"},
        {nfce && prod.IndTot == itNaoSomaTotalNFe,
         "774-Rejeição: NFC-e com indicador de item não participante do total"},
        {nfce && !prod.veicProd.chassi.isEmpty(), "736-Rejeição: NFC-e com grupo de Veículos novos"},
        {nfce && !prod.med.empty(), "737-Rejeição: NFC-e com grupo de Medicamentos"},
        {nfce && !prod.arma.empty(), "738-Rejeição: NFC-e com grupo de Armamentos"},
        {nfce && !prod.nRECOPI.isEmpty(), "348-Rejeição: NFC-e com grupo RECOPI"},
        {nfce && icms.CST == cst50, "766-Rejeição: NFC-e com CST 50-Suspensão"},
        {nfce && icms.CST == cst51, "740-Rejeição: NFC-e com CST 51-Diferimento"},
        {nfce && EhUmDe(icms.CST, cstPart10, cstPart90), "741-Rejeição: NFC-e com Partilha de ICMS entre UF"},
        {nfce && TemIpi(ipi), "742-Rejeição: NFC-e com grupo do IPI"},
        {nfce && (Positivo(ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF) || Importado(item)),
         "743-Rejeição: NFC-e com grupo do II"},
        {nfce && Positivo(pisSt.vBc, pisSt.pPis, pisSt.qBCProd, pisSt.vAliqProd, pisSt.vPIS),
         "746-Rejeição: NFC-e com grupo do PIS-ST"},
        {nfce && Positivo(cofinsSt.vBC, cofinsSt.pCOFINS, cofinsSt.qBCProd, cofinsSt.vAliqProd, cofinsSt.vCOFINS),
         "749-Rejeição: NFC-e com grupo da COFINS-ST"},
        {EhUmDe(icms.CST, cst00, cst10, cst20, cst70) && nota.Ide.finNFe == fnNormal && IcmsDifereDoCalculo(icms),
         "528-Rejeição: Valor do ICMS difere do produto BC e Alíquota"},
        {icms.motDesICMS == mdiSuframa && nota.Dest.ISUF.isEmpty(),
         "625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM"},
        {nota.Emit.IM.isEmpty() && TemIssqn(issqn),
         "530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal"},
        {issqn.cMunFG > 0 && !ValidarMunicipio(issqn.cMunFG),
         "287-Rejeição: Código Município do FG - ISSQN: dígito inválido"},
    };
}

// Compares exactly, to the last unit of Currency, with no tolerance such as the one for an item's
// ICMS.
Tabela DosTotais(const TNFe& nota)
{
    const TICMSTot& total = nota.Total.ICMSTot;
    const TICMSTot soma = SomarItens(nota);
    // Row 610 takes the total with or without the relieved ICMS deducted: if the items give 110
    // with 2 relieved, both 110 and 112 pass.
    return {
        {total.vBC != soma.vBC, "531-Rejeição: Total da BC ICMS difere do somatório dos itens"},
        {total.vICMS != soma.vICMS, "532-Rejeição: Total do ICMS difere do somatório dos itens"},
        {total.vICMSDeson != soma.vICMSDeson, "795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
        {total.vBCST != soma.vBCST, "533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
        {total.vST != soma.vST, "534-Rejeição: Total do ICMS-ST difere do somatório dos itens"},
        {total.vProd != soma.vProd, "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
        {total.vFrete != soma.vFrete, "535-Rejeição: Total do Frete difere do somatório dos itens"},
        {total.vSeg != soma.vSeg, "536-Rejeição: Total do Seguro difere do somatório dos itens"},
        {total.vDesc != soma.vDesc, "537-Rejeição: Total do Desconto difere do somatório dos itens"},
        {total.vII != soma.vII, "601-Rejeição: Total do II difere do somatório dos itens"},
        {total.vIPI != soma.vIPI, "538-Rejeição: Total do IPI difere do somatório dos itens"},
        {total.vPIS != soma.vPIS, "602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
        {total.vCOFINS != soma.vCOFINS, "603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"},
        {total.vOutro != soma.vOutro, "604-Rejeição: Total do vOutro difere do somatório dos itens"},
        {std::ranges::none_of(nota.Det, Importado) && !EhUmDe(total.vNF, soma.vNF, soma.vNF + soma.vICMSDeson),
         "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."},
        {total.vTotTrib != soma.vTotTrib,
         "685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"},
        {nota.Ide.modelo == kModeloNFCe && SomarPagamentos(nota) != total.vNF,
         "767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal"},
    };
}

} // namespace velvora::nfe::regras
