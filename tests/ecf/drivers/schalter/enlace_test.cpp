// Activation, the state, and replies that are not what the command asked for.
#include "support/schalter/bancada_schalter.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

// Checks how the driver opens the line, derives its state and tells a good reply from a refusal, a
// damaged block or silence. Tests reach the driver through Driver() and send raw commands with
// Enviar, which first states the kind of reply to expect. Faults come from the printer model or
// from replies placed directly on the port. Several tests then look at BytesResp, which must be
// back at 1 even after an exception, or the next command would wait for the wrong length.
class EnlaceSchalter : public BancadaSchalter {
protected:
    TVEVaECFClass& Driver() { return ecf.ECF(); }
    /// A command answered by a block of that many bytes, or by one that ends with EOT.
    QByteArray Enviar(const QByteArray& comando, std::optional<qsizetype> bytes)
    {
        // The expected length must be set before the command is sent, because the driver falls
        // back to one byte after the exchange. An empty optional selects the reply that ends with
        // EOT.
        Driver().BytesResp = bytes;
        return Driver().EnviaComando(comando);
    }
    const QString erroDaImpressora = "Erro retornado pela Impressora: Schalter\r\n\r\n";
};

TEST_F(EnlaceSchalter, ActivationReadsTheSerialNumberOnAnEvenParityLine)
{
    ecf.Ativar();
    EXPECT_EQ(porta.parametros.Parity, pEven);
    EXPECT_EQ(porta.parametros.HandShake, hsRTS_CTS);
    EXPECT_EQ(impressora.Recolher(), QByteArrayList{"\xE4\x20\x20"});
    // The last byte completes the sum: 1B + 66 + E4 + 20 + 20 is 421, and 5B (91) brings it to
    // 512, a multiple of 256.
    EXPECT_EQ(porta.escritas.first(), QByteArray::fromHex("1B66E420205B"));
    EXPECT_EQ(ecf.NumSerie(), "SC01234567");
    EXPECT_EQ(ecf.NumECF(), "0007");
    EXPECT_EQ(ecf.NumLoja(), "0001");
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    // The five getters above cost three commands together, so values that share a block are not
    // asked for one by one.
    EXPECT_EQ(ecf.IE(), "110.042.490.114");
    // The user block is asked for the status block's current user.
    EXPECT_EQ(impressora.Recolher(), (QByteArrayList{"\xE0\x20\x20", "\xDF\x20\x20",
                                                     "\xE5"
                                                     "01"}));
    EXPECT_EQ(ecf.Colunas(), 48);
    EXPECT_EQ(ecf.ECF().RFDID(), "SC");
}

TEST_F(EnlaceSchalter, ActivationFailsWithoutASerialPortOrASerialNumber)
{
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([this] { ecf.Ativar(); }),
              QString("A impressora: Schalter requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)"));
    // The port name is refused before a byte is sent.
    EXPECT_TRUE(impressora.Recolher().isEmpty());

    ecf.Device().SetPorta("COM1");
    // The printer answers, but an empty serial number makes activation fail and leaves the
    // component inactive.
    impressora.numeroSerie = "";
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([this] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora Schalter"));
    EXPECT_FALSE(ecf.Ativo());
}

TEST_F(EnlaceSchalter, TheStateLetterAndTheDocumentMarkGiveTheState)
{
    ecf.Ativar();
    const struct {
        char letra, documento;
        TVEVaECFEstado estado;
    } casos[] = {
        {'A', '2', estVenda},     {'Z', '0', estNaoFiscal}, {'c', '2', estDesconhecido},
        {'q', '2', estRequerZ},   {'s', '2', estBloqueada}, {'z', '2', estRelatorio},
        {'{', '2', estPagamento}, {'|', '2', estPagamento}, {'L', '0', estLivre},
    };
    for (const auto& caso : casos) {
        impressora.estado = caso.letra;
        impressora.documento = caso.documento;
        // The letter changes between calls without a new activation, so Estado has to ask the
        // printer every time. The letter is printed to show which case failed.
        EXPECT_EQ(ecf.Estado(), caso.estado) << caso.letra;
    }
    ecf.Desativar();
    EXPECT_EQ(ecf.Estado(), estNaoInicializada);
}

