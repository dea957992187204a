// The consultation of a CT-e's situation, the inutilisation of a range and the registry, against the loopback
// authority.
#include "sefaz.h"

#include "base/arquivos.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

using namespace test;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Consultas = TesteComSefazCTe;

// The ampersand is there on purpose: it shows whether the text is escaped exactly once on its way
// into the request.
constexpr const char* kJustificativa = "Numeros pulados & perdidos na serie";

/// An inutilisation's answer: its status and fields inside its infInut, as its schema has them.
QByteArray RetInutCTe(int cStat, const QByteArray& campos = {})
{
    // The status sits inside infInut, not beside it as in the answers that RetornoCTe builds. The
    // extra fields follow cUF, so a caller has to give them in the schema's order.
    return R"(<retInutCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><infInut>)"
           "<tpAmb>2</tpAmb><verAplic>SP_1</verAplic>" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Motivo %1").arg(cStat)) + "<cUF>35</cUF>" +
           campos + "</infInut></retInutCTe>";
}

TEST_F(Consultas, AConsultationBringsTheProtocolIntoTheListsCTe)
{
    Conhecimento& conhecimento = Adicionar();
    // Signed before the answer is prepared, because the protocol has to carry the digest of this
    // very signature.
    conhecimento.Assinar();
    const QString chave = conhecimento.NumID();
    ResponderConsulta(chave, 100, ProtCTe(chave, 100, conhecimento.CTe.signature.DigestValue));
    ASSERT_TRUE(componente.Consultar());
    EXPECT_EQ(UltimaAcao(), "CteConsulta/cteConsultaCT");
    EXPECT_THAT(UltimoPedido(), Contem("<cUF>35</cUF><versaoDados>3.00</versaoDados>"));
    EXPECT_TRUE(XmllintAceita(servicos.Consulta.DadosMsg, Schema("consSitCTe_v3.00")));
    EXPECT_EQ(servicos.Consulta.Protocolo, kProtocoloCTe);
    EXPECT_TRUE(conhecimento.Confirmado());
    const QByteArray processado = Achado(chave + "-cte.xml");
    EXPECT_THAT(processado, Contem("<cteProc "));
    EXPECT_TRUE(XmlsecAceita(processado, "infCte"));
}

TEST_F(Consultas, TheProtocolIsReadUnderEveryStatusThatCountsAsRuledOn)
{
    const QString chave = Adicionar().NumID();
    // The status of the answer and that of its protocol are the same in each round, and each of
    // these four makes the consultation true.
    for (const int cStat : {150, 151, 155, 302}) {
        ResponderConsulta(chave, cStat, ProtCTe(chave, cStat));
        EXPECT_TRUE(componente.Consultar(chave)) << cStat;
        EXPECT_EQ(servicos.Consulta.protCTe.nProt, kProtocoloCTe) << cStat;
        EXPECT_EQ(servicos.Consulta.Protocolo, kProtocoloCTe) << cStat;
    }
    // Here the two disagree: the answer says 217 while its protocol says 100. The answer's own
    // status decides, so the protocol is not read, and the number left by the last round must be
    // gone too.
    ResponderConsulta(chave, 217, ProtCTe(chave, 100));
    EXPECT_FALSE(componente.Consultar(chave));
    EXPECT_TRUE(servicos.Consulta.protCTe.nProt.isEmpty());
}

TEST_F(Consultas, AnAnswerAboutAnotherCTeChangesNothing)
{
    // Adding a CT-e and clearing the list is a way to get a well-formed key that belongs to no
    // CT-e in the list. The key is kept as a copy, so it outlives the entry.
    const QString outra = Adicionar(CTeDeExemplo(), 999).NumID();
    componente.Conhecimentos.Clear();
    Conhecimento& conhecimento = Adicionar();
    const QByteArray antes = conhecimento.XMLOriginal();
    ResponderConsulta(outra, 100, ProtCTe(outra, 100));
    EXPECT_THROW(componente.Consultar(), EVEVaDFeErro);
    EXPECT_EQ(conhecimento.CTe.procCTe.cStat, 0);
    // The status and the text are both compared, since an answer taken in before the keys were
    // checked could change either.
    EXPECT_EQ(conhecimento.XMLOriginal(), antes);
}

TEST_F(Consultas, ACancellationWithoutAProtocolElementKeepsTheText)
{
    Conhecimento& conhecimento = Adicionar();
    conhecimento.Assinar();
    const QByteArray assinado = conhecimento.XMLOriginal();
    const QString chave = conhecimento.NumID();
    // Mato Grosso's answer for a cancelled CT-e, which should carry the authorisation.
    Responder("cteConsultaCTResult",
              RetornoCTe("retConsSitCTe", 101, Tag("chCTe", chave)).replace("<cUF>35</cUF>", "<cUF>51</cUF>"));
    // The consultation succeeds and the status 101 is kept, but with no protocol to join there is
    // nothing to wrap, so the signed text must stay byte for byte.
    ASSERT_TRUE(componente.Consultar());
    EXPECT_EQ(conhecimento.CTe.procCTe.cStat, 101);
    EXPECT_EQ(conhecimento.XMLOriginal(), assinado);
    // A file is not required; if there is one, it must hold the signed text and no half-built
    // cteProc.
    EXPECT_TRUE(Achado(chave + "-cte.xml").isEmpty() || Achado(chave + "-cte.xml") == assinado);
}

