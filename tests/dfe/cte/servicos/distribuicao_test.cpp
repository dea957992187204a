// The distribution of the documents in which a party takes part, against the loopback authority.
#include "sefaz.h"

#include "base/arquivos.h"
#include "dfe/hostis_respostas.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

using namespace test;
using hostis::Trocar;
using testing::AllOf;
using testing::Contains;
using testing::Not;
using Distribuicao = TesteComSefazCTe;

/// A processed CT-e of another carrier, under `xNome`, with its protocol of status `cStat`.
QByteArray ConhecimentoDeOutro(const QString& chave, const QString& xNome, int cStat = 100)
{
    return R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe><infCte Id="CTe)" +
           chave.toUtf8() + R"(" versao="3.00">)" + IdeDaChave(chave.toUtf8()) + "<emit>" +
           Tag("CNPJ", "11222333000181") + Tag("xNome", xNome) +
           "</emit><vPrest><vTPrest>150.00</vTPrest><vRec>150.00</vRec></vPrest></infCte></CTe>" +
           ProtCTe(chave, cStat) + "</cteProc>";
}

QByteArray Distribuidos(const QByteArray& documentos, const QByteArray& ultNSU = "000000000000003")
{
    return RetornoCTe("retDistDFeInt", 138,
                      "<dhResp>2024-03-15T10:31:00</dhResp>" + Tag("ultNSU", ultNSU) + Tag("maxNSU", ultNSU) +
                          "<loteDistDFeInt>" + documentos + "</loteDistDFeInt>");
}

TEST_F(Distribuicao, TheDocumentsOfAPartyAreStoredInsideTheDownloadFolder)
{
    conf.Arquivos.DownloadCTe.SepararPorNome = true;
    // A whole CT-e, signed, which the published schema takes.
    TCTe deOutro = CTeDeExemplo();
    deOutro.emit.xNome = "../X S/A";
    const QByteArray processado = CTeProcessado(deOutro, componente.SSL.CarregarCertificado());
    const QString chave = deOutro.infCTe.Chave();
    const QByteArray evento = ProcEventoCTe(chave);
    Responder("cteDistDFeInteresseResult",
              Distribuidos(DocZip("000004294967297", "procCTe_v3.00.xsd", processado) +
                               DocZip("000004294967298", "procEventoCTe_v3.00.xsd", evento),
                           "000004294967298"));
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, "11222333000181", "4294967296"));
    EXPECT_EQ(UltimaAcao(), "CTeDistribuicaoDFe/cteDistDFeInteresse");
    EXPECT_EQ(UltimoDestino(), "/CTe_AN_H/CTeDistribuicaoDFe");
    EXPECT_THAT(UltimoPedido(), AllOf(Contem("<cteDistDFeInteresse "), Not(Contem("Header"))));
    const QByteArray pedido = servicos.DistribuicaoDFe.DadosMsg;
    EXPECT_THAT(pedido, Contem("<ultNSU>000004294967296</ultNSU>"));
    const DocumentoXml lido(pedido);
    EXPECT_TRUE(XmllintAceita(InteriorDe(lido.Tudo().Grupo("cteDadosMsg")), Schema("distDFeInt_v1.00")));

    ASSERT_EQ(componente.RetDistDFeInt.docZip.size(), 2u);
    const TdocZip& conhecimento = componente.RetDistDFeInt.docZip[0];
    EXPECT_EQ(std::tuple(conhecimento.schema, conhecimento.resCTe.chCTe, conhecimento.resCTe.xNome),
              std::tuple(schprocCTe, chave, QString("../X S/A")));
    const QStringList arquivos = Arquivos();
    EXPECT_THAT(arquivos, Contains(AllOf(Contem(".. X S A/"), Contem(chave + "-cte.xml"))));
    EXPECT_THAT(arquivos, Contains(Contem("110111" + chave + "01-procEventoCTe.xml")));
    for (const QString& nome : arquivos)
        EXPECT_FALSE(nome.startsWith("..") || nome.contains("/../")) << nome.toStdString();
}

