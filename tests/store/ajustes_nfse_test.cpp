/*
 * Checks how ConfiguraComponenteNFSe carries the stored settings into the NFS-e component, its
 * DANFSe printer and its mail account. The fixture holds a filled set of settings and one
 * component; a test changes a setting, calls the function again and reads the result. Since the
 * component is the same throughout, a later call must replace what an earlier one set.
 */
#include "store/ajustes_nfse.h"

#include "dfe/net/mail.h"
#include "dfe/nfse/componente.h"
#include "support/database/instalacao_de_teste.h"
#include "support/fixtures.h"

#include <QDir>

namespace velvora {
namespace {

// Prints nothing and returns an empty string for the PDF; the tests only read the path and logo
// that the configuration stores in it.
struct Danfse : nfse::TVEVaNFSeDANFSeClass {
    void ImprimirDANFSe(const nfse::TNFSe*) override {}
    QString ImprimirDANFSePDF(const nfse::TNFSe*) override { return {}; }
};

class AjustesDaNFSe : public test::TesteComBanco {
protected:
    AjustesDaNFSe()
    {
        // The folder comes from the project itself, while the certificate path further down is
        // relative to the installation.
        ajustes.Geral.PathINI = velvora::test::DoProjeto("docs/nfse");
        ajustes.Geral.PathSalvar = "NFSe";
        ajustes.Geral.LogoMarca = "logo.png";
        ajustes.Emitente = {
            .CNPJ = "11.222.333/0001-81", .IM = "12345", .RazaoSocial = "Oficina", .CodCidade = "35.03208"};
        ajustes.Certificado = {"certificados/empresa.pfx", "segredo", ""};
        ajustes.WebService = {.Ambiente = 1, .SenhaWeb = "senha", .UserWeb = "usuario", .SalvarSoap = true};
        // Complete except for the password, which is enough for the component to get no mail
        // account.
        ajustes.Email = {.Host = "smtp.example.invalid",
                         .Port = "587",
                         .User = "eu",
                         .Pass = "",
                         .Remetente = "nfse@example.invalid"};
        // The component receives only a pointer, so danfse has to live in the fixture beside it.
        componente.SetDANFSE(&danfse);
    }

    AjustesNFSe ajustes;
    nfse::TVEVaNFSe componente{{pasta.Caminho(), relogio}};
    Danfse danfse;
    net::TVEVaMail mail;
};

TEST_F(AjustesDaNFSe, TheFileSetsTheComponentItsCityAndItsCertificate)
{
    ConfiguraComponenteNFSe(componente, ajustes, ctx, mail);
    // A reference, so it also shows the state after the second call below.
    const nfse::TConfiguracoesNFSe& conf = componente.Configuracoes;
    // The setting is typed "35.03208"; the dot is dropped.
    EXPECT_EQ(conf.Geral.CodigoMunicipio(), 3503208);
    EXPECT_EQ(conf.Geral.Provedor(), nfse::proFiorilli);
    // The stored 1 is homologation and 0 is production, as the second call shows.
    EXPECT_EQ(conf.WebServices.Ambiente, dfe::taHomologacao);
    EXPECT_TRUE(conf.WebServices.Salvar);
    EXPECT_EQ(conf.Certificados.ArquivoPFX, instalacao.Caminho("certificados/empresa.pfx"));
    EXPECT_EQ(conf.Certificados.Senha, "segredo");
    // The web password goes to the issuer, but the web user to the general settings.
    EXPECT_EQ(std::tuple(conf.Geral.Emitente.InscMun, conf.Geral.Emitente.WebSenha, conf.Geral.UserWeb),
              std::tuple(QString("12345"), QString("senha"), QString("usuario")));
    EXPECT_TRUE(conf.Arquivos.EmissaoPathNFSe && conf.Arquivos.SepararPorMes && !conf.Arquivos.SepararPorCNPJ);
    EXPECT_EQ(conf.Arquivos.PathSalvar, conf.Arquivos.PathCan);
    // cleanPath removes differences such as a trailing separator, so only the folder itself is
    // compared.
    EXPECT_EQ(QDir::cleanPath(danfse.PathPDF.Caminho()), QDir::cleanPath(conf.Arquivos.PathSalvar));
    EXPECT_EQ(danfse.Logo, "logo.png");
    // Without a password the mail account is not whole.
    EXPECT_EQ(componente.MAIL, nullptr);

    ajustes.Email.Pass = "x";
    // A text without digits gives no city code, and the component keeps 3503208 from the first
    // call.
    ajustes.Emitente.CodCidade = "sem codigo";
    ajustes.WebService.Ambiente = 0;
    ConfiguraComponenteNFSe(componente, ajustes, ctx, mail);
    EXPECT_EQ(conf.Geral.CodigoMunicipio(), 3503208);
    EXPECT_EQ(conf.WebServices.Ambiente, dfe::taProducao);
    // Stops on a null pointer or another account, before the fields of mail are read.
    ASSERT_EQ(componente.MAIL, &mail);
    // The sender's name is the issuer's RazaoSocial.
    EXPECT_EQ(std::tuple(mail.Host, mail.FromName), std::tuple(QString("smtp.example.invalid"), QString("Oficina")));
}

// The regime that the settings chose is the issuer's; a code of no regime is none, never another regime.
TEST_F(AjustesDaNFSe, TheIssuersSpecialRegimeIsTheChosenOne)
{
    // 10 comes right after 9, so a code that merely left the field alone would still show
    // retSimplesNacional and fail. 0 and -1 cover the lower end.
    for (const auto& [codigo, regime] :
         {std::pair{0, nfse::retNenhum}, std::pair{6, nfse::retMicroempresarioEmpresaPP},
          std::pair{9, nfse::retSimplesNacional}, std::pair{10, nfse::retNenhum}, std::pair{-1, nfse::retNenhum}}) {
        ajustes.Emitente.RegimeEspecial = codigo;
        ConfiguraComponenteNFSe(componente, ajustes, ctx, mail);
        EXPECT_EQ(componente.Configuracoes.Geral.Emitente.RegimeEspecialTributacao, regime) << codigo;
    }
}

} // namespace
} // namespace velvora
