// Safra's slip: the agency and the account with their digits, and the nosso número with its own digit.
#include "boleto/bancos/safra.h"

#include "base/documentos/digito.h"
#include "base/texto.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

namespace velvora::boleto {

TVEVaBancoSafra::TVEVaBancoSafra(const TVEVaBoleto& boleto)
    : TVEVaBancoClass(boleto, {.Numero = 422,
                               .Digito = 7,
                               .Nome = "Banco Safra",
                               .TamanhoMaximoNossoNum = 9,
                               .TamanhoAgencia = 4,
                               .TamanhoConta = 8,
                               .TamanhoCarteira = 1})
{
}

QString TVEVaBancoSafra::CalcularDigitoVerificador(const TVEVaTitulo& titulo) const
{
    const int resto = TVEVaCalcDigito{}.Calcular(titulo.NossoNumero()).ModuloFinal;
    if (resto == 0)
        return QStringLiteral("1");
    return resto == 1 ? "0" : TextoDoDigito(11 - resto);
}

QString TVEVaBancoSafra::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return titulo.NossoNumero() + "-" + CalcularDigitoVerificador(titulo);
}

QString TVEVaBancoSafra::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    const TVEVaCedente& cedente = Cedente();
    return AjustarZeros(cedente.Agencia(), 5) + "/" + AjustarZeros(cedente.CodigoCedente, 5) + "-" +
           cedente.CodigoCedente.mid(5, 1);
}

// The agency and the account go with their check digits, as the remittance writes them.
QString TVEVaBancoSafra::MontarCampoLivre(const TVEVaTitulo& titulo) const
{
    const TVEVaCedente& cedente = Cedente();
    return "7" + AjustarZeros(SomenteNumeros(cedente.Agencia()), 4) + AjustarZeros(cedente.AgenciaDigito, 1) +
           AjustarZeros(SomenteNumeros(cedente.Conta()), 8) + AjustarZeros(cedente.ContaDigito, 1) +
           titulo.NossoNumero() + "2";
}

} // namespace velvora::boleto
