// Registers, state, totals, tables and the last Z, read from the printer model and set beside the Epson driver's.
#include "support/bematech/bancada_bematech.h"
#include "support/epson/bancada_epson.h"

namespace velvora::test {
namespace {

using namespace ecf;

/// Packed digits from a text of digits, which a test writes at the positions that the printer uses.
struct Digitos {
    explicit Digitos(int bytes) : texto(bytes * 2, '0') {}
    // Positions count from 1, so Em(1, ...) writes the first digit. As many digits are replaced as
    // are given, so the length stays the same while they fit. The object is returned so that calls
    // can be chained.
    Digitos& Em(int posicao, const QByteArray& digitos)
    {
        texto.replace(posicao - 1, digitos.size(), digitos);
        return *this;
    }
    Digitos& Valor(int posicao, qint64 centavos, int largura = 14)
    {
        // A number with more digits than largura is not cut and would run over the field after it;
        // hence the 18 given for grand totals.
        return Em(posicao, QByteArray::number(centavos).rightJustified(largura, '0'));
    }
    QByteArray Bytes() const { return QByteArray::fromHex(texto); }
    QByteArray texto;
};

class LeiturasBematech : public BancadaBematech {
protected:
    // Each test starts with an active driver. What it writes to the printer's tables afterwards is
    // seen when the driver next asks for it.
    LeiturasBematech() { ecf.Ativar(); }

    void Registro(int numero, const QByteArray& bytes) { impressora.registros[numero] = bytes; }
    void Comando(const QByteArray& comando, const QByteArray& dados) { impressora.tabela[comando] = {dados}; }

    /// The lists that the last Z reads: 18% at the first position, one voucher and one report, nothing in them yet.
    void ListasDaZ()
    {
        // Each voucher takes 12 packed bytes and a name of 19, so 1550 bytes hold 50 of them. The
        // blanks that fill the rest are entries without a name.
        Registro(33,
                 (ImpressoraBematech::Bcd(0, 12) + QByteArray("RECEBIMENTO").leftJustified(19)).leftJustified(1550));
        // A report takes 2 bytes of counter and a name of 17; 570 bytes hold 30.
        Registro(51, (ImpressoraBematech::Bcd(0, 2) + QByteArray("GERAL").leftJustified(17)).leftJustified(570));
        Registro(47, Digitos(60).Bytes());
        Comando("W", Digitos(436).Bytes());
        Registro(29, QByteArray(2, '\0'));
        Comando("\x1A", QByteArray(1, 0) + Digitos(32).Em(1, "1800").Bytes());
    }
};

TEST_F(LeiturasBematech, ARegisterIsReadWithItsNumberAndItsSize)
{
    impressora.Recolher();
    EXPECT_EQ(ecf.ECF().RetornaInfoECF("41"), "010200");
    EXPECT_EQ(ecf.ECF().RetornaInfoECF("abc"), "OLD0123456789  "); // register 0, of 15 bytes
    // The register number is sent as one raw byte: 41 is the character ")". A text that is no
    // number asks for register 0, and its zero byte needs the explicit length of 2, since a plain
    // literal would end there.
    EXPECT_EQ(impressora.Recolher(), (QByteArrayList{"#)", QByteArray("#\0", 2)}));
    // Halves above 9 are not digits: as the upper half of a byte, A is spelled out as 10, and as
    // the lower half it becomes ":", the character after 9. Three bytes thus give seven characters
    // and not six.
    EXPECT_EQ(BcdBematech(QByteArray::fromHex("A55A12")), "1055:12");
}

TEST_F(LeiturasBematech, TheStateComesFromTheFlagsAndTheDates)
{
    struct Caso {
        quint8 flags, documento;
        QByteArray movimento;
        TVEVaECFEstado estado;
    };
    // The printer's clock stands at 15 March 2024. An open coupon is in sale with 0x01 and in
    // payment with 0x03, and the document byte tells a voucher from a report. With no flag set the
    // date decides: the day before requires a Z, while zeros mean that no day was begun.
    const Caso casos[] = {
        {0x03, 0, "150324", estPagamento},    {0x01, 0, "150324", estVenda},     {0x00, 0x01, "150324", estNaoFiscal},
        {0x00, 0x04, "150324", estRelatorio}, {0x08, 0, "150324", estBloqueada}, {0x00, 0, "150324", estLivre},
        {0x00, 0, "140324", estRequerZ},      {0x00, 0, "000000", estLivre},
    };
    for (const Caso& caso : casos) {
        Registro(17, QByteArray(1, char(caso.flags)));
        Registro(65, QByteArray(1, char(caso.documento)));
        Registro(27, QByteArray::fromHex(caso.movimento));
        EXPECT_EQ(ecf.Estado(), caso.estado) << int(caso.flags) << " " << caso.movimento.constData();
    }
    // The last row left zeros in register 27, which must give an invalid date and not some day of
    // the year 0.
    EXPECT_FALSE(ecf.ECF().DataMovimento().isValid());
    Registro(27, QByteArray::fromHex("150324"));
    EXPECT_EQ(ecf.ECF().DataMovimento().date(), QDate(2024, 3, 15));
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    EXPECT_EQ(ecf.ECF().DataHoraUltimaReducaoZ(), QDateTime(QDate(2024, 3, 14), QTime(22, 0)));
}

TEST_F(LeiturasBematech, CountersAndTotalsAreExactEvenAboveTwentyOneMillion)
{
    // In cents this is 2150012345678, far past what 32 bits can hold, so the text is compared to
    // the last cent.
    Registro(3, ImpressoraBematech::Bcd(2150012345678, 9));
    // The opening grand total is at 3 and the last COO of the day before at 569. Gross sales are
    // the difference, 2150012345678 - 2150000000000 = 12345678 cents, and the first COO is 122 + 1
    // = 123.
    Comando(">7", Digitos(308).Valor(3, 2150000000000, 18).Em(569, "000122").Bytes());
    EXPECT_EQ(ecf.GrandeTotal().Texto(), "21500123456,78");
    EXPECT_EQ(ecf.VendaBruta(), Currency::DeCentavos(12345678));
    EXPECT_EQ(ecf.NumCOOInicial(), "123");

    Registro(72, ImpressoraBematech::Bcd(123, 6));
    impressora.COO = 124;
    // The first COO was already asked for above, so the driver is activated anew before it is read
    // with the changed register and counter.
    ecf.Desativar();
    ecf.Ativar();
    EXPECT_EQ(ecf.NumCOOInicial(), "000124");

    EXPECT_EQ(ecf.NumECF(), "0007");
    EXPECT_EQ(ecf.NumCCDC(), "0000");
    Registro(4, ImpressoraBematech::Bcd(150, 7));
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(1.5));

