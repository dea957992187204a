#include "dfe/nfse/web_service.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/nfse/componente.h"
#include "dfe/nfse/familias.h"
#include "dfe/nfse/gerador.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/notas_fiscais.h"
#include "dfe/nfse/respostas.h"
#include "dfe/nfse/retornos.h"
#include "dfe/resposta_recebida.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "dfe/seguranca/forma_xml.h"
#include "dfe/soap.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/versao.h"
#include "dfe/xml/texto_xml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace velvora::nfse {

using dfe::taHomologacao;
using dfe::taProducao;
namespace {

constexpr char Q = '"';

// The namespaces and schema locations that the providers' own schemas declare.
constexpr char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";
constexpr char kXsd[] = "http://www.w3.org/2001/XMLSchema";
constexpr char kEquiplanoServico[] = "http://www.equiplano.com.br/esnfs";
constexpr char kEquiplanoEsquema[] = "http://www.equiplano.com.br/enfs";
// ISSDSF's schemas name their own host as "localhost:8080".
constexpr char kDsfTipos[] = "http://localhost:8080/WsNFe2/tp";
constexpr char kDsfLote[] = "http://localhost:8080/WsNFe2/lote";
constexpr char kDsfEsquemas[] = "http://localhost:8080/WsNFe2/xsd/";
constexpr char kSP[] = "http://www.prefeitura.sp.gov.br/nfe";
constexpr char kGinfesCancelamento[] = "http://www.ginfes.com.br/servico_cancelar_nfse_envio";
constexpr char kGinfesTipos[] = "http://www.ginfes.com.br/tipos";
constexpr char kIssnetCancelamento[] =
    "http://www.issnetonline.com.br/webserviceabrasf/vsd/servico_cancelar_nfse_envio.xsd";
constexpr char kIssnetTiposComplexos[] = "http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_complexos.xsd";
constexpr char kIssnetTiposSimples[] = "http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_simples.xsd";
constexpr char kAbrasf2[] = "http://www.abrasf.org.br/nfse.xsd";
constexpr char kNFSeBrasilRps[] = "http://www.nfsebrasil.net.br/nfse/rps/xsd/rps.xsd";

/// ` nome="valor"`.
QByteArray Atributo(const char* nome, const QByteArray& valor)
{
    return QByteArray(" ") + nome + "=\"" + valor + '"';
}

/// `&`, `<` and `>` as references, once: what a provider reads back as the text it was given.
QByteArray EscaparMarcacao(QByteArray texto)
{
    return texto.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QByteArray Entre(const QByteArray& x, const QByteArray& inicio, const QByteArray& fim)
{
    return dfe::RetornarConteudoEntre(x, inicio, fim);
}

} // namespace

QByteArray SemNameSpaceHerdado(const QByteArray& documento)
{
    qsizetype inicio = documento.indexOf('<');
    while (inicio >= 0 && (documento.sliced(inicio).startsWith("<?") || documento.sliced(inicio).startsWith("<!--")))
        inicio = documento.indexOf('<', documento.indexOf('>', inicio));
    const qsizetype fim = inicio < 0 ? -1 : documento.indexOf('>', inicio);
    if (fim < 0)
        return documento;
    const QByteArrayView abertura = QByteArrayView(documento).sliced(inicio, fim - inicio);
    if (abertura.contains("xmlns=\"") || abertura.contains("xmlns='"))
        return documento;
    const qsizetype lugar = abertura.endsWith('/') ? fim - 1 : fim;
    return QByteArray(documento).insert(lugar, " xmlns=\"\"");
}

namespace {

/// "xmlns:ns3=\"" for "ns3:", "xmlns=\"" for none.
QByteArray AberturaDeNameSpace(const QString& prefixo)
{
    if (prefixo.isEmpty())
        return "xmlns=\"";
    QString semDoisPontos = prefixo;
    semDoisPontos.remove(semDoisPontos.indexOf(':'), semDoisPontos.contains(':') ? 1 : 0);
    return "xmlns:" + semDoisPontos.toUtf8() + "=\"";
}

} // namespace

TNFSeWebService::TNFSeWebService(TVEVaNFSe& dono, const Linha& linha)
    : TServicoDaFamilia(dono, linha, {}), Componente(dono), ConfiguracoesNFSe(dono.Configuracoes)
{
}

void TNFSeWebService::InicializarServico()
{
    TServicoDaFamilia::InicializarServico();
    RespostaRecusada.clear();
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    Provedor = geral.Provedor();
    const QString& versaoSoap = geral.ConfigGeral.VersaoSoap;
    MimeType = versaoSoap.isEmpty() ? "application/xml" : versaoSoap == "1.2" ? "application/soap+xml" : "text/xml";
    Componente.SSL.UseCertificateHTTP = geral.ConfigGeral.UseCertificateHTTP;
}

void TNFSeWebService::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    double versao = 0;
    Componente.LerServicoDeParams(Layout(), versao, URL);
    VersaoServico = dfe::FormatarVersao(versao);
}

QByteArray TNFSeWebService::GerarVersaoDadosSoap()
{
    if (VersaoServico.isEmpty())
        VersaoServico = Componente.LerVersaoDeParams(Layout());
    return dfe::Elemento("versaoDados", VersaoServico.toUtf8());
}

QString TNFSeWebService::ComNomeURL(QString texto) const
{
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    const bool teste = ConfiguracoesNFSe.WebServices.Ambiente == taHomologacao;
    return texto.replace("%NomeURL_HP%", teste ? geral.Municipio().xNomeURL_H : geral.Municipio().xNomeURL_P);
}

void TNFSeWebService::PrepararDadosMsg(bool IncluiEncodingCab)
{
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    const TnfseProvedor provedor = geral.Provedor();
    vNotas.clear();
    URI.clear();
    URISig.clear();
    URIRef.clear();

    NameSpace = geral.ConfigXML.NameSpace;
    if (NameSpace.contains("%NomeURL_HP%")) {
        NameSpace = ComNomeURL(NameSpace);
        const PedidosNFSe& regras = Perfil(provedor).Pedidos;
        if (ConfiguracoesNFSe.WebServices.Ambiente == taHomologacao && regras.TrechoDeProducao)
            NameSpace.replace(regras.TrechoDeProducao, regras.TrechoDeTeste);
    }
    VersaoXML = geral.ConfigXML.VersaoXML;
    VersaoNFSe = DoCodigo<TVersaoNFSe>(VersaoXML);
    const char* tiposDoCancelamento = Perfil(provedor).TiposDoCancelamento;
    DefTipos = tiposDoCancelamento && Layout() == LayNfseCancelaNfse ? QString(tiposDoCancelamento)
                                                                     : geral.ConfigSchemas.DefTipos;
    Cabecalho = geral.ConfigSchemas.Cabecalho;
    Prefixo2 = geral.ConfigGeral.Prefixo2;
    const char* prefixoDaRaiz = Perfil(provedor).PrefixoDaRaiz;
    Prefixo3 = prefixoDaRaiz ? QString(prefixoDaRaiz) : geral.ConfigGeral.Prefixo3;
    Prefixo4 = geral.ConfigGeral.Prefixo4;
    CabMsg = geral.ConfigEnvelope.CabecalhoMsg.toUtf8();

    const QByteArray x2 = AberturaDeNameSpace(Prefixo2), x3 = AberturaDeNameSpace(Prefixo3),
                     x4 = AberturaDeNameSpace(Prefixo4);
    if (IncluiEncodingCab)
        CabMsg = dfe::kDeclaracaoUtf8 + CabMsg;
    Separador = NameSpace.endsWith('/') ? "" : "/";
    const QByteArray ns = NameSpace.toUtf8(), separador = Separador.toUtf8();
    NameSpaceCab = Cabecalho.isEmpty() ? QByteArray(">") : ' ' + x2 + ns + separador + Cabecalho.toUtf8() + Q + '>';

    NameSpaceDad.clear();
    if (!xsdServico.isEmpty()) {
        const QByteArray xsdDoServico = xsdServico.toUtf8();
        // The families whose requests declare their schemas' namespaces, whatever the provider's file names.
        switch (FamiliaDosPedidos(provedor)) {
        case FamiliaDePedidos::ISSDSF:
            NameSpaceDad = x3 + kDsfLote + Q + Atributo("xmlns:tipos", kDsfTipos) + Atributo("xmlns:xsi", kXsi) +
                           Atributo("xsi:schemaLocation", kDsfLote + QByteArray(" ") + kDsfEsquemas + xsdDoServico);
            break;
        case FamiliaDePedidos::EL:
            NameSpaceDad = "xmlns=\"" + ns + separador + xsdDoServico + Q + Atributo("xmlns:xsi", kXsi) +
                           Atributo("xmlns:xsd", kXsd) +
                           Atributo("xsi:schemaLocation", ns + separador + xsdDoServico + ' ' + xsdDoServico + ' ');
            break;
        // NFSeBrasil's requests declare its RPS schema; the blank that leads every NameSpaceDad comes below.
        case FamiliaDePedidos::NFSeBrasil:
            NameSpaceDad = Atributo("xmlns:xs", kNFSeBrasilRps).mid(1) + Atributo("xmlns:xsi", kXsi);
            break;
        default:
            if (Perfil(provedor).NameSpaceSemServico || !Separador.isEmpty())
                NameSpaceDad = x3 + ns + Q;
            else
                NameSpaceDad = x3 + ns + xsdDoServico + Q;
        }
    }
    // Without a prefix of its own, the types' namespace would be a second default namespace on the same element.
    if (!DefTipos.isEmpty() && !NameSpaceDad.contains(x4))
        NameSpaceDad += ' ' + x4 + ns + separador + DefTipos.toUtf8() + Q;
    if (!NameSpaceDad.isEmpty())
        NameSpaceDad.prepend(' ');

    // Both go into markup, and a provider's check fails on a password that breaks it.
    QString senha = geral.ConfigGeral.DadosSenha;
    senha.replace("%Municipio%", QString::number(geral.CodigoMunicipio()))
        .replace("%Usuario%", EscaparXml(geral.UserWeb))
        .replace("%Senha%", EscaparXml(geral.SenhaWeb));
    DadosSenha = senha.toUtf8();
}

