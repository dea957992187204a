// A CT-e, a CT-e OS or an event in an optional shape that the published schemas accept, read and written again: the
// input and the rewrite are each judged by xmllint against the document's schema and its mode's or event's, and
// compared element by element. Nothing may be lost, changed or added.
#include "base/texto.h"
#include "dfe/cte/escritor.h"
#include "dfe/cte/leitor.h"
#include "dfe/cte/mensagens/evento.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/net/certificados_de_teste.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace velvora::cte {
namespace {

using namespace test;

// Of the 44 digits, positions 20 and 21 hold the model, here 57. One of the cases below swaps them
// for 67 to get a key of the other model.
constexpr const char* kChaveAnterior = "35240311444777000161570010000000451000000451";

// Esquema("cte") asks for schemas/cte/cte_v3.00.xsd. An empty path means that the schemas are
// absent, and both tests skip on it.
QString Esquema(const QString& nome)
{
    return DadoCompartilhado("schemas/cte/" + nome + "_v3.00.xsd");
}

// The static local is built on the first call and then shared, so the events and the documents are
// signed with one certificate and the reference stays valid. The password comes from a default
// request, so it must be the one that EmitirPfx() without arguments uses.
const dfe::Certificado& CertificadoDeTeste()
{
    static const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    return certificado;
}

/// Every element under `raiz`, in order, with its path, attributes and text: what a rewrite must keep.
QStringList Elementos(const QByteArray& xml, QStringView raiz)
{
    QXmlStreamReader leitor(xml);
    QStringList caminho, elementos;
    bool dentro = false;
    QString texto;
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Nothing is listed until `raiz` opens, so what stands outside it, such as a signature
            // beside infCte, takes no part in the comparison.
            if (leitor.name() == raiz)
                dentro = true;
            // Start and end tags outside `raiz` are both passed over, which keeps `caminho`
            // balanced: it gains and loses names only between the two tags of `raiz`.
            if (!dentro)
                break;
            caminho << leitor.name().toString();
            QString linha = caminho.join('/');
            // Attributes are listed in document order, so a change of order counts as a
            // difference. Namespace declarations are not among them in QXmlStreamReader.
            for (const QXmlStreamAttribute& atributo : leitor.attributes())
                linha += QString(" @%1=%2").arg(atributo.name(), atributo.value());
            elementos << linha;
            // Whatever stood between the parent's tag and this one, usually indentation, is
            // dropped here and not taken for the child's text.
            texto.clear();
            break;
        }
        case QXmlStreamReader::Characters: texto += leitor.text(); break;
        case QXmlStreamReader::EndElement:
            if (!dentro)
                break;
            // At the end of a leaf the last line of the list is its own, so <cUF>35</cUF> ends as
            // "infCte/ide/cUF = 35". Only the test for emptiness trims; the text is kept with its
            // outer spaces, and a change in them shows.
            if (!texto.trimmed().isEmpty())
                elementos.last() += " = " + texto;
            texto.clear();
            dentro = leitor.name() != raiz;
            caminho.removeLast();
            break;
        default: break;
        }
    }
    // The loop also ends on malformed XML. Without this check two documents cut at the same place
    // would compare as equal.
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return elementos;
}

/// The mode's element on its own, in the namespace that it inherits inside the document; empty without one.
QByteArray Isolado(const QByteArray& xml, const QByteArray& tag)
{
    // The match needs the bare tag with no attributes. The closing bracket keeps "rodo" from
    // matching <rodoOS>.
    const qsizetype inicio = xml.indexOf('<' + tag + '>');
    const qsizetype fim = xml.indexOf("</" + tag + '>');
    if (inicio < 0 || fim < 0)
        return {};
    // The 2 is for the brackets of the opening tag: with <rodo> at 10 the interior starts at 10 +
    // 4 + 2 = 16.
    const QByteArray interior = xml.sliced(inicio + tag.size() + 2, fim - inicio - tag.size() - 2);
    // Cut out of the document, the element no longer inherits the namespace, and its schema would
    // not know it unless it is declared here.
    return '<' + tag + " xmlns=\"" + kNameSpaceCTe + "\">" + interior + "</" + tag + '>';
}

