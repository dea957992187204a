/*
 * Runs the NFS-e component through whole operations, from configuration to the HTTP requests it
 * makes, and checks what it does with the answers. A typical test picks a provider configuration,
 * loads notes with Nova, queues answers in sefaz in the order the component will ask for them, and
 * calls an operation. It then looks at the recorded requests, the notes, the saved files and the
 * component's status. The queue and the list of requests are shared by a whole test, so the order
 * of the Responder calls matters, and a test that repeats operations counts requests from a size
 * taken beforehand. Refusals are read through Falha, which turns the component's exception into
 * text.
 */
#include "dfe/nfse/componente.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfse/erro.h"
#include "dfe/soap.h"
#include "dfe/xml/texto_xml.h"
#include "rps_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/nfse/provedor.h"

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using namespace std::chrono_literals;
using nfse::test::RpsCompleto;
using testing::HasSubstr;

/// A list of messages, each a code and a text, all with the same correction.
QByteArray Mensagem(const QByteArray& codigo, const QByteArray& texto, const QByteArray& codigo2 = {},
                    const QByteArray& texto2 = {})
{
    // A pair with an empty code is skipped, so leaving out the last two arguments gives a list of
    // one message. Mensagem("L000", "Um", "E2", "Dois") gives two, in that order. The component
    // reports such a message as its text and its correction on separate lines, which is why
    // expected failures below read like "Lote recusado\r\nCorrija\r\n". The texts go into the XML
    // unescaped, so they must hold no markup characters.
    QByteArray lista;
    for (const auto& [c, t] : {std::pair(codigo, texto), std::pair(codigo2, texto2)})
        if (!c.isEmpty())
            lista += "<MensagemRetorno><Codigo>" + c + "</Codigo><Mensagem>" + t +
                     "</Mensagem><Correcao>Corrija</Correcao></MensagemRetorno>";
    return "<ListaMensagemRetorno>" + lista + "</ListaMensagemRetorno>";
}

// Fixture that starts from the Ginfes provider with saving turned on and with the consults after
// the sending enabled. Tests of another provider call UsarProvedor again, while the settings made
// on conf here stay their starting point.
class LotesNFSe : public TesteComProvedor {
protected:
    void SetUp() override
    {
        // ConsultaLoteAposEnvio is what makes Envia go on to ask for the situation and the notes;
        // the test that clears it sees a single request. Saving is on because many tests look for
        // the files written under Docs.
        UsarProvedor("Ginfes", kProvedorDeLotes);
        conf.Geral.ConsultaLoteAposEnvio = true;
        conf.Geral.Salvar = true;
        conf.WebServices.Salvar = true;
    }

    // Adds a complete sample RPS under the given number. The number is set after the whole model
    // is assigned, or the assignment would overwrite it. Tests with several notes need different
    // numbers, because answers are matched to notes by the RPS number. The default "123" is what
    // the consults after a cancellation are expected to carry.
    NotaFiscal& Nova(const QString& numero = "123")
    {
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFSe = RpsCompleto();
        nota.NFSe.IdentificacaoRps.Numero = numero;
        return nota;
    }

    // For providers whose RPS carries a signature. The Governa and EL tests call Assinar(false)
    // instead.
    void Assinadas() { componente.NotasFiscais.Assinar(true); }

    // Runs an action and returns the message of the error it threw, or "nenhuma" when it threw
    // nothing. The marker keeps an error with an empty message apart from no error at all. The
    // action's own result is lost: an operation that returns false without throwing also gives
    // "nenhuma", so tests of that behaviour call it directly. An exception of another type is not
    // caught here and fails the test.
    std::string Falha(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const dfe::EVEVaDFeErro& erro) {
            return erro.Mensagem().toStdString();
        }
        return "nenhuma";
    }
};

// Checks both ends of the allowed size: an empty list, for the two ways of sending, and 51 notes,
// one above the limit of 50. The refusals must come before any request, and must leave the
// component idle so that the next operation can start.
TEST_F(LotesNFSe, ABatchHoldsOneToFiftyRps)
{
    TWebServices& servicos = componente.WebServices;
    EXPECT_EQ(Falha([&] { servicos.Envia("15"); }), "ERRO: Nenhum RPS adicionado ao Lote");
    EXPECT_EQ(Falha([&] { servicos.EnviaSincrono("15"); }), "ERRO: Nenhum RPS adicionado ao Lote");
    for (int i = 1; i <= 51; ++i)
        Nova(QString::number(i));
    EXPECT_EQ(Falha([&] { servicos.Envia("15"); }),
              "ERRO: Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51");
    EXPECT_TRUE(sefaz.Pedidos().empty());
    EXPECT_EQ(componente.Status(), stNFSeIdle);
}

// Follows a batch through the whole asynchronous path: sending, asking for the situation until it
// is settled, and fetching the notes. Five answers are queued for five requests: the receipt with
// protocol P77, situations "2", "2" and "4", and the list of notes. The notes come back in the
// order 3, 1, 2 on purpose, so matching them by position would fail.
TEST_F(LotesNFSe, TheBatchIsSentSignedAndItsNotesAreFetchedEachIntoItsOwnRps)
{
    for (const char* numero : {"1", "2", "3"})
        Nova(numero);
    Assinadas();
    sefaz.Responder(Recibo("P77"));
    sefaz.Responder(Situacao("2"));
    sefaz.Responder(Situacao("2"));
    sefaz.Responder(Situacao("4"));
    sefaz.Responder(Resposta(R"(<ConsultarLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "<ListaNfse>" +
                             NFSe("903", "3") + NFSe("901", "1") + NFSe("902", "2") +
                             "</ListaNfse></ConsultarLoteRpsResposta>"));

    EXPECT_TRUE(componente.WebServices.Envia("15"));

    ASSERT_EQ(sefaz.Pedidos().size(), 5u);
    const PedidoHttp envio = sefaz.Pedidos()[0];
    EXPECT_EQ(envio.Caminho, "/RecepcaoLoteRPS");
    EXPECT_EQ(envio.Cabecalhos.value("soapaction"), "\"hom/recepcionarLoteRps\"");
    // Cuts the batch out of the SOAP envelope to look at its opening and count its RPS. The
    // signatures below are checked on the whole body instead, not on this piece.
    const QByteArray lote =
        dfe::RetornarConteudoEntre(envio.Corpo, "<ws:recepcionarLoteRps>", "</ws:recepcionarLoteRps>");
    EXPECT_TRUE(lote.startsWith(R"(<EnviarLoteRpsEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><LoteRps Id="15">)"))
        << lote.left(200).toStdString();
    EXPECT_EQ(lote.count("<Rps>"), 3);
    // Each signature verifies where it travels, in the envelope: the three RPS's, then the batch's.
    EXPECT_TRUE(XmlsecAceita(envio.Corpo, "LoteRps"));
    // The last argument picks the signature to verify by its position in the document, starting at
    // 1. The batch's own signature comes after those of the three RPS.
    for (int rps = 1; rps <= 3; ++rps)
        EXPECT_TRUE(XmlsecAceita(envio.Corpo, "InfRps", rps));

    // Request 0 was the sending, 1 to 3 ask for the situation and 4 fetches the notes. The
    // protocol from the receipt must travel into both kinds of consult.
    EXPECT_EQ(sefaz.Pedidos()[1].Caminho, "/ConsultaSitLoteRPS");
    EXPECT_THAT(sefaz.Pedidos()[1].Corpo.toStdString(), HasSubstr("<Protocolo>P77</Protocolo>"));
    EXPECT_EQ(sefaz.Pedidos()[4].Caminho, "/ConsultaLoteRPS");
    EXPECT_THAT(sefaz.Pedidos()[4].Corpo.toStdString(), HasSubstr("<Protocolo>P77</Protocolo>"));
    // Two answers "2" (waiting) make two pauses of the least interval.
    EXPECT_EQ(relogio.dormido, 2000ms);

    // The list came out of order: each NFS-e found its own RPS.
    ASSERT_EQ(componente.NotasFiscais.size(), 3u);
    // Position i holds RPS i + 1, so it must have received NFS-e 901 + i: position 0 gets 901,
    // although that note was second in the answer. The saved file is named after the note's number
    // and its series, as in "901A-nfse.xml", and holds the UTF-8 declaration followed by exactly
    // the bytes kept in XMLNFSe.
    for (int i = 0; i < 3; ++i) {
        const NotaFiscal& nota = componente.NotasFiscais[i];
        EXPECT_TRUE(nota.Confirmada);
        EXPECT_EQ(nota.NFSe.Numero, QString::number(901 + i));
        EXPECT_EQ(nota.NFSe.Protocolo, "P77");
        EXPECT_TRUE(nota.NomeArq.endsWith(QString("/%1A-nfse.xml").arg(901 + i))) << nota.NomeArq.toStdString();
        EXPECT_EQ(LerArquivo(nota.NomeArq), dfe::kDeclaracaoUtf8 + nota.XMLNFSe);
    }
    // Files of the sending are named after the batch number, 15, and those of the consults after
    // the protocol, P77. A request and its answer have different endings, so neither overwrites
    // the other.
    for (const char* nome :
         {"Docs/15-env-lot.xml", "Docs/15-env-lot-soap.xml", "Docs/15-rec.xml", "Docs/P77-con-sit.xml",
          "Docs/P77-sit.xml", "Docs/P77-con-lot.xml", "Docs/P77-lista-nfse.xml"})
        EXPECT_TRUE(Arquivos().contains(nome)) << nome;
    for (const QString& nome : Arquivos())
        EXPECT_FALSE(nome.contains("batch")) << nome.toStdString();
    EXPECT_EQ(componente.Status(), stNFSeIdle);
}

