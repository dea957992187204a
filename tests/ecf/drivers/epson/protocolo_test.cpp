/*
 * Checks the byte level of the protocol without a printer or a port: commands are built into
 * frames, replies are parsed out of them, and text tags are turned into control bytes. Frames are
 * written in hexadecimal, so each expectation can be read against the bytes on the line. The
 * replies go through a helper that leaves the checksum out of account.
 */
#include "ecf/drivers/epson/protocolo.h"
#include "ecf/drivers/epson/tags.h"
#include "ecf/erros.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

using test::Contem;
using test::MensagemLancada;
using Comando = TVEVaECFEpsonComando;

QByteArray Hex(const char* digitos)
{
    return QByteArray::fromHex(digitos);
}

TVEVaECFEpsonResposta Ler(const char* quadroSemChecksum)
{
    // The false switches the checksum test off, so the 0000 only fills its place and no case has
    // to work out a sum.
    return TVEVaECFEpsonResposta::DeQuadro(Hex(quadroSemChecksum) + "0000", false);
}

TEST(ProtocoloEpson, FramesACommandByteForByte)
{
    // Control bytes inside a field get a 1B before them, so 02 goes as 1B02. The checksum adds up
    // the whole frame, STX, ETX and escapes included: 017A.
    EXPECT_EQ(Comando("0A02").AddParamString("A\x1C").AddParamsVazios(1).FrameEnvio(0x82),
              Hex("02 82 0A1B02 1C 0000 1C 411B1C 1C 03") + "017A");
    EXPECT_EQ(Comando(Hex("0A02")).FrameEnvio(0x82), Comando(" 0a02 ").FrameEnvio(0x82));
    // A bar inside a text would look like a separator here and becomes a slash. Halves round to
    // the even neighbour: 0.125 gives 12 and 0.375 gives 38.
    EXPECT_EQ(Comando("0A05").AddParamString("a|b").AddParamDouble(0.125).AddParamDouble(0.375).FrameEnvioDLL(),
              "0A05|0000|a/b|12|38");
    EXPECT_EQ(MensagemLancada([] { Comando("0A1"); }), "Comando Epson deve ter 4 Caracteres em Hexadecimal");

    SequenciaEpson sequencia;
    EXPECT_EQ(sequencia.Avancar(), 0x82);
    while (sequencia.Atual() != 0xFF)
        sequencia.Avancar();
    // After FF the sequence returns to 81, leaving out 80, which marks the printer's notices.
    EXPECT_EQ(sequencia.Avancar(), 0x81);
}

TEST(ProtocoloEpson, OnlyAnUnescapedSeparatorEndsAField)
{
    // A 1B that does not precede a control byte is data, so 1B41 stays whole. The separator before
    // ETX adds no empty parameter.
    const auto resposta = Ler("02 90 0605 1C C001 1C 1C 0A1B1B 1C 1C 411B1C421B1C43 1C 1C 1B41 1C 03");
    EXPECT_EQ(resposta.StatusPrinter, 0x0605u);
    EXPECT_EQ(resposta.StatusFiscal, 0xC001u);
    EXPECT_EQ(resposta.Retorno, "0A1B");
    EXPECT_EQ(resposta.DescRetorno(), QString("Dígitos de valor unitário inválido."));
    EXPECT_EQ(resposta.Params, (QByteArrayList{Hex("411C421C43"), "", Hex("1B41")}));
    // The empty field between return code and data may be missing, and the data must not shift
    // because of it.
    EXPECT_EQ(Ler("02 90 0000 1C 0000 1C 1C 0000 1C 41 1C 42 03").Params, (QByteArrayList{"A", "B"}));
}

TEST(ProtocoloEpson, RefusesMalformedReplies)
{
    const std::pair<const char*, const char*> casos[] = {
        {"06 90 03", "Não inicia com STX"},
        {"02", "Não finaliza com ETX"},
        {"02 03", "Num.Sequencia"},
        {"02 90 0000 1C 0000 03", "Resposta Incompleta"},
        {"02 90 1C 0000 1C 1C 0000 03", "Status da Impressora"},
        {"02 90 0000 1C 1C 1C 0000 03", "Status Fiscal"},
    };
    for (const auto& caso : casos)
        EXPECT_THAT(MensagemLancada<EVEVaECFErro>([&] { Ler(caso.first); }), Contem(caso.second));
}

TEST(TagsEpson, StylesAddUpAndBarCodesFollowTheSettings)
{
    EstiloEpson estilo;
    QByteArray estilos;
    for (const char* tag : {"<n>", "<s>", "<b>", "<e>", "</n>", "</e>", "</s>"})
        estilos += TraduzirTagEpson(tag, estilo, false);
    // The styles are bits of one value: n is 1, s is 2 and e is 4, while b adds nothing. Closing a
    // tag removes its own bit only, so 07 falls to 06, 02 and 00.
    EXPECT_EQ(estilos, Hex("1B01 1B03 1B07 1B06 1B02 1B00"));
    EXPECT_EQ(TraduzirTagEpson("</n>", estilo, true), "\x1B ");

    EXPECT_EQ(TraduzirTagCodBarrasEpson("<ean13>", "789", {.MostrarCodigo = true, .LarguraLinha = 3}),
              Hex("1B80 43 20 03") + "20789");
    // Width and height are held to what the printer takes: 9 becomes 06 and 999 becomes FF.
    EXPECT_EQ(TraduzirTagCodBarrasEpson("<code128>", "X", {.LarguraLinha = 9, .Altura = 999}, ProtocoloEpson::EscECF),
              Hex("1B80 49 FF 06") + "00{BX" + '\0');
    // The length goes low byte first: 300 is 012C and leaves as 2C01.
    EXPECT_EQ(TraduzirTagCodBarrasEpson("<qrcode>", QByteArray(300, 'q'), {}).left(9), Hex("1B40B1 2C01 320330 71"));
    EXPECT_EQ(TraduzirTagCodBarrasEpson("<msi>", "12", {}), "12");
}

} // namespace
} // namespace velvora::ecf
