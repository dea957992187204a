/*
 * Sends batches of notes through the component to a scripted server and checks what becomes of the
 * notes, the saved files and the component's status. A test queues the server's answers in the
 * order in which the calls will use them, then sends, then looks at the requests, files and notes
 * left behind. The component, its settings, the clock and the folder come from the fixture, so a
 * test that sends several times carries its notes and settings from one sending to the next.
 */
#include "sefaz.h"

#include "dfe/nfe/danfe.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using Autorizacao = TesteComSefaz;

// Two items that need different tax groups in one note. Totalizar comes last because the note's
// totals have to follow the item values changed here.
TNFe NotaComSTECombustivel()
{
    TNFe nota = NotaDeExemplo(2);
    TICMS& icms = nota.Det[0].Imposto.ICMS;
    icms.CST = cst10;
    icms.vBCST = 14;
    icms.pICMSST = 18;
    icms.vICMSST = Currency(0.72);
    nota.Det[1].Prod.CFOP = "5656";
    nota.Det[1].Prod.comb = {.cProdANP = 320102001, .UFcons = "SP"};
    // Assigning a whole new ICMS resets every field not named, so no base, rate or value of the
    // example's item stays beside CST 60.
    nota.Det[1].Imposto.ICMS = {.CST = cst60};
    Totalizar(nota);
    return nota;
}

TEST_F(Autorizacao, ANoteIsAuthorisedCorrectedAndCancelled)
{
    std::vector<TStatusVEVaNFe> estados;
    componente.OnStatusChange = [&] { estados.push_back(componente.Status()); };
    conf.WebServices.AguardarConsultaRet = 15s;
    NotaFiscal& nota = Adicionar(NotaComSTECombustivel());
    const QString chave = nota.NumID();

    // Three answers for one sending: the lot is received, the first query of the receipt gets 105
    // and is repeated, and the second brings the protocol.
    ReceberLote();
    Responder("nfeRetAutorizacaoResult", Retorno("retConsReciNFe", 105));
    ProcessarLote({100});
    ASSERT_TRUE(componente.Enviar(7));
    EXPECT_THAT(estados, ElementsAre(stNFeRecepcao, stIdle, stNFeRetRecepcao, stIdle));
    // The 15 s set above are waited once, and the query repeated after the 105 adds 1 s.
    EXPECT_EQ(relogio.dormido, 16s);
    EXPECT_EQ(nota.NFe.procNFe.nProt, kProtocolo);
    EXPECT_EQ(nota.Msg(), "Uso <100> & tal");
    EXPECT_THAT(sefaz.Pedidos()[0].Corpo, Contem("<cUF>35</cUF><versaoDados>3.10</versaoDados>"));
    EXPECT_TRUE(XmllintAceita(Salvo("7-env-lot.xml"), Schema("enviNFe_v3.10")));
    EXPECT_TRUE(XmllintAceita(Salvo(kRecibo + QString("-ped-rec.xml")), Schema("consReciNFe_v3.10")));
    const QByteArray autorizada = Salvo(chave + "-nfe.xml");
    EXPECT_THAT(autorizada, AllOf(Contem("<nfeProc "), Contem("<ICMS10>"), Contem("<comb>"),
                                  Contem(ProtNFe(chave, 100, nota.NFe.signature.DigestValue))));

    // The letter is given neither key nor sequence; the name of its proof below shows that it
    // takes the note's key and the sequence 01.
    CartaDeCorrecao& carta = componente.CartaCorrecao.CCe.Evento.emplace_back();
    carta.dhEvento = relogio.Agora();
    carta.detEvento.xCorrecao = "Onde se lê <Rua A & B>, leia-se Rua C";
    ResponderEventos(RetEvento(chave, 135, "110110"));
    ASSERT_TRUE(componente.EnviarCartaCorrecao(8));
    EXPECT_TRUE(XmllintAceita(Salvo("8-ped-eve.xml"), Schema("envCCe_v1.00")));
    const QByteArray correcao = Salvo("110110" + chave + "01-procEventoNFe.xml");
    EXPECT_TRUE(XmllintAceita(correcao, Schema("procCCeNFe_v1.00")));
    EXPECT_EQ(kDeclaracaoUtf8 + componente.EventoNFe.Evento[0].RetInfEvento.XML, correcao);
    EXPECT_FALSE(UltimoPedido().contains("<?xml"));

    // Cancelamento consults the note before it sends the event, so the answer to the consultation
    // has to be queued first.
    ResponderConsulta(nota, 100);
    ResponderEventos(RetEvento(chave, 135, "110111"));
    ASSERT_TRUE(componente.Cancelamento(kJustificativa, 9));
    const QByteArray cancelamento = Salvo("110111" + chave + "01-procEventoNFe.xml");
    EXPECT_TRUE(XmllintAceita(cancelamento, Schema("procEventoNFe_v1.00")));
    // The detail is cut out and given a root with its own version and namespace, so that it can be
    // judged alone by the schema of event 110111.
    const DocumentoXml lido(cancelamento);
    EXPECT_TRUE(
        XmllintAceita(ElementoComVersao("detEvento", "1.00", InteriorDe(lido.Tudo().Grupo("detEvento")), kNameSpaceNFe),
                      Schema("e110111_v1.00")));
    EXPECT_THAT(cancelamento, Contem(Tag("nProt", kProtocolo)));

    // The loop skips unsigned files, so the count is what keeps it from passing when signed files
    // are missing or have lost their signatures.
    int assinados = 0;
    for (const QString& nome : Arquivos()) {
        const QByteArray xml = LerArquivo(pasta.Caminho(nome));
        if (!XmlEstaAssinado(xml))
            continue;
        EXPECT_TRUE(XmlsecAceita(xml, xml.contains("<infNFe") ? "infNFe" : "infEvento")) << nome;
        ++assinados;
    }
    EXPECT_EQ(assinados, 6);
}