// Calls the component's own operations on an empty list and expects an error that says what is
// missing, with no request made. It then repeats two of them with a log handler that accepts the
// error.
TEST_F(LotesNFSe, TheComponentRefusesAnEmptyListOrAMissingArgumentBeforeSendingAnything)
{
    // The order of the checks shows in the last three cases. The list is empty in all of them, yet
    // a missing cancellation code or note number is reported first, and the empty list is reported
    // only when both arguments are given.
    const std::pair<std::function<void()>, const char*> casos[] = {
        {[&] { componente.GerarLote("15"); }, "ERRO: Nenhum RPS adicionado ao Lote"},
        {[&] { componente.Enviar("15"); }, "ERRO: Nenhum RPS adicionado ao Lote"},
        {[&] { componente.EnviarSincrono("15"); }, "ERRO: Nenhum RPS adicionado ao Lote"},
        {[&] { componente.ConsultarNFSeporRps("7", "A", "1"); }, "ERRO: Nenhum RPS carregado ao componente"},
        {[&] { componente.CancelarNFSe("1"); }, "ERRO: Nenhuma NFS-e carregada ao componente"},
        {[&] { componente.SubstituirNFSe("1", "41"); }, "ERRO: Nenhum RPS adicionado ao Lote"},
        {[&] { componente.SubstituirNFSe("", "41"); }, "ERRO: Código de Cancelamento não informado"},
        {[&] { componente.SubstituirNFSe("1", ""); }, "ERRO: Numero da NFS-e não informada"},
    };
    for (const auto& [acao, recusa] : casos)
        EXPECT_EQ(Falha(acao), recusa);
    // A refusal that the log handler takes still sends nothing.
    componente.OnGerarLog = [](const QString&) { return true; };
    // When the handler returns true the error is not thrown, and the operation returns false
    // instead. A caller with such a handler has the result as its sign of failure.
    EXPECT_FALSE(componente.Enviar("15"));
    EXPECT_FALSE(componente.CancelarNFSe("1"));
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

// GerarLote does the work of a sending up to the point where the request would leave. The test
// does not sign the notes beforehand, yet the batch in the saved envelope must carry a signature
// that verifies.
TEST_F(LotesNFSe, ABatchGeneratedIsSignedAndKeptWithoutBeingSent)
{
    Nova("1");
    Nova("2");
    // A batch number given as a number names the batch as its text does.
    EXPECT_TRUE(componente.GerarLote(7));
    EXPECT_TRUE(sefaz.Pedidos().empty());
    // The first note's NomeArq now points to the file of the batch, not to one of its own.
    const QString arquivo = componente.NotasFiscais[0].NomeArq;
    EXPECT_EQ(arquivo, pasta.Caminho("Docs/7-lot-rps.xml"));
    const QByteArray lote = LerArquivo(arquivo);
    EXPECT_EQ(lote.count("<Rps>"), 2);
    // Signed as the sending does, under the envelope's namespaces: it verifies in the envelope kept beside it.
    EXPECT_TRUE(XmlsecAceita(LerArquivo(pasta.Caminho("Docs/7-lot-rps-soap.xml")), "LoteRps"));
    // Two files may start with "Docs/7-": the batch and its envelope. Any other would mean that a
    // step of the real sending, such as its receipt, had been saved too.
    for (const QString& nome : Arquivos())
        EXPECT_FALSE(nome.startsWith("Docs/7-") && nome != "Docs/7-lot-rps.xml" && nome != "Docs/7-lot-rps-soap.xml")
            << nome.toStdString();
    EXPECT_EQ(componente.Status(), stNFSeIdle);
}

// With the automatic consults off, Envia stops after the receipt. It must still hand the protocol
// to both consult services, and the batch number to ConsLote, so that a caller can run the
// consults later without repeating them.
TEST_F(LotesNFSe, WithoutConsultsAfterTheSendingTheBatchIsOnlySentAndTheConsultsKnowIt)
{
    conf.Geral.ConsultaLoteAposEnvio = false;
    Nova();
    Assinadas();
    sefaz.Responder(Recibo("P9"));
    EXPECT_TRUE(componente.WebServices.Envia("15"));
    EXPECT_EQ(sefaz.Pedidos().size(), 1u);
    EXPECT_EQ(componente.WebServices.ConsSitLoteRPS.Protocolo, "P9");
    EXPECT_EQ(componente.WebServices.ConsLote.Protocolo, "P9");
    EXPECT_EQ(componente.WebServices.ConsLote.NumeroLote, "15");
}

// Covers two ways in which an answer could reach the wrong note: two NFS-e with the same XML
// identifier, and a CompNfse element with no NFS-e inside. The first must still be told apart by
// their RPS; the second must count as no note, whether it stands beside real ones or alone.
TEST_F(LotesNFSe, EachNFSeOfAListLandsOnItsOwnNoteAndAWrapperWithoutANoteIsNone)
{
    Nova("1");
    Nova("2");
    // Both NFS-e carry one identifier: the second must not take the note that the first gave it.
    QByteArray primeira = NFSe("901", "1"), segunda = NFSe("902", "2");
    // The sample notes have identifiers made from their numbers. Replacing both with plain "nfse"
    // makes them collide, while their RPS numbers, 1 and 2, stay different.
    primeira.replace("nfse901", "nfse");
    segunda.replace("nfse902", "nfse");
    sefaz.Responder(Resposta(R"(<ConsultarNfseResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "<ListaNfse>" +
                             primeira + segunda + "<CompNfse><Outro/></CompNfse></ListaNfse></ConsultarNfseResposta>"));
    EXPECT_TRUE(componente.WebServices.ConsultaNFSe(QDateTime(QDate(2026, 3, 1), QTime()),
                                                    QDateTime(QDate(2026, 3, 31), QTime())));
    ASSERT_EQ(componente.NotasFiscais.size(), 2u);
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Numero, "901");
    EXPECT_EQ(componente.NotasFiscais[1].NFSe.Numero, "902");
    EXPECT_TRUE(componente.NotasFiscais[1].Confirmada);

    // An answer whose only wrapper holds no note confirms, overwrites and saves nothing.
    componente.NotasFiscais.Clear();
    // The note gets number 907 before the consult, so that an overwrite by the empty wrapper would
    // show. Its RPS number, 7, is the one asked for, which makes it the note that a wrong match
    // would hit.
    NotaFiscal& nota = Nova("7");
    nota.NFSe.Numero = "907";
    // Taken before the consult, to be compared with the files found after it. New files under Docs
    // are allowed there, while a new file anywhere else would mean that a note was saved from an
    // answer without one.
    const QStringList antes = Arquivos();
    sefaz.Responder(Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "<CompNfse><Outro/></CompNfse></ConsultarNfseRpsResposta>"));
    EXPECT_NE(Falha([&] { componente.WebServices.ConsultaNFSeporRps("7", "A", "1"); }), "nenhuma");
    EXPECT_FALSE(nota.Confirmada);
    EXPECT_EQ(nota.NFSe.Numero, "907");
    EXPECT_EQ(componente.NotasFiscais.size(), 1u);
    for (const QString& nome : Arquivos())
        EXPECT_TRUE(antes.contains(nome) || nome.startsWith("Docs/")) << nome.toStdString();
}

TEST_F(LotesNFSe, ASynchronousBatchOfTheSecondLayoutIsFetchedByItsOwnNumber)
{
    UsarProvedor("Fiorilli", QString(kProvedorDeLotes).replace("1.00", "2.00"));
    // Leaves a number from an earlier batch in the consult service. The synchronous sending must
    // replace it with its own 15, or the notes would be asked for under batch 9.
    componente.WebServices.ConsLote.NumeroLote = "9";
    Nova("8");
    sefaz.Responder(Recibo("P8"));
    sefaz.Responder(Resposta(R"(<ConsultarLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><ListaNfse>)" +
                             NFSe("908", "8") + "</ListaNfse></ConsultarLoteRpsResposta>"));
    EXPECT_TRUE(componente.EnviarSincrono("15", false));

    // The second layout gives no situation of a batch.
    ASSERT_EQ(sefaz.Pedidos().size(), 2u);
    EXPECT_EQ(sefaz.Pedidos()[0].Caminho, "/RecepcaoSincrono");
    EXPECT_EQ(sefaz.Pedidos()[1].Caminho, "/ConsultaLoteRPS");
    EXPECT_THAT(sefaz.Pedidos()[1].Corpo.toStdString(), HasSubstr("<Protocolo>P8</Protocolo>"));
    EXPECT_EQ(componente.WebServices.ConsLote.NumeroLote, "15");
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Numero, "908");
}

