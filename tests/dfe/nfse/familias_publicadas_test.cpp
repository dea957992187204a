// The requests of the providers with layouts of their own (EL, ISSDSF, Infisc and SP), built by the component from a
// table of notes and sent to the loopback provider, judged as sent: each data document by its provider's published
// schema (a document carried as escaped text once unescaped), each signature by xmlsec1.
#include "dfe/nfse/componente.h"

#include "base/texto.h"

#include "publicados.h"
#include "support/dfe/juizes.h"
#include "support/nfse/provedor.h"

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using test::NotasDeTeste;
using test::Operacao;
using test::ProvedorInfisc;
using test::ProvedorISSDSF;
using testing::HasSubstr;

// Adds to the shared fixture the judgement of one request as it was sent. The tests that follow
// configure a provider, load notes, run an operation against the loopback server and then look at
// either the request it received or what the component made of a prepared answer.
class FamiliasPublicadas : public test::JuizDePublicados {
protected:
    static void Julgar(const test::PedidoDaFamilia& pedido, const std::pair<QByteArray, QByteArray>& enviado)
    {
        // The pair holds the whole request body first and the data document taken from it second.
        // With no document there is nothing to judge, and the checks below are skipped.
        const auto& [envelope, documento] = enviado;
        if (documento.isEmpty())
            return;
        // An entry without a schema name skips only the schema check; its signatures are judged
        // all the same.
        if (!QByteArray(pedido.esquema).isEmpty()) {
            EXPECT_TRUE(XmllintAceita(documento, DadoCompartilhado(QString("schemas/nfse/") + pedido.esquema)));
        }
        // The number of elements listed as signed is also the number of signatures expected, so an
        // empty list expects none. The envelope goes along because the signature has to hold for
        // the document as it was sent inside it.
        EXPECT_TRUE(test::AssinaturasVerificam(documento, int(pedido.assinados.size()), envelope));
    }
};

TEST_F(FamiliasPublicadas, EveryRequestPassesItsProvidersSchemaAndItsSignaturesVerifyAsSent)
{
    // The schemas live in the shared folder and not beside the tests. Where they are absent the
    // test is skipped rather than failed.
    if (DadoCompartilhado("schemas/nfse/SOURCES.md").isEmpty())
        GTEST_SKIP() << "the providers' schemas (schemas/nfse of the shared folder) are not here";
    for (const test::Configuracao& configuracao : test::ConfiguracoesPublicadas()) {
        // The notes are made anew for each configuration, because ajustar changes them in place
        // and one provider's adjustments must not reach the next.
        std::vector<TNFSe> todas = NotasDeTeste();
        if (configuracao.ajustar)
            std::ranges::for_each(todas, configuracao.ajustar);
        UsarProvedor(configuracao.provedor, configuracao.arquivo);
        conf.Geral.Emitente.InscMun = "12345678";
        // The component's own validation is turned off so that a request reaches the server and is
        // judged there by xmllint, independently of the component.
        conf.Geral.ConfigSchemas.Validar = false;
        for (const test::PedidoDaFamilia& pedido : configuracao.pedidos) {
            // Each note alone, then the three in one batch.
            std::vector<std::vector<TNFSe>> listas;
            for (const TNFSe& nota : todas)
                listas.push_back({nota});
            // Only Enviar takes several notes at once, and not for a provider limited to one note
            // per batch. With three notes, Enviar therefore runs four times, or three times under
            // that limit.
            if (pedido.operacao == Operacao::Enviar && !configuracao.umaNotaPorLote)
                listas.push_back(todas);
            for (const std::vector<TNFSe>& lista : listas) {
                SCOPED_TRACE(std::string(configuracao.nome) + ": " + pedido.raiz + " of " +
                             std::to_string(lista.size()) + " notes, the first RPS " +
                             lista[0].IdentificacaoRps.Numero.toStdString());
                Notas(lista);
                Julgar(pedido, Enviado(pedido));
                // The other operations run once, with the first note alone: only Enviar and Gerar
                // are repeated for the rest of the lists.
                if (pedido.operacao != Operacao::Enviar && pedido.operacao != Operacao::Gerar)
                    break;
            }
        }
    }
}