// A CT-e whose key is no key is refused at its Id, which the reader holds to its type before the published schema
// would, and the whole answer with it: nothing is stored.
TEST_F(Distribuicao, AKeyThatIsNotDigitsNamesNoFileAndADamagedDocumentThrows)
{
    const QString estranha = "../../../../../../../tmp/x" + QString(18, '1');
    Responder("cteDistDFeInteresseResult",
              Distribuidos(DocZip("000000000000001", "procCTe_v3.00.xsd", ConhecimentoDeOutro(estranha, "Outra"))));
    EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorNSU(35, "11222333000181", "1"); }),
                AllOf(Contem("na linha 1, coluna "), Contem("o atributo Id do elemento <infCte>")));
    EXPECT_THAT(Arquivos(), Not(Contains(Contem("-cte.xml"))));
    EXPECT_THAT(servicos.DistribuicaoDFe.DadosMsg, Contem("<consNSU><NSU>000000000000001</NSU></consNSU>"));

    QByteArray pacote = QByteArray::fromBase64(Compactado(ConhecimentoDeOutro(estranha, "Outra")));
    pacote[pacote.size() - 6] = pacote[pacote.size() - 6] ^ 0x55; // inside the CRC
    Responder("cteDistDFeInteresseResult",
              Distribuidos("<docZip NSU=\"000000000000001\" schema=\"procCTe_v3.00.xsd\">" + pacote.toBase64() +
                           "</docZip>"));
    EXPECT_THROW(componente.DistribuicaoDFePorNSU(35, "11222333000181", "1"), EVEVaDFeErro);
}

TEST_F(Distribuicao, ADocumentInsideAnotherFamilysWrapperIsRefusedAtTheWrapperAndNothingIsStored)
{
    const QString chave = "35240311222333000181670010000001231123456785";
    const QByteArray cte = ConhecimentoDeOutro(chave, "Outra");
    const QByteArray os = QByteArray(cte).replace("<CTe>", "<CTeOS>").replace("</CTe>", "</CTeOS>");
    const QByteArray emOS = QByteArray(cte).replace("cteProc", "cteOSProc");
    for (const auto& [texto, dito] :
         {std::pair(os, "<cteProc> envolve um CT-e, e tem dentro um CT-e OS (<CTeOS>, na linha 1, coluna 67)"),
          std::pair(emOS, "<cteOSProc> envolve um CT-e OS, e tem dentro um CT-e (<CTe>, na linha 1, coluna 69)")}) {
        Responder("cteDistDFeInteresseResult", Distribuidos(DocZip("000000000000001", "procCTe_v3.00.xsd", texto)));
        EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorNSU(35, "11222333000181", "1"); }),
                    AllOf(Contem("na linha 1, coluna 1, "), Contem(dito)));
        EXPECT_TRUE(componente.RetDistDFeInt.ultNSU.isEmpty());
        EXPECT_THAT(Arquivos(), Not(Contains(Contem("-cte.xml"))));
    }
}

// A document is taken only under a number of what was asked for, and at most the one that the answer says it
// reached: one outside them is refused at its place, nothing is stored and the numbers stay where they were.
TEST_F(Distribuicao, ADocumentOutsideWhatWasAskedForOrBeyondTheAnswersNumberRefusesTheAnswer)
{
    TCTe deOutro = CTeDeExemplo();
    const QByteArray processado = CTeProcessado(deOutro, componente.SSL.CarregarCertificado());
    const QString arquivo = deOutro.infCTe.Chave() + "-cte.xml";
    const struct {
        const char* nsu;    ///< of the document, in an answer that reached NSU 50
        const char* pedido; ///< after it, or "=N" for N alone
        const char* dito;   ///< empty when it is taken
    } casos[] = {
        {"000000000000051", "40", "tem o NSU 000000000000051, além do último NSU da resposta (000000000000050)"},
        {"000000000000040", "40", "o pedido foi dos que vêm depois do NSU 000000000000040"},
        {"000000000000039", "40", "o pedido foi dos que vêm depois do NSU 000000000000040"},
        {"000000000000041", "=42", "tem o NSU 000000000000041, e o pedido foi do NSU 000000000000042"},
        {"0000000000000045", "40", "\"0000000000000045\": o leiaute tem aqui 15 algarismos"},
        {"45", "40", "\"45\": o leiaute tem aqui 15 algarismos"},
        {"000000000000050", "40", ""},
        {"000000000000042", "=42", ""},
    };
    for (const auto& caso : casos) {
        const QString pedido = caso.pedido;
        const auto pedir = [&] {
            return pedido.startsWith('=') ? componente.DistribuicaoDFePorNSU(35, "11222333000181", pedido.mid(1))
                                          : componente.DistribuicaoDFePorUltNSU(35, "11222333000181", pedido);
        };
        Responder("cteDistDFeInteresseResult",
                  Distribuidos(DocZip(caso.nsu, "procCTe_v3.00.xsd", processado), "000000000000050"));
        if (*caso.dito) {
            EXPECT_THAT(MensagemLancada(pedir),
                        AllOf(Contem("na linha 1, coluna "), Contem("o elemento <docZip> "), Contem(caso.dito)))
                << caso.nsu;
            EXPECT_TRUE(componente.RetDistDFeInt.ultNSU.isEmpty()) << caso.nsu;
            EXPECT_THAT(Arquivos(), Not(Contains(Contem(arquivo)))) << caso.nsu;
            continue;
        }
        EXPECT_TRUE(pedir()) << caso.nsu;
        EXPECT_EQ(componente.RetDistDFeInt.ultNSU, "000000000000050");
        EXPECT_THAT(Arquivos(), Contains(Contem(arquivo))) << caso.nsu;
    }
}

