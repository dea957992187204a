/*
 * Makes the component post its NFS-e requests to a loopback server and judges each against the
 * provider's published schema and by its signatures. Two tables drive the work: one of
 * common-model providers, whose rows Julgar takes whole, and one of providers with their own
 * layouts, whose requests a caller sends singly after loading the notes. In both, the posts
 * recorded since a count taken beforehand are examined, and the document is cut out of its SOAP
 * envelope by its root name. The component, its configuration and the server's record outlive each
 * request, so notes are cleared and the count is retaken.
 */
#include "publicados.h"

#include "rps_de_teste.h"

#include "support/dfe/juizes.h"
#include "support/net/certificados_de_teste.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <set>
#include <sstream>

namespace velvora::nfse::test {

using namespace velvora::test;

namespace {

// Gives the words by which NomeDoPedido names a request in failure messages. The switch has no
// default, so a compiler that warns of unhandled enumerators points here when Pedido grows; the
// empty string is reached only by a value outside the cases.
const char* Nome(Pedido pedido)
{
    switch (pedido) {
    case Pedido::Lote: return "batch";
    case Pedido::Situacao: return "situation of the batch";
    case Pedido::ConsultaDeLote: return "consult of the batch";
    case Pedido::PorRps: return "consult by RPS";
    case Pedido::NFSe: return "consult of NFS-e";
    case Pedido::Cancelamento: return "cancellation";
    case Pedido::Gerar: return "generation";
    case Pedido::Sincrono: return "synchronous batch";
    case Pedido::Substituicao: return "substitution";
    }
    return "";
}

/// The loopback address that the provider's file gives the request.
const char* CaminhoDoPedido(Pedido pedido)
{
    // Enviar compares this path with the one the server recorded, so a request posted to another
    // service's address fails even when its body is right: a generation that went to
    // /RecepcaoLoteRPS is reported as not sent to /GerarNFSe.
    switch (pedido) {
    case Pedido::Lote: return "/RecepcaoLoteRPS";
    case Pedido::Situacao: return "/ConsultaSitLoteRPS";
    case Pedido::ConsultaDeLote: return "/ConsultaLoteRPS";
    case Pedido::PorRps: return "/ConsultaNFSeRPS";
    case Pedido::NFSe: return "/ConsultaNFSe";
    case Pedido::Cancelamento: return "/CancelaNFSe";
    case Pedido::Gerar: return "/GerarNFSe";
    case Pedido::Sincrono: return "/RecepcaoSincrono";
    case Pedido::Substituicao: return "/SubstituiNFSe";
    }
    return "";
}

/// Each element that carries an attribute Id or id, as xmlsec1's --id-attr names it: the attribute, then the
/// namespace and the local name.
std::set<std::pair<QString, QString>> ElementosComId(const QByteArray& documento)
{
    // A set, because a batch of three RPS repeats the same elements, and each pair becomes one
    // --id-attr option of xmlsec1. An Id on a Lote of the namespace urn:x gives {"Id",
    // "urn:x:Lote"}; without a namespace it gives {"Id", "Lote"}, with no colon.
    std::set<std::pair<QString, QString>> elementos;
    QXmlStreamReader leitor(documento);
    // The reader is also at its end after a parse error, so malformed XML yields the elements
    // found up to the error and no complaint.
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute& atributo : leitor.attributes()) {
            // XML names are case-sensitive and the providers' files choose either spelling by
            // Identificador, so both are looked for.
            if (atributo.name() != u"Id" && atributo.name() != u"id")
                continue;
            const QString ns = leitor.namespaceUri().toString();
            elementos.insert(
                {atributo.name().toString(), (ns.isEmpty() ? QString() : ns + ':') + leitor.name().toString()});
        }
    }
    return elementos;
}

/// One service line of a single unit.
TItemServicoCollectionItem Item(const QString& descricao, const QString& discriminacao, Currency valor,
                                Currency deducoes, Currency aliquota, Currency iss)
{
    // Only the base is computed here; the tax is taken as given, so the caller must keep the
    // figures consistent. For the first RPS, 1000 less 200 of deductions gives a base of 800, and
    // 5% of it is the 40 passed as `iss`. With a quantity of one, the unit value and the total are
    // the same.
    return {.Descricao = descricao,
            .Quantidade = Currency(1),
            .ValorUnitario = valor,
            .ValorTotal = valor,
            .Aliquota = aliquota,
            .ValorIss = iss,
            .BaseCalculo = valor - deducoes,
            .ValorDeducoes = deducoes,
            .ValorServicos = valor,
            .Discriminacao = discriminacao};
}

/// A provider of the common model: its file holds the SOAP 1.1 envelopes of its requests, the client certificate,
/// the identifier "Id" unless `geral` names another, the further lines `geral` of [Geral] (the prefixes), `assinar`
/// of [Assinar], `xml` of [XML] and `esquemas` of [Schemas], whose file names give the requests their namespaces.
ProvedorPublicado Provedor(const char* nome, const char* provedor, const QString& geral, const QString& assinar,
                           const QString& xml, const QString& esquemas, std::vector<EsquemaDoPedido> pedidos,
                           std::function<void(TNFSe&)> ajustar = {})
{
    // The default is written only when `geral` does not set the key itself, so that [Geral] never
    // holds Identificador twice.
    const QString identificador = geral.contains("Identificador=") ? "" : "Identificador=Id\n";
    // The pieces are joined with nothing between them, so each non-empty argument must end in a
    // newline; otherwise the next section's header would be glued to its last line. The envelopes
    // are generated from `pedidos`, so the file can post exactly the requests that the row lists.
    QString arquivo = "[Geral]\nVersaoSoap=1.1\nUseCertificado=1\n" + identificador + geral +
                      "[NameSpace]\nProducao=http://ws.example.invalid/\nHomologacao=http://ws.example.invalid/\n"
                      "[Assinar]\n" +
                      assinar + "[XML]\n" + xml + "[Schemas]\nValidar=0\n" + esquemas + EnvelopesABRASF(pedidos);
    // `pedidos` may be moved only now, since EnvelopesABRASF has just read it.
    return {nome, provedor, std::move(arquivo), std::move(pedidos), std::move(ajustar)};
}

