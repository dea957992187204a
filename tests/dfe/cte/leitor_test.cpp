/*
 * Checks how CT-e and CT-e OS texts are read into a TCTe, for the most part by taking a text from
 * the writer or from a hand-written sample, changing one piece of it and reading the result.
 * Escrever turns a model into text, Ler turns text into a model and expects success, and Recusa
 * gives back the message of the refusal. Accepted texts are compared field by field or by writing
 * them again; refused ones by their message, often with the line and column that LugarNoTexto
 * works out for the changed offset. The text has to be set with DefinirArquivo before LerXml runs.
 * Each helper builds its own model and reader, so nothing read in one case reaches the next.
 */
#include "dfe/cte/leitor.h"

#include "dfe/cte/escritor.h"
#include "dfe/erro.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/net/certificados_de_teste.h"

#include <functional>

namespace velvora::cte {
namespace {

using namespace test;

// Takes the model by value because the writer is built on it: whatever the writer sets stays in
// this copy, and the caller can write the same document twice from the same start.
QByteArray Escrever(TCTe cte)
{
    TCTeW escritor(cte);
    // A fixed offset keeps the written dates independent of the machine's time zone, which the
    // comparisons of whole texts rely on.
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    escritor.GerarXml();
    return escritor.Gerador.ArquivoFormatoXML;
}

// The check inside is an EXPECT because an ASSERT cannot stand in a function that returns a value.
// After a failed read the caller therefore goes on with whatever the model holds.
TCTe Ler(const QByteArray& xml)
{
    TCTe cte;
    TCTeR leitor(cte);
    leitor.Leitor.DefinirArquivo(xml);
    EXPECT_TRUE(leitor.LerXml());
    return cte;
}

const QByteArray kChave = kChaveDoCTe400;

/// The reading of a refused text, with what it says.
QString Recusa(const QByteArray& xml)
{
    TCTe cte;
    TCTeR leitor(cte);
    // DefinirArquivo is inside the lambda too, so a refusal counts whether it comes when the text
    // is set or when it is read.
    return MensagemLancada<EVEVaDFeErro>([&] {
        leitor.Leitor.DefinirArquivo(xml);
        leitor.LerXml();
    });
}

/// The transport mode's group is the one that ide/modal names, and the only one, without any schema to say so; and
/// a value not of its kind is refused at its element.
TEST(LeitorDoCTe, TheModeGroupIsTheOneThatTheModeNamesAndEachValueIsOfItsKind)
{
    const QByteArray rodo = Escrever(CTeDeExemplo(mdRodoviario));
    const QByteArray aereo = Escrever(CTeDeExemplo(mdAereo));
    ASSERT_THAT(rodo, Contem("<modal>01</modal>"));
    // The 8 is the length of the closing tag, so the slice from inicio to fim holds the whole air
    // group, both tags included.
    const qsizetype inicio = aereo.indexOf("<aereo>"), fim = aereo.indexOf("</aereo>") + 8;
    ASSERT_GT(inicio, 0);

    // QByteArray::replace changes the array in place, so it works on a copy and rodo stays intact
    // for the cases below. Only the code changes here: the text still carries the road group, and
    // the message must point at that group and not at the code.
    const QByteArray outroModal = QByteArray(rodo).replace("<modal>01</modal>", "<modal>02</modal>");
    EXPECT_THAT(Recusa(outroModal), Contem(LugarNoTexto(outroModal, outroModal.indexOf("<rodo>")) +
                                           ", o modal é <rodo>, e <ide><modal> diz 02 (<aereo>)."));
    QByteArray doisModais = rodo;
    // The air group goes right after the road group's closing tag, which is 7 characters long. The
    // code still says 01, so the first group agrees with it and the refusal is due to the second
    // alone.
    doisModais.insert(doisModais.indexOf("</rodo>") + 7, aereo.mid(inicio, fim - inicio));
    EXPECT_THAT(Recusa(doisModais), Contem(LugarNoTexto(doisModais, doisModais.indexOf("<aereo>")) +
                                           ", <aereo> é um segundo modal em <infModal>"));

    // Letters, an empty value, a decimal comma and an exponent are each refused for an amount, and
    // a letter before the digits for a whole number. A lenient conversion would read "1E2" as 100
    // or stop "1,5" at 1.
    for (const auto& [campo, outro] : std::initializer_list<std::pair<const char*, const char*>>{
             {"vTPrest", "abc"}, {"vTPrest", ""}, {"vTPrest", "1,5"}, {"vTPrest", "1E2"}, {"nCT", "x520"}}) {
        SCOPED_TRACE(std::string(campo) + "=" + outro);
        const QByteArray abre = "<" + QByteArray(campo) + ">";
        const qsizetype onde = rodo.indexOf(abre);
        ASSERT_GT(onde, 0);
        QByteArray xml = rodo;
        // Replaces just what lies between the tags. With the opening tag at 100 and its closing
        // tag at 116, `<vTPrest>` takes 9 characters, so the value starts at 109 and 116 - 100 - 9
        // = 7 characters go.
        xml.replace(onde + abre.size(), xml.indexOf("</" + QByteArray(campo) + ">", onde) - onde - abre.size(), outro);
        // The place is that of the opening tag, not of the value. The text before it is unchanged,
        // so the offset found in rodo holds in the changed text as well.
        EXPECT_THAT(Recusa(xml),
                    Contem(LugarNoTexto(xml, onde) + ", o elemento " + abre + " não tem um valor do seu tipo"));
    }
}

/// A text longer than its layout allows refuses the CT-e and the CT-e OS at its element, and one of as many characters
/// as the layout allows, a reference and a letter of two bytes among them, is read whole.
TEST(LeitorDoCTe, ATextLongerThanItsLayoutAllowsIsRefusedAtItsElement)
{
    // The field under test sits at a different depth in each document, so each case brings a
    // function that fetches it from the model that was read.
    const struct {
        QByteArray documento, tag, texto;
        int maximo;
        std::function<QString(const TCTe&)> lido;
    } casos[] = {
        {Escrever(CTeDeExemplo(mdRodoviario)), "xNome", "TRANSPORTES EXEMPLO LTDA", 60,
         [](const TCTe& cte) { return cte.emit.xNome; }},
        {Escrever(CTeOSDeExemplo()), "xDescServ", "FRETAMENTO DE ONIBUS", 30,
         [](const TCTe& cte) { return cte.infCTeNorm.infServico.xDescServ; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tag.toStdString());
        // The "<" at the end makes the match cover the whole value, so a longer text that merely
        // begins with the same words is not taken.
        const QByteArray abre = "<" + caso.tag + ">" + caso.texto + "<";
        const qsizetype onde = caso.documento.indexOf(abre);
        ASSERT_GT(onde, 0);
        const auto com = [&](const QByteArray& texto) {
            return QByteArray(caso.documento).replace(abre, "<" + caso.tag + ">" + texto + "<");
        };
        // Exactly as many characters as allowed, but more bytes. For a maximum of 60: 58 letters,
        // one "&" written as five bytes and one "É" of two bytes make 60 characters in 65 bytes,
        // so a limit counted in bytes or before decoding would refuse it.
        const QByteArray cheio = QByteArray(caso.maximo - 2, 'A') + "&amp;\xC3\x89";
        EXPECT_EQ(caso.lido(Ler(com(cheio))), QString(caso.maximo - 2, 'A') + "&É");
        // One more letter in front gives 61 characters for the limit of 60, the smallest excess
        // there is, and the message must report that count.
        const QByteArray xml = com("B" + cheio);
        EXPECT_THAT(Recusa(xml),
                    Contem(LugarNoTexto(xml, onde) + ", o elemento <" + caso.tag +
                           "> não tem um valor do seu tipo: o valor tem " + QString::number(caso.maximo + 1) +
                           " caracteres, e o máximo é " + QString::number(caso.maximo) + "."));
    }
}

/// The description that writes a document reads it back, signature included, so that it is written the same.
TEST(LeitorDoCTe, WritingReadingAndWritingAgainGivesTheSameBytes)
{
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    std::vector<TCTe> documentos;
    // One document for each transport mode, since each mode fills a different group of the layout,
    // and below them the CT-e OS.
    for (TcteModal modal : {mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal})
        documentos.push_back(CTeDeExemplo(modal));
    documentos.push_back(CTeOSDeExemplo());
    for (const TCTe& cte : documentos) {
        const QByteArray xml = Escrever(cte);
        SCOPED_TRACE(xml.toStdString());
        // Comparing bytes covers the fields that no test names: a value lost or altered in reading
        // shows up as a difference in the second text.
        EXPECT_EQ(Escrever(Ler(xml)), xml);

        // The path to the signed element starts at the root, whose name differs between the two
        // kinds of document.
        const QByteArray assinado = dfe::AssinarXml(xml, {cte.EhCTeOS() ? "CTeOS" : "CTe", "infCte"}, certificado);
        // Escrever is given no certificate, so the signature in the second text can only come from
        // what the reader kept in the model. A single value of it dropped in reading would break
        // the equality.
        EXPECT_EQ(Escrever(Ler(assinado)), assinado);
    }
}

TEST(LeitorDoCTe, ALayout400CTeIsReadWithItsProtocolDecodedOnceAndOffsetsIgnored)
{
    const TCTe cte = Ler(CTeEscritoAMao());
    EXPECT_EQ(cte.infCTe.versao, 4.0);
    EXPECT_EQ(cte.infCTe.Chave(), kChave);
    EXPECT_EQ(cte.ide.natOp, "PRESTAÇÃO DE SERVIÇO");
    EXPECT_EQ(cte.ide.nCT, 123);
    // The hour comes out as the text states it, with no shift to the machine's zone.
    EXPECT_EQ(cte.ide.dhEmi.toString("yyyy-MM-dd HH:mm:ss"), "2024-03-15 10:30:00");
    EXPECT_EQ(cte.emit.xNome, "TRANSPORTES IRMÃOS & CIA");
    EXPECT_EQ(cte.emit.enderEmit.cMun, 3550308);
    EXPECT_EQ(cte.rem.CNPJCPF, "44555666000181");
    EXPECT_EQ(cte.vPrest.vTPrest, Currency(1234.56));
    // The protocol stands beside the CT-e in the wrapper, and the same single call to LerXml fills
    // it in.
    EXPECT_EQ(cte.procCTe.cStat, 100);
    EXPECT_EQ(cte.procCTe.nProt, "135240000012345");
    EXPECT_EQ(cte.procCTe.chCTe, kChave);

    // A remark's attribute comes from its own element, whatever its spacing and quotes, and escaped text stays text.
    ASSERT_EQ(cte.Compl.ObsCont.size(), 1U);
    // The entities are part of the value here: decoding once leaves `&lt;A&gt;` as text, while a
    // second decoding would turn it into `<A>`.
    EXPECT_EQ(cte.Compl.ObsCont[0].xCampo, "Pedido &lt;A&gt;");
    // The value looks like an element but is text. A search for the tag by name could take it for
    // a real xNome.
    EXPECT_EQ(cte.Compl.ObsCont[0].xTexto, "<xNome>Outro</xNome>");
    // DoCodigo turns an empty code into tiSim, the first value of its type, so tiNao in these two
    // fields shows that no empty code was converted on the way.
    EXPECT_EQ(cte.ide.indGlobalizado, tiNao);
    EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, tiNao);
}

TEST(LeitorDoCTe, TheKeyOfA300ComplementStandsInChCTe)
{
    TCTe complemento = CTeDeExemplo();
    complemento.ide.tpCTe = tcComplemento;
    complemento.infCteComp.chave = ChaveDeNFe(9);
    const QByteArray xml = Escrever(complemento);
    // Proves that the writer did put the key in chCTe; without this the reading below could
    // succeed through some other element.
    ASSERT_THAT(xml, Contem("<chCTe>" + ChaveDeNFe(9).toUtf8() + "</chCTe>"));
    EXPECT_EQ(Ler(xml).infCteComp.chave, ChaveDeNFe(9));
}

/// Elements of the same name stand in nested groups; each is read as its own group's.
TEST(LeitorDoCTe, NestedGroupsKeepTheirOwnElements)
{
    TCTe os = CTeOSDeExemplo();
    // A reference into os, so the changes below go into the document that is written.
    TRodoOS& rodo = os.infCTeNorm.rodoOS;
    // With the outer TAF empty and the owner's TAF filled, a reader that looked for the first TAF
    // anywhere inside the road group would give the outer field the owner's number.
    rodo.TAF.clear();
    rodo.NroRegEstadual = "1234567890123456789012345";
    rodo.veic.prop.TAF = "123456789012";
    // The vehicle and its owner each have a UF. Two different states show a mix-up that equal ones
    // would hide.
    rodo.veic.prop.UF = "RJ";
    rodo.veic.UF = "SP";
    const TRodoOS lido = Ler(Escrever(os)).infCTeNorm.rodoOS;
    EXPECT_EQ(lido.TAF, "");
    EXPECT_EQ(lido.NroRegEstadual, "1234567890123456789012345");
    EXPECT_EQ(lido.veic.prop.TAF, "123456789012");
    EXPECT_EQ(lido.veic.prop.UF, "RJ");
    EXPECT_EQ(lido.veic.UF, "SP");

    TCTe carga = CTeDeExemplo();
    TInfNFe& nota = carga.infCTeNorm.infDoc.infNFe.at(0);
    // Builds the same names at two depths: the transport unit has a quantity of 4.5 and holds
    // cargo unit P1 with 1.5, while cargo unit C1 below belongs to the invoice itself. If the
    // levels were mixed, the sizes checked further down would not be 1.
    nota.infUnidTransp = {{.tpUnidTransp = utRodoReboque,
                           .idUnidTransp = "ABC1234",
                           .infUnidCarga = {{.tpUnidCarga = ucPallet, .idUnidCarga = "P1", .qtdRat = 1.5}},
                           .qtdRat = 4.5}};
    nota.infUnidCarga = {{.tpUnidCarga = ucContainer, .idUnidCarga = "C1"}};
    QByteArray xml = Escrever(carga);
    ASSERT_THAT(xml, Contem("<qtdRat>4.500</qtdRat>"));
    // Two decimals in place of the writer's three: the number is read by its value, so 4.50 is
    // still 4.5.
    xml.replace("<qtdRat>4.500</qtdRat>", "<qtdRat>4.50</qtdRat>");
    const TInfNFe lida = Ler(xml).infCTeNorm.infDoc.infNFe.at(0);
    ASSERT_EQ(lida.infUnidTransp.size(), 1U);
    EXPECT_EQ(lida.infUnidTransp[0].qtdRat, 4.5);
    ASSERT_EQ(lida.infUnidTransp[0].infUnidCarga.size(), 1U);
    EXPECT_EQ(lida.infUnidTransp[0].infUnidCarga[0].idUnidCarga, "P1");
    ASSERT_EQ(lida.infUnidCarga.size(), 1U);
    EXPECT_EQ(lida.infUnidCarga[0].idUnidCarga, "C1");

    // A container's invoices are not the CT-e's own.
    QByteArray aquaviario = Escrever(CTeDeExemplo(mdAquaviario));
    // The first infDoc in the text has to be the CT-e's own. Standing before infModal proves it,
    // as the containers' documents lie inside the mode's group.
    const qsizetype proprio = aquaviario.indexOf("<infDoc>");
    ASSERT_LT(proprio, aquaviario.indexOf("<infModal"));
    // Cuts the group with its closing tag of 9 characters. The infDoc groups left are those of the
    // containers, and none of them may fill the list of the CT-e.
    aquaviario.remove(proprio, aquaviario.indexOf("</infDoc>", proprio) + 9 - proprio);
    const TCTe semDocumentos = Ler(aquaviario);
    EXPECT_TRUE(semDocumentos.infCTeNorm.infDoc.infNFe.empty());
    ASSERT_EQ(semDocumentos.infCTeNorm.aquav.detCont.size(), 2U);
    EXPECT_EQ(semDocumentos.infCTeNorm.aquav.detCont[0].infDoc.infNFe.size(), 1U);
}

/// The same CT-e in the forms that its issuers and the tools in between give it. A name is the CT-e's by its
/// namespace, and what a CDATA section holds is text in every group.
TEST(LeitorDoCTe, TheNamespaceDecidesAndACDataSectionIsText)
{
    const QByteArray original = CTeEscritoAMao("3.00");
    const QByteArray ns = R"(xmlns="http://www.portalfiscal.inf.br/cte")";
    // Applies the replacements one after another, each on the result of the one before, so their
    // order counts. In the case with CRLF the line breaks are changed first; if "><" were split
    // before that, the breaks it adds would be changed again, from CR LF to CR CR LF and a tab.
    const auto trocado = [&](std::initializer_list<std::pair<QByteArray, QByteArray>> trocas) {
        QByteArray xml = original;
        for (const auto& [de, para] : trocas)
            xml.replace(de, para);
        return xml;
    };
    // Matches only where ObsCont directly follows compl, so the original has no xObs before it,
    // and the one inserted is the only one there.
    const QByteArray compl_ = "<compl><ObsCont";
    const auto comObservacao = [&](const QByteArray& xObs) {
        return trocado({{compl_, "<compl>" + xObs + "<ObsCont"}});
    };
    // Once the wrapper binds the namespace to a prefix, it no longer gives a default namespace to
    // its children. The protocol relied on that default and has to declare its own; a case below
    // takes the declaration away again and expects a refusal.
    const QByteArray prefixado =
        trocado({{"<cteProc versao=\"3.00\" " + ns,
                  R"(<cte:cteProc versao="3.00" xmlns:cte="http://www.portalfiscal.inf.br/cte")"},
                 {"</cteProc>", "</cte:cteProc>"},
                 {"<protCTe versao", "<protCTe " + ns + " versao"}});

    const QByteArray semNameSpace = trocado({{" " + ns, ""}});
    // The search minds case, so it passes over `<cteProc` and finds the CT-e itself. The bare case
    // is cut from here through the closing tag, 6 characters long.
    const qsizetype inicio = semNameSpace.indexOf("<CTe");
    const struct {
        const char* caso;
        QByteArray xml;
        const char* recusa; ///< nullptr: read as the original, with what `xObs` says
        const char* xObs = "";
    } casos[] = {
        {"markup in CDATA", comObservacao("<xObs><![CDATA[<emit><CNPJ>00000000000000</CNPJ></emit>]]></xObs>"), nullptr,
         "<emit><CNPJ>00000000000000</CNPJ></emit>"},
        {"an open tag in CDATA", comObservacao("<xObs><![CDATA[Lote 7 & <caixas>]]></xObs>"), nullptr,
         "Lote 7 & <caixas>"},
        {"a prefixed wrapper", prefixado, nullptr},
        {"byte-order mark, single quotes, tabs and CRLF",
         "\xEF\xBB\xBF" + trocado({{"\"", "'"}, {"\n", "\r\n\t"}, {"><", ">\r\n <"}}), nullptr},
        {"a prefixed wrapper whose protocol is in no namespace",
         QByteArray(prefixado).replace("<protCTe " + ns, "<protCTe"),
         "na linha 19, coluna 1, o elemento <protCTe> não tem namespace"},
        {"a prefixed protocol",
         trocado({{"<protCTe versao", R"(<p:protCTe xmlns:p="http://www.portalfiscal.inf.br/cte" versao)"},
                  {"</protCTe>", "</p:protCTe>"}}),
         nullptr},
        {"the NF-e's namespace", trocado({{"portalfiscal.inf.br/cte", "portalfiscal.inf.br/nfe"}}),
         R"(elemento raiz cteProc é do namespace "http://www.portalfiscal.inf.br/nfe")"},
        {"no namespace", semNameSpace, "elemento raiz cteProc não tem namespace"},
        {"a bare CT-e of no namespace", semNameSpace.sliced(inicio).first(semNameSpace.indexOf("</CTe>") + 6 - inicio),
         "elemento raiz CTe não tem namespace"},
    };
    // Read once from the untouched text, this is the measure for every accepted form.
    const TCTe esperado = Ler(original);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        if (caso.recusa) {
            TCTe cte;
            TCTeR leitor(cte);
            // Set outside the lambda here, so the expected exception must come from LerXml itself.
            leitor.Leitor.DefinirArquivo(caso.xml);
            EXPECT_THAT(MensagemLancada<dfe::EVEVaDFeErro>([&] { leitor.LerXml(); }), Contem(caso.recusa));
            continue;
        }
        const TCTe cte = Ler(caso.xml);
        EXPECT_EQ(cte.emit.CNPJ, esperado.emit.CNPJ);
        EXPECT_EQ(cte.emit.xNome, esperado.emit.xNome);
        EXPECT_EQ(cte.vPrest.vTPrest, esperado.vPrest.vTPrest);
        // Compared with the case's own text rather than the original's: it is the inserted
        // observation where there is one, and empty elsewhere.
        EXPECT_EQ(cte.Compl.xObs, caso.xObs);
        ASSERT_EQ(cte.Compl.ObsCont.size(), 1U);
        EXPECT_EQ(cte.Compl.ObsCont[0].xCampo, esperado.Compl.ObsCont[0].xCampo);
        EXPECT_EQ(std::tuple(cte.procCTe.cStat, cte.procCTe.nProt), std::tuple(100, esperado.procCTe.nProt));
    }
}

/// Each element where the layout has none of that name, at every depth of a CT-e, of a CT-e OS and around them, is
/// refused at its own line and column, naming it and the group that holds it.
TEST(LeitorDoCTe, AnElementThatTheLayoutDoesNotHaveWhereItStandsIsRefusedAtItsPlace)
{
    const QByteArray cte = CTeEscritoAMao("3.00");
    const QByteArray os = Escrever(CTeOSDeExemplo());
    const struct {
        const char* caso;
        // A reference to one of the two texts above, which outlive the table. Each case inserts
        // into a copy, so the cases do not affect one another.
        const QByteArray& documento;
        const char* antes; ///< what the element is put before
        const char* elemento;
        const char* recusa; ///< what the message says after the place
    } casos[] = {
        {"an unknown element in the CT-e's own group", cte, "<compl>", "<foo/>",
         "o elemento <foo> não é nenhum dos que o leiaute tem em <infCte>"},
        {"an unknown element in the payer's group", cte, "<toma>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <toma3>"},
        {"an unknown element in the tax situation", cte, "<vICMS>", "<foo>1</foo>",
         "<foo> não é nenhum dos que o leiaute tem em <ICMS00>"},
        {"an unknown element after accented letters on its line", cte, "<mod>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <ide>"},
        {"the service's value among the taxes", cte, "<ICMS>", "<vTPrest>1.00</vTPrest>",
         "<vTPrest> não é nenhum dos que o leiaute tem em <imp>"},
        {"the issuer inside the sender", cte, "<xNome>INDUSTRIA", "<emit><CNPJ>00000000000000</CNPJ></emit>",
         "<emit> não é nenhum dos que o leiaute tem em <rem>"},
        {"a name that differs from the layout's only in case", cte, "<CNPJ>44555666000181",
         "<CNpJ>00000000000000</CNpJ>", "<CNpJ> em <rem> não é o <CNPJ>"},
        {"an unknown element in the wrapper", cte, "<protCTe", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <cteProc>"},
        {"an unknown element beside the CT-e's information", cte, "</CTe>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <CTe>"},
        {"an unknown element in the protocol's information", cte, "<cStat>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <infProt>"},
        {"an unknown element in the CT-e OS's road group", os, "<TAF>", "<foo/>",
         "<foo> não é nenhum dos que o leiaute tem em <rodoOS>"},
        {"a CT-e's sender in a CT-e OS", os, "<vPrest>", "<rem><CNPJ>44555666000181</CNPJ></rem>",
         "<rem> não é nenhum dos que o leiaute tem em <infCte>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The first occurrence decides where the element goes, so `antes` has to be distinctive.
        // That is why some cases add part of the value, as in `<CNPJ>44555666000181`, to reach the
        // sender and not an earlier CNPJ.
        const qsizetype onde = caso.documento.indexOf(caso.antes);
        ASSERT_GT(onde, 0);
        TCTe lido;
        TCTeR leitor(lido);
        const QByteArray xml = QByteArray(caso.documento).insert(onde, caso.elemento);
        leitor.Leitor.DefinirArquivo(xml);
        const QString recusa = MensagemLancada<dfe::EVEVaDFeErro>([&] { leitor.LerXml(); });
        // The inserted element begins at this very offset, so the place is worked out in the
        // changed text. The comma closes the column number: without it, column 5 would also match
        // column 51.
        EXPECT_THAT(recusa, Contem(LugarNoTexto(xml, onde) + ", "));
        EXPECT_THAT(recusa, Contem(caso.recusa));
    }
}

TEST(LeitorDoCTe, BadTextIsRefusedSayingWhy)
{
    const QByteArray bom = CTeEscritoAMao();
    QByteArray latin1 = bom;
    // 0xC3 is "Ã" in Latin-1, but in UTF-8 it opens a sequence of two bytes whose second must lie
    // between 0x80 and 0xBF. The "O" that follows is 0x4F, so the sequence is broken.
    latin1.replace("IRMÃOS", "IRM\xC3O");
    QByteArray semIde = bom;
    // Removes the group with both its tags; the 6 is the length of the closing one.
    semIde.remove(semIde.indexOf("<ide>"), semIde.indexOf("</ide>") + 6 - semIde.indexOf("<ide>"));
    QByteArray grande = bom;
    // Thirty digits are beyond even a 64-bit integer, which ends at 19. The number must be refused
    // rather than wrapped or cut to fit.
    grande.replace("<nCT>123</nCT>", "<nCT>123456789012345678901234567890</nCT>");
    const QByteArray declaracao = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    // Each entity repeats the one before ten times, so `&c;` would grow to 10 x 10 x 10 = 1000
    // characters. The expected message names the DOCTYPE. What precedes the root is cut from the
    // sample because an XML declaration may stand only at the very start, with the DOCTYPE between
    // it and the root.
    const QByteArray bomba = declaracao +
                             R"(<!DOCTYPE CTe [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">)"
                             R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]>)" +
                             QByteArray(bom).remove(0, bom.indexOf("<cteProc")).replace("RUA A", "&c;");
    const QByteArray externa = declaracao + R"(<!DOCTYPE CTe [<!ENTITY x SYSTEM "file:///etc/passwd">]>)" +
                               QByteArray(bom).remove(0, bom.indexOf("<cteProc")).replace("RUA A", "&x;");
    QByteArray semId = bom;
    // The attribute is still there but holds only the prefix, with no key after it. The reader
    // reports that in the same words as an attribute that is missing.
    semId.replace("Id=\"CTe" + kChave + '"', "Id=\"CTe\"");
    QByteArray semVersao = bom;
    semVersao.replace(R"(<infCte versao="4.00")", "<infCte");

    const struct {
        const char* caso;
        QByteArray xml;
        const char* mensagem;
    } casos[] = {
        {"cut", bom.first(bom.indexOf("<vPrest>")),
         "XML inválido: Linha 16, coluna 5: o documento acaba antes de fechar a tag <infCte>, aberta na linha 3."},
        {"Latin-1 under UTF-8", latin1, "XML inválido: Linha 12, coluna 81: o byte 0xC3 não é da codificação"},
        {"no ide", semIde, "grupo obrigatório ide"},
        {"entity bomb", bomba, "DOCTYPE"},
        {"external entity", externa, "DOCTYPE"},
        {"30-digit number", grande, "grande demais"},
        {"no Id", semId, "Não encontrei o atributo: Id"},
        {"no version", semVersao, "Não encontrei o atributo: versao"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TCTe cte;
        TCTeR leitor(cte);
        leitor.Leitor.DefinirArquivo(caso.xml);
        // Only the reader's own kind of error is caught. An exception of another type leaves the
        // loop and fails the test, and a read that succeeds is recorded as a failure while the
        // remaining cases still run.
        try {
            leitor.LerXml();
            ADD_FAILURE() << "read";
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_THAT(erro.what(), testing::HasSubstr(caso.mensagem));
        }
    }
}

} // namespace
} // namespace velvora::cte
