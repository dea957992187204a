// Activation, and the line when it misbehaves.
#include "support/sweda/bancada_sweda.h"

namespace velvora::test {
namespace {

using namespace ecf;

using EnlaceSweda = BancadaSweda;

// Two at 1.50, so the printer's books show 300 cents when the item is sold.
const ItemDeVenda pao{.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .Qtd = 2, .ValorUnitario = 1.5};

TEST_F(EnlaceSweda, ActivationTellsTheGenerationFromTheLetterAndTheVersion)
{
    ecf.Ativar();
    EXPECT_EQ(ecf.ECF().ModeloStr(), "Sweda ST200 (ST)");
    EXPECT_EQ(Sweda().VersaoSweda(), TVEVaECFSwedaVersao::swdST);
    EXPECT_EQ(ecf.NumVersao(), " 01.00.05   ");
    EXPECT_TRUE(ecf.ECF().MFD());
    // Three questions are enough to activate; a further one added to the driver would show here.
    EXPECT_EQ(impressora.Recolher(), (QByteArrayList{"271", "27G", "27H"}));
    EXPECT_EQ(porta.escritas.first(), "\x1B.271}");
    EXPECT_EQ(porta.parametros.HandShake, hsDTR_DSR);
    EXPECT_EQ(ecf.Colunas(), 40);
    EXPECT_EQ(ecf.SubModeloECF(), "ST200");

    ImpressoraSweda antiga('C', "1.2");
    // Changing the printer must make the driver drop what it knew of the last one, here the
    // generation and the detail memory.
    Trocar(antiga);
    EXPECT_EQ(ecf.ECF().ModeloStr(), "Sweda 7000-II / 9000-IIE (C)");
    EXPECT_FALSE(ecf.ECF().MFD());
}

TEST_F(EnlaceSweda, ActivationFailsWithoutASerialPortOrAModel)
{
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([this] { ecf.Ativar(); }),
              QString("A impressora: Sweda requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)"));
    ecf.Device().SetPorta("COM1");
    // The port is valid this time, but one answer is too short to tell a model and the other is a
    // refusal. The component must not stay active after that.
    impressora.tabela["27G"] = ".+C001G";
    impressora.tabela["271"] = ".-0001^COMANDO INVALIDO";
    EXPECT_THROW(ecf.Ativar(), EVEVaECFErro);
    EXPECT_FALSE(ecf.Ativo());
}

TEST_F(EnlaceSweda, ARefusalCarriesItsCodeAndTheNextCommandWorks)
{
    ecf.Ativar();
    try {
        ecf.ECF().CancelaItemVendido(1);
        // Without this the test would pass when the refusal raises no exception.
        ADD_FAILURE() << "nothing was thrown";
    } catch (const EVEVaECFSemResposta& erro) {
        // The message keeps the printer's text with its caret, while the code is taken out and
        // told apart.
        EXPECT_EQ(erro.Mensagem(), "Erro retornado pela Impressora: Sweda ST200 (ST)\r\n\r\n^ITEM INEXISTENTE");
        EXPECT_EQ(erro.Codigo(), "0031");
    }
    // The coupon number moves from 100 to 101, so the refusal left nothing behind that blocks the
    // next command.
    ecf.AbreCupom();
    EXPECT_EQ(impressora.COO, 101);
}

TEST_F(EnlaceSweda, SilenceAfterTheItemLeavesItSoldOnce)
{
    ecf.Ativar();
    ecf.Device().SetTimeOut(1);
    ecf.AbreCupom();
    // A mute printer carries the command out and gives no answer. Sending the item again would
    // sell it twice, so the driver throws and leaves the caller to ask how far the printer got.
    impressora.falhas = {FalhaDaLinha::Muda};
    EXPECT_THROW(ecf.ECF().VendeItem(pao), EVEVaECFTimeOut);
    EXPECT_EQ(ecf.ECF().NumUltItem(), 1); // the printer says what became of it
    // A deaf printer does not take the command in at all, so the item is still worth 300 after the
    // timeout. The exception looks the same in both cases.
    impressora.falhas = {FalhaDaLinha::Surda};
    EXPECT_THROW(ecf.ECF().CancelaItemVendido(1), EVEVaECFTimeOut);
    EXPECT_EQ(impressora.itens, std::vector<qint64>{300});
    ecf.ECF().CancelaItemVendido(1);
    // A cancelled item keeps its place in the list with a value of zero, so the numbers of later
    // items do not shift.
    EXPECT_EQ(impressora.itens, std::vector<qint64>{0});
}

TEST_F(EnlaceSweda, SilenceAsksTheOperatorWhenAllowed)
{
    ecf.Ativar();
    ecf.Device().SetTimeOut(1);
    ecf.Ajustes().Retentar = true;
    // The operator declines the retry, so one question is asked and the timeout then reaches the
    // caller.
    prompts.confirmacoes = {false};
    impressora.falhas = {FalhaDaLinha::Surda};
    EXPECT_THROW(ecf.ECF().CancelaItemVendido(1), EVEVaECFTimeOut);
    ASSERT_EQ(prompts.perguntas.size(), 1);
    EXPECT_TRUE(prompts.perguntas[0].contains("não está repondendo")) << prompts.perguntas[0].toStdString();
}

TEST_F(EnlaceSweda, ABusyPrinterAndAPaperEndAreTold)
{
    ecf.Ativar();
    ecf.AbreCupom();
    impressora.falhas = {FalhaDaLinha::Trabalhando};
    EXPECT_TRUE(MensagemLancada<EVEVaECFSemResposta>([&] {
                    ecf.ECF().VendeItem(pao);
                }).contains("Impressora não está pronta para aceitar novo comando"));
    // The status digit for the end of paper. It stops the sale when the reply carries the sequence
    // of the command just sent.
    impressora.papel = '5';
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { ecf.ECF().VendeItem(pao); }), "FIM DE PAPEL");
    EXPECT_TRUE(impressora.itens.empty());
    // With the sequence forgotten, the same status is only the warning.
    QStringList avisos;
    ecf.Ajustes().OnMsgPoucoPapel = [&] { avisos << "pouco papel"; };
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
    EXPECT_EQ(avisos.size(), 1);
    impressora.papel = '0';
    // Neither failed attempt sold anything, so this is the first item of the coupon.
    ecf.ECF().VendeItem(pao);
    EXPECT_EQ(impressora.itens, std::vector<qint64>{300});
}

