// The kit's pieces, each tried on the frames of a protocol other than the one whose driver it was taken from.
#include "base/arquivos.h"
#include "ecf/kit/blocos.h"
#include "ecf/kit/campos.h"
#include "ecf/kit/espera_temporaria.h"
#include "ecf/kit/fabricante.h"
#include "ecf/kit/modelos_cheque.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/posicoes.h"
#include "ecf/kit/quadros.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/respostas_guardadas.h"
#include "ecf/kit/sequencia.h"
#include "ecf/kit/status.h"
#include "ecf/kit/tabela_do_arquivo.h"
#include "support/ecf/driver_de_teste.h"

namespace velvora::ecf {
namespace {

using namespace test;
using namespace std::chrono_literals;

QByteArray Hex(const char* digitos)
{
    // Spaces between the pairs are skipped.
    return QByteArray::fromHex(digitos);
}

/// A reply of the ESC/ECF protocol: SOH, sequence, command, extension, category, four return bytes, the body's size
/// low byte first, the body, and the sum of all but SOH.
QByteArray RespostaEscECF(quint8 sequencia, const QByteArray& corpo)
{
    Montador quadro;
    quadro.Byte(sequencia).Byte(0x10).Byte(0).Byte(0).Literal(Hex("00000000"));
    quadro.Binario(corpo.size(), 2, OrdemDosBytes::BaixoPrimeiro).Literal(corpo);
    return '\x01' + quadro.Bytes() + char(SomaDosBytes(quadro.Bytes()) % 256);
}

// Returns zero while the size, at offsets 9 and 10, has not fully arrived. After that the frame is
// twelve fixed bytes, SOH and the sum included, plus the body: "A|B" makes 15.
qsizetype MedirEscECF(QByteArrayView bytes)
{
    return bytes.size() < 11 ? 0
                             : 12 + Resposta(bytes.sliced(9, 2).toByteArray()).Binario(OrdemDosBytes::BaixoPrimeiro);
}

TEST(Kit, ChecksAreSumsOrXors)
{
    EXPECT_EQ(XorDosBytes(Hex("1D06")), 0x1B);             // Daruma's check byte after GS 0x06
    // 1C plus 13 is 2F in hex. The remainder keeps the sum to the two bytes of this protocol's
    // check, where the ESC/ECF frame above keeps one.
    EXPECT_EQ(SomaDosBytes(Hex("1C13")) % 0x10000, 0x2Fu); // Bematech's status request on the newer printers
}

TEST(Kit, SequencesKeepToTheirProtocolsRanges)
{
    Sequencia escECF(0, 255);
    escECF.Definir(255);
    EXPECT_EQ(escECF.Avancar(), 0);

    // The four digits of a Yanco frame count from 1, and the first frame already takes the next number.
    Sequencia yanco(1, 9999, 0);
    // The starting value 0 lies below the range on purpose, so that the first step gives 1.
    EXPECT_EQ(yanco.Avancar(), 1);
    yanco.Definir(9999);
    // After 9999 the count returns to 1, the lower end of the range, and not to 0; the field then
    // pads it to four digits.
    EXPECT_EQ(Montador().Numero(yanco.Avancar(), 4).Bytes(), "0001");

    Sequencia semZero(1, 255, 42);
    EXPECT_EQ(semZero.Atual(), 42);
    // Definir holds to the range and names it in the message, even though a starting value may lie
    // outside it.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { semZero.Definir(0); }), "Sequência 0 fora da faixa de 1 a 255");
}

TEST(Kit, FieldsAreJoinedAndSplitAsEachProtocolCloses)
{
    // NCR closes every parameter with a backslash, an empty one too, and escapes nothing.
    const Separacao ncr{.separador = '\\', .terminados = true};
    // The backslash inside the second field looks just like a closing one, so splitting this text
    // again would not give the same three fields.
    EXPECT_EQ(JuntarCampos({"12", "a\\b", ""}, ncr), "12\\a\\b\\\\");
    EXPECT_EQ(JuntarCampos({}, ncr), "");

    // An ESC/ECF body: each field ends at a bar, and what follows the last bar is one more.
    const Separacao escECF{.separador = '|'};
    // A bar closes a field rather than standing between two, so the first two bodies read the
    // same, two bars give two empty fields, and an empty body gives none.
    const std::pair<const char*, QByteArrayList> corpos[] = {
        {"A|BB|C|", {"A", "BB", "C"}},
        {"A|BB|C", {"A", "BB", "C"}},
        {"||", {"", ""}},
        {"", {}},
    };
    for (const auto& [corpo, campos] : corpos)
        EXPECT_EQ(SepararCampos(corpo, escECF), campos) << corpo;

    // Where the data may hold the separator, only one that is not escaped ends a field.
    constexpr Escape barraInvertida{'\\', [](char byte) { return byte == '|' || byte == '\\'; }};
    const Separacao escapados{.separador = '|', .escape = barraInvertida};
    // The second field ends in the escape character itself. Were it not doubled, it would escape
    // the separator after it and join two fields.
    const QByteArrayList campos{"a|b", "c\\", "d"};
    EXPECT_EQ(JuntarCampos(campos, escapados), "a\\|b|c\\\\|d");
    EXPECT_EQ(SepararCampos(JuntarCampos(campos, escapados), escapados), campos);
    // The bar at offset 2 follows a backslash and is passed over; the one at offset 4 ends the
    // field.
    EXPECT_EQ(AcharDelimitador("a\\|b|c", '|', 0, barraInvertida), 4);
}

TEST(Kit, AFrameIsTakenOutOfNoiseWholeAndOneAtATime)
{
    const QByteArray primeira = RespostaEscECF(5, "A|B");
    const QByteArray segunda = RespostaEscECF(6, "");
    // The noise holds no 01, since the search for a frame starts at that byte. Seven bytes of the
    // second frame are too few to reveal its size.
    QByteArray recebido = Hex("FF00") + "ruido" + primeira + segunda.left(7);
    EXPECT_EQ(RetirarQuadro(recebido, '\x01', MedirEscECF), primeira);
    // An unfinished frame gives an empty result and stays in the buffer, so that the next bytes
    // can complete it.
    EXPECT_EQ(RetirarQuadro(recebido, '\x01', MedirEscECF), "");
    EXPECT_EQ(recebido, segunda.left(7));
    recebido += segunda.mid(7);
    EXPECT_EQ(RetirarQuadro(recebido, '\x01', MedirEscECF), segunda);

    recebido = "sem quadro";
    EXPECT_EQ(RetirarQuadro(recebido, '\x01', MedirEscECF), "");
    // With no start byte anywhere, nothing in the buffer can become a frame and it is thrown away.
    EXPECT_EQ(recebido, "");

    // Schalter's status block says nothing of its size: the driver knows that it has eight bytes.
    const QByteArray status = Hex("1B 66 DF 41 42 43 44 96");
    recebido = Hex("00") + status.left(5);
    EXPECT_EQ(RetirarQuadro(recebido, '\x1B', TamanhoEsperado(8)), "");
    recebido += status.mid(5) + "\x06";
    EXPECT_EQ(RetirarQuadro(recebido, '\x1B', TamanhoEsperado(8)), status);
    // What follows the eight bytes belongs to the next reading and must stay.
    EXPECT_EQ(recebido, "\x06");
    recebido = primeira;
    // Without a known size the frame is measured from its own bytes.
    EXPECT_EQ(RetirarQuadro(recebido, '\x01', TamanhoEsperado(std::nullopt, MedirEscECF)), primeira);
}

TEST(Kit, AReadingInBlocksAsksForTheNextWhileOneFollows)
{
    // A long Sweda answer comes piece by piece, each asked for with "++", until the piece that holds ".]}".
    const QByteArrayList pecas{".+0001LEITURA X}", ".+0002TOTAL 10,00}", ".]}"};
    QByteArrayList pedidos, lidas;
    // The first function asks for a piece by its number, counted from 0; the second takes it in
    // and says whether another follows. The third piece answers false, which prevents a request
    // beyond the end of the list.
    LerEmBlocos(
        [&](int numero) {
            pedidos << (numero == 0 ? "2F" : "++");
            return pecas[numero];
        },
        [&](const QByteArray& peca) {
            lidas << peca;
            return !peca.contains(".]}");
        });
    EXPECT_EQ(pedidos, (QByteArrayList{"2F", "++", "++"}));
    EXPECT_EQ(lidas, pecas);

    // A refused "++" ends the reading with what came so far.
    lidas.clear();
    // The taker asks for more each time, so the empty optional is what ends this loop.
    LerEmBlocos([&](int numero) { return numero == 0 ? std::optional(pecas[0]) : std::nullopt; },
                [&](const QByteArray& peca) {
                    lidas << peca;
                    return true;
                });
    EXPECT_EQ(lidas, QByteArrayList{pecas[0]});
}

TEST(Kit, TablesAreLoadedPositionByPosition)
{
    // ESC/ECF's register 14 holds the payment forms in groups of three fields: index, description, linked voucher.
    const QByteArrayList campos{"01", "DINHEIRO", "0", "02", "CARTAO", "1", "03"};
    TVEVaECFFormasPagamento formas;
    // Seven fields make two whole groups of three; the lone 03 at the end adds no entry.
    CarregarPorGrupos(formas, campos, 3, [](const QByteArrayList& grupo) {
        return std::optional<TVEVaECFFormaPagamento>({QString(grupo[0]), QString(grupo[1]), grupo[2] == "1"});
    });
    ASSERT_EQ(formas.size(), 2u);
    EXPECT_EQ(formas[1].Descricao, "CARTAO");
    EXPECT_TRUE(formas[1].PermiteVinculado);

    // One query for each position, where a refusal means an empty one, until the printer's count is reached.
    QList<int> pedidas;
    const auto ler = [&](int posicao) {
        pedidas << posicao;
        return SalvoRecusa({"090C"}, [&] {
            if (posicao == 2)
                throw EVEVaECFSemResposta("vazia", "090C");
            return TVEVaECFFormaPagamento{QString::number(posicao), "forma"};
        });
    };
    formas.clear();
    // Position 2 is refused and does not count, so reaching three entries takes the queries 1 to
    // 4. The 20 is the furthest position and is not reached. An entry keeps its own index, which
    // is why the last of three is "4".
    CarregarPorPosicao(formas, 20, ler, 3);
    EXPECT_EQ(pedidas, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(formas.back().Indice, "4");
    // A refusal with a code that is not on the list is a real error and passes through. The return
    // type is spelled out because a body that just throws would be deduced as void.
    EXPECT_THROW(SalvoRecusa({"090C"}, []() -> int { throw EVEVaECFSemResposta("outra", "0102"); }),
                 EVEVaECFSemResposta);

    TVEVaECFAliquotas aliquotas;
    CarregarPorGrupos(aliquotas, {"T", "1800", "S", "0500"}, 2, [](const QByteArrayList& grupo) {
        return std::optional<TVEVaECFAliquota>(
            {.Indice = QString(grupo[0]), .Aliquota = Resposta(grupo[1]).Valor().ToDouble()});
    });
    // The function that builds an entry leaves Sequencia alone; loading numbers the entries from
    // 1.
    EXPECT_EQ(aliquotas.at(1).Sequencia, 2);

    // A table that fails halfway is not left half loaded.
    std::optional<TVEVaECFFormasPagamento> tabela;
    tabela.emplace();
    // The first entry is already in when the refusal comes. Emptying the optional keeps a later
    // caller from taking one payment form for the whole table, and the exception still goes on to
    // the caller.
    EXPECT_THROW(CarregarInteira(tabela,
                                 [&] {
                                     tabela->push_back({"01", "DINHEIRO"});
                                     throw EVEVaECFSemResposta("recusa", "0102");
                                 }),
                 EVEVaECFSemResposta);
    EXPECT_FALSE(tabela);
    tabela.emplace();
    CarregarInteira(tabela, [&] { tabela->push_back({"01", "DINHEIRO"}); });
    EXPECT_EQ(tabela->size(), 1u);
}

TEST(Kit, ANumberThatDoesNotFitItsFieldIsAnInvalidCommand)
{
    EXPECT_EQ(Montador().Numero(Currency(99.99), 4, 2).Bytes(), "9999");
    // With two decimals 100 becomes 10000, five digits for a field of four. It is refused because
    // a cut number would print another amount.
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([] { Montador().Numero(100, 4, 2); }),
              QString("O valor 100,00 não cabe no campo do comando da impressora"));
    EXPECT_THROW(Montador().Numero(-1, 4), EVEVaECFCMDInvalido);
}

TEST(Kit, StatusBitsAreReadFromATable)
{
    constexpr BitDeStatus st1Bematech[] = {
        {0, "Número de parâmetros de CMD inválido"},
        {1, "Cupom aberto"},
        {2, "Comando inexistente"},
        {3, "Primeiro dado de CMD não foi ESC (27d)"},
        {4, "Impressora em erro"},
        {5, "Erro no relógio"},
        {6, "Pouco papel"},
        {7, "Fim de papel"},
    };
    // 05 in hex has bits 0 and 2 set, and the texts come in the table's order.
    EXPECT_EQ(TextosLigados(0x05, st1Bematech),
              (QStringList{"Número de parâmetros de CMD inválido", "Comando inexistente"}));
    EXPECT_EQ(TextosLigados(0, st1Bematech), QStringList());
    // C0 is bits 6 and 7 together, 3F is bits 0 to 5 and so has neither, and bit 15 needs a value
    // wider than a byte. The check runs at compile time, so these functions must stay constexpr.
    static_assert(TodosLigados(0xC0, {6, 7}) && !AlgumLigado(0x3F, {6, 7}) && Ligado(0x8000, 15));
}

TEST(Kit, TheAcknowledgementIsTheProtocolsOwnByte)
{
    constexpr quint8 positivoYanco = 0x14;
    EXPECT_NO_THROW(ExigirACK("Yanco", positivoYanco, positivoYanco));
    // 06 is the usual ACK, yet an invalid reply for a protocol whose own byte is 14 in hex. Zero
    // counts as silence and has a message of its own.
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([] { ExigirACK("Yanco", 0x06, positivoYanco); }),
              "Erro. Resposta da Impressora Yanco inválida\r\n (ACK = 6)");
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([] { ExigirACK("Yanco", 0, positivoYanco); }),
              "Impressora Yanco não responde (ACK = 0)");
    EXPECT_THROW(ExigirACK("Epson", positivoYanco), EVEVaECFSemResposta);
}

