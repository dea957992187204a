// Frames, replies, error texts, tags and bar codes, which need no driver.
#include "ecf/drivers/daruma/erros.h"
#include "ecf/drivers/daruma/protocolo.h"
#include "ecf/drivers/daruma/tags.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

QByteArray Hex(const char* digitos)
{
    return QByteArray::fromHex(digitos);
}

TEST(ProtocoloDaruma, ClosesAnFSCommandWithItsXorAndAPlainOneWithCR)
{
    EXPECT_EQ(MontaFrameDaruma(Hex("1D06")), Hex("1D061B")); // no NUL after GS 0x06
    EXPECT_EQ(MontaFrameDaruma(Hex("1C52C8303832")),
              Hex("1C52C8303832") + char(0x1C ^ 0x52 ^ 0xC8 ^ 0x30 ^ 0x38 ^ 0x32));
    // Check bytes that the printer would take for a command's first byte are followed by NUL.
    for (const char verificador : {'\x1B', '\x1C', '\x1D'}) {
        const QByteArray comando = Hex("1C46") + char(0x1C ^ 0x46 ^ verificador);
        EXPECT_EQ(MontaFrameDaruma(comando), comando + verificador + '\0');
    }
    EXPECT_EQ(MontaFrameDaruma(Hex("1BEF")), Hex("1BEF0D"));
    EXPECT_TRUE(MontaFrameDaruma({}).isEmpty());
    EXPECT_EQ(SemFimDeTexto("Caf\xFF\xE9"), "Caf\xE9");
}

TEST(ProtocoloDaruma, TheReplyBeginsAtTheLastColonOfTheFirstRun)
{
    EXPECT_EQ(ExtraiRespostaDaruma("\x11::::E12\r"), ":E12\r");
    EXPECT_EQ(ExtraiRespostaDaruma(":00000000 123\rlixo"), ":00000000 123\rlixo");
    EXPECT_TRUE(ExtraiRespostaDaruma(":00000000 12").isEmpty()); // not complete yet
    EXPECT_TRUE(ExtraiRespostaDaruma("E12\r").isEmpty());
}

TEST(ProtocoloDaruma, ReadsTheCodesWhereEachReplyHasThem)
{
    struct Caso {
        const char* quadro;
        const char* resposta;
        bool fs2000;
        int erro, estendido, aviso;
    } casos[] = {
        {"\x1B\xEF\r", ":E12\r", false, 12, 0, 0},
        {"\x1C\x46\xD3", ":0107840 \r", false, 1, 78, 40},
        // An error of its own keeps its code on an FS command too.
        {"\x1C\x46\xD3", ":E35\r", false, 35, 0, 0},
        // A register's value is never taken for codes.
        {"\x1C\x52\xC8"
         "026",
         ":02601078 000123\r", false, 0, 0, 0},
        {"\x1B\xEB\r",
         ":\xEB"
         "08000\r",
         true, 0, 0, 0},
        {"\x1B\xEB\r",
         ":\xEB"
         "21000\r",
         true, 21, 0, 0},
    };
    for (const Caso& caso : casos) {
        const CodigosDaruma codigos = CodigosDaRespostaDaruma(caso.quadro, caso.resposta, caso.fs2000);
        EXPECT_EQ(codigos.erro, caso.erro) << caso.resposta;
        EXPECT_EQ(codigos.estendido, caso.estendido) << caso.resposta;
        EXPECT_EQ(codigos.aviso, caso.aviso) << caso.resposta;
    }
    EXPECT_TRUE((CodigosDaruma{.aviso = 40}).Repetivel());
    EXPECT_TRUE((CodigosDaruma{.erro = 99}).Repetivel());
    EXPECT_FALSE((CodigosDaruma{.erro = 1, .estendido = 78}).Repetivel());
}

TEST(ProtocoloDaruma, SaysWhatEachCodeMeans)
{
    EXPECT_EQ(TextoDoErroDaruma(12), "Não existe documento a cancelar");
    EXPECT_EQ(TextoDoErroDaruma(38), "Forma de pagamento selecionada não é‚ válida");
    EXPECT_EQ(TextoDoErroDaruma(7), "Erro retornado pelo ECF: 07");
    EXPECT_EQ(DescricaoErroDaruma(78), "CF aberto");
    EXPECT_EQ(DescricaoErroDaruma(104), "Overflou no valor do desconto ou acréscimo");
    EXPECT_EQ(DescricaoErroDaruma(184), "Parâmetro só pode ser \"A\" ou \"T\"");
    EXPECT_EQ(DescricaoErroDaruma(301), "CFBP Inibido");
    for (const int sem : {0, 181, 250, 302})
        EXPECT_EQ(DescricaoErroDaruma(sem), "Erro não documentado") << sem;
    EXPECT_EQ(ErroFabricanteDaruma(0, 15), "Superaquecimento da cabeça térmica 16.Dados da MT inconsistentes");
    EXPECT_EQ(ErroFabricanteDaruma(9, 94), "Ítem ainda nã   foi registrado");
    for (const int sem : {0, 2, 207, 255})
        EXPECT_EQ(ErroFabricanteDaruma(0, quint8(sem)), "Erro não catalogado!") << sem;
}

TEST(TagsDaruma, TranslatesStylesAndBarCodes)
{
    EXPECT_EQ(TraduzirTagDaruma("<e>"), Hex("1B5701"));
    EXPECT_EQ(TraduzirTagDaruma("</s>"), Hex("1B2D00"));
    EXPECT_EQ(TraduzirTagDaruma("<c>"), Hex("1B0F"));
    EXPECT_EQ(TraduzirTagDaruma("</c>"), Hex("12"));
    EXPECT_TRUE(TraduzirTagDaruma("<i>").isEmpty());
    EXPECT_TRUE(TraduzirTagDaruma("<E>").isEmpty());

    TVEVaECFConfigBarras config;
    config.LarguraLinha = 3;
    config.MostrarCodigo = true;
    EXPECT_EQ(TraduzirTagCodBarrasDaruma("<ean13>", "789", config), Hex("1B62") + "0130501" + "789" + '\0');
    EXPECT_EQ(TraduzirTagCodBarrasDaruma("<ean8>", "123", config, ProtocoloDaruma::EscECF),
              Hex("1B62 02 03 32 01") + "123" + Hex("001612"));
    EXPECT_EQ(TraduzirTagCodBarrasDaruma("<qrcode>", "abc", config), "abc");

    struct Caso {
        int largura, altura;
        const char* parametros;
    } limites[] = {{0, 0, "0220500"}, {9, 120, "0259900"}, {4, 3, "0240500"}};
    config.MostrarCodigo = false;
    for (const Caso& caso : limites) {
        config.LarguraLinha = caso.largura;
        config.Altura = caso.altura;
        EXPECT_EQ(TraduzirTagCodBarrasDaruma("<ean8>", "1", config), Hex("1B62") + caso.parametros + "1" + '\0');
    }
}

} // namespace
} // namespace velvora::ecf
