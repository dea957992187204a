/*
 * Gives the CT-e services their address and version: the address is looked up by model, server,
 * environment and layout version taken from the component's settings, which are held by reference,
 * so a change in them counts at the next lookup.
 */
#include "dfe/cte/servicos/servico.h"

#include "base/uf.h"
#include "dfe/chave.h"
#include "dfe/cte/componente.h"
#include "dfe/versao.h"

namespace velvora::cte {

TCTeWebService::TCTeWebService(TVEVaCTe& dono, const LinhaDeServico& linha)
    : TServicoDaFamilia(dono, linha, kElementosCTe), Componente(dono), ConfiguracoesCTe(dono.Configuracoes)
{
}

void TCTeWebService::DefinirURL()
{
    const TGeralConfCTe& geral = ConfiguracoesCTe.Geral;
    Localizar(geral.ModeloDF, Componente.ServidorDaEmissao(), ConfiguracoesCTe.WebServices.Ambiente,
              VersaoConfigurada());
}

QByteArray TCTeWebService::GerarVersaoDadosSoap()
{
    // A version that is already set is kept; the table is read only when there is none.
    if (VersaoServico.isEmpty())
        VersaoServico = Componente.LerVersaoDeParams(Layout());
    return TServicoDaFamilia::GerarVersaoDadosSoap();
}

void TCTeWebService::Localizar(TModeloCTe modelo, const QString& uf, TdfeTipoAmbiente ambiente, double versao)
{
    TServicoDaFamilia::Localizar({ModeloCTeToPrefixo(modelo), uf, ambiente, versao});
}

QString TCTeWebService::ServidorDe(int codigoUF) const
{
    // Under the two SVC forms the state code is ignored: 35 gives "SVC-SP" with teSVCSP, but "SP"
    // with a normal emission.
    switch (ConfiguracoesCTe.Geral.FormaEmissao) {
    case teSVCRS: return "SVC-RS";
    case teSVCSP: return "SVC-SP";
    default: return SiglaUF(codigoUF);
    }
}

TModeloCTe TCTeWebService::ModeloDaChave(const QString& chave)
{
    return ProcurarCodigo<TModeloCTe>(ExtrairModeloChaveAcesso(chave)).value_or(moCTe);
}

double TCTeWebService::VersaoConfigurada() const
{
    return VersaoCTeToDbl(ConfiguracoesCTe.Geral.VersaoDF);
}

} // namespace velvora::cte
