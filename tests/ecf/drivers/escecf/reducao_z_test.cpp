// The last Z: its register, the Epson and Bematech routes, and the same figures as the Epson driver gives them.
#include "support/epson/bancada_epson.h"
#include "support/escecf/bancada_escecf.h"

namespace velvora::test {
namespace {

using namespace ecf;

/// One day's figures: CRZ 7, COO 250, CRO 2, a grand total above 21.5 million, sales of 26.50 less 2.00 of
/// discounts and 4.50 of cancellations, all at 18%.
constexpr const char* grandeTotal = "2150002000";

class ReducaoZEscECF : public BancadaEscECF {
protected:
    // Sets the replies and then activates. It writes the 26|17|7 register itself, so a test that
    // wants another reply there must set it after this call or do without the call.
    void ComMarca(const QByteArray& marca)
    {
        impressora.tabela["26|15|0"].campos.replace("EPSON", marca);
        impressora.CRZ = 7;
        impressora.grandeTotal = QByteArray(grandeTotal).toLongLong();
        // Amounts are in cents: 2650 is the gross sale, 200 the discounts and 450 the
        // cancellations. Groups of three close the reply, giving a name, a rate and a total:
        // T|1800|2000 is 20.00 at 18%.
        impressora.tabela["26|17|7"] = {"7|15032024|15032024235900|2|201|250|0|2650|200|0|450|0|0|0|T|1800|2000|"
                                        "F1|0|1000|F2|0|250|I1|0|300|"};
        Ativar();
    }

    QString Linha(const QString& z, const QString& chave)
    {
        // The separator is part of the match, so TotalSubstituicaoTributaria does not find the
        // longer key ending in ISSQN. A missing key comes back as a text naming it, which makes
        // the failed comparison readable.
        for (const QString& linha : z.split("\r\n"))
            if (linha.startsWith(chave + " = "))
                return linha.mid(chave.size() + 3);
        return "(sem " + chave + ")";
    }
};

TEST_F(ReducaoZEscECF, TheRegisterGivesTheFiguresAndTheRatesTotals)
{
    ComMarca("ELGIN");
    const QString z = ecf.DadosUltimaReducaoZ();
    EXPECT_EQ(Linha(z, "NumCRZ"), "000007");
    EXPECT_EQ(Linha(z, "DataHoraEmissao"), "15/03/24 23:59:00");
    EXPECT_EQ(Linha(z, "VendaBruta"), "26,50");
    EXPECT_EQ(Linha(z, "GrandeTotal"), "21500020,00");
    EXPECT_EQ(Linha(z, "01T1800"), "20,00");
    // F1 and F2 are added together: 10.00 + 2.50.
    EXPECT_EQ(Linha(z, "TotalSubstituicaoTributaria"), "12,50");
    EXPECT_EQ(Linha(z, "TotalIsencao"), "3,00");
}

TEST_F(ReducaoZEscECF, AnEpsonPrinterAddsItsCountersFromItsOwnRegister)
{
    // Fields not listed below stay at zero. From 41 on the register holds a count, that many names
    // and then as many values: 2, F1, I1, 150, 250, and after them 1, FS1, 300.
    QByteArrayList r(49, "0");
    const std::pair<int, const char*> campos[] = {{11, "5"},   {14, "6"},         {15, "7"}, {16, "8"},   {17, "9"},
                                                  {19, "10"},  {22, grandeTotal}, {41, "2"}, {42, "F1"},  {43, "I1"},
                                                  {44, "150"}, {45, "250"},       {46, "1"}, {47, "FS1"}, {48, "300"}};
    for (const auto& [indice, valor] : campos)
        r[indice] = valor;
    impressora.tabela["26|99|30&7"] = {r.join('|') + '|'};
    ComMarca("EPSON");
    const QString z = ecf.DadosUltimaReducaoZ();
    EXPECT_EQ(Linha(z, "NumGNF"), "000005");
    EXPECT_EQ(Linha(z, "NumCFC"), "000010");
    EXPECT_EQ(Linha(z, "GrandeTotal"), "21500020,00");
    // Both registers contribute: 12.50 from the common one and 1.50 from this one. The exemption
    // likewise is 3.00 + 2.50 = 5.50.
    EXPECT_EQ(Linha(z, "TotalSubstituicaoTributaria"), "14,00");
    EXPECT_EQ(Linha(z, "TotalIsencao"), "5,50");
    EXPECT_EQ(Linha(z, "TotalSubstituicaoTributariaISSQN"), "3,00");
}

TEST_F(ReducaoZEscECF, ABematechPrinterBehindItsRegisterReadsTheFiscalMemory)
{
    // The register answers with reduction 6 while the printer's counter stands at 7, which sends
    // the driver to the fiscal memory. ComMarca is not used here because it would overwrite this
    // reply.
    impressora.tabela["26|17|7"] = {"6|"};
    const QByteArray tracos(40, '-');
    // This is the report as printed, so its figures carry dots and commas. A line with two totals
    // has the second one starting at column 24.
    const QByteArrayList linhas = {"LEITURA DA MEMORIA FISCAL",
                                   tracos,
                                   "CRZ  CRO  COO",
                                   "0007       002  000000250  15/03/2024",
                                   "VENDA BRUTA",
                                   "000010 26.500,00",
                                   QByteArray("DT=        2,00").leftJustified(24) + "CT=         4,50",
                                   QByteArray("T18,00%=  20,00").leftJustified(24) + "F1=         1,00",
                                   tracos};
    impressora.CRZ = 7;
    impressora.grandeTotal = QByteArray(grandeTotal).toLongLong();
    impressora.tabela["26|15|0"].campos.replace("EPSON", "BEMATECH");
    Ativar();
    // The default locale belongs to the whole process. It is Brazilian while the driver reads
    // figures such as 26.500,00, and goes back to C before the checks and the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The reading covers reductions 7 to 7, the single one wanted.
    impressora.Responder("22|1|1|2|7|7", {linhas.join("\n") + "|"});
    const QString z = ecf.DadosUltimaReducaoZ();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Linha(z, "NumCRZ"), "000007");
    EXPECT_EQ(Linha(z, "NumCOO"), "000250");
    EXPECT_EQ(Linha(z, "DataMovimento"), "15/03/24");
    EXPECT_EQ(Linha(z, "VendaBruta"), "26500,00");
    EXPECT_EQ(Linha(z, "TotalDescontos"), "2,00");
    EXPECT_EQ(Linha(z, "01T1800"), "20,00");
    // The report has no line for the grand total, so this value comes from the printer's own
    // counter.
    EXPECT_EQ(Linha(z, "GrandeTotal"), "21500020,00");
}

TEST_F(ReducaoZEscECF, ARefusalInTheRegisterIsRaisedWhole)
{
    ComMarca("ELGIN");
    // Set after ComMarca, which had just written figures into the same register.
    impressora.tabela["26|17|7"] = {"erro: reducao inexistente|"};
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.DadosUltimaReducaoZ(); }), "erro: reducao inexistente");
    // The register still holds the refusal, yet the message is now another one: the current CRZ is
    // read first, and an x in place of its number stops the driver there.
    impressora.Responder("26|1|4", {"4|x|"});
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.DadosUltimaReducaoZ(); }), "Erro ao obter CRZ atual");
}

