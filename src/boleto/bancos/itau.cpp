// Itaú's nosso número: portfolio and eight digits, with a modulo 10 digit that for most portfolios also
// weighs the issuer's agency and account.
#include "boleto/bancos/itau.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Works out the check digit of an Itaú title and builds from it the slip's texts and the bank's
// own part of the barcode. CalcularDigitoVerificador is the common step: MontarCampoNossoNumero
// and MontarCampoLivre append its result to the same portfolio and zero-padded number, and the
// remittances use it too. They share this width of eight, so a change here moves the separators
// and the length of the free field.
constexpr int digitosDoNumero = 8;

// Portfolios whose digit weighs the portfolio and the number alone.
constexpr QStringView carteirasSemConta[] = {u"116", u"117", u"119", u"134", u"135", u"136", u"104", u"147", u"105",
                                             u"112", u"212", u"166", u"113", u"126", u"131", u"145", u"150", u"168"};

} // namespace

TVEVaBancoItau::TVEVaBancoItau(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 341,
                               .Digito = 7,
                               .Nome = "Banco Itau",
                               .TamanhoMaximoNossoNum = digitosDoNumero,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 5,
                               .TamanhoCarteira = 3,
                               .NomeNosArquivos = "BANCO ITAU SA"})
{
}

QString TVEVaBancoItau::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    const QString numero = ZerosEsquerda(titulo.NossoNumero(), digitosDoNumero);
    const bool semConta = std::ranges::count(carteirasSemConta, QStringView(titulo.Carteira())) > 0;
    const TVEVaCedente& cedente = Cedente();
    // Portfolio 112 and number 123 give "11200000123"; portfolio 109 with agency 1234 and account
    // 56789 gives "12345678910900000123". The account's own digit is left out.
    return Modulo10(semConta ? QString(titulo.Carteira() + numero)
                             : QString(cedente.Agencia() + cedente.Conta() + titulo.Carteira() + numero));
}

QString TVEVaBancoItau::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    QString campo = titulo.Carteira() + ZerosEsquerda(titulo.NossoNumero(), digitosDoNumero);
    // The slash goes in first, since 12 counts it: "10900000123" becomes "109/00000123" and then
    // "109/00000123-". This needs a portfolio of three characters.
    campo.insert(3, '/');
    campo.insert(12, '-');
    return campo + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoItau::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    const TVEVaCedente& cedente = Cedente();
    return cedente.Agencia() + "/" + cedente.Conta() + "-" + cedente.ContaDigito;
}

QString TVEVaBancoItau::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    // With the widths given in the constructor this adds up to 25 digits: 3 + 8 + 1 + 4 + 5 + 1 +
    // 3.
    return titulo.Carteira() + ZerosEsquerda(titulo.NossoNumero(), digitosDoNumero) +
           CalcularDigitoVerificador(titulo) +
           SomenteNumeros(QString(cedente.Agencia() + cedente.Conta() + cedente.ContaDigito)) + "000";
}

} // namespace velvora::boleto
