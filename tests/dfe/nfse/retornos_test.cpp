/*
 * Feeds hand-written answers of many providers to the readers of receipts, situations,
 * cancellations, substitutions, sessions and note lists, and checks the values that they fill in.
 * The helpers follow one order: the provider is set first, with the service's namespaces where
 * they matter, then the bytes go to Leitor, and LerXml picks the family's reading and fills the
 * object. Its result tells whether the answer could be read, not whether the provider accepted:
 * many refusals read with true. Acceptance shows in other fields, such as a protocol, a valid
 * DataHora or Respondida. The last tests check the answer's root, through Reconhecida and the text
 * in Recusa.
 */
#include "dfe/nfse/retornos.h"

#include "leitura_de_teste.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

/// Code, text and correction of each message.
std::vector<QStringList> Textos(const std::vector<TMsgRetorno>& mensagens)
{
    // With plain lists of strings a test compares all messages at once, so their number, their
    // order and an empty correction are checked too. The keys and the RPS of a message are left
    // out, and the tests that need them look at the message itself.
    std::vector<QStringList> textos;
    for (const TMsgRetorno& msg : mensagens)
        textos.push_back({msg.Codigo, msg.Mensagem, msg.Correcao});
    return textos;
}

// Gives the answer loaded but not yet read. The tests call LerXml themselves, because they check
// its result beside Respondida.
TretSubsNFSe Substituicao(TnfseProvedor provedor, const QByteArray& resposta)
{
    TretSubsNFSe retorno;
    retorno.Provedor = provedor;
    retorno.Leitor.DefinirArquivo(resposta);
    return retorno;
}

/// What a reader made of the answer, which it read with the result `lido`.
template <class Retorno>
Retorno Lido(TnfseProvedor provedor, const QByteArray& resposta, bool lido)
{
    // The expectation does not stop the test, so the object comes back even when the reading
    // fails. Callers that pass false rely on this to see what was filled in before the failure.
    // NameSpaces stays empty here, so an answer in a service's own namespace needs another helper.
    Retorno retorno;
    retorno.Provedor = provedor;
    retorno.Leitor.DefinirArquivo(resposta);
    EXPECT_EQ(retorno.LerXml(), lido) << resposta.constData();
    return retorno;
}

// A fault that the tests use alone and also append after a complete answer, which then has two
// roots. The code must come back with its soap prefix, since it is a value and not a tag, and the
// escaped ampersand must come back as a plain one.
const QByteArray kFalha =
    R"(<soap:Envelope xmlns:soap="urn:s"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode>)"
    "<faultstring>Falha &amp; erro</faultstring></soap:Fault></soap:Body></soap:Envelope>";

TEST(RetornosNFSe, TheSubstitutionAnswerGivesItsListThenItsFaults)
{
    // The list and a fault stand in the same body. The list's messages must come first, then the
    // fault, and E2, which has no correction, gives an empty one.
    TretSubsNFSe retorno = Substituicao(
        proGINFES,
        R"(<soap:Envelope xmlns:soap="urn:s"><soap:Body><ns2:SubstituirNfseResposta xmlns:ns2="http://www.ginfes.com.br/tipos_v03.xsd">)"
        "<ns2:ListaMensagemRetorno><ns2:MensagemRetorno><ns2:Codigo>E1</ns2:Codigo><ns2:Mensagem>Um"
        "</ns2:Mensagem><ns2:Correcao>Corrija</ns2:Correcao></ns2:MensagemRetorno><ns2:MensagemRetorno>"
        "<ns2:Codigo>E2</ns2:Codigo><ns2:Mensagem>Dois</ns2:Mensagem></ns2:MensagemRetorno>"
        "</ns2:ListaMensagemRetorno></ns2:SubstituirNfseResposta><soap:Fault><faultcode>F</faultcode>"
        "<faultstring>Falhou</faultstring></soap:Fault></soap:Body></soap:Envelope>");
    EXPECT_TRUE(retorno.LerXml());
    // Respondida says that the substitution's own answer was found, not that it was accepted: here
    // it is true beside three messages.
    EXPECT_TRUE(retorno.Respondida);
    EXPECT_EQ(Textos(retorno.MsgRetorno),
              (std::vector<QStringList>{{"E1", "Um", "Corrija"}, {"E2", "Dois", ""}, {"F", "Falhou", ""}}));
    EXPECT_TRUE(retorno.NotaSubstituidora.empty());

    // An accepted substitution is one that was answered and brings no message. Both halves are
    // needed, since an HTML page brings no message either.
    TretSubsNFSe aceita =
        Substituicao(proWebISS, "<SubstituirNfseResposta><RetSubstituicao/></SubstituirNfseResposta>");
    EXPECT_TRUE(aceita.LerXml());
    EXPECT_TRUE(aceita.Respondida);
    EXPECT_TRUE(aceita.MsgRetorno.empty());
}

TEST(RetornosNFSe, ASubstitutionAnswerThatIsNoneIsToldApart)
{
    // A refusal outside the substitution's answer gives its first message; a fault, an HTML page or nothing at
    // all leave the answer unanswered, so that no caller can take it for an accepted substitution.
    TretSubsNFSe recusa = Substituicao(
        proWebISS, "<Resposta><ListaMensagemRetorno><MensagemRetorno><Codigo>L1</Codigo><Mensagem>Recusado</Mensagem>"
                   "</MensagemRetorno></ListaMensagemRetorno></Resposta>");
    // LerXml gives true for the refusal, for the fault and for an empty or HTML answer alike, so a
    // caller has to look at Respondida as well.
    EXPECT_TRUE(recusa.LerXml());
    EXPECT_FALSE(recusa.Respondida);
    EXPECT_EQ(Textos(recusa.MsgRetorno), (std::vector<QStringList>{{"L1", "Recusado", ""}}));

    TretSubsNFSe falha = Substituicao(proWebISS, kFalha);
    EXPECT_TRUE(falha.LerXml());
    EXPECT_FALSE(falha.Respondida);
    EXPECT_EQ(Textos(falha.MsgRetorno), (std::vector<QStringList>{{"soap:Server", "Falha & erro", ""}}));

    for (const QByteArray& nada : {QByteArray(), QByteArray("<html><body>502 Bad Gateway</body></html>")}) {
        TretSubsNFSe retorno = Substituicao(proWebISS, nada);
        EXPECT_TRUE(retorno.LerXml());
        EXPECT_FALSE(retorno.Respondida);
        EXPECT_TRUE(retorno.MsgRetorno.empty());
    }

    // These families read no substitution: the result is false, and even the fault's message is
    // left out of the list.
    for (const TnfseProvedor sem : {proIssDSF, proEquiplano, proEL, proInfisc, proInfiscv11, proNFSeBrasil}) {
        TretSubsNFSe retorno = Substituicao(sem, kFalha);
        EXPECT_FALSE(retorno.LerXml()) << int(sem);
        EXPECT_TRUE(retorno.MsgRetorno.empty());
    }
}

TEST(RetornosNFSe, TheELSessionGivesItsIdentifierAndMessages)
{
    // Reads one session answer and gives the result of LerXml together with what was filled in.
    // The root of the open session's answer stands in urn:e, so that namespace has to be listed
    // before the reading.
    const auto sessao = [](TnfseProvedor provedor, const QByteArray& resposta) {
        TretAbrirSessao retorno;
        retorno.Provedor = provedor;
        retorno.NameSpaces = {"urn:e"}; // the service's, which the web service gives
        retorno.Leitor.DefinirArquivo(resposta);
        const bool lido = retorno.LerXml();
        return std::pair{lido, retorno.InfAbrirSessao};
    };

    const QByteArray aberta =
        R"(<S:Envelope xmlns:S="urn:s"><S:Body><ns2:autenticarContribuinteResponse xmlns:ns2="urn:e">)"
        "<return>a1b2&amp;c3</return></ns2:autenticarContribuinteResponse></S:Body></S:Envelope>";
    auto [lido, info] = sessao(proEL, aberta);
    EXPECT_TRUE(lido);
    EXPECT_EQ(info.HashIdent, "a1b2&c3");
    EXPECT_TRUE(info.MsgRetorno.empty());

    // An answer that is bare text and no XML is itself the identifier, without the blanks around
    // it.
    std::tie(lido, info) = sessao(proEL, "  f00d1234  ");
    EXPECT_EQ(info.HashIdent, "f00d1234");

    // Each message is split at its dash into a code and a text. "E003 -" has no text and ends the
    // list there, so E004 is not taken although it is well formed. The identifier stays empty
    // while the reading still succeeds.
    std::tie(lido, info) = sessao(proEL, "<retorno><mensagens>E001 - Senha invalida</mensagens>"
                                         "<mensagens>E002 - Bloqueado</mensagens><mensagens>E003 -</mensagens>"
                                         "<mensagens>E004 - Nao lida</mensagens></retorno>");
    EXPECT_TRUE(lido);
    EXPECT_EQ(info.HashIdent, "");
    EXPECT_EQ(Textos(info.MsgRetorno),
              (std::vector<QStringList>{{"E001", "Senha invalida", ""}, {"E002", "Bloqueado", ""}}));

    // Another family gives false and no identifier for the very answer that EL's reading takes.
    std::tie(lido, info) = sessao(proGINFES, aberta);
    EXPECT_FALSE(lido);
    EXPECT_EQ(info.HashIdent, "");
}