TEST_F(FamiliasPublicadas, AnInfiscBatchTakesOneNFSeThatItsWriterFoundSound)
{
    UsarProvedor("Infisc", ProvedorInfisc());
    const std::vector<TNFSe> todas = NotasDeTeste();
    Notas(todas);
    const std::function<void()> operacoes[] = {[&] { componente.GerarLote("15"); },
                                               [&] { componente.Enviar("15", false); }};
    // Building the batch and sending it must refuse alike, with the same message. It counts the
    // notes loaded, here 3.
    for (const auto& operacao : operacoes)
        EXPECT_EQ(Falha(operacao),
                  "ERRO: O lote do Infisc leva uma única NFS-e: envie cada um dos 3 RPS num lote seu.");

    // A number of ten digits is no NFS-e of the layout, whose numbers have nine.
    TNFSe longa = todas[0];
    longa.Numero = "2026000042";
    Notas({longa});
    const std::string falha = Falha([&] { componente.GerarLote("15"); });
    // 101 is the RPS number of the first test note, so the message tells the user which note of
    // the batch to look at and, through nNFS-e, which element is wrong.
    EXPECT_THAT(falha, HasSubstr("ERRO: O RPS 101 não forma uma NFS-e válida: "));
    EXPECT_THAT(falha, HasSubstr("nNFS-e"));
    // Covers all the refusals above: neither the three notes sent together nor the number that is
    // too long reached the server.
    EXPECT_TRUE(sefaz.Pedidos().empty());

    // The same note with its own number is accepted, which shows that the refusals came from the
    // count and from the number of ten digits and not from the rest of the setup.
    Notas({todas[0]});
    EXPECT_EQ(Falha([&] { componente.GerarLote("15"); }), "");
}

/// The local name of the element that the document's one signature signs: the one whose identifier its reference
/// names, or the document's root for a reference to the whole document.
QString ElementoAssinadoPor(const QByteArray& documento)
{
    // xmllint ends its output with a line break, which has to go before the value is compared or
    // put into another expression.
    const auto xpath = [&](const QString& expressao) {
        return QString::fromUtf8(Executar("xmllint", {"--xpath", expressao, "-"}, documento).saida).trimmed();
    };
    const QString uri = xpath("string(//*[local-name()='Reference']/@URI)");
    // In an XML signature an empty URI refers to the whole document that holds it, so the signed
    // element is the root.
    if (uri.isEmpty())
        return xpath("local-name(/*)");
    // The reference is a fragment such as \"#15\"; dropping its first character leaves the
    // identifier 15. Both spellings of the attribute are tried, as layouts differ in it.
    return xpath(QString("local-name(//*[@Id='%1' or @id='%1'])").arg(uri.mid(1)));
}

