/*
 * Drives the NFS-e component from the settings to the saved file, against a local server that
 * plays the provider. A test usually selects a provider with UsarProvedor, adds notes with Nova,
 * prepares the server's answer with sefaz.Responder and calls Gerar; then it looks at the request
 * that arrived, the files written and the note itself. The answer must be prepared before the call
 * that consumes it. The component, its settings and the temporary folder belong to the base
 * fixture, and the list of notes survives a change of provider within a test. Other tests cover
 * signing, loading and cutting texts into notes, printing, mail and links.
 */
#include "dfe/nfse/componente.h"

#include "dfe/net/mail.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfse/erro.h"
#include "dfe/soap.h"
#include "dfe/xml/texto_xml.h"
#include "rps_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/falhas/falhas.h"
#include "support/fixtures.h"
#include "support/nfse/provedor.h"

#include <QDirIterator>
#include <QStringEncoder>

#include <QDir>
#include <cerrno>

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using nfse::test::RpsCompleto;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// The settings of an ABRASF version 2 provider whose generation service takes the signed RPS in a plain
/// envelope, with the web credentials in the request.
const QString kProvedorV2 = ProvedorABRASF("RpsGerar=1\n", "2.00", R"([Schemas]
Validar=0
ServicoGerar=nfse.xsd
[SoapAction]
Gerar=%NomeURL_HP%/gerarNfse
[DadosSenha]
Texto1=<username>%Usuario%</username><password>%Senha%</password>
)" + EnvelopeABRASF("Gerar", "gerarNfse", "%SenhaMsg%"));

/// Keeps the messages that it is asked to send.
struct NFSeComCorreio : TVEVaNFSe {
    using TVEVaNFSe::TVEVaNFSe;
    // Stands in for the delivery: the message is kept in the order of sending, so a test can read
    // its attachments without a mail server.
    void EnviarEmail(const net::Email& email) override { enviados.push_back(email); }
    std::vector<net::Email> enviados;
};

/// The generation's answer with the NFS-e of the reader's example, issued for RPS 123 A, as `numero`.
QByteArray RespostaComNFSe(const QByteArray& numero = "77")
{
    QByteArray nfse = LerArquivo(velvora::test::DoProjeto("tests/dfe/nfse/notas/abrasf_v2.xml"));
    // The declaration goes because an XML declaration is valid only at the very start of a
    // document, and this one is nested in an answer. The replaced values give the tests an escaped
    // character, a chosen number and the CNPJ of the configured issuer; an answer with another
    // CNPJ is refused.
    nfse = dfe::RetirarDeclaracao(nfse)
               .replace("Transportes Rapidos SA", "A &amp; B Ltda")
               .replace("<Discriminacao>Troca de placa", "<Discriminacao>Placa: ABC R$ 10")
               .replace("<Numero>77</Numero>", "<Numero>" + numero + "</Numero>")
               .replace("<Cpf>11144477735</Cpf>", "<Cnpj>11222333000181</Cnpj>");
    const QByteArray resposta = R"(<GerarNfseResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><ListaNfse>)" + nfse +
                                "</ListaNfse></GerarNfseResposta>";
    // The whole answer travels as escaped text inside <return>, so what is already escaped gets
    // escaped again: "A &amp; B" is "A &amp;amp; B" on the wire. A test that edits these bytes
    // must search for that form.
    return RespostaSoap("gerarNfseResponse",
                        "<return>" + EscaparXml(QString::fromUtf8(resposta)).toUtf8() + "</return>");
}

struct DanfseDeTeste : TVEVaNFSeDANFSeClass {
    // A null note stands for all the notes of the list, and is recorded as "todas".
    void ImprimirDANFSe(const TNFSe* nota) override { impressas << (nota ? nota->Numero : "todas"); }
    QString ImprimirDANFSePDF(const TNFSe* nota) override
    {
        // The folder has to be set before this is called. Note 77 gives "77-nfse.pdf", without the
        // series that the component's own file names carry.
        const QString arquivo = pasta + '/' + (nota ? nota->Numero : "todas") + "-nfse.pdf";
        GravarArquivo(arquivo, "%PDF");
        return arquivo;
    }
    QString pasta;
    QStringList impressas;
};

class ComponenteNFSe : public TesteComProvedor {
protected:
    // Adds the complete sample RPS, number 123 of series A, and returns it inside the component's
    // list. The tests keep using the reference after adding other notes; after Clear they take a
    // new one.
    NotaFiscal& Nova()
    {
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFSe = RpsCompleto();
        return nota;
    }

    // Turns a refusal into its message so that it can be compared. Only the component's own error
    // type is caught, so another exception still fails the test. The word "nenhuma" means that
    // nothing was thrown, whatever the action returned.
    std::string Falha(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const dfe::EVEVaDFeErro& erro) {
            return erro.Mensagem().toStdString();
        }
        return "nenhuma";
    }

    // Names are relative to the test's folder, and what lies under ini/ is left out.
    QStringList ArquivosXml() const
    {
        QStringList nomes;
        for (const QString& nome : Arquivos())
            if (nome.endsWith(".xml") && !nome.startsWith("ini/"))
                nomes << nome;
        return nomes;
    }
};

// Written under Prefixo4, an RPS declares the prefix itself, so that it signs and verifies on its own; one whose
// layout writes prefixes that it does not declare is refused, saying so.
TEST_F(ComponenteNFSe, AnRpsWrittenUnderAPrefixSignsOnItsOwnOrIsRefusedSayingWhy)
{
    // The last field is the local name of the element that the signature refers to.
    struct Caso {
        const char* provedor;
        const char* versao;
        const char* assinado;
    };
    for (const Caso& caso :
         {Caso{"Betha", "1.00", "InfRps"}, Caso{"NFSeBrasil", "1.00", "InfRps"}, Caso{"Ginfes", "1.00", "InfRps"}}) {
        SCOPED_TRACE(caso.provedor);
        UsarProvedor(caso.provedor, ProvedorABRASF("RPS=1\n", caso.versao, {}));
        conf.Geral.ConfigGeral.Prefixo4 = "ns4:";
        // Changing the provider does not empty the list, so each round clears it to hold a single
        // note.
        componente.NotasFiscais.Clear();
        NotaFiscal& nota = Nova();
        nota.Assinar(true);
        // The blank at the end makes the name match whole and requires an attribute after it, so
        // "<ns4:InfRps " is found but a longer name starting the same way is not.
        EXPECT_THAT(nota.XMLAssinado.toStdString(), HasSubstr("<ns4:" + std::string(caso.assinado) + ' '));
        // The signature is judged by xmlsec on the RPS alone, out of its request, which is why the
        // prefix has to be declared inside it.
        EXPECT_TRUE(XmlsecAceita(nota.XMLAssinado, caso.assinado));
    }

    UsarProvedor("Governa", ProvedorABRASF("RPS=1\n", "1.00", {}));
    conf.Geral.ConfigGeral.Prefixo3 = "ns3:";
    conf.Geral.ConfigGeral.Prefixo4 = "ns4:";
    componente.NotasFiscais.Clear();
    NotaFiscal& nota = Nova();
    // The message is compared up to the names of the settings, because they tell the user what to
    // empty.
    EXPECT_THAT(Falha([&] { nota.Assinar(true); }),
                HasSubstr("que o seu leiaute não declara no RPS: à parte, ele não é um XML em que a assinatura se "
                          "faça. Deixe Prefixo3 e Prefixo4 vazio, em [Geral]"));
}

