/*
 * Checks the XML and TXT generator at two levels. The Gerador tests call the field and group
 * writers directly, then compare the accumulated text and the list of alerts, since a bad value is
 * still written and only reported. The Leiaute test passes a single description of an item through
 * a writer and then a reader, so that both directions must agree.
 */
#include "dfe/codigos/tributos.h"
#include "dfe/validadores.h"
#include "dfe/xml/leiaute.h"

#include "base/texto.h"
#include "support/fixtures.h"

namespace velvora::dfe {
namespace {

TEST(Gerador, FormatsAndChecksEachKindOfField)
{
    // Covers several clean-ups at once: outer spaces go, the double space becomes one, accents are
    // dropped, the line break turns into a semicolon, and the markup characters are escaped.
    const QString acentuado = "  Açúcar  & <mel>\r\nfino ";
    // Five bytes in UTF-8 but three characters, so the row with both limits at 3 would give an
    // alert if the accented bytes were counted.
    const QString tresLetras = "ção";
    const QString doze = "12";
    // A row without alertas expects none, and an empty xml means that the field is left out
    // altogether. Zero depends on the type: an optional tcStr writes 0, an optional tcInt writes
    // nothing, and a required tcInt of width 3 writes 000. A single character below the minimum
    // passes silently, while two characters under a minimum of 3 are reported.
    const struct {
        TdfeTipoCampo tipo;
        int minimo, maximo;
        Ocorrencia ocorrencia;
        Valor valor;
        QByteArray xml;
        QString alertas;
    } casos[] = {
        {tcStr, 1, 60, Obrigatorio, acentuado, "<x>Acucar &amp; &lt;mel&gt;;fino</x>"},
        {tcStr, 3, 3, Obrigatorio, tresLetras, "<x>cao</x>"},
        {tcStr, 1, 9, Obrigatorio, "a\x01z", "<x>a z</x>"},
        {tcStr, 1, 5, Obrigatorio, " ", "<x/>", "Nenhum valor informado"},
        {tcStr, 0, 5, Obrigatorio, "", "<x/>"},
        {tcStr, 1, 5, Opcional, "", ""},
        {tcStr, 3, 5, Opcional, "a", "<x>a</x>"},
        {tcStr, 3, 5, Opcional, "ab", "<x>ab</x>", "Tamanho menor que o mínimo permitido [ab]"},
        {tcStr, 1, 2, Opcional, "abc", "<x>abc</x>", "Tamanho maior que o máximo permitido [abc]"},
        {tcStr, 1, 2, Opcional, 0, "<x>0</x>"},
        {tcStr, 2, 2, Obrigatorio, cstICMSSN, "<x>SN</x>"},
        {tcInt, 3, 3, Obrigatorio, 0, "<x>000</x>"},
        {tcInt, 3, 3, Opcional, 0, ""},
        {tcInt, 3, 3, Opcional, doze, "<x>012</x>"},
        // A text that is no number is written as it is, and said to be wrong, never as a 0.
        {tcInt, 1, 3, Obrigatorio, "abc", "<x>abc</x>", "Conteúdo inválido"},
        {tcDe2, 1, 15, Opcional, "1x", "<x>1x</x>", "Conteúdo inválido"},
        {tcEsp, 1, 5, Obrigatorio, "1a", "<x>1a</x>", "Conteúdo inválido"},
        {tcEsp, 1, 5, Opcional, "", ""},
        {tcDe2, 5, 5, Obrigatorio, 5, "<x>005.00</x>"},
        {tcDe2, 1, 15, Obrigatorio, 0.1 + 0.2, "<x>0.30</x>"},
        {tcDe2, 1, 15, Opcional, Currency(), ""},
        {tcDe2, 1, 15, Opcional, 2.675, "<x>2.68</x>", "Numero máximo de casas decimais permitidas 2"},
        {tcDe2, 1, 15, Opcional, Currency(1.2345), "<x>1.23</x>", "Numero máximo de casas decimais permitidas 2"},
        {tcDe2, 1, 15, Opcional, Decimal(125, -2), "<x>1.25</x>"},
        {tcDe4, 1, 15, Opcional, Currency(-1.5), "<x>-1.5000</x>"},
        {tcDe10, 1, 21, Opcional, 3.459, "<x>3.4590000000</x>"},
        {tcDat, 10, 10, Opcional, QDate(2017, 3, 9), "<x>2017-03-09</x>"},
        {tcDat, 10, 10, Opcional, QDate(), ""},
        {tcDatCFe, 8, 8, Opcional, QDate(2017, 3, 9), "<x>20170309</x>"},
        {tcDatVcto, 10, 10, Opcional, QDate(2017, 3, 9), "<x>09/03/2017</x>"},
        {tcDatHor, 19, 19, Opcional, QDateTime({2017, 3, 9}, {1, 2, 3}), "<x>2017-03-09T01:02:03</x>"},
        {tcHorCFe, 6, 6, Opcional, QTime(1, 2, 3), "<x>010203</x>"},
        {tcHor, 8, 8, Opcional, QTime(0, 0), ""},
    };
    for (const auto& caso : casos) {
        // The pointer difference is the row's index from 0, which identifies a failing row.
        SCOPED_TRACE(&caso - casos);
        TGerador gerador({.FormatoAlerta = "%MSG%"});
        gerador.wCampo(caso.tipo, "A1", "x ", caso.minimo, caso.maximo, caso.ocorrencia, caso.valor);
        EXPECT_EQ(gerador.ArquivoFormatoXML, caso.xml);
        EXPECT_EQ(gerador.ListaDeAlertas.join('|'), caso.alertas);
    }
}

TEST(Gerador, ChoosesBetweenCnpjAndCpf)
{
    // Length picks the tag: 191 is padded to eleven digits and becomes a CPF, while twelve
    // unpadded digits go out as a CNPJ with two alerts. 52998224724 has a wrong last check digit
    // (5 would match), so it is written but reported.
    const struct {
        QString numero;
        Ocorrencia ocorrencia;
        Zeros zeros;
        QByteArray xml;
        QString tagsComAlerta;
    } casos[] = {
        {"11.222.333/0001-81", Obrigatorio, Zeros::Preencher, "<CNPJ>11222333000181</CNPJ>"},
        {"191", Obrigatorio, Zeros::Preencher, "<CPF>00000000191</CPF>"},
        {"52998224724", Obrigatorio, Zeros::Preencher, "<CPF>52998224724</CPF>", "CPF"},
        {"", Opcional, Zeros::Preencher, ""},
        {"", Obrigatorio, Zeros::NaoPreencher, "<CNPJ/>"},
        {"112223330001", Opcional, Zeros::NaoPreencher, "<CNPJ>112223330001</CNPJ>", "CNPJ|CNPJ-CPF"},
    };
    for (const auto& caso : casos) {
        TGerador gerador({.FormatoAlerta = "%TAG%"});
        gerador.wCampoCNPJCPF("A", "B", caso.numero, caso.ocorrencia, caso.zeros);
        EXPECT_EQ(gerador.ArquivoFormatoXML, caso.xml);
        EXPECT_EQ(gerador.ListaDeAlertas.join('|'), caso.tagsComAlerta) << caso.numero;
    }
}

TEST(Gerador, HonoursItsOptionsAndShowsTheOpenGroupsInAlerts)
{
    TGerador gerador({.IdentarXML = true,
                      .TamanhoIdentacao = 1,
                      .RetirarAcentos = false,
                      .SuprimirDecimais = true,
                      .TagVaziaNoFormatoResumido = false});
    // Only the NFSe variants take this prefix: b and v come out as n:b and n:v, while a and t stay
    // bare.
    gerador.Prefixo = "n:";
    // Keeps the still open raiz group out of the path shown in alerts, which therefore starts at
    // n:b.
    gerador.IgnorarTagNivel = "|raiz xmlns|";
    gerador.wGrupo(R"(raiz xmlns="u")");
    gerador.wGrupo(R"(a n="1")");
    gerador.wGrupo("/a");
    gerador.wGrupoNFSe("b");
    gerador.wCampoNFSe(tcDe2, "B1", "v", 1, 5, Obrigatorio, 7.0);
    gerador.wCampo(tcStr, "B2", "t", 1, 5, Obrigatorio, "Pão");
    gerador.wCampo(tcStr, "B3", "u", 1, 5, Obrigatorio, "", "Unidade");
    gerador.wGrupoNFSe("/b");

    EXPECT_EQ(gerador.ArquivoFormatoXML, QByteArray("<raiz xmlns=\"u\">\r\n <a n=\"1\">\r\n </a>\r\n <n:b>\r\n"
                                                    "  <n:v>7</n:v>\r\n  <t>Pão</t>\r\n  <u></u>\r\n </n:b>\r\n"));
    EXPECT_EQ(gerador.ListaDeAlertas.join('|'), "TAG:<n:b> ID:B3/u(Unidade) - Nenhum valor informado.");
}

struct Item {
    QString xCampo, xProd, fone;
    Currency vProd;
    TdfeCSOSNIcms CSOSN = csosnVazio;
    int cMun = 0;
    QString obs;