/// The [Schemas] lines of a provider whose requests share one schema file, and so one namespace.
constexpr char kUmArquivo[] = "ServicoEnviar=nfse.xsd\nServicoConSit=nfse.xsd\nServicoConLot=nfse.xsd\n"
                              "ServicoConRps=nfse.xsd\nServicoConNfse=nfse.xsd\nServicoCancelar=nfse.xsd\n"
                              "ServicoGerar=nfse.xsd\nServicoEnviarSincrono=nfse.xsd\nServicoSubstituir=nfse.xsd\n";

/// The first version's six requests, all judged by the schema file `esquema`.
std::vector<EsquemaDoPedido> PedidosV1(const char* esquema)
{
    // The second field is the root that DocumentoDoPedido searches for in the posted envelope. It
    // is written without a prefix, because the search accepts any prefix the provider's file sets.
    return {{Pedido::Lote, "EnviarLoteRpsEnvio", esquema},
            {Pedido::Situacao, "ConsultarSituacaoLoteRpsEnvio", esquema},
            {Pedido::ConsultaDeLote, "ConsultarLoteRpsEnvio", esquema},
            {Pedido::PorRps, "ConsultarNfseRpsEnvio", esquema},
            {Pedido::NFSe, "ConsultarNfseEnvio", esquema},
            {Pedido::Cancelamento, "CancelarNfseEnvio", esquema}};
}

/// The second version's seven requests (it has no situation of a batch), all judged by the schema file `esquema`.
std::vector<EsquemaDoPedido> PedidosV2(const char* esquema)
{
    // The consult of NFS-e has the root ConsultarNfseServicoPrestadoEnvio here, where the first
    // version has ConsultarNfseEnvio; the other requests that both versions share keep the same
    // roots.
    return {{Pedido::Lote, "EnviarLoteRpsEnvio", esquema},
            {Pedido::Gerar, "GerarNfseEnvio", esquema},
            {Pedido::Sincrono, "EnviarLoteRpsSincronoEnvio", esquema},
            {Pedido::Substituicao, "SubstituirNfseEnvio", esquema},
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
    // Room for this call's six paths is made before the first pointer is taken, so no push_back
    // below reallocates while the rows are being built. Another path in the list needs a larger
    // number here.
    caminhos.reserve(caminhos.size() + 6);
    const auto caminho = [&](const char* servico) {
        // The pieces join as folder, service and suffix: "GINFES", "enviar_lote_rps_envio" and
        // "_v03" give GINFES/servico_enviar_lote_rps_envio_v03.xsd.
        caminhos.push_back(std::string(pasta) + "/servico_" + servico + sufixo + ".xsd");
        return caminhos.back().c_str();
    };
    // The cancellation must stay the last row, because PedidosGinfes replaces the schema of
    // whichever row is last.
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
    // A single arg() call replaces every %1 in the text. "_v03" makes the batch's file
    // servico_enviar_lote_rps_envio_v03.xsd, and an empty suffix leaves
    // servico_enviar_lote_rps_envio.xsd. These names must agree with the ones PedidosPorServico
    // builds for the same suffix.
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
    // The last row is the cancellation. The _v03 path built for it is dropped for a literal, which
    // needs no place in the list of kept paths. The row in ProvedoresPublicados makes the same
    // change to its [Schemas] lines, so that the file and the judge speak of one version.
    pedidos.back().esquema = "GINFES/servico_cancelar_nfse_envio_v02.xsd";
    return pedidos;
}

/// WebISS's requests, its generation among them.
std::vector<EsquemaDoPedido> PedidosWebISS()
{
    std::vector<EsquemaDoPedido> pedidos = PedidosPorServico("WEBISS", "", "ConsultarNfseRpsEnvio");
    // Added apart from the six common services, so the provider's file needs its own ServicoGerar
    // line too, which the WebISS row appends. The example file of WebISS is judged without this
    // request.
    pedidos.push_back({Pedido::Gerar, "GerarNfseEnvio", "WEBISS/servico_gerar_nfse_envio.xsd"});
    return pedidos;
}

// The [Assinar] lines that the common-model rows share. The last line ends in a newline because
// Provedor writes [XML] straight after it.
constexpr char kAssinaTudo[] = "RPS=1\nLote=1\nCancelar=1\nRpsGerar=1\nSubstituir=1\n";

/// A provider's file whose every service named in `servicos` (the key of [SoapAction] and the section of its
/// envelope) posts the data message as markup inside one element of the provider's namespace.
QString ProvedorSimples(const QString& inicio, const QStringList& servicos)
{
    // `inicio` must end in a newline, since the next section's header follows it directly. For the
    // service "Cancelar" the result holds the line Cancelar=Cancelar under [SoapAction] and a
    // section [Cancelar], whose envelope wraps %DadosMsg% in ws:Cancelar.
    QString arquivo = inicio + "[SoapAction]\n";
    // All the [SoapAction] keys are written before any envelope: once a service's section opens, a
    // later key would belong to that section. Hence two loops over the same list.
    for (const QString& servico : servicos)
        arquivo += servico + '=' + servico + '\n';
    for (const QString& servico : servicos)
        arquivo += '[' + servico +
                   "]\nTexto1=<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/"
                   "envelope/\"><soapenv:Body><ws:" +
                   servico + " xmlns:ws=\"urn:ws\">%DadosMsg%</ws:" + servico + "></soapenv:Body></soapenv:Envelope>\n";
    return arquivo;
}

} // namespace