TEST_F(FamiliasPublicadas, TheSynchronousBatchSignsTheGroupThatItsFamilysBatchSigns)
{
    if (DadoCompartilhado("schemas/nfse/SOURCES.md").isEmpty())
        GTEST_SKIP() << "the providers' schemas (schemas/nfse of the shared folder) are not here";
    // The synchronous request carries the family's batch: SP's, whose root the request takes, is signed whole.
    const struct {
        const char* provedor;
        // The text of the provider's file. SP's example does not offer the synchronous batch, so
        // the row appends a [RecSincrono] section with an envelope for it.
        QString arquivo;
        const char* raiz;
        // An empty name leaves out the schema check at the end of the loop.
        const char* esquema;
    } casos[] = {
        {"SP",
         ProvedorDeExemplo("SP") +
             "[RecSincrono]\nTexto1=<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
             "<soap12:Body><EnvioLoteRPSRequest xmlns=\"%NameSpace%\"><MensagemXML>%DadosMsg%</MensagemXML>"
             "</EnvioLoteRPSRequest></soap12:Body></soap12:Envelope>\n",
         "EnviarLoteRpsSincronoEnvio", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.provedor);
        UsarProvedor(caso.provedor, caso.arquivo);
        conf.Geral.ConfigSchemas.Validar = false;
        // Keeps the consult that may follow a sent batch out of the test, which is about the batch
        // itself.
        conf.Geral.ConsultaLoteAposEnvio = false;
        Notas({NotasDeTeste()[0]});
        // The server keeps the requests of the whole test, so the count taken before the operation
        // is also the index of the first request that the operation sends.
        const size_t antes = sefaz.Pedidos().size();
        const std::string falha = Falha([&] { componente.EnviarSincrono("15", false); });
        // No answer was prepared, so an error from the operation is not a failure here; what
        // counts is that the request went out. The error is shown only if it did not.
        ASSERT_GT(sefaz.Pedidos().size(), antes) << falha;
        const QByteArray documento = test::DocumentoDoPedido(sefaz.Pedidos()[antes].Corpo, caso.raiz);
        ASSERT_FALSE(documento.isEmpty()) << sefaz.Pedidos()[antes].Corpo.toStdString();
        EXPECT_TRUE(test::AssinaturasVerificam(documento, 1));
        // The root's own name is expected, which means that the signature covers the whole request
        // and not a group inside it.
        EXPECT_EQ(ElementoAssinadoPor(documento), caso.raiz);
        if (!QByteArray(caso.esquema).isEmpty()) {
            EXPECT_TRUE(XmllintAceita(documento, DadoCompartilhado(QString("schemas/nfse/") + caso.esquema)));
        }
    }
    // Infisc's batch, which has no Id, goes inside the synchronous request's wrapper: a signature over the whole
    // batch would be read over the wrapper too, so it is refused, naming the key that asked for it.
    UsarProvedor("Infisc", ProvedorInfisc({"RecSincrono"}));
    conf.Geral.ConfigSchemas.Validar = false;
    Notas({NotasDeTeste()[0]});
    const size_t antes = sefaz.Pedidos().size();
    EXPECT_THAT(
        Falha([&] { componente.EnviarSincrono("15", false); }),
        testing::AllOf(HasSubstr("Reference URI=\"\""), HasSubstr("Lote=1, em [Assinar] do arquivo Infisc.ini")));
    // The refusal has to come before anything is sent: the count is still the one taken before the
    // call.
    EXPECT_EQ(sefaz.Pedidos().size(), antes);
}

/// SP's NFS-e `numero` for RPS `rps` of series A, as its answer schemas write one; its description holds a line
/// break.
QByteArray NFeSP(const QByteArray& numero, const QByteArray& rps, const QByteArray& status = "N")
{
    // The arguments are joined in as they are, without escaping, so callers must pass text that is
    // already fit for XML. The rest is fixed to match the test: series A and registration
    // 12345678, and a line break inside Discriminacao that has to survive the reading.
    return "<NFe><ChaveNFe><InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>" + numero +
           "</NumeroNFe><CodigoVerificacao>QW12ER34</CodigoVerificacao></ChaveNFe>"
           "<DataEmissaoNFe>2026-03-10T09:15:00</DataEmissaoNFe><NumeroLote>15</NumeroLote><ChaveRPS>"
           "<InscricaoPrestador>12345678</InscricaoPrestador><SerieRPS>A</SerieRPS><NumeroRPS>" +
           rps +
           "</NumeroRPS></ChaveRPS><TipoRPS>RPS</TipoRPS><DataEmissaoRPS>2026-03-09</DataEmissaoRPS>"
           "<CPFCNPJPrestador><CNPJ>11222333000181</CNPJ></CPFCNPJPrestador>"
           "<RazaoSocialPrestador>Oficina Velvora Ltda</RazaoSocialPrestador><EnderecoPrestador>"
           "<TipoLogradouro>R</TipoLogradouro><Logradouro>das Flores</Logradouro><NumeroEndereco>100</NumeroEndereco>"
           "<Cidade>3550308</Cidade><UF>SP</UF></EnderecoPrestador><StatusNFe>" +
           status +
           "</StatusNFe><TributacaoNFe>T</TributacaoNFe><OpcaoSimples>0</OpcaoSimples>"
           "<ValorServicos>250</ValorServicos><CodigoServico>1401</CodigoServico>"
           "<AliquotaServicos>0.05</AliquotaServicos><ValorISS>12</ValorISS><ValorCredito>0</ValorCredito>"
           "<ISSRetido>false</ISSRetido><CPFCNPJTomador><CPF>11144477735</CPF></CPFCNPJTomador>"
           "<RazaoSocialTomador>A &amp; B Ltda</RazaoSocialTomador>"
           "<Discriminacao>Troca de placa\ne lacre</Discriminacao></NFe>";
}

