// Registers, tables and the tax field of an item, read from the printer model.
#include "support/icash/bancada_icash.h"

namespace velvora::test {
namespace {

using namespace ecf;
using Comandos = QByteArrayList;

class LeiturasICash : public BancadaICash {
protected:
    LeiturasICash()
    {
        ecf.Ativar();
        impressora.Recolher();
    }
    Comandos Enviados(auto&& acao)
    {
        impressora.Recolher();
        acao();
        return impressora.Recolher();
    }
};

TEST_F(LeiturasICash, CountersAndIdentityComeFromTheirRegisters)
{
    // Ten readings give ten commands: these values are asked for each time and none is kept.
    // NumCupom and NumCOOInicial use the same register, so 67002 appears twice.
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(ecf.NumCOOInicial(), "000090");
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    EXPECT_EQ(ecf.NumCCF(), "000080");
    EXPECT_EQ(ecf.NumGNF(), "000005");
    EXPECT_EQ(ecf.NumGRG(), "000003");
    EXPECT_EQ(ecf.NumCDC(), "0004");
    EXPECT_EQ(ecf.NumSerie(), "IC0123456789");
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    EXPECT_EQ(ecf.IE(), "110.042.490.114");
    EXPECT_EQ(impressora.Recolher(),
              (Comandos{"67002", "67002", "67001", "67004", "67003", "67005", "67008", "67091", "67094", "67095"}));

    // The store, the printer's number and the CRO are read once.
    for (int vez = 0; vez < 2; ++vez) {
        // Only the first round reaches the printer; the second is answered from what the driver
        // kept, so six calls leave three commands.
        EXPECT_EQ(ecf.NumLoja(), "001");
        EXPECT_EQ(ecf.NumECF(), "007");
        EXPECT_EQ(ecf.NumCRO(), "0002");
    }
    EXPECT_EQ(impressora.Recolher(), (Comandos{"67085", "67086", "67000"}));
}

TEST_F(LeiturasICash, TotalsAreExact)
{
    // The grand total follows the day's sales and comes to 2,150,016,895 cents. That passes the
    // signed 32-bit limit, hence the comparison by text, where no cent can be lost.
    impressora.vendaBruta = 4550;
    impressora.descontos = 125;
    EXPECT_EQ(ecf.GrandeTotal().Texto(), "21500168,95");
    EXPECT_EQ(ecf.VendaBruta(), Currency(45.5));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(1.25));
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency());
    // This total is the sum of two registers, 36 and 37, so both have to be read.
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), Currency(10)); }),
              (Comandos{"67036", "67037"}));
    EXPECT_EQ(ecf.TotalIsencao(), Currency(20));
    EXPECT_EQ(ecf.TotalNaoTributado(), Currency(30));
}

TEST_F(LeiturasICash, TheClockTheDayAndTheFlags)
{
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15)));
    EXPECT_EQ(ecf.DataMovimento().date(), QDate(2024, 3, 15));
    impressora.gavetaAberta = impressora.horarioVerao = true;
    EXPECT_TRUE(ecf.ECF().GavetaAberta());
    EXPECT_FALSE(ecf.ECF().PoucoPapel());
    EXPECT_TRUE(ecf.ECF().HorarioVerao());
    impressora.poucoPapel = true;
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
    EXPECT_TRUE(ecf.ECF().Arredonda());

    // The current setting is read first, and 71 follows only when it differs from the one wanted.
    // Since 71 doesn't say which setting it stands for, sending it without that check could turn
    // summer time the wrong way.
    EXPECT_EQ(Enviados([&] { ecf.ECF().MudaHorarioVerao(true); }), Comandos{"67082"});
    EXPECT_EQ(Enviados([&] { ecf.ECF().MudaHorarioVerao(false); }), (Comandos{"67082", "71"}));
}