// Shows how the protocol and the messages of a receipt decide the result together. P1 comes with
// code L000: success, and the message is left out of Msg. P2 comes with A10: still a success, but
// the text is kept as a warning. An empty protocol with E10 is a failure, and its text becomes the
// error.
TEST_F(LotesNFSe, TheReceiptsMessagesDecideAndExplain)
{
    Nova();
    Assinadas();
    TNFSeEnviarLoteRPS& envio = componente.WebServices.EnviarLote;
    // Executar is called on the service itself here, so the batch number that Envia would pass on
    // has to be set by hand.
    envio.NumeroLote = "15";

    sefaz.Responder(Recibo("P1", Mensagem("L000", "Recebido")));
    EXPECT_TRUE(envio.Executar());
    EXPECT_EQ(envio.Msg, "");
    EXPECT_THAT(envio.aMsg.toStdString(), HasSubstr("Protocolo..... : P1\r\n"));
    EXPECT_THAT(envio.aMsg.toStdString(), HasSubstr("Método........ : Enviar Lote\r\n"));

    sefaz.Responder(Recibo("P2", Mensagem("A10", "Aviso")));
    EXPECT_TRUE(envio.Executar());
    EXPECT_EQ(envio.Msg, "Aviso\r\nCorrija\r\n");
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Protocolo, "P2");

    sefaz.Responder(Recibo("", Mensagem("E10", "Lote recusado")));
    EXPECT_EQ(Falha([&] { componente.WebServices.Envia("15"); }), "Lote recusado\r\nCorrija\r\n");
    // A failed sending must not erase the protocol already on the note. P2 belongs to the last
    // batch that was received, and it is still what a later consult needs.
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Protocolo, "P2");

    // Neither answer is a receipt: one is an HTML page, the other a SOAP 1.2 fault. The wording of
    // the error is left open here; what counts is that the sending fails and the note keeps P2.
    for (const QByteArray& resposta :
         {QByteArray("<html><body>Manutencao</body></html>"),
          QByteArray(R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><soap:Fault>)"
                     "<soap:Reason><soap:Text>Servidor parado</soap:Text></soap:Reason></soap:Fault></soap:Body>"
                     "</soap:Envelope>")}) {
        sefaz.Responder(resposta);
        EXPECT_NE(Falha([&] { componente.WebServices.Envia("15"); }), "nenhuma");
        EXPECT_EQ(componente.NotasFiscais[0].NFSe.Protocolo, "P2");
    }
}

// Goes through the situations that a consult can return: waiting until the attempts run out, an
// error, a final state, an empty value, and the situation of a different batch. The note's
// Situacao changes only for the final states, so the test looks at it after the others to see that
// nothing leaked into it.
TEST_F(LotesNFSe, TheSituationIsAskedAgainOnlyWhileTheBatchWaits)
{
    Nova();
    TNFSeConsultarSituacaoLoteRPS& situacao = componente.WebServices.ConsSitLoteRPS;
    // Five attempts mean the first question plus five more, so six answers are queued and six
    // requests expected. The time slept is 300 ms before the first question plus five pauses of
    // 1000 ms, 5300 ms in all: the configured 500 ms is raised to the least interval of one
    // second. The clock of the fixture records the pauses.
    conf.WebServices.Tentativas = 5;
    conf.WebServices.IntervaloTentativas = 500ms;
    conf.WebServices.AguardarConsultaRet = 300ms;
    for (int i = 0; i < 6; ++i)
        sefaz.Responder(Situacao("2"));
    EXPECT_FALSE(componente.WebServices.ConsultaSituacao("P1", "15"));
    EXPECT_EQ(sefaz.Pedidos().size(), 6u);
    EXPECT_EQ(relogio.dormido, 5300ms);
    EXPECT_EQ(situacao.Situacao, "2");
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Situacao, "");

    conf.WebServices.Tentativas = 0;
    // With no further attempts, situation "3" fails with the texts of both messages. L000 is
    // included here, unlike in a receipt, where it leaves Msg empty.
    sefaz.Responder(Situacao("3", Mensagem("L000", "Um", "E2", "Dois")));
    EXPECT_EQ(Falha([&] { componente.WebServices.ConsultaSituacao("P1", "15"); }),
              "Um\r\nCorrija\r\nDois\r\nCorrija\r\n");
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Situacao, "");

    // Both codes end the waiting and count as an answered consult, even "1", which says that the
    // batch was not received. A true result therefore means that the situation is known, not that
    // the batch was accepted; the caller has to read Situacao for that.
    const std::pair<QByteArray, const char*> finais[] = {{"4", "4-Lote Processado com Sucesso."},
                                                         {"1", "1-Lote não Recebido."}};
    for (const auto& [codigo, descricao] : finais) {
        sefaz.Responder(Situacao(codigo));
        EXPECT_TRUE(situacao.Executar());
        EXPECT_TRUE(situacao.aMsg.endsWith(QString("Situação...... : ") + descricao + "\r\n"))
            << situacao.aMsg.toStdString();
        EXPECT_EQ(componente.NotasFiscais[0].NFSe.Situacao, codigo);
    }
    // An answer with an empty situation fails without a message, so Msg cannot be relied on to
    // explain a false result.
    sefaz.Responder(Situacao(""));
    EXPECT_FALSE(situacao.Executar());
    EXPECT_EQ(situacao.Msg, "");
    EXPECT_EQ(componente.Status(), stNFSeIdle);

    // The situation of another batch says nothing of the one asked for.
    componente.NotasFiscais[0].NFSe.Situacao.clear();
    sefaz.Responder(Resposta(R"(<ConsultarSituacaoLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "<NumeroLote>16</NumeroLote><Situacao>4</Situacao></ConsultarSituacaoLoteRpsResposta>"));
    EXPECT_EQ(Falha([&] { componente.WebServices.ConsultaSituacao("P1", "15"); }),
              "A situação da resposta é do lote 16, e não do lote 15 consultado.");
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Situacao, "");
}

// The protocol becomes part of a file name, so characters that would change the path are replaced:
// "../P:1" gives ".._P_1", with the slash and the colon turned into underscores. The dots stay,
// but without the slash they no longer lead to another folder. The result of the consult is
// ignored, since the request and the file names are what is tested.
TEST_F(LotesNFSe, AProtocolFromOutsideNamesNoFileOutsideItsFolder)
{
    sefaz.Responder(Situacao("4"));
    Falha([&] { componente.ConsultarSituacao("../P:1", "15"); });
    ASSERT_EQ(sefaz.Pedidos().size(), 1u);
    EXPECT_TRUE(Arquivos().contains("Docs/.._P_1-con-sit.xml")) << Arquivos().join(' ').toStdString();
    for (const QString& nome : Arquivos())
        EXPECT_FALSE(nome.contains(':')) << nome.toStdString();
}