QByteArray Amostra(const char* nome)
{
    return LerArquivo(DoProjeto(QString("tests/dfe/cte/amostras/") + nome));
}

// Each document that a distribution hands over is held to the published schemas as an import holds one: an event,
// and its detail by the event's type; a CT-e OS, and its transport mode. One that they refuse refuses the answer,
// with nothing stored, so that the next request asks for it again.
TEST_F(Distribuicao, AnEventOrACTeOSThatTheSchemasRefuseRefusesTheAnswer)
{
    TCTe deOutro = CTeDeExemplo();
    const QByteArray processado = CTeProcessado(deOutro, componente.SSL.CarregarCertificado());
    const QString chave = deOutro.infCTe.Chave();
    const QByteArray evento = ProcEventoCTe(chave);
    const QByteArray os = Amostra("procos-rodoviario.xml");
    const struct {
        const char* nome;
        QByteArray docZip;
        std::vector<QString> dito;
    } casos[] = {
        {"a cancellation without the reason that its detail's schema requires",
         DocZip("000000000000002", "procEventoCTe_v3.00.xsd",
                Trocar(evento, "<xJust>Frete lancado em duplicidade</xJust>", "")),
         {"O documento de NSU 000000000000002: ", "(evCancCTe_v3.00.xsd)", "elemento evCancCTe: falta um elemento",
          "xJust"}},
        {"a correction's type over a cancellation's detail",
         DocZip("000000000000002", "procEventoCTe_v3.00.xsd", Trocar(evento, "<tpEvento>110111", "<tpEvento>110110")),
         {"O documento de NSU 000000000000002: ",
          "<detEvento> tem <evCancCTe>, e <tpEvento> 110110 (na linha 1, coluna ", ") pede <evCCeCTe>."}},
        {"a CT-e OS whose company's TAF is out of its pattern",
         DocZip("000000000000002", "procCTeOS_v3.00.xsd", Trocar(os, "<TAF>987654321098</TAF>", "<TAF>98765</TAF>")),
         {"O documento de NSU 000000000000002: ", "(cteModalRodoviarioOS_v3.00.xsd)", "elemento TAF"}},
        {"a CT-e OS without its issuer's name",
         DocZip("000000000000002", "procCTeOS_v3.00.xsd",
                Trocar(os, "<xNome>TRANSPORTES VELOZ LTDA</xNome><xFant>", "<xFant>")),
         {"O documento de NSU 000000000000002: ", "(procCTeOS_v3.00.xsd)", "elemento xFant", "Esperado: xNome."}},
    };
    for (const auto& caso : casos) {
        Responder("cteDistDFeInteresseResult",
                  Distribuidos(DocZip("000000000000001", "procCTe_v3.00.xsd", processado) + caso.docZip));
        const QString recusa = MensagemLancada([&] { componente.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"); });
        for (const QString& trecho : caso.dito)
            EXPECT_THAT(recusa, Contem(trecho)) << caso.nome;
        EXPECT_THAT(Arquivos(), Not(Contains(Contem(chave + "-cte.xml")))) << caso.nome;
    }
    Responder("cteDistDFeInteresseResult", Distribuidos(DocZip("000000000000001", "procCTe_v3.00.xsd", processado) +
                                                        DocZip("000000000000002", "procCTeOS_v3.00.xsd", os) +
                                                        DocZip("000000000000003", "procEventoCTe_v3.00.xsd", evento)));
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"));
    EXPECT_THAT(Arquivos(), AllOf(Contains(Contem(chave + "-cte.xml")), Contains(Contem("-procEventoCTe.xml"))));
}

// A document of a layout that the folder's schemas do not describe cannot be judged: it is not stored as if it had
// been, and says why, while the numbers go on past it, since asked for again it would come the same and hold back
// all that came after it. It may be asked for by its NSU once the folder has the schemas of its layout.
TEST_F(Distribuicao, ADocumentOfALayoutThatTheSchemasLackIsNotKeptAndTheNumbersGoOn)
{
    TCTe deOutro = CTeDeExemplo();
    deOutro.ide.nCT = 124; // another key than the CT-e of layout 4.00's
    const QByteArray processado = CTeProcessado(deOutro, componente.SSL.CarregarCertificado());
    const QString chave = deOutro.infCTe.Chave();
    const QByteArray evento = Trocar(ProcEventoCTe(chave), R"(versaoEvento="3.00")", R"(versaoEvento="3.01")");
    Responder("cteDistDFeInteresseResult",
              Distribuidos(DocZip("000000000000001", "procCTe_v3.00.xsd", processado) +
                           DocZip("000000000000002", "procCTe_v4.00.xsd", CTeEscritoAMao("4.00")) +
                           DocZip("000000000000003", "procEventoCTe_v3.00.xsd", evento)));
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"));

    const std::vector<TdocZip>& documentos = componente.RetDistDFeInt.docZip;
    ASSERT_EQ(documentos.size(), 3u);
    EXPECT_TRUE(documentos[0].SemJuizo.isEmpty());
    EXPECT_FALSE(documentos[0].XML.isEmpty());
    EXPECT_THAT(documentos[1].SemJuizo,
                AllOf(Contem("O documento de NSU 000000000000002: "),
                      Contem("<infCte> é da versão 4.00, que os Schemas publicados da pasta não descrevem.")));
    EXPECT_THAT(documentos[2].SemJuizo,
                AllOf(Contem("O documento de NSU 000000000000003: "),
                      Contem("<detEvento> é da versão 3.01 (versaoEvento)"), Contem("não há evCancCTe_v3.01.xsd")));
    for (const size_t i : {1u, 2u}) {
        EXPECT_TRUE(documentos[i].XML.isEmpty()) << i;
        EXPECT_FALSE(documentos[i].InfZip.isEmpty()) << i;
    }
    EXPECT_THAT(servicos.DistribuicaoDFe.Msg, AllOf(Contem("\r\nNão guardado: O documento de NSU 000000000000002: "),
                                                    Contem("\r\nNão guardado: O documento de NSU 000000000000003: ")));
    EXPECT_EQ(componente.RetDistDFeInt.ultNSU, "000000000000003");
    const QStringList arquivos = Arquivos();
    EXPECT_THAT(arquivos, Contains(Contem(chave + "-cte.xml")));
    EXPECT_THAT(arquivos, Not(Contains(Contem(QString(kChaveDoCTe400) + "-cte.xml"))));
    EXPECT_THAT(arquivos, Not(Contains(Contem("-procEventoCTe.xml"))));
}

TEST(DistribuicaoCTe, ADeniedOrCancelledCTeIsNotSummarisedAsAuthorised)
{
    for (const auto& [cStat, situacao] :
         {std::pair(100, snAutorizado), std::pair(301, snDenegado), std::pair(302, snDenegado),
          std::pair(101, snCancelado), std::pair(151, snCancelado), std::pair(155, snCancelado)}) {
        TRetDistDFeInt retorno;
        ASSERT_TRUE(retorno.LerXml(
            Distribuidos(DocZip("000000000000001", "procCTe_v3.00.xsd",
                                ConhecimentoDeOutro("35240311222333000181570010000001231123456785", "AB", cStat)))));
        EXPECT_EQ(retorno.docZip.at(0).resCTe.cSitCTe, situacao) << cStat;
    }
    TDistDFeInt pedido;
    pedido.CNPJCPF = "123456789";
    pedido.ultNSU = "12a";
    pedido.GerarXML();
    EXPECT_THAT(pedido.Xml(), AllOf(Contem("<CPF>00123456789</CPF>"), Contem("<ultNSU>000000000000000</ultNSU>")));
}

} // namespace
} // namespace velvora::cte