// Gives the receipt's values alone. A test that needs Recusa or Reconhecida has to keep the whole
// TretEnvLote instead.
TInfRec Recibo(TnfseProvedor provedor, const QByteArray& resposta, bool lido = true)
{
    return Lido<TretEnvLote>(provedor, resposta, lido).InfRec;
}

TEST(RetornosNFSe, TheCommonBatchReceiptGivesTheProtocolTheMomentAndEveryMessage)
{
    const QByteArray recebido =
        "<ns3:EnviarLoteRpsResposta xmlns:ns3=\"http://www.ginfes.com.br/tipos_v03.xsd\"><ns3:NumeroLote>45</ns3:NumeroLote>"
        "<ns3:DataRecebimento>%1</ns3:DataRecebimento><ns3:Protocolo>PR-9</ns3:Protocolo>"
        "</ns3:EnviarLoteRpsResposta>";
    // The template is copied before its %1 is filled in, because replace changes the array that it
    // is called on and each case needs the mark again.
    const TInfRec comHora = Recibo(proGINFES, QByteArray(recebido).replace("%1", "2026-12-28T10:20:30"));
    EXPECT_EQ(comHora.NumeroLote, "45");
    EXPECT_EQ(comHora.Protocolo, "PR-9");
    EXPECT_EQ(comHora.DataRecebimento, QDateTime(QDate(2026, 12, 28), QTime(10, 20, 30)));
    // A date without a time is taken as the start of that day, and a missing date, below, leaves
    // an invalid moment without failing the reading.
    EXPECT_EQ(Recibo(proGINFES, QByteArray(recebido).replace("%1", "2026-12-28")).DataRecebimento,
              QDate(2026, 12, 28).startOfDay());
    EXPECT_FALSE(Recibo(proGINFES, "<EnviarLoteRpsResposta/>").DataRecebimento.isValid());
    // Another service's answer, in its envelope or alone, gives the batch no protocol.
    for (const QByteArray& outra :
         {QByteArray("<ConsultarLoteRpsResposta><NumeroLote>45</NumeroLote><Protocolo>PR-9</Protocolo>"
                     "</ConsultarLoteRpsResposta>"),
          QByteArray("<s:Envelope xmlns:s=\"urn:s\"><s:Body><RecepcionarLoteRpsResponse><ConsultarLoteRpsResposta>"
                     "<Protocolo>PR-9</Protocolo></ConsultarLoteRpsResposta></RecepcionarLoteRpsResponse></s:Body>"
                     "</s:Envelope>")}) {
        // Read by hand because Recusa is needed and the result of LerXml is not under test. In the
        // second answer the envelope and RecepcionarLoteRpsResponse are passed through as
        // wrappers, and the element inside them is the one that is judged and named in the
        // refusal.
        TretEnvLote recibo;
        recibo.Provedor = proGINFES;
        recibo.Leitor.DefinirArquivo(outra);
        recibo.LerXml();
        EXPECT_EQ(recibo.InfRec.Protocolo, "");
        EXPECT_TRUE(recibo.Recusa.contains("a resposta é <ConsultarLoteRpsResposta>, e não <EnviarLoteRpsResposta>"))
            << recibo.Recusa.toStdString();
    }
    // Month 13 is no date, so the reading gives false, yet the protocol that comes after it in the
    // answer is still filled in. A failed reading therefore does not mean empty fields.
    const TInfRec ruim = Recibo(proGINFES, QByteArray(recebido).replace("%1", "2026-13-45T99:00:00"), false);
    EXPECT_EQ(ruim.Protocolo, "PR-9");

    // The fault comes after the end of the answer's root and still joins the list, behind the
    // messages of the answer itself.
    const TInfRec recusado = Recibo(
        proWebISS, "<EnviarLoteRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um"
                   "</Mensagem><IdentificacaoRps><Numero>3</Numero><Serie>A</Serie><Tipo>2</Tipo></IdentificacaoRps>"
                   "</MensagemRetorno><MensagemRetorno><Codigo>E2</Codigo><Mensagem>Dois</Mensagem></MensagemRetorno>"
                   "</ListaMensagemRetorno></EnviarLoteRpsResposta>" +
                       kFalha);
    EXPECT_EQ(Textos(recusado.MsgRetorno),
              (std::vector<QStringList>{{"E1", "Um", ""}, {"E2", "Dois", ""}, {"soap:Server", "Falha & erro", ""}}));
    // Type 2 in the first message gives trNFConjugada. The second names no RPS and keeps the
    // default, trRPS.
    EXPECT_EQ(recusado.MsgRetorno[0].IdentificacaoRps.Tipo, trNFConjugada);
    EXPECT_EQ(recusado.MsgRetorno[1].IdentificacaoRps.Tipo, trRPS);
    // A failure of the web service has its own element names, CodigoErro and MensagemErro, and
    // becomes a message like the others.
    EXPECT_EQ(Textos(Recibo(proWebISS, "<R><ErroWebServiceResposta><CodigoErro>W</CodigoErro><MensagemErro>Fora"
                                       "</MensagemErro></ErroWebServiceResposta></R>")
                         .MsgRetorno),
              (std::vector<QStringList>{{"W", "Fora", ""}}));
    // A page that is no answer reads with true and gives neither protocol nor message, so an empty
    // message list is no proof that the batch was received.
    const TInfRec pagina = Recibo(proWebISS, "<html><body>Servico indisponivel</body></html>");
    EXPECT_TRUE(pagina.Protocolo.isEmpty());
    EXPECT_TRUE(pagina.MsgRetorno.empty());
}

