/*
 * Holds the XML of the sale, of the cancellation and of the network settings to exact text, then
 * reads it back. Documents are built in memory and written in one of two forms: the request, with
 * the application's tags alone, and the complete one, with the device's too. The sale's tests
 * start from the same one-item document and change only what they are about.
 */
#include "dfe/sat/escritor.h"
#include "dfe/sat/rede.h"
#include "support/fixtures.h"

namespace velvora::sat {
namespace {

using test::Contem;

constexpr Forma kPedido = Forma::ApenasTagsAplicacao;
// Its parts are 35, 2403, 11222333000181, 59, 900004019, 004566, 123456 and 0: state, year and
// month, issuer, model, device's serial number, document's number, random code and check digit.
constexpr const char* kChaveDaVenda = "35240311222333000181599000040190045661234560";

// A small sale whose fields agree with its key, so that its complete form can be read back. Some
// values are untidy on purpose: the dots of the CNPJ, IE and CFOP are dropped in writing, and the
// product's name loses its accent and its double space and has its angle brackets escaped.
TCFe VendaDeUmItem(TdfeRegTrib regime = RTRegimeNormal)
{
    TCFe cfe;
    cfe.infCFe.versaoDadosEnt = 0.07;
    cfe.infCFe.ID = kChaveDaVenda;
    // What the device gave it, its key's fields.
    cfe.ide.cUF = 35;
    cfe.ide.cNF = 123456;
    cfe.ide.modelo = 59;
    cfe.ide.nserieSAT = 900004019;
    cfe.ide.nCFe = 4566;
    cfe.ide.dEmi = {2024, 3, 15};
    cfe.ide.cDV = 0;
    cfe.ide.CNPJ = "16716114000172";
    cfe.ide.signAC = "AC";
    cfe.Emit.CNPJ = "11.222.333/0001-81";
    cfe.Emit.xNome = "Loja";
    cfe.Emit.IE = "110.042";
    cfe.Emit.cRegTrib = regime;
    TDet& item = cfe.Det.emplace_back();
    item.nItem = 1;
    item.Prod.cProd = "7";
    item.Prod.xProd = "Pão  <doce>";
    item.Prod.CEST = "1704700";
    item.Prod.CFOP = "5.102";
    item.Prod.uCom = "UN";
    item.Prod.qCom = 1;
    item.Prod.vUnCom = 2.5;
    return cfe;
}

TEST(LeiauteDoCFe, ARequestHoldsOnlyTheApplicationsTags)
{
    TCFe cfe = VendaDeUmItem();
    cfe.Det[0].Prod.obsFiscoDet = {{"a\"<b", "texto"}};
    // Set against the "A" expected below: the item is no fuel, and this value does not reach the
    // request.
    cfe.Det[0].Prod.indRegra = irTruncamento;
    cfe.Pagto = {{{mpCheque, 3}}, 1};
    // The double space stays in this text, unlike the one in the product's name, and the note
    // after it is left out of the request.
    cfe.InfAdic = {"a  b", {{"campo", "texto"}}};
    // Values that were set and are missing here, such as the Id, the issuer's name, cRegTrib and
    // the CEST, are not part of a request at this version. An unset numeroCaixa is written as 000.
    EXPECT_EQ(cfe.GerarXML(kPedido),
              R"(<?xml version="1.0" encoding="UTF-8"?><CFe><infCFe versaoDadosEnt="0.07">)"
              "<ide><CNPJ>16716114000172</CNPJ><signAC>AC</signAC><numeroCaixa>000</numeroCaixa></ide>"
              "<emit><CNPJ>11222333000181</CNPJ><IE>110042</IE><indRatISSQN>S</indRatISSQN></emit><dest></dest>"
              R"(<det nItem="1"><prod><cProd>7</cProd><xProd>Pao &lt;doce&gt;</xProd><CFOP>5102</CFOP><uCom>UN</uCom>)"
              "<qCom>1.0000</qCom><vUnCom>2.50</vUnCom><indRegra>A</indRegra>"
              R"(<obsFiscoDet xCampoDet="a&quot;&lt;b"><xTextoDet>texto</xTextoDet></obsFiscoDet></prod>)"
              "<imposto><ICMS><ICMS00><Orig>0</Orig><CST>00</CST><pICMS>0.00</pICMS></ICMS00></ICMS>"
              "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS></PISAliq></PIS>"
              "<COFINS><COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS></COFINSAliq></COFINS>"
              "</imposto></det><total><vCFeLei12741>0.00</vCFeLei12741></total>"
              "<pgto><MP><cMP>02</cMP><vMP>3.00</vMP></MP></pgto><infAdic><infCpl>a  b</infCpl></infAdic>"
              "</infCFe></CFe>");
}

// The regime decides first, then the tax situation: under the normal one CST 60 goes to ICMS40,
// while under Simples the CSOSN picks the group, and without one ICMS is empty. A base for ISSQN
// puts that group in the place of ICMS, with a rate of 5 padded to 005.00.
TEST(LeiauteDoCFe, EachTaxSituationChoosesItsGroupAndIsReadBack)
{
    const struct {
        TdfeRegTrib regime;
        std::function<void(TImposto&)> ajusta;
        const char* esperado;
    } casos[] = {
        {RTRegimeNormal, [](TImposto& i) { i.ICMS.CST = cst60; }, "<ICMS40><Orig>0</Orig><CST>60</CST></ICMS40>"},
        {RTSimplesNacional,
         [](TImposto& i) {
             // Both codes are given; under Simples only the CSOSN is written.
             i.ICMS = {oeNacional, cst00, csosn900, 18, 1};
         },
         "<ICMSSN900><Orig>0</Orig><CSOSN>900</CSOSN><pICMS>18.00</pICMS><vICMS>1.00</vICMS></ICMSSN900>"},
        {RTSimplesNacional, [](TImposto&) {}, "<ICMS></ICMS><PIS><PISSN><CST>01</CST></PISSN></PIS>"},
        {RTRegimeNormal, [](TImposto& i) { i.PIS.CST = pis06; }, "<PISNT><CST>06</CST></PISNT>"},
        {RTRegimeNormal,
         [](TImposto& i) {
             // Taxed by quantity: 2 units at 1.00 each, with the 2.00 given as the value.
             i.COFINS = {{{0, 2, 1}, 0, 2}, cof03};
         },
         "<COFINSQtde><CST>03</CST><qBCProd>2.0000</qBCProd><vAliqProd>1.0000</vAliqProd><vCOFINS>2.00</vCOFINS>"},
        {RTRegimeNormal,
         [](TImposto& i) {
             // The value stays 0.00 despite a base of 10 and a rate: the writer copies it and does
             // not calculate it.
             i.PIS = {{{10, 0, 0}, Currency(0.0165), 0}, pis99};
         },
         "<PISOutr><CST>99</CST><vBC>10.00</vBC><pPIS>0.0165</pPIS><vPIS>0.00</vPIS></PISOutr>"},
        {RTRegimeNormal, [](TImposto& i) { i.PISST.qBCProd = 4; },
         "</PIS><PISST><qBCProd>4.0000</qBCProd><vPIS>0.00</vPIS></PISST><COFINS>"},
        {RTRegimeNormal, [](TImposto& i) { i.ISSQN = {0, 10, 5, 0, 3550308, "14.01", "", 1}; },
         "<imposto><ISSQN><vDeducISSQN>0.00</vDeducISSQN><vBC>10.00</vBC><vAliq>005.00</vAliq><vISSQN>0.00</vISSQN>"
         "<cMunFG>3550308</cMunFG><cListServ>14.01</cListServ><cNatOp>01</cNatOp><indIncFisc>2</indIncFisc></ISSQN>"},
    };
    for (const auto& [regime, ajusta, esperado] : casos) {
        TCFe cfe = VendaDeUmItem(regime);
        ajusta(cfe.Det[0].Imposto);
        EXPECT_THAT(cfe.AsXMLString(), Contem(esperado));
        TCFe lido;
        // Writing again what was read must give the same bytes, which shows up a field that the
        // reader drops or changes.
        lido.SetXMLString(cfe.AsXMLString());
        EXPECT_EQ(lido.GerarXML(Forma::Completa), cfe.AsXMLString());
    }
}

TEST(LeiauteDoCFe, ARequestIsReadOverTheDocumentAndACompleteOneReplacesIt)
{
    TCFe cfe = VendaDeUmItem();
    // From 0.08 on the request carries the CEST, read back below; at 0.07 it was left out.
    cfe.infCFe.versaoDadosEnt = 0.08;
    cfe.Det[0].Prod.EhCombustivel = true;
    const QByteArray pedido = cfe.GerarXML(kPedido);
    EXPECT_THAT(pedido, Contem("<vUnCom>2.500</vUnCom><indRegra>T</indRegra>"));

    // The request's item joins the one already held, and what the request does not carry, such as
    // the issuer's name, stays as it was.
    cfe.SetXMLString(QByteArray(pedido).replace("nItem=\"1\"", "nItem='2'"));
    ASSERT_EQ(cfe.Det.size(), 2u);
    EXPECT_EQ(cfe.Det[1].nItem, 2);
    EXPECT_EQ(cfe.Det[1].Prod.CEST, "1704700");
    EXPECT_TRUE(cfe.Det[1].Prod.EhCombustivel);
    EXPECT_EQ(cfe.Emit.xNome, "Loja");
    EXPECT_EQ(cfe.Emit.cRegTrib, RTRegimeNormal);

    // With an Id this is a complete document: the items and the issuer's name go, though the text
    // says nothing of them. The stored ID is without the "CFe" prefix.
    cfe.SetXMLString(QString("<CFe><infCFe Id='CFe%1'><ide><nserieSAT>900004019</nserieSAT></ide></infCFe></CFe>")
                         .arg(kChaveDaVenda)
                         .toUtf8());
    EXPECT_EQ(cfe.infCFe.ID, kChaveDaVenda);
    EXPECT_TRUE(cfe.Det.empty() && cfe.Emit.xNome.isEmpty());
}

TEST(LeiauteDoCFe, BadContentIsAnAlertAndIsWrittenAllTheSame)
{
    TCFe cfe = VendaDeUmItem();
    EXPECT_TRUE(TCFeW(cfe).GerarXml(kPedido));

    // One item over the maximum of 500. The copies are made before the first item is spoilt, so
    // only that one raises the PIS alert.
    cfe.Det.resize(501, cfe.Det[0]);
    // A base of 10 and a quantity of 1 together, two ways of taxing in one group.
    cfe.Det[0].Imposto.PIS = {{{10, 1, 0}, 0, 0}, pis99};
    TCFeW escritor(cfe);
    EXPECT_FALSE(escritor.GerarXml(kPedido));
    // The order is checked too: the item's alert comes before the one on the count.
    EXPECT_THAT(escritor.Gerador.ListaDeAlertas,
                testing::ElementsAre(Contem("Q06/PISOutr(Grupo PIS outras operações)"), Contem("Máximo 500")));
    EXPECT_EQ(escritor.Gerador.ArquivoFormatoXML.count("</det>"), 501);
}

TEST(LeiauteDoCancelamento, TheRequestNamesTheConsumerOnlyInOldLayouts)
{
    TCFeCanc cancelamento;
    // This key is held with its prefix, while infCFe.ID is held bare and gets it when written.
    cancelamento.infCFe.chCanc = QString("CFe") + kChaveDaVenda;
    cancelamento.Dest.CNPJCPF = "123.456.789-09";
    EXPECT_THAT(cancelamento.GerarXML(kPedido), Contem("<dest><CPF>12345678909</CPF></dest>"));
    cancelamento.infCFe.versao = 0.07;
    EXPECT_THAT(cancelamento.GerarXML(kPedido),
                Contem(R"(<CFeCanc><infCFe chCanc="CFe)" + QByteArray(kChaveDaVenda) +
                       R"("><ide><CNPJ>00000000000000</CNPJ><signAC/><numeroCaixa>000</numeroCaixa></ide>)"
                       "<emit></emit><dest></dest><total></total></infCFe>"));