    // The partial totalizers are asked once, until the totals move.
    Comando("W", Digitos(436).Valor(225, 700).Valor(841, 300).Bytes());
    impressora.Recolher();
    EXPECT_EQ(ecf.TotalIsencao(), 7);
    EXPECT_EQ(ecf.TotalCancelamentosOPNF(), 3);
    EXPECT_EQ(impressora.Recolher(), QByteArrayList{"W"});
}

TEST_F(LeiturasBematech, RatesPaymentFormsAndVouchersComeFromTheirRegisters)
{
    // The sixteen bits stand for the sixteen rates, the highest for the first. 4000 sets the
    // second bit, so rate 02 is ISSQN.
    Registro(29, QByteArray::fromHex("4000"));
    // Halves above 9 would spell out more than sixteen positions.
    Comando("\x1A", QByteArray(1, 0) + Digitos(28).Bytes() + QByteArray(4, '\xA1'));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { ecf.CarregaAliquotas(); }),
              "Resposta do ECF inválida: a impressora Bematech deu alíquotas que não estão em BCD");

    // Read in groups of four: 1800, 1200, 0000 and 0500, the last completed by a zero already
    // there. The empty third rate is kept because another follows it, so the fourth keeps its
    // index; the empty ones after that are left out.
    Comando("\x1A", QByteArray(1, 0) + Digitos(32).Em(1, "180012000000050").Bytes());
    ecf.CarregaAliquotas();
    const TVEVaECFAliquotas& aliquotas = ecf.ECF().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 4u);
    EXPECT_EQ(aliquotas[0].Indice, "01");
    EXPECT_EQ(aliquotas[0].Aliquota, 18);
    EXPECT_EQ(aliquotas[1].Tipo, Tributo::ISSQN);
    EXPECT_EQ(aliquotas[2].Aliquota, 0);
    EXPECT_EQ(aliquotas[3].Aliquota, 5);

    // The argument is also the result: the code, in either case, is replaced by the index that
    // goes to the printer. IS is turned round to SI, and F is doubled.
    QString codigo = "t1";
    EXPECT_EQ(ecf.ECF().AchaICMSAliquota(codigo), &aliquotas[0]);
    EXPECT_EQ(codigo, "01");
    for (const auto& [pedido, enviado] : {std::pair{"IS", "SI"}, {"F", "FF"}, {"NN", "NN"}}) {
        codigo = pedido;
        ecf.ECF().AchaICMSAliquota(codigo);
        EXPECT_EQ(codigo, enviado);
    }

    // Twenty names of 16 bytes fill the first 320 bytes, the totals of 7 bytes each start there,
    // and one flag for each form stands from 600 on.
    QByteArray formas(620, ' ');
    formas.replace(0, 8, "DINHEIRO").replace(16, 6, "CARTAO");
    formas[600] = 'U';
    formas[601] = 'U';
    formas.replace(7 + 313, 7, ImpressoraBematech::Bcd(2500, 7));
    Registro(49, formas);
    ecf.CarregaFormasPagamento();
    const TVEVaECFFormasPagamento& lidas = ecf.ECF().FormasPagamento();
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_FALSE(lidas[0].PermiteVinculado); // never the first
    EXPECT_TRUE(lidas[1].PermiteVinculado);
    EXPECT_EQ(lidas[0].Total, 25);

    // The total in this register has four decimal places, so 1230000 is 123.00 and not 12300.00.
    // Before it come the two bytes of the counter.
    QByteArray comprovantes = ImpressoraBematech::Bcd(4, 2) + ImpressoraBematech::Bcd(1230000, 10) +
                              QByteArray("RECEBIMENTO").leftJustified(19);
    Registro(33, comprovantes.leftJustified(1550, ' '));
    // The counters of withdrawal and supply follow those of 28 vouchers with four digits each: 28
    // x 4 + 1 = 113. Their totals come from another command, and the two stand ahead of the
    // vouchers in the list.
    Registro(47, Digitos(60).Em(113, "00020003").Bytes());
    Comando("W", Digitos(436).Valor(785, 5000).Valor(799, 10000).Bytes());
    ecf.CarregaComprovantesNaoFiscais();
    const TVEVaECFComprovantesNaoFiscais& tipos = ecf.ECF().ComprovantesNaoFiscais();
    ASSERT_EQ(tipos.size(), 3u);
    EXPECT_EQ(tipos[0].Indice, "SA");
    EXPECT_EQ(tipos[0].Total, 50);
    EXPECT_EQ(tipos[0].Contador, 2);
    EXPECT_EQ(tipos[1].Total, 100);
    EXPECT_EQ(tipos[2].Indice, "01");
    EXPECT_EQ(tipos[2].Total, 123);
    EXPECT_EQ(tipos[2].Contador, 4);
}