TEST(RetornosNFSe, EachFamilyGivesItsBatchReceipt)
{
    const QByteArray dsf = "<RetornoEnvioLoteRPS><Cabecalho><Sucesso>%1</Sucesso><NumeroLote>8</NumeroLote>"
                           "<DataEnvioLote>2026-12-28T10:00:00</DataEnvioLote></Cabecalho><Alertas><Alerta><Codigo>A1"
                           "</Codigo><Descricao>a</Descricao></Alerta><Alerta><Codigo>A2</Codigo><Descricao>b"
                           "</Descricao></Alerta></Alertas><Erros><Erro><Codigo>E</Codigo><Descricao>e</Descricao>"
                           "</Erro></Erros></RetornoEnvioLoteRPS>";
    // DSF's answer has no protocol element: the batch number 8 serves as one, but just when
    // Sucesso is true. The three messages are listed even for an accepted batch, so their presence
    // is no refusal.
    const TInfRec dsfAceito = Recibo(proIssDSF, QByteArray(dsf).replace("%1", "true"));
    EXPECT_EQ(dsfAceito.Protocolo, "8");
    EXPECT_TRUE(dsfAceito.DataRecebimento.isValid());
    EXPECT_EQ(dsfAceito.MsgRetorno.size(), 3u);
    const TInfRec dsfRecusado = Recibo(proIssDSF, QByteArray(dsf).replace("%1", "false"));
    EXPECT_EQ(dsfRecusado.Sucesso, "false");
    EXPECT_EQ(dsfRecusado.Protocolo, "");
    // Alerts come before errors, in the order of the answer.
    EXPECT_EQ(Textos(dsfRecusado.MsgRetorno),
              (std::vector<QStringList>{{"A1", "a", ""}, {"A2", "b", ""}, {"E", "e", ""}}));
    // Unlike the common reading, this family's gives false for a page that is not its answer.
    EXPECT_TRUE(Recibo(proIssDSF, "<html/>", false).MsgRetorno.empty());

    // The one cLote fills both the protocol and the batch number.
    const TInfRec infisc = Recibo(proInfisc, "<confirmaLote><sit>100</sit><cLote>77</cLote></confirmaLote>");
    EXPECT_EQ(infisc.Protocolo, "77");
    EXPECT_EQ(infisc.NumeroLote, "77");
    EXPECT_EQ(Recibo(proInfisc, "<outro/>", false).Protocolo, "");

    // The answer holds a protocol beside an error, and the receipt leaves the protocol empty. The
    // error's own three names fill the code, the text and the correction.
    const TInfRec friburgo = Recibo(proFriburgo, "<r><Protocolo>9</Protocolo><Erro><ErroID>1</ErroID><ErroMensagem>m"
                                                 "</ErroMensagem><ErroSolucao>s</ErroSolucao></Erro></r>");
    EXPECT_EQ(friburgo.Protocolo, "");
    EXPECT_EQ(Textos(friburgo.MsgRetorno), (std::vector<QStringList>{{"1", "m", "s"}}));

    // The line that reports success is not kept as a message, while the other one is, with no
    // code. Items flagged V give a pair of RPS and note and the one flagged N gives none, so the
    // list holds 11 with 501 and then 13 with 502, and index 1 is the third item of the answer.
    const TInfRec governa = Recibo(
        proGoverna, "<tcRetornoLoteRps><tsDesOco>RPS importado com sucesso</tsDesOco><tsDesOco>Aliquota errada"
                    "</tsDesOco><tcInfRetRps><tsFlgRet>V</tsFlgRet><tsNumRPS>11</tsNumRPS><tsNumNot>501</tsNumNot>"
                    "<tsCodVer>X</tsCodVer></tcInfRetRps><tcInfRetRps><tsFlgRet>N</tsFlgRet><tsNumRPS>12</tsNumRPS>"
                    "</tcInfRetRps><tcInfRetRps><tsFlgRet>V</tsFlgRet><tsNumRPS>13</tsNumRPS><tsNumNot>502</tsNumNot>"
                    "</tcInfRetRps></tcRetornoLoteRps>");
    // Governa's answer names no protocol, and the receipt gives "0" instead of an empty text. A
    // test for emptiness would not notice the difference.
    EXPECT_EQ(governa.Protocolo, "0");
    EXPECT_EQ(Textos(governa.MsgRetorno), (std::vector<QStringList>{{"", "Aliquota errada", ""}}));
    ASSERT_EQ(governa.ListaChaveNFeRPS.size(), 2u);
    EXPECT_EQ(governa.ListaChaveNFeRPS[0].NumeroRPS, "11");
    EXPECT_EQ(governa.ListaChaveNFeRPS[1].Numero, "502");

    const TInfRec brasil =
        Recibo(proNFSeBrasil, "<x><erros><erro>Um</erro><erro>Dois</erro></erros><confirmacoes><confirmacao>Ok"
                              "</confirmacao></confirmacoes></x>");
    // Each text ends in a carriage return that the reader adds, and a confirmation lands in the
    // same list as the errors, also without a code. The list alone does not tell one from the
    // other.
    EXPECT_EQ(Textos(brasil.MsgRetorno),
              (std::vector<QStringList>{{"", "Um\r", ""}, {"", "Dois\r", ""}, {"", "Ok\r", ""}}));

    const QByteArray conam = "<Sdt_processarpsout><Id>%1</Id><Protocolo>P7</Protocolo><Messages><Message><Id>3</Id>"
                             "<Description>d</Description></Message></Messages></Sdt_processarpsout>";
    // The Id directly under the root decides, not the Id of the message, which has the same tag
    // name. With "Arquivo com erro" the protocol P7 is still in the answer but is not given.
    EXPECT_EQ(Recibo(proCONAM, QByteArray(conam).replace("%1", "Arquivo Aceito")).Protocolo, "P7");
    const TInfRec conamRecusado = Recibo(proCONAM, QByteArray(conam).replace("%1", "Arquivo com erro"));
    EXPECT_EQ(conamRecusado.Protocolo, "");
    EXPECT_EQ(conamRecusado.MsgRetorno.size(), 1u);

    const TInfRec sp = Recibo(
        proSP, "<RetornoEnvioLoteRPS><Cabecalho><Sucesso>true</Sucesso><InformacoesLote><NumeroLote>31</NumeroLote>"
               "<DataEnvioLote>2026-12-28T11:00:00</DataEnvioLote><QtdeNotasProcessadas>2</QtdeNotasProcessadas>"
               "</InformacoesLote></Cabecalho><ChaveNFeRPS><ChaveNFe><NumeroNFe>900</NumeroNFe><CodigoVerificacao>"
               "CV</CodigoVerificacao></ChaveNFe><ChaveRPS><SerieRPS>A</SerieRPS><NumeroRPS>1</NumeroRPS></ChaveRPS>"
               "</ChaveNFeRPS><Alerta><Codigo>1</Codigo><Descricao>x</Descricao><ChaveRPS><NumeroRPS>2</NumeroRPS>"
               "</ChaveRPS></Alerta></RetornoEnvioLoteRPS>");
    // SP's batch number is used as the protocol. The pair of note 900 and RPS 1 goes to the list
    // of keys, while the RPS 2 of the alert stays with its message and adds no pair.
    EXPECT_EQ(sp.Protocolo, "31");
    EXPECT_EQ(sp.InformacoesLote.QtdNotasProcessadas, 2);
    ASSERT_EQ(sp.ListaChaveNFeRPS.size(), 1u);
    EXPECT_EQ(sp.ListaChaveNFeRPS[0].Numero, "900");
    EXPECT_EQ(sp.ListaChaveNFeRPS[0].NumeroRPS, "1");
    ASSERT_EQ(sp.MsgRetorno.size(), 1u);
    EXPECT_EQ(sp.MsgRetorno[0].ChaveNFeRPS.NumeroRPS, "2");

    // A message without a dash, such as L002, has no text to split off and is not listed.
    const TInfRec el = Recibo(proEL, "<r><numeroProtocolo>E5</numeroProtocolo><mensagens>L001 - Lote recebido"
                                     "</mensagens><mensagens>L002</mensagens></r>");
    EXPECT_EQ(el.Protocolo, "E5");
    EXPECT_EQ(Textos(el.MsgRetorno), (std::vector<QStringList>{{"L001", "Lote recebido", ""}}));
    EXPECT_EQ(Recibo(proEquiplano, "<r><nrProtocolo>Q</nrProtocolo></r>").Protocolo, "Q");
}

// The situation's values alone, with the same division as in Recibo: the object itself is needed
// to look at Reconhecida.
TInfSit Situacao(TnfseProvedor provedor, const QByteArray& resposta, bool lido = true)
{
    return Lido<TretSitLote>(provedor, resposta, lido).InfSit;
}

QByteArray SituacaoABRASF(const QByteArray& codigos)
{
    // Builds one message for each code in a comma-separated list. The answer itself says situation
    // 4 in all cases, so any other value in a test must have come from the messages. A blank
    // between commas gives a message whose code is blank: "E10, " makes two messages, the second
    // without a usable code.
    QByteArray mensagens;
    for (const QByteArray& codigo : codigos.split(','))
        mensagens += "<MensagemRetorno><Codigo>" + codigo +
                     "</Codigo><Mensagem>m</Mensagem><IdentificacaoRps>"
                     "<Numero>7</Numero><Serie>A</Serie><Tipo>2</Tipo></IdentificacaoRps></MensagemRetorno>";
    return "<ns2:ConsultarSituacaoLoteRpsResposta xmlns:ns2=\"http://www.ginfes.com.br/tipos_v03.xsd\"><ns2:NumeroLote>45</ns2:NumeroLote>"
           "<ns2:Situacao>4</ns2:Situacao><ListaMensagemRetorno>" +
           mensagens + "</ListaMensagemRetorno></ns2:ConsultarSituacaoLoteRpsResposta>";
}

TEST(RetornosNFSe, TheCommonBatchSituationIsDecidedByTheLastCodedMessage)
{
    // Without messages the situation is the one that the answer gives.
    const TInfSit processado = Situacao(proGINFES, "<ConsultarSituacaoLoteRpsResposta><NumeroLote>45</NumeroLote>"
                                                   "<Situacao>4</Situacao></ConsultarSituacaoLoteRpsResposta>");
    EXPECT_EQ(processado.NumeroLote, "45");
    EXPECT_EQ(processado.Situacao, "4");
    EXPECT_TRUE(processado.MsgRetorno.empty());

    // E92 turns the answer's 4 into 2 and E10 turns it into "Erro", and the last code wins:
    // "E92,E10" ends in "Erro" and "E10,E92" in 2. A blank code decides nothing, so " " leaves 4
    // and "E10, " keeps the "Erro" of its first message.
    for (const auto& [codigos, situacao] :
         {std::pair{"E92", "2"}, {"E92,E10", "Erro"}, {"E10,E92", "2"}, {" ", "4"}, {"E10, ", "Erro"}}) {
        const TInfSit sit = Situacao(proWebISS, SituacaoABRASF(codigos));
        EXPECT_EQ(sit.Situacao, situacao) << codigos;
        EXPECT_EQ(sit.MsgRetorno.front().IdentificacaoRps.Numero, "7");
        EXPECT_EQ(sit.MsgRetorno.front().IdentificacaoRps.Tipo, trNFConjugada);
    }

    // A fault counts as a coded message, so the situation is "Erro" although the answer gave none.
    const TInfSit falha = Situacao(proGoverna, kFalha);
    EXPECT_EQ(falha.Situacao, "Erro");
    EXPECT_EQ(falha.NumeroLote, "");
    EXPECT_EQ(Textos(falha.MsgRetorno), (std::vector<QStringList>{{"soap:Server", "Falha & erro", ""}}));

    // Friburgo's situation is read from the root of a batch consult.
    EXPECT_EQ(
        Situacao(proFriburgo, "<ConsultarLoteRpsResposta><Situacao>3</Situacao></ConsultarLoteRpsResposta>").Situacao,
        "3");
    // Both families give false and leave the situation empty, though this very text holds a 4 that
    // the common reading would take.
    EXPECT_EQ(Situacao(proIssDSF, SituacaoABRASF("E1"), false).Situacao, "");
    EXPECT_EQ(Situacao(proNFSeBrasil, SituacaoABRASF("E1"), false).Situacao, "");
}