// The generic providers of the two versions send only the batch.
const std::vector<ProvedorPublicado>& ProvedoresPublicados()
{
    // Built at the first call and shared by reference afterwards. The list of requests in a row
    // says two things to Julgar: what must be sent and judged, and, by what it leaves out, what
    // must not be sent. The first row lists only the batch, so the other eight requests are
    // checked to send nothing.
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
        // Its generation, signed whole, has no Id to refer to: its requests go as text, as its example file's do.
        Provedor("WebISS", "WebISS", "", kAssinaTudo,
                 "VersaoDados=1.00\nVersaoXML=1.00\nNameSpace=http://www.abrasf.org.br/nfse\nDados=1\n",
                 EsquemasPorServico("") + "ServicoGerar=servico_gerar_nfse_envio.xsd\n", PedidosWebISS()),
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
        // Its provider takes plain HTTPS, and the loopback one demands the certificate that signs.
        {"Fiorilli, the example file", "Fiorilli",
         velvora::test::ProvedorDeExemplo("Fiorilli").replace("UseCertificado=0", "UseCertificado=1"),
         PedidosV2("FIORILLI/nfse_v201.xsd")},
    };
    return provedores;
}

/// The three RPS of the published schemas' table, issued as NFS-e 202600042 to 202600044, with what these providers'
/// schemas ask of any note: registrations of eight digits, as SP's are and within ISSDSF's, note numbers of nine
/// digits, as Infisc's, and Infisc's key of 39 characters.
std::vector<TNFSe> NotasDeTeste()
{
    // RpsPublicados returns its notes by value, so the changes below touch only this copy and the
    // common-model tests keep their shorter registrations.
    std::vector<TNFSe> notas = test::RpsPublicados();
    for (size_t i = 0; i < notas.size(); ++i) {
        TNFSe& nota = notas[i];
        // The first number, 202600042, is the one that Realizar(Operacao) consults and cancels, so
        // the two must change together. It has one digit fewer than the 2026000042 of the
        // common-model requests.
        nota.Numero = QString::number(202600042 + i);
        nota.CodigoVerificacao = "K7Q2";
        nota.ChaveNFSe = "431234511222333000181550010000000421234";
        nota.Prestador.InscricaoMunicipal = "12345678";
        nota.PrestadorServico.Contato = {"1633221100", "oficina@example.invalid"};
        // Only a registration that is already there is replaced, so the notes keep their
        // difference: the first taker goes from 998877 to 99887766, while the second and third
        // still have none.
        if (!nota.Tomador.IdentificacaoTomador.InscricaoMunicipal.isEmpty())
            nota.Tomador.IdentificacaoTomador.InscricaoMunicipal = "99887766";
        // The same holds for the intermediary, which only the first note has; giving a
        // registration to the others would describe an intermediary with no document.
        if (!nota.IntermediarioServico.CpfCnpj.isEmpty())
            nota.IntermediarioServico.InscricaoMunicipal = "44556677";
    }
    return notas;
}

/// ISSDSF's file, whose namespace is none of its schemas': the requests open in theirs all the same.
QString ProvedorISSDSF()
{
    // Each of the five service names given at the end becomes a [SoapAction] key and an envelope
    // section. Four requests are switched on in [Assinar]; the consult of the batch is not, and
    // its row in ConfiguracoesPublicadas likewise has no list of elements after the schema.
    return ProvedorSimples(R"([Geral]
VersaoSoap=1.1
Identificador=Id
UseCertificado=1
[NameSpace]
Producao=http://ws.dsf.example.invalid/
Homologacao=http://ws.dsf.example.invalid/
[Assinar]
Lote=1
ConsNFSeRps=1
ConsNFSe=1
Cancelar=1
[XML]
VersaoDados=1
VersaoXML=1.00
NameSpace=http://ws.dsf.example.invalid/nfse
Dados=1
[Schemas]
Validar=0
ServicoEnviar=ReqEnvioLoteRPS.xsd
ServicoConLot=ReqConsultaLote.xsd
ServicoConRps=ReqConsultaNFSeRPS.xsd
ServicoConNfse=ReqConsultaNotas.xsd
ServicoCancelar=ReqCancelamentoNFSe.xsd
)",
                           {"Recepcionar", "ConsLote", "ConsNFSeRps", "ConsNFSe", "Cancelar"});
}

QString ProvedorInfisc(const QStringList& outros)
{
    // `outros` adds services to the four that are always there. ProvedorSimples gives each one a
    // [SoapAction] key and an envelope, but nothing is added to [Assinar] or [Schemas] for it. The
    // four fixed services share one schema file.
    return ProvedorSimples(R"([Geral]
VersaoSoap=1.1
UseCertificado=1
[NameSpace]
Producao=http://ws.infisc.example.invalid/
Homologacao=http://ws.infisc.example.invalid/
[Assinar]
Lote=1
Cancelar=1
[XML]
VersaoDados=1.0
VersaoXML=1.00
Dados=1
[Schemas]
Validar=0
ServicoEnviar=NFSe-Infisc-v1.xsd
ServicoConSit=NFSe-Infisc-v1.xsd
ServicoConNfse=NFSe-Infisc-v1.xsd
ServicoCancelar=NFSe-Infisc-v1.xsd
)",
                           QStringList{"Recepcionar", "ConsSit", "ConsNFSe", "Cancelar"} + outros);
}