TEST_F(EnlaceSchalter, TheVersionIsReadOnceAndAFailedReadIsTakenForTheOldestFirmware)
{
    ecf.Ativar();
    impressora.Recolher();
    // The version text uses the decimal separator of the default locale, so the expected value is
    // built with it too.
    const QString separador = QLocale().decimalPoint();
    EXPECT_EQ(ecf.NumVersao(), "2" + separador + "04");
    EXPECT_EQ(ecf.NumVersao(), "2" + separador + "04");
    EXPECT_EQ(impressora.Recolher().size(), 1);

    ecf.Desativar();
    ecf.Ativar();
    // This has to come after Ativar, which sends an E4 itself and would otherwise receive the
    // refusal in place of NumVersao.
    impressora.Responder("\xE4", ImpressoraSchalter::Codigo(107));
    EXPECT_EQ(ecf.NumVersao(), "2" + separador + "04");
}

TEST_F(EnlaceSchalter, AnAnswerCodeInPlaceOfABlockIsTheRefusalAndEndsTheReadAtOnce)
{
    ecf.Ativar();
    // 0x44 is code 68, whose text is expected below. It arrives as a single byte where 73 were
    // announced.
    impressora.Responder("\xE0", ImpressoraSchalter::Codigo(0x44));
    const auto antes = relogio.dormido;
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("\xE0\x20\x20", 73); }),
              erroDaImpressora + "Cabeçalho de Venda já impresso");
    EXPECT_EQ(Driver().BytesResp, 1);
    EXPECT_EQ(relogio.dormido - antes, 20ms); // no waiting for the rest of a block
}

TEST_F(EnlaceSchalter, ADamagedBlockIsRefusedAndTheNextCommandWorks)
{
    ecf.Ativar();
    impressora.falhas = {Falha::ChecksumErrado};
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("\xE0\x20\x20", 73); }),
              erroDaImpressora + "CheckSum do Retorno não é válido.");
    EXPECT_EQ(Driver().BytesResp, 1);
    // The same command now brings its full block, so nothing of the damaged one was left to spoil
    // the read.
    EXPECT_EQ(Enviar("\xE0\x20\x20", 73).size(), 73);

    porta.byteAByte = true;
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(EnlaceSchalter, AReplyOfUnknownLengthEndsWithEOT)
{
    ecf.Ativar();
    // The model is taken off the port, so the replies placed by hand are all that the driver
    // reads.
    porta.aparelho = {};
    porta.Responder("A\x04");
    EXPECT_EQ(Enviar("\xDF\x20\x20", std::nullopt), "A\x04");
    // EOT alone is not an empty reply but answer code 4. After at least one other byte it is just
    // the end, as in "A\x04" above.
    porta.Responder("\x04");
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("\xDF\x20\x20", std::nullopt); }),
              erroDaImpressora + "Erro na impressora Schalter (4)");
    // Without EOT the end of the reply is never seen, and the read runs into the time-out.
    porta.Responder("A");
    EXPECT_THROW(Enviar("\xDF\x20\x20", std::nullopt), EVEVaECFTimeOut);
    EXPECT_EQ(Driver().BytesResp, 1);
}

TEST_F(EnlaceSchalter, ThePaperEndWarningGoesToTheOutOfPaperHandler)
{
    ecf.Ativar();
    impressora.Responder("\xE0", ImpressoraSchalter::Codigo(81));
    EXPECT_THROW(Enviar("\xE0\x20\x20", 73), EVEVaECFSemPapel);
    Driver().IgnorarErroSemPapel = true;
    impressora.Responder("\xE0", ImpressoraSchalter::Codigo(81));
    // With the error ignored the caller gets the bare code, 81 or 0x51, and not a 73-byte block,
    // so the length must be checked before fields are read.
    EXPECT_EQ(Enviar("\xE0\x20\x20", 73), "\x51");
}

} // namespace
} // namespace velvora::test
