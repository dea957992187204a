// The service's status, and a batch of CT-e on its way to authorisation, against the loopback authority.
#include "sefaz.h"

#include "base/arquivos.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using Autorizacao = TesteComSefazCTe;

/// The key of a CT-e that was not sent.
constexpr const char* kOutraChave = "35240311222333000181570010000009991123456780";

TEST_F(Autorizacao, TheStatusRequestIsTheSchemasAndItsAnswerSetsTheWait)
{
    // With this setting on, the tMed of the answer becomes the wait before a receipt is asked
    // about: a tMed of 3 gives 3s below.
    conf.WebServices.AjustaAguardaConsultaRet = true;
    Responder("cteStatusServicoCTResult",
              RetornoCTe("retConsStatServCte", 107, "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><tMed>3</tMed>"));
    TCTeStatusServico& status = servicos.StatusServico;
    ASSERT_TRUE(status.Executar());
    EXPECT_EQ(std::tuple(status.cStat, status.TMed, status.Msg), std::tuple(107, 3, QString("Motivo 107\r\n")));
    EXPECT_EQ(conf.WebServices.AguardarConsultaRet, 3s);
    EXPECT_EQ(UltimaAcao(), "CteStatusServico/cteStatusServicoCT");
    EXPECT_EQ(UltimoDestino(), "/CTe_SP_H/CTeStatusServico");
    EXPECT_THAT(UltimoPedido(),
                AllOf(Contem(R"(<cteCabecMsg xmlns="http://www.portalfiscal.inf.br/cte/wsdl/CteStatusServico">)"
                             "<cUF>35</cUF><versaoDados>3.00</versaoDados></cteCabecMsg>"),
                      Contem("<soap12:Body>")));
    EXPECT_TRUE(XmllintAceita(status.DadosMsg, Schema("consStatServCTe_v3.00")));

    // Stopped: the wait still follows the authority's figure.
    Responder("cteStatusServicoCTResult", RetornoCTe("retConsStatServCte", 108, "<tMed>5</tMed>"));
    // Status 108 makes the call false, yet its tMed of 5 still replaces the 3s left by the first
    // answer. This answer has no dhRecbto, so the figure does not depend on one.
    EXPECT_FALSE(status.Executar());
    EXPECT_EQ(conf.WebServices.AguardarConsultaRet, 5s);
}

TEST_F(Autorizacao, AnAnswerThatIsNotOneIsAnErrorAndNoStatus)
{
    const QByteArray falha = R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>)"
                             "<soap:Fault><soap:Reason><soap:Text>Servidor em manutenção</soap:Text></soap:Reason>"
                             "</soap:Fault></soap:Body></soap:Envelope>";
    // Three ways of not being an answer: a well-formed envelope that holds a fault, a page that is
    // no SOAP at all, and a good answer cut at 200 bytes, whose envelope never closes.
    for (const QByteArray& resposta :
         {falha, QByteArray("<html><body>502 Bad Gateway</body></html>"),
          RespostaSoap("cteStatusServicoCTResult", RetornoCTe("retConsStatServCte", 107)).left(200)}) {
        sefaz.Responder(resposta);
        EXPECT_THROW(servicos.StatusServico.Executar(), EVEVaDFeErro) << resposta.toStdString();
        // The cut answer was built with 107, so a status picked out of broken text would show up
        // here.
        EXPECT_NE(servicos.StatusServico.cStat, 107);
    }
}

// The status is read at its place: what an instruction, a comment or a CDATA section holds is none of the answer's
// elements, and a prefix of the CT-e's namespace is the plain name.
TEST_F(Autorizacao, TheStatusIsReadAtItsPlace)
{
    const QByteArray parado = RetornoCTe("retConsStatServCte", 108);
    // The decoy goes right before the real status, where a search of the plain text would meet its
    // 107 first. The copy is needed because replace changes the array it is called on.
    const auto antes = [&](const QByteArray& texto) {
        return QByteArray(parado).replace("<cStat>", texto + "<cStat>");
    };
    // The prefix is bound to the same namespace as the default one, and only the root and the
    // status take it. The other elements keep their plain names, so both spellings meet in one
    // document.
    const QByteArray prefixado = QByteArray(parado)
                                     .replace("<retConsStatServCte xmlns=\"" + QByteArray(kNameSpaceCTe) + '"',
                                              "<c:retConsStatServCte xmlns=\"" + QByteArray(kNameSpaceCTe) +
                                                  "\" xmlns:c=\"" + kNameSpaceCTe + '"')
                                     .replace("</retConsStatServCte>", "</c:retConsStatServCte>")
                                     .replace("<cStat>108</cStat>", "<c:cStat>108</c:cStat>");
    for (const QByteArray& resposta : {antes("<?x <cStat>107</cStat>?>"), antes("<!-- <cStat>107</cStat> -->"),
                                       antes("<xObs><![CDATA[<cStat>107</cStat>]]></xObs>"), prefixado}) {
        Responder("cteStatusServicoCTResult", resposta);
        // Each answer truly says 108, which is false for Executar; a true here would mean that the
        // decoy's 107 was read.
        EXPECT_FALSE(servicos.StatusServico.Executar()) << resposta.toStdString();
        EXPECT_EQ(servicos.StatusServico.cStat, 108);
    }
}

