/*
 * Runs the services that ask or register something outside the sending of a lot: service status, a
 * note's situation, voided numbers, the taxpayers' registry, security codes and free requests. A
 * test queues an answer, runs the service and compares the request sent, the fields read and the
 * files saved. The order of the queue matters where one call makes several requests, as a
 * cancellation does by consulting the note first. Several tests edit a good answer by text
 * replacement to make the one they need.
 */
#include "sefaz.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Not;
using Consultas = TesteComSefaz;

TEST_F(Consultas, TheStatusGoesWhereTheSettingsSayAndSetsTheWait)
{
    conf.WebServices.AjustaAguardaConsultaRet = true;
    // Each row gives state, form of emission, expected path and expected action. With teFSDA the
    // state's own server is still asked, with teSVCAN the shared one takes the place of BA's, and
    // BA's own server has an action name unlike the other two.
    const std::tuple<const char*, TdfeTipoEmissao, const char*, const char*> casos[] = {
        {"SP", teFSDA, "/NFe_SP_H/NfeStatusServico", "NfeStatusServico2"},
        {"BA", teNormal, "/NFe_BA_H/NfeStatusServico", "NfeStatusServico/NfeStatusServicoNF"},
        {"BA", teSVCAN, "/NFe_SVC-AN_H/NfeStatusServico", "NfeStatusServico2"}};
    for (const auto& [uf, emissao, destino, acao] : casos) {
        conf.WebServices.UF = uf;
        conf.Geral.FormaEmissao = emissao;
        Responder("NfeStatusServicoNFResult", Retorno("retConsStatServ", 107, "<tMed>3</tMed><xObs>100%s</xObs>"));
        EXPECT_TRUE(servicos.StatusServico.Executar());
        EXPECT_EQ(UltimoDestino(), destino);
        EXPECT_EQ(UltimaAcao(), acao);
    }
    // The answer's tMed of 3 became the wait before a receipt is queried, because
    // AjustaAguardaConsultaRet is on.
    EXPECT_EQ(conf.WebServices.AguardarConsultaRet, 3s);
    // The percent sign in xObs has to come through as plain text, not be taken for a format.
    EXPECT_EQ(servicos.StatusServico.Msg, "Motivo 107\r\n100%s");
    EXPECT_TRUE(XmllintAceita(servicos.StatusServico.DadosMsg.replace("3.10", "4.00"), Schema("consStatServ_v4.00")));

    // No answer is queued any more, so the transmission fails. Without a handler that throws an
    // error naming the service; with one that returns Tratado, Executar gives false instead.
    EXPECT_THAT(MensagemLancada([&] { servicos.StatusServico.Executar(); }),
                Contem("WebService Consulta Status serviço:"));
    componente.OnTransmitError = [](const FalhaDeEnvio&) { return ReacaoAFalha::Tratado; };
    EXPECT_FALSE(servicos.StatusServico.Executar());
}

