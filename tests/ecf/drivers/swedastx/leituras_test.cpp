// The registers behind the counters, totals, identity, dates and state, the printer's lists, and the last Z beside
// the Epson driver's reading of the same day.
#include "ecf/kit/tentativas.h"
#include "support/epson/bancada_epson.h"
#include "support/swedastx/bancada_swedastx.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Drives the component against a printer model whose registers are plain text, and checks how that
// text becomes counters, money, dates, states and lists. The fixture activates the component in
// its constructor, so a test starts with a driver that already talks to the model. Tests edit the
// model's fields and registers directly and then read through the component. Register text is kept
// between readings, so an edit to a register already read shows up only after another kind of
// command has been sent. The last test builds a whole Z record by hand and compares the outcome
// with the Epson driver's.
class LeiturasSwedaSTX : public BancadaSwedaSTX {
protected:
    LeiturasSwedaSTX() { ecf.Ativar(); }
    /// The information commands sent during the action.
    QByteArrayList Perguntas(auto&& acao)
    {
        // Empties the model's list first, so that commands left by activation or by earlier steps
        // are not taken for the action's own.
        impressora.Recolher();
        acao();
        return impressora.Recolher();
    }
};

TEST_F(LeiturasSwedaSTX, EachFigureComesFromItsRegister)
{
    EXPECT_EQ(ecf.NumCRO(), "0002");
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    EXPECT_EQ(ecf.NumCupom(), "000123");
    EXPECT_EQ(ecf.NumCCF(), "000050");
    EXPECT_EQ(ecf.NumGNF(), "000010");
    EXPECT_EQ(ecf.NumCFC(), "0016");
    EXPECT_EQ(ecf.NumLoja(), "0001");
    EXPECT_EQ(ecf.NumECF(), "0007");
    EXPECT_EQ(ecf.NumSerie(), "SW031300000000012345");
    EXPECT_EQ(ecf.NumVersao(), "01.00.05");
    EXPECT_EQ(ecf.SubModeloECF(), "ST120");
    EXPECT_EQ(ecf.NumSerieMFD(), "MFD0123456789");
    EXPECT_EQ(ecf.CNPJ().trimmed(), "11.222.333/0001-81");
    EXPECT_EQ(ecf.IM().trimmed(), "12345");
    EXPECT_EQ(ecf.NumReducoesZRestantes(), "3653");
    // The amount is above 2,147,483,647 cents, so a signed 32-bit count anywhere on the way would
    // spoil it.
    EXPECT_EQ(ecf.GrandeTotal(), TotalGeral::DeCentavos(2'150'012'345));
    EXPECT_EQ(ecf.VendaBruta(), Currency::DeCentavos(123'456));
    // Subtotal, amount paid and change are separate register values that need not agree: 10 paid
    // on 21 could not give 9 back.
    EXPECT_EQ(ecf.Subtotal(), Currency(21));
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalPago), Currency(10));
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalTroco), Currency(9));
    EXPECT_EQ(ecf.TotalDescontos(), Currency::DeCentavos(225));
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency::DeCentavos(150));
    EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), Currency(10));
    EXPECT_EQ(ecf.TotalIsencao(), Currency(20));
    EXPECT_EQ(ecf.TotalNaoTributado(), Currency(30));
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalCancelamentosISSQN), Currency::DeCentavos(30));
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalDescontosOPNF), Currency::DeCentavos(2));
    EXPECT_EQ(ecf.ECF().NumUltItem(), 3);
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15)));
    EXPECT_EQ(ecf.DataMovimento().date(), QDate(2024, 3, 15));
    EXPECT_EQ(ecf.ECF().DataHoraUltimaReducaoZ(), QDateTime(QDate(2024, 3, 14), QTime(23, 59)));
    EXPECT_EQ(ecf.ECF().DataHoraSB(), QDateTime(QDate(2020, 2, 1), QTime(8, 0)));
    EXPECT_FALSE(ecf.ECF().HorarioVerao());
    EXPECT_TRUE(ecf.ECF().ParamDescontoISSQN());

    // Six places from offset 32 of A4 hold the coupon number. Letters show that the text is handed
    // on as it stands, with no numeric check.
    impressora.registros["A4"].replace(32, 6, "ABCDEF");
    // The shape is right but February has no day 31, so the conversion has to raise rather than
    // yield an invalid date.
    impressora.registros["I8"] = "31/02/2024 10:30:15";
    impressora.Recolher();
    Tentar([&] { ecf.ECF().EnviaComando("29|1"); }); // anything else makes the printer be asked again
    EXPECT_EQ(ecf.NumCupom(), "ABCDEF");
    EXPECT_THROW(ecf.DataHora(), ErroDeConversao);
}

