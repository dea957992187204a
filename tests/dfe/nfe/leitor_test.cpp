/*
 * Checks how TNFeR fills a TNFe from a note's XML and how TProcNFe joins a note to its protocol.
 * The reading tests work on a note assembled by Ler, on supplier samples compared with xmllint or
 * with a rewrite by TNFeW, or on kNotaEmLinhas altered at one place, whose line and column the
 * refusal must name. The joining tests write a note and a receipt to a temporary folder and look
 * at what GerarXML returns. Tests that need the samples or the published schemas skip themselves
 * when those are absent.
 */
#include "dfe/nfe/leitor.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "dfe/erro.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/escritor.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/texto_xml.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/nfe/notas.h"

#include <QRegularExpression>

namespace velvora::nfe {
namespace {

using test::Contem;

// The tag is 48 characters long, so whatever follows it on the same line begins at column 49. The
// exact messages expected further down count on that; a change here moves their columns.
constexpr const char* kNFe = R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe">)";

/// The groups that every note has, empty, after those of `corpo`, which lacks them.
QByteArray Inteira(QByteArray corpo)
{
    // A group counts as present when its name is followed by '>' or a blank, so <detPag> is not
    // taken for <det>. What is missing goes to the end: a body with only <pag> gets its <ide>
    // after it, so notes built here do not keep the layout's order.
    for (const char* grupo : {"ide", "emit", "det", "total", "transp"}) {
        const QByteArray abertura = "<" + QByteArray(grupo);
        if (!corpo.contains(abertura + '>') && !corpo.contains(abertura + ' '))
            corpo +=
                QByteArray(grupo) == "det" ? QByteArray("<det nItem=\"1\"></det>") : "<" + QByteArray(grupo) + "/>";
    }
    return corpo;
}

// Reads a note of version 4.00 with a fixed key around `corpo`. What TNFeR throws passes through,
// which the tests of refusals by EXPECT_THROW count on.
TNFe Ler(const QByteArray& corpo)
{
    // The note must exist before the reader, which is given it at construction and fills it in
    // LerXml.
    TNFe nota;
    TNFeR(nota).LerXml(kNFe +
                       QByteArray(R"(<infNFe Id="NFe35240311222333000181550010000001231123456788" versao="4.00">)") +
                       Inteira(corpo) + "</infNFe></NFe>");
    return nota;
}

// xmllint serves as an independent second reader: the same element is asked of both, so an
// expected value is not a copy typed by hand.
TEST(LeitorNFe, ReadsSupplierNotesAsXPathDoes)
{
    for (const char* nome : {"samples/nfe-3-itens.xml", "samples/nfe-16-itens.xml"}) {
        const QString caminho = test::DadoCompartilhado(nome);
        if (caminho.isEmpty())
            GTEST_SKIP() << "the sample notes are not beside the repository";
        const auto xpath = [&](QString expressao) {
            expressao.replace(QRegularExpression(R"((?<=/)(\w+))"), R"(*[local-name()="\1"])");
            return QString(test::Executar("xmllint", {"--xpath", expressao, caminho}).saida).trimmed();
        };
        // XPath's string() gives the first match, or an empty text when there is none. A text that
        // LerCurrency does not read counts as zero, which is what a field of an absent tax is
        // expected to hold.
        const auto numero = [&](const QString& onde) { return LerCurrency(xpath("string(" + onde + ")")).value_or(0); };

        TNFe nota;
        TNFeR(nota).LerXml(LerArquivo(caminho));
        EXPECT_EQ(nota.infNFe.ID, xpath("string(//infNFe/@Id)"));
        EXPECT_EQ(nota.Emit.xNome, xpath("string(//emit/xNome)"));
        EXPECT_EQ(nota.Dest.CNPJCPF, xpath("string(//dest/CNPJ)"));
        EXPECT_EQ(nota.Total.ICMSTot.vNF, numero("//vNF"));
        EXPECT_EQ(nota.procNFe.nProt, xpath("string(//nProt)"));
        EXPECT_EQ(nota.Cobr.Dup.size(), xpath("count(//dup)").toUInt());
        // Stops here when the counts differ, since the loop pairs the items of both sides one by
        // one.
        ASSERT_EQ(nota.Det.size(), xpath("count(//det)").toUInt());
        for (const TDet& item : nota.Det) {
            // XPath counts positions from 1, and so does nItem, which the reader sets from the
            // item's place in the note. The first item is therefore //det[1].
            const QString det = QString("//det[%1]").arg(item.Prod.nItem);
            EXPECT_EQ(item.Prod.xProd, xpath("string(" + det + "//xProd)"));
            EXPECT_EQ(item.Prod.qCom, numero(det + "//qCom"));
            EXPECT_EQ(item.Prod.vProd, numero(det + "//vProd"));
            EXPECT_EQ(item.Imposto.ICMS.vICMS, numero(det + "//vICMS"));
            EXPECT_EQ(item.Imposto.ICMS.vICMSST, numero(det + "//vICMSST"));
            EXPECT_EQ(item.Imposto.PIS.vPIS, numero(det + "//vPIS"));
        }
    }
}

// An identity is of xs:ID, which collapses its blanks: one written with blanks beside it is the same identity, the
// note's key read without them, and one that is no name of XML (the protocol's too) is refused at its element.
// Each verdict is first the schema's, through xmllint.
TEST(LeitorNFe, AnIdentityIsReadWithItsBlanksCollapsedAndHeldToItsFormAsTheSchemaHoldsIt)
{
    const QString amostra = test::DadoCompartilhado("samples/nfe-3-itens.xml");
    const QString schema = test::DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd");
    if (amostra.isEmpty() || schema.isEmpty())
        GTEST_SKIP() << "the sample notes or the published schemas are not beside the repository";
    const QByteArray original = LerArquivo(amostra);
    const QByteArray chave = "26180875335849000115550010000016871192213331";
    // `de` is what the sample has, `para` what takes its place, and `tomado` whether the result is
    // to be read. The tab is written as &#9; because a parser turns a literal tab in an attribute
    // into a blank, while a referenced one reaches the reader as a tab and must be collapsed
    // there.
    const struct {
        const char* caso;
        QByteArray de, para;
        bool tomado;
    } casos[] = {
        {"the note's Id with a blank before", "Id=\"NFe", "Id=\" NFe", true},
        {"the note's Id with a tab and a blank by references", "Id=\"NFe" + chave + '"',
         "Id=\"&#9;NFe" + chave + "&#32;\"", true},
        {"the protocol's Id with blanks around", "Id=\"ID" + chave + '"', "Id=\"  ID" + chave + " \"", true},
        {"the note's Id with a blank inside", "Id=\"NFe", "Id=\"NFe ", false},
        // The key's 44 digits, no more and no fewer, after "NFe" alone.
        {"the note's Id a digit short", "Id=\"NFe" + chave + '"', "Id=\"NFe" + chave.chopped(1) + '"', false},
        {"the note's Id a digit long", "Id=\"NFe" + chave + '"', "Id=\"NFe" + chave + "1\"", false},
        {"the note's Id of one digit", "Id=\"NFe" + chave + '"', "Id=\"NFe1\"", false},
        {"the note's Id under another family's prefix", "Id=\"NFe", "Id=\"CTe", false},
        {"the protocol's Id beginning with a digit", "Id=\"ID", "Id=\"1D", false},
        {"the protocol's Id with a blank inside", "Id=\"ID", "Id=\"ID ", false},
        {"the protocol's Id empty", "Id=\"ID" + chave + '"', "Id=\"\"", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QByteArray xml = original;
        // Without the text to replace, indexOf would give -1 and the case would not test what its
        // name says.
        ASSERT_TRUE(xml.contains(caso.de));
        // Changes the first occurrence alone, so the rest of the sample stays as it was.
        xml.replace(xml.indexOf(caso.de), caso.de.size(), caso.para);
        ASSERT_EQ(bool(test::XmllintAceita(xml, schema)), caso.tomado);
        TNFe nota;
        if (caso.tomado) {
            TNFeR(nota).LerXml(xml);
            // The identity is expected without its outer blanks, and Chave() as the 44 digits
            // after "NFe", whichever way the attribute was written.
            EXPECT_EQ(nota.infNFe.ID, "NFe" + chave);
            EXPECT_EQ(nota.infNFe.Chave(), chave);
        } else {
            // The expected element is chosen by the words of the case's name: with "note's" in it
            // the refusal must name <infNFe>, otherwise <infProt>. A new or renamed case has to
            // keep to that wording.
            const QString elemento = QByteArray(caso.caso).contains("note's") ? "<infNFe>" : "<infProt>";
            EXPECT_THAT(
                test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(nota).LerXml(xml); }),
                testing::AllOf(Contem("atributo Id do elemento " + elemento), Contem("linha"), Contem("coluna")));
        }
    }
}

// Writes the note back to XML so that two readings can be compared as one text instead of field by
// field. It takes a copy, so nothing the writer does to the note reaches the caller's.
QByteArray Reescrita(TNFe nota)
{
    TNFeW escritor(nota);
    escritor.GerarXml();
    return escritor.Gerador.ArquivoFormatoXML;
}

/// The sample with a change that other writers may make within XML and the layout; empty when it is absent.
QByteArray Variante(const QByteArray& original, const QString& forma)
{
    QString texto = QString::fromUtf8(original);
    if (forma == "CDATA") {
        // Matches start tags without attributes whose content has no '<', so the content is plain
        // text with references and can be moved whole into a CDATA section.
        static const QRegularExpression textos("<(xNome|xProd|infCpl|xLgr)>([^<]*)</");
        QString resultado;
        qsizetype lido = 0;
        for (const auto& achado : textos.globalMatch(texto)) {
            // References are not decoded inside CDATA, so they are decoded before going in.
            // "&amp;" comes last: "&amp;lt;" must become "&lt;", and decoding the ampersand first
            // would take it on to "<".
            const QString conteudo = QString(achado.captured(2))
                                         .replace("&lt;", "<")
                                         .replace("&gt;", ">")
                                         .replace("&quot;", "\"")
                                         .replace("&apos;", "'")
                                         .replace("&amp;", "&");
            // Copies what lies between the previous match and this content, then the wrapped
            // content: <xNome>A&amp;B</xNome> becomes <xNome><![CDATA[A&B]]></xNome>. `lido` stops
            // before the end tag, which goes with the next piece or with the remainder after the
            // loop.
            resultado += texto.mid(lido, achado.capturedStart(2) - lido) + "<![CDATA[" + conteudo + "]]>";
            lido = achado.capturedEnd(2);
        }
        return (resultado + texto.mid(lido)).toUtf8();
    }
    // The declaration has to change together with the bytes: accented letters in Latin-1 under a
    // declaration of UTF-8 would not be well-formed.
    if (forma == "Latin-1")
        return Codificar(texto.replace(R"(encoding="utf-8")", R"(encoding="ISO-8859-1")"), PaginaDeCodigo::Latin1);
    if (forma == "prefixo") {
        // Puts the prefix on start and end tags, <NFe to <nfe:NFe and </NFe to </nfe:NFe, and
        // leaves <?xml alone. The default declarations then become declarations of the prefix. An
        // inner element that declared another default namespace thus redeclares "nfe" for itself
        // and what it holds, so names keep their namespaces.
        texto.replace(QRegularExpression("<(/?)(?!\\?)(\\w+)"), "<\\1nfe:\\2");
        return texto.replace(R"(xmlns="http)", R"(xmlns:nfe="http)").toUtf8();
    }
    // Another offset for every moment, zero and its sign included.
    return texto.replace("-03:00<", forma + '<').toUtf8();
}

// The plain reading, rewritten, is the measure: the other forms of the same note must give the
// same bytes, apart from the offset that was changed on purpose.
TEST(LeitorNFe, SupplierNotesReadTheSameHoweverTheirXmlIsWritten)
{
    for (const char* nome : {"samples/nfe-3-itens.xml", "samples/nfe-16-itens.xml"}) {
        const QString caminho = test::DadoCompartilhado(nome);
        if (caminho.isEmpty())
            GTEST_SKIP() << "the sample notes are not beside the repository";
        const QByteArray original = LerArquivo(caminho);
        TNFe simples;
        TNFeR(simples).LerXml(original);
        const QByteArray esperada = Reescrita(simples);
        // Makes sure that the measure itself holds the sample's moments, offset included. If
        // reader and writer both lost the offset, the comparisons below could agree with each
        // other and show nothing. The '<' at the end of the text makes the whole value count.
        for (const QByteArray tag : {"dhEmi", "dhSaiEnt", "dhRecbto"}) {
            const QByteArray momento = "<" + tag + ">" + RetornarConteudoEntre(original, "<" + tag + ">", "<") + "<";
            EXPECT_THAT(esperada, Contem(momento));
        }

        for (const QString forma : {"CDATA", "Latin-1", "-02:00", "+00:00", "-00:00"}) {
            SCOPED_TRACE((nome + (" " + forma)).toStdString());
            TNFe nota;
            TNFeR(nota).LerXml(Variante(original, forma));
            const QByteArray reescrita = Reescrita(nota);
            // The three offsets end in ":00" and the other two forms do not. With "-02:00" the
            // expected text is the plain one with "-03:00<" replaced by "-02:00<"; "-00:00" must
            // keep its minus sign.
            const bool fuso = forma.endsWith(":00");
            EXPECT_EQ(reescrita, fuso ? QByteArray(esperada).replace("-03:00<", forma.toUtf8() + '<') : esperada);
            EXPECT_EQ(nota.Emit.xNome, simples.Emit.xNome);
        }
        // Under a prefix, every element is the plain one of its namespace.
        TNFe prefixada;
        TNFeR(prefixada).LerXml(Variante(original, "prefixo"));
        EXPECT_EQ(Reescrita(prefixada), esperada);
        EXPECT_EQ(prefixada.procNFe.nProt, simples.procNFe.nProt);
    }
}

// Some inputs here are built with care. The long comment is made of 11 << 20 dashes, with "--"
// turned into "- " because XML forbids two dashes together in a comment; the count is even, so the
// text ends in a blank and not in a dash before "-->".
TEST(LeitorNFe, TakesWhatXmlAllowsAndRefusesWhatItCannotHold)
{
    // In infCpl a reference stands outside CDATA and another inside: the first is decoded, the
    // second is literal text, and the two runs are joined into one value. The uCom has an
    // attribute of XML's own, xml:lang, which is not part of the layout and must not refuse the
    // note.
    const TNFe nota = Ler("<ide><dhEmi>2017-11-30T10:20:30-02:00</dhEmi></ide><det nItem=\"1\"><prod>"
                          "<xProd><![CDATA[Parafuso <M6> & porca]]></xProd><uCom xml:lang=\"pt\">CX</uCom></prod></det>"
                          "<infAdic><infCpl>a &amp; <![CDATA[b &amp; c]]></infCpl></infAdic>");
    EXPECT_EQ(nota.Det.at(0).Prod.xProd, "Parafuso <M6> & porca");
    EXPECT_EQ(nota.Det[0].Prod.uCom, "CX");
    EXPECT_EQ(nota.InfAdic.infCpl, "a & b &amp; c");
    EXPECT_EQ(nota.Ide.dEmi.toString(Qt::ISODate), "2017-11-30T10:20:30-02:00");

    // The same attributes in the other order, in either kind of quotes and with blanks around '=',
    // all of which XML allows.
    TNFe espacado;
    TNFeR(espacado).LerXml(
        kNFe + QByteArray(R"(<infNFe versao = '4.00' Id = "NFe35240311222333000181550010000001231123456788">)") +
        Inteira({}) + "</infNFe></NFe>");
    EXPECT_EQ(espacado.infNFe.ID, "NFe35240311222333000181550010000001231123456788");

    // Gives the text of the refusal, each time with a new note, so that nothing read by one call
    // reaches the next.
    const auto erro = [](const QByteArray& xml) {
        TNFe lida;
        return test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(lida).LerXml(xml); });
    };
    // nNF is held in an int, whose limit in 32 bits is 2147483647, and this value has eleven
    // digits. The note also lacks groups such as <emit>, yet the message expected is the one about
    // the value.
    EXPECT_THAT(
        erro(
            kNFe +
            QByteArray(
                R"(<infNFe Id="NFe35240311222333000181550010000001231123456788" versao="4.00"><ide><nNF>99999999999</nNF></ide>)"
                "</infNFe></NFe>")),
        Contem(R"("99999999999" é grande demais)"));
    // Currency counts ten-thousandths, as DeBruto further down shows: this value would need about
    // 1.2 × 10^22 of them, more than 64 bits hold.
    EXPECT_THAT(
        erro(kNFe +
             QByteArray(R"(<infNFe Id="NFe35240311222333000181550010000001231123456788" versao="4.00"><total><ICMSTot>)"
                        "<vNF>1234567890123456789.00</vNF></ICMSTot></total></infNFe></NFe>")),
        Contem("grande demais"));
    EXPECT_EQ(erro(R"(<CFe><infCFe Id="CFe35170111111111111159900000001" versao="0.07"></infCFe></CFe>)"),
              "O arquivo é um CF-e do SAT, não uma NF-e.");
    // A comment past libxml2's ordinary limit of a text is read as closed, and elements nested past its depth are
    // refused in Portuguese.
    EXPECT_EQ(Ler("<!--" + QByteArray(11 << 20, '-').replace("--", "- ") + "--><ide><nNF>7</nNF></ide>").Ide.nNF, 7);
    // <a> is not of the layout either, but the depth of 300 levels is what the message must speak
    // of.
    EXPECT_THAT(erro(kNFe +
                     QByteArray(R"(<infNFe Id="NFe35240311222333000181550010000001231123456788" versao="4.00">)") +
                     QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300) + "</infNFe></NFe>"),
                Contem("o documento passa dos limites da leitura"));
    // The text has 108 characters, 15 of <NFe>, 75 of <infNFe>, 5 of <ide> and 13 of <cUF>, so it
    // ends at column 109. Of the three tags left open, the innermost is the one named.
    EXPECT_EQ(
        erro(
            R"(<NFe xmlns="x"><infNFe Id="NFe35240311222333000181550010000001231123456788" versao="4.00"><ide><cUF>35</cUF>)"),
        "XML inválido: Linha 1, coluna 109: o documento acaba antes de fechar a tag <ide>, aberta na linha 1.");
}

