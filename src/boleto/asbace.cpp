#include "boleto/asbace.h"

#include "base/documentos/digito.h"

namespace velvora::boleto {
namespace {

// The weighted sum of the key with a digit after it, weighed 2 to 7 from the right, less the digit's own part: the
// digit takes the weight 2, and the key's own characters start from 3.
int SomaDaChave(const QString& chave)
{
    return TVEVaCalcDigito{.MultiplicadorFinal = 7, .MultiplicadorAtual = 3}.Calcular(chave).SomaDigitos;
}

} // namespace

QString CalculaDigitosChaveASBACE(const QString& chave)
{
    constexpr TVEVaCalcDigito modulo10{.MultiplicadorInicial = 2, .MultiplicadorFinal = 1, .FormulaDigito = frModulo10};
    int primeiro = modulo10.Calcular(chave).DigitoFinal;
    const int soma = SomaDaChave(chave);
    int resto = (soma + 2 * primeiro) % 11;
    // Of the first digit's ten values, one at most gives a remainder of 1 again.
    while (resto == 1) {
        primeiro = (primeiro + 1) % 10;
        resto = (soma + 2 * primeiro) % 11;
    }
    const QChar digitos[] = {QChar(u'0' + primeiro), QChar(u'0' + (resto == 0 ? 0 : 11 - resto))};
    return QString(digitos, 2);
}

} // namespace velvora::boleto
