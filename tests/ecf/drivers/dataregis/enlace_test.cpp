// Activation, the acknowledgements, the status that tells a command's outcome, and a line that misbehaves.
#include "support/dataregis/bancada_dataregis.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

// Activates the component and sends single commands, checking what the driver makes of each
// answer. Enviar goes straight to EnviaComando. The port hands the bytes to the printer model
// through aparelho, or plays scripted replies when aparelho is empty. An answer of 06 says only
// that the command arrived, so the driver then asks for the status and takes the outcome from
// there; 08 comes ahead of data, and 04 means there is nothing to tell. The tests activate by
// themselves because activation is also under test.
class EnlaceDataRegis : public BancadaDataRegis {
protected:
    QByteArray Enviar(const QByteArray& comando) { return Driver().EnviaComando(comando); }
    const QString erroDaImpressora = "Erro retornado pela Impressora: DataRegis\n\n";
};

TEST_F(EnlaceDataRegis, ActivationReadsTheVersionWhereTheDialectTellsIt)
{
    // The questions grow with the place where the version is found: 01.03 needs one, 01.01 two and
    // 01.04 three.
    const struct {
        const char* versao;
        QByteArrayList perguntas;
    } casos[] = {
        {"01.03", {"PS"}},
        {"01.01", {"PS", "l"}},
        {"01.04", {"PS", "l", "PA"}},
    };
    for (const auto& caso : casos) {
        impressora.versao = caso.versao;
        impressora.Recolher();
        ecf.Ativar();
        // Only the beginning is compared, since activation goes on to ask for other data.
        EXPECT_EQ(impressora.Recolher().mid(0, caso.perguntas.size()), caso.perguntas) << caso.versao;
        EXPECT_EQ(ecf.NumVersao(), caso.versao);
        EXPECT_EQ(ecf.NumECF(), "001");
        EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
        EXPECT_EQ(ecf.IE(), "110.042.490.114");
        ecf.Desativar();
    }
    EXPECT_EQ(porta.parametros.HandShake, hsDTR_DSR);
    EXPECT_EQ(ecf.Colunas(), 40);
    EXPECT_EQ(ecf.ECF().RFDID(), "DT");

    // A blank version counts as a failed start and must leave the component inactive.
    impressora.versao = "     ";
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([&] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora DataRegis"));
    EXPECT_FALSE(ecf.Ativo());
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([&] { ecf.Ativar(); }),
              QString("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)"));
}

TEST_F(EnlaceDataRegis, FramesAreNumberedFrom1To250AndTheStatusRequestSkipsOne)
{
    ecf.Ativar();
    impressora.sequencias.clear();
    Enviar("N");        // EOT: nothing to say
    Enviar("Z01T1200"); // ACK: the status tells the outcome
    // Two commands make three frames, the third being the status request after the ACK. It is
    // numbered two further on, not one.
    ASSERT_EQ(impressora.sequencias.size(), 3u);
    EXPECT_EQ(impressora.sequencias[1], impressora.sequencias[0] + 1);
    EXPECT_EQ(impressora.sequencias[2], impressora.sequencias[1] + 2);

    // The numbers run through 250 values, so 250 more frames end on the number they started from.
    for (int vez = 0; vez < 250; ++vez)
        Enviar("d");
    EXPECT_EQ(impressora.sequencias.back(), impressora.sequencias[2]);
}