constexpr char kNameSpaceSP[] = "http://www.prefeitura.sp.gov.br/nfe";

/// An answer of SP's, its root `raiz` in `nameSpace`, with its header of `sucesso` and then `corpo`.
QByteArray RetornoSP(const QByteArray& raiz, const QByteArray& corpo, const QByteArray& sucesso = "true",
                     const QByteArray& nameSpace = kNameSpaceSP)
{
    // Only the root carries the prefix. Cabecalho and everything below it stay in no namespace, so
    // a test that passes another nameSpace changes the root's name and nothing else.
    return "<p1:" + raiz + " xmlns:p1=\"" + nameSpace + "\"><Cabecalho Versao=\"1\"><Sucesso>" + sucesso +
           "</Sucesso></Cabecalho>" + corpo + "</p1:" + raiz + '>';
}

/// SP's SOAP answer, the document escaped where the example file looks for it.
QByteArray RespostaSP(const QByteArray& documento)
{
    // The document travels as text inside MensagemXML, so its markup is escaped once more:
    // <Sucesso> goes out as &lt;Sucesso&gt;, and an &amp; already in it becomes &amp;amp;. The
    // component has to undo exactly one level to get the document back.
    return RespostaSoap("Resposta",
                        "<MensagemXML>" + EscaparXml(QString::fromUtf8(documento)).toUtf8() + "</MensagemXML>");
}

