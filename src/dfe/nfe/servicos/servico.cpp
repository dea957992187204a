/*
 * Turns the component's settings into the destination and the names of a request. The configured
 * model, state, environment and version make a Destino, which Localizar translates for the base
 * class's own lookup. DefinirURL first lets the component choose the server for the state.
 */
#include "dfe/nfe/servicos/servico.h"

#include "base/uf.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {

TNFeWebService::TNFeWebService(TVEVaNFe& dono, const LinhaDeServico& linha)
    : TServicoDaFamilia(dono, linha, kElementosNFe), Componente(dono), ConfiguracoesNFe(dono.Configuracoes)
{
    // With version 4.00 the request goes without the header element.
    if (ConfiguracoesNFe.Geral.VersaoDF == ve400)
        HeaderElement.clear();
}

TNFeWebService::Destino TNFeWebService::DestinoConfigurado(const QString& uf) const
{
    const TGeralConfNFe& geral = ConfiguracoesNFe.Geral;
    return {geral.ModeloDF, uf, ConfiguracoesNFe.WebServices.Ambiente, VersaoDFToDbl(geral.VersaoDF)};
}

void TNFeWebService::Localizar(const Destino& destino)
{
    TServicoDaFamilia::Localizar({ModeloDFToPrefixo(destino.modelo), destino.uf, destino.ambiente, destino.versao});
}

void TNFeWebService::DefinirURL()
{
    Localizar(DestinoConfigurado(Componente.ServidorDe(ConfiguracoesNFe.WebServices.UF)));
}

void TNFeWebService::DefinirServicoEAction()
{
    const TGeralConfNFe& geral = ConfiguracoesNFe.Geral;
    // All four conditions must hold: Bahia with another form of emission, for one, does not take
    // the alternative name.
    if (ConfiguracoesNFe.WebServices.UFCodigo() == CodigoUF(u"BA") && ModeloDoPedido() == moNFe &&
        geral.VersaoDF == ve310 && geral.FormaEmissao == teNormal)
        UsarNomeAlternativo();
    TDFeWebService::DefinirServicoEAction();
}

} // namespace velvora::nfe