TEST_F(Autorizacao, AnNFCeIsAuthorisedAtOnceAndPrinted)
{
    struct Impressora : TVEVaNFeDANFEClass {
        Impressora() : TVEVaNFeDANFEClass("Impressora") {}
        void ImprimirDANFE(const TNFe* nota) override { protocolos << nota->procNFe.nProt; }
        QStringList protocolos;
    } impressora;
    componente.SetDANFE(&impressora);
    conf.Geral.ModeloDF = moNFCe;
    conf.Geral.IdCSC = "1";
    conf.Geral.CSC = "SEGREDO";
    NotaFiscal& nota = Adicionar(NFCeDeExemplo());
    // The answer is built when the request arrives: the protocol must repeat the digest of the
    // note's signature, which exists only once Enviar has signed it.
    ResponderDepois("nfeAutorizacaoResult", [&] {
        return Retorno("retEnviNFe", 104, ProtNFe(nota.NumID(), 100, nota.NFe.signature.DigestValue));
    });

    ASSERT_TRUE(componente.Enviar(1, {.Sincrono = true}));
    EXPECT_EQ(sefaz.Pedidos().size(), 1u);
    EXPECT_EQ(UltimoDestino(), "/NFCe_SP_H/NfeAutorizacao");
    EXPECT_THAT(UltimoPedido(), Contem("<indSinc>1</indSinc>"));
    EXPECT_THAT(impressora.protocolos, ElementsAre(kProtocolo));
    EXPECT_TRUE(XmllintAceita(Salvo("1-env-lot.xml"), Schema("enviNFe_v3.10")));
    EXPECT_THAT(Salvo("1-pro-lot.xml"), Contem("<protNFe"));
    const QByteArray autorizada = Salvo(nota.NumID() + "-nfe.xml");
    EXPECT_THAT(autorizada, AllOf(Contem("<qrCode>"), Contem("</protNFe></nfeProc>")));
    EXPECT_TRUE(XmlsecAceita(autorizada, "infNFe"));
}

TEST_F(Autorizacao, EachNoteOfABatchGetsItsOwnProtocol)
{
    conf.Arquivos.SalvarApenasNFeProcessadas = true;
    for (const int numero : {1, 2, 3, 4})
        Adicionar(NotaDeExemplo(), numero);
    ReceberLote();
    // Three results for four notes. Note 2 with 302 counts as processed, so the message lists note
    // 3 with the server's reason for 204 and note 4, which got no protocol, with an empty reason.
    // Enviar still returns true.
    ProcessarLote({100, 302, 204});

    EXPECT_TRUE(componente.Enviar(1));
    EXPECT_EQ(servicos.Retorno.Msg, "Nota(s) não confirmadas:\r\n3->Uso <204> & tal\r\n4->\r\n");
    EXPECT_EQ(servicos.Retorno.ChaveNFe, componente.NotasFiscais[2].NumID());
    EXPECT_EQ(componente.NotasFiscais[1].NFe.procNFe.cStat, 302);
    EXPECT_EQ(Arquivos().filter("-nfe.xml").size(), 2);
}

