/*
 * Prints the extracts of a sale and of its cancellation, then checks what reached the printer. The
 * fixture's constructor sends the sale through a test device and ties the extract and the printer
 * to the component, so a test starts with the sale already answered. The printer's hook gathers
 * the bytes in one buffer; Impresso empties it and reads them back as text, bar codes, QR codes
 * and cuts.
 */
#include "base/arquivos.h"
#include "dfe/sat/extrato_escpos.h"
#include "ecf/escpos/pos_printer.h"
#include "support/escpos/cupom_lido.h"
#include "support/sat/sat_de_teste.h"

namespace velvora::sat {
namespace {

using namespace test;
using namespace escpos;

class ExtratoEscPos : public testing::Test {
protected:
    ExtratoEscPos()
    {
        aparelho.Liga(sat);
        PreencheVenda(sat);
        sat.EnviarDadosVenda();
        sat.SetExtrato(&extrato);
        extrato.PosPrinter = &impressora;
        impressora.SetModelo(ppEscPosEpson);
        impressora.Device.SetPorta(pasta.Caminho("impressora.txt"));
        impressora.OnEnviarStringDevice = [this](const QByteArray& enviados) {
            bytes += enviados;
            return true;
        };
    }

    // Takes the buffer and leaves it empty, so a call sees only what was printed since the one
    // before. The dialect has to be that of the model that printed.
    CupomLido Impresso(DialetoEscPos dialeto = DialetoEscPos::Epson)
    {
        return LerCupom(std::exchange(bytes, {}), dialeto);
    }

    // The order counts: sat is built from the folder and the printer from the clock, so both must
    // stand above them.
    PastaTemporaria pasta;
    RelogioFixo relogio;
    AparelhoSat aparelho;
    TVEVaSAT sat{{pasta.Caminho()}};
    TVEVaPosPrinter impressora{relogio};
    TVEVaSATExtratoESCPOS extrato;
    QByteArray bytes;
};

TEST_F(ExtratoEscPos, EveryModelPrintsTheItemsTheKeyAndTheQRCode)
{
    // The head "|202.24|12345678909|" has 20 characters and the signature 8 x 56 = 448, enough to
    // cut 344 for the sale and 441 for the cancellation.
    const QString assinatura = "|202.24|12345678909|" + QString("aB3+/xYz").repeated(56);
    const QString qrDaVenda = kChaveDaVenda + ("|20240315103000" + assinatura.left(20 + 344));
    const QString qrDoCancelamento = kChaveDoCancelamento + ("|20240315103500" + assinatura.left(20 + 441));
    // Done once, ahead of the loop: the sale's own extract can still be printed after its
    // cancellation.
    sat.CancelarUltimaVenda();
    using enum DialetoEscPos;
    for (const auto& [modelo, dialeto] : {std::pair{ppEscPosEpson, Epson},
                                          {ppEscBematech, Bematech},
                                          {ppEscDaruma, Daruma},
                                          {ppEscElgin, Elgin},
                                          {ppEscDiebold, Diebold}}) {
        SCOPED_TRACE(CodigoDe(kNomesDosModelos, modelo));
        impressora.SetModelo(modelo);
        sat.ImprimirExtrato();
        const CupomLido venda = Impresso(dialeto);
        for (const char* trecho : {"Posto São João", "Extrato No. 004567", "001 1 GASOLINA", "002 204 OLEO 20W50 1L",
                                   " 25,5000 L X 5,899 (40,61) 150,42\n", " 3 UN X 3,500 10,50\n", "123.456.789-09"})
            EXPECT_THAT(venda.texto, Contem(trecho));
        // Joined, because a key may be split over several bar codes.
        EXPECT_EQ(venda.barras.join(""), kChaveDaVenda);
        EXPECT_THAT(venda.qrCodes, testing::ElementsAre(qrDaVenda));
        EXPECT_EQ(venda.cortes, 1);

        sat.ImprimirExtratoCancelamento();
        const CupomLido cancelamento = Impresso(dialeto);
        EXPECT_THAT(cancelamento.texto, Contem("Extrato No. 004568"));
        EXPECT_EQ(cancelamento.barras.join(""), QString(kChaveDaVenda) + kChaveDoCancelamento);
        EXPECT_THAT(cancelamento.qrCodes, testing::ElementsAre(qrDaVenda, qrDoCancelamento));
    }
}

TEST_F(ExtratoEscPos, TheOptionsAndThePapersWidthShapeTheExtract)
{
    sat.ImprimirExtrato();
    const CupomLido completo = Impresso();
    EXPECT_EQ(completo.barras.size(), 1);
    EXPECT_THAT(completo.texto, Contem("desconto           -2,90" + QString(35, ' ') + "40,00\n"));
    // simplified() makes one space of each run of blanks and line breaks, so this holds the order
    // and the sums (203,82 - 2,90 + 1,32 = 202,24), not the columns.
    EXPECT_THAT(completo.texto.simplified(),
                Contem("Subtotal 203,82 Descontos -2,90 Acréscimos +1,32 TOTAL R$ 202,24 Dinheiro 150,00"));

    impressora.ColunasFonteNormal = 32;
    extrato.NumCopias = 2;
    extrato.ImprimeQRCode = false;
    sat.CFe.ide.tpAmb = taHomologacao;
    // Changed without touching the items: the printed total is this field, not their sum.
    sat.CFe.Total.vCFe = Currency(12'345.67);
    sat.ImprimirExtratoResumido();
    const CupomLido resumido = Impresso();
    // Two copies of two bar codes each: at 32 columns the key no longer goes in one.
    EXPECT_EQ(resumido.barras.size(), 4);
    EXPECT_TRUE(resumido.qrCodes.isEmpty());
    EXPECT_FALSE(resumido.texto.contains("GASOLINA"));
    for (const char* trecho : {"Extrato No. 000000", "= T E S T E =", "TOTAL R$ 12.345,67", "40,61"})
        EXPECT_THAT(resumido.texto, Contem(trecho));
}

TEST_F(ExtratoEscPos, TheLinkEndsWithEitherSide)
{
    {
        TVEVaSATExtratoESCPOS outro;
        sat.SetExtrato(&outro);
        EXPECT_THAT(MensagemLancada([&] { extrato.ImprimirExtrato(); }), Contem("VEVaSAT não atribuído"));
        EXPECT_THAT(MensagemLancada([&] { sat.ImprimirExtrato(); }), Contem("PosPrinter não associado"));
        // The printer is still missing here, so the document is checked before it.
        sat.InicializaCFe();
        EXPECT_THAT(MensagemLancada([&] { sat.ImprimirExtrato(); }), Contem("Nenhum CFe carregado"));
    }
    // The extract that was attached died with the block, and the component let go of it.
    EXPECT_EQ(sat.Extrato(), nullptr);
}

} // namespace
} // namespace velvora::sat
