/*
 * Exercises the NF-e component and its list of notes as an application would: notes are built or
 * loaded, signed, validated, stored, printed and mailed. The fixture gives each test its own
 * folder, a fixed clock and an installed certificate, so files and dates do not depend on the
 * machine. Results are checked on the files, messages and mails that come out, and where possible
 * against outside tools or published schemas. Separate tests cover the QR code, the contingency
 * key, the service addresses, the folders, the rejection rules and the choice of schema.
 */
#include "dfe/nfe/componente.h"

#include "base/arquivos.h"
#include "base/uf.h"
#include "dfe/nfe/danfe.h"
#include "dfe/nfe/texto_de_notas.h"
#include "support/dfe/juizes.h"
#include "support/falhas/falhas.h"
#include "support/net/servidor_smtp.h"
#include "support/nfe/notas.h"

#include <QDir>
#include <cerrno>

namespace velvora::nfe {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Stands in for a real layout: it writes a stub PDF under the name that ArquivoPDFDaNota gives the
// note, which is enough to follow the file into a mail.
struct DanfeDeTeste : TVEVaNFeDANFEClass {
    DanfeDeTeste() : TVEVaNFeDANFEClass("DanfeDeTeste") {}
    void ImprimirDANFEPDF(const TNFe* nota) override { GravarArquivo(ArquivoPDFDaNota(nota->infNFe.ID), "%PDF"); }
};

class ComponenteNFe : public testing::Test {
protected:
    ComponenteNFe()
    {
        InstalarCertificado(componente);
        // A fixed offset keeps dates in generated text the same on every machine, such as the
        // "-03:00" hashed into the QR code.
        conf.WebServices.TimeZoneConf = {tzManual, "-03:00"};
    }

    // Adds an entry to the component's list and returns a reference to it, so a test can change
    // the note in place before signing.
    NotaFiscal& Nova(const TNFe& modelo = NotaDeExemplo())
    {
        NotaFiscal& nota = notas.Add();
        nota.NFe = modelo;
        return nota;
    }

    /// The bare NFe element of a note that is not in the list.
    QByteArray Texto(int numero, const QString& destinatario = "Cliente")
    {
        NotaFiscal nota(componente);
        nota.NFe = NotaDeExemplo();
        nota.NFe.Ide.nNF = numero;
        nota.NFe.Dest.xNome = destinatario;
        nota.NFe.Ide.tpAmb = taProducao;
        return ElementoNFe(nota.GerarXML());
    }

    // Wraps a note with the smallest protocol these tests need. With status 100 in it, the note
    // counts as Confirmada() once loaded.
    static QByteArray Processada(const QByteArray& nota)
    {
        return "<nfeProc versao=\"3.10\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" + nota +
               "<protNFe><infProt><nProt>77</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>";
    }

