// Counters, totals, identity, dates, the tables and the last Z, read from the printer's named registers.
#include "support/fiscnet/bancada_fiscnet.h"

namespace velvora::test {
namespace {

using namespace ecf;

class LeiturasFiscNET : public BancadaFiscNET {
protected:
    LeiturasFiscNET() { ecf.Ativar(); }
};

TEST_F(LeiturasFiscNET, PadsTheCountersAndReadsTheIdentityOnce)
{
    // Each number is padded with zeros to its own width: six digits for the coupon and the
    // reduction, five for the printer, three for the store.
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(ecf.NumCRZ(), "000040");
    EXPECT_EQ(ecf.NumECF(), "00007");
    EXPECT_EQ(ecf.NumLoja(), "001");
    EXPECT_EQ(ecf.LerDado(Dado::UsuarioAtual), "002");
    EXPECT_EQ(ecf.NumSerie(), "EL0123456789");
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    impressora.CRZ = 1'234'567;
    EXPECT_EQ(ecf.NumCRZ(), "123456"); // the first digits of a number too wide
    impressora.Recolher();
    // The version was read during activation and the printer's number a few lines above; both now
    // come from memory. The counter CRZ is different: its new value showed at once, so it is read
    // each time.
    EXPECT_EQ(ecf.NumVersao(), "01.02.03");
    EXPECT_EQ(ecf.NumECF(), "00007");
    EXPECT_TRUE(impressora.Recolher().isEmpty());
}

TEST_F(LeiturasFiscNET, ReadsMoneyWithAllTheDigitsOfTheGrandTotal)
{
    // Nineteen digits are more than a double can hold exactly, so an amount passed through
    // floating point on its way would fail here.
    impressora.grandeTotal = 1'234'567'890'123'456'789LL;
    EXPECT_EQ(ecf.GrandeTotal().Centavos(), 1'234'567'890'123'456'789ULL);
    impressora.vendaBruta = 123'456;
    EXPECT_EQ(ecf.VendaBruta(), Currency(1234.56));
    // An amount that can't be read becomes zero and doesn't throw, so a zero total doesn't prove
    // that the printer answered with one.
    impressora.tabela["LeMoeda|NomeDadoMonetario=TotalDiaTroco"] = {{"ValorMoeda=\"x\""}};
    EXPECT_EQ(ecf.TotalTroco(), Currency());
}

TEST_F(LeiturasFiscNET, ReadsTheDatesAndGivesWayOnTheOldFirmware)
{
    EXPECT_EQ(ecf.DataHora(), impressora.agora);
    // The day's movement date is used only when something was sold. With gross sales of 0, as
    // further down, the printer's current date is given instead, even though the movement says 14
    // March.
    impressora.vendaBruta = 1;
    EXPECT_EQ(ecf.DataMovimento().date(), impressora.movimento);
    // The day's opening is read from the indicator's text, which is all that some firmware fills.
    impressora.indicadorSoEmTexto = true;
    impressora.movimento = {2024, 3, 14};
    EXPECT_EQ(ecf.DataMovimento().date(), impressora.movimento);
    impressora.vendaBruta = 0;
    EXPECT_EQ(ecf.DataMovimento().date(), impressora.agora.date());
    impressora.indicadorSoEmTexto = false;

    Recusar("LeHora", 8002, "ErroProtNomeRegistrador");
    EXPECT_THROW(ecf.DataHora(), EVEVaECFSemResposta);

    // The version is read at activation, so the driver must be activated again to see the old
    // firmware. With it, the refused time is replaced by that of the computer's clock beside the
    // printer's date; with the newer version the same refusal throws.
    impressora.textos["VersaoSW"] = "01.00.01";
    ecf.Desativar();
    ecf.Ativar();
    Recusar("LeHora", 8002, "ErroProtNomeRegistrador");
    EXPECT_EQ(ecf.DataHora(), QDateTime(impressora.agora.date(), relogio.Agora().time()));
    // Here a sensor that the old firmware doesn't know counts as paper enough.
    Recusar("LeIndicador|NomeIndicador=SensorPoucoPapel", 8002, "ErroProtNomeRegistrador");
    EXPECT_FALSE(Driver().PoucoPapel());

    impressora.horaDaUltimaReducao = {QDate(2024, 3, 14), QTime(22, 1, 2)};
    EXPECT_EQ(ecf.DataHoraUltimaReducaoZ(), impressora.horaDaUltimaReducao);
    // The index 40 is the number of the last reduction. When the printer has no time under it, the
    // date is still given, at midnight.
    Recusar("LeHora|NomeHora=HoraReducao[40]", 11000, "ErroProtIndice");
    EXPECT_EQ(ecf.DataHoraUltimaReducaoZ(), QDate(2024, 3, 14).startOfDay());
}

TEST_F(LeiturasFiscNET, TellsTheLastDocumentAndTheCapabilities)
{
    // The numbers 0 and 18 have no kind of document here and give docNenhum, not an exception.
    const std::pair<int, TVEVaECFTipoDocumento> documentos[] = {
        {13, docCCD}, {0, docNenhum}, {2, docRZ}, {9, docCNFCancelamento}, {17, docEstornoCCD}, {18, docNenhum}};
    for (const auto& [numero, documento] : documentos) {
        impressora.tabela["LeInteiro|NomeInteiro=TipoUltimoDocEmitido"] = {
            {"ValorInteiro=" + QByteArray::number(numero)}};
        EXPECT_EQ(ecf.TipoUltimoDocumento(), documento) << numero;
    }

    EXPECT_TRUE(Driver().Arredonda());
    impressora.arredondamento = 1;
    EXPECT_TRUE(Driver().Arredonda()); // read once
    // Activating again drops the remembered answer, so the register is asked anew. Its refusal
    // with 8002 is taken as no rounding.
    ecf.Desativar();
    ecf.Ativar();
    Recusar("LeInteiro|NomeInteiro=Arredondamento", 8002, "ErroProtNomeRegistrador");
    EXPECT_FALSE(Driver().Arredonda());

    EXPECT_FALSE(Driver().ParamDescontoISSQN());
    impressora.tabela["LeInteiro|NomeInteiro=PermiteISS"] = {{"ValorInteiro=15"}};
    EXPECT_TRUE(Driver().ParamDescontoISSQN());
    // Error 8002 gave way to a default above, but 8003 is passed on: the driver doesn't hide every
    // failure of a register.
    Recusar("LeInteiro|NomeInteiro=PermiteISS", 8003, "ErroProtOutro");
    EXPECT_THROW(Driver().ParamDescontoISSQN(), EVEVaECFSemResposta);
}

TEST_F(LeiturasFiscNET, LoadsTheTablesCodeByCode)
{
    ecf.CarregaAliquotas();
    ASSERT_EQ(ecf.Aliquotas().size(), 3U);
    // The third entry has code 5, so a position in the list is not the printer's code. Commands
    // must take Indice.
    EXPECT_EQ(ecf.Aliquotas()[2].Indice, "5");
    EXPECT_EQ(ecf.Aliquotas()[2].Tipo, Tributo::ISSQN);
    EXPECT_EQ(ecf.Aliquotas()[0].Aliquota, 18);

    ecf.CarregaFormasPagamento();
    ASSERT_EQ(ecf.FormasPagamento().size(), 2U);
    EXPECT_EQ(ecf.FormasPagamento()[0].Indice, "-2");
    EXPECT_FALSE(ecf.FormasPagamento()[0].PermiteVinculado);
    EXPECT_TRUE(ecf.FormasPagamento()[1].PermiteVinculado);

    // Any other failure leaves the list absent for the next use, and goes on.
    Recusar("LeNaoFiscal|CodNaoFiscal=1", 8003, "ErroProtOutro");
    // The refusal holds for one use. The exception leaves no half-filled list behind, so the next
    // access loads it again and finds both entries.
    EXPECT_THROW(ecf.CarregaComprovantesNaoFiscais(), EVEVaECFSemResposta);
    EXPECT_EQ(ecf.ComprovantesNaoFiscais().size(), 2U);

    ecf.CarregaRelatoriosGerenciais();
    EXPECT_EQ(ecf.RelatoriosGerenciais().size(), 1U);
}

TEST_F(LeiturasFiscNET, FindsWhereTheDayTotalsOfTheFormsBegin)
{
    impressora.meios[-2].total = 1000;
    impressora.meios[0].total = 250;
    ecf.LerTotaisFormaPagamento();
    EXPECT_EQ(ecf.FormasPagamento()[0].Total, 10);
    EXPECT_EQ(ecf.FormasPagamento()[1].Total, Currency(2.5));
    // Cash has a register of its own, while form 0 is found at [01]. The first reading had to look
    // for where the others begin; the second sends just these two commands, so the place found is
    // remembered.
    const Comandos enviados = Enviados([&] { ecf.LerTotaisFormaPagamento(); });
    EXPECT_EQ(enviados, (Comandos{"LeMoeda|NomeDadoMonetario=TotalDiaDinheiro",
                                  "LeMoeda|NomeDadoMonetario=TotalDiaMeioPagamento[01]"}));

    impressora.naoFiscais[1] = {"Suprimento", 5000, 2};
    ecf.LerTotaisComprovanteNaoFiscal();
    EXPECT_EQ(ecf.ComprovantesNaoFiscais()[1].Total, 50);
    EXPECT_EQ(ecf.ComprovantesNaoFiscais()[1].Contador, 2);

    // A printer that refuses every index ends the search at the last one tried.
    impressora.baseDosMeios = 1000;
    // The new activation forgets the place found before, and the search starts again. With every
    // index refused it stops at 98 and passes on the last error, 11017.
    ecf.Desativar();
    ecf.Ativar();
    EXPECT_THAT(MensagemLancada<EVEVaECFSemResposta>([&] { ecf.LerTotaisFormaPagamento(); }), Contem("11017"));
    EXPECT_THAT(impressora.Recolher().join('\n'), Contem("TotalDiaMeioPagamento[98]"));
}

TEST_F(LeiturasFiscNET, ProgramsTheEntriesAndKeepsTheLoadedListsWhole)
{
    ecf.CarregaAliquotas();
    // Without an index the code goes as -1 and the printer picks one. The new rate then stands at
    // the end of the loaded list with the code it got, 2. An index given by the caller, such as 9
    // below, is sent as it is.
    const Comandos enviados = Enviados([&] { Driver().ProgramaAliquota(18, Tributo::ICMS, {}); });
    EXPECT_EQ(enviados, Comandos{"DefineAliquota|AliquotaICMS=t|CodAliquotaProgramavel=-1|DescricaoAliquota=ICMS: "
                                 "18%|PercentualAliquota=18"});
    EXPECT_EQ(ecf.Aliquotas().back().Indice, "2");
    EXPECT_EQ(
        Enviados([&] { Driver().ProgramaAliquota(7.5, Tributo::ISSQN, "9"); }).front(),
        "DefineAliquota|AliquotaICMS=f|CodAliquotaProgramavel=9|DescricaoAliquota=ISS: 7,5%|PercentualAliquota=7,5");

    // The name is cut to 16 characters, "Cartao de credit", while the description keeps the whole
    // text.
    QString forma = "Cartao de credito parcelado";
    EXPECT_EQ(
        Enviados([&] { Driver().ProgramaFormaPagamento(forma, false, {}); }),
        Comandos{
            "DefineMeioPagamento|DescricaoMeioPagamento=Cartao de credito parcelado|NomeMeioPagamento=Cartao de credit|PermiteVinculado=f"});
    QString comprovante = "Troco";
    EXPECT_EQ(Enviados([&] { Driver().ProgramaComprovanteNaoFiscal(comprovante, "-", "3"); }),
              Comandos{"DefineNaoFiscal|CodNaoFiscal=3|DescricaoNaoFiscal=Troco|NomeNaoFiscal=Troco|TipoNaoFiscal=f"});
    QString relatorio = "Caixa";
    Driver().ProgramaRelatorioGerencial(relatorio, {});
    EXPECT_EQ(ecf.RelatoriosGerenciais().back().Indice, "1");
}

TEST_F(LeiturasFiscNET, TurnsTheRateIntoThePrintersCode)
{
    const std::pair<QString, QString> casos[] = {
        {"FS1", "-11"}, {"IS1", "-12"}, {"NS1", "-13"}, {"FF", "-2"}, {"I1", "-3"},
        {"NN", "-4"},   {"T05", "5"},   {"18", "0"},    {"T1", "1"},
    };
    // The pair is copied because AchaICMSAliquota writes the code over its argument, and the table
    // is constant.
    for (auto [aliquota, codigo] : casos) {
        Driver().AchaICMSAliquota(aliquota);
        EXPECT_EQ(aliquota, codigo);
    }
    QString invalida = "TXX";
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { Driver().AchaICMSAliquota(invalida); }),
              "Aliquota inválida: TXX");
}

