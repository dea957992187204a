/*
 * Draws the building blocks of a slip, each below what the band already holds. A piece reads
 * via.height() as its top edge and works out its rectangles from that before drawing, since
 * drawing extends the band. The caller therefore sets the vertical order simply by the order of
 * its calls. Measures are in millimetres, and the widths passed in let layouts of different widths
 * share the code.
 */
#include "boleto/print/pecas.h"

namespace velvora::boleto {

using namespace report;

void AcrescentarCabecalho(Band& via, const DadosDoBoleto& dados, const QString& texto, double larguraDoLogo,
                          double corpo)
{
    constexpr double altura = 9;
    constexpr double larguraDoNumero = 18;
    constexpr double folga = 1;
    const Stroke forte{.width = 0.45};
    // Saved first, so that the picture, the texts and the rules share one origin while the band
    // grows.
    const double topo = via.height();
    const double base = topo + altura;
    // In the standard layout this is 42 + 18 = 60, which leaves 143 of the 203 mm for the heading
    // or the typeable line.
    const double inicioDoTexto = larguraDoLogo + larguraDoNumero;

    via.Picture({0, topo, larguraDoLogo - folga, altura - folga}, dados.logo, Align::Left);
    via.Text({larguraDoLogo, topo, larguraDoNumero, altura - folga / 2}, dados.banco,
             Style(14).Bold().Center().Bottom());
    via.Text({inicioDoTexto, topo, via.width() - inicioDoTexto, altura - folga}, texto,
             Style(corpo).Bold().Right().Bottom());
    for (const double x : {larguraDoLogo, inicioDoTexto})
        via.Line({x, topo + 2}, {x, base}, forte);
    via.Line({0, base}, {via.width(), base}, forte);
}

void AcrescentarInstrucoes(Band& via, const DadosDoBoleto& dados, double largura, double alturaDaCaixa,
                           const QStringList& legendas)
{
    // The number of captions sets the height, so the instructions end level with the last box:
    // five captions of 6.5 mm give 32.5.
    const QRectF quadro(0, via.height(), via.width() - largura, alturaDaCaixa * double(legendas.size()));
    via.Field(quadro, "Instruções (Texto de responsabilidade do beneficiário.)");
    via.Text(quadro.adjusted(1, 3.5, -1, -0.5), dados.instrucoes, Style(8, Family::Mono));

    QRectF caixa(quadro.right(), quadro.top(), largura, alturaDaCaixa);
    for (const QString& legenda : legendas) {
        via.Field(caixa, legenda);
        caixa.translate(0, alturaDaCaixa);
    }
}

void AcrescentarPagador(Band& via, double largura, double altura, const QuadroDoPagador& pagador)
{
    constexpr double recuo = 19;
    const QRectF quadro(0, via.height(), via.width(), altura);
    const QRectF dentro = quadro.adjusted(0.8, 0.6, -0.8, -0.4);
    const double coluna = quadro.right() - largura + 0.8;
    // The guarantor's strip takes its height from the payer's text. In a box of 16 mm, the payer's
    // part ends 13 mm down without a guarantor and 9.6 mm down with one.
    const double alturaDoAvalista = pagador.avalista.isEmpty() ? 2.6 : 6;
    const double rodape = dentro.bottom() - alturaDoAvalista;
    const Style& rotulo = via.form.caption;

    via.Box(quadro);
    via.Text({dentro.topLeft(), QPointF(recuo, rodape)}, pagador.legenda, rotulo);
    via.Text({QPointF(recuo, dentro.top()), QPointF(coluna - 1, rodape)}, pagador.texto, Style(8.5));
    via.Text({QPointF(coluna, dentro.top()), QPointF(dentro.right(), rodape)}, pagador.legendaDaInscricao, rotulo);
    // Starts 3 mm lower, to leave the caption its own line in the same column.
    via.Text({QPointF(coluna, dentro.top() + 3), QPointF(dentro.right(), rodape)}, pagador.inscricao,
             Style(8.5).Right());

    via.Text({dentro.left(), rodape, recuo - 1, alturaDoAvalista}, "Sacador/Avalista:", rotulo);
    via.Text({recuo, rodape, coluna - recuo - 1, alturaDoAvalista}, pagador.avalista, Style(7));
    via.Text({QPointF(coluna, rodape), dentro.bottomRight()}, "Código de Baixa", rotulo.Bottom());
}

void AcrescentarCodigoDeBarras(Band& via, const DadosDoBoleto& dados, const QString& legenda)
{
    // With the page's margin, the first millimetre makes the five that a scanner needs blank.
    const QRectF barras(1, via.height() + 2, 103, 13);
    // Starts at 1 + 103 + 6 = 110 mm, so the caption stays out of the blank zone that a scanner
    // also needs after the last bar.
    const QPointF inicioDaLegenda(barras.right() + 6, via.height() + 0.8);
    via.Text({inicioDaLegenda, QPointF(via.width(), barras.bottom())}, legenda, Style(7).Right());
    if (!dados.codigoBarras.isEmpty())
        via.Barcode(barras, Symbology::Interleaved2of5, dados.codigoBarras);
}

void FecharComCorte(Band& via, double altura)
{
    // The line runs 2 mm above the band's end, with the scissors centred on it: for a height of 54
    // it lies at 52 and the mark spans 50 to 54. It starts at x = 4 to leave room for the mark.
    const double corte = altura - 2;
    via.Text({0, corte - 2, 5, 4}, "✂", Style(9).Middle());
    via.Line({4, corte}, {via.width(), corte}, Stroke::Dashed());
    via.GrowTo(altura);
}

} // namespace velvora::boleto
