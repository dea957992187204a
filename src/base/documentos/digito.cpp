/*
 * Computes check digits from weighted sums taken from the rightmost character. Calcular picks the
 * starting weight and the formula, SomaPonderada does the sum, and the remainder by 10 or 11 gives
 * the digit; Modulo11 and Modulo10 are fixed setups of it that return text. DigitoGTIN has a loop
 * of its own with weights 3 and 1. Characters other than digits add nothing but still use up a
 * weight.
 */
#include "base/documentos/digito.h"

#include "base/texto.h"

#include <array>

namespace velvora {
namespace {

int ValorDoDigito(QChar caractere)
{
    return EhDigito(caractere) ? caractere.unicode() - u'0' : 0;
}

// The weighted sum, from the rightmost character, the formula chosen once for the whole text rather than for each
// character. The sum of a product's digits is the product less nine for each ten in it.
template <bool somarAlgarismos>
int SomaPonderada(const char16_t* inicio, const char16_t* fim, int peso, int inicial, int final, int passo)
{
    int soma = 0;
    for (const char16_t* caractere = fim; caractere != inicio;) {
        // Unsigned, so characters below '0' wrap to large values and one comparison rejects both
        // sides.
        const unsigned digito = unsigned(*--caractere) - u'0';
        const int produto = (digito <= 9 ? int(digito) : 0) * peso;
        // With weight 2, a 7 gives 14, which counts as 14 - 9 = 5, that is 1 + 4.
        soma += somarAlgarismos ? produto - 9 * (produto / 10) : produto;
        // Weights run from inicial to final and start over: 2 to 9, then 2 again.
        peso = peso == final ? inicial : peso + passo;
    }
    return soma;
}

} // namespace

ResultadoDoDigito TVEVaCalcDigito::Calcular(const QString& documento) const
{
    const int passo = MultiplicadorFinal >= MultiplicadorInicial ? 1 : -1;
    // Cannot hold when the multipliers descend, so those rules start at MultiplicadorInicial.
    const bool partidaValida = MultiplicadorAtual >= MultiplicadorInicial && MultiplicadorAtual <= MultiplicadorFinal;
    const bool somarAlgarismos = FormulaDigito == frModulo10;

    const int peso = partidaValida ? MultiplicadorAtual : MultiplicadorInicial;
    const auto* const inicio = reinterpret_cast<const char16_t*>(documento.constData());
    const auto* const fim = inicio + documento.size();
    const int soma = somarAlgarismos
                         ? SomaPonderada<true>(inicio, fim, peso, MultiplicadorInicial, MultiplicadorFinal, passo)
                         : SomaPonderada<false>(inicio, fim, peso, MultiplicadorInicial, MultiplicadorFinal, passo);

    // The two modulo-11 formulas are worded differently and give the same digit.
    const int modulo = somarAlgarismos ? 10 : 11;
    const int resto = soma % modulo;
    // "123" with weights 2, 3 and 4 sums 6 + 6 + 4 = 16, remainder 5, digit 6. Remainder 0 gives
    // 10 or 11, and remainder 1 by 11 gives 10; these become 0.
    const int digito = modulo - resto;
    return {.SomaDigitos = soma, .ModuloFinal = resto, .DigitoFinal = digito > 9 ? 0 : digito};
}

QString TextoDoDigito(int digito)
{
    // Built once, on the first call, and reused by later ones.
    static const std::array<QString, 10> digitos = [] {
        std::array<QString, 10> textos;
        for (int i = 0; i < 10; ++i)
            textos[i] = QString(QChar(u'0' + i));
        return textos;
    }();
    return digito >= 0 && digito <= 9 ? digitos[digito] : QString::number(digito);
}

QString Modulo11(const QString& documento, int multiplicadorInicial, int multiplicadorFinal)
{
    const TVEVaCalcDigito regra{multiplicadorInicial, multiplicadorFinal};
    return TextoDoDigito(regra.Calcular(documento).DigitoFinal);
}

QString Modulo10(const QString& documento)
{
    // Weights alternate 2, 1 from the right: "123" sums 6 + 2 + 2 = 10, so its digit is 0.
    constexpr TVEVaCalcDigito regra{.MultiplicadorInicial = 2, .MultiplicadorFinal = 1, .FormulaDigito = frModulo10};
    return TextoDoDigito(regra.Calcular(documento).DigitoFinal);
}

QString DigitoGTIN(const QString& dados)
{
    int soma = 0;
    int peso = 3;
    // Going from the right puts weight 3 beside the check digit for codes of any length, with no
    // padding.
    for (auto caractere = dados.crbegin(); caractere != dados.crend(); ++caractere) {
        soma += ValorDoDigito(*caractere) * peso;
        peso = peso == 3 ? 1 : 3;
    }
    // The outer remainder turns 10 into 0 for sums that are multiples of ten. "123" sums 9 + 2 + 3
    // = 14 and gives 6.
    return QString::number((10 - soma % 10) % 10);
}

} // namespace velvora