// Checks the root element and namespaces with which a consult or a cancellation begins, provider
// by provider. The answers are not the point: the same situation answer is queued for every case,
// even for a cancellation, and whatever error follows is kept just to explain a request that was
// not made.
TEST_F(LotesNFSe, ARequestOpensAsItsProviderWantsIt)
{
    conf.Geral.CNPJPrefeitura = "12.345.678/0001-90";
    // Names the operation that a row of the table runs; the switch in the loop turns it into a
    // call.
    enum Pedido { DaSituacao, DoLote, DoCancelamento };
    const struct {
        const char* provedor;
        Pedido pedido;
        const char* abertura;
        const char* assinar = ""; ///< what the provider's layout signs besides the batch and the cancellation
        bool comoTexto = false;   ///< signed whole, with no Id to refer to, it goes as text, where that verifies
    } casos[] = {
        {"WebISS", DaSituacao, R"(<ConsultarSituacaoLoteRpsEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><)"},
        {"SimplISS", DaSituacao, R"(<ConsultarSituacaoLoteRpsEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><)"},
        {"DBSeller", DaSituacao,
         R"(<ConsultarSituacaoLoteRps><ConsultarSituacaoLoteRpsEnvio xmlns="http://www.abrasf.org.br/nfse.xsd">)"},
        {"Agili", DoLote,
         R"(<ConsultarLoteRpsEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><UnidadeGestora>12345678000190)"
         "</UnidadeGestora>"},
        {"Equiplano", DaSituacao,
         R"(<esConsultarSituacaoLoteRpsEnvio xmlns:es="http://www.equiplano.com.br/esnfs" )"
         R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
         R"(xsi:schemaLocation="http://www.equiplano.com.br/enfs esConsultarSituacaoLoteRpsEnvio_v01.xsd"><)"},
        {"Equiplano", DoCancelamento,
         R"(<esCancelarNfseEnvio xmlns:es="http://www.equiplano.com.br/esnfs" )"
         R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
         R"(xsi:schemaLocation="http://www.equiplano.com.br/enfs esCancelarNfseEnvio_v01.xsd"><)",
         "", true},
        {"SP", DoLote,
         R"(<p1:PedidoConsultaLote xmlns:p1="http://www.prefeitura.sp.gov.br/nfe" )"
         R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><)",
         "ConsLote=1\n", true},
        {"Ginfes", DoCancelamento,
         R"(<CancelarNfseEnvio xmlns="http://www.ginfes.com.br/servico_cancelar_nfse_envio" )"
         R"(xmlns:ns4="http://www.ginfes.com.br/tipos"><)",
         "", true},
        {"ISSNET", DoCancelamento,
         R"(<p1:CancelarNfseEnvio )"
         R"(xmlns:p1="http://www.issnetonline.com.br/webserviceabrasf/vsd/servico_cancelar_nfse_envio.xsd" )"
         R"(xmlns:tc="http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_complexos.xsd" )"
         R"(xmlns:ts="http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_simples.xsd"><Pedido>)"
         "<InfPedidoCancelamento"},
        {"IssDSF", DoLote,
         R"(<ns1:ReqConsultaLote xmlns:ns1="http://localhost:8080/WsNFe2/lote" )"
         R"(xmlns:tipos="http://localhost:8080/WsNFe2/tp" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
         R"(xsi:schemaLocation="http://localhost:8080/WsNFe2/lote http://localhost:8080/WsNFe2/xsd/nfse.xsd"><)"},
        {"NFSeBrasil", DaSituacao,
         R"(<ConsultarSituacaoLoteRpsEnvio xmlns:xs="http://www.nfsebrasil.net.br/nfse/rps/xsd/rps.xsd" )"
         R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">P1<)"},
    };
    for (const auto& caso : casos) {
        // The row's extra line goes straight after "Cancelar=1", so it falls in the same section
        // of the configuration. The SP row, for example, gets "ConsLote=1" there, which makes its
        // batch consult signed as well.
        UsarProvedor(caso.provedor,
                     ProvedorComCancelamento().replace("Cancelar=1\n", "Cancelar=1\n" + QString(caso.assinar)));
        // Both services take the flag, so a row does not have to say which of them it uses. It has
        // to be set again for each case, or the value of the previous row would remain.
        conf.Geral.ConfigEnvelope.ConsLote.DadosStr = conf.Geral.ConfigEnvelope.Cancelar.DadosStr = caso.comoTexto;
        componente.NotasFiscais.Clear();
        // A cancellation needs a loaded note with an NFS-e number. The consults do not depend on
        // it, so the note is added for every row.
        Nova().NFSe.Numero = "2026000042";
        sefaz.Responder(Situacao("4"));
        // Requests pile up over the cases, so the position of this one is the count before the
        // call. The assertion after the call guards that index: if nothing was sent, the test
        // stops and prints the provider and the error.
        const size_t antes = sefaz.Pedidos().size();
        const std::string falha = Falha([&] {
            switch (caso.pedido) {
            case DaSituacao: componente.ConsultarSituacao("P1", "15"); break;
            case DoLote: componente.ConsultarLoteRps("15", "P1"); break;
            case DoCancelamento: componente.CancelarNFSe("1"); break;
            }
        });
        ASSERT_GT(sefaz.Pedidos().size(), antes) << caso.provedor << falha;
        const QByteArray corpo = sefaz.Pedidos()[antes].Corpo;
        // A request carried as text has its markup escaped inside the envelope, so it is turned
        // back into a document before the search. The others can be searched as they were sent.
        EXPECT_THAT((caso.comoTexto ? dfe::DesescaparDocumento(corpo) : corpo).toStdString(), HasSubstr(caso.abertura))
            << caso.provedor;
    }

    // The file's prefix does not go on the schema's, which would make the root's name no name.
    UsarProvedor("ISSNET", ProvedorComCancelamento().replace(R"(xmlns:ws="%NameSpace%")",
                                                             R"(xmlns:ws="%NameSpace%" xmlns:ns3="urn:ns3")"));
    // The configured prefix is "ns3:" while ISSNET's root already begins with "p1:". An XML name
    // may hold one colon as its prefix separator, so putting both together would make the request
    // unreadable. Signing is turned off because the opening of the request is what is checked.
    conf.Geral.ConfigAssinar.Cancelar = false;
    conf.Geral.ConfigGeral.Prefixo3 = "ns3:";
    componente.NotasFiscais.Clear();
    Nova().NFSe.Numero = "2026000042";
    const size_t antes = sefaz.Pedidos().size();
    const std::string falha = Falha([&] { componente.CancelarNFSe("1"); });
    ASSERT_GT(sefaz.Pedidos().size(), antes) << falha;
    EXPECT_THAT(sefaz.Pedidos()[antes].Corpo.toStdString(), HasSubstr("<p1:CancelarNfseEnvio xmlns:p1="));
}

// This provider's request holds the protocol as plain text directly inside its root, with no
// element of its own. Text placed there still has to be escaped: "P&1<2" must travel as
// "P&amp;1&lt;2". The ">" and "<" around the expected text show that nothing else stands beside
// it.
TEST_F(LotesNFSe, NFSeBrasilsBatchConsultCarriesItsBareProtocolEscaped)
{
    UsarProvedor("NFSeBrasil", ProvedorComCancelamento());
    componente.NotasFiscais.Clear();
    Nova().NFSe.Numero = "2026000042";
    sefaz.Responder(Situacao("4"));
    const size_t antes = sefaz.Pedidos().size();
    const std::string falha = Falha([&] { componente.ConsultarLoteRps("15", "P&1<2"); });
    ASSERT_GT(sefaz.Pedidos().size(), antes) << falha;
    EXPECT_THAT(sefaz.Pedidos()[antes].Corpo.toStdString(), HasSubstr(">P&amp;1&lt;2<"));
}

TEST_F(LotesNFSe, AProviderWithoutTheServiceIsRefusedBeforeAnythingIsSent)
{
    // A loaded and signed note rules out the empty list as the reason, so the refusal can come
    // only from the missing service.
    Nova();
    Assinadas();
    // The first layout has no synchronous reception.
    EXPECT_EQ(Falha([&] { componente.WebServices.EnviaSincrono("15"); }),
              "A funcionalidade [Enviar Sincrono] não foi disponibilizada pelo provedor: Ginfes");

    // Renaming the section takes the batch consult away from a configuration that otherwise stays
    // as it was. The provider is still Ginfes, which shows that the services on offer depend on
    // the configuration as well as on the provider's name.
    QString semConsulta = kProvedorDeLotes;
    semConsulta.replace("[ConsLote]", "[Outro]");
    UsarProvedor("Ginfes", semConsulta);
    EXPECT_EQ(Falha([&] { componente.WebServices.ConsultaLoteRps("P1", "15"); }),
              "A funcionalidade [Consultar Lote] não foi disponibilizada pelo provedor: Ginfes");
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

// A consult signed whole has no Id to refer to, so its signature covers the whole document that its receiver parses.
// As elements of the envelope, that is the SOAP envelope, over which it never verifies: the signing is refused before
// anything is sent, naming the key and DadosStr. Carried as text, it is the consult itself, where it verifies.
TEST_F(LotesNFSe, ARequestSignedWholeWithoutAnIdGoesAsTextOrIsRefusedNamingTheSetting)
{
    conf.Geral.ConfigAssinar.ConsLote = true;
    // The error has to give enough to correct the configuration: the kind of reference that cannot
    // work, the setting that would carry the consult as text, and the signing key with the file it
    // is in.
    EXPECT_THAT(Falha([&] { componente.ConsultarLoteRps("15", "P1"); }),
                testing::AllOf(HasSubstr("Reference URI=\"\""), HasSubstr("DadosStr=1 em [ConsLote]"),
                               HasSubstr("ConsLote=1, em [Assinar] do arquivo Ginfes.ini")));
    EXPECT_TRUE(sefaz.Pedidos().empty());

    conf.Geral.ConfigEnvelope.ConsLote.DadosStr = true;
    Falha([&] { componente.ConsultarLoteRps("15", "P1"); }); // the loopback answers no consult
    ASSERT_EQ(sefaz.Pedidos().size(), 1u);
    // The consult sits in the envelope as escaped text. It has to be taken out and turned back
    // into a document, as its receiver would do, before the signature can be verified.
    const QByteArray consulta = dfe::DocumentoDoResultado(
        dfe::RetornarConteudoEntre(sefaz.Pedidos()[0].Corpo, "<ws:consultarLote>", "</ws:consultarLote>"));
    // Checked first because the two verifications below mean something only for a signature over
    // the whole document, which is what an empty URI refers to.
    ASSERT_THAT(consulta.toStdString(), HasSubstr("<Reference URI=\"\">"));
    EXPECT_TRUE(XmlsecAceita(consulta, "ConsultarLoteRpsEnvio"));
    // The counterpart of the check above: the same signed consult, placed as elements in an
    // envelope, must fail. The empty URI then covers the envelope as well, so the digest no longer
    // matches. This is the reason for the refusal in the first half of the test.
    EXPECT_FALSE(XmlsecAceita("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                              "<soapenv:Body>" +
                                  dfe::RetirarDeclaracao(consulta) + "</soapenv:Body></soapenv:Envelope>",
                              "ConsultarLoteRpsEnvio"));
}

// These layouts cannot carry a signature of the RPS, each for its own reason, and asking for one
// must fail before anything is sent. The error has three parts: the provider's name, the reason
// from the table, and the key to change. Infisc and Infisc-v11 share a reason but are listed
// apart, since the name in the message must be the one configured.
TEST_F(LotesNFSe, AnRpsSignatureThatTheLayoutHasNoPlaceForIsRefusedNamingTheKeyAndTheReason)
{
    const struct {
        const char* provedor;
        const char* motivo;
    } casos[] = {
        {"IssDSF", "não tem lugar para uma assinatura XML"},
        {"EL", "o Rps não tem lugar para a assinatura"},
        {"Equiplano", "o rps não tem Id"},
        {"EgoverneISS", "a NotaFiscal não tem Id"},
        {"Agili", "a InfDeclaracaoPrestacaoServico não tem Id"},
        {"Virtual", "os Id do RPS são escritos vazios"},
        {"SP", "o RPS leva a assinatura das suas chaves em Assinatura"},
        {"Infisc", "a NFS-e do RPS não tem lugar para a assinatura"},
        {"Infisc-v11", "a NFS-e do RPS não tem lugar para a assinatura"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.provedor);
        UsarProvedor(caso.provedor, kProvedorDeLotes);
        componente.NotasFiscais.Clear();
        Nova();
        const std::string falha = Falha([&] { componente.Enviar("15", false); });
        EXPECT_THAT(falha,
                    HasSubstr("O leiaute do provedor " + std::string(caso.provedor) + " não tem assinatura do RPS: "));
        EXPECT_THAT(falha, HasSubstr(caso.motivo));
        EXPECT_THAT(falha, HasSubstr("RPS=1, em [Assinar]"));
        // The refusal must also leave no half-made signed XML on the note, which a later sending
        // could pick up.
        EXPECT_TRUE(componente.NotasFiscais[0].XMLAssinado.isEmpty());
    }
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

// Three consults in a row on one list: the first fills a loaded note, the second fills it again
// and adds another, and the third fails and changes nothing. The tests of size at the end depend
// on this order.
TEST_F(LotesNFSe, TheNFSeOfAnRpsOrOfAPeriodComeIntoTheirNotes)
{
    Nova("7");
    sefaz.Responder(Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "" +
                             NFSe("907", "7") + "</ConsultarNfseRpsResposta>"));
    EXPECT_TRUE(componente.WebServices.ConsultaNFSeporRps("7", "A", "1"));
    EXPECT_EQ(sefaz.Pedidos().back().Caminho, "/ConsultaNFSeRPS");
    const QByteArray porRps = CorpoDoUltimoPedido();
    EXPECT_THAT(porRps.toStdString(),
                HasSubstr(R"(<ConsultarNfseRpsEnvio xmlns="http://www.abrasf.org.br/nfse.xsd">)"));
    EXPECT_THAT(porRps.toStdString(),
                HasSubstr("<IdentificacaoRps><Numero>7</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>"));
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Numero, "907");
    EXPECT_TRUE(componente.NotasFiscais[0].Confirmada);
    // The files of a consult by RPS are named after its number and series, 7 and A.
    EXPECT_TRUE(Arquivos().contains("Docs/7A-con-nfse-rps.xml"));
    EXPECT_TRUE(Arquivos().contains("Docs/7A-comp-nfse.xml"));

    // A note of the period that no RPS of the list answers is added.
    sefaz.Responder(Resposta(R"(<ConsultarNfseResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "<ListaNfse>" +
                             NFSe("907", "7") + NFSe("908", "8") + "</ListaNfse></ConsultarNfseResposta>"));
    EXPECT_TRUE(componente.WebServices.ConsultaNFSe(QDateTime(QDate(2026, 3, 1), QTime()),
                                                    QDateTime(QDate(2026, 3, 31), QTime())));
    EXPECT_EQ(sefaz.Pedidos().back().Caminho, "/ConsultaNFSe");
    EXPECT_THAT(CorpoDoUltimoPedido().toStdString(), HasSubstr("<DataInicial>2026-03-01</DataInicial>"));
    // NFS-e 907 belongs to RPS 7, which is already in the list, so it goes into that note and is
    // not added twice. NFS-e 908 belongs to RPS 8, which nobody loaded, so it becomes a second
    // note at the end.
    ASSERT_EQ(componente.NotasFiscais.size(), 2u);
    EXPECT_EQ(componente.NotasFiscais[1].NFSe.Numero, "908");
    // The period names the file: the first and the last day, written without separators and joined
    // together.
    EXPECT_TRUE(Arquivos().contains("Docs/2026030120260331-con-nfse.xml"));

    sefaz.Responder(Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "" +
                             Mensagem("E4", "RPS nao encontrado") + "</ConsultarNfseRpsResposta>"));
    EXPECT_EQ(Falha([&] { componente.WebServices.ConsultaNFSeporRps("9", "A", "1"); }),
              "RPS nao encontrado\r\nCorrija\r\n");
    EXPECT_EQ(componente.NotasFiscais.size(), 2u);
}

// Wraps the content as the answer to a cancellation. Empty content gives a well-formed answer that
// confirms nothing, which the component has to treat as a failure. The namespace here lacks the
// ".xsd" that the requests carry, so the tests also need the component to accept that difference.
QByteArray Cancelamento(const QByteArray& conteudo)
{
    return Resposta(R"(<CancelarNfseResposta xmlns="http://www.abrasf.org.br/nfse">)" + conteudo +
                    "</CancelarNfseResposta>");
}

// Covers a cancellation from its first check to the consult that follows it, then four answers
// that must not pass for a confirmation. The number given must be that of the loaded note, because
// the request is built from that note's data.
TEST_F(LotesNFSe, TheNoteOfTheListIsCancelledAndAnotherNumberIsRefused)
{
    UsarProvedor("WebISS", ProvedorComCancelamento());
    NotaFiscal& nota = Nova();
    nota.NFSe.Numero = "2026000042";
    nota.NFSe.CodigoVerificacao = "AB12";
    TWebServices& servicos = componente.WebServices;

    EXPECT_EQ(Falha([&] { servicos.CancelaNFSe("1", "2026000041"); }),
              "ERRO: A NFS-e 2026000041 não é a nota carregada ao componente (2026000042)");
    EXPECT_TRUE(sefaz.Pedidos().empty());

    sefaz.Responder(Cancelamento("<Cancelamento><Confirmacao><DataHora>2026-03-11T10:00:00</DataHora>"
                                 "</Confirmacao></Cancelamento>"));
    sefaz.Responder(Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse">)" +
                             NFSe("2026000042", "123", true) + "</ConsultarNfseRpsResposta>"));
    // The argument has a zero in front, yet it names the loaded note 2026000042: leading zeros do
    // not count in the comparison. The request itself carries the number as the note has it.
    EXPECT_TRUE(servicos.CancelaNFSe("1", "02026000042", "Erro de digitacao"));
    // The cancelled note is consulted again by its RPS, and comes back cancelled.
    ASSERT_EQ(sefaz.Pedidos().size(), 2u);
    EXPECT_EQ(sefaz.Pedidos()[1].Caminho, "/ConsultaNFSeRPS");
    EXPECT_THAT(sefaz.Pedidos()[1].Corpo.toStdString(),
                HasSubstr("<IdentificacaoRps><Numero>123</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>"));
    // The note changes through the second answer, in which the NFS-e comes back marked as
    // cancelled.
    EXPECT_EQ(nota.NFSe.Cancelada, snSim);
    // The expected Id joins the issuer's CNPJ 11222333000181, the municipal registration 12345 and
    // the note number 2026000042 after a fixed prefix. The signature refers to this element and
    // must stand right after it, inside the request.
    const QByteArray pedido =
        dfe::RetornarConteudoEntre(sefaz.Pedidos()[0].Corpo, "<ws:cancelarNfse>", "</ws:cancelarNfse>");
    EXPECT_TRUE(pedido.startsWith(R"(<CancelarNfseEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><Pedido>)"
                                  R"(<InfPedidoCancelamento Id="pedidoCancelamento_11222333000181123452026000042">)"))
        << pedido.toStdString();
    EXPECT_THAT(pedido.toStdString(), HasSubstr("<Numero>2026000042</Numero>"));
    EXPECT_THAT(pedido.toStdString(), HasSubstr("</InfPedidoCancelamento><Signature"));
    EXPECT_TRUE(XmlsecAceita(sefaz.Pedidos()[0].Corpo, "InfPedidoCancelamento"));
    EXPECT_EQ(servicos.CancNfse.DataHora, QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    EXPECT_THAT(servicos.CancNfse.aMsg.toStdString(), HasSubstr("Numero da NFSe : 2026000042\r\n"));
    EXPECT_TRUE(Arquivos().contains("Docs/2026000042-ped-can.xml"));
    EXPECT_TRUE(Arquivos().contains("Docs/2026000042-can.xml"));

    // A refusal, a SOAP fault, an HTML page and an answer that confirms nothing: each a failure that says why.
    const QByteArray respostas[] = {
        Cancelamento(Mensagem("E79", "Nota ja cancelada")),
        R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><soap:Fault>)"
        "<soap:Reason><soap:Text>Servidor parado</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>",
        "<html><body>Manutencao</body></html>",
        Cancelamento(""),
    };
    // The earlier success left a date in CancNfse.DataHora. An invalid date after each failure
    // shows that the old confirmation was cleared and cannot be taken for a new one. The error
    // must also have a text, since an empty one would tell the user nothing.
    for (const QByteArray& resposta : respostas) {
        sefaz.Responder(resposta);
        const std::string falha = Falha([&] { servicos.CancelaNFSe("1"); });
        EXPECT_NE(falha, "nenhuma") << resposta.toStdString();
        EXPECT_NE(falha, "") << resposta.toStdString();
        EXPECT_FALSE(servicos.CancNfse.DataHora.isValid());
    }
    ASSERT_EQ(componente.NotasFiscais.size(), 1u);
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Numero, "2026000042");
    EXPECT_EQ(componente.Status(), stNFSeIdle);
}

// What follows a confirmed cancellation depends on the provider: WebISS is asked by the RPS,
// SystemPro by the note's own number, and ABase is not asked at all.
TEST_F(LotesNFSe, TheConsultAfterACancellationFollowsTheProvider)
{
    const struct {
        const char* provedor;
        const char* consulta; ///< the address consulted after the cancellation, or none
    } casos[] = {{"WebISS", "/ConsultaNFSeRPS"}, {"SystemPro", "/ConsultaNFSe"}, {"ABase", nullptr}};
    for (const auto& caso : casos) {
        UsarProvedor(caso.provedor, ProvedorComCancelamento());
        conf.Geral.ConfigAssinar.Cancelar = false; // how the request opens is what counts here
        componente.NotasFiscais.Clear();
        Nova().NFSe.Numero = "2026000042";
        sefaz.Responder(Cancelamento("<Cancelamento><Confirmacao><DataHora>2026-03-11T10:00:00</DataHora>"
                                     "</Confirmacao></Cancelamento>"));
        // The second answer is queued only where a consult will come to take it. Left in the queue
        // after ABase, or after any case added without a consult, it would be handed to the wrong
        // request.
        if (caso.consulta)
            sefaz.Responder(Resposta(R"(<ConsultarNfseResposta xmlns="http://www.abrasf.org.br/nfse"><ListaNfse>)" +
                                     NFSe("2026000042", "123", true) + "</ListaNfse></ConsultarNfseResposta>"));
        const size_t antes = sefaz.Pedidos().size();
        EXPECT_TRUE(componente.CancelarNFSe("1")) << caso.provedor;
        // Two new requests when a consult follows, the cancellation alone when none does. Counting
        // from the size taken before the call keeps the earlier cases out of the sum.
        ASSERT_EQ(sefaz.Pedidos().size(), antes + (caso.consulta ? 2 : 1)) << caso.provedor;
        if (!caso.consulta)
            continue;
        EXPECT_EQ(sefaz.Pedidos().back().Caminho, caso.consulta);
        // By the RPS, or by the note's own number.
        EXPECT_THAT(CorpoDoUltimoPedido().toStdString(),
                    HasSubstr(caso.consulta == std::string("/ConsultaNFSe") ? ">2026000042<" : "<Numero>123</Numero>"));
        EXPECT_EQ(componente.NotasFiscais[0].NFSe.Cancelada, snSim) << caso.provedor;
    }
}

// The number 201600000000123 is larger than 4294967295, the highest value of 32 bits, so passing
// it through such an integer would change it. The expected Id ends in 0201600000000123, the same
// number filled up to sixteen digits, after the CNPJ 11222333000181. The signing key is removed
// from the configuration, so the request is sent unsigned.
TEST_F(LotesNFSe, ANoteNumberBeyondThirtyTwoBitsNamesTheCancellation)
{
    UsarProvedor("Tecnos", ProvedorComCancelamento().replace("Cancelar=1\n", ""));
    Nova().NFSe.Numero = "201600000000123";
    sefaz.Responder(Cancelamento("<DataHora>2026-03-11T10:00:00</DataHora>"));
    // Tecnos gives the competence with its time.
    sefaz.Responder(Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "<NumeroLote>15</NumeroLote><Protocolo>P1</Protocolo>" +
                             NFSe("201600000000123", "123").replace("2026-03-01<", "2026-03-01T00:00:00<") +
                             "</ConsultarNfseRpsResposta>"));
    EXPECT_TRUE(componente.WebServices.CancelaNFSe("1"));
    EXPECT_THAT(dfe::RetornarConteudoEntre(sefaz.Pedidos()[0].Corpo, "<soapenv:Body>", "</soapenv:Body>").toStdString(),
                HasSubstr(R"(<InfPedidoCancelamento Id="2112223330001810201600000000123" xmlns=)"));
}

