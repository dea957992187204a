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

/// The [Schemas] lines of a provider whose requests share one schema file, and so one namespace.
constexpr char kUmArquivo[] = "ServicoEnviar=nfse.xsd\nServicoConSit=nfse.xsd\nServicoConLot=nfse.xsd\n"
                              "ServicoConRps=nfse.xsd\nServicoConNfse=nfse.xsd\nServicoCancelar=nfse.xsd\n";

/// The first version's six requests, all judged by the schema file `esquema`.
std::vector<EsquemaDoPedido> PedidosV1(const char* esquema)
{
    return {{Pedido::Lote, "EnviarLoteRpsEnvio", esquema},
            {Pedido::Situacao, "ConsultarSituacaoLoteRpsEnvio", esquema},
            {Pedido::ConsultaDeLote, "ConsultarLoteRpsEnvio", esquema},
            {Pedido::PorRps, "ConsultarNfseRpsEnvio", esquema},
            {Pedido::NFSe, "ConsultarNfseEnvio", esquema},
            {Pedido::Cancelamento, "CancelarNfseEnvio", esquema}};
}

/// The second version's five requests (it has no situation of a batch), all judged by the schema file `esquema`.
std::vector<EsquemaDoPedido> PedidosV2(const char* esquema)
{
    return {{Pedido::Lote, "EnviarLoteRpsEnvio", esquema},
            {Pedido::ConsultaDeLote, "ConsultarLoteRpsEnvio", esquema},
            {Pedido::PorRps, "ConsultarNfseRpsEnvio", esquema},
            {Pedido::NFSe, "ConsultarNfseServicoPrestadoEnvio", esquema},
            {Pedido::Cancelamento, "CancelarNfseEnvio", esquema}};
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

/// GINFES's requests, whose cancellation is judged by the schema of its version 2.
std::vector<EsquemaDoPedido> PedidosGinfes()
{
    std::vector<EsquemaDoPedido> pedidos = PedidosPorServico("GINFES", "_v03", "ConsultarNfseRpsEnvio");
    pedidos.back().esquema = "GINFES/servico_cancelar_nfse_envio_v02.xsd";
    return pedidos;
}

constexpr char kAssinaTudo[] = "RPS=1\nLote=1\nCancelar=1\n";

// The generic providers of the two versions send only the batch.
const std::vector<ProvedorPublicado>& Provedores()
{
    static const std::vector<ProvedorPublicado> provedores = {
        Provedor("ABRASF 1.00, national copy", "ABRASFv1", "Identificador=id\n", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\n",
                 kUmArquivo, {{Pedido::Lote, "EnviarLoteRpsEnvio", "ABRASF/nfse.xsd"}},
                 // This copy takes only its city's natures of the operation.
                 [](TNFSe& nota) { nota.NaturezaOperacao = no51; }),
        Provedor("ISS Curitiba", "ISSCuritiba", "Identificador=id\n", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd\n",
                 kUmArquivo, PedidosV1("EGOVERNE/nfse.xsd")),
        Provedor("ISSNET", "ISSNet", "Identificador=id\nPrefixo4=tc:\n", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://www.issnetonline.com.br/webserviceabrasf/vsd/\n",
                 "DefTipos=tipos_complexos.xsd\n" + EsquemasPorServico(""),
                 PedidosPorServico("ISSNET", "", "ConsultarNfseRpsEnvio")),
        Provedor("GINFES v03", "Ginfes", "Prefixo2=ns2:\nPrefixo3=ns3:\nPrefixo4=ns4:\n", kAssinaTudo,
                 "VersaoDados=3\nVersaoXML=1.00\nNameSpace=http://www.ginfes.com.br/\nCabecalho=1\nDados=1\n",
                 "DefTipos=tipos_v03.xsd\nCabecalho=cabecalho_v03.xsd\n" +
                     EsquemasPorServico("_v03").replace("cancelar_nfse_envio_v03", "cancelar_nfse_envio_v02"),
                 PedidosGinfes()),
        Provedor("WebISS", "WebISS", "", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://www.abrasf.org.br/nfse\n", EsquemasPorServico(""),
                 PedidosPorServico("WEBISS", "", "ConsultarNfseRpsEnvio")),
        Provedor("Betha v1", "Betha", "Prefixo3=ns3:\n", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://www.betha.com.br/e-nota-contribuinte-ws\n",
                 EsquemasPorServico("_v01"), PedidosPorServico("BETHA", "_v01", "ConsultarNfsePorRpsEnvio")),
        Provedor("SimplISS", "SimplISS", "Identificador=id\n", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://www.sistema.com.br/Nfse/arquivos/nfse_3.xsd\n",
                 kUmArquivo, PedidosV1("SIMPLISS/nfse_3.xsd")),
        Provedor("ABRASF 2.01", "ABRASFv2", "", kAssinaTudo,
                 "VersaoDados=2.01\nVersaoXML=2.00\nNameSpace=http://www.abrasf.org.br/nfse.xsd\n", kUmArquivo,
                 {{Pedido::Lote, "EnviarLoteRpsEnvio", "ABRASF/nfse_v2_01.xsd"}}),
        Provedor("ABRASF 2.02", "ABRASFv2", "", kAssinaTudo,
                 "VersaoDados=2.02\nVersaoXML=2.00\nNameSpace=http://www.abrasf.org.br/nfse.xsd\n", kUmArquivo,
                 {{Pedido::Lote, "EnviarLoteRpsEnvio", "ABRASF/nfse_v2_02.xsd"}}),
        Provedor("Betha 2.02", "Bethav2", "", kAssinaTudo,
                 "VersaoDados=2.02\nVersaoXML=2.00\nNameSpace=http://www.betha.com.br/e-nota-contribuinte-ws\n",
                 kUmArquivo, PedidosV2("BETHA/nfse_v202.xsd")),
        Provedor("Fiorilli 2.01", "Fiorilli", "", kAssinaTudo,
                 "VersaoDados=2.01\nVersaoXML=2.00\nNameSpace=http://www.abrasf.org.br/nfse.xsd\n", kUmArquivo,
                 PedidosV2("FIORILLI/nfse_v201.xsd")),
        // The example files of docs/nfse, as shipped.
        {"GINFES, the example file", "Ginfes", velvora::test::ProvedorDeExemplo("Ginfes"), PedidosGinfes()},
        {"WebISS, the example file", "WebISS", velvora::test::ProvedorDeExemplo("WebISS"),
         PedidosPorServico("WEBISS", "", "ConsultarNfseRpsEnvio")},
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
