// Frames, the sequence, the reply's blocks and runs, and the texts of the return codes, byte for byte.
#include "support/swedastx/bancada_swedastx.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace ecf::swedastx;

// Pins the wire format byte for byte: frames and their check sum, the search for blocks in
// received bytes, the unpacking and cleaning of a reply, and the text of return codes. Most of it
// calls free functions with literal bytes, so no port or activation is needed. The sequence number
// is the exception, since it lives in a driver object and advances from frame to frame.
TEST(ProtocoloSwedaSTX, AFrameCarriesItsSequenceAndTheSumOfItsBytes)
{
    // STX, sequence 43 (0x2b), the command, ETX and the check byte. The sum takes in STX and ETX:
    // the bytes add up to 0x188, of which the low byte, 0x88, is sent.
    EXPECT_EQ(MontaFrameSwedaSTX(43, "34|A4"), QByteArray::fromHex("022b33347c41340388"));
    EXPECT_EQ(CalculaChecksumSwedaSTX(QByteArray::fromHex("022b33347c413403")), 0x88);
    // The model frames its blocks on its own, and the driver reads them.
    const QByteArray bloco = ImpressoraSwedaSTX::Bloco(43, "34", '+', 0, "ABC");
    const std::optional<BlocoSTX> lido = ProximoBlocoSTX("\x55\x55" + bloco + "\x02+", 0);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->inicio, 2);
    EXPECT_EQ(lido->tamanho, bloco.size());
    EXPECT_EQ(lido->sequencia, 43);
    EXPECT_EQ(lido->tarefa, "34");
    EXPECT_EQ(lido->tipo, '+');
    EXPECT_TRUE(lido->checksumCorreto);
    EXPECT_FALSE(ProximoBlocoSTX(bloco.chopped(1), 0)); // its check byte has yet to come
    QByteArray danificado = bloco;
    // A block with a wrong check byte is still found and returned, only flagged; an incomplete one
    // gives no block at all.
    danificado.back() = char(danificado.back() + 1);
    EXPECT_FALSE(ProximoBlocoSTX(danificado, 0)->checksumCorreto);
}

TEST(ProtocoloSwedaSTX, TheSequenceRunsFrom43To254AndAnEmptyCommandHasNoFrame)
{
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    TVEVaECF ecf(relogio, prompts);
    TVEVaECFSwedaSTX driver(ecf);
    // An empty command uses up no number, so the next frame still gets 43.
    EXPECT_TRUE(driver.MontaFrame({}).isEmpty());
    EXPECT_EQ(quint8(driver.MontaFrame("34")[1]), 43);
    // These 210 frames and the one before use 43 to 253. The next takes 254, the 212th number, and
    // then the count starts over.
    for (int quadro = 2; quadro < 212; ++quadro)
        driver.MontaFrame("34");
    EXPECT_EQ(quint8(driver.MontaFrame("34")[1]), 254);
    EXPECT_EQ(quint8(driver.MontaFrame("34")[1]), 43);
}

TEST(ProtocoloSwedaSTX, RunsStateBlocksAndDataBlocksOfAReply)
{
    // The pair ESC and # makes five A's in total, counting the one written before it.
    EXPECT_EQ(ExpandeRepeticoes("xA\x1B#y"), "xAAAAAy");
    EXPECT_EQ(ExpandeRepeticoes("ab\x03\x1B"), QByteArray("ab\x03\x1B")); // a check byte after ETX
    EXPECT_EQ(ExpandeRepeticoes(ImpressoraSwedaSTX::Comprimido(QByteArray(40, ' ') + "x")), QByteArray(40, ' ') + "x");

    const QByteArray dados1 = ImpressoraSwedaSTX::Bloco(50, "65", '>', 0, "1linha um\r\n\x97");
    const QByteArray estado = ImpressoraSwedaSTX::Bloco(50, "65", '!', 98, {});
    const QByteArray cheque = ImpressoraSwedaSTX::Bloco(50, "65", '!', 110, "12345");
    const QByteArray dados2 = ImpressoraSwedaSTX::Bloco(50, "65", '>', 0, "2linha dois");
    const QByteArray fim = ImpressoraSwedaSTX::Bloco(50, "65", '+', 0, {});
    // Noise and the state block with code 98 go; the one with code 110 stays, as it is not among
    // the codes to be ignored.
    EXPECT_EQ(RemoveBlocosEstado("\x55" + dados1 + estado + cheque + dados2 + fim), dados1 + cheque + dados2 + fim);
    EXPECT_EQ(RemoveBlocosEstado("\x01\x02\x03"), QByteArray("\x01\x02\x03"));
    EXPECT_EQ(RemoveBlocosEstado("sem bloco"), QByteArray());
    // The leading digit of each data block is dropped, 0x97 becomes a hyphen, and the closing
    // block adds no text.
    EXPECT_EQ(ExtraiTextoBlocos(dados1 + fim + dados2), "linha um\r\n-linha dois");

    // The explicit size is needed because the literal holds a NUL, which comes out as a space.
    EXPECT_EQ(CortaNoETX(QByteArray("A\0B\x03lixo", 8)), "A B");
    EXPECT_EQ(CortaNoETX("ABC"), "ABC");
    EXPECT_EQ(FormataValorSwedaSTX(3, 1.5), "1,500");
    EXPECT_EQ(FormataValorSwedaSTX(2, 12.5), "12,50");
    EXPECT_EQ(FormataValorSwedaSTX(0, 12), "12");
    // 0.125 is exact in binary, so this is a true tie, and it rounds up.
    EXPECT_EQ(FormataValorSwedaSTX(2, 0.125), "0,13");
}

TEST(ProtocoloSwedaSTX, EveryReturnCodeHasItsText)
{
    const struct {
        int codigo;
        const char* texto;
    } casos[] = {
        {0, ""},
        {-1, "Erro na Interpretação da Resposta do ECF"},
        {58, "Comando ou operação inválida!"},
        {125, "Sem Papel"},
        {164, "Não cancelado a operação de acréscimo aplicada sobre o subotal após o desconto"},
        {41, "Denominação informada no Registro de Operação não fiscal não encontrada "},
        {1, "Consulte o manual"},
        {240, "Consulte o manual"},
        {251, "Consulte o manual"},
        {-7, "Consulte o manual"},
        {24, "Chamar Assistência Técnica"},
        {242, "Chamar Assistência Técnica"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(DescricaoErroSwedaSTX(caso.codigo), QString::fromUtf8(caso.texto)) << caso.codigo;
    for (const int ignorada : {0, 98, 217, 228})
        EXPECT_TRUE(AlteracaoDeEstadoIgnorada(ignorada)) << ignorada;
    for (const int final : {110, 124, 125, 232})
        EXPECT_FALSE(AlteracaoDeEstadoIgnorada(final)) << final;
}

} // namespace
} // namespace velvora::test