TEST_F(Autorizacao, ABatchIsReceivedWaitedForAndAuthorised)
{
    std::vector<TStatusVEVaCTe> estados;
    // The callback notes each change of state, so the order can be compared as a whole, with the
    // return to idle between sending and asking.
    componente.OnStatusChange = [&] { estados.push_back(componente.Status()); };
    conf.WebServices.AguardarConsultaRet = 2s;
    Conhecimento& conhecimento = Adicionar();
    const QString chave = conhecimento.NumID();

    // The answers are queued in the order in which the requests will come: the receipt of the
    // batch, a 105 that makes the component ask again, then the ruling.
    ReceberLote();
    Responder("cteRetRecepcaoResult", RetornoCTe("retConsReciCTe", 105));
    ProcessarLote({100});
    ASSERT_TRUE(componente.Enviar(7, false));
    EXPECT_THAT(estados, ElementsAre(stCTeRecepcao, stCTeIdle, stCTeRetRecepcao, stCTeIdle));
    // The clock counts the time slept: the 2s set above and one second more, with the question
    // about the receipt asked twice.
    EXPECT_EQ(relogio.dormido, 3s);
    EXPECT_EQ(sefaz.Pedidos().size(), 3u);
    EXPECT_EQ(conhecimento.CTe.procCTe.nProt, kProtocoloCTe);
    // The reason comes with its entities decoded, as plain text with < and &.
    EXPECT_EQ(conhecimento.Msg(), "Uso <100> & tal");
    EXPECT_TRUE(conhecimento.Confirmado());
    EXPECT_EQ(UltimaAcao(), "CteRetRecepcao/cteRetRecepcao");
    EXPECT_TRUE(XmllintAceita(Salvo("7-env-lot.xml"), Schema("enviCTe_v3.00")));
    EXPECT_TRUE(XmllintAceita(Salvo(kReciboCTe + QString("-ped-rec.xml")), Schema("consReciCTe_v3.00")));
    EXPECT_THAT(Salvo("7-rec.xml"), Contem("<nRec>351000000000001</nRec>"));

    // The protocol expected here carries the digest of the signature, which is known only once
    // Enviar has signed the CT-e, so the text is built after sending.
    const QByteArray autorizado = Achado(chave + "-cte.xml");
    EXPECT_THAT(autorizado,
                AllOf(Contem("<cteProc "), Contem(ProtCTe(chave, 100, conhecimento.CTe.signature.DigestValue))));
    // The file and the text in memory must be the same bytes. A rewrite of either could also break
    // the signature, which is verified again inside cteProc.
    EXPECT_EQ(autorizado, conhecimento.XMLOriginal());
    EXPECT_TRUE(XmllintAceita(autorizado, Schema("procCTe_v3.00")));
    EXPECT_TRUE(XmlsecAceita(autorizado, "infCte"));
}

TEST_F(Autorizacao, EachCTeOfTheBatchHasItsOwnRuling)
{
    // The references are used after further additions, so the list must not move its entries as it
    // grows.
    Conhecimento& recusado = Adicionar(CTeDeExemplo(), 11);
    Conhecimento& autorizado = Adicionar(CTeDeExemplo(), 12);
    Conhecimento& denegado = Adicionar(CTeDeExemplo(), 13);
    ReceberLote();
    // The rulings follow the order of adding: 204 goes to number 11, 100 to 12 and 301 to 13. One
    // authorised CT-e is enough for Enviar to be true.
    ProcessarLote({204, 100, 301});
    ASSERT_TRUE(componente.Enviar(1, false));
    EXPECT_THAT(servicos.Retorno.Msg, Contem("Conhecimento(s) não confirmados:\r\n11->Uso <204> & tal\r\n"));
    EXPECT_THAT(servicos.Retorno.Msg, Contem("13->Uso <301> & tal"));
    EXPECT_THAT(recusado.XMLOriginal(), Not(Contem("<cteProc")));
    EXPECT_THAT(autorizado.XMLOriginal(), Contem("<cteProc"));
    // A denied CT-e is wrapped with its protocol like an authorised one, but does not count as
    // confirmed; the refused one stays without cteProc.
    EXPECT_THAT(denegado.XMLOriginal(), Contem("<cteProc"));
    EXPECT_FALSE(denegado.Confirmado());
}

