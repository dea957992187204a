// Cecred's slip: a nosso número made of the issuer's account and the title's number, and the convênio in the
// free field.
#include "boleto/bancos/cecred.h"

#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Together with the eight digits of the account these make the 17 that the constructor gives as
// TamanhoMaximoNossoNum, so the three values must change together.
constexpr int digitosDoTitulo = 9;
constexpr int digitosDaConta = 8;

// Its significant digits: the field has nine.
QString NumeroDoTitulo(const TVEVaTitulo& titulo)
{
    // Written out, it may not take more than the field's nine characters.
    const qint64 numero = ParaInteiro(SomenteNumeros(titulo.NossoNumero()));
    // A tenth digit is refused here because it would lengthen both the nosso número and the free
    // field.
    if (numero > 999'999'999 || numero < -99'999'999)
        throw ErroDeBoleto("Tamanho Máximo do Nosso Número é: " + QString::number(digitosDoTitulo));
    return ZerosEsquerda(numero, digitosDoTitulo);
}

// The check digit counts among the eight: account "1234" with digit "5" gives "00012345".
QString ContaComDigito(const TVEVaCedente& cedente)
{
    return AjustarZeros(ParaInteiro(SomenteNumeros(QString(cedente.Conta() + cedente.ContaDigito))), digitosDaConta);
}

} // namespace

TVEVaBancoCecred::TVEVaBancoCecred(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 85,
                               .Digito = 1,
                               .Nome = "Banco Cecred",
                               .TamanhoMaximoNossoNum = 17,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 8,
                               .TamanhoCarteira = 2,
                               .NomeNosArquivos = "CECRED"})
{
}

QString TVEVaBancoCecred::MontarNossoNumeroCompleto(const TVEVaTitulo& titulo) const
{
    return NossoNumeroCompleto(ContaDoNossoNumero(), titulo);
}

QString TVEVaBancoCecred::ContaDoNossoNumero() const
{
    return ContaComDigito(Cedente());
}

// Takes the account ready-made, since it is the same for all titles. Account "00012345" and title
// 123 give "00012345000000123".
QString TVEVaBancoCecred::NossoNumeroCompleto(const QString& conta, const TVEVaTitulo& titulo)
{
    return conta + NumeroDoTitulo(titulo);
}

int TVEVaBancoCecred::CalcularTamMaximoNossoNumero(const QString&, const QString&) const
{
    // The account is part of the nosso número, so no length can be given without it. Portfolio and
    // number play no part.
    if (Cedente().Conta().trimmed().isEmpty())
        throw ErroDeBoleto("Banco Cecred requer que a Conta seja informada.", {Ajuste::Conta});
    return TamanhoMaximoNossoNum;
}

QString TVEVaBancoCecred::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    constexpr TVEVaCalcDigito regra{.MultiplicadorInicial = 9, .MultiplicadorFinal = 2};
    // The remainder itself is the digit, and 10 becomes "1" to stay within one character. For
    // "00012345000000123" the weighted sum is 150, which leaves 7 modulo 11.
    const int resto = regra.Calcular(MontarNossoNumeroCompleto(titulo)).ModuloFinal;
    return resto == 10 ? "1" : TextoDoDigito(resto);
}

qint64 TVEVaBancoCecred::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    // Undoes NossoNumeroCompleto by taking the last nine digits, and also works on a title's
    // number alone. Text that is not a number gives 0.
    return LerInteiro(titulo.NossoNumero().right(digitosDoTitulo)).value_or(0);
}

QString TVEVaBancoCecred::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return MontarNossoNumeroCompleto(titulo);
}

QString TVEVaBancoCecred::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    // Here the eight digits hold the account without its check digit, which follows the hyphen:
    // "00001234-5".
    const TVEVaCedente& cedente = Cedente();
    return cedente.Agencia() + "-" + cedente.AgenciaDigito + "/" +
           ZerosEsquerda(LerInteiro(cedente.Conta()).value_or(0), digitosDaConta) + "-" + cedente.ContaDigito;
}

QString TVEVaBancoCecred::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // The parts must add up to the 25 digits of the free field: 6 of agreement, 8 of account, 9 of
    // title and 2 of portfolio.
    return AjustarZeros(ParaInteiro(SomenteNumeros(cedente.Convenio)), 6) + ContaComDigito(cedente) +
           NumeroDoTitulo(titulo) + AjustarDireita(titulo.Carteira(), TamanhoCarteira, '0');
}

} // namespace velvora::boleto
