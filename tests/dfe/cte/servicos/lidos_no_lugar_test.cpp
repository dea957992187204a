// The CT-e's answers and events whose fields are not where the layout has them: a field given twice, a group
// missing, a type that is not built here. Each is refused naming its place, or kept as it came, and nothing is stored.
#include "sefaz.h"

#include "dfe/cte/mensagens/evento.h"
#include "dfe/hostis_respostas.h"

namespace velvora::cte {
namespace {

using namespace test;
using hostis::Trocar;
/// Where the processed CT-e's schema is not installed, so that what refuses a document is the reading alone.
struct LidosNoLugar : TesteComSefazCTe {
    // The base SetUp must run first: the path it sets is the source from which SchemasSem makes
    // the reduced set, and the result then takes its place in the configuration.
    void SetUp() override
    {
        TesteComSefazCTe::SetUp();
        conf.Arquivos.PathSchemas = SchemasSem(conf.Arquivos.PathSchemas, "procCTe", schemas_);
    }

    // A member and not a local of SetUp, because QTemporaryDir deletes its directory when it is
    // destroyed and the configuration points there for the whole test.
    QTemporaryDir schemas_;
};

// The two keys differ only in the CT-e's number, 000000123 against 000000999, and in the last
// digit. State, month, CNPJ, model and series are the same, so a comparison of less than the whole
// key could take one for the other.
constexpr const char* kChave = "35240311222333000181570010000001231123456785";
constexpr const char* kOutraChave = "35240311222333000181570010000009991123456780";

TEST_F(LidosNoLugar, AConsultationIsReadAtItsPlaceOrRefusedThereLeavingTheCTeAsItWas)
{
    const auto [conhecimento, chave, assinado, protocolo] = AdicionarAssinado(101);
    // In the rows about an event, a whole and well-placed protocol comes first and the bad event
    // after it. The reader thus meets something it could apply before it reaches the reason to
    // refuse.
    const std::pair<QByteArray, const char*> casos[] = {
        {protocolo + Trocar(ProcEventoCTe(chave), "</procEventoCTe>", "<retEventoCTe/></procEventoCTe>"),
         "o elemento <retEventoCTe> aparece outra vez em <procEventoCTe>"},
        {Trocar(protocolo, "<nProt>", "<nProt>1</nProt><nProt>"), "o elemento <nProt> aparece outra vez em <infProt>"},
        {protocolo + Trocar(ProcEventoCTe(chave), "<dhRegEvento>", "<nProt>1</nProt><dhRegEvento>"),
         "o elemento <nProt> aparece outra vez em <infEvento>"},
        // The registration of another CT-e's cancellation cancels nothing of this one.
        {protocolo + Trocar(ProcEventoCTe(chave), "registrado</xMotivo>" + Tag("chCTe", chave.toUtf8()),
                            "registrado</xMotivo>" + Tag("chCTe", kOutraChave)),
         "o elemento <chCTe> dá a chave 35240311222333000181570010000009991123456780"},
    };
    for (const auto& [campos, recusa] : casos) {
        ResponderConsulta(chave, 101, campos);
        EXPECT_THAT(MensagemLancada([&] { componente.Consultar(); }), Contem(recusa));
        // One CT-e serves all the rows, with no reset between them. A status still at 0 and an
        // unchanged XML show that nothing of the protocol was written before the whole answer had
        // been accepted, and they give the next row the same start.
        EXPECT_EQ(conhecimento.CTe.procCTe.cStat, 0);
        EXPECT_EQ(conhecimento.XMLOriginal(), assinado);
    }

    // A delivery proof, a type not built here, is no cancellation and no refusal; the cancellation after it is. A
    // protocol whose infProt has no Id has none, whatever its signature's.
    const QByteArray semId =
        Trocar(protocolo, R"(<infProt Id="CTe135240000000001">)", "<infProt>")
            .replace("</infProt>",
                     R"(</infProt><Signature xmlns="http://www.w3.org/2000/09/xmldsig#" Id="Assinatura"/>)");
    // The order matters: the type not built here comes before the cancellation, so the reading has
    // to go past it and still find the one that counts.
    ResponderConsulta(chave, 101, semId + ProcEventoCTe(chave, "110180") + ProcEventoCTe(chave));
    ASSERT_TRUE(componente.Consultar());
    // The protocol reported is that of the cancellation's event and not that of the protCTe in the
    // same answer.
    EXPECT_EQ(servicos.Consulta.Protocolo, kProtocoloDoEventoCTe);
    EXPECT_TRUE(servicos.Consulta.protCTe.Id.isEmpty());
    ASSERT_EQ(servicos.Consulta.RegistrosDosEventos.size(), 2U);
    // Both registrations are kept in the order of the answer, the unknown type under its own code.
    EXPECT_EQ(servicos.Consulta.RegistrosDosEventos[0].tpEvento, "110180");
}

TEST_F(LidosNoLugar, ADistributedDocumentIsReadAtItsPlaceOrRefusedThereWithNothingStored)
{
    const auto docZip = [](const QByteArray& schema, const QByteArray& documento) {
        return R"(<docZip NSU="000000000000001" schema=")" + schema + R"(">)" + Compactado(documento) + "</docZip>";
    };
    const auto distribuicao = [](const QByteArray& documentos) {
        return RetornoCTe("retDistDFeInt", 138,
                          "<ultNSU>000000000000002</ultNSU><maxNSU>000000000000002</maxNSU><loteDistDFeInt>" +
                              documentos + "</loteDistDFeInt>");
    };
    // A short CT-e, without groups that the full schema requires, such as imp. It can be read here
    // because the fixture leaves that schema out. The default namespace on cteProc also covers the
    // CTe and the protocol inside it.
    const QByteArray conhecimento =
        R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe><infCte Id="CTe)" +
        QByteArray(kChave) + R"(" versao="3.00">)" + IdeDaChave(kChave) +
        "<emit><CNPJ>11222333000181</CNPJ>"
        "<xNome>Outra</xNome></emit><vPrest><vTPrest>150.00</vTPrest><vRec>150.00</vRec></vPrest></infCte></CTe>" +
        ProtCTe(kChave, 100) + "</cteProc>";
    // Set before the rows, which compare the list of files before and after each refused answer.
    // The event's file that is checked further down is written even with this off.
    conf.Geral.Salvar = false;
    const std::pair<QByteArray, const char*> casos[] = {
        {docZip("procCTe_v3.00.xsd",
                Trocar(conhecimento, "</vPrest>", "</vPrest><vPrest><vTPrest>99999.99</vTPrest></vPrest>")),
         "o elemento <vPrest> aparece outra vez em <infCte>"},
        {docZip("procCTe_v3.00.xsd",
                Trocar(conhecimento, "<cStat>100</cStat>", "<cStat>110</cStat><cStat>100</cStat>")),
         "o elemento <cStat> aparece outra vez em <infProt>"},
        {docZip("procEventoCTe_v3.00.xsd", Trocar(ProcEventoCTe(kChave), "<evCancCTe>", "<evCancCTe><nProt>1</nProt>")),
         "o elemento <nProt> aparece outra vez em <evCancCTe>"},
        {docZip("procEventoCTe_v3.00.xsd",
                Trocar(ProcEventoCTe(kChave), "<tpAmb>2</tpAmb>", "<tpAmb>2</tpAmb><tpAmb>1</tpAmb>")),
         "o elemento <tpAmb> aparece outra vez em <infEvento>"},
        // The answer and each of its elements are of the CT-e's namespace, by its published schema.
        {Trocar(docZip("procCTe_v3.00.xsd", conhecimento), "<docZip ", "<docZip xmlns=\"\" "),
         "o elemento <docZip> não é de namespace algum, e não do namespace \"http://www.portalfiscal.inf.br/cte\" da "
         "resposta"},
        {Trocar(docZip("procCTe_v3.00.xsd", conhecimento), "<docZip ",
                "<docZip xmlns=\"http://www.portalfiscal.inf.br/nfe\" "),
         "o elemento <docZip> é do namespace \"http://www.portalfiscal.inf.br/nfe\""},
        {Trocar(docZip("procCTe_v3.00.xsd", conhecimento), " schema=", " esquema="),
         "o elemento <docZip> não tem o atributo schema"},
    };
    for (const auto& [documento, recusa] : casos) {
        const QStringList antes = Arquivos();
        // A good document goes before the bad one in each answer. If documents were stored one by
        // one as they were read, the first would leave a file behind and the comparison of the
        // lists would fail.
        Responder("cteDistDFeInteresseResult", distribuicao(docZip("procCTe_v3.00.xsd", conhecimento) + documento));
        EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"); }),
                    Contem(recusa));
        EXPECT_EQ(Arquivos(), antes);
        // The last NSU must stay empty as well: once it moved on, a later request made from it
        // would pass over the documents of the refused answer.
        EXPECT_TRUE(componente.RetDistDFeInt.ultNSU.isEmpty());
    }