TEST_F(Consultas, ConsultarIsTrueOnlyWhenEveryConsultationFoundItsCTe)
{
    TratarErros();
    EXPECT_FALSE(componente.Consultar());
    EXPECT_THAT(erros, ElementsAre("ERRO: Nenhum CT-e ou Chave Informada!"));

    const QString primeira = Adicionar(CTeDeExemplo(), 1).NumID();
    const QString segunda = Adicionar(CTeDeExemplo(), 2).NumID();
    // The answers are used up in the order of the list, the first CT-e getting 217 and the second
    // 100.
    ResponderConsulta(primeira, 217, {});
    ResponderConsulta(segunda, 100, ProtCTe(segunda, 100));
    EXPECT_FALSE(componente.Consultar());
    // The first failure does not end the round: the second CT-e is still asked about and updated,
    // though the result as a whole is false.
    EXPECT_EQ(sefaz.Pedidos().size(), 2u);
    EXPECT_EQ(componente.Conhecimentos[1].CTe.procCTe.cStat, 100);

    // A key of its own empties the list, even when the answer is negative.
    ResponderConsulta(primeira, 217, {});
    EXPECT_FALSE(componente.Consultar(primeira));
    EXPECT_TRUE(componente.Conhecimentos.empty());
    // The key has its 44 digits but a wrong check digit: the modulo 11 sum over the first 43 is
    // 490, the remainder 6, and the digit therefore 5, not 9. This is an exception even with the
    // errors handled.
    EXPECT_THROW(componente.Consultar("35240311222333000181570010000001231123456789"), EVEVaCTeException);
}

TEST_F(Consultas, ARangeIsGivenUpWithItsProof)
{
    const QByteArray resposta = RetInutCTe(102, "<ano>24</ano><CNPJ>11222333000181</CNPJ><mod>57</mod><serie>1</serie>"
                                                "<nCTIni>10</nCTIni><nCTFin>12</nCTFin>"
                                                "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>" +
                                                    Tag("nProt", kProtocoloCTe));
    // The answer made up for the test is itself held to the schema first, so that the rest does
    // not rest on a form no authority would send.
    ASSERT_TRUE(XmllintAceita(resposta, Schema("retInutCTe_v3.00")));
    ResponderDepois("cteInutilizacaoCTResult", [resposta] { return resposta; });
    // The CNPJ may come with its punctuation and the year with four digits; the tests below give
    // both in their short form.
    ASSERT_TRUE(componente.Inutilizar("11.222.333/0001-81", kJustificativa, {2024, 1, 10, 12}));
    TCTeInutilizacao& inutilizacao = servicos.Inutilizacao;
    EXPECT_EQ(UltimaAcao(), "CteInutilizacao/cteInutilizacaoCT");
    // After ID come the state 35, the CNPJ, the model 57, the series as 001 and the two numbers
    // padded to nine digits, 000000010 and 000000012. The year is not part of it.
    EXPECT_EQ(inutilizacao.ID, "ID351122233300018157001000000010000000012");
    EXPECT_EQ(inutilizacao.Protocolo, kProtocoloCTe);
    EXPECT_TRUE(XmllintAceita(inutilizacao.DadosMsg, Schema("inutCTe_v3.00")));
    EXPECT_THAT(inutilizacao.DadosMsg,
                AllOf(Contem("<xJust>Numeros pulados &amp; perdidos na serie</xJust>"), Not(Contem("&amp;amp;"))));
    EXPECT_TRUE(XmlsecAceita(inutilizacao.DadosMsg, "infInut"));

    // The proof is filed under the same identifier without its ID prefix.
    const QByteArray prova = Achado("351122233300018157001000000010000000012-procInutCTe.xml");
    EXPECT_EQ(prova, inutilizacao.XML_procInutCTe);
    EXPECT_TRUE(XmlsecAceita(prova, "infInut"));
    // Reading the proof back shows that it holds both the request's range and the answer's
    // protocol.
    EXPECT_TRUE(componente.InutCTe.LerXMLFromString(prova));
    EXPECT_EQ(std::tuple(componente.InutCTe.nCTIni, componente.InutCTe.RetInutCTe.nProt),
              std::tuple(10, QString(kProtocoloCTe)));
}

