// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/ecf.h"
#include "support/daruma/impressora_daruma.h"
#include "support/ecf/jornada.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(DarumaNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraDaruma impressora;
    ComponenteNaSerial componente(ecfDaruma, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"7", "02", "01"});
    EXPECT_EQ(COO, "000101");

    {
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.sangrias, 5000);
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.VendaBruta(), Currency(36.5));
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 3650U);
    EXPECT_EQ(ecf.TotalTroco(), Currency(9));
    EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), Currency(4.5));
    ecf.LerTotaisAliquota();
    EXPECT_EQ(ecf.ECF().AchaICMSIndice("01")->Total, Currency(16.5));
    EXPECT_EQ(ecf.ECF().AchaICMSIndice("02")->Total, Currency(0));

    ecf.LeituraX();
    ecf.ReducaoZ();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);

    const QString z = ecf.DadosUltimaReducaoZ();
    const TVEVaECFDadosRZ& dados = ecf.ECF().DadosReducaoZClass;
    EXPECT_EQ(dados.CRZ, 41);
    EXPECT_EQ(dados.ValorVendaBruta, Currency(36.5));
    EXPECT_GT(dados.ValorGrandeTotal->Centavos(), 2'150'000'000ULL);
    EXPECT_EQ(dados.SubstituicaoTributariaICMS, Currency(4.5));
    EXPECT_EQ(dados.CancelamentoICMS, Currency(12));
    EXPECT_EQ(dados.DataDoMovimento, QDate(2024, 3, 15));
    ASSERT_FALSE(dados.TodasAliquotas.empty());
    EXPECT_EQ(dados.TodasAliquotas[0].Total, Currency(16.5));
    EXPECT_FALSE(z.isEmpty());

    linha.PuxarCabo();
    QByteArrayList documentos = impressora.Recolher();
    documentos.removeIf([](const QByteArray& comando) { return !comando.startsWith("\x1C\x46"); });
    EXPECT_EQ(documentos, (QByteArrayList{"\x1C\x46\xC8\xFF\xFF\xFF",
                                          "\x1C\x46\xCF"
                                          "0100025000000080000000000000018789           kg TP\xE3o franc\xEAs\xFF",
                                          "\x1C\x46\xCA"
                                          "001010000000000",
                                          "\x1C\x46\xCF"
                                          "17000100000000450000000000000182             UN TLeite\xFF",
                                          "\x1C\x46\xCF"
                                          "02000100000001200000000000000183             UN TCaf\xE9\xFF",
                                          "\x1C\x46\xCB"
                                          "003",
                                          "\x1C\x46\xCE"
                                          "1000000000150",
                                          "\x1C\x46\xD1"
                                          "02000000001000NSU 1\xFF",
                                          "\x1C\x46\xD1"
                                          "01000000002000\xFF",
                                          "\x1C\x46\xD2"
                                          "0Obrigado\r\nVolte sempre\xFF",
                                          "\x1C\x46\xD4"
                                          "0201000101000000001000\xFF\xFF\xFF",
                                          "\x1C\x46\xD5"
                                          "Via do cliente\n\xFF",
                                          "\x1C\x46\xD6",
                                          "\x1C\x46\xE3"
                                          "00000005000Cofre\xFF",
                                          "\x1C\x46\xEB"
                                          "0",
                                          "\x1C\x46\xEA"
                                          "150324103000",
                                          "\x1C\x46\xEB"
                                          "0"}));
}

} // namespace
} // namespace velvora::test
