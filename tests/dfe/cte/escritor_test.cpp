/*
 * Feeds small variations of the sample CT-e to the writer and compares fragments of the XML, and
 * the list of alerts, with the text expected. Escrever writes the caller's own document, so a test
 * can see what the writer stores in it, while Xml writes a copy and gives the bytes alone.
 * Elemento cuts one element out where the same tag may stand elsewhere in the document. Several
 * tests write one document again and again, changing a field between writings, so each expectation
 * rests on the fields set before it and the order of the steps matters. Nothing here validates
 * against a schema: the strings compared are the whole judgement.
 */
#include "dfe/cte/escritor.h"

#include "base/arquivos.h"
#include "dfe/chave.h"
#include "dfe/validadores.h"
#include "support/cte/ctes.h"
#include "support/fixtures.h"

#include <QLocale>

namespace velvora::cte {
namespace {

using test::Contem;
using testing::Not;

// One writing's result: the XML as generated, and the alerts that the writer raised without
// stopping the writing.
struct Escrito {
    QByteArray xml;
    QStringList alertas;
};

// Takes the document by reference because the writer stores the key and the drawn code in it. The
// zone is fixed by hand, so that the offset written in layout 3.00 is -03:00 on whatever machine
// runs the tests. GerarXml's result is dropped here: a test that expects trouble looks at the
// alerts instead.
Escrito Escrever(TCTe& cte, const OpcoesDoEscritor& opcoes = {})
{
    TCTeW escritor(cte);
    escritor.Opcoes = opcoes;
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    escritor.GerarXml();
    return {escritor.Gerador.ArquivoFormatoXML, escritor.Gerador.ListaDeAlertas};
}

// The parameter is a copy, so what the writer stores is lost with it and the caller's document
// stays as the test set it. Use Escrever where the alerts or the changed document are needed.
QByteArray Xml(TCTe cte)
{
    return Escrever(cte).xml;
}

/// The text of the first element of that name.
QByteArray Elemento(const QByteArray& xml, const QByteArray& tag)
{
    // Matches the opening tag with its bracket, so an element that carries attributes is not
    // found, and neither is a longer name that begins alike: "prop" does not match
    // "<proprietario>".
    const qsizetype inicio = xml.indexOf('<' + tag + '>');
    const qsizetype fim = xml.indexOf("</" + tag + '>', inicio);
    // The closing tag is the name and three more characters, "</" and ">". In "<nro>7</nro>" the
    // opening is at 0 and the closing at 6, which gives 6 + 3 + 3 = 12, the whole element. A tag
    // not found gives an empty array.
    return inicio < 0 || fim < 0 ? QByteArray() : xml.mid(inicio, fim - inicio + tag.size() + 3);
}

TEST(EscritorDoCTe, TheKeyIsBuiltAndStoredInTheDocument)
{
    // A fixed draw in place of chance makes the code, and with it the whole key, predictable: set
    // at 4242 it yields the code 4243.
    test::SorteioFixo sorteio;
    sorteio.proximo = 4242;
    TCTe cte = test::CTeDeExemplo();
    // Zero stands for "no code yet" and is what makes the writer draw one.
    cte.ide.cCT = 0;
    TCTeW escritor(cte, sorteio);
    EXPECT_TRUE(escritor.GerarXml()) << escritor.Gerador.ListaDeAlertas.join('\n').toStdString();

    const QString chave = cte.infCTe.Chave();
    // The Id is the key with "CTe" before it; Chave() gives the 44 digits alone.
    EXPECT_EQ(cte.infCTe.Id, "CTe" + chave);
    EXPECT_EQ(chave.size(), 44);
    EXPECT_EQ(cte.ide.cCT, 4243);
    // The code begins at position 35, after state (2), year and month (4), CNPJ (14), model (2),
    // series (3), number (9) and form of emission (1). It takes 8 digits, padded with zeros, and
    // the check digit closes the 44.
    EXPECT_EQ(chave.mid(35, 8), "00004243");
    EXPECT_EQ(cte.ide.cDV, chave.right(1).toInt());
    EXPECT_THAT(escritor.Gerador.ArquivoFormatoXML, Contem("<cCT>00004243</cCT>"));
    EXPECT_EQ(escritor.ObterNomeArquivo(), chave + "-cte.xml");

    // The drawn code stays, and so does the key.
    escritor.GerarXml();
    EXPECT_EQ(cte.infCTe.Chave(), chave);

    // As a plain zero asks for a draw, a document whose code really is all zeros needs this
    // constant to say so.
    cte.ide.cCT = kCodigoZero;
    EXPECT_THAT(Xml(cte), Contem("<cCT>00000000</cCT>"));
}

// Layouts 3.00 and 2.00 write the same model differently: 3.00 gives moments their offset, has
// indIEToma and calls the payer's group toma3, while 2.00 writes no offset, has forPag and calls
// it toma03.
TEST(EscritorDoCTe, TheLayoutDecidesTheFieldsOfIde)
{
    TCTe cte = test::CTeDeExemplo();
    const QByteArray v300 = Xml(cte);
    EXPECT_THAT(v300, Contem("<dhEmi>2024-03-15T10:30:00-03:00</dhEmi>"));
    EXPECT_THAT(v300, Contem("<retira>1</retira><indIEToma>1</indIEToma><toma3><toma>0</toma></toma3>"));
    EXPECT_THAT(v300, Not(Contem("forPag")));

    // The version in the model is all that changes between the two writings; forPag is filled in
    // the model both times and only written in this layout.
    cte.infCTe.versao = 2.0;
    const QByteArray v200 = Xml(cte);
    EXPECT_THAT(v200, Contem("<natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><forPag>0</forPag>"));
    EXPECT_THAT(v200, Contem("<dhEmi>2024-03-15T10:30:00</dhEmi>"));
    EXPECT_THAT(v200, Contem("<toma03><toma>0</toma></toma03>"));
    EXPECT_THAT(v200, Not(Contem("indIEToma")));

    // The contingency's moment and reason go together under this form of emission, and in layout
    // 2.00 that moment too is written without an offset.
    cte.ide.tpEmis = teFSDA;
    cte.ide.dhCont = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
    cte.ide.xJust = "Falha de comunicação com a SEFAZ";
    EXPECT_THAT(Xml(cte), Contem("<dhCont>2024-03-15T09:00:00</dhCont><xJust>"));
}

TEST(EscritorDoCTe, ACTeOSHasItsOwnRootPayerAndService)
{
    // The startsWith and endsWith checks hold the root element, and the adjacent tags in the
    // fragments hold the order of the fields, since a field slipped between them would break the
    // match.
    const QByteArray xml = Xml(test::CTeOSDeExemplo());
    EXPECT_TRUE(
        xml.startsWith(R"(<CTeOS xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><infCte versao="3.00")"));
    EXPECT_THAT(xml, Contem("<tpServ>6</tpServ><indIEToma>1</indIEToma><cMunIni>"));
    // The indicator stands in ide alone, as the layout of the CT-e OS has it.
    EXPECT_THAT(xml, Contem("</emit><toma><CNPJ>99888777000100</CNPJ><IE>"));
    EXPECT_THAT(xml, Contem("<infCTeNorm><infServico><xDescServ>FRETAMENTO DE ONIBUS</xDescServ><infQ>"));
    // Groups of the ordinary CT-e that must not leak into a CT-e OS, although both kinds share one
    // model class.
    for (const char* ausente : {"<rem>", "<dest>", "<infCarga>", "<infDoc>", "<cobr>", "<retira>", "<toma3>"})
        EXPECT_THAT(xml, Not(Contem(ausente))) << ausente;
    EXPECT_TRUE(xml.endsWith("</CTeOS>"));
}

TEST(EscritorDoCTe, TheVehicleOwnerOfACTeOSGivesItsOwnAuthorisation)
{
    // The carrier is identified by its state registration and the vehicle's owner by its TAF. The
    // owner's choice between the two must come from its own fields and not from the carrier's.
    TCTe cte = test::CTeOSDeExemplo();
    TRodoOS& rodo = cte.infCTeNorm.rodoOS;
    rodo.TAF.clear();
    rodo.NroRegEstadual = "9876543210987654321098765";
    rodo.veic.prop.TAF = "111122223333";
    // The search is held to the owner's element, because the carrier's NroRegEstadual belongs to
    // the group around it and would spoil the negative check.
    const QByteArray prop = Elemento(Xml(cte), "prop");
    EXPECT_THAT(prop, Contem("<TAF>111122223333</TAF>"));
    EXPECT_THAT(prop, Not(Contem("NroRegEstadual")));
}

// A single filled field of toma4, here the IE, is enough for the writer to choose that group over
// toma3. The CNPJ it lacks is written as fourteen zeros and its name as an empty element.
TEST(EscritorDoCTe, APayerOfItsOwnRulesOutTheCodeOfTheParties)
{
    TCTe cte = test::CTeDeExemplo();
    cte.ide.toma4.IE = "111222333444";
    const QByteArray xml = Xml(cte);
    EXPECT_THAT(xml, Contem("<toma4><toma>4</toma><CNPJ>00000000000000</CNPJ><IE>111222333444</IE><xNome/>"));
    EXPECT_THAT(xml, Not(Contem("<toma3>")));
}

TEST(EscritorDoCTe, PartiesFollowTheirCountryRegistrationAndEnvironment)
{
    TCTe cte = test::CTeDeExemplo();
    // An expedidor abroad: the country code, which is not Brazil's, makes the writer put 9999999,
    // EXTERIOR and EX in place of the city and state given here. It has no CNPJ, so zeros are
    // written, and its IE loses the dots.
    cte.exped = {.CNPJCPF = "",
                 .IE = "12.345.678",
                 .xNome = "EXPEDIDOR NO EXTERIOR",
                 .ender = {.xLgr = "MAIN STREET",
                           .nro = "7",
                           .xBairro = "DOWNTOWN",
                           .cMun = 1234567,
                           .xMun = "MIAMI",
                           .UF = "FL",
                           .cPais = 2496,
                           .xPais = "ESTADOS UNIDOS"}};
    // Eleven digits make the document a CPF, where fourteen would make it a CNPJ.
    cte.receb = {.CNPJCPF = "12345678909", .xNome = "RECEBEDOR", .ender = cte.dest.ender};
    // A number that is not numeric is kept as it is, while the "7" of the expedidor is padded to
    // "007".
    cte.receb.ender.nro = "S/N";
    // The names compared below are those that the parties carry in production.
    cte.ide.tpAmb = taProducao;

    const Escrito escrito = Escrever(cte);
    const QByteArray exped = Elemento(escrito.xml, "exped");
    EXPECT_THAT(exped, Contem("<CNPJ>00000000000000</CNPJ><IE>12345678</IE><xNome>EXPEDIDOR NO EXTERIOR</xNome>"));
    EXPECT_THAT(exped, Contem("<nro>007</nro>"));
    EXPECT_THAT(exped, Contem("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><cPais>2496</cPais>"));
    EXPECT_THAT(Elemento(escrito.xml, "rem"), Contem("<IE>ISENTO</IE><xNome>INDUSTRIA REMETENTE SA</xNome>"));
    EXPECT_THAT(Elemento(escrito.xml, "receb"), Contem("<CPF>12345678909</CPF><xNome>RECEBEDOR</xNome>"));
    EXPECT_THAT(Elemento(escrito.xml, "receb"), Contem("<nro>S/N</nro>"));
    // Left without the closing bracket so that it catches an empty "<IE/>" as well as a filled
    // one.
    EXPECT_THAT(Elemento(escrito.xml, "dest"), Not(Contem("<IE")));
    // The city code abroad is the document's to check, and 1234567 fails.
    EXPECT_THAT(escrito.alertas.join('\n'), Contem("ID:#153/cMun(Código do Município) - Conteúdo inválido."));
    // Looks at the model after the writing, which shows because Escrever worked on this very
    // document.
    EXPECT_EQ(cte.rem.ender.cPais, kCodigoBrasil);

    // A party with nothing in it is left out whole, not written as an empty element.
    cte.exped = {};
    EXPECT_THAT(Xml(cte), Not(Contem("<exped>")));
}

TEST(EscritorDoCTe, CityNamesMayComeFromTheMunicipalityFilesAndRegistrationsBeChecked)
{
    // The file is named after the two digits of the state, 35, with which both city codes begin,
    // and each line is a code, a blank and a name. City 3509502 gets a name that the sample does
    // not use, so finding it in the XML proves that the file was read.
    test::PastaTemporaria pasta;
    GravarArquivo(pasta.Caminho() + "/MunIBGE-UF35.txt", "3509502 CAMPINAS DO NORTE\n3550308 SÃO PAULO\n");
    TCTe cte = test::CTeDeExemplo();
    // Too short for a state registration. Nothing is said of it unless ValidarInscricoes is on,
    // which the options below turn on.
    cte.rem.IE = "123";
    OpcoesDoEscritor opcoes{.NormatizarMunicipios = true, .PathArquivoMunicipios = pasta.Caminho() + '/'};
    opcoes.ValidarInscricoes = true;
    const Escrito escrito = Escrever(cte, opcoes);
    // The file has the name accented, and the XML gives it without the accent.
    EXPECT_THAT(Elemento(escrito.xml, "enderEmit"), Contem("<xMun>SAO PAULO</xMun>"));
    EXPECT_THAT(Elemento(escrito.xml, "enderDest"), Contem("<xMun>CAMPINAS DO NORTE</xMun>"));
    EXPECT_THAT(escrito.alertas.join('\n'), Contem("ID:#115/IE(Inscrição Estadual) - Conteúdo inválido."));
}

TEST(EscritorDoCTe, DeliveryTimesHaveTwoDigitsEachWhateverTheLocale)
{
    // The default locale belongs to the whole process, so it is kept here and put back before the
    // checks, lest later tests run under the American one.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TCTe cte = test::CTeDeExemplo();
    TEntrega& entrega = cte.Compl.Entrega;
    // TipoData decides whether and how the date is written, and tpPer is the code written inside
    // the group; the two are set alike here. TipoHora and tpHor pair up in the same way.
    entrega.TipoData = tdNaData;
    entrega.comData = {.tpPer = tdNaData, .dProg = QDate(2024, 3, 18)};
    entrega.TipoHora = thNoIntervalo;
    // Midnight is a valid time and must come out as 00:00:00, not be taken for a missing one. The
    // end, 17:05:09, shows the 24-hour clock and the padding, where an American format would give
    // 5:05:09 PM.
    entrega.noInter = {.tpHor = thNoIntervalo, .hIni = QTime(0, 0), .hFim = QTime(17, 5, 9)};
    const Escrito escrito = Escrever(cte);
    QLocale::setDefault(antes);

    EXPECT_THAT(escrito.xml, Contem("<Entrega><comData><tpPer>1</tpPer><dProg>2024-03-18</dProg></comData>"
                                    "<noInter><tpHor>4</tpHor><hIni>00:00:00</hIni><hFim>17:05:09</hFim></noInter>"
                                    "</Entrega>"));
    EXPECT_EQ(escrito.alertas, QStringList());

    // With no kind of date the whole Entrega goes, even though comData and noInter still hold
    // their values.
    entrega.TipoData = tdNaoInformado;
    EXPECT_THAT(Xml(cte), Not(Contem("<Entrega>")));
}

TEST(EscritorDoCTe, ListsPastTheirMaximumAreWrittenWholeWithOneAlert)
{
    TCTe cte = test::CTeDeExemplo();
    // One more than the ten allowed. The writer cuts nothing: all eleven are written and a single
    // alert covers the excess.
    cte.Compl.ObsCont.assign(11, {"Campo", "Texto"});
    cte.infCTeNorm.docAnt.emiDocAnt = {{.CNPJCPF = "99888777000100", .IE = "ISENTO", .UF = "SP", .xNome = "ANTERIOR"}};
    // Three where two are allowed. Each holds a key, so that none is empty.
    cte.infCTeNorm.docAnt.emiDocAnt[0].idDocAnt.assign(3, {.idDocAntEle = {{.chCTe = test::ChaveDeNFe()}}});
    const Escrito escrito = Escrever(cte);
    EXPECT_EQ(escrito.xml.count("<ObsCont "), 11);
    EXPECT_EQ(escrito.xml.count("<idDocAnt>"), 3);
    // ElementsAre also fixes the number and order of the alerts, so an alert repeated for each
    // extra item would fail here.
    EXPECT_THAT(escrito.alertas,
                testing::ElementsAre(Contem("ID:#091/ObsCont(Observações de interesse do contribuite) - Número de "
                                            "ocorrências maior que o máximo permitido - Máximo 10."),
                                     Contem("/idDocAnt(Documentos de transporte anterior) - Número de ocorrências "
                                            "maior que o máximo permitido - Máximo 02.")));
}

TEST(EscritorDoCTe, TheTaxSituationPicksItsGroup)
{
    struct Caso {
        TdfeCSTIcms situacao;
        double versao;
        const char* icms;
    };
    // The versions differ only for ICMSSN, where 3.00 writes a CST of 90 and 2.00 goes straight to
    // indSN. The ICMS90 row also shows that a reduction of zero is left out before vBC, while
    // vBCOutraUF, which is required, is written as 0.00.
    const Caso casos[] = {
        {cst41, 3.0, "<ICMS><ICMS45><CST>41</CST></ICMS45></ICMS>"},
        {cst45, 3.0, "<ICMS></ICMS>"},
        {cstICMSSN, 3.0, "<ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN></ICMS>"},
        {cstICMSSN, 2.0, "<ICMS><ICMSSN><indSN>1</indSN></ICMSSN></ICMS>"},
        {cst90, 3.0, "<ICMS90><CST>90</CST><vBC>10.00</vBC><pICMS>12.00</pICMS><vICMS>1.20</vICMS><vCred>1.50</vCred>"},
        {cstICMSOutraUF, 3.0, "<ICMSOutraUF><CST>90</CST><vBCOutraUF>0.00</vBCOutraUF>"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.icms);
        TCTe cte = test::CTeDeExemplo();
        cte.infCTe.versao = caso.versao;
        // Several groups are filled in each case, so only SituTrib can account for the one that
        // appears.
        TICMS& icms = cte.imp.ICMS;
        icms.SituTrib = caso.situacao;
        icms.ICMS45.CST = cst41;
        icms.ICMSSN.indSN = 1;
        icms.ICMS90 = {.vBC = 10, .pICMS = 12, .vICMS = Currency(1.2), .vCred = Currency(1.5)};
        EXPECT_THAT(Xml(cte), Contem(caso.icms));
    }
}

// One document goes through the kinds in turn and keeps the groups filled earlier, so the checks
// show that tpCTe, and not what happens to be filled, chooses the group written.
TEST(EscritorDoCTe, TheKindOfCTeChoosesItsGroup)
{
    TCTe cte = test::CTeDeExemplo();
    cte.ide.tpCTe = tcComplemento;
    cte.infCteComp.chave = test::ChaveDeNFe(9);
    QByteArray xml = Xml(cte);
    EXPECT_THAT(xml, Contem("<infCteComp><chCTe>" + test::ChaveDeNFe(9).toUtf8() + "</chCTe></infCteComp>"));
    EXPECT_THAT(xml, Not(Contem("<infCTeNorm>")));

    cte.ide.tpCTe = tcAnulacao;
    cte.infCteAnu = {test::ChaveDeNFe(8), QDate(2024, 3, 14)};
    xml = Xml(cte);
    EXPECT_THAT(xml, Contem("<infCteAnu><chCte>"));
    EXPECT_THAT(xml, Not(Contem("<infCTeNorm>")));

    // A new substitute neither claims a change of payer nor, being new, a global CT-e.
    cte.ide.tpCTe = tcSubstituto;
    cte.infCTeNorm.infCteSub = {.chCte = test::ChaveDeNFe(7), .tomaICMS = {.refNFe = test::ChaveDeNFe(6)}};
    xml = Xml(cte);
    EXPECT_THAT(xml, Contem("<infCteSub><chCte>" + test::ChaveDeNFe(7).toUtf8() + "</chCte><tomaICMS><refNFe>"));
    EXPECT_THAT(xml, Not(Contem("indAlteraToma")));
    EXPECT_THAT(xml, Not(Contem("indGlobalizado")));

    // Written only when set to yes, after the taker's ICMS group.
    cte.infCTeNorm.infCteSub.indAlteraToma = tiSim;
    EXPECT_THAT(Xml(cte), Contem("</tomaICMS><indAlteraToma>1</indAlteraToma></infCteSub>"));
}

// In layout 2.00 the vehicles and drivers depend on lota: the same lists are left out when it is
// no and written when it is yes. The seals do not depend on it.
TEST(EscritorDoCTe, RoadInLayout200CarriesVehiclesAndDrivers)
{
    TCTe cte = test::CTeDeExemplo();
    cte.infCTe.versao = 2.0;
    TRodo& rodo = cte.infCTeNorm.rodo;
    rodo.RNTRC = "ISENTO";
    rodo.lacRodo = {{"LACRE1"}};
    // Five vehicles where four are allowed, and none with an owner, so each element closes right
    // after its UF.
    rodo.veic.assign(5, {.RENAVAM = "123456789", .placa = "ABC1234", .tara = 9000, .UF = "SP"});
    rodo.moto = {{"MOTORISTA", "12345678909"}};

    rodo.lota = ltNao;
    QByteArray xml = Xml(cte);
    EXPECT_THAT(xml, Contem("<rodo><RNTRC>ISENTO</RNTRC>"));
    EXPECT_THAT(xml, Contem("<lacRodo><nLacre>LACRE1</nLacre></lacRodo>"));
    EXPECT_THAT(xml, Not(Contem("<veic>")));
    EXPECT_THAT(xml, Not(Contem("<moto>")));

    rodo.lota = ltSim;
    const Escrito escrito = Escrever(cte);
    EXPECT_EQ(escrito.xml.count("<veic>"), 5);
    EXPECT_THAT(escrito.xml, Contem("<UF>SP</UF></veic>"));
    EXPECT_THAT(escrito.alertas.join('\n'), Contem("/veic(Veiculos) - Número de ocorrências maior que o máximo "
                                                   "permitido - Máximo 4."));

    // Lota is still yes and the vehicles still there, so their absence now comes from the layout
    // alone.
    cte.infCTe.versao = 3.0;
    EXPECT_THAT(Elemento(Xml(cte), "rodo"), Not(Contem("<veic>")));
}

TEST(EscritorDoCTe, AProtocolAndASignatureAreWrittenOnce)
{
    TCTe cte = test::CTeDeExemplo();
    // The first field is left empty, yet the Reference below points to "#CTe" and the key, which
    // the writer takes from the document.
    cte.signature = {{}, "ZGlnZXN0", "c2lnbmF0dXJl", "Y2VydGlmaWNhZG8="};
    cte.procCTe = {.tpAmb = taHomologacao,
                   .verAplic = "SP & CTe",
                   .chCTe = "35240311222333000181570010000001231123456785",
                   .dhRecbto = QDateTime(QDate(2024, 3, 15), QTime(10, 31, 5)),
                   .nProt = "135240000012345",
                   .cStat = 100,
                   .xMotivo = "Autorizado o uso do CT-e <teste>"};
    // Escrever writes once per writer and would not do: the second GerarXml on the same writer
    // must replace the text and not add to it, which the count of one Signature proves. The zone
    // has to be set here for the same reason.
    TCTeW escritor(cte);
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    escritor.GerarXml();
    escritor.GerarXml();
    const QByteArray& xml = escritor.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(xml.startsWith(R"(<cteProc versao="3.00" xmlns="http://www.portalfiscal.inf.br/cte"><CTe xmlns=)"));
    EXPECT_EQ(xml.count("<Signature "), 1);
    // The signature stands after infCte and outside it, since it signs that element.
    EXPECT_THAT(xml, Contem("</infCte><Signature "));
    EXPECT_THAT(xml, Contem(R"(<ObsCont xCampo="Pedido &quot;A&quot; &amp; B"><xTexto>4521</xTexto></ObsCont>)"));
    EXPECT_THAT(xml, Contem("<Reference URI=\"#CTe35240311222333000181570010000001231123456785\">"));
    EXPECT_THAT(xml,
                Contem("</CTe><protCTe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP &amp; CTe</verAplic>"));
    // A moment of receipt without an offset takes the authority's; one read keeps its own.
    EXPECT_THAT(xml, Contem("<dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto><nProt>135240000012345</nProt>"
                            "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e &lt;teste&gt;</xMotivo></infProt>"
                            "</protCTe></cteProc>"));

    // An offset of its own, -2 * 3600 seconds, is written as -02:00 and not turned into the
    // configured zone.
    cte.procCTe.dhRecbto = QDateTime(QDate(2024, 3, 15), QTime(10, 31, 5), Qt::OffsetFromUTC, -2 * 3600);
    EXPECT_THAT(Xml(cte), Contem("<dhRecbto>2024-03-15T10:31:05-02:00</dhRecbto>"));
    // UTC is written as +00:00, never as Z.
    cte.procCTe.dhRecbto = QDateTime(QDate(2024, 3, 15), QTime(13, 31, 5), Qt::UTC);
    EXPECT_THAT(Xml(cte), Contem("<dhRecbto>2024-03-15T13:31:05+00:00</dhRecbto>"));

    // Where the document came from, and a status with a leading zero, as they came.
    cte.procCTe.Conexao = {"10.0.0.7", "0443", QDateTime(QDate(2024, 3, 15), QTime(13, 30), Qt::UTC)};
    // Written with three digits, so 45 becomes 045.
    cte.procCTe.cStat = 45;
    const QByteArray conectado = Xml(cte);
    EXPECT_TRUE(
        conectado.startsWith(R"(<cteProc versao="3.00" xmlns="http://www.portalfiscal.inf.br/cte" )"
                             R"(ipTransmissor="10.0.0.7" nPortaCon="0443" dhConexao="2024-03-15T13:30:00+00:00">)"));
    EXPECT_THAT(conectado, Contem("<cStat>045</cStat>"));

    // Without its value a signature is no signature: the whole element goes, though the digest and
    // certificate are still there.
    cte.signature.SignatureValue.clear();
    EXPECT_THAT(Xml(cte), Not(Contem("<Signature")));
}

/// A document built here, not read: an optional amount of zero stays out, as does a contingency's time and reason
/// that it lacks, while what the schemas require stands, zero and all.
TEST(EscritorDoCTe, ABuiltDocumentLeavesOutWhatItLacks)
{
    // By air because that mode has a tariff, whose vTar is required and so is written as 0.00,
    // while vTotTrib and vCarga, optional amounts, vanish at zero.
    TCTe cte = test::CTeDeExemplo(mdAereo);
    cte.imp.vTotTrib = 0;
    cte.infCTeNorm.infCarga.vCarga = 0;
    cte.infCTeNorm.aereo.tarifa.vTar = 0;
    cte.ide.tpEmis = teFSDA;
    cte.ide.dhCont = {};
    cte.ide.xJust.clear();
    const Escrito escrito = Escrever(cte);
    for (const char* ausente : {"<vTotTrib>", "<vCarga>", "<dhCont>", "<xJust>"})
        EXPECT_THAT(escrito.xml, Not(Contem(ausente))) << ausente;
    EXPECT_THAT(escrito.xml, Contem("<vTar>0.00</vTar></tarifa>"));
    // Leaving out optional values must raise no alert.
    EXPECT_EQ(escrito.alertas, QStringList());

    cte.imp.vTotTrib = 12;
    // Only the reason is given, without its moment, so dhCont becomes required and appears as an
    // empty element with an alert.
    cte.ide.xJust = "Falha de comunicação com a SEFAZ";
    const Escrito justificado = Escrever(cte);
    EXPECT_THAT(justificado.xml, Contem("<vTotTrib>12.00</vTotTrib>"));
    // One of the pair brings the other, named when it is missing.
    EXPECT_THAT(justificado.xml, Contem("<dhCont/><xJust>"));
    EXPECT_THAT(justificado.alertas.join('\n'), Contem("dhCont"));
}

/// What a document lacks is never invented: an optional group that holds nothing goes with its alerts, while a
/// required field that holds nothing is written empty and named.
TEST(EscritorDoCTe, AGroupThatHoldsNothingIsLeftOutAndARequiredCodeThatIsMissingIsNamed)
{
    TCTe os = test::CTeOSDeExemplo();
    // Nothing of the vehicle is left, so the missing plate must not be reported either.
    os.infCTeNorm.rodoOS.veic = {};
    os.Compl = {};
    const Escrito semVeiculo = Escrever(os);
    EXPECT_THAT(semVeiculo.xml, Not(Contem("<veic")));
    EXPECT_THAT(semVeiculo.xml, Not(Contem("<compl")));
    EXPECT_THAT(semVeiculo.alertas.join('\n'), Not(Contem("placa")));

    TCTe ferrovia = test::CTeDeExemplo(mdFerroviario);
    // An optional that is reset differs from a code of zero: nothing is invented, the element is
    // written empty and the alert names it. The group itself stays because ferrEmi is still
    // filled.
    ferrovia.infCTeNorm.ferrov.trafMut.respFat.reset();
    const Escrito mutuo = Escrever(ferrovia);
    EXPECT_THAT(mutuo.xml, Contem("<trafMut><respFat/><ferrEmi>2</ferrEmi>"));
    EXPECT_THAT(mutuo.alertas.join('\n'), Contem("respFat(Responsável pelo Faturamento) - Nenhum valor informado"));

    // With no mutual traffic the empty trafMut goes whole, and tpTraf is followed directly by
    // fluxo. The code 0 is a real value here and is written.
    ferrovia.infCTeNorm.ferrov.tpTraf = ttProprio;
    ferrovia.infCTeNorm.ferrov.trafMut = {};
    EXPECT_THAT(Xml(ferrovia), Contem("<tpTraf>0</tpTraf><fluxo>"));
}

} // namespace
} // namespace velvora::cte