TEST(RetornosNFSe, EachFamilyGivesItsBatchSituation)
{
    // Errors and alerts stand in separate lists in the answer and are joined into one, errors
    // first. An entry without dsCorrecao gives an empty correction.
    const TInfSit equiplano =
        Situacao(proEquiplano, "<retorno><nrLoteRps>8</nrLoteRps><stLote>3</stLote><mensagemRetorno><listaErros>"
                               "<erro><cdMensagem>1</cdMensagem><dsMensagem>a</dsMensagem><dsCorrecao>c</dsCorrecao>"
                               "</erro><erro><cdMensagem>2</cdMensagem><dsMensagem>b</dsMensagem></erro></listaErros>"
                               "<listaAlertas><alerta><cdMensagem>3</cdMensagem><dsMensagem>d</dsMensagem></alerta>"
                               "</listaAlertas></mensagemRetorno></retorno>");
    EXPECT_EQ(equiplano.NumeroLote, "8");
    EXPECT_EQ(equiplano.Situacao, "3");
    EXPECT_EQ(Textos(equiplano.MsgRetorno),
              (std::vector<QStringList>{{"1", "a", "c"}, {"2", "b", ""}, {"3", "d", ""}}));

    const TInfSit el = Situacao(proEL, "<r><numeroLote>9</numeroLote><situacaoLoteRps>4</situacaoLoteRps>"
                                       "<mensagens>A001 - Aviso</mensagens></r>");
    EXPECT_EQ(el.Situacao, "4");
    EXPECT_EQ(Textos(el.MsgRetorno), (std::vector<QStringList>{{"A001", "Aviso", ""}}));

    // The batch gives no situation of its own, as sit belongs to the notes, and the reader answers
    // "1". Each mot becomes a message that carries the key and the sit of its note; the two notes
    // without reasons add none.
    const TInfSit infisc = Situacao(
        proInfisc, "<confirmaLote><cLote>77</cLote><NFSe><chvAcessoNFSe>K1</chvAcessoNFSe><sit>200</sit><motivos>"
                   "<mot>345 Error: valor</mot><mot>Sem codigo</mot></motivos></NFSe><NFSe><sit>100</sit></NFSe>"
                   "<NFSe><sit>217</sit></NFSe></confirmaLote>");
    EXPECT_EQ(infisc.NumeroLote, "77");
    EXPECT_EQ(infisc.Situacao, "1");
    ASSERT_EQ(infisc.MsgRetorno.size(), 2u);
    // The number before "Error:" becomes the code, but the text keeps the whole line with that
    // number in it. A line without this form gives an empty code.
    EXPECT_EQ(Textos(infisc.MsgRetorno),
              (std::vector<QStringList>{{"345", "345 Error: valor", ""}, {"", "Sem codigo", ""}}));
    EXPECT_EQ(infisc.MsgRetorno[1].chvAcessoNFSe, "K1");
    EXPECT_EQ(infisc.MsgRetorno[1].sit, "200");

    const QByteArray conam = "<Sdt_consultaprotocoloout><Protocolo>P1</Protocolo><PrtXSts>%1</PrtXSts><Id>Arquivo "
                             "Aceito</Id><Messages><Message><Id>9</Id><Description>Falta</Description></Message>"
                             "</Messages></Sdt_consultaprotocoloout>";
    // With status 5 the message "Falta" is dropped although the answer holds it, and with status 3
    // it is kept. The Id under the root goes to Sucesso and that of a message to its code.
    const TInfSit aceito = Situacao(proCONAM, QByteArray(conam).replace("%1", "5"));
    EXPECT_EQ(aceito.NumeroLote, "P1");
    EXPECT_EQ(aceito.Situacao, "5");
    EXPECT_EQ(aceito.Sucesso, "Arquivo Aceito");
    EXPECT_TRUE(aceito.MsgRetorno.empty());
    EXPECT_EQ(Textos(Situacao(proCONAM, QByteArray(conam).replace("%1", "3")).MsgRetorno),
              (std::vector<QStringList>{{"9", "Falta", ""}}));
    // A root that is not this family's leaves the situation empty while the reading still gives
    // true.
    EXPECT_EQ(Situacao(proCONAM, "<outro/>").Situacao, "");

    const QByteArray sp = "<RetornoInformacoesLote>%1<Alerta><Codigo>A</Codigo><Descricao>Aviso</Descricao><ChaveRPS>"
                          "<InscricaoPrestador>1</InscricaoPrestador><SerieRPS>S</SerieRPS><NumeroRPS>5</NumeroRPS>"
                          "</ChaveRPS></Alerta><Erro><Codigo>E</Codigo><Descricao>Erro</Descricao><ChaveNFe><Numero>"
                          "12</Numero><CodigoVerificacao>V</CodigoVerificacao></ChaveNFe></Erro>"
                          "</RetornoInformacoesLote>";
    // SP sends no situation, so it is derived from Sucesso: true gives 4, false gives 2, and
    // without a header it stays empty. The alert and the error are listed even when the batch was
    // accepted.
    const TInfSit spAceito = Situacao(
        proSP, QByteArray(sp).replace("%1", "<Cabecalho><Sucesso>true</Sucesso><InformacoesLote><NumeroLote>3"
                                            "</NumeroLote><CNPJ></CNPJ><CPF>12345678909</CPF><ValorTotalServicos>"
                                            "10.5</ValorTotalServicos></InformacoesLote></Cabecalho>"));
    EXPECT_EQ(spAceito.Situacao, "4");
    // The batch number goes to InformacoesLote alone, and the common field stays empty. The empty
    // CNPJ is passed over and the CPF taken as the sender's number.
    EXPECT_EQ(spAceito.NumeroLote, "");
    EXPECT_EQ(spAceito.InformacoesLote.NumeroLote, "3");
    EXPECT_EQ(spAceito.InformacoesLote.CPFCNPJRemetente, "12345678909");
    EXPECT_EQ(spAceito.InformacoesLote.ValorTotalServico, Currency(10.5));
    ASSERT_EQ(spAceito.MsgRetorno.size(), 2u);
    EXPECT_EQ(spAceito.MsgRetorno[0].ChaveNFeRPS.NumeroRPS, "5");
    EXPECT_EQ(spAceito.MsgRetorno[1].ChaveNFeRPS.CodigoVerificacao, "V");
    EXPECT_EQ(Situacao(proSP, QByteArray(sp).replace("%1", "<Cabecalho><Sucesso>false</Sucesso></Cabecalho>")).Situacao,
              "2");
    const TInfSit semCabecalho = Situacao(proSP, QByteArray(sp).replace("%1", ""));
    EXPECT_EQ(semCabecalho.Situacao, "");
    EXPECT_EQ(semCabecalho.MsgRetorno.size(), 2u);
    // The check is in the helper, which expects the reading to fail; the values that come back are
    // not needed.
    Situacao(proSP, "<Outro/>", false);
}

// In the tests below a valid DataHora is the sign that the cancellation was confirmed. The result
// of the reading is not, since a plain refusal also reads with true.
TInfCanc Cancelamento(TnfseProvedor provedor, const QByteArray& resposta, bool lido = true)
{
    return Lido<TretCancNFSe>(provedor, resposta, lido).InfCanc;
}

