/*
 * Builds sample fiscal notes in memory for tests, with fixed issuer, customer and amounts. The
 * consumer note is the ordinary note with its model, recipient and payment replaced, so a change
 * to the ordinary one reaches both. Amounts are written as literals in each item, and the note's
 * totals are then summed from the items. A test that edits items has to run the summing step again
 * before it uses the totals.
 */
#include "support/nfe/notas.h"

namespace velvora::test {

using namespace nfe;

namespace {

TDet Item(int numero)
{
    TDet item;
    // vProd is stated, not computed from 2 x 5, so a test that changes the quantity or price must
    // change vProd too.
    item.Prod = {.cProd = QString("P%1").arg(numero),
                 .nItem = numero,
                 .xProd = QString("Produto de exemplo %1").arg(numero),
                 .NCM = "21069010",
                 .CFOP = "5102",
                 .uCom = "UN",
                 .qCom = 2,
                 .vUnCom = 5,
                 .vProd = 10,
                 .uTrib = "UN",
                 .qTrib = 2,
                 .vUnTrib = 5};
    // The taxes are literals on the same base of 10: 18% gives 1.80, 1% gives 0.10 and 3% gives
    // 0.30.
    item.Imposto.ICMS = {.modBC = dbiValorOperacao, .vBC = 10, .pICMS = 18, .vICMS = Currency(1.8)};
    item.Imposto.PIS = {.CST = pis01, .vBC = 10, .pPIS = 1, .vPIS = Currency(0.1)};
    item.Imposto.COFINS = {.CST = cof01, .vBC = 10, .pCOFINS = 3, .vCOFINS = Currency(0.3)};
    return item;
}

} // namespace

TNFe NotaDeExemplo(int itens)
{
    TNFe nota;
    nota.infNFe.Versao = 3.1;
    nota.Ide = {.cUF = 35,
                .cNF = 12345678,
                .natOp = "Venda",
                .modelo = kModeloNFe,
                .serie = 1,
                .nNF = 123,
                .dEmi = QDateTime({2024, 3, 15}, {10, 30}),
                .tpNF = tnSaida,
                .cMunFG = 3550308,
                .tpImp = tiRetrato,
                .tpAmb = taHomologacao,
                .indPres = pcPresencial,
                .verProc = "Velvora"};
    nota.Emit = {.CNPJCPF = kCnpjDoEmitente,
                 .xNome = "Comercial Exemplo Ltda",
                 .EnderEmit = {"Rua das Flores", "7", {}, "Centro", 3550308, "São Paulo", "SP", 1001000},
                 .IE = "110042490114"};
    nota.Dest = {.CNPJCPF = "11444777000161",
                 .xNome = "Cliente Exemplo Ltda",
                 .EnderDest = {"Avenida Brasil", "1500", {}, "Jardim", 3509502, "Campinas", "SP", 13010000},
                 .IE = "110042490114"};
    nota.Transp.modFrete = mfSemFrete;
    for (int numero = 1; numero <= itens; ++numero)
        nota.Det.push_back(Item(numero));
    // Must follow the loop. With three items vProd is 30, vICMS 5.40 and vNF 30.
    Totalizar(nota);
    return nota;
}

TNFe NFCeDeExemplo(int itens)
{
    TNFe nota = NotaDeExemplo(itens);
    nota.Ide.modelo = kModeloNFCe;
    nota.Ide.tpImp = tiNFCe;
    nota.Ide.indFinal = cfConsumidorFinal;
    // Assigning the whole struct also drops the CNPJ, name and address that NotaDeExemplo filled
    // in.
    nota.Dest = {.indIEDest = inNaoContribuinte};
    // Copies vNF as it stands now; a later Totalizar leaves this payment unchanged.
    nota.pag = {{.tPag = fpDinheiro, .vPag = nota.Total.ICMSTot.vNF}};
    return nota;
}

void Totalizar(TNFe& nota)
{
    // Clearing first makes repeated calls give the same result, and puts back to its default any
    // total that the loop does not sum.
    TICMSTot& total = nota.Total.ICMSTot = {};
    for (const TDet& item : nota.Det) {
        total.vProd += item.Prod.vProd;
        total.vDesc += item.Prod.vDesc;
        total.vBC += item.Imposto.ICMS.vBC;
        total.vICMS += item.Imposto.ICMS.vICMS;
        total.vBCST += item.Imposto.ICMS.vBCST;
        total.vST += item.Imposto.ICMS.vICMSST;
        total.vIPI += item.Imposto.IPI.vIPI;
        total.vPIS += item.Imposto.PIS.vPIS;
        total.vCOFINS += item.Imposto.COFINS.vCOFINS;
    }
    // ICMS, PIS and COFINS are already inside the price, so only ST and IPI are added. Products of
    // 30 with a discount of 2, ST of 1 and IPI of 3 give 32.
    total.vNF = total.vProd - total.vDesc + total.vST + total.vIPI;
}

} // namespace velvora::test