TEST_F(Autorizacao, ALoadedNoteIsRewrittenButAFileOfSeveralIsNot)
{
    const QByteArray duas = Adicionar().XMLOriginal() + Adicionar(NotaDeExemplo(), 124).XMLOriginal();
    const QByteArray uma = Adicionar(NotaDeExemplo(), 125).XMLOriginal();
    // The XML is taken before this call, which empties the list. Afterwards positions 0 and 1 are
    // the notes of duas.xml and position 2 is that of uma.xml.
    componente.NotasFiscais.Clear();
    componente.NotasFiscais.LoadFromFile(pasta.Gravar("fila/duas.xml", duas));
    componente.NotasFiscais.LoadFromFile(pasta.Gravar("fila/uma.xml", uma));
    ReceberLote();
    ProcessarLote({100, 100, 100});

    ASSERT_TRUE(componente.Enviar(1));
    EXPECT_EQ(LerArquivo(pasta.Caminho("fila/duas.xml")), duas);
    EXPECT_THAT(LerArquivo(pasta.Caminho("fila/uma.xml")), Contem("<protNFe"));
    // Since duas.xml must stay byte for byte as it was, a note from it gets its protocol in a file
    // of its own, named by its key and put beside the source.
    const QString segunda = componente.NotasFiscais[1].NumID() + "-nfe.xml";
    EXPECT_THAT(LerArquivo(pasta.Caminho("fila/" + segunda)), Contem("<protNFe"));
    EXPECT_THAT(Salvo(segunda), Contem("<protNFe"));
}

TEST_F(Autorizacao, ASynchronousBatchThatIsQueuedIsPolled)
{
    Adicionar();
    ReceberLote();
    ProcessarLote({100});
    EXPECT_TRUE(componente.Enviar(1, {.Sincrono = true}));
    EXPECT_TRUE(componente.NotasFiscais[0].Confirmada());

    // Layout 2.00 has no synchronous form.
    conf.Geral.VersaoDF = ve200;
    componente.NotasFiscais[0].NFe.infNFe.Versao = 2;
    // The path in the receipt number must not reach the file name: the answer is kept as
    // 12-pro-rec.xml within Docs.
    Responder("nfeRecepcaoLote2Result", Retorno("retEnviNFe", 103, Tag("nRec", "../../12")));
    Responder("nfeRetRecepcao2Result", Retorno("retConsReciNFe", 104));
    // The note was confirmed by the sending before, but this lot's 104 brings no protocol, so it
    // is reported as not confirmed.
    EXPECT_THAT(MensagemLancada([&] { servicos.Envia("2", true); }), Contem("não confirmadas"));
    EXPECT_EQ(UltimaAcao(), "NfeRetRecepcao2");
    EXPECT_THAT(Salvo("2-env-lot.xml"), Not(Contem("indSinc")));
    EXPECT_TRUE(Arquivos().contains("Docs/12-pro-rec.xml"));
}

TEST_F(Autorizacao, AFailureThatTheLogTakesIsStillAFailure)
{
    TratarErros();
    EXPECT_FALSE(componente.Enviar(1));
    EXPECT_TRUE(sefaz.Pedidos().empty());

    Adicionar();
    Responder("nfeAutorizacaoLoteResult", Retorno("retEnviNFe", 225));
    EXPECT_FALSE(componente.Enviar(1));
    EXPECT_EQ(sefaz.Pedidos().size(), 1u);

    ReceberLote();
    sefaz.ResponderSempreCom([](const PedidoHttp&) {
        return RespostaRoteirizada{RespostaSoap("nfeRetAutorizacaoResult", Retorno("retConsReciNFe", 105))};
    });
    EXPECT_FALSE(componente.Enviar(1));
    // The lot refused with 225 is one request, the lot received is another, and the other six are
    // queries of the receipt. Waiting 1 s between those six gives the 5 s below.
    EXPECT_EQ(sefaz.Pedidos().size(), 8u);
    EXPECT_EQ(relogio.dormido, 5s);
    EXPECT_THAT(erros,
                ElementsAre("ERRO: ERRO: Nenhuma NF-e adicionada ao Lote", "ERRO: Motivo 225", "ERRO: Motivo 105"));
}

