/*
 * Runs the operations that need more than a plain call: sending a batch and then fetching its
 * result, and voiding a range of numbers.
 */
#include "dfe/cte/servicos/web_services.h"

#include "base/texto.h"
#include "dfe/cte/componente.h"
#include "dfe/validadores.h"

namespace velvora::cte {

TWebServices::TWebServices(TVEVaCTe& dono) : TWebServicesDFe(dono), VEVaCTe(dono), EnvEvento(dono, dono.EventoCTe) {}

bool TWebServices::Envia(const QString& lote)
{
    Enviar.Lote = lote;
    if (!Exigir(Enviar))
        return false;
    // The result is looked up by the receipt that the sending has just brought, so the order
    // matters.
    Retorno.Recibo = Enviar.Recibo;
    return Exigir(Retorno);
}

bool TWebServices::Inutiliza(const QString& CNPJ, const QString& justificativa, int modelo, const FaixaDeNumeros& faixa)
{
    // Punctuation is dropped first, so a formatted CNPJ is accepted and the request carries digits
    // alone.
    const QString digitos = SomenteNumeros(CNPJ);
    if (!CNPJValido(digitos))
        throw EVEVaCTeException("CNPJ: " + digitos + ", inválido.");

    Inutilizacao.Pedir(digitos, faixa);
    Inutilizacao.Modelo = modelo;
    Inutilizacao.SetJustificativa(justificativa);
    return Exigir(Inutilizacao);
}

} // namespace velvora::cte
