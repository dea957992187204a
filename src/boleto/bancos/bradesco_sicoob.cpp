// Bradesco-SICOOB's slip: Bradesco's frame around a nosso número that starts with the document's year and the
// convênio.
#include "boleto/bancos/bradesco_sicoob.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

#include <QStringBuilder>

namespace velvora::boleto {

// Builds SICOOB's slip on a profile with two identities: 237 on the slip and 756 in the files.
// MontarNossoNumeroBase is the common source: the check digit, the printed number and the free
// field all start from its eleven digits, so a change there reaches all three and the remittance
// too.
TVEVaBancoBradescoSICOOB::TVEVaBancoBradescoSICOOB(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 237,
                               .Digito = 2,
                               .Nome = "Bradesco",
                               .TamanhoMaximoNossoNum = 6,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 7,
                               .TamanhoCarteira = 2,
                               .NumeroNosArquivos = 756,
                               .NomeNosArquivos = "BANCOOB"})
{
}

// A document of 2024, convênio 123 and number 45 give "24123000045".
QString TVEVaBancoBradescoSICOOB::MontarNossoNumeroBase(const TVEVaTitulo& titulo) const
{
    const QDate& data = titulo.DataDocumento;
    // An invalid date still fills its two places. Negative years go through toString because %
    // would keep the minus sign.
    const QString ano = !data.isValid()   ? QStringLiteral("00")
                        : data.year() < 0 ? data.toString(u"yy")
                                          : ZerosEsquerda(data.year() % 100, 2);
    return ano % AjustarZeros(Cedente().Convenio, 3) % AjustarZeros(titulo.NossoNumero(), 6);
}

QString TVEVaBancoBradescoSICOOB::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    return DigitoDaBase(MontarNossoNumeroBase(titulo));
}

QString TVEVaBancoBradescoSICOOB::DigitoDaBase(const QString& base)
{
    // The leading 9 enters the calculation only; it is neither printed nor stored in the base. A
    // remainder of 1 would give 10, hence "P", and 0 would give 11, hence "0".
    const int resto = TVEVaCalcDigito{.MultiplicadorFinal = 7}.Calcular(u'9' % base).ModuloFinal;
    return resto == 1 ? QStringLiteral("P") : TextoDoDigito(resto == 0 ? 0 : 11 - resto);
}

QString TVEVaBancoBradescoSICOOB::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    const QString base = MontarNossoNumeroBase(titulo);
    return base + DigitoDaBase(base);
}

QString TVEVaBancoBradescoSICOOB::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return AgenciaEContaComDigitos(Cedente());
}

QString TVEVaBancoBradescoSICOOB::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // The lengths are 4, 2, 11, 7 and 1, which make the 25 positions of the free field; the check
    // digit is not among them.
    return AjustarZeros(SomenteNumeros(cedente.Agencia()), 4) + AjustarZeros(SomenteNumeros(titulo.Carteira()), 2) +
           MontarNossoNumeroBase(titulo) + AjustarZeros(cedente.Conta().right(7), 7) + "0";
}

} // namespace velvora::boleto