// Each <detPag> becomes a payment of its own, in the order written. <vTroco> stands beside them,
// not inside one, and is expected on the first payment.
TEST(LeitorNFe, KeepsEveryPaymentOfTodaysLayout)
{
    const TNFe nota = Ler("<pag><detPag><tPag>01</tPag><vPag>10.00</vPag></detPag>"
                          "<detPag><tPag>17</tPag><vPag>5.00</vPag></detPag><vTroco>2.00</vTroco></pag>");
    ASSERT_EQ(nota.pag.size(), 2u);
    EXPECT_EQ(nota.pag[0].vTroco, 2);
    // Code 17 is read as fpOutro, not refused, and its value is kept.
    EXPECT_EQ(nota.pag[1].tPag, fpOutro);
    EXPECT_EQ(nota.pag[1].vPag, 5);

    // Code 90 stands for no payment and still makes an entry. The second <detPag> has no <vPag>,
    // which is accepted.
    const TNFe semPagamento =
        Ler("<pag><detPag><tPag>90</tPag><vPag>0.00</vPag></detPag><detPag><tPag>15</tPag></detPag></pag>");
    ASSERT_EQ(semPagamento.pag.size(), 2u);
    EXPECT_EQ(semPagamento.pag[0].tPag, fpSemPagamento);
    EXPECT_EQ(semPagamento.pag[1].tPag, fpBoletoBancario);
}