/// "a b" as the positions of a long text from 1.
QByteArray ComDigitos(qsizetype tamanho, std::initializer_list<std::pair<qsizetype, QByteArray>> campos)
{
    // Everything not named stays the digit 0, and so reads as zero amounts. Positions count from
    // 1, hence the "- 1", and each replacement has the length of what it covers, so the text keeps
    // its size.
    QByteArray texto(tamanho, '0');
    for (const auto& [posicao, digitos] : campos)
        texto.replace(posicao - 1, digitos.size(), digitos);
    return texto;
}

TEST_F(LeiturasFiscNET, ReadsTheLastZInEitherLayout)
{
    // The length selects the layout. In this one the COO is at 451, the date fills 463 to 468, and
    // the gross sales are the 14 digits from 77, in cents: 3650 is 36.50.
    impressora.dadosUltimaReducaoZ = ComDigitos(468, {{451, "001234"}, {463, "140324"}, {77, "00000000003650"}});
    ecf.DadosUltimaReducaoZ();
    TVEVaECFDadosRZ z = ecf.ECF().DadosReducaoZClass;
    EXPECT_EQ(z.COO, 1234);
    EXPECT_EQ(z.DataDoMovimento, QDate(2024, 3, 14));
    EXPECT_EQ(z.ValorVendaBruta, Currency(36.5));
    EXPECT_EQ(z.TotalISSQN, Currency());

    // A long text of 588 characters has the day, and not the increases.
    impressora.dadosUltimaReducaoZ =
        ComDigitos(588, {{583, "150324"}, {569, "000777"}, {113 + 14 * 5, "00000000000500"}});
    // Here the offset counts from 0. The letters make one amount unreadable while the length stays
    // 588, which the choice of layout depends on.
    impressora.dadosUltimaReducaoZ.replace(20, 14, "xxxxxxxxxxxxxx");
    ecf.DadosUltimaReducaoZ();
    z = ecf.ECF().DadosReducaoZClass;
    EXPECT_EQ(z.DataDoMovimento, QDate(2024, 3, 15));
    EXPECT_EQ(z.COO, 777);
    EXPECT_FALSE(z.AcrescimoICMS);
    EXPECT_FALSE(z.CancelamentoICMS); // unreadable, so not reported
    ASSERT_EQ(z.TodasAliquotas.size(), 3U);
    EXPECT_EQ(z.TodasAliquotas[2].Total, 5);
    // The text above sets no number of this kind; 40 is the printer's own counter.
    EXPECT_EQ(z.CRZ, 40);
}

} // namespace
} // namespace velvora::test
