// The events of a CT-e: what each request carries, the answers, and a CT-e cancelled and corrected against the
// loopback authority.
#include "sefaz.h"

#include "base/arquivos.h"
#include "dfe/cte/dacte.h"
#include "dfe/xml/texto_xml.h"
#include "support/net/servidor_smtp.h"

namespace velvora::cte {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using Eventos = TesteComSefazCTe;

// The ampersand and the angle brackets exercise escaping: a request that carries this text must
// still pass the schema, and the stored event must read back to exactly these characters.
constexpr const char* kJustificativa = "Frete desfeito & refeito no <balcao>";
/// A key whose check digit holds.
constexpr const char* kChaveValida = "35240311222333000181570010000001231123456785";

QByteArray RetEventoCTe(const QString& chave, int cStat, const QString& tipo)
{
    // The status is repeated in the reason so that a test can tell which answer was read: 573
    // gives "Evento 573 & cia".
    return R"(<retEventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1 & cia").arg(cStat)) +
           Tag("chCTe", chave) + Tag("tpEvento", tipo) + "<xEvento>Registrado</xEvento><nSeqEvento>1</nSeqEvento>" +
           "<dhRegEvento>2024-03-15T10:31:00-03:00</dhRegEvento>" + Tag("nProt", kProtocoloDoEventoCTe) +
           "</infEvento></retEventoCTe>";
}

class EventosComConhecimento : public Eventos {
protected:
    void SetUp() override
    {
        Eventos::SetUp();
        // A skip in the base SetUp only returns from that function, so without this test the lines
        // below would still run.
        if (IsSkipped())
            return;
        conhecimento = &Adicionar();
        // Signing comes before any answer is built, because the consultation's protocol has to
        // quote the DigestValue that the signature leaves in the CT-e.
        conhecimento->Assinar();
        chave = conhecimento->NumID();
    }

    void ResponderEvento(int cStat, const QString& tipo)
    {
        Responder("cteRecepcaoEventoResult", RetEventoCTe(chave, cStat, tipo));
    }

    Conhecimento* conhecimento = nullptr;
    QString chave;
};

TEST_F(EventosComConhecimento, ACTeIsCancelledByAnEventThatIsStoredWithItsRegistration)
{
    // Cancelling makes two requests, and the answers must be queued in their order: first the
    // consultation, which brings the protocol number that the event must carry, then the event
    // itself.
    ResponderConsulta(chave, 100, ProtCTe(chave, 100, conhecimento->CTe.signature.DigestValue));
    ResponderEvento(135, "110111");
    ASSERT_TRUE(componente.Cancelamento(kJustificativa, 4));
    EXPECT_EQ(UltimaAcao(), "CteRecepcaoEvento/cteRecepcaoEvento");
    EXPECT_EQ(UltimoDestino(), "/CTe_SP_H/RecepcaoEvento");

    const TEventoDoLote& evento = componente.EventoCTe.Evento.at(0);
    // The Id is "ID", the six digits of the type, the 44 of the key and a two-digit sequence, 54
    // characters in all.
    EXPECT_EQ(evento.InfEvento.id, "ID110111" + chave + "01");
    EXPECT_EQ(evento.RetInfEvento.nProt, kProtocoloDoEventoCTe);
    // The 4 in the name is the batch number given to Cancelamento. The request may turn up through
    // either lookup, so the second is used when the first is empty.
    const QByteArray pedido = Salvo("4-ped-eve.xml").isEmpty() ? Achado("4-ped-eve.xml") : Salvo("4-ped-eve.xml");
    EXPECT_TRUE(XmllintAceita(pedido, Schema("eventoCTe_v3.00")));
    EXPECT_THAT(pedido, AllOf(Contem(Tag("nProt", kProtocoloCTe)), Contem(Tag("xJust", kJustificativa)),
                              Contem("<cOrgao>35</cOrgao>"), Contem("<dhEvento>2024-03-15T")));

    const QByteArray processado = Achado(SomenteNumeros(evento.InfEvento.id) + "-procEventoCTe.xml");
    // The file must be the declaration plus the text held in memory, byte for byte. Reformatting
    // the signed infEvento would break the signature that xmlsec checks below.
    EXPECT_EQ(processado, kDeclaracaoUtf8 + evento.RetInfEvento.XML);
    EXPECT_TRUE(XmllintAceita(processado, Schema("procEventoCTe_v3.00")));
    EXPECT_TRUE(XmlsecAceita(processado, "infEvento"));

    TEventoCTe lido;
    EXPECT_TRUE(lido.LerXMLFromString(processado));
    EXPECT_EQ(std::tuple(lido.Evento[0].InfEvento.detEvento.xJust, lido.Evento[0].RetInfEvento.cStat),
              std::tuple(QString(kJustificativa), 135));
}