// Judges the whole document first and returns xmllint's own message when it is refused. Only then
// is the content of the mode looked at.
testing::AssertionResult AceitoPelosEsquemas(const QByteArray& xml, bool os)
{
    if (testing::AssertionResult aceito = XmllintAceita(xml, Esquema(os ? "cteOS" : "cte")); !aceito)
        return aceito;
    const std::pair<const char*, const char*> modais[] = {
        {"rodo", "cteModalRodoviario"},  {"rodoOS", "cteModalRodoviarioOS"}, {"aereo", "cteModalAereo"},
        {"aquav", "cteModalAquaviario"}, {"ferrov", "cteModalFerroviario"},  {"duto", "cteModalDutoviario"},
        {"multimodal", "cteMultiModal"},
    };
    // The first mode found decides the result. A document without any of these groups, like the
    // CT-e OS case that drops infModal, rests on the document's schema alone.
    for (const auto& [tag, esquema] : modais) {
        if (const QByteArray modal = Isolado(xml, tag); !modal.isEmpty())
            return XmllintAceita(modal, Esquema(esquema));
    }
    return testing::AssertionSuccess();
}

// Used for the starting document as well as for the rewrite, so both come out under the same
// options.
QByteArray Escrever(TCTe cte)
{
    TCTeW escritor(cte);
    // A fixed offset keeps the written times from depending on the zone of the machine that runs
    // the test.
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    // Texts such as "NFC-e do balcão" are compared character by character, so the accents have to
    // stay.
    escritor.Gerador.Opcoes.RetirarAcentos = false;
    escritor.GerarXml();
    return escritor.Gerador.ArquivoFormatoXML;
}

using Edicao = std::function<void(QByteArray&)>;

/// Replaces the one match of the pattern.
Edicao Trocar(const QString& padrao, const QString& por)
{
    return [=](QByteArray& xml) {
        // The dot also takes line breaks, so a pattern like "<infNFe>.*</infNFe>" can span a whole
        // group.
        const QRegularExpression expressao(padrao, QRegularExpression::DotMatchesEverythingOption);
        QString texto = QString::fromUtf8(xml);
        // A pattern that no longer matches would leave the case testing the plain example. The
        // count includes overlapping matches, so a greedy pattern over two groups counts two and
        // fails. The assertion leaves only this lambda: the XML stays unedited and the caller goes
        // on.
        ASSERT_EQ(texto.count(expressao), 1) << padrao.toStdString();
        xml = texto.replace(expressao, por).toUtf8();
    };
}

// The edits run in the order given, each on the result of the one before.
Edicao Todas(std::vector<Edicao> edicoes)
{
    return [=](QByteArray& xml) {
        for (const Edicao& edicao : edicoes)
            edicao(xml);
    };
}

// A case is written from `cte`, edited as text, signed and read back. `nome` is only a pointer, so
// it must be a literal. `edicao` may be given as {}, which the test checks for; `conferir` is
// called without a check and must never be empty.
struct Caso {
    const char* nome;
    TCTe cte;
    Edicao edicao = [](QByteArray&) {};
    /// What the reading must hold besides what the rewriting shows.
    std::function<void(const TCTe&)> conferir = [](const TCTe&) {};
};

// Takes and returns a value, so that a changed example can be built inside the braces of a case.
TCTe Com(TCTe cte, const std::function<void(TCTe&)>& mudar)
{
    mudar(cte);
    return cte;
}