// A substitution sends the cancellation of the old note and the new RPS together. It counts as
// done only when the answer is a SubstituirNfseResposta that holds the result, not just because
// some answer arrived without an error.
TEST_F(LotesNFSe, ASubstitutionSucceedsOnlyInTheSubstitutionsOwnAnswer)
{
    UsarProvedor("WebISS", ProvedorComCancelamento() + R"([SoapAction]
Substituir=substituirNfse
[Substituir]
Texto1=<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ws="%NameSpace%">
Texto2=<soapenv:Body><ws:substituirNfse>%DadosMsg%</ws:substituirNfse></soapenv:Body></soapenv:Envelope>
)");
    // The configuration text above adds the address action and envelope of the substitution to a
    // provider that had none of its own here.
    TWebServices& servicos = componente.WebServices;
    EXPECT_EQ(Falha([&] { servicos.SubstituiNFSe("1", "41"); }), "ERRO: Nenhum RPS adicionado ao Lote");
    Nova("8");
    Assinadas();

    sefaz.Responder(Resposta("<SubstituirNfseResposta><RetSubstituicao/></SubstituirNfseResposta>"));
    EXPECT_TRUE(servicos.SubstituiNFSe("1", "41", "Valor errado"));
    const QByteArray pedido = dfe::RetornarConteudoEntre(UltimoPedido(), "<ws:substituirNfse>", "</ws:substituirNfse>");
    EXPECT_TRUE(pedido.startsWith("<SubstituirNfseEnvio><SubstituicaoNfse>"
                                  "<Pedido><InfPedidoCancelamento"))
        << pedido.toStdString();
    // Pedido closes directly after InfPedidoCancelamento, so there is no signature in it: this
    // configuration has no key that signs the substitution. The version 2 test below covers the
    // signed form.
    EXPECT_THAT(pedido.toStdString(), HasSubstr("</InfPedidoCancelamento></Pedido><Rps>"));
    EXPECT_TRUE(pedido.endsWith("</Rps></SubstituicaoNfse></SubstituirNfseEnvio>")) << pedido.right(80).toStdString();
    EXPECT_TRUE(Arquivos().contains("Docs/41-ped-sub.xml"));

    // An empty body, an element of another name, and the right element with an error message. The
    // first two carry no message from the provider, so the component has to supply the text that
    // the last check asks for.
    const QByteArray respostas[] = {
        Resposta(""), Resposta("<OutraResposta/>"),
        Resposta("<SubstituirNfseResposta>" + Mensagem("E1", "Nota inexistente") + "</SubstituirNfseResposta>")};
    for (const QByteArray& resposta : respostas) {
        sefaz.Responder(resposta);
        const std::string falha = Falha([&] { servicos.SubstituiNFSe("1", "41"); });
        EXPECT_NE(falha, "nenhuma") << resposta.toStdString();
        EXPECT_NE(falha, "") << resposta.toStdString();
    }
}