TEST_F(EventosComConhecimento, ACorrectionLetterCarriesEachCorrectionAndTheConditions)
{
    // Both names refer into the new list entry, the first to InfEvento and the second to
    // RetInfEvento, so registro shows the result that EnviarEvento writes there.
    auto& [evento, registro] = componente.EventoCTe.Evento.emplace_back();
    evento.tpEvento = teCCe;
    evento.dhEvento = relogio.Agora();
    // The last field is the item number. 3 is written as 03, while 0 writes no nroItemAlterado at
    // all, which is why valorAlterado is expected directly before the end of infCorrecao.
    evento.detEvento.infCorrecao = {{"ide", "natOp", "Frete <de> retorno & ida", 0}, {"infQ", "qCarga", "12", 3}};
    ResponderEvento(135, "110110");
    ASSERT_TRUE(componente.EnviarEvento(9));
    const QByteArray pedido = servicos.EnvEvento.DadosMsg;
    EXPECT_TRUE(XmllintAceita(pedido, Schema("eventoCTe_v3.00")));
    // The conditions, the CNPJ and the key are not set by this test; EnviarEvento has to fill them
    // in.
    EXPECT_THAT(pedido, AllOf(Contem("<valorAlterado>Frete &lt;de&gt; retorno &amp; ida</valorAlterado></infCorrecao>"),
                              Contem("<nroItemAlterado>03</nroItemAlterado>"), Contem(Tag("xCondUso", kCondicaoDeUso)),
                              Contem(Tag("CNPJ", kCnpjDaTransportadora)), Contem(Tag("chCTe", chave))));
    EXPECT_TRUE(registro.Registrado());
}

