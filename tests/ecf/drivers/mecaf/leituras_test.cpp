// Counters, totals and identity, read from the printer's registers.
#include "support/mecaf/bancada_mecaf.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Reads counters, totals, state and tables through an activated Mecaf driver, with the model's
// registers as the source. The tests change a register or a table entry and ask again, which
// separates what is read anew from what the driver keeps after the first read. The last test goes
// the other way and compares the commands sent when rates, payment forms and vouchers are
// programmed.
class LeiturasMecaf : public BancadaMecaf {
protected:
    LeiturasMecaf() { ecf.Ativar(); }
};

TEST_F(LeiturasMecaf, EachFigureComesFromItsRegister)
{
    EXPECT_EQ(ecf.NumCupom(), "000123");
    EXPECT_EQ(ecf.NumECF(), "0007");
    EXPECT_EQ(ecf.NumCRO(), "0002");
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    EXPECT_EQ(ecf.NumCCF(), "000050");
    EXPECT_EQ(ecf.NumCOOInicial(), "000090");
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    EXPECT_EQ(ecf.IE(), "110.042.490.114");
    // 2,150,012,345 cents is more than a signed 32-bit integer holds (2,147,483,647), so this
    // total needs the wider type all the way from the register.
    EXPECT_EQ(ecf.GrandeTotal(), TotalGeral::DeCentavos(2'150'012'345));
    EXPECT_EQ(ecf.VendaBruta(), Currency::DeCentavos(123'456'789));
    EXPECT_EQ(ecf.TotalDescontos(), Currency::DeCentavos(225));
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency::DeCentavos(150));
    EXPECT_EQ(ecf.TotalIsencao(), Currency(20));
    EXPECT_EQ(ecf.TotalNaoTributado(), Currency(30));
    EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), Currency(10));
    EXPECT_EQ(ecf.Subtotal(), Currency(21));
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalDescontosISSQN), Currency(1));
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalAcrescimosISSQN), Currency(2));
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalCancelamentosISSQN), Currency(3));
    // A "-" at the end of what is paid says that it still falls short of the subtotal.
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalPago), Currency(12));
    // Without the sign the 9,00 goes on top of the subtotal: 21,00 + 9,00 = 30,00, where the
    // signed amount gave 21,00 - 9,00 = 12,00.
    impressora.registros[97] = "000000000000900";
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalPago), Currency(30));
}

TEST_F(LeiturasMecaf, TheIdentityIsReadOnceAndACounterThatIsNoNumberIsZero)
{
    ecf.NumECF();
    ecf.CNPJ();
    impressora.Recolher();
    ecf.NumECF();
    // The state registration was not asked for before, so the empty command log shows that an
    // earlier read had already brought it.
    ecf.IE();
    EXPECT_TRUE(impressora.Recolher().isEmpty());
    // The coupon number is not kept like the identity: the changed register shows at the next
    // call.
    impressora.registros[41] = "ABCDEF";
    EXPECT_EQ(ecf.NumCupom(), "000000");
}

TEST_F(LeiturasMecaf, TheStatusBitsGiveTheState)
{
    // Bytes A, D, B and C of the status, in hexadecimal from its sixth character.
    const struct {
        const char* A;
        const char* B;
        const char* C;
        const char* E;
        TVEVaECFEstado estado;
    } casos[] = {
        {"20", "00", "00", "00", estRequerZ},   {"00", "80", "00", "00", estRequerX},
        {"04", "00", "00", "00", estBloqueada}, {"01", "00", "02", "00", estPagamento},
        {"01", "00", "10", "00", estPagamento}, {"01", "00", "00", "00", estVenda},
        {"00", "00", "00", "04", estRelatorio}, {"00", "00", "00", "00", estLivre},
    };
    // With 01 in A the last byte decides: 02 or 10 means payment, and neither means sale.
    for (const auto& caso : casos) {
        impressora.tabela["32"] = {QByteArray(caso.A) + "00" + "00" + caso.B + caso.C};
        // E is not part of the status reply; it comes from register 84, so the report state needs
        // this second source.
        impressora.registros[84] = caso.E;
        EXPECT_EQ(ecf.Estado(), caso.estado) << caso.A << caso.B << caso.C << caso.E;
    }
    // Closed on another day: the printer is not blocked.
    impressora.tabela["32"] = {"04000000000000"};
    impressora.registros[83] = "14/03/24";
    EXPECT_EQ(ecf.Estado(), estLivre);

    // Three bits are set, 40 in the first byte and 40 with 02 in the third, and the three
    // questions below all answer true.
    impressora.tabela["32"] = {"40004200000000"};
    EXPECT_TRUE(ecf.ECF().GavetaAberta());
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
    EXPECT_TRUE(ecf.ECF().HorarioVerao());
    // Text that is not hexadecimal has to raise: taken as zero it would pass for estLivre, like
    // the last row of the table.
    impressora.tabela["32"] = {"XX000000000000"};
    EXPECT_THROW(ecf.Estado(), ErroDeConversao);
}