TEST(RetornosNFSe, TheCommonCancellationAnswerGivesTheMomentAndTheEchoedRequest)
{
    // The confirmation's identifier is written Id and the request's id, and both spellings must be
    // found. The signature stands after the end of the answer and is still taken as the request's,
    // whose P9 its URI names.
    const TInfCanc confirmado = Cancelamento(
        proWebISS,
        R"(<ns2:CancelarNfseResposta xmlns:ns2="http://www.abrasf.org.br/nfse.xsd"><ns2:Cancelamento><ns2:Confirmacao Id="C1"><ns2:Pedido>)"
        R"(<ns2:InfPedidoCancelamento id="P9"><ns2:IdentificacaoNfse><ns2:Numero>15</ns2:Numero><ns2:Cnpj>1</ns2:Cnpj>)"
        "<ns2:InscricaoMunicipal>2</ns2:InscricaoMunicipal><ns2:CodigoMunicipio>3</ns2:CodigoMunicipio>"
        "</ns2:IdentificacaoNfse><ns2:CodigoCancelamento>1</ns2:CodigoCancelamento></ns2:InfPedidoCancelamento>"
        "</ns2:Pedido><ns2:DataHoraCancelamento>2026-12-28T10:11:12</ns2:DataHoraCancelamento></ns2:Confirmacao>"
        "</ns2:Cancelamento></ns2:CancelarNfseResposta>"
        R"(<Signature><Reference URI="#P9"/><DigestValue>D</DigestValue><SignatureValue>S</SignatureValue></Signature>)");
    EXPECT_EQ(confirmado.DataHora, QDateTime(QDate(2026, 12, 28), QTime(10, 11, 12)));
    EXPECT_EQ(confirmado.Confirmacao, "C1");
    EXPECT_EQ(confirmado.Pedido.InfID.ID, "P9");
    EXPECT_EQ(confirmado.Pedido.IdentificacaoNfse.Numero, "15");
    EXPECT_EQ(confirmado.Pedido.IdentificacaoNfse.CodigoMunicipio, "3");
    EXPECT_EQ(confirmado.Pedido.signature.URI, "#P9");
    EXPECT_EQ(confirmado.Pedido.signature.DigestValue, "D");

    // SimplISS has its own root name and puts the moment in DataHora. Its cancellation code is
    // given as Sucesso, so that field does not always hold true or false.
    const TInfCanc simpliss =
        Cancelamento(proSimplISS, "<CancelarNfseReposta><CodigoCancelamento>2</CodigoCancelamento>"
                                  "<DataHora>2026-12-28T10:00:00</DataHora></CancelarNfseReposta>");
    EXPECT_EQ(simpliss.Sucesso, "2");
    EXPECT_TRUE(simpliss.DataHora.isValid());

    // A refusal, a fault or a page that is no answer leave the moment unset.
    const TInfCanc recusa = Cancelamento(
        proWebISS, "<CancelarNfseResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E79</Codigo><Mensagem>Ja "
                   "cancelada</Mensagem></MensagemRetorno></ListaMensagemRetorno></CancelarNfseResposta>");
    EXPECT_FALSE(recusa.DataHora.isValid());
    EXPECT_EQ(Textos(recusa.MsgRetorno), (std::vector<QStringList>{{"E79", "Ja cancelada", ""}}));
    const TInfCanc falha = Cancelamento(proWebISS, kFalha);
    EXPECT_FALSE(falha.DataHora.isValid());
    EXPECT_EQ(falha.MsgRetorno.size(), 1u);
    EXPECT_FALSE(Cancelamento(proWebISS, "<html><body>Erro 500</body></html>").DataHora.isValid());

    // A moment that is no date fails the reading and must not be replaced by another one, since a
    // valid moment would confirm the cancellation.
    EXPECT_FALSE(
        Cancelamento(proWebISS, "<CancelarNfseResposta><DataHora>ontem</DataHora></CancelarNfseResposta>", false)
            .DataHora.isValid());
    EXPECT_FALSE(Cancelamento(proEL, "<x/>", false).DataHora.isValid());
    EXPECT_FALSE(Cancelamento(proNFSeBrasil, "<x/>", false).DataHora.isValid());
}

TEST(RetornosNFSe, GINFESConfirmsByItsSuccessInAnyCase)
{
    const QByteArray resposta = "<CancelarNfseResposta><Sucesso>%1</Sucesso><DataHora>2026-12-28T09:00:00</DataHora>"
                                "<MensagemRetorno><Codigo>A1</Codigo><Mensagem>%2</Mensagem></MensagemRetorno>"
                                "</CancelarNfseResposta>";
    // Accepted, the message goes to MsgCanc and the list of messages stays empty. Sucesso keeps
    // the letters as received, "True", so a caller that compares it must ignore case.
    const TInfCanc aceito = Cancelamento(
        proGINFES, QByteArray(resposta).replace("%1", "True").replace("%2", "NFS-e CANCELADA com Sucesso"));
    EXPECT_TRUE(aceito.DataHora.isValid());
    EXPECT_EQ(aceito.Sucesso, "True");
    EXPECT_EQ(aceito.MsgCanc, "NFS-e CANCELADA com Sucesso");
    EXPECT_TRUE(aceito.MsgRetorno.empty());

    // The refused answer still carries a DataHora, which must not come through. Sucesso is then
    // empty and not "false", and the message goes to the common list.
    const TInfCanc recusado = Cancelamento(proGINFES, QByteArray(resposta).replace("%1", "false").replace("%2", "Nao"));
    EXPECT_FALSE(recusado.DataHora.isValid());
    EXPECT_EQ(recusado.Sucesso, "");
    EXPECT_EQ(Textos(recusado.MsgRetorno), (std::vector<QStringList>{{"A1", "Nao", ""}}));
}

TEST(RetornosNFSe, TheFamiliesWithoutATimeOfTheirOwnConfirmOnlyWhatTheyAccept)
{
    const QByteArray conam = "<Sdt_retornocancelanfe><Retorno>%1</Retorno><Messages><Message><Id>1</Id><Description>"
                             "Nota inexistente</Description></Message></Messages></Sdt_retornocancelanfe>";
    // The answer holds no moment, so the reader sets one itself when Retorno accepts, and the test
    // can check just its validity. "FALSE" refuses like "false", and the message is listed in the
    // accepted case too. The first pair names its type, and the braces after it take the same one.
    for (const auto& [retorno, confirmado] : {std::pair{"true", true}, {"false", false}, {"FALSE", false}}) {
        const TInfCanc canc = Cancelamento(proCONAM, QByteArray(conam).replace("%1", retorno));
        EXPECT_EQ(canc.DataHora.isValid(), confirmado) << retorno;
        EXPECT_EQ(canc.MsgRetorno.size(), 1u);
    }

    const QByteArray dsf = "<RetornoCancelamentoNFSe><Cabecalho><Sucesso>%1</Sucesso></Cabecalho>%2<Alertas><Alerta>"
                           "<Codigo>A</Codigo><Descricao>a</Descricao></Alerta></Alertas><Erros><Erro><Codigo>E"
                           "</Codigo><Descricao>e</Descricao></Erro></Erros></RetornoCancelamentoNFSe>";
    const QByteArray notas =
        "<NotasCanceladas><Nota><NumeroNota>1</NumeroNota><CodigoVerificacao>V1</CodigoVerificacao>"
        "</Nota><Nota><NumeroNota>2</NumeroNota></Nota></NotasCanceladas>";
    // DSF confirms when two things hold together: Sucesso is true and the answer lists cancelled
    // notes. The next two cases take one of them away and must leave the moment unset. Alerts and
    // errors do not undo the confirmation.
    const TInfCanc dsfAceito = Cancelamento(proIssDSF, QByteArray(dsf).replace("%1", "true").replace("%2", notas));
    EXPECT_TRUE(dsfAceito.DataHora.isValid());
    ASSERT_EQ(dsfAceito.NotasCanceladas.size(), 2u);
    EXPECT_EQ(dsfAceito.NotasCanceladas[0].CodigoVerficacao, "V1");
    EXPECT_EQ(dsfAceito.NotasCanceladas[1].NumeroNota, "2");
    EXPECT_EQ(Textos(dsfAceito.MsgRetorno), (std::vector<QStringList>{{"A", "a", ""}, {"E", "e", ""}}));
    EXPECT_FALSE(Cancelamento(proIssDSF, QByteArray(dsf).replace("%1", "true").replace("%2", "")).DataHora.isValid());
    EXPECT_FALSE(
        Cancelamento(proIssDSF, QByteArray(dsf).replace("%1", "false").replace("%2", notas)).DataHora.isValid());
    // As with SP's situation, the helper's own check of a failed reading is the whole test.
    Cancelamento(proIssDSF, "<Outro/>", false);

    // Egoverne reports an error flag, so the value is turned round: Erro false gives Sucesso
    // "true".
    const TInfCanc egoverne = Cancelamento(proEgoverneISS, "<CancelarResponse><Erro>false</Erro></CancelarResponse>");
    EXPECT_EQ(egoverne.Sucesso, "true");
    EXPECT_TRUE(egoverne.DataHora.isValid());
    EXPECT_TRUE(egoverne.MsgRetorno.empty());
    // The message comes without a code and gets the fixed code "Erro". In a cancellation it also
    // makes the reading fail, while the same message in a note list, further down, reads with
    // true.
    const TInfCanc egoverneRecusa = Cancelamento(
        proEgoverneISS, "<CancelarResponse><MensagemErro>Nota paga</MensagemErro></CancelarResponse>", false);
    EXPECT_FALSE(egoverneRecusa.DataHora.isValid());
    EXPECT_EQ(Textos(egoverneRecusa.MsgRetorno), (std::vector<QStringList>{{"Erro", "Nota paga", ""}}));

    const QByteArray sp =
        "<RetornoCancelamentoNFe><Cabecalho><Sucesso>%1</Sucesso></Cabecalho></RetornoCancelamentoNFe>";
    EXPECT_TRUE(Cancelamento(proSP, QByteArray(sp).replace("%1", "true")).DataHora.isValid());
    EXPECT_FALSE(Cancelamento(proSP, QByteArray(sp).replace("%1", "false")).DataHora.isValid());

    // The flag is F in both items, and the "OK!" among the texts confirms the cancellation all the
    // same. That text is not kept as a message but the others are, so a confirmed cancellation can
    // still bring messages. Without an "OK!", in the case below, the flag F leaves it unconfirmed.
    const TInfCanc governa = Cancelamento(
        proGoverna, "<RetornoLoteCancelamento><InfRetNotCan><FlgRet>F</FlgRet><DesOco>OK!</DesOco><DesOco>Nota ja "
                    "cancelada</DesOco></InfRetNotCan><InfRetNotCan><FlgRet>F</FlgRet><DesOco>Chave invalida</DesOco>"
                    "</InfRetNotCan></RetornoLoteCancelamento>");
    EXPECT_TRUE(governa.DataHora.isValid());
    EXPECT_EQ(Textos(governa.MsgRetorno),
              (std::vector<QStringList>{{"", "Nota ja cancelada", ""}, {"", "Chave invalida", ""}}));
    EXPECT_FALSE(Cancelamento(proGoverna, "<RetornoLoteCancelamento><InfRetNotCan><FlgRet>F</FlgRet><DesOco>Erro"
                                          "</DesOco></InfRetNotCan></RetornoLoteCancelamento>")
                     .DataHora.isValid());

    // With sit 100 the moment is the answer's own dhRecbto, and the note's access key is given as
    // its number.
    const TInfCanc infisc = Cancelamento(proInfisc, "<resCancelaNFSe><sit>100</sit><CNPJ>123</CNPJ><chvAcessoNFS-e>K"
                                                    "</chvAcessoNFS-e><dhRecbto>2026-12-28T08:00:00</dhRecbto>"
                                                    "</resCancelaNFSe>");
    EXPECT_TRUE(infisc.DataHora.isValid());
    EXPECT_EQ(infisc.Pedido.IdentificacaoNfse.Numero, "K");
    // With sit 200 the text is put together from the reason, the CNPJ and the date just as it was
    // written. The date "hoje" is copied and not parsed, so it does not fail the reading, and the
    // number before "Error:" becomes the code.
    const TInfCanc infiscRecusa = Cancelamento(
        proInfisc, "<resCancelaNFSe><sit>200</sit><mot>12 Error: prazo</mot><CNPJ>123</CNPJ><dhRecbto>hoje</dhRecbto>"
                   "</resCancelaNFSe>");
    EXPECT_FALSE(infiscRecusa.DataHora.isValid());
    EXPECT_EQ(Textos(infiscRecusa.MsgRetorno),
              (std::vector<QStringList>{{"12", "12 Error: prazo CNPJ 123 DATA hoje", ""}}));

    const TInfCanc equiplano = Cancelamento(
        proEquiplano, "<r><dtCancelamento>2026-12-28T07:00:00</dtCancelamento><Sucesso>true</Sucesso></r>");
    EXPECT_EQ(equiplano.DataHora, QDateTime(QDate(2026, 12, 28), QTime(7, 0)));
}

/// The CompNfse of the hand-written ABRASF note, numbered `numero`.
QByteArray CompNfse(const QByteArray& numero)
{
    // The 11 is the length of the closing tag, so that the cut ends just after it. The number is
    // replaced wherever it occurs in the piece; the file must hold it, or two notes made here
    // would not differ.
    const QByteArray nota = test::Nota("abrasf_v1.xml");
    const qsizetype inicio = nota.indexOf("<CompNfse>"), fim = nota.indexOf("</CompNfse>") + 11;
    return nota.mid(inicio, fim - inicio).replace("2026000042", numero);
}

TEST(RetornosNFSe, TheNFSeListGivesEachNoteItsOwnTextAndTheAnswersValues)
{
    // Two notes in one answer, with messages after them and a fault after the root, show that the
    // reading of one part does not stop the others.
    const QByteArray resposta =
        R"(<ns2:ConsultarLoteRpsResposta xmlns:ns2="http://www.ginfes.com.br/tipos_v03.xsd"><ns2:Situacao>4</ns2:Situacao><ListaNfse>)" +
        CompNfse("101") + CompNfse("103") +
        "</ListaNfse><ListaMensagemRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>Aviso</Mensagem>"
        "</MensagemRetorno></ListaMensagemRetorno></ns2:ConsultarLoteRpsResposta>" +
        kFalha;
    TRetornoNFSe retorno = Lido<TRetornoNFSe>(proGINFES, resposta, true);
    // The answer names no protocol, which gives "0" here, while the empty answer at the end of
    // this test gives an empty text. The notes take over the answer's values, so theirs are "0"
    // too.
    EXPECT_EQ(retorno.Protocolo, "0");
    EXPECT_EQ(retorno.Situacao, "4");
    ASSERT_EQ(retorno.ListaNFSe.CompNFSe.size(), 2u);
    const TNFSe& primeira = retorno.ListaNFSe.CompNFSe[0].NFSe;
    EXPECT_EQ(primeira.Numero, "101");
    EXPECT_EQ(retorno.ListaNFSe.CompNFSe[1].NFSe.Numero, "103");
    // The text kept for a note begins at its Nfse, without the CompNfse around it, and must not
    // run on into the next note, which would put the number 103 in the text of note 101.
    EXPECT_TRUE(primeira.XML.trimmed().startsWith("<Nfse>")) << primeira.XML.left(40).constData();
    EXPECT_FALSE(primeira.XML.contains("103"));
    EXPECT_EQ(primeira.NumeroLote, "0");
    EXPECT_EQ(primeira.Protocolo, "0");
    EXPECT_FALSE(retorno.ListaNFSe.CompNFSe[0].SemNota);
    EXPECT_EQ(Textos(retorno.ListaNFSe.MsgRetorno),
              (std::vector<QStringList>{{"A1", "Aviso", ""}, {"soap:Server", "Falha & erro", ""}}));

    // An empty answer reads with true and gives no item, so success has to be judged by the notes.
    const TRetornoNFSe vazio = Lido<TRetornoNFSe>(proWebISS, "", true);
    EXPECT_TRUE(vazio.ListaNFSe.CompNFSe.empty());
    EXPECT_EQ(vazio.Protocolo, "");
    EXPECT_EQ(vazio.Situacao, "");
}

TEST(RetornosNFSe, AnItemWithoutANoteConfirmsNothing)
{
    // Governa's answer names no note: its one item only carries the day, and a refusal or a fault is no success.
    const TRetornoNFSe aceito = Lido<TRetornoNFSe>(
        proGoverna, QByteArray("<tcRetornoConsulta><tsDesOco>RPS já Importado</tsDesOco></tcRetornoConsulta>"), true);
    // An RPS that was imported before counts as success, so its line makes an item and no message.
    ASSERT_EQ(aceito.ListaNFSe.CompNFSe.size(), 1u);
    EXPECT_TRUE(aceito.ListaNFSe.CompNFSe[0].SemNota);
    EXPECT_EQ(aceito.ListaNFSe.CompNFSe[0].NFSe.dhRecebimento, QDate::currentDate().startOfDay());
    EXPECT_TRUE(aceito.ListaNFSe.MsgRetorno.empty());
    const TRetornoNFSe recusado = Lido<TRetornoNFSe>(
        proGoverna, "<tcRetornoConsulta><tsDesOco>Chave de acesso invalida</tsDesOco></tcRetornoConsulta>", false);
    // Any other text is a refusal: the reading fails and the text is listed without a code. A
    // fault fails in the same way.
    EXPECT_EQ(Textos(recusado.ListaNFSe.MsgRetorno), (std::vector<QStringList>{{"", "Chave de acesso invalida", ""}}));
    Lido<TRetornoNFSe>(proGoverna, kFalha, false);
    const TRetornoNFSe canceladas = Lido<TRetornoNFSe>(
        proGoverna,
        "<r><tcInfRetConsultaNotCan><tsSitCan>N</tsSitCan></tcInfRetConsultaNotCan><tcInfRetConsultaNotCan>"
        "<tsSitCan>S</tsSitCan><tsDatCan>01/12/2026</tsDatCan></tcInfRetConsultaNotCan></r>",
        true);
    // The item with N gives one message. The item with S gives two, the second with the date as it
    // was written, so three messages stand for two items.
    EXPECT_EQ(Textos(canceladas.ListaNFSe.MsgRetorno),
              (std::vector<QStringList>{{"", QString::fromUtf8("Nota não cancelada!"), ""},
                                        {"", "Nota cancelada!", ""},
                                        {"", "Data de Cancelamento: 01/12/2026", ""}}));

    // Tecnos without a protocol: the item passes on the answer's values and the reading fails.
    const TRetornoNFSe tecnos = Lido<TRetornoNFSe>(
        ProTecnos,
        "<GerarNfseResposta><NumeroLote>5</NumeroLote><DataRecebimento>2026-12-28T10:00:00</DataRecebimento>"
        "</GerarNfseResposta>",
        false);
    ASSERT_EQ(tecnos.ListaNFSe.CompNFSe.size(), 1u);
    EXPECT_TRUE(tecnos.ListaNFSe.CompNFSe[0].SemNota);
    EXPECT_EQ(tecnos.ListaNFSe.CompNFSe[0].NFSe.Protocolo, "0");
    // The moment reaches the item although the reading failed for want of a protocol.
    EXPECT_EQ(tecnos.ListaNFSe.CompNFSe[0].NFSe.dhRecebimento, QDateTime(QDate(2026, 12, 28), QTime(10, 0)));
}

TEST(RetornosNFSe, EachFamilysListMessagesKeepTheirOwnKeys)
{
    // Both errors hold a ChaveRPS of their own. Each must be read from inside its error, or the
    // second message would carry the RPS 7 of the first.
    const TRetornoNFSe dsf = Lido<TRetornoNFSe>(
        proIssDSF,
        "<RetornoConsultaLote><Erros><Erro><Codigo>1</Codigo><Descricao>a</Descricao><ChaveRPS><NumeroRPS>7"
        "</NumeroRPS></ChaveRPS></Erro><Erro><Codigo>2</Codigo><Descricao>b</Descricao><ChaveRPS><NumeroRPS>"
        "8</NumeroRPS></ChaveRPS></Erro></Erros></RetornoConsultaLote>",
        true);
    ASSERT_EQ(dsf.ListaNFSe.MsgRetorno.size(), 2u);
    EXPECT_EQ(dsf.ListaNFSe.MsgRetorno[0].ChaveNFeRPS.NumeroRPS, "7");
    EXPECT_EQ(dsf.ListaNFSe.MsgRetorno[1].ChaveNFeRPS.NumeroRPS, "8");

    const TRetornoNFSe egoverne =
        Lido<TRetornoNFSe>(proEgoverneISS,
                           "<EmitirResponse><Erro>false</Erro><Autenticador>AU</Autenticador><Link>L</Link><Numero>9"
                           "</Numero></EmitirResponse>",
                           true);
    ASSERT_EQ(egoverne.ListaNFSe.CompNFSe.size(), 1u);
    EXPECT_EQ(egoverne.ListaNFSe.CompNFSe[0].NFSe.Autenticador, "AU");
    EXPECT_EQ(egoverne.ListaNFSe.CompNFSe[0].NFSe.Numero, "9");
    // A note list with an error message reads with true, so the message has to be looked at and
    // not just the result.
    EXPECT_EQ(Textos(Lido<TRetornoNFSe>(proEgoverneISS,
                                        "<EmitirResponse><MensagemErro>x</MensagemErro></EmitirResponse>", true)
                         .ListaNFSe.MsgRetorno),
              (std::vector<QStringList>{{"Erro", "x", ""}}));

    // Sucesso false does not fail the reading either: it is handed on as text, and the error keeps
    // the key of the note that it names.
    const TRetornoNFSe sp = Lido<TRetornoNFSe>(
        proSP,
        "<RetornoConsulta><Cabecalho><Sucesso>false</Sucesso></Cabecalho><Erro><Codigo>E</Codigo><Descricao>d"
        "</Descricao><ChaveNFe><Numero>5</Numero></ChaveNFe></Erro></RetornoConsulta>",
        true);
    EXPECT_EQ(sp.ListaNFSe.Sucesso, "false");
    ASSERT_EQ(sp.ListaNFSe.MsgRetorno.size(), 1u);
    EXPECT_EQ(sp.ListaNFSe.MsgRetorno[0].ChaveNFeRPS.Numero, "5");

    EXPECT_EQ(Textos(Lido<TRetornoNFSe>(proCONAM,
                                        "<Sdt_consultanotasprotocoloout><Messages><Message><Id>1</Id><Description>x"
                                        "</Description></Message></Messages></Sdt_consultanotasprotocoloout>",
                                        true)
                         .ListaNFSe.MsgRetorno),
              (std::vector<QStringList>{{"1", "x", ""}}));
    // The message is found although it stands directly under the root, without the list that
    // usually holds it.
    EXPECT_EQ(Lido<TRetornoNFSe>(proSpeedGov,
                                 "<r><MensagemRetorno><Codigo>S</Codigo><Mensagem>m</Mensagem></MensagemRetorno></r>",
                                 true)
                  .ListaNFSe.MsgRetorno.size(),
              1u);
}

// A document with a known group inside a root of no answer is not the provider's answer: no family reads its notes,
// and so none can be confirmed from it. The same notes under the family's own root are read, which shows that the
// root alone decides.
TEST(RetornosNFSe, AListInsideAnUnknownRootGivesNoNoteForAnyFamily)
{
    // Where raiz is empty the file already has the family's root, which the test renames.
    // Otherwise the root is put around the note, and with emLista a ListaNfse goes between the
    // two.
    const struct {
        TnfseProvedor provedor;
        const char* nota;     ///< the family's hand-written answer or note, in folder notas/
        QByteArray raiz;      ///< the root that the family answers the note in; empty where the file has it already
        bool emLista = false; ///< the root holds the note in a ListaNfse
    } familias[] = {
        {proGINFES, "abrasf_v1.xml", ""},
        {proWebISS, "abrasf_v1.xml", ""},
        {proFiorilli, "abrasf_v2.xml", "ConsultarLoteRpsResposta", true},
        {proBethav2, "abrasf_v2.xml", "ConsultarNfseRpsResposta", true},
        {proABRASFv2, "abrasf_v2.xml", "GerarNfseResposta", true},
        {proAgili, "agili.xml", ""},
        {proCONAM, "conam.xml", ""},
        {proEquiplano, "equiplano.xml", "esConsultarLoteRpsResposta"},
        {proGoverna, "governa.xml", ""},
        {proInfisc, "infisc_v10.xml", "resPedidoLoteNFSe"},
        {proInfiscv11, "infisc_v11.xml", "resPedidoLoteNFSe"},
        {proIssDSF, "issdsf.xml", "RetornoConsultaLote"},
        {proSP, "sp.xml", ""},
    };
    for (const auto& familia : familias) {
        SCOPED_TRACE(test::NomeDe(familia.provedor));
        QByteArray nota = test::Nota(familia.nota);
        // The XML declaration may not stand inside another root, so it is cut off first. Each file
        // must have one: without it the search gives -1 and the cut would take the first character
        // of the note.
        nota = nota.mid(nota.indexOf("?>") + 2).trimmed();
        if (familia.emLista)
            nota = "<ListaNfse>" + nota + "</ListaNfse>";
        // The result of LerXml is left out on purpose, because it differs by family for an unknown
        // root. Reconhecida and the items are what all of them share.
        const auto ler = [&](const QByteArray& resposta) {
            TRetornoNFSe retorno;
            retorno.Provedor = familia.provedor;
            retorno.Leitor.DefinirArquivo(resposta);
            retorno.LerXml();
            return retorno;
        };
        // The unknown root stands in place of the family's, or around the file's own.
        QByteArray conhecida = nota, desconhecida;
        if (familia.raiz.isEmpty()) {
            // The root's name is the text from after its "<" to the first blank or the ">". The
            // rest of the opening tag is kept, so its attributes and namespaces stay as they were
            // and the name is the one thing that changes; the closing tag is renamed to match.
            const QByteArray raiz = nota.mid(1, nota.indexOf('>') - 1).split(' ')[0];
            desconhecida = "<RespostaDesconhecida" + nota.mid(raiz.size() + 1);
            desconhecida.replace("</" + raiz + ">", "</RespostaDesconhecida>");
        } else {
            conhecida = "<" + familia.raiz + ">" + nota + "</" + familia.raiz + ">";
            desconhecida = "<RespostaDesconhecida>" + nota + "</RespostaDesconhecida>";
        }
        const TRetornoNFSe lida = ler(conhecida);
        // The known root must give at least one real note with a number. Otherwise an empty list
        // under the unknown root would prove nothing.
        EXPECT_TRUE(std::ranges::any_of(lida.ListaNFSe.CompNFSe, [](const TLerListaNFSeItem& item) {
            return !item.SemNota && !item.NFSe.Numero.isEmpty();
        }));
        const TRetornoNFSe recusada = ler(desconhecida);
        EXPECT_FALSE(recusada.Reconhecida);
        EXPECT_TRUE(recusada.ListaNFSe.CompNFSe.empty()) << desconhecida.left(200).constData();
    }
}

// The same for the other answers: a receipt, a situation or a cancellation inside an unknown root is none, while the
// wrappers of a SOAP result carry one.
TEST(RetornosNFSe, AnAnswerInsideAnUnknownRootIsNoneOfItsService)
{
    const auto desconhecida = [](const QByteArray& resposta) {
        return "<RespostaDesconhecida>" + resposta + "</RespostaDesconhecida>";
    };
    // Wraps an answer as a SOAP service does, in elements whose names end in Response and Result.
    // The header comes before the body and must be passed over, or its Outro would be taken for
    // the answer's root.
    const auto envolvida = [](const QByteArray& resposta) {
        return "<Envelope><Header><Outro/></Header><Body><ServicoResponse><ServicoResult>" + resposta +
               "</ServicoResult></ServicoResponse></Body></Envelope>";
    };
    const QByteArray recibo = "<EnviarLoteRpsResposta><NumeroLote>45</NumeroLote><Protocolo>PR-9</Protocolo>"
                              "</EnviarLoteRpsResposta>";
    EXPECT_EQ(Recibo(proGINFES, envolvida(recibo)).Protocolo, "PR-9");
    // An answer may also come as loose elements without a root, and its values are then read. The
    // same protocol inside an unknown root, in the loop below, is refused.
    EXPECT_EQ(Recibo(proGINFES, "<NumeroLote>45</NumeroLote><Protocolo>PR-9</Protocolo>").Protocolo, "PR-9");
    for (const QByteArray& fora : {desconhecida(recibo), desconhecida("<Protocolo>PR-9</Protocolo>")}) {
        // The common reading gives true for an answer that it did not recognise. A caller that
        // looks just at the result would miss this; Reconhecida and the empty protocol show it.
        const TretEnvLote lido = Lido<TretEnvLote>(proGINFES, fora, true);
        EXPECT_FALSE(lido.Reconhecida);
        EXPECT_EQ(lido.InfRec.Protocolo, "");
    }
    const QByteArray reciboSP = "<RetornoEnvioLoteRPS><Cabecalho><Sucesso>true</Sucesso><InformacoesLote>"
                                "<NumeroLote>8</NumeroLote></InformacoesLote></Cabecalho></RetornoEnvioLoteRPS>";
    EXPECT_EQ(Recibo(proSP, reciboSP).NumeroLote, "8");
    // SP's reading gives false in the same case, so the result differs by family while Reconhecida
    // is false for both.
    EXPECT_FALSE(Lido<TretEnvLote>(proSP, desconhecida(reciboSP), false).Reconhecida);

    const QByteArray situacao = "<ConsultarSituacaoLoteRpsResposta><NumeroLote>45</NumeroLote><Situacao>4</Situacao>"
                                "</ConsultarSituacaoLoteRpsResposta>";
    EXPECT_EQ(Situacao(proGINFES, envolvida(situacao)).Situacao, "4");
    const TretSitLote situacaoFora = Lido<TretSitLote>(proGINFES, desconhecida(situacao), true);
    EXPECT_FALSE(situacaoFora.Reconhecida);
    EXPECT_EQ(situacaoFora.InfSit.Situacao, "");

    const QByteArray cancelamento = "<CancelarNfseResposta><Cancelamento><Confirmacao><DataHoraCancelamento>"
                                    "2026-12-28T10:11:12</DataHoraCancelamento></Confirmacao></Cancelamento>"
                                    "</CancelarNfseResposta>";
    EXPECT_TRUE(Cancelamento(proWebISS, envolvida(cancelamento)).DataHora.isValid());
    // No moment is given, although one stands inside the unknown root: the cancellation must not
    // count as confirmed.
    EXPECT_FALSE(Lido<TretCancNFSe>(proWebISS, desconhecida(cancelamento), true).InfCanc.DataHora.isValid());
}

/// Why the reader `Retorno` of `provedor` refused `resposta`, its answer to a request whose service's wrappers stood in
/// `nameSpaces`; empty when it was read.
template <class Retorno>
QString RecusaDe(TnfseProvedor provedor, const QByteArray& resposta, const QByteArrayList& nameSpaces = {})
{
    // The namespaces must be in place before LerXml, which judges the root by them. Its result is
    // not used, as the text in Recusa tells both whether the answer was refused and why.
    Retorno retorno;
    retorno.Provedor = provedor;
    retorno.NameSpaces = nameSpaces;
    retorno.Leitor.DefinirArquivo(resposta);
    retorno.LerXml();
    return retorno.Recusa;
}

TEST(RetornosNFSe, EveryKindOfAnswerWhoseRootIsInAnotherNamespaceIsRefusedAtItsRoot)
{
    using testing::AllOf;
    // Families whose answers are in no namespace, each with an answer of a kind that the hostile tables of consults
    // and receipts do not take: the root in another namespace, by default or under a prefix, is refused where it
    // stands; in the settings' or the service's namespace, which its wrappers pass on, it is read.
    using Leitura = QString (*)(TnfseProvedor, const QByteArray&, const QByteArrayList&);
    // Pointers to the instances of RecusaDe let readers of different types share one table. A
    // default argument is not kept through a function pointer, so the calls below always pass the
    // list of namespaces, even an empty one.
    const struct {
        TnfseProvedor provedor;
        Leitura ler;
        QByteArray raiz, corpo;
    } casos[] = {
        {proEquiplano, RecusaDe<TretSitLote>, "esConsultarSituacaoLoteRpsResposta",
         "<nrLoteRps>15</nrLoteRps><stLote>4</stLote>"},
        {proEL, RecusaDe<TretSitLote>, "retornoConsultaSituacao", "<numeroLote>15</numeroLote>"},
        {proEgoverneISS, RecusaDe<TretCancNFSe>, "CancelarResponse", "<Erro>false</Erro>"},
        {proCONAM, RecusaDe<TretCancNFSe>, "Sdt_retornocancelanfe", "<Retorno>true</Retorno>"},
        {proGoverna, RecusaDe<TretCancNFSe>, "tcRetornoLoteCancelamento",
         "<tcInfRetNotCan><tsFlgRet>V</tsFlgRet></tcInfRetNotCan>"},
        {proFriburgo, RecusaDe<TretSubsNFSe>, "SubstituirNfseResposta", "<RetSubstituicao/>"},
        {proEL, RecusaDe<TretAbrirSessao>, "autenticarContribuinteResponse", "<return>a1b2</return>"},
    };
    constexpr char kOutro[] = "http://outro.example.invalid/nfse", kServico[] = "http://ws.example.invalid/";
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.raiz.toStdString());
        // Puts the case's body between the given tags, so the cases below differ in nothing but
        // the root and what is around it.
        const auto sob = [&](const QByteArray& abertura, const QByteArray& fecho) {
            return abertura + caso.corpo + fecho;
        };
        const QByteArray raiz = caso.raiz;
        EXPECT_EQ(caso.ler(caso.provedor, sob("<" + raiz + ">", "</" + raiz + ">"), {}), "");
        // What a SOAP header carries is the envelope's, in whatever namespace.
        EXPECT_EQ(caso.ler(caso.provedor,
                           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Header><h:Cabecalho "
                           "xmlns:h=\"" +
                               QByteArray(kOutro) + "\"><h:Versao>1</h:Versao></h:Cabecalho></s:Header><s:Body>" +
                               sob("<" + raiz + ">", "</" + raiz + ">") + "</s:Body></s:Envelope>",
                           {}),
                  "");
        // The root declares the service's namespace, which is in the list, and so it is read.
        EXPECT_EQ(
            caso.ler(caso.provedor, sob("<" + raiz + " xmlns=\"" + kServico + "\">", "</" + raiz + ">"), {kServico}),
            "");
        // Here the root declares nothing and inherits the service's namespace from the wrapper's
        // default declaration. It must be read as well, since a service that wraps its answer in
        // this way did not name another namespace for it.
        EXPECT_EQ(caso.ler(caso.provedor,
                           "<r:Resposta xmlns:r=\"" + QByteArray(kServico) + "\"><r:return xmlns=\"" + kServico +
                               "\">" + sob("<" + raiz + ">", "</" + raiz + ">") + "</r:return></r:Resposta>",
                           {kServico}),
                  "");
        // The refusal names the element without its prefix, so one expected text serves both cases
        // below.
        const QString esperado =
            QString("o elemento <%1> está no namespace \"%2\"").arg(QString::fromUtf8(raiz), kOutro);
        EXPECT_THAT(caso.ler(caso.provedor, sob("<" + raiz + " xmlns=\"" + kOutro + "\">", "</" + raiz + ">"), {}),
                    AllOf(velvora::test::Contem("na linha 1, coluna "), velvora::test::Contem(esperado)));
        // The namespace is bound to a prefix this time, and the list is not empty: knowing the
        // service's namespace must not let another one through.
        EXPECT_THAT(caso.ler(caso.provedor, sob("<o:" + raiz + " xmlns:o=\"" + kOutro + "\">", "</o:" + raiz + ">"),
                             {kServico}),
                    AllOf(velvora::test::Contem("na linha 1, coluna "), velvora::test::Contem(esperado)));
    }
}

TEST(RetornosNFSe, GovernasFieldGivenTwiceIsRefusedUnderTheNameThatTheAnswerWrote)
{
    using testing::AllOf;
    // The two flags contradict each other, F and then V, and taking the last would confirm the
    // cancellation. The refusal quotes tsFlgRet in full, although the reader also takes the field
    // as FlgRet, so that the name can be found in the answer as it was received.
    const QString recusa = RecusaDe<TretCancNFSe>(
        proGoverna, "<tcRetornoLoteCancelamento><tcInfRetNotCan><tsFlgRet>F</tsFlgRet><tsFlgRet>V</tsFlgRet>"
                    "</tcInfRetNotCan></tcRetornoLoteCancelamento>");
    EXPECT_THAT(recusa, AllOf(velvora::test::Contem("na linha 1, coluna "),
                              velvora::test::Contem("o elemento <tsFlgRet> aparece outra vez")));
    // The names without their letters are Governa's too, and read alike.
    EXPECT_TRUE(Cancelamento(proGoverna, "<RetornoLoteCancelamento><InfRetNotCan><FlgRet>V</FlgRet></InfRetNotCan>"
                                         "</RetornoLoteCancelamento>")
                    .DataHora.isValid());
}

} // namespace
} // namespace velvora::nfse