// A bench whose port answers any command with a lone ETX, the byte that ends a reply here.
// Questions to the operator are recorded in perguntas and answered from respostas.
class KitDoDriver : public testing::Test, protected BancadaECF {
protected:
    KitDoDriver()
    {
        porta.aparelho = [](const QByteArray&) { return QByteArray("\3"); };
        driver->OnMsgRetentar = [this](const QString& mensagem, const QString& situacao) {
            perguntas << situacao + ": " + mensagem;
            // Takes the first waiting answer off the list. With none left the answer is no, so a
            // forgotten one ends the retries instead of looping.
            return !respostas.empty() && std::exchange(respostas, respostas.mid(1)).front();
        };
        ecf.Ativar();
    }

    QStringList perguntas;
    QList<bool> respostas;
};

TEST_F(KitDoDriver, BematechAsksTheOperatorOnlyFromTheThirdFailure)
{
    // Builds an operation that fails the given number of times and then succeeds, counting its
    // calls in the caller's variable.
    const auto semACK = [](int falhas, int& tentativas) {
        return [falhas, &tentativas] {
            if (++tentativas <= falhas)
                throw EVEVaECFSemResposta("Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)");
        };
    };
    int tentativas = 0;
    const auto inicio = relogio.dormido;
    driver->InsistirComOperador("LerACK", conselhoSemACK, semACK(2, tentativas), 2);
    EXPECT_EQ(tentativas, 3);
    EXPECT_EQ(perguntas, QStringList());
    // Two silent failures with a pause of 100 ms after each, then success at the third call.
    EXPECT_EQ(relogio.dormido - inicio, 200ms);

    tentativas = 0;
    respostas = {true, false};
    EXPECT_THROW(driver->InsistirComOperador("LerACK", conselhoSemACK, semACK(99, tentativas), 2), EVEVaECFSemResposta);
    // Two failures pass in silence, the third brings a question answered yes, the fourth one
    // answered no, and then the error reaches the caller.
    EXPECT_EQ(tentativas, 4);
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_THAT(perguntas[0], Contem("LerACK: Impressora Bematech não reconheceu o Comando"));
    EXPECT_THAT(perguntas[0], Contem("experimente desligar a impressora"));
}

