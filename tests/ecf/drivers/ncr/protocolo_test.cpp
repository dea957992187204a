/*
 * Checks the NCR wire format byte by byte, with no port or printer involved. Commands are built
 * with SetComando and AddParam and compared as the packet PacoteEnvio returns; answers go in
 * through SetResposta and come out as fields, raw data or a return code. SetComando begins a new
 * command, advancing the sequence and dropping the old parameters, which is why one object serves
 * several steps in a test. The answers made by Pacote take their checksum from ChecksumNCR itself,
 * so that function is also held against literal bytes.
 */
#include "ecf/drivers/ncr/erros.h"
#include "ecf/drivers/ncr/protocolo.h"
#include "ecf/erros.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

using test::Contem;
using test::MensagemLancada;

// Qt's fromHex skips characters that are not hex digits, so spaces can group the bytes of a
// packet.
QByteArray Hex(const char* digitos)
{
    return QByteArray::fromHex(digitos);
}

/// An answer packet with its checksum.
QByteArray Pacote(const char* semChecksum)
{
    QByteArray pacote = Hex(semChecksum);
    // The sum leaves out the leading SOH, and the cast keeps its low byte.
    return pacote + char(ChecksumNCR(pacote.mid(1)));
}

TEST(ProtocoloNCR, FramesACommandByteForByte)
{
    TVEVaECFNCRComando comando;
    comando.SetComando("12");
    // SOH, sequence 2, command 12 as 0C, a parameter length of 0, and the checksum 02 + 0C + 00 =
    // 0E.
    EXPECT_EQ(comando.PacoteEnvio(), Hex("01 02 0C 00 0E"));

    comando.SetComando("220");
    comando.AddParam("02");
    // The length of 3 counts the two digits and the backslash that ends the parameter. The sum is
    // 1A0, so 100 is taken off to leave the byte A0.
    EXPECT_EQ(comando.PacoteEnvio(),
              Hex("01 03 DC 03 3032 5C") + char(0x03 + 0xDC + 0x03 + 0x30 + 0x32 + 0x5C - 0x100));

    comando.SetComando("205");
    // An empty parameter still sends its backslash, so the ones after it would keep their places.
    comando.AddParam({});
    EXPECT_EQ(comando.PacoteEnvio(), Hex("01 04 CD 01 5C") + char(0x04 + 0xCD + 0x01 + 0x5C - 0x100));

    // A backslash would end the parameter early, and shift those after it.
    comando.SetComando("204");
    comando.AddParam("C:\\X").AddParam("Y");
    EXPECT_EQ(comando.Params(), (QByteArrayList{"C: X", "Y"}));
    // The slice is the length byte and the data it counts: five bytes for the first parameter and
    // two for the second, each with its backslash.
    EXPECT_EQ(comando.PacoteEnvio().mid(3, 8), Hex("07") + "C: X\\Y\\");
}

TEST(ProtocoloNCR, TheSequenceRunsFrom2To255AndThen1AndFollowsTheSynchronisation)
{
    TVEVaECFNCRComando comando;
    EXPECT_EQ(comando.Seq(), 1);
    QList<int> vistas;
    for (int vez = 0; vez < 256; ++vez) {
        comando.SetComando("7");
        vistas << comando.Seq();
    }
    EXPECT_EQ(vistas.first(), 2);
    // The first command takes 2, so the one at index 253 takes 255. Zero is skipped, and the next
    // is 1.
    EXPECT_EQ(vistas[253], 255);
    EXPECT_EQ(vistas[254], 1);
    EXPECT_EQ(vistas[255], 2);

    comando.SetSeq(255);
    comando.SetComando("7");
    EXPECT_EQ(comando.Seq(), 1);
    comando.SetSeq(40);
    comando.SetComando("7");
    EXPECT_EQ(comando.Seq(), 41);
    EXPECT_TRUE(comando.Params().isEmpty());
}

TEST(ProtocoloNCR, ChecksumsKeepTheirLowByteAndSkipSOH)
{
    TVEVaECFNCRComando comando;
    // SetComando moves on from 250, so the packet carries 251, or FB.
    comando.SetSeq(250);
    comando.SetComando("200");
    // FB + C8 + 00 = 0x1C3
    EXPECT_EQ(comando.PacoteEnvio(), Hex("01 FB C8 00 C3"));
    // The function itself adds every byte it is given, 01 included; leaving SOH out is up to its
    // caller.
    EXPECT_EQ(ChecksumNCR(Hex("01 02")), 3U);
    EXPECT_EQ(ByteParaBitsNCR(0x41), "01000001");
}

TEST(ProtocoloNCR, AParameterAreaThatTheLengthByteCannotTellIsRefusedBeforeSending)
{
    TVEVaECFNCRComando comando;
    comando.SetComando("204");
    // 254 bytes and the backslash make 255, the most one length byte can tell. The empty parameter
    // added next brings it to 256, and the refusal comes from PacoteEnvio, not from AddParam.
    comando.AddParam(QByteArray(254, 'x'));
    EXPECT_EQ(comando.PacoteEnvio().size(), 4 + 255 + 1);
    comando.AddParam({});
    EXPECT_THROW(comando.PacoteEnvio(), EVEVaECFCMDInvalido);
}

