// Frames, statuses and registers, the coupon's commands byte for byte, and a line that misbehaves.
#include "ecf/drivers/urano/protocolo.h"
#include "support/urano/bancada_urano.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

// Checks this driver from its frames up to whole operations. The protocol test calls free
// functions alone; the others use a fixture that activates the component and empties the model's
// command list, so that they can compare the exact commands an operation sends. Misbehaviour is
// staged on the model (queued replies, faults) or by replacing the device behind the port
// altogether, and the tests then look at the exception raised and at what the printer really did.
TEST(ProtocoloUrano, FramesATextAndSaysWhatEachStatusMeans)
{
    // ESC, the letter f and the text, with no check sum or terminator after it. The literal is
    // split because f is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(MontaFrameUrano("19XXXXX"), "\x1B"
                                          "f19XXXXX");
    EXPECT_TRUE(MontaFrameUrano({}).isEmpty());
    EXPECT_TRUE(ComandoBrutoUrano("23XXXXX"));
    EXPECT_TRUE(ComandoBrutoUrano("271XXXXX"));
    // Starting with 23 is not enough to count as raw: the longer text with the same start is
    // refused.
    EXPECT_FALSE(ComandoBrutoUrano("2300XXXXX"));
    // '!' is success and has no text, while a NUL stands for no answer at all. Codes without a
    // text of their own are shown as decimal numbers of at least two digits: 'p' as 112 and 0x07
    // as 07.
    const struct {
        char codigo;
        const char* texto;
    } casos[] = {
        {'!', ""},
        {'\0', "Nenhuma resposta do ECF"},
        {'"', "Cancelamento inválido"},
        {')', "Erro na gravação da Memoria Fiscal"},
        {'=', "Desconto Inválido"},
        {'2', "Fechamendo do dia (Redução Z) não realizada"},
        {'`', "Limite de autenticação alcançado"},
        {'o', "Acrescimo financeiro não habilitado"},
        {'p', "Erro retornado pelo ECF: 112"},
        {'\x07', "Erro retornado pelo ECF: 07"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoDoErroUrano(caso.codigo), QString::fromUtf8(caso.texto)) << caso.codigo;
}

class Urano : public BancadaUrano {
protected:
    Urano()
    {
        ecf.Ativar();
        // Activation sends commands of its own; taking them away here lets a test see just what it
        // caused.
        impressora.Recolher();
    }
    // The cast is to a reference, so a different driver raises std::bad_cast instead of giving a
    // null pointer.
    TVEVaECFUrano& Driver() { return dynamic_cast<TVEVaECFUrano&>(ecf.ECF()); }
    /// Without the register reads and the state queries.
    QByteArrayList Comandos()
    {
        QByteArrayList comandos;
        // Collecting also empties the model's list, so a second call returns what was sent since
        // the first. The 23 has to match in full; a longer command that starts with it is kept.
        for (const QByteArray& comando : impressora.Recolher())
            if (!comando.startsWith("24") && comando != "23")
                comandos << comando;
        return comandos;
    }
    const QString erroDaImpressora = "Erro retornado pela Impressora: Urano\n\n";
};

TEST_F(Urano, ActivationReadsTheVersionAndValuesComeFromRegisters)
{
    EXPECT_EQ(porta.parametros.HandShake, hsRTS_CTS);
    EXPECT_EQ(ecf.NumVersao(), "01.00");
    EXPECT_EQ(ecf.NumECF(), "0003");
    EXPECT_EQ(ecf.NumSerie(), "UR0123456789");
    EXPECT_EQ(ecf.NumCRO(), "0002");
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(1.5));
    EXPECT_EQ(ecf.VendaBruta(), Currency(1234567.89));
    EXPECT_EQ(ecf.GrandeTotal().Centavos(), 2'150'012'345ULL);
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15)));
    EXPECT_TRUE(ecf.ECF().IdentificaConsumidorRodape());
    EXPECT_EQ(ecf.ECF().RFDID(), "UR");
    // A register read waits for its 22 bytes.
    impressora.Recolher();
    porta.aparelho = {};
    // Five bytes with a good status are still a short answer, so the read runs into its timeout
    // instead of returning what came.
    porta.Responder("!0001");
    EXPECT_THROW(ecf.ECF().RetornaInfoECF("26"), EVEVaECFTimeOut);

    ecf.Desativar();
    // Puts the model back behind the port; without it the next activation would fail for lack of
    // an answer, not for the empty version.
    porta.aparelho = [this](const QByteArray& bytes) { return impressora.Receber(bytes); };
    impressora.versao = "";
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([&] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora Urano"));
    // A file name is no serial port, and this model refuses it with a message of its own.
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([&] { ecf.Ativar(); }),
              QString("A impressora: Urano requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)"));
}

