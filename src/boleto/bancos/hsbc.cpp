// HSBC's nosso número and its check characters, and the free field of each of its two collections.
#include "boleto/bancos/hsbc.h"

#include "base/datas.h"
#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

#include <QStringBuilder>

namespace velvora::boleto {
namespace {

// Derives the numbers an HSBC slip shows, along two paths chosen by the title's portfolio. A
// registered title joins the convênio to its five digits and adds one check digit; an unregistered
// one has up to thirteen digits and adds three characters that also depend on the issuer's code
// and the due date. MontarCampoLivre builds 25 positions for either kind, from the checked number,
// agency and account or from the issuer's code, plain number and due date, and raises for another
// portfolio.
constexpr int digitosRegistrados = 5;
constexpr int digitosNaoRegistrados = 13;

QString Ultimos(const QString& texto, int quantos)
{
    return texto.right(quantos);
}

// The day of the year in three digits and the year's last digit.
QString DataJuliana(QDate data)
{
    // Four characters even without a date, so that the free field keeps its length.
    if (!data.isValid())
        return QStringLiteral("0000");
    // 15 March 2024 is day 75 of its year: "075" and "4" give "0754".
    return ZerosEsquerda(data.dayOfYear(), 3) + QString::number(data.year() % 10);
}

// A setting of the bank's register, `ajuste`, that the slip takes as a number.
qint64 ComoNumero(const QString& texto, const char* campo, Ajuste ajuste)
{
    const std::optional<qint64> numero = LerInteiro(texto.trimmed());
    if (!numero)
        throw ErroDeBoleto(QString("O %1 \"%2\" não é um número.").arg(campo, texto), {ajuste});
    return *numero;
}

} // namespace

// After trimming, the match is exact: "01" and "csb" belong to neither collection.
bool CobrancaRegistradaHSBC(const QString& carteira)
{
    const QString aparada = carteira.trimmed();
    return aparada == "CSB" || aparada == "1" || aparada == "001";
}

bool CobrancaNaoRegistradaHSBC(const QString& carteira)
{
    const QString aparada = carteira.trimmed();
    return aparada == "CNR" || aparada == "2" || aparada == "002";
}

TVEVaBancoHSBC::TVEVaBancoHSBC(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 399,
                               .Digito = 9,
                               .Nome = "HSBC",
                               .TamanhoMaximoNossoNum = 0, // by the portfolio
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 5,
                               .TamanhoCarteira = 3})
{
}

int TVEVaBancoHSBC::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&) const
{
    if (carteira.trimmed().isEmpty())
        throw ErroDeBoleto("Banco HSBC requer que a carteira seja informada antes do Nosso Número.",
                           {Ajuste::Carteira});
    // A portfolio of neither kind gets 13 as well; MontarCampoLivre is where it is refused.
    return CobrancaRegistradaHSBC(carteira) ? digitosRegistrados : digitosNaoRegistrados;
}

// The sum of a 15-digit number, the issuer's code and a date needs 64 bits.
QString TVEVaBancoHSBC::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    const QString numero = AjustarZeros(Ultimos(titulo.NossoNumero(), digitosNaoRegistrados), digitosNaoRegistrados);
    const QString primeiro = Modulo11(numero);
    // Number 12345 with, say, 7 as its first digit reads 1234574; an issuer's code of 1234567 and
    // a due date of 150324 bring the sum to 2619465, whose digits go to the last Modulo11. Moving
    // the due date can therefore change the check characters of a number already given out.
    const qint64 soma = QString(numero + primeiro + "4").toLongLong() +
                        ComoNumero(Cedente().CodigoCedente, "código do cedente", Ajuste::CodigoCedente) +
                        FormatarData(titulo.Vencimento, u"ddmmyy").toLongLong();
    return primeiro + "4" + Modulo11(QString::number(soma));
}

QString TVEVaBancoHSBC::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    if (!CobrancaRegistradaHSBC(titulo.Carteira()))
        return titulo.NossoNumero() + "-" + CalcularDigitoVerificador(titulo);
    const QString& numero = titulo.NossoNumero();
    // Up to five digits, the convênio goes in front: 12345 and 00067 give 1234500067. A longer
    // number supplies the base by itself.
    const QString base = numero.size() > digitosRegistrados ? Ultimos(numero, 10)
                                                            : AjustarZeros(Cedente().Convenio.trimmed(), 5) %
                                                                  QStringView(numero).right(digitosRegistrados);
    const int digito = TVEVaCalcDigito{.MultiplicadorFinal = 7}.Calcular(base).DigitoFinal;
    // The digit is added to the character '0', which yields a numeral for 0 to 9 only.
    return QStringView(base).right(10) % QChar(u'0' + digito);
}

qint64 TVEVaBancoHSBC::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    const QString& numero = titulo.NossoNumero();
    // In 12345000678 the convênio takes the first five digits, the title's 00067 the next five and
    // the check digit the last, so the result is 67. In a field of thirteen, right(11) first drops
    // the two in front.
    if (CobrancaRegistradaHSBC(titulo.Carteira()) && numero.size() > digitosRegistrados)
        return LerInteiro(ZerosEsquerda(numero, 11).right(11).mid(5, digitosRegistrados)).value_or(0);
    return TVEVaBancoClass::SequenciaDoTitulo(titulo);
}

QString TVEVaBancoHSBC::MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const
{
    if (CobrancaRegistradaHSBC(titulo.Carteira()))
        return Cedente().Agencia() + "-" + Cedente().CodigoCedente;
    return Cedente().CodigoCedente;
}

QString TVEVaBancoHSBC::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // 11 + 4 + 5 + 2 + 2 + 1 = 25 positions; the nosso número comes with its check digit.
    if (CobrancaRegistradaHSBC(titulo.Carteira()))
        return Ultimos(AjustarZeros(MontarCampoNossoNumero(titulo), 13), 11) +
               AjustarZeros(SomenteNumeros(cedente.Agencia()), 4) + AjustarZeros(SomenteNumeros(cedente.Conta()), 5) +
               AjustarZeros(SomenteNumeros(cedente.ContaDigito), 2) + "00" + "1";
    // 7 + 13 + 4 + 1 = 25 positions, closed by "2" where the registered kind has "1".
    if (CobrancaNaoRegistradaHSBC(titulo.Carteira()))
        return AjustarZeros(cedente.CodigoCedente.trimmed(), 7) +
               AjustarZeros(Ultimos(titulo.NossoNumero(), digitosNaoRegistrados), digitosNaoRegistrados) +
               DataJuliana(titulo.Vencimento) + "2";
    throw ErroDeBoleto("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"", {Ajuste::Carteira});
}

} // namespace velvora::boleto
