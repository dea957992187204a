// How the fiscal printer emulated on a plain printer lays out its lines. Everything here is in the printer's bytes, so
// a width counts what reaches the paper.
#pragma once

#include <QByteArray>

namespace velvora::ecf {

/// Fills the positions of `mascara` that hold `letra` with `valor`, from its first byte forwards or, with
/// `direitaParaEsquerda`, from its last byte backwards, and with blanks once it is used up. Every other position keeps
/// the byte of `linha` there, or a blank past its end. Start from the mask itself and fill one letter at a time.
QByteArray PreencheMascara(const QByteArray& linha, const QByteArray& mascara, char letra, const QByteArray& valor,
                           bool direitaParaEsquerda);

/// The lines of a document `colunas` wide.
struct Leiaute {
    int colunas = 48;

    /// Filled with blanks, or cut, to the width.
    QByteArray AEsquerda(const QByteArray& texto) const;
    /// Half the spare width before the text, rounded down, and the rest after it.
    QByteArray Centralizado(const QByteArray& texto, char preenchimento = ' ') const;
    /// The fields between "|" spread from margin to margin; the spare blanks that do not share evenly go to the
    /// rightmost gaps. A text without "|" is left-aligned.
    QByteArray Justificado(const QByteArray& texto) const;
    QByteArray Tracejada() const { return QByteArray(colunas, '-'); }
    QByteArray Fechamento() const { return QByteArray(colunas, '='); }
    /// Consecutive pieces of the width.
    QByteArrayList Fatiado(const QByteArray& texto) const;
    /// Broken at the text's own line breaks and at the width.
    QByteArrayList Quebrado(const QByteArray& texto) const;
};

/// The width of an expanded line: the whole width when the printer has no command to expand, else half of it, a
/// half rounded to the even number.
int ColunasExpandido(int colunas, const QByteArray& cmdExpandido);

/// A printer command as the memory file writes it: "#27,#64" is ESC "@". A token that is not "#" and a number stands
/// for its own characters.
QByteArray LerNotacaoDeComando(const QString& notacao);
QString NotacaoDeComando(const QByteArray& comando);

} // namespace velvora::ecf
