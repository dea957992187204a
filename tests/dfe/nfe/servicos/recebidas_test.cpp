/*
 * Checks how answers that hand over fiscal documents (a distribution, a download, a list of notes
 * issued to a company) are turned into typed records and into files on disk. Small builders make
 * the XML of a note, its protocol, a summary or an event, compress it and wrap it in an answer.
 * The tests then either queue that answer and call the component, or give the text straight to
 * LerXml. With the component, results are read back from the shared servicos object, the text of
 * the last request and the list of files in the folder. An answer has to be queued before the call
 * that consumes it, and files stay from one call to the next within a test.
 */
#include "sefaz.h"

#include "dfe/nfe/escritor.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/soap.h"
#include "support/dfe/juizes.h"

#include <QRegularExpression>

namespace velvora::nfe {
namespace {

using namespace test;
using testing::AllOf;
using testing::UnorderedElementsAre;

// The key says 2403 for year and month, while NotaAntiga is dated 2012-05-06, so a folder named
// 201205 can only have come from the date inside the note.
constexpr const char* kChave = "35240311444777000161550010000000011000000010";

/// Where the schemas of the processed notes and events take any content, so that what is kept is judged by the
/// reading alone.
struct Recebidas : TesteComSefaz {
    // The tests compare the whole list of files, so a message saved beside the documents would
    // break them.
    Recebidas() { conf.Geral.Salvar = false; }

    void SetUp() override
    {
        TesteComSefaz::SetUp();
        // The current path is an argument of the call whose result replaces it, so this has to
        // follow the base's SetUp and must run once per test.
        conf.Arquivos.PathSchemas = SchemasQueTomamOsProcessados(conf.Arquivos.PathSchemas, schemas_);
    }

    // QTemporaryDir deletes its folder when destroyed. As a member it lasts as long as the test,
    // which a local of SetUp would not.
    QTemporaryDir schemas_;
};

// A note of layout 2.00, whose dEmi is a date without time or offset. The escaped ampersand in the
// issuer's name shows whether names are unescaped before they become folders: the expected one is
// "A & B".
QByteArray NotaAntiga()
{
    return R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe versao="2.00" Id="NFe)" + QByteArray(kChave) +
           R"("><ide><dEmi>2012-05-06</dEmi><tpNF>1</tpNF></ide><emit><CNPJ>11444777000161</CNPJ>)"
           "<xNome>A &amp; B</xNome></emit><det nItem=\"1\"><prod><xProd>Um</xProd></prod></det>"
           "<total><ICMSTot><vNF>12.30</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp></infNFe></NFe>";
}

// cStat goes into the protocol only; the note is the same whatever its value. There is no XML
// declaration, so a test that expects one is checking that the reading adds it.
QByteArray NfeProc(int cStat = 100)
{
    return R"(<nfeProc versao="2.00" xmlns="http://www.portalfiscal.inf.br/nfe">)" + NotaAntiga() +
           ProtNFe(kChave, cStat) + "</nfeProc>";
}

/// A distribution's numbers, without which an answer is refused.
const QByteArray kNumeros = "<ultNSU>000000000000007</ultNSU><maxNSU>000000000000007</maxNSU>";

// Shared by the summaries of notes and events, and by the unknown element of the first test, which
// therefore differs from them in its name and not in its namespace.
constexpr const char* kDoResumo = R"(xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.01")";

/// A summary of a note, as its published schema has it, whose key, issuer and name are `partes`.
QByteArray ResumoDeNota(const QByteArray& partes)
{
    return "<resNFe " + QByteArray(kDoResumo) + '>' + partes +
           "<IE>110042490114</IE><dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpNF>1</tpNF><vNF>7.50</vNF>"
           "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>" +
           Tag("nProt", kProtocolo) + "<cSitNFe>1</cSitNFe></resNFe>";
}

