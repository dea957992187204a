// The documents of the SAT read by XML's rules and by their layout's structure: each case changes a valid document
// in one way, and the reading either gives what XML says the text holds or refuses it where the fault lies, leaving
// the object as it was.
#include "dfe/sat/cfe.h"
#include "dfe/sat/cfe_canc.h"
#include "dfe/sat/rede.h"
#include "support/fixtures.h"
#include "support/sat/sat_de_teste.h"

namespace velvora::sat {
namespace {

using test::Contem;

const QByteArray kVenda = QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<CFe>
<infCFe versao="0.07" versaoDadosEnt="0.07" versaoSB="010000" Id="CFe35240311222333000181599000040190045661234560">
<ide><cUF>35</cUF><cNF>123456</cNF><mod>59</mod><nserieSAT>900004019</nserieSAT><nCFe>004566</nCFe>
<dEmi>20240315</dEmi><hEmi>103000</hEmi><cDV>0</cDV><tpAmb>2</tpAmb><CNPJ>16716114000172</CNPJ>
<signAC>AC</signAC><assinaturaQRCODE>)") +
                          QByteArray(344, 'Q') +
                          R"(</assinaturaQRCODE><numeroCaixa>001</numeroCaixa></ide>
<emit><CNPJ>11222333000181</CNPJ><xNome>Loja</xNome><enderEmit><xLgr>Rua A</xLgr><nro>10</nro>
<xBairro>Centro</xBairro><xMun>Santos</xMun><CEP>11010000</CEP></enderEmit><IE>110042490114</IE>
<cRegTrib>3</cRegTrib><indRatISSQN>N</indRatISSQN></emit>
<dest><CPF>12345678909</CPF></dest>
<det nItem="1"><prod><cProd>7</cProd><xProd>Pão</xProd><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom>
<vUnCom>2.50</vUnCom><vProd>2.50</vProd><indRegra>A</indRegra><vItem>2.50</vItem></prod>
<imposto><ICMS><ICMS00><Orig>0</Orig><CST>00</CST><pICMS>18.00</pICMS><vICMS>0.45</vICMS></ICMS00></ICMS>
<PIS><PISAliq><CST>01</CST><vBC>2.50</vBC><pPIS>0.0165</pPIS><vPIS>0.04</vPIS></PISAliq></PIS>
<COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS></imposto></det>
<total><ICMSTot><vICMS>0.45</vICMS><vProd>2.50</vProd><vDesc>0.00</vDesc><vPIS>0.04</vPIS><vCOFINS>0.00</vCOFINS>
<vPISST>0.00</vPISST><vCOFINSST>0.00</vCOFINSST><vOutro>0.00</vOutro></ICMSTot><vCFe>2.50</vCFe></total>
<pgto><MP><cMP>01</cMP><vMP>5.00</vMP></MP><vTroco>2.50</vTroco></pgto>
<infAdic><infCpl>Volte</infCpl><obsFisco xCampo="c"><xTexto>t</xTexto></obsFisco></infAdic>
</infCFe>
<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><Reference URI="#CFe1"><DigestValue>D</DigestValue>
</Reference></SignedInfo><SignatureValue>S</SignatureValue><KeyInfo><X509Data><X509Certificate>C</X509Certificate>
</X509Data></KeyInfo></Signature>
</CFe>
)";

const QByteArray kCancelamento = test::CancelamentoCompleto();

const QByteArray kRede = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
<tipoInter>WIFI</tipoInter><SSID> Loja </SSID><seg>WPA2</seg><codigo>a&amp;b</codigo>
<tipoLan>IPFIX</tipoLan><lanIP>10.0.0.2</lanIP><lanMask>255.0.0.0</lanMask>
<proxy>0</proxy>
</config>
)";

/// Where `texto` puts the "<" of what `em` begins with inside `para`, as an editor counts lines and letters.
QString Lugar(const QByteArray& texto, const QByteArray& para, const QByteArray& em)
{
    // The first index finds the edit and the second the element within it: for the repeated vCFe,
    // para begins with the 7 bytes of the closing tag, so the place is 7 bytes into the edit. The
    // text has to contain para, and para has to contain em, because indexOf gives -1 otherwise and
    // the sum would point elsewhere without any error.
    const qsizetype indice = texto.indexOf(para) + para.indexOf(em);
    const QString antes = QString::fromUtf8(texto.left(indice));
    const qsizetype linha = antes.count('\n') + 1;
    // Columns count from 1. On the first line lastIndexOf gives -1, which adds the 1, and right
    // after a line break the difference is already 1. The comma and blank at the end join the
    // place to the reason that follows it in the message.
    return QString("na linha %1, coluna %2, ").arg(linha).arg(antes.size() - antes.lastIndexOf('\n'));
}

