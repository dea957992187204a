#include "base/documentos/digito.h"

#include "base/texto.h"

namespace velvora {
namespace {

int ValorDoDigito(QChar caractere)
{
    return EhDigito(caractere) ? caractere.unicode() - u'0' : 0;
}

} // namespace

ResultadoDoDigito TVEVaCalcDigito::Calcular(const QString& documento) const
{
    const int passo = MultiplicadorFinal >= MultiplicadorInicial ? 1 : -1;
    const bool partidaValida = MultiplicadorAtual >= MultiplicadorInicial && MultiplicadorAtual <= MultiplicadorFinal;
    const bool somarAlgarismos = FormulaDigito == frModulo10;

    int peso = partidaValida ? MultiplicadorAtual : MultiplicadorInicial;
    int soma = 0;
    const auto* const inicio = reinterpret_cast<const char16_t*>(documento.constData());
    for (const char16_t* caractere = inicio + documento.size(); caractere != inicio;) {
        const char16_t letra = *--caractere;
        const int produto = (letra >= u'0' && letra <= u'9' ? letra - u'0' : 0) * peso;
        soma += somarAlgarismos ? produto / 10 + produto % 10 : produto;
        peso = peso == MultiplicadorFinal ? MultiplicadorInicial : peso + passo;
    }

    // The two modulo-11 formulas are worded differently and give the same digit.
    const int modulo = somarAlgarismos ? 10 : 11;
    const int resto = soma % modulo;
    const int digito = modulo - resto;
    return {.SomaDigitos = soma, .ModuloFinal = resto, .DigitoFinal = digito > 9 ? 0 : digito};
}

QString Modulo11(const QString& documento, int multiplicadorInicial, int multiplicadorFinal)
{
    const TVEVaCalcDigito regra{multiplicadorInicial, multiplicadorFinal};
    return QString(QChar(u'0' + regra.Calcular(documento).DigitoFinal));
}

QString Modulo10(const QString& documento)
{
    constexpr TVEVaCalcDigito regra{.MultiplicadorInicial = 2, .MultiplicadorFinal = 1, .FormulaDigito = frModulo10};
    return QString(QChar(u'0' + regra.Calcular(documento).DigitoFinal));
}

QString DigitoGTIN(const QString& dados)
{
    int soma = 0;
    int peso = 3;
    for (auto caractere = dados.crbegin(); caractere != dados.crend(); ++caractere) {
        soma += ValorDoDigito(*caractere) * peso;
        peso = peso == 3 ? 1 : 3;
    }
    return QString::number((10 - soma % 10) % 10);
}

} // namespace velvora