TEST_F(EnlaceSweda, ACallersTextNeverChangesTheFrame)
{
    ecf.Ativar();
    ecf.AbreCupom();
    impressora.Recolher();
    // Left as it is, the brace would end the frame and the escape would open another, carrying a
    // 05, the command that cancels a coupon.
    ecf.ECF().VendeItem({.Codigo = "1}2", .Descricao = "Pao\x1B.05}", .Aliquota = "T01", .ValorUnitario = 1});
    const QByteArrayList enviados = impressora.Recolher();
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_EQ(enviados[0].mid(2, 13), QByteArray("1 2").leftJustified(13));
    // The description starts at 44: 2 for the command, 13 for the code, 7 for the quantity, 9 for
    // the price, 12 for the total and 1 for the tilde. One space stands for each control
    // character, so the widths hold.
    EXPECT_EQ(enviados[0].mid(44, 23), QByteArray("Pao .05 ").leftJustified(23));
    EXPECT_EQ(impressora.itens.size(), 1U);
}

TEST_F(EnlaceSweda, LongAnswersComeInPartsAndAnEndlessOneIsCut)
{
    ecf.Ativar();
    impressora.longa = {"COO: 000101", "GT: 1,00"};
    EXPECT_EQ(ecf.ECF().LeituraXSerial(), (QStringList{"LEITURA X", "COO: 000101", "GT: 1,00"}));
    // The title counts as a part, ahead of the two lines set above.
    EXPECT_EQ(impressora.partesEntregues, 3);

    // A refused question ends the reading with what came, and gives up the rest.
    impressora.longa = {"UMA"};
    impressora.Responder("++", ImpressoraSweda::Recusa("0009", "ERRO"));
    impressora.Recolher();
    EXPECT_EQ(ecf.ECF().LeituraXSerial(), (QStringList{"LEITURA X"}));
    // The reading opens with 13, asks for the next part with ++ and, once refused, sends 41 so
    // that the printer drops what is left.
    EXPECT_EQ(impressora.Recolher(), (QByteArrayList{"13|", "++", "41"}));

    // This printer never marks the last part, so the driver's own limit has to stop the reading,
    // with 41 again as the last command. More than a thousand lines must get through before that.
    impressora.semFim = true;
    const QStringList linhas = ecf.ECF().LeituraXSerial();
    EXPECT_GT(linhas.size(), 1000);
    EXPECT_EQ(impressora.Recolher().constLast(), "41");
}

} // namespace
} // namespace velvora::test
