// What kind of document an answer or a file is, and what it holds, is decided by the elements that the gate read:
// a name in a comment, a CDATA section, an instruction or a text decides nothing, and a note whose element carries
// attributes or its namespace is read as one without them. And the answer that the service read once is the one that
// its readers read.
#include "base/texto.h"
#include "dfe/nfse/respostas.h"
#include "dfe/nfse/retornos.h"
#include "dfe/xml/texto_xml.h"
#include "leitura_de_teste.h"

#include <gtest/gtest.h>

namespace velvora::nfse {
namespace {

using test::Ler;

/// A file of the folder notas/ with `de` replaced by `para`.
QByteArray NotaTrocando(const char* arquivo, const QByteArray& de, const QByteArray& para)
{
    const QByteArray nota = test::Nota(arquivo);
    EXPECT_TRUE(nota.contains(de)) << arquivo;
    return QByteArray(nota).replace(de, para);
}

TEST(PelaEstrutura, EachFamilysKindOfDocumentIsItsElements)
{
    const QByteArray rpsV2 =
        "<Rps><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>5</Numero><Serie>A</Serie><Tipo>1</Tipo>"
        "</IdentificacaoRps></Rps><Servico><Discriminacao>DECOY</Discriminacao></Servico>"
        "</InfDeclaracaoPrestacaoServico></Rps>";
    const auto rps = [&](const QByteArray& decoy) { return QByteArray(rpsV2).replace("DECOY", decoy); };
    const QByteArray rpsEquiplano = "<rps><nrRps>8</nrRps><dsObservacao>DECOY</dsObservacao></rps>";
    const struct {
        const char* caso;
        QByteArray documento;
        TnfseProvedor provedor;
        bool lido;
        const char* numero;    ///< the NFS-e's
        const char* numeroRps; ///< the RPS's, where the document names one
    } casos[] = {
        // An RPS stays one whatever note a comment, a CDATA section, an instruction or a text names.
        {"a note in a CDATA section of an RPS", rps("<![CDATA[<Nfse><Numero>77</Numero></Nfse>]]>"), proABRASFv2, true,
         "", "5"},
        {"a note in a comment of an RPS", rps("x<!--<CompNfse><Nfse><Numero>77</Numero></Nfse></CompNfse>-->"),
         proABRASFv2, true, "", "5"},
        {"a note in an instruction of an RPS", rps("x<?n <Nfse><Numero>77</Numero></Nfse>?>"), proABRASFv2, true, "",
         "5"},
        {"a note's tags as text of an RPS", rps("&lt;Nfse&gt;&lt;Numero&gt;77&lt;/Numero&gt;&lt;/Nfse&gt;"),
         proABRASFv2, true, "", "5"},
        {"an Equiplano RPS with a note in a CDATA section",
         QByteArray(rpsEquiplano).replace("DECOY", "<![CDATA[<nfse><nrNfse>77</nrNfse></nfse>]]>"), proEquiplano, true,
         "", ""},
        {"an Equiplano RPS with a note in a comment",
         QByteArray(rpsEquiplano).replace("DECOY", "x<!--<nfse><nrNfse>77</nrNfse></nfse>-->"), proEquiplano, true, "",
         ""},
        // A note is one with attributes on its elements.
        {"an Equiplano note", test::Nota("equiplano.xml"), proEquiplano, true, "321", "123"},
        {"an Equiplano note whose element has an attribute",
         NotaTrocando("equiplano.xml", "<nfse>", R"(<nfse versao="1.0">)"), proEquiplano, true, "321", "123"},
        {"an Equiplano document that is no note", "<resposta><sucesso>true</sucesso></resposta>", proEquiplano, false,
         "", ""},
        {"an ISSDSF note", test::Nota("issdsf.xml"), proIssDSF, true, "4471", "123"},
        {"an ISSDSF note whose elements have attributes",
         NotaTrocando("issdsf.xml", "<Notas>", R"(<Notas versao="1">)")
             .replace("<Nota>", R"(<Nota versao="1">)")
             .replace("<ConsultaNFSe>", R"(<ConsultaNFSe versao="1">)"),
         proIssDSF, true, "4471", "123"},
        {"an ABRASF note", test::Nota("abrasf_v2.xml"), proABRASFv2, true, "77", ""},
        {"an ABRASF note with an RPS in a comment",
         NotaTrocando("abrasf_v2.xml", "<Numero>77</Numero>", "<Numero>77</Numero><!-- <Rps/> -->"), proABRASFv2, true,
         "77", ""},
        {"no document at all", "<Outro><Obs><![CDATA[<Rps><Nfse/></Rps>]]></Obs><!--<Rps/>--></Outro>", proABRASFv2,
         false, "", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const test::Lido lido = Ler(caso.documento, caso.provedor);
        EXPECT_EQ(lido.ok, caso.lido);
        EXPECT_EQ(lido.nota.Numero, caso.numero);
        if (*caso.numeroRps) {
            EXPECT_EQ(lido.nota.IdentificacaoRps.Numero, caso.numeroRps);
        }
    }
    // The decoy is the RPS's text, as XML says.
    EXPECT_EQ(Ler(rps("<![CDATA[<Nfse>]]>"), proABRASFv2).nota.Servico.Discriminacao, "<Nfse>");
}

TEST(PelaEstrutura, TheLayoutsVersionIsWhetherAnElementIsNamedCidade)
{
    const struct {
        QByteArray resposta;
        const char* versao;
    } casos[] = {
        {"<Tomador><Cidade>3550308</Cidade></Tomador>", "1"},
        {R"(<Tomador><Endereco><Cidade codigo="1">3550308</Cidade></Endereco></Tomador>)", "1"},
        {"<Tomador><cidade>3550308</cidade></Tomador>", "2"},
        {"<Tomador><!--<Cidade>3550308</Cidade>--></Tomador>", "2"},
        {"<Tomador><Obs><![CDATA[<Cidade>3550308</Cidade>]]></Obs></Tomador>", "2"},
        {"<Tomador><?c <Cidade>?><Obs>&lt;Cidade&gt;</Obs></Tomador>", "2"},
    };
    for (const auto& [resposta, versao] : casos)
        EXPECT_EQ(ContemTagCidade(RespostaNFSe(resposta, proNenhum)->Tudo()), versao) << resposta.toStdString();
}

/// An answer of the common model's batch consult with one note, as its service sends it: the document as elements of
/// the envelope's result, or escaped in it.
QByteArray Envelope(bool escapado)
{
    const QByteArray documento = R"(<ConsultarLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                                 "<ListaNfse>\n  " +
                                 test::Nota("abrasf_v2.xml").replace(R"(<?xml version="1.0" encoding="UTF-8"?>)", "") +
                                 "\n</ListaNfse></ConsultarLoteRpsResposta>";
    return R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
           R"(<soap:Body><ConsultarLoteRpsResponse xmlns="urn:servico"><return>)" +
           (escapado ? EscaparXml(QString::fromUtf8(documento)).toUtf8() : documento) +
           "</return></ConsultarLoteRpsResponse></soap:Body></soap:Envelope>";
}

TEST(PelaEstrutura, TheServicesAnswerIsReadOnceAndItsReaderReadsThatReading)
{
    for (const bool escapado : {false, true}) {
        SCOPED_TRACE(escapado ? "escaped in the result" : "elements of the result");
        const dfe::RespostaDoServico resposta = RespostaDoServicoNFSe(Envelope(escapado), proABRASFv2, {}, {});
        ASSERT_TRUE(resposta.documento);
        EXPECT_TRUE(resposta.documento->Estruturado());
        EXPECT_TRUE(resposta.falha.isEmpty());
        // The result's content, the line breaks between elements out and those inside a text kept.
        EXPECT_TRUE(resposta.documento->Texto().startsWith("<ConsultarLoteRpsResposta "));
        EXPECT_FALSE(resposta.documento->Texto().contains("<ListaNfse>\n"));
        TRetornoNFSe retorno;
        retorno.Provedor = proABRASFv2;
        retorno.Leitor.DefinirDocumento(resposta.documento);
        EXPECT_TRUE(retorno.LerXml());
        EXPECT_EQ(retorno.Leitor.Compartilhado(), resposta.documento) << "the reader parsed the answer again";
        ASSERT_EQ(retorno.ListaNFSe.CompNFSe.size(), 1u);
        EXPECT_EQ(retorno.ListaNFSe.CompNFSe[0].NFSe.Numero, "77");
    }
}

TEST(PelaEstrutura, TheServicesAnswerIsWhatItsEnvelopeHolds)
{
    const auto lida = [](const QByteArray& retorno, const QByteArray& grupo = {}) {
        return RespostaDoServicoNFSe(retorno, proABRASFv2, grupo, {});
    };
    // Without a result, the Body's content; without an envelope, the whole.
    const QByteArray semResultado =
        R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Header><h>1</h></s:Header><s:Body>)"
        R"(<Resposta xmlns="http://www.abrasf.org.br/nfse.xsd"><Protocolo>P1</Protocolo></Resposta></s:Body>)"
        "</s:Envelope>";
    EXPECT_EQ(lida(semResultado).documento->Tudo().Elementos().front().Nome(), "Resposta");
    EXPECT_EQ(lida("<Resposta><Protocolo>P1</Protocolo></Resposta>").documento->Tudo().Campo("Protocolo").Texto(),
              "P1");
    // The element that the settings name, and an empty result that leaves the Body to say what the answer is.
    EXPECT_EQ(lida(Envelope(false), "ListaNfse").documento->Tudo().Elementos().front().Nome(), "CompNfse");
    const QByteArray vazio = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                             R"(<XResponse xmlns="urn:servico"><return/></XResponse></s:Body></s:Envelope>)";
    EXPECT_EQ(lida(vazio).documento->Tudo().Elementos().front().Nome(), "XResponse");
    // A fault says why from the same reading.
    const QByteArray falha = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
                             "<faultcode>s:Server</faultcode><faultstring>Lote &lt;15&gt; recusado</faultstring>"
                             "</s:Fault></s:Body></s:Envelope>";
    EXPECT_EQ(lida(falha).falha, "Lote <15> recusado");
    // A root in a namespace of no answer of the provider's is refused, saying where.
    try {
        lida(R"(<Resposta xmlns="urn:outro"><Protocolo>P1</Protocolo></Resposta>)");
        ADD_FAILURE() << "a root in another namespace was read";
    } catch (const dfe::EVEVaDFeErro& erro) {
        EXPECT_TRUE(erro.Mensagem().contains("na linha 1, coluna 1, o elemento <Resposta>")) << erro.Mensagem();
    }
}

} // namespace
} // namespace velvora::nfse