TEST_F(ComponenteNFSe, GerarTakesOneRpsOrThreeForTheProvidersThatAllowThem)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    // With an empty list the first refusal is the lack of notes, before any limit is looked at.
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }), "ERRO: Nenhum RPS adicionado ao componente");
    Nova();
    Nova();
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }),
              "ERRO: Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");

    // The two notes added for the previous provider are still listed, so two more make four, one
    // above the limit of three.
    UsarProvedor("WebISS", kProvedorV2);
    Nova();
    Nova();
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }),
              "ERRO: Conjunto de RPS transmitidos (máximo de 3 RPS) excedido. Quantidade atual: 4");
    // Holds for all three calls above: a count out of range is found before anything is posted.
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(ComponenteNFSe, ANoteWrittenForPronimv2KeepsTheDecimalsOfTheNextProviderOfItsLayout)
{
    // The note keeps its writer when the city's provider changes within the layout: Pronimv2's whole amounts must
    // not stay on for the next provider.
    UsarProvedor("Pronimv2", kProvedorV2);
    // The same note is written again after each change of provider below, without being added
    // anew.
    NotaFiscal& nota = Nova();
    EXPECT_THAT(nota.GerarXML().toStdString(), HasSubstr("<ValorServicos>250</ValorServicos>"));
    for (const char* provedor : {"Fiorilli", "ABRASFv2"}) {
        UsarProvedor(provedor, kProvedorV2);
        EXPECT_THAT(nota.GerarXML().toStdString(), HasSubstr("<ValorServicos>250.00</ValorServicos>")) << provedor;
    }
    UsarProvedor("Pronimv2", kProvedorV2);
    // Returning to Pronimv2 brings the whole amounts back: 250, then 250.00 for the others, then
    // 250 again. The format follows the provider at each writing and not the first one used.
    EXPECT_THAT(nota.GerarXML().toStdString(), HasSubstr("<ValorServicos>250</ValorServicos>"));
}

TEST_F(ComponenteNFSe, GerarPostsTheSignedRpsToTheProvider)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    // The copies under Docs that are checked further down depend on this setting.
    conf.WebServices.Salvar = true;
    Nova();
    sefaz.Responder(RespostaComNFSe());

    QStringList log;
    // Collects the log so that the end of the test can check that no error passed through it.
    // Returning true for a text that starts with "ERRO: " marks an error as handled.
    componente.OnGerarLog = [&](const QString& texto) {
        log << texto;
        return texto.startsWith("ERRO: ");
    };
    EXPECT_TRUE(componente.Gerar(15));

    ASSERT_EQ(sefaz.Pedidos().size(), 1u);
    EXPECT_EQ(sefaz.Pedidos().back().Caminho, "/GerarNFSe");
    // The marker %NomeURL_HP% of the settings became "hom", and the header's value goes inside
    // quotes.
    EXPECT_EQ(sefaz.Pedidos().back().Cabecalhos.value("soapaction"), "\"hom/gerarNfse\"");
    const QByteArray pedido = CorpoDoUltimoPedido();
    // The envelope in the settings puts the credentials right after the data, so <username> marks
    // where the data end.
    const QByteArray dados = dfe::RetornarConteudoEntre(pedido, "<ws:gerarNfse>", "<username>");
    EXPECT_TRUE(dados.startsWith(R"(<GerarNfseEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><Rps>)"));
    // The signature is checked in the body exactly as posted, envelope included, since namespaces
    // inherited from the envelope could change what it covers.
    EXPECT_TRUE(XmlsecAceita(sefaz.Pedidos().back().Corpo, "InfDeclaracaoPrestacaoServico"));
    EXPECT_THAT(dados.toStdString(), HasSubstr("A &amp; B Ltda"));
    EXPECT_THAT(dados.toStdString(), HasSubstr("Placa: ABC R$ 10"));
    // The password, escaped, goes to the provider, and in no copy that the component keeps.
    EXPECT_THAT(pedido.toStdString(), HasSubstr("<password>s3nh@&amp;&lt;</password>"));
    const QByteArray envelope = Salvo("15-ger-nfse-soap.xml");
    EXPECT_THAT(envelope.toStdString(), HasSubstr("<password>********</password>"));
    // The search is for "s3nh@", the part of the password that escaping leaves alone, so both the
    // raw and the escaped form would be found. The number 15 given to Gerar starts the names of
    // this call's files.
    for (const QString& nome : ArquivosXml())
        EXPECT_FALSE(LerArquivo(pasta.Caminho(nome)).contains("s3nh@")) << nome.toStdString();
    EXPECT_TRUE(Arquivos().contains("Docs/15-ger-nfse.xml"));
    EXPECT_TRUE(Arquivos().contains("Docs/15-lista-nfse.xml"));

    // The NFS-e came back: the note holds it, and so does its file, values escaped as they came.
    const NotaFiscal& nota = componente.NotasFiscais[0];
    ASSERT_EQ(componente.NotasFiscais.size(), 1u);
    EXPECT_TRUE(nota.Confirmada);
    EXPECT_EQ(std::tuple(nota.NFSe.Numero, nota.NFSe.CodigoVerificacao), std::tuple(QString("77"), QString("XYZ9")));
    // The name joins the number of the NFS-e and the series of the RPS: 77 and A.
    EXPECT_TRUE(nota.NomeArq.endsWith("/77A-nfse.xml")) << nota.NomeArq.toStdString();
    // The note keeps its XML without a declaration, and the declaration is added only in the file.
    EXPECT_EQ(LerArquivo(nota.NomeArq), dfe::kDeclaracaoUtf8 + nota.XMLNFSe);
    // The file holds the NFS-e alone, without the answer's groups around it.
    EXPECT_TRUE(nota.XMLNFSe.startsWith("<CompNfse")) << nota.XMLNFSe.left(60).toStdString();
    // xmllint only parses here: exit code 0 means that the file is well-formed, and says nothing
    // about a schema.
    const Execucao xmllint = Executar("xmllint", {"--noout", nota.NomeArq});
    EXPECT_EQ(xmllint.codigo, 0) << xmllint.erros.toStdString();
    EXPECT_THAT(nota.XMLNFSe.toStdString(), HasSubstr("<RazaoSocial>A &amp; B Ltda</RazaoSocial>"));
    EXPECT_THAT(nota.XMLNFSe.toStdString(), HasSubstr("Placa: ABC R$ 10"));
    EXPECT_TRUE(log.filter("ERRO").isEmpty()) << log.join('\n').toStdString();
    // The status must return to idle when the call ends, or the component would look busy to its
    // user.
    EXPECT_EQ(componente.Status(), stNFSeIdle);
}

TEST_F(ComponenteNFSe, AnRpsGoesUnsignedWhenOnlyItsBatchIsSignedAndAsItsWriterWroteItWhateverTheVersion)
{
    // The provider signs its batches' RPS but not the generation's: the RPS goes as it was written.
    UsarProvedor("Actconv2", QString(kProvedorV2).replace("RpsGerar=1", "RPS=1"));
    Nova();
    sefaz.Responder(RespostaComNFSe());
    EXPECT_TRUE(componente.Gerar(15));
    const QByteArray dados =
        dfe::DocumentoDoResultado(dfe::RetornarConteudoEntre(CorpoDoUltimoPedido(), "<ws:gerarNfse>", "<username>"));
    // The declaration must follow <Rps> directly, and close directly before </Rps> in the next
    // check, so nothing can sit around it unnoticed.
    EXPECT_TRUE(dados.startsWith(R"(<GerarNfseEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><Rps>)"
                                 "<InfDeclaracaoPrestacaoServico"))
        << dados.toStdString();
    EXPECT_THAT(dados.toStdString(), HasSubstr("</InfDeclaracaoPrestacaoServico></Rps></GerarNfseEnvio>"));
    EXPECT_FALSE(dados.contains("Signature"));

    // A file that gives the first layout's version changes nothing that the writer writes: its RPS travels as the
    // second layout's declaration all the same, signed where the file asks.
    for (const bool assinado : {false, true}) {
        // Both rounds replace the switch by its full text, so the settings are the same except for
        // signing.
        UsarProvedor("Actconv2", QString(kProvedorV2)
                                     .replace("RpsGerar=1", assinado ? "RpsGerar=1" : "RpsGerar=0")
                                     .replace("VersaoXML=2.00", "VersaoXML=1.00"));
        componente.NotasFiscais.Clear();
        Nova();
        sefaz.Responder(RespostaComNFSe());
        EXPECT_TRUE(componente.Gerar(15)) << assinado;
        const std::string pedido = CorpoDoUltimoPedido().toStdString();
        EXPECT_THAT(pedido, HasSubstr("<Rps><InfDeclaracaoPrestacaoServico"));
        // With signing on, the Signature is the sibling right after the declaration; with it off,
        // the same place holds the closing tags of the RPS and of the request.
        EXPECT_THAT(pedido, HasSubstr(assinado ? "</InfDeclaracaoPrestacaoServico><Signature"
                                               : "</InfDeclaracaoPrestacaoServico></Rps></GerarNfseEnvio>"));
    }
}