std::vector<Caso> Casos()
{
    // The contingency cases differ only in the form of emission and the kind of document; the
    // moment and the reason go together with either.
    const auto emContingencia = [](TCTe cte, TdfeTipoEmissao forma) {
        cte.ide.tpEmis = forma;
        cte.ide.dhCont = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
        cte.ide.xJust = "Servidor da autorizadora fora do ar";
        return cte;
    };
    // The text opens with </infDoc> because it replaces that tag, which puts docAnt right after
    // the group. The first issuer has a CNPJ without IE or UF and two paper documents, the second
    // a CPF with both and one electronic key.
    const QString anteriores =
        "</infDoc><docAnt><emiDocAnt><CNPJ>11444777000161</CNPJ><xNome>TRANSPORTADORA ANTERIOR</xNome><idDocAnt>"
        "<idDocAntPap><tpDoc>13</tpDoc><serie>1</serie><nDoc>NF-12A</nDoc><dEmi>2024-03-01</dEmi></idDocAntPap>"
        "<idDocAntPap><tpDoc>07</tpDoc><serie>2</serie><subser>1</subser><nDoc>000123</nDoc>"
        "<dEmi>2024-03-02</dEmi></idDocAntPap></idDocAnt></emiDocAnt><emiDocAnt><CPF>12345678909</CPF>"
        "<IE>0623079040081</IE><UF>MG</UF><xNome>CARRETEIRO</xNome><idDocAnt><idDocAntEle><chCTe>" +
        QString(kChaveAnterior) + "</chCTe></idDocAntEle></idDocAnt></emiDocAnt></docAnt>";
    // The second entry has only its type and description, so a number, date or value in the
    // rewrite would be an addition.
    const QString outros = "<infOutros><tpDoc>59</tpDoc><nDoc>000045</nDoc><dEmi>2024-03-14</dEmi>"
                           "<vDocFisc>80.00</vDocFisc></infOutros><infOutros><tpDoc>65</tpDoc>"
                           "<descOutros>NFC-e do balcão</descOutros></infOutros>";
    // The three decimals of 12.345 would be lost if the field were written with two.
    const QString unidade = "<infUnidCarga><tpUnidCarga>1</tpUnidCarga><idUnidCarga>CONT1</idUnidCarga>"
                            "<qtdRat>12.345</qtdRat></infUnidCarga></infNFe>";
    // QString::replace changes the string in place, hence the temporary copy of the key. At
    // positions 20 and 21 the 57 becomes 67.
    const QString substituicao = "</infModal><infCteSub><chCte>" + QString(kChaveAnterior).replace(20, 2, "67") +
                                 "</chCte><refCteAnu>" + kChaveAnterior +
                                 "</refCteAnu></infCteSub><cobr><fat><nFat>F-77</nFat><vOrig>150.00</vOrig>"
                                 "<vLiq>150.00</vLiq></fat><dup><nDup>1</nDup><vDup>150.00</vDup></dup></cobr>";

    // The number 000123 must be held as text: read as an integer it would come back as 123.
    const QString substituto = "<infCteSub><chCte>" + QString(kChaveAnterior) +
                               "</chCte><tomaICMS><refNF><CNPJ>11444777000161</CNPJ><mod>01</mod><serie>1</serie>"
                               "<nro>000123</nro><valor>150.00</valor><dEmi>2024-03-01</dEmi></refNF></tomaICMS>"
                               "<indAlteraToma>1</indAlteraToma></infCteSub></infCTeNorm>";

    std::vector<Caso> casos;
    // The names are chosen between two literals because the case keeps only the pointer, and a
    // name composed here would be gone before the test prints it.
    for (const char* servico : {"3", "4"})
        casos.push_back({servico[0] == '3' ? "NF-e carried under an intermediary service"
                                           : "NF-e carried under a multimodal service",
                         CTeDeExemplo(), Trocar("<tpServ>0</tpServ>", QString("<tpServ>%1</tpServ>").arg(servico))});
    casos.push_back({"SVC-SP contingency with its moment and reason", emContingencia(CTeDeExemplo(), teSVCSP)});
    casos.push_back({"CT-e OS in SVC-RS contingency", emContingencia(CTeOSDeExemplo(), teSVCRS)});
    casos.push_back({"previous documents on paper with text numbers, issuers with and without a registration",
                     CTeDeExemplo(), Trocar("</infDoc>", anteriores), [](const TCTe& cte) {
                         const TIdDocAntPap& papel =
                             cte.infCTeNorm.docAnt.emiDocAnt.at(0).idDocAnt.at(0).idDocAntPap.at(0);
                         // The rewrite shows only the code 13 again. This check also fixes the
                         // value it was read into, and that the number stayed text.
                         EXPECT_EQ(std::tuple(papel.tpDoc, papel.nDoc), std::tuple(daBL, QString("NF-12A")));
                     }});
    casos.push_back({"other documents: a CF-e SAT and an NFC-e", CTeDeExemplo(), Trocar("<infNFe>.*</infNFe>", outros),
                     [](const TCTe& cte) { EXPECT_EQ(cte.infCTeNorm.infDoc.infOutros.at(1).tpDoc, tdNFCe); }});
    casos.push_back({"a cargo unit rated to three decimals", CTeDeExemplo(), Trocar("</infNFe>", unidade)});
    // The pattern for the sender takes the shortest stretch from <rem> to an <IE>, and \1 puts
    // that stretch back without the registration.
    casos.push_back({"issuer and parties without a state registration, cargo without its value", CTeDeExemplo(),
                     Todas({Trocar("<emit><CNPJ>(\\d+)</CNPJ><IE>\\d+</IE>", "<emit><CNPJ>\\1</CNPJ>"),
                            Trocar("(<rem>.*?)<IE>[^<]*</IE>", "\\1"), Trocar("<vCarga>[^<]*</vCarga>", "")})});
    casos.push_back({"a substitute whose payer's paper document has a number with leading zeros", CTeDeExemplo(),
                     Todas({Trocar("<tpCTe>0</tpCTe>", "<tpCTe>3</tpCTe>"), Trocar("</infCTeNorm>", substituto)})});
    // The CPF goes into the field named CNPJ, with punctuation. The empty braces stand for no
    // edit, so that `conferir` can follow.
    casos.push_back({"an issuer that is a person, by CPF",
                     Com(CTeDeExemplo(), [](TCTe& cte) { cte.emit.CNPJ = "123.456.789-09"; }),
                     {},
                     [](const TCTe& cte) {
                         EXPECT_EQ(cte.emit.CNPJ, "12345678909");
                         // The issuer takes 14 places of the key from position 6, so the 11 digits
                         // of a CPF come after three zeros.
                         EXPECT_EQ(cte.infCTe.Chave().sliced(6, 14), "00012345678909");
                     }});
    // tpNav is set first so that the writer puts out the <tpNav>1</tpNav> that the edit then
    // removes. Read back, the field must be unset and not hold a default.
    casos.push_back({"water without the kind of navigation",
                     Com(CTeDeExemplo(mdAquaviario), [](TCTe& cte) { cte.infCTeNorm.aquav.tpNav = tnCabotagem; }),
                     Trocar("<tpNav>1</tpNav>", ""),
                     [](const TCTe& cte) { EXPECT_FALSE(cte.infCTeNorm.aquav.tpNav); }});
    // The two elements are matched together, since the mutual traffic group goes away when the
    // kind of traffic becomes 0.
    casos.push_back({"rail in its own traffic, without mutual traffic", CTeDeExemplo(mdFerroviario),
                     Trocar("<tpTraf>1</tpTraf><trafMut>.*</trafMut>", "<tpTraf>0</tpTraf>")});
    // 0.000123 has digits only after the third decimal, so rounding to two or three places would
    // leave zero.
    casos.push_back({"pipeline tariff of six decimals", CTeDeExemplo(mdDutoviario),
                     Trocar("<vTar>[^<]*</vTar>", "<vTar>0.000123</vTar>")});
    // "<infModal" is left without its bracket so that the tag matches with its attributes. The two
    // references replace nothing: they follow the </infServico> that the edit puts back.
    casos.push_back({"CT-e OS without route, mode or remarks, referring to a ticket by its text and to a BP-e",
                     CTeOSDeExemplo(),
                     Todas({Trocar("<cMunIni>.*</UFFim>", ""), Trocar("<infModal.*</infModal>", ""),
                            Trocar("<compl>.*</compl>", ""),
                            Trocar("</infServico>", "</infServico><infDocRef><nDoc>BIL-371</nDoc>"
                                                    "<dEmi>2024-03-01</dEmi></infDocRef><infDocRef><chBPe>" +
                                                        QString(kChaveAnterior) + "</chBPe></infDocRef>")})});
    casos.push_back({"CT-e OS vehicle with its plate alone", CTeOSDeExemplo(),
                     Trocar("<veic>.*</veic>", "<veic><placa>ABC1D23</placa></veic>")});
    // The substitute key and the billing come right after </infModal>, and the type changes to 3
    // along with them. F-77 shows that the invoice number is held as text.
    casos.push_back({"CT-e OS substitute with its billing", CTeOSDeExemplo(),
                     Todas({Trocar("<tpCTe>0</tpCTe>", "<tpCTe>3</tpCTe>"), Trocar("</infModal>", substituicao)}),
                     [](const TCTe& cte) { EXPECT_EQ(cte.infCTeNorm.cobr.fat.nFat, "F-77"); }});
    return casos;
}

