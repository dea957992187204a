/*
 * Gives the full-page forms their common fonts, paper, boxes, bars and watermark, and handles
 * their pictures and PDF files. Rows, titles and paragraphs go below what a band already holds, so
 * the order of the calls is the order on the page. Lengths are in millimetres, except the
 * configured margins, which come in centimetres.
 */
#include "dfe/print/formulario.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "report/export.h"

#include <QFileInfo>

#include <QTransform>

namespace velvora::dfe::formulario {

using namespace report;

Style Letra(double pontos)
{
    return Style(pontos, Family::Serif);
}

Paper Folha(const OpcoesDoImpresso& opcoes)
{
    // Zero or a negative margin counts as not configured and gives 5 mm; 0.8 cm gives 8 mm.
    const auto margem = [](double centimetros) { return centimetros > 0 ? centimetros * 10 : 5; };
    return Paper::A4({margem(opcoes.MargemEsquerda), margem(opcoes.MargemSuperior), margem(opcoes.MargemDireita),
                      margem(opcoes.MargemInferior)});
}

Band Quadro(double largura)
{
    Band quadro(largura);
    quadro.form = {.caption = Letra(6), .value = Letra(9.5).Bottom(), .frame = {.width = 0.15}, .radius = 0.6};
    return quadro;
}

Band Secao(double largura, const QString& titulo)
{
    Band secao = Quadro(largura);
    secao.AppendGap(1);
    secao.AppendText(titulo, Letra(7).Bold());
    return secao;
}

void Linha(Band& quadro, const std::vector<FormField>& campos)
{
    quadro.AppendFields(kAlturaDaLinha, campos);
}

FormField Centrado(const QString& titulo, const QString& valor, double largura)
{
    return {titulo, valor, largura, Align::Center};
}

FormField Valor(const QString& titulo, Decimal valor, double largura)
{
    return {titulo, FormatarMilhar(valor), largura, Align::Right};
}

void Paragrafo(Band& quadro, const QString& texto, const Style& letra, double alturaMinima)
{
    constexpr double kFolga = 1;
    const double topo = quadro.height();
    // The text is drawn first, because its end gives the height of the frame. With the top at 20
    // and the text ending at 32, the frame is 32 + 1 - 20 = 13 high, or alturaMinima if that is
    // more.
    const double fim = quadro.Paragraph({kFolga, topo + kFolga}, quadro.width() - 2 * kFolga, texto, letra);
    quadro.Box({0, topo, quadro.width(), std::max(alturaMinima, fim + kFolga - topo)}, quadro.form.frame, {},
               quadro.form.radius);
}

void Barras(Band& quadro, const QRectF& caixa, const QString& digitos)
{
    // The box is drawn even when there are no digits to encode.
    quadro.Field(caixa, {});
    if (!digitos.isEmpty())
        quadro.Barcode(caixa.adjusted(4, 1.2, -4, -1.2), Symbology::Code128, digitos);
}

void Assinatura(Band& rodape, const QString& texto)
{
    rodape.AppendGap(0.5);
    rodape.AppendText(texto, Letra(6).Italic().Right());
}

void MarcaDagua(Band& papel, const QString& texto)
{
    constexpr double kInclinacao = -40;
    const Style letra = ShrinkToFit(texto, {papel.width(), papel.height()}, Letra(32).Bold())
                            .Color(QColor(205, 205, 205))
                            .Center()
                            .Middle();
    const QStringList linhas = WrapText(texto, papel.width(), letra);
    const QPointF centro(papel.width() / 2, papel.height() * 0.6);
    // Starts half the block above the centre: three lines get offsets of -1, 0 and +1 line
    // heights.
    double desvio = -letra.LineHeight() * double(linhas.size() - 1) / 2;
    for (const QString& linha : linhas) {
        // The offset is rotated as well, so the lines stack at right angles to the slant.
        papel.RotatedText(centro + QTransform().rotate(kInclinacao).map(QPointF(0, desvio)), kInclinacao, linha, letra);
        desvio += letra.LineHeight();
    }
}

QImage CarregarImagem(const QString& arquivoOuBytes)
{
    if (arquivoOuBytes.isEmpty())
        return {};
    // Latin-1 gives back one byte per character, so picture bytes must have been put in the string
    // that way.
    return QFileInfo(arquivoOuBytes).isFile() ? QImage(arquivoOuBytes) : QImage::fromData(arquivoOuBytes.toLatin1());
}

void GravarPDF(const report::Document& documento, const QString& caminho)
{
    CriarPasta(QFileInfo(caminho).path());
    report::SavePdf(documento, caminho);
}

} // namespace velvora::dfe::formulario