TEST_F(ComponenteNFSe, TheNotesIssuedArePrintedWhenAsked)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    DanfseDeTeste danfse;
    componente.SetDANFSE(&danfse);
    Nova();
    sefaz.Responder(RespostaComNFSe());
    // The last argument turns the printing off; the second call of this test leaves it out, and
    // its note is printed.
    ASSERT_TRUE(componente.Gerar(15, 1, false));
    EXPECT_TRUE(danfse.impressas.isEmpty());

    // Fiorilli takes one RPS at a time, so the note issued before has to leave the list before
    // another is generated.
    componente.NotasFiscais.Clear();
    Nova();
    sefaz.Responder(RespostaComNFSe("78"));
    ASSERT_TRUE(componente.Gerar(16));
    // Only the second note reaches the printing, and already with the number 78 that the answer
    // gave it.
    EXPECT_EQ(danfse.impressas, QStringList({"78"}));
    EXPECT_EQ(danfse.Provedor, proNenhum);
}

TEST_F(ComponenteNFSe, ARefusalOrABadAnswerIssuesNoNote)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    Nova();
    // Written already escaped, as it would travel. The "&amp;amp;" of the message becomes "&amp;"
    // when the document is unescaped and "&" when it is parsed.
    const QByteArray recusa = "&lt;GerarNfseResposta xmlns=&quot;http://www.abrasf.org.br/nfse.xsd&quot;&gt;"
                              "&lt;ListaMensagemRetorno&gt;&lt;MensagemRetorno&gt;"
                              "&lt;Codigo&gt;E10&lt;/Codigo&gt;&lt;Mensagem&gt;RPS &amp;amp; lote&lt;/Mensagem&gt;"
                              "&lt;Correcao&gt;Corrija&lt;/Correcao&gt;&lt;/MensagemRetorno&gt;"
                              "&lt;/ListaMensagemRetorno&gt;&lt;/GerarNfseResposta&gt;";
    sefaz.Responder(RespostaSoap("gerarNfseResponse", "<return>" + recusa + "</return>"));
    // The exception carries the message and the correction, each ended by CR LF. The code E10
    // appears in the longer text of aMsg, checked next.
    EXPECT_EQ(Falha([&] { componente.Gerar(15); }), "RPS & lote\r\nCorrija\r\n");
    EXPECT_THAT(componente.WebServices.GerarNFSe.aMsg.toStdString(), HasSubstr("Código Erro : E10"));

    // Three answers that hold no result to read. Each error must show something of what came, so
    // that the user can tell a stopped server from a wrong address.
    const std::pair<QByteArray, const char*> falhas[] = {
        {R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><soap:Fault>)"
         "<soap:Reason><soap:Text>Servidor parado</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>",
         "Servidor parado"},
        {"<html><body>Manutencao</body></html>", "Manutencao"},
        {"", "vazia"},
    };
    for (const auto& [resposta, motivo] : falhas) {
        sefaz.Responder(resposta);
        EXPECT_THAT(Falha([&] { componente.Gerar(15); }), HasSubstr(motivo)) << resposta.toStdString();
    }
    // After four failed calls the note is still in the list, unconfirmed, and can be sent again.
    EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);
    EXPECT_EQ(componente.NotasFiscais.size(), 1u);
    for (const QString& nome : Arquivos())
        EXPECT_FALSE(nome.endsWith("A-nfse.xml")) << nome.toStdString();
}

// An NFS-e for another RPS than the one generated answers what was not asked: refused naming both, nothing kept.
// A number that is no number ("../x") is refused at its element, and nothing is kept either; the note of its own RPS
// is kept whole, its file inside its folder.
TEST_F(ComponenteNFSe, AnNFSeIsKeptOnlyForItsOwnRpsAndItsFileStaysInItsFolder)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    // The prepared answer is for RPS 123, so only the number of the RPS disagrees; the series is A
    // in both.
    Nova().NFSe.IdentificacaoRps.Numero = "999";
    sefaz.Responder(RespostaComNFSe("901"));
    const std::string outro = Falha([&] { componente.Gerar(15); });
    EXPECT_NE(outro.find("a NFS-e 901 para o RPS 123 da série \"A\", e o pedido foi o do RPS 999"), std::string::npos)
        << outro;
    TNotasFiscais& notas = componente.NotasFiscais;
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_FALSE(notas[0].Confirmada);
    EXPECT_EQ(notas[0].NFSe.IdentificacaoRps.Numero, "999");
    EXPECT_TRUE(QDir(pasta.Caminho()).entryList({"*-nfse.xml"}, QDir::Files).isEmpty());

    // Now the RPS matches, which leaves the number of the NFS-e as the one reason for refusal.
    // That number becomes part of a file name, where "../x" would lead to another folder.
    notas[0].NFSe.IdentificacaoRps.Numero = "123";
    sefaz.Responder(RespostaComNFSe("../x"));
    EXPECT_THAT(Falha([&] { componente.Gerar(16); }), HasSubstr("o elemento <Numero>"));
    EXPECT_FALSE(notas[0].Confirmada);
    EXPECT_TRUE(QDir(pasta.Caminho()).entryList({"*-nfse.xml"}, QDir::Files).isEmpty());

    sefaz.Responder(RespostaComNFSe("901"));
    // The same note is accepted after two refusals, so a refused answer leaves nothing in it that
    // blocks a later one.
    ASSERT_TRUE(componente.Gerar(17));
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_TRUE(notas[0].Confirmada);
    EXPECT_EQ(notas[0].NFSe.Tomador.RazaoSocial, "A & B Ltda");
    EXPECT_TRUE(notas[0].NomeArq.endsWith("/901A-nfse.xml")) << notas[0].NomeArq.toStdString();
    EXPECT_TRUE(notas[0].NomeArq.startsWith(pasta.Caminho()));
    EXPECT_TRUE(QFile::exists(notas[0].NomeArq));
}

