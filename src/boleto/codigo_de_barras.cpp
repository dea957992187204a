/*
 * Joins bank, due date, amount and free field into the digits of the bar code, and rearranges a
 * finished code into the typeable line. MontarLinhaDigitavel cuts at fixed places, so it needs the
 * 44 digits with the general digit already inserted.
 */
#include "boleto/codigo_de_barras.h"

#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/tipos.h"

namespace velvora::boleto {
namespace {

constexpr const char* moedaReal = "9";

QString CampoDigitavel(const QString& digitos)
{
    // A field of 9 digits becomes 11 characters and one of 10 becomes 12.
    return digitos.left(5) + "." + digitos.mid(5) + Modulo10(digitos);
}

} // namespace

QString MontarFatorVencimento(QDate vencimento)
{
    if (!vencimento.isValid())
        return "0000";
    const QDate diaDoFator1000(2000, 7, 3);
    // 8999 days after the base day give 9999, and 9000 days give 1000 again. Earlier dates have a
    // negative remainder: one day before gives 0999, and 1500 days before would give -500, which
    // max raises to 0.
    return ZerosEsquerda(std::max<qint64>(diaDoFator1000.daysTo(vencimento) % 9000 + 1000, 0), 4);
}

QString CalcularDVCodigoBarras(const QString& digitos)
{
    const QString digito = Modulo11(digitos);
    return digito == "0" ? "1" : digito;
}

QString ComporCodigoBarras(int banco, QDate vencimento, Currency valor, const QString& campoLivre)
{
    const QString centavos = ZerosEsquerda(valor.Centavos(), 10);
    if (valor < 0 || centavos.size() != 10)
        throw ErroDeBoleto("O valor " + FormatarMilhar(valor) + " não cabe no código de barras do boleto.");

    QString codigo = ZerosEsquerda(banco, 3) + moedaReal + MontarFatorVencimento(vencimento) + centavos + campoLivre;
    if (codigo.size() != 43 || !SoDigitos(codigo)) {
        throw ErroDeBoleto("O código de barras do boleto não ficou com 44 dígitos. "
                           "Verifique a carteira, a agência, a conta e o convênio.",
                           {Ajuste::Carteira, Ajuste::Agencia, Ajuste::Conta, Ajuste::Convenio});
    }
    // The digit is calculated from the 43 before insert changes them, and lands behind bank and
    // currency.
    return codigo.insert(4, CalcularDVCodigoBarras(codigo));
}

QString MontarLinhaDigitavel(const QString& codigoBarras)
{
    if (codigoBarras.isEmpty())
        return {};
    // The free field starts after 3 + 1 + 1 + 4 + 10 = 19 digits.
    const QString campoLivre = codigoBarras.mid(19);
    const QStringList campos{
        CampoDigitavel(codigoBarras.left(3) + moedaReal + campoLivre.left(5)),
        CampoDigitavel(campoLivre.mid(5, 10)),
        CampoDigitavel(campoLivre.mid(15, 10)),
        codigoBarras.mid(4, 1),
        codigoBarras.mid(5, 14),
    };
    return campos.join(' ');
}

} // namespace velvora::boleto