TEST_F(LeiturasSwedaSTX, ARegisterIsAskedOnceUntilThePrinterIsAskedToDoSomethingButTheClockAlways)
{
    // Both counters come out of A4, so two figures cost one command, while the clock is asked at
    // each call: four calls, three commands.
    EXPECT_EQ(Perguntas([&] {
                  ecf.NumCupom();
                  ecf.NumCRZ();
                  ecf.DataHora();
                  ecf.DataHora();
              }),
              (QByteArrayList{"34|A4", "34|I8", "34|I8"}));
    EXPECT_EQ(Perguntas([&] { ecf.NumCupom(); }), QByteArrayList{});
    // The counter itself has not changed; sending 29|1 is what makes the driver drop the A4 it had
    // kept.
    Perguntas([&] { Tentar([&] { ecf.ECF().EnviaComando("29|1"); }); });
    EXPECT_EQ(Perguntas([&] { ecf.NumCupom(); }), QByteArrayList{"34|A4"});
}

TEST_F(LeiturasSwedaSTX, TheStatusGivesTheState)
{
    // The printer's letter decides first: B and C settle the state alone. With A, the document
    // letter decides, and for document C the coupon bits tell payment (0x20) from sale (0x10). A
    // coupon with neither bit, or an unlisted printer letter, gives the unknown state rather than
    // a guess.
    const struct {
        char impressora, documento;
        int cupom;
        TVEVaECFEstado estado;
    } casos[] = {
        {'B', 'A', 0, estBloqueada},    {'C', 'A', 0, estRequerZ},   {'A', 'A', 0, estLivre},
        {'A', 'C', 0x20, estPagamento}, {'A', 'C', 0x10, estVenda},  {'A', 'C', 0, estDesconhecido},
        {'A', 'D', 0, estNaoFiscal},    {'A', 'G', 0, estRelatorio}, {'X', 'A', 0, estDesconhecido},
    };
    for (const auto& caso : casos) {
        impressora.estado = caso.impressora;
        impressora.documento = caso.documento;
        impressora.cupom = caso.cupom;
        EXPECT_EQ(ecf.Estado(), caso.estado) << caso.impressora << caso.documento;
    }
    // 0x24 sets two bits at once, 0x20 and 0x04, so the drawer and the paper are seen to be
    // reported independently of the state letters.
    impressora.sinais = 0x24;
    EXPECT_TRUE(ecf.ECF().GavetaAberta());
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
    // Once deactivated the state no longer depends on the letters the model still holds from the
    // last case.
    ecf.Desativar();
    EXPECT_EQ(ecf.Estado(), estNaoInicializada);
}

TEST_F(LeiturasSwedaSTX, TheListsComeInGroupsOfTheirRegisters)
{
    impressora.registros["D4"] = "180007001"; // the ninth character makes no group
    ecf.CarregaAliquotas();
    ecf.LerTotaisAliquota();
    const TVEVaECFAliquotas& aliquotas = ecf.ECF().Aliquotas();
    // D4 yields the groups 1800 and 0700, and one ISSQN rate follows them. Its index starts again
    // at S01, while Sequencia keeps counting across both kinds, hence 3.
    ASSERT_EQ(aliquotas.size(), 3u);
    EXPECT_EQ(aliquotas[0].Indice, "T01");
    EXPECT_EQ(aliquotas[0].Aliquota, 18);
    EXPECT_EQ(aliquotas[0].Total, Currency::DeCentavos(12345));
    EXPECT_EQ(aliquotas[2].Indice, "S01");
    EXPECT_EQ(aliquotas[2].Tipo, Tributo::ISSQN);
    EXPECT_EQ(aliquotas[2].Sequencia, 3);
    EXPECT_EQ(aliquotas[2].Total, Currency(5));
    // The search accepts the number without its leading zero: T1 finds T01.
    QString indice = "T1";
    ASSERT_NE(ecf.ECF().AchaICMSAliquota(indice), nullptr);
    EXPECT_EQ(ecf.ECF().AchaICMSAliquota(indice)->Aliquota, 18);

    impressora.registros["H8"] = "213000";
    ecf.ECF().CarregaTotalizadoresNaoTributados();
    QStringList codigos;
    for (const auto& totalizador : ecf.ECF().TotalizadoresNaoTributados())
        codigos << totalizador.Indice;
    EXPECT_EQ(codigos, (QStringList{"F1", "F2", "I1", "N1", "N2", "N3"}));

    ecf.CarregaFormasPagamento();
    ecf.ECF().LerTotaisFormaPagamento();
    const TVEVaECFFormasPagamento& formas = ecf.ECF().FormasPagamento();
    ASSERT_EQ(formas.size(), 2u);
    EXPECT_EQ(formas[1].Indice, "02");
    EXPECT_EQ(formas[1].Descricao.trimmed(), "Cartao");
    EXPECT_TRUE(formas[1].PermiteVinculado);
    EXPECT_FALSE(formas[0].PermiteVinculado);
    EXPECT_EQ(formas[1].Total, Currency::DeCentavos(2550));

    ecf.CarregaComprovantesNaoFiscais();
    ecf.ECF().LerTotaisComprovanteNaoFiscal();
    const TVEVaECFComprovantesNaoFiscais& comprovantes = ecf.ECF().ComprovantesNaoFiscais();
    ASSERT_EQ(comprovantes.size(), 2u);
    EXPECT_EQ(comprovantes[0].Descricao.trimmed(), "Sangria");
    EXPECT_EQ(comprovantes[0].Total, Currency(30));
    EXPECT_EQ(comprovantes[0].Contador, 4);

    ecf.ECF().CarregaRelatoriosGerenciais();
    ASSERT_EQ(ecf.ECF().RelatoriosGerenciais().size(), 1u);
    EXPECT_EQ(ecf.ECF().RelatoriosGerenciais()[0].Descricao.trimmed(), "TEF");
    EXPECT_EQ(ecf.ECF().RelatoriosGerenciais()[0].Contador, 9);
}

