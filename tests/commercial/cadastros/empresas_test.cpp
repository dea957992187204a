/*
 * Checks how companies and their configuration rows are opened, saved and loaded into the shared
 * context. Dados_Empresa opens the datasets, and CarregaDadosEmpresa then copies them into
 * ctx.config and calls the functions in AoCarregarEmpresa. The tests reach Empresas through
 * TDmViduDad, which has to be built first.
 */
#include "commercial/cadastros/empresas.h"

#include "commercial/dm_vidu_dad.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

struct EmpresasTest : TesteComBanco {
    TDmViduDad dm{ctx};
    Empresas& empresas = *dm.empresas;
};

TEST_F(EmpresasTest, ANewCompanyAndItsConfigurationSaveWithTheirDefaults)
{
    empresas.Dados_Empresa();
    empresas.CdsEmpresa.Append();
    GravaDados(empresas.CdsEmpresa);
    EXPECT_TRUE(empresas.CdsConfig.IsEmpty());
    empresas.CdsConfig.Append();
    GravaDados(empresas.CdsConfig);

    // Moving to the first company takes the configuration set along with it, but the current
    // company stays the one just added.
    empresas.CdsEmpresa.First();
    EXPECT_EQ(empresas.CdsConfig["ID_EMPRESA"], 1);
    EXPECT_EQ(ctx.IdEmpresaAtual, 2);

    empresas.Dados_Empresa(2);
    empresas.CarregaDadosEmpresa();
    EXPECT_EQ(ctx.config.TipoCalculoPreco, CalculoDePreco::Divisao);
    EXPECT_TRUE(ctx.config.AtualizarPreco);
    EXPECT_FALSE(ctx.config.ControlarEstoqueComposto);
    EXPECT_THAT(ctx.config.ComissaoIntegral, testing::Each(false));
}

TEST_F(EmpresasTest, ACancelledCompanyDoesNotStayCurrent)
{
    empresas.Dados_Empresa();
    empresas.CdsEmpresa.Append();
    // The new id becomes current on Append, before anything is saved, so Cancel has to put the old
    // one back.
    EXPECT_EQ(ctx.IdEmpresaAtual, 2);
    empresas.CdsEmpresa.Cancel();
    EXPECT_EQ(ctx.IdEmpresaAtual, 1);
}

TEST_F(EmpresasTest, TheLoadFillsTheContextAndTellsTheComponents)
{
    db.Execute("update config set nfe_ws_uf = 'PR', comissao_integral_qua = 'T', comissao_integral_dom = 'F'");
    // The first accountant has only a CPF, and that is what sCNPJContador receives.
    db.Insert("contador", {{"CPF_CONTADOR", "111"}});
    db.Insert("contador", {{"CNPJ", "222"}});
    db.Insert("dados_tecnicos", {{"SWH_ASSINATURA", "assinatura"}});
    QString aplicado;
    empresas.AoCarregarEmpresa.push_back([&](const Configuracao& config) {
        aplicado = config["NFE_WS_UF"].Text() + config.sCNPJContador + config.sSwHAssinatura;
    });

    empresas.Dados_Empresa(1);
    empresas.CarregaDadosEmpresa();
    EXPECT_EQ(aplicado, "PR111assinatura");
    // The 13th is a Wednesday, set to T above, and the 17th a Sunday, set to F.
    EXPECT_TRUE(ctx.config.TemComissaoIntegral(QDate(2024, 3, 13)));
    EXPECT_FALSE(ctx.config.TemComissaoIntegral(QDate(2024, 3, 17)));

    // Without a configuration row the load still succeeds, and commission is then whole on all
    // days, the opposite of a newly saved row's defaults.
    db.Execute("delete from config");
    empresas.Dados_Empresa(1);
    empresas.CarregaDadosEmpresa();
    EXPECT_FALSE(ctx.config.NumPedidoSequencial);
    EXPECT_THAT(ctx.config.ComissaoIntegral, testing::Each(true));
}

} // namespace
} // namespace velvora::test