TEST_F(Autorizacao, NothingAuthorisedOrAnotherCTesProtocolIsAFailure)
{
    Conhecimento& conhecimento = Adicionar();
    // With the errors handled, Enviar reports this failure by returning false; in the tests
    // without this call a failure comes out as an exception.
    TratarErros();
    ReceberLote();
    ResponderDepois("cteRetRecepcaoResult",
                    [] { return RetornoCTe("retConsReciCTe", 104, ProtCTe(kOutraChave, 100)); });
    EXPECT_FALSE(componente.Enviar(1, false));
    // The foreign protocol says 100, so taking it without comparing keys would mark this CT-e as
    // authorised. The status must still be the initial 0.
    EXPECT_EQ(conhecimento.CTe.procCTe.cStat, 0);
    EXPECT_THAT(conhecimento.XMLOriginal(), Not(Contem("<cteProc")));
}

// A receipt that is no number of 15 digits is refused at its element, and names no file.
TEST_F(Autorizacao, AReceiptNumberNamesNoFileOutsideItsFolder)
{
    Adicionar();
    ReceberLote("../../x/351000000000001");
    EXPECT_THAT(MensagemLancada([&] { componente.Enviar(5, false); }), Contem("o elemento <nRec>"));
    // The receipt's number becomes part of a file name, as in the -ped-rec.xml of the batch test,
    // so one with path separators has to be refused before anything is saved under it.
    for (const QString& nome : Arquivos())
        EXPECT_FALSE(nome.startsWith("..") || nome.contains("/x/")) << nome.toStdString();
}

TEST_F(Autorizacao, ACTeOSGoesWholeIntoItsBatch)
{
    // Its payer is written as this system's layout has it, which the published schema does not take.
    conf.Geral.ModeloDF = moCTeOS;
    Conhecimento& os = Adicionar(CTeOSDeExemplo());
    // Envia is called on the services directly here, on a batch signed beforehand; the signature
    // verified at the end is this one.
    componente.Conhecimentos.Assinar();
    ReceberLote();
    ProcessarLote({100});
    ASSERT_TRUE(servicos.Envia(3));
    EXPECT_EQ(UltimoDestino(), "/CTeOS_SP_H/CTeRetRecepcao");
    const QByteArray lote = Salvo("3-env-lot.xml");
    // The closing tags side by side show that the CTeOS element is the last thing in the batch,
    // with nothing wrapped around it.
    EXPECT_THAT(lote, AllOf(Contem("<CTeOS "), Contem("</CTeOS></enviCTe>")));
    EXPECT_THAT(os.XMLOriginal(), Contem("<cteOSProc "));
    EXPECT_TRUE(XmlsecAceita(os.XMLOriginal(), "infCte"));
}

TEST_F(Autorizacao, TheReceiptIsAskedAgainAtMostAsOftenAsTheSettingsSay)
{
    conf.WebServices.Tentativas = 2;
    conf.WebServices.IntervaloTentativas = 200ms;
    Adicionar();
    TratarErros();
    ReceberLote();
    // Three answers cover the first question and two retries. With the batch itself that makes the
    // four requests counted below.
    for (int i = 0; i < 3; ++i)
        Responder("cteRetRecepcaoResult", RetornoCTe("retConsReciCTe", 105));
    EXPECT_FALSE(componente.Enviar(1, false));
    EXPECT_EQ(sefaz.Pedidos().size(), 4u);
    // Two retries at 200ms would add up to 400ms, but the clock shows 2s, so the setting is not
    // used as it stands when it is this short.
    EXPECT_EQ(relogio.dormido, 2s);
    EXPECT_EQ(componente.Status(), stCTeIdle);
}

TEST_F(Autorizacao, ACTeOfAnotherEnvironmentIsNotSent)
{
    Adicionar();
    // The environment changes after the CT-e was added, so the document and the settings disagree.
    // Envia has to notice before the first request leaves.
    conf.WebServices.Ambiente = taProducao;
    EXPECT_THROW(servicos.Envia(1), EVEVaDFeErro);
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(Autorizacao, TheBatchLimitsAreReported)
{
    TratarErros();
    EXPECT_FALSE(componente.Enviar(1));
    // One more than the limit of 50. The entries are blank, and the count is the only error
    // reported for them.
    for (int i = 0; i < 51; ++i)
        componente.Conhecimentos.Add();
    EXPECT_FALSE(componente.Enviar(1));
    EXPECT_THAT(erros, ElementsAre("ERRO: Nenhum CT-e adicionado ao Lote",
                                   "ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade "
                                   "atual: 51"));
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

} // namespace
} // namespace velvora::cte
