// Notes of today's layout, one for each kind of content, judged by the published 4.00 schema and read back.
#include "dfe/nfe/componente.h"

#include "base/numeros.h"

#include "dfe/nfe/escritor.h"
#include "dfe/nfe/leitor.h"
#include "dfe/nfe/texto_de_notas.h"
#include "support/dfe/juizes.h"
#include "support/nfe/notas.h"

#include <functional>

namespace velvora::nfe {
namespace {

using namespace test;

/// Every number an ICMS group may carry, so that each situation writes all of its fields.
TICMS ICMSCheio()
{
    // Several figures are worked out from each other: 33% of 5 is the 1.65 of vICMSDif, 2% of 9
    // the 0.18 of vFCP, 1% of 14 the 0.14 of vFCPST and 1% of 3 the 0.03 of vFCPSTRet. The
    // situation is left for the caller to set.
    return {.modBC = dbiValorOperacao,
            .pRedBC = 10,
            .vBC = 9,
            .pICMS = 18,
            .vICMS = 2,
            .modBCST = dbisMargemValorAgregado,
            .pMVAST = 40,
            .pRedBCST = 5,
            .vBCST = 14,
            .pICMSST = 17,
            .vICMSST = 1,
            .vBCSTRet = 3,
            .vICMSSTRet = Currency(0.5),
            .motDesICMS = mdiOutros,
            .pCredSN = 2,
            .vCredICMSSN = Currency(0.2),
            .vICMSDeson = 4,
            .vICMSOp = 5,
            .pDif = 33,
            .vICMSDif = Currency(1.65),
            .vBCFCP = 9,
            .pFCP = 2,
            .vFCP = Currency(0.18),
            .vBCFCPST = 14,
            .pFCPST = 1,
            .vFCPST = Currency(0.14),
            .vBCFCPSTRet = 3,
            .pFCPSTRet = 1,
            .vFCPSTRet = Currency(0.03),
            .pST = 18};
}

// Replaces the whole ICMS of the first item and then names its situation; the other way round, the
// assignment would erase the CST.
void Situacao(TNFe& nota, TdfeCSTIcms cst)
{
    TICMS& icms = nota.Det[0].Imposto.ICMS = ICMSCheio();
    icms.CST = cst;
    if (cst == cstPart10 || cst == cstPart90)
        std::tie(icms.UFST, icms.pBCOp) = std::pair("RJ", 50);
    // The two ICMSST situations also carry the amounts due to the state of destination, which
    // ICMSCheio leaves at zero.
    if (cst == cstRep41 || cst == cstRep60)
        std::tie(icms.vBCSTDest, icms.vICMSSTDest) = std::pair(Currency(2), Currency(0.3));
}

// Changes the issuer's regime together with the item, because a CSOSN belongs to an issuer under
// the Simples. A caller that wants another CRT must set it after this call.
void Simples(TNFe& nota, TdfeCSOSNIcms csosn)
{
    nota.Emit.CRT = crtSimplesNacional;
    TICMS& icms = nota.Det[0].Imposto.ICMS = ICMSCheio();
    icms.CSOSN = csosn;
}

void Importacao(TNFe& nota)
{
    const QDate dia(2024, 3, 1);
    TDet& item = nota.Det[0];
    item.Prod.CFOP = "3102";
    item.Prod.NVE = {{"AA0001"}};
    // tiContaOrdem is an import on behalf of a third party, hence the CNPJ and the state that
    // follow it.
    item.Prod.DI = {{.nDi = "2412345678",
                     .dDi = dia,
                     .xLocDesemb = "Santos",
                     .UFDesemb = "SP",
                     .dDesemb = dia,
                     .tpViaTransp = tvMaritima,
                     .vAFRMM = 3,
                     .tpIntermedio = tiContaOrdem,
                     .CNPJ = "11444777000161",
                     .UFTerceiro = "RJ",
                     .cExportador = "EXP",
                     .adi = {{1, 1, "Fabricante", 1, {}}}}};
    item.Imposto.II = {.vBc = 10, .vDespAdu = 1, .vII = 2, .vIOF = Currency(0.5)};
    // Has to agree with the CFOP above, whose leading 3 marks goods coming from abroad.
    nota.Ide.idDest = doExterior;
}

void ComIPI(TNFe& nota)
{
    // The first item is taxed, 5% of 10 being 0.5, and the second, copied from it, carries a
    // situation without amounts, so both forms of the IPI group appear in one note.
    nota.Det[0].Imposto.IPI = {.cEnq = "999", .CST = ipi50, .vBC = 10, .pIPI = 5, .vIPI = Currency(0.5)};
    nota.Det.push_back(nota.Det[0]);
    // The copy brought along the number of the first item, and numbers must not repeat within a
    // note.
    nota.Det[1].Prod.nItem = 2;
    nota.Det[1].Imposto.IPI = {.cEnq = "999", .CST = ipi53};
}

void Servico(TNFe& nota)
{
    TDet& item = nota.Det[0];
    // The layout gives an item either ICMS or ISSQN, so the ICMS of the fixture is emptied first.
    item.Imposto.ICMS = {};
    item.Imposto.ISSQN = {.vBC = 10,
                          .vAliq = 5,
                          .vISSQN = Currency(0.5),
                          .cMunFG = 3550308,
                          .cListServ = "14.01",
                          .indISS = iiExigivel,
                          .indIncentivo = iiNao};
    // The service totals are filled in by hand and repeat the single item: base 10 and tax 0.5,
    // which is 5% of it.
    nota.Total.ISSQNtot = {.vServ = 10, .vBC = 10, .vISS = Currency(0.5), .dCompet = {2024, 3, 15}};
}

void Combustivel(TNFe& nota)
{
    // The three shares of gas, 60, 20 and 20, add up to 100. The last two figures of `encerrante`,
    // 100 and 102, lie 2 apart, the same quantity as qTemp.
    nota.Det[0].Prod.comb = {.cProdANP = 320102001,
                             .descANP = "GASOLINA C COMUM",
                             .pGLP = 60,
                             .pGNn = 20,
                             .pGNi = 20,
                             .vPart = 3,
                             .CODIF = "123",
                             .qTemp = 2,
                             .UFcons = "SP",
                             .CIDE = {2, 1, 2},
                             .encerrante = {1, 2, 3, 100, 102}};
}

void Veiculo(TNFe& nota)
{
    // Codes such as cCor "1" and CMT "1000" are given short, without zeros on the left, so that
    // the schema judges what is written for them.
    nota.Det[0].Prod.veicProd = {.tpOP = toVendaDireta,
                                 .chassi = "9BWZZZ377VT004251",
                                 .cCor = "1",
                                 .xCor = "Azul",
                                 .pot = "75",
                                 .Cilin = "1600",
                                 .pesoL = "900",
                                 .pesoB = "950",
                                 .nSerie = "123",
                                 .tpComb = "16",
                                 .nMotor = "M1",
                                 .CMT = "1000",
                                 .dist = "2500",
                                 .anoMod = 2024,
                                 .anoFab = 2023,
                                 .tpPint = "S",
                                 .tpVeic = 6,
                                 .espVeic = 1,
                                 .VIN = "N",
                                 .condVeic = cvAcabado,
                                 .cMod = "123456",
                                 .cCorDENATRAN = "2",
                                 .lota = 5,
                                 .tpRest = 0};
    // The purchase order and its item have nothing to do with vehicles; they are tried in this
    // case to spare another.
    nota.Det[0].Prod.xPed = "PED-1";
    nota.Det[0].Prod.nItemPed = "7";
}

void Medicamento(TNFe& nota)
{
    const QDate dia(2024, 1, 2);
    // Two batches of one item, with 10 and 2 units. The batch data stand here, so `med` below
    // needs just the code and the price.
    nota.Det[0].Prod.rastro = {{"L1", 10, dia, dia.addYears(1)}, {"L2", 2, dia, dia.addYears(2)}};
    nota.Det[0].Prod.med = {{.cProdANVISA = "1234567890123", .vPMC = 20}};
}

void Arma(TNFe& nota)
{
    nota.Det[0].Prod.arma = {{taUsoRestrito, "S1", "C1", "Pistola de uso restrito"}};
}

/// The access key of another note, as a note of export through a trading company cites it.
QString ChaveDeOutraNota()
{
    // The key is filled in by the writing itself, so the note is written and the XML thrown away.
    TNFe outra = NotaDeExemplo();
    TNFeW(outra).GerarXml();
    return outra.infNFe.Chave();
}

// Turns the recipient into a foreign one. The changes depend on each other: the country makes the
// address foreign, the CNPJ gives way to idEstrangeiro, the state registration is cleared along
// with the move to non-contributor, and idDest agrees with the leading 7 of the CFOP.
void Exportacao(TNFe& nota)
{
    nota.Det[0].Prod.CFOP = "7102";
    nota.Det[0].Prod.detExport = {
        {.nDraw = "20240000001", .nRE = "241234567001", .chNFe = ChaveDeOutraNota(), .qExport = 2}};
    nota.Dest.EnderDest.cPais = 639;
    nota.Dest.EnderDest.xPais = "ARGENTINA";
    nota.Dest.CNPJCPF.clear();
    nota.Dest.idEstrangeiro = "AR-30712345";
    nota.Dest.IE.clear();
    nota.Dest.indIEDest = inNaoContribuinte;
    nota.Ide.idDest = doExterior;
    nota.exporta = {.UFSaidaPais = "SP", .xLocExporta = "Porto de Santos", .xLocDespacho = "Armazém 3"};
}

void Pagamentos(TNFe& nota)
{
    // Read before Montar calls Totalizar, so this is the total that the fixture brought. For an
    // NFC-e, Montar corrects the first payment afterwards.
    const Currency total = nota.Total.ICMSTot.vNF;
    // Pays more than the total and gives change: with a total of 10, cash 8, card 5 and bank slip
    // 1 make 14, and the change of 4 brings it back to 10.
    nota.pag = {{.tPag = fpDinheiro, .vPag = total - 2},
                {.tPag = fpCartaoCredito,
                 .vPag = 5,
                 .tpIntegra = tiPagIntegrado,
                 .CNPJ = "11444777000161",
                 .tBand = bcElo,
                 .cAut = "A1"},
                {.tPag = fpBoletoBancario, .vPag = 1}};
    nota.pag.front().vTroco = 4;
    // One instalment for the whole total, without discount, so invoice and instalment agree.
    nota.Cobr = {{"1", total, 0, total}, {{"001", {2024, 4, 15}, total}}};
}

// One kind of note: `preparar` alters a fresh example, `consumidor` picks the NFC-e example in
// place of the NF-e, and `nome` identifies the case in a failure.
struct Caso {
    const char* nome;
    std::function<void(TNFe&)> preparar;
    bool consumidor = false;
};

// Lists the kinds of note that the schema test goes through. Each starts from its own example in
// Montar, so no case sees what another has changed. A new kind of content needs a function that
// prepares it and a line here.
std::vector<Caso> Casos()
{
    std::vector<Caso> casos;
    const std::pair<const char*, TdfeCSTIcms> situacoes[] = {
        {"ICMS00", cst00},         {"ICMS10", cst10},      {"ICMS20", cst20},     {"ICMS30", cst30},
        {"ICMS40", cst40},         {"ICMS41", cst41},      {"ICMS50", cst50},     {"ICMS51", cst51},
        {"ICMS60", cst60},         {"ICMS70", cst70},      {"ICMS90", cst90},     {"ICMSPart10", cstPart10},
        {"ICMSPart90", cstPart90}, {"ICMSST41", cstRep41}, {"ICMSST60", cstRep60}};
    // The situation is captured by value because the list outlives this function, and `situacoes`
    // does not.
    for (const auto& [nome, cst] : situacoes)
        casos.push_back({nome, [cst](TNFe& nota) { Situacao(nota, cst); }});
    const std::pair<const char*, TdfeCSOSNIcms> simples[] = {
        {"SN101", csosn101}, {"SN102", csosn102}, {"SN103", csosn103}, {"SN201", csosn201}, {"SN202", csosn202},
        {"SN203", csosn203}, {"SN300", csosn300}, {"SN400", csosn400}, {"SN500", csosn500}, {"SN900", csosn900}};
    for (const auto& [nome, csosn] : simples)
        casos.push_back({nome, [csosn](TNFe& nota) { Simples(nota, csosn); }});
    casos.push_back({"IPI", ComIPI});
    casos.push_back({"II", Importacao});
    casos.push_back({"ISSQN", Servico});
    casos.push_back({"combustivel", Combustivel});
    casos.push_back({"veiculo", Veiculo});
    casos.push_back({"medicamento", Medicamento});
    casos.push_back({"arma", Arma});
    casos.push_back({"exportacao", Exportacao});
    casos.push_back({"pagamentos", Pagamentos});
    // The same payments again, this time in a consumer note.
    casos.push_back({"NFC-e", Pagamentos, true});
    return casos;
}

// Holds a component ready to sign, with certificate, time zone and NFC-e addresses. Googletest
// builds a new fixture for each test, so notes added in one are not there in the next.
class Esquema400 : public testing::Test {
protected:
    Esquema400()
    {
        InstalarCertificado(componente);
        // A fixed offset keeps the written times independent of the machine's own zone; one test
        // compares the emission time with its -03:00.
        conf.WebServices.TimeZoneConf = {tzManual, "-03:00"};
        // An NFC-e carries the QR code and the consultation address in infNFeSupl, and both are
        // built from these entries.
        conf.WebServices.Params = "[NFCe_SP_H]\nURL-QRCode=https://nfce.exemplo.sp.gov.br/qrcode\n"
                                  "URL-ConsultaNFCe=https://nfce.exemplo.sp.gov.br/consulta\n";
        // The QR code of an NFC-e is hashed with the CSC, and its identifier goes along with it.
        conf.Geral.IdCSC = "000001";
        conf.Geral.CSC = "0123456789ABCDEF";
        conf.Arquivos.Salvar = false;
        // Empty when the schemas are not at hand. Tests that do not skip in that case then rely on
        // the reader's own checks.
        conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/nfe");
    }