// Covers what is accepted although it departs from the layout, and the values that fields take
// when their elements are absent.
TEST(LeitorNFe, ToleratesWhatOtherSoftwareWrites)
{
    const TNFe nota = Ler("<ide><tpNF>1</tpNF></ide><det nItem='7'><prod><xProd>&amp;lt;a&gt;</xProd><qCom>10.5</qCom>"
                          "<comb><qMixGN>3</qMixGN></comb></prod><imposto><IPI></IPI></imposto></det>");
    ASSERT_EQ(nota.Det.size(), 1u);
    // The item's number is its position in the note, not the attribute: nItem='7' on the first
    // item gives 1. The attribute must still be a number, as the refusal of nItem='x' in the next
    // test shows.
    EXPECT_EQ(nota.Det[0].Prod.nItem, 1);
    // References are decoded once: "&amp;lt;" gives the text "&lt;", which must not go on to
    // become "<".
    EXPECT_EQ(nota.Det[0].Prod.xProd, "&lt;a>");
    EXPECT_EQ(nota.Det[0].Prod.qCom, Currency(10.5));
    // The value written under the name <qMixGN> lands in pMixGN.
    EXPECT_EQ(nota.Det[0].Prod.comb.pMixGN, 3);
    // An <IPI> with nothing inside gives ipi03.
    EXPECT_EQ(nota.Det[0].Imposto.IPI.CST, ipi03);
    // With no <dest> in the note, the indicator is that of one who is not a taxpayer.
    EXPECT_EQ(nota.Dest.indIEDest, inNaoContribuinte);
    // An absent cNF is told from a written one by the value -2, where zero could be taken for a
    // code.
    EXPECT_EQ(nota.Ide.cNF, -2);
}

