/*
 * Drives the scale reader against a scripted port and a fixed clock, so that timeouts pass without
 * real waiting. A table pairs each scale model with the request it must send and with raw replies
 * and the value each must give. Two tests walk that table through a fresh rig per entry, one for
 * correct readings and one for silence, noise and a loose cable. The others cover asking again
 * with logging, settings across model changes, and a real pseudo-terminal with an event loop.
 */
#include "base/arquivos.h"
#include "ecf/balanca/balanca.h"
#include "support/device/pseudo_terminal.h"

#include <QEventLoop>
#include <QRandomGenerator>

namespace velvora::ecf {
namespace {

using namespace std::chrono_literals;
using namespace peso;
using test::Contem;

QByteArray Quadro(const QByteArray& texto)
{
    return "\x02" + texto + "\x03";
}

// One scale wired to a scripted port and already active. A model must be set before Ativar, since
// SetModelo throws on an active scale.
struct Bancada {
    explicit Bancada(TVEVaBALModelo modelo)
    {
        balanca.SetModelo(modelo);
        porta.Ligar(balanca.Device);
        balanca.Ativar();
    }

    // The scale answers every request so, or keeps saying so if it is one that is never asked.
    double Pesar(const QByteArray& resposta)
    {
        porta.aparelho = [resposta](const QByteArray&) { return resposta; };
        // These two have an empty request in the table, so the callback above would not be
        // triggered by one. Their frames are put on the line instead, after an hour on the fixed
        // clock and a Limpar, so that nothing left from the previous reading is taken for this
        // one.
        if (balanca.Modelo() == balLider || balanca.Modelo() == balLibratek) {
            relogio.Dormir(1h);
            balanca.Device.Limpar();
            for (int i = 0; i < 12; ++i)
                porta.Chegar(resposta, 300ms);
        }
        return balanca.LePeso(2000);
    }