TEST_F(FamiliasPublicadas, SPsAnswersAreReadAsItsSchemasWriteThemAndAnyOtherIsRefusedSayingWhy)
{
    const QString esquemas = DadoCompartilhado("schemas/nfse/PAULISTANA");
    if (esquemas.isEmpty())
        GTEST_SKIP() << "the providers' schemas (schemas/nfse of the shared folder) are not here";
    UsarProvedor("SP", ProvedorDeExemplo("SP"));
    conf.Geral.ConfigSchemas.Validar = false;
    conf.Arquivos.Salvar = true;
    const std::vector<TNFSe> todas = NotasDeTeste();
    // The consult under test, kept as a function because each part below runs it on other notes
    // and another answer.
    const auto consultar = [&] {
        componente.ConsultarNFSe(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()));
    };

    // A list of two notes, each into its RPS, kept with its line break.
    const QByteArray lista = RetornoSP("RetornoConsulta", NFeSP("902", "102") + NFeSP("901", "101"));
    // The prepared answer has to satisfy the published schema first; otherwise reading it would
    // prove nothing about real answers.
    ASSERT_TRUE(XmllintAceita(lista, esquemas + "/RetornoConsulta_v01.xsd"));
    Notas({todas[0], todas[1]});
    sefaz.Responder(RespostaSP(lista));
    EXPECT_EQ(Falha(consultar), "");
    for (int i = 0; i < 2; ++i) {
        const NotaFiscal& nota = componente.NotasFiscais[i];
        EXPECT_TRUE(nota.Confirmada);
        // Note 0 is RPS 101 and gets 901, note 1 is RPS 102 and gets 902.
        EXPECT_EQ(nota.NFSe.Numero, QString::number(901 + i));
        EXPECT_THAT(nota.XMLNFSe.toStdString(), HasSubstr("Troca de placa\ne lacre"));
    }

    // An error.
    const QByteArray erro = RetornoSP("RetornoConsulta",
                                      "<Erro><Codigo>1305</Codigo><Descricao>RPS & série não encontrados</Descricao>"
                                      "</Erro>",
                                      "false");
    // The text holds a bare ampersand, which XML does not allow, so it is escaped here and again
    // for the answer. Each time a copy is made, since replace works in place and erro is const.
    ASSERT_TRUE(XmllintAceita(QByteArray(erro).replace(" & ", " &amp; "), esquemas + "/RetornoConsulta_v01.xsd"));
    Notas({todas[0]});
    sefaz.Responder(RespostaSP(QByteArray(erro).replace(" & ", " &amp; ")));
    // The message reaches the caller with the plain ampersand, so both levels of escaping, the
    // document's and the envelope's, have been undone.
    EXPECT_THAT(Falha(consultar), HasSubstr("RPS & série não encontrados"));
    EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);

    // A cancellation, and the consult of its RPS that follows it.
    const QByteArray cancelamento = RetornoSP("RetornoCancelamentoNFe", "");
    ASSERT_TRUE(XmllintAceita(cancelamento, esquemas + "/RetornoCancelamentoNFe_v01.xsd"));
    Notas({todas[0]});
    // Two answers are prepared in the order in which they will be asked for: first the
    // cancellation's, then the one for the consult that follows it.
    sefaz.Responder(RespostaSP(cancelamento));
    sefaz.Responder(RespostaSP(RetornoSP("RetornoConsulta", NFeSP("202600042", "101", "C"))));
    EXPECT_EQ(Falha([&] { componente.CancelarNFSe("1", "202600042", "Emitida por engano"); }), "");
    // SP's answer to the cancellation names no note. The state comes from the consult, whose note
    // has status C.
    EXPECT_EQ(componente.NotasFiscais[0].NFSe.Cancelada, snSim);
    // The same in another namespace cancels nothing.
    Notas({todas[0]});
    sefaz.Responder(RespostaSP(RetornoSP("RetornoCancelamentoNFe", "", "true", "http://outro.example.invalid/nfe")));
    EXPECT_THAT(Falha([&] { componente.CancelarNFSe("1", "202600042", "Emitida por engano"); }),
                HasSubstr("http://outro.example.invalid/nfe"));
    // An answer in another namespace must leave no date of cancellation behind, although its
    // header says that it succeeded.
    EXPECT_FALSE(componente.WebServices.CancNfse.DataHora.isValid());

    // The bad ones: in another namespace, cut, and an answer that is none of these.
    const struct {
        QByteArray resposta;
        const char* motivo;
    } ruins[] = {
        {RetornoSP("RetornoConsulta", NFeSP("901", "101"), "true", "http://outro.example.invalid/nfe"),
         "http://outro.example.invalid/nfe"},
        {lista.left(lista.size() / 2), "XML inválido"},
        {RetornoSP("RetornoDesconhecido", NFeSP("901", "101")), "A resposta não é"},
    };
    // Each round loads the note again, so that Confirmada is judged on a note untouched by the
    // round before.
    for (const auto& [resposta, motivo] : ruins) {
        SCOPED_TRACE(motivo);
        Notas({todas[0]});
        sefaz.Responder(RespostaSP(resposta));
        const std::string falha = Falha(consultar);
        EXPECT_THAT(falha, HasSubstr(motivo));
        EXPECT_THAT(falha, testing::Not(HasSubstr("Método")));
        EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);
    }
}

// A namespace is only a name compared as text: the local address in it is never contacted.
constexpr char kNameSpaceDSF[] = "http://localhost:8080/WsNFe2/lote";

/// ISSDSF's answer to the consult of batch 15, in `nameSpace`: its header, then `corpo`.
QByteArray RetornoConsultaLoteDSF(const QByteArray& corpo, const QByteArray& sucesso = "true",
                                  const QByteArray& nameSpace = kNameSpaceDSF)
{
    // The header is fixed for two notes of 250 each, hence the total of 500. It stays the same
    // when the body holds one note or an error, so the tests must not draw anything from those
    // totals.
    return "<ns1:RetornoConsultaLote xmlns:ns1=\"" + nameSpace + "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>" +
           sucesso +
           "</Sucesso><NumeroLote>15</NumeroLote><CPFCNPJRemetente>11222333000181</CPFCNPJRemetente>"
           "<RazaoSocialRemetente>Oficina Velvora Ltda</RazaoSocialRemetente>"
           "<DataEnvioLote>2026-03-10T09:15:00</DataEnvioLote><QtdNotasProcessadas>2</QtdNotasProcessadas>"
           "<TempoProcessamento>1</TempoProcessamento><ValorTotalServicos>500</ValorTotalServicos>"
           "<ValorTotalDeducoes>20</ValorTotalDeducoes><Versao>1</Versao></Cabecalho>" +
           corpo + "</ns1:RetornoConsultaLote>";
}