const std::vector<Configuracao>& ConfiguracoesPublicadas()
{
    // Built once, like the common-model table. A provider may have several rows with the same
    // file, as IssDSF and SP do here, when its requests need different notes or are listed apart;
    // the first field is what tells such rows apart.
    static const std::vector<Configuracao> configuracoes = {
        {"EL", "EL", ProvedorEL("http://www.el.com.br/nfse/xsd"), {{Operacao::Enviar, "LoteRps", "EL/el-nfse.xsd"}}},
        {"ISSDSF",
         "IssDSF",
         ProvedorISSDSF(),
         {{Operacao::Enviar, "ReqEnvioLoteRPS", "DSF/ReqEnvioLoteRPS.xsd", {"Lote"}},
          {Operacao::Lote, "ReqConsultaLote", "DSF/ReqConsultaLote.xsd"},
          {Operacao::PorRps, "ReqConsultaNFSeRPS", "DSF/ReqConsultaNFSeRPS.xsd", {"ReqConsultaNFSeRPS"}},
          {Operacao::PorPeriodo, "ReqConsultaNotas", "DSF/ReqConsultaNotas.xsd", {"ReqConsultaNotas"}},
          {Operacao::Cancelar, "ReqCancelamentoNFSe", "DSF/ReqCancelamentoNFSe.xsd", {"ReqCancelamentoNFSe"}}},
         false,
         [](TNFSe& nota) {
             // These replace the series "A" and the seven-digit CNAE that RpsPublicados sets; the
             // code here has nine digits.
             nota.IdentificacaoRps.Serie = "NF";
             nota.Servico.CodigoCnae = "452000100";
         }},
        {"ISSDSF, RPS that replace others",
         "IssDSF",
         ProvedorISSDSF(),
         {{Operacao::Enviar, "ReqEnvioLoteRPS", "DSF/ReqEnvioLoteRPS.xsd", {"Lote"}}},
         false,
         [](TNFSe& nota) {
             nota.IdentificacaoRps.Serie = "NF";
             nota.Servico.CodigoCnae = "452000100";
             // A 9 put before the note's own number names an RPS outside the batch: 101, 102 and
             // 103 replace 9101, 9102 and 9103, so no note replaces itself or a neighbour.
             nota.RpsSubstituido = {"9" + nota.IdentificacaoRps.Numero, "", trRPS};
             // A deduction of materials bought without a note: its reference number is left out.
             nota.Servico.Deducao = {{dpValor, tdMateriais, "", "", Currency(0), Currency(0), Currency(10)}};
         }},
        {"Infisc v1",
         "Infisc",
         ProvedorInfisc(),
         {{Operacao::Enviar, "envioLote", "GIF/NFSe-Infisc-v1.xsd", {"envioLote"}},
          {Operacao::Situacao, "pedidoStatusLote", "GIF/NFSe-Infisc-v1.xsd"},
          {Operacao::PorPeriodo, "pedidoLoteNFSe", "GIF/NFSe-Infisc-v1.xsd"},
          // The cancellation is the one of the city's copy of the layout, which has it.
          {Operacao::Cancelar, "pedCancelaNFSe", "GIF/NFSe-Infisc-SapucaiaDoSul_RS_v1.xsd", {"pedCancelaNFSe"}}},
         true,
         // an item code of the city's own list, longer than the federal item
         [](TNFSe& nota) {
             // The code is set on the service's items and not on ItemListaServico, which keeps the
             // federal item.
             for (TItemServicoCollectionItem& item : nota.Servico.ItemServico)
                 item.CodServ = "070201";
         }},
        {"SP, the batch's information",
         "SP",
         ProvedorDeExemplo("SP"),
         {{Operacao::Situacao,
           "PedidoInformacoesLote",
           "PAULISTANA/PedidoInformacoesLote_v01.xsd",
           {"PedidoInformacoesLote"}}}},
        {"SP",
         "SP",
         ProvedorDeExemplo("SP"),
         {{Operacao::Gerar, "PedidoEnvioRPS", "PAULISTANA/PedidoEnvioRPS_v01.xsd", {"PedidoEnvioRPS"}},
          {Operacao::Enviar, "PedidoEnvioLoteRPS", "PAULISTANA/PedidoEnvioLoteRPS_v01.xsd", {"PedidoEnvioLoteRPS"}},
          {Operacao::Lote, "PedidoConsultaLote", "PAULISTANA/PedidoConsultaLote_v01.xsd", {"PedidoConsultaLote"}},
          {Operacao::PorRps, "PedidoConsultaNFe", "PAULISTANA/PedidoConsultaNFe_v01.xsd", {"PedidoConsultaNFe"}},
          {Operacao::PorPeriodo, "PedidoConsultaNFe", "PAULISTANA/PedidoConsultaNFe_v01.xsd", {"PedidoConsultaNFe"}},
          {Operacao::Cancelar,
           "PedidoCancelamentoNFe",
           "PAULISTANA/PedidoCancelamentoNFe_v01.xsd",
           {"PedidoCancelamentoNFe"}}}},
    };
    return configuracoes;
}

