// The look that the full-page forms of every family share (DANFE, DANFSe): captioned boxes in a serif face, under the
// titles of their sections, and what they do with their pictures and PDF files.
#pragma once

#include "base/arredondamento.h"
#include "dfe/impresso.h"
#include "report/paginator.h"

namespace velvora::dfe::formulario {

inline constexpr double kAlturaDaLinha = 7;

report::Style Letra(double pontos);

/// A4 with the configured margins.
report::Paper Folha(const OpcoesDoImpresso& opcoes);

/// An empty band, and one that opens with a section's title.
report::Band Quadro(double largura);
report::Band Secao(double largura, const QString& titulo);

/// A row of boxes.
void Linha(report::Band& quadro, const std::vector<report::FormField>& campos);
report::FormField Centrado(const QString& titulo, const QString& valor, double largura = 0);
report::FormField Valor(const QString& titulo, Decimal valor, double largura = 0);

/// A frame around a text of any length.
void Paragrafo(report::Band& quadro, const QString& texto, const report::Style& letra, double alturaMinima = 0);

/// A key's bars, with blank paper at their sides. A note that has no key yet gets none.
void Barras(report::Band& quadro, const QRectF& caixa, const QString& digitos);

/// The line at the foot of a page.
void Assinatura(report::Band& rodape, const QString& texto);

/// Light and slanted, across the middle of the paper.
void MarcaDagua(report::Band& papel, const QString& texto);

/// The picture of the file that `arquivoOuBytes` names, else of its own bytes. Null when neither is a picture.
QImage CarregarImagem(const QString& arquivoOuBytes);

/// Creates the folder when it is missing.
void GravarPDF(const report::Document& documento, const QString& caminho);

} // namespace velvora::dfe::formulario