/// An ABRASF version 2 provider whose substitution is signed in its Pedido and carries the signed RPS.
const QString kSubstituicaoV2 = ProvedorABRASF("RPS=1\nSubstituir=1\n", "2.00", R"([Schemas]
Validar=0
ServicoSubstituir=nfse.xsd
[SoapAction]
Substituir=SubstituirNfse
[Substituir]
Texto1=<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ws="%NameSpace%">
Texto2=<soapenv:Body><ws:substituirNfse>%DadosMsg%</ws:substituirNfse></soapenv:Body></soapenv:Envelope>
)");

// In this layout the request holds two signatures, one in the Pedido of the cancellation and one
// for the new RPS. The test checks the order of the parts, that the piece is well formed by
// itself, and that both signatures hold in the envelope that was sent.
TEST_F(LotesNFSe, ASecondLayoutSubstitutionNamesTheNoteAndCarriesTheNewRpsEachSigned)
{
    UsarProvedor("Fiorilli", kSubstituicaoV2);
    Nova("8");
    Assinadas();
    sefaz.Responder(Resposta("<SubstituirNfseResposta><RetSubstituicao><NfseSubstituida/><NfseSubstituidora/>"
                             "</RetSubstituicao></SubstituirNfseResposta>"));
    EXPECT_TRUE(componente.WebServices.SubstituiNFSe("1", "41", "Valor errado"));

    EXPECT_EQ(sefaz.Pedidos().back().Caminho, "/SubstituiNFSe");
    EXPECT_EQ(sefaz.Pedidos().back().Cabecalhos.value("soapaction"), "\"SubstituirNfse\"");
    const QByteArray pedido = dfe::RetornarConteudoEntre(UltimoPedido(), "<ws:substituirNfse>", "</ws:substituirNfse>");
    // xmllint reads the request from its standard input and reports nothing but errors. It catches
    // faults that a search for substrings would miss, such as an undeclared prefix or an element
    // left open.
    const Execucao xmllint = Executar("xmllint", {"--noout", "-"}, pedido);
    EXPECT_EQ(xmllint.codigo, 0) << xmllint.erros.toStdString();
    const std::string texto = pedido.toStdString();
    // The Id is again the CNPJ, the municipal registration and the number of the note to replace,
    // 11222333000181, 12345 and 41, run together without separators. The note 41 is not in the
    // list: it comes from the argument, while the issuer's data come from the loaded RPS 8.
    EXPECT_TRUE(
        pedido.startsWith(R"(<SubstituirNfseEnvio xmlns="http://www.abrasf.org.br/nfse.xsd"><SubstituicaoNfse><Pedido>)"
                          R"(<InfPedidoCancelamento Id="pedidoCancelamento_112223330001811234541"><IdentificacaoNfse>)"
                          "<Numero>41</Numero><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345"
                          "</InscricaoMunicipal><CodigoMunicipio>3503208</CodigoMunicipio></IdentificacaoNfse>"
                          "<CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento><Signature"))
        << texto;
    EXPECT_THAT(texto, HasSubstr("</Signature></Pedido><Rps><InfDeclaracaoPrestacaoServico"));
    EXPECT_THAT(texto, HasSubstr("<Numero>8</Numero>"));
    EXPECT_TRUE(pedido.endsWith("</Rps></SubstituicaoNfse></SubstituirNfseEnvio>")) << texto;
    // Both verify in the envelope as sent: the cancellation's first, then the RPS's.
    EXPECT_TRUE(XmlsecAceita(UltimoPedido(), "InfPedidoCancelamento", 1));
    EXPECT_TRUE(XmlsecAceita(UltimoPedido(), "InfDeclaracaoPrestacaoServico", 2));

    // The error of the provider must come through even though the previous substitution succeeded
    // on the same service object.
    sefaz.Responder(
        Resposta("<SubstituirNfseResposta>" + Mensagem("E160", "Nota ja substituida") + "</SubstituirNfseResposta>"));
    EXPECT_EQ(Falha([&] { componente.WebServices.SubstituiNFSe("1", "41"); }), "Nota ja substituida\r\nCorrija\r\n");
}

