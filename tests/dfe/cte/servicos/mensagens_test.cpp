// The CT-e's requests and answers by themselves: what they write, and what they take from an answer.
#include "sefaz.h"

#include "dfe/cte/mensagens/consulta.h"
#include "dfe/cte/mensagens/inutilizacao.h"

namespace velvora::cte {
namespace {

using namespace test;
using testing::AllOf;
using testing::Not;

TEST(MensagensCTe, AReceiptsAnswerGivesEachProtocolOnlyOnceProcessed)
{
    constexpr const char* kOutraChave = "35240311222333000181570010000001241123456782";
    const QByteArray protocolos = ProtCTe(kChaveDoCTe400, 100) + ProtCTe(kOutraChave, 204);
    TRetConsReciCTe processado;
    ASSERT_TRUE(processado.LerXML(RetornoCTe("retConsReciCTe", 104, Tag("nRec", kReciboCTe) + protocolos)));
    ASSERT_EQ(processado.ProtCTe.size(), 2u);
    EXPECT_EQ(std::tuple(processado.ProtCTe[1].cStat, processado.ProtCTe[1].xMotivo, processado.ProtCTe[0].nProt),
              std::tuple(204, QString("Uso <204> & tal"), QString(kProtocoloCTe)));
    EXPECT_EQ(processado.ProtCTe[0].XML_prot, ProtCTe(kChaveDoCTe400, 100));

    TRetConsReciCTe emProcessamento;
    ASSERT_TRUE(emProcessamento.LerXML(RetornoCTe("retConsReciCTe", 105, protocolos)));
    EXPECT_TRUE(emProcessamento.ProtCTe.empty());
    EXPECT_FALSE(TRetConsReciCTe().LerXML(RetornoCTe("retConsSitCTe", 104)));

    // A batch answers once for each CT-e: a second protocol of one key is refused at its place.
    TRetConsReciCTe doisDaChave;
    EXPECT_FALSE(doisDaChave.LerXML(
        RetornoCTe("retConsReciCTe", 104,
                   Tag("nRec", kReciboCTe) + ProtCTe(kChaveDoCTe400, 100) + "\n" + ProtCTe(kChaveDoCTe400, 204))));
    EXPECT_THAT(doisDaChave.MotivoDaRecusa.toStdString(),
                AllOf(testing::ContainsRegex("linha [0-9]+, coluna [0-9]+"), testing::HasSubstr("<protCTe>"),
                      testing::HasSubstr(kChaveDoCTe400)));
}

} // namespace
} // namespace velvora::cte
