/*
 * Tests how the component chooses folders, saves files and looks up service addresses, and then
 * how a web service is run from request to answer. Status is a small service that supplies the
 * address, the message and the reading of the answer, while Executar drives those steps against a
 * local HTTPS server with scripted replies. A negative answer makes Executar return false; a
 * failure is thrown unless a handler takes it. The replies are queued before the call that uses
 * them.
 */
#include "dfe/web_service.h"

#include "componente_de_teste.h"
#include "dfe/xml/leitor.h"

namespace velvora::dfe {
namespace {

using namespace test;
using Componente = TesteDeComponente;

TEST_F(Componente, FoldersFollowTheSwitches)
{
    EXPECT_EQ(componente.GetPath("", "NFe"), pasta.Caminho("Docs"));
    InstalarCertificado(componente);
    // With every switch on, the folders follow in the order CNPJ, model, month and literal name,
    // the month 202403 coming from the test clock. In the second path ../1.2 is reduced to its
    // digits, 12, so it cannot climb out of the folder; 201701 is already there and is not added
    // again, and NFe appears once though it is both model and name.
    conf.Arquivos = {.AdicionarLiteral = true, .SepararPorCNPJ = true, .SepararPorModelo = true, .SepararPorMes = true};
    EXPECT_EQ(componente.GetPath("", "Inu"), pasta.Caminho("Docs/11222333000181/NFe/202403/Inu"));
    EXPECT_EQ(componente.GetPath(pasta.Caminho("201701/"), "NFe", "../1.2", {2017, 1, 5}),
              pasta.Caminho("201701/12/NFe"));
    EXPECT_TRUE(QDir(pasta.Caminho("201701/12/NFe")).exists());
}

TEST_F(Componente, SavesUtf8AndReportsAFailureOnceThroughTheLog)
{
    EXPECT_TRUE(componente.Gravar("a.xml", "<a>ç<-><-></a>", pasta.Caminho("x/y")));
    EXPECT_EQ(LerArquivo(pasta.Caminho("x/y/a.xml")), kDeclaracaoUtf8 + QByteArray("<a>ç</a>"));
    // With no log handler, the failure is thrown. A path that ends in a slash has no file name.
    EXPECT_EQ(MensagemLancada([&] { componente.Gravar(pasta.Caminho("x/"), "<a/>"); }),
              "Erro ao salvar.\r\nNome de arquivo não informado");

    QStringList log;
    // The list is never empty after the append, so the handler returns true, which means that it
    // has taken the failure: Gravar then returns false and does not throw. The path fails because
    // a.xml is a file and cannot serve as a folder.
    componente.OnGerarLog = [&](const QString& texto) { return !(log << texto).isEmpty(); };
    EXPECT_FALSE(componente.Gravar(pasta.Caminho("x/y/a.xml/b.xml"), "<a/>"));
    EXPECT_THAT(log, testing::ElementsAre(Contem("ERRO: Erro ao salvar.")));
    EXPECT_EQ(MensagemLancada([&] { componente.EnviarEmail({}); }), "Componente VEVaMail não associado");
}

TEST_F(Componente, TheServiceTableGivesTheHighestVersionThatWillDo)
{
    conf.WebServices.ResourceName = "Servicos";
    pasta.Gravar("Servicos.ini", "[NFe_SP_P]\nS_2.00=u2\nS_3.10=u31\nS=u\nSx_3.00=outro\nEvento_3.10=e\nUsar=NFe_RS_P\n"
                                 "[NFe_RS_P]\nT_1.00=t\nUsar=NFe_AN_P\n[NFe_AN_P]\nV=v\n");
    const auto ler = [&](const QString& servico, double versao, TdfeTipoAmbiente ambiente = taProducao) {
        const EnderecoDeServico achado =
            componente.LerServicoDeParams({SecaoPorEstado("NFe", "SP", ambiente), servico, versao});
        return achado.URL + '@' + QString::number(achado.Versao);
    };
    // The highest version not above the one asked for wins, so 3.0 gets the 2.00 entry, and the
    // entry without a version is the last resort, reported as 0. Sx_3.00 belongs to another
    // service. T is found through Usar, but V is not: the section reached by Usar does not lead on
    // to a third.
    EXPECT_EQ(ler("S", 3.1), "u31@3.1");
    EXPECT_EQ(ler("S", 3.0), "u2@2");
    EXPECT_EQ(ler("S", 1.0), "u@0");
    EXPECT_EQ(ler("T", 4.0), "t@1");
    EXPECT_EQ(ler("V", 4.0), "@0");
    EXPECT_EQ(MensagemLancada([&] { ler("S", 4, taHomologacao); }),
              R"(Sessão "NFe_SP_H", não encontrada no arquivo "Servicos")");
    // The address of Evento comes from the table and its version from the schema file: the call
    // fails until one exists, then gives version 1 from the name v1.00. The file can be empty,
    // since only its name counts here.
    EXPECT_THAT(MensagemLancada([&] { ler("Evento", 4); }),
                Contem("Nenhum arquivo de Schema encontrado na pasta: \r\n"));
    pasta.Gravar("Schemas/envEvento_v1.00.xsd", "");
    EXPECT_EQ(ler("Evento", 4), "e@1");
}

class Status : public TDFeWebService {
public:
    explicit Status(TVEVaDFe& dono)
        : TDFeWebService(
              dono, {"TStatus", "Status", "Status2", "/acao", "resultado2", "resultado", "ped-sta", "sta", "Inativo."},
              {"nfeCabecMsg", "nfeDadosMsg"})
    {
    }