    // Keep the clock first: the port and the scale are both built from it, and members are built
    // in this order and destroyed in reverse.
    test::RelogioFixo relogio;
    test::PortaRoteirizada porta{relogio};
    TVEVaBAL balanca{relogio};
};

// A state shares the double with the weights: the second half of each pair is either kilos or a
// code such as Instavel, and LePeso returns both the same way.
struct Familia {
    TVEVaBALModelo modelo;
    QByteArray pedido;
    std::vector<std::pair<QByteArray, double>> leituras; // the first is a stable weight
};

// Each family with every state that its protocol can tell.
std::vector<Familia> Familias()
{
    const QByteArray enq = "\x05";
    // Gross, tare and net in one line. The net is the weight, but with tare and net at 0 the gross
    // 1.500 is; a tare of 2.000 over a gross of 1.500 gives Negativo. Four equal lines are stable,
    // and a fourth that differs is Instavel.
    const auto lucasTec = [](const QByteArray& bruto, const QByteArray& tara, const QByteArray& liquido) -> QByteArray {
        return "\x02 " + bruto + "kg B " + tara + "kg T " + liquido + "kg L\r";
    };
    // The leading 00 and carriage return stand for the end of an earlier line, so the reader has
    // to skip to the next one. In that line x gives a weight, r the same digits negated and S an
    // overload; twelve digits read 1.25 where thirteen read 12.5.
    const auto toledo2090 = [](const QByteArray& quadro) -> QByteArray { return "00\r\x02" + quadro + "\r"; };
    // Five digits with three implied decimals, so 01250 is 1.25; a letter in place of the digits
    // tells the state.
    const std::vector<std::pair<QByteArray, double>> comuns{{Quadro("01250"), 1.25},
                                                            {Quadro("IIIII"), Instavel},
                                                            {Quadro("NNNNN"), Negativo},
                                                            {Quadro("SSSSS"), Sobrecarga}};
    // A model may appear more than once, with other reply layouts. Some replies show a rule of
    // their own: balToledo2180 takes 001234 as 123.4 once it repeats, though other values came
    // before; balAFTS sends its digits backwards, so 052.100 is 001.250; balLider may start in the
    // middle of a frame, and the next whole one counts; balMagna reads 1250 as 1.25 but gives
    // Nenhum when the line end is absent.
    return {
        {balGenerica, enq, comuns},
        {balFilizola, enq, comuns},
        {balFilizola, enq, {{Quadro("001250000990001238"), 1.25}, {Quadro("1,250"), 1.25}, {Quadro("1.2,5"), Nenhum}}},
        {balToledo, enq, comuns},
        {balToledo, enq, {{Quadro("00900") + "\x02 1.250\r", 1.25}, {"\x02x0012500000000000000\r", 1.25}}},
        {balMagellan, "W", comuns},
        {balMagellan,
         "W",
         {{"\x02"
           "01.250\r",
           1.25},
          {"\x02x00125080000000000000\r", 12.5}}},
        {balToledo2090,
         enq,
         {{toledo2090("+x`000125000000"), 1.25},
          {toledo2090("+r`000125000000"), -1.25},
          {toledo2090("+S`000125000000"), Sobrecarga},
          {toledo2090("+x`0001250000000"), 12.5},
          {toledo2090("+x`0001"), Nenhum},
          {"so uma linha", FalhaDeLeitura}}},
        {balToledo2180,
         enq,
         {{"`000012\r`000012\r`001234\r`001234\r`001234\r", 123.4},
          {"`000013\r`000013\r`000013\r`000013\r`000012\r", Instavel},
          {"`000013\r", FalhaDeLeitura}}},
        {balUrano, enq, {{"* PESO: 1.250 kg", 1.25}, {"  PESO: 1.250 kg", Instavel}, {"* PESO:-1.250 kg", Negativo}}},
        {balUranoPOP,
         enq,
         {{"TARA: 0.000 kg PESO L: 1.250 kg R$", 1.25},
          {"PESO L: IIIII kg", Instavel},
          {"PESO L: NNNNN kg", Negativo}}},
        {balLucasTec,
         enq,
         {{lucasTec("1.500", "0.250", "1.250").repeated(4), 1.25},
          {lucasTec("1.500", "0", "0").repeated(4), 1.5},
          {lucasTec("1.500", "2.000", "0").repeated(4), Negativo},
          {lucasTec("1.500", "0", "0").repeated(3) + lucasTec("1.400", "0", "0"), Instavel}}},
        {balMagna,
         "P",
         {{"P 1.250kg\r\n", 1.25}, {"P 1250\r\n", 1.25}, {"P NNNNNkg\r\n", Negativo}, {"P 1.250kg", Nenhum}}},
        {balDigitron,
         enq,
         {{"D12345\r", 123.45}, {"DIIIII\r", Instavel}, {"DNNNNN\r", Negativo}, {"DSSSSS\r", Sobrecarga}}},
        {balLider,
         "",
         {{"\x01 1.250E\x02", 1.25},
          {"\x01"
           "01.250I\x02",
           Instavel},
          {"0E\x02\x01 2,5E\x02", 2.5}}},
        {balRinnert,
         enq,
         {{Quadro("+001.250"), 1.25},
          {Quadro("+IIIIII"), Instavel},
          {Quadro("+NNNNNN"), Negativo},
          {Quadro("+SSSSSS"), Sobrecarga}}},
        {balMuller,
         enq,
         {{Quadro("+01.250"), 1.25},
          {"+ 125kg\r", 125},
          {Quadro("+IIIIII"), Instavel},
          {Quadro("+NNNNNN"), Negativo},
          {Quadro("+SSSSSS"), Sobrecarga}}},
        {balSaturno,
         enq,
         {{"\xB0\xB1,\xB2\xB5\xB0"
           "EL",
           1.25},
          {"IIIIOL", Instavel},
          {"NNNNEL", Negativo},
          {"SSSS", Sobrecarga}}},
        {balAFTS, enq, {{"=052.100", 1.25}, {"=IIIIIII", Instavel}, {"=NNNNNNN", Negativo}, {"=SSSSSSS", Sobrecarga}}},
        {balLibratek,
         "",
         {{"ST,GS,+   1.250kg\r\n", 1.25},
          {"US,GS,+   1.250kg\r\n", Instavel},
          {"OL,GS,-        kg\r\n", Negativo},
          {"OL,GS,+        kg\r\n", Sobrecarga}}},
    };
}

// Each entry gets its own rig, because a scale keeps settings between readings, such as the
// decimals that balToledo remembers.
void ParaCadaFamilia(const std::function<void(Bancada&, const Familia&)>& provar)
{
    for (const Familia& familia : Familias()) {
        Bancada bancada(familia.modelo);
        // The generic model is the one told where its weight lies; the other entries are read
        // without it.
        if (familia.modelo == balGenerica)
            bancada.balanca.SetPosicoes(2, 5);
        SCOPED_TRACE(bancada.balanca.ModeloStr());
        provar(bancada, familia);
    }
}

TEST(Balanca, EveryFamilyReadsItsWeightsAndStates)
{
    ParaCadaFamilia([](Bancada& bancada, const Familia& familia) {
        for (const auto& [resposta, esperado] : familia.leituras)
            EXPECT_DOUBLE_EQ(bancada.Pesar(resposta), esperado) << resposta.toStdString();
        // value(0) gives an empty array when nothing was written, which is what the models that
        // are never asked must show.
        EXPECT_EQ(bancada.porta.escritas.value(0), familia.pedido);
    });
}

TEST(Balanca, SurvivesSilenceNoiseAPulledCableAndSingleBytes)
{
    ParaCadaFamilia([](Bancada& bancada, const Familia& familia) {
        const auto& [estavel, quilos] = familia.leituras.front();
        EXPECT_EQ(bancada.balanca.LePeso(2000), FalhaDeLeitura);
        // The limit of 2000 may be overrun by a last wait, but by no more than 600ms. Measure it
        // here, before Pesar can add its hour to the clock.
        EXPECT_LE(bancada.relogio.dormido, 2600ms);
        // Noise may end in any state or failure code, but must not become a positive weight.
        EXPECT_LE(bancada.Pesar("\xFF\xFE#?\r"), 0);

        // The same rig must read again once the cable is back, without a new Ativar, and must join
        // a frame that arrives one byte at a time.
        bancada.porta.caboSolto = true;
        EXPECT_EQ(bancada.balanca.LePeso(2000), FalhaDeLeitura);
        bancada.porta.caboSolto = false;
        bancada.porta.byteAByte = true;
        EXPECT_DOUBLE_EQ(bancada.Pesar(estavel), quilos);

        // A fixed seed makes a failing run repeatable.
        QRandomGenerator acaso(7);
        for (int i = 0; i < 300; ++i) {
            // bounded(n) gives 0 to n-1, so the cut keeps at least one byte and the index on the
            // next line is valid.
            QByteArray estragada = estavel.left(acaso.bounded(int(estavel.size())) + 1);
            estragada[acaso.bounded(int(estragada.size()))] = char(acaso.bounded(256));
            EXPECT_NO_THROW(bancada.balanca.InterpretarRepostaPeso(estragada));
        }
    });
}

TEST(Balanca, AsksAgainWhileUnstableAndLogsEachStep)
{
    const test::PastaTemporaria pasta;
    Bancada bancada(balFilizola);
    TVEVaBAL& balanca = bancada.balanca;
    EXPECT_EQ(test::MensagemLancada([&] { balanca.SetModelo(balToledo); }),
              "Não é possível mudar o Modelo com VEVaBAL Ativo");
    balanca.Desativar();
    balanca.ArqLOG = pasta.Caminho("bal.log");
    // Answers the first request; the stable frame that Pesar sets answers the next, so a single
    // LePeso has to ask twice.
    bancada.porta.Responder(Quadro("IIIII"));

    EXPECT_EQ(bancada.Pesar(Quadro("01250")), 1.25);
    // The scale was inactive when LePeso was called, so it opened the device for this reading and
    // closed it again.
    EXPECT_FALSE(balanca.Device.Ativo());
    EXPECT_THAT(LerArquivo(balanca.ArqLOG),
                testing::AllOf(Contem("Modelo: Filizola - Porta: COM1         Device: BAUD=9600"),
                               Contem(" - 10:30:00:000 TX -> [ENQ]\r\n"), Contem("UltimoPesoLido: -1 - "),
                               Contem("UltimoPesoLido: 1,25 - Resposta: [STX]01250[ETX]\r\n")));
}

TEST(Balanca, ToledoRemembersTwoDecimalsUntilTheModelChanges)
{
    TVEVaBAL balanca;
    balanca.Device.SetBaud(2400);
    balanca.SetPosicoes(3, 4);
    balanca.SetModelo(balToledo);
    EXPECT_EQ(balanca.Device.Parametros().Baud, 9600);
    // The 8 after 001250 means two decimals, so 1250 reads 12.5; the family table has a 0 there
    // and expects 1.25. The plain frame that follows carries no such mark and still uses two,
    // until the model changes.
    EXPECT_EQ(balanca.InterpretarRepostaPeso("\x02x0012508000000000000\r"), 12.5);
    EXPECT_EQ(balanca.InterpretarRepostaPeso(Quadro("001250")), 12.5);
    balanca.SetModelo(balMagellan);
    EXPECT_EQ(balanca.InterpretarRepostaPeso(Quadro("001250")), 1.25);
    balanca.SetModelo(balLibratek);
    EXPECT_EQ(balanca.PosIni(), 3);
}

TEST(Balanca, ReadsAndMonitorsOverASerialLine)
{
    test::PseudoTerminal linha(
        [](const QByteArray& pedido) { return pedido == "\x05" ? Quadro("01250") : QByteArray(); });
    TVEVaBAL balanca;
    balanca.SetModelo(balToledo);
    balanca.Device.SetPorta(linha.Caminho());
    balanca.Ativar();
    EXPECT_EQ(balanca.LePeso(20'000), 1.25);

    QEventLoop espera;
    balanca.OnLePeso = [&](double, const QByteArray&) { espera.quit(); };
    balanca.SetIntervalo(5);
    balanca.SetMonitorarBalanca(true);
    // A request would be answered with 01250, so a last weight of 0.5 shows that monitoring took
    // the frame the line sent by itself.
    linha.Enviar(Quadro("00500"));
    espera.exec();
    EXPECT_EQ(balanca.UltimoPesoLido(), 0.5);

    linha.PuxarCabo();
    EXPECT_EQ(balanca.LePeso(100), FalhaDeLeitura);
}

} // namespace
} // namespace velvora::ecf