    Responder("cteDistDFeInteresseResult",
              distribuicao(docZip("procCTe_v3.00.xsd", conhecimento) +
                           docZip("procEventoCTe_v3.00.xsd", ProcEventoCTe(kChave, "110180"))));
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"));
    ASSERT_EQ(componente.RetDistDFeInt.docZip.size(), 2U);
    EXPECT_EQ(componente.RetDistDFeInt.docZip[0].resCTe.chCTe, kChave);
    // The delivery proof is kept as it came under its own code, and nothing of it is read as another type.
    const TprocEvento& entrega = componente.RetDistDFeInt.docZip[1].procEvento;
    // The Id is "ID", the type 110180, the key and the sequence 01. The same type, key and
    // sequence give the name of the stored file, which ends in -procEventoCTe.xml.
    EXPECT_EQ(std::tuple(entrega.CodigoDoEvento, entrega.TipoEvento(), entrega.id),
              std::tuple(QString("110180"), QString("110180"), "ID110180" + QString(kChave) + "01"));
    EXPECT_EQ(std::tuple(entrega.detEvento.descEvento, entrega.detEvento.xJust, entrega.RetinfEvento.nProt),
              std::tuple(QString(), QString(), QString()));
    // The XML kept is the document byte for byte as it was sent, with only the declaration put
    // before it, and the stored file holds the same text.
    EXPECT_EQ(componente.RetDistDFeInt.docZip[1].XML, kDeclaracaoUtf8 + ProcEventoCTe(kChave, "110180"));
    EXPECT_EQ(Salvo("110180" + QString(kChave) + "01-procEventoCTe.xml"),
              kDeclaracaoUtf8 + ProcEventoCTe(kChave, "110180"));