TEST(ProtocoloNCR, AnAnswerIsCutIntoTheFieldsOfItsCommand)
{
    TVEVaECFNCRResposta resposta;
    // The length comes low byte first, 0D 00 for 13 bytes. An answer has no separators, so the
    // fields are cut by the widths known for command 12: 6, 6 and 1.
    resposta.SetResposta(Pacote("01 05 0C 0D 00 313530333234 313033303135 31"));
    EXPECT_EQ(resposta.Seq(), 5);
    EXPECT_EQ(resposta.Cmd(), 12);
    EXPECT_EQ(resposta.Params(), (QByteArrayList{"150324", "103015", "1"}));
    EXPECT_TRUE(resposta.Retorno().isEmpty());

    // Short data gives short or empty fields; more data than the layout is left unread.
    resposta.SetResposta(Pacote("01 05 0C 08 00 3135303332343130"));
    EXPECT_EQ(resposta.Params(), (QByteArrayList{"150324", "10", ""}));
    // An index past the last field gives an empty value instead of failing.
    EXPECT_EQ(resposta.Param(7).Bytes(), "");
    resposta.SetResposta(Pacote("01 05 07 05 00 3030374142"));
    EXPECT_EQ(resposta.Params(), QByteArrayList{"007"});
    EXPECT_EQ(resposta.Dados(), "007AB");

    // The length's high byte counts 256.
    QByteArray longa = Hex("01 05 D8 00 01") + QByteArray(256, 'x');
    resposta.SetResposta(longa + char(ChecksumNCR(longa.mid(1))));
    EXPECT_EQ(resposta.Dados().size(), 256);
    EXPECT_TRUE(resposta.Params().isEmpty());
}

TEST(ProtocoloNCR, RefusesAnswersThatAreNotPacketsOrWhoseChecksumIsWrong)
{
    TVEVaECFNCRResposta resposta;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { resposta.SetResposta(Hex("06")); }),
              QString("Resposta inválida. Não inicia com SOH (01) ou CAN (24) "));
    QByteArray errada = Pacote("01 05 07 03 00 303037");
    errada.back() = char(errada.back() + 1);
    EXPECT_THAT(MensagemLancada<EVEVaECFErro>([&] { resposta.SetResposta(errada); }),
                Contem("Resposta inválida. CheckSum da Resposta não está correto."));
    // Empty bytes are accepted, unlike a packet that starts wrongly, and leave the answer empty.
    resposta.SetResposta({});
    EXPECT_TRUE(resposta.Resposta().isEmpty());
}

TEST(ProtocoloNCR, AnEndIsCompleteAtDC1AtFiveBytesOfARefusalOrAtTheLengthOfAnAnswer)
{
    EXPECT_TRUE(RespostaNCRCompleta(Hex("11")));
    EXPECT_FALSE(RespostaNCRCompleta(Hex("18 00 00 0C")));
    EXPECT_TRUE(RespostaNCRCompleta(Hex("18 00 00 0C 0F")));
    EXPECT_TRUE(RespostaNCRCompleta(Hex("15 00 00 00 00")));
    EXPECT_FALSE(RespostaNCRCompleta(Hex("01 05 07 03 00 3030 37")));
    // Five bytes of header, three of data and the checksum make nine. Only the size counts here:
    // the right sum would be A6, and FF still completes the answer.
    EXPECT_TRUE(RespostaNCRCompleta(Hex("01 05 07 03 00 3030 37 FF")));
}

TEST(ProtocoloNCR, ReturnCodesReadByClassAndCode)
{
    TVEVaECFNCRResposta recusa;
    recusa.SetResposta(Hex("18 05 46 0C 0F"));
    // The last two bytes of a refusal are its class and code, 0C and 0F, each written with three
    // digits.
    EXPECT_EQ(recusa.CodigoRetorno(), "012/015");
    EXPECT_EQ(recusa.DescRetorno(), QString("O comando enviado não pode ser executado pois o ECF está em repouso."));

    // Class 3 has one text whatever the code, class 11 writes the code into its text, and a pair
    // that is not known gives an empty string.
    const struct {
        quint8 classe, codigo;
        const char* texto;
    } casos[] = {
        {3, 0, "Conteúdo do parâmetro inválido."},
        {3, 200, "Conteúdo do parâmetro inválido."},
        {9, 255, "Já foi realizada uma Redução Z na data corrente."},
        {9, 4, ""},
        {21, 64, "Fim de bobina."},
        {11, 5, "Configuração e programação do ECF, código 5."},
        {0, 1, ""},
        {14, 1, ""},
        {28, 1, ""},
        {30, 1, ""},
        {33, 1, ""},
        {32, 1, "Velocidade da porta serial inválida."},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoDoRetornoNCR(caso.classe, caso.codigo), QString(caso.texto))
            << int(caso.classe) << '/' << int(caso.codigo);
}

TEST(ProtocoloNCR, EveryKeyOfTheReturnCodesHasAText)
{
    int comTexto = 0;
    for (int classe = 0; classe < 256; ++classe)
        for (int codigo = 0; codigo < 256; ++codigo)
            comTexto += !TextoDoRetornoNCR(quint8(classe), quint8(codigo)).isEmpty();
    // Classes 1 to 6 for every code, and 304 codes of the others.
    EXPECT_EQ(comTexto, 6 * 256 + 304);
}

TEST(ProtocoloNCR, DecimalsAlwaysTakeAComma)
{
    EXPECT_EQ(TextoDecimalNCR(1.5), "1,5");
    EXPECT_EQ(TextoDecimalNCR(10), "10");
    EXPECT_EQ(TextoDecimalNCR(Currency(4.48)), "4,48");
    // Decimals are neither padded nor cut to two places.
    EXPECT_EQ(TextoDecimalNCR(0.125), "0,125");
}

} // namespace
} // namespace velvora::ecf