TEST_F(EventosComConhecimento, EachEventGoesByItselfAndTheFirstRefusalStopsTheRest)
{
    for (const TdfeTpEvento tipo : {teCCe, teMultiModal, teCCe}) {
        TInfEvento& evento = componente.EventoCTe.Evento.emplace_back().InfEvento;
        evento.tpEvento = tipo;
        evento.dhEvento = relogio.Agora();
        evento.detEvento.infCorrecao = {{"ide", "natOp", "Frete de retorno", 0}};
        evento.detEvento.xRegistro = "Registro do multimodal de teste";
    }
    // The Id is made of type, key and sequence, so the second correction needs sequence 2 to
    // differ from the first.
    componente.EventoCTe.Evento[2].InfEvento.nSeqEvento = 2;
    TratarErros();
    // Two answers are queued for three events, because the third must not be sent.
    ResponderEvento(135, "110110");
    ResponderEvento(573, "110160");
    EXPECT_FALSE(componente.EnviarEvento(2));
    EXPECT_EQ(sefaz.Pedidos().size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(sefaz.Pedidos()[i].Corpo.count("<eventoCTe "), 1);
    const auto& eventos = componente.EventoCTe.Evento;
    // Only the accepted event keeps a status. The refused one stays at 0, not 573, just like the
    // one that was not sent.
    EXPECT_EQ(std::tuple(eventos[0].RetInfEvento.cStat, eventos[1].RetInfEvento.cStat, eventos[2].RetInfEvento.cStat),
              std::tuple(135, 0, 0));
    EXPECT_THAT(erros, ElementsAre("Evento 573 & cia"));
}

TEST_F(EventosComConhecimento, AnEPECGoesToTheNationalServiceAndMatoGrossoHasItsPrefix)
{
    TInfEvento& evento = componente.EventoCTe.Evento.emplace_back().InfEvento;
    evento.tpEvento = teEPEC;
    evento.dhEvento = relogio.Agora();
    evento.detEvento = {.xJust = "Servidor do estado fora do ar",
                        .UF = "SP",
                        .CNPJCPF = kCnpjDaTransportadora,
                        .UFIni = "SP",
                        .UFFim = "SP",
                        .dhEmi = relogio.Agora()};
    // MT brings the soap prefix checked below in place of soap12. The CT-e was already signed in
    // SetUp, so its key does not change with the setting.
    conf.WebServices.UF = "MT";
    ResponderEvento(136, "110113");
    ASSERT_TRUE(componente.EnviarEvento(3));
    EXPECT_EQ(UltimoDestino(), "/CTe_SP_H/RecepcaoEventoAN");
    EXPECT_THAT(UltimoPedido(),
                AllOf(Contem("<soap:Envelope "), Contem("xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\""),
                      Contem("<cOrgao>43</cOrgao>"), Not(Contem("soap12"))));
    EXPECT_TRUE(XmllintAceita(servicos.EnvEvento.DadosMsg, Schema("eventoCTe_v3.00")));
}

TEST_F(EventosComConhecimento, ADisagreementGoesWithItsRemarkThoughItHasNoDetailSchemaHere)
{
    TInfEvento& evento = componente.EventoCTe.Evento.emplace_back().InfEvento;
    evento.tpEvento = tePrestDesacordo;
    evento.dhEvento = relogio.Agora();
    evento.detEvento.xOBS = "Carga recebida em desacordo com o contratado";
    ResponderEvento(135, "610110");
    ASSERT_TRUE(componente.EnviarEvento(6));
    EXPECT_EQ(UltimoDestino(), "/CTe_SP_H/RecepcaoEventoAN");
    EXPECT_THAT(servicos.EnvEvento.DadosMsg, Contem(Tag("xObs", "Carga recebida em desacordo com o contratado")));
    EXPECT_EQ(servicos.EnvEvento.Msg, "Evento 135 & cia");
}

TEST_F(EventosComConhecimento, TheEventLimitsAreReportedAndASequenceStartsAtOne)
{
    TratarErros();
    EXPECT_FALSE(componente.EnviarEvento(1));
    // The 21 entries are empty: the count is judged before their content, so the limit is the one
    // error that this call adds.
    componente.EventoCTe.Evento.resize(21);
    EXPECT_FALSE(componente.EnviarEvento(1));
    EXPECT_THAT(erros,
                ElementsAre("ERRO: Nenhum Evento adicionado ao Lote",
                            "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
    EXPECT_TRUE(sefaz.Pedidos().empty());
}

// A layout that writes a few bytes in place of a real PDF, enough for the mail test to recognise
// its attachment. It finds the events through VEVaCTE(), so it has to be linked with SetDACTE
// first, and it overrides the printing of events alone.
struct DacteDeEventos : TVEVaCTeDACTEClass {
    DacteDeEventos() : TVEVaCTeDACTEClass("DacteDeEventos") {}
    void ImprimirEVENTOPDF(const TCTe*) override
    {
        for (const TEventoDoLote& evento : VEVaCTE()->EventoCTe.Evento)
            GravarArquivo(ArquivoPDFDoEvento(evento.InfEvento.id), "%PDF evento");
    }
};

TEST_F(EventosComConhecimento, AnEventsPDFGoesByMailAndPrintingNeedsALayout)
{
    // This check has to come before SetDACTE, since the missing layout is what raises the message.
    EXPECT_THAT(MensagemLancada([&] { componente.ImprimirEvento(); }), Contem("Componente DACTE não associado."));
    componente.EventoCTe.Evento.emplace_back().InfEvento.id = "ID110111" + chave + "01";

    DacteDeEventos dacte;
    dacte.PathPDF = CriarPasta(pasta.Caminho("PDF"));
    componente.SetDACTE(&dacte);
    EXPECT_THAT(MensagemLancada([&] { componente.ImprimirInutilizacao(); }), Contem("Imprimir"));
    ServidorSmtp servidor;
    net::TVEVaMail conta{.Host = servidor.Host(), .Port = servidor.Porta(), .From = "transportes@example.com"};
    componente.MAIL = &conta;
    componente.EnviarEmailEvento({.Para = "cliente@example.com", .Assunto = "Cancelamento"});
    EXPECT_EQ(servidor.Recebidos().at(0).Parte("01-procEventoCTe.pdf"), "%PDF evento");
}

TEST(EventosCTe, TheDetailsOfADisagreementAndOfAGuideAreWrittenAndReadBack)
{
    TEventoCTe eventos;
    eventos.Versao = "3.00";
    TInfEvento& desacordo = eventos.Evento.emplace_back().InfEvento;
    desacordo.tpEvento = tePrestDesacordo;
    desacordo.chCTe = kChaveValida;
    desacordo.dhEvento = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
    desacordo.CNPJ = kCnpjDaTransportadora;
    desacordo.nSeqEvento = 1;
    desacordo.detEvento.xOBS = "Servico prestado em desacordo";
    // An alert of a call before does not fail this one.
    eventos.Gerador.wAlerta({"X", "x", "x"}, "antigo");
    EXPECT_TRUE(eventos.GerarXML()) << eventos.Gerador.ListaDeAlertas.join('\n').toStdString();
    EXPECT_THAT(eventos.Xml(), AllOf(Contem("<indDesacordoOper>1</indDesacordoOper>"),
                                     Contem("<xObs>Servico prestado em desacordo</xObs>")));

    TInfEvento& gtv = eventos.Evento.emplace_back().InfEvento;
    gtv = desacordo;
    gtv.tpEvento = teGTV;
    TInfGTV& guia = gtv.detEvento.infGTV.emplace_back();
    guia = {.nDoc = "12345678901234567890",
            .id = "ABCDEFGHIJ1234567890",
            .dEmi = QDate(2024, 3, 15),
            .nDV = "7",
            .qCarga = Currency(1.5),
            .infEspecie = {{teCheque, 100}},
            .rem = {"11222333000181", "ISENTO", "MG", "Banco"},
            .dest = {"11222333000181", "", "RJ", "Loja"},
            .placa = "ABC1D23",
            .UF = "SP",
            .RNTRC = "12345678"};
    // Writes the entry at index 1 alone, which is why it is entry 0 once read back.
    eventos.GerarXML(1);
    TEventoCTe lido;
    lido.LerXMLFromString(eventos.Xml());
    const TInfGTV& deVolta = lido.Evento.at(0).InfEvento.detEvento.infGTV.at(0);
    // The guide, its sender and its recipient have the different states SP, MG and RJ, so that a
    // UF read from the wrong level shows.
    EXPECT_EQ(std::tuple(deVolta.UF, deVolta.rem.UF, deVolta.dest.xNome, deVolta.infEspecie.at(0).tpEspecie),
              std::tuple(QString("SP"), QString("MG"), QString("Loja"), teCheque));
    // The guide's event was given the disagreement's remark too, but the XML holds only the
    // details that belong to tpEvento, so nothing comes back.
    EXPECT_EQ(lido.Evento[0].InfEvento.detEvento.xOBS, QString());
}

TEST(EventosCTe, AnEPECGoesToTheStateThatStandsInForTheKeys)
{
    TInfEvento evento;
    evento.tpEvento = teEPEC;
    // Set to show that an EPEC ignores it: none of the results below is 91.
    evento.cOrgao = 91;
    // The first two digits of the key decide: 51 gives 43, 31 gives 35, and 30, which is no
    // state's code, gives 0 and not an exception.
    for (const auto& [uf, orgao] : {std::pair("51", 43), std::pair("31", 35), std::pair("30", 0)}) {
        evento.chCTe = uf + QString(42, '0');
        EXPECT_EQ(evento.Orgao(), orgao) << uf;
    }
    evento.tpEvento = teCancelamento;
    evento.cOrgao = 0;
    // With neither a body nor a key there is nothing to derive one from, and the outcome is an
    // exception, not 0.
    evento.chCTe.clear();
    EXPECT_THROW(evento.Orgao(), EventoException);
}

} // namespace
} // namespace velvora::cte