namespace {

/// The form of the provider's RPS in its requests, as its layout's writer writes them.
const FormaDoRps* FormaDoRpsNoPedido(TnfseProvedor provedor, bool assinado)
{
    const PedidosDaFamilia& familia = DescricaoDosPedidos(provedor);
    if (RpsNaDeclaracao(ProvedorToLayoutXML(provedor)))
        return assinado ? &kDeclaracao : familia.rpsDaDeclaracao;
    return assinado ? familia.rpsAssinado : familia.rps;
}

/// The RPS `x` in the form; empty when it does not hold the form's element, or a signed one its signature.
QByteArray RpsNaForma(const FormaDoRps& forma, const QByteArray& x, bool assinado, const QByteArray& p4,
                      const PedidosNFSe& regras)
{
    const QByteArray prefixo = forma.prefixado ? p4 : QByteArray();
    QByteArray rps;
    if (forma.elemento || forma.declaracao) {
        const QByteArray elemento = prefixo + (forma.declaracao ? regras.DeclaracaoDoRps : forma.elemento);
        const QByteArray fechamento = "</" + elemento + '>';
        const QByteArray corpo = Entre(x, '<' + elemento, assinado ? QByteArray("</Signature>") : fechamento);
        if (corpo.isEmpty())
            return {};
        QByteArray atributos = forma.atributos;
        // The declaration's Id, where the writer gave it none: an attribute written twice is no XML.
        if (assinado && forma.declaracao && regras.IdNaDeclaracaoAssinada &&
            !corpo.first(corpo.indexOf('>') + 1).contains(" Id="))
            atributos += QByteArray(" Id=\"") + Entre(x, "<Numero>", "</Numero>") + Q;
        const QByteArray nome = forma.nome ? prefixo + forma.nome : elemento;
        rps = '<' + nome + atributos + corpo;
        if (assinado)
            rps += "</Signature>";
        // A signature inside the element, as EGoverneISS's is, leaves the element to close.
        if (!assinado || !corpo.contains(fechamento))
            rps += "</" + nome + '>';
    } else {
        QString texto = QString::fromUtf8(x);
        for (const char* retirado : forma.retirados) {
            const QByteArrayView tag(retirado);
            // An opening taken out goes with the namespaces that it declares for a prefix of the RPS, which the
            // request then declares.
            if (tag.startsWith('<') && !tag.startsWith("</") && tag.endsWith('>'))
                texto.remove(QRegularExpression(
                    '<' + QRegularExpression::escape(QString::fromUtf8(tag.sliced(1, tag.size() - 2))) +
                    R"((?:\s+xmlns(?::[\w.-]+)?="[^"]*")*\s*>)"));
            else
                texto.remove(QString::fromUtf8(retirado));
        }
        rps = texto.toUtf8();
        if (rps.isEmpty())
            return {};
    }
    if (forma.envoltorio)
        rps = '<' + prefixo + forma.envoltorio + '>' + rps + "</" + prefixo + forma.envoltorio + '>';
    return rps;
}

} // namespace

void TNFSeWebService::IncluirRps(const QByteArray& XMLOriginal)
{
    const FormaDoRps* forma = FormaDoRpsNoPedido(Provedor, false);
    const QByteArray rps = RpsNaForma(*forma, XMLOriginal, false, Prefixo4.toUtf8(), Perfil(Provedor).Pedidos);
    if (rps.isEmpty())
        Componente.Recusar("O RPS não está na forma que o provedor espera: " +
                           ConfiguracoesNFSe.Geral.Municipio().xProvedor);
    vNotas += rps;
}

void TNFSeWebService::IncluirRpsAssinado(const QByteArray& XMLAssinado)
{
    if (!XMLAssinado.contains("</Signature>")) {
        IncluirRps(XMLAssinado);
        return;
    }
    const FormaDoRps* forma = FormaDoRpsNoPedido(Provedor, true);
    const QByteArray rps =
        forma ? RpsNaForma(*forma, XMLAssinado, true, Prefixo4.toUtf8(), Perfil(Provedor).Pedidos) : QByteArray();
    if (rps.isEmpty())
        Componente.Recusar("O RPS assinado não está na forma que o provedor espera: " +
                           ConfiguracoesNFSe.Geral.Municipio().xProvedor);
    vNotas += rps;
}

namespace {

/// Whether the provider's RPS go into its requests as the writer wrote them, the signed element whole and in its
/// place, so that they can be signed inside the request.
bool RpsAssinadoNoPedido(TnfseProvedor provedor)
{
    const TLayOutXML leiaute = ProvedorToLayoutXML(provedor);
    return (leiaute == loABRASFv1 || leiaute == loABRASFv2) && !Perfil(provedor).RpsRefeitoNoPedido;
}

} // namespace

void TNFSeWebService::IncluirNotas(TNotasFiscais& notas, bool assinados)
{
    rpsAAssinar_ = rpsAssinadosAParte_ = false;
    const bool noPedido = RpsAssinadoNoPedido(Provedor);
    for (NotaFiscal& nota : notas) {
        const bool assinado = assinados && nota.XMLAssinado.contains("</Signature>");
        if (assinado && !noPedido)
            IncluirRpsAssinado(nota.XMLAssinado);
        else
            IncluirRps(nota.XMLOriginal());
        rpsAAssinar_ = rpsAAssinar_ || (assinado && noPedido);
        rpsAssinadosAParte_ = rpsAssinadosAParte_ || (assinado && !noPedido);
    }
}

namespace {

/// The section of the provider's file that holds the service's envelope.
const char* SecaoDoEnvelope(TLayOutNFSe layout)
{
    switch (layout) {
    case LayNfseRecepcaoLote: return "Recepcionar";
    case LayNfseRecepcaoLoteSincrono: return "RecSincrono";
    case LayNfseConsultaSitLoteRps: return "ConsSit";
    case LayNfseConsultaLote: return "ConsLote";
    case LayNfseConsultaNfseRps: return "ConsNFSeRps";
    case LayNfseConsultaNfse: return "ConsNFSe";
    case LayNfseCancelaNfse: return "Cancelar";
    case LayNfseGerar: return "Gerar";
    case LayNfseSubstituiNfse: return "Substituir";
    case LayNfseAbrirSessao: return "AbrirSessao";
    case LayNfseFecharSessao: return "FecharSessao";
    default: return "";
    }
}

} // namespace

void TNFSeWebService::AssinarRpsNoPedido(TNotasFiscais& notas)
{
    if (DadosMsg.isEmpty())
        return;
    // An RPS signed apart whose signature does not verify under the namespaces of the request is signed again
    // where it travels.
    const QByteArray emVolta =
        DadosStr ? QByteArray() : dfe::NameSpacesPrefixadosEm(EnvelopeMarcado(), "velvora-dados");
    if (rpsAssinadosAParte_ && !dfe::VerificarAssinaturasXml("<velvora-envolto" + emVolta + '>' +
                                                             dfe::RetirarDeclaracao(DadosMsg) + "</velvora-envolto>")) {
        static const QRegularExpression assinatura(
            R"(<Signature xmlns="http://www\.w3\.org/2000/09/xmldsig#">.*?</Signature>)");
        DadosMsg = QString::fromUtf8(DadosMsg).remove(assinatura).toUtf8();
        rpsAAssinar_ = true;
    }
    if (!rpsAAssinar_)
        return;
    const char* chave = Layout() == LayNfseGerar ? "RpsGerar" : Layout() == LayNfseSubstituiNfse ? "Substituir" : "RPS";
    AssinarOndeViaja(chave, [&] { DadosMsg = notas.AssinarRps(DadosMsg); });
}

namespace {

/// How many signatures of the text refer to the whole document that they are in (an empty reference).
qsizetype ReferenciasAoDocumento(const QByteArray& xml)
{
    static const QRegularExpression vazia(R"(<(?:[A-Za-z_][\w.-]*:)?Reference\s+URI="")");
    qsizetype quantas = 0;
    for (QRegularExpressionMatchIterator achadas = vazia.globalMatch(QString::fromUtf8(xml)); achadas.hasNext();
         achadas.next())
        ++quantas;
    return quantas;
}

} // namespace

void TNFSeWebService::ExigirReferenciaQueViaja(const QByteArray& antes, const QByteArray& assinado, bool envolto) const
{
    if (ReferenciasAoDocumento(assinado) <= ReferenciasAoDocumento(antes))
        return;
    // Inside another element of the request, the whole document that the receiver digests is more than what was
    // signed.
    if (envolto)
        throw dfe::EVEVaDFeErro("O elemento assinado não tem Id, e a assinatura se referiria ao documento inteiro "
                                "(Reference URI=\"\"); o documento assinado vai dentro de outro elemento do pedido, "
                                "e o provedor, que lê o pedido inteiro, não a verificaria.");
    // The data go as elements of the envelope, so the receiver's whole document is the SOAP envelope.
    if (DadosStr)
        return;
    const QString secao = '[' + QString(SecaoDoEnvelope(Layout())) + ']';
    throw dfe::EVEVaDFeErro(
        QString("O elemento assinado não tem Id, e a assinatura se referiria ao documento inteiro (Reference "
                "URI=\"\"); o pedido vai como elementos do envelope %1, onde o documento inteiro é o envelope SOAP, "
                "e o provedor não a verificaria. Se o provedor recebe os dados como texto, DadosStr=1 em %1 os leva "
                "como um documento à parte, em que ela confere.")
            .arg(secao));
}

void TNFSeWebService::AssinarOndeViaja(const char* chave, const std::function<void()>& assinatura)
{
    QByteArray& emVolta = Componente.SSL.NameSpacesEmVolta;
    if (!DadosStr) {
        emVolta = dfe::NameSpacesPrefixadosEm(EnvelopeMarcado(), "velvora-dados");
    }
    const auto limpeza = qScopeGuard([&] { emVolta.clear(); });
    Componente.AssinarPor(chave, [&] {
        const QByteArray antes = DadosMsg;
        assinatura();
        ExigirReferenciaQueViaja(antes, DadosMsg);
    });
}

namespace {

/// How many elements stand side by side at the outer level of `dados`, read as the content of one element.
int ElementosDeFora(const QByteArray& dados)
{
    QXmlStreamReader leitor("<r>" + dfe::RetirarDeclaracao(dados) + "</r>");
    leitor.setNamespaceProcessing(false);
    int profundidade = 0, deFora = 0;
    while (!leitor.atEnd()) {
        const QXmlStreamReader::TokenType token = leitor.readNext();
        if (token == QXmlStreamReader::StartElement && ++profundidade == 2)
            ++deFora;
        else if (token == QXmlStreamReader::EndElement)
            --profundidade;
    }
    return deFora;
}

} // namespace

QByteArray RaizAssinada(const QByteArray& dados, const QByteArray& grupo)
{
    if (dados.contains("</" + grupo + '>'))
        return grupo;
    qsizetype inicio = dados.indexOf('<');
    while (inicio >= 0 && dados.sliced(inicio).startsWith("<?"))
        inicio = dados.indexOf('<', inicio + 1);
    if (inicio < 0)
        return grupo;
    qsizetype fim = inicio + 1;
    while (fim < dados.size() && !QByteArray(" \t\r\n/>").contains(dados[fim]))
        ++fim;
    return dados.mid(inicio + 1, fim - inicio - 1);
}

bool TNFSeWebService::AssinarPedido(const char* chave, dfe::AlvoDaAssinatura alvo, const QString& msgErro)
{
    if (alvo.infElement.isEmpty())
        alvo.docElement = RaizAssinada(DadosMsg, alvo.docElement);
    bool assinado = false;
    AssinarOndeViaja(chave, [&] {
        if (!DadosMsg.contains('<'))
            throw dfe::EVEVaDFeErro("O pedido vai como um texto sem elementos, e não há nele o que assinar.");
        if (alvo.infElement.isEmpty() && ElementosDeFora(DadosMsg) > 1)
            throw dfe::EVEVaDFeErro("O pedido vai como elementos soltos, sem um que os contenha, e não há nele um "
                                    "documento a assinar inteiro.");
        // Its failure goes to AssinarOndeViaja, whose refusal names the key.
        try {
            DadosMsg = dfe::RetirarDeclaracao(Componente.SSL.Assinar(DadosMsg, alvo));
        } catch (const std::exception& erro) {
            DadosMsg.clear();
            throw dfe::EVEVaDFeErro((msgErro.isEmpty() ? QString() : msgErro + "\r\n") + MensagemDe(erro));
        }
        assinado = true;
    });
    return assinado;
}

namespace {

/// The request that a service sends, as the provider's profile names it; none for the synchronous batch, the
/// substitution and the session.
ServicoNFSe ServicoDoLayout(TLayOutNFSe layout)
{
    switch (layout) {
    case LayNfseRecepcaoLote: return svLote;
    case LayNfseConsultaLote: return svConsultaDeLote;
    case LayNfseConsultaNfseRps: return svPorRps;
    case LayNfseConsultaSitLoteRps: return svSituacao;
    case LayNfseConsultaNfse: return svConsultaDeNFSe;
    case LayNfseGerar: return svGerar;
    case LayNfseCancelaNfse: return svCancelamento;
    default: return ServicoNFSe{};
    }
}

/// The name of the group round the request of a provider that sends it inside one.
const char* NomeDaOperacao(ServicoNFSe servico)
{
    switch (servico) {
    case svPorRps: return "ConsultarNfsePorRps";
    case svSituacao: return "ConsultarSituacaoLoteRps";
    case svCancelamento: return "CancelarNfse";
    default: return nullptr;
    }
}

} // namespace

void TNFSeWebService::DefinirTagsDadosMsg()
{
    const QByteArray grupo = TagGrupo.toUtf8();
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();
    const QByteArray plain = '<' + grupo + '>', padrao = '<' + grupo + NameSpaceDad + '>', fecha = "</" + grupo + '>';
    const QByteArray xsi = Atributo("xmlns:xsi", kXsi), xsd = Atributo("xmlns:xsd", kXsd);
    const PerfilNFSe& perfil = Perfil(Provedor);
    const PedidosNFSe& regras = perfil.Pedidos;
    const FamiliaDePedidos familia = FamiliaDosPedidos(Provedor);
    const PedidosDaFamilia& daFamilia = DescricaoDosPedidos(Provedor);
    const ServicoNFSe servico = ServicoDoLayout(Layout());
    const auto tem = [&](quint8 servicos) { return (servicos & servico) != 0; };

    // Agili's first version names the city hall's management unit after the opening.
    const QByteArray unidadeGestora =
        familia == FamiliaDePedidos::Agili && VersaoNFSe == ve100
            ? "<UnidadeGestora>" + SomenteNumeros(ConfiguracoesNFSe.Geral.CNPJPrefeitura).toUtf8() + "</UnidadeGestora>"
            : QByteArray();
    // The cancellation's InfPedidoCancelamento, which the generator closes, with the identifier of URI.
    const QByteArray identificador = ConfiguracoesNFSe.Geral.ConfigGeral.Identificador.toUtf8();
    const QByteArray idDoPedido = EscaparXml(URI).toUtf8();
    const QByteArray atributoId =
        URI.isEmpty() || identificador.isEmpty() ? QByteArray() : ' ' + identificador + "=\"" + idDoPedido + '"';
    const QByteArray pedido = '<' + p3 + "Pedido>" + '<' + p4 + "InfPedidoCancelamento" + atributoId + '>';

    // The root of the request as the family or the provider opens it.
    const auto abrir = [&] {
        TagI = tem(perfil.RaizSimples) && servico != svCancelamento ? plain : padrao;
        TagF = fecha;
        if (tem(regras.RaizComXsi))
            TagI = '<' + grupo + NameSpaceDad + xsi + '>';
        for (const AberturaDoPedido& abertura : daFamilia.aberturas)
            if (abertura.servico == servico)
                switch (abertura.abertura) {
                case Abertura::Equiplano:
                    TagI = '<' + grupo + Atributo("xmlns:es", kEquiplanoServico) + xsi +
                           Atributo("xsi:schemaLocation", kEquiplanoEsquema + QByteArray(" ") + abertura.esquema) + '>';
                    break;
                case Abertura::SP: TagI = '<' + grupo + Atributo("xmlns:p1", kSP) + xsi + '>'; break;
                case Abertura::ComXsiEXsd: TagI = '<' + grupo + NameSpaceDad + xsi + xsd + '>'; break;
                }
    };

    switch (Layout()) {
    case LayNfseAbrirSessao:
    case LayNfseFecharSessao: TagI = TagF = {}; break;
    case LayNfseRecepcaoLoteSincrono:
        TagI = '<' + p3 + "EnviarLoteRpsSincronoEnvio" + NameSpaceDad + '>';
        TagF = "</" + p3 + "EnviarLoteRpsSincronoEnvio>";
        break;
    case LayNfseSubstituiNfse: {
        // The generator closes the cancellation's Pedido and adds the RPS that replace the note.
        const QByteArray raiz = '<' + p3 + "SubstituirNfseEnvio" + NameSpaceDad + '>';
        if (daFamilia.cancelamento == PedidoDoCancelamento::DeAgili) {
            TagI = raiz + unidadeGestora + '<' + p4 + "PedidoCancelamento" + atributoId + '>';
            TagF = "</" + p3 + "SubstituirNfseEnvio>";
        } else {
            TagI = raiz + '<' + p3 + "SubstituicaoNfse>" + pedido;
            TagF = "</" + p3 + "SubstituicaoNfse></" + p3 + "SubstituirNfseEnvio>";
        }
        break;
    }
    case LayNfseCancelaNfse:
        if (tem(perfil.SemRaiz)) {
            TagI = TagF = {};
            break;
        }
        if (tem(perfil.RaizSimples)) {
            TagI = plain;
            TagF = fecha;
            break;
        }
        abrir();
        switch (regras.RaizNoCancelamento) {
        case RaizDoCancelamento::DoArquivo: break;
        case RaizDoCancelamento::Depois: TagI = TagF = {}; break;
        case RaizDoCancelamento::Ginfes:
            TagI = '<' + grupo + Atributo("xmlns", kGinfesCancelamento) + Atributo("xmlns:ns4", kGinfesTipos) + '>';
            break;
        case RaizDoCancelamento::ISSNET: {
            // The schema's prefix takes the place of the file's, which would make the name no name.
            const QByteArray local = grupo.mid(grupo.indexOf(':') + 1);
            TagI = "<p1:" + local + Atributo("xmlns:p1", kIssnetCancelamento) +
                   Atributo("xmlns:tc", kIssnetTiposComplexos) + Atributo("xmlns:ts", kIssnetTiposSimples) + '>';
            TagF = "</p1:" + local + '>';
            break;
        }
        }
        {
            // The common model's Pedido and the opening of the InfPedidoCancelamento that the generator closes.
            QByteArray infPedido = '<' + p4 + "InfPedidoCancelamento" + atributoId + '>';
            if (regras.IdNoPedido != IdNoCancelamento::SeConfigurado)
                infPedido = '<' + p4 + "InfPedidoCancelamento " + identificador + "=\"" + idDoPedido + '"' +
                            (regras.IdNoPedido == IdNoCancelamento::SempreNoModelo ? Atributo("xmlns", kAbrasf2)
                                                                                   : QByteArray()) +
                            '>';
            PedidoDoCancelamento forma = regras.Pedido;
            if (forma == PedidoDoCancelamento::DaFamilia)
                forma = daFamilia.cancelamento;
            switch (forma) {
            case PedidoDoCancelamento::DaFamilia:
            case PedidoDoCancelamento::Prefixado:
                TagI += '<' + p3 + "Pedido>" + infPedido;
                TagF.prepend("</" + p3 + "Pedido>");
                break;
            case PedidoDoCancelamento::SemPrefixo:
                TagI += "<Pedido>" + infPedido;
                TagF.prepend("</Pedido>");
                break;
            case PedidoDoCancelamento::ComNameSpace:
                TagI += '<' + p3 + "Pedido" + NameSpaceDad + '>' + infPedido;
                TagF.prepend("</" + p3 + "Pedido>");
                break;
            case PedidoDoCancelamento::Nenhum: break;
            case PedidoDoCancelamento::DeAgili:
                TagI += unidadeGestora + '<' + p3 + "PedidoCancelamento>";
                TagF.prepend("</" + p3 + "PedidoCancelamento>");
                break;
            }
        }
        break;
    default:
        abrir();
        if (servico == svConsultaDeLote)
            TagI += unidadeGestora;
        if (tem(perfil.SemRaiz))
            TagI = TagF = {};
    }
    if (const char* operacao = NomeDaOperacao(servico); operacao && tem(regras.NaOperacao)) {
        TagI.prepend('<' + QByteArray(operacao) + '>');
        TagF += "</" + QByteArray(operacao) + '>';
    }
    // Infisc's schema requires the layout's version on each request; its batch, written whole by the generator,
    // carries it already.
    if (regras.VersaoNaRaizSimples && TagI == plain)
        TagI = '<' + grupo + Atributo("versao", "1.0") + '>';
}

void TNFSeWebService::DefinirAssinaturaLote()
{
    xIdSignature.clear();
    const TConfigAssinar& assinar = ConfiguracoesNFSe.Geral.ConfigAssinar;
    if (!assinar.RPS && !(assinar.RpsGerar && Layout() == LayNfseGerar))
        return;
    if (!URI.isEmpty() && !Perfil(Provedor).AssinaturaDoLoteSemId)
        xIdSignature = ' ' + ConfiguracoesNFSe.Geral.ConfigGeral.Identificador.toUtf8() + "=\"AssLote_" + URI.toUtf8();
}

void TNFSeWebService::ConfigurarGeradorDadosMsg(TNFSeG& gerador)
{
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    gerador.Provedor = Provedor;
    gerador.VersaoNFSe = VersaoNFSe;
    gerador.Prefixo3 = Prefixo3;
    gerador.Prefixo4 = Prefixo4;
    gerador.NameSpaceDad = QString::fromUtf8(NameSpaceDad);
    gerador.VersaoXML = VersaoXML;
    gerador.CodMunicipio = geral.CodigoMunicipio();
    gerador.Identificador = geral.ConfigGeral.Identificador;
    gerador.VersaoDados = geral.ConfigXML.VersaoDados;
    gerador.UserWeb = geral.UserWeb;
    gerador.SenhaWeb = geral.SenhaWeb;
    gerador.SetCNPJPrefeitura(geral.CNPJPrefeitura);
    gerador.SetCNPJ(geral.Emitente.CNPJ);

    if (gerador.CNPJ().isEmpty())
        Componente.Recusar("O CNPJ não informado em: Configuracoes.Geral.Emitente.CNPJ");
    gerador.IM = geral.Emitente.InscMun;
    if (gerador.IM.isEmpty() &&
        !(Perfil(Provedor).Pedidos.SemInscricaoEmTeste && ConfiguracoesNFSe.WebServices.Ambiente == taHomologacao))
        Componente.Recusar("A I.M. não informada em: Configuracoes.Geral.Emitente.InscMun");
    gerador.RazaoSocial = geral.Emitente.RazSocial;
    if (gerador.RazaoSocial.isEmpty())
        Componente.Recusar("A Razão Social não informada em: Configuracoes.Geral.Emitente.RazSocial");
    gerador.Senha = geral.Emitente.WebSenha;
    gerador.FraseSecreta = geral.Emitente.WebFraseSecr;
    gerador.ChaveAcessoPrefeitura = geral.Emitente.WebChaveAcesso;
}

QByteArray TNFSeWebService::EnvelopeMarcado() const
{
    const TConfigNameSpace& nameSpace = ConfiguracoesNFSe.Geral.ConfigNameSpace;
    QByteArray marcado = EnvelopeDoPedido().toUtf8();
    return marcado.replace("%SenhaMsg%", "")
        .replace("%NameSpace%",
                 (ConfiguracoesNFSe.WebServices.Ambiente == taProducao ? nameSpace.Producao : nameSpace.Homologacao)
                     .toUtf8())
        .replace("%CabMsg%", "")
        .replace("%DadosMsg%", "<velvora-dados/>");
}

void TNFSeWebService::DefinirEnvelopeSoap()
{
    const bool producao = ConfiguracoesNFSe.WebServices.Ambiente == taProducao;
    const TConfigNameSpace& nameSpace = ConfiguracoesNFSe.Geral.ConfigNameSpace;
    const QByteArray cabecalho = CabecalhoStr ? EscaparMarcacao(CabMsg) : CabMsg;
    QByteArray dados = DadosStr ? EscaparMarcacao(DadosMsg) : DadosMsg;
    if (const char* foraDoEnvelope = Perfil(Provedor).NameSpaceForaDoEnvelope)
        dados.replace(foraDoEnvelope, "");

    // A data document that declares no default namespace means its unprefixed elements to be in none: where the
    // envelope has one in scope, the document says so, or its receiver would read them in the envelope's.
    if (!DadosStr && !dados.isEmpty() && !dfe::NameSpacePadraoEm(EnvelopeMarcado(), "velvora-dados").isEmpty())
        dados = SemNameSpaceHerdado(dados);

    // The data last, so that nothing in them is taken for a placeholder.
    QByteArray envelope = DadosEnvelope.toUtf8();
    envelope.replace("%SenhaMsg%", DadosSenha)
        .replace("%NameSpace%", (producao ? nameSpace.Producao : nameSpace.Homologacao).toUtf8())
        .replace("%CabMsg%", cabecalho)
        .replace("%DadosMsg%", dados);
    EnvelopeSoap = envelope;
    ExigirPedidoLegivel();
}

const char* TNFSeWebService::ChaveDaAssinatura() const
{
    return SecaoDoEnvelope(Layout());
}

namespace {

/// A key of [Assinar], by its name and its value.
struct ChaveDeAssinatura {
    const char* nome = nullptr;
    bool TConfigAssinar::*valor = nullptr;
};

/// What the provider's layout asks of the signatures of a service's request, with the key of [Assinar] that signs
/// the request and the one that signs each of its RPS.
struct AssinaturasDoPedido {
    ChaveDeAssinatura doPedido, doRps;
    bool exigida = false, semLugar = false, rpsExigidos = false;
};

/// None is asked of the sessions.
AssinaturasDoPedido AssinaturasDe(TLayOutNFSe layout, const TransacoesNFSe& regras)
{
    constexpr ChaveDeAssinatura rps{"RPS", &TConfigAssinar::RPS}, lote{"Lote", &TConfigAssinar::Lote};
    const auto pelo = [&](ServicoNFSe pedido, ChaveDeAssinatura chave, ChaveDeAssinatura doRps = {}) {
        return AssinaturasDoPedido{chave, doRps, (regras.PedidoAssinado & pedido) != 0,
                                   (regras.PedidoSemAssinatura & pedido) != 0,
                                   doRps.valor && (regras.PedidoComRpsAssinados & pedido) != 0};
    };
    switch (layout) {
    case LayNfseRecepcaoLote: return pelo(svLote, lote, rps);
    case LayNfseRecepcaoLoteSincrono: return pelo(svSincrono, lote, rps);
    case LayNfseGerar:
        return pelo(svGerar, {"LoteGerar", &TConfigAssinar::LoteGerar}, {"RpsGerar", &TConfigAssinar::RpsGerar});
    case LayNfseConsultaSitLoteRps: return pelo(svSituacao, {"ConsSit", &TConfigAssinar::ConsSit});
    case LayNfseConsultaLote: return pelo(svConsultaDeLote, {"ConsLote", &TConfigAssinar::ConsLote});
    case LayNfseConsultaNfseRps: return pelo(svPorRps, {"ConsNFSeRps", &TConfigAssinar::ConsNFSeRps});
    case LayNfseConsultaNfse: return pelo(svConsultaDeNFSe, {"ConsNFSe", &TConfigAssinar::ConsNFSe});
    case LayNfseCancelaNfse: return pelo(svCancelamento, {"Cancelar", &TConfigAssinar::Cancelar});
    case LayNfseSubstituiNfse: {
        // One key signs the substitution and its RPS.
        constexpr ChaveDeAssinatura substituir{"Substituir", &TConfigAssinar::Substituir};
        return {substituir, substituir, regras.SubstituicaoAssinada, false, false};
    }
    default: return {};
    }
}

} // namespace

bool TNFSeWebService::Executar()
{
    return AssinaturaCabeNoLeiaute() && TServicoDaFamilia::Executar();
}

bool TNFSeWebService::AssinaturaCabeNoLeiaute()
{
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    const AssinaturasDoPedido assinaturas = AssinaturasDe(Layout(), Perfil(geral.Provedor()).Transacoes);
    const auto ligada = [&](const ChaveDeAssinatura& chave) { return geral.ConfigAssinar.*chave.valor; };
    const auto recusar = [&](const QString& motivo, const ChaveDeAssinatura& chave, const char* valor) {
        Msg = QString("O pedido %1 não pode ir ao provedor %2 como o arquivo %2.ini o assina: %3. Deixe %4=%5, em "
                      "[Assinar] do arquivo %2.ini.")
                  .arg(Legenda(), geral.Municipio().xProvedor, motivo, chave.nome, valor);
        MarcarRecusa();
        return false;
    };
    if (assinaturas.exigida && !ligada(assinaturas.doPedido))
        return recusar("o leiaute do provedor exige a assinatura do pedido", assinaturas.doPedido, "1");
    if (assinaturas.semLugar && ligada(assinaturas.doPedido))
        return recusar("o leiaute do provedor não tem lugar para a assinatura do pedido", assinaturas.doPedido, "0");
    if (assinaturas.rpsExigidos && !ligada(assinaturas.doRps))
        return recusar("o leiaute do provedor exige a assinatura de cada RPS do pedido", assinaturas.doRps, "1");
    return true;
}

void TNFSeWebService::ExigirPedidoLegivel()
{
    // The receiver parses the envelope, and a document carried in it as text on its own.
    dfe::FormaDoXml forma = dfe::AnalisarForma(EnvelopeSoap);
    bool comoTexto = false; ///< what fails is the document carried as text, which the envelope declares nothing for
    if (forma && DadosStr && !DadosMsg.isEmpty()) {
        forma = dfe::AnalisarForma(DadosMsg);
        comoTexto = !forma;
    }
    const QString arquivo = ConfiguracoesNFSe.Geral.Municipio().xProvedor + ".ini";
    if (forma) {
        // The receiver verifies each signature where it travels: in the envelope, or in the document carried as text.
        if (!DadosMsg.contains("Signature>"))
            return;
        const dfe::Veredito assinaturas = dfe::VerificarAssinaturasXml(DadosStr ? DadosMsg : EnvelopeSoap);
        if (!assinaturas)
            Componente.Recusar(
                "O pedido " + Legenda() + " não vai com assinaturas que o provedor verifique: " + assinaturas.MsgErro +
                QString("\r\nAs assinaturas vêm de [Assinar] do arquivo %1: um RPS assinado à parte (RPS=1) não "
                        "confere sob os namespaces que este pedido declara; deixe RPS=0 e assine o pedido inteiro, ou "
                        "confira Prefixo3 e Prefixo4, em [Geral].")
                    .arg(arquivo));
        return;
    }
    const QString secao = '[' + QString(SecaoDoEnvelope(Layout())) + ']';
    QString conserto;
    for (const QString& prefixo : forma.PrefixosNaoDeclarados) {
        const std::pair<const char*, const QString*> ajustes[] = {
            {"Prefixo2", &Prefixo2}, {"Prefixo3", &Prefixo3}, {"Prefixo4", &Prefixo4}};
        const char* ajuste = nullptr;
        for (const auto& [nome, valor] : ajustes)
            if (!ajuste && *valor == prefixo + ':')
                ajuste = nome;
        if (comoTexto)
            conserto +=
                (ajuste
                     ? QString("\r\nO prefixo %1 vem de %2, em [Geral] do arquivo %3, e ").arg(prefixo, ajuste, arquivo)
                     : QString("\r\nO prefixo %1 é do leiaute, e ").arg(prefixo)) +
                QString("o pedido vai como texto (DadosStr=1 em %1), um documento à parte que não o declara e que o "
                        "envelope não declara por ele: leve os dados como elementos do envelope (DadosStr=0), "
                        "declarando nele xmlns:%2%3.")
                    .arg(secao, prefixo, ajuste ? QString(", ou deixe %1 vazio").arg(ajuste) : QString());
        else
            conserto +=
                ajuste
                    ? QString("\r\nO prefixo %1 vem de %2, em [Geral] do arquivo %3: o envelope %4 deve "
                              "declarar xmlns:%1, ou %2 deve ficar vazio.")
                          .arg(prefixo, ajuste, arquivo, secao)
                    : QString("\r\nO envelope %1 do arquivo %2 deve declarar xmlns:%3.").arg(secao, arquivo, prefixo);
    }
    if (conserto.isEmpty()) {
        QByteArray vazio = DadosEnvelope.toUtf8();
        for (const char* marcador : {"%SenhaMsg%", "%NameSpace%", "%CabMsg%", "%DadosMsg%"})
            vazio.replace(marcador, "");
        // The settings that shape the request: the prefixes, and the signatures that went into it.
        const TConfigAssinar& assinar = ConfiguracoesNFSe.Geral.ConfigAssinar;
        QStringList ajustes{"Prefixo3 e Prefixo4, em [Geral]"};
        for (const auto& [chave, ligada] : {std::pair{"RPS", assinar.RPS},
                                            {"RpsGerar", assinar.RpsGerar},
                                            {"Lote", assinar.Lote},
                                            {"LoteGerar", assinar.LoteGerar},
                                            {"Substituir", assinar.Substituir}})
            if (ligada)
                ajustes << QString("%1=1, em [Assinar]").arg(chave);
        conserto = dfe::AnalisarForma(vazio)
                       ? QString("\r\nO provedor %1 não monta este pedido com os ajustes do arquivo %2: confira %3.")
                             .arg(ConfiguracoesNFSe.Geral.Municipio().xProvedor, arquivo, ajustes.join("; "))
                       : QString("\r\nConfira o envelope %1 do arquivo %2.").arg(secao, arquivo);
    }
    Componente.Recusar("O pedido " + Legenda() + " não é um XML que o provedor leia: " + forma.MsgErro + conserto);
}

void TNFSeWebService::GravarCopia(const QString& nome, const QByteArray& conteudo)
{
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    QByteArray copia = conteudo;
    for (const QString& segredo :
         {geral.SenhaWeb, geral.Emitente.WebSenha, geral.Emitente.WebFraseSecr, geral.Emitente.WebChaveAcesso}) {
        if (segredo.isEmpty())
            continue;
        const QByteArray escapado = EscaparXml(segredo).toUtf8();
        copia.replace(EscaparMarcacao(escapado), "********").replace(escapado, "********");
        copia.replace(segredo.toUtf8(), "********");
    }
    TServicoDaFamilia::GravarCopia(nome, copia);
}

void TNFSeWebService::RecusarServicoAusente(const QString& servico)
{
    Componente.Recusar("A funcionalidade [" + servico +
                       "] não foi disponibilizada pelo provedor: " + ConfiguracoesNFSe.Geral.Municipio().xProvedor);
}

namespace {

/// The root of a document: its namespace and local name; none when the text is no XML.
struct Raiz {
    QString nameSpace, nome;
};

std::optional<Raiz> RaizDoDocumento(const QByteArray& texto)
{
    QXmlStreamReader leitor(texto);
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement)
            return Raiz{leitor.namespaceUri().toString(), leitor.name().toString()};
    return std::nullopt;
}

} // namespace

namespace {

/// The namespace of an element of what the gate wrote, which declares an element's namespace wherever it differs
/// from its parent's, and the root's always: the first declaration at it or round it.
QString NameSpaceDoElemento(dfe::Trecho elemento)
{
    for (; elemento; elemento = elemento.Pai())
        // An attribute written empty is there all the same, and declares no namespace.
        if (const dfe::Conteudo declarado = elemento.Atributo("xmlns"); declarado.Bytes().data())
            return declarado.Texto();
    return {};
}

/// The elements named `nome` exactly, at or below `onde`, in order.
void ElementosChamados(const dfe::Trecho& onde, std::string_view nome, std::vector<dfe::Trecho>& achados)
{
    for (const dfe::Trecho& elemento : onde.Elementos()) {
        if (elemento.Nome() == nome)
            achados.push_back(elemento);
        ElementosChamados(elemento, nome, achados);
    }
}

} // namespace

std::optional<TNFSeWebService::RaizLida> TNFSeWebService::RaizDaResposta() const
{
    if (!respostaLida_) {
        const std::optional<Raiz> lida = RaizDoDocumento(RetWS);
        return lida ? std::optional<RaizLida>({lida->nameSpace, lida->nome}) : std::nullopt;
    }
    const dfe::Trecho documento = grupoDaResposta_ ? grupoDaResposta_ : respostaLida_->Tudo();
    const dfe::Trecho raiz = documento.PrimeiroFilho();
    if (!raiz)
        return std::nullopt;
    const std::string_view nome = raiz.Nome();
    return RaizLida{NameSpaceDoElemento(raiz), QString::fromUtf8(nome.data(), qsizetype(nome.size()))};
}

bool TNFSeWebService::ListaNoNameSpaceDaResposta()
{
    if (!respostaLida_)
        return true;
    const std::optional<RaizLida> raiz = RaizDaResposta();
    std::vector<dfe::Trecho> listas;
    ElementosChamados(grupoDaResposta_ ? grupoDaResposta_ : respostaLida_->Tudo(), "ListaNfse", listas);
    for (const dfe::Trecho& lista : listas) {
        const QString nameSpace = NameSpaceDoElemento(lista);
        if (raiz && nameSpace == raiz->nameSpace)
            continue;
        const dfe::Posicao lugar = lista.Lugar();
        Msg = QString(R"(A lista de NFS-e da resposta está no namespace "%1", e não no da resposta ("%2"): o )"
                      "elemento ListaNfse, na linha %3, coluna %4.")
                  .arg(nameSpace, raiz ? raiz->nameSpace : QString())
                  .arg(lugar.linha)
                  .arg(lugar.coluna);
        return false;
    }
    return true;
}

std::optional<QString> TNFSeWebService::NameSpaceDaResposta() const
{
    const PerfilNFSe& perfil = Perfil(Provedor);
    if (perfil.NameSpaceDasRespostas)
        return QString(perfil.NameSpaceDasRespostas);
    if (!perfil.RespostaNoNameSpaceDoPedido)
        return std::nullopt;
    const std::optional<Raiz> pedido = RaizDoDocumento(DadosMsg);
    if (!pedido)
        return std::nullopt;
    QString nameSpace = pedido->nameSpace;
    const qsizetype envio = nameSpace.lastIndexOf(u"envio");
    return envio < 0 ? nameSpace : nameSpace.replace(envio, 5, QStringLiteral("resposta"));
}

bool TNFSeWebService::RespostaLegivel(QStringView oQue)
{
    // A SOAP fault says why on its own.
    if (!MotivoDaFalha().isEmpty())
        return true;
    if (!recusaDaResposta_.isEmpty()) {
        Msg = "A resposta do provedor não pôde ser lida: " + recusaDaResposta_;
        return false;
    }
    const std::optional<RaizLida> raiz = RaizDaResposta();
    if (const std::optional<QString> esperado = NameSpaceDaResposta();
        raiz && esperado && raiz->nameSpace != esperado) {
        Msg =
            QString("A resposta está no namespace \"%1\", e não no do provedor (%2).").arg(raiz->nameSpace, *esperado);
        return false;
    }
    if (!oQue.isEmpty() && raiz) {
        Msg = QString("A resposta não é %1 do provedor: %2.").arg(oQue, raiz->nome);
        return false;
    }
    return true;
}

QByteArray TNFSeWebService::ExtrairRetornoWS(const QString& GrupoMsg)
{
    for (const char* ruido : {"&#xD;", "&#xd;", "#9#9#9#9"})
        RetornoWS.replace(ruido, "");
    recusaDaResposta_.clear();
    falhaDaResposta_.clear();
    respostaLida_.reset();
    grupoDaResposta_ = {};
    // Every field is read from what the gate of answers gives, from its one parse of the answer: the first of the
    // result's elements that the answer holds, as a document of its own when it carries one as text.
    try {
        dfe::RespostaDoServico lida =
            RespostaDoServicoNFSe(RetornoWS, Provedor, GrupoMsg.toUtf8(), NameSpacesDaResposta());
        falhaDaResposta_ = lida.falha;
        respostaLida_ = std::move(lida.documento);
        return respostaLida_->Texto();
    } catch (const dfe::EVEVaDFeErro& erro) {
        recusaDaResposta_ = erro.Mensagem();
        return {};
    }
}

QByteArrayList TNFSeWebService::NameSpacesDaResposta() const
{
    return {ConfiguracoesNFSe.Geral.ConfigXML.NameSpace.toUtf8(), NameSpace.toUtf8()};
}

namespace {

/// The first element named `nome` exactly at or below `onde`, found by the structure.
dfe::Trecho PrimeiroChamado(const dfe::Trecho& onde, std::string_view nome)
{
    for (const dfe::Trecho& elemento : onde.Elementos()) {
        if (elemento.Nome() == nome)
            return elemento;
        if (const dfe::Trecho dentro = PrimeiroChamado(elemento, nome))
            return dentro;
    }
    return {};
}

} // namespace

QByteArray TNFSeWebService::ExtrairGrupoResposta(const QString& Grupo)
{
    if (Grupo.isEmpty() || !respostaLida_)
        return RetWS;
    // The group is named by its local name, as the gate writes every element.
    const QByteArray local = Grupo.sliced(Grupo.lastIndexOf(':') + 1).toUtf8();
    const dfe::Trecho grupo = PrimeiroChamado(respostaLida_->Tudo(), std::string_view(local.constData(), local.size()));
    const std::string_view conteudo = grupo.Miolo();
    if (conteudo.empty())
        return RetWS;
    grupoDaResposta_ = grupo;
    return QByteArray(conteudo.data(), qsizetype(conteudo.size()));
}

void TNFSeWebService::EntregarResposta(dfe::TLeitor& leitor) const
{
    if (respostaLida_)
        leitor.DefinirDocumento(respostaLida_, grupoDaResposta_);
    else
        leitor.DefinirRecebido(RetWS);
}

QString TNFSeWebService::MotivoDaFalha() const
{
    // An answer that the gate refused, or none read, is judged on its own.
    return respostaLida_ ? falhaDaResposta_ : dfe::MotivoDaFalhaSoap(RetornoWS);
}

namespace {

/// A text of digits alone.
bool Numerico(const QString& texto)
{
    bool numero = false;
    texto.toLongLong(&numero);
    return numero;
}

/// Whether an NFS-e read answers a note's RPS. A value that identifies nothing (an RPS number that is empty or no
/// number, an empty identifier) counts only where one note is answered by one NFS-e, and an empty identifier only
/// where the NFS-e names no RPS: one that names another RPS answers another; an identifier that an earlier NFS-e of
/// the same answer gave the note counts no more, so that two NFS-e with one identifier never land on one note.
bool Responde(const TNFSe& rps, const TNFSe& lida, const PedidosNFSe& regras, bool unica, bool jaRespondida)
{
    const TIdentificacaoRps &a = rps.IdentificacaoRps, &b = lida.IdentificacaoRps;
    const bool numeros = unica || (Numerico(a.Numero) && Numerico(b.Numero));
    const bool mesmoNumero = a.Numero.toLongLong() == b.Numero.toLongLong();
    // A layout whose answer gives the RPS's number alone names it by that number.
    const bool mesmaSerie = a.Serie == b.Serie || b.Serie.trimmed().isEmpty();
    const bool porRps = numeros && mesmoNumero && (regras.RpsPeloNumero || (mesmaSerie && a.Tipo == b.Tipo));
    const bool identifica = !rps.InfID.ID.isEmpty() || (unica && b.Numero.trimmed().isEmpty());
    const bool porId = !jaRespondida && identifica && rps.InfID.ID == lida.InfID.ID;
    return porRps || porId;
}

/// The RPS that an NFS-e read was issued for, as the user reads it (`chave` is what tells it apart: its number,
/// series and kind): by its number and series, or, where the layout names no RPS, by the access key that the RPS
/// gave the note and the note repeats (Infisc's); empty where it names neither.
struct RpsDaNota {
    explicit RpsDaNota(const TNFSe& lida)
    {
        const TIdentificacaoRps& rps = lida.IdentificacaoRps;
        if (!rps.Numero.trimmed().isEmpty()) {
            nome = QString("%1 da série \"%2\"").arg(rps.Numero.trimmed(), rps.Serie.trimmed());
            chave = nome + QChar(u'\x1F') + QString::number(int(rps.Tipo));
        } else if (!lida.ChaveNFSe.trimmed().isEmpty()) {
            nome = chave = "de chave " + lida.ChaveNFSe.trimmed();
        }
    }
    QString nome, chave;
};

/// A registration as its digits and letters, without the zeros before them, in one case.
QString SemPontuacao(const QString& texto)
{
    QString limpo;
    for (const QChar letra : texto)
        if (letra.isLetterOrNumber())
            limpo += letra.toUpper();
    while (limpo.startsWith('0'))
        limpo.remove(0, 1);
    return limpo;
}

/// Why an NFS-e read is no note at all: it has no number, or one below zero. Empty when it has one.
QString NumeroInvalido(const TNFSe& lida)
{
    const QString numero = lida.Numero.trimmed();
    if (!numero.isEmpty() && !numero.startsWith('-'))
        return {};
    return QString("A resposta traz uma NFS-e sem número válido (\"%1\") para o RPS %2; nenhuma NFS-e foi aceita.")
        .arg(numero, lida.IdentificacaoRps.Numero);
}

/// Whether the provider of an NFS-e read, as far as the answer names it, is the issuer: the same CNPJ and the same
/// municipal registration, each where both are known.
bool DoEmitente(const TNFSe& lida, const TIdentificacaoPrestador& emitente)
{
    const TIdentificacaoPrestador& dela = lida.PrestadorServico.IdentificacaoPrestador;
    const auto mesmo = [](const QString& lido, const QString& nosso) {
        return SemPontuacao(lido).isEmpty() || SemPontuacao(nosso).isEmpty() ||
               SemPontuacao(lido) == SemPontuacao(nosso);
    };
    return mesmo(dela.Cnpj, emitente.Cnpj) && mesmo(dela.InscricaoMunicipal, emitente.InscricaoMunicipal);
}

/// An item of the service list by its digits, which providers write with or without the point and leading zero.
QString DigitosDoItem(const QString& item)
{
    QString digitos = SomenteNumeros(item);
    while (digitos.startsWith('0'))
        digitos.remove(0, 1);
    return digitos;
}

/// What the provider's note `lida` says other than its RPS did, of what the note says at all.
QString DiferencaDoRps(const TNFSe& rps, const TNFSe& lida)
{
    QStringList diferencas;
    const Currency valor = lida.Servico.Valores.ValorServicos, valorDoRps = rps.Servico.Valores.ValorServicos;
    if (valor != Currency() && valor != valorDoRps)
        diferencas << QString("o valor dos serviços é R$ %1, e o RPS dizia R$ %2")
                          .arg(FormatarMilhar(valor), FormatarMilhar(valorDoRps));
    const QString item = lida.Servico.ItemListaServico.trimmed(), itemDoRps = rps.Servico.ItemListaServico.trimmed();
    if (!item.isEmpty() && DigitosDoItem(item) != DigitosDoItem(itemDoRps))
        diferencas << QString("o item da lista de serviços é %1, e o RPS dizia %2")
                          .arg(item, itemDoRps.isEmpty() ? "nenhum" : itemDoRps);
    if (diferencas.isEmpty())
        return {};
    return QString("Na NFS-e %1 do RPS %2, como o provedor a emitiu, %3. A NFS-e vale como o provedor a tem.")
        .arg(lida.Numero, rps.IdentificacaoRps.Numero, diferencas.join("; "));
}

/// What an NFS-e read gives the note that it answers.
void CopiarDaNFSe(TNFSe& nota, const TNFSe& lida, TLayOutNFSe servico, const PedidosNFSe& regras)
{
    nota.XML = lida.XML;
    nota.InfID = lida.InfID;
    if ((servico == LayNfseGerar || servico == LayNfseRecepcaoLoteSincrono) &&
        !(regras.LoteZeroSemRecibo && lida.NumeroLote == "0")) {
        nota.NumeroLote = lida.NumeroLote;
        nota.dhRecebimento = lida.dhRecebimento;
        nota.Protocolo = lida.Protocolo;
    }
    if ((servico == LayNfseConsultaLote || servico == LayNfseGerar))
        nota.Situacao = lida.Situacao;
    nota.CodigoVerificacao = lida.CodigoVerificacao;
    nota.Numero = lida.Numero;
    nota.Competencia = lida.Competencia;
    nota.NfseSubstituida = lida.NfseSubstituida;
    nota.OutrasInformacoes = lida.OutrasInformacoes;
    nota.DataEmissao = lida.DataEmissao;
    nota.ValoresNfse = lida.ValoresNfse;
    nota.Servico.xItemListaServico = lida.Servico.xItemListaServico;
    TDadosPrestador& prestador = nota.PrestadorServico;
    prestador.RazaoSocial = lida.PrestadorServico.RazaoSocial;
    prestador.NomeFantasia = lida.PrestadorServico.NomeFantasia;
    prestador.IdentificacaoPrestador.Cnpj = lida.PrestadorServico.IdentificacaoPrestador.Cnpj;
    prestador.IdentificacaoPrestador.InscricaoMunicipal =
        lida.PrestadorServico.IdentificacaoPrestador.InscricaoMunicipal;
    // The note stays the one of its own RPS: the answer was matched to it, and never renames it.
    const TEndereco& endereco = lida.PrestadorServico.Endereco;
    prestador.Endereco.Endereco = endereco.Endereco;
    prestador.Endereco.Numero = endereco.Numero;
    prestador.Endereco.Complemento = endereco.Complemento;
    prestador.Endereco.Bairro = endereco.Bairro;
    prestador.Endereco.CodigoMunicipio = endereco.CodigoMunicipio;
    prestador.Endereco.UF = endereco.UF;
    prestador.Endereco.CEP = endereco.CEP;
    prestador.Endereco.xMunicipio = endereco.xMunicipio;
    prestador.Contato = lida.PrestadorServico.Contato;
    nota.Tomador.Endereco.xMunicipio = lida.Tomador.Endereco.xMunicipio;
    nota.Tomador.Endereco.CodigoMunicipio = lida.Tomador.Endereco.CodigoMunicipio;
    nota.NfseCancelamento.DataHora = lida.NfseCancelamento.DataHora;
    nota.NfseCancelamento.Pedido.CodigoCancelamento = lida.NfseCancelamento.Pedido.CodigoCancelamento;
    nota.Cancelada = lida.Cancelada;
    nota.Status = lida.Status;
    nota.NfseSubstituidora = lida.NfseSubstituidora;
}

} // namespace

bool TNFSeWebService::ProcessarListaNFSe(TNotasFiscais& notas)
{
    const TConfiguracoesNFSe& conf = ConfiguracoesNFSe;
    const TnfseProvedor provedor = Provedor;
    const PedidosNFSe& regras = Perfil(provedor).Pedidos;
    TRetornoNFSe& retorno = RetornoNFSe.emplace();
    RespostaRecusada.clear();
    // What stops the reading keeps its reason apart from the provider's own messages.
    const auto recusar = [this] {
        RespostaRecusada = Msg;
        return false;
    };
    if (const QString falha = MotivoDaFalha(); !falha.isEmpty()) {
        Msg = falha;
        return recusar();
    }
    if (!RespostaLegivel({}) || !ListaNoNameSpaceDaResposta())
        return recusar();
    EntregarResposta(retorno.Leitor);
    retorno.Provedor = provedor;
    retorno.NameSpaces = NameSpacesDaResposta();
    retorno.TabServicosExt = conf.Arquivos.TabServicosExt;
    retorno.PathIniCidades = conf.Geral.PathIniCidades;
    retorno.PastaDoPrograma = conf.Geral.PastaDoPrograma;
    const bool lido = retorno.LerXml();
    if (!retorno.Recusa.isEmpty()) {
        Msg = "A resposta do provedor não pôde ser lida: " + retorno.Recusa;
        return recusar();
    }
    const std::vector<TLerListaNFSeItem>& itens = retorno.ListaNFSe.CompNFSe;
    const bool geracao = Layout() == LayNfseGerar || Layout() == LayNfseRecepcaoLoteSincrono;

    const bool egoverneIss = FamiliaDosPedidos(provedor) == FamiliaDePedidos::EGoverneISS;
    // Each RPS asked for, generated or sent in the batch has one note at most: an answer with more notes than RPS
    // confirms none of them.
    const qsizetype comNota =
        std::count_if(itens.begin(), itens.end(), [](const TLerListaNFSeItem& item) { return !item.SemNota; });
    const bool dosRps = geracao || Layout() == LayNfseConsultaNfseRps || Layout() == LayNfseConsultaLote;
    const auto maisDeUma = [&] {
        Msg = notas.size() == 1 ? QString("A resposta traz mais de uma NFS-e para o RPS %1; nenhuma NFS-e foi aceita.")
                                      .arg(notas[0].NFSe.IdentificacaoRps.Numero)
                                : QString("A resposta traz %1 NFS-e para %2 RPS; nenhuma NFS-e foi aceita.")
                                      .arg(comNota)
                                      .arg(notas.size());
        return recusar();
    };
    if (dosRps && !notas.empty() && comNota > qsizetype(notas.size()))
        return maisDeUma();
    if (egoverneIss) {
        // Its answer is of the one note that the request issued.
        if (comNota > 1 && !notas.empty())
            return maisDeUma();
        if (!itens.empty() && !notas.empty()) {
            // A number that is none, where the provider says nothing of why, is no note.
            if (const QString impedimento = NumeroInvalido(itens[0].NFSe);
                !impedimento.isEmpty() && retorno.ListaNFSe.MsgRetorno.empty()) {
                Msg = impedimento;
                return recusar();
            }
            TNFSe& nota = notas[0].NFSe;
            nota.Autenticador = itens[0].NFSe.Autenticador;
            nota.Link = itens[0].NFSe.Link;
            nota.Numero = itens[0].NFSe.Numero;
        }
    } else {
        const bool unica = notas.size() == 1 && comNota == 1;
        // Each NFS-e's RPS among the notes, or none, before anything is kept: an answer with an NFS-e that cannot
        // be the issuer's, or with two for one RPS, confirms nothing.
        TIdentificacaoPrestador emitente = notas.empty() ? TIdentificacaoPrestador() : notas[0].NFSe.Prestador;
        if (emitente.Cnpj.isEmpty() && emitente.InscricaoMunicipal.isEmpty())
            emitente = {.Cnpj = conf.Geral.Emitente.CNPJ, .InscricaoMunicipal = conf.Geral.Emitente.InscMun};
        const auto deOutroPrestador = [&](const TNFSe& lida, const QString& rps) {
            const TIdentificacaoPrestador& dela = lida.PrestadorServico.IdentificacaoPrestador;
            Msg = QString("A NFS-e %1 da resposta, para o RPS %2, é do prestador de CNPJ %3 e inscrição municipal %4, "
                          "e não do emitente (CNPJ %5, inscrição municipal %6); nenhuma NFS-e foi aceita.")
                      .arg(lida.Numero, rps, dela.Cnpj, dela.InscricaoMunicipal, emitente.Cnpj,
                           emitente.InscricaoMunicipal);
            return recusar();
        };
        constexpr size_t kNenhuma = size_t(-1);
        std::vector<size_t> destinos;
        QStringList rpsDasNotas;
        for (const TLerListaNFSeItem& item : itens) {
            destinos.push_back(kNenhuma);
            if (item.SemNota)
                continue;
            if (const QString impedimento = NumeroInvalido(item.NFSe); !impedimento.isEmpty()) {
                Msg = impedimento;
                return recusar();
            }
            // An RPS becomes one note, whether or not it is among the notes asked for (a consult by period asks
            // for none).
            if (const RpsDaNota rps(item.NFSe); !rps.chave.isEmpty()) {
                if (rpsDasNotas.contains(rps.chave)) {
                    Msg = QString("A resposta traz mais de uma NFS-e para o RPS %1; nenhuma NFS-e foi aceita.")
                              .arg(rps.nome);
                    return recusar();
                }
                rpsDasNotas << rps.chave;
            }
            for (size_t i = 0; i < notas.size(); ++i) {
                TNFSe& candidata = notas[i].NFSe;
                if (regras.RpsUnicoEmTeste && conf.WebServices.Ambiente == taHomologacao)
                    candidata.IdentificacaoRps = {"14", "UNICA", candidata.IdentificacaoRps.Tipo};
                const bool jaRespondida = std::ranges::find(destinos, i) != destinos.end();
                if (!Responde(candidata, item.NFSe, regras, unica, jaRespondida))
                    continue;
                if (jaRespondida) {
                    Msg = QString("A resposta traz mais de uma NFS-e para o RPS %1; nenhuma NFS-e foi aceita.")
                              .arg(candidata.IdentificacaoRps.Numero);
                    return recusar();
                }
                // A note of another provider is no answer to an RPS of the issuer's.
                if (!DoEmitente(item.NFSe, emitente))
                    return deOutroPrestador(item.NFSe, candidata.IdentificacaoRps.Numero);
                destinos.back() = i;
                break;
            }
            // Nor is one that lands on no RPS: every request names the issuer, whose notes alone it is answered.
            if (destinos.back() == kNenhuma && !DoEmitente(item.NFSe, emitente))
                return deOutroPrestador(item.NFSe, item.NFSe.IdentificacaoRps.Numero);
            // An answer about the RPS asked for, generated or sent gives notes of those RPS alone.
            if (destinos.back() == kNenhuma && dosRps && !notas.empty()) {
                QStringList pedidos;
                for (const NotaFiscal& nota : notas)
                    pedidos << nota.NFSe.IdentificacaoRps.Numero;
                const RpsDaNota rps(item.NFSe);
                Msg = QString("A resposta traz a NFS-e %1 para o RPS %2, e o pedido foi o do RPS %3; nenhuma NFS-e foi "
                              "aceita.")
                          .arg(item.NFSe.Numero, rps.nome.isEmpty() ? "que ela não diz" : rps.nome, pedidos.join(", "));
                return recusar();
            }
        }
        for (size_t indice = 0; indice < itens.size(); ++indice) {
            const TLerListaNFSeItem& item = itens[indice];
            // An item without a note passes on only the answer's date, batch and protocol.
            if (item.SemNota) {
                if (geracao)
                    Protocolo = item.NFSe.Protocolo;
                continue;
            }
            const TNFSe& lida = item.NFSe;
            NotaFiscal* nota = nullptr;
            if (destinos[indice] != kNenhuma) {
                nota = &notas[destinos[indice]];
                nota->DiferencaDoRps = DiferencaDoRps(nota->NFSe, lida);
                CopiarDaNFSe(nota->NFSe, lida, Layout(), regras);
            } else {
                nota = &notas.Add();
                nota->NFSe = lida;
            }
            nota->Confirmada = true;
            if (geracao)
                Protocolo = lida.Protocolo;

            // A provider's file without a template keeps the NFS-e element as it came.
            const QString& modelo = conf.Geral.ConfigGeral.RetornoNFSe;
            const QByteArray documento = modelo.isEmpty() ? item.Elemento : MontarXMLNFSe(lida.XML);
            const QDate data =
                conf.Arquivos.EmissaoPathNFSe ? lida.DataEmissao.date() : Componente.Externo.relogio.Agora().date();
            const QString cnpj = SomenteNumeros(lida.PrestadorServico.IdentificacaoPrestador.Cnpj);
            const QString nome = Componente.GetNumID(lida) + "-nfse.xml";
            nota->NomeArq = JuntarCaminho(GetPathNFSe(Componente, cnpj, data), nome);
            nota->XMLNFSe = documento;
            if (conf.Arquivos.Salvar)
                Componente.Gravar(nota->NomeArq, documento);
        }
    }

    DataRecebimento = {};
    if (!itens.empty()) {
        const TNFSe& primeira = itens[0].NFSe;
        DataRecebimento = primeira.dhRecebimento.isValid() ? primeira.dhRecebimento : primeira.DataEmissao;
        if (regras.LoteZeroSemRecibo && DataRecebimento.date() == QDate(1, 1, 1))
            DataRecebimento = {};
        if (regras.ProtocoloDaNota)
            Protocolo = primeira.Protocolo;
    }

    const std::vector<TMsgRetorno>& mensagens = retorno.ListaNFSe.MsgRetorno;
    Msg.clear();
    aMsg.clear();
    if (itens.empty() && mensagens.empty() && !retorno.Reconhecida && !RespostaLegivel(u"uma lista de NFS-e"))
        return recusar();
    const QString recebimento = DataRecebimento.isValid() ? DataRecebimento.toString("dd/MM/yyyy HH:mm:ss") : "";
    if (mensagens.empty()) {
        aMsg = "Método........ : " + Legenda() + "\r\n";
        if (!itens.empty())
            aMsg += "Situação...... : " + itens[0].NFSe.Situacao + "\r\n";
        aMsg += "Recebimento... : " + recebimento + "\r\n" + "Protocolo..... : " + Protocolo + "\r\n" +
                "Provedor...... : " + conf.Geral.Municipio().xProvedor + "\r\n";
    }
    AnotarMensagens(mensagens);
    // An issuing answer of EGoverneISS carries the note's number but no date.
    if (egoverneIss)
        return !itens.empty() && !itens[0].NFSe.Numero.isEmpty() && Msg.isEmpty();
    // Governa's refusal and Tecnos's answer without a protocol still carry a date.
    const bool sucesso = (!regras.SucessoSoLido || lido) && DataRecebimento.isValid();
    if (!sucesso && itens.empty() && mensagens.empty())
        Msg = "A resposta do provedor não traz nenhuma NFS-e, nem mensagem que diga por quê.";
    return sucesso;
}

int TNFSeWebService::AnotarMensagens(const std::vector<TMsgRetorno>& mensagens, bool todas)
{
    const QString& xProvedor = ConfiguracoesNFSe.Geral.Municipio().xProvedor;
    int anotadas = 0;
    for (const TMsgRetorno& mensagem : mensagens) {
        if (!todas && (mensagem.Codigo == "L000" || mensagem.Codigo == "A0000"))
            continue;
        Msg += mensagem.Mensagem + "\r\n" + mensagem.Correcao + "\r\n";
        aMsg += "Método..... : " + Legenda() + "\r\n" + "Código Erro : " + mensagem.Codigo + "\r\n" +
                "Mensagem... : " + mensagem.Mensagem + "\r\n" + "Correção... : " + mensagem.Correcao + "\r\n" +
                "Provedor... : " + xProvedor + "\r\n";
        ++anotadas;
    }
    return anotadas;
}

QByteArray TNFSeWebService::MontarXMLNFSe(const QByteArray& DadosNFSe) const
{
    QString modelo = ConfiguracoesNFSe.Geral.ConfigGeral.RetornoNFSe;
    // A provider's file without a template keeps the NFS-e as it came.
    if (modelo.isEmpty())
        return DadosNFSe;
    modelo.replace("%NomeURL_P%", ConfiguracoesNFSe.Geral.Municipio().xNomeURL_P);
    return modelo.toUtf8().replace("%DadosNFSe%", DadosNFSe);
}

} // namespace velvora::nfse