TEST_F(KitDoDriver, AFrameMayHoldTheLineForTwoSecondsAtMost)
{
    const QByteArray statusSchalter = Hex("1B 66 DF 20 20 60");
    driver->Transmitir(statusSchalter);
    EXPECT_EQ(porta.escritas.last(), statusSchalter);
    // The two seconds belong to frames sent by Transmitir; text sent straight to the device,
    // below, keeps the device's own time-out as its limit.
    EXPECT_EQ(porta.limitesDeEscrita.back(), 2000ms);
    EXPECT_EQ(driver->ComandoEnviado, statusSchalter);

    ecf.Device().EnviaString("solto");
    EXPECT_EQ(porta.limitesDeEscrita.back(), std::chrono::seconds(ecf.Device().TimeOut()));
}

TEST_F(KitDoDriver, AProbeChangesTheTimeOutAndTheQuestionOnlyForItsScope)
{
    // Set on the device and read back through the driver: both see one value, which the guard must
    // restore even when an exception leaves its scope.
    ecf.Device().SetTimeOut(7);
    driver->Retentar = true;
    EXPECT_THROW(
        {
            const EsperaTemporaria sonda(*driver, 1, false);
            EXPECT_EQ(driver->TimeOut(), 1);
            EXPECT_FALSE(driver->Retentar);
            throw EVEVaECFSemResposta("sem resposta");
        },
        EVEVaECFSemResposta);
    EXPECT_EQ(driver->TimeOut(), 7);
    EXPECT_TRUE(driver->Retentar);
}