TEST_F(Consultas, ARangeGivenUpBeforeKeepsItsProofAndIsNoSuccess)
{
    TratarErros();
    Responder("cteInutilizacaoCTResult", RetInutCTe(563));
    // Status 563 is no success, so the call is false and its reason goes to the errors, yet the
    // proof is still built from the request and the answer.
    EXPECT_FALSE(componente.Inutilizar("11222333000181", kJustificativa, {24, 1, 10, 12}));
    EXPECT_THAT(servicos.Inutilizacao.XML_procInutCTe, Contem("<ProcInutCTe "));
    EXPECT_THAT(erros, ElementsAre("Motivo 563"));
    // A status beside infInut, not inside it, is not the answer's.
    Responder("cteInutilizacaoCTResult", RetornoCTe("retInutCTe", 102, "<infInut><tpAmb>2</tpAmb></infInut>"));
    // Cleared so that the next check sees only the messages of the call that follows it.
    erros.clear();
    EXPECT_FALSE(componente.Inutilizar("11222333000181", kJustificativa, {24, 1, 10, 12}));
    EXPECT_THAT(erros.join('\n'), Contem("<infInut>, que começa na linha"));

    // The last digit of the CNPJ is changed from 1 to 2, which breaks its check digits. That is
    // thrown, not collected, although the errors are handled.
    EXPECT_THROW(componente.Inutilizar("11222333000182", kJustificativa, {24, 1, 10, 12}), EVEVaCTeException);
    erros.clear();
    // A favourable answer is queued, so an error below can only come from the justification:
    // "curta" has 5 characters, and even with its spaces 9, under the minimum of 15.
    Responder("cteInutilizacaoCTResult", RetInutCTe(102));
    componente.Inutilizar("11222333000181", "  curta  ", {24, 1, 10, 12});
    EXPECT_THAT(erros, Contains(Contem("deve ter no minimo 15 caracteres")));
}

TEST_F(Consultas, AFreeRequestFindsTheBodyUnderAnyPrefixAndFailsWithoutOne)
{
    TCTeEnvioWebService& livre = servicos.EnvioWebService;
    livre.XMLEnvio = R"(<pedido versao="3.00"/>)";
    livre.URLEnvio = sefaz.Url("/livre");
    livre.SoapActionEnvio = "urn:livre";
    sefaz.Responder(R"(<env:Envelope xmlns:env="http://www.w3.org/2003/05/soap-envelope"><env:Body><ok/></env:Body>)"
                    "</env:Envelope>");
    EXPECT_TRUE(livre.Executar());
    // Only what stands inside the body comes back, without the envelope, and the env prefix does
    // not matter.
    EXPECT_EQ(livre.RetWS, "<ok/>");
    // The action given also becomes the namespace of cteDadosMsg, and the request goes into it as
    // it was written.
    EXPECT_THAT(UltimoPedido(), Contem(R"(<cteDadosMsg xmlns="urn:livre"><pedido versao="3.00"/>)"));

    sefaz.Responder(R"(<env:Envelope xmlns:env="http://www.w3.org/2003/05/soap-envelope"></env:Envelope>)");
    EXPECT_FALSE(livre.Executar());
    // Neither the request that worked nor the one that failed leaves a file behind.
    EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(Consultas, TheRegistryIsAskedOfTheNFesService)
{
    Responder("consultaCadastro2Result",
              RetornoDeAutoridade(kFamiliaNFe.NameSpace, "2.00", "retConsCad", 111,
                                  "<infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência"
                                  "</xMotivo><UF>SP</UF><infCad><IE>110042490114</IE><xNome>Transportes &amp; "
                                  "Cia</xNome></infCad></infCons>"));
    TCTeConsultaCadastro& cadastro = servicos.ConsultaCadastro;
    cadastro.SetCNPJ("11222333000181");
    ASSERT_TRUE(cadastro.Executar());
    EXPECT_EQ(UltimaAcao(), "CadConsultaCadastro2");
    // The address is still taken from the CT-e's services; only the action, the namespaces and the
    // message elements are the NF-e's.
    EXPECT_EQ(UltimoDestino(), "/CTe_SP_H/CTeConsultaCadastro");
    EXPECT_THAT(UltimoPedido(),
                AllOf(Contem(R"(<nfeCabecMsg xmlns="http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro2">)"
                             "<cUF>35</cUF>"),
                      Contem("<nfeDadosMsg ")));
    EXPECT_EQ(cadastro.RetConsCad.InfCad.at(0).xNome, "Transportes & Cia");
    const QString schema = DadoCompartilhado("schemas/nfe/consCad_v2.00.xsd");
    // The skip comes last, so without the schema everything above has still been checked.
    if (schema.isEmpty())
        GTEST_SKIP() << "the NF-e registry's schema is not beside the repository";
    EXPECT_TRUE(XmllintAceita(cadastro.DadosMsg, schema));
}

} // namespace
} // namespace velvora::cte