// The second note is a copy of the first and the third a copy of the second, each with changes, so
// an edit to the first reaches the others unless they override it. Many texts carry &, <, >,
// quotes and accents: a writer that fails to escape them produces a document that is not well
// formed, and one that mangles the encoding shows in the text.
std::vector<TNFSe> RpsPublicados()
{
    // The writers' full RPS, with the dates, codes and flags that every layout takes.
    TNFSe primeiro = RpsCompleto();
    // The number 101 and the series A are repeated in both Realizar methods, which consult the RPS
    // by them, and 101 is also the number they generate. Change them together.
    primeiro.IdentificacaoRps = {"101", "A", trRPS};
    primeiro.OutrasInformacoes = "Obra \"Edifício Ômega\" & anexos <bloco B>";

    TDadosServico& servico = primeiro.Servico;
    servico.ItemListaServico = "07.02";
    servico.CodigoCnae = "4120400";
    servico.CodigoTributacaoMunicipio = "0702";
    servico.Discriminacao = "Reforma da fachada & pintura <externa>; \"lote 3\", ação já concluída";
    servico.CodigoMunicipio = "3503208";
    servico.CodigoPais = 1058;
    servico.MunicipioIncidencia = 3503208;
    servico.ExigibilidadeISS = exiExigivel;
    servico.ResponsavelRetencao = ptTomador;
    // The figures agree with each other. The base is 1000 - 200 = 800 and the ISS 5% of it, 40,
    // which is retained. The net value is 1000 less 6.5, 30, 110, 15 and 10 of federal taxes, 5 of
    // other retentions, 40 of ISS and discounts of 3 and 2: 221.5 in all, leaving 778.5. Changing
    // one figure means redoing the others.
    servico.Valores = {.ValorServicos = Currency(1000),
                       .ValorDeducoes = Currency(200),
                       .ValorPis = Currency(6.5),
                       .ValorCofins = Currency(30),
                       .ValorInss = Currency(110),
                       .ValorIr = Currency(15),
                       .ValorCsll = Currency(10),
                       .IssRetido = stRetencao,
                       .ValorIss = Currency(40),
                       .OutrasRetencoes = Currency(5),
                       .BaseCalculo = Currency(800),
                       .Aliquota = Currency(5),
                       .ValorLiquidoNfse = Currency(778.5),
                       .ValorIssRetido = Currency(40),
                       .DescontoCondicionado = Currency(3),
                       .DescontoIncondicionado = Currency(2),
                       .JustificativaDeducao = "Materiais & insumos <aplicados>"};
    // The single item repeats the service's totals, so that the sum of the items equals the values
    // above.
    servico.ItemServico = {Item("Pintura & reboco", "Pintura <externa> & reboco \"fachada\"", Currency(1000),
                                Currency(200), Currency(5), Currency(40))};

    primeiro.ConstrucaoCivil.CodigoObra = "OB-2026/7";
    primeiro.ConstrucaoCivil.Art = "ART 1234567";

    primeiro.IntermediarioServico.RazaoSocial = "Intermediação \"Sá\" & Cia <Ltda>";
    primeiro.IntermediarioServico.CpfCnpj = "04.252.011/0001-10";
    primeiro.IntermediarioServico.InscricaoMunicipal = "4455";

    primeiro.Prestador.Cnpj = "11.222.333/0001-81";
    primeiro.Prestador.InscricaoMunicipal = "12345";
    primeiro.Prestador.cUF = 35;
    primeiro.PrestadorServico.RazaoSocial = "Oficina Velvora Ltda";
    // The address is filled by position, so the empty string holds the place of a field left
    // blank; dropping it would shift all that follows by one. The taker's address below is written
    // the same way.
    primeiro.PrestadorServico.Endereco = {"Rua", "Rua das Flores", "100",        "Sala 2", "",      "Centro", "3503208",
                                          "SP",  "14800-000",      "Araraquara", 1058,     "BRASIL"};

    TDadosTomador& tomador = primeiro.Tomador;
    tomador.IdentificacaoTomador.CpfCnpj = "12.345.678/0001-95";
    tomador.IdentificacaoTomador.InscricaoMunicipal = "998877";
    tomador.RazaoSocial = "Álvares & Filhos <Construções> \"ME\"";
    tomador.Endereco = {"Av",        "Avenida <Paulista> & Cia",
                        "1000",      "Conj. 5",
                        "",          "Bela Vista",
                        "3550308",   "SP",
                        "01310-100", "São Paulo",
                        1058,        "Brasil"};
    tomador.Contato = {"1198765432", "compras@example.invalid"};

    // What is not overwritten below stays as in the first note: the dates, the provider, and the
    // taker's address and contact. The construction work and the intermediary are reset to empty,
    // so this note takes the writers through the paths where those groups are absent.
    TNFSe segundo = primeiro;
    segundo.IdentificacaoRps.Numero = "102";
    segundo.ConstrucaoCivil = {};
    segundo.IntermediarioServico = {};
    segundo.Servico.ItemListaServico = "14.01";
    segundo.Servico.CodigoTributacaoMunicipio = "1401";
    segundo.Servico.CodigoCnae = "4520001";
    segundo.Servico.Discriminacao = "Troca de óleo & filtro <sintético>";
    segundo.OutrasInformacoes = "Cliente \"balcão\"";
    // The whole structure is assigned, so the deductions, federal taxes and discounts of the first
    // note fall back to their defaults instead of lingering. 2.5% of 250 is 6.25, and as nothing
    // is retained the net value stays 250.
    segundo.Servico.Valores = {.ValorServicos = Currency(250),
                               .IssRetido = stNormal,
                               .ValorIss = Currency(6.25),
                               .BaseCalculo = Currency(250),
                               .Aliquota = Currency(2.5),
                               .ValorLiquidoNfse = Currency(250)};
    segundo.Servico.ItemServico = {
        Item("Troca de óleo", "Óleo & filtro", Currency(250), Currency(0), Currency(2.5), Currency(6.25))};
    // A person's CPF of eleven digits, where the other two takers have a CNPJ of fourteen.
    // Assigning all four fields also clears the municipal registration copied from the first note.
    segundo.Tomador.IdentificacaoTomador = {"111.444.777-35", "", "", ""};
    segundo.Tomador.RazaoSocial = "José D'Ávila \"Zé\" & <filhos>";

    // Differs from the second only in its number, its taker and the description of the service;
    // the values and the item line stay those of the oil change.
    TNFSe terceiro = segundo;
    terceiro.IdentificacaoRps.Numero = "103";
    terceiro.Tomador.IdentificacaoTomador = {"33.000.167/0001-01", "", "", ""};
    terceiro.Tomador.RazaoSocial = "Comércio <Sul> & Norte \"Ltda\"";
    terceiro.Servico.Discriminacao = "Alinhamento & balanceamento";
    return {primeiro, segundo, terceiro};
}

