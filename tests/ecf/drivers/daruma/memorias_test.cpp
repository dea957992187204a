// The memory readings: their commands, and what comes back as text.
#include "support/daruma/bancada_daruma.h"

namespace velvora::test {
namespace {

using namespace ecf;

class MemoriasDaruma : public BancadaDaruma {
protected:
    MemoriasDaruma() { ecf.Ativar(); }
};

TEST_F(MemoriasDaruma, ReadingsAreAskedByRangeAndKindOfDocument)
{
    EXPECT_EQ(Enviados([&] {
                  Daruma().LeituraMemoriaFiscal(Faixa{1, 10}, false);
              }),
              Comandos{"\x1C\x46\xE9"
                       "3000001000010"});
    EXPECT_EQ(Enviados([&] {
                  Daruma().LeituraMemoriaFiscalSerial(Periodo{QDate(2024, 3, 1), QDate(2024, 3, 15)}, true);
              }),
              Comandos{"\x1C\x46\xE9"
                       "0010324150324"});
    const QByteArray porCOO = "\x1C\x52\xC9"
                              "02400010000012012";
    EXPECT_EQ(Enviados([&] {
                  Daruma().LeituraMFDSerial(Faixa{100, 120}, {});
              }),
              Comandos{porCOO + QByteArray(31, '1')});
    EXPECT_EQ(Enviados([&] {
                  Daruma().LeituraMFDSerial(Faixa{100, 120}, {docCF, docRZ});
              }),
              Comandos{porCOO + "101" + QByteArray(15, '0') + QByteArray(13, '1')});
    EXPECT_EQ(Enviados([&] {
                  Daruma().LeituraMFDSerial(Faixa{100, 120}, {docNenhum});
              }),
              Comandos{porCOO + QByteArray(18, '0') + QByteArray(13, '1')});
}

TEST_F(MemoriasDaruma, AReadingComesWholeAndWithoutThePrintersFormatting)
{
    impressora.leituraDaMF = "MF\r\n\x1B\x40\x18Z 0001\x1B\x57\x31\rFIM\xFF\r";
    EXPECT_EQ(Daruma().LeituraMemoriaFiscalSerial(Faixa{1, 1}, false), (QStringList{":0000000 MF", "Z 0001", "FIM"}));

    // Two megabytes in the pieces in which the line brings them.
    QByteArray longa;
    for (int linha = 0; longa.size() < 2'000'000; ++linha)
        longa += "COO " + QByteArray::number(linha).rightJustified(6, '0') + QByteArray(40, '.') + "\r\n";
    impressora.leituraDaMFD = longa + "\xFF\r";
    const QStringList linhas = Daruma().LeituraMFDSerial(Faixa{1, 2}, {});
    EXPECT_GT(linhas.size(), 38'000);
    EXPECT_TRUE(linhas.at(1).startsWith("COO 000001"));
}

} // namespace
} // namespace velvora::test