// The NSU is always 7 and the suffix always v1.00, even around a 2.00 note. Tests that need
// distinct NSUs or true layout names build their own docZip.
QByteArray DocZip(const QByteArray& schema, const QByteArray& base64)
{
    return R"(<docZip NSU="000000000000007" schema=")" + schema + R"(_v1.00.xsd">)" + base64 + "</docZip>";
}

TEST_F(Recebidas, DistributedDocumentsAreReadAndStoredInsideTheirFolder)
{
    conf.Arquivos.DownloadNFe.SepararPorNome = true;
    // The issuer's name tries to climb out of the folder. With separation by name it becomes one
    // folder, ".._.._fora": the slashes turn into underscores and the dots stay.
    const QByteArray resumo =
        ResumoDeNota(Tag("chNFe", kChave) + "<CNPJ>11444777000161</CNPJ>" + Tag("xNome", "../../fora"));
    // The summary of an event has no key in an Id, so its file name is put together from tpEvento,
    // chNFe and nSeqEvento on two digits: 610614, the key, then 01.
    const QByteArray novidade =
        QByteArray("<resEvento ") + kDoResumo + "><cOrgao>91</cOrgao><CNPJ>11444777000161</CNPJ>" +
        Tag("chNFe", kChave) +
        "<dhEvento>2024-03-15T10:30:00-03:00</dhEvento><tpEvento>610614</tpEvento><nSeqEvento>1</nSeqEvento>"
        "<xEvento>MDF-e Autorizado</xEvento><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>" +
        Tag("nProt", kProtocoloDoEvento) + "</resEvento>";
    // This event does hold a name, "Frete", but it belongs to the CT-e's issuer. The expected path
    // has no folder for it, even with separation by name.
    const QByteArray evento =
        R"(<procEventoNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><evento><infEvento Id="ID610600)" +
        QByteArray(kChave) +
        R"(01"><detEvento><CTe><modal>02</modal></CTe>)"
        "<emit><xNome>Frete</xNome></emit></detEvento></infEvento></evento>" +
        RetEvento(kChave, 135, "610600") + "</procEventoNFe>";
    // The line break put at position 40 checks that broken base64 is still decoded. The fifth
    // document has a root that is no known kind: it must not make the answer fail, and it leaves
    // no file, so five documents give four files.
    Responder("nfeDistDFeInteresseResult",
              Retorno("retDistDFeInt", 138,
                      Tag("ultNSU", "000000000000009") + Tag("maxNSU", "000000000000009") +
                          DocZip("procNFe", Compactado(NfeProc()).insert(40, "\r\n")) +
                          DocZip("resNFe", Compactado(resumo)) + DocZip("resEvento", Compactado(novidade)) +
                          DocZip("procEventoNFe", Compactado(evento)) +
                          DocZip("outro", Compactado(QByteArray("<outro ") + kDoResumo + "/>"))));

    // The "6" given here has to reach the request as fifteen digits, 000000000000006.
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "6"));
    EXPECT_EQ(UltimoDestino(), "/NFe_AN_H/NFeDistribuicaoDFe");
    EXPECT_FALSE(UltimoPedido().contains("Header"));
    // The two SOAP wrappers are taken off first, since the schema describes only the message
    // inside them.
    const QByteArray pedido = SeparaDados(SeparaDados(UltimoPedido(), "nfeDistDFeInteresse"), "nfeDadosMsg");
    EXPECT_THAT(pedido, Contem("<ultNSU>000000000000006</ultNSU>"));
    EXPECT_TRUE(XmllintAceita(pedido, Schema("distDFeInt_v1.01")));

    EXPECT_THAT(Arquivos(), UnorderedElementsAre(QString("Docs/A & B/%1-nfe.xml").arg(kChave),
                                                 QString("Docs/.._.._fora/%1-resNFe.xml").arg(kChave),
                                                 QString("Docs/610600%1-procEventoNFe.xml").arg(QString(kChave) + "01"),
                                                 QString("Docs/610614") + kChave + "01-resEventoNFe.xml"));
    // The list keeps the order of the answer, so index 0 is the whole note and index 3 the
    // processed event.
    const std::vector<TdocZip>& documentos = servicos.DistribuicaoDFe.retDistDFeInt.docZip;
    EXPECT_EQ(documentos.at(0).XML, kDeclaracaoUtf8 + NfeProc());
    // A whole note fills the same resNFe record as a summary does, here with dhEmi taken from the
    // older dEmi, so callers can read either kind in one place.
    EXPECT_EQ(documentos.at(0).resNFe.dhEmi.date(), QDate(2012, 5, 6));
    EXPECT_EQ(documentos.at(0).resNFe.vNF, Currency(12.3));
    EXPECT_EQ(documentos.at(3).procEvento.detEvento.CTe.modal, mdAereo);
    EXPECT_EQ(documentos.at(3).procEvento.RetinfEvento.nProt, kProtocoloDoEvento);
}