TEST(LeitorNFe, RefusesWhatIsNoWholeNote)
{
    const auto erro = [](const QByteArray& xml) {
        TNFe nota;
        return test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(nota).LerXml(xml); });
    };
    // Well-formed XML of another kind gets a message about what it is not, instead of one about a
    // missing group.
    EXPECT_EQ(erro("<html>502</html>"), "O XML não contém uma NF-e.");
    // A missing attribute or group is named with the place of the element that lacks it.
    EXPECT_EQ(erro(kNFe + QByteArray("<infNFe></infNFe></NFe>")),
              "Não encontrei o atributo: Id em <infNFe>, que começa na linha 1, coluna 49.");
    EXPECT_EQ(erro(kNFe + QByteArray("\n  <infNFe ID=\"NFe35240311222333000181550010000001231123456786\" "
                                     "versao=\"4.00\"></infNFe></NFe>")),
              "Não encontrei o atributo: Id em <infNFe>, que começa na linha 2, coluna 3.");
    // An attribute that is present but empty is reported in the same words as one that is missing.
    EXPECT_EQ(
        erro(kNFe +
             QByteArray(R"(<infNFe Id="NFe35240311222333000181550010000001231123456788" versao=""></infNFe></NFe>)")),
        "Não encontrei o atributo: versao em <infNFe>, que começa na linha 1, coluna 49.");
    // Nothing marks where an absent group should be, so the place given is that of <NFe>, the
    // element that lacks it.
    EXPECT_EQ(erro(kNFe + QByteArray("</NFe>")),
              "O XML não tem o grupo obrigatório infNFe em <NFe>, que começa na linha 1, coluna 1.");
    // The text is cut in the middle of a tag's name, as in an incomplete copy, so the message is
    // about the tag and not about the groups that are still missing.
    EXPECT_THAT(
        erro(
            kNFe +
            QByteArray(
                R"(<infNFe Id="NFe35240311222333000181550010000001231123456788" versao="4.00"><ide></ide><det nItem="1"><pro)")),
        Contem("falta o '>' que fecha uma tag."));
    // A date that is no date and an item number that is no number stop the reading instead of
    // leaving a default value in the note.
    EXPECT_THROW(Ler("<ide><dhEmi>ontem</dhEmi></ide>"), Erro);
    EXPECT_THROW(Ler("<det nItem='x'></det>"), Erro);
}

