/*
 * Builds notes in memory, writes them with TNFeW and judges the result in three ways: by xmllint
 * against the published 3.10 schema, by literal fragments of the XML or TXT, and by reading it
 * back with TNFeR and writing it again. Most tests go through Escrever, which also demands that
 * the writer raise no alert; the ones that set options or expect alerts build the writer
 * themselves. Writing is not free of side effects: it fills in the note's access key, and some
 * helpers write a note just to get that key.
 */
#include "dfe/nfe/escritor.h"

#include "dfe/nfe/leitor.h"
#include "support/fixtures.h"
#include "support/nfe/notas.h"

namespace velvora::nfe {
namespace {

using test::Contem;
using testing::ElementsAre;
using testing::Not;

// Takes the note by reference because the writer fills in its key, which callers read afterwards.
// An alert fails the test, but the XML is still returned.
QByteArray Escrever(TNFe& nota)
{
    TNFeW escritor(nota);
    escritor.GerarXml();
    EXPECT_EQ(escritor.Gerador.ListaDeAlertas, QStringList());
    return escritor.Gerador.ArquivoFormatoXML;
}

/// The schema demands a signature, though not a true one.
void ConferirComOSchema(TNFe nota)
{
    // The skip leaves this helper and not the test that called it, so a loop over several notes
    // goes on and skips again for the next one.
    const QString schema = test::DadoCompartilhado("schemas/nfe/nfe_v3.10.xsd");
    if (schema.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    // The note came by value, so the caller's copy stays unsigned. "AAAA" is well-formed base64,
    // for three zero bytes.
    nota.signature = {{}, "AAAA", "AAAA", "AAAA"};
    const auto xmllint = test::Executar("xmllint", {"--noout", "--schema", schema, "-"}, Escrever(nota));
    EXPECT_EQ(xmllint.codigo, 0) << xmllint.erros.toStdString();
}

// Compares text with text and not note with note, so fields that the layout leaves out of the XML
// cannot make a difference.
void ConferirIdaEVolta(TNFe nota)
{
    const QByteArray xml = Escrever(nota);
    TNFe lida;
    TNFeR(lida).LerXml(xml);
    EXPECT_EQ(Escrever(lida), xml);
}

// Fills the amounts without making them agree: 18% of 9 is not 2. Escrever still expects no alert
// from them. The caller must set CST or CSOSN, which stay at their defaults here.
TICMS ICMSComTudo()
{
    return {.modBC = dbiValorOperacao,
            .pRedBC = 10,
            .vBC = 9,
            .pICMS = 18,
            .vICMS = 2,
            .modBCST = dbisPauta,
            .pMVAST = 40,
            .pRedBCST = 5,
            .vBCST = 14,
            .pICMSST = 17,
            .vICMSST = 1,
            .motDesICMS = mdiOutros,
            .pCredSN = 2,
            .vCredICMSSN = 3,
            .vICMSDeson = 4,
            .vICMSOp = 5,
            .pDif = 33,
            .vICMSDif = 6,
            .vBCFCP = 7,
            .pFCP = 2,
            .vFCP = 8,
            .vBCFCPST = 11,
            .pFCPST = 1,
            .vFCPST = 12,
            .pST = 20};
}

TNFe NotaComCadaCST()
{
    const TdfeCSTIcms situacoes[] = {cst00, cst10, cst20, cst30, cst40,     cst41,     cst50,
                                     cst51, cst60, cst70, cst90, cstPart10, cstPart90, cstRep41};
    // One item for each entry of the list: the loop below uses the item's index to pick its
    // situation, so the two sizes must be the same.
    TNFe nota = test::NotaDeExemplo(std::size(situacoes));
    for (size_t i = 0; i < nota.Det.size(); ++i) {
        // The reference is bound to the note's own ICMS after the assignment, so the lines below
        // change the note and not a temporary.
        TICMS& icms = nota.Det[i].Imposto.ICMS = ICMSComTudo();
        icms.CST = situacoes[i];
        // The two partition situations also need a state and a percentage, which ICMSComTudo
        // leaves out.
        if (icms.CST == cstPart10 || icms.CST == cstPart90)
            std::tie(icms.UFST, icms.pBCOp) = std::pair("RJ", 50);
        if (icms.CST == cst60 || icms.CST == cstRep41)
            icms.vBCSTRet = icms.vICMSSTRet = 3;
    }
    return nota;
}

TNFe NotaComCadaCSOSN()
{
    // The enumerator's own number serves as the count of items, and each nItem, counted from 1, is
    // cast back to a CSOSN below: item 3 gets the enumerator numbered 3. A new enumerator placed
    // after csosn900 would not be covered until this line names it.
    TNFe nota = test::NotaDeExemplo(csosn900);
    nota.Emit.CRT = crtSimplesNacional;
    for (TDet& item : nota.Det) {
        item.Imposto.ICMS = ICMSComTudo();
        item.Imposto.ICMS.CSOSN = TdfeCSOSNIcms(item.Prod.nItem);
    }
    return nota;
}

// Spreads the optional groups over items 0 to 4, so the vector must hold at least five. `chave` is
// cited as the key of an exported note and has to be a complete one.
void DetalharItens(std::vector<TDet>& itens, const QString& chave)
{
    const QDate dia(2024, 1, 2);
    TProd& importado = itens[0].Prod;
    importado.NVE = {{"AA0001"}, {"BB0002"}};
    importado.CEST = "01.001.00";
    importado.CFOP = "3102";
    // These initialisers go by position: the values follow the order in which the struct declares
    // its members, and a change of that order would move them to other fields.
    importado.DI = {{"2412345678",
                     dia,
                     "Santos",
                     "SP",
                     dia,
                     tvMaritima,
                     0,
                     tiContaOrdem,
                     "11444777000161",
                     "RJ",
                     "EXP",
                     {{1, 2, "FAB", 3}}}};
    importado.detExport = {{{}, "241234567001", chave, 2}};
    importado.veicProd = {toVendaDireta,
                          "9BWZZZ377VT004251",
                          "0001",
                          "Azul",
                          "0100",
                          "1600",
                          "900",
                          "950",
                          "123",
                          "16",
                          "M1",
                          "000001000",
                          "2500",
                          2024,
                          2023,
                          "S",
                          6,
                          1,
                          "N",
                          cvAcabado,
                          "123456",
                          "02",
                          5,
                          0};
    // Taxed by percentage: 5% of 10 is 0.5.
    itens[0].Imposto.IPI = {.CST = ipi50, .vBC = 10, .pIPI = 5, .vIPI = Currency(0.5)};
    itens[0].Imposto.ICMSUFDest = {10, 0, 2, 18, 12, 100, 1, 2, 0};

    // The batch is given twice, inside `med` and as `rastro`, because the layouts differ: <rastro>
    // is expected in 4.00 and must be absent in 3.10.
    itens[1].Prod.med = {{"1234567890123", "L1", 10, dia, dia.addYears(1), 20}};
    itens[1].Prod.rastro = {{"L1", 10, dia, dia.addYears(1)}};
    itens[1].Imposto.IPI.CST = ipi53;
    // Taxed by quantity: 2 units at 0.5 make 1.
    itens[1].Imposto.PIS = {.CST = pis03, .vPIS = 1, .qBCProd = 2, .vAliqProd = Currency(0.5)};
    itens[1].Imposto.COFINS.CST = cof99;
    // This group and the COFINSST below fill opposite pairs of members and leave the other pair at
    // zero, so both ways of stating the tax are written.
    itens[1].Imposto.PISST = {10, 1, 0, 0, 1};
    itens[1].Imposto.COFINSST = {0, 0, 2, 1, 2};

    itens[2].Prod.arma = {{taUsoRestrito, "S1", "C1", "Descrição"}};
    itens[2].Imposto.PIS.CST = pis07;
    itens[2].pDevol = 50;
    // The markup characters must be escaped on writing and restored on reading, or the second
    // writing would differ from the first.
    itens[2].infAdProd = "Parafuso <M6> & porca";

    itens[3].Prod.comb = {.cProdANP = 320102001,
                          .pMixGN = 15,
                          .descANP = "GASOLINA C",
                          .pGLP = 60,
                          .CODIF = "123",
                          .qTemp = 2,
                          .UFcons = "SP",
                          .CIDE = {2, 1, 2},
                          .encerrante = {1, 2, 3, 100, 102}};
    // Ten decimals: a reader that kept fewer would change the XML on the second writing.
    itens[3].Prod.vUnCom = 5.1234567891;

    itens[4].Imposto.ISSQN = {.vBC = 10, .vAliq = 5, .vISSQN = 1, .cMunFG = 3550308, .cListServ = "14.01"};
}

TNFe NotaComTodosOsGrupos()
{
    TNFe nota = test::NotaDeExemplo(5);
    // Written once for its side effect alone: the key does not exist until the writer fills it in,
    // and the references below cite it.
    Escrever(nota);
    const QString chave = nota.infNFe.Chave();
    const QDate dia(2024, 4, 15);

    nota.Ide.dSaiEnt = nota.Ide.dhCont = nota.Ide.dEmi;
    nota.Ide.xJust = "Falha de comunicação com a SEFAZ";
    // Each entry fills a single member, so every kind of reference is written on its own.
    nota.Ide.NFref = {{.refNFe = chave},
                      {.refCTe = chave},
                      {.RefNF = {35, "2401", "11444777000161", 1, 0, 5}},
                      {.RefNFP = {35, "2401", "12345678909", "ISENTO", "4", 0, 6}},
                      {.RefECF = {ECFModRef2D, "1", "77"}}};
    nota.Avulsa = {"11444777000161", "SEFAZ", "1", "Agente", "(11) 3333-4444", "SP", "9", dia, 1, "Posto", dia};
    nota.Retirada = nota.Entrega = {"12345678909", "Rua A", "1", {}, "Centro", 3550308, "São Paulo", "SP"};
    nota.autXML = {{"12345678909"}};
    DetalharItens(nota.Det, chave);
    nota.Total.ISSQNtot = {.vServ = 10, .vISS = 1, .dCompet = dia};
    nota.Total.retTrib.vIRRF = 1;
    nota.Transp = {mfContaEmitente,
                   {"11444777000161", "Transportes", "ISENTO", "Rua B", "Santos", "SP"},
                   {10, 10, 12, 1, "5352", 3550308},
                   {"ABC1234", "SP"},
                   {{2, "Caixa", {}, {}, 1, 2, {{"L1"}, {"L2"}}}},
                   {{"XYZ9876", "RJ"}}};
    // Two instalments of 25, a month apart, make up the 50 of the invoice.
    nota.Cobr = {{"1", 50, 0, 50}, {{"1/2", dia, 25}, {"2/2", dia.addMonths(1), 25}}};
    // The name `a"b&<` is written as an attribute, where the quotation mark needs escaping as well
    // as the ampersand and the less-than sign.
    nota.InfAdic = {"Fisco", "Cliente", {{"a\"b&<", "x"}}, {{"c", "y"}}, {{"123", ipOutros}}};
    nota.exporta = {"SP", "Santos", "SP", "Santos", "Armazém"};
    nota.compra = {"1", "2", "3"};
    // The figures agree: days of 10 and 20 make 30 for the month, nothing came before it, and 10
    // less a deduction of 1 leaves 9.
    nota.cana = {"2024", "03/2024", {{1, 10}, {2, 20}}, 30, 0, 30, {{"Taxa", 1}}, 10, 1, 9};
    return nota;
}

TNFe NFCeComCartao()
{
    TNFe nota = test::NFCeDeExemplo(2);
    nota.pag.push_back({fpCartaoCredito, 5, tiPagIntegrado, "11444777000161", bcElo, "A1", 2});
    return nota;
}

TEST(EscritorNFe, Layout310ObeysThePublishedSchema)
{
    // No layout is set here, so the fixtures must already deliver notes of 3.10 for this schema to
    // suit them.
    for (const TNFe& nota : {NotaComCadaCST(), NotaComCadaCSOSN(), NotaComTodosOsGrupos(), NFCeComCartao()})
        ConferirComOSchema(nota);
}

TEST(EscritorNFe, WritingWhatWasReadGivesTheSameXmlInEveryLayout)
{
    for (const double versao : {2.0, 3.0, 3.1, 4.0}) {
        SCOPED_TRACE(versao);
        // The notes are copied out of the list because its elements are const and the layout is
        // changed on each.
        for (TNFe nota : {NotaComCadaCST(), NotaComCadaCSOSN(), NotaComTodosOsGrupos(), NFCeComCartao()}) {
            nota.infNFe.Versao = versao;
            ConferirIdaEVolta(nota);
        }
    }
}

TEST(EscritorNFe, EachLayoutHasItsOwnFields)
{
    // Fragments of `tem` must be in the XML and those of `naoTem` must not. Some also fix order or
    // decimals: <NFref> follows cMunFG in 2.00 but xJust in 3.10, and pICMS goes from 18.00 to
    // 18.0000. NotaComTodosOsGrupos adds no payment, yet 4.00 must write a <pag>.
    const struct {
        double versao;
        QByteArrayList tem, naoTem;
    } casos[] = {
        {1.1, {"<CM3>", "<vUnCom>5.0000<"}, {"<CRT>", "<indTot>"}},
        {2.0, {"<dEmi>2024-03-15<", "</cMunFG><NFref>", "<pICMS>18.00<", "<UFEmbarq>"}, {"<idDest>", "<indIEDest>"}},
        {3.1,
         {"<dhEmi>2024-03-15T10:30:00", "</xJust><NFref>", "<pICMS>18.0000<", "<indPag>", "<pMixGN>"},
         {"<rastro>", "<vFCP>"}},
        {4.0,
         {"<rastro>", "<cProdANVISA>", "<pGLP>60.0000<", "<vFCP>",
          "<pag><detPag><tPag>90</tPag><vPag>0.00</vPag></detPag></pag>"},
         {"<indPag>", "<pMixGN>"}},
    };
    for (const auto& caso : casos) {
        TNFe nota = NotaComTodosOsGrupos();
        nota.infNFe.Versao = caso.versao;
        // Replaces the price of ten decimals, so that layout 1.10 can be expected to write exactly
        // 5.0000.
        nota.Det[3].Prod.vUnCom = 5;
        const QByteArray xml = Escrever(nota);
        for (const QByteArray& trecho : caso.tem)
            EXPECT_TRUE(xml.contains(trecho)) << caso.versao << trecho.toStdString();
        for (const QByteArray& trecho : caso.naoTem)
            EXPECT_FALSE(xml.contains(trecho)) << caso.versao << trecho.toStdString();
    }
}

TEST(EscritorNFe, Layout400WritesEachSetOfICMSFieldsWholeAndInItsPlace)
{
    // Filling one field of a set must bring out the whole set, with zeros for the rest: pFCP = 2
    // in CST 00 also writes vFCP as 0.00. In CST 60, filling vBCSTDest moves the item from
    // <ICMS60> to <ICMSST>. In CST 90, vBCFCPST by itself opens no set at all.
    const struct {
        TdfeCSTIcms cst;
        TICMS valores;
        QByteArray trecho;
    } casos[] = {
        {cst00, {.pFCP = 2}, "<vICMS>0.00</vICMS><pFCP>2.0000</pFCP><vFCP>0.00</vFCP></ICMS00>"},
        {cst10, {.vFCP = 1}, "<vICMS>0.00</vICMS><vBCFCP>0.00</vBCFCP><pFCP>0.0000</pFCP><vFCP>1.00</vFCP><modBCST>"},
        {cst70, {.vBCFCP = 1}, "<vBCFCP>1.00</vBCFCP><pFCP>0.0000</pFCP><vFCP>0.00</vFCP><modBCST>"},
        {cst60,
         {.vBCSTRet = 3, .vICMSSTRet = 1, .pST = 18},
         "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>3.00</vBCSTRet><pST>18.0000</pST><vICMSSTRet>1.00</vICMSSTRet>"
         "</ICMS60>"},
        {cst60, {.vBCSTDest = 2}, "<ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet>"},
        {cst90, {.vBCFCPST = 1}, "<ICMS90><orig>0</orig><CST>90</CST></ICMS90>"},
    };
    for (const auto& caso : casos) {
        TNFe nota = test::NotaDeExemplo();
        nota.infNFe.Versao = 4.0;
        TICMS& icms = nota.Det[0].Imposto.ICMS = caso.valores;
        // Must come after the assignment above, which would overwrite it with the default
        // situation of `valores`.
        icms.CST = caso.cst;
        const QByteArray xml = Escrever(nota);
        EXPECT_THAT(xml, Contem(caso.trecho));

        TNFe lida;
        TNFeR(lida).LerXml(xml);
        EXPECT_EQ(Escrever(lida), xml);
    }
}

TEST(EscritorNFe, TheKeyIsStableAndPadsACpfOnTheLeft)
{
    for (const int codigo : {0, -1, -2}) {
        TNFe nota = test::NotaDeExemplo();
        nota.Emit.CNPJCPF = "123.456.789-09";
        nota.Ide.cNF = codigo;
        const QByteArray primeira = Escrever(nota);
        // The 38 characters are "NFe", state 35, year and month 2403, the CPF padded from 11 to 14
        // digits, model 55, series 001, number 000000123 and the digit 1. The numeric code and the
        // check digit that follow are left out of the comparison because they vary with `codigo`.
        EXPECT_EQ(nota.infNFe.ID.left(38), "NFe35240300012345678909550010000001231");
        // Whatever the first writing makes of a zero or negative code, the second must arrive at
        // the same one, or the note would change its key.
        EXPECT_EQ(Escrever(nota), primeira);
    }
}

TEST(EscritorNFe, OnlyAForeignCountryMakesAnAddressForeign)
{
    TNFe nota = test::NotaDeExemplo();
    // Zero means that no country was given, and the address is treated as a Brazilian one.
    nota.Dest.EnderDest.cPais = 0;
    EXPECT_THAT(Escrever(nota), Contem("<cMun>3509502</cMun><xMun>Campinas</xMun><UF>SP</UF>"));

    // A foreign country replaces the city with 9999999 and EXTERIOR and the state with EX, but
    // keeps the CEP. The country is padded to four digits, 0639.
    nota.Dest.EnderDest.cPais = 639;
    EXPECT_THAT(Escrever(nota), Contem("<dest><idEstrangeiro/>"));
    EXPECT_THAT(Escrever(nota),
                Contem("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><CEP>13010000</CEP><cPais>0639<"));
}

TEST(EscritorNFe, CityNamesComeFromTheStateFileOnRequest)
{
    const test::PastaTemporaria pasta;
    // The first line has the code without a name, and the search must pass over it to the second.
    // The 35 in the file's name is the state's code.
    pasta.Gravar("MunIBGE-UF35.txt", "3509502\n3509502  Campinas Oficial\n");
    TNFe nota = test::NotaDeExemplo();
    TNFeW escritor(nota);
    // Options must be set before GerarXml, which is why Escrever does not serve here.
    escritor.Opcoes.NormatizarMunicipios = true;
    escritor.Opcoes.PathArquivoMunicipios = pasta.Caminho() + '/';
    escritor.GerarXml();
    EXPECT_THAT(escritor.Gerador.ArquivoFormatoXML, Contem("<xMun>Campinas Oficial</xMun>"));
}

TEST(EscritorNFe, BadContentGivesAlertsAndStillAWholeDocument)
{
    TNFe nota = test::NotaDeExemplo();
    nota.Ide.natOp.clear();
    nota.Entrega = {"12345678909", "Rua A", "1", {}, "Centro", 1234567, "Lugar", "SP"};
    // Eleven entries, one more than the ten allowed.
    nota.autXML.resize(11, {"12345678909"});
    // Gives both a base value and a quantity, two ways of taxing that exclude each other.
    nota.Det[0].Imposto.IPI = {.CST = ipi50, .vBC = 100, .qUnid = 2};

    TNFeW escritor(nota);
    escritor.Gerador.Opcoes.FormatoAlerta = "%ID% %TAG%: %MSG%";
    EXPECT_FALSE(escritor.GerarXml());
    // ElementsAre also fixes the number of alerts and their order, which follows the document.
    EXPECT_THAT(escritor.Gerador.ListaDeAlertas,
                ElementsAre("B04 natOp: Nenhum valor informado", "G07 cMun: Conteúdo inválido",
                            "G50 autXML: Número de ocorrências maior que o máximo permitido - Máximo 10",
                            Contem("O07 IPITrib: As TAG <vBC> e <pIPI> não podem")));
    // Going over the maximum raises an alert but drops nothing.
    EXPECT_EQ(escritor.Gerador.ArquivoFormatoXML.count("<autXML>"), 11);
    EXPECT_TRUE(escritor.Gerador.ArquivoFormatoXML.endsWith("</NFe>"));
}

TEST(EscritorNFe, AnAuthorisedNoteIsWrappedWithItsProtocolEscaped)
{
    TNFe nota = test::NotaDeExemplo();
    nota.procNFe = {.tpAmb = taHomologacao,
                    .verAplic = "SP_NFE_PL_008i2",
                    .chNFe = "35240311222333000181550010000001231123456788",
                    .dhRecbto = nota.Ide.dEmi,
                    .nProt = "135240000000077",
                    .cStat = 100,
                    .xMotivo = "A & B <c>"};
    // The path goes by position and so needs no namespace: second child of the root, its child,
    // and the last element in that. string() gives the text with the escapes undone.
    const auto motivo = test::Executar("xmllint", {"--xpath", "string(/*/*[2]/*/*[last()])", "-"}, Escrever(nota));
    EXPECT_EQ(motivo.saida.trimmed(), "A & B <c>");
    ConferirIdaEVolta(nota);
}

TEST(EscritorNFe, TheTxtFormFollowsTheXml)
{
    const auto txt = [](double versao) {
        TNFe nota = test::NotaDeExemplo(2);
        nota.infNFe.Versao = versao;
        // The bar separates fields and the line break ends a record, so both must turn into spaces
        // in the TXT: "a b c".
        nota.Det[1].infAdProd = "a|b\nc";
        TNFeW escritor(nota);
        escritor.Opcoes.GerarTXTSimultaneamente = true;
        escritor.GerarXml();
        return escritor.Gerador.ArquivoFormatoTXT;
    };
    EXPECT_TRUE(txt(2.0).startsWith("NOTA FISCAL|1\r\nA|2.00|NFe3524031122"));
    EXPECT_THAT(txt(3.1), Contem("\r\nE02|11444777000161\r\nE05|"));
    EXPECT_THAT(txt(3.1), Contem("\r\nH|2|a b c\r\nI|P2||"));
    // 18% of 10.00 gives the 1.80.
    EXPECT_THAT(txt(3.1), Contem("\r\nN\r\nN02|0|00|3|10.00|18.0000|1.80\r\n"));
    EXPECT_THAT(txt(3.1), Not(Contem("E03")));
    // Layout 4.00 has no TXT form: the option is on and the text stays empty.
    EXPECT_EQ(txt(4.0), "");
}

} // namespace
} // namespace velvora::nfe
