// Frames, refusals and their texts, activation and a line that delivers the reply in pieces.
#include "ecf/drivers/mecaf/protocolo.h"
#include "support/mecaf/bancada_mecaf.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Checks the text protocol of the Mecaf driver from both sides. This test calls the framing and
// decoding functions alone; the fixture tests send commands through an activated driver to a
// printer model whose registers and table supply the reply data. Each test sets that data before
// it sends, since the reply decides the column count, the raised error or the low paper warning.
TEST(ProtocoloMecaf, FramesATextCommandAndReadsTheCodeAfterTheSign)
{
    EXPECT_EQ(MontaFrameMecaf("34M41"), QByteArray::fromHex("021B2433344D343103"));
    EXPECT_EQ(TextoDaRespostaMecaf("\x02+0000123\x03"), "+0000123");
    EXPECT_EQ(CodigoDaRespostaMecaf("-000018"), 18);
    EXPECT_EQ(CodigoDaRespostaMecaf("-0000XY"), 0);
    EXPECT_EQ(TextoDoErroMecaf(18), "Aliquota não programada ou fora do Intervalo");
    EXPECT_EQ(TextoDoErroMecaf(14), "A situação tributária deve iniciar com `T´, `F´,`I´ ou ´N´");
    EXPECT_EQ(TextoDoErroMecaf(51), "Erro retornado pelo ECF: 51");
    EXPECT_EQ(TextoDoErroMecaf(0), "Erro retornado pelo ECF: 0");
    // The length is passed because a plain literal would end at the zero byte and leave "A" alone.
    EXPECT_EQ(TrocaNulos(QByteArray("A\0B", 3)), "A B");
}

class EnlaceMecaf : public BancadaMecaf {
protected:
    QByteArray Enviar(const QByteArray& comando) { return ecf.ECF().EnviaComando(comando); }
    const QString erroDaImpressora = "Erro retornado pela Impressora: Mecaf\r\n\r\n";
};

TEST_F(EnlaceMecaf, TheFirmwareTellsTheWidthOfThePaper)
{
    const struct {
        const char* versao;
        int colunas;
    } casos[] = {{"0100", 40}, {"0301", 48}, {"0302", 40}, {"0400", 48}}; // older firmware keeps the width it had
    for (const auto& caso : casos) {
        impressora.registros[47] = caso.versao;
        ecf.Ativar();
        EXPECT_EQ(ecf.Colunas(), caso.colunas) << caso.versao;
        // Deactivating closes each pass, so that the next activation works from the version just
        // put in register 47.
        ecf.Desativar();
    }
    EXPECT_EQ(porta.parametros.HandShake, hsRTS_CTS);

    impressora.registros[47] = "";
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([&] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora Mecaf"));
    EXPECT_FALSE(ecf.Ativo());
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_THAT(MensagemLancada([&] { ecf.Ativar(); }), Contem("A impressora: Mecaf requer"));
}

TEST_F(EnlaceMecaf, ARefusalRaisesItsTextAndTheEndOfPaperGoesToItsHandler)
{
    ecf.Ativar();
    EXPECT_EQ(ecf.NumSerie(), "MC01234567");
    impressora.Responder("10", ImpressoraMecaf::Recusa(18));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("10"); }),
              erroDaImpressora + "Aliquota não programada ou fora do Intervalo");
    // Code 51 has no text of its own, so the message carries the number where 18 gave a sentence.
    impressora.Responder("10", ImpressoraMecaf::Recusa(51));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("10"); }),
              erroDaImpressora + "Erro retornado pelo ECF: 51");
    impressora.Responder("10", ImpressoraMecaf::Recusa(33));
    EXPECT_THROW(Enviar("10"), EVEVaECFSemPapel);
    // With this set, code 33 no longer raises: the caller gets the refusal back as a reply and
    // must look at the sign itself.
    ecf.ECF().IgnorarErroSemPapel = true;
    impressora.Responder("10", ImpressoraMecaf::Recusa(33));
    EXPECT_EQ(Enviar("10"), "-000033");
}

TEST_F(EnlaceMecaf, OnlyARepliesWithoutDataWarnOfLowPaper)
{
    ecf.Ativar();
    // Empties the prompts left by the activation, so that the next list holds the warning alone.
    prompts.Recolher();
    impressora.Responder("10", {"01"});
    EXPECT_EQ(Enviar("10"), "+000001");
    EXPECT_EQ(prompts.Recolher(), QStringList{"Detectado pouco papel"});
    // A status with a coupon open, or a register that begins with 01, says nothing of the paper.
    impressora.registros[41] = "010203";
    for (const char* comando : {"30", "34M41", "36", "37"}) {
        impressora.tabela["30"] = {"01"};
        impressora.tabela["36"] = {"01"};
        impressora.tabela["37"] = {"01"};
        Enviar(comando);
    }
    EXPECT_TRUE(prompts.Recolher().isEmpty());
}

TEST_F(EnlaceMecaf, AReplyIsWholeOnlyWhenItEndsWithETX)
{
    ecf.Ativar();
    porta.byteAByte = true;
    EXPECT_EQ(Enviar("34M49"), "+0000MC01234567");
    porta.byteAByte = false;
    // Takes the printer model off the port, so that the bytes scripted next are the whole reply.
    porta.aparelho = {};
    // The ETX is there but a B follows it, so the reply never counts as complete and the wait runs
    // out.
    porta.Responder(QByteArray("\x02+0000A\x03") + "B");
    EXPECT_THROW(Enviar("10"), EVEVaECFTimeOut);
}

} // namespace
} // namespace velvora::test
