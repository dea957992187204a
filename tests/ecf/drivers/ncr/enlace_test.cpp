// Activation, the state, and a line on which things go wrong.
#include "support/ncr/bancada_ncr.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

const QString modelo = "NCR 7167/7197";
const QString erroDaImpressora = "Erro retornado pela Impressora: " + modelo + "\n\n";

class EnlaceNCR : public BancadaNCR {
protected:
    EnlaceNCR() { ecf.Ajustes().Retentar = true; }
    TVEVaECFNCR& NCR() { return static_cast<TVEVaECFNCR&>(ecf.ECF()); }
    /// With the tables loaded, so that the commands which follow are the test's own.
    void Ativar()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        impressora.Recolher();
    }
    void VenderPao() { ecf.VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "18", .ValorUnitario = 2}); }
    void ConferirVendidos(qsizetype quantos)
    {
        EXPECT_EQ(std::ssize(impressora.itens), quantos);
        EXPECT_EQ(ecf.Subtotal(), 2 * quantos);
    }
};

TEST_F(EnlaceNCR, ActivationSynchronisesAndReadsTheCapabilities)
{
    impressora.colunas = "40";
    impressora.comCheque = true;
    ecf.Ativar();
    EXPECT_EQ(porta.parametros.Baud, 115200);
    EXPECT_EQ(porta.parametros.Parity, pNone);
    EXPECT_EQ(porta.parametros.HandShake, hsNenhum);
    EXPECT_EQ(porta.escritas.first(), "\x16");
    EXPECT_EQ(impressora.Recolher(), (Comandos{"63", "187"}));
    // The first command after the printer's 40.
    EXPECT_EQ(porta.escritas[1], QByteArray::fromHex("01 29 3F 00 68"));
    EXPECT_EQ(porta.escritas[2], "\x05");
    EXPECT_EQ(ecf.Colunas(), 40);
    EXPECT_TRUE(ecf.ECF().MFD());
    EXPECT_EQ(ecf.ECF().DecimaisPreco(), 2);

    ecf.Desativar();
    impressora.colunas = "  ";
    impressora.sequenciaDoSincronismo = 255;
    ecf.Ativar();
    EXPECT_EQ(ecf.Colunas(), 48);
    EXPECT_EQ(NCR().NCRComando().Seq(), 2);
}

TEST_F(EnlaceNCR, ActivationFailsWithoutASerialPortAPrinterOrOutOfFiscalMode)
{
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([this] { ecf.Ativar(); }),
              "A impressora: " + modelo + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");

    ecf.Device().SetPorta("COM1");
    impressora.intervencao = true;
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([this] { ecf.Ativar(); }),
              "Erro inicializando a impressora " + modelo);
    EXPECT_FALSE(ecf.Ativo());
    EXPECT_FALSE(ecf.Device().Ativo());

    impressora.intervencao = false;
    porta.aparelho = [](const QByteArray&) { return QByteArray(); };
    EXPECT_THROW(ecf.Ativar(), EVEVaECFNaoInicializado);
    EXPECT_FALSE(ecf.Ativo());
}

TEST_F(EnlaceNCR, TheSynchronisationWaitsOutABusyPrinterAndAsksAboutAWrongAnswer)
{
    int ocupada = 2;
    porta.aparelho = [&](const QByteArray& bytes) {
        if (bytes == "\x16" && ocupada-- > 0)
            return QByteArray("\x11");
        if (bytes == "\x16" && ocupada == -1)
            return QByteArray("?");
        return impressora.Receber(bytes);
    };
    prompts.confirmacoes = {true};
    const auto antes = relogio.dormido;
    ecf.Ativar();
    EXPECT_GE(relogio.dormido - antes, 2s);
    EXPECT_THAT(prompts.perguntas.last(), Contem("Impressora " + modelo + " não responde \r\n\r\nSe o problema"));
    EXPECT_EQ(impressora.sincronismos, 1);
}

TEST_F(EnlaceNCR, TheStateFollowsTheFirstRuleThatMatches)
{
    ecf.Ativar();
    const struct {
        ImpressoraNCR::Resultado dia, documento;
        TVEVaECFEstado estado;
    } casos[] = {
        {{"0150324"}, {"1500"}, estLivre},        {{"9150324"}, {"1500"}, estRequerZ},
        {{"9150324"}, {"0401"}, estRequerZ},      {{"0150324"}, {"0401"}, estVenda},
        {{"0150324"}, {"0404"}, estPagamento},    {{"0150324"}, {"1401"}, estRelatorio},
        {{"0150324"}, {"0700"}, estNaoFiscal},    {{"0150324"}, {"0900"}, estNaoFiscal},
        {{"0150324"}, {"3300"}, estDesconhecido},
    };
    for (const auto& caso : casos) {
        impressora.Responder("65", caso.dia);
        impressora.Responder("64", caso.documento);
        EXPECT_EQ(ecf.Estado(), caso.estado) << caso.dia.dados.constData() << ' ' << caso.documento.dados.constData();
    }

    // A day closed by a Z: the next may begin with an X after two in the morning of the day after.
    impressora.diaFechado = true;
    impressora.agora = QDateTime(QDate(2024, 3, 15), QTime(1, 59));
    impressora.Responder("60", {"0140324"});
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    impressora.Responder("60", {"0140324"});
    impressora.agora = QDateTime(QDate(2024, 3, 15), QTime(2, 1));
    EXPECT_EQ(ecf.Estado(), estRequerX);
    EXPECT_EQ(Enviados([&] { ecf.LeituraX(); }), Comandos{"18"});
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(Enviados([&] { ecf.LeituraX(); }), (Comandos{"19"}));

    ecf.Desativar();
    EXPECT_EQ(ecf.Estado(), estNaoInicializada);
}

