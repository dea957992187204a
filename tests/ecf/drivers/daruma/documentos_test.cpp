// The documents, byte for byte, on each family, and the amounts that do not fit their fields.
#include "support/daruma/bancada_daruma.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

class DocumentosDaruma : public BancadaDaruma {
protected:
    /// An older printer answers the ESC commands from the table, and keeps silent at the FS ones.
    void AtivarAntiga(const char* versao)
    {
        impressora.comFS = false;
        impressora.tabela["\x1B\xC3"] = {versao};
        ecf.Ativar();
        impressora.Recolher();
    }
    ItemDeVenda Item(double qtd, double preco, AjusteDeItem ajuste = {})
    {
        return {.Codigo = "7",
                .Descricao = "Pao",
                .Aliquota = "TA",
                .Qtd = qtd,
                .ValorUnitario = preco,
                .Unidade = "UN",
                .Ajuste = ajuste};
    }
    QByteArray Vendido(const ItemDeVenda& item)
    {
        return Enviados([&] { Daruma().VendeItem(item); }).value(0);
    }
};

TEST_F(DocumentosDaruma, AnOlderPrinterSellsInTheFormOfItsVersion)
{
    AtivarAntiga("10043");
    ASSERT_EQ(Daruma().Modelo(), TVEVaModelosDaruma::fs345);
    EXPECT_EQ(Vendido(Item(1.5, 2)), "\x1B\xE1TA7            000"
                                     "00000000002000"
                                     "0001,5UNPao\xFF");
    EXPECT_EQ(Vendido(Item(1.234, 2)), "\x1B\xDFTA7            00000"
                                       "0000002000"
                                       "00001234UNPao\xFF");
    // A discount in money goes as the percentage that it is of the item.
    EXPECT_EQ(Vendido(Item(2, 5, {.ValorDescontoAcrescimo = 1, .TipoDescontoAcrescimo = TipoDeAjuste::Valor})),
              "\x1B\xE1TA7            000"
              "01000000005000"
              "000002UNPao\xFF");
}

TEST_F(DocumentosDaruma, TheFS315TakesOnlyWholeQuantities)
{
    AtivarAntiga("10033");
    EXPECT_EQ(Vendido(Item(2, 2)), QByteArray("\x1B\xD7TA7            000"
                                              "00000000000200"
                                              "00002UNPao") +
                                       QByteArray(27, ' '));
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { Daruma().VendeItem(Item(1.5, 2)); }),
              QString("Quantidade fracionada não suportada por este ECF."));
    EXPECT_EQ(impressora.Recolher(), QByteArrayList());
}

TEST_F(DocumentosDaruma, TheFS2000SendsItsDiscountInTheItem)
{
    AtivarAntiga("10004");
    EXPECT_EQ(Vendido(Item(1, 2, {.ValorDescontoAcrescimo = 10})), "\x1B\xCATA7                 "
                                                                   "0000001000"
                                                                   "0000002000"
                                                                   "00001000UNPao\xFF");
    EXPECT_EQ(Vendido(Item(1, 2,
                           {.ValorDescontoAcrescimo = Currency(1.5),
                            .TipoDescontoAcrescimo = TipoDeAjuste::Valor,
                            .DescontoAcrescimo = Variacao::Acrescimo})),
              "\x1B\xCATA7                 "
              "3000000150"
              "0000002000"
              "00001000UNPao\xFF");
}

TEST_F(DocumentosDaruma, TheOlderCouponNumberCountsTheOpenOneOnlyOnceItIsClosed)
{
    AtivarAntiga("10043");
    impressora.Responder("\x1B\xEF", {"\x1B\xEF"
                                      "11112000124"});
    EXPECT_EQ(ecf.NumCupom(), "000123");
    impressora.Responder("\x1B\xEF", {"\x1B\xEF"
                                      "11111000124"});
    EXPECT_EQ(ecf.NumCupom(), "000124");
}

TEST_F(DocumentosDaruma, AnAmountTooLongForItsFieldSendsNothing)
{
    Ativar();
    ecf.AbreCupom();
    impressora.Recolher();
    EXPECT_THROW(Daruma().VendeItem(Item(10000, 2)), EVEVaECFCMDInvalido); // 7 digits with 3 decimals
    EXPECT_THROW(Daruma().VendeItem(Item(1, 1'000'000)), EVEVaECFCMDInvalido);
    EXPECT_EQ(impressora.Recolher(), QByteArrayList());
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { Daruma().VendeItem(Item(100000, 2)); }),
              QString("Quantidade deve ser inferior a 99999."));
    EXPECT_THROW(Daruma().RegistraItemNaoFiscal("01", Currency(1'000'000'000), {}), EVEVaECFCMDInvalido);
    EXPECT_EQ(impressora.Recolher(), QByteArrayList());
}

TEST_F(DocumentosDaruma, AfterTheSubtotalsDiscountIsCancelledTheSubtotalIsAskedAgain)
{
    Ativar();
    ecf.AbreCupom();
    VenderPao();
    ecf.SubtotalizaCupom(-1);
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(ecf.Subtotal(), 1); }), Comandos());
    Daruma().CancelaDescontoAcrescimoSubTotal(Variacao::Desconto);
    EXPECT_EQ(Enviados([&] { ecf.Subtotal(); }), Comandos{"\x1C\x52\xC8"
                                                          "047"});
}

TEST_F(DocumentosDaruma, AReductionCancelsAnOpenCouponOnceAndNoMore)
{
    Ativar();
    ecf.AbreCupom();
    VenderPao();
    const Comandos comandos = Enviados([&] { Daruma().ReducaoZ(QDateTime(QDate(2024, 3, 15), QTime(23, 0))); });
    EXPECT_EQ(comandos.count("\x1C\x46\xEA"
                             "150324230000"),
              2);
    EXPECT_EQ(comandos.count("\x1C\x46\xD3"), 1);
    EXPECT_EQ(impressora.documento, 0);

    Recusar("\x1C\x46\xEA", 78);
    Recusar("\x1C\x46\xEA", 78);
    ecf.AbreCupom();
    EXPECT_THAT(MensagemLancada([&] { Daruma().ReducaoZ(QDateTime(QDate(2024, 3, 16), QTime(23, 0))); }),
                Contem("CF aberto"));
}

TEST_F(DocumentosDaruma, ReportsAndVouchersGoInChunksOfWholeLines)
{
    Ativar();
    ecf.ECF().CarregaRelatoriosGerenciais();
    ecf.AbreRelatorioGerencial(1);
    impressora.Recolher();
    QString texto;
    for (int linha = 0; linha < 20; ++linha)
        texto += QString(48, QChar('a' + linha)) + "\n";
    const Comandos linhas = Enviados([&] { Daruma().LinhaRelatorioGerencial(texto.toLatin1(), 0); });
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].count('\n'), 12); // 619 bytes hold twelve lines of 49
    EXPECT_EQ(linhas[1].count('\n'), 8);
    EXPECT_EQ(MensagemLancada([&] { Daruma().LinhaRelatorioGerencial("x", 6); }),
              QString("Indice do bitmap deve ser um valor entre 1 e 5, ou 0 para nenhum."));
    EXPECT_EQ(Enviados([&] { ecf.FechaRelatorio(); }), (Comandos{"\x1C\x52\xC8"
                                                                 "056",
                                                                 "\x1C\x46\xE8"}));
    EXPECT_EQ(MensagemLancada([&] { Daruma().AbreRelatorioGerencial(9); }),
              QString("Relatório Gerencial: 09 não foi cadastrado."));
}

} // namespace
} // namespace velvora::test
