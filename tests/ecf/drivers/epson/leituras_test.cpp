// State, registers, tables and the readings of the memories.
#include "support/epson/bancada_epson.h"

namespace velvora::test {
namespace {

using namespace ecf;

class LeiturasEpson : public BancadaEpson {
protected:
    LeiturasEpson() { Ativar(); }
};

TEST_F(LeiturasEpson, DecodesTheState)
{
    // An open document decides before the day does: 0xC001 is a sale even with a day of "4", which
    // alone would require a Z reduction. Combinations outside the known ones give estDesconhecido
    // instead of a guess.
    const std::tuple<int, const char*, TVEVaECFEstado> casos[] = {
        {0xC000, "0", estLivre},        {0xC000, "2", estBloqueada}, {0xC000, "3", estRequerX},
        {0xC000, "4", estRequerZ},      {0xC001, "4", estVenda},     {0xC003, "0", estRelatorio},
        {0xC004, "0", estRelatorio},    {0xC008, "0", estNaoFiscal}, {0xC005, "0", estDesconhecido},
        {0x4000, "0", estDesconhecido},
    };
    for (const auto& [status, jornada, estado] : casos) {
        // The status is split as the fake printer keeps it, so 0xC003 becomes mode 0xC000 and
        // document 3.
        impressora.modo = status & 0xFFF0;
        impressora.documento = status & 0xF;
        impressora.tabela["0810"] = {jornada};
        EXPECT_EQ(ecf.Estado(), estado) << std::hex << status;
    }
    impressora.modo = 0xC000;
    // A refused query for the day gives an unknown state. It neither raises nor reports the
    // printer as free.
    Recusar("0810", 0x0106);
    EXPECT_EQ(ecf.Estado(), estDesconhecido);
}

TEST_F(LeiturasEpson, AsksEachGroupOfRegistersOnceUntilSomethingPrints)
{
    // The same readings are made three times so that the number of commands can be compared.
    const auto ler = [&] {
        EXPECT_EQ(ecf.NumCCF() + ecf.NumNCN() + ecf.NumCOOInicial(), "71195");
        EXPECT_EQ(ecf.GrandeTotal(), TotalGeral::DeCentavos(500000));
        EXPECT_EQ(ecf.TotalTroco(), Currency(0.14));
        EXPECT_EQ(ecf.DataHoraUltimaReducaoZ(), QDateTime({2024, 3, 14}, {22, 0}));
        EXPECT_EQ(ecf.Cliche() + ecf.CNPJ() + ecf.IM(), QString("PADARIA SÃO JOÃO11222333000181"));
        EXPECT_EQ(ecf.NumECF() + ecf.NumLoja() + ecf.NumVersao(), "0070201.00.04");
    };
    // Four commands serve all these registers, and the second round is answered from what the
    // driver kept.
    EXPECT_EQ(Enviados(ler).size(), 4);
    EXPECT_EQ(Enviados(ler).size(), 0);
    ecf.AbreCupom();
    EXPECT_EQ(ecf.NumCupom(), "101");
    // A printed document makes part of that stale: two commands are enough, so the registers a
    // coupon can't change are not asked for again.
    EXPECT_EQ(Enviados(ler).size(), 2);
}

TEST_F(LeiturasEpson, ShortOrSenselessRepliesRaiseAndAnAbsentCouponIsZero)
{
    EXPECT_EQ(ecf.Subtotal() + ecf.TotalPago(), 0);
    impressora.Responder("0502", {"15032024"});
    // A date without its time is an incomplete reply, and letters among the digits are a
    // conversion error. Neither may turn into a default date that would pass for a real one.
    EXPECT_THAT(MensagemLancada([&] { ecf.DataHora(); }), Contem("Resposta Incompleta"));
    impressora.Responder("0502", {"1503AB24|103000"});
    EXPECT_THROW(ecf.DataHora(), ErroDeConversao);
    // DataHoraSB, unlike DataHora, does not raise here: with 0910 refused it answers 20 May 2009
    // at midnight.
    Recusar("0910", 0x0914);
    EXPECT_EQ(Driver().DataHoraSB(), QDate(2009, 5, 20).startOfDay());
}

TEST_F(LeiturasEpson, AssemblesTheLastReduction)
{
    // The 22 numbered fields start at 100, so a value tells which field it was read from: a COO of
    // 101 is the second field, and 1.03 is the fourth, 103, read as cents. The 1.21 checked below
    // is the last.
    const auto reducao = [](const QByteArray& emissao, const QByteArray& aliquotas) {
        return ImpressoraEpson::Resultado{CamposNumerados(100, 22) + '|' + emissao + "|987654|" + aliquotas};
    };
    const std::tuple<const char*, const char*, QDate> casos[] = {
        {"15032024|220000", "2", {2024, 3, 15}}, // closed today
        {"15032024|003000", "1", {2024, 3, 14}}, // left over from the eve
        {"13032024|220000", "1", {2024, 3, 13}},
    };
    // The reference is taken once and must show each new reading, so the driver has to fill the
    // same object again.
    const TVEVaECFDadosRZ& z = Driver().DadosReducaoZClass;
    for (const auto& [emissao, jornada, dia] : casos) {
        impressora.tabela["0810"] = {jornada};
        // The two extensions carry the ICMS and the ISSQN rates, as pairs of rate and total in
        // hundredths: 700|1234 is 7% with 12.34.
        impressora.tabela["090D|0000|1"] = reducao(emissao, "700|1234|2500|1|500|2");
        impressora.tabela["090D|0001|1"] = reducao(emissao, "500|300");
        EXPECT_THAT(ecf.DadosUltimaReducaoZ(), Contem("EP081010000000012345"));
        EXPECT_EQ(z.DataDoMovimento, dia);
    }
    EXPECT_EQ(z.COO, 101);
    EXPECT_EQ(z.ValorVendaBruta, Currency(1.03));
    EXPECT_EQ(z.TotalOperacaoNaoFiscal, Currency(1.21));
    // Of the three ICMS pairs only 7% leaves an entry, T02. With the ISSQN rate of 5% that makes
    // two.
    ASSERT_EQ(z.TodasAliquotas.size(), 2u);
    EXPECT_EQ(z.ICMS().at(0).Indice, "T02");
    EXPECT_EQ(z.ICMS().at(0).Total, Currency(12.34));
    EXPECT_EQ(z.ISSQN().at(0).Total, 3);
}

TEST_F(LeiturasEpson, ResolvesRatesToThePrintersNames)
{
    // An index stays as it is, while a bare rate is looked up: 7 is found as T02, and 5S, with its
    // S for ISSQN, as S01. Exempt and similar codes lose their number or have their letters put in
    // the printer's order.
    const std::pair<QString, QString> casos[] = {{"T02", "T02"}, {"S01", "S01"}, {"7", "T02"}, {"5S", "S01"},
                                                 {"FF", "F"},    {"N1", "N"},    {"SI", "IS"}, {"FS1", "FS"}};
    // The pair is copied because AchaICMSAliquota writes the index it found back into its
    // argument.
    for (auto [aliquota, indice] : casos) {
        Driver().AchaICMSAliquota(aliquota);
        EXPECT_EQ(aliquota, indice);
    }
    EXPECT_EQ(Enviados([&] { Driver().ProgramaAliquota(12.5, Tributo::ISSQN); }),
              (Comandos{"0540|0001|1250", "0542|0000"}));
}

TEST_F(LeiturasEpson, LoadsAndProgramsPaymentForms)
{
    // The count is only a hint. The driver goes on asking up to position 20, and the list still
    // ends with the two forms that exist.
    impressora.tabela["0901|0000"] = {"5"}; // more than it has
    EXPECT_EQ(Enviados([&] { ecf.CarregaFormasPagamento(); }).last(), "050D|0000|20");
    ASSERT_EQ(ecf.FormasPagamento().size(), 2u);
    EXPECT_EQ(ecf.FormasPagamento()[1].Descricao, QString("Cartão"));

    QString nome = "Vale-refeição da firma";
    // Names are cut to 15 characters in the printer's code page. The first goes to position 2, the
    // first free one. The 21 asked for in the second lies beyond the last position, so that form
    // goes to the next free one, 4.
    EXPECT_EQ(Enviados([&] {
                  Driver().ProgramaFormaPagamento(nome, true);
                  Driver().ProgramaFormaPagamento(nome, false, "21");
              }),
              (Comandos{"050C|0001|2|Vale-refei\x87\xC6o d", "050C|0000|4|Vale-refei\x87\xC6o d"}));
    // Fills the positions that are left, after which one more form has nowhere to go.
    while (ecf.FormasPagamento().size() < 20)
        Driver().ProgramaFormaPagamento(nome);
    EXPECT_THAT(MensagemLancada([&] { Driver().ProgramaFormaPagamento(nome); }), Contem("Não há espaço"));

    // The refusal of the third form stops the loading with an exception, and the list then holds
    // the two read before it.
    Recusar("050D|0000|3", 0x0302);
    EXPECT_THROW(Driver().CarregaFormasPagamento(), EVEVaECFSemResposta);
    EXPECT_EQ(ecf.FormasPagamento().size(), 2u);
}

TEST_F(LeiturasEpson, LoadsAndProgramsVouchersAndReports)
{
    EXPECT_EQ(Driver().AchaCNFDescricao("suprimento ")->Indice, "2");
    EXPECT_EQ(ecf.TotalNaoFiscal(), 150);

    impressora.tabela["0901|0002"] = {"1"};
    impressora.tabela["0902|0002|1"] = {"GERAL          |4"};
    // The printer's name is padded and in capitals, this one has spaces around it and small
    // letters. Both are the same report and must not be programmed twice.
    QString nome = " Geral ";
    EXPECT_THAT(MensagemLancada([&] { Driver().ProgramaRelatorioGerencial(nome); }), Contem("(Geral) já existe."));
    nome = "DAV";
    EXPECT_THAT(Enviados([&] { Driver().ProgramaRelatorioGerencial(nome); }),
                testing::Contains("0570|0000|DAV            "));
}

TEST_F(LeiturasEpson, AReadingIsWholeOrRaises)
{
    // The S or N after the first field tells whether another block follows, and extension 0003
    // fetches it.
    impressora.tabela["0802|0001"] = {"2|S|a|b"};
    impressora.tabela["0802|0003"] = {"1|N|c"};
    EXPECT_EQ(Driver().LeituraXSerial(), (QStringList{"a", "b", "c"}));
    // The same request ends differently by its code: 080A closes the reading and keeps the lines
    // so far, while 0302 raises, since part of a report must not pass for the whole.
    Recusar("0802|0003", 0x080A);
    EXPECT_EQ(Driver().LeituraXSerial(), (QStringList{"a", "b"}));
    Recusar("0802|0003", 0x0302);
    EXPECT_THROW(Driver().LeituraXSerial(), EVEVaECFSemResposta);

    const ecf::Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
    // Here the S or N comes last, and an empty field is an empty line of the report that has to be
    // kept.
    impressora.tabela["0910|000B|||01032024|31032024"] = {"MEM\xE0RIA||S"};
    impressora.tabela["0910|000F|||01032024|31032024"] = {"fim|N"};
    EXPECT_EQ(Driver().LeituraMemoriaFiscalSerial(marco, true), (QStringList{"MEMÓRIA", "", "fim"}));
    // The first block arrives and the second meets silence, so the first one must not be returned
    // alone.
    impressora.falhas = {Falha::Nenhuma, Falha::Surda};
    EXPECT_THROW(Driver().LeituraMemoriaFiscalSerial(marco, true), EVEVaECFSemResposta);
    // A range by number leaves the two date fields empty.
    EXPECT_EQ(Enviados([&] { ecf.LeituraMemoriaFiscal(Faixa{5, 12}); }), Comandos{"0910|0000|5|12||"});
}

} // namespace
} // namespace velvora::test