TEST_F(LeiturasICash, TablesComeFromTheirRegistersAndSkipThoseNotInUse)
{
    // Nothing has loaded the table yet: the first access does it. An index keeps the position in
    // the printer, not the place in the list, so the third rate is S04 because position 3 isn't in
    // use.
    const TVEVaECFAliquotas& aliquotas = ecf.Aliquotas();
    ASSERT_EQ(aliquotas.size(), 3U);
    EXPECT_EQ(aliquotas[0].Indice, "T01");
    EXPECT_EQ(aliquotas[0].Aliquota, 18);
    EXPECT_EQ(aliquotas[0].Total, Currency(150));
    EXPECT_EQ(aliquotas[2].Indice, "S04");
    EXPECT_EQ(aliquotas[2].Tipo, Tributo::ISSQN);
    EXPECT_EQ(impressora.Recolher().size(), 17);

    const TVEVaECFFormasPagamento& formas = ecf.FormasPagamento();
    ASSERT_EQ(formas.size(), 2U);
    EXPECT_EQ(formas[1].Indice, "02");
    EXPECT_EQ(formas[1].Descricao, "CARTAO");
    EXPECT_TRUE(formas[1].PermiteVinculado);
    EXPECT_EQ(formas[1].Total, Currency(25.5));

    const TVEVaECFComprovantesNaoFiscais& comprovantes = ecf.ComprovantesNaoFiscais();
    ASSERT_EQ(comprovantes.size(), 2U);
    EXPECT_EQ(comprovantes[0].Descricao, "SANGRIA");
    EXPECT_EQ(comprovantes[0].Contador, 4);
    EXPECT_EQ(comprovantes[1].Total, Currency(100));

    // The load breaks off at its second register. The next access starts again at 67065 and
    // returns both forms, so a half-read table is not taken for a complete one.
    impressora.Responder("67066", ImpressoraICash::Erro('-'));
    EXPECT_THROW(ecf.CarregaFormasPagamento(), EVEVaECFSemResposta);
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(ecf.FormasPagamento().size(), 2U); }).first(), "67065");
}

TEST_F(LeiturasICash, TheTaxFieldOfAnItem)
{
    // The rates must be loaded and are matched by value ("18"), by position ("T01", "S4") or with
    // the prefix doubled ("TT01").
    ecf.CarregaAliquotas();
    const std::pair<QString, QString> casos[] = {
        {"F", "F1     "},   {"II", "I1     "},   {"N1", "N1     "}, {"18", "T18,00%"},
        {"T01", "T18,00%"}, {"TT01", "T18,00%"}, {"S4", "S05,00%"}, {"7", "T07,00%"},
    };
    for (const auto& [pedida, campo] : casos) {
        QString aliquota = pedida;
        const TVEVaECFAliquota* achada = ecf.ECF().AchaICMSAliquota(aliquota);
        EXPECT_EQ(aliquota, campo) << pedida.toStdString();
        EXPECT_EQ(achada == nullptr, campo.startsWith('F') || campo.startsWith('I') || campo.startsWith('N'));
    }
}

TEST_F(LeiturasICash, ProgrammingTakesTheLowestFreePositionAndReloads)
{
    ecf.CarregaComprovantesNaoFiscais();
    // Positions 1 and 2 are taken and now 4 as well, so the new voucher goes into 3. The table has
    // to be reloaded first, because the free position is sought in the driver's copy.
    impressora.comprovantes[3] = {"TROCO"}; // position 4, after a gap
    ecf.CarregaComprovantesNaoFiscais();
    QString descricao = "VALE";
    // "VALE" goes to position 03 and the next voucher to 05. The digit after the position is 2 for
    // the type "-" and 1 when no type is given. The other twenty commands are the reload that
    // follows the programming.
    const Comandos programacao = Enviados([&] { ecf.ECF().ProgramaComprovanteNaoFiscal(descricao, "-"); });
    EXPECT_EQ(programacao.first(), "09032VALE           ");
    EXPECT_EQ(programacao.size(), 21);
    descricao = "VALE 2";
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaComprovanteNaoFiscal(descricao); }).first(), "09051VALE 2         ");
    EXPECT_EQ(ecf.ComprovantesNaoFiscais().size(), 5U);

    ecf.CarregaFormasPagamento();
    descricao = "PIX";
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaFormaPagamento(descricao, false); }).first(), "0A03PIX            0");
    descricao = "TICKET";
    // A position that is asked for is used even though it leaves a gap. The list then has four
    // forms, not seven, as empty positions aren't listed.
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaFormaPagamento(descricao, true, "7"); }).first(),
              "0A07TICKET         1");
    EXPECT_EQ(ecf.FormasPagamento().size(), 4U);

    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaAliquota(12); }),
              QString("ECF ICash só permite programação de Aliquotas em Estado de Intervenção técnica."));
}

} // namespace
} // namespace velvora::test
