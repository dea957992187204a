// What each model does apart: the item's older form, the cut, the text coding, the cheque and the non-fiscal fields.
#include "support/daruma/bancada_daruma.h"

namespace velvora::test {
namespace {

using namespace ecf;

using UtilidadesDaruma = BancadaDaruma;

TEST_F(UtilidadesDaruma, AnFS600SellsInTheOlderFormAndMayRefuseToRound)
{
    impressora.registros[82] = "010053";
    ecf.Ativar();
    ecf.AbreCupom();
    Daruma().ArredondaItemMFD = true;
    Recusar("\x1C\x43\xDB", 98);
    const Comandos comandos = Enviados([&] { VenderPao(); });
    ASSERT_GE(comandos.size(), 2);
    EXPECT_EQ(comandos[comandos.size() - 2], "\x1C\x43\xDB\x41");
    EXPECT_TRUE(comandos.last().startsWith("\x1C\x46\xC9"
                                           "01"));
    EXPECT_FALSE(Daruma().ArredondaItemMFD);
    EXPECT_EQ(std::ssize(impressora.itens), 1);

    // Its cut has no byte for the kind of cut.
    EXPECT_EQ(Enviados([&] { Daruma().CortaPapel(true); }), (Comandos{"\x1C\x52\xC8"
                                                                      "113",
                                                                      "\x1C\x4E\xCA"}));
}

TEST_F(UtilidadesDaruma, TheCutAndTheTextCodingDependOnTheModel)
{
    impressora.registros[82] = "010063"; // a MACH1
    ecf.Ativar();
    EXPECT_EQ(Enviados([&] { Daruma().CortaPapel(true); }).value(1), QByteArray("\x1C\x4E\xCA\x00", 4));
    EXPECT_EQ(MensagemLancada([&] {
                  QString resposta;
                  Daruma().DecodificaTexto('V', "abc", resposta);
              }),
              QString("Versão do Firmeware da Impressora não suporta este comando ! "));
    EXPECT_EQ(Enviados([&] { Daruma().IdentificaOperador(QString(25, 'M')); }),
              Comandos{"\x1C\x43\xD1" + QByteArray(20, 'M')});
}

TEST_F(UtilidadesDaruma, TheTextCodingOfAnFS600AfterVersion10400)
{
    impressora.registros[82] = "010053";
    impressora.registros[83] = "10401";
    ecf.Ativar();
    impressora.Responder("\x1C\x46\xF4", {"0!!"});
    QString resposta;
    EXPECT_FALSE(Daruma().DecodificaTexto('V', "abc", resposta));
    EXPECT_EQ(resposta, "0");
}

TEST_F(UtilidadesDaruma, NonFiscalAmountsGoInCentsHalvesToTheEvenCent)
{
    ecf.Ativar();
    const auto subtotal = [&](Currency valor) {
        return Enviados([&] { Daruma().SubtotalizaNaoFiscal(valor, {}); }).value(0).mid(3);
    };
    EXPECT_EQ(subtotal(0), "1000000000000");
    EXPECT_EQ(subtotal(Currency(-1.5)), "1000000000150");
    EXPECT_EQ(subtotal(2), "3000000000200");
    EXPECT_EQ(Enviados([&] { Daruma().RegistraItemNaoFiscal("01", Currency(0.125), {}); }).value(0),
              "\x1C\x46\xDC"
              "0100000000012000000000000");
    EXPECT_EQ(Enviados([&] { Daruma().FechaNaoFiscal("Um\nDois", 0); }).value(0), "\x1C\x46\xE2Um\r\nDois\xFF");
    EXPECT_THROW(Daruma().FechaNaoFiscal("x", 6), EVEVaECFErro);
    EXPECT_EQ(Enviados([&] {
                  Daruma().FechaNaoFiscal("\x1B\x62"
                                          "01305011234\0",
                                          2);
              }).value(0),
              "\x1C\x46\xE2\x1B\x62"
              "01305011234\xFF");
    EXPECT_EQ(Enviados([&] { Daruma().FechaNaoFiscal("Fim", 2); }).value(0), "\x1C\x46\xE2\x1B\x42"
                                                                             "2Fim\xFF");
}

TEST_F(UtilidadesDaruma, ALinkedVoucherOfAPaymentByLetterGoesByNumber)
{
    ecf.Ativar();
    const Comandos comandos = Enviados([&] { Daruma().AbreCupomVinculado("123", "B", "", 10); });
    EXPECT_EQ(comandos.value(0), "\x1C\x46\xD4"
                                 "0201000123000000001000\xFF\xFF\xFF");
}

TEST_F(UtilidadesDaruma, AChequeStopsWhereTheOperatorSays)
{
    ecf.Ativar();
    const Cheque cheque{
        .Banco = "1", .Valor = 150, .Favorecido = "Fulano", .Cidade = "Recife", .Data = QDate(2024, 3, 15)};
    const Comandos inteiro = Enviados([&] { Daruma().ImprimeCheque(cheque); });
    EXPECT_EQ(inteiro, (Comandos{"\x1B\xBE"
                                 "20",
                                 "\x1B\x62"
                                 "001",
                                 "\x1B\x63Recife\xFF",
                                 "\x1B\x64"
                                 "15032024",
                                 "\x1B\x66"
                                 "Fulano\xFF",
                                 "\x1B\x76"
                                 "000000015000"}));

    ecf.Ajustes().OnChequeEstado = [](TVEVaECFCHQEstado estado) { return estado != chqPosicione; };
    const Comandos parado = Enviados([&] { Daruma().ImprimeCheque(cheque); });
    EXPECT_EQ(parado.size(), 6);
    EXPECT_EQ(parado.last(), "\x1B\x6D\x45");
}

TEST_F(UtilidadesDaruma, SettingsChangeOnlyTheirOwnPlaceOfTheForty)
{
    impressora.registros[108] = "1";
    ecf.Ativar();
    EXPECT_EQ(Enviados([&] { Daruma().MudaHorarioVerao(); }), (Comandos{"\x1C\x52\xC8"
                                                                        "108",
                                                                        "\x1C\x43\xC8"
                                                                        "0"}));
    EXPECT_EQ(Enviados([&] { Daruma().ImpactoAgulhas(3); }), Comandos());
    EXPECT_EQ(Enviados([&] { Daruma().MudaArredondamento(true); }),
              Comandos{"\x1B\xE4" + QByteArray("XXXX1") + QByteArray(35, 'X')});
    EXPECT_FALSE(Daruma().Arredonda());
}

TEST_F(UtilidadesDaruma, AnOlderPrinterTellsItsStateFromTwoReplies)
{
    impressora.comFS = false;
    impressora.tabela["\x1B\xC3"] = {"10043"};
    ecf.Ativar();
    impressora.Responder("\x1B\xEF", {"\x1B\xEF"
                                      "00001"});
    EXPECT_EQ(ecf.Estado(), estVenda);
    impressora.Responder("\x1B\xEF", {"\x1B\xEF"
                                      "00002"});
    impressora.Responder("\x1D\xFF", {"00000200"}); // bit 1 of the sixth digit
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    impressora.Responder("\x1D\xFF", {"00000400"});
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(Enviados([&] { Daruma().ImpactoAgulhas(2); }),
              Comandos{"\x1B\xE4" + QByteArray(13, 'X') + '0' + QByteArray(26, 'X')});
    impressora.Responder("\x1D\xFF", {"80000000"});
    EXPECT_TRUE(Daruma().GavetaAberta());
}

} // namespace
} // namespace velvora::test