/// The last Z as the printer writes it: fixed places, and the totals after their keys.
QByteArray ReducaoZ()
{
    // Starts from 400 blanks that are overwritten in place, so a field left unset reads as blanks
    // and the keyed totals begin at a fixed distance.
    QByteArray R(400, ' ');
    // Positions count from 1, hence the subtraction. A value replaces exactly as many bytes as it
    // has, which keeps the length and the places of the other fields.
    const auto em = [&](int posicao, const QByteArray& valor) { R.replace(posicao - 1, valor.size(), valor); };
    em(51, "SW031300000000012345");
    em(168, "0007");
    em(172, "15/03/2024");
    em(183, "23:59:00");
    em(193, "000250");
    em(199, "15/03/2024");
    em(210, "000240");
    em(216, "0002");
    // 2890 is VB less DT, DS, CT and CS: 3580 - 200 - 10 - 450 - 30. Change one of them below and
    // this figure has to follow.
    em(272, QByteArray::number(2890).rightJustified(18, '0'));
    em(344, QByteArray::number(3000).rightJustified(18, '0'));
    QByteArray chaves;
    // An entry takes 23 bytes: the key padded to five characters, then 18 digits of cents. T1800
    // fills its five places exactly and carries the rate, 18.00, within the key.
    for (const auto& [chave, centavos] : std::initializer_list<std::pair<const char*, qint64>>{{"GT", 2'150'002'000},
                                                                                               {"VB", 3580},
                                                                                               {"DT", 200},
                                                                                               {"DS", 10},
                                                                                               {"AT", 50},
                                                                                               {"AS", 20},
                                                                                               {"CT", 450},
                                                                                               {"CS", 30},
                                                                                               {"F1", 250},
                                                                                               {"I1", 300},
                                                                                               {"N2", 100},
                                                                                               {"T1800", 2000}})
        chaves += QByteArray(chave).leftJustified(5) + QByteArray::number(centavos).rightJustified(18, '0');
    // The positions given above count from after these seven characters, not from the start of the
    // reply.
    return "0000000" + R + chaves;
}

TEST_F(LeiturasSwedaSTX, TheLastZGivesTheSameValuesAsEpsons)
{
    // With E4 empty and a single group in D4 this side has one rate, matching the single T01 line
    // given to the Epson model below.
    impressora.registros["E4"] = "";
    impressora.registros["D4"] = "1800";
    impressora.tabela["65|9999"] = {ReducaoZ()};
    // This call also fills DadosReducaoZClass, so it has to come before the fields are checked.
    const QString deSweda = ecf.DadosUltimaReducaoZ();
    const TVEVaECFDadosRZ& z = ecf.ECF().DadosReducaoZClass;
    EXPECT_EQ(z.CRZ, 7);
    EXPECT_EQ(z.COO, 250);
    // Joined from two separate fields, the date at 172 and the time at 183.
    EXPECT_EQ(z.DataHoraEmissao, QDateTime(QDate(2024, 3, 15), QTime(23, 59)));
    // The first coupon number stays text and keeps its zeros, unlike CRZ and COO, which are
    // compared as numbers.
    EXPECT_EQ(z.NumeroCOOInicial, "000240");

    ImpressoraEpson epson;
    epson.tabela["0907"] = {"250|7|2"};
    epson.tabela["0542"] = {"T01|1800|0"};
    // The same day as in ReducaoZ, in the same cents but without padding. An amount changed on one
    // side has to change on the other, or fewer keys will agree.
    epson.tabela["090D"] = {
        "7|250|2|3580|250|300|100|0|0|0|450|30|0|200|10|0|50|20|0|0|0|3000|15032024|235900|2150002000|1800|2000"};
    // A lower bound, so further keys in common do not break the test while the loss of a shared
    // one can.
    EXPECT_GE(ChavesIguaisAsDaEpson(deSweda, UltimaReducaoZDaEpson(epson)), 24);
    EXPECT_THAT(deSweda, Contem("GrandeTotal = 21500020,00"));
    EXPECT_THAT(deSweda, Contem("01T1800 = 20,00"));
}

} // namespace
} // namespace velvora::test
