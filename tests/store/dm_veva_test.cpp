#include "store/dm_veva.h"

#include "dfe/nfe/componente.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora {
namespace {

using ComponentesFiscais = test::TesteComBanco;

TEST_F(ComponentesFiscais, TheNFeFollowsTheCompanyAndOnlyTheNFCeUsesTheAlternativeState)
{
    TDmVeVa veva(ctx);
    const nfe::TConfiguracoesNFe& conf = veva.VEVaNFe1->Configuracoes;
    veva.ConfiguraNFe();
    EXPECT_EQ(conf.Geral.FormaEmissao, dfe::teNormal);
    EXPECT_EQ(conf.WebServices.Ambiente, dfe::taHomologacao);
    EXPECT_EQ(conf.WebServices.UF, "SP");

    Configurar({{"NFE_FORMA_EMISS", 9},
                {"NFE_VERSAODF", 2},
                {"NFE_WS_AMBIENTE", 0},
                {"NFE_WS_UF", "SC"},
                {"NFE_WS_UF_AUX", "RS"},
                {"NFE_USAR_AUX_NFCE", "S"},
                {"NFE_IDTOKEN", "1"},
                {"NFE_PATH_ARQUIVO", "Notas"}});
    veva.ConfiguraNFe(TDmVeVa::ModeloDeNota::NFCe);
    const nfe::TNFe& nota = veva.VEVaNFe1->NotasFiscais.Add().NFe;
    EXPECT_EQ(std::tuple(nota.Ide.modelo, nota.infNFe.Versao, nota.Ide.tpEmis, nota.Ide.tpAmb),
              std::tuple(65, 3.1, dfe::teOffLine, dfe::taProducao));
    EXPECT_EQ(conf.WebServices.UF, "RS");
    EXPECT_EQ(conf.Geral.IdToken(), "000001");
    EXPECT_EQ(veva.VEVaNFe1->PathSalvar(), pasta.Caminho("Notas/"));

    veva.ConfiguraNFe();
    EXPECT_EQ(conf.WebServices.UF, "SC");
}

} // namespace
} // namespace velvora