// Finds the document whether the envelope carries it as markup or as escaped text, and returns it
// from its opening tag to its closing tag in UTF-8. The result is empty when the root is not found
// or has no closing tag, as when it is self-closed, and Enviar takes an empty result for a request
// that was not sent.
QByteArray DocumentoDoPedido(const QByteArray& envelope, const QString& raiz)
{
    // The class after the name makes it match whole: "LoteRps" finds <LoteRps> and <ns3:LoteRps
    // Id="1"> but not <LoteRpsEnvio>. `raiz` enters the pattern unescaped, so it must be a plain
    // element name.
    const QRegularExpression abertura("<((?:[\\w.-]+:)?" + raiz + ")[\\s/>]");
    QString texto = QString::fromUtf8(envelope);
    QRegularExpressionMatch inicio = abertura.match(texto);
    if (!inicio.hasMatch()) {
        // No tag was found, so the document may be text inside an element. The string value that
        // xmllint prints has its entities and CDATA resolved, which turns &lt; back into a tag
        // that the same pattern can find. string() takes the first element in document order whose
        // text contains the name.
        texto = QString::fromUtf8(
            Executar("xmllint", {"--xpath", "string(//*[contains(text(), '" + raiz + "')])", "-"}, envelope).saida);
        inicio = abertura.match(texto);
        if (!inicio.hasMatch())
            return {};
    }
    // The capture includes the prefix, so <ns3:LoteRps is closed by </ns3:LoteRps>. The last such
    // tag is taken, so an inner element of the same name does not cut the document short.
    const QString fechamento = "</" + inicio.captured(1) + ">";
    const qsizetype fim = texto.lastIndexOf(fechamento);
    if (fim < 0)
        return {};
    // The length runs from the opening tag to the end of the closing one. In <b><A>x</A></b> the
    // start is 3, the closing tag is at 7 and has 4 characters, so 7 + 4 - 3 = 8 characters are
    // taken: <A>x</A>.
    return texto.mid(inicio.capturedStart(), fim + fechamento.size() - inicio.capturedStart()).toUtf8();
}

// Runs xmlsec1 on each signature of the document, trusting the test authority's certificate, and
// stops at the first that fails. A negative `assinaturas` skips the check of their number, and a
// document with no signature then succeeds; a caller that requires one must pass the count.
testing::AssertionResult AssinaturasVerificam(const QByteArray& documento, int assinaturas, const QByteArray& envelope)
{
    const int encontradas =
        Executar("xmllint", {"--xpath", "count(//*[local-name()='Signature'])", "-"}, documento).saida.toInt();
    if (assinaturas >= 0 && encontradas != assinaturas)
        return testing::AssertionFailure() << encontradas << " signatures, not " << assinaturas << ", in\n"
                                           << documento.toStdString();
    // True when the document stands in the envelope byte for byte, that is, was posted as markup
    // and not as escaped text. The signed elements then also have the envelope's namespace
    // declarations in scope, which inclusive canonicalisation brings into the digest, so the check
    // has to see the same surroundings.
    const bool emMarcacao = !envelope.isEmpty() && envelope.contains(documento);
    QStringList ids;
    for (const auto& [atributo, elemento] : ElementosComId(emMarcacao ? envelope : documento))
        ids << "--id-attr:" + atributo << elemento;
    for (int i = 1; i <= encontradas; ++i) {
        // The parentheses make the position count over the whole document. Without them, [2] would
        // mean the second signature within one parent, and signatures of separate RPS would never
        // be reached. XPath counts from 1, hence the loop's start.
        const QString assinatura = QString("(//*[local-name()='Signature'])[%1]").arg(i);
        // In XML signatures an empty URI refers to the whole document that holds the signature.
        // Such a signature has to be checked on the document alone, since the envelope around it
        // would change the digest; one that refers to an Id can be checked inside the envelope.
        const bool porId =
            !Executar("xmllint", {"--xpath", "string(" + assinatura + "//*[local-name()='Reference']/@URI)", "-"},
                      documento)
                 .saida.trimmed()
                 .isEmpty();
        // The envelope holds no signature before the document's, so the document's i-th is the envelope's.
        const Execucao xmlsec =
            Executar("xmlsec1",
                     QStringList{"--verify", "--trusted-pem", AutoridadeDeTeste::Padrao().ArquivoCA()} + ids +
                         QStringList{"--node-xpath", assinatura, "-"},
                     emMarcacao && porId ? envelope : documento);
        // xmlsec1 tells its verdict by the exit code, and its error output goes into the message
        // with the position of the signature that failed.
        if (xmlsec.codigo != 0)
            return testing::AssertionFailure()
                   << "signature " << i << " of " << encontradas << ": " << xmlsec.erros.toStdString() << "\n"
                   << documento.toStdString();
    }
    return testing::AssertionSuccess();
}

// Writes one envelope section per listed request, pairing its section name in the provider's file
// with the operation it calls. A request that is not listed gets no envelope, and one listed twice
// would get its section twice.
QString EnvelopesABRASF(const std::vector<EsquemaDoPedido>& pedidos)
{
    QString envelopes;
    for (const EsquemaDoPedido& pedido : pedidos) {
        switch (pedido.pedido) {
        case Pedido::Lote: envelopes += EnvelopeABRASF("Recepcionar", "RecepcionarLoteRps"); break;
        case Pedido::Situacao: envelopes += EnvelopeABRASF("ConsSit", "ConsultarSituacaoLoteRps"); break;
        case Pedido::ConsultaDeLote: envelopes += EnvelopeABRASF("ConsLote", "ConsultarLoteRps"); break;
        case Pedido::PorRps: envelopes += EnvelopeABRASF("ConsNFSeRps", "ConsultarNfsePorRps"); break;
        case Pedido::NFSe: envelopes += EnvelopeABRASF("ConsNFSe", "ConsultarNfse"); break;
        case Pedido::Cancelamento: envelopes += EnvelopeABRASF("Cancelar", "CancelarNfse"); break;
        case Pedido::Gerar: envelopes += EnvelopeABRASF("Gerar", "GerarNfse"); break;
        case Pedido::Sincrono: envelopes += EnvelopeABRASF("RecSincrono", "RecepcionarLoteRpsSincrono"); break;
        case Pedido::Substituicao: envelopes += EnvelopeABRASF("Substituir", "SubstituirNfse"); break;
        }
    }
    return envelopes;
}

QString JuizDePublicados::Esquema(const QString& relativo)
{
    // Julgar reads an empty path as a missing schema and reports it, instead of passing it on to
    // xmllint.
    return DadoCompartilhado("schemas/nfse/" + relativo);
}