// A request that its receiver's parser would refuse is refused before it is sent, naming what to change in the
// provider's file: the envelope that must declare the layout's prefixes, or the prefix setting that brought one in.
TEST_F(ComponenteNFSe, ARequestWithAnUndeclaredPrefixIsRefusedBeforeSendingNamingTheSetting)
{
    // Copied first because QString::replace edits in place and the settings above are constant and
    // shared by the tests.
    QString egoverne = kProvedorV2;
    UsarProvedor("EgoverneISS", egoverne.replace("RpsGerar=1", "RpsGerar=0").replace("2.00", "1.00"));
    Nova();
    const std::string envelope = Falha([&] { componente.Gerar(15); });
    // The error names the element that uses the prefix, then the envelope's section and the file
    // to change, and the other prefix at fault too.
    EXPECT_NE(envelope.find("rgm:NotaFiscal"), std::string::npos) << envelope;
    EXPECT_NE(envelope.find("O envelope [Gerar] do arquivo EgoverneISS.ini deve declarar xmlns:rgm."),
              std::string::npos)
        << envelope;
    EXPECT_NE(envelope.find("xmlns:rgm1"), std::string::npos) << envelope;

    QString abrasf = kProvedorV2;
    // Here the prefix is set in the provider's file and not in memory, and the message leads back
    // to that file and its section.
    UsarProvedor("Actconv2",
                 abrasf.replace("RpsGerar=1", "RpsGerar=0").replace("[Geral]\n", "[Geral]\nPrefixo4=tc:\n"));
    const std::string prefixo = Falha([&] { componente.Gerar(16); });
    EXPECT_NE(prefixo.find("O prefixo tc vem de Prefixo4, em [Geral] do arquivo Actconv2.ini"), std::string::npos)
        << prefixo;
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(ComponenteNFSe, AnEGoverneISSAnswerIssuesTheNoteByItsNumberWithoutADate)
{
    // The layout's prefixes are declared by the provider's envelope.
    QString secoes = kProvedorV2;
    // The three declarations are put in front of the one of soapenv, on the same element of the
    // envelope, so the data inside inherit them.
    UsarProvedor("EgoverneISS", secoes.replace("RpsGerar=1", "RpsGerar=0")
                                    .replace("2.00", "1.00")
                                    .replace("xmlns:soapenv=", "xmlns:rgm=\"http://ws.example.invalid/rgm\" "
                                                               "xmlns:rgm1=\"http://ws.example.invalid/rgm1\" "
                                                               "xmlns:rgm2=\"http://ws.example.invalid/rgm2\" "
                                                               "xmlns:soapenv="));
    // This reference is read after every call below: the component updates the note in place and
    // does not replace it.
    NotaFiscal& nota = Nova();
    // Unlike the ABRASF answers, this one is plain XML inside <return>, and it brings just the
    // number, the authenticator and the link.
    sefaz.Responder(RespostaSoap("gerarNfseResponse",
                                 "<return><EmitirResponse><Erro>false</Erro><Autenticador>AB-12</Autenticador>"
                                 "<Link>http://nfse.example.invalid/321</Link><Numero>321</Numero>"
                                 "</EmitirResponse></return>"));
    EXPECT_TRUE(componente.Gerar(15));
    EXPECT_EQ(nota.NFSe.Numero, "321");
    EXPECT_EQ(nota.NFSe.Autenticador, "AB-12");
    EXPECT_EQ(nota.NFSe.Link, "http://nfse.example.invalid/321");

    // An error that still carries a number, a success without one, and a root that is not this
    // layout's. None of them may pass as an issued note.
    const QByteArray falhas[] = {
        "<EmitirResponse><Erro>true</Erro><MensagemErro>Chave invalida</MensagemErro><Numero>322</Numero>"
        "</EmitirResponse>",
        "<EmitirResponse><Erro>false</Erro><Numero></Numero></EmitirResponse>",
        "<OutraResposta/>",
    };
    for (const QByteArray& falha : falhas) {
        sefaz.Responder(RespostaSoap("gerarNfseResponse", "<return>" + falha + "</return>"));
        EXPECT_NE(Falha([&] { componente.Gerar(16); }), "nenhuma") << falha.toStdString();
    }
    // The message has the shape of the ABRASF refusals, text and then correction, each ended by CR
    // LF. The answer gives no correction, so the second pair follows the first directly.
    EXPECT_EQ(Falha([&] {
                  sefaz.Responder(RespostaSoap("gerarNfseResponse", "<return>" + falhas[0] + "</return>"));
                  componente.Gerar(17);
              }),
              "Chave invalida\r\n\r\n");

    // The number and the rest come from this answer alone: each held to its type, refused at its element.
    const QByteArray certo = "<Erro>false</Erro><Autenticador>AB-12</Autenticador><Link>http://nfse.example.invalid/"
                             "321</Link><Numero>321</Numero>";
    // The number takes no sign, leading zero, decimals or inner blank, and sixteen digits are too
    // many, while fifteen pass at the end of this test. The other fields are refused for upper
    // case, for being empty or for starting with white space.
    const struct {
        const char* de;
        const char* para;
        const char* elemento;
    } foraDoTipo[] = {
        {"<Numero>321", "<Numero>-321", "<Numero>"},
        {"<Numero>321", "<Numero>0321", "<Numero>"},
        {"<Numero>321", "<Numero>321.0", "<Numero>"},
        {"<Numero>321", "<Numero>3&#32;21", "<Numero>"},
        {"<Numero>321", "<Numero>1234567890123456", "<Numero>"},
        {"<Erro>false", "<Erro>FALSE", "<Erro>"},
        {"<Autenticador>AB-12", "<Autenticador>&#32;AB-12", "<Autenticador>"},
        {"<Autenticador>AB-12", "<Autenticador>", "<Autenticador>"},
        {"<Link>http", "<Link>\thttp", "<Link>"},
    };
    const QString antes = nota.NFSe.Numero;
    for (const auto& caso : foraDoTipo) {
        SCOPED_TRACE(caso.para);
        sefaz.Responder(RespostaSoap("gerarNfseResponse", "<return><EmitirResponse>" +
                                                              QByteArray(certo).replace(caso.de, caso.para) +
                                                              "</EmitirResponse></return>"));
        // The refusal must give the element and its position in the text, because the answer is
        // the provider's and the user needs to find the spot in it.
        EXPECT_THAT(Falha([&] { componente.Gerar(18); }),
                    AllOf(HasSubstr(caso.elemento), ContainsRegex("linha [0-9]+, coluna [0-9]+")));
        // A refused answer must not be half applied: the note keeps the 321 of the accepted one.
        EXPECT_EQ(nota.NFSe.Numero, antes);
    }
    // The longest number of its type is the note's.
    sefaz.Responder(
        RespostaSoap("gerarNfseResponse", "<return><EmitirResponse>" +
                                              QByteArray(certo).replace("<Numero>321", "<Numero>123456789012345") +
                                              "</EmitirResponse></return>"));
    EXPECT_TRUE(componente.Gerar(19));
    EXPECT_EQ(nota.NFSe.Numero, "123456789012345");
}

TEST_F(ComponenteNFSe, TheRequestIsSignedAsAWholeAndCheckedAgainstItsSchemaWhenTheProviderSaysSo)
{
    QString secoes = kProvedorV2;
    // Its root has no Id to refer to, so the request signed whole goes as a document of its own, as text.
    secoes.replace("RpsGerar=1", "RpsGerar=1\nLoteGerar=1").replace("Validar=0", "Validar=1");
    secoes.replace("[Gerar]\n", "[Gerar]\nDadosStr=1\n");
    UsarProvedor("ISSe", secoes);
    conf.Arquivos.PathSchemas = pasta.Caminho("schemas");
    // The schema checks little more than the root: its name and namespace, with at least one child
    // of whatever content.
    pasta.Gravar("schemas/nfse.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
        targetNamespace="http://www.abrasf.org.br/nfse.xsd" elementFormDefault="qualified">
      <xs:element name="GerarNfseEnvio"><xs:complexType><xs:sequence>
        <xs:any processContents="skip" maxOccurs="unbounded"/>
      </xs:sequence></xs:complexType></xs:element></xs:schema>)");
    Nova();
    // No answer is prepared for this call, as only the request matters. Treating the error as
    // handled keeps Gerar from throwing.
    componente.OnGerarLog = [](const QString& texto) { return texto.startsWith("ERRO: "); };
    componente.Gerar(15);
    const QByteArray dados =
        dfe::DocumentoDoResultado(dfe::RetornarConteudoEntre(CorpoDoUltimoPedido(), "<ws:gerarNfse>", "<username>"));
    // One signature is the RPS's and the other the request's.
    EXPECT_EQ(dados.count("</Signature>"), 2);
    EXPECT_TRUE(XmlsecAceita(dados, "InfDeclaracaoPrestacaoServico"));
    // What is kept equals what was posted byte for byte, apart from the declaration in front.
    // Writing the XML again after signing could break the signature.
    EXPECT_EQ(componente.NotasFiscais.XMLLoteAssinado, dfe::kDeclaracaoUtf8 + dados);

    // A request that its schema refuses is not sent.
    pasta.Gravar("schemas/outro.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
        targetNamespace="http://www.abrasf.org.br/nfse.xsd"><xs:element name="Outro"/></xs:schema>)");
    // This schema knows only the element Outro, so the same kind of request that passed before now
    // fails at its root.
    conf.Geral.ConfigSchemas.ServicoGerar = "outro.xsd";
    // The message quotes the NumeroLote of the list, 9, and not the 16 passed to Gerar.
    componente.NotasFiscais.NumeroLote = "9";
    conf.Geral.ExibirErroSchema = false;
    // Without this the error would count as handled, and Falha would see no exception.
    componente.OnGerarLog = {};
    EXPECT_EQ(Falha([&] { componente.Gerar(16); }), "Falha na validação dos dados do lote: 9\r\n");
    // The one request is that of the first call.
    EXPECT_EQ(sefaz.Pedidos().size(), 1u);
}

TEST_F(ComponenteNFSe, AProviderWithoutGenerationIsRefusedBeforeAnythingIsSent)
{
    // Two ways of having no generation: Ginfes is refused although its settings have a [Gerar]
    // section, and Fiorilli because its section is cut off.
    for (const char* provedor : {"Ginfes", "Fiorilli"}) {
        QString secoes = kProvedorV2;
        if (QString(provedor) == "Fiorilli")
            secoes = secoes.left(secoes.indexOf("[Gerar]"));
        else
            secoes.replace("2.00", "1.00");
        UsarProvedor(provedor, secoes);
        componente.NotasFiscais.Clear();
        Nova();
        EXPECT_EQ(Falha([&] { componente.Gerar(1); }),
                  std::string("A funcionalidade [Gerar NFSe] não foi disponibilizada pelo provedor: ") + provedor);
    }
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(ComponenteNFSe, TheIssuerMustBeConfiguredBeforeARequestIsBuilt)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    Nova();
    // The settings come with an issuer ready, so one field is cleared to show that it is required.
    conf.Geral.Emitente.InscMun.clear();
    EXPECT_EQ(Falha([&] { componente.Gerar(1); }), "A I.M. não informada em: Configuracoes.Geral.Emitente.InscMun");
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(ComponenteNFSe, SigningAgainGivesTheRpsOneFreshSignature)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    NotaFiscal& nota = Nova();
    nota.Assinar(true);
    const QString primeira = nota.NFSe.signature.SignatureValue;
    EXPECT_FALSE(primeira.isEmpty());
    // Changing the content makes the first signature stale. If it were kept, the XML would fail
    // the check below; if the new one were added beside it, the count would be 2.
    nota.NFSe.Servico.Discriminacao = "Outro texto";
    nota.Assinar(true);
    EXPECT_EQ(nota.XMLAssinado.count("</Signature>"), 1);
    EXPECT_TRUE(XmlsecAceita(nota.XMLAssinado, "InfDeclaracaoPrestacaoServico"));

    // Saving without signing also undoes an earlier signature, in the XML and in the note's fields
    // alike, so the two cannot disagree.
    nota.Assinar(false);
    EXPECT_EQ(nota.XMLAssinado, nota.XMLOriginal());
    EXPECT_FALSE(nota.XMLAssinado.contains("</Signature>"));
    EXPECT_TRUE(nota.NFSe.signature.Vazia());
    EXPECT_TRUE(QFile::exists(nota.NomeArqRps));
    EXPECT_TRUE(nota.NomeArqRps.endsWith("/123A-rps.xml")) << nota.NomeArqRps.toStdString();
}

TEST_F(ComponenteNFSe, FileNamesFromTheProviderStayInTheirFolder)
{
    TNFSe nota;
    nota.Numero = "45";
    nota.IdentificacaoRps.Serie = "1";
    // The number of the NFS-e comes first and then the series: 45 and 1 give "451". Once that
    // number is cleared, the RPS's takes its place, and 12 with 1 gives "121".
    EXPECT_EQ(componente.GetNumID(nota), "451");
    nota.Numero.clear();
    nota.IdentificacaoRps.Numero = "12";
    EXPECT_EQ(componente.GetNumID(nota), "121");
    nota.Numero = "../x";
    nota.IdentificacaoRps.Serie = "a\\b:";
    // A slash, a backslash and a colon each become an underscore, and the dots stay: "../x" with
    // "a\b:" gives ".._xa_b_". Without a separator left, the dots cannot lead out of the folder.
    EXPECT_EQ(componente.GetNumID(nota), ".._xa_b_");

    conf.Arquivos.NomeLongoNFSe = true;
    nota.Prestador.Cnpj = "11.222.333/0001-81";
    nota.DataEmissao = QDateTime(QDate(2017, 11, 3), QTime(10, 0));
    // In the long form, November 2017 goes in as 1711, followed by the digits of the CNPJ without
    // its punctuation.
    EXPECT_EQ(componente.GetNumID(nota), "35171111222333000181"
                                         "56"
                                         "000000000000000");
}

// A disk that cannot sync the RPS's folder: it stands under no name, and the user is told which file failed.
TEST_F(ComponenteNFSe, AnRpsIsSavedOnlyOnceItIsOnTheDisk)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    Nova();
    const QString saida = CriarPasta(pasta.Caminho("saida"));
    const QString arquivo = JuntarCaminho(saida, "rps.xml");
    {
        // While this object lives, syncing that folder fails with EIO. The inner block ends it, so
        // the second attempt runs on a working disk.
        const FalhaDoSistema falha(Chamada::Sincronia, EIO, saida, 0, 1000);
        EXPECT_THAT(
            Falha([&] { componente.NotasFiscais.GravarXML(arquivo); }),
            HasSubstr(("Não foi possível gravar o arquivo \"" + arquivo + "\": erro de leitura ou gravação no disco.")
                          .toStdString()));
    }
    // A write that was not synced could be lost in a power cut, so the file must not appear as if
    // it were saved.
    EXPECT_THAT(QDir(saida).entryList(QDir::Files), testing::IsEmpty());
    // The same path works as soon as the fault is over, so the failed attempt left nothing in the
    // way.
    ASSERT_TRUE(componente.NotasFiscais.GravarXML(arquivo));
    EXPECT_THAT(QDir(saida).entryList(QDir::Files), testing::ElementsAre("rps.xml"));
}