// Each case goes through writing, editing, signing, judging, reading and writing again. The edit
// is made on the text so that the input can hold shapes that the writer did not choose.
TEST(FormasOpcionaisDoCTe, EachOptionalShapeIsWrittenAgainAsItWasRead)
{
    if (Esquema("cte").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nome);
        const bool os = caso.cte.EhCTeOS();
        QByteArray xml = Escrever(caso.cte);
        if (caso.edicao)
            caso.edicao(xml);
        // Signing comes after the edit because the digest covers infCte; an edit made later would
        // no longer agree with it.
        const QByteArray entrada = dfe::AssinarXml(xml, {os ? "CTeOS" : "CTe", "infCte"}, CertificadoDeTeste());
        // An input that the schemas refuse says nothing about the reader, so the test stops here,
        // and the cases after this one do not run.
        ASSERT_TRUE(AceitoPelosEsquemas(entrada, os)) << entrada.toStdString();

        TCTe lido;
        TCTeR leitor(lido);
        leitor.Leitor.DefinirArquivo(entrada);
        ASSERT_NO_THROW(leitor.LerXml());
        caso.conferir(lido);
        const QByteArray reescrito = Escrever(lido);
        EXPECT_TRUE(AceitoPelosEsquemas(reescrito, os)) << reescrito.toStdString();
        // Equal lists mean the same elements, attributes and texts in the same order, so a loss, a
        // change and an addition all show here.
        EXPECT_EQ(Elementos(reescrito, u"infCte"), Elementos(entrada, u"infCte"));
    }
}