// A status is read at its place: an instruction, a comment or a CDATA section before it is no element, and one under
// a prefix of the NF-e's namespace is the plain one. What XML refuses is refused, saying why.
TEST_F(Consultas, TheStatusOfAnAnswerIsReadAtItsPlace)
{
    NotaFiscal& nota = Adicionar();
    nota.Assinar();
    const QByteArray chave = nota.NumID().toUtf8();
    // Puts markup into verAplic, ahead of the real cStat. It relies on Retorno writing exactly
    // SP_1 there: with another text the replacement would do nothing and the cases would pass
    // without testing anything.
    const auto emVerAplic = [](QByteArray resposta, const QByteArray& antes) {
        return resposta.replace("<verAplic>SP_1</verAplic>", "<verAplic>SP_1" + antes + "</verAplic>");
    };
    const QByteArray cancelada = Retorno("retConsSitNFe", 101, Tag("chNFe", chave));
    // Only the root and cStat get the prefix. The default namespace stays declared, so the
    // children without a prefix still belong to the same namespace.
    const QByteArray prefixada =
        QByteArray(cancelada)
            .replace("<retConsSitNFe xmlns=\"" + QByteArray(kNameSpaceNFe) + '"',
                     "<n:retConsSitNFe xmlns=\"" + QByteArray(kNameSpaceNFe) + "\" xmlns:n=\"" + kNameSpaceNFe + '"')
            .replace("</retConsSitNFe>", "</n:retConsSitNFe>")
            .replace("<cStat>", "<n:cStat>")
            .replace("</cStat>", "</n:cStat>");
    // An empty recusa means that the answer must be taken and its status read as 101; otherwise it
    // is a piece of the expected error.
    const struct {
        const char* caso;
        QByteArray resposta;
        const char* recusa;
    } casos[] = {
        {"an instruction", emVerAplic(cancelada, "<?x <cStat>100</cStat>?>"), ""},
        {"a CDATA section", emVerAplic(cancelada, "<![CDATA[<cStat>1</cStat>]]>"), ""},
        {"a comment", emVerAplic(cancelada, "<!-- <cStat>100</cStat> -->"), ""},
        {"a prefix", prefixada, ""},
        {"escaped with a DOCTYPE",
         EscaparXml(QString::fromUtf8("<!DOCTYPE r [<!ENTITY e '100'>]>" + cancelada)).toUtf8(),
         "a declaração DOCTYPE não é permitida"},
        {"a Latin-1 byte", QByteArray(cancelada).replace("Motivo", "Motivo\xE7"), "o byte 0xE7"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Responder("nfeConsultaNF2Result", caso.resposta);
        servicos.Consulta.SetNFeChave(nota.NumID());
        if (*caso.recusa) {
            EXPECT_THAT(MensagemLancada([&] { servicos.Consulta.Executar(); }), Contem(caso.recusa));
        } else {
            servicos.Consulta.Executar();
            EXPECT_EQ(servicos.Consulta.cStat, 101);
        }
    }

    // The status service alike, and a SOAP fault gives its reason whole.
    Responder("nfeStatusServicoNF2Result", emVerAplic(Retorno("retConsStatServ", 107), "<![CDATA[<cStat>9</cStat>]]>"));
    EXPECT_TRUE(servicos.StatusServico.Executar());
    EXPECT_EQ(servicos.StatusServico.verAplic, "SP_1<cStat>9</cStat>");
}

// A receipt and an event's answer hold the protocols of their markup alone.
TEST(RespostasDeLote, OnlyTheMarkupsProtocolsAreRead)
{
    const QString chave = "35240311444777000161550010000000011000000015";
    const QByteArray protocolo = ProtNFe(chave, 100), evento = RetEvento(chave, 135, "110111");
    TRetConsReciNFe recibo;
    // The decoys in the comment, the CDATA section and the instruction carry status 100 and the
    // real protocol 110, so the status shows which one was read.
    ASSERT_TRUE(recibo.LerXML(Retorno("retConsReciNFe", 104,
                                      Tag("nRec", kRecibo) + "<!-- " + protocolo + " --><![CDATA[" + protocolo +
                                          "]]><?p " + protocolo + "?>" + ProtNFe(chave, 110))));
    ASSERT_EQ(recibo.ProtNFe.size(), 1U);
    EXPECT_EQ(recibo.ProtNFe[0].cStat, 110);
    // A lone 0xE7 is not valid UTF-8, so the whole answer is refused although its receipt number
    // comes before it.
    EXPECT_FALSE(recibo.LerXML(Retorno("retConsReciNFe", 104, Tag("nRec", kRecibo) + "\xE7")));

    TRetEventoNFe eventos;
    ASSERT_TRUE(eventos.LerXml(Retorno("retEnvEvento", 128, "<![CDATA[" + evento + "]]>" + evento)));
    EXPECT_EQ(eventos.retEvento.size(), 1U);
    EXPECT_FALSE(eventos.LerXml("<!DOCTYPE r [<!ENTITY e 'x'>]>" + Retorno("retEnvEvento", 128, evento)));
}

TEST_F(Consultas, OnlyTheSharedServersSummerTimeIsTakenBack)
{
    // The answer's moment carries its offset, and is compared with the clock's at the same offset.
    relogio.agora = QDateTime(relogio.agora.date(), relogio.agora.time(), Qt::OffsetFromUTC, -3 * 3600);
    // Sets the mark that tells the shared server by its address and returns the time read from the
    // answer. While the mark fits the address in use, 11:30:05 comes back as 10:30:05 and 10:30:05
    // is left alone; with "svrs", which does not fit, 11:30:05 stays.
    const auto horaLida = [&](const QString& marca, const QString& hora) {
        servicos.StatusServico.MarcaDoSVRS = marca;
        Responder("nfeStatusServicoNF2Result",
                  Retorno("retConsStatServ", 107, Tag("dhRecbto", "2024-03-15T" + hora + "-03:00")));
        servicos.StatusServico.Executar();
        return servicos.StatusServico.dhRecbto.time().toString();
    };
    EXPECT_EQ(horaLida("NFe_SP", "10:30:05"), "10:30:05");
    EXPECT_EQ(horaLida("NFe_SP", "11:30:05"), "10:30:05");
    EXPECT_EQ(horaLida("svrs", "11:30:05"), "11:30:05");
}

TEST_F(Consultas, AConsultationRecoversALostProtocol)
{
    NotaFiscal& nota = Adicionar();
    const NotaFiscal& desconhecida = Adicionar(NotaDeExemplo(), 124);
    nota.Assinar();
    // The answers follow the order of the notes in the list. The second note's 217 makes Consultar
    // return false, but the first keeps the protocol it has just recovered.
    ResponderConsulta(nota, 100);
    Responder("nfeConsultaNF2Result", Retorno("retConsSitNFe", 217, Tag("chNFe", desconhecida.NumID())));

    EXPECT_FALSE(componente.Consultar());
    EXPECT_TRUE(nota.Confirmada());
    EXPECT_THAT(Salvo(nota.NumID() + "-nfe.xml"), Contem(kProtocolo));
    EXPECT_TRUE(XmlsecAceita(Salvo(nota.NumID() + "-nfe.xml"), "infNFe"));
    EXPECT_THAT(Salvo(desconhecida.NumID() + "-sit.xml"), Contem("217"));

    // An answer whose key is a path is refused at the key, and names no file outside the folder.
    ResponderConsulta(nota, 100);
    Responder("nfeConsultaNF2Result", Retorno("retConsSitNFe", 217, Tag("chNFe", "../../x")));
    EXPECT_THAT(MensagemLancada([&] { componente.Consultar(); }), Contem("o elemento <chNFe> não tem um valor"));
    EXPECT_THAT(Arquivos(), testing::Each(Not(testing::AnyOf(Contem(".."), Contem("x-sit")))));

    ResponderConsulta(nota, 100);
    // The key is copied first because consulting by key empties the list, after which nota and
    // desconhecida no longer refer to living notes.
    const QString outra = desconhecida.NumID();
    EXPECT_THAT(MensagemLancada([&] { componente.Consultar(outra); }), Contem("de outra nota"));
    EXPECT_TRUE(componente.NotasFiscais.empty());
    EXPECT_EQ(MensagemLancada([&] { componente.Consultar("123"); }), R"(Chave "123" inválida.)");
}

// An event of a layout that the published schemas do not describe cannot be judged: the note takes the answer, but is
// not kept with the event, and the service says why.
TEST_F(Consultas, AnEventOfALayoutThatTheSchemasLackIsNotKeptWithTheNote)
{
    NotaFiscal& nota = Autorizada();
    const QString chave = nota.NumID();
    ResponderConsulta(nota, 100);
    ResponderEventos(RetEvento(chave, 135, "110111"));
    componente.Cancelamento(kJustificativa);
    QByteArray evento = componente.EventoNFe.Evento[0].RetInfEvento.XML;
    const qsizetype versao = evento.indexOf(R"(versao="1.00")");
    // Makes sure that the first version found is that of the procEventoNFe around the event, not
    // of the event itself.
    ASSERT_LT(versao, evento.indexOf("<evento"));
    // The 13 characters are the whole attribute, versao="1.00" with its quotes. The registration's
    // version is raised as well, while the evento between them stays at 1.00.
    evento.replace(versao, 13, R"(versao="1.01")");
    evento.replace(R"(<retEvento versao="1.00")", R"(<retEvento versao="1.01")");

    ResponderConsulta(nota, 101, evento);
    EXPECT_TRUE(componente.Consultar());
    EXPECT_TRUE(nota.Cancelada());
    EXPECT_THAT(servicos.Consulta.SemJuizo,
                AllOf(Contem("O 1º evento da resposta: "), Contem("<procEventoNFe> é da versão 1.01")));
    EXPECT_THAT(servicos.Consulta.Msg, Contem("\r\nNão guardado: O 1º evento da resposta: "));
    EXPECT_TRUE(Arquivos().filter(chave + "-NFeDFe.xml").isEmpty()) << Arquivos().join(' ').toStdString();
}

TEST_F(Consultas, ACancelledNoteKeepsItsFileUnlessTheSettingsSayOtherwise)
{
    NotaFiscal& nota = Autorizada();
    const QString chave = nota.NumID();
    const QByteArray autorizada = Salvo(chave + "-nfe.xml");
    ResponderConsulta(nota, 100);
    ResponderEventos(RetEvento(chave, 135, "110111"));
    componente.Cancelamento(kJustificativa);
    const QByteArray evento = componente.EventoNFe.Evento[0].RetInfEvento.XML;

    ResponderConsulta(nota, 101, evento);
    EXPECT_TRUE(componente.Consultar());
    EXPECT_TRUE(nota.Cancelada());
    // The service reports the protocol of the event, while the note goes on holding the one that
    // authorised it.
    EXPECT_EQ(servicos.Consulta.Protocolo, kProtocoloDoEvento);
    EXPECT_EQ(nota.NFe.procNFe.nProt, kProtocolo);
    EXPECT_EQ(Salvo(chave + "-nfe.xml"), autorizada);
    // With AtualizarXMLCancelado off, the cancellation goes to a file of its own that holds note
    // and event together, and both signatures in it must still verify.
    EXPECT_TRUE(XmlsecAceita(Salvo(chave + "-NFeDFe.xml"), "infEvento"));
    EXPECT_TRUE(componente.SSL.VerificarAssinatura(Salvo(chave + "-NFeDFe.xml"), "infNFe"));

    conf.Geral.AtualizarXMLCancelado = true;
    ResponderConsulta(nota, 101, evento);
    EXPECT_TRUE(componente.Consultar());
    // The setting lets the event's protocol and status 101 into the note's own file. The signature
    // still verifies because it covers infNFe, and the protocol stands outside that.
    EXPECT_THAT(Salvo(chave + "-nfe.xml"), AllOf(Contem(kProtocoloDoEvento), Contem("<cStat>101</cStat>")));
    EXPECT_TRUE(XmlsecAceita(Salvo(chave + "-nfe.xml"), "infNFe"));
}

TEST_F(Consultas, ARangeIsInutilisedAndItsProofReadsBack)
{
    conf.Arquivos.PathInu = pasta.Caminho("Inu");
    // Retorno writes only the inner infInut with its status; the retInutNFe around it is added
    // here, since the status is read inside infInut.
    const auto responder = [&](int cStat) {
        Responder("nfeInutilizacaoNF2Result",
                  "<retInutNFe xmlns=\"" + QByteArray(kNameSpaceNFe) + "\" versao=\"3.10\">" +
                      Retorno("infInut", cStat, "<nNFIni>10</nNFIni>" + Tag("nProt", kProtocolo)) + "</retInutNFe>");
    };
    const auto inutilizar = [&](const QString& cnpj = "11.222.333/0001-81", const QString& motivo = kJustificativa) {
        return componente.Inutilizar(cnpj, motivo, {.Ano = 2024, .Serie = 1, .NumeroInicial = 10, .NumeroFinal = 20});
    };
    responder(102);
    ASSERT_TRUE(inutilizar());

    // State 35, year 24, CNPJ 11222333000181, model 55, series 001, then the first and last
    // numbers in nine digits each: 000000010 and 000000020.
    const QString id = "35241122233300018155001000000010000000020";
    const QString prova = pasta.Caminho("Inu/" + id + "-procInutNFe.xml");
    EXPECT_TRUE(XmlsecAceita(LerArquivo(prova), "infInut"));
    EXPECT_TRUE(XmlsecAceita(LerArquivo(pasta.Caminho("Inu/" + id + "-ped-inu.xml")), "infInut"));
    EXPECT_TRUE(XmllintAceita(Salvo(id + "-ped-inu.xml").replace("3.10", "4.00"), Schema("inutNFe_v4.00")));
    TinutNFe& lida = componente.InutNFe;
    ASSERT_TRUE(lida.LerXML(prova));
    EXPECT_EQ(lida.nNFFin, 20);
    EXPECT_EQ(lida.RetInutNFe.Id, "ID" + id);
    // The justification is read back from the file with its & and angle brackets as plain
    // characters, so escaping and reading must undo each other.
    EXPECT_EQ(lida.RetInutNFe.xJust, "Erro na digitacao & nos <valores>");
    EXPECT_EQ(lida.RetInutNFe.nProt, kProtocolo);

    EXPECT_EQ(MensagemLancada([&] { inutilizar("11.222.333/0001-80"); }), "CNPJ: 11222333000180, inválido.");
    // With its blanks the text has 16 characters and would pass; without those at the ends it has
    // 12, below the minimum of 15.
    EXPECT_THAT(MensagemLancada([&] { inutilizar(kCnpjDoEmitente, " Curta demais   "); }), Contem("minimo 15"));
    TratarErros();
    // Both refusals return false, but they differ in what is kept: after 563 the proof's XML holds
    // the answer, while 241 must not reach the proof file.
    responder(563);
    EXPECT_FALSE(inutilizar());
    EXPECT_THAT(servicos.Inutilizacao.XML_ProcInutNFe, Contem("563"));
    responder(241);
    EXPECT_FALSE(inutilizar());
    EXPECT_THAT(LerArquivo(prova), Not(Contem("<cStat>241")));
    // The answer's status is the one inside its infInut, not one beside it.
    Responder("nfeInutilizacaoNF2Result", "<retInutNFe xmlns=\"" + QByteArray(kNameSpaceNFe) +
                                              R"(" versao="3.10"><cStat>102</cStat><infInut><tpAmb>2</tpAmb>)"
                                              "<xMotivo>Homologado</xMotivo></infInut></retInutNFe>");
    EXPECT_FALSE(inutilizar());
    EXPECT_THAT(erros.join('\n'),
                Contem("<infInut> não tem o campo obrigatório <cStat>, que viria antes de <xMotivo>"));
}