TEST_F(EnlaceNCR, AsksBeforeSendingAgainAndSellsOnce)
{
    Ativar();
    ecf.AbreCupom();
    const std::pair<Falha, QString> casos[] = {
        {Falha::NAK, "Impressora " + modelo + " não reconheceu o Comando\r\n (NAK)"},
        {Falha::Ruido, "Erro. Resposta da Impressora " + modelo + " inválida\r\n (ACK = 63)"},
        {Falha::Surda, "Impressora " + modelo + " não responde (ACK = 0)"},
        {Falha::Muda, "Impressora " + modelo + " não responde (ACK = 0)"},
    };
    int vendidos = 0;
    for (const auto& [falha, erro] : casos) {
        SCOPED_TRACE(int(falha));
        impressora.falhas = {falha};
        prompts.confirmacoes = {true};
        VenderPao();
        EXPECT_THAT(prompts.perguntas.last(), Contem(erro + "\r\n\r\nSe o problema persistir"));
        ConferirVendidos(++vendidos);

        impressora.falhas = {falha};
        prompts.confirmacoes = {false};
        EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); }), erro);
        ConferirVendidos(falha == Falha::Muda ? ++vendidos : vendidos);
    }
    EXPECT_GT(impressora.repeticoes, 0);
}

TEST_F(EnlaceNCR, ABadAnswerEndsTheCommandWithoutAQuestionAndTheNextOneWorks)
{
    Ativar();
    ecf.AbreCupom();
    int vendidos = 0;
    for (const bool byteAByte : {false, true}) {
        porta.byteAByte = byteAByte;
        const std::pair<Falha, const char*> casos[] = {
            {Falha::ChecksumErrado, "Resposta inválida. CheckSum da Resposta não está correto."},
            {Falha::RespostaAtrasada, "Sequencia de Resposta diferente da enviada"},
        };
        for (const auto& [falha, erro] : casos) {
            impressora.falhas = {falha};
            const QString mensagem = MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); });
            EXPECT_TRUE(mensagem.startsWith(erroDaImpressora)) << mensagem.toStdString();
            EXPECT_THAT(mensagem, Contem(erro));
            EXPECT_TRUE(prompts.perguntas.isEmpty());
            ConferirVendidos(++vendidos); // carried out all the same
            VenderPao();
            ConferirVendidos(++vendidos);
        }
    }
}

TEST_F(EnlaceNCR, WaitsWhileThePrinterIsBusyButNotForever)
{
    Ativar();
    ecf.AbreCupom();
    impressora.ocupadaNoACK = 2;
    impressora.ocupadaNoENQ = 3;
    auto antes = relogio.dormido;
    VenderPao();
    EXPECT_GE(relogio.dormido - antes, 5s);
    ConferirVendidos(1);

    // No longer than a reply may take in all.
    impressora.ocupadaNoENQ = 1000;
    antes = relogio.dormido;
    EXPECT_EQ(MensagemLancada<EVEVaECFTimeOut>([&] { VenderPao(); }), "Impressora " + modelo + " não está respondendo");
    EXPECT_LE(relogio.dormido - antes, std::chrono::seconds(ecf.Device().TimeOut() * 5 + 2));
    impressora.ocupadaNoENQ = 0;
    ConferirVendidos(2);
}

TEST_F(EnlaceNCR, SilenceAfterTheAcknowledgementIsATimeOut)
{
    Ativar();
    ecf.AbreCupom();
    impressora.falhas = {Falha::SoACK};
    prompts.confirmacoes = {false};
    EXPECT_THROW(VenderPao(), EVEVaECFTimeOut);
    ConferirVendidos(1);
}

TEST_F(EnlaceNCR, ARefusalCarriesItsClassAndCode)
{
    Ativar();
    ecf.AbreCupom();
    impressora.Responder("30", ImpressoraNCR::Recusa(21, 64));
    try {
        VenderPao();
        ADD_FAILURE() << "nothing was thrown";
    } catch (const EVEVaECFSemResposta& erro) {
        EXPECT_EQ(erro.Mensagem(), erroDaImpressora + "Erro: 021/064 - Fim de bobina.");
        EXPECT_EQ(erro.Codigo(), "021/064");
    }
    impressora.Responder("30", ImpressoraNCR::Recusa(9, 4));
    EXPECT_EQ(MensagemLancada([&] { VenderPao(); }), erroDaImpressora + "Erro: 009/004 - ");
    VenderPao();
    ConferirVendidos(1);
}

TEST_F(EnlaceNCR, ACallersTextNeverChangesThePacket)
{
    Ativar();
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "A\\1", .Descricao = "P\x01o\\\x16x", .Aliquota = "18", .ValorUnitario = 2});
    ASSERT_EQ(impressora.itens.size(), 1U);
    const QByteArrayList vendas = impressora.Recolher();
    EXPECT_TRUE(vendas.last().startsWith("30|A 1|P\x01o \x16x|1|"));

    // A description too long for the packet is shortened until it fits.
    ecf.VendeItem({"12345678901234", QString(240, 'x'), "18", 12.345, 1234.56, "KGS"});
    EXPECT_EQ(impressora.itens.size(), 2U);
    const QByteArrayList campos = impressora.Recolher().last().split('|');
    qsizetype area = 0;
    for (const QByteArray& campo : campos.mid(1))
        area += campo.size() + 1;
    EXPECT_EQ(area, 255);
}

} // namespace
} // namespace velvora::test