    // The order matters: the layout comes first, `preparar` may then change any item, and
    // Totalizar adds up the items as they ended.
    static TNFe Montar(const Caso& caso)
    {
        TNFe nota = caso.consumidor ? NFCeDeExemplo() : NotaDeExemplo();
        nota.infNFe.Versao = 4.0;
        caso.preparar(nota);
        Totalizar(nota);
        // Totalizar may have moved the total since Pagamentos read it, so the cash is worked out
        // again: the total, plus 4 of change, less the 6 paid by card and bank slip. A total of 10
        // gives 8. This relies on the amounts set in Pagamentos and must change with them.
        if (caso.consumidor)
            nota.pag.front().vPag = nota.Total.ICMSTot.vNF + 4 - 6;
        return nota;
    }

    // Writes a copy, so the caller's note stays as it was. This writer does not belong to the
    // component and needs the same time zone set again, or its times could carry another offset.
    static QByteArray Reescrito(TNFe nota)
    {
        TNFeW escritor(nota);
        escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
        escritor.GerarXml();
        return escritor.Gerador.ArquivoFormatoXML;
    }

    // The order of these members matters: the component is constructed from the folder and the
    // clock, and `conf` refers to a part of the component, so each must be declared after what it
    // uses.
    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaNFe componente{{pasta.Caminho(), relogio}};
    TConfiguracoesNFe& conf = componente.Configuracoes;
};

TEST_F(Esquema400, EveryKindOfNoteIsSignedAcceptedByTheSchemaAndReadBackAsWritten)
{
    const QString schema = DadoCompartilhado("schemas/nfe/nfe_v4.00.xsd");
    if (schema.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nome);
        // Notes pile up in the component through the loop; each turn works on the one that it has
        // just added.
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFe = Montar(caso);
        nota.Assinar();
        EXPECT_EQ(nota.Alertas, "");
        const QByteArray xml = nota.XMLAssinado();
        // Three judges in turn: xmllint for the schema, xmlsec for the signature over infNFe, and
        // the component's own Validar.
        EXPECT_TRUE(XmllintAceita(ElementoNFe(xml), schema));
        EXPECT_TRUE(XmlsecAceita(xml, "infNFe"));
        EXPECT_NO_THROW(nota.Validar());

        TNFe lida;
        TNFeR(lida).LerXml(xml);
        // Both sides are written by the same function, so a difference comes from what reading
        // lost or changed and not from the way of writing.
        EXPECT_EQ(Reescrito(lida), Reescrito(nota.NFe));
        EXPECT_EQ(lida.Ide.dEmi.toString(Qt::ISODate), "2024-03-15T10:30:00-03:00");
        EXPECT_EQ(lida.Det.size(), nota.NFe.Det.size());
        EXPECT_EQ(lida.Total.ICMSTot.vNF, nota.NFe.Total.ICMSTot.vNF);
        EXPECT_EQ(lida.infNFeSupl.qrCode, nota.NFe.infNFeSupl.qrCode);
        EXPECT_EQ(lida.infNFeSupl.urlChave, nota.NFe.infNFeSupl.urlChave);
        EXPECT_EQ(lida.signature.DigestValue, nota.NFe.signature.DigestValue);
    }
}

// Each value is held to the type that the published schema gives its element, with the schemas and without them:
// the reader alone refuses what the schema refuses, at the element, and takes what it takes with its value right.
TEST_F(Esquema400, EachValueIsHeldToItsElementsTypeWithOrWithoutTheSchemas)
{
    // No skip when this is empty: the comparison with xmllint falls away and the reader is still
    // tested on every value.
    const QString schema = DadoCompartilhado("schemas/nfe/nfe_v4.00.xsd");
    NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFe = Montar({"NF-e", [](TNFe&) {}, false});
    nota.Assinar();
    const QByteArray xml = nota.XMLAssinado();
    // Exactly 60 characters but 61 bytes in UTF-8, so a limit counted in bytes would wrongly
    // refuse it.
    const QString maximo = QString(59, 'A') + "Ç";

    // `valido` is the verdict expected of the reader. When `schemaToma` is set, xmllint must
    // accept what the reader refuses. `lido` checks the value obtained and may be empty, as for
    // "0". Currency counts ten-thousandths, so 1234567890123.99 is 12345678901239900 in raw form.
    const struct {
        QByteArray tag, valor;
        bool valido;
        std::function<bool(const TNFe&)> lido = {};
        bool schemaToma = false; ///< a rule that no pattern states: the IBGE tables, the check digits
    } casos[] = {
        // TDec_1302: no sign, up to 13 digits before the point and 2 after it, no zero to the left.
        {"vNF", "-180.00", false},
        {"vNF", "180.001", false},
        {"vNF", "180.5", false},
        {"vNF", "0180.00", false},
        {"vNF", "12345678901234.00", false},
        {"vNF", "1,80", false},
        {"vNF", "180.", false},
        {"vNF", ".50", false},
        {"vNF", "1.2.3", false},
        {"vNF", "1234567890123.99", true,
         [](const TNFe& n) { return n.Total.ICMSTot.vNF == Currency::DeBruto(12345678901239900); }},
        {"vNF", "0.00", true, [](const TNFe& n) { return n.Total.ICMSTot.vNF == 0; }},
        {"vNF", "0", true},
        // TDec_1104v: 1 to 4 decimals.
        {"qCom", "2.5", true, [](const TNFe& n) { return n.Det.at(0).Prod.qCom == Currency(2.5); }},
        {"qCom", "2.00001", false},
        {"qCom", "-2", false},
        // TNF: no sign, no zero to the left, 9 digits.
        {"nNF", "01001", false},
        {"nNF", "-1001", false},
        {"nNF", "0", false},
        {"nNF", "999999999", true, [](const TNFe& n) { return n.Ide.nNF == 999999999; }},
        // TDateTimeUTC: whole hours from -11:00 to +12:00, no Z, no fraction; a real date of this century.
        {"dhEmi", "2024-03-15T10:30:00Z", false},
        {"dhEmi", "2024-03-15T10:30:00-03:30", false},
        {"dhEmi", "2024-03-15T10:30:00-12:00", false},
        {"dhEmi", "2024-03-15T10:30:00+99:00", false},
        {"dhEmi", "2024-03-15T10:30:00.5-03:00", false},
        {"dhEmi", "2024-03-15T10:30:00-0300", false},
        {"dhEmi", "2024-03-15T10:30:00-03:00x", false},
        {"dhEmi", "2023-02-29T10:30:00-03:00", false},
        {"dhEmi", "2024-03-15T24:00:00-03:00", false},
        {"dhEmi", "2024-03-15T10:30:00+12:00", true,
         [](const TNFe& n) { return n.Ide.dEmi.offsetFromUtc() == 12 * 3600; }},
        {"dhEmi", "2024-02-29T10:30:00-11:00", true,
         [](const TNFe& n) { return n.Ide.dEmi.date() == QDate(2024, 2, 29); }},
        // TString of 1 to 60: no blank at either end, no emptiness; references and CDATA count as what they hold.
        {"natOp", "", false},
        {"natOp", " Venda", false},
        {"natOp", "Venda\t", false},
        {"natOp", QString(61, 'A').toUtf8(), false},
        {"natOp", "Venda \xF0\x9F\x98\x80", false},
        {"natOp", maximo.toUtf8(), true, [=](const TNFe& n) { return n.Ide.natOp == maximo; }},
        {"natOp", "A&amp;B &lt;1&gt;", true, [](const TNFe& n) { return n.Ide.natOp == "A&B <1>"; }},
        {"natOp", "<![CDATA[A<B]]>", true, [](const TNFe& n) { return n.Ide.natOp == "A<B"; }},
        {"natOp", "Ven\tda", false},
        {"xProd", "   ", false},
        // Codes of their group's list; IBGE codes; identities with their check digits.
        {"cUF", "99", false},
        {"tpNF", "2", false},
        {"tpNF", "0|1", false},
        {"tpNF", "&#49;", true, [](const TNFe& n) { return n.Ide.tpNF == tnSaida; }},
        {"mod", "57", false},
        {"cMunFG", "9999999", false, {}, true},
        {"cMunFG", "4106902", false, {}, true}, // of Paraná, in a note of São Paulo
        {"cMunFG", "35503080", false},
        {"NCM", "2106901", false},
        {"NCM", "21069010", true},
        {"NCM", "2106901&#48;", true, [](const TNFe& n) { return n.Det.at(0).Prod.NCM == "21069010"; }},
        {"CNPJ", "1122233300018", false},
        {"CNPJ", "11222333000182", false, {}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.tag + " = " + caso.valor).toStdString());
        // Changes one value in the signed text without signing again. The signature no longer
        // matches, and the reader is still expected to take the valid values.
        const QByteArray outro = ComValor(xml, caso.tag, caso.valor);
        if (!schema.isEmpty()) {
            EXPECT_EQ(bool(XmllintAceita(ElementoNFe(outro), schema)), caso.valido || caso.schemaToma);
        }
        TNFe lida;
        if (caso.valido) {
            EXPECT_NO_THROW(TNFeR(lida).LerXml(outro));
            if (caso.lido) {
                EXPECT_TRUE(caso.lido(lida));
            }
        } else {
            // The message must name the element that was changed, which shows that the refusal
            // came from that value and not from something else in the note.
            EXPECT_THAT(test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(lida).LerXml(outro); }),
                        Contem("o elemento <" + QString(caso.tag) + ">"));
        }
    }
}