TEST_F(LeiturasBematech, ReportsAreProgrammedOnlyWithADetailMemory)
{
    QByteArray registro = ImpressoraBematech::Bcd(5, 2) + QByteArray("GERAL").leftJustified(17);
    Registro(51, registro.leftJustified(570, ' '));
    // The name is compared without regard to case, so "geral" meets the GERAL already in the
    // register.
    QString descricao = "geral";
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaRelatorioGerencial(descricao, {}); }),
              "Relatório Gerencial (geral) já existe.");
    descricao = "TEF";
    impressora.Recolher();
    ecf.ECF().ProgramaRelatorioGerencial(descricao, {});
    // Index 01 is taken, so the new report gets 02. Its name is padded to 17, the width that the
    // register has for it.
    EXPECT_EQ(impressora.Recolher().value(1), "R02" + QByteArray("TEF").leftJustified(17));
}

TEST_F(LeiturasBematech, TheLastZCountsItsBlocksFromTheIndices)
{
    // The Z reply holds figures without names, so the lists that name them must be in place before
    // it is read.
    ListasDaZ();
    Digitos z(621);
    // After the grand total, 18 digits from 301 on, come sixteen rate totals of 14 digits from 319
    // on. Only the first has a rate in the list, so one entry is expected.
    z.Em(3, "0003").Em(7, "0012").Em(11, "000456").Valor(301, 2150012345678, 18).Valor(319, 9900);
    z.Valor(627, 150).Valor(683, 200).Em(1237, "150324");
    // These two follow the blocks of 28 vouchers: 711 + 28 x 14 = 1103 for the totals and 49 + 28
    // x 4 = 161 for the counters. The report counters begin right after, at 169.
    z.Valor(1103, 5000).Valor(1117, 10000).Em(161, "00010002"); // withdrawal, supply
    // Here the voucher's total is in cents, 12300 for 123.00, unlike the four decimals of register
    // 33.
    z.Valor(711, 12300).Em(49, "0007");                         // voucher 01
    z.Em(169, "0009");                                          // report 01
    Comando("X", z.Bytes());

    ecf.ECF().DadosUltimaReducaoZ();
    const TVEVaECFDadosRZ& lida = ecf.ECF().DadosReducaoZClass;
    EXPECT_EQ(lida.CRO, 3);
    EXPECT_EQ(lida.CRZ, 12);
    EXPECT_EQ(lida.COO, 456);
    EXPECT_EQ(lida.ValorGrandeTotal->Texto(), "21500123456,78");
    EXPECT_EQ(lida.DescontoICMS, Currency(1.5));
    EXPECT_EQ(lida.CancelamentoICMS, 2);
    EXPECT_EQ(lida.DataDoMovimento, QDate(2024, 3, 15));
    ASSERT_EQ(lida.TodasAliquotas.size(), 1u);
    EXPECT_EQ(lida.TodasAliquotas[0].Total, 99);

    ASSERT_EQ(lida.TotalizadoresNaoFiscais.size(), 3u);
    EXPECT_EQ(lida.TotalizadoresNaoFiscais[0].Total, 50);
    EXPECT_EQ(lida.TotalizadoresNaoFiscais[0].Contador, 1);
    EXPECT_EQ(lida.TotalizadoresNaoFiscais[1].Total, 100);
    EXPECT_EQ(lida.TotalizadoresNaoFiscais[2].Total, 123);
    EXPECT_EQ(lida.TotalizadoresNaoFiscais[2].Contador, 7);
    ASSERT_EQ(lida.RelatorioGerencial.size(), 1u);
    EXPECT_EQ(lida.RelatorioGerencial[0].Contador, 9);
}

