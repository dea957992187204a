// What a provider's row changes in the wrapping of its requests, as the component sends them.
#include "dfe/nfse/componente.h"

#include "rps_de_teste.h"
#include "support/nfse/provedor.h"

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using testing::HasSubstr;
using testing::Not;

class PedidosNFSe : public TesteComProvedor {
protected:
    /// The body of the situation consult that the provider's file `arquivo` sends in the environment.
    QByteArray Situacao(const QString& provedor, const QString& arquivo, dfe::TdfeTipoAmbiente ambiente)
    {
        UsarProvedor(provedor, arquivo);
        conf.WebServices.Ambiente = ambiente;
        sefaz.Responder(velvora::test::Situacao("4"));
        componente.ConsultarSituacao("P77", "15");
        return CorpoDoUltimoPedido();
    }
};

TEST_F(PedidosNFSe, ActconsNamespaceNamesItsTestServerInTheTestEnvironmentOnly)
{
    const QString arquivo = QString(kProvedorDeLotes)
                                .replace("NameSpace=http://www.abrasf.org.br/nfse.xsd",
                                         "NameSpace=http://ws.example.invalid/%NomeURL_HP%/nfseserv/");
    EXPECT_THAT(Situacao("Actcon", arquivo, dfe::taHomologacao),
                HasSubstr(R"(xmlns="http://ws.example.invalid/hom/homologacao/nfse.xsd")"));
    EXPECT_THAT(Situacao("Actcon", arquivo, dfe::taProducao),
                HasSubstr(R"(xmlns="http://ws.example.invalid/prod/nfseserv/nfse.xsd")"));
    // Another provider's namespace is the file's in both.
    EXPECT_THAT(Situacao("Tinus", arquivo, dfe::taHomologacao), Not(HasSubstr("/homologacao/")));
}

TEST_F(PedidosNFSe, OnlyBethaTakesAnIssuerWithoutAMunicipalRegistrationAndOnlyInTheTestEnvironment)
{
    conf.Geral.Emitente.InscMun.clear();
    EXPECT_THAT(Situacao("Betha", kProvedorDeLotes, dfe::taHomologacao), HasSubstr("ConsultarSituacaoLoteRpsEnvio"));
    for (const auto& [provedor, ambiente] : {std::pair{"Betha", dfe::taProducao}, {"Tinus", dfe::taHomologacao}}) {
        const size_t antes = sefaz.Pedidos().size();
        UsarProvedor(provedor, kProvedorDeLotes);
        conf.WebServices.Ambiente = ambiente;
        try {
            componente.ConsultarSituacao("P77", "15");
            ADD_FAILURE() << provedor << " sent a consult without the registration";
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_EQ(erro.Mensagem(), "A I.M. não informada em: Configuracoes.Geral.Emitente.InscMun");
        }
        EXPECT_EQ(sefaz.Pedidos().size(), antes);
    }
}

TEST_F(PedidosNFSe, GoianiasTestEnvironmentAnswersEveryRpsAsItsSingleOne)
{
    // An NFS-e of RPS 14 of series "UNICA", which Goiania's test environment gives every RPS, for the notes of
    // RPS 7 and 8 of series "A".
    const QByteArray unico = NFSe("907", "14").replace("<Serie>A</Serie>", "<Serie>UNICA</Serie>");
    const struct {
        const char* provedor;
        bool daPrimeira; ///< the NFS-e answers the first note, else it comes as a note of its own
    } casos[] = {{"Goiania", true}, {"Tinus", false}};
    for (const auto& caso : casos) {
        UsarProvedor(caso.provedor, kProvedorDeLotes);
        conf.WebServices.Ambiente = dfe::taHomologacao;
        componente.NotasFiscais.Clear();
        for (const char* rps : {"7", "8"})
            componente.NotasFiscais.Add().NFSe = [&] {
                TNFSe nota = nfse::test::RpsCompleto();
                nota.IdentificacaoRps.Numero = rps;
                return nota;
            }();
        sefaz.Responder(
            Resposta("<ConsultarNfseResposta><ListaNfse>" + unico + "</ListaNfse></ConsultarNfseResposta>"));
        try {
            componente.WebServices.ConsultaNFSe(QDateTime(QDate(2026, 3, 1), QTime()),
                                                QDateTime(QDate(2026, 3, 31), QTime()));
        } catch (const dfe::EVEVaDFeErro&) {
            // Whether the consult succeeds is not the question here.
        }
        ASSERT_EQ(componente.NotasFiscais.size(), caso.daPrimeira ? 2u : 3u) << caso.provedor;
        EXPECT_EQ(componente.NotasFiscais[0].NFSe.Numero == "907", caso.daPrimeira) << caso.provedor;
    }
}

} // namespace
} // namespace velvora::nfse