TEST_F(ComponenteNFSe, SeveralNotesSavedUnderOneNameGoEachToItsOwnFile)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    Nova();
    // The number has to differ, since the file's name comes from the number and the series.
    Nova().NFSe.IdentificacaoRps.Numero = "124";
    // With more than one note, only the folder of this path counts and each file gets its note's
    // own name. With a single note, further down, the path is used as given.
    ASSERT_TRUE(componente.NotasFiscais.GravarXML(pasta.Caminho("rps/lote.xml")));
    EXPECT_TRUE(QFile::exists(pasta.Caminho("rps/123A-rps.xml")));
    EXPECT_TRUE(QFile::exists(pasta.Caminho("rps/124A-rps.xml")));
    EXPECT_FALSE(QFile::exists(pasta.Caminho("rps/lote.xml")));

    componente.NotasFiscais.Clear();
    Nova();
    ASSERT_TRUE(componente.NotasFiscais.GravarXML(pasta.Caminho("rps/lote.xml")));
    EXPECT_THAT(LerArquivo(pasta.Caminho("rps/lote.xml")).toStdString(), HasSubstr("<Numero>123</Numero>"));
}

TEST_F(ComponenteNFSe, PrintingAndMailingGoThroughTheLinkedDanfse)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    NotaFiscal& nota = Nova();
    // A missing link is reported as an error at each way in: the note, the whole list and the
    // mail.
    EXPECT_EQ(Falha([&] { nota.Imprimir(); }), "Componente DANFSE não associado.");
    EXPECT_EQ(Falha([&] { componente.NotasFiscais.Imprimir(); }), "Componente DANFSE não associado.");
    EXPECT_EQ(Falha([&] { nota.EnviarEmail({}); }), "Componente VEVaMail não associado");

    DanfseDeTeste danfse;
    danfse.pasta = pasta.Caminho();
    componente.SetDANFSE(&danfse);
    // Linking from the component's side sets the printer's side too, and the end of this test
    // unlinks from the printer and finds the component's side empty.
    EXPECT_EQ(danfse.VEVaNFSe(), &componente);
    nota.NFSe.Numero = "77";
    nota.Imprimir();
    componente.NotasFiscais.Imprimir();
    // The list prints with a single call that passes no note, and not with one call for each.
    EXPECT_EQ(danfse.impressas, QStringList({"77", "todas"}));
    EXPECT_EQ(danfse.Provedor, proNenhum); // the note was never read

    danfse.SetVEVaNFSe(nullptr);
    EXPECT_EQ(componente.DANFSE(), nullptr);
}

TEST_F(ComponenteNFSe, EscapedDataReachTheProviderEscapedOnceAndTheAnswerIsUnescapedOnce)
{
    QString secoes = kProvedorV2;
    secoes.replace("[Gerar]\n", "[Gerar]\nDadosStr=1\n");
    UsarProvedor("Fiorilli", secoes);
    Nova();
    // The name is escaped once as a value and once more with its document, as it would travel.
    sefaz.Responder(RespostaSoap("gerarNfseResponse",
                                 "<return>&lt;GerarNfseResposta&gt;&lt;Nome&gt;A &amp;amp; B&lt;/Nome&gt;"
                                 "&lt;/GerarNfseResposta&gt;</return>"));
    // The answer holds no NFS-e, which is an error of its own. It is taken as handled because the
    // test looks at the texts only.
    componente.OnGerarLog = [](const QString& texto) { return texto.startsWith("ERRO: "); };
    componente.Gerar(15);

    const QByteArray dados = dfe::RetornarConteudoEntre(CorpoDoUltimoPedido(), "<ws:gerarNfse>", "<username>");
    EXPECT_THAT(dados.toStdString(), HasSubstr("A &amp;amp; B Ltda"));
    // All markup is escaped, so a single "<" would mean that part of the data went out as
    // elements.
    EXPECT_FALSE(dados.contains('<'));
    // Unescaping once must give back exactly the bytes that were signed.
    EXPECT_TRUE(XmlsecAceita(dfe::DesescaparDocumento(dados), "InfDeclaracaoPrestacaoServico"));
    EXPECT_EQ(componente.WebServices.GerarNFSe.RetWS, "<GerarNfseResposta><Nome>A &amp; B</Nome></GerarNfseResposta>");
}