TEST(Kit, ChequeLayoutsComeOnlyFromTheShopsFile)
{
    PastaTemporaria pasta;
    TVEVaCHQModelos modelos;
    // A missing file is no error; it leaves the list without layouts.
    modelos.Carregar(pasta.Caminho("nenhum.dat"));
    EXPECT_EQ(modelos.AchaModeloBanco("1"), nullptr);

    modelos.Carregar(pasta.Gravar("cheques.dat", "; banco=colunas e linhas\n237=1,2,3,4,5,6,7,8,9,10,11,12,13\n"));
    const TVEVaCHQModelo* bradesco = modelos.AchaModeloBanco("237");
    ASSERT_NE(bradesco, nullptr);
    EXPECT_EQ(bradesco->ColunaValor, 1);
    EXPECT_EQ(bradesco->LinhaLocal, 13);
    EXPECT_EQ(modelos.AchaModeloBanco("001"), nullptr);

    EXPECT_THROW(modelos.Carregar(pasta.Gravar("errado.dat", "001=1,2,3\n")), EVEVaECFErro);
    // The layout of bank 237, loaded before, is gone too: a line with three numbers instead of
    // thirteen refuses the file and leaves the list empty.
    EXPECT_TRUE(modelos.modelos.empty());
}

TEST(Kit, ABuiltInTableServesWhenTheShopsFileIsMissingAndTheOperatorIsTold)
{
    PastaTemporaria pasta;
    constexpr const char* padrao[] = {"001 padrão", "002 padrão"};
    QStringList linhas{"antiga"};
    // The last argument says whether a missing file is reported. Either way the built-in lines
    // replace what the list held.
    CarregarTabelaDoArquivo(linhas, pasta.Caminho("prgbco.txt"), padrao, false);
    EXPECT_EQ(linhas, (QStringList{"001 padrão", "002 padrão"}));

    const QString escolhido = pasta.Caminho("bancos.txt");
    linhas.clear();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { CarregarTabelaDoArquivo(linhas, escolhido, padrao, true); }),
              "Arquivo " + escolhido + " não encontrado. Valores padrões serão utilizados.");
    // The exception is a notice: the built-in table was filled in before it was thrown.
    EXPECT_EQ(linhas.size(), 2);

    CarregarTabelaDoArquivo(linhas, pasta.Gravar("bancos.txt", "237 da loja\n\n341 da loja"), padrao, true);
    // The blank line stays as an entry, so the lines after it keep their positions.
    EXPECT_EQ(linhas, (QStringList{"237 da loja", "", "341 da loja"}));
}