TEST_F(Consultas, TheRegistryIsAskedInTheTaxpayersState)
{
    TNFeConsultaCadastro& cadastro = servicos.ConsultaCadastro;
    cadastro.UF = "BA";
    cadastro.SetIE("12345678");
    // Setting the CNPJ after the IE leaves the CNPJ alone in the request, which is why infCons
    // closes right after it below.
    cadastro.SetCNPJ(kCnpjDoEmitente);
    Responder("consultaCadastro2Result",
              Retorno("infCons", 112,
                      "<infCad><CNPJ>191</CNPJ><dIniAtiv>2001-02-03</dIniAtiv></infCad>"
                      "<infCad><xNome>A &amp; B</xNome><ender><cMun>2927408</cMun></ender></infCad>"));
    ASSERT_TRUE(cadastro.Executar());
    EXPECT_THAT(UltimoPedido(),
                AllOf(Contem("<cUF>29</cUF>"), Contem("<UF>BA</UF><CNPJ>11222333000181</CNPJ></infCons>")));
    const std::vector<TInfCad>& achados = cadastro.RetConsCad.InfCad;
    // The answer's 191 is filled with zeros on the left to the 14 digits of a CNPJ.
    EXPECT_EQ(achados.at(0).CNPJ, "00000000000191");
    EXPECT_EQ(achados.at(0).dIniAtiv, QDate(2001, 2, 3));
    EXPECT_EQ(achados.at(1).xNome, "A & B");
    EXPECT_EQ(achados.at(1).cMun, 2927408);
}