/// The conditions of use of a correction letter in the schema's spelling with accents.
constexpr const char* kCondicaoAcentuada =
    "A Carta de Correção é disciplinada pelo Art. 58-B do CONVÊNIO/SINIEF 06/89: Fica permitida a "
    "utilização de carta de correção, para regularização de erro ocorrido na emissão de documentos "
    "fiscais relativos à prestação de serviço de transporte, desde que o erro não esteja relacionado com: "
    "I - as variáveis que determinam o valor do imposto tais como: base de cálculo, alíquota, diferença "
    "de preço, quantidade, valor da prestação;II - a correção de dados cadastrais que implique mudança do "
    "emitente, tomador, remetente ou do destinatário;III - a data de emissão ou de saída.";

/// An event with its signature, as the authority receives it.
QByteArray Evento(const QByteArray& tipo, const QByteArray& detalhes)
{
    const QByteArray chave = kChaveDoCTe400;
    // The Id is "ID", the type, the key and the sequence in two digits, so its final 01 goes with
    // the nSeqEvento of 1 below. The type is also repeated in tpEvento.
    const QByteArray xml = R"(<eventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><infEvento Id="ID)" +
                           tipo + chave +
                           R"(01"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>)" + chave +
                           "</chCTe><dhEvento>2024-03-15T10:00:00-03:00</dhEvento><tpEvento>" + tipo +
                           R"(</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento="3.00">)" + detalhes +
                           "</detEvento></infEvento></eventoCTe>";
    return dfe::AssinarXml(xml, {"eventoCTe", "infEvento"}, CertificadoDeTeste());
}