    cancelamento.infCFe.ID = "35240311222333000181599000040190045671234562";
    // What the device fills in, so that the complete form is read back; its Id is the key after its prefix.
    const QString signAC(344, 'A'), assinatura(441, 'Q');
    // These repeat the parts of the Id above: 4567 is its 004567 and 2 its check digit. The key
    // holds only year and month, so the day is free.
    cancelamento.ide = {35, 123456,           59,     900004019,  4567, {2024, 3, 16}, {10, 35},
                        2,  "16716114000172", signAC, assinatura, 1};
    cancelamento.Emit.CNPJ = "11222333000181";
    cancelamento.Emit.xNome = "Loja";
    cancelamento.Emit.EnderEmit = {
        .xLgr = "Rua A", .nro = "10", .xBairro = "Centro", .xMun = "Santos", .CEP = 11010000};
    cancelamento.Emit.IE = "110042490114";
    const QByteArray completo = cancelamento.GerarXML(Forma::Completa);
    // The double spaces between the attributes are part of the exact text.
    EXPECT_THAT(completo, Contem(R"(<infCFe versao="0.07"  Id="CFe35240311222333000181599000040190045671234562"  )"
                                 R"(chCanc="CFe)" +
                                 QByteArray(kChaveDaVenda) + "\">"));
    TCFeCanc lido;
    lido.SetXMLString(completo);
    EXPECT_EQ(lido.infCFe.ID, cancelamento.infCFe.ID);
    EXPECT_EQ(lido.infCFe.chCanc, cancelamento.infCFe.chCanc);
}

