/*
 * Points the shared registry lookup at the NF-e's service: the constructor sets the NF-e's header
 * and body elements, and DefinirServicoEAction supplies the service and action that the catalogue
 * row leaves out.
 */
#include "dfe/cte/servicos/consulta_cadastro.h"

#include "dfe/cte/componente.h"

namespace velvora::cte {

TCTeConsultaCadastro::TCTeConsultaCadastro(TVEVaCTe& dono)
    : TConsultaCadastroDaFamilia(dono, catalogo::kConsultaCadastro)
{
    HeaderElement = "nfeCabecMsg";
    BodyElement = "nfeDadosMsg";
}

void TCTeConsultaCadastro::DefinirURL()
{
    // A state taken from the settings stays in UF afterwards.
    if (UF.isEmpty())
        UF = ConfiguracoesCTe.WebServices.UF;
    Localizar(ConfiguracoesCTe.Geral.ModeloDF, UF, ConfiguracoesCTe.WebServices.Ambiente, VersaoConfigurada());
}

void TCTeConsultaCadastro::DefinirServicoEAction()
{
    Servico = QString(kFamiliaNFe.NameSpace) + "/wsdl/CadConsultaCadastro2";
    SoapAction = Servico;
}

} // namespace velvora::cte