/// A processed note of every group that a note must have, a line for each, to be spoiled at one place.
const QByteArray kNotaEmLinhas = R"(<nfeProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe"><NFe>
<infNFe Id="NFe35240311222333000181550010000000011000000014" versao="4.00">
<ide><cUF>35</cUF><natOp>OPERAÇÃO DE VENDA</natOp><nNF>1</nNF></ide>
<emit><CNPJ>11222333000181</CNPJ><xNome>EMITENTE</xNome></emit>
<det nItem="1"><prod><xProd>PARAFUSO</xProd><vProd>10.00</vProd></prod>
<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vICMS>1.80</vICMS></ICMS00></ICMS></imposto></det>
<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>
<transp><modFrete>9</modFrete></transp>
</infNFe>
<infNFeSupl><qrCode>https://qrcode</qrCode></infNFeSupl>
</NFe>
<protNFe versao="4.00"><infProt><chNFe>35240311222333000181550010000000011000000014</chNFe><cStat>100</cStat>
</infProt></protNFe></nfeProc>)";

/// Each element where the layout has none of that name, at every depth, in the note and around it, is refused at
/// its own line and column, naming it and the group that holds it; nothing of it is read.
TEST(LeitorNFe, AnElementThatTheLayoutDoesNotHaveWhereItStandsIsRefusedAtItsPlace)
{
    // Reads the note unspoiled first. Without this, the refusals below could come from the note
    // itself and not from the element put into it.
    TNFe lida;
    TNFeR(lida).LerXml(kNotaEmLinhas);
    ASSERT_EQ(lida.Total.ICMSTot.vNF, 10);

    // The signature is in its proper namespace, so what is wrong with it in the case below is its
    // place alone.
    constexpr const char* kAssinatura = R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo/>)"
                                        "<SignatureValue>YQ==</SignatureValue></Signature>";
    // The element goes before the first occurrence of `antes`, which therefore decides the group
    // that receives it; "<protNFe" has no '>' because an attribute follows the name. The case on
    // accented letters matters for the column: in UTF-8 such letters take two bytes, so bytes and
    // characters part before <nNF>.
    const struct {
        const char* caso;
        const char* antes; ///< what the element is put before
        QByteArray elemento;
        const char* recusa; ///< what the message says after the place
    } casos[] = {
        {"an unknown element in the note's own group", "<ide>", "<foo/>",
         "o elemento <foo> não é nenhum dos que o leiaute tem em <infNFe>"},
        {"an unknown element after accented letters on its line", "<nNF>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <ide>"},
        {"an unknown element whose start tag spans lines", "<ide>", "<foo\n  a=\"1\"/>",
         "<foo> não é nenhum dos que o leiaute tem em <infNFe>"},
        {"an unknown element in an item's product", "<vProd>", "<foo>1</foo>",
         "<foo> não é nenhum dos que o leiaute tem em <prod>"},
        {"an unknown element in a tax situation, six levels down", "<vICMS>", "<foo>1</foo>",
         "<foo> não é nenhum dos que o leiaute tem em <ICMS00>"},
        {"the issuer inside an item", "<imposto>", "<emit><CNPJ>00000000000000</CNPJ></emit>",
         "<emit> não é nenhum dos que o leiaute tem em <det>"},
        {"the note's total beside its group of totals", "<ICMSTot>", "<vNF>99999.99</vNF>",
         "<vNF> não é nenhum dos que o leiaute tem em <total>"},
        {"a product's name among the item's own", "<imposto>", "<xProd>OUTRO</xProd>",
         "<xProd> não é nenhum dos que o leiaute tem em <det>"},
        {"a name that differs from the layout's only in case", "<xProd>", "<XPROD>OUTRO</XPROD>",
         "<XPROD> em <prod> não é o <xProd>"},
        {"an unknown element in the wrapper", "<protNFe", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <nfeProc>"},
        {"an unknown element beside the note's information", "<infNFeSupl>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <NFe>"},
        {"an unknown element in the supplement", "<qrCode>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <infNFeSupl>"},
        {"an unknown element in the protocol's information", "<cStat>", "<chave>1</chave>",
         "<chave> não é nenhum dos que o leiaute tem em <infProt>"},
        {"an element of another namespace in the product", "<vProd>", R"(<x:vProd xmlns:x="urn:outro">99.00</x:vProd>)",
         "o elemento <x:vProd> é"},
        {"a signature inside the issuer", "<xNome>", kAssinatura, "a assinatura (<Signature>) está dentro de <emit>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // After the insertion this is the offset of the new element itself, so the same number
        // serves to put it in and to ask for its place.
        const qsizetype onde = kNotaEmLinhas.indexOf(caso.antes);
        ASSERT_GT(onde, 0);
        const QByteArray xml = QByteArray(kNotaEmLinhas).insert(onde, caso.elemento);
        TNFe nota;
        const QString recusa = test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(nota).LerXml(xml); });
        // The comma closes the column's number; without it, an expected column 1 would also be
        // found in 12.
        EXPECT_THAT(recusa, Contem(test::LugarNoTexto(xml, onde) + ", "));
        EXPECT_THAT(recusa, Contem(caso.recusa));
    }
}