    // Compares every member, so a field that is written but not read back fails the round trip.
    bool operator==(const Item&) const = default;
};

void Descrever(const Leiaute& xml, std::vector<Item>& itens)
{
    xml.Lista("det", "H01", itens,
              [&](Item& item) {
                  xml.Atributo("xCampo", item.xCampo);
                  xml.Grupo("prod", "I01", [&] {
                      xml.Campo(tcStr, "I02", "xProd", 1, 60, Obrigatorio, item.xProd);
                      // Only the digits are written, so "(11) 22" comes back as "1122" and the
                      // original punctuation is lost.
                      xml.Campo(tcStr, "I03", "fone", 1, 14, Opcional, EscritoComo(item.fone, SomenteNumeros));
                      xml.Campo(tcDe2, "I04", "vProd", 1, 15, Opcional, item.vProd);
                      // When reading, this condition sees an item still at csosnVazio, yet the
                      // second item's 102 must come back; the condition therefore limits writing
                      // only.
                      xml.Se(item.CSOSN != csosnVazio).Campo(tcStr, "I05", "CSOSN", 3, 3, Obrigatorio, item.CSOSN);
                      xml.Campo(tcInt, "I06", "cMun", 7, 7, Obrigatorio, item.cMun).Exigir(ValidarMunicipio);
                  });
                  xml.Campo(tcStr, "H02", Ou("obs", "xObs"), 1, 60, Opcional, item.obs);
              })
        .NoMaximo(1);
}

TEST(Leiaute, OneDescriptionWritesChecksReadsAndFillsTheTxtForm)
{
    // The second item breaks two rules on purpose: it exceeds the maximum of one det, and its cMun
    // 3550309 fails ValidarMunicipio. Both problems are reported and the item is still written.
    std::vector<Item> itens{{"a\"&", "x|y &lt;", "(11) 22", Currency(1.5), csosnVazio, 3550308, "fim"},
                            {"b", "z", "", 0, csosn102, 3550309, ""}};
    TGerador gerador({.FormatoAlerta = "%TAGNIVEL% %ID% %MSG%"});
    // Columns are matched to fields by name without regard to case. The NUNCA record has no
    // matching field, so it must not appear in the output.
    gerador.LayoutArquivoTXT =
        LeiauteTxt({"<H01> A|^ID^", "<H01> H|XCAMPO¨|OBS¨", "<I01> I01A|XPROD¨|VPROD¨|CSOSN¨", "<I01> NUNCA|OUTRO¨"});
    Descrever(Leiaute(gerador), itens);
    // Fills the ^ID^ mark left in each A record, so it has to run before the TXT is compared.
    gerador.gtAjustarRegistros("NFe1");

    EXPECT_THAT(gerador.ListaDeAlertas,
                testing::ElementsAre(R"(<det xCampo="b"><prod> I06 Conteúdo inválido)",
                                     " H01 Número de ocorrências maior que o máximo permitido - Máximo 1"));
    // The bar separates TXT columns, so the one inside x|y becomes a space here, although the XML
    // keeps it.
    EXPECT_EQ(gerador.ArquivoFormatoTXT,
              "A|NFe1\r\nH|a\"&|fim\r\nI01a|x y &lt;|1.50|\r\nA|NFe1\r\nH|b|\r\nI01a|z||102\r\n");
    // Reads the XML with an independent parser. The r element is needed because two det elements
    // side by side have no single root, and concat takes the first node of each set, hence the
    // first item's values.
    EXPECT_EQ(test::Executar("xmllint", {"--xpath", "concat(//det/@xCampo, //xProd)", "-"},
                             "<r>" + gerador.ArquivoFormatoXML + "</r>")
                  .saida.trimmed(),
              "a\"&x|y &lt;");

    // Starts with three items so that reading two must also shrink the list.
    std::vector<Item> lidos(3);
    TLeitor leitor(gerador.ArquivoFormatoXML);
    Descrever(Leiaute(leitor), lidos);
    itens[0].fone = "1122";
    EXPECT_TRUE(lidos == itens);

    // The other tag is read too, and the first where both stand.
    TLeitor outro("<det><xObs>antiga</xObs></det><det><xObs>b</xObs><obs>a</obs></det><det><obs></obs></det>");
    // In the second det xObs stands before obs, yet obs wins: the order given to Ou decides, not
    // the order in the document.
    Descrever(Leiaute(outro), lidos);
    EXPECT_THAT(lidos, testing::ElementsAre(testing::Field(&Item::obs, "antiga"), testing::Field(&Item::obs, "a"),
                                            testing::Field(&Item::obs, "")));
}

TEST(Gerador, AFixedTextEndsAtItsFirstNulAndNeverPastItsArray)
{
    // Three characters without the literal's terminator, and computable at compile time.
    static_assert(TextoFixo("#27").size() == 3);
    // With no terminator in the array, only its size of 3 can stop the scan.
    char semNul[3] = {'a', 'b', 'c'};
    const char nulNoMeio[] = "ab\0cd";
    EXPECT_EQ(TextoFixo(semNul), QByteArrayView("abc"));
    EXPECT_EQ(TextoFixo(nulNoMeio), QByteArrayView("ab"));
}

} // namespace
} // namespace velvora::dfe