using ComOsSchemasPublicados = TesteComSefaz;

// A processed note or event of a layout that the published schemas do not describe cannot be judged: it is not kept
// as if it had been, and the service says why, while the numbers go on past it, since asked for again it would come
// the same. It may be asked for by its NSU once the folder has the schemas of its layout. A summary is kept.
TEST_F(ComOsSchemasPublicados, ADocumentOfALayoutThatTheSchemasLackIsNotKeptAndTheNumbersGoOn)
{
    // This fixture is the plain base, without the constructor of Recebidas, so the switch is set
    // here.
    conf.Geral.Salvar = false;
    const QByteArray resumo = ResumoDeNota(Tag("chNFe", kChave) + "<CNPJ>11444777000161</CNPJ>" + Tag("xNome", "Loja"));
    // The version 1.01 is what makes this event impossible to judge; the event of the first test,
    // otherwise much alike, is 1.00.
    const QByteArray evento =
        R"(<procEventoNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.01"><evento><infEvento Id="ID610600)" +
        QByteArray(kChave) +
        R"(01">)"
        "<detEvento><CTe><modal>02</modal></CTe></detEvento></infEvento></evento>" +
        RetEvento(kChave, 135, "610600") + "</procEventoNFe>";
    // Takes the NSU and the full schema name, because the messages checked below name each
    // document by its NSU.
    const auto docZip = [](const char* nsu, const char* schema, const QByteArray& xml) {
        return QByteArray(R"(<docZip NSU=")") + nsu + R"(" schema=")" + schema + R"(">)" + Compactado(xml) +
               "</docZip>";
    };
    Responder("nfeDistDFeInteresseResult", Retorno("retDistDFeInt", 138,
                                                   Tag("ultNSU", "000000000000003") + Tag("maxNSU", "000000000000003") +
                                                       docZip("000000000000001", "resNFe_v1.01.xsd", resumo) +
                                                       docZip("000000000000002", "procNFe_v2.00.xsd", NfeProc()) +
                                                       docZip("000000000000003", "procEventoNFe_v1.01.xsd", evento)));
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"));

    const TRetDistDFeInt& retorno = servicos.DistribuicaoDFe.retDistDFeInt;
    ASSERT_EQ(retorno.docZip.size(), 3u);
    // An empty SemJuizo marks a document that was kept; otherwise it holds the reason, and XML is
    // left empty.
    EXPECT_TRUE(retorno.docZip[0].SemJuizo.isEmpty());
    EXPECT_FALSE(retorno.docZip[0].XML.isEmpty());
    EXPECT_THAT(retorno.docZip[1].SemJuizo,
                AllOf(Contem("O documento de NSU 000000000000002: "),
                      Contem("<infNFe> é da versão 2.00, que os Schemas publicados da pasta não descrevem.")));
    EXPECT_THAT(retorno.docZip[2].SemJuizo,
                AllOf(Contem("O documento de NSU 000000000000003: "), Contem("<procEventoNFe> é da versão 1.01")));
    // InfZip stays filled while XML is empty, so a caller can tell a document that was not kept
    // from an entry that brought nothing.
    for (const size_t i : {1u, 2u}) {
        EXPECT_TRUE(retorno.docZip[i].XML.isEmpty()) << i;
        EXPECT_FALSE(retorno.docZip[i].InfZip.isEmpty()) << i;
    }
    EXPECT_THAT(servicos.DistribuicaoDFe.Msg, AllOf(Contem("\r\nNão guardado: O documento de NSU 000000000000002: "),
                                                    Contem("\r\nNão guardado: O documento de NSU 000000000000003: ")));
    // The last number is the answer's own 3, although documents 2 and 3 were not kept.
    EXPECT_EQ(retorno.ultNSU, "000000000000003");
    EXPECT_THAT(Arquivos(), UnorderedElementsAre(QString("Docs/%1-resNFe.xml").arg(kChave)));

    // A download of the same note keeps none of it either, and says so.
    componente.DownloadNFe.Download.CNPJ = kCnpjDoEmitente;
    // The same 2.00 note now comes through the other service, where the message names it by its
    // key, there being no NSU. The file list must still hold just the summary from the first call.
    componente.DownloadNFe.Download.Chaves = QStringList{kChave};
    Responder("nfeDownloadNFResult", Retorno("retDownloadNFe", 139,
                                             "<retNFe>" + Tag("chNFe", kChave) + "<cStat>140</cStat>" +
                                                 Tag("procNFeZip", Compactado(NfeProc())) + "</retNFe>"));
    ASSERT_TRUE(componente.Download());
    EXPECT_THAT(servicos.DownloadNFe.Msg, Contem(QString("\r\nNão guardado: A NF-e %1: ").arg(kChave)));
    EXPECT_THAT(Arquivos(), UnorderedElementsAre(QString("Docs/%1-resNFe.xml").arg(kChave)));
}