// A note is held to the types of its own layout: what 4.00 added (two freight modalities, "SEM GTIN", a plate of
// seven letters and digits, indPres 5) is refused in a note of 3.10, at its element, and taken in one of 4.00, as
// each layout's schema judges, with the schemas or without them.
TEST_F(Esquema400, EachLayoutsNoteIsHeldToItsOwnLayoutsTypes)
{
    const struct {
        double versao;
        const char* schema;
    } leiautes[] = {{3.1, "schemas/nfe/nfe_v3.10.xsd"}, {4.0, "schemas/nfe/nfe_v4.00.xsd"}};
    // One verdict for each layout on the same value. An empty cEAN passes in both, while "SEM
    // GTIN" passes in 4.00 alone.
    const struct {
        QByteArray tag, valor;
        bool de310, de400;
        std::function<bool(const TNFe&)> lido;
    } casos[] = {
        {"modFrete", "3", false, true, [](const TNFe& n) { return n.Transp.modFrete == mfProprioRemetente; }},
        {"modFrete", "4", false, true, [](const TNFe& n) { return n.Transp.modFrete == mfProprioDestinatario; }},
        {"modFrete", "2", true, true, [](const TNFe& n) { return n.Transp.modFrete == mfContaTerceiros; }},
        {"cEAN", "SEM GTIN", false, true, [](const TNFe& n) { return n.Det.at(0).Prod.cEAN == "SEM GTIN"; }},
        {"cEANTrib", "SEM GTIN", false, true, [](const TNFe& n) { return n.Det.at(0).Prod.cEANTrib == "SEM GTIN"; }},
        {"cEAN", "", true, true, [](const TNFe& n) { return n.Det.at(0).Prod.cEAN.isEmpty(); }},
        {"placa", "ABC1D23", false, true, [](const TNFe& n) { return n.Transp.veicTransp.placa == "ABC1D23"; }},
        {"placa", "ABC1234", true, true, [](const TNFe& n) { return n.Transp.veicTransp.placa == "ABC1234"; }},
        {"indPres", "5", false, true, [](const TNFe& n) { return n.Ide.indPres == pcPresencialForaEstabelecimento; }},
    };
    for (const auto& leiaute : leiautes) {
        const QString schema = DadoCompartilhado(leiaute.schema);
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFe = NotaDeExemplo();
        nota.NFe.infNFe.Versao = leiaute.versao;
        // The values tried below take the place of existing ones, so the note must already carry
        // both codes, a freight modality and a plate, all valid in either layout.
        nota.NFe.Det[0].Prod.cEAN = nota.NFe.Det[0].Prod.cEANTrib = "7891234567895";
        nota.NFe.Transp.modFrete = mfContaEmitente;
        nota.NFe.Transp.veicTransp = {.placa = "ABC1234", .UF = "SP"};
        nota.Assinar();
        const QByteArray xml = nota.XMLAssinado();
        for (const auto& caso : casos) {
            // The inner parentheses are needed: two plain C strings cannot be added, so the blank
            // is first joined to the QByteArray.
            SCOPED_TRACE((leiaute.schema + (" " + caso.tag) + " = " + caso.valor).toStdString());
            const bool valido = leiaute.versao < 4 ? caso.de310 : caso.de400;
            const QByteArray outro = ComValor(xml, caso.tag, caso.valor);
            if (!schema.isEmpty()) {
                EXPECT_EQ(bool(XmllintAceita(ElementoNFe(outro), schema)), valido);
            }
            TNFe lida;
            if (valido) {
                EXPECT_NO_THROW(TNFeR(lida).LerXml(outro));
                EXPECT_TRUE(caso.lido(lida));
            } else {
                // The refusal must also say where the element stands, by line and column.
                EXPECT_THAT(test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(lida).LerXml(outro); }),
                            testing::AllOf(Contem("o elemento <" + QString(caso.tag) + ">"), Contem("linha"),
                                           Contem("coluna")));
            }
        }
    }
}

