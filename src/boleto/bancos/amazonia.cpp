// Banco da Amazônia's nosso número, its check digit and the slip's free field; its files are Banco do Brasil's.
#include "boleto/bancos/amazonia.h"

#include "base/documentos/digito.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/cnab/linha_de_retorno.h"
#include "boleto/cnab/registro.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Lays out the nosso número by the length of the issuer's agreement and derives its check digit
// and the slip's fields. NossoNumeroComposto pads the title's number to the width that
// TamanhoDoNumero gives, and the slip's field and both remittance layouts start from it. The check
// digit and the free field pad to sixteen whatever the agreement. The two LerNossoNumero methods
// take the number back from a return, at positions that also hang on the agreement's length. An
// issuer without an agreement raises as soon as a width is asked for.
constexpr int numeroLongo = 16;
constexpr int numeroCurto = 10;
// The check digit weighs only the first eleven of the sixteen digits.
constexpr int digitosPesados = 11;
constexpr int digitosNo400 = 11;

} // namespace

// Designated initialisers must keep the order of PerfilDoBanco. NumeroNosArquivos stays 0, so the
// files carry this bank's own number, 003, with its name unaccented.
TVEVaBancoAmazonia::TVEVaBancoAmazonia(const TVEVaBoleto& boleto)
    : TVEVaBancoBrasil(boleto, {.Numero = 3,
                                .Digito = 5,
                                .Nome = "Banco da Amazônia",
                                .TamanhoMaximoNossoNum = numeroLongo,
                                .TamanhoAgencia = 3,
                                .TamanhoConta = 7,
                                .TamanhoCarteira = 3,
                                .CodigosMoraAceitos = "123",
                                .RequerConvenio = true,
                                .NomeNosArquivos = "Banco da Amazonia"})
{
}

int TVEVaBancoAmazonia::CalcularTamMaximoNossoNumero(const QString&, const QString&) const
{
    if (Cedente().Convenio.isEmpty())
        throw ErroDeBoleto("Banco da Amazonia requer que o número do convênio seja informado.", {Ajuste::Convenio});
    return Convenio().size() <= 4 ? numeroLongo : numeroCurto;
}

int TVEVaBancoAmazonia::TamanhoDoNumero() const
{
    // The arguments play no part in the answer, so empty ones do: the agreement alone decides.
    return CalcularTamMaximoNossoNumero({}, {});
}

QString TVEVaBancoAmazonia::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    constexpr TVEVaCalcDigito regra{.MultiplicadorInicial = 9, .MultiplicadorFinal = 2};
    // A ten-digit number is padded to sixteen as well, so what is weighed then is six zeros and
    // its first five digits.
    const QString numero = ZerosEsquerda(SomenteNumeros(titulo.NossoNumero()), TamanhoMaximoNossoNum);
    const int resto = regra.Calcular(numero.left(digitosPesados)).ModuloFinal;
    // A remainder of 1 would give 11 - 1 = 10, which is no single digit, hence the X; 0 stays 0,
    // and 4 gives 7.
    if (resto == 1)
        return QStringLiteral("X");
    return TextoDoDigito(resto == 0 ? 0 : 11 - resto);
}

qint64 TVEVaBancoAmazonia::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    // Goes straight to the common class, passing over whatever Banco do Brasil's class does here.
    return TVEVaBancoClass::SequenciaDoTitulo(titulo);
}

bool TVEVaBancoAmazonia::TemNumeroLivre(const TVEVaTitulo&) const
{
    return false;
}

QString TVEVaBancoAmazonia::NossoNumeroComposto(const TVEVaTitulo& titulo) const
{
    return ZerosEsquerda(titulo.NossoNumero(), TamanhoDoNumero());
}

QString TVEVaBancoAmazonia::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    const QString numero = NossoNumeroComposto(titulo);
    // Only an agreement of exactly four characters prints the digit, after a full stop.
    return Cedente().Convenio.size() == 4 ? numero + "." + CalcularDigitoVerificador(titulo) : numero;
}

QString TVEVaBancoAmazonia::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    const TVEVaCedente& cedente = Cedente();
    // Reading the account as a number drops its leading zeros: "0067890" prints as "67890", and a
    // text that is no number as "0".
    const QString conta = QString::number(LerInteiro(cedente.Conta()).value_or(0));
    return cedente.Agencia() + "-" + cedente.AgenciaDigito + " / " + conta + "-" + cedente.ContaDigito;
}

QString TVEVaBancoAmazonia::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // 3 + 1 + 4 + 16 + 1 makes the 25 digits of the free field. A longer agreement is cut to its
    // first four digits, since rightJustified is told to truncate.
    return ZerosEsquerda(SomenteNumeros(cedente.Agencia()), TamanhoAgencia) +
           ZerosEsquerda(SomenteNumeros(cedente.AgenciaDigito), 1) +
           SomenteNumeros(cedente.Convenio).rightJustified(4, '0', true) +
           ZerosEsquerda(SomenteNumeros(titulo.NossoNumero()), TamanhoMaximoNossoNum) + "8";
}

QString TVEVaBancoAmazonia::NossoNumero240(const TVEVaTitulo& titulo) const
{
    const QString numero = NossoNumeroComposto(titulo);
    // An agreement of exactly seven characters sends the number bare; the others add the check
    // digit.
    return Convenio().size() == 7 ? numero : numero + CalcularDigitoVerificador(titulo);
}

// The detail has room for eleven digits: the last of the sixteen, which are zeros up to a hundred thousand
// million.
QString TVEVaBancoAmazonia::NossoNumero400(const TVEVaTitulo& titulo) const
{
    const QString numero = NossoNumeroComposto(titulo);
    // The ten digits get seven zeros in front and no check digit; LerNossoNumero400 likewise takes
    // ten digits for these agreements.
    if (Convenio().size() >= 7)
        return ZerosEsquerda(numero, 17);
    // What would be lost is the first five of sixteen digits. A ten-digit number loses nothing:
    // without the clamp at 0, left(-1) would return the whole number and the test below would
    // refuse it.
    const QString cortado = numero.left(std::max<qsizetype>(numero.size() - digitosNo400, 0));
    if (cortado.count('0') != cortado.size())
        throw ErroDeCampo(QString("O Nosso Número %1 excede os %2 dígitos do arquivo CNAB 400.")
                              .arg(titulo.NossoNumero())
                              .arg(digitosNo400));
    // A ten-digit number gets a blank in front, so that the check digit stays in the twelfth
    // place.
    return numero.right(digitosNo400).rightJustified(digitosNo400) + CalcularDigitoVerificador(titulo);
}

// The return gives ten digits of the number, after the agreement, whatever the remittance sent.
void TVEVaBancoAmazonia::LerNossoNumero240(const LinhaDeRetorno& segmentoT, TVEVaTitulo& titulo) const
{
    // Both ranges hold ten characters; after a six-character agreement they begin one position
    // sooner.
    titulo.SetNossoNumero(Convenio().size() == 6 ? segmentoT.Texto(44, 53) : segmentoT.Texto(45, 54));
}

void TVEVaBancoAmazonia::LerNossoNumero400(const LinhaDeRetorno& detalhe, TVEVaTitulo& titulo) const
{
    titulo.SetNossoNumero(Convenio().size() >= 7 ? detalhe.Texto(71, 80) : detalhe.Aparado(63, 73));
}

} // namespace velvora::boleto