// A document of the answer is only a docZip at its place: one in an instruction or in the CDATA of a reason is text.
// A summary under a prefix of the NF-e's namespace reads its fields; a processed note whose protocol names another
// key is refused, and nothing of that answer is stored.
TEST_F(Recebidas, OnlyWhatTheAnswersMarkupHoldsIsADistributedDocument)
{
    // Matches opening and closing tags that end in a space or a bracket, and passes over
    // declarations, CDATA and instructions. The replacement turns vNF into n:vNF at both ends, and
    // the default xmlns into xmlns:n, so the meaning stays the same.
    static const QRegularExpression sobPrefixo(R"(<(/?)(\w+)([ >]))");
    const QByteArray resumo =
        QString::fromUtf8(ResumoDeNota(Tag("chNFe", kChave) + "<CNPJ>11444777000161</CNPJ><xNome>Loja A</xNome>"))
            .replace(sobPrefixo, "<\\1n:\\2\\3")
            .replace("xmlns=", "xmlns:n=")
            .toUtf8();
    // A decoy with key 9 and an absurd value. Read by mistake from the two places where it is put,
    // it would make the list three long instead of one.
    const QByteArray outro = DocZip("resNFe", Compactado("<resNFe><chNFe>9</chNFe><vNF>99999.99</vNF></resNFe>"));
    // Works by replacing text, so it depends on Retorno writing "Motivo 138" as the reason for
    // status 138. Here the documents sit inside loteDistDFeInt, while other tests put docZip
    // straight under the root; both forms have to be read.
    const auto distribuicao = [&](const QByteArray& motivo, const QByteArray& documentos) {
        return Retorno("retDistDFeInt", 138, "<ultNSU>000000000000007</ultNSU>" + Tag("maxNSU", "000000000000009"))
            .replace("<xMotivo>Motivo 138</xMotivo>", "<xMotivo>" + motivo + "</xMotivo>")
            .replace("</retDistDFeInt>", "<loteDistDFeInt>" + documentos + "</loteDistDFeInt></retDistDFeInt>");
    };
    Responder("nfeDistDFeInteresseResult", distribuicao("Motivo <![CDATA[" + outro + "]]><?x " + outro + "?>",
                                                        DocZip("resNFe", Compactado(resumo))));
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"));
    // A reference into the service's own record, not a copy. After the second call below it shows
    // the second answer, and a size of one there also proves that the list is refilled and not
    // appended to.
    const std::vector<TdocZip>& documentos = servicos.DistribuicaoDFe.retDistDFeInt.docZip;
    ASSERT_EQ(documentos.size(), 1U);
    EXPECT_EQ(documentos[0].resNFe.chNFe, kChave);
    EXPECT_EQ(documentos[0].resNFe.vNF, Currency(7.5));
    // Besides checking that CDATA counts as text, this proves that the decoy really got into the
    // answer, without which the size check above would show nothing.
    EXPECT_THAT(servicos.DistribuicaoDFe.retDistDFeInt.xMotivo.toStdString(), testing::HasSubstr("<docZip"));

    // The whole answer under a prefix of the NF-e's namespace reads the same.
    static const QRegularExpression tag(R"(<(/?)(\w+)([ >]))");
    // The compressed summary is base64, which has no angle brackets, so this pass changes only the
    // outer answer. The summary inside keeps its own prefix n while the answer has p.
    const QString sob = QString::fromUtf8(distribuicao("Motivo", DocZip("resNFe", Compactado(resumo))));
    Responder("nfeDistDFeInteresseResult",
              QString(sob).replace(tag, "<\\1p:\\2\\3").replace("xmlns=", "xmlns:p=").toUtf8());
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"));
    EXPECT_EQ(servicos.DistribuicaoDFe.retDistDFeInt.ultNSU, "000000000000007");
    ASSERT_EQ(documentos.size(), 1U);
    EXPECT_EQ(std::pair(documentos[0].NSU, documentos[0].resNFe.vNF),
              std::pair(QString("000000000000007"), Currency(7.5)));

    // The first 43 digits of valida give a weighted sum of 413; 413 mod 11 is 6, and 11 - 6 gives
    // its final 5. outraChave differs in the note's number, 2 instead of 1.
    const QByteArray valida = "35240311444777000161550010000000011000000015",
                     outraChave = "35240311444777000161550010000000021000000020";
    const QByteArray deOutra = R"(<nfeProc versao="2.00" xmlns="http://www.portalfiscal.inf.br/nfe">)" +
                               NotaAntiga().replace(kChave, valida) + ProtNFe(outraChave, 100) + "</nfeProc>";
    // The calls above have already stored a summary, so the folder is compared with its state now
    // and not with an empty one.
    const auto antes = Arquivos();
    Responder("nfeDistDFeInteresseResult", distribuicao("Motivo", DocZip("procNFe", Compactado(deOutra))));
    // The message names the protocol's key first and the note's second; swapping the arguments
    // would tell the user the opposite.
    EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"); }),
                Contem(QString("é da chave %1, e não da chave %2").arg(outraChave, valida)));
    EXPECT_EQ(Arquivos(), antes);
}