/// ISSDSF's line of NFS-e `numero` for RPS `rps` in that answer.
QByteArray ConsultaNFSeDSF(const QByteArray& numero, const QByteArray& rps)
{
    // The series is fixed as NF, unlike SP's A, and the notes in the test have to be given the
    // same one to be matched.
    return "<ConsultaNFSe><InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>" + numero +
           "</NumeroNFe><CodigoVerificacao>QW12ER34</CodigoVerificacao><SerieRPS>NF</SerieRPS><NumeroRPS>" + rps +
           "</NumeroRPS><DataEmissaoRPS>2026-03-09T14:30:05</DataEmissaoRPS>"
           "<RazaoSocialPrestador>Oficina Velvora Ltda</RazaoSocialPrestador><TipoRecolhimento>A</TipoRecolhimento>"
           "<ValorTotal>250</ValorTotal><Aliquota>5</Aliquota></ConsultaNFSe>";
}

TEST_F(FamiliasPublicadas, ISSDSFsAnswersAreReadAsItsSchemasWriteThemAndOneInAnotherNamespaceIsRefused)
{
    const QString esquema = DadoCompartilhado("schemas/nfse/DSF/RetornoConsultaLote.xsd");
    if (esquema.isEmpty())
        GTEST_SKIP() << "the providers' schemas (schemas/nfse of the shared folder) are not here";
    UsarProvedor("IssDSF", ProvedorISSDSF());
    conf.Geral.ConfigSchemas.Validar = false;
    std::vector<TNFSe> todas = NotasDeTeste();
    // The answer's lines name RPS of series NF, so the notes take that series; under their own
    // they would not be the RPS that the answer speaks of.
    for (TNFSe& nota : todas)
        nota.IdentificacaoRps.Serie = "NF";
    const auto consultar = [&] { componente.ConsultarLoteRps("15", "P1"); };

    // Here too the list runs against the order of the notes, so that 901 and 902 land right only
    // when matched by RPS number.
    const QByteArray lista = RetornoConsultaLoteDSF("<ListaNFSe>" + ConsultaNFSeDSF("902", "102") +
                                                    ConsultaNFSeDSF("901", "101") + "</ListaNFSe>");
    ASSERT_TRUE(XmllintAceita(lista, esquema));
    Notas({todas[0], todas[1]});
    // Unlike SP's, this document is handed over as it is, not escaped into an element of an
    // envelope.
    sefaz.Responder(Resposta(lista));
    EXPECT_EQ(Falha(consultar), "");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(componente.NotasFiscais[i].Confirmada);
        EXPECT_EQ(componente.NotasFiscais[i].NFSe.Numero, QString::number(901 + i));
    }

    const QByteArray erro =
        RetornoConsultaLoteDSF("<Erros><Erro><Codigo>203</Codigo><Descricao>Lote não encontrado</Descricao></Erro>"
                               "</Erros>",
                               "false");
    ASSERT_TRUE(XmllintAceita(erro, esquema));
    Notas({todas[0]});
    sefaz.Responder(Resposta(erro));
    // The description in the answer has to reach the caller, and the note must stay unconfirmed.
    EXPECT_THAT(Falha(consultar), HasSubstr("Lote não encontrado"));
    EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);

    // A cancellation: the note that it lists cancelled (the consult that follows is not answered here).
    const QByteArray cancelamento =
        "<ns1:RetornoCancelamentoNFSe xmlns:ns1=\"" + QByteArray(kNameSpaceDSF) +
        "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>true</Sucesso><CPFCNPJRemetente>11222333000181"
        "</CPFCNPJRemetente><Versao>1</Versao></Cabecalho><NotasCanceladas><Nota><InscricaoMunicipalPrestador>12345678"
        "</InscricaoMunicipalPrestador><NumeroNota>202600042</NumeroNota><CodigoVerificacao>K7Q2</CodigoVerificacao>"
        "<MotivoCancelamento>Emitida por engano</MotivoCancelamento></Nota></NotasCanceladas>"
        "</ns1:RetornoCancelamentoNFSe>";
    ASSERT_TRUE(XmllintAceita(cancelamento, DadoCompartilhado("schemas/nfse/DSF/RetornoCancelamentoNFSe.xsd")));
    Notas({todas[0]});
    sefaz.Responder(Resposta(cancelamento));
    // The result is dropped on purpose: the consult that follows finds no prepared answer, so an
    // error may come from there. The date checked next shows whether the cancellation itself was
    // read.
    Falha([&] { componente.CancelarNFSe("1", "202600042", "Emitida por engano"); });
    EXPECT_TRUE(componente.WebServices.CancNfse.DataHora.isValid());

    Notas({todas[0]});
    // The list would fit the loaded note, RPS 101 of series NF. Only the namespace of the root
    // differs, so the refusal can come from nothing else.
    sefaz.Responder(Resposta(RetornoConsultaLoteDSF("<ListaNFSe>" + ConsultaNFSeDSF("901", "101") + "</ListaNFSe>",
                                                    "true", "http://outro.example.invalid/lote")));
    EXPECT_THAT(Falha(consultar), HasSubstr("http://outro.example.invalid/lote"));
    EXPECT_FALSE(componente.NotasFiscais[0].Confirmada);
}