// Replaces the component's list with the first `quantas` notes of RpsPublicados, which has three;
// a larger number would read past its end. Unlike the other Notas, it does not sign them.
void JuizDePublicados::Notas(int quantas, const std::function<void(TNFSe&)>& ajustar)
{
    componente.NotasFiscais.Clear();
    std::vector<TNFSe> rps = RpsPublicados();
    for (int i = 0; i < quantas; ++i) {
        TNFSe& nota = componente.NotasFiscais.Add().NFSe;
        // The copy comes first, because it overwrites the whole note and would undo the number and
        // code set below.
        nota = rps[i];
        // The first note gets 2026000042, the number that Realizar(Pedido) consults, cancels and
        // substitutes; the third gets 2026000044.
        nota.Numero = QString::number(2026000042 + i);
        nota.CodigoVerificacao = "K7Q2";
        // The provider's own changes come last, so that they can override anything set before.
        // Rows without any leave the function empty, and calling an empty std::function would
        // throw.
        if (ajustar)
            ajustar(nota);
    }
}

// Makes the component's call for one kind of request and returns the message of the error it
// raised, or an empty string. An error is no failure in itself; Enviar quotes it only when the
// expected request did not arrive. Exceptions of other types pass through to the test.
QString JuizDePublicados::Realizar(Pedido pedido)
{
    try {
        switch (pedido) {
        case Pedido::Lote: componente.Enviar("15", false); break;
        // The batch number 15 comes second here but first in ConsultarLoteRps just below. Both
        // arguments are strings, so the compiler would not notice a swap.
        case Pedido::Situacao: componente.ConsultarSituacao("987654321", "15"); break;
        case Pedido::ConsultaDeLote: componente.ConsultarLoteRps("15", "987654321"); break;
        case Pedido::PorRps: componente.ConsultarNFSeporRps("101", "A", "1"); break;
        case Pedido::NFSe:
            // With an invalid QTime and a valid date, QDateTime uses midnight, so the period runs
            // from the start of 1 March to the start of 31 March.
            componente.ConsultarNFSe(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()),
                                     "2026000042");
            break;
        case Pedido::Cancelamento:
            // The reason carries &, <, > and quotes, so the cancellation also shows whether text
            // given by the user is escaped.
            componente.CancelarNFSe("1", "2026000042", "Emitida & <errada> \"duas\" vezes");
            break;
        case Pedido::Gerar: componente.Gerar(101, 15, false); break;
        case Pedido::Sincrono: componente.EnviarSincrono("15", false); break;
        case Pedido::Substituicao: componente.SubstituirNFSe("1", "2026000042", "Emitida & <errada>"); break;
        }
    } catch (const dfe::EVEVaDFeErro& erro) {
        // The loopback server answers nothing that the provider would: only the request is judged.
        return erro.Mensagem();
    }
    return {};
}

// The count is named only for a batch: (Lote, 3) gives "batch of three RPS" and (Gerar, 1) gives
// "generation". Any count other than 1 reads as three, which fits the two sizes that Julgar sends.
std::string JuizDePublicados::NomeDoPedido(Pedido pedido, int rps)
{
    return std::string(Nome(pedido)) + (pedido == Pedido::Lote ? rps == 1 ? " of one RPS" : " of three RPS" : "");
}

// Loads fresh notes, makes the request and takes apart the first post that it caused. On success
// `falha` is empty and the envelope and document are filled. `recusa` holds the component's
// message only when nothing at all was posted, which sets a refusal by the component apart from a
// post to the wrong address.
PedidoEnviado JuizDePublicados::Enviar(const ProvedorPublicado& provedor, const EsquemaDoPedido& esperado, int rps)
{
    Notas(rps, provedor.ajustar);
    // The server's record keeps growing, so its size before the call is the index of the first new
    // post: with five recorded, the new one is at 5.
    const size_t antes = sefaz.Pedidos().size();
    const QString erro = Realizar(esperado.pedido);
    const std::vector<PedidoHttp> pedidos = sefaz.Pedidos();
    // The size is compared first; it is what makes the index valid in the second half of the
    // condition.
    if (pedidos.size() == antes || pedidos[antes].Caminho != CaminhoDoPedido(esperado.pedido))
        return {.falha =
                    std::string("nothing was sent to ") + CaminhoDoPedido(esperado.pedido) + ": " + erro.toStdString(),
                .recusa = pedidos.size() == antes ? erro : QString()};
    QByteArray documento = DocumentoDoPedido(pedidos[antes].Corpo, esperado.raiz);
    if (documento.isEmpty())
        return {.falha = std::string("no ") + esperado.raiz + " in\n" + pedidos[antes].Corpo.toStdString()};
    return {pedidos[antes].Corpo, std::move(documento), {}};
}

