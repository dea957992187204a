/*
 * Drives the event batch of the NF-e component against a test authority and checks what was sent,
 * what each event got back and what was stored. The tests that send fill the batch through Novo,
 * queue the answers in the order in which the component will ask for them, and only then send.
 * After TratarErros a failure becomes a false result and an entry in erros; otherwise it is
 * thrown, and MensagemLancada returns its text. The last two tests use the event records alone,
 * with no authority.
 */
#include "sefaz.h"

#include "dfe/nfe/danfe.h"
#include "support/net/servidor_smtp.h"

namespace velvora::nfe {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;

struct Eventos : TesteComSefaz {
    // The reference points into the component's own deque, so adding more events leaves it valid,
    // while lote.clear() does not. The key may stay empty when a note is loaded, which the
    // manifestation and cancellation tests rely on.
    TInfEvento& Novo(TdfeTpEvento tipo, const QString& chave = {}, int sequencia = 0)
    {
        TInfEvento& evento = lote.emplace_back().InfEvento;
        evento.tpEvento = tipo;
        evento.chNFe = chave;
        evento.nSeqEvento = sequencia;
        evento.dhEvento = relogio.Agora();
        evento.detEvento = {.xCorrecao = kJustificativa, .xJust = kJustificativa};
        return evento;
    }

