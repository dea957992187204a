/*
 * Writes the parts of a CNAB 400 remittance that banks share, and reads the common part of a
 * return's header. The header builder makes a new record, while the other writers fill blocks of a
 * detail that the caller owns and return it for chaining.
 */
#include "boleto/cnab/cnab400.h"

#include "base/texto.h"
#include "boleto/banco_class.h"
#include "boleto/cedente.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {

Registro CabecalhoDeRemessa400(const TVEVaBancoClass& banco, const Remessa& remessa)
{
    return Registro(400)
        .Literal(1, "01REMESSA01")
        .Texto(12, 26, "COBRANCA")
        .Texto(47, 76, banco.Cedente().Nome)
        .Literal(77, remessa.Banco)
        .Texto(80, 94, banco.NomeDosArquivos())
        .Data(95, 100, remessa.GeradaEm.date());
}

Registro& EscreverValores400(Registro& detalhe, const TVEVaTitulo& titulo, QAnyStringView dataDoDesconto)
{
    // This overload takes the date as text, which must come to exactly six characters; the other
    // one writes zeros for an absent date.
    return detalhe.Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .Exato(174, 179, dataDoDesconto, "data do desconto")
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Valor(193, 205, titulo.ValorIOF, "IOF")
        .Valor(206, 218, titulo.ValorAbatimento, "abatimento");
}

Registro& EscreverValores400(Registro& detalhe, const TVEVaTitulo& titulo, QDate dataDoDesconto)
{
    return detalhe.Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .DataOuZeros(174, 179, dataDoDesconto)
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Valor(193, 205, titulo.ValorIOF, "IOF")
        .Valor(206, 218, titulo.ValorAbatimento, "abatimento");
}

Registro& EscreverSacado400(Registro& detalhe, const TVEVaSacado& sacado, const SacadoDoDetalhe400& formato)
{
    return detalhe.Literal(219, formato.tipo)
        .Digitos(221, 234, sacado.CNPJCPF)
        .Texto(235, 234 + formato.larguraDoNome, sacado.NomeSacado)
        .Texto(275, 314, formato.endereco);
}

void LerCabecalho400(Retorno& retorno, int numeroDe, int numeroAte)
{
    retorno.ExigirBanco();
    retorno.DataArquivo = retorno.Cabecalho().Data(95, 100);
    // The positions come from the caller, as banks differ in them; a field that holds no number
    // gives 0.
    retorno.NumeroArquivo = int(retorno.Cabecalho().Inteiro(numeroDe, numeroAte));
}

} // namespace velvora::boleto
