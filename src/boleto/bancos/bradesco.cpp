// Bradesco's nosso número: the portfolio and eleven digits, with a check digit that may be "P".
#include "boleto/bancos/bradesco.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {

// Supplies the bank-specific pieces of a Bradesco slip: the check digit, the two printed fields
// and the free field of the barcode. The printed nosso número ends in the check digit, while the
// free field takes the same portfolio and number without it. Both constructors reach one base
// profile, and only the number and name used in files come from the caller.
TVEVaBancoBradesco::TVEVaBancoBradesco(const TVEVaBoleto& boleto) : TVEVaBancoBradesco(boleto, {}) {}

TVEVaBancoBradesco::TVEVaBancoBradesco(const TVEVaBoleto& boleto, const PerfilDoBanco& arquivos)
    : TVEVaBancoClass(boleto, {.Numero = 237,
                               .Digito = 2,
                               .Nome = "Bradesco",
                               .TamanhoMaximoNossoNum = 11,
                               .TamanhoConta = 7,
                               .TamanhoCarteira = 2,
                               .NumeroNosArquivos = arquivos.NumeroNosArquivos,
                               .NomeNosArquivos = arquivos.NomeNosArquivos})
{
}

QString TVEVaBancoBradesco::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    // The portfolio is part of the sum, so changing it changes the digit.
    const int resto =
        TVEVaCalcDigito{.MultiplicadorFinal = 7}.Calcular(titulo.Carteira() + titulo.NossoNumero()).ModuloFinal;
    // Subtracting 1 from 11 would give 10, which is no single digit, hence the letter; a remainder
    // of 4 gives 7.
    if (resto == 1)
        return QStringLiteral("P");
    return TextoDoDigito(resto == 0 ? 0 : 11 - resto);
}

QString TVEVaBancoBradesco::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return titulo.Carteira() + "/" + titulo.NossoNumero() + "-" + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoBradesco::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return AgenciaEContaComDigitos(Cedente());
}

QString TVEVaBancoBradesco::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    // The last seven characters of the account are kept, then padded: "123" becomes "0000123".
    return ZerosEsquerda(SomenteNumeros(Cedente().Agencia()), TamanhoAgencia) + titulo.Carteira() +
           titulo.NossoNumero() + ZerosEsquerda(Cedente().Conta().right(TamanhoConta), TamanhoConta) + "0";
}

} // namespace velvora::boleto
