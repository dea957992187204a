/*
 * Checks how XML text becomes groups, fields, typed values and errors. Two ways of reading are
 * covered. Plain text given straight to TLeitor or DocumentoXml is searched tolerantly, without
 * regard to case in field names, and what is not found comes back empty. A document that passed
 * through SepararDocumentos, LerDocumento, DocumentoSemCaixa or RespostaIndexada is searched by
 * its structure, and some mismatches throw instead. TLeitor also keeps state: rExtrai picks the
 * group of a level and later rCampo calls read from it, so the order of those calls matters. The
 * last tests cover the step before, turning received bytes into UTF-8.
 */
#include "dfe/xml/leitor.h"

#include "dfe/xml/documento_xml.h"

#include "dfe/erro.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/resposta_recebida.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/declaracao_xml.h"
#include "dfe/xml/texto_xml.h"
#include "support/fixtures.h"

namespace velvora::dfe {
namespace {

TEST(Leitor, FindsGroupsTolerantly)
{
    const struct {
        // An empty fim means that the closing tag has the same name as inicio. It is given where
        // inicio carries an attribute, since det nItem="1" is closed by a plain det.
        const char *texto, *inicio, *fim;
        int item;
        // Empty when nothing is found, which includes a group that is never closed and a name that
        // differs in case.
        QByteArray achado;
    } casos[] = {
        {"<ICMSTot>1</ICMSTot><ICMS>2</ICMS>", "ICMS", "", 1, "<ICMS>2</ICMS>"},
        {"<a n='1'>x</a><a\nn='2'>y</a>", "a", "", 2, "<a\nn='2'>y</a>"},
        {"<a>x</a>", "a", "", 2, ""},
        {"<a>x</a>", "a", "", 0, "<a>x</a>"},
        {"<A>x</A>", "a", "", 1, ""},
        {"<ns:a>x</ns:a>", "a", "", 1, ""},
        {"<ns:a>x</ns:a>", "ns", "", 1, "<ns:a>x</ns:a>"},
        {"<a Id='1'><a>x</a></a>", "a", "", 1, "<a>x</a>"},
        {R"(<det nItem="1">x</det>)", R"(det nItem="1")", "det", 1, R"(<det nItem="1">x</det>)"},
        {"sobra</b><a>1 < 2</a><c", "a", "", 1, "<a>1 < 2</a>"},
        {"<a>cortado", "a", "", 1, ""},
        {"<a/><!-- <a>velho</a> --><a>novo</a>", "a", "", 1, "<a>novo</a>"},
        {"<r><![CDATA[<a>x</a>]]></r>", "a", "", 1, "<a>x</a>"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TLeitor(caso.texto).rExtrai(1, caso.inicio, caso.fim, caso.item).Xml(), caso.achado) << caso.texto;
}

TEST(Leitor, AMissEmptiesTheGroupAndKeepsTheLevel)
{
    TLeitor leitor("<a><b><v>1</v></b></a><b><v>2</v></b>");
    leitor.rExtrai(1, "a");
    EXPECT_FALSE(leitor.rExtrai(1, "z"));
    // The miss on z leaves no current group, so even a field that stands in both b groups is not
    // found.
    EXPECT_TRUE(leitor.rCampo("v").Vazio());
    leitor.rExtrai(2, "b");
    EXPECT_EQ(leitor.rCampo("v").Inteiro(), 1);
    // Level 1 still holds a after the miss. Its range has one b; the second lies outside it, and
    // finding that one here would mean that the search had gone back to the whole text.
    EXPECT_FALSE(leitor.rExtrai(2, "b", {}, 2));
}

// Starting over for each item would take many minutes at this size.
TEST(Leitor, WalksRepeatedGroupsInOnePassAndCanGoBack)
{
    constexpr int kItens = 200'000;
    QByteArray texto;
    for (int i = 1; i <= kItens; ++i)
        texto += "<i><n>" + QByteArray::number(i) + "</n></i>";
    TLeitor leitor(texto);
    int item = 1;
    while (leitor.rExtrai(1, "i", {}, item) && leitor.rCampo("n").Inteiro() == item)
        ++item;
    // The loop ends at the first group that is missing or whose n is not its position, so this
    // total proves that each one was read in order.
    EXPECT_EQ(item, kItens + 1);
    // Item 7 lies far behind the point that the walk has reached, so a position remembered from it
    // must not be the only place to search from.
    EXPECT_EQ(leitor.rExtrai(1, "i", {}, 7).Campo("n").Inteiro(), 7);
}

// A search goes straight to a name's tags in its range, however the name's tags lie through the text.
TEST(Leitor, FindsAFieldInItsGroupHoweverItsNamesTagsLie)
{
    QByteArray texto = QByteArray("<a>antes</a>").repeated(3000);
    // Groups 3, 10, 17 and so on to 59 have no a. A search that left its range would return the
    // neighbour's number there, such as 4 for group 3, and "depois" for 59, the last group.
    for (int i = 0; i < 60; ++i)
        texto += i % 7 == 3 ? QByteArray("<i><b/></i>") : "<i><a>" + QByteArray::number(i) + "</a></i>";
    texto += QByteArray("<a>depois</a>").repeated(500);
    const DocumentoXml documento(texto);
    const std::vector<Trecho> itens = documento.Tudo().Grupos("i");
    ASSERT_EQ(itens.size(), 60U);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(itens[size_t(i)].Campo("a").Texto(), i % 7 == 3 ? "" : QString::number(i)) << i;
}

TEST(Leitor, ReadsFieldsAndAttributes)
{
    const TLeitor leitor("<x v='1'/><inf v = \"2&amp;\"><XNOME> P&atilde;o &amp;lt; &#x41;&#66;&#39; &foo; </xnome>"
                         "<a n='1'>oculto</a><cep>01.310-100</cep><nsu>000123456789012</nsu><ansi>\xE7\xE3o</ansi>"
                         "<v1>10,5</v1><v2>abc</v2><v3>-3.12345678</v3><v4>nan</v4><CNPJ></CNPJ><CPF>191</CPF>"
                         "<dh>2017-11-30T10:20:30-02:00</dh><ruim>2017-02-30</ruim><d>20171130</d></inf>");
    // Decoding is done once: the escaped ampersand before lt; gives the text &lt; and not a
    // bracket, and an unknown entity stays as written. The tags differ in case from the name asked
    // for and from each other.
    EXPECT_EQ(leitor.rCampo("xNome").Texto(), "Pão &lt; AB' &foo;");
    EXPECT_EQ(leitor.rCampo("ansi").Texto(), "ção");
    EXPECT_EQ(leitor.rCampo("a").Texto(), "oculto");
    // The second name confines the search to cep, and the CPF of this text stands elsewhere.
    EXPECT_TRUE(leitor.rCampo("CPF", "cep").Vazio());
    EXPECT_EQ(leitor.rCampoCNPJCPF(), "191");
    EXPECT_THROW(leitor.rCampo("cep").Inteiro(), EVEVaDFeErro);
    EXPECT_EQ(leitor.rCampo("nsu").Longo(), 123456789012);
    // A decimal is written with the point, unless the reader asks for the comma that its layout writes.
    EXPECT_THROW(leitor.rCampo("v1").Moeda(), EVEVaDFeErro);
    EXPECT_EQ(leitor.rCampo("v1").Moeda(','), Currency(10.5));
    EXPECT_EQ(leitor.rCampo("v1").Real(','), 10.5);
    EXPECT_THROW(leitor.rCampo("v2").Moeda(), EVEVaDFeErro);
    // Moeda keeps four decimals and rounds: -3.12345678 becomes -3.1235, where cutting would give
    // -3.1234. Real keeps them all.
    EXPECT_EQ(leitor.rCampo("v3").Moeda(), Currency(-3.1235));
    EXPECT_EQ(leitor.rCampo("v3").Real(), -3.12345678);
    EXPECT_THROW(leitor.rCampo("v4").Real(), EVEVaDFeErro);
    EXPECT_EQ(leitor.rCampo("dh").DataHora(), QDateTime({2017, 11, 30}, {10, 20, 30}, Qt::OffsetFromUTC, -7200));
    EXPECT_EQ(leitor.rCampo("d").Data(tcDatCFe), QDate(2017, 11, 30));
    EXPECT_FALSE(leitor.rCampo("ausente").DataHora().isValid());
    EXPECT_THROW(leitor.rCampo("ruim").Data(), EVEVaDFeErro);
    EXPECT_EQ(leitor.rAtributo("v="), "1");
    EXPECT_EQ(leitor.rAtributo("v", "inf"), "2&");
    EXPECT_EQ(leitor.rAtributo("Id="), "");
}

// Each kind takes its layout's form and no other; an absent element is the empty value, an empty one holds no number.
TEST(Leitor, EachKindReadsItsOwnFormAndRefusesAnyOther)
{
    const auto conteudo = [](const QByteArray& texto) {
        // Conteudo is returned out of this lambda, so the documents are held for the rest of the
        // run. The vector stores pointers, so its growth does not move a document already read
        // from.
        static std::vector<std::unique_ptr<DocumentoXml>> documentos;
        documentos.push_back(std::make_unique<DocumentoXml>("<v>" + texto + "</v>"));
        return documentos.back()->Tudo().Campo("v");
    };
    const struct {
        QByteArray texto;
        std::optional<double> decimal; ///< Moeda, Real and Exato; nothing when refused
        std::optional<qint64> inteiro; ///< Inteiro and Longo
    } casos[] = {
        {"1234.56", 1234.56, {}},
        {"-0.5", -0.5, {}},
        {"000120", 120, 120},
        {" 7 ", 7, 7},
        {"-3", -3, -3},
        {"abc", {}, {}},
        {"", {}, {}},
        {"1,000", {}, {}},
        {"1,000.00", {}, {}},
        {"180,00", {}, {}},
        {"1.3E2", {}, {}},
        {"2E0", {}, {}},
        {".5", {}, {}},
        {"5.", {}, {}},
        {"1.2.3", {}, {}},
        {"+1", {}, {}},
        {"x520", {}, {}},
        {"1 000", {}, {}},
        {"R$ 10.00", {}, {}},
        {"nan", {}, {}},
        {"&#49;2.5", 12.5, {}},
        {"<![CDATA[42]]>", 42, 42},
    };
    // Content is decoded before its form is checked: &#49; is the digit 1, so the row with it
    // reads as 12.5.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        const Conteudo valor = conteudo(caso.texto);
        if (caso.decimal) {
            EXPECT_EQ(valor.Moeda(), Currency(*caso.decimal));
            EXPECT_EQ(valor.Real(), *caso.decimal);
            EXPECT_EQ(valor.Numero(), caso.decimal);
        } else {
            EXPECT_THROW(valor.Moeda(), EVEVaDFeErro);
            EXPECT_THROW(valor.Real(), EVEVaDFeErro);
            EXPECT_THROW(valor.Exato(), EVEVaDFeErro);
            EXPECT_EQ(valor.Numero(), std::nullopt);
        }
        // This runs for decimals as well, so 1234.56 must make Inteiro throw and not be cut to
        // 1234.
        if (caso.inteiro)
            EXPECT_EQ(valor.Longo(), *caso.inteiro);
        else
            EXPECT_THROW(valor.Inteiro(), EVEVaDFeErro);
    }
    // A layout that writes the comma takes it, and nothing else.
    EXPECT_EQ(conteudo("1234,56").Moeda(','), Currency(1234.56));
    EXPECT_THROW(conteudo("1234.56").Moeda(','), EVEVaDFeErro);
    EXPECT_THROW(conteudo("1.234,56").Moeda(','), EVEVaDFeErro);
    EXPECT_EQ(Conteudo().Moeda(), 0);
    EXPECT_EQ(Conteudo().Inteiro(), 0);
    // Twenty digits exceed 64 bits; the value is refused and not wrapped round.
    EXPECT_THROW(conteudo("99999999999999999999").Inteiro(), EVEVaDFeErro);
    // These 18 digits are more than a double can keep, so Exato holds them as written; scaled by
    // ten decimals they become the whole number 987654327283950474.
    EXPECT_EQ(conteudo("98765432.7283950474").Exato().Escalado(10, Arredondamento::Truncar),
              __int128(987654327283950474));

    // Dates and times by their layout's form, each in Portuguese when refused.
    EXPECT_EQ(conteudo("2026-02-10").Data(), QDate(2026, 2, 10));
    EXPECT_EQ(conteudo("2026-02-10T14:05:00-03:00").Data(), QDate(2026, 2, 10));
    EXPECT_EQ(conteudo("10/02/2026").Data(tcDatVcto), QDate(2026, 2, 10));
    // Fractions of a second are dropped here, as HoraEMinuto below drops the seconds: 14:05:59
    // gives 14:05 and not 14:06.
    EXPECT_EQ(conteudo("2026-02-10T14:05:00.123").DataHora(), QDateTime(QDate(2026, 2, 10), QTime(14, 5)));
    EXPECT_EQ(conteudo("10/02/2026 14:05:30").DataHoraDiaPrimeiro(), QDateTime(QDate(2026, 2, 10), QTime(14, 5, 30)));
    EXPECT_EQ(conteudo("14:05").HoraEMinuto(), QTime(14, 5));
    EXPECT_EQ(conteudo("14:05:59").HoraEMinuto(), QTime(14, 5));
    // Each text fails for one of three reasons: a day that does not exist, something left over
    // after a complete value, or a form other than the one asked for.
    for (const auto& [texto, ler] : std::initializer_list<std::pair<QByteArray, std::function<void(const Conteudo&)>>>{
             {"2026/02/10", [](const Conteudo& c) { c.Data(); }},
             {"2026-02-10abc", [](const Conteudo& c) { c.Data(); }},
             {"30/02/2026", [](const Conteudo& c) { c.Data(tcDatVcto); }},
             {"2026-02-30T14:05:00", [](const Conteudo& c) { c.DataHora(); }},
             {"2026-02-10T14:05:00xyz", [](const Conteudo& c) { c.DataHora(); }},
             {"2026-02-30 14:05", [](const Conteudo& c) { c.DataHoraDiaPrimeiro(); }},
             {"10:20:30x", [](const Conteudo& c) { c.Hora(); }},
             {"14h05", [](const Conteudo& c) { c.HoraEMinuto(); }},
         }) {
        SCOPED_TRACE(texto.toStdString());
        const QString recusa = test::MensagemLancada<EVEVaDFeErro>([&] { ler(conteudo(texto)); });
        EXPECT_TRUE(recusa.contains("não é uma data") || recusa.contains("não é uma hora")) << recusa.toStdString();
        EXPECT_TRUE(recusa.contains("<v>")) << recusa.toStdString();
    }
}

TEST(Leitor, DirectChildrenPassOverNestedElementsOfTheSameName)
{
    const DocumentoXml documento(
        "<veic><prop><UF>RJ</UF><doc><x/></doc></prop><uf> SP </uf><prop><UF>MG</UF></prop></veic><UF>PR</UF>");
    const Trecho veiculo = documento.Tudo().Grupo("veic");
    // Campo takes the first UF at any depth, the one in prop. CampoFilho takes the group's own
    // child only, here SP, which also matches in lower case and loses its spaces.
    EXPECT_EQ(veiculo.Campo("UF").Texto(), "RJ");
    EXPECT_EQ(veiculo.CampoFilho("UF").Texto(), "SP");
    EXPECT_EQ(veiculo.Filhos("prop").size(), 2U);
    EXPECT_EQ(veiculo.Filho("prop").Xml(), "<prop><UF>RJ</UF><doc><x/></doc></prop>");
    EXPECT_FALSE(veiculo.Filho("doc"));
    EXPECT_EQ(documento.Tudo().CampoFilho("UF").Texto(), "PR");
    const DocumentoXml lista("<n><t><tp>2</tp><c><q>1.50</q></c><q>4,50</q></t><c><q>1</q></c></n>");
    const Trecho unidade = lista.Tudo().Grupo("n").Filhos("t").at(0);
    EXPECT_EQ(unidade.CampoFilho("q").Texto(), "4,50");
    // A cut text gives what stands before the cut.
    const DocumentoXml cortado("<a><b>1</b><c><b>2</b>");
    // The closing tag of a is missing, so a is not a group here and its complete first b is not
    // reached through it.
    EXPECT_EQ(cortado.Tudo().Grupo("a").CampoFilho("b").Texto(), "");
    EXPECT_EQ(cortado.Tudo().Filhos("a").size(), 0U);
}

// The gate notes each tag as it writes a document's plain text, so that the text is not scanned again: what it notes
// must be what a scan of that text finds, whatever the document held.
TEST(Leitor, TheTagsThatTheGateNotesAreThoseOfTheTextThatItWrites)
{
    // The text is full of things that look like tags but are none: markup in comments, in a CDATA
    // section and in a processing instruction, and a bare > inside an attribute value. Prefixes
    // and both kinds of quote vary too.
    const QByteArray arquivo = R"(<?xml version="1.0"?>
<!-- <NFe><a> -->
<n:nfeProc xmlns:n="http://www.portalfiscal.inf.br/nfe" versao="4.00"><n:NFe><n:infNFe Id="NFe1" versao='4.00'>
  <n:xNome a="1 > 0 &amp; 'b'" n:x="y" xml:lang="pt"><![CDATA[<emit></emit> & ]]>&lt;x&#62;<!-- </n:NFe> --></n:xNome>
  <n:vazio/><n:vazio></n:vazio><?pi <x>?>
</n:infNFe><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo Id=""/></Signature></n:NFe><n:protNFe><n:infProt><n:chNFe>1</n:chNFe></n:infProt></n:protNFe></n:nfeProc>
<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe><det nItem="1"><xProd>ç</xProd></det></infNFe></NFe>)";
    const std::vector<DocumentoRecebido> documentos = SepararDocumentos(arquivo, kFamiliaNFe);
    ASSERT_EQ(documentos.size(), 2U);
    for (const DocumentoRecebido& documento : documentos)
        EXPECT_EQ(*documento.Indexado(), DocumentoXml(documento.lido)) << documento.lido.toStdString();
    EXPECT_EQ(TLeitor(documentos[0].Indexado()).Tudo().Grupo("xNome").Campo("xNome").Texto(), "<emit></emit> & <x>");