TEST_F(Autorizacao, ABatchThatCannotBeAcceptedIsNotSent)
{
    const auto erro = [&] { return MensagemLancada([&] { componente.Enviar(1); }); };
    Adicionar().NFe.Ide.tpAmb = taProducao;
    EXPECT_THAT(erro(), Contem("Ambiente do XML (tpAmb) é diferente"));

    componente.NotasFiscais[0].NFe = NotaDeExemplo(990);
    EXPECT_THAT(erro(), Contem("superior a 500 Kbytes"));

    while (componente.NotasFiscais.size() <= 50)
        componente.NotasFiscais.Add();
    // The loop stops at 51 notes. The first is still the one of 990 items, so the number of notes
    // is reported ahead of the size.
    EXPECT_THAT(erro(), Contem("Quantidade atual: 51"));
    EXPECT_TRUE(sefaz.Pedidos().empty());
    EXPECT_EQ(componente.Status(), stIdle);
}

TEST_F(Autorizacao, ABadAnswerNeverAuthorises)
{
    NotaFiscal& nota = Adicionar();
    const QString alheia = "35240311444777000161550010000000011000000010";
    const QByteArray boa = Retorno("retEnviNFe", 104, ProtNFe(nota.NumID(), 100));
    const auto soap = [](const QByteArray& documento) { return RespostaSoap("nfeAutorizacaoLoteResult", documento); };
    // Each answer is paired with a piece of the error it must cause. The first cuts the envelope,
    // the second cuts the document inside a whole envelope. Further down, a 100 as the lot's own
    // status does not replace 104, and a protocol counts only in its place, for a key of the lot
    // and with the digest of the note sent.
    const std::pair<QByteArray, const char*> casos[] = {
        {soap(boa).chopped(60), "incompleta"},
        {soap(boa.chopped(20)), "não pôde ser lida"},
        {soap(QByteArray(boa).replace("2024-03-15", "2024-13-45")), "não pôde ser lida"},
        {soap(Retorno("retConsStatServ", 100)), "não pôde ser lida"},
        {"<html><body><cStat>100</cStat></body></html>", "página da web"},
        {soap(Retorno("retEnviNFe", 104)), "Motivo 104"},
        {soap(Retorno("retEnviNFe", 100, ProtNFe(nota.NumID(), 100))), "Uso <100>"},
        {soap(Retorno("retEnviNFe", 104, ProtNFe(nota.NumID(), 539))), "Uso <539>"},
        {soap(Retorno("retEnviNFe", 104, ProtNFe(alheia, 100))), "nenhuma nota do lote"},
        {soap(Retorno("retEnviNFe", 104, ProtNFe(nota.NumID(), 100, "b3V0cm8="))), "não confere"},
        {soap(Retorno("retEnviNFe", 104, Tag("xObs", ProtNFe(nota.NumID(), 100)))), "Motivo 104"},
    };
    // The same note is sent in each round, so a protocol wrongly kept from one answer would show
    // in this round's checks or the next.
    for (const auto& [resposta, motivo] : casos) {
        sefaz.Responder(resposta);
        EXPECT_THAT(MensagemLancada([&] { componente.Enviar(1, {.Sincrono = true}); }), Contem(motivo));
        EXPECT_FALSE(nota.Confirmada()) << motivo;
        EXPECT_THAT(Salvo(nota.NumID() + "-nfe.xml"), Not(Contem("protNFe")));
        EXPECT_EQ(componente.Status(), stIdle);
    }

    // A document that came escaped as a whole is another matter.
    sefaz.Responder(soap(QString::fromUtf8(boa).toHtmlEscaped().toUtf8()));
    EXPECT_TRUE(componente.Enviar(1, {.Sincrono = true}));
    EXPECT_TRUE(XmlsecAceita(nota.XMLOriginal(), "infNFe"));
}

TEST_F(Autorizacao, AReceiptAskedAboutByItselfChangesNoNote)
{
    const NotaFiscal& nota = Adicionar();
    ProcessarLote({100});
    // No lot was sent, so the receipt number is set by hand. The protocol then stays in
    // NFeRetorno, although its key is that of a loaded note.
    servicos.Recibo.Recibo = kRecibo;
    EXPECT_TRUE(servicos.Recibo.Executar());
    EXPECT_EQ(servicos.Recibo.NFeRetorno.ProtNFe.at(0).nProt, kProtocolo);
    EXPECT_EQ(servicos.Recibo.Status(), stNFeRecibo);
    EXPECT_FALSE(nota.Confirmada());
}

} // namespace
} // namespace velvora::nfe
