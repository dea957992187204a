// Banco do Nordeste's nosso número and its digit, and the free field, which ends with the operation's code.
#include "boleto/bancos/nordeste.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {

// Sets the bank's parameters and builds the texts of its slip. CarteiraToTipoOperacao turns the
// portfolio character into an operation code, which serves both the printed portfolio and the end
// of the free field. The check digit is likewise shared by the printed number, the free field and
// the remittance, so its rule is kept in one method.
TVEVaBancoNordeste::TVEVaBancoNordeste(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 4,
                               .Digito = 3,
                               .Nome = "Banco do Nordeste",
                               .TamanhoMaximoNossoNum = 7,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 7,
                               .TamanhoCarteira = 1,
                               .NomeNosArquivos = "B. do Nordeste"})
{
}

QString TVEVaBancoNordeste::CarteiraToTipoOperacao(const QString& carteira)
{
    if (carteira == "1" || carteira == "4")
        return QStringLiteral("21");
    if (carteira == "2" || carteira == "5")
        return QStringLiteral("41");
    if (carteira == "6")
        return QStringLiteral("31");
    if (carteira == "I")
        return QStringLiteral("51");
    // Unknown portfolios are not refused here: the printed field shows them as they are, and only
    // MontarCampoLivre checks the result.
    return carteira;
}

QString TVEVaBancoNordeste::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    return TextoDoDigito(TVEVaCalcDigito{.MultiplicadorFinal = 8}.Calcular(titulo.NossoNumero()).DigitoFinal);
}

QString TVEVaBancoNordeste::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return titulo.NossoNumero() + "-" + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoNordeste::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return Cedente().Agencia() + " / " + Cedente().Conta() + "-" + Cedente().ContaDigito;
}

QString TVEVaBancoNordeste::MontarCampoCarteira(const TVEVaTitulo& titulo) const
{
    return CarteiraToTipoOperacao(titulo.Carteira());
}

QString TVEVaBancoNordeste::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const QString operacao = CarteiraToTipoOperacao(titulo.Carteira());
    // Stops what the mapping let through: "4" has become "21" and passes, but "3" is still one
    // character and throws.
    if (operacao.size() != 2 || !SoDigitos(operacao))
        throw ErroDeBoleto("Carteira Inválida.", {Ajuste::Carteira});
    const TVEVaCedente& cedente = Cedente();
    // The parts make 25 digits: 4 + 7 + 1 + 7 + 1 + 2 + 3. The title's number is not padded here,
    // so it must already have its seven digits.
    return AjustarZeros(SomenteNumeros(cedente.Agencia()), 4) + AjustarZeros(SomenteNumeros(cedente.Conta()), 7) +
           AjustarZeros(cedente.ContaDigito, 1) + titulo.NossoNumero() + CalcularDigitoVerificador(titulo) + operacao +
           "000";
}

} // namespace velvora::boleto