    // ç takes two bytes in UTF-8 and c one, so each tag after it moves back by a byte. Indexado
    // must work from the changed text, as positions noted earlier would be off.
    DocumentoRecebido mudado = documentos[1];
    mudado.lido.replace("ç", "c");
    EXPECT_EQ(TLeitor(mudado.Indexado()).rCampo("xProd").Texto(), "c");
}

// In a document from the gate each search keeps to the structure: a group or field is its element's own child before
// one of the same name further down, names are matched as written, and an attribute is its own element's.
TEST(Leitor, ADocumentFromTheGateIsReadByItsStructure)
{
    const QByteArray arquivo =
        R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00" x="infNFe Id='NFe9'">
<NFe><infNFe Id="NFe1" versao="4.00"><det nItem="1"><total><vNF>99</vNF></total><XPROD>falso</XPROD>
<xProd>certo</xProd></det><total><vNF>10.00</vNF></total></infNFe></NFe>
<protNFe><infProt><chNFe>1</chNFe></infProt><Signature xmlns="http://www.w3.org/2000/09/xmldsig#" Id="S1"/>
</protNFe></nfeProc>)";
    const TLeitor leitor(LerDocumento(arquivo, kFamiliaNFe).Indexado());
    const Trecho tudo = leitor.Tudo();
    const Trecho infNFe = tudo.Grupo("infNFe");
    // The attribute x of the root contains text that looks like an infNFe with Id NFe9; only the
    // element's own Id counts.
    EXPECT_EQ(tudo.Atributo("Id=", "infNFe").Texto(), "NFe1");
    EXPECT_EQ(infNFe.Atributo("versao").Texto(), "4.00");
    // The total inside det comes first in the text, with 99, but infNFe's own child is preferred.
    EXPECT_EQ(infNFe.Grupo("total").Campo("vNF").Texto(), "10.00");
    // A name in another case is not the layout's, and is refused at its place rather than passed over.
    EXPECT_THROW(infNFe.Grupo("det").Campo("xProd"), EVEVaDFeErro);
    EXPECT_THROW(infNFe.Grupo("det").Campo("XPROD"), EVEVaDFeErro);
    EXPECT_EQ(infNFe.Grupos("total").size(), 1U);
    // Repetido gives a second child of the same name; det's total is nested deeper and does not
    // count as one.
    EXPECT_EQ(infNFe.Repetido("total").Xml(), QByteArray());
    const Trecho protocolo = tudo.Grupo("protNFe");
    // infProt has no Id. The next one in the text belongs to Signature and must not be lent to it.
    EXPECT_TRUE(protocolo.Atributo("Id=", "infProt").Vazio());
    EXPECT_EQ(protocolo.Filho("Signature").Atributo("Id").Texto(), "S1");
    // Each element knows its line in the file.
    EXPECT_EQ(infNFe.Grupo("total").Lugar().linha, 3);
    EXPECT_EQ(protocolo.Lugar().linha, 4);