    // The order matters: members are built from top to bottom, so the folder and the clock must
    // exist before the component that takes them, and the component before the two references into
    // it.
    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaNFe componente{{pasta.Caminho(), relogio}};
    TConfiguracoesNFe& conf = componente.Configuracoes;
    TNotasFiscais& notas = componente.NotasFiscais;
};

TEST_F(ComponenteNFe, AnNFCeSignedTwiceHasOneSignatureAndOneQRCodeThatRestsOnIt)
{
    NotaFiscal& nota = Nova(NFCeDeExemplo());
    // An NFC-e cannot be signed without an address for its QR code, and the failed attempt must
    // leave the note unsigned.
    EXPECT_THAT(MensagemLancada([&] { nota.Assinar(); }), Contem("URL-QRCode"));
    EXPECT_FALSE(nota.Assinada());

    conf.WebServices.Params = "[NFCe_SP_H]\nURL-QRCode=https://sefaz.example/qr";
    nota.Assinar();
    // Changes the signed content, so a signature or QR code left over from the first signing would
    // no longer match.
    nota.NFe.Ide.natOp = "Venda a consumidor";
    nota.Assinar();

    const QByteArray xml = LerArquivo(pasta.Caminho("Docs/" + nota.NumID() + "-nfe.xml"));
    EXPECT_EQ(xml, nota.XMLAssinado());
    EXPECT_EQ(std::pair(xml.count("<Signature "), xml.count("</infNFe><infNFeSupl>")),
              std::pair(qsizetype(1), qsizetype(1)));
    // The QR code carries the hexadecimal form of the digest's base64 text, character by
    // character, not of the decoded digest.
    EXPECT_THAT(xml, Contem("digVal=" + RetornarConteudoEntre(xml, "<DigestValue>", "<").toHex()));
    EXPECT_TRUE(XmlsecAceita(xml, "infNFe"));

    conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/nfe");
    if (conf.Arquivos.PathSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    // Validation has to find the note inside its processed wrapper too.
    nota.SetXMLOriginal(Processada(ElementoNFe(xml)));
    nota.Validar();
    nota.NFe.Det[0].Prod.CFOP.clear();
    nota.Assinar();
    // With this off, the exception still names the note and the field but leaves out the schema's
    // own wording, which stays available in ErroValidacaoCompleto.
    conf.Geral.ExibirErroSchema = false;
    EXPECT_THAT(MensagemLancada<EVEVaNFeException>([&] { nota.Validar(); }),
                AllOf(Contem("dados da nota: 123"), Contem("CFOP"), Not(Contem("elemento CFOP"))));
    EXPECT_THAT(nota.ErroValidacaoCompleto, Contem("elemento CFOP: o valor '' não tem a forma"));
}

TEST_F(ComponenteNFe, CheckingASignatureNeverSigns)
{
    QString erros;
    // An empty list has nothing to confirm, so the answer is false.
    EXPECT_FALSE(notas.VerificarAssinatura(erros));
    NotaFiscal& nota = Nova();
    EXPECT_FALSE(notas.VerificarAssinatura(erros));
    EXPECT_THAT(erros, Contem("não está assinada"));
    // No folder means that the check did not sign and store the note on the way.
    EXPECT_FALSE(QFile::exists(pasta.Caminho("Docs")));

    nota.Assinar();
    EXPECT_TRUE(notas.VerificarAssinatura(erros));
    // The amount changes after signing, so the digest no longer fits. The copy is needed because
    // replace() edits the array it is called on.
    nota.LerXML(QByteArray(nota.XMLOriginal()).replace("<vNF>10.00", "<vNF>1.00"));
    EXPECT_FALSE(nota.VerificarAssinatura());

    nota.NFe.Emit.CNPJCPF = "11444777000161";
    EXPECT_THAT(MensagemLancada([&] { nota.Assinar(); }), Contem("diferente do CNPJ do Certificado"));
}

TEST_F(ComponenteNFe, EveryNoteOfATextIsAnEntryWithItsOwnProtocol)
{
    // The first name holds both a literal "&lt;" and a closing tag. Decoding it twice would turn
    // it into "<", and splitting on decoded text would cut the note short.
    ASSERT_TRUE(notas.LoadFromString(Texto(1, "A &lt; B </NFe>") + "\r\n" + Processada(Texto(2)) + Texto(3)));
    ASSERT_EQ(notas.size(), 3u);
    EXPECT_EQ(notas[0].NFe.Dest.xNome, "A &lt; B </NFe>");
    EXPECT_THAT((std::array{notas[0].Confirmada(), notas[1].Confirmada(), notas[2].Confirmada()}),
                ElementsAre(false, true, false));
    // The entry keeps its own wrapper and gains an XML declaration in front.
    EXPECT_EQ(notas[1].XMLOriginal(), kDeclaracaoUtf8 + Processada(Texto(2)));

    // Text without any NF-e is answered with false, while a note that is cut off or empty throws.
    EXPECT_FALSE(notas.LoadFromString("<CTe></CTe>"));
    for (const QByteArray& cortado :
         {Texto(4).chopped(20), Texto(4).chopped(20) + Texto(5), Texto(4) + Texto(5).chopped(20),
          Processada(Texto(4)).chopped(25), QByteArray("<NFe></NFe>")})
        EXPECT_THROW(notas.LoadFromString(cortado), EVEVaDFeErro);
    // Even where a whole note came before the cut one, none of that text was added.
    EXPECT_EQ(notas.size(), 3u);
}

// With the schemas, a signed processed note of 3.10 that the list loads is held to its layout's published types, the
// note's and its protocol's (the published set has no schema of 3.10's wrapper): a fault in either is refused at its
// element and loads nothing. Without them, the reader's tables refuse the note's.
TEST_F(ComponenteNFe, AProcessedNoteOf310IsLoadedOnlyAsItsLayoutsTypesHoldIt)
{
    const QString schemas = DadoCompartilhado("schemas/nfe");
    if (schemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    NotaFiscal& assinada = Nova();
    assinada.Assinar();
    // Copies the signed element out before the list is cleared, since the reference to the entry
    // must not be used after that.
    const QByteArray nfe = ElementoNFe(assinada.XMLAssinado());
    notas.Clear();
    // Skips the 7 characters of Id="NFe to reach the 44-digit key.
    const QByteArray chave = nfe.mid(nfe.indexOf("Id=\"NFe") + 7, 44);
    const QByteArray proc = "<nfeProc versao=\"3.10\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n" + nfe +
                            "\n<protNFe versao=\"3.10\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_008i2</verAplic>"
                            "<chNFe>" +
                            chave +
                            "</chNFe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000077</nProt>"
                            "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>\n"
                            "</nfeProc>";
    const struct {
        const char* caso;
        QByteArray de, para, recusa; ///< the schema's complaint; empty where it is loaded
        bool daNota = true;
    } casos[] = {
        {"a valid note", {}, {}, {}},
        {"a sale's type that no note has", "<tpNF>1</tpNF>", "<tpNF>2</tpNF>", "Linha 2, coluna"},
        {"a protocol of five statuses", "<cStat>100</cStat>", "<cStat>10000</cStat>", "Linha 3, coluna", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QByteArray xml = caso.de.isEmpty() ? proc : QByteArray(proc).replace(caso.de, caso.para);
        // Hides the fixture's member of the same name. The empty path stands for running without
        // schemas.
        for (const QString& pasta : {schemas, QString()}) {
            if (pasta.isEmpty() && !caso.daNota)
                continue;
            conf.Arquivos.PathSchemas = pasta;
            notas.Clear();
            if (caso.recusa.isEmpty()) {
                ASSERT_TRUE(notas.LoadFromString(xml));
                EXPECT_EQ(notas[0].NFe.procNFe.nProt, "135240000000077");
                continue;
            }
            // Takes the element's name from the replacement: in "<tpNF>2</tpNF>" the first ">" is
            // at index 5, so 4 characters from index 1 give "tpNF".
            const QByteArray elemento = caso.para.sliced(1, caso.para.indexOf('>') - 1);
            const QString recusa = MensagemLancada<EVEVaDFeErro>([&] { notas.LoadFromString(xml); });
            if (pasta.isEmpty())
                EXPECT_THAT(recusa, AllOf(Contem("<" + elemento + ">"), Contem("linha")));
            else
                EXPECT_THAT(recusa,
                            AllOf(Contem("leiauteNFe_v3.10.xsd"), Contem(caso.recusa), Contem("elemento " + elemento)));
            EXPECT_EQ(notas.size(), 0u);
        }
    }
}

TEST_F(ComponenteNFe, NotesAreNeverStoredOverOneAnother)
{
    const QByteArray ambas = Texto(1) + Texto(2);
    // The file is named after the first note's own key, the very name that signing would give that
    // note, so storing it there would destroy the second one.
    const QString chaveDaPrimeira = RetornarConteudoEntre(ambas, "Id=\"NFe", "\"");
    const QString arquivo = pasta.Gravar("lote/" + chaveDaPrimeira + "-nfe.xml", ambas);
    ASSERT_TRUE(notas.LoadFromFile(arquivo));
    EXPECT_EQ(notas[1].NomeArq, arquivo);
    notas.Assinar();
    EXPECT_EQ(LerArquivo(arquivo), ambas);
    // The untouched source and one new file for each note.
    EXPECT_EQ(QDir(pasta.Caminho("lote")).entryList(QDir::Files).size(), 3);

    // One file name cannot serve two notes, so each is stored under its own number in the folder
    // asked for.
    ASSERT_TRUE(notas.GravarXML(pasta.Caminho("saida/nota.xml")));
    EXPECT_THAT(QDir(pasta.Caminho("saida")).entryList(QDir::Files),
                ElementsAre(notas[0].NumID() + "-nfe.xml", notas[1].NumID() + "-nfe.xml"));
}

// A disk that cannot sync the note's folder: the note stands under no name, and the user is told which file failed.
TEST_F(ComponenteNFe, ANoteIsSavedOnlyOnceItIsOnTheDisk)
{
    Nova();
    const QString saida = CriarPasta(pasta.Caminho("saida"));
    const QString arquivo = JuntarCaminho(saida, "nota.xml");
    {
        // The failure lasts as long as this object. The inner block ends it, so the later save to
        // the same name can succeed.
        const FalhaDoSistema falha(Chamada::Sincronia, EIO, saida, 0, 1000);
        EXPECT_THAT(
            MensagemLancada([&] { notas.GravarXML(arquivo); }),
            Contem("Não foi possível gravar o arquivo \"" + arquivo + "\": erro de leitura ou gravação no disco."));
    }
    // Neither the final name nor a temporary file may be left behind.
    EXPECT_THAT(QDir(saida).entryList(QDir::Files), testing::IsEmpty());
    ASSERT_TRUE(notas.GravarXML(arquivo));
    EXPECT_THAT(QDir(saida).entryList(QDir::Files), ElementsAre("nota.xml"));
}

TEST_F(ComponenteNFe, TxtFilesHoldTheTxtFormAlone)
{
    // An empty list writes nothing and says so.
    EXPECT_FALSE(notas.GravarTXT());
    ASSERT_TRUE(Nova().GravarTXT());
    EXPECT_TRUE(LerArquivo(pasta.Caminho("Docs/" + notas[0].NumID() + "-nfe.txt")).startsWith("A|3.10|NFe35"));
    Nova();
    ASSERT_TRUE(notas.GravarTXT());
    const QStringList linhas = LerLinhas(pasta.Caminho("Docs/NFe.TXT"));
    // The header line holds the number of notes, and each note then starts with its own "A|" line.
    EXPECT_EQ(linhas.first(), "NOTA FISCAL|2");
    EXPECT_EQ(linhas.filter(QRegularExpression("^A\\|")).size(), 2);
}

TEST_F(ComponenteNFe, AMailCarriesTheXmlAndTheDanfe)
{
    ServidorSmtp servidor;
    net::TVEVaMail conta{.Host = servidor.Host(), .Port = servidor.Porta(), .From = "loja@example.com"};
    DanfeDeTeste danfe;
    danfe.PathPDF = CriarPasta(pasta.Caminho("PDF"));
    // Assigning a blank path keeps the folder set before, and Caminho() adds the closing slash.
    danfe.PathPDF = "  ";
    EXPECT_EQ(danfe.PathPDF.Caminho(), pasta.Caminho("PDF") + '/');
    componente.SetDANFE(&danfe);
    componente.MAIL = &conta;
    std::vector<TStatusVEVaNFe> estados;
    componente.OnStatusChange = [&] { estados.push_back(componente.Status()); };

    NotaFiscal& nota = Nova();
    nota.EnviarEmail({.Para = "cliente@example.com", .Assunto = "NF-e"});
    const EmailRecebido email = servidor.Recebidos().at(0);
    EXPECT_EQ(email.Parte("-nfe.xml"), nota.XMLOriginal());
    EXPECT_EQ(email.Parte("-nfe.pdf"), "%PDF");
    EXPECT_TRUE(QFile::exists(pasta.Caminho("PDF/" + nota.NFe.infNFe.Chave() + "-nfe.pdf")));
    EXPECT_THROW(nota.EnviarEmail({.Para = "recusado@example.com"}), Erro);
    // The second pair belongs to the refused mail: the status has to return to idle after a
    // failure as well.
    EXPECT_THAT(estados, ElementsAre(stNFeEmail, stIdle, stNFeEmail, stIdle));
}

TEST_F(ComponenteNFe, TheLinkToALayoutNeverDangles)
{
    DanfeDeTeste danfe;
    componente.SetDANFE(&danfe);
    {
        TVEVaNFe outro({});
        // Linking the layout to another component has to undo the link on the first one, which
        // would otherwise keep a pointer to a layout it no longer owns.
        danfe.SetVEVaNFe(&outro);
        EXPECT_EQ(componente.DANFE(), nullptr);
    }
    // The other component ended with the block, so the layout must have forgotten it.
    EXPECT_EQ(danfe.VEVaNFe(), nullptr);
    // This layout is destroyed at the end of the statement, so the component must be left with
    // none, and printing reports that instead of following a stale pointer.
    DanfeDeTeste().SetVEVaNFe(&componente);
    EXPECT_EQ(MensagemLancada([&] { notas.Imprimir(); }), "Componente DANFE não associado.");
}

TEST_F(ComponenteNFe, TheQRCodeIsHashedWithTheSecurityCode)
{
    // One address already has a query and the other has none, so the parameters must be joined
    // with "&" in the first case and "?" in the second.
    conf.WebServices.Params =
        "[NFCe_SP_P]\nURL-QRCode=https://sp.example/?p=1\n[NFCe_RS_P]\nURL-QRCode=https://rs.example/";
    conf.Geral.IdCSC = "1";
    conf.Geral.CSC = " SEGREDO ";
    DadosDoQRCode dados{
        35, taProducao, "NFe35240311222333000181", "12345678909", QDateTime({2024, 3, 15}, {10, 30}), Currency(1234.5),
        0,  "z/="};

    // The digest text "z/=" becomes 7a2f3d, one pair of digits per character, and the date is
    // encoded the same way. The identifier "1" is padded to six digits.
    const QByteArray parametros = "chNFe=35240311222333000181&nVersao=100&tpAmb=1&cDest=12345678909&dhEmi=" +
                                  QByteArray("2024-03-15T10:30:00-03:00").toHex() +
                                  "&vNF=1234.50&vICMS=0.00&digVal=7a2f3d&cIdToken=000001";
    // The expected hash comes from openssl: SHA-1 over the parameters with the security code
    // directly behind them, its outer spaces removed. With -r the 40 digits come first in the
    // output.
    const QByteArray hash = Executar("openssl", {"sha1", "-r"}, parametros + "SEGREDO").saida.left(40).toUpper();
    EXPECT_EQ(componente.GetURLQRCode(dados),
              QString("https://sp.example/?p=1&" + parametros + "&cHashQRCode=" + hash));

    // Code 43 selects the RS section. There the digest is written in capitals, and without a
    // recipient cDest is left out altogether.
    dados.cUF = 43;
    dados.Destinatario.clear();
    EXPECT_THAT(componente.GetURLQRCode(dados),
                AllOf(Contem("/?chNFe="), Contem("digVal=7A2F3D"), Not(Contem("cDest"))));
}

TEST_F(ComponenteNFe, TheContingencyKey)
{
    TNFe nota = NotaDeExemplo();
    nota.Ide.tpEmis = teFSDA;
    // Reads as 35 for the state, 5 for the emission type, the recipient's CNPJ, 10.00 as fourteen
    // digits of cents, 1 for ICMS present, 2 for no ICMS-ST, day 15 and a modulo 11 check digit.
    // The weighted sum is 264, a multiple of 11, so that digit is 0.
    EXPECT_EQ(GerarChaveContingencia(nota), "355114447770001610000000000100012150");
    nota.Ide.tpEmis = teNormal;
    nota.Dest.EnderDest.UF = "EX";
    nota.Total.ICMSTot = {.vST = 1, .vNF = Currency(0.125)};
    // A recipient abroad gives 99 and a CNPJ of zeros, and normal emission gives 0. The amount
    // 0.125 becomes 12 cents, and the flags swap to 2 and 1 because only ICMS-ST has a value. The
    // sum 109 leaves 10, so the check digit is 11 - 10 = 1.
    EXPECT_EQ(GerarChaveContingencia(nota), "990000000000000000000000000001221151");
}

TEST_F(ComponenteNFe, TheShippedTableHasEveryStateAndNoAddress)
{
    pasta.Gravar("Schemas/consStatServ_v3.10.xsd", "");
    for (const Uf& uf : Ufs()) {
        conf.WebServices.UF = uf.sigla;
        EXPECT_EQ(componente.LerServicoDeParams(LayNfeStatusServico).URL, "");
        EXPECT_EQ(componente.GetURLConsultaNFCe(uf.codigo, taProducao), "");
    }
    // A file in the component's folder supplies the address. With SVC-RS emission, the section is
    // that of the contingency service, not of the state.
    pasta.Gravar("VEVaNFeServicos.ini", "[NFe_SVC-RS_H]\nNfeStatusServico_3.10=https://svc.example/");
    conf.Geral.FormaEmissao = teSVCRS;
    EXPECT_EQ(componente.LerServicoDeParams(LayNfeStatusServico).URL, "https://svc.example/");
}

TEST_F(ComponenteNFe, AnEmittersNameIsOneFolder)
{
    conf.Arquivos.AdicionarLiteral = conf.Arquivos.DownloadNFe.SepararPorNome = true;
    // The slash becomes "_" and accents are dropped, so the whole name stays one folder and cannot
    // lead out of Docs.
    EXPECT_EQ(componente.GetPathDownload("../Ação S/A"), pasta.Caminho("Docs/.._Acao S_A/Down"));
    // A name that is just ".." would climb a level, so it adds no folder.
    EXPECT_EQ(componente.GetPathDownload(".."), pasta.Caminho("Docs/Down"));
    EXPECT_EQ(componente.GetPathEvento(teCCe), pasta.Caminho("Docs/Evento/CCe"));
    EXPECT_EQ(componente.GetPathNFe({}, {}, kModeloNFCe), pasta.Caminho("Docs/NFCe"));
}

TEST_F(ComponenteNFe, RejectionRules)
{
    // Each case starts from a valid note, makes one change and lists the expected codes in the
    // order they are reported. Several sit at a limit: 30 days after the emission is accepted for
    // the exit date, and an NFC-e issued 301 seconds before the clock is refused. A code may come
    // twice, as 742 does, once for each item.
    const struct {
        TNFe (*base)(int);
        void (*mudar)(TNFe&);
        const char* codigos;
    } casos[] = {
        {NotaDeExemplo, [](TNFe&) {}, ""},
        {NFCeDeExemplo, [](TNFe&) {}, ""},
        {NotaDeExemplo, [](TNFe& n) { n.Ide.serie = 900; }, "502 503 266"},
        {NotaDeExemplo, [](TNFe& n) { n.Ide.dEmi = n.Ide.dEmi.addSecs(1); }, "703"},
        {NotaDeExemplo, [](TNFe& n) { n.Ide.dSaiEnt = n.Ide.dEmi.addDays(-31); }, "505 506"},
        {NotaDeExemplo, [](TNFe& n) { n.Ide.dSaiEnt = n.Ide.dEmi.addDays(30); }, ""},
        {NotaDeExemplo, [](TNFe& n) { n.Dest.CNPJCPF = "11444777000162"; }, "208"},
        {NotaDeExemplo, [](TNFe& n) { n.Dest.EnderDest.UF = "EX"; }, "509"},
        {NotaDeExemplo, [](TNFe& n) { n.Entrega = {.cMun = kMunicipioExterior, .UF = "EX"}; }, ""},
        {NotaDeExemplo, [](TNFe& n) { n.Retirada = {.cMun = 3550308, .UF = "RJ"}; }, "277"},
        {NotaDeExemplo, [](TNFe& n) { n.autXML.resize(1); }, "325"},
        {NotaDeExemplo, [](TNFe& n) { n.Det[0].Imposto.ICMS.vBC = Currency(10.05); }, "531"},
        {NotaDeExemplo, [](TNFe& n) { n.Det[0].Imposto.ICMS.vICMS = Currency(1.82); }, "528 532"},
        {NotaDeExemplo, [](TNFe& n) { n.Det[1].Prod.IndTot = itNaoSomaTotalNFe; }, "531 532 564 602 603 610"},
        {NotaDeExemplo, [](TNFe& n) { n.Total.ICMSTot.vICMSDeson = n.Det[0].Imposto.ICMS.vICMSDeson = 1; }, ""},
        {NFCeDeExemplo, [](TNFe& n) { n.Ide.dEmi = n.Ide.dEmi.addSecs(-301); }, "704"},
        {NFCeDeExemplo, [](TNFe& n) { n.Det[1].Prod.CFOP = "6102"; }, "725"},
        {NFCeDeExemplo, [](TNFe& n) { n.Det[0].Imposto.IPI.vBC = n.Det[1].Imposto.IPI.vBC = 1; }, "742 742"},
        {NFCeDeExemplo, [](TNFe& n) { n.Ide.indPres = pcEntregaDomicilio; }, "787 786"},
        {NFCeDeExemplo, [](TNFe& n) { n.pag.clear(); }, "769 767"},
    };
    for (const auto& caso : casos) {
        NotaFiscal& nota = Nova(caso.base(2));
        nota.GerarXML();
        // The change comes after the XML was made, so the rules have to see the current fields of
        // nota.NFe.
        caso.mudar(nota.NFe);
        // An empty list of codes means that the note must pass.
        EXPECT_EQ(nota.ValidarRegrasdeNegocios(), *caso.codigos == 0);
        QStringList codigos;
        // The first line is a heading. Each later line starts with its three-digit code.
        for (const QString& linha : nota.ErroRegrasdeNegocios.split("\r\n", Qt::SkipEmptyParts).mid(1))
            codigos << linha.left(3);
        EXPECT_EQ(codigos.join(' '), caso.codigos);
    }
}

TEST(IdentificaSchema, TheSchemaIsChosenByTheRootAndTheEventsOwnTypeWhateverCommentsCdataInstructionsAndTextsHold)
{
    const QByteArray ns = R"( xmlns="http://www.portalfiscal.inf.br/nfe")";
    // Builds events that differ in their type alone, so nothing else can decide which schema is
    // chosen.
    const auto evento = [&](const char* tipo) {
        return "<evento" + ns + R"( versao="1.00"><infEvento Id="ID1"><cOrgao>91</cOrgao><tpEvento>)" + tipo +
               "</tpEvento><detEvento/></infEvento></evento>";
    };
    // Each case has a name, the XML, a decoy and the expected schema. Most decoys hold markup that
    // would point to a different schema, such as type 110111 in a correction letter, so a plain
    // text search would be misled.
    const std::vector<CasoComIscas<TSchemaNFe>> casos{
        {"a note", "<NFe" + ns + R"(><infNFe Id="NFe1" versao="4.00"/></NFe>)", "<infInut>", schNfe},
        {"a processed note", "<nfeProc" + ns + R"( versao="4.00"><NFe><infNFe/></NFe></nfeProc>)", "<infEvento>",
         schNfe},
        {"a cancellation", "<cancNFe" + ns + R"( versao="2.00"><infCanc/></cancNFe>)", "<infNFe>", schcancNFe},
        {"an inutilisation", "<inutNFe" + ns + R"( versao="4.00"><infInut/></inutNFe>)", "<infNFe>", schInutNFe},
        {"a correction letter", evento("110110"), "<tpEvento>110111</tpEvento>", schEnvCCe},
        {"a cancellation event", evento("110111"), "<infNFe><tpEvento>210200</tpEvento>", schEnvEventoCancNFe},
        {"a processed acknowledgement",
         "<procEventoNFe" + ns + R"( versao="1.00">)" + evento("210210") + "<retEvento/></procEventoNFe>",
         "<tpEvento>110140</tpEvento>", schEnvConfRecebto},
        {"a batch's EPEC",
         "<envEvento" + ns + R"( versao="1.00"><idLote>1</idLote>)" + evento("110140") + "</envEvento>",
         "<tpEvento>110110</tpEvento>", schEnvEPEC},
        // Nothing of another namespace, or that is not XML, is the NF-e's own.
        {"an event of another namespace",
         R"(<evento xmlns="urn:outro"><infEvento><tpEvento>110111</tpEvento></infEvento></evento>)", "<x/>", schNfe},
    };
    EsperarComIscas(casos, [&](const QByteArray& xml) { return IdentificaSchema(xml); });
    // Text that is cut off and has no namespace falls back to the note's schema, although its root
    // is named inutNFe.
    EXPECT_EQ(IdentificaSchema("<inutNFe><infInut>"), schNfe);
}

} // namespace
} // namespace velvora::nfe