/// Governa takes the batch unsigned and answers with the note that each RPS became.
constexpr const char* kGoverna = R"([Geral]
VersaoSoap=1.1
UseCertificado=1
[NameSpace]
Producao=http://governa.example.invalid/
Homologacao=http://governa.example.invalid/
[XML]
VersaoDados=1.00
VersaoXML=1.00
[Schemas]
Validar=0
[SoapAction]
Recepcionar=RecepcionarLoteRps
[Recepcionar]
Texto1=<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ws="%NameSpace%">
Texto2=<soapenv:Body><ws:RecepcionarLoteRps>%DadosMsg%</ws:RecepcionarLoteRps></soapenv:Body></soapenv:Envelope>
)";

// Governa returns the numbers of the notes in the answer to the sending itself, so they have to be
// spread over the loaded notes there. The test checks that spread first, and then which access key
// goes into the batch: the note's own when it has one, otherwise the issuer's.
TEST_F(LotesNFSe, EachOfGovernasKeysGoesToTheRpsOfItsNumberAndTheIssuersKeyStaysUnlessTheNoteHasItsOwn)
{
    UsarProvedor("Governa", kGoverna);
    // The number "012" has to match the 12 in the answer, as numbers and not as text. The keys are
    // cleared so that the first sending has to fall back on the issuer's.
    for (const char* numero : {"11", "012", "13"})
        Nova(numero).NFSe.Prestador.ChaveAcesso.clear();
    componente.NotasFiscais.Assinar(false);
    TNFSeEnviarLoteRPS& envio = componente.WebServices.EnviarLote;
    envio.NumeroLote = "15";
    // The second RPS was refused: the answer has no key for it, and lists the others out of order.
    sefaz.Responder(Resposta(
        "<tcRetornoLoteRps><tcInfRetRps><tsFlgRet>V</tsFlgRet><tsNumRPS>13</tsNumRPS><tsNumNot>502</tsNumNot>"
        "</tcInfRetRps><tcInfRetRps><tsFlgRet>N</tsFlgRet><tsNumRPS>12</tsNumRPS></tcInfRetRps><tcInfRetRps>"
        "<tsFlgRet>V</tsFlgRet><tsNumRPS>11</tsNumRPS><tsNumNot>501</tsNumNot></tcInfRetRps></tcRetornoLoteRps>"));
    EXPECT_TRUE(envio.Executar()) << envio.Msg.toStdString();
    // The answer lists 13, 12 and 11. RPS 11 gets note 501, RPS 13 gets 502, and the refused RPS
    // 12 stays without a number. Filling the notes in the order of the answer would give the first
    // one 502.
    const QStringList numeros{componente.NotasFiscais[0].NFSe.Numero, componente.NotasFiscais[1].NFSe.Numero,
                              componente.NotasFiscais[2].NFSe.Numero};
    EXPECT_EQ(numeros, QStringList({"501", "", "502"}));
    // The first note has no key of its own: the issuer's goes.
    // Governa's batch has no request element of its own around it.
    const QByteArray cabecalho = "<ws:RecepcionarLoteRps><LoteRps><CodCadBic>12345</CodCadBic><VrsArq>1</VrsArq>";
    EXPECT_THAT(CorpoDoUltimoPedido().toStdString(), HasSubstr(cabecalho + "<ChvAcs>chave</ChvAcs>"));

    // The notes go through Assinar again after the key changes, so that the next batch is built
    // from the changed note. The result of this sending is ignored, because its answer is empty
    // and only the request is examined.
    componente.NotasFiscais[0].NFSe.Prestador.ChaveAcesso = "da-nota";
    componente.NotasFiscais.Assinar(false);
    sefaz.Responder(Resposta("<tcRetornoLoteRps></tcRetornoLoteRps>"));
    envio.Executar();
    EXPECT_THAT(CorpoDoUltimoPedido().toStdString(), HasSubstr(cabecalho + "<ChvAcs>da-nota</ChvAcs>"));

    // Governa's answer settles the batch: no consult follows the sending.
    const size_t antes = sefaz.Pedidos().size();
    // Consults after the sending are enabled by the fixture, yet Envia must stop at one request:
    // the answer already says which note each RPS became.
    sefaz.Responder(Resposta("<tcRetornoLoteRps><tcInfRetRps><tsFlgRet>V</tsFlgRet><tsNumRPS>11</tsNumRPS>"
                             "<tsNumNot>501</tsNumNot></tcInfRetRps></tcRetornoLoteRps>"));
    EXPECT_TRUE(componente.WebServices.Envia("16"));
    EXPECT_EQ(sefaz.Pedidos().size(), antes + 1);
}

/// EL takes a batch only in a session of its own.
const QString kEL = ProvedorEL("http://el.example.invalid/nfse");