/// ISSDSF's receipt of batch 15, in `nameSpace`.
QByteArray RetornoEnvioLoteDSF(const QByteArray& nameSpace = kNameSpaceDSF)
{
    // As in the other answers, only the root is in the namespace. The receipt has no separate
    // protocol: the one number it gives for the batch is NumeroLote, 15.
    return "<ns1:RetornoEnvioLoteRPS xmlns:ns1=\"" + nameSpace +
           "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>true</Sucesso><NumeroLote>15</NumeroLote>"
           "<CPFCNPJRemetente>11222333000181</CPFCNPJRemetente><DataEnvioLote>2026-03-10T09:15:00</DataEnvioLote>"
           "<QtdNotasProcessadas>1</QtdNotasProcessadas><TempoProcessamento>1</TempoProcessamento>"
           "<ValorTotalServicos>250</ValorTotalServicos><ValorTotalDeducoes>10</ValorTotalDeducoes><Versao>1</Versao>"
           "<Assincrono>S</Assincrono></Cabecalho></ns1:RetornoEnvioLoteRPS>";
}

/// SP's answer `raiz` about batch 15 (its receipt or its situation), in `nameSpace`.
QByteArray RetornoDeLoteSP(const QByteArray& raiz, const QByteArray& nameSpace = kNameSpaceSP)
{
    // SP's receipt and its situation differ here only in the name of the root, so one function
    // serves both.
    return "<p1:" + raiz + " xmlns:p1=\"" + nameSpace +
           "\"><Cabecalho Versao=\"1\"><Sucesso>true</Sucesso><InformacoesLote><NumeroLote>15</NumeroLote>"
           "<InscricaoPrestador>12345678</InscricaoPrestador><CPFCNPJRemetente><CNPJ>11222333000181</CNPJ>"
           "</CPFCNPJRemetente><DataEnvioLote>2026-03-10T09:15:00</DataEnvioLote><QtdNotasProcessadas>1"
           "</QtdNotasProcessadas><TempoProcessamento>1</TempoProcessamento><ValorTotalServicos>250"
           "</ValorTotalServicos></InformacoesLote></Cabecalho></p1:" +
           raiz + '>';
}