/// A value that is not of its kind (text, an empty element, a comma, a thousands separator, an exponent in a
/// decimal; a letter in a whole number; a code out of its table; a value that holds an element or is longer than its
/// layout allows) refuses the note at its element's line and column, whatever the schemas; the layout's own form is
/// read exactly, and a text of as many characters as its layout allows whole.
TEST(LeitorNFe, AValueNotOfItsKindIsRefusedAtItsElement)
{
    // `escrito` is a whole element that occurs once in the note, and `outro` replaces it. Lengths
    // are in characters after decoding: 59 letters, "&amp;" and "Ç" make 61, though they are
    // written in 66 bytes. "1.3E2" stands for a form that general number parsers accept as 130.
    const struct {
        const char* escrito;
        QByteArray outro;
        const char* recusa;
    } casos[] = {
        {"<vNF>10.00</vNF>", "<vNF>abc</vNF>", "\"abc\" não é um número"},
        {"<vNF>10.00</vNF>", "<vNF></vNF>", "está vazio"},
        {"<vNF>10.00</vNF>", "<vNF>1,000</vNF>", "\"1,000\" não é um número"},
        {"<vNF>10.00</vNF>", "<vNF>1,000.00</vNF>", "\"1,000.00\" não é um número"},
        {"<vNF>10.00</vNF>", "<vNF>180,00</vNF>", "\"180,00\" não é um número"},
        {"<vNF>10.00</vNF>", "<vNF>1.3E2</vNF>", "\"1.3E2\" não é um número"},
        {"<vProd>10.00</vProd>", "<vProd>2E0</vProd>", "\"2E0\" não é um número"},
        {"<vProd>10.00</vProd>", "<vProd>.5</vProd>", "\".5\" não é um número"},
        {"<nNF>1</nNF>", "<nNF>abc</nNF>", "\"abc\" não é um número inteiro"},
        {"<nNF>1</nNF>", "<nNF>x520</nNF>", "\"x520\" não é um número inteiro"},
        {"<nNF>1</nNF>", "<nNF></nNF>", "está vazio"},
        {"<modFrete>9</modFrete>", "<modFrete>x</modFrete>", "modFrete"},
        {"<xProd>PARAFUSO</xProd>", "<xProd>PARAFUSO<b>LONGO</b></xProd>", "tem elementos dentro"},
        {"<xProd>PARAFUSO</xProd>", "<xProd>" + QByteArray(121, 'A') + "</xProd>",
         "tem 121 caracteres, e o máximo é 120"},
        {"<xNome>EMITENTE</xNome>", "<xNome>" + QByteArray(59, 'E') + "&amp;Ç</xNome>",
         "tem 61 caracteres, e o máximo é 60"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.outro.left(60).toStdString());
        // Taken from the unspoiled note, and still right in the altered one, because the
        // replacement begins where the original element began.
        const qsizetype onde = kNotaEmLinhas.indexOf(caso.escrito);
        ASSERT_GT(onde, 0);
        const QByteArray xml = QByteArray(kNotaEmLinhas).replace(caso.escrito, caso.outro);
        TNFe nota;
        const QString recusa = test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(nota).LerXml(xml); });
        EXPECT_THAT(recusa, Contem(test::LugarNoTexto(xml, onde) + ", "));
        EXPECT_THAT(recusa, Contem(caso.recusa));
    }

    // Both fields are compared in each case, so the one that was not touched must keep its 10 or
    // 1. The largest value is given as a raw count, 12345678901239900 ten-thousandths for
    // 1234567890123.99, so that the expectation does not pass through a floating-point number.
    const struct {
        const char* escrito;
        const char* valido;
        Currency vNF;
        int nNF;
    } validos[] = {
        {"<vNF>10.00</vNF>", "<vNF>1000</vNF>", 1000, 1},
        {"<vNF>10.00</vNF>", "<vNF>0.50</vNF>", Currency(0.5), 1},
        {"<vNF>10.00</vNF>", "<vNF>1234567890123.99</vNF>", Currency::DeBruto(12345678901239900), 1},
        {"<nNF>1</nNF>", "<nNF>520</nNF>", 10, 520},
    };
    for (const auto& caso : validos) {
        SCOPED_TRACE(caso.valido);
        TNFe nota;
        TNFeR(nota).LerXml(QByteArray(kNotaEmLinhas).replace(caso.escrito, caso.valido));
        EXPECT_EQ(nota.Total.ICMSTot.vNF, caso.vNF);
        EXPECT_EQ(nota.Ide.nNF, caso.nNF);
    }

    // 120 characters, one of them written in two bytes, one a reference.
    const QString nome = QString(117, 'A') + "Ç&É";
    TNFe nota;
    // The name takes 126 bytes in the XML, 117 letters plus 2, 5 and 2, and must still be accepted
    // as 120 characters and come back whole.
    TNFeR(nota).LerXml(
        QByteArray(kNotaEmLinhas)
            .replace("<xProd>PARAFUSO</xProd>", "<xProd>" + QString(nome).replace("&", "&amp;").toUtf8() + "</xProd>"));
    EXPECT_EQ(nota.Det.at(0).Prod.xProd, nome);

    // An NFC-e is held to the same description.
    const QByteArray nfce = QByteArray(kNotaEmLinhas)
                                .replace("<nNF>1</nNF>", "<mod>65</mod><nNF>1</nNF>")
                                .replace("<xProd>PARAFUSO</xProd>", "<xProd>" + QByteArray(120, 'A') + "</xProd>");
    TNFe nfceLida;
    TNFeR(nfceLida).LerXml(nfce);
    EXPECT_EQ(nfceLida.Ide.modelo, 65);
    EXPECT_EQ(nfceLida.Det.at(0).Prod.xProd, QString(120, 'A'));
    // One letter more takes the name from 120 characters to 121, just past the limit; the reading
    // above at exactly 120 shows the other side of the same boundary.
    const QByteArray longa = QByteArray(nfce).replace("<xProd>", "<xProd>B");
    EXPECT_THAT(test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(nfceLida).LerXml(longa); }),
                Contem(test::LugarNoTexto(longa, longa.indexOf("<xProd>")) +
                       ", o elemento <xProd> não tem um valor do seu tipo: o valor tem 121 caracteres"));
}

