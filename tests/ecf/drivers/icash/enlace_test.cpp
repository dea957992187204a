// Activation, the state, and a line on which things go wrong.
#include "support/icash/bancada_icash.h"

namespace velvora::test {
namespace {

using namespace ecf;
using Comandos = QByteArrayList;

const QString erroDaImpressora = "Erro retornado pela Impressora: ICash\r\n\r\n";

class EnlaceICash : public BancadaICash {
protected:
    // Retentar is on for every test here, as the tests of a faulty line depend on the driver
    // repeating its commands.
    EnlaceICash() { ecf.Ajustes().Retentar = true; }
    TVEVaECFICash& ICash() { return static_cast<TVEVaECFICash&>(ecf.ECF()); }
    void Ativar()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        impressora.Recolher();
    }
    void VenderPao() { ecf.VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "18", .ValorUnitario = 2}); }
    // Compares the printer model's items with the subtotal the driver reads. Each loaf costs 2, so
    // a command repeated after a fault and carried out twice would show up as one item too many.
    void ConferirVendidos(qsizetype quantos)
    {
        EXPECT_EQ(std::ssize(impressora.itens), quantos);
        EXPECT_EQ(ecf.Subtotal(), 2 * quantos);
    }
};

TEST_F(EnlaceICash, ActivationReadsTheVersionOnceForTheDriversLife)
{
    ecf.Ativar();
    // The sum covers the start byte, the text and the end byte: 2 + 270 for the five digits + 3 =
    // 275, which is 0x0113.
    EXPECT_EQ(porta.escritas.first(), QByteArray::fromHex("02 3637303839 03 0113"));
    EXPECT_EQ(ICash().ACK(), 6);
    EXPECT_EQ(impressora.Recolher(), Comandos{"67089"});
    EXPECT_EQ(ecf.NumVersao(), "01.03.00");
    EXPECT_EQ(ecf.ECF().RFDID(), "IC");
    // The version outlives Desativar, so the second activation sends nothing at all.
    ecf.Desativar();
    ecf.Ativar();
    EXPECT_TRUE(impressora.Recolher().isEmpty());
}

TEST_F(EnlaceICash, ActivationFailsWithoutASerialPortOrAVersion)
{
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([this] { ecf.Ativar(); }),
              QString("A impressora: ICash requer\nPorta Serial:  (COM1, COM2, COM3, ...)"));

    ecf.Device().SetPorta("COM1");
    // The port is accepted this time, but an empty version means the printer didn't identify
    // itself, so activation fails and the component stays inactive.
    impressora.versao = "";
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([this] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora ICash"));
    EXPECT_FALSE(ecf.Ativo());
}

TEST_F(EnlaceICash, TheStateIsTheFirstStatusByte)
{
    ecf.Ativar();
    // 'B' and 'F' both count as a report, and 'C', which has no state of its own, gives
    // estDesconhecido instead of an error.
    const std::pair<char, TVEVaECFEstado> casos[] = {{'0', estLivre},     {'2', estVenda},     {'4', estPagamento},
                                                     {'7', estNaoFiscal}, {'B', estRelatorio}, {'F', estRelatorio},
                                                     {'D', estBloqueada}, {'E', estRequerZ},   {'C', estDesconhecido}};
    for (const auto& [st1, estado] : casos) {
        impressora.estado = st1;
        EXPECT_EQ(ecf.Estado(), estado) << st1;
        EXPECT_EQ(ICash().ST1(), st1);
    }
    ecf.Desativar();
    EXPECT_EQ(ecf.Estado(), estNaoInicializada);
}

TEST_F(EnlaceICash, AnErrorStatusRaisesWithBothTexts)
{
    Ativar();
    // The prepared answer takes the place of the next sale, which the model therefore doesn't
    // book. That is why only the third VenderPao below counts.
    impressora.Responder("21", ImpressoraICash::Erro('$'));
    ecf.AbreCupom();
    try {
        VenderPao();
        ADD_FAILURE() << "nothing was thrown";
    } catch (const EVEVaECFSemResposta& erro) {
        EXPECT_EQ(erro.Mensagem(),
                  erroDaImpressora + "Erro..: Comando Inválido\r\nStatus: Cupom Fiscal Aberto (Cabeçalho Impresso)");
        EXPECT_EQ(erro.Codigo(), "$");
    }
    // A zero byte is an error too: only its text is generic, with the code written as a number.
    impressora.Responder("21", ImpressoraICash::Erro('\0'));
    EXPECT_THAT(MensagemLancada([&] { VenderPao(); }), Contem("Erro..: Erro retornado pelo ECF ICash: 0"));
    VenderPao();
    ConferirVendidos(1);
}

