#include "dfe/resposta_recebida.h"

#include "base/pagina_de_codigo.h"
#include "dfe/erro.h"
#include "dfe/mensagens/gzip.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/soap.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/declaracao_xml.h"
#include "support/fixtures.h"

#include <QStringEncoder>

namespace velvora::dfe {
namespace {

// A compressed document of several gzip members is the text of them all, as gzip reads it; what follows the last
// member that is none, or a member cut short, is refused.
TEST(DocumentoCompactado, EveryMemberOfTheGzipIsRead)
{
    const QByteArray um = test::Executar("gzip", {"-c"}, "<resNFe>um").saida;
    const QByteArray dois = test::Executar("gzip", {"-c"}, "dois</resNFe>").saida;
    EXPECT_EQ(Descompactar((um + dois).toBase64()), "<resNFe>umdois</resNFe>");
    EXPECT_EQ(Descompactar(um.toBase64()), "<resNFe>um");
    EXPECT_THROW(Descompactar((um + "lixo").toBase64()), EVEVaDFeErro);
    EXPECT_THROW(Descompactar((um + dois.left(dois.size() - 6)).toBase64()), EVEVaDFeErro);
}

using test::Contem;
using test::MensagemLancada;

TEST(Declaracao, IsReadByXmlsGrammarAndRefusedAtItsPlace)
{
    const DeclaracaoXml lida = LerDeclaracao(R"(<?xml version='1.0' encoding="ISO-8859-1" standalone="no" ?><a/>)");
    EXPECT_EQ(lida.versao, "1.0");
    EXPECT_EQ(lida.codificacao, "ISO-8859-1");
    EXPECT_EQ(lida.standalone, "no");
    EXPECT_EQ(LerDeclaracao("<a/>").fim, 0);
    EXPECT_EQ(LerDeclaracao("<?xml-stylesheet href='a'?><a/>").fim, 0);

    const std::pair<const char*, const char*> recusadas[] = {
        {R"(<!-- antes --><?xml version="1.0"?><a/>)",
         "Linha 1, coluna 15: a declaração <?xml ?> só pode estar no começo"},
        {"<?x?>\n<?xml version=\"1.0\"?><a/>", "Linha 2, coluna 1: a declaração <?xml ?> só pode estar no começo"},
        {"<?xml version=\"1.0\"?>\n<?xml version=\"1.0\"?><a/>",
         "Linha 2, coluna 1: o texto tem uma segunda declaração <?xml ?>"},
        {"<?xml version=\"1.0\"?><!-- x --><?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
         "Linha 1, coluna 32: o texto tem uma segunda declaração <?xml ?>"},
        {R"(<?xml encoding="UTF-8"?><a/>)", "não começa pela versão"},
        {R"(<?xml version="1.0" standalone="talvez"?><a/>)", R"(o standalone "talvez")"},
        {R"(<?xml version="2.0"?><a/>)", R"(a versão "2.0")"},
        {R"(<?xml version="1.0" standalone="yes" encoding="UTF-8"?><a/>)", "nessa ordem"},
        {R"(<?xml version=1.0?><a/>)", "não está entre aspas"},
        {R"(<?xml version="1.0" encoding="8bits"?><a/>)", R"(o nome de codificação "8bits")"},
        {R"(<?xml version="1.0" encoding=''?><a/>)", R"(o nome de codificação "" da declaração)"},
        {R"(<?xml version="1.0" standalone=""?><a/>)", R"(o standalone "" da declaração)"},
    };
    for (const auto& [texto, motivo] : recusadas) {
        SCOPED_TRACE(texto);
        EXPECT_THAT(MensagemLancada([&] { LerDeclaracao(texto); }), Contem(motivo));
    }
}

/// `texto` in UTF-16, little end first or not, with its byte-order mark or without.
QByteArray Utf16(QStringView texto, bool menorPrimeiro, bool marca)
{
    QByteArray bytes;
    for (const QChar c : (marca ? QString(QChar(0xFEFF)) : QString()) + texto.toString()) {
        const char alto = char(c.unicode() >> 8), baixo = char(c.unicode() & 0xFF);
        bytes.append(menorPrimeiro ? baixo : alto).append(menorPrimeiro ? alto : baixo);
    }
    return bytes;
}

TEST(Declaracao, TheBytesMustBeOfTheEncodingThatItNames)
{
    const QByteArray latin1 = Codificar(QString("<a>Ação</a>"), PaginaDeCodigo::Latin1);
    const std::pair<QByteArray, const char*> casos[] = {
        {"<a>\xC3\xA7</a>", ""},
        {R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + latin1, ""},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80\x93</a>", ""},
        {QByteArray("\xFF\xFE<\0\0\xD8"
                    "a\0",
                    8),
         "marca de ordem do UTF-16, mas tem bytes"},
        {latin1, R"(Linha 1, coluna 5: o byte 0xE7 não é da codificação "UTF-8", que vale quando o XML não declara)"},
        {R"(<?xml version="1.0" encoding="UTF-8"?>)"
         "\n<a>\xE7</a>",
         R"(Linha 2, coluna 4: o byte 0xE7)"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x81</a>",
         R"(o byte 0x81 não é da codificação "windows-1252")"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a>\xC3\xA9</a>",
         R"(o byte 0xC3 não é da codificação "US-ASCII")"},
        {"<a>\xED\xA0\x80</a>", "o byte 0xED"}, // a surrogate written in UTF-8
        {"<a>\xC0\xAF</a>", "o byte 0xC0"},     // an overlong form
        {"<a>\xE2\x82</a>", "o byte 0xE2"},     // cut
        {R"(<?xml version="1.0" encoding="UTF-16"?><a/>)",
         R"(Linha 1, coluna 38: o XML declara "UTF-16", mas os seus bytes não são dessa codificação)"},
        // XML takes one mark, at the head, of the encoding declared.
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
         R"(Linha 1, coluna 42: o texto começa com a marca de ordem do UTF-8, mas declara "ISO-8859-1")"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF<a/>", "Linha 1, coluna 1: o texto tem duas marcas de ordem"},
        {Utf16(u"\uFEFF<a/>", true, true), "Linha 1, coluna 1: o texto tem duas marcas de ordem"},
        {Utf16(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", true, false),
         R"(Linha 1, coluna 37: o texto está em UTF-16, pelas suas primeiras letras, mas declara "UTF-8")"},
        {Utf16(u"<?xml version=\"1.0\"?><a/>", false, false), "sem a marca de ordem"},
        {Utf16(u"<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>\n<a>\xD800</a>", true, false),
         "Linha 2, coluna 4: o texto está em UTF-16, pelas suas primeiras letras, mas tem bytes que não"},
    };
    for (const auto& [texto, motivo] : casos) {
        SCOPED_TRACE(texto.toHex().toStdString());
        if (*motivo)
            EXPECT_THAT(MensagemLancada([&] { ConferirCodificacao(texto); }), Contem(motivo));
        else
            EXPECT_NO_THROW(ConferirCodificacao(texto));
    }
}

// UTF-16 is read whether its mark is there or its declaration alone says it, in either order of the bytes.
TEST(Declaracao, UTF16IsReadWithItsMarkOrByItsDeclaration)
{
    const QString resposta = QString::fromUtf8("<r>\n<cStat>Ação</cStat></r>");
    const struct {
        const char16_t* declaracao;
        bool menorPrimeiro, marca;
    } casos[] = {
        {u"<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>", true, false},
        {u"<?xml version=\"1.0\" encoding=\"UTF-16BE\"?>", false, false},
        {u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>", true, false},
        {u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>", false, true},
        {u"", true, true},
    };
    for (const auto& caso : casos) {
        const QByteArray bytes = Utf16(QString::fromUtf16(caso.declaracao) + resposta, caso.menorPrimeiro, caso.marca);
        SCOPED_TRACE(bytes.toHex().toStdString());
        const auto lida = RespostaIndexada(bytes);
        const Trecho cStat = lida->Tudo().Grupo("r").Elemento("cStat");
        EXPECT_EQ(cStat.Interior().Texto(), "Ação");
        EXPECT_EQ(cStat.Lugar().linha, 2);
        EXPECT_EQ(cStat.Lugar().coluna, 1);
        EXPECT_EQ(DocumentoSemCaixa(bytes, {}, true)->Tudo().Campo("cStat").Texto(), "Ação");
    }
}

// The documents that come in as files are held to the same head.
TEST(Declaracao, TheDocumentsGateHoldsFilesToIt)
{
    const QByteArray nota = R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe1"/></NFe>)";
    const std::pair<QByteArray, const char*> casos[] = {
        {R"(<!-- x --><?xml version="1.0"?>)" + nota, "Linha 1, coluna 11: a declaração <?xml ?> só pode estar"},
        {R"(<?xml version="1.0" standalone="talvez"?>)" + nota, R"(o standalone "talvez")"},
        {R"(<?xml encoding="UTF-8"?>)" + nota, "não começa pela versão"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + QByteArray(nota).replace("NFe1", "NFe\x81"),
         R"(o byte 0x81 não é da codificação "windows-1252")"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?>" + QByteArray(nota).replace("NFe1", "NF\xC3\xA9"),
         R"(o byte 0xC3 não é da codificação "US-ASCII")"},
        {QByteArray(nota).replace("NFe1", "NF\xE9"), R"(o byte 0xE9 não é da codificação "UTF-8", que vale)"},
    };
    for (const auto& [texto, motivo] : casos) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_THAT(MensagemLancada([&] { SepararDocumentos(texto, kFamiliaNFe); }), Contem(motivo));
        EXPECT_THAT(MensagemLancada([&] { ConferirXmlBemFormado(texto); }), Contem(motivo));
    }
    EXPECT_EQ(SepararDocumentos(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + nota, kFamiliaNFe).size(), 1U);
}

TEST(Resposta, OnlyMarkupIsReadAsMarkup)
{
    const QByteArray envelope =
        R"(<?xml version="1.0" encoding="UTF-8"?><!-- <cStat>100</cStat> -->)"
        R"(<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope"><s:Body>)"
        R"(<n:ret xmlns:n="http://www.portalfiscal.inf.br/nfe" versao="4.00" xsi:type="x" )"
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><n:verAplic><?x <cStat>100</cStat>?>)"
        R"(<![CDATA[<cStat>100</cStat>]]></n:verAplic><n:cStat>101</n:cStat><outro xmlns="urn:x">&amp;</outro>)"
        R"(</n:ret></s:Body></s:Envelope>)";
    // What came under a prefix says its namespace, so that a part cut out at it says what it is.
    EXPECT_EQ(LerResposta(envelope),
              R"(<Envelope xmlns="http://www.w3.org/2003/05/soap-envelope"><Body )"
              R"(xmlns="http://www.w3.org/2003/05/soap-envelope"><ret xmlns="http://www.portalfiscal.inf.br/nfe" )"
              R"(versao="4.00"><verAplic xmlns="http://www.portalfiscal.inf.br/nfe">&lt;cStat&gt;100&lt;/cStat&gt;)"
              R"(</verAplic><cStat xmlns="http://www.portalfiscal.inf.br/nfe">101</cStat><outro xmlns="urn:x">&amp;)"
              R"(</outro></ret></Body></Envelope>)");
    EXPECT_EQ(LerResposta(R"(<a xmlns="urn:a"><b><c xmlns="urn:a"/><d xmlns=""/></b></a>)"),
              R"(<a xmlns="urn:a"><b><c xmlns="urn:a"></c><d xmlns=""></d></b></a>)");
    EXPECT_EQ(NameSpaceDaRaiz(LerResposta(R"(<a versao="1" xmlns="urn:a&amp;b"/>)")), "urn:a&b");
    EXPECT_EQ(LerResposta(R"(<a b="x&amp;y &lt;&#38;&quot;'"/>)"), R"(<a b="x&amp;y &lt;&amp;&quot;'"></a>)");
    EXPECT_EQ(NameSpaceDaRaiz(LerResposta(R"(<a versao=" xmlns=&quot;x&quot;"/>)")), "");
}

TEST(Resposta, AnAnswerIsReadByItsStructure)
{
    const QByteArray resposta = "<?xml version=\"1.0\"?>\n<retConsSitNFe versao=\"4.00\">"
                                "<protNFe><infProt Id=\"P1\"><cStat>100</cStat></infProt></protNFe>\n"
                                "<cStat>101</cStat></retConsSitNFe>";
    const auto documento = RespostaIndexada(resposta);
    const Trecho raiz = documento->Tudo().Grupo("retConsSitNFe");
    // Its own child, not the protocol's; an attribute of its own element; each tag at its line.
    EXPECT_EQ(raiz.Campo("cStat").Texto(), "101");
    EXPECT_TRUE(raiz.Atributo("Id").Vazio());
    EXPECT_EQ(raiz.Atributo("Id", "infProt").Texto(), "P1");
    EXPECT_EQ(raiz.Filho("cStat").Lugar().linha, 3);
    // A name in another case is refused at its place, before or after the layout's.
    for (const QByteArray& outra : {QByteArray(resposta).replace("<cStat>101", "<CStat>1</CStat><cStat>101"),
                                    QByteArray(resposta).replace("101</cStat>", "101</cStat><CSTAT>1</CSTAT>")}) {
        const auto lida = RespostaIndexada(outra);
        EXPECT_THAT(MensagemLancada([&] { lida->Tudo().Grupo("retConsSitNFe").Campo("cStat"); }),
                    Contem("na linha 3, coluna"));
    }
}

// The places that a reader names are the answer's as it came: each element's "<", on its own line, even where the
// result that the reader is given begins lines into the answer, or a start tag spans lines.
TEST(Resposta, EachElementIsPlacedWhereItsTagBeginsInTheAnswer)
{
    const QByteArray resposta = "<?xml version=\"1.0\"?>\n<s:Envelope xmlns:s=\"urn:s\"><s:Body>\n"
                                "  <R:resultado xmlns:R=\"urn:r\">\n"
                                "    <ret versao=\"1\"><cStat>107</cStat>\n"
                                "      <prot\n versao=\"1\"><nProt>1</nProt></prot><ação>é</ação>  <fim/></ret>\n"
                                "  </R:resultado></s:Body></s:Envelope>";
    const RespostaLida lida = ResultadoDaResposta(resposta, {"resultado"});
    ASSERT_TRUE(lida.indexado);
    EXPECT_EQ(lida.indexado->Texto(), lida.resultado);
    const Trecho ret = lida.indexado->Tudo().Grupo("ret");
    const auto lugar = [](const Trecho& elemento) {
        return QString("%1:%2").arg(elemento.Lugar().linha).arg(elemento.Lugar().coluna);
    };
    EXPECT_EQ(lugar(ret), "4:5");
    EXPECT_EQ(lugar(ret.Filho("cStat")), "4:21");
    EXPECT_EQ(lugar(ret.Filho("prot")), "5:7");
    EXPECT_EQ(lugar(ret.Grupo("prot").Filho("nProt")), "6:13");
    EXPECT_EQ(lugar(ret.Filho("ação")), "6:36");
    EXPECT_EQ(lugar(ret.Filho("fim")), "6:52");
    // The reader given the result reads what the gate indexed as it read the answer, not a second parse of it; a
    // copy of the text is read alike, placed in itself.
    EXPECT_EQ(RespostaIndexada(lida.resultado), lida.indexado);
    const QByteArray copia(lida.resultado.constData(), lida.resultado.size());
    const auto relida = RespostaIndexada(copia);
    EXPECT_NE(relida, lida.indexado);
    EXPECT_EQ(relida->Tudo().Grupo("ret").Campo("cStat").Texto(), "107");
    EXPECT_EQ(relida->Tudo().Grupo("ret").Lugar().linha, 1);
    // A document that the gate reads alone is placed in its own text, past the declaration that it takes off.
    const FormaDoLido recusaB{.recusa = [](const ElementoQueChega& elemento) {
        return elemento.local == "b" ? QString("não é lido.") : QString();
    }};
    EXPECT_THAT(MensagemLancada([&] { DocumentoSemCaixa("<?xml version=\"1.0\"?><a><b/></a>", recusaB); }),
                Contem("na linha 1, coluna 25, o elemento <b>"));
    EXPECT_THAT(MensagemLancada([&] { DocumentoSemCaixa("<?xml version=\"1.0\"?>\n<a>\n\t<c/><b/></a>", recusaB); }),
                Contem("na linha 3, coluna 6, o elemento <b>"));
}

TEST(Resposta, HostileAnswersAreRefusedSayingWhere)
{
    const std::pair<QByteArray, const char*> casos[] = {
        {R"(<!DOCTYPE a [<!ENTITY e "x">]><a>&e;</a>)", "Linha 1, coluna 1: a declaração DOCTYPE"},
        {"<?xml version=\"1.0\"?>\n  <!DOCTYPE a SYSTEM \"http://127.0.0.1:1/x.dtd\"><a/>",
         "Linha 2, coluna 3: a declaração DOCTYPE"},
        {"<a>&e;</a>", "XML inválido: Linha 1"},
        {"<a><b></a>", "XML inválido: Linha 1"},
        {"<a>", "XML inválido"},
        {"<p:a/>", "o prefixo p"},
        {"<a/><b/>", "XML inválido"},
        {"", "vazia"},
        {"<a>\xE7</a>", "o byte 0xE7"},
        {R"(<!-- x --><?xml version="1.0"?><a/>)", "só pode estar no começo"},
        {R"(<?xml version="1.0"?><?xml version="1.0"?><a/>)", "uma segunda declaração"},
        {QByteArray(300, '<').replace('<', "<a>"), "XML inválido"},
    };
    for (const auto& [texto, motivo] : casos) {
        SCOPED_TRACE(texto.left(60).toStdString());
        EXPECT_THAT(MensagemLancada([&] { LerResposta(texto); }), Contem(motivo));
    }
}

TEST(Resposta, TheResultCarriesItsDocumentAsMarkupAsEscapedTextOrInCData)
{
    const QByteArray documento = R"(<retConsStatServ xmlns="urn:n"><cStat>107</cStat></retConsStatServ>)";
    const auto envelope = [](const QByteArray& conteudo) {
        return R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>)"
               R"(<R:nfeResultMsg xmlns:R="urn:w">)" +
               conteudo + "</R:nfeResultMsg></soap:Body></soap:Envelope>";
    };
    const QByteArray casos[] = {
        documento,
        R"(&lt;?xml version="1.0"?&gt;&lt;retConsStatServ xmlns="urn:n"&gt;&lt;cStat&gt;107&lt;/cStat&gt;)"
        R"(&lt;/retConsStatServ&gt;)",
        R"(&amp;lt;retConsStatServ xmlns="urn:n"&amp;gt;&amp;lt;cStat&amp;gt;107&amp;lt;/cStat&amp;gt;)"
        R"(&amp;lt;/retConsStatServ&amp;gt;)",
        R"(<![CDATA[<?xml version="1.0" encoding="utf-8"?><retConsStatServ xmlns="urn:n"><cStat>107</cStat>)"
        R"(<!-- <cStat>100</cStat> --></retConsStatServ>]]>)",
    };
    for (const QByteArray& conteudo : casos) {
        SCOPED_TRACE(conteudo.toStdString());
        EXPECT_EQ(ResultadoDaResposta(envelope(conteudo), {"NFERESULTMSG"}).resultado, documento);
    }
    EXPECT_EQ(ResultadoDaResposta(envelope(documento), {"outro"}).resultado, "");
    EXPECT_EQ(ResultadoDaResposta(envelope("só texto &amp; mais"), {"nfeResultMsg"}).resultado, "só texto &amp; mais");
    // The inner document passes the same gate, after a comment as before the first element.
    EXPECT_THAT(MensagemLancada([&] {
                    ResultadoDaResposta(
                        envelope("&lt;!DOCTYPE a [&lt;!ENTITY e 'x'&gt;]&gt;&lt;a&gt;&amp;e;&lt;/a&gt;"),
                        {"nfeResultMsg"});
                }),
                Contem("DOCTYPE"));
    // Some providers put their elements side by side.
    EXPECT_EQ(LerDocumentoInterno("<a>1</a><b/>"), "<a>1</a><b></b>");
}

// The result cut out of an answer says its namespace wherever the answer declared it, by default or under a prefix:
// it reads as the same result with the declaration on itself.
TEST(Resposta, TheResultCutOutCarriesItsNamespaceWhereverItWasDeclared)
{
    const QByteArray soap = R"(xmlns:s="http://schemas.xmlsoap.org/soap/envelope/")";
    const QByteArray casos[] = {
        // The declaration on the result itself, as the others must read.
        "<s:Envelope " + soap +
            R"(><s:Body><nfeResultMsg xmlns="urn:w">)"
            R"(<retConsStatServ xmlns="urn:n"><cStat>107</cStat></retConsStatServ></nfeResultMsg>)",
        // By default on the envelope, on the Body and on the result's wrapper, each the wrapper's as well.
        "<s:Envelope " + soap +
            R"( xmlns="urn:n"><s:Body><nfeResultMsg><retConsStatServ><cStat>107</cStat>)"
            "</retConsStatServ></nfeResultMsg>",
        "<s:Envelope " + soap +
            R"(><s:Body xmlns="urn:n"><nfeResultMsg><retConsStatServ><cStat>107</cStat>)"
            "</retConsStatServ></nfeResultMsg>",
        "<s:Envelope " + soap +
            R"(><s:Body><nfeResultMsg xmlns="urn:n"><retConsStatServ><cStat>107</cStat>)"
            "</retConsStatServ></nfeResultMsg>",
        // Under a prefix on the envelope, for the result alone or for its wrapper too.
        "<s:Envelope " + soap +
            R"( xmlns:n="urn:n"><s:Body><nfeResultMsg><n:retConsStatServ><n:cStat>107)"
            "</n:cStat></n:retConsStatServ></nfeResultMsg>",
        "<s:Envelope " + soap +
            R"( xmlns:n="urn:n"><s:Body><n:nfeResultMsg><n:retConsStatServ><n:cStat>107)"
            "</n:cStat></n:retConsStatServ></n:nfeResultMsg>",
    };
    for (const QByteArray& inicio : casos) {
        const QByteArray resposta = inicio + "</s:Body></s:Envelope>";
        SCOPED_TRACE(resposta.toStdString());
        const RespostaLida lida = ResultadoDaResposta(resposta, {"nfeResultMsg"});
        EXPECT_EQ(NameSpaceDaRaiz(lida.resultado), "urn:n");
        ASSERT_TRUE(lida.indexado);
        EXPECT_EQ(lida.indexado->Tudo().Grupo("retConsStatServ").Filho("cStat").Interior().Texto(), "107");
        // Read again on its own, as a reader given a copy reads it, it is of the same namespace.
        EXPECT_EQ(NameSpaceDaRaiz(LerResposta(QByteArray(lida.resultado.constData(), lida.resultado.size()))), "urn:n");
    }
    // Elements side by side in the result each say theirs; one of no namespace says so, as it does where it stands.
    const RespostaLida lado = ResultadoDaResposta(
        "<s:Envelope " + soap + R"( xmlns="urn:n"><s:Body><r><a/><b xmlns=""/></r></s:Body></s:Envelope>)", {"r"});
    EXPECT_EQ(lado.resultado, R"(<a xmlns="urn:n"></a><b xmlns=""></b>)");
    EXPECT_TRUE(lado.lido.contains(R"(<a xmlns="urn:n"></a><b xmlns=""></b></r>)")) << lado.lido.toStdString();
}

// In an envelope the result is the one in its Body: not one in its Header, in a fault's detail or inside the result
// itself; a second one is refused at its place. An answer without an envelope reads its first anywhere.
TEST(Resposta, TheResultIsTheOneInTheEnvelopesBody)
{
    const auto envelope = [](const QByteArray& cabecalho, const QByteArray& corpo) {
        return R"(<S:Envelope xmlns:S="http://www.w3.org/2003/05/soap-envelope"><S:Header>)" + cabecalho +
               "</S:Header><S:Body>" + corpo + "</S:Body></S:Envelope>";
    };
    const QByteArray detalhe = "<S:Fault><S:Detail><Result>falso</Result></S:Detail></S:Fault>";
    const std::pair<QByteArray, QByteArray> lidos[] = {
        {envelope("<Result>falso</Result>", "<Result>1</Result>"), "1"},
        {envelope("", "<Resposta><Result>2</Result></Resposta>"), "2"},
        {envelope("", detalhe + "<Result>3</Result>"), "3"},
        {envelope("<Result>falso</Result>", detalhe), ""},
        {envelope("", "<Result><x><RESULT>4</RESULT></x></Result>"), "<x><RESULT>4</RESULT></x>"},
        {"<a><Header><Result>5</Result></Header><Result>6</Result></a>", "5"},
        {"<Envelope><Body/></Envelope><!-- <Result>7</Result> -->", ""},
    };
    for (const auto& [resposta, resultado] : lidos) {
        SCOPED_TRACE(resposta.toStdString());
        EXPECT_EQ(ResultadoDaResposta(resposta, {"Result", "Alternativo"}).resultado, resultado);
    }
    // The Body itself and a fault in it may be what is sought; a fault in the Header is not the answer's.
    EXPECT_EQ(ResultadoDaResposta(envelope("", "<a>8</a>"), {"Body"}).resultado, R"(<a xmlns="">8</a>)");
    EXPECT_EQ(MotivoDaFalhaSoap(envelope("<S:Fault><S:Reason><S:Text>falso</S:Text></S:Reason></S:Fault>", "")), "");
    const QByteArray segundos[] = {
        envelope("", "<Result>1</Result>\n<Result>2</Result>"),
        envelope("", "<Result>1</Result>\n<x><alternativo>2</alternativo></x>"),
    };
    for (const QByteArray& resposta : segundos) {
        SCOPED_TRACE(resposta.toStdString());
        EXPECT_THAT(MensagemLancada([&] {
                        ResultadoDaResposta(resposta, {"Result", "Alternativo"});
                    }),
                    Contem("na linha 2, coluna"));
        EXPECT_THAT(MensagemLancada([&] {
                        ResultadoDaResposta(resposta, {"Result", "Alternativo"});
                    }),
                    Contem("segundo resultado"));
    }
}

// What this program writes is cut out at an element's own tags, whatever its prefix and the case of its name.
TEST(Resposta, AnElementOfTheProgramsOwnTextIsCutAtItsOwnTags)
{
    const std::pair<QByteArray, QByteArray> casos[] = {
        {R"(<soap:Envelope><soap:Body a="1">x<b/></soap:Body></soap:Envelope>)", "x<b/>"},
        {"<BODY>1</BODY>", "1"},
        {"<Body/><Bodyx>2</Bodyx><n:body>3</n:body>", "3"},
        {"<a:b:Body>4</a:b:Body><:Body>5</:Body>", ""},
        {"<Body>sem fim", ""},
    };
    for (const auto& [texto, conteudo] : casos) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(SeparaDados(texto, "soap:Body"), conteudo);
    }
}

TEST(Resposta, ASoapFaultReachesTheUserWholeInWhateverEncodingItCame)
{
    const QString falha =
        QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?><env:Envelope "
                          "xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><env:Fault><env:Code>"
                          "<env:Value>env:Receiver</env:Value></env:Code><env:Reason><env:Text xml:lang=\"pt\">"
                          "Ação <![CDATA[negada: <certificado> & cadeia]]> inválida</env:Text></env:Reason>"
                          "</env:Fault></env:Body></env:Envelope>");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = utf16(falha);
    EXPECT_EQ(MotivoDaFalhaSoap(bytes), "Ação negada: <certificado> & cadeia inválida");
    EXPECT_EQ(
        MotivoDaFalhaSoap(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                          R"(<s:Fault><faultcode>s:Client</faultcode><faultstring><![CDATA[a < b]]></faultstring>)"
                          R"(</s:Fault></s:Body></s:Envelope>)"),
        "a < b");
    EXPECT_EQ(MotivoDaFalhaSoap("<a><Fault>não fecha</a>"), "");
}

} // namespace
} // namespace velvora::dfe