TEST_F(ComponenteNFSe, TheFreeSendPostsTheCallersDocument)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    TNFSeEnvioWebService& envio = componente.WebServices.EnvioWebService;
    // The address, the action and the document all come from the caller and must be set before
    // Executar.
    envio.URLEnvio = sefaz.Url("/livre");
    envio.SoapActionEnvio = "urn:%NomeURL_HP%/consultar";
    envio.XMLEnvio = R"(<ConsultarNfseEnvio versao="2.02"><Numero>7</Numero></ConsultarNfseEnvio>)";
    sefaz.Responder(QByteArray(R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
                               "<soap:Body><Resposta>ok</Resposta></soap:Body></soap:Envelope>"));
    ASSERT_TRUE(envio.Executar());
    EXPECT_EQ(sefaz.Pedidos().back().Cabecalhos.value("soapaction"), "\"urn:hom/consultar\"");
    // The marker is replaced in the header only; the service keeps the text that the caller gave.
    EXPECT_EQ(envio.Servico, "urn:%NomeURL_HP%/consultar");
    // The document goes into the body as it was written, version attribute included, without the
    // provider's envelope from the settings.
    EXPECT_THAT(UltimoPedido().toStdString(), HasSubstr("<soap:Body><ConsultarNfseEnvio versao=\"2.02\">"));
    EXPECT_EQ(envio.RetWS, "<Resposta>ok</Resposta>");
}

TEST(NotaFiscalNFSe, MailCarriesTheNFSeAndThePdfThatTheDanfseWrote)
{
    PastaTemporaria pasta;
    RelogioFixo relogio;
    // A plain TEST, because it needs the component that keeps its messages in place of the base
    // fixture's.
    NFSeComCorreio componente({pasta.Caminho(), relogio});
    net::TVEVaMail correio;
    componente.MAIL = &correio;
    DanfseDeTeste danfse;
    danfse.pasta = pasta.Caminho();
    componente.SetDANFSE(&danfse);

    NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFSe = RpsCompleto();
    nota.NFSe.Numero = "77";
    nota.XMLNFSe = "<CompNfse><Numero>77</Numero></CompNfse>";
    nota.EnviarEmail({.Para = "cliente@example.invalid"});
    ASSERT_EQ(componente.enviados.size(), 1u);
    // Good only until the next message is sent: the vector may move its elements when it grows.
    const net::Email& email = componente.enviados[0];
    ASSERT_EQ(email.Anexos.size(), 1u);
    EXPECT_EQ(email.Anexos[0].Nome, "77A-nfse.xml");
    EXPECT_EQ(email.Anexos[0].Conteudo, nota.XMLNFSe);
    // The two attachments travel differently: the XML as bytes from memory under a name made by
    // the component, the PDF as the path that the printer returned.
    EXPECT_EQ(email.ArquivosAnexos, QStringList({pasta.Caminho("77-nfse.pdf")}));

    // With no NFS-e in the note, the mail falls back to the XML of the RPS, and the name ends in
    // "-rps.xml". The false passed below leaves the PDF out.
    nota.XMLNFSe.clear();
    nota.SetXMLOriginal("<Rps/>");
    nota.EnviarEmail({}, false);
    EXPECT_EQ(componente.enviados[1].Anexos[0].Nome, "77A-rps.xml");
    EXPECT_EQ(componente.enviados[1].Anexos[0].Conteudo, "<Rps/>");
    EXPECT_TRUE(componente.enviados[1].ArquivosAnexos.isEmpty());
}

TEST_F(ComponenteNFSe, AnRpsSavedLoadsBackThroughItsReader)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    NotaFiscal& nota = Nova();
    nota.Assinar(true);
    TNotasFiscais& notas = componente.NotasFiscais;
    // Copied before Clear, because the note that holds the path goes away with the list.
    const QString arquivo = nota.NomeArqRps;
    notas.Clear();

    ASSERT_TRUE(notas.LoadFromFile(arquivo));
    ASSERT_EQ(notas.size(), 1u);
    const TNFSe& lida = notas[0].NFSe;
    EXPECT_EQ(lida.IdentificacaoRps.Numero, "123");
    // The fields hold the values unescaped, while the XML kept with the note still has "&amp;".
    EXPECT_EQ(lida.Tomador.RazaoSocial, "A & B Ltda");
    EXPECT_EQ(lida.Servico.Discriminacao, "Placa: ABC R$ 10");
    EXPECT_FALSE(lida.signature.SignatureValue.isEmpty());
    // The content decides which path is set: an RPS fills NomeArqRps and leaves NomeArq empty. The
    // NFS-e loaded at the end does the opposite, although its file is named as an RPS.
    EXPECT_EQ(notas[0].NomeArqRps, arquivo);
    EXPECT_TRUE(notas[0].NomeArq.isEmpty());
    EXPECT_TRUE(notas[0].XMLOriginal().contains("A &amp; B Ltda"));

    // A load adds notes or fails: those already in the list do not count.
    EXPECT_FALSE(notas.LoadFromString("<Outro/>"));
    EXPECT_FALSE(notas[0].LerXML("<Outro/>"));
    const QString nfse =
        pasta.Gravar("x-RPS.xml", "<CompNfse><Nfse><InfNfse><Numero>5</Numero></InfNfse></Nfse></CompNfse>");
    ASSERT_TRUE(notas.LoadFromFile(nfse, true));
    EXPECT_EQ(notas[1].NomeArq, nfse);
    EXPECT_TRUE(notas[1].NomeArqRps.isEmpty());
}

TEST_F(ComponenteNFSe, ATextIsCutIntoItsDocuments)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    TNotasFiscais& notas = componente.NotasFiscais;
    // Loads a text into an emptied list and returns the XML kept for each note, so one comparison
    // covers how many notes were found and where each was cut. Errors pass through to the caller.
    const auto textos = [&](const QByteArray& texto) {
        notas.Clear();
        notas.LoadFromString(texto);
        QByteArrayList lidos;
        for (const NotaFiscal& nota : notas)
            lidos << nota.XMLOriginal();
        return lidos;
    };
    using Lista = QByteArrayList;
    // Each note is its own element as it came, found by the structure: what a comment, a CDATA section or an
    // instruction holds cuts nothing and adds no note.
    EXPECT_EQ(textos("<Lista><CompNfse>1</CompNfse> <CompNfse>2</CompNfse></Lista>"),
              Lista({"<CompNfse>1</CompNfse>", "<CompNfse>2</CompNfse>"}));
    // A text whose root is the note itself is kept whole, declaration included, and the inner
    // <NFS-e> starts no note.
    EXPECT_EQ(textos("<?xml version=\"1.0\"?>\n<CompNfse><NFS-e>1</NFS-e></CompNfse>"),
              Lista({"<?xml version=\"1.0\"?>\n<CompNfse><NFS-e>1</NFS-e></CompNfse>"}));
    EXPECT_EQ(textos("<Lista><CompNfse>1<!-- </CompNfse><CompNfse> --></CompNfse><CompNfse>2</CompNfse></Lista>"),
              Lista({"<CompNfse>1<!-- </CompNfse><CompNfse> --></CompNfse>", "<CompNfse>2</CompNfse>"}));
    EXPECT_EQ(textos("<Lista><CompNfse><![CDATA[</CompNfse><CompNfse>]]></CompNfse></Lista>"),
              Lista({"<CompNfse><![CDATA[</CompNfse><CompNfse>]]></CompNfse>"}));
    // The instruction holds tags in the wrong order and the last element holds an escaped one;
    // neither counts, and one note results.
    EXPECT_EQ(textos("<Lista><?n </Nfse><Nfse>?><Nfse>1</Nfse><Obs>&lt;Nfse&gt;</Obs></Lista>"),
              Lista({"<Nfse>1</Nfse>"}));
    // An NFS-e only in a comment leaves the text one of RPS.
    EXPECT_EQ(textos("<Rps><!-- <Nfse>7</Nfse> -->1</Rps>"), Lista({"<Rps><!-- <Nfse>7</Nfse> -->1</Rps>"}));
    // Each RPS ends where its own element does, whatever the case of its name and whatever it holds.
    EXPECT_EQ(textos("<Rps><Inf><Rps>1</Rps></Inf></Rps><Rps><Inf><Rps>2</Rps></Inf></Rps>"),
              Lista({"<Rps><Inf><Rps>1</Rps></Inf></Rps>", "<Rps><Inf><Rps>2</Rps></Inf></Rps>"}));
    EXPECT_EQ(textos("<RPS>1</RPS><RPS>2</RPS>"), Lista({"<RPS>1</RPS>", "<RPS>2</RPS>"}));
    EXPECT_EQ(textos("<rps>1</rps><rps>2</rps>"), Lista({"<rps>1</rps>", "<rps>2</rps>"}));
    // Names are matched whole: neither LoteRps nor RpsSubstituido starts an RPS of its own.
    EXPECT_EQ(textos("<LoteRps><Um/></LoteRps>"), Lista({"<LoteRps><Um/></LoteRps>"}));
    EXPECT_EQ(textos("<Rps><RpsSubstituido/></Rps>"), Lista({"<Rps><RpsSubstituido/></Rps>"}));
    // Escaped documents in an answer are read; a plain one keeps the escapes of its values.
    EXPECT_EQ(textos("<return>&lt;Rps&gt;1&lt;/Rps&gt;</return>"), Lista({"<Rps>1</Rps>"}));
    EXPECT_EQ(textos("&lt;RPS&gt;1&lt;/RPS&gt;&lt;RPS&gt;2&lt;/RPS&gt;"), Lista({"<RPS>1</RPS>", "<RPS>2</RPS>"}));
    EXPECT_EQ(textos("<Rps><Nome>&lt;b&gt;</Nome></Rps>"), Lista({"<Rps><Nome>&lt;b&gt;</Nome></Rps>"}));
    // A text that is no XML is refused, saying where.
    EXPECT_THROW(textos("<Rps>sem fim"), dfe::EVEVaDFeErro);

    UsarProvedor("SimplISS", kProvedorV2);
    // For this provider a cancellation that follows a note belongs to that note, so it stays with
    // the first and not with the second.
    EXPECT_EQ(textos("<Nfse>1</Nfse><NfseCancelamento>c</NfseCancelamento><Nfse>2</Nfse>"),
              Lista({"<Nfse>1</Nfse><NfseCancelamento>c</NfseCancelamento>", "<Nfse>2</Nfse>"}));
}