TEST_F(Consultas, NoSavedCopyHoldsASecurityCode)
{
    conf.WebServices.Salvar = true;
    const QByteArray resposta = Retorno(
        "retAdmCscNFCe", 150, "<dadosCsc><idCsc>000002</idCsc><codigoCsc>SEGREDO&amp;NOVO</codigoCsc></dadosCsc>");
    // The answer comes once as markup and once escaped as text, because the code has to be found
    // and masked in either form.
    for (const QByteArray& forma : {resposta, QString::fromUtf8(resposta).toHtmlEscaped().toUtf8()}) {
        Responder("cscNFCeResult", forma);
        ASSERT_TRUE(componente.AdministrarCSC("11222333", ioRevogaCSC, 1, "SEGREDO-ANTERIOR"));
        EXPECT_THAT(UltimoPedido(), Contem("<idCsc>000001</idCsc><codigoCsc>SEGREDO-ANTERIOR</codigoCsc>"));
        // Masking touches the saved copies alone: the caller still gets the new code, with its
        // &amp; resolved.
        EXPECT_EQ(servicos.AdministrarCSCNFCe.retAdmCSCNFCe.dadosCsc.at(0).codigoCsc, "SEGREDO&NOVO");
        // The count is the same in both rounds, so the second writes over the first one's files,
        // and the loop below reads copies of the current form.
        EXPECT_EQ(Arquivos().size(), 4);
        for (const QString& nome : Arquivos())
            EXPECT_THAT(LerArquivo(pasta.Caminho(nome)),
                        AllOf(Contem("***"), Contem("/dadosCsc"), Not(Contem("SEGREDO")), Not(Contem("NOVO"))));
    }
}

TEST_F(Consultas, AFreeRequestGoesAsGivenAndLeavesNoFile)
{
    TNFeEnvioWebService& livre = servicos.EnvioWebService;
    // The version in the request's header is taken from this root's attribute, not from the
    // settings, and the namespace of nfeDadosMsg is the action given below.
    livre.XMLEnvio = R"(<pedido versao="9.90"/>)";
    livre.URLEnvio = sefaz.Url("/livre");
    livre.SoapActionEnvio = "urn:livre";
    Responder("qualquer", "<ok/>");
    EXPECT_TRUE(livre.Executar());
    EXPECT_THAT(UltimoPedido(), AllOf(Contem("<versaoDados>9.90</versaoDados>"),
                                      Contem(R"(<nfeDadosMsg xmlns="urn:livre"><pedido versao="9.90"/>)")));
    // RetWS holds what was inside the SOAP body, with the service's result element but without the
    // envelope.
    EXPECT_THAT(livre.RetWS, AllOf(Contem("<ok/></qualquer>"), Not(Contem("Body"))));
    EXPECT_TRUE(Arquivos().isEmpty());
}

} // namespace
} // namespace velvora::nfe