TEST_F(EnlaceDataRegis, TheStatusAfterACKTellsTheRefusal)
{
    ecf.Ativar();
    impressora.Responder("Z01", ImpressoraDataRegis::Codigo('T'));
    try {
        Enviar("Z01T1200");
        ADD_FAILURE() << "aceito";
    } catch (const EVEVaECFSemResposta& erro) {
        EXPECT_EQ(erro.Mensagem(), erroDaImpressora + "Indice do Tributo Inválido");
        EXPECT_EQ(erro.Codigo(), "T");
    }
    // The refused command was still acknowledged, so ACK() alone does not tell success.
    EXPECT_EQ(Driver().ACK(), 0x06);

    impressora.Responder("Z01", ImpressoraDataRegis::Codigo('Q'));
    EXPECT_EQ(MensagemLancada([&] { Enviar("Z01T1200"); }), erroDaImpressora + "Erro Código (Q)");
    // The refusal was for one command only. On success the caller receives the status itself,
    // whose sixth character K stands for no error.
    EXPECT_EQ(Enviar("Z01T1200"), "LSSNSK0000");
}

TEST_F(EnlaceDataRegis, DataComeInBlocksEachAcknowledgedWithEOT)
{
    ecf.Ativar();
    impressora.tabela["q"] = {QByteArray(150, 'x')};
    EXPECT_EQ(Enviar("q"), QByteArray(150, 'x'));
    // The 150 bytes come in more than one block, and the driver answers each with its own EOT.
    EXPECT_GE(porta.Enviado().count('\x04'), 2);
    EXPECT_EQ(Driver().ACK(), 0x08);
}

TEST_F(EnlaceDataRegis, AReplyThatEchoesAnotherCommandOrIsNoAnswerIsInvalid)
{
    ecf.Ativar();
    // Unplugs the model, so that only the scripted bytes answer.
    porta.aparelho = {};
    // The block names command x where d was sent. The literal is split so that the 0 is not read
    // as part of \xFE.
    porta.Responder("\x08\r\xFE"
                    "0x0LSSNSK*\x1A\r");
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("d"); }),
              erroDaImpressora + "Resposta do ECF inválida");

    porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
    impressora.falhas = {FalhaDaLinha::Ruido};
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("Z01T1200"); }),
              erroDaImpressora + "Resposta do ECF inválida");
    EXPECT_EQ(Enviar("d").left(8), "15/03/24");
}

TEST_F(EnlaceDataRegis, AShortStatusLeavesTheErrorUndetected)
{
    ecf.Ativar();
    porta.aparelho = {};
    porta.Responder("\x06\r");
    // The status has three characters, too few to reach the sixth, where the error code is.
    porta.Responder("\x08\r\xFE"
                    "0R0LSS*\x1A\r");
    EXPECT_EQ(MensagemLancada([&] { Enviar("Z01T1200"); }), erroDaImpressora + "Não foi possivel detectar o Erro");
}

TEST_F(EnlaceDataRegis, SilenceEndsInTheTimeOutAndTheNextCommandWorks)
{
    ecf.Ativar();
    impressora.falhas = {FalhaDaLinha::Surda};
    EXPECT_THROW(Enviar("d"), EVEVaECFTimeOut);
    // The reply now arrives in pieces and must still be put together.
    porta.byteAByte = true;
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(EnlaceDataRegis, TheEndOfPaperGoesToItsHandlerAndPrintingIsAwaited)
{
    ecf.Ativar();
    impressora.Responder("Z01", ImpressoraDataRegis::Codigo('P'));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { Enviar("Z01T1200"); }), QString("FIM DE PAPEL"));
    bool avisado = false;
    // With a handler set, the same refusal calls it and the command returns normally instead of
    // throwing.
    Driver().OnErrorSemPapel = [&] { avisado = true; };
    impressora.Responder("Z01", ImpressoraDataRegis::Codigo('P'));
    EXPECT_NO_THROW(Enviar("Z01T1200"));
    EXPECT_TRUE(avisado);

    impressora.imprimindo = 3;
    impressora.Recolher();
    Driver().AbreGaveta();
    // The drawer was opened without waiting; from here on a command returns only when the model's
    // count of 3 has run down to 0.
    Driver().AguardaImpressao = true;
    Enviar("G");
    EXPECT_EQ(impressora.imprimindo, 0);
}

} // namespace
} // namespace velvora::test