TEST(Distribuicao, AsksForOneThingAtATime)
{
    // The record lists ultNSU before NSU, the reverse of the order in which this lambda takes
    // them. The text is cut right after the CPF, written as such because the number has 11 digits,
    // so what remains is only the choice of query.
    const auto pedido = [](const QString& NSU, const QString& chave, const QString& ultNSU) {
        TDistDFeInt mensagem{{{}, 0, "52998224725", ultNSU, NSU}, chave};
        mensagem.GerarXML();
        return RetornarConteudoEntre(mensagem.Xml(), "</tpAmb><CPF>52998224725</CPF>", "</distDFeInt>");
    };
    // Precedence when several are filled: NSU, then key, then ultNSU. Each line drops the winner
    // of the one before. Numbers are padded to fifteen digits, and "x1", which is not a number,
    // becomes zero.
    EXPECT_EQ(pedido("42", kChave, "1"), "<consNSU><NSU>000000000000042</NSU></consNSU>");
    EXPECT_EQ(pedido("", kChave, "1"), "<consChNFe>" + Tag("chNFe", kChave) + "</consChNFe>");
    EXPECT_EQ(pedido("", "", "x1"), "<distNSU><ultNSU>000000000000000</ultNSU></distNSU>");
}

TEST(Distribuicao, AWholeNoteTellsItsSituation)
{
    // The first element is spelled as a pair so that the list's type can be deduced; the others
    // then convert to it.
    for (const auto& [cStat, situacao] :
         {std::pair{150, snAutorizado}, {110, snDenegado}, {302, snDenegado}, {101, snCancelado}, {155, snCancelado}}) {
        TRetDistDFeInt retorno;
        // The situation has to come from the cStat of the protocol inside the document. The 138 of
        // the answer is the same in every round.
        retorno.LerXml(Retorno("retDistDFeInt", 138, kNumeros + DocZip("procNFe", Compactado(NfeProc(cStat)))));
        EXPECT_EQ(retorno.docZip.at(0).resNFe.cSitNFe, situacao) << cStat;
    }
}

