// The figures of a day, as the Sweda driver reads them from its printer just before the Z, and as the Epson driver
// reads the same day from its printer's last Z.
#include "support/epson/impressora_epson.h"
#include "support/sweda/bancada_sweda.h"

namespace velvora::test {
namespace {

using namespace ecf;

/// The figures of a reading's totals, by key.
std::map<QString, QString> Totais(const QString& texto)
{
    // A header line turns the collecting on for the three sections of totals and off for any other
    // section. The key is what stands before the first " = " and the value is the rest of the
    // line; a key met twice keeps its later value.
    std::map<QString, QString> totais;
    bool nosTotais = false;
    for (const QString& linha : texto.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts)) {
        if (linha.startsWith('['))
            nosTotais = linha == "[Totalizadores]" || linha == "[OutrasICMS]" || linha == "[Aliquotas]";
        else if (nosTotais && linha.contains('='))
            totais[linha.section(" = ", 0, 0)] = linha.section(" = ", 1);
    }
    return totais;
}

QByteArray Centavos(const std::optional<Currency>& valor)
{
    // An absent figure is written as 0, so its field keeps its place in the joined reply.
    return QByteArray::number(valor.value_or(0).Centavos());
}

using DiaDaSwedaEZDaEpson = BancadaSweda;

TEST_F(DiaDaSwedaEZDaEpson, TheSameDayGivesTheSameFiguresAsEpsons)
{
    ecf.Ativar();
    ecf.AbreCupom();
    // Two loaves at 5.00 less 10% give 9.00 and the milk 4.50; with the coffee cancelled below,
    // the sale comes to 13.50.
    ecf.VendeItem({"1", "Pao", "18", 2, 5, "UN", {10}});
    ecf.VendeItem({"2", "Leite", "FF", 1, Currency(4.5).ToDouble(), "UN"});
    ecf.VendeItem({"3", "Cafe", "7", 1, 12, "UN"});
    ecf.CancelaItemVendido(3);
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", 20);
    ecf.FechaCupom();
    // The printer tells no figures of its last Z: those of the open day are read before it.
    const QString sweda = ecf.DadosReducaoZ();
    // A copy, taken while the day is still open, because the reduction that follows closes the day
    // these figures belong to.
    const TVEVaECFDadosRZ z = ecf.ECF().DadosReducaoZClass;
    ecf.ReducaoZ();
    // In cents this is above 2,147,483,647, so a total held in a signed 32-bit integer anywhere on
    // the way would not pass.
    ASSERT_GT(z.ValorGrandeTotal->Centavos(), 2'150'000'000ULL);

    // The Epson printer closes the same day, and tells it in its own fields.
    ImpressoraEpson epson;
    const auto total = [&](int i) { return Centavos(z.TodasAliquotas.at(i).Total); };
    // The reply is read by position, so the fields must stay in this order; the two literal zeros
    // hold places that take no figure from the Sweda reading.
    QByteArrayList campos{QByteArray::number(*z.CRZ),
                          QByteArray::number(*z.COO),
                          QByteArray::number(*z.CRO),
                          Centavos(z.ValorVendaBruta),
                          Centavos(z.SubstituicaoTributariaICMS),
                          Centavos(z.IsentoICMS),
                          Centavos(z.NaoTributadoICMS),
                          Centavos(z.SubstituicaoTributariaISSQN),
                          Centavos(z.IsentoISSQN),
                          Centavos(z.NaoTributadoISSQN),
                          Centavos(z.CancelamentoICMS),
                          Centavos(z.CancelamentoISSQN),
                          Centavos(z.CancelamentoOPNF),
                          Centavos(z.DescontoICMS),
                          Centavos(z.DescontoISSQN),
                          Centavos(z.DescontoOPNF),
                          Centavos(z.AcrescimoICMS),
                          Centavos(z.AcrescimoISSQN),
                          Centavos(z.AcrescimoOPNF),
                          "0",
                          "0",
                          Centavos(z.TotalOperacaoNaoFiscal),
                          "15032024",
                          "103000",
                          QByteArray::number(z.ValorGrandeTotal->Centavos())};
    // Both replies repeat the common fields and differ in the rates after them: 18% and 7% here,
    // 5% in the next, paired with the first three rates of the Sweda reading.
    epson.tabela["090D|0000|1"] = {campos.join('|') + "|1800|" + total(0) + "|700|" + total(1)};
    epson.tabela["090D|0001|1"] = {campos.join('|') + "|500|" + total(2)};

    // The model and the line are declared before the component, so they outlive it when the test
    // ends.
    PortaRoteirizada linha{relogio};
    TVEVaECF outro{relogio, prompts};
    outro.SetModelo(ecfEpson);
    // With no retries, silence on the line ends in an exception instead of a question to the
    // operator.
    outro.Ajustes().Retentar = false;
    linha.Ligar(outro.Device());
    linha.aparelho = [&](const QByteArray& bytes) { return epson.Receber(bytes); };
    outro.Ativar();
    const std::map<QString, QString> deEpson = Totais(outro.DadosUltimaReducaoZ());

    const std::map<QString, QString> deSweda = Totais(sweda);
    int comuns = 0;
    for (const auto& [chave, valor] : deSweda) {
        // A key that one driver alone tells is passed over; the floor of 15 below keeps the test
        // from passing with little in common.
        if (const auto outra = deEpson.find(chave); outra != deEpson.end()) {
            EXPECT_EQ(valor, outra->second) << chave.toStdString();
            ++comuns;
        }
    }
    EXPECT_GE(comuns, 15);
    // Checked before the lookups, since at() throws on a missing key.
    ASSERT_TRUE(deSweda.contains("GrandeTotal") && deEpson.contains("GrandeTotal"));
    EXPECT_EQ(deSweda.at("GrandeTotal"), deEpson.at("GrandeTotal"));
    EXPECT_EQ(deSweda.at("01T1800"), deEpson.at("01T1800"));
}

} // namespace
} // namespace velvora::test