// Judges every request a provider lists, then checks that the others send nothing. Failures are
// gathered and the run goes on, so one assertion shows all that is wrong with the provider.
testing::AssertionResult JuizDePublicados::Julgar(const ProvedorPublicado& provedor)
{
    UsarProvedor(provedor.provedor, provedor.arquivo);
    // The files built by Provedor already say Validar=0, but the example files are not built by
    // it, so the setting is made here for every row.
    conf.Geral.ConfigSchemas.Validar = false;
    std::ostringstream falhas;
    // Writes the provider and the request as a heading and returns the stream, so that each caller
    // only appends its own message.
    const auto falha = [&](Pedido pedido, int rps) -> std::ostringstream& {
        falhas << "\n[" << provedor.nome << ", " << NomeDoPedido(pedido, rps) << "] ";
        return falhas;
    };
    std::set<Pedido> feitos;
    for (const EsquemaDoPedido& esperado : provedor.pedidos) {
        // Noted before the schema is looked up, so that a request whose schema is missing is not
        // taken below for one the provider does not have.
        feitos.insert(esperado.pedido);
        const QString esquema = Esquema(esperado.esquema);
        if (esquema.isEmpty()) {
            falha(esperado.pedido, 1) << "no schema " << esperado.esquema;
            continue;
        }
        // Only the batch can hold several RPS; it is sent with one and with three, since a list of
        // one can hide faults in repeated elements.
        for (const int rps : esperado.pedido == Pedido::Lote ? std::vector{1, 3} : std::vector{1}) {
            const PedidoEnviado enviado = Enviar(provedor, esperado, rps);
            if (!enviado.falha.empty()) {
                falha(esperado.pedido, rps) << enviado.falha;
                continue;
            }
            // A document that the schema refuses still has its signatures checked below, so both
            // results are reported for the same post.
            if (const testing::AssertionResult valido = XmllintAceita(enviado.documento, esquema); !valido)
                falha(esperado.pedido, rps) << valido.message() << "\n" << enviado.documento.toStdString();
            // The tables of requests do not say how many signatures to expect, so -1 accepts any
            // number and only their validity is judged. The envelope goes along for signatures
            // that depend on its namespaces.
            if (const testing::AssertionResult assinado = AssinaturasVerificam(enviado.documento, -1, enviado.envelope);
                !assinado)
                falha(esperado.pedido, rps) << assinado.message();
        }
    }
    // The enumerators are listed by hand: a new Pedido that is missing here would never be checked
    // for providers that do not list it.
    for (const Pedido pedido : {Pedido::Lote, Pedido::Situacao, Pedido::ConsultaDeLote, Pedido::PorRps, Pedido::NFSe,
                                Pedido::Cancelamento, Pedido::Gerar, Pedido::Sincrono, Pedido::Substituicao}) {
        if (feitos.contains(pedido))
            continue;
        // One note is loaded so that the request is not withheld merely for want of a note. The
        // returned message is ignored: whether the component refuses with an error or silently,
        // only the number of posts counts.
        Notas(1, provedor.ajustar);
        const size_t antes = sefaz.Pedidos().size();
        Realizar(pedido);
        if (sefaz.Pedidos().size() != antes)
            falha(pedido, 1) << "sent, though the provider has no such request";
    }
    if (falhas.view().empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << falhas.str();
}

// Replaces the component's list with the given notes and signs them if the provider's file asks
// for signed RPS. The provider must therefore be set up before this call.
void JuizDePublicados::Notas(const std::vector<TNFSe>& notas)
{
    componente.NotasFiscais.Clear();
    for (const TNFSe& nota : notas)
        componente.NotasFiscais.Add().NFSe = nota;
    // Signing waits until every note is in place, because a signature covers the content and a
    // later change to a note would invalidate it.
    componente.NotasFiscais.Assinar(conf.Geral.ConfigAssinar.RPS);
}

// The counterpart of Realizar(Pedido) for the providers with their own layouts. It returns the
// text that Falha makes of the call's outcome, which Enviar adds to its message when the expected
// root was not posted.
std::string JuizDePublicados::Realizar(Operacao operacao)
{
    return Falha([&] {
        switch (operacao) {
        // Generates the RPS 101, the first of RpsPublicados, in the batch 15; a list without that
        // number has nothing to generate.
        case Operacao::Gerar: componente.Gerar(101, 15, false); break;
        case Operacao::Enviar:
            // EL's batch goes in a session.
            sefaz.Responder(RespostaSoap("autenticarContribuinteResponse", "<return>sessao-42</return>"));
            componente.Enviar("15", false);
            break;
        // The protocol holds & and <, so these two consults also show whether it is escaped. As in
        // the other Realizar, the batch number is second here and first in the next call.
        case Operacao::Situacao: componente.ConsultarSituacao("P&7<7", "15"); break;
        case Operacao::Lote: componente.ConsultarLoteRps("15", "P&7<7"); break;
        case Operacao::PorRps: componente.ConsultarNFSeporRps("101", "A", "1"); break;
        case Operacao::PorPeriodo:
            // The number is the first that NotasDeTeste gives, with nine digits, and not the
            // longer one of the common-model requests.
            componente.ConsultarNFSe(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()),
                                     "202600042");
            break;
        case Operacao::Cancelar: componente.CancelarNFSe("1", "202600042", "Emitida & <errada>"); break;
        }
    });
}

// Sends one request with the provider and notes that are already in place: unlike the other
// Enviar, it loads neither, so the caller must do so first.
PedidoEnviado JuizDePublicados::Enviar(const PedidoDaFamilia& pedido)
{
    const size_t antes = sefaz.Pedidos().size();
    const std::string falha = Realizar(pedido.operacao);
    // All the new posts are searched, not only the first, because one operation may post more than
    // once, as when a session is opened before the batch. The first that holds the expected root
    // is returned, and the address it went to is not compared.
    for (size_t i = antes; i < sefaz.Pedidos().size(); ++i)
        if (QByteArray documento = DocumentoDoPedido(sefaz.Pedidos()[i].Corpo, pedido.raiz); !documento.isEmpty())
            return {sefaz.Pedidos()[i].Corpo, documento, {}, {}};
    // Reached when no new post held the root. `recusa` is filled only when nothing was posted; if
    // something else was, the message appears in `falha` alone.
    return {.falha = "no " + std::string(pedido.raiz) + " was sent: " + falha,
            .recusa = sefaz.Pedidos().size() == antes ? QString::fromStdString(falha) : QString()};
}

// Returns the envelope first and the document second, for tests that only want to read what was
// sent.
std::pair<QByteArray, QByteArray> JuizDePublicados::Enviado(const PedidoDaFamilia& pedido)
{
    PedidoEnviado enviado = Enviar(pedido);
    // ADD_FAILURE marks the test as failed without leaving it, so the caller goes on with two
    // empty arrays and must not assume any content in them.
    if (!enviado.falha.empty())
        ADD_FAILURE() << enviado.falha;
    return {std::move(enviado.envelope), std::move(enviado.documento)};
}

} // namespace velvora::nfse::test