TEST_F(LeiturasMecaf, LoadsTheRatesWithTheirServiceTaxBitsAndTheFormsAndVouchersFromTheirRegisters)
{
    // The rates are loaded first, because the totals are filled into the entries of that table.
    ecf.CarregaAliquotas();
    ecf.LerTotaisAliquota();
    const TVEVaECFAliquotas& aliquotas = ecf.ECF().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 2u);
    EXPECT_EQ(aliquotas[0].Indice, "T00");
    EXPECT_EQ(aliquotas[0].Aliquota, 18);
    EXPECT_EQ(aliquotas[0].Tipo, Tributo::ISSQN);
    EXPECT_EQ(aliquotas[0].Total, Currency::DeCentavos(12345));
    EXPECT_EQ(aliquotas[1].Tipo, Tributo::ICMS);
    EXPECT_EQ(aliquotas[1].Total, Currency(5));

    for (const char* texto : {"T1", "TT01"}) {
        // A fresh string for each pass, since the lookup may rewrite the index it is given, as the
        // "F" below shows.
        QString indice = texto;
        ASSERT_NE(ecf.ECF().AchaICMSAliquota(indice), nullptr) << texto;
        EXPECT_EQ(ecf.ECF().AchaICMSAliquota(indice)->Aliquota, 5);
    }
    QString substituicao = "F";
    // Null here does not mean a bad code: tax substitution has no entry among the rates, and the
    // argument comes back completed as F00.
    EXPECT_EQ(ecf.ECF().AchaICMSAliquota(substituicao), nullptr);
    EXPECT_EQ(substituicao, "F00");

    ecf.CarregaFormasPagamento();
    ASSERT_EQ(ecf.ECF().FormasPagamento().size(), 2u);
    EXPECT_EQ(ecf.ECF().FormasPagamento()[1].Indice, "01");
    EXPECT_EQ(ecf.ECF().FormasPagamento()[1].Descricao, "Cartao");
    EXPECT_EQ(ecf.ECF().FormasPagamento()[1].Total, Currency::DeCentavos(2550));
    ecf.CarregaComprovantesNaoFiscais();
    ASSERT_EQ(ecf.ECF().ComprovantesNaoFiscais().size(), 1u);
    // Vouchers are numbered from 16, while the payment forms above start at 00.
    EXPECT_EQ(ecf.ECF().ComprovantesNaoFiscais()[0].Indice, "16");
    EXPECT_EQ(ecf.ECF().ComprovantesNaoFiscais()[0].Total, Currency(30));

    impressora.registros[84] = "40";
    EXPECT_TRUE(ecf.ECF().Arredonda());
    impressora.registros[84] = "00";
    EXPECT_TRUE(ecf.ECF().Arredonda()); // read once
}

TEST_F(LeiturasMecaf, ProgramsAtTheFirstFreePlaceOfEachTable)
{
    // Place 00 is taken by a loaded rate, so the command carries 02, the first free one. The rate
    // follows in hundredths on four digits: 12 becomes 1200.
    ecf.ECF().ProgramaAliquota(12, Tributo::ICMS, "00");
    EXPECT_EQ(impressora.Recolher().last(), "46021200000");
    // Place 07 is free and is kept. 2.5 becomes 0250, and the final 1 marks the service tax where
    // the ICMS rate ended in 0.
    ecf.ECF().ProgramaAliquota(2.5, Tributo::ISSQN, "07");
    EXPECT_EQ(impressora.Recolher().last(), "46070250001");

    QString descricao = "Vale";
    // The name is padded to 16 characters in the caller's own string as well as in the command.
    ecf.ECF().ProgramaFormaPagamento(descricao, true, "");
    EXPECT_EQ(descricao, "Vale            ");
    EXPECT_EQ(impressora.Recolher().last(), "2902Vale            ");
    // The "3" does not stand: one voucher is at 16, so the next goes to 17.
    ecf.ECF().ProgramaComprovanteNaoFiscal(descricao, "", "3");
    EXPECT_EQ(impressora.Recolher().last(), "2917Vale            ");

    // Sixteen rates fill the table, so no free place is left and the call raises.
    impressora.tabela["30"] = {QByteArray("1800").repeated(16)};
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaAliquota(7, Tributo::ICMS, ""); }),
              QString("Não há espaço para programar novas Aliquotas"));
}

} // namespace
} // namespace velvora::test