// A note kept from a text under prefixes keeps each tag by its local name and all else as it came: a comment, a
// CDATA section or an instruction that holds a prefixed tag is no tag.
TEST_F(ComponenteNFSe, ANoteUnderAPrefixKeepsItsTagsByLocalNameAndItsTextAsItCame)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    TNotasFiscais& notas = componente.NotasFiscais;
    // The prefix is declared on the list, outside the note. Cut out as it came, the note would use
    // an undeclared prefix, which is why its tags lose it. A count other than one is returned as
    // text, so the failure shows it.
    const auto texto = [&](const QByteArray& nota) {
        notas.Clear();
        notas.LoadFromString(R"(<n:ListaNfse xmlns:n="http://www.abrasf.org.br/nfse.xsd">)" + nota + "</n:ListaNfse>");
        return notas.size() == 1 ? notas[0].XMLOriginal() : QByteArray("notas: ") + QByteArray::number(notas.size());
    };
    // Only the prefixes of tags go: the attribute value "x:y", the text "a:b" and the blank in
    // "</n:Obs >" stay.
    const struct {
        const char* caso;
        QByteArray nota, guardada;
    } casos[] = {
        {"comum", "<n:CompNfse><n:Numero>1</n:Numero><n:Obs/></n:CompNfse>",
         "<CompNfse><Numero>1</Numero><Obs/></CompNfse>"},
        {"comentário", "<n:CompNfse><!-- <n:Numero>9</n:Numero> --><n:Numero>1</n:Numero></n:CompNfse>",
         "<CompNfse><!-- <n:Numero>9</n:Numero> --><Numero>1</Numero></CompNfse>"},
        {"CDATA", "<n:CompNfse><n:Obs><![CDATA[<a:b>x</a:b>]]></n:Obs></n:CompNfse>",
         "<CompNfse><Obs><![CDATA[<a:b>x</a:b>]]></Obs></CompNfse>"},
        {"instrução", "<n:CompNfse><?pi <a:b/>?><n:Obs a=\"x:y\">1</n:Obs ></n:CompNfse>",
         "<CompNfse><?pi <a:b/>?><Obs a=\"x:y\">1</Obs ></CompNfse>"},
        {"texto", "<n:CompNfse><n:Obs>&lt;a:b&gt; a:b</n:Obs></n:CompNfse>",
         "<CompNfse><Obs>&lt;a:b&gt; a:b</Obs></CompNfse>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(texto(caso.nota), caso.guardada);
    }
}

// A text is signed when its RPS carries a Signature of the signature's namespace, under any prefix, where the
// signing puts it; a Signature elsewhere, in another namespace, or only in a comment, a CDATA section, an
// instruction or a text signs nothing.
TEST_F(ComponenteNFSe, ATextIsSignedOnlyByASignatureElementWhereTheSigningPutsIt)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    const QByteArray dsig = R"(xmlns="http://www.w3.org/2000/09/xmldsig#")";
    // In the third case the byte 0xE3 is valid only in the declared ISO-8859-1. The text must be
    // read by its own declaration for the signature to be found, and then kept in its original
    // bytes.
    const struct {
        const char* caso;
        QByteArray xml;
        bool assinado;
    } casos[] = {
        {"assinatura", "<Rps><InfRps Id=\"r1\"/><Signature " + dsig + "/></Rps>", true},
        {"sob prefixo", R"(<Rps><InfRps/><ds:Signature xmlns:ds="http://www.w3.org/2000/09/xmldsig#"/></Rps>)", true},
        {"declarada noutra codificação",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Rps><Obs>S\xe3o</Obs><Signature " + dsig + "/></Rps>", true},
        {"sem assinatura", "<Rps><InfRps/></Rps>", false},
        {"comentário", "<Rps><InfRps/><!-- <Signature " + dsig + "/> --></Rps>", false},
        {"CDATA", "<Rps><Obs><![CDATA[<Signature " + dsig + "/>]]></Obs></Rps>", false},
        {"instrução", "<Rps><?x <Signature " + dsig + "/>?></Rps>", false},
        {"texto", "<Rps><Obs>&lt;Signature&gt;</Obs></Rps>", false},
        {"noutro namespace", R"(<Rps><InfRps/><Signature xmlns="http://outro.example.invalid/"/></Rps>)", false},
        {"sem namespace", "<Rps><InfRps/><signature/><Signature/></Rps>", false},
        {"dentro do assinado", "<Rps><InfRps><Signature " + dsig + "/></InfRps></Rps>", false},
        {"não é XML", "<Rps><Signature " + dsig + ">", false},
    };
    NotaFiscal& nota = Nova();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Setting the original also decides XMLAssinado: the same bytes if the text is signed,
        // nothing otherwise. The note is reused and the signed cases come first, so a signature
        // left over from them would show in the later ones. A text that does not parse is kept and
        // counts as unsigned.
        nota.SetXMLOriginal(caso.xml);
        EXPECT_EQ(nota.XMLOriginal(), caso.xml);
        EXPECT_EQ(nota.XMLAssinado, caso.assinado ? caso.xml : QByteArray());
    }

    // What the signing wrote, under the provider's prefix, reads as signed.
    conf.Geral.ConfigGeral.Prefixo4 = "ns4:";
    // The first note's reference is still used after this one is added.
    NotaFiscal& assinada = Nova();
    assinada.Assinar(true);
    nota.SetXMLOriginal(assinada.XMLAssinado);
    EXPECT_EQ(nota.XMLAssinado, assinada.XMLAssinado);
    assinada.Assinar(false);
    nota.SetXMLOriginal(assinada.XMLOriginal());
    EXPECT_TRUE(nota.XMLAssinado.isEmpty());
}

TEST_F(ComponenteNFSe, LinksStatusCodesAndSchemas)
{
    conf.Geral.ConfigGeral.HomLinkNFSe =
        "https://%NomeMunicipio%.example.invalid/?n=%NumeroNFSe%&c=%CodVerif%&n2=%NumeroNFSe%";
    conf.Geral.ConfigGeral.ProLinkNFSe = "sem marcas";
    // Every occurrence of a marker is replaced, so 78 appears twice. The city has no name set
    // here, and its marker leaves nothing behind.
    EXPECT_EQ(componente.LinkNFSe(78, "AB12"), "https://.example.invalid/?n=78&c=AB12&n2=78");
    // The environment chooses between the two links, and a link without markers comes back
    // unchanged.
    conf.WebServices.Ambiente = dfe::taProducao;
    EXPECT_EQ(componente.LinkNFSe(78, "AB12"), "sem marcas");

    EXPECT_FALSE(TVEVaNFSe::cStatConfirmada(110));
    // Processed is the wider group: 110 is processed without being confirmed, and 303 is neither
    // processed nor counted as such.
    EXPECT_TRUE(TVEVaNFSe::cStatProcessado(110));
    EXPECT_FALSE(TVEVaNFSe::cStatProcessado(303));
    // When both elements are present the note's wins, so a note that carries its cancellation is
    // still read as a note.
    EXPECT_EQ(TVEVaNFSe::IdentificaSchema("<infNFSe/><infCanc/>"), schNFSe);
    EXPECT_EQ(TVEVaNFSe::IdentificaSchema("<infCanc/>"), schCancNFSe);
    EXPECT_EQ(componente.NomeServicoToNomeSchema("NfseConsultaNfseRps"), "ConsNFSe");
    EXPECT_EQ(componente.NomeServicoToNomeSchema("Outro"), "");

    conf.Geral.ConfigURL.ProConsultaNFSeRPS = "https://rps.example.invalid";
    conf.Geral.ConfigURL.ProConsultaSeqRPS = "https://seq.example.invalid";
    double versao = 2;
    QString url;
    // The environment is production since the change above, so the production address is taken,
    // and of the two set it is the one for the query by RPS. The version goes in by reference and
    // stays 2.
    componente.LerServicoDeParams(LayNfseConsultaNfseRps, versao, url);
    EXPECT_EQ(url, "https://rps.example.invalid");
    EXPECT_EQ(versao, 2);
}

// What an answer confirms is read from its structure alone: a note quoted in a message, hidden in a comment, in a
// namespace of no answer of the provider's, or that cannot be the RPS's, confirms nothing, and each refusal says why.
TEST_F(ComponenteNFSe, OnlyTheAnswersOwnNoteForTheRpsConfirmsIt)
{
    UsarProvedor("Fiorilli", kProvedorV2);
    const QByteArray valida = RespostaComNFSe("78");
    // The note alone, still escaped, cut from the valid answer so that the cases can put it where
    // it should not count.
    const QByteArray nota =
        valida.mid(valida.indexOf("&lt;CompNfse"), valida.indexOf("&lt;/ListaNfse") - valida.indexOf("&lt;CompNfse"));
    const auto gerar = [](const QByteArray& corpo) {
        return RespostaSoap("gerarNfseResponse", "<return>" + corpo + "</return>");
    };
    const auto resposta = [&](const QByteArray& lista) {
        return gerar("&lt;GerarNfseResposta xmlns=&quot;http://www.abrasf.org.br/nfse.xsd&quot;&gt;" + lista +
                     "&lt;/GerarNfseResposta&gt;");
    };
    // Changes a copy of the note. A text to replace that matched nothing would leave a valid
    // answer, and its case would fail because the note would be confirmed.
    const auto comNota = [&](const QByteArray& de, const QByteArray& para) {
        return resposta("&lt;ListaNfse&gt;" + QByteArray(nota).replace(de, para) + "&lt;/ListaNfse&gt;");
    };
    // The whole fault is encoded in UTF-16 with its byte order mark, once in each byte order, so
    // the reader must settle the encoding before it can find the reason.
    const auto falhaSoap12 = [](QStringEncoder::Encoding codificacao) {
        QStringEncoder codificar(codificacao, QStringEncoder::Flag::WriteBom);
        return QByteArray(codificar(QString::fromUtf8(
            R"(<?xml version="1.0" encoding="UTF-16"?><soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope">)"
            "<soap:Body><soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
            "<soap:Text xml:lang=\"pt\">Serviço indisponível</soap:Text></soap:Reason></soap:Fault></soap:Body>"
            "</soap:Envelope>")));
    };
    // Each case departs from the valid answer in one respect, or replaces it with a SOAP fault.
    // The refusals are matched by the part that names the cause, so that a refusal for another
    // reason does not pass.
    const struct {
        const char* caso;
        QByteArray resposta;
        const char* falha; ///< a part of the refusal, or "nenhuma" for a note confirmed
    } casos[] = {
        {"válida", valida, "nenhuma"},
        {"nota citada numa mensagem",
         resposta("&lt;ListaMensagemRetorno&gt;&lt;MensagemRetorno&gt;&lt;Codigo&gt;E4&lt;/Codigo&gt;&lt;Mensagem&gt;"
                  "&lt;![CDATA[Recusada: " +
                  nota + "]]&gt;&lt;/Mensagem&gt;&lt;/MensagemRetorno&gt;&lt;/ListaMensagemRetorno&gt;"),
         "Recusada: <CompNfse"},
        {"nota só num comentário", resposta("&lt;!-- " + nota + " --&gt;"), "não traz nenhuma NFS-e"},
        {"lista noutro namespace",
         resposta("&lt;ListaNfse xmlns=&quot;http://outro.example.invalid/nfse&quot;&gt;" + nota +
                  "&lt;/ListaNfse&gt;"),
         "namespace \"http://outro.example.invalid/nfse\""},
        {"nota noutro namespace",
         comNota("&lt;CompNfse xmlns=&quot;http://www.abrasf.org.br/nfse.xsd&quot;",
                 "&lt;CompNfse xmlns=&quot;http://outro.example.invalid/nfse&quot;"),
         "<CompNfse> está no namespace \"http://outro.example.invalid/nfse\", que as respostas do provedor não usam"},
        {"número negativo", comNota("&lt;Numero&gt;78&lt;", "&lt;Numero&gt;-78&lt;"),
         "o elemento <Numero> não tem um valor do seu tipo: \"-78\""},
        {"número vazio", comNota("&lt;Numero&gt;78&lt;/Numero&gt;", "&lt;Numero&gt;&lt;/Numero&gt;"),
         "o elemento <Numero> não tem um valor do seu tipo: \"\""},
        {"outro CNPJ", comNota("&lt;Cnpj&gt;11222333000181&lt;", "&lt;Cnpj&gt;99888777000100&lt;"),
         "é do prestador de CNPJ 99888777000100"},
        {"outra inscrição municipal",
         comNota("&lt;InscricaoMunicipal&gt;12345&lt;", "&lt;InscricaoMunicipal&gt;54321&lt;"),
         "inscrição municipal 54321"},
        {"duas notas para o RPS", resposta("&lt;ListaNfse&gt;" + nota + nota + "&lt;/ListaNfse&gt;"),
         "mais de uma NFS-e"},
        {"o mesmo campo duas vezes",
         comNota("&lt;Numero&gt;78&lt;/Numero&gt;", "&lt;Numero&gt;78&lt;/Numero&gt;&lt;NUMERO&gt;79&lt;/NUMERO&gt;"),
         "o elemento <NUMERO> em <InfNfse>"},
        {"Latin-1 sob UTF-8", QByteArray(valida).replace("A &amp;amp; B", "A \xE9 B"),
         "o byte 0xE9 não é da codificação \"utf-8\""},
        {"falha SOAP 1.2 em UTF-16", falhaSoap12(QStringEncoder::Utf16LE), "Serviço indisponível"},
        {"falha SOAP 1.2 em UTF-16 BE", falhaSoap12(QStringEncoder::Utf16BE), "Serviço indisponível"},
        {"falha com CDATA",
         R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault>)"
         "<faultcode>soap:Server</faultcode><faultstring><![CDATA[Lote <b>recusado</b> & parado]]></faultstring>"
         "</soap:Fault></soap:Body></soap:Envelope>",
         "Lote <b>recusado</b> & parado"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The valid case comes first and confirms its note; clearing the list keeps that result
        // out of the cases that follow.
        componente.NotasFiscais.Clear();
        Nova();
        sefaz.Responder(caso.resposta);
        EXPECT_THAT(Falha([&] { componente.Gerar(15); }), HasSubstr(caso.falha));
        // Confirmed exactly when nothing was thrown. "nenhuma" is what Falha returns then, so one
        // table serves both outcomes.
        EXPECT_EQ(componente.NotasFiscais[0].Confirmada, std::string_view(caso.falha) == "nenhuma");
        EXPECT_EQ(componente.NotasFiscais.size(), 1u);
    }
}

} // namespace
} // namespace velvora::nfse