TEST_F(Esquema400, ANoteOverTheSimplesLimitKeepsTheSituationsOfItsItems)
{
    const QString schema = DadoCompartilhado("schemas/nfe/nfe_v4.00.xsd");
    if (schema.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    // The items keep the groups that they would have under another regime: CSOSN groups as in the
    // Simples, and the CST 20 group as in the ordinary one. Each text is the beginning of the
    // group expected in the signed XML.
    const struct {
        std::function<void(TNFe&)> preparar;
        const char* grupo;
    } casos[] = {
        {[](TNFe& nota) { Simples(nota, csosn101); },
         "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.0000</pCredSN><vCredICMSSN>0.20</vCredICMSSN>"},
        {[](TNFe& nota) { Simples(nota, csosn102); }, "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"},
        {[](TNFe& nota) { Simples(nota, csosn500); }, "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>"},
        {[](TNFe& nota) { Simples(nota, csosn900); }, "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC>"},
        {[](TNFe& nota) { Situacao(nota, cst20); }, "<ICMS20><orig>0</orig><CST>20</CST>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.grupo);
        NotaFiscal& nota = componente.NotasFiscais.Add();
        // The regime is set after `preparar`, because Simples puts crtSimplesNacional there. The
        // inner `nota` is the TNFe being built and hides the NotaFiscal outside.
        nota.NFe = Montar({"CRT 2", [&](TNFe& nota) {
                               caso.preparar(nota);
                               nota.Emit.CRT = crtSimplesExcessoReceita;
                           }});
        nota.Assinar();
        EXPECT_EQ(nota.Alertas, "");
        const QByteArray xml = nota.XMLAssinado();
        EXPECT_TRUE(XmllintAceita(ElementoNFe(xml), schema));
        EXPECT_THAT(xml, Contem(caso.grupo));

        TNFe lida;
        TNFeR(lida).LerXml(xml);
        // For the CST 20 case this compares the CSOSN that neither note was given; the rewriting
        // below is what compares its CST.
        EXPECT_EQ(lida.Det[0].Imposto.ICMS.CSOSN, nota.NFe.Det[0].Imposto.ICMS.CSOSN);
        EXPECT_EQ(Reescrito(lida), Reescrito(nota.NFe));
    }
}

/// The text of every match of `xpath`, as xmllint finds it.
QStringList Achados(const QByteArray& xml, const QString& xpath)
{
    // Asks for one match at a time, from 1 as XPath counts, until xmllint fails or gives no text.
    // An element without text therefore ends the list, even if others follow it.
    QStringList textos;
    for (int n = 1;; ++n) {
        // The parentheses around the path make the index count over the whole document. Without
        // them, [2] would look for a second match under the same parent, and each day has a parent
        // of its own.
        const Execucao execucao =
            Executar("xmllint", {"--xpath", QString("string((%1)[%2])").arg(xpath).arg(n), "-"}, xml);
        if (execucao.codigo != 0 || execucao.saida.trimmed().isEmpty())
            return textos;
        textos += QString::fromUtf8(execucao.saida.trimmed());
    }
}

/// A quantity of ten decimals as a whole number of its last place, read digit by digit.
__int128 DezMilionesimos(const QString& texto)
{
    // Expects digits with at most one point, no sign and no more than ten decimals.
    // "171.4285714286" becomes 1714285714286; "0" has no decimals and is filled up with ten zeros,
    // which still gives 0.
    const QString inteiros = texto.section('.', 0, 0);
    const QString casas = texto.section('.', 1).leftJustified(10, '0');
    // 64 bits would overflow: 22444444333.8518518366 becomes a number of 21 digits, and a signed
    // 64-bit integer ends at 19.
    __int128 valor = 0;
    for (const QChar c : inteiros + casas)
        valor = valor * 10 + (c.unicode() - '0');
    return valor;
}

TEST_F(Esquema400, EachDayOfSugarCaneKeepsEveryDigitAndTheDaysAddUpToTheMonth)
{
    const QString schema = DadoCompartilhado("schemas/nfe/nfe_v4.00.xsd");
    if (schema.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    // The days add up exactly. In the first case, three of 171.4285714286 make 514.2857142858, and
    // 171.4285714284 completes the 685.7142857142. In the second, the days give ...8518518365 and
    // the previous 0.0000000001 raises the general total to ...8518518366. These need up to 21
    // significant digits, more than a double holds, so they are kept as text.
    const struct {
        std::vector<const char16_t*> dias;
        const char16_t *mes, *anterior, *geral;
    } casos[] = {
        {{u"171.4285714286", u"171.4285714286", u"171.4285714286", u"171.4285714284"},
         u"685.7142857142",
         u"0",
         u"685.7142857142"},
        {{u"98765432.7283950474", u"12345678901.1234567890", u"10000000000.0000000001"},
         u"22444444333.8518518365",
         u"0.0000000001",
         u"22444444333.8518518366"},
    };
    for (const auto& caso : casos) {
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFe = Montar({"cana", [&](TNFe& nota) {
                               // The results of LerDecimal are dereferenced without a check, so
                               // the table may hold only numbers that it can read.
                               nota.cana = {.safra = "2023/2024",
                                            .ref = "03/2024",
                                            .qTotMes = *LerDecimal(caso.mes),
                                            .qTotAnt = *LerDecimal(caso.anterior),
                                            .qTotGer = *LerDecimal(caso.geral)};
                               // The day's number comes from the size before the insertion, so the
                               // days are numbered from 1.
                               for (const char16_t* dia : caso.dias)
                                   nota.cana.fordia.push_back({int(nota.cana.fordia.size()) + 1, *LerDecimal(dia)});
                               nota.cana.vFor = nota.cana.vLiqFor = 600;
                           }});
        nota.Assinar();
        EXPECT_EQ(nota.Alertas, "");
        const QByteArray xml = nota.XMLAssinado();
        EXPECT_TRUE(XmllintAceita(ElementoNFe(xml), schema));

        TNFe lida;
        TNFeR(lida).LerXml(xml);
        // The digits are judged on this text, after a writing, a reading and another writing, so a
        // loss at any of these steps shows.
        const QByteArray reescrito = Reescrito(lida);
        EXPECT_EQ(reescrito, Reescrito(nota.NFe));
        // Matching by local name spares the declaration of the NF-e namespace to xmllint.
        const auto tag = [](const char* nome) { return QString("//*[local-name()='%1']").arg(nome); };
        const QStringList dias = Achados(reescrito, tag("qtde"));
        // Stops the test here because the loop below uses the same index in both lists.
        ASSERT_EQ(dias.size(), qsizetype(caso.dias.size()));
        __int128 soma = 0;
        for (qsizetype n = 0; n < dias.size(); ++n) {
            // Compared as scaled integers, so zeros written to the right of the last digit make no
            // difference.
            EXPECT_EQ(DezMilionesimos(dias[n]), DezMilionesimos(QString::fromUtf16(caso.dias[n]))) << dias[n];
            soma += DezMilionesimos(dias[n]);
        }
        const QStringList mes = Achados(reescrito, tag("qTotMes"));
        ASSERT_EQ(mes.size(), 1);
        // The sum is taken from the days as written, so rounding in a single day would break it
        // even where the month itself is right.
        EXPECT_EQ(soma, DezMilionesimos(mes[0])) << mes[0];
        EXPECT_EQ(DezMilionesimos(mes[0]), DezMilionesimos(QString::fromUtf16(caso.mes)));
        // value(0) gives an empty text when the element is missing. That counts as zero and fails
        // the comparison without reaching past the end of the list.
        EXPECT_EQ(DezMilionesimos(Achados(reescrito, tag("qTotGer")).value(0)),
                  DezMilionesimos(QString::fromUtf16(caso.geral)));
    }
}

} // namespace
} // namespace velvora::nfe