// One change to a valid text and the outcome expected of it. A motivo means that the reading must
// refuse the text; a null one means that it must accept it. Cases are written as braced lists, so
// the order of the fields matters: a case that needs confere has to pass nullptr and an empty em
// before it.
template <class Documento>
struct Caso {
    const char* classe;
    // Every occurrence of de is replaced, so a de that stands twice in the base changes both
    // places. It has to be long enough to single out the intended one.
    QByteArray de, para;
    /// A refusal: the text that it names, and where in `para` the element that it names begins (empty when the
    /// message names no element's place).
    const char* motivo = nullptr;
    QByteArray em;
    /// What a reading gives besides; by default, the same as the document unchanged.
    std::function<void(const Documento&)> confere;
    // A second edit, made after the first and skipped when de2 is empty, for changes that touch
    // two places, such as both tags of a renamed root. Lugar searches only para, so the element
    // that a refusal names has to come from the first edit: the case of CSOSN 101 puts its
    // ICMSSN102 there and the change of cRegTrib here.
    QByteArray de2, para2;
};

// The Escrito overloads let Conferir compare two documents of the same class by the XML that they
// write. A difference counts only if it reaches that XML, so a case about a value that is not
// written needs a confere of its own.
QByteArray Escrito(const TRede& rede)
{
    return rede.AsXMLString();
}

// Taken by value, so GerarXML runs on a local object and not on the one that Conferir is
// comparing.
QByteArray Escrito(TCFe cfe)
{
    return cfe.GerarXML(Forma::Completa);
}

QByteArray Escrito(TCFeCanc cancelamento)
{
    return cancelamento.GerarXML(Forma::Completa);
}

// Applies each case to a fresh copy of the base and checks its outcome. The base itself has to be
// readable, since its reading is what the others are compared with. Documento has to be named at
// the call, because it cannot be deduced from a braced list of cases.
template <class Documento>
void Conferir(const QByteArray& base, const std::vector<Caso<Documento>>& casos)
{
    Documento original;
    original.SetXMLString(base);
    for (const Caso<Documento>& caso : casos) {
        SCOPED_TRACE(caso.classe);
        QByteArray texto = QByteArray(base).replace(caso.de, caso.para);
        if (!caso.de2.isEmpty())
            texto.replace(caso.de2, caso.para2);
        // Catches a case whose de is no longer in the base: replace would change nothing, and an
        // accepting case would pass without having tested its change. Being a fatal assertion, it
        // returns from Conferir, so the cases after it do not run.
        ASSERT_NE(texto, base);
        // The object already holds the base document before the reading. A refused text that had
        // filled some fields before its fault was found would therefore show up in the comparison
        // with original.
        Documento lido = original;
        if (caso.motivo) {
            const QString lugar = caso.em.isEmpty() ? QString() : Lugar(texto, caso.para, caso.em);
            // Place and reason are looked for as one string, so the reason has to follow its place
            // directly. The motivo may be only the beginning of the reason, as with the cases that
            // stop after the name of dEmi.
            EXPECT_THAT(test::MensagemLancada([&] { lido.SetXMLString(texto); }), Contem(lugar + caso.motivo));
            EXPECT_EQ(Escrito(lido), Escrito(original));
            continue;
        }
        lido.SetXMLString(texto);
        // Without a confere, the change is one of form only, and the object has to write the same
        // XML as the base does. An nItem in single quotes, for example, must end up written just
        // like one in double quotes.
        if (caso.confere)
            caso.confere(lido);
        else
            EXPECT_EQ(Escrito(lido), Escrito(original));
    }
}

