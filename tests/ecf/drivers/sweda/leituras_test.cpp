// The state, counters, identity, totals and tables, read from the model's replies.
#include "support/sweda/bancada_sweda.h"

namespace velvora::test {
namespace {

using namespace ecf;

using LeiturasSweda = BancadaSweda;

/// A status reply of a later generation, with its "!" at position 45.
QByteArray Situacao(char status, const QByteArray& documento, qint64 subtotal, qint64 aPagar, qint64 naoFiscal,
                    const QByteArray& flags = "  ")
{
    // Amounts are in cents and twelve digits wide, so 500 reads 000000000500.
    const auto z = [](qint64 valor) { return QByteArray::number(valor).rightJustified(12, '0'); };
    // The widths before the mark add up to 44: 9 for the header and item number, 1 for the status,
    // 8 for the document, 2 for "08", 12 for the subtotal and 12 blanks. Changing one of them
    // moves every later field.
    QByteArray r = ".+0001003" + QByteArray(1, status) + documento.leftJustified(8) + "08" + z(subtotal) +
                   QByteArray(12, ' ') + "!" + "1503241030" + "S" + QByteArray(40, ' ') + z(aPagar) + z(naoFiscal) +
                   flags;
    return r;
}

TEST_F(LeiturasSweda, TheStatusReplyGivesTheState)
{
    ecf.Ativar();
    const struct {
        QByteArray resposta;
        TVEVaECFEstado estado;
    } casos[] = {
        {Situacao('C', "", 0, 0, 0), estLivre},
        {Situacao('E', "", 0, 0, 0, " S"), estBloqueada},
        {Situacao('C', "", 0, 0, 0, "FF"), estRequerZ},
        {Situacao('C', "", 0, 0, 0, "F "), estRequerX},
        {Situacao('A', "N.FISCAL", 0, 0, 500), estNaoFiscal},
        {Situacao('A', "N.FISCAL", 0, 0, 0), estRelatorio},
        {Situacao('A', "LEIT. X", 0, 0, 0), estRelatorio},
        {Situacao('A', "VENDAS", 500, 500, 0), estVenda},
        {Situacao('P', "VENDAS", 500, 200, 0), estPagamento},
        {Situacao('A', "", 0, 0, 0), estDesconhecido},
        {".+0001", estDesconhecido},
    };
    for (const auto& caso : casos) {
        impressora.tabela["28"] = caso.resposta;
        EXPECT_EQ(ecf.Estado(), caso.estado) << caso.resposta.constData();
    }
    impressora.tabela["28"] = Situacao('P', "VENDAS", 500, 200, 0);
    // The amount paid is not in the reply: it is the subtotal less what is still owed, 5.00 - 2.00
    // = 3.00.
    EXPECT_EQ(ecf.TotalPago(), 3);
    EXPECT_EQ(ecf.Subtotal(), 5);
    EXPECT_EQ(ecf.ECF().NumUltItem(), 3);
    EXPECT_TRUE(ecf.ECF().HorarioVerao());
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));

    // After a subtotal the driver knows the payment is under way.
    impressora.tabela.erase("28");
    ecf.ECF().AbreCupom();
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 5});
    ecf.ECF().SubtotalizaCupom({}, {});
    // No payment has been made yet, so this state comes from the driver's own memory of the
    // subtotal.
    EXPECT_EQ(ecf.Estado(), estPagamento);
}

