// The weighted sum behind every modulo-11 and modulo-10 check digit: tax numbers, access keys,
// bar codes and the banks' own digits.
#pragma once

#include <QString>

namespace velvora {

enum TVEVaCalcDigFormula {
    frModulo11,    ///< 11 - sum mod 11; 0 for a remainder of 0 or 1
    frModulo10PIS, ///< 11 - sum mod 11; 0 when that exceeds 9
    frModulo10,    ///< the digits of each product are added; 10 - sum mod 10; 0 when that is 10
};

struct ResultadoDoDigito {
    int SomaDigitos = 0;
    int ModuloFinal = 0; ///< the remainder
    int DigitoFinal = 0;
};

/// A weighting rule. The default is the common one, weights 2 to 9 and modulo 11:
///     TVEVaCalcDigito{.MultiplicadorFinal = 7}.Calcular(numero).DigitoFinal
struct TVEVaCalcDigito {
    /// The weights run from the first to the last, up or down, and then start over.
    int MultiplicadorInicial = 2;
    int MultiplicadorFinal = 9;
    /// The weight of the rightmost character, when it lies within an ascending range.
    int MultiplicadorAtual = 0;
    TVEVaCalcDigFormula FormulaDigito = frModulo11;

    /// Weighs from right to left. A character that is no digit counts 0 but takes its weight.
    ResultadoDoDigito Calcular(const QString& documento) const;
};

/// The number as QString::number writes it. A digit from 0 to 9 shares one of ten texts made once, so that the check
/// digit of each title in a long list takes no block of its own.
QString TextoDoDigito(int digito);

QString Modulo11(const QString& documento, int multiplicadorInicial = 2, int multiplicadorFinal = 9);

/// Weights 2, 1, 2, ... from the right: payment cards and the fields of a slip's typeable line.
QString Modulo10(const QString& documento);

/// The GS1 digit for a GTIN given without it.
QString DigitoGTIN(const QString& dados);

} // namespace velvora