/// The signature's values are XML's base 64 wherever their runs of letters break: blanks anywhere between them, "="
/// or "==" at the end alone, and letters in groups of four; anything else refuses the note at the element.
TEST(LeitorNFe, ASignatureValueIsHeldToBase64WhereverItsRunOfLettersBreaks)
{
    // There are 64 letters, 16 groups of four, and the cases are built on that count. The two with
    // a foreign character still have 64 good letters around it, so a reader that skipped it would
    // wrongly accept them. Those with '=' in the middle have 64 characters too, so it is the
    // position that refuses them. One valid case breaks after 30 letters, inside a group.
    const QByteArray letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const struct {
        QByteArray valor;
        bool valido;
    } casos[] = {
        {letras, true},
        {letras + "\n" + letras + "\n  " + letras.left(40), true},
        {letras.left(30) + " \t" + letras.left(34), true},
        {letras.left(62) + "Q=", true},
        {letras.left(20) + "QQ==  \n ", true},
        {"QQ==", true},
        {letras.left(20) + "-" + letras.left(44), false},
        {letras.left(33) + "\xC3\xA9" + letras.left(31), false},
        {letras.left(16) + "=" + letras.left(47), false},
        {letras.left(48) + "QQ=A" + letras.left(12), false},
        {letras.left(63), false},
        {letras + "=", false},
        {letras.left(60) + "Q===", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor.toStdString());
        const QByteArray assinatura = R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignatureValue>)" +
                                      caso.valor + "</SignatureValue></Signature>";
        // Puts the signature last in <NFe>, after the supplement, where the reader takes it.
        const QByteArray xml = QByteArray(kNotaEmLinhas).replace("</NFe>", assinatura + "</NFe>");
        TNFe nota;
        if (caso.valido) {
            TNFeR(nota).LerXml(xml);
            // Blanks at the ends are dropped, while line breaks and blanks between the letters
            // stay as written.
            EXPECT_EQ(nota.signature.SignatureValue, QString::fromLatin1(caso.valor).trimmed());
            continue;
        }
        EXPECT_THAT(test::MensagemLancada<EVEVaDFeErro>([&] { TNFeR(nota).LerXml(xml); }),
                    Contem(test::LugarNoTexto(xml, xml.indexOf("<SignatureValue>")) +
                           ", o elemento <SignatureValue> não tem um valor do seu tipo: o valor não está em base 64."));
    }
}

constexpr const char* kNameSpace = "http://www.portalfiscal.inf.br/nfe";

// Holds a small note whose key is "352", already written to disk, and a TProcNFe that points to
// it. Tests add a receipt or fill fields, then call GerarXML.
class ProcNFe : public testing::Test {
protected:
    // Declares no namespace: the document that it is put into has to supply one.
    static QByteArray Protocolo(const QByteArray& chave, const QByteArray& numero)
    {
        return "<protNFe><infProt><chNFe>" + chave + "</chNFe><nProt>" + numero + "</nProt></infProt></protNFe>";
    }

    const QByteArray nota = R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe352"></infNFe></NFe>)";
    test::PastaTemporaria pasta;
    // Its initializer uses `pasta` and `nota`, and members are initialized in the order of
    // declaration, so those two must stay above it.
    TProcNFe proc{.Versao = "3.10", .PathNFe = pasta.Gravar("nota.xml", nota)};
};

// The receipt brings another note's protocol first, so the right one can be found only by its key.
// In the expected text, 8 is the length of "<protNFe": the declaration goes in right after the
// name. The note must appear in it byte for byte.
TEST_F(ProcNFe, TakesOnlyTheNotesOwnProtocolFromAReceipt)
{
    // A number already in the field must give way to the one in the receipt, as the file name at
    // the end shows.
    proc.nProt = "já preenchido";
    proc.PathRetConsReciNFe =
        pasta.Gravar("recibo.xml", "<retConsReciNFe xmlns=\"" + QByteArray(kNameSpace) + "\">" + Protocolo("351", "1") +
                                       Protocolo("352", "2") + "</retConsReciNFe>");
    // The protocol declares the namespace that it had in the receipt.
    EXPECT_THAT(proc.GerarXML().value(),
                Contem(nota + QByteArray(Protocolo("352", "2")).insert(8, " xmlns=\"" + QByteArray(kNameSpace) + '"') +
                       "</nfeProc>"));
    // The name is made of the protocol's number and the version with its whole part in two digits,
    // 3.10 to 03.10. The number is known only after GerarXML has read the receipt.
    EXPECT_EQ(proc.ObterNomeArquivo(tpnPublico), "2_v03.10-procNFe.xml");
}

// The answer holds two numbers, the authorization's 2 and the cancellation's 9. With status 101
// the protocol written must carry the 9.
TEST_F(ProcNFe, TakesACancelledNotesProtocolFromTheCancellation)
{
    proc.PathRetConsSitNFe = pasta.Gravar(
        "sit.xml", "<retConsSitNFe xmlns=\"" + QByteArray(kNameSpace) + "\"><cStat>101</cStat>" +
                       Protocolo("352", "2") +
                       "<retCancNFe versao=\"4.00\"><infCanc><nProt>9</nProt></infCanc></retCancNFe></retConsSitNFe>");
    EXPECT_THAT(proc.GerarXML().value(), Contem(R"(<infProt Id="ID9">)"));
}

TEST_F(ProcNFe, EscapesItsOwnFieldsAndFailsWithHalfADocument)
{
    // With no receipt given, the protocol is written from the object's own fields. They hold plain
    // text, and an unescaped '<' would break the XML.
    proc.xMotivo = "a<b";
    EXPECT_THAT(proc.GerarXML().value(), Contem("<xMotivo>a&lt;b</xMotivo>"));

    // With the protocol's half gone there must be no result at all, rather than a wrapper around
    // the note alone, and the reason is left in ListaDeAlertas.
    proc.XML_prot.clear();
    EXPECT_EQ(proc.GerarXML(), std::nullopt);
    EXPECT_FALSE(proc.ListaDeAlertas.isEmpty());
}