TEST_F(EnlaceICash, TriesTwiceInSilenceThenAsksAndSellsOnce)
{
    Ativar();
    ecf.AbreCupom();
    // Two faults are used up by the first try and one silent repetition; the second repetition
    // sells the item and nobody is asked.
    impressora.falhas = {Falha::Surda, Falha::NAK};
    VenderPao();
    EXPECT_TRUE(prompts.perguntas.isEmpty());
    ConferirVendidos(1);

    // A third fault uses up the silent tries, so the user is asked once. A yes starts again and
    // the sale goes through; the no further down raises the last fault as an exception and leaves
    // the count at two.
    impressora.falhas = {Falha::Surda, Falha::NAK, Falha::Ruido};
    prompts.confirmacoes = {true};
    VenderPao();
    ASSERT_EQ(prompts.perguntas.size(), 1);
    EXPECT_THAT(prompts.perguntas.last(),
                Contem("Erro. Resposta da Impressora ICash inválida\r\n (ACK = 63)\r\n\r\nSe o problema persistir"));
    ConferirVendidos(2);

    impressora.falhas = {Falha::NAK, Falha::NAK, Falha::NAK};
    prompts.confirmacoes = {false};
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); }),
              QString("Impressora ICash não reconheceu o Comando\r\n (ACK = 21)"));
    ConferirVendidos(2);
}

TEST_F(EnlaceICash, ADamagedAnswerIsRefusedAndItsRepetitionTaken)
{
    Ativar();
    // The damaged answer is tried both in one piece and byte by byte. The driver refuses it with a
    // single NAK, and the printer repeats its answer, so the number arrives without the user being
    // asked.
    for (const bool byteAByte : {false, true}) {
        porta.byteAByte = byteAByte;
        impressora.falhas = {Falha::ChecksumErrado};
        impressora.NAKsRecebidos = 0;
        EXPECT_EQ(ecf.NumCupom(), "000100");
        EXPECT_EQ(impressora.NAKsRecebidos, 1);
    }
    // A status alone that comes in pieces is whole only when nothing more follows.
    ecf.AbreCupom();
    EXPECT_EQ(ecf.Estado(), estVenda);
    VenderPao();
    ConferirVendidos(1);
}

TEST_F(EnlaceICash, TwoBytesAreAWholeAnswerOnlyWhenNothingFollows)
{
    using namespace std::chrono_literals;
    Ativar();
    // The first three bytes, the ACK and the two status bytes, look exactly like an answer without
    // data. The rest follows 50 ms later, and a driver that stopped at the status would return no
    // number. The empty return keeps the bench from delivering the answer a second time.
    porta.aparelho = [this](const QByteArray& bytes) {
        const QByteArray resposta = impressora.Receber(bytes);
        porta.Chegar(resposta.left(3));
        porta.Chegar(resposta.mid(3), 50ms);
        return QByteArray();
    };
    EXPECT_EQ(ecf.NumCupom(), "000100");
}

TEST_F(EnlaceICash, SilenceAfterTheAcknowledgementIsATimeOut)
{
    Ativar();
    // The printer acknowledges and then says nothing. This is reported as a time-out, a different
    // exception from the one for a command that wasn't acknowledged, and the next reading works
    // normally.
    impressora.falhas = {Falha::SoACK};
    prompts.confirmacoes = {false};
    EXPECT_THROW(ecf.NumCupom(), EVEVaECFTimeOut);
    EXPECT_EQ(ecf.NumCupom(), "000100");
}

TEST_F(EnlaceICash, ACallersTextNeverChangesTheFrame)
{
    Ativar();
    ecf.AbreCupom();
    // 0x02 and 0x03 open and close a frame, so either one inside a text would cut the command
    // short. Each becomes a blank, which also keeps the fields at their width.
    ecf.VendeItem({.Codigo = "A\x03", .Descricao = "P\x02o\x03", .Aliquota = "18", .ValorUnitario = 2});
    EXPECT_EQ(impressora.Recolher().last(),
              "21A             P o " + QByteArray(24, ' ') + "0001000   000002002T18,00%");
    ConferirVendidos(1);
}

} // namespace
} // namespace velvora::test
