#include "boleto/asbace.h"

#include "base/documentos/digito.h"

namespace velvora::boleto {
namespace {

// The remainder of the key with `digito` after it, weighed 2 to 7 from the right: the digit takes the weight 2, and
// the key's own characters start from 3.
int RestoDaChave(const QString& chave, int digito)
{
    const int soma = TVEVaCalcDigito{.MultiplicadorFinal = 7, .MultiplicadorAtual = 3}.Calcular(chave).SomaDigitos;
    return (soma + 2 * digito) % 11;
}

} // namespace

QString CalculaDigitosChaveASBACE(const QString& chave)
{
    constexpr TVEVaCalcDigito modulo10{.MultiplicadorInicial = 2, .MultiplicadorFinal = 1, .FormulaDigito = frModulo10};
    int primeiro = modulo10.Calcular(chave).DigitoFinal;
    int resto = RestoDaChave(chave, primeiro);
    // Of the first digit's ten values, one at most gives a remainder of 1 again.
    while (resto == 1) {
        primeiro = (primeiro + 1) % 10;
        resto = RestoDaChave(chave, primeiro);
    }
    const QChar digitos[] = {QChar(u'0' + primeiro), QChar(u'0' + (resto == 0 ? 0 : 11 - resto))};
    return QString(digitos, 2);
}

} // namespace velvora::boleto
