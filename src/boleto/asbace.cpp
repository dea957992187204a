#include "boleto/asbace.h"

#include "base/documentos/digito.h"

namespace velvora::boleto {
namespace {

int RestoDaChave(const QString& chave)
{
    return TVEVaCalcDigito{.MultiplicadorFinal = 7}.Calcular(chave).ModuloFinal;
}

} // namespace

QString CalculaDigitosChaveASBACE(const QString& chave)
{
    int primeiro = Modulo10(chave).toInt();
    int resto = RestoDaChave(chave + QString::number(primeiro));
    // Of the first digit's ten values, one at most gives a remainder of 1 again.
    while (resto == 1) {
        primeiro = (primeiro + 1) % 10;
        resto = RestoDaChave(chave + QString::number(primeiro));
    }
    return QString::number(primeiro) + QString::number(resto == 0 ? 0 : 11 - resto);
}

} // namespace velvora::boleto
