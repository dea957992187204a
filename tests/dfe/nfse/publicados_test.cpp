// The common model's providers judged by their published schemas: every request that each sends passes the
// provider's schema, and every signature in it verifies as it was sent.
#include "publicados.h"

namespace velvora::nfse::test {
namespace {

/// A provider of the common model: its file holds the SOAP 1.1 envelopes of its requests, the client certificate,
/// the identifier "Id" unless `geral` names another, the further lines `geral` of [Geral] (the prefixes), `assinar`
/// of [Assinar], `xml` of [XML] and `esquemas` of [Schemas], whose file names give the requests their namespaces.
ProvedorPublicado Provedor(const char* nome, const char* provedor, const QString& geral, const QString& assinar,
                           const QString& xml, const QString& esquemas, std::vector<EsquemaDoPedido> pedidos,
                           std::function<void(TNFSe&)> ajustar = {})
{
    const QString identificador = geral.contains("Identificador=") ? "" : "Identificador=Id\n";
    QString arquivo = "[Geral]\nVersaoSoap=1.1\nUseCertificado=1\n" + identificador + geral +
                      "[NameSpace]\nProducao=http://ws.example.invalid/\nHomologacao=http://ws.example.invalid/\n"
                      "[Assinar]\n" +
                      assinar + "[XML]\n" + xml + "[Schemas]\nValidar=0\n" + esquemas + EnvelopesABRASF(pedidos);
    return {nome, provedor, std::move(arquivo), std::move(pedidos), std::move(ajustar)};
}

/// The first version's requests of a provider that gives each its own schema file, named as the common model's
/// services with `sufixo` before ".xsd", in the folder `pasta`; Betha's consult by RPS has its own root.
std::vector<EsquemaDoPedido> PedidosPorServico(const char* pasta, const char* sufixo, const char* raizPorRps)
{
    static std::vector<std::string> caminhos; // the rows point at them for the whole run
    caminhos.reserve(caminhos.size() + 6);
    const auto caminho = [&](const char* servico) {
        caminhos.push_back(std::string(pasta) + "/servico_" + servico + sufixo + ".xsd");
        return caminhos.back().c_str();
    };
    return {{Pedido::Lote, "EnviarLoteRpsEnvio", caminho("enviar_lote_rps_envio")},
            {Pedido::Situacao, "ConsultarSituacaoLoteRpsEnvio", caminho("consultar_situacao_lote_rps_envio")},
            {Pedido::ConsultaDeLote, "ConsultarLoteRpsEnvio", caminho("consultar_lote_rps_envio")},
            {Pedido::PorRps, raizPorRps, caminho("consultar_nfse_rps_envio")},
            {Pedido::NFSe, "ConsultarNfseEnvio", caminho("consultar_nfse_envio")},
            {Pedido::Cancelamento, "CancelarNfseEnvio", caminho("cancelar_nfse_envio")}};
}

/// The [Schemas] lines of such a provider.
QString EsquemasPorServico(const QString& sufixo)
{
    return QString("ServicoEnviar=servico_enviar_lote_rps_envio%1.xsd\n"
                   "ServicoConSit=servico_consultar_situacao_lote_rps_envio%1.xsd\n"
                   "ServicoConLot=servico_consultar_lote_rps_envio%1.xsd\n"
                   "ServicoConRps=servico_consultar_nfse_rps_envio%1.xsd\n"
                   "ServicoConNfse=servico_consultar_nfse_envio%1.xsd\n"
                   "ServicoCancelar=servico_cancelar_nfse_envio%1.xsd\n")
        .arg(sufixo);
}

constexpr char kAssinaTudo[] = "RPS=1\nLote=1\nCancelar=1\n";

const std::vector<ProvedorPublicado>& Provedores()
{
    static const std::vector<ProvedorPublicado> provedores = {
        Provedor("WebISS", "WebISS", "", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://www.abrasf.org.br/nfse\n", EsquemasPorServico(""),
                 PedidosPorServico("WEBISS", "", "ConsultarNfseRpsEnvio")),
    };
    return provedores;
}

TEST_F(JuizDePublicados, EveryRequestOfEachProviderPassesItsPublishedSchemaAndItsSignaturesVerify)
{
    if (Esquema("ABRASF/nfse.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (const ProvedorPublicado& provedor : Provedores())
        EXPECT_TRUE(Julgar(provedor));
}

} // namespace
} // namespace velvora::nfse::test