TEST_F(Urano, TheStateByteGivesTheState)
{
    // Several letters share a state: x and y are both payment, } and 0x7F both a report. A letter
    // outside the table gives the unknown state.
    const struct {
        char letra;
        TVEVaECFEstado estado;
    } casos[] = {{'2', estRequerZ},   {'v', estLivre},        {'w', estVenda},
                 {'x', estPagamento}, {'y', estPagamento},    {'|', estBloqueada},
                 {'}', estRelatorio}, {'\x7F', estRelatorio}, {'?', estDesconhecido}};
    for (const auto& caso : casos) {
        impressora.estado = caso.letra;
        EXPECT_EQ(ecf.Estado(), caso.estado) << caso.letra;
    }
    impressora.poucoPapel = true;
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
}

TEST_F(Urano, ItemsCarryWholeOrFractionalQuantitiesAndTheirDiscountFollows)
{
    ecf.AbreCupom();
    ecf.AbreCupom(); // the header is already printed
    Comandos();
    Driver().VendeItem({"1", "Arroz", "00", 2, 1.5});
    Driver().VendeItem({"2", "Feijao", "00", 1.5, 2, "KG"});
    const QByteArrayList itens = Comandos();
    ASSERT_EQ(itens.size(), 2);
    // Skips the code and description. A whole quantity goes as seven digits, with the price in
    // cents (1.50 is 150), a blank unit and a final 0.
    EXPECT_EQ(itens[0].mid(81), "0000002"
                                "000000150"
                                "00"
                                "  "
                                "0");
    // A fractional quantity goes with a comma and three decimals, and the price then has three
    // decimals too: 2.00 is 2000. The unit is sent and the last digit is 2.
    EXPECT_EQ(itens[1].mid(81), "001,500"
                                "000002000"
                                "00"
                                "KG"
                                "2");

    Driver().VendeItem({"3", "Sal", "00", 3, 2, "UN", {Currency(10)}});
    // The percentage is turned into money before it is sent: 10% of 3 x 2.00 is 0.60, or 60 cents.
    EXPECT_EQ(Comandos().value(1), "030" + QByteArray("Desconto Aplicado").leftJustified(26) + "00000000060");
    Driver().VendeItem({"3", "Sal", "00", 3, 2, "UN", {Currency(0.6), TipoDeAjuste::Valor}});
    // The same 60 cents given as a value takes nine digits after the text, against eleven for the
    // percentage.
    EXPECT_EQ(Comandos().value(1).mid(29), "000000060");
    // In cents after the discount: 2 x 1.50, 1.5 x 2.00, and twice 6.00 less 0.60.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{300, 300, 540, 540}));

    // These break the limits of the command. A price of 10,000,000 would need ten digits of cents
    // where there are nine, and an item surcharge by percentage is not accepted.
    const ItemDeVenda recusados[] = {
        {"4", "x", "00", 10000, 1},
        {"4", "x", "00", 1000.5, 1}, // three whole digits only
        {"4", "x", "00", 1, 10'000'000},
        {"4", "x", "00", 1, 1, "UN", {Currency(1), TipoDeAjuste::Percentual, Variacao::Acrescimo}},
    };
    for (const ItemDeVenda& item : recusados)
        EXPECT_THROW(Driver().VendeItem(item), EVEVaECFCMDInvalido) << item.Qtd;
    // The limits are checked before anything is written, so a refused item leaves no trace on the
    // printer.
    EXPECT_TRUE(Comandos().isEmpty());
}