/// The same day as the Epson printer tells it: CRZ 7, COO 250, CRO 2, a grand total above 21.5 million, 20.00 at 18%,
/// and a different figure in every other total, so that no two positions can be taken for each other.
TEST_F(LeiturasBematech, TheLastZGivesTheSameValuesAsEpsons)
{
    ListasDaZ();
    // The moment of the last Z, 23:59:00 on 15 March 2024, agrees with the date and time in the
    // Epson reply below.
    Registro(26, QByteArray::fromHex("150324235900"));
    Digitos z(621);
    z.Em(3, "0002").Em(7, "0007").Em(11, "000250").Valor(301, 2150002000, 18).Valor(319, 2000);
    // Twelve totals of 14 digits fill the positions from 543 to 710, right up to the vouchers at
    // 711. The Epson printer gives the same figures in an order of its own.
    z.Valor(543, 300).Valor(557, 100).Valor(571, 250).Valor(585, 80).Valor(599, 40).Valor(613, 120);
    z.Valor(627, 200).Valor(641, 10).Valor(655, 50).Valor(669, 20).Valor(683, 450).Valor(697, 30);
    z.Valor(1131, 60).Valor(1145, 70).Valor(1159, 90).Em(1237, "150324");
    Comando("X", z.Bytes());
    const QString deBematech = ecf.DadosUltimaReducaoZ();

    ImpressoraEpson epson;
    epson.tabela["0907"] = {"250|7|2"};
    epson.tabela["0542"] = {"T01|1800|0"};
    epson.tabela["090D"] = {
        "7|250|2|3580|250|300|100|120|80|40|450|30|90|200|10|60|50|20|70|0|0|0|15032024|235900|2150002000|1800|2000"};
    const QString deEpson = UltimaReducaoZDaEpson(epson);

    // The two texts are compared by key, so at least 27 values must agree although each driver
    // reached them by another layout.
    EXPECT_GE(ChavesIguaisAsDaEpson(deBematech, deEpson), 27);
    EXPECT_THAT(deBematech, Contem("GrandeTotal = 21500020,00"));
    // The rate's index, kind and percentage form the key. Its value comes from the 2000 cents at
    // position 319, which the Epson reply has in its last field.
    EXPECT_THAT(deBematech, Contem("01T1800 = 20,00"));
}

} // namespace
} // namespace velvora::test