/// Both drivers read the same day from their own printers' replies.
TEST(ReducaoZDosDoisProtocolos, TheSameFiguresGiveTheSameValues)
{
    // The lambda takes either kind of printer through auto. Clock, port and component are made
    // anew on each run, and the text returned is the one thing that outlives them.
    const auto rodar = [](TVEVaECFModelo modelo, auto& impressora) {
        RelogioFixo relogio;
        PromptsRoteirizados prompts;
        PortaRoteirizada porta{relogio};
        QTemporaryDir pasta;
        TVEVaECF ecf{relogio, prompts};
        ecf.SetModelo(modelo);
        ecf.Ajustes().Retentar = false;
        // The cast is valid for this model alone, hence the test of it first.
        if (modelo == ecfEscECF)
            static_cast<TVEVaECFEscECF&>(ecf.ECF()).NomeArqMemoria = pasta.filePath("memoria.txt");
        porta.Ligar(ecf.Device());
        porta.aparelho = [&](const QByteArray& bytes) { return impressora.Receber(bytes); };
        ecf.Ativar();
        return ecf.DadosUltimaReducaoZ();
    };

    ImpressoraEscECF escECF("ELGIN");
    escECF.CRZ = 7;
    escECF.grandeTotal = QByteArray(grandeTotal).toLongLong();
    escECF.tabela["26|5"] = {"01|T|1800|0|"};
    escECF.tabela["26|17|7"] = {"7|15032024|15032024235900|2|201|250|0|2650|200|0|450|0|0|0|T|1800|2000|"};

    ImpressoraEpson epson;
    epson.tabela["0907"] = {"250|7|2"};
    epson.tabela["0542"] = {"T01|1800|0"};
    // The Epson reply holds the same amounts in other positions, and its rate and total come last
    // as 1800|2000.
    epson.tabela["090D"] = {"7|250|2|2650|0|0|0|0|0|0|450|0|0|200|0|0|0|0|0|0|0|0|15032024|235900|" +
                            QByteArray(grandeTotal) + "|1800|2000"};

    const QString deUm = rodar(ecfEscECF, escECF), deOutro = rodar(ecfEpson, epson);
    // Counting the shared keys keeps the comparison from passing on nothing: without the minimum
    // below, two texts with no key in common would succeed.
    int comuns = 0;
    for (const QString& linha : deUm.split("\r\n")) {
        const QString chave = linha.section(" = ", 0, 0);
        // Dates and counters are left out, and a key that one driver alone gives is passed over.
        if (!linha.contains(" = ") || chave.startsWith("Data") || chave.startsWith("Num"))
            continue;
        for (const QString& outra : deOutro.split("\r\n")) {
            if (outra.section(" = ", 0, 0) == chave) {
                EXPECT_EQ(linha, outra);
                ++comuns;
            }
        }
    }
    EXPECT_GE(comuns, 8);
    EXPECT_THAT(deUm, Contem("GrandeTotal = 21500020,00"));
}

} // namespace
} // namespace velvora::test
