// The fiscal-memory readings, the coupon's XML, the PAF's identification and the maker's tags.
#include "support/escecf/bancada_escecf.h"

namespace velvora::test {
namespace {

using namespace ecf;

class MemoriasEscECF : public BancadaEscECF {
protected:
    // Activation happens before each test body, so a test that changes the maker has to deactivate
    // and activate again for the driver to notice.
    MemoriasEscECF() { Ativar(); }
};

TEST_F(MemoriasEscECF, ReadingsAskByDatesOrReductionsAndJoinTheirBlocks)
{
    // The fourth number tells the range, 2 for reductions and 1 for dates; the third follows the
    // flag, 2 for true and 1 for false.
    EXPECT_EQ(Enviados([&] { Driver().LeituraMemoriaFiscal(Faixa{5, 9}, true); }), Comandos{"22|0|2|2|5|9"});
    EXPECT_EQ(Enviados([&] {
                  Driver().LeituraMemoriaFiscal(Periodo{{2024, 3, 1}, {2024, 3, 31}}, false);
              }),
              Comandos{"22|0|1|1|01032024|31032024"});

    impressora.tamanhoDoBloco = 12;
    // The bars fall between pieces of text and vanish when the pieces are joined; the newlines
    // alone make lines. The final newline yields the empty third string.
    impressora.tabela["22|1"] = {"LEITURA DA |MEMORIA\nFISCAL |REDUCAO 5\n|"};
    EXPECT_EQ(Driver().LeituraMemoriaFiscalSerial(Faixa{5, 5}, false),
              (QStringList{"LEITURA DA MEMORIA", "FISCAL REDUCAO 5", ""}));
    impressora.tabela["150"] = {"<xml>|</xml>|"};
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(EscECF().CapturaXMLCupom("10", "12", 1), "<xml></xml>"); }),
              Comandos{"150|1|10|12"});
    EXPECT_THAT(MensagemLancada([&] { Driver().LeituraMFDSerial(Faixa{1, 2}); }), Contem("LeituraMFDSerial"));
}

TEST_F(MemoriasEscECF, ThePAFsIdentificationFillsTheColumns)
{
    impressora.tabela["26|15|0"].campos.replace("EPSON", "BEMATECH");
    ecf.Desativar();
    Ativar();
    const QString md5(32, 'f');
    // The digest's 32 characters and 17 spaces fill 49 columns before the name. With the 11
    // characters of the name that makes the 60 checked below.
    EXPECT_EQ(Enviados([&] { Driver().IdentificaPAF("Velvora 1.0", md5); }),
              Comandos{"24|" + md5.toLatin1() + QByteArray(17, ' ') + "Velvora 1.0"});
    EXPECT_EQ(ecf.PAF().size(), 60);
    EXPECT_EQ(Enviados([&] { Driver().AbreRelatorioGerencial(0); }), Comandos{"12|1"});
    // An operator's name of 30 characters is cut to 20.
    EXPECT_EQ(Enviados([&] { Driver().IdentificaOperador(QString(30, 'o')); }), Comandos{"154|" + QByteArray(20, 'o')});
}

TEST_F(MemoriasEscECF, BarCodesKeepTheirControlBytesEscapedButOnDaruma)
{
    // A height of 999 does not fit in one byte, and FF goes in its place.
    ecf.ConfigBarras = {.LarguraLinha = 9, .Altura = 999};
    EXPECT_EQ(Driver().TraduzirTagBloco("<code128>", "X"),
              QByteArray::fromHex("1B80 49 FF 06") + "00{BX" + QByteArray("\x1B\0", 2));
    EXPECT_EQ(Driver().TraduzirTag("<n>"), QByteArray::fromHex("1B01"));

    impressora.tabela["26|15|0"].campos.replace("EPSON", "DARUMA");
    ecf.Desativar();
    Ativar();
    EXPECT_EQ(Driver().TraduzirTagBloco("<ean8>", "1234567"),
              QByteArray::fromHex("1B62 02 05 63 00") + "1234567" + QByteArray::fromHex("00 16 12"));
    EXPECT_EQ(Driver().TraduzirTag("<n>"), QByteArray::fromHex("1B4701"));

    impressora.tabela["26|15|0"].campos.replace("DARUMA", "BEMATECH");
    ecf.Desativar();
    Ativar();
    // Back to the defaults, which the expected bytes show as a width of 02 and a height of 32 hex,
    // or 50.
    ecf.ConfigBarras = {};
    // Under ESC/ECF a Code 39 goes as it is, and the NUL of the margin is escaped.
    EXPECT_EQ(Driver().TraduzirTagBloco("<code39>", "ABC"),
              QByteArray::fromHex("1D7702 1D6832 1D6B84 1B00 1B00 1D48 1B00 1D6B4503") + "ABC");
    // The literal is split so that the 4 stays a character and does not join the hex escape.
    EXPECT_EQ(Driver().TraduzirTag("<i>"), "\x1B"
                                           "4");
}

} // namespace
} // namespace velvora::test
