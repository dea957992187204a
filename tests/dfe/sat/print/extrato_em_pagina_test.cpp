/*
 * Prints the receipts of a sale and of its cancellation and reads the resulting PDFs back,
 * checking their texts, their codes and that nothing collides. The fixture sends a sale first, so
 * each test starts with a document to print. Output goes either to a PDF file or to a captured
 * print job.
 */
#include "dfe/sat/print/extrato_em_pagina.h"
#include "support/pdf/pdf.h"
#include "support/sat/sat_de_teste.h"

namespace velvora::sat {
namespace {

using namespace test;

class ExtratoEmPagina : public testing::Test {
protected:
    // The order matters: the device is connected and the sale filled in before it is sent.
    ExtratoEmPagina()
    {
        aparelho.Liga(sat);
        PreencheVenda(sat);
        sat.EnviarDadosVenda();
        sat.SetExtrato(&extrato);
    }

    // Declared before sat, whose construction needs its path, just as saida precedes extrato.
    PastaTemporaria pasta;
    AparelhoSat aparelho;
    TVEVaSAT sat{{pasta.Caminho()}};
    CapturedOutput saida;
    TVEVaSATExtratoFortes extrato{saida};
};

TEST_F(ExtratoEmPagina, TheSalesPdfHoldsItsTextsAndCodesThatCanBeScanned)
{
    extrato.Filtro = fiPDF;
    extrato.NomeArquivo = "extrato.pdf";
    sat.ImprimirExtrato();
    EXPECT_TRUE(saida.jobs.empty());

    const Pdf pdf(pasta.Caminho("extrato.pdf"));
    const QString chave = kChaveDaVenda;
    // Exactly three codes: the key in two halves of 22 characters, and the QR code.
    EXPECT_THAT(pdf.Codes(), testing::UnorderedElementsAre(chave.left(22), chave.right(22), ConteudoDoQRCode(sat.CFe)));
    for (const char* trecho : {"Extrato N°: 4567", "001 1 GASOLINA COMUM 25,5000 L X 5,899", "Valor Líquido 40,00",
                               "TOTAL R$ 202,24", "Troco R$ 7,76", "Rua das Flores, 007 - Centro - Santos"})
        EXPECT_THAT(pdf.Text(), Contem(trecho));
    EXPECT_THAT(pdf.Collisions(), testing::IsEmpty());
    EXPECT_EQ(pdf.PageSize().toSize(), QSize(80, 554));

    // The test creates no such folder, so writing must fail with Erro.
    extrato.NomeArquivo = "nenhuma/extrato.pdf";
    EXPECT_THROW(sat.ImprimirExtrato(), Erro);
}

TEST_F(ExtratoEmPagina, TheSummaryHasNoItemsAndTheCancellationHasBothDocuments)
{
    extrato.PrinterName = "Bobina";
    sat.ImprimirExtratoResumido();
    EXPECT_EQ(saida.jobs.at(0).options.printer, "Bobina");
    EXPECT_FALSE(saida.Last().Text().contains(QRegularExpression("GASOLINA|Subtotal|dos Itens")));

    // Fills CFeCanc, which the QR code expected below is built from.
    sat.CancelarUltimaVenda();
    sat.ImprimirExtratoCancelamento();
    const Pdf pdf = saida.Last();
    EXPECT_THAT(pdf.Text(), Contem("Extrato N°: 4568"));
    EXPECT_THAT(pdf.Codes(), testing::IsSupersetOf({ConteudoDoQRCode(sat.CFe), ConteudoDoQRCode(sat.CFeCanc),
                                                    QString(kChaveDoCancelamento).right(22)}));
    EXPECT_THAT(pdf.Collisions(), testing::IsEmpty());
}

} // namespace
} // namespace velvora::sat