TEST(Rede, OnlyTheChosenKindsAreWrittenAndCredentialsGoAsTyped)
{
    // Wi-Fi and proxy data are filled in while the kinds keep their defaults, so none of it may
    // appear in the text.
    TRede rede;
    rede.SSID = " Café  & Cia ";
    rede.codigo = "<señha>";
    rede.proxy_ip = "10.0.0.1";
    EXPECT_EQ(rede.AsXMLString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<config>\r\n   <tipoInter>ETHE"
                                  "</tipoInter>\r\n   <tipoLan>DHCP</tipoLan>\r\n   <proxy>0</proxy>\r\n</config>\r\n");

    rede.tipoInter = infWIFI;
    rede.seg = segWPA_PERSONAL;
    rede.tipoLan = lanPPPoE;
    rede.senha = "a  b";
    rede.proxy = 1;
    rede.proxy_senha = "ç";
    const QByteArray xml = rede.AsXMLString();
    // An outside parser resolves the references, proving that outer and double spaces, accents,
    // "&" and angle brackets survive. The last line break is the tool's own.
    EXPECT_EQ(test::Executar("xmllint", {"--xpath", "concat(//SSID, //seg, //codigo)", "-"}, xml).saida,
              " Café  & Cia WPAPERSONAL<señha>\n");
    TRede lida;
    lida.SetXMLString(xml);
    EXPECT_TRUE(lida == rede);
}

} // namespace
} // namespace velvora::sat