TEST_F(FamiliasPublicadas, ABatchsReceiptAndSituationAreReadAsTheSchemasWriteThemAndAnyOtherIsRefusedSayingWhy)
{
    if (DadoCompartilhado("schemas/nfse/DSF").isEmpty())
        GTEST_SKIP() << "the providers' schemas (schemas/nfse of the shared folder) are not here";
    const struct Caso {
        // Each case holds a good answer, the same one in another namespace, and the function that
        // wraps a document the way the provider sends it. The failing variants are derived from
        // these in the loop, so a new provider needs only a row.
        const char* nome;
        const char* provedor;
        QString arquivo;
        Operacao operacao;
        const char* esquema;
        const char* raiz;
        QByteArray boa, emOutroNameSpace;
        std::function<QByteArray(const QByteArray&)> resposta;
    } casos[] = {
        {"SP's receipt", "SP", ProvedorDeExemplo("SP"), Operacao::Enviar, "PAULISTANA/RetornoEnvioLoteRPS_v01.xsd",
         "RetornoEnvioLoteRPS", RetornoDeLoteSP("RetornoEnvioLoteRPS"),
         RetornoDeLoteSP("RetornoEnvioLoteRPS", "http://outro.example.invalid/nfe"), RespostaSP},
        {"SP's situation", "SP", ProvedorDeExemplo("SP"), Operacao::Situacao,
         "PAULISTANA/RetornoInformacoesLote_v01.xsd", "RetornoInformacoesLote",
         RetornoDeLoteSP("RetornoInformacoesLote"),
         RetornoDeLoteSP("RetornoInformacoesLote", "http://outro.example.invalid/nfe"), RespostaSP},
        {"ISSDSF's receipt", "IssDSF", ProvedorISSDSF(), Operacao::Enviar, "DSF/RetornoEnvioLoteRPS.xsd",
         "RetornoEnvioLoteRPS", RetornoEnvioLoteDSF(), RetornoEnvioLoteDSF("http://outro.example.invalid/nfe"),
         [](const QByteArray& documento) { return Resposta(documento); }},
    };
    // The batch is sent without the session that Realizar answers for EL.
    const auto realizar = [&](Operacao operacao) {
        return Falha([&] {
            // The cases use only these two operations; whatever is not Enviar is run as the
            // consult of the situation.
            if (operacao == Operacao::Enviar)
                componente.Enviar("15", false);
            else
                componente.ConsultarSituacao("P&7<7", "15");
        });
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        UsarProvedor(caso.provedor, caso.arquivo);
        conf.Geral.ConfigSchemas.Validar = false;
        // With the consult after sending switched off, one prepared answer is enough for each run.
        conf.Geral.ConsultaLoteAposEnvio = false;
        std::vector<TNFSe> todas = NotasDeTeste();
        // ISSDSF's layout is among the cases, so the note takes the series NF used for it above;
        // SP's cases run with the same series.
        todas[0].IdentificacaoRps.Serie = "NF";
        ASSERT_TRUE(XmllintAceita(caso.boa, DadoCompartilhado(QString("schemas/nfse/") + caso.esquema)));

        Notas({todas[0]});
        sefaz.Responder(caso.resposta(caso.boa));
        EXPECT_EQ(realizar(caso.operacao), "");
        if (caso.operacao == Operacao::Enviar) {
            // The number of the batch in the receipt becomes the note's protocol. The situation is
            // a consult, so this is checked for the sending alone.
            EXPECT_EQ(componente.NotasFiscais[0].NFSe.Protocolo, "15");
        }

        // Another root in the provider's namespace.
        QByteArray desconhecida = caso.boa;
        // The root's name occurs twice, in its opening and its closing tag, and replace changes
        // both. The document stays well-formed in the right namespace, and only its name is
        // unknown. It works in place, hence the copy.
        desconhecida.replace(caso.raiz, "RetornoDesconhecido");
        const struct {
            QByteArray resposta;
            const char* motivo;
        } ruins[] = {
            {caso.emOutroNameSpace, "http://outro.example.invalid/nfe"},
            {caso.boa.left(caso.boa.size() / 2), "XML inválido"},
            {desconhecida, "A resposta não é"},
        };
        for (const auto& [resposta, motivo] : ruins) {
            SCOPED_TRACE(motivo);
            // Loading the note again clears the protocol that the good answer may have set, so the
            // empty one expected below shows that the refused answer wrote nothing to it.
            Notas({todas[0]});
            sefaz.Responder(caso.resposta(resposta));
            EXPECT_THAT(realizar(caso.operacao), HasSubstr(motivo));
            EXPECT_EQ(componente.NotasFiscais[0].NFSe.Protocolo, "");
        }
    }
}

} // namespace
} // namespace velvora::nfse