TEST(Kit, ANumberTooWideForItsFieldIsAnInvalidCommandAndSomePrintersEndTheirRefusalsWithLF)
{
    EXPECT_EQ(CampoNumerico(Currency(99.99), 4, 2), "9999");
    EXPECT_THROW(CampoNumerico(100, 4, 2), EVEVaECFCMDInvalido);
    EXPECT_THROW(CampoNumerico(-1, 4), EVEVaECFCMDInvalido);
    const EVEVaECFSemResposta erro = ErroDaImpressora("Yanco", "Fim de Papel", "10", quebraLF);
    EXPECT_EQ(erro.Mensagem(), "Erro retornado pela Impressora: Yanco\n\nFim de Papel");
    EXPECT_EQ(erro.Codigo(), "10");
    EXPECT_EQ(ErroDaImpressora("Epson", "x").Mensagem(), "Erro retornado pela Impressora: Epson\r\n\r\nx");
}

TEST_F(KitDoDriver, ACommandRecordTakesTheSamePathAsAText)
{
    // A FiscNET command is a record: its name and its parameters.
    struct ComandoFiscNET {
        QByteArray nome;
        QByteArrayList parametros;
    };
    const auto trocar = [this](const ComandoFiscNET& comando) {
        // Checked from inside the exchange: the driver already counts as waiting, and a second
        // command is turned away rather than mixed into the first.
        EXPECT_TRUE(driver->AguardandoResposta());
        EXPECT_THROW(driver->EnviaComando("outro"), EVEVaECFOcupado);
        return comando.nome + "(" + comando.parametros.join(';') + ")";
    };
    // The log text and the expected size serve one exchange. Both are cleared afterwards, or the
    // next command would be logged and measured with them.
    driver->ComandoLOG = "Lendo o COO";
    driver->BytesResp = 73;
    EXPECT_EQ(driver->EnviaRegistro(ComandoFiscNET{"LeInteiro", {"NomeInteiro=\"COO\""}}, trocar),
              "LeInteiro(NomeInteiro=\"COO\")");
    EXPECT_FALSE(driver->AguardandoResposta());
    EXPECT_EQ(driver->ComandoLOG, "");
    EXPECT_EQ(driver->BytesResp, std::nullopt);

    EXPECT_THROW(driver->EnviaRegistro(ComandoFiscNET{"Falha"},
                                       [](const ComandoFiscNET&) -> int { throw EVEVaECFSemResposta("recusado"); }),
                 EVEVaECFSemResposta);
    // A failed exchange must release the driver as well, or it would refuse later commands as
    // busy.
    EXPECT_FALSE(driver->AguardandoResposta());
}