// The decoys are pieces that a plain text search would take for fields and XML does not: a vCFe of
// 99.00 inside a processing instruction, or an emit inside a comment, must leave the result
// unchanged. In the signature the path decides as well, so a DigestValue X placed directly in
// SignedInfo is passed over and the D under Reference is read.
TEST(LeituraDoCFe, EachClassOfTextReadsAsXmlSaysOrIsRefusedAtItsPlace)
{
    // Re-encodes the text and changes the declared name along with it, since the two have to
    // agree: ã becomes the single byte 0xE3, which is refused below when the declaration still
    // says UTF-8. The replacement works on the decoded text, before the conversion to bytes.
    const auto latin1 = [](const QByteArray& xml) {
        return QString::fromUtf8(xml).replace("UTF-8", "ISO-8859-1").toLatin1();
    };
    // Lengths count characters, neither bytes nor UTF-16 units. With 118 letters P, the Ã, the O
    // and the emoji make 121 and are refused; with 117 they make 120 and are accepted, although a
    // QString stores the emoji in two units and has size 121. The messages tell wrong names apart:
    // VCFe gets the spelling that the layout has there, while a vCFe inside ICMSTot is refused as
    // no element of that group, even though the layout knows the name elsewhere.
    Conferir<TCFe>(
        kVenda,
        {
            // Equal forms.
            {"aspas simples", R"(nItem="1")", "nItem='1'"},
            {"referências", "<xNome>Loja</xNome>", "<xNome>&#76;oj&#x61;</xNome>"},
            {"referência em atributo", R"(xCampo="c")", R"(xCampo="&#99;")"},
            {"brancos entre elementos", "<ide>", "<ide>\n\t  "},
            {"brancos no atributo", R"(<det nItem="1">)", "<det  nItem = \"1\"\n>"},
            {"comentário entre elementos", "</ide>", "</ide><!-- <emit><xNome>Outra</xNome></emit> -->"},
            {"instrução entre elementos", "<total>", "<total><?decoy <vCFe>99.00</vCFe>?>"},
            {"CDATA como texto", "<vCFe>2.50</vCFe>", "<vCFe><![CDATA[2.50]]></vCFe>"},
            {"sem declaração", R"(<?xml version="1.0" encoding="UTF-8"?>)", ""},
            {"marca de ordem UTF-8", "<?xml", "\xEF\xBB\xBF<?xml"},
            // Decoys.
            {"marcação dentro de CDATA",
             "<xNome>Loja</xNome>",
             "<xNome><![CDATA[Loja</xNome><xNome>Outra]]></xNome>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.Emit.xNome, "Loja</xNome><xNome>Outra"); }},
            {"fechamento dentro de comentário", "<xProd>Pão</xProd>", "<xProd>P<!--</xProd><xProd>x-->ão</xProd>"},
            {"campo dentro de instrução", "<vCFe>2.50</vCFe>", "<vCFe>2.5<?x </vCFe><vCFe>99?>0</vCFe>"},
            {"atributo de outro namespace", R"(<det nItem="1">)", R"(<det x:nItem="7" nItem="1" xmlns:x="urn:x">)"},
            {"chave de outra caixa", R"( Id="CFe)", R"( ID="CFe)",
             "Não encontrei o atributo: Id em <infCFe>, que começa na linha 3"},
            {"valores da assinatura fora do lugar",
             "<SignedInfo>",
             "<SignedInfo><DigestValue>X</DigestValue><Object><Reference URI=\"#X\"/></Object>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.signature.URI + cfe.signature.DigestValue, "#CFe1D"); }},
            {"certificado fora do lugar", "<KeyInfo>",
             "<Object><X509Certificate>X</X509Certificate></Object><KeyInfo>"},
            // A second singleton.
            {"segundo campo", "</vCFe>", "</vCFe><vCFe>9.00</vCFe>", "o elemento <vCFe> aparece outra vez em <total>",
             "<vCFe>9"},
            {"segundo grupo", "</ide>", "</ide><ide><cUF>35</cUF></ide>",
             "o elemento <ide> aparece outra vez em <infCFe>", "<ide><cUF>35</cUF></ide>"},
            {"segundo infCFe", "</infCFe>", "</infCFe><infCFe/>", "o elemento <infCFe> aparece outra vez em <CFe>",
             "<infCFe/>"},
            {"segunda variante", "</ICMS00>", "</ICMS00><ICMS40><Orig>0</Orig><CST>40</CST></ICMS40>",
             "o elemento <ICMS40> está em <ICMS> com <ICMS00>", "<ICMS40>"},
            // Values not of their kind, each refused at its element.
            {"valor que tem um elemento", "<xProd>Pão</xProd>", "<xProd>GASOLINA<b>COMUM</b></xProd>",
             "o elemento <xProd> em <prod> tem elementos dentro", "<xProd>"},
            {"total que não é número", "<vCFe>2.50</vCFe>", "<vCFe>abc</vCFe>",
             "o elemento <vCFe> não tem um valor do seu tipo: \"abc\"", "<vCFe>"},
            {"total vazio", "<vCFe>2.50</vCFe>", "<vCFe></vCFe>",
             "o elemento <vCFe> não tem um valor do seu tipo: está vazio", "<vCFe>"},
            {"total com vírgula", "<vCFe>2.50</vCFe>", "<vCFe>2,50</vCFe>",
             "o elemento <vCFe> não tem um valor do seu tipo: \"2,50\" não é um número", "<vCFe>"},
            {"item com expoente", "<vItem>2.50</vItem>", "<vItem>2.5E0</vItem>",
             "o elemento <vItem> não tem um valor do seu tipo: \"2.5E0\"", "<vItem>"},
            {"número que não é número", "<nCFe>004566</nCFe>", "<nCFe>abc</nCFe>",
             "o elemento <nCFe> não tem um valor do seu tipo: \"abc\" não é um número inteiro", "<nCFe>"},
            {"código fora da tabela", "<indRegra>A</indRegra>", "<indRegra>Z</indRegra>",
             "o elemento <indRegra> tem o código \"Z\"", "<indRegra>"},
            {"texto longo demais", "<xProd>Pão</xProd>", "<xProd>" + QByteArray(118, 'P') + "ÃO&#x1F600;</xProd>",
             "o elemento <xProd> não tem um valor do seu tipo: o valor tem 121 caracteres, e o máximo é 120",
             "<xProd>"},
            {"texto do tamanho do leiaute",
             "<xProd>Pão</xProd>",
             "<xProd>" + QByteArray(117, 'P') + "ÃO&#x1F600;</xProd>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.Det.at(0).Prod.xProd, QString(117, 'P') + "ÃO😀"); }},
            // Nested names.
            {"campo do total no grupo do ICMS", "<ICMSTot>", "<ICMSTot><vCFe>9.00</vCFe>",
             "o elemento <vCFe> não é nenhum dos que o leiaute tem em <ICMSTot>", "<vCFe>"},
            {"item dentro do produto", "</prod>", "<det nItem=\"2\"/></prod>",
             "o elemento <det> não é nenhum dos que o leiaute tem em <prod>", "<det"},
            {"pagamento dentro do pagamento", "<MP><cMP>", "<MP><MP/><cMP>",
             "o elemento <MP> não é nenhum dos que o leiaute tem em <MP>", "<MP/>"},
            {"campo do item no documento", "<dest>", "<xProd>Outro</xProd><dest>",
             "o elemento <xProd> não é nenhum dos que o leiaute tem em <infCFe>", "<xProd>"},
            {"assinatura dentro do documento", "<dest>", "<Signature/><dest>",
             "o elemento <Signature> não é nenhum dos que o leiaute tem em <infCFe>", "<Signature/>"},
            // Case and namespace.
            {"campo em outra caixa", "<vCFe>2.50</vCFe>", "<VCFe>2.50</VCFe>",
             "o elemento <VCFe> em <total> não é o <vCFe> que o leiaute tem ali", "<VCFe>"},
            {"raiz em outra caixa",
             "<CFe>",
             "<cfe>",
             "o documento é <cfe>, e não <CFe>",
             "<cfe>",
             {},
             "</CFe>",
             "</cfe>"},
            {"grupo de outro namespace", "<emit>", R"(<emit xmlns="urn:outro">)",
             R"(o elemento <emit> é do namespace "urn:outro", e não de namespace algum)", "<emit"},
            {"raiz de um namespace", "<CFe>", R"(<CFe xmlns="urn:sat">)",
             R"(o elemento <CFe> é do namespace "urn:sat")", "<CFe"},
            {"campo sob um prefixo", "<xNome>Loja</xNome>", R"(<x:xNome xmlns:x="urn:x">Loja</x:xNome>)",
             R"(o elemento <xNome> é do namespace "urn:x")", "<x:xNome"},
            {"assinatura sem namespace", R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#">)", "<Signature>",
             "a assinatura (<Signature>) não é do namespace das assinaturas", "<Signature>"},
            {"elemento da assinatura de outro namespace", "<SignedInfo>",
             R"(<SignedInfo xmlns="http://www.portalfiscal.inf.br/nfe">)",
             R"(o elemento <SignedInfo> é do namespace "http://www.portalfiscal.inf.br/nfe", e não do namespace )"
             R"("http://www.w3.org/2000/09/xmldsig#" da assinatura em que está)",
             "<SignedInfo"},
            {"elemento da assinatura sem namespace", "<KeyInfo>", R"(<KeyInfo xmlns="">)",
             R"(o elemento <KeyInfo> não é de namespace algum, e não do namespace "http://www.w3.org/2000/09/xmldsig#")",
             "<KeyInfo"},
            {"assinatura antes do documento", "<infCFe ",
             R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"/><infCFe )",
             "a assinatura (<Signature>) não é o último elemento de <CFe>", "<Signature"},
            {"número de item que não é número", R"(<det nItem="1">)", R"(<det nItem="x">)",
             "o atributo nItem do elemento <det> não tem um valor do seu tipo", "<det"},
            {"data que não é data", "<dEmi>20240315</dEmi>", "<dEmi>2024xx15</dEmi>",
             "o elemento <dEmi> não tem um valor do seu tipo", "<dEmi>"},
            {"código fora da tabela", "<cMP>01</cMP>", "<cMP>77</cMP>", R"(o elemento <cMP> tem o código "77")",
             "<cMP>"},
            // Encodings and the declaration.
            {"DOCTYPE", "<CFe>", "<!DOCTYPE CFe [<!ENTITY e \"x\">]><CFe>",
             "Linha 2, coluna 1: a declaração DOCTYPE não é permitida"},
            {"declaração depois de um comentário", "<?xml", "<!-- x --><?xml", "Linha 1, coluna"},
            {"letra de outra codificação", "Pão", "P\xE3o",
             R"(Linha 11, coluna 46: o byte 0xE3 não é da codificação "UTF-8" que o XML declara)"},
            {"acento em US-ASCII", "UTF-8", "US-ASCII",
             R"(Linha 11, coluna 46: o byte 0xC3 não é da codificação "US-ASCII" que o XML declara)"},
        });

    // The same document in another encoding that it declares.
    TCFe utf8, emLatin1;
    utf8.SetXMLString(kVenda);
    emLatin1.SetXMLString(latin1(kVenda));
    // Checked by its value, because the comparison below would also hold if both readings got the
    // letter wrong in the same way.
    EXPECT_EQ(emLatin1.Det.at(0).Prod.xProd, "Pão");
    EXPECT_EQ(Escrito(emLatin1), Escrito(utf8));
}

// A code can exist and still be refused where it stands: CST 40 is read in the ICMS40 group but
// not in ICMS00, and COFINSNT takes 06 but not 01. Each refusal goes through Conferir, which also
// checks that the object still writes the original document.
TEST(LeituraDoCFe, EachValueIsHeldToItsElementsTypeAndARefusalKeepsTheDocument)
{
    // Builds the beginning shared by the refusals of a value's type: for vCFe it gives "o elemento
    // <vCFe> não tem um valor do seu tipo". What the message says after that, such as the
    // offending value, is left unchecked by these cases.
    const auto tipo = [](const char* elemento) {
        // The motivo of a case is a bare pointer, so the text has to outlive the call that builds
        // it.
        static std::vector<std::string> motivos;
        motivos.push_back(std::string("o elemento <") + elemento + "> não tem um valor do seu tipo");
        return motivos.back().c_str();
    };
    // Has to match the group in kVenda byte for byte, because the cases use it as the text to
    // replace. A change to that group in the sale has to be repeated here.
    const QByteArray icms00 = "<ICMS00><Orig>0</Orig><CST>00</CST><pICMS>18.00</pICMS><vICMS>0.45</vICMS></ICMS00>";
    // The cases with ICMSSN102 turn this 3 into 1 together with the group, so that the tax regime
    // of emit goes with a group that has a CSOSN.
    const QByteArray simples = "<cRegTrib>3</cRegTrib>";
    // Exactly 120 characters but 121 bytes in UTF-8, so its acceptance shows that the limit is not
    // in bytes. One more P in front makes the 121 characters that are refused.
    const QString longo = QString(119, 'P') + "Ã";
    // For vCFe, 1234567890123.50 is accepted with thirteen digits before the point, and
    // 12345678901234.00 is refused with fourteen. The former also shows that reading does not
    // compare the total with the items, which still add up to 2.50. In the leap-year case the Id
    // changes from 2403 to 2402, which lowers the weighted sum of its digits from 672 to 665; the
    // remainder by 11 goes from 1 to 5, so the check digit goes from 0 to 6, both in the Id and in
    // cDV.
    Conferir<TCFe>(
        kVenda,
        {
            // Money: no sign, no zero to the left, two decimals, twelve digits before the point.
            {"total negativo", "<vCFe>2.50</vCFe>", "<vCFe>-202.24</vCFe>", tipo("vCFe"), "<vCFe>"},
            {"total com sinal", "<vCFe>2.50</vCFe>", "<vCFe>+2.50</vCFe>", tipo("vCFe"), "<vCFe>"},
            {"total de três casas", "<vCFe>2.50</vCFe>", "<vCFe>2.505</vCFe>", tipo("vCFe"), "<vCFe>"},
            {"total com zero à esquerda", "<vCFe>2.50</vCFe>", "<vCFe>02.50</vCFe>", tipo("vCFe"), "<vCFe>"},
            {"total de catorze algarismos", "<vCFe>2.50</vCFe>", "<vCFe>12345678901234.00</vCFe>", tipo("vCFe"),
             "<vCFe>"},
            {"pago negativo", "<vMP>5.00</vMP>", "<vMP>-5.00</vMP>", tipo("vMP"), "<vMP>"},
            {"quantidade de cinco casas", "<qCom>1.0000</qCom>", "<qCom>1.00005</qCom>", tipo("qCom"), "<qCom>"},
            // Of 15 digits, two of them decimals.
            {"total de treze algarismos",
             "<vCFe>2.50</vCFe>",
             "<vCFe>1234567890123.50</vCFe>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.Total.vCFe, Currency(1234567890123.5)); }},
            // Required texts, of their lengths, without outer blanks, counted in characters.
            {"descrição vazia", "<xProd>Pão</xProd>", "<xProd></xProd>", tipo("xProd"), "<xProd>"},
            {"descrição de brancos", "<xProd>Pão</xProd>", "<xProd>   </xProd>", tipo("xProd"), "<xProd>"},
            {"descrição com branco à frente", "<xProd>Pão</xProd>", "<xProd> Pão</xProd>", tipo("xProd"), "<xProd>"},
            {"descrição de 121 letras", "<xProd>Pão</xProd>", "<xProd>P" + longo.toUtf8() + "</xProd>", tipo("xProd"),
             "<xProd>"},
            {"descrição de 120 letras",
             "<xProd>Pão</xProd>",
             "<xProd>" + longo.toUtf8() + "</xProd>",
             nullptr,
             {},
             [&](const TCFe& cfe) { EXPECT_EQ(cfe.Det[0].Prod.xProd, longo); }},
            {"descrição por referências",
             "<xProd>Pão</xProd>",
             "<xProd>P&#xE3;o &amp; Cia</xProd>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.Det[0].Prod.xProd, "Pão & Cia"); }},
            {"descrição em CDATA",
             "<xProd>Pão</xProd>",
             "<xProd><![CDATA[Pão <Cia>]]></xProd>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.Det[0].Prod.xProd, "Pão <Cia>"); }},
            // Codes of the layout's group, not only of their table.
            {"modelo da NFC-e", "<mod>59</mod>", "<mod>65</mod>", tipo("mod"), "<mod>"},
            {"UF fora do IBGE", "<cUF>35</cUF>", "<cUF>99</cUF>", tipo("cUF"), "<cUF>"},
            {"série de oito algarismos", "<nserieSAT>900004019</nserieSAT>", "<nserieSAT>90004019</nserieSAT>",
             tipo("nserieSAT"), "<nserieSAT>"},
            {"ICMS40 com CST 00", icms00, "<ICMS40><Orig>0</Orig><CST>00</CST></ICMS40>", tipo("CST"), "<CST>"},
            {"ICMS00 com CST 40", "<CST>00</CST>", "<CST>40</CST>", tipo("CST"), "<CST>"},
            {"origem fora da tabela", "<Orig>0</Orig>", "<Orig>9</Orig>", "o elemento <Orig>", "<Orig>"},
            {"PISAliq com CST 03", "<CST>01</CST>", "<CST>03</CST>", tipo("CST"), "<CST>"},
            {"COFINSNT com CST 01", "<COFINSNT><CST>06</CST>", "<COFINSNT><CST>01</CST>", tipo("CST"), "<CST>"},
            {"ICMSSN102 com CSOSN 101",
             icms00,
             "<ICMSSN102><Orig>0</Orig><CSOSN>101</CSOSN></ICMSSN102>",
             tipo("CSOSN"),
             "<CSOSN>",
             {},
             simples,
             "<cRegTrib>1</cRegTrib>"},
            {"ICMSSN102 com CSOSN 400",
             simples,
             "<cRegTrib>1</cRegTrib>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.Det[0].Imposto.ICMS.CSOSN, csosn400); },
             icms00,
             "<ICMSSN102><Orig>0</Orig><CSOSN>400</CSOSN></ICMSSN102>"},
            // Identities with their check digits.
            {"CNPJ de treze algarismos", "<CNPJ>11222333000181</CNPJ>", "<CNPJ>1122233300018</CNPJ>", tipo("CNPJ"),
             "<CNPJ>"},
            {"CNPJ de dígito errado", "<CNPJ>11222333000181</CNPJ>", "<CNPJ>11222333000182</CNPJ>", tipo("CNPJ"),
             "<CNPJ>"},
            {"CPF de dígito errado", "<CPF>12345678909</CPF>", "<CPF>12345678908</CPF>", tipo("CPF"), "<CPF>"},
            // Moments of their types.
            {"29 de fevereiro de ano comum", "<dEmi>20240315</dEmi>", "<dEmi>20230229</dEmi>", "o elemento <dEmi>",
             "<dEmi>"},
            {"24 horas", "<hEmi>103000</hEmi>", "<hEmi>240000</hEmi>", "o elemento <hEmi>", "<hEmi>"},
            {"data com hora", "<dEmi>20240315</dEmi>", "<dEmi>20240315T10</dEmi>", "o elemento <dEmi>", "<dEmi>"},
            // With the key of that month.
            {"29 de fevereiro de ano bissexto",
             "<dEmi>20240315</dEmi><hEmi>103000</hEmi><cDV>0</cDV>",
             "<dEmi>20240229</dEmi><hEmi>103000</hEmi><cDV>6</cDV>",
             nullptr,
             {},
             [](const TCFe& cfe) { EXPECT_EQ(cfe.ide.dEmi, QDate(2024, 2, 29)); },
             "CFe35240311222333000181599000040190045661234560",
             "CFe35240211222333000181599000040190045661234566"},
        });
    // The cancellation has a layout of its own, yet its values are held to the same kinds of type.
    // The xNome written as an empty tag is refused as an empty text would be, and the refusal
    // points at that tag.
    Conferir<TCFeCanc>(kCancelamento,
                       {
                           {"total negativo", "<vCFe>2.40</vCFe>", "<vCFe>-2.40</vCFe>", tipo("vCFe"), "<vCFe>"},
                           {"modelo da NFC-e", "<mod>59</mod>", "<mod>65</mod>", tipo("mod"), "<mod>"},
                           {"razão social vazia", "<xNome>Loja</xNome>", "<xNome/>", tipo("xNome"), "<xNome/>"},
                           {"data da venda de ano comum", "<dEmi>20240315</dEmi>", "<dEmi>20230229</dEmi>",
                            "o elemento <dEmi>", "<dEmi>"},
                       });
}

// Elements are judged by the cancellation's layout, not by the sale's: cRegTrib, which the sale
// has in its emit, is refused in the emit of this document. A whole sale is refused at its root.
TEST(LeituraDoCFe, TheCancellationIsReadByItsOwnLayout)
{
    // In the case of the comment, the chCanc lies in a comment before dEmi and must not replace
    // the real attribute. The case that writes chCanc twice is refused as XML that is not well
    // formed, so it expects a line and column and no element.
    Conferir<TCFeCanc>(
        kCancelamento,
        {
            {"a data da venda é a do próprio infCFe",
             "<dEmi>20240315</dEmi><hEmi>103000</hEmi>",
             "",
             nullptr,
             {},
             [](const TCFeCanc& cancelamento) {
                 // With the sale's date removed from infCFe, the field has to stay without a date.
                 // The other dEmi of the document, in ide, must not fill it just because it has
                 // the same name.
                 EXPECT_FALSE(cancelamento.infCFe.dEmi.isValid());
                 // The cancellation's own date, one day after the sale's 15 March, is still read
                 // from its group.
                 EXPECT_EQ(cancelamento.ide.dEmi, QDate(2024, 3, 16));
             }},
            {"aspas simples e referências", R"(chCanc="CFe35240311222333000181599000040190045661234560")",
             "chCanc='&#67;Fe35240311222333000181599000040190045661234560'"},
            {"comentário com a chave", "<dEmi>", "<!-- chCanc=\"CFe1\" --><dEmi>"},
            {"atributo repetido", R"( chCanc=)", R"( chCanc="CFe1" chCanc=)", "Linha 3, coluna"},
            {"campo da venda no emitente", "<IE>", "<cRegTrib>3</cRegTrib><IE>",
             "o elemento <cRegTrib> não é nenhum dos que o leiaute tem em <emit>", "<cRegTrib>"},
            {"segundo total", "</total>", "</total><total/>", "o elemento <total> aparece outra vez em <infCFe>",
             "<total/>"},
            {"total de outro namespace", "<total>", R"(<total xmlns="urn:x">)",
             R"(o elemento <total> é do namespace "urn:x")", "<total"},
            {"venda no lugar do cancelamento",
             "<CFeCanc>",
             "<CFe>",
             "o documento é <CFe>, e não <CFeCanc>",
             "<CFe>",
             {},
             "</CFeCanc>",
             "</CFe>"},
        });
}

// Unlike the descriptions of the sale, which are refused with a blank in front, the texts here
// keep their outer blanks: an SSID with a line feed before it is read with that line feed.
TEST(LeituraDoCFe, TheNetworkSettingsAreReadByTheirLayout)
{
    // Markup in codigo counts by how it is written: inside CDATA it is the value itself, while a
    // real senha element is refused at its own place, not at that of codigo. A closing tag of
    // codigo inside a comment does not end the value, which goes on after the comment and still
    // gives a&b. A tipoInter that is only in a comment counts as missing, and the message then
    // points at config, since the element has no place of its own.
    Conferir<TRede>(
        kRede,
        {
            {"credencial em CDATA", "<codigo>a&amp;b</codigo>", "<codigo><![CDATA[a&b]]></codigo>"},
            {"credencial com comentário", "<codigo>a&amp;b</codigo>", "<codigo>a<!-- </codigo> -->&#38;b</codigo>"},
            {"credencial com marcação em CDATA",
             "<codigo>a&amp;b</codigo>",
             "<codigo><![CDATA[<x/>]]></codigo>",
             nullptr,
             {},
             [](const TRede& rede) { EXPECT_EQ(rede.codigo, "<x/>"); }},
            {"brancos que contam",
             "<SSID> Loja </SSID>",
             "<SSID>\n Loja </SSID>",
             nullptr,
             {},
             [](const TRede& rede) { EXPECT_EQ(rede.SSID, "\n Loja "); }},
            {"elemento na credencial", "<codigo>a&amp;b", "<codigo>a<senha>x</senha>",
             "o elemento <senha> não é nenhum dos que o leiaute tem em <codigo>", "<senha>"},
            {"segunda credencial", "</codigo>", "</codigo><codigo>c</codigo>",
             "o elemento <codigo> aparece outra vez em <config>", "<codigo>c"},
            {"segundo campo", "</tipoLan>", "</tipoLan><tipoLan>DHCP</tipoLan>",
             "o elemento <tipoLan> aparece outra vez em <config>", "<tipoLan>DHCP"},
            {"código fora da tabela", "<tipoLan>IPFIX", "<tipoLan>XYZ", R"(o elemento <tipoLan> tem o código "XYZ")",
             "<tipoLan>XYZ"},
            {"campo em outra caixa", "<proxy>0</proxy>", "<PROXY>0</PROXY>",
             "o elemento <PROXY> em <config> não é o <proxy> que o leiaute tem ali", "<PROXY>"},
            {"raiz de um namespace", "<config>", R"(<config xmlns="urn:x">)",
             R"(o elemento <config> é do namespace "urn:x", e não de namespace algum)", "<config"},
            {"instrução com um campo", "<proxy>", "<?x <proxy>1</proxy>?><proxy>"},
            {"interface só num comentário", "<tipoInter>WIFI</tipoInter>", "<!--<tipoInter>WIFI</tipoInter>-->",
             "O XML não tem o grupo obrigatório <tipoInter> em <config>, que começa na linha 2, coluna 1"},
        });
}

} // namespace
} // namespace velvora::sat
