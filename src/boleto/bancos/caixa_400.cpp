// Caixa's CNAB 400 return. The bank takes no CNAB 400 remittance.
#include "base/numeros.h"
#include "boleto/bancos/caixa.h"
#include "boleto/cedente.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Reads Caixa's 400-column return. The header either supplies the issuer's data or is held against
// the issuer already set, and each record of the accepted kind then fills one title. The column
// table does the plain fields first, and the numbers that depend on each other are settled after
// it. Dates are six columns wide here and amounts thirteen.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {111, 116, &TVEVaTitulo::DataOcorrencia},       {117, 126, &TVEVaTitulo::NumeroDocumento},
    {147, 152, &TVEVaTitulo::Vencimento},           {153, 165, &TVEVaTitulo::ValorDocumento},
    {176, 188, &TVEVaTitulo::ValorDespesaCobranca}, {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},      {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},        {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},  {294, 299, &TVEVaTitulo::DataCredito},
};

} // namespace

void TVEVaCaixaEconomica::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 390, 394);
    // Copying overwrites name, agency and account with the header's. Otherwise the same agency and
    // account columns go to ExigirConta and nothing is changed.
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        cedente.Nome = cabecalho.Aparado(47, 76);
        cedente.SetAgencia(cabecalho.Aparado(27, 30));
        cedente.SetConta(cabecalho.Aparado(34, 41));
    } else {
        retorno.ExigirConta(cabecalho.Texto(27, 30), cabecalho.Texto(34, 41));
    }
    retorno.LerDetalhes("17", [this](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
        linha.Preencher(titulo, camposDoDetalhe);
        titulo.SetCarteira(linha.Texto(57, 58));
        titulo.SetNossoNumero(linha.Texto(59, 73));
        // Both numbers come from columns 59 to 73 in this layout.
        titulo.SeuNumero = linha.Texto(59, 73);
        titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(109, 110)));
        // Zero and text that is no number are treated alike. The document number is replaced too,
        // so this has to follow Preencher, which would otherwise write it again.
        if (LerInteiro(titulo.SeuNumero).value_or(0) == 0)
            titulo.SeuNumero = titulo.NumeroDocumento = titulo.NossoNumero();
    });
}

} // namespace velvora::boleto