    const TLeitor dois(
        LerDocumento(QByteArray(arquivo).replace("<total><vNF>10.00</vNF></total>",
                                                 "<total><vNF>10.00</vNF></total>\n<total><vNF>1</vNF></total>"),
                     kFamiliaNFe)
            .Indexado());
    EXPECT_EQ(dois.Tudo().Grupo("infNFe").Repetido("total").Lugar().linha, 4);
}

// Read without regard to case, a document from the gate keeps every other rule of its structure: the group's own
// child first, an attribute of its own element, nothing from a comment or a CDATA section, and a field read once that
// its group holds twice, in any case, refused at the second one.
TEST(Leitor, ADocumentReadWithoutRegardToCaseKeepsToItsStructure)
{
    const auto campo = [](const char* grupo, const char* nome) {
        // The pointers are captured by value because the returned function outlives this call;
        // they point to string literals, which last for the whole run.
        return [=](const Trecho& tudo) { return tudo.Grupo(grupo).Campo(nome).Texto(); };
    };
    // Equal fields are refused when the group itself holds both; in the row with A and B each has
    // its own parent, so the first is returned.
    const struct {
        const char* xml;
        std::function<QString(const Trecho&)> ler;
        const char* lido; ///< or, after "!", a part of the refusal
    } casos[] = {
        {"<Nfse><InfNfse><Cnpj>1</Cnpj></InfNfse></Nfse>", campo("infNFSe", "CNPJ"), "1"},
        {"<P><Endereco><Cnpj>9</Cnpj></Endereco><CNPJ>1</CNPJ></P>", campo("P", "cnpj"), "1"},
        {"<P><A><Cnpj>1</Cnpj></A><B><CNPJ>2</CNPJ></B></P>", campo("P", "Cnpj"), "1"},
        {"<P><Cnpj>1</Cnpj>\n<CNPJ>2</CNPJ></P>", campo("P", "Cnpj"),
         "!na linha 2, coluna 1, o elemento <CNPJ> aparece outra vez em <P>"},
        {"<P><Numero>1</Numero><Numero>2</Numero></P>", campo("P", "numero"), "!o elemento <Numero> aparece outra vez"},
        {"<Endereco><Endereco>Rua A</Endereco><Numero>1</Numero></Endereco>", campo("Endereco", "Endereco"), "Rua A"},
        {"<R><Msg><![CDATA[<Numero>5</Numero>]]></Msg></R>", campo("R", "Numero"), ""},
        {"<R><!-- <Numero>5</Numero> --><?x <Numero>6</Numero>?></R>", campo("R", "Numero"), ""},
        {"<R><Msg><![CDATA[<Numero>5</Numero>]]></Msg></R>", campo("R", "msg"), "<Numero>5</Numero>"},
        {R"(<R x="InfNfse Id='falso'"><INFNFSE Id="certo"/></R>)",
         [](const Trecho& tudo) { return tudo.Atributo("Id=", "InfNfse").Texto(); }, "certo"},
        {R"(<R><infNFSe Id="certo"/></R>)",
         [](const Trecho& tudo) { return tudo.Grupo("InfNfse").Atributo("Id").Texto(); }, "certo"},
        {"<L><Nfse>1</Nfse><NFSE>2</NFSE><nfse>3</nfse></L>",
         [](const Trecho& tudo) { return QString::number(tudo.Grupo("l").Grupos("Nfse").size()); }, "3"},
        {"<L><a><Nfse>1</Nfse></a><Nfse>2</Nfse></L>",
         [](const Trecho& tudo) { return tudo.Grupo("L").Grupo("NFSE").Interior().Texto(); }, "2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.xml);
        const std::shared_ptr<const DocumentoXml> documento = DocumentoSemCaixa(caso.xml);
        ASSERT_TRUE(documento->Estruturado() && documento->SemCaixa());
        const QString esperado = QString::fromUtf8(caso.lido);
        if (esperado.startsWith('!'))
            EXPECT_THAT(test::MensagemLancada([&] { caso.ler(documento->Tudo()); }), test::Contem(esperado.mid(1)));
        else
            EXPECT_EQ(caso.ler(documento->Tudo()), esperado);
    }
    // The exact reading of the other families is not touched.
    EXPECT_THROW(TLeitor(RespostaIndexada("<P><Cnpj>1</Cnpj></P>")).Tudo().Grupo("P").Campo("CNPJ"), EVEVaDFeErro);
}

TEST(TextoXml, DeclaresUtf8ExactlyOnce)
{
    // The four inputs, one bare, one declared, one with a byte order mark and one in ISO-8859-1,
    // must end as the same bytes, so a second declaration or a leftover mark fails.
    const QByteArray esperado = kDeclaracaoUtf8 + QByteArray("<a>ç</a>");
    for (const QByteArray& texto : {QByteArray("<a>ç</a>"), esperado, "\xEF\xBB\xBF" + esperado,
                                    QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE7</a>")})
        EXPECT_EQ(ComDeclaracaoUtf8(texto), esperado);
    EXPECT_EQ(RetirarDeclaracao(esperado), QByteArray("<a>ç</a>"));
}

TEST(TextoXml, AReceivedTextIsTurnedIntoUtf8ByTheEncodingThatItNames)
{
    const QByteArray utf8 = kDeclaracaoUtf8 + QByteArray("<a>ç</a>");
    const QString utf16 = R"(<?xml version="1.0" encoding="UTF-16"?><a>ç</a>)";
    // The size is given in bytes, two for each unit. It must be explicit, since each ASCII
    // character brings a zero byte that would end a C string. FF FE announces little-endian order.
    const QByteArray utf16le = "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    for (const QByteArray& texto : {QByteArray("<a>ç</a>"), utf8, "\xEF\xBB\xBF" + utf8, utf16le,
                                    QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xE7</a>")})
        EXPECT_TRUE(DecidirBytes(texto).utf8.endsWith("<a>ç</a>")) << texto.toHex().toStdString();
    // The declaration and the line ends stay, so that a line and a column that the parser names are the file's.
    EXPECT_EQ(DecidirBytes("<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<a>\xE7</a>").utf8,
              QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<a>ç</a>"));

    // E7 opens a three-byte sequence in UTF-8 and a bracket cannot continue it. The declared
    // encoding is held to; the byte is not read as Latin-1.
    EXPECT_THAT(test::MensagemLancada([] { DecidirBytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE7</a>"); }),
                test::Contem(R"(o byte 0xE7 não é da codificação "UTF-8")"));
    EXPECT_THAT(test::MensagemLancada([] { DecidirBytes(R"(<?xml version="1.0" encoding="EBCDIC-X"?><a/>)"); }),
                test::Contem("EBCDIC-X"));
}

} // namespace
} // namespace velvora::dfe
