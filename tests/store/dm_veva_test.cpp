/*
 * Checks how the data module passes the shop's stored options to its two fiscal document
 * components. ConfiguraNFe fills the NF-e component again on each call, so the first test keeps
 * one reference to the configuration and reads it after each of three calls. The CT-e component is
 * ready as soon as the module is built, and the second test then loads a document from a file into
 * it.
 */
#include "store/dm_veva.h"

#include "dfe/cte/componente.h"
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

    // The module already built takes these up at its next ConfiguraNFe.
    Configurar({{"NFE_FORMA_EMISS", 9},
                {"NFE_VERSAODF", 2},
                {"NFE_WS_AMBIENTE", 0},
                {"NFE_WS_UF", "SC"},
                {"NFE_WS_UF_AUX", "RS"},
                {"NFE_USAR_AUX_NFCE", "S"},
                {"NFE_IDTOKEN", "1"},
                {"NFE_PATH_ARQUIVO", "Notas"}});
    veva.ConfiguraNFe(TDmVeVa::ModeloDeNota::NFCe);
    // A note added after the call already carries the options: layout 3.1 from the 2, offline
    // issue from the 9 and production from the 0.
    const nfe::TNFe& nota = veva.VEVaNFe1->NotasFiscais.Add().NFe;
    EXPECT_EQ(std::tuple(nota.Ide.modelo, nota.infNFe.Versao, nota.Ide.tpEmis, nota.Ide.tpAmb),
              std::tuple(65, 3.1, dfe::teOffLine, dfe::taProducao));
    EXPECT_EQ(conf.WebServices.UF, "RS");
    // The stored "1" is filled with zeros to six digits.
    EXPECT_EQ(conf.Geral.IdToken(), "000001");
    EXPECT_EQ(veva.VEVaNFe1->PathSalvar(), pasta.Caminho("Notas/"));

    // Called without a model, the same component must go back to NFE_WS_UF, so the state used for
    // the NFC-e does not stay behind in the shared configuration.
    veva.ConfiguraNFe();
    EXPECT_EQ(conf.WebServices.UF, "SC");
}

TEST_F(ComponentesFiscais, TheCTeHoldsItsSettingsForTheWholeRunAndReadsACarriersFile)
{
    TDmVeVa veva(ctx);
    cte::TVEVaCTe& componente = *veva.VEVaCTe1;
    const cte::TConfiguracoesCTe& conf = componente.Configuracoes;
    EXPECT_EQ(std::tuple(conf.WebServices.UF, conf.WebServices.QuebradeLinha, conf.WebServices.AguardarConsultaRet),
              std::tuple(QString("SP"), QString("|"), std::chrono::milliseconds(0)));
    EXPECT_EQ(conf.Geral.FormatoAlerta, "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    EXPECT_FALSE(componente.DACTE() || componente.MAIL);
    EXPECT_EQ(componente.PathSalvar(), pasta.Caminho("Docs/"));

    const QString arquivo = pasta.Gravar(
        "cte.xml",
        R"(<CTe xmlns="http://www.portalfiscal.inf.br/cte">)"
        R"(<infCte versao="3.00" Id="CTe35240311222333000181570010000001231123456785">)"
        "<ide><cUF>35</cUF><cCT>12345678</cCT><mod>57</mod><serie>1</serie><nCT>123</nCT>"
        "<dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpEmis>1</tpEmis><cDV>5</cDV></ide>"
        "<emit><CNPJ>11222333000181</CNPJ><xNome>XY</xNome></emit><vPrest><vTPrest>1</vTPrest></vPrest></infCte></CTe>");
    // Emptied first, so that the document read from the file is the one at index 0.
    componente.Conhecimentos.Clear();
    ASSERT_TRUE(componente.Conhecimentos.LoadFromFile(arquivo, dfe::Regerar::Sim));
    const cte::Conhecimento& lido = componente.Conhecimentos[0];
    EXPECT_EQ(std::pair(lido.CTe.ide.nCT, lido.NomeArq), std::pair(123, arquivo));
    // The file has no natOp, and the alert about it follows FormatoAlerta: the tag's level, then
    // the id and the tag.
    EXPECT_TRUE(lido.Alertas.contains("<ide> ID:#008/natOp")) << lido.Alertas.toStdString();
}

} // namespace
} // namespace velvora