// An EL batch needs three requests: one opens a session and returns its identifier, one carries
// the batch with that identifier, and one closes the session. The answer to the batch is empty
// here, so the sending fails, and the third request shows that the session is closed even then.
TEST_F(LotesNFSe, AnELBatchGoesEscapedInASessionThatIsClosedWhateverBecameOfIt)
{
    UsarProvedor("EL", kEL);
    Nova("5");
    componente.NotasFiscais.Assinar(false);
    sefaz.Responder(RespostaSoap("autenticarContribuinteResponse", "<return>sessao-42</return>"));
    sefaz.Responder(RespostaSoap("EnviarLoteRpsEnvioResponse", "<return></return>"));
    sefaz.Responder(RespostaSoap("finalizarSessaoResponse", "<return>true</return>"));
    EXPECT_NE(Falha([&] { componente.WebServices.Envia("15"); }), "nenhuma");

    ASSERT_EQ(sefaz.Pedidos().size(), 3u);
    EXPECT_EQ(sefaz.Pedidos()[0].Caminho, "/AbrirSessao");
    EXPECT_THAT(sefaz.Pedidos()[0].Corpo.toStdString(), HasSubstr("autenticarContribuinte"));
    // The batch travels as escaped text inside "arquivo", so its first character must appear as
    // "&lt;". The namespaces are searched in the same escaped text, which is why the expected
    // opening ends in "&gt;" while its quotes are plain.
    const std::string lote = sefaz.Pedidos()[1].Corpo.toStdString();
    EXPECT_THAT(lote, HasSubstr("<hashIdentificador>sessao-42</hashIdentificador>"));
    EXPECT_THAT(lote, HasSubstr("<arquivo>&lt;"));
    // The batch declares its schema as the provider's own schema does.
    EXPECT_THAT(lote, HasSubstr(R"(xmlns="http://el.example.invalid/nfse/el-nfse.xsd" )"
                                R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                                R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
                                R"(xsi:schemaLocation="http://el.example.invalid/nfse/el-nfse.xsd el-nfse.xsd "&gt;)"));
    EXPECT_THAT(lote, testing::Not(HasSubstr("<arquivo><")));
    EXPECT_EQ(sefaz.Pedidos()[2].Caminho, "/FecharSessao");
    EXPECT_THAT(sefaz.Pedidos()[2].Corpo.toStdString(), HasSubstr("sessao-42"));
    for (const char* nome : {"Docs/15-abr-ses.xml", "Docs/15-sesA.xml", "Docs/15-fec-ses.xml", "Docs/15-sesF.xml"})
        EXPECT_TRUE(Arquivos().contains(nome)) << nome;

    // A session without an identifier is a refusal, and nothing is sent in it.
    sefaz.Responder(RespostaSoap("autenticarContribuinteResponse", "<return></return>"));
    // The fourth request is the attempt to open the session. Without an identifier there is
    // nothing to send the batch in and nothing to close, so no fifth request may follow. HashIdent
    // must be empty and not still hold "sessao-42" from the first session.
    EXPECT_NE(Falha([&] { componente.WebServices.Envia("16"); }), "nenhuma");
    EXPECT_EQ(sefaz.Pedidos().size(), 4u);
    EXPECT_EQ(componente.WebServices.AbrirSessao.HashIdent, "");
    EXPECT_FALSE(componente.WebServices.AbrirSessao.Msg.isEmpty());
}

// A way of signing that the provider's published layout rules out is refused before anything is built or sent,
// naming the key of [Assinar] to change: EL's batch, which has no place for a signature, before its session opens.
TEST_F(LotesNFSe, AWayOfSigningThatTheLayoutRulesOutIsRefusedBeforeAnythingIsSent)
{
    // The extra argument puts "Lote=1" among the signing keys, asking for a signature that EL's
    // batch cannot hold.
    UsarProvedor("EL", ProvedorEL("http://el.example.invalid/nfse", "Lote=1\n"));
    Nova("5");
    EXPECT_THAT(Falha([&] { componente.Enviar("15", false); }),
                HasSubstr("o leiaute do provedor não tem lugar para a assinatura do pedido. Deixe Lote=0, em [Assinar] "
                          "do arquivo EL.ini."));
    EXPECT_TRUE(sefaz.Pedidos().empty());

    // A refusal that the log takes makes each operation false, the batch kept without sending too.
    QStringList registrados;
    // Records every text but accepts only those that start with "ERRO: ". Returning true for an
    // error makes the operation return false instead of throwing, which the calls below rely on.
    componente.OnGerarLog = [&](const QString& texto) {
        registrados << texto;
        return texto.startsWith("ERRO: ");
    };
    EXPECT_FALSE(componente.Enviar("15", false));
    // Betha is set up the other way round: the signatures of the batch and the cancellation are
    // taken out, and one for the situation consult is put in. All three operations must therefore
    // be refused, two for a missing signature and one for a signature too many.
    UsarProvedor("Betha", QString(ProvedorComCancelamento()).replace("Lote=1\nCancelar=1\n", "ConsSit=1\n"));
    EXPECT_FALSE(componente.GerarLote("15"));
    EXPECT_FALSE(componente.ConsultarSituacao("P1", "15"));
    // A cancellation that never went is followed by no consult either.
    EXPECT_FALSE(componente.CancelarNFSe("1"));
    EXPECT_TRUE(sefaz.Pedidos().empty());
    QStringList chaves;
    // Takes the advised setting out of each refusal: the text after "Deixe " up to the first
    // comma, so "Deixe Lote=0, em [Assinar]" gives "Lote=0". The list keeps the order of the
    // calls: EL's batch, then Betha's batch, situation and cancellation. Other logged texts are
    // skipped by their opening.
    for (const QString& texto : registrados)
        if (texto.startsWith("ERRO: O pedido "))
            chaves << texto.section("Deixe ", 1).section(',', 0, 0);
    EXPECT_EQ(chaves, QStringList({"Lote=0", "Lote=1", "ConsSit=0", "Cancelar=1"}));
}

// After its session is closed, an EL batch is followed by one question about its situation and
// nothing more. For the first provider of these tests, situation "4" leads on to fetching the
// notes; here the four requests end with the situation, which is copied into the loaded note.
TEST_F(LotesNFSe, AnELBatchReceivedIsAskedAfterOnlyForItsSituation)
{
    UsarProvedor("EL", QString(kEL).replace("FecharSessao=finalizarSessao\n",
                                            "FecharSessao=finalizarSessao\nConsSit=ConsultarSituacaoLoteRpsEnvio\n") +
                           R"([ConsSit]
Texto1=<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:el="%NameSpace%">
Texto2=<soapenv:Body>%DadosMsg%</soapenv:Body></soapenv:Envelope>
)");
    Nova("5");
    sefaz.Responder(RespostaSoap("autenticarContribuinteResponse", "<return>sessao-42</return>"));
    sefaz.Responder(Resposta("<numeroLote>15</numeroLote><dataRecebimento>2026-03-09T15:00:00</dataRecebimento>"
                             "<numeroProtocolo>P5</numeroProtocolo>"));
    sefaz.Responder(RespostaSoap("finalizarSessaoResponse", "<return>true</return>"));
    // EL uses element names of its own, situacaoLoteRps here and numeroProtocolo in the receipt.
    // The protocol P5 has to be read from one answer and written into the next request under that
    // same name.
    sefaz.Responder(Resposta("<numeroLote>15</numeroLote><situacaoLoteRps>4</situacaoLoteRps>"));
    EXPECT_TRUE(componente.Enviar("15"));

    QStringList caminhos;
    for (const auto& pedido : sefaz.Pedidos())
        caminhos << QString::fromUtf8(pedido.Caminho);
    EXPECT_EQ(caminhos, QStringList({"/AbrirSessao", "/RecepcaoLoteRPS", "/FecharSessao", "/ConsultaSitLoteRPS"}));
    EXPECT_THAT(sefaz.Pedidos()[1].Corpo.toStdString(), HasSubstr("<hashIdentificador>sessao-42</hashIdentificador>"));
    EXPECT_THAT(sefaz.Pedidos()[3].Corpo.toStdString(), HasSubstr("<numeroProtocolo>P5</numeroProtocolo>"));
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Situacao, "4");
}

// When the handler accepts an error, the operation goes on to its remaining steps instead of being
// cut off by an exception. A later step that succeeds must not turn the result into a success. The
// test tries this with a consult after a refused cancellation and with the closing of a session
// after a refused batch.
TEST_F(LotesNFSe, AFailureThatTheLogTakesStaysAFailureWhateverRunsAfterIt)
{
    componente.OnGerarLog = [](const QString& texto) { return texto.startsWith("ERRO: "); };
    // The consult after a refused cancellation finds the note cancelled long ago.
    UsarProvedor("WebISS", ProvedorComCancelamento());
    Nova().NFSe.Numero = "2026000042";
    // The cancellation is refused, but the consult then finds the note already cancelled. The
    // result must still be false, because this request cancelled nothing. The count of two shows
    // that the consult did run, so the false result is not due to an early stop.
    sefaz.Responder(Cancelamento(Mensagem("E79", "Nota ja cancelada")));
    sefaz.Responder(Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse">)" +
                             NFSe("2026000042", "123", true) + "</ConsultarNfseRpsResposta>"));
    EXPECT_FALSE(componente.CancelarNFSe("1"));
    EXPECT_EQ(sefaz.Pedidos().size(), 2u);

    // EL's session closes well after a batch that the provider refused.
    UsarProvedor("EL", kEL);
    componente.NotasFiscais.Clear();
    Nova("5");
    componente.NotasFiscais.Assinar(false);
    sefaz.Responder(RespostaSoap("autenticarContribuinteResponse", "<return>sessao-42</return>"));
    sefaz.Responder(RespostaSoap("EnviarLoteRpsEnvioResponse", "<return></return>"));
    sefaz.Responder(RespostaSoap("finalizarSessaoResponse", "<return>true</return>"));
    EXPECT_FALSE(componente.WebServices.Envia("15"));
    // Two requests from the cancellation and three from the EL session make five. The last must be
    // the closing, which succeeded and yet must not hide the failure of the batch before it.
    ASSERT_EQ(sefaz.Pedidos().size(), 5u);
    EXPECT_EQ(sefaz.Pedidos().back().Caminho, "/FecharSessao");
}

} // namespace
} // namespace velvora::nfse