    int finalizacoes = 0;

private:
    // Asks for version 4, but the table holds only 3.10, and that lower version is the one that
    // goes into the request.
    void DefinirURL() override { DefinirURLPelaTabela(SecaoPorEstado("NFe", "SP", taHomologacao), 4); }
    void DefinirDadosMsg() override { DadosMsg = kDeclaracaoUtf8 + QByteArray("<cons>é</cons>"); }
    void FinalizarServico() override { ++finalizacoes; }
    QString GerarMsgLog() override { return Msg; }

    bool TratarResposta() override
    {
        const TLeitor leitor(Resposta());
        Msg = leitor.rCampo("xMotivo").Texto();
        // This result becomes that of Executar: 107 succeeds, and another code is a negative
        // answer and no error.
        return leitor.rCampo("cStat").Inteiro() == 107;
    }
};

struct WebService : TesteDeComponente {
    WebService()
    {
        InstalarCertificado(componente);
        // The table is given as text because the address of the server is known only once it is
        // running.
        conf.WebServices.Params = "[NFe_SP_H]\nStatus_3.10=" + servidor.Url("/ws");
    }

    QString Falha()
    {
        return MensagemLancada<EVEVaDFeErro>([&] { status.Executar(); });
    }

    ServidorHttp servidor;
    Status status{componente};
    // The element is in capitals and lacks the final 2, so it is found by the second of the two
    // names given to Status, whatever its case.
    const QByteArray emOperacao =
        RespostaSoap("RESULTADO", "<ret><cStat>107</cStat><xMotivo>A &amp;lt; B</xMotivo></ret>");
};

TEST_F(WebService, PostsWithMutualTlsAndKeepsCopies)
{
    conf.WebServices.Salvar = conf.WebServices.Visualizar = true;
    servidor.Responder(emOperacao);
    EXPECT_TRUE(status.Executar());
    // The reason is decoded once only: the escaped ampersand becomes a plain one, and the lt after
    // it stays as text.
    EXPECT_THAT(prompts.mensagens, testing::ElementsAre("A &lt; B"));

    const PedidoHttp pedido = servidor.Pedidos().at(0);
    // The name comes from the client certificate that the server received, which shows that it was
    // presented.
    EXPECT_EQ(pedido.Cliente, "POSTO EXEMPLO LTDA");
    EXPECT_EQ(pedido.Cabecalhos["soapaction"], QByteArray("\"urn:nfe/wsdl/Status2/acao\""));
    EXPECT_EQ(pedido.Cabecalhos["content-type"], QByteArray("application/soap+xml; charset=utf-8"));
    EXPECT_THAT(pedido.Corpo, Contem(R"(<soap12:Header><nfeCabecMsg xmlns="urn:nfe/wsdl/Status2"><cUF>35</cUF>)"
                                     R"(<versaoDados>3.10</versaoDados></nfeCabecMsg></soap12:Header><soap12:Body>)"
                                     R"(<nfeDadosMsg xmlns="urn:nfe/wsdl/Status2"><cons>é</cons></nfeDadosMsg>)"));
    EXPECT_EQ(Executar("xmllint", {"--noout", "-"}, pedido.Corpo).erros, QByteArray());
    // The clock is fixed, so the four names share one time stamp, removed here. Request and answer
    // are each kept twice, with the SOAP envelope and without it.
    EXPECT_EQ(QDir(componente.PathSalvar()).entryList(QDir::Files).join(' ').remove("20240315103000-"),
              "ped-sta-soap.xml ped-sta.xml sta-soap.xml sta.xml");
}

TEST_F(WebService, ANegativeAnswerIsNoErrorAndMayComeEscaped)
{
    servidor.Responder(R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>)"
                       R"(<ns2:resultado2 xmlns:ns2="urn:r">&lt;cStat&gt;108&lt;/cStat&gt;&lt;xMotivo&gt;A &amp;amp; B)"
                       R"(&lt;/xMotivo&gt;</ns2:resultado2></soap:Body></soap:Envelope>)");
    EXPECT_FALSE(status.Executar());
    // The content arrives as escaped text, so it is unescaped once to become XML and once more
    // when the field is read, which leaves a single ampersand.
    EXPECT_EQ(status.Msg, "A & B");
}

TEST_F(WebService, EachBadAnswerGivesItsReason)
{
    const QByteArray falhaSoap =
        RespostaSoap("soap:Fault", "<soap:Reason><soap:Text>Ação inválida</soap:Text></soap:Reason>");
    const std::pair<RespostaRoteirizada, const char*> casos[] = {
        {{"<html><h1>Forbidden</h1></html>", 403}, "Erro HTTP: 403"},
        {{"<!DOCTYPE html><html><p>Manutenção</p></html>"}, "em vez de um XML:\r\nManutenção"},
        {{falhaSoap, 500}, "/ws\r\nAção inválida"},
        {{falhaSoap}, "não traz o elemento resultado2.\r\nAção inválida"},
        {{""}, "resposta vazia"},
        {{emOperacao.chopped(5)}, "incompleta"},
        {{.Corpo = emOperacao, .Falha = FalhaHttp::RespostaCortada}, "incompleta"},
        {{.Falha = FalhaHttp::Desconexao}, "sem responder"},
    };
    for (const auto& [resposta, motivo] : casos) {
        servidor.Responder(resposta);
        EXPECT_THAT(Falha(), testing::AllOf(Contem("Inativo.\r\n"), Contem(motivo)));
    }
    // FinalizarServico must run once for each attempt, even when the attempt ends in an exception.
    EXPECT_EQ(status.finalizacoes, std::ssize(casos));
}

TEST_F(WebService, ASilentOrATricklingServerTimesOut)
{
    conf.WebServices.TimeOut = std::chrono::milliseconds(300);
    servidor.Responder({.Falha = FalhaHttp::Silencio});
    EXPECT_THAT(Falha(), Contem("tempo de espera"));
    // The body keeps arriving little by little and must still run out of time, so the limit may
    // not start again with each piece received.
    servidor.Responder({.Corpo = QByteArray(600, ' '), .Falha = FalhaHttp::Gotejamento});
    EXPECT_THAT(Falha(), Contem("tempo de espera"));
}

TEST_F(WebService, NothingIsDeliveredUnlessBothSidesAreTrusted)
{
    ssl.UseCertificateHTTP = false;
    EXPECT_THAT(Falha(), Contem("Falha na comunicação"));
    // Restored so that the next failure has one cause. The later settings are left in place: the
    // expired certificate is reported although the CA is still missing, and the absent address
    // ahead of both, so these two are checked before connecting.
    ssl.UseCertificateHTTP = true;

    conf.WebServices.ArquivoCA.clear();
    EXPECT_THAT(Falha(), Contem("certificado do servidor não é confiável"));

    relogio.agora = QDateTime::currentDateTime().addYears(2);
    EXPECT_THAT(Falha(), Contem("Data de Validade do Certificado já expirou: "));

    conf.WebServices.Params = "[NFe_SP_H]\nStatus_3.10=";
    EXPECT_EQ(Falha(), "URL não definida para: TStatus");
    EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(WebService, HandlersMayRetryOrTakeAFailure)
{
    // Two replies are queued for three runs. The first run uses both, retrying after the 503; the
    // later ones find the queue empty and get a 404.
    servidor.Responder({"ocupado", 503});
    servidor.Responder(emOperacao);
    componente.OnTransmitError = [](const FalhaDeEnvio& falha) {
        return falha.Causa.CodigoHttp == 503 ? ReacaoAFalha::Retentar : ReacaoAFalha::Tratado;
    };
    EXPECT_TRUE(status.Executar());
    // The handler answers Tratado for the 404, so the run returns false without throwing.
    EXPECT_FALSE(status.Executar());

    componente.OnTransmitError = nullptr;
    // With no transmission handler, a log handler that returns true takes the failure in its
    // place, and the error text is left in Msg.
    componente.OnGerarLog = [](const QString&) { return true; };
    EXPECT_FALSE(status.Executar());
    EXPECT_THAT(status.Msg, Contem("404"));
}

} // namespace
} // namespace velvora::dfe
