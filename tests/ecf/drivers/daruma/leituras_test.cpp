// Registers, tables and the last Z, read from the printer model.
#include "support/daruma/bancada_daruma.h"

namespace velvora::test {
namespace {

using namespace ecf;

class LeiturasDaruma : public BancadaDaruma {
protected:
    LeiturasDaruma() { ecf.Ativar(); }
};

TEST_F(LeiturasDaruma, ARegisterIsANumberFrom1To578)
{
    EXPECT_EQ(Enviados([&] { Daruma().RetornaInfoECF("7"); }), Comandos{"\x1C\x52\xC8"
                                                                        "007"});
    for (const char* errado : {"0", "579", "x"})
        EXPECT_THAT(MensagemLancada([&] { Daruma().RetornaInfoECF(errado); }),
                    Contem("Não existe nenhum Informação com o Registrador: "))
            << errado;
    EXPECT_EQ(MensagemLancada([&] { Daruma().RetornaInfoECF("579"); }),
              QString("Não existe nenhum Informação com o Registrador: 579(579)"));
    impressora.registros[132] = QByteArray("PADARIA\0\0SAO JOAO\0", 19);
    EXPECT_EQ(ecf.Cliche(), "PADARIA  SAO JOAO");
    EXPECT_EQ(ecf.IM(), "1234567");
    EXPECT_EQ(ecf.NumLoja(), "002");
    EXPECT_EQ(ecf.CNPJ(), "11222333000181");
}

TEST_F(LeiturasDaruma, RatesAreNumberedByTheirPlaceInThePrintersTable)
{
    impressora.registros[125] = QByteArray("01800     10500") + QByteArray(65, ' ');
    ecf.CarregaAliquotas();
    const TVEVaECFAliquotas& aliquotas = ecf.ECF().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 2U);
    EXPECT_EQ(aliquotas[1].Indice, "03");
    EXPECT_EQ(aliquotas[1].Tipo, Tributo::ISSQN);
    EXPECT_DOUBLE_EQ(aliquotas[1].Aliquota, 5);

    // Each total from the rate's own place, though the second place is empty.
    impressora.porTotalizador = {{1, 1000}, {3, 700}};
    ecf.LerTotaisAliquota();
    EXPECT_EQ(ecf.ECF().AchaICMSIndice("03")->Total, Currency(7));

    QString codigo = "FS1";
    Daruma().AchaICMSAliquota(codigo);
    EXPECT_EQ(codigo, "23");
    codigo = "T3";
    EXPECT_EQ(Daruma().AchaICMSAliquota(codigo), ecf.ECF().AchaICMSIndice("03"));
}

TEST_F(LeiturasDaruma, TheStateComesFromTheOpenDocumentAndTheStatus)
{
    impressora.documento = 2;
    EXPECT_EQ(ecf.Estado(), estNaoFiscal);
    impressora.documento = 0;
    impressora.Responder("\x1D\x06", {"0008000"});
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    impressora.Responder("\x1D\x06", {"000X000"});
    EXPECT_THROW(ecf.Estado(), ErroDeConversao);
    impressora.Responder("\x1C\x52\xC8"
                         "070",
                         {"01012000"});
    EXPECT_FALSE(ecf.DataMovimento().isValid());
}

TEST_F(LeiturasDaruma, TheLastZTakesEachEntryFromItsPlaceInTheRecord)
{
    ecf.ECF().CarregaRelatoriosGerenciais();
    impressora.registros[125] = QByteArray("01800     10500") + QByteArray(65, ' ');
    ecf.CarregaAliquotas();
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "T03", 2, 5, "UN"});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", 10);
    ecf.FechaCupom();
    ecf.Sangria(20);
    ecf.ReducaoZ();

    ecf.DadosUltimaReducaoZ();
    const TVEVaECFDadosRZ& z = ecf.ECF().DadosReducaoZClass;
    EXPECT_EQ(z.CRZ, 41);
    EXPECT_EQ(z.ValorVendaBruta, Currency(10));
    EXPECT_EQ(z.ValorGrandeTotal, TotalGeral::DeCentavos(2'150'000'000ULL + 12345 + 1000));
    ASSERT_EQ(z.TodasAliquotas.size(), 2U);
    EXPECT_EQ(z.TodasAliquotas[1].Total, Currency(10));
    EXPECT_EQ(z.TodasAliquotas[0].Total, Currency(0));
    ASSERT_FALSE(z.TotalizadoresNaoFiscais.empty());
    EXPECT_EQ(z.TotalizadoresNaoFiscais[0].Total, Currency(20));
    EXPECT_EQ(z.DataHoraEmissao, QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
}

} // namespace
} // namespace velvora::test