/// A whole note in a distribution is held to its own layout's types, as an import's reader holds it: what 4.00 added
/// (indPres 5) is refused in a note of 3.10, at its element, and taken in one of 4.00; a total with a sign in either.
TEST(Distribuicao, AWholeNoteIsHeldToItsOwnLayoutsTypes)
{
    // Each version is copied into a QByteArray, as the list itself holds plain character pointers.
    for (const QByteArray versao : {"3.10", "4.00"}) {
        SCOPED_TRACE(versao.toStdString());
        TNFe nota = NotaDeExemplo();
        nota.infNFe.Versao = versao.toDouble();
        TNFeW escritor(nota);
        // A fixed offset keeps the dates written in the note from depending on the machine that
        // runs the test.
        escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
        escritor.GerarXml();
        const QByteArray nfe = ElementoNFe(escritor.Gerador.ArquivoFormatoXML);
        // Id="NFe is seven characters long, so adding 7 lands on the first of the 44 digits of the
        // key.
        const QString chave = QString::fromLatin1(nfe.mid(nfe.indexOf("Id=\"NFe") + 7, 44));
        // The value is changed in the text already written, so it reaches the reader whatever the
        // writer would have made of it. The protocol gets the note's own key, so a refusal cannot
        // come from the two disagreeing.
        const auto distribuida = [&](const QByteArray& tag, const QByteArray& valor) {
            const QByteArray processada = "<nfeProc versao=\"" + versao + "\" xmlns=\"" + kNameSpaceNFe + "\">" +
                                          ComValor(nfe, tag, valor) + ProtNFe(chave, 100) + "</nfeProc>";
            TRetDistDFeInt retorno;
            retorno.LerXml(Retorno("retDistDFeInt", 138, kNumeros + DocZip("procNFe", Compactado(processada))));
            return retorno.docZip.at(0).resNFe;
        };
        // The control case: the same element with an ordinary value is read, so the refusal of
        // -20.00 just below is due to its sign.
        EXPECT_EQ(distribuida("vNF", "20.00").vNF, 20);
        EXPECT_THAT(
            MensagemLancada([&] { distribuida("vNF", "-20.00"); }),
            AllOf(Contem("O documento de NSU 000000000000007: "), Contem("<vNF>"), Contem("linha"), Contem("coluna")));
        // One value, opposite results: layout 4.00 takes indPres 5 and 3.10 refuses it. A reader
        // holding both to the newest types would fail in the 3.10 round.
        if (versao == "4.00") {
            EXPECT_EQ(distribuida("indPres", "5").chNFe, chave);
        } else {
            EXPECT_THAT(MensagemLancada([&] { distribuida("indPres", "5"); }),
                        AllOf(Contem("<indPres>"), Contem("linha")));
        }
    }
}