/// Every element of the note under the prefix "nfe", declared only on an outer wrapper; a note and a receipt that
/// also hold decoys of a note and a protocol in a comment and in CDATA.
TEST(ProcessadoDaNFe, APrefixedNoteJoinedToAPrefixedProtocolIsValidAndItsSignatureHolds)
{
    const QString schema = test::DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd");
    if (schema.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    TNFe nota = test::NotaDeExemplo(2);
    nota.infNFe.Versao = 4.0;
    // A marker with nothing to escape, which passes through the writer unchanged. It is exchanged
    // for the CDATA section later, since the writer would escape that as text.
    nota.InfAdic.infCpl = "QQISCAQQ";
    test::Totalizar(nota);
    TNFeW escritor(nota);
    // A fixed offset keeps the note's moments independent of the time zone of the machine that
    // runs the test.
    escritor.Gerador.Opcoes.TimeZoneConf = {dfe::tzManual, "-03:00"};
    escritor.GerarXml();
    // The note goes inside a wrapper, and XML allows a declaration only at the very start of a
    // document.
    QString prefixada = QString::fromUtf8(dfe::RetirarDeclaracao(escritor.Gerador.ArquivoFormatoXML));
    prefixada.replace(QRegularExpression("<(/?)(\\w+)"), "<\\1nfe:\\2")
        .remove(QString(R"( xmlns="%1")").arg(kNameSpace));
    // 7 is the length of Id="NFe and 44 that of the key. The offset is counted in characters but
    // applied to bytes, which agrees as long as what comes before the identity is ASCII.
    const QByteArray chave = prefixada.toUtf8().mid(prefixada.indexOf("Id=\"NFe") + 7, 44);
    // The text closes the note and opens another with a key of zeros. Inside CDATA it is mere
    // content, so code that cut the note by searching for its tags would stop too early.
    const QByteArray isca = "<![CDATA[</nfe:NFe><NFe xmlns=\"" + QByteArray(kNameSpace) +
                            "\"><infNFe Id=\"NFe00000000000000000000000000000000000000000000\"/></NFe>]]>";
    const QByteArray envoltorio =
        R"(<!-- <NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe99"/></NFe> -->)"
        "\n<nfe:nfeProc versao=\"4.00\" xmlns:nfe=\"" +
        QByteArray(kNameSpace) + "\">" + prefixada.toUtf8().replace("QQISCAQQ", isca) + "</nfe:nfeProc>";
    // Signed with the bait already in place, since infCpl is part of the signed element and a
    // later change would break the signature's digest.
    const QByteArray assinada = dfe::AssinarXml(
        envoltorio, {"nfe:NFe", "infNFe"},
        dfe::Certificado::Abrir(test::AutoridadeDeTeste::Padrao().EmitirPfx(), test::PedidoDeCertificado().Senha));
    // Confirms the signature before anything is moved, so that a failure below points to the
    // separation or the joining.
    ASSERT_TRUE(test::XmlsecAceita(assinada, "infNFe"));
    // Taken out of an envelope, it declares what it uses, and not the envelope's prefix, which was not in scope
    // where it was signed.
    const std::vector<dfe::DocumentoRecebido> envelopada = dfe::SepararDocumentos(
        R"(<env:Envelope xmlns:env="urn:envelope"><env:Body>)" + assinada + "</env:Body></env:Envelope>",
        dfe::kFamiliaNFe);
    // One document: the notes in the comment and in the CDATA section must not count.
    ASSERT_EQ(envelopada.size(), 1U);
    EXPECT_TRUE(test::XmlsecAceita(envelopada[0].xml, "infNFe"));

    const QByteArray protocolo =
        "<nfe:protNFe versao=\"4.00\"><nfe:infProt><nfe:tpAmb>2</nfe:tpAmb><nfe:verAplic>SP_NFE_PL009_V4</nfe:verAplic>"
        "<nfe:chNFe>" +
        chave +
        "</nfe:chNFe><nfe:dhRecbto>2024-03-15T10:31:05-03:00</nfe:dhRecbto><nfe:nProt>135240000012345</nfe:nProt>"
        "<nfe:digVal>vFL68WETQ+mvj1aJAMDx+oVi928=</nfe:digVal><nfe:cStat>100</nfe:cStat>"
        "<nfe:xMotivo>Autorizado o uso da NF-e</nfe:xMotivo></nfe:infProt></nfe:protNFe>";
    // Has the same key as the true protocol and differs in the number alone, so the key cannot
    // tell them apart; what does is that it stands in text and in a comment.
    const QByteArray falso = QByteArray(protocolo).replace("135240000012345", "135240000066666");
    test::PastaTemporaria pasta;
    // Both false copies come before the true protocol in the receipt, so taking the first match in
    // the text would give the wrong number. The prefix is declared on the receipt's root, and the
    // protocol needs it once taken out.
    TProcNFe proc{.Versao = "4.00",
                  .PathNFe = pasta.Gravar("nota.xml", assinada),
                  .PathRetConsReciNFe = pasta.Gravar(
                      "recibo.xml", "<nfe:retConsReciNFe versao=\"4.00\" xmlns:nfe=\"" + QByteArray(kNameSpace) +
                                        "\"><nfe:xMotivo><![CDATA[" + falso + "]]></nfe:xMotivo><!-- " + falso +
                                        " -->" + protocolo + "</nfe:retConsReciNFe>")};
    const std::optional<QByteArray> junto = proc.GerarXML();
    ASSERT_TRUE(junto) << proc.ListaDeAlertas.join('\n').toStdString();
    // The fields are filled from the protocol that was found, so they show which one was chosen.
    EXPECT_EQ(proc.chNFe, QString::fromUtf8(chave));
    EXPECT_EQ(proc.nProt, "135240000012345");
    EXPECT_THAT(*junto, testing::Not(Contem("66666")));
    // The joined document must satisfy both judges: the schema for its structure, and xmlsec for
    // the signed part, which the joining must leave with the same canonical form.
    EXPECT_TRUE(test::XmllintAceita(*junto, schema));
    EXPECT_TRUE(test::XmlsecAceita(*junto, "infNFe"));
}

} // namespace
} // namespace velvora::nfe