TEST_F(Urano, TheRatesAndFormsAreReadBySlotAndTheirTotalsByTheSlotsRegister)
{
    const TVEVaECFAliquotas& aliquotas = Driver().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 2u);
    EXPECT_EQ(aliquotas[1].Indice, "02");
    EXPECT_EQ(aliquotas[1].Aliquota, 7);
    Driver().LerTotaisAliquota();
    EXPECT_EQ(Driver().Aliquotas()[1].Total, Currency(7)); // register 08, not 07
    Driver().LerTotaisFormaPagamento();
    const TVEVaECFFormaPagamento* cartao = Driver().AchaFPGIndice("03");
    ASSERT_NE(cartao, nullptr);
    EXPECT_EQ(cartao->Total, Currency(25.5));

    QString aliquota = "FF";
    // The lookup rewrites its argument even when it finds no rate: FF becomes 16, the code for the
    // command, and the null pointer is no error here.
    EXPECT_EQ(Driver().AchaICMSAliquota(aliquota), nullptr);
    EXPECT_EQ(aliquota, "16");
    aliquota = "T2";
    EXPECT_EQ(Driver().AchaICMSAliquota(aliquota)->Indice, "02");
}

TEST_F(Urano, RefusalsRaiseTheirTextAndTheEndOfPaperGoesToItsHandler)
{
    impressora.Responder("19", ImpressoraUrano::Status('8'));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Driver().AbreGaveta(); }),
              erroDaImpressora + "Comando inexistente");
    // The end of paper has its own exception type and text, without the prefix that other refusals
    // carry.
    impressora.Responder("19", ImpressoraUrano::Status('W'));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { Driver().AbreGaveta(); }), QString("FIM DE PAPEL"));
    EXPECT_EQ(MensagemLancada([&] { ecf.ECF().AbreCupomVinculado({}, "09", {}, {}); }),
              QString("Forma de Pagamento: 09 não foi cadastrada."));

    impressora.falhas = {FalhaDaLinha::Muda};
    EXPECT_THROW(ecf.AbreCupom(), EVEVaECFTimeOut);
    // The reply now trickles in one byte at a time and has to be put together. The count was 100,
    // so 101 shows that the failed try and this one opened a single coupon between them.
    porta.byteAByte = true;
    ecf.AbreCupom();
    EXPECT_EQ(impressora.COO, 101); // opened once
}

TEST_F(Urano, AReportGoesInBlocksOfTenLines)
{
    QByteArray relatorio;
    for (int linha = 1; linha <= 25; ++linha)
        relatorio += "Linha " + QByteArray::number(linha) + '\n';
    Driver().LinhaRelatorioGerencial(relatorio, 0);
    const QByteArrayList blocos = Comandos();
    ASSERT_EQ(blocos.size(), 3);
    EXPECT_EQ(blocos[2].size(), 2 + 480);
    EXPECT_EQ(blocos[2].mid(2, 48), QByteArray("Linha 21").leftJustified(48));
    EXPECT_EQ(blocos[2].at(2 + 5 * 48), '\0');
    EXPECT_EQ(impressora.impressos.size(), 25);
}

TEST_F(Urano, TheMemoryReadingByDatesEndsWhenTheLineFallsSilent)
{
    // The answer comes in two parts 1.5 seconds apart and has no end mark. The pause must not be
    // taken for the end, and the leading '!' is status, not text.
    porta.aparelho = [this](const QByteArray&) {
        porta.Chegar("!LEITURA DA ");
        porta.Chegar("MEMORIA\nFISCAL", 1500ms);
        return QByteArray();
    };
    const QStringList linhas = ecf.ECF().LeituraMemoriaFiscalSerial(Periodo{QDate(2024, 3, 1), QDate(2024, 3, 10)});
    EXPECT_EQ(linhas, (QStringList{"LEITURA DA MEMORIA", "FISCAL"}));
    // Both dates go as day, month and two-digit year, followed by eight zeros in place of the
    // range by number.
    EXPECT_EQ(porta.escritas.back(), "\x1B"
                                     "f16010324100324"
                                     "00000000"
                                     "XXXXX");

    porta.aparelho = {};
    // Silence ends a reading only after something has come; no byte at all is a timeout.
    porta.Responder({});
    EXPECT_THROW(ecf.ECF().LeituraMemoriaFiscalSerial(Periodo{QDate(2024, 3, 1), QDate(2024, 3, 1)}), EVEVaECFTimeOut);
}

} // namespace
} // namespace velvora::test