TEST(Distribuicao, ADamagedOrEnormousDocumentIsAnError)
{
    const QByteArray inteiro = QByteArray::fromBase64(Compactado(NfeProc()));
    QByteArray adulterado = inteiro;
    // A gzip stream ends in four bytes of CRC-32 and four of length, so size() - 6 falls inside
    // the checksum. The data still inflates, and only comparing the checksum shows the damage.
    ++adulterado[adulterado.size() - 6];
    // In order: a stream cut short, one with a wrong checksum, base64 of text never compressed,
    // nothing at all, and 20 MiB of spaces (20 << 20 is 20,971,520 bytes) that compress to very
    // little, so the limit has to be on the size after inflating.
    for (const QByteArray& ruim : {inteiro.chopped(10).toBase64(), adulterado.toBase64(), NfeProc().toBase64(),
                                   QByteArray(), Compactado(QByteArray(20 << 20, ' '))}) {
        TRetDistDFeInt retorno;
        // A good document comes first, so the size of one asserted below means that it stays in
        // the list and that the damaged one leaves no half-filled entry.
        const QByteArray xml =
            Retorno("retDistDFeInt", 138, kNumeros + DocZip("procNFe", inteiro.toBase64()) + DocZip("procNFe", ruim));
        EXPECT_THAT(MensagemLancada([&] { retorno.LerXml(xml); }), Contem("descompactar"));
        EXPECT_EQ(retorno.docZip.size(), 1u);
    }
}

TEST_F(Recebidas, ADownloadIsStoredInWhicheverFormItComes)
{
    // Downloaded notes are still expected on disk with this switch off.
    conf.Arquivos.Salvar = false;
    conf.Arquivos.SepararPorCNPJ = conf.Arquivos.SepararPorMes = conf.Arquivos.EmissaoPathNFe = true;
    componente.DownloadNFe.Download.CNPJ = kCnpjDoEmitente;
    componente.DownloadNFe.Download.Chaves = QStringList{kChave};
    // The three forms are the processed note as plain XML, the same compressed, and the note and
    // its protocol compressed apart. The last has no nfeProc of its own, so one has to be built
    // around the two parts.
    const QByteArray formas[] = {R"(<procNFe schema="procNFe_v2.00.xsd">)" + NfeProc() + "</procNFe>",
                                 Tag("procNFeZip", Compactado(kDeclaracaoUtf8 + NfeProc())),
                                 "<procNFeGrupoZip>" + Tag("NFeZip", Compactado(kDeclaracaoUtf8 + NotaAntiga())) +
                                     Tag("protNFeZip", Compactado(ProtNFe(kChave, 100))) + "</procNFeGrupoZip>"};
    for (const QByteArray& forma : formas) {
        // The first retNFe has a status and no document, and must neither stop the reading nor
        // leave a file. The second gives its key with "../" in front, yet the file name expected
        // is the bare key.
        Responder("nfeDownloadNFResult",
                  Retorno("retDownloadNFe", 139,
                          "<retNFe><chNFe>2</chNFe><cStat>632</cStat></retNFe><retNFe>" +
                              Tag("chNFe", QString("../") + kChave) + "<cStat>140</cStat>" + forma + "</retNFe>"));
        ASSERT_TRUE(componente.Download());
        // The folder is the CNPJ of the note's issuer, 11444777000161, and not the 11222333000181
        // that asked for it. The month is that of the note's date, 2012-05.
        const QString nome = QString("11444777000161/201205/%1-nfe.xml").arg(kChave);
        ASSERT_THAT(Arquivos(), UnorderedElementsAre("Docs/" + nome));
        EXPECT_THAT(Salvo(nome),
                    AllOf(Contem("?><nfeProc"), Contem('>' + NotaAntiga() + ProtNFe(kChave, 100) + "</nfeProc>")));
        // Some of the compressed parts bring their own XML declaration. Left in the middle of the
        // joined text it would make the file malformed.
        EXPECT_EQ(Salvo(nome).count("<?xml"), 1);
        // Without this, the next form would find the file of the previous one and pass the list
        // check even if it stored nothing.
        ApagarArquivo(pasta.Caminho("Docs/" + nome));
    }
    EXPECT_THAT(UltimoPedido(), Contem("<CNPJ>11222333000181</CNPJ>" + Tag("chNFe", kChave)));
}