TEST_F(KitDoDriver, IdentityIsReadOnceForEachActivation)
{
    int leituras = 0;
    const auto lerSerie = [&] {
        ++leituras;
        return QString("BE050875610000012345");
    };
    EXPECT_EQ(driver->Lembrado(Dado::NumSerie, lerSerie), "BE050875610000012345");
    driver->Lembrado(Dado::NumSerie, lerSerie);
    EXPECT_EQ(leituras, 1);
    // An empty reading is not remembered, so the second call reads again; its "01.00.01" is kept,
    // and the third function is not used.
    driver->Lembrado(Dado::NumVersao, [&] { return QString(); });
    driver->Lembrado(Dado::NumVersao, [&] { return QString("01.00.01"); });
    EXPECT_EQ(driver->Lembrado(Dado::NumVersao, [&] { return QString("outra"); }), "01.00.01");

    ecf.Desativar();
    ecf.Ativar();
    driver->Lembrado(Dado::NumSerie, lerSerie);
    EXPECT_EQ(leituras, 2);
}

TEST_F(KitDoDriver, ReadingsAreFoundWhereTheDriversTablesSay)
{
    using enum Formato;
    using Z = TVEVaECFDadosRZ;
    // Yanco gives its serial and version at fixed places of one reply, and its subtotal in cents.
    constexpr Registrador<Dado, Onde> dados[] = {
        {Dado::NumSerie, {.consulta = "2D0", .posicao = 8, .tamanho = 10}},
        {Dado::NumVersao, {.consulta = "2D0", .posicao = 18, .tamanho = 2}},
        {Dado::Cliche, {.consulta = "CLICHE", .formato = Aparado}},
        {Dado::NumCRO, {"2D0", 3}},
    };
    constexpr Registrador<Totalizador, Onde> totais[] = {{Totalizador::Subtotal, {"34072", 0, Valor}}};
    // ESC/ECF's register 17: the reduction, its day, when it was printed, CRO, the first COO, COO, and gross sales.
    constexpr CampoDaZ reducaoZ[] = {
        {&Z::CRZ, {"17", 0, Inteiro}},
        {&Z::DataDoMovimento, {"17", 1, Data}},
        {&Z::DataHoraEmissao, {"17", 2, DataHora}},
        {&Z::CRO, {"17", 3, Inteiro}},
        {&Z::NumeroCOOInicial, {"17", 4}},
        {&Z::ValorVendaBruta, {"17", 7, Valor}},
    };
    driver->descritores_ = {dados, totais, reducaoZ};
    // The literal is split after C9 because the D and E that follow are hex digits too and would
    // join the escape.
    const std::map<QByteArray, QByteArray> respostas{
        {"2D0", "YANCO00123456789021"},
        {"34072", "000000012345"},
        {"CLICHE", " PADARIA \xC9"
                   "DEN "},
        {"17", "12|14032024|14032024223015|3|000450|000987|0|0000150000"},
    };
    // Hides the fixture's list of the same name: this one records the commands sent to the port.
    QByteArrayList perguntas;
    porta.aparelho = [&](const QByteArray& comando) {
        perguntas << comando;
        // A command missing from the table throws instead of getting an empty reply.
        return respostas.at(comando) + '\3';
    };

    // Fixed places count from 1: the ten characters from the eighth on are the serial, and the two
    // from the eighteenth the version.
    EXPECT_EQ(ecf.NumSerie(), "1234567890");
    EXPECT_EQ(ecf.NumVersao(), "21");
    ecf.NumSerie();
    // Serial and version each send the query, though one reply holds both; the repeated serial
    // comes from memory.
    EXPECT_EQ(perguntas.count("2D0"), 2);
    EXPECT_EQ(ecf.Cliche(), QString("PADARIA ÉDEN"));
    EXPECT_EQ(ecf.Subtotal(), Currency(123.45));
    // The table's field 3 counts from 0, hence "campo 4" in the message. The reply has no bars and
    // so a single field.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.NumCRO(); }),
              "Resposta Incompleta\r\nA impressora não enviou o campo 4");

    perguntas.clear();
    EXPECT_THAT(ecf.DadosUltimaReducaoZ(), Contem("1234567890"));
    const Z& z = driver->DadosReducaoZClass;
    EXPECT_EQ(z.CRZ, 12);
    EXPECT_EQ(z.DataDoMovimento, QDate(2024, 3, 14));
    EXPECT_EQ(z.DataHoraEmissao, QDateTime(QDate(2024, 3, 14), QTime(22, 30, 15)));
    EXPECT_EQ(z.CRO, 3);
    EXPECT_EQ(z.NumeroCOOInicial, "000450");
    EXPECT_EQ(z.ValorVendaBruta, Currency(1500));
    // One query fills the six fields, and the serial in the report is remembered from before.
    EXPECT_EQ(perguntas, QByteArrayList{"17"});
}