    std::deque<TEventoDoLote>& lote = componente.EventoNFe.Evento;
};

TEST_F(Eventos, EachEventOfOneNoteGetsItsOwnAnswer)
{
    const QString chave = Adicionar().NumID();
    for (const int sequencia : {1, 2, 3, 4})
        Novo(teCCe, chave, sequencia);
    // The answers come out of order, and one names neither type nor sequence. Sequences 3 and 2
    // find their events by number, the 573 with sequence 0 falls to the first event, and the
    // fourth event, left without an answer, keeps status 0.
    ResponderEventos(RetEvento(chave, 135, "110110", 3) + RetEvento(chave, 573, "", 0) +
                     RetEvento(chave, 136, "110110", 2));

    ASSERT_TRUE(componente.EnviarEvento(1));
    std::vector<int> situacoes;
    for (const TEventoDoLote& evento : lote)
        situacoes.push_back(evento.RetInfEvento.cStat);
    EXPECT_THAT(situacoes, ElementsAre(573, 136, 135, 0));
    // Only 135 and 136 are registrations, so two files are stored and the rejected event has no
    // XML.
    EXPECT_TRUE(lote[0].RetInfEvento.XML.isEmpty());
    EXPECT_EQ(Arquivos().filter("procEventoNFe").size(), 2);
    EXPECT_TRUE(XmlsecAceita(lote[1].RetInfEvento.XML, "infEvento"));

    TEventoNFe guardado;
    ASSERT_TRUE(guardado.LerXML(lote[2].RetInfEvento.NomeArquivo));
    const auto& [evento, registro] = guardado.Evento.at(0);
    // The Id joins ID, the type code, the key and the sequence in two digits, so 3 ends it as 03.
    // Novo sets no CNPJ; the component filled it in.
    EXPECT_EQ(evento.id, "ID110110" + chave + "03");
    EXPECT_EQ(evento.CNPJ, kCnpjDoEmitente);
    EXPECT_EQ(evento.detEvento.xCorrecao, "Erro na digitacao & nos <valores>");
    EXPECT_EQ(registro.nSeqEvento, 3);
    EXPECT_EQ(registro.nProt, kProtocoloDoEvento);
}

TEST_F(Eventos, ManifestationsAndEPECGoToTheNationalEnvironmentAndObeyTheirSchemas)
{
    // Contingency is on to show that the five types below ignore it, while the extension request
    // at the end follows it to SVC-AN.
    conf.Geral.FormaEmissao = teSVCAN;
    const QString chave = Adicionar().NumID();
    const std::pair<TdfeTpEvento, const char*> casos[] = {{teManifDestConfirmacao, "envConfRecebto_v1.00"},
                                                          {teManifDestCiencia, "envConfRecebto_v1.00"},
                                                          {teManifDestDesconhecimento, "envConfRecebto_v1.00"},
                                                          {teManifDestOperNaoRealizada, "envConfRecebto_v1.00"},
                                                          {teEPECNFe, "envEPEC_v1.00"}};
    for (const auto& [tipo, schema] : casos) {
        lote.clear();
        TInfEvento& evento = Novo(tipo);
        evento.cOrgao = 91;
        evento.detEvento = {.xJust = kJustificativa,
                            .cOrgaoAutor = 35,
                            .verAplic = "1.0",
                            .dhEmi = relogio.Agora(),
                            .tpNF = tnSaida,
                            .IE = "110042490114",
                            .dest = {"SP", "11444777000161"},
                            .vNF = 10};
        ResponderEventos(RetEvento(chave, 135, ParaCodigo(tipo)));
        ASSERT_TRUE(componente.EnviarEvento(1));
        EXPECT_EQ(UltimoDestino(), "/NFe_AN_H/RecepcaoEvento");
        EXPECT_TRUE(XmllintAceita(servicos.EnvEvento.DadosMsg, Schema(schema))) << ParaCodigo(tipo);
    }

    lote.clear();
    Novo(tePedProrrog1).detEvento = {.nProt = kProtocolo, .itemPedido = {{2, Currency(1.5)}}};
    // An answer without registrations is enough, because only the address and the request are
    // examined.
    ResponderEventos({});
    componente.EnviarEvento(1);
    EXPECT_EQ(UltimoDestino(), "/NFe_SVC-AN_H/RecepcaoEvento");
    EXPECT_THAT(UltimoPedido(), Contem(R"(<itemPedido numItem="2"><qtdeItem>1.50</qtdeItem></itemPedido>)"));
}

TEST_F(Eventos, ACancellationSucceedsOnlyWhenItIsItselfRegistered)
{
    NotaFiscal& nota = Autorizada();
    const auto cancelar = [&] { return componente.Cancelamento(kJustificativa); };
    const std::pair<QByteArray, const char*> casos[] = {
        {Retorno("retEnvEvento", 128, RetEvento(nota.NumID(), 501, "110111")), "Evento 501"},
        {Retorno("retEnvEvento", 128), "não traz o resultado"},
        {Retorno("retEnvEvento", 215), "Motivo 215"},
        {"<outra/>", "não pôde ser lida"}};
    for (const auto& [resposta, motivo] : casos) {
        // Cancelamento consults the note before it sends the event, so the consultation's answer
        // has to be queued first.
        ResponderConsulta(nota, 100);
        Responder("nfeRecepcaoEventoResult", resposta);
        EXPECT_THAT(MensagemLancada(cancelar), Contem(motivo));
    }

    TratarErros();
    ResponderConsulta(nota, 100);
    ResponderEventos(RetEvento(nota.NumID(), 501, "110111"));
    EXPECT_FALSE(cancelar());
    // A consultation that fails with 217 ends the cancellation: the last address is that of the
    // consultation, so no event followed it.
    ResponderConsulta(nota, 217);
    EXPECT_FALSE(cancelar());
    EXPECT_EQ(UltimoDestino(), "/NFe_SP_H/NfeConsultaProtocolo");
    EXPECT_THAT(erros, ElementsAre("ERRO: Evento 501", "ERRO: Motivo 217"));
    EXPECT_TRUE(Arquivos().filter("procEventoNFe").isEmpty());
}

TEST_F(Eventos, ACancellationWithoutAProtocolAsksForIt)
{
    const NotaFiscal& nota = Adicionar();
    Novo(teCancelamento);
    // The event carries no protocol number, so the component consults the note, takes kProtocolo
    // from the answer and writes it into the request. Status 155 counts as registered too.
    ResponderConsulta(nota, 100);
    ResponderEventos(RetEvento(nota.NumID(), 155, "110111"));
    EXPECT_TRUE(componente.EnviarEvento(1));
    EXPECT_THAT(UltimoPedido(), Contem(Tag("nProt", kProtocolo)));
    EXPECT_TRUE(lote[0].RetInfEvento.Registrado());
}

TEST_F(Eventos, NothingIsSentAfterAHandledErrorThatLeavesNothingToSend)
{
    TratarErros();
    EXPECT_FALSE(componente.EnviarEvento(1));
    EXPECT_FALSE(componente.Cancelamento(kJustificativa));
    EXPECT_FALSE(componente.Consultar());
    Adicionar();
    TInfEvento& evento = Novo(teCCe, "123");
    EXPECT_FALSE(componente.EnviarEvento(1));
    EXPECT_EQ(erros.back(), "ERRO: Não existe NFe com a chave [123] carregada");
    componente.EnviarEmailEvento({});
    EXPECT_EQ(erros.back(), "ERRO: Componente DANFE não associado.");

    // An empty key passes the lookup that refused 123, so the send gets as far as signing, where
    // the wrong password stops it.
    evento.chNFe.clear();
    conf.Certificados.Senha = "errada";
    EXPECT_FALSE(componente.EnviarEvento(1));
    EXPECT_THAT(erros.back(), Contem("Falha ao assinar o Envio de Evento"));
    EXPECT_TRUE(sefaz.Pedidos().empty());

    // Without the handler, errors are thrown again. The password is still wrong, so a message
    // about 21 events shows that the count is checked before signing.
    componente.OnGerarLog = {};
    lote.resize(21);
    EXPECT_THAT(MensagemLancada([&] { componente.EnviarEvento(1); }), Contem("Quantidade atual: 21"));
}

TEST_F(Eventos, TheMailCarriesThePdfOfTheFirstEvent)
{
    struct Impressora : TVEVaNFeDANFEClass {
        Impressora() : TVEVaNFeDANFEClass("Impressora") {}
        // Writes the file under the name that belongs to event 42. The id ID42 set below loses its
        // prefix to give that 42, and the attachment is named from it.
        void ImprimirEVENTOPDF(const TNFe*) override { GravarArquivo(ArquivoPDFDoEvento("42"), "%PDF"); }
    } impressora;
    impressora.PathPDF = pasta.Caminho();
    componente.SetDANFE(&impressora);
    const ServidorSmtp smtp;
    net::TVEVaMail conta{.Host = smtp.Host(), .Port = smtp.Porta(), .From = "loja@exemplo.invalid"};
    componente.MAIL = &conta;
    Novo(teCCe).id = "ID42";

    componente.EnviarEmailEvento({.Para = "cliente@exemplo.invalid"});
    EXPECT_EQ(smtp.Recebidos().at(0).Parte("42-procEventoNFe.pdf"), "%PDF");
}

TEST(RegistrosDeEvento, AnEPECOfAnNFCeKeepsItsValuesOutsideTheRecipient)
{
    TEventoNFe lote;
    TInfEvento& evento = lote.Evento.emplace_back().InfEvento;
    evento.tpEvento = teEPECNFe;
    // Digits 21 and 22 of the key hold the model, here 65, which makes this an NFC-e and puts the
    // amounts after dest.
    evento.chNFe = "35240311222333000181650010000001231123456780";
    evento.CNPJ = "529.982.247-25";
    evento.detEvento = {.dest = {"SP", "11444777000161"}, .vNF = 10, .vICMS = Currency(1.8)};
    lote.GerarXML();
    EXPECT_THAT(lote.Xml(),
                Contem("<CNPJ>11444777000161</CNPJ></dest><vNF>10.00</vNF><vICMS>1.80</vICMS></detEvento>"));

    TEventoNFe lido;
    EXPECT_FALSE(lido.LerXMLFromString(lote.Xml()));
    EXPECT_EQ(lido.Evento.at(0).InfEvento.CNPJ, "52998224725");
    EXPECT_EQ(lido.Evento.at(0).InfEvento.detEvento.vNF, 10);
    EXPECT_EQ(
        MensagemLancada([&] { lido.LerXMLFromString("<nada/>"); }),
        R"(O XML não é uma mensagem da NF-e: na linha 1, coluna 1, o seu elemento raiz <nada> não é do namespace )"
        R"("http://www.portalfiscal.inf.br/nfe".)");

    // An NF-e's amounts stand inside its recipient, and are read there: a second of one is refused at its place.
    const QByteArray daNFe =
        QByteArray(lote.Xml())
            .replace("</dest><vNF>10.00</vNF><vICMS>1.80</vICMS>", "<vNF>10.00</vNF><vICMS>1.80</vICMS></dest>");
    // A replace that matches nothing changes nothing, so this confirms that the amounts did move
    // before the reading is judged.
    ASSERT_TRUE(daNFe.contains("<vICMS>1.80</vICMS></dest>"));
    lido.Evento.clear();
    lido.LerXMLFromString(daNFe);
    EXPECT_EQ(lido.Evento.at(0).InfEvento.detEvento.vICMS, Currency(1.8));
    EXPECT_THAT(MensagemLancada([&] {
                    lido.LerXMLFromString(
                        QByteArray(daNFe).replace("<vNF>10.00</vNF>", "<vNF>10.00</vNF><vNF>99</vNF>"));
                }),
                Contem("o elemento <vNF> aparece outra vez em <dest>"));

    evento.tpEvento = teGTV;
    EXPECT_EQ(MensagemLancada([&] { lote.GerarXML(); }), "Descrição do Evento não Implementado!");
}

TEST(RegistrosDeEvento, ALetterByItselfIsWrittenAsItStands)
{
    TCCeNFe cartas;
    // No type is set, so tpEvento is written as zeros, yet the Id still takes 110110, then key 35
    // and sequence 05. Generation returns false and lists alerts, but the XML is there to inspect.
    cartas.Evento.push_back({.chNFe = "35", .nSeqEvento = 5, .detEvento = {.xCorrecao = "Curta demais"}});
    EXPECT_FALSE(cartas.GerarXML());
    EXPECT_THAT(cartas.Xml(), AllOf(Contem(R"(Id="ID1101103505")"), Contem("<tpEvento>000000</tpEvento>"),
                                    Contem("<cOrgao>0</cOrgao>"), Contem("<xCondUso>A Carta de Correcao")));
    EXPECT_THAT(
        cartas.Gerador.ListaDeAlertas.join('\n'),
        AllOf(Contem("ID de carta de correção inválido"), Contem("Chave de NFe inválida"), Contem("[Curta demais]")));
}

} // namespace
} // namespace velvora::nfe