// A note is read only inside its own family's wrapper, whichever service hands it over.
TEST_F(Recebidas, ANoteInsideAnotherFamilysWrapperIsRefusedAtTheWrapperAndNothingIsStored)
{
    const QByteArray alheio =
        R"(<cteProc versao="3.00" xmlns="http://www.portalfiscal.inf.br/cte">)" + NotaAntiga() + "</cteProc>";
    const char* dito = "na linha 1, coluna 1, <cteProc> envolve um CT-e, e tem dentro uma NF-e (<NFe>";
    Responder("nfeDistDFeInteresseResult",
              Retorno("retDistDFeInt", 138, kNumeros + DocZip("procNFe", Compactado(alheio))));
    EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"); }), Contem(dito));
    // The answer carried 7 as its last number, but a refused answer must not move it, or the next
    // query would skip the document. This differs from a layout that the schemas lack, where the
    // numbers do go on.
    EXPECT_TRUE(servicos.DistribuicaoDFe.retDistDFeInt.ultNSU.isEmpty());

    componente.DownloadNFe.Download.CNPJ = kCnpjDoEmitente;
    componente.DownloadNFe.Download.Chaves = QStringList{kChave};
    // The same foreign wrapper through the download must give the very same message, position
    // included, which holds both services to one rule.
    Responder("nfeDownloadNFResult", Retorno("retDownloadNFe", 139,
                                             "<retNFe>" + Tag("chNFe", kChave) + "<cStat>140</cStat>" +
                                                 Tag("procNFeZip", Compactado(alheio)) + "</retNFe>"));
    EXPECT_THAT(MensagemLancada([&] { componente.Download(); }), Contem(dito));
    EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(", ").toStdString();
}

TEST_F(Recebidas, NotesIssuedToTheCompanyAreListed)
{
    // Each ret carries one kind of record: a note's summary in the first, a correction letter in
    // the second. The NSU is an attribute here, and the recipient is given by CPF.
    Responder(
        "nfeConsultaNFDestResult",
        Retorno("retConsNFeDest", 138,
                R"(<indCont>1</indCont><ret><resNFe NSU="8"><CPF>52998224725</CPF><cSitConf>4</cSitConf></resNFe>)"
                R"(</ret><ret><resCCe NSU="9"><xCorrecao>Nova rua</xCorrecao></resCCe></ret>)"));
    // The empty last argument has to be sent as 0, and in this service it is not padded to fifteen
    // digits as in the distribution.
    ASSERT_TRUE(componente.ConsultaNFeDest(kCnpjDoEmitente, inSemManifestacaoSemCiencia, ieTodos, ""));
    EXPECT_THAT(UltimoPedido(), Contem("<indNFe>2</indNFe><indEmi>0</indEmi><ultNSU>0</ultNSU>"));
    EXPECT_EQ(UltimaAcao(), "NfeConsultaDest/nfeConsultaNFDest");
    const TRetConsNFeDest& retorno = servicos.ConsNFeDest.retConsNFeDest;
    EXPECT_EQ(retorno.indCont, icPossuiMaisDocumentos);
    // One field takes either document, so a CPF lands in CNPJCPF.
    EXPECT_EQ(retorno.ret.at(0).resNFe.CNPJCPF, "52998224725");
    EXPECT_EQ(retorno.ret.at(0).resNFe.cSitConf, smdCiencia);
    EXPECT_EQ(retorno.ret.at(1).resCCe.NSU, "9");
    // The record that a ret did not bring stays empty, and its empty NSU is how a caller can tell
    // which kind came.
    EXPECT_TRUE(retorno.ret.at(1).resNFe.NSU.isEmpty());
}

} // namespace
} // namespace velvora::nfe