    // An answer of no namespace is none that the published schema has, and one without its numbers would have the
    // next request ask from the start again.
    const QByteArray valida = distribuicao(docZip("procCTe_v3.00.xsd", conhecimento));
    // The document inside is good in both cases, so the fault lies in the answer around it, and
    // that is enough to keep the document from being stored.
    for (const auto& [resposta, recusa] :
         {std::pair(Trocar(valida, R"(<retDistDFeInt xmlns="http://www.portalfiscal.inf.br/cte")",
                           R"(<retDistDFeInt xmlns="")"),
                    "o elemento <retDistDFeInt> não é de namespace algum"),
          std::pair(Trocar(valida, "<maxNSU>000000000000002</maxNSU>", ""),
                    "o elemento <retDistDFeInt> não tem <maxNSU>, que o seu schema exige")}) {
        const QStringList antes = Arquivos();
        Responder("cteDistDFeInteresseResult", resposta);
        EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"); }),
                    Contem(recusa));
        EXPECT_EQ(Arquivos(), antes);
    }
}

TEST(EventosLidosNoLugar, AnEventFileIsReadAtItsPlaceOrRefusedThere)
{
    const QByteArray evento = ProcEventoCTe(kChave);
    // Here the type 110180 is refused, although a distribution keeps it: this reading fills the
    // component's own list of events. In the last row the 12 is the length of </detEvento>, added
    // so that the cut takes the closing tag too, and the copies are there because replace changes
    // its object.
    const std::pair<QByteArray, const char*> casos[] = {
        {ProcEventoCTe(kChave, "110180"), "o elemento <tpEvento> tem o código \"110180\""},
        {Trocar(evento, "<nSeqEvento>", "<tpEvento>110110</tpEvento><nSeqEvento>"),
         "o elemento <tpEvento> aparece outra vez em <infEvento>"},
        {Trocar(evento, "<xJust>", "<xJust>Outra justificativa</xJust><xJust>"),
         "o elemento <xJust> aparece outra vez em <evCancCTe>"},
        {Trocar(evento, "</eventoCTe>", "<infEvento/></eventoCTe>"),
         "o elemento <infEvento> aparece outra vez em <eventoCTe>"},
        {QByteArray(evento).replace(
             QByteArray(evento).mid(evento.indexOf("<detEvento"),
                                    evento.indexOf("</detEvento>") + 12 - evento.indexOf("<detEvento")),
             ""),
         "não tem o grupo obrigatório detEvento em <infEvento>"},
    };
    for (const auto& [texto, recusa] : casos) {
        // A new object for each row, so an empty list afterwards shows that this row's refusal
        // left no half-read event in it.
        TEventoCTe eventos;
        EXPECT_THAT(MensagemLancada([&] { eventos.LerXMLFromString(texto); }), Contem(recusa)) << texto.toStdString();
        EXPECT_TRUE(eventos.Evento.empty());
    }
    TEventoCTe eventos;
    ASSERT_TRUE(eventos.LerXMLFromString(evento));
    EXPECT_EQ(eventos.Evento[0].InfEvento.detEvento.xJust, "Frete lancado em duplicidade");
    EXPECT_EQ(eventos.Evento[0].RetInfEvento.nProt, kProtocoloDoEventoCTe);
}

} // namespace
} // namespace velvora::cte