TEST(Kit, AQueryIsAskedAgainOnlyAfterTheRepliesAreForgotten)
{
    // Schalter keeps its X-reading block until an operation moves the totals; a one-byte answer code is a refusal.
    RespostasGuardadas<QByteArray> guardadas;
    QByteArrayList respostas{"\x1B"
                             "f\x39 bloco",
                             "\x44",
                             "\x1B"
                             "f\x39 outro"};
    int perguntas = 0;
    // The last function decides what is worth keeping. The reply of one byte is returned but not
    // stored, so the call after it asks again; the first block is stored and serves twice.
    const auto lerX = [&] {
        return guardadas.Consultar(
            "X", [&] { return respostas[perguntas++]; }, [](auto& r) { return r.size() > 1; });
    };
    EXPECT_EQ(lerX(), respostas[0]);
    EXPECT_EQ(lerX(), respostas[0]);
    EXPECT_EQ(perguntas, 1);
    guardadas.Esquecer();
    EXPECT_EQ(lerX(), "\x44");
    EXPECT_EQ(lerX(), respostas[2]);
    EXPECT_EQ(perguntas, 3);
}

TEST_F(KitDoDriver, TheLibraryWritesItsFileWithThePortLentToIt)
{
    PastaTemporaria pasta;
    const QString espelho = pasta.Gravar("espelho.txt", "de uma chamada anterior");
    QStringList passos;
    // Records whether the driver still holds the port when the library is about to open it; the
    // expected plain "abrir" means that it had let go.
    const PortaDaBiblioteca porta{.abrir = [&] { passos << (driver->Ativo() ? "abrir com o driver ativo" : "abrir"); },
                                  .fechar = [&] { passos << "fechar"; }};
    const auto chamar = [&](const QByteArray& conteudo) {
        // conteudo is copied because it is a parameter of chamar and is gone by the time the
        // returned function runs.
        return [&, conteudo] {
            ComPortaDaBiblioteca(*driver, relogio, porta, [&] {
                // The earlier file must be removed before the call, or a call that writes nothing
                // would pass it off as new.
                passos << (QFile::exists(espelho) ? "chamada sobre o velho" : "chamada");
                if (!conteudo.isEmpty())
                    GravarArquivo(espelho, conteudo);
            });
        };
    };

    // Bematech's mirror: the library writes where it is told, so nothing is copied.
    const ArquivoDaBiblioteca arquivo{.funcao = "Bematech_FI_EspelhoMFD", .gerado = espelho};
    GerarPelaBiblioteca(arquivo, espelho, chamar("COO 000123"));
    EXPECT_EQ(passos, (QStringList{"abrir", "chamada", "fechar"}));
    EXPECT_EQ(LerArquivo(espelho), "COO 000123");
    EXPECT_TRUE(driver->Ativo());

    passos.clear();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { GerarPelaBiblioteca(arquivo, espelho, chamar({})); }),
              "Erro na execução de Bematech_FI_EspelhoMFD.\r\nArquivo: \"" + espelho + "\" não gerado");
    // The library's failure changes nothing in the order: its port is closed and the driver is
    // active again.
    EXPECT_EQ(passos, (QStringList{"abrir", "chamada", "fechar"}));
    EXPECT_TRUE(driver->Ativo());

    // A library that names its own output leaves it beside the work files of earlier calls.
    const QString destino = pasta.Caminho("cotepe.txt");
    pasta.Gravar("Retorno_ESP.txt", "velho");
    // The work pattern also matches the destination, which lies in the same folder, so clearing
    // the work files after the copy would delete the result.
    const ArquivoDaBiblioteca proprio{.funcao = "Gerar", .gerado = espelho, .trabalho = pasta.Caminho("*.txt")};
    GerarPelaBiblioteca(proprio, destino, chamar("novo"));
    EXPECT_EQ(LerArquivo(destino), "novo");
    EXPECT_FALSE(QFile::exists(pasta.Caminho("Retorno_ESP.txt")));
}

} // namespace
} // namespace velvora::ecf