/// The event's details on their own, in the namespace they inherit.
QByteArray Detalhes(const QByteArray& xml, const QByteArray& grupo)
{
    return Isolado(xml, grupo);
}

// The whole event and its details are judged apart, each by its own schema, and the three kinds
// pass through the same reader and writer.
TEST(FormasOpcionaisDoCTe, EventsKeepTheirDetailsAndAccents)
{
    if (Esquema("cte").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QByteArray correcao = "<evCCeCTe><descEvento>Carta de Correção</descEvento><infCorrecao><grupoAlterado>ide"
                                "</grupoAlterado><campoAlterado>natOp</campoAlterado><valorAlterado>Prestação de "
                                "serviço</valorAlterado></infCorrecao><xCondUso>" +
                                QByteArray(kCondicaoAcentuada) + "</xCondUso></evCCeCTe>";
    const QByteArray epec =
        "<evEPECCTe><descEvento>EPEC</descEvento><xJust>Servidor da autorizadora fora do ar</xJust><vICMS>18.00"
        "</vICMS><vICMSST>2.50</vICMSST><vTPrest>150.00</vTPrest><vCarga>1000.00</vCarga><toma4><toma>0</toma>"
        "<UF>SP</UF><CNPJ>11444777000161</CNPJ><IE>111222333444</IE></toma4><modal>01</modal><UFIni>SP</UFIni>"
        "<UFFim>MG</UFFim><tpCTe>0</tpCTe><dhEmi>2024-03-15T08:30:00-03:00</dhEmi></evEPECCTe>";
    const QByteArray multimodal = "<evRegMultimodal><descEvento>Registro Multimodal</descEvento><xRegistro>Trecho "
                                  "rodoviário de São Paulo a Santos</xRegistro><nDoc>20240042</nDoc>"
                                  "</evRegMultimodal>";
    // `tipo` goes into the event, `grupo` names the element to cut out of it, and `esquema` names
    // the file that judges that element.
    const struct {
        const char* tipo;
        const char* grupo;
        const char* esquema;
        QByteArray detalhes;
    } eventos[] = {{"110110", "evCCeCTe", "evCCeCTe", correcao},
                   {"110113", "evEPECCTe", "evEPECCTe", epec},
                   {"110160", "evRegMultimodal", "evRegMultimodal", multimodal}};
    for (const auto& [tipo, grupo, esquema, detalhes] : eventos) {
        SCOPED_TRACE(grupo);
        const QByteArray entrada = Evento(tipo, detalhes);
        ASSERT_TRUE(XmllintAceita(entrada, Esquema("eventoCTe")));
        ASSERT_TRUE(XmllintAceita(Detalhes(entrada, grupo), Esquema(esquema)));

        TEventoCTe lido;
        lido.LerXMLFromString(entrada);
        ASSERT_EQ(lido.Evento.size(), 1U);
        TEventoCTe escritor;
        escritor.Versao = "3.00";
        escritor.Gerador.Opcoes.RetirarAcentos = false;
        escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
        // Only the events pass from the reader to a fresh writer, so anything the reading kept
        // elsewhere would be missing from the rewrite.
        escritor.Evento = lido.Evento;
        escritor.GerarXML(0);
        const QByteArray reescrito = escritor.Xml();
        EXPECT_TRUE(XmllintAceita(Detalhes(reescrito, grupo), Esquema(esquema))) << reescrito.toStdString();
        // The comparison starts at detEvento, so its versaoEvento attribute is compared as well as
        // the details.
        EXPECT_EQ(Elementos(reescrito, u"detEvento"), Elementos(entrada, u"detEvento"));
    }
}

} // namespace
} // namespace velvora::cte
