/*
 * Builds the component's services and runs the operations that need checked inputs or a second
 * call. Envia sends the batch and, when the answer is deferred, asks for the result by the
 * receipt. Inutiliza checks the CNPJ before it touches the service's inputs.
 */
#include "dfe/nfe/servicos/web_services.h"

#include "base/texto.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {

// VEVaNFe must stay declared before the services, whose default initialisers bind to it.
TWebServices::TWebServices(TVEVaNFe& dono)
    : TWebServicesDFe(dono), VEVaNFe(dono), EnvEvento(dono, dono.EventoNFe),
      DownloadNFe(dono, dono.DownloadNFe.Download)
{
}

bool TWebServices::Envia(const QString& lote, bool sincrono)
{
    Enviar.Lote = lote;
    Enviar.Sincrono = sincrono;
    if (!Exigir(Enviar))
        return false;
    if (!Enviar.AguardaRetorno())
        return true;
    Retorno.Recibo = Enviar.Recibo;
    return Exigir(Retorno);
}

bool TWebServices::Inutiliza(const QString& CNPJ, const QString& justificativa, int modelo, const FaixaDeNumeros& faixa)
{
    const QString digitos = SomenteNumeros(CNPJ);
    if (!CNPJValido(digitos))
        throw EVEVaNFeException("CNPJ: " + digitos + ", inválido.");

    Inutilizacao.Pedir(digitos, faixa);
    Inutilizacao.Modelo = modelo;
    Inutilizacao.SetJustificativa(justificativa);
    return Exigir(Inutilizacao);
}

} // namespace velvora::nfe