TEST_F(LeiturasSweda, CountersAndIdentityOfAPrinterWithADetailMemory)
{
    ecf.Ativar();
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(ecf.NumCCF(), "000020");
    EXPECT_EQ(ecf.NumGNF(), "000010");
    EXPECT_EQ(ecf.NumGRG(), "000003");
    EXPECT_EQ(ecf.NumCDC(), "0001");
    EXPECT_EQ(ecf.NumCRO(), "0002");
    EXPECT_EQ(ecf.NumECF(), "0007");
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    EXPECT_EQ(ecf.NumCOOInicial(), "000010");
    EXPECT_EQ(ecf.NumSerie(), "SW012345678901234567");
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    EXPECT_EQ(ecf.IE(), "110.042.490.114");
    EXPECT_EQ(ecf.UsuarioAtual(), "0001");
    // The lines keep their padding to 40 columns, so the caller has to trim them.
    const QStringList cliche = ecf.Cliche().split("\r\n");
    ASSERT_EQ(cliche.size(), 5);
    EXPECT_EQ(cliche[1], QString("RUA DAS FLORES, 1").leftJustified(40));
    EXPECT_EQ(cliche[4].trimmed(), "CNPJ 11.222.333/0001-81");
    EXPECT_EQ(ecf.ECF().DataHoraSB(), QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    EXPECT_EQ(ecf.GrandeTotal().Centavos(), 2'150'012'345ULL);
    // Set after NumCRZ has been read, so the driver must ask again and not reuse 0040. The rest is
    // 3693 less the 100 already made.
    impressora.CRZ = 100;
    EXPECT_EQ(ecf.NumReducoesZRestantes(), "3593");
}

TEST_F(LeiturasSweda, OlderPrintersKeepTheirCountersElsewhere)
{
    ImpressoraSweda antiga('C', "1.2");
    Trocar(antiga);
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(ecf.NumCCF(), "000020");
    // This generation has no such counter, and the driver gives an empty text instead of failing.
    EXPECT_EQ(ecf.NumGRG(), "");
    EXPECT_EQ(ecf.NumCOOInicial(), "0090");
    EXPECT_EQ(ecf.NumSerie(), "SW0123456");
    // A reply of another group reads as nothing.
    antiga.tabela["271"] = ".+C001G";
    EXPECT_EQ(ecf.NumCRZ(), "");
    EXPECT_EQ(ecf.VendaBruta(), 0);
}

TEST_F(LeiturasSweda, TheTablesAndTheirTotals)
{
    ecf.Ativar();
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    ecf.VendeItem({"2", "Servico", "S03", 1, 4, "UN"});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("02", 14);
    ecf.FechaCupom();
    ecf.Sangria(5, "Cofre");

    // The totals are asked for explicitly after the sale, so they include the coupon just closed.
    ecf.ECF().LerTotaisAliquota();
    const TVEVaECFAliquotas& aliquotas = ecf.ECF().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 3U);
    EXPECT_EQ(aliquotas[0].Indice, "T01");
    EXPECT_EQ(aliquotas[0].Aliquota, 18);
    // The 10.00 of the bread alone; the service of 4.00 goes to the rate S03.
    EXPECT_EQ(aliquotas[0].Total, 10);
    EXPECT_EQ(aliquotas[2].Tipo, Tributo::ISSQN);

    ecf.ECF().LerTotaisFormaPagamento();
    ASSERT_EQ(ecf.ECF().FormasPagamento().size(), 2U);
    // The second form took the whole payment: 10.00 + 4.00 = 14.00.
    EXPECT_EQ(ecf.ECF().FormasPagamento()[1].Total, 14);
    EXPECT_FALSE(ecf.ECF().FormasPagamento()[0].PermiteVinculado);

    ecf.ECF().LerTotaisComprovanteNaoFiscal();
    const TVEVaECFComprovantesNaoFiscais& comprovantes = ecf.ECF().ComprovantesNaoFiscais();
    ASSERT_EQ(comprovantes.size(), 4U);
    // An index is the printer's own code and not the place in the list: 01 is the third entry,
    // after one whose code is a letter and a space.
    EXPECT_EQ(comprovantes[0].Indice, "A ");
    EXPECT_EQ(comprovantes[2].Indice, "01");
    // The sign stays at the front of the description, so a search by name has to allow for it.
    EXPECT_EQ(comprovantes[2].Descricao, "-SANGRIA");
    EXPECT_EQ(comprovantes[2].Total, 5);

    const TVEVaECFRelatoriosGerenciais& relatorios = ecf.ECF().RelatoriosGerenciais();
    ASSERT_EQ(relatorios.size(), 1U);
    EXPECT_EQ(relatorios[0].Indice, "01");
    EXPECT_EQ(relatorios[0].Contador, 3);
}

TEST_F(LeiturasSweda, AGapInThePaymentFormsHidesTheFormsAfterIt)
{
    // Set before activation, so the driver never sees the usual table. The blank second form ends
    // the list, and the third is left out although it has a name.
    impressora.formas = {{"Dinheiro", false}, {"", true}, {"Cartao", true}};
    ecf.Ativar();
    EXPECT_EQ(ecf.ECF().FormasPagamento().size(), 1U);
}

TEST_F(LeiturasSweda, RatesResolveToThePrintersCodes)
{
    ecf.Ativar();
    // A percentage is looked up in the printer's table, so 18 becomes T01, while codes such as T02
    // and S03 pass unchanged. The letter pairs become codes of three columns, padded with spaces
    // where needed.
    const std::pair<QString, QString> casos[] = {
        {"18", "T01"}, {"T02", "T02"}, {"S03", "S03"}, {"FF", "F  "},
        {"II", "I  "}, {"NN", "N  "},  {"SF", "FS1"},  {"SN", "NS1"},
    };
    for (const auto& [texto, codigo] : casos) {
        // The rate is replaced in place, so each case needs a copy that can be changed.
        QString aliquota = texto;
        ecf.ECF().AchaICMSAliquota(aliquota);
        EXPECT_EQ(aliquota, codigo) << texto.toStdString();
    }
}

} // namespace
} // namespace velvora::test
