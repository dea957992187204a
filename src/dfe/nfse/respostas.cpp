#include "dfe/nfse/respostas.h"

#include "dfe/nfse/leitores/leitura.h"
#include "dfe/resposta_recebida.h"

#include <algorithm>
#include <optional>

namespace velvora::nfse {
namespace {

/// The default namespaces that the readers do without.
bool Retirado(QByteArrayView valor)
{
    constexpr QByteArrayView conhecidos[] = {
        "",
        "http://www.issnetonline.com.br/webserviceabrasf/vsd/servico_enviar_lote_rps_resposta.xsd",
        "http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_complexos.xsd",
        "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd",
        "http://www.abrasf.org.br/nfse.xsd",
        "FISS-LEX",
    };
    if (std::ranges::find(conhecidos, valor) != std::end(conhecidos))
        return true;
    // One provider's schema is declared under the host of each city that runs it.
    for (const QByteArrayView esquema : {QByteArrayView("http://"), QByteArrayView("https://")}) {
        if (valor.startsWith(esquema)) {
            const QByteArrayView endereco = valor.sliced(esquema.size());
            const qsizetype barra = endereco.indexOf('/');
            return barra > 0 && endereco.sliced(barra) == "/Nfse/arquivos/nfse_3.xsd";
        }
    }
    return false;
}

/// Governa's names begin with a "tc" or "ts" that is no prefix.
QByteArrayView NomeGoverna(QByteArrayView local)
{
    return local.size() > 2 && (local.startsWith("tc") || local.startsWith("ts")) ? local.sliced(2) : local;
}

/// Where the providers' layouts and the envelopes around them put their elements. A family's namespaces begin alike.
bool NameSpaceConhecido(QByteArrayView valor)
{
    constexpr QByteArrayView kDoEnvelope[] = {
        "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope",
        "http://www.w3.org/2000/09/xmldsig#",        "http://www.w3.org/2001/XMLSchema-instance",
        "http://www.w3.org/2001/XMLSchema",
    };
    constexpr QByteArrayView kDasFamilias[] = {
        "http://www.abrasf.org.br/",
        "http://www.ginfes.com.br/",
        "http://www.issnetonline.com.br/webserviceabrasf/vsd/",
        "http://www.prefeitura.sp.gov.br/nfe",
        "http://www.betha.com.br/e-nota-contribuinte-ws",
        "http://localhost:8080/WsNFe2/",
        "http://www.el.com.br/nfse/xsd/",
        "http://isscuritiba.curitiba.pr.gov.br/iss/",
    };
    return Retirado(valor) || std::ranges::find(kDoEnvelope, valor) != std::end(kDoEnvelope) ||
           std::ranges::any_of(kDasFamilias, [&](QByteArrayView familia) { return valor.startsWith(familia); });
}

bool EhDoEnvelope(QByteArrayView valor)
{
    return valor == "http://schemas.xmlsoap.org/soap/envelope/" || valor == "http://www.w3.org/2003/05/soap-envelope";
}

/// The elements that are a note, or hold the notes of an answer, in any family.
bool DeNotas(QByteArrayView local)
{
    constexpr QByteArrayView kNomes[] = {
        "ListaNfse",      "CompNfse",   "tcCompNfse",   "ComplNfse", "Nfse",      "InfNfse",          "NFS-e",
        "Notas",          "Nota",       "ConsultaNFSe", "NFe",       "Reg20Item", "NotasConsultadas", "listaNfse",
        "EmitirResponse", "tcInfRetRps"};
    return std::ranges::any_of(kNomes,
                               [&](QByteArrayView nome) { return local.compare(nome, Qt::CaseInsensitive) == 0; });
}

/// The SOAP envelope's own elements, by their names, whatever namespace they came in.
bool DoEnvelope(QByteArrayView local)
{
    return local == "Envelope" || local == "Header" || local == "Body" || local == "Fault";
}

/// An element that only carries the answer document from the service: its result wrapper.
bool DoServico(QByteArrayView local)
{
    return local == "return" || local == "outputXML" || local == "RetornoXML" || local.endsWith("Response") ||
           local.endsWith("Result");
}

constexpr QByteArrayView kAssinatura = "http://www.w3.org/2000/09/xmldsig#";

/// Where an answer may stand: none, one of the providers' layouts (see NameSpaceConhecido), the provider's, or one of
/// `outros` (the settings' and the service's, whose wrappers the answer's elements may inherit). In an answer
/// (`daRaiz`), each element below the envelope down to the answer's root (the service's wrappers, then the first
/// element that is none) stands there, as every note and list of notes does; a wrapper in another namespace is taken
/// for the root. In a document of notes, the notes stand there or in the namespace of the document's first element.
/// Below the root (or a document's first note or list of notes), every element keeps its parent's namespace or comes in
/// one of those: never in the envelope's, the signature's only as a `Signature`, and in none only as the layouts that
/// leave their inner elements unqualified write them, right below the root.
class RegraDeNameSpace {
public:
    /// `doServico`: the answer is read whole, envelope and all (dfe::LerRespostaDoServico), and the namespaces of
    /// the service's wrappers round its root, which the answer's elements may inherit, are learnt as they come.
    RegraDeNameSpace(TnfseProvedor provedor, QByteArrayList outros, bool daRaiz, bool doServico = false)
        : doProvedor_(Perfil(provedor).NameSpaceDasRespostas), outros_(std::move(outros)), daRaiz_(daRaiz),
          raizVista_(!daRaiz), desfazNaRaiz_(DesfazNaRaiz(provedor)), doServico_(doServico)
    {
    }

    QString operator()(const dfe::ElementoQueChega& elemento)
    {
        const QByteArrayView local = elemento.local, nameSpace = elemento.nameSpace;
        if (elemento.envoltorio) {
            // The result starts: what was seen round it counts for nothing, and its wrappers' namespaces count.
            if (elemento.nivel == 1) {
                raizVista_ = !daRaiz_;
                noCabecalho_ = raizFechada_ = false;
                nivelDaRaiz_ = 0;
                doDocumento_.reset();
                doServicoLidos_.clear();
            }
            if (!EhDoEnvelope(nameSpace) && !DoEnvelope(local))
                Aprender(nameSpace);
            return {};
        }
        if (nivelDaRaiz_ > 0) {
            if (elemento.nivel > nivelDaRaiz_)
                return DentroDaRaiz(elemento);
            // The root closed: what stands beside it is held as the root's wrappers are.
            nivelDaRaiz_ = 0;
            raizFechada_ = true;
        }
        if (!daRaiz_ && !DeNotas(local)) {
            // A document of notes is held to the namespace of its first element too.
            if (!doDocumento_ && !EhDoEnvelope(nameSpace))
                doDocumento_ = nameSpace.toByteArray();
            return {};
        }
        if (raizVista_ && !DeNotas(local))
            return {};
        if (!raizVista_ && (EhDoEnvelope(nameSpace) || DoEnvelope(local))) {
            // What the SOAP header carries, before the body, is the envelope's and no answer.
            noCabecalho_ = local == "Header" || (noCabecalho_ && local != "Body");
            return {};
        }
        if (noCabecalho_)
            return {};
        if (doServico_ && !raizVista_ && DoServico(local) && !DeNotas(local))
            Aprender(nameSpace);
        if (!(doDocumento_ && nameSpace == *doDocumento_) && !Permitido(nameSpace))
            return ForaDosNameSpaces(nameSpace);
        // A note named as a wrapper is (EGoverneISS's `EmitirResponse`) is the answer's root all the same.
        raizVista_ = raizVista_ || !DoServico(local) || DeNotas(local);
        if (raizVista_ && !raizFechada_)
            nivelDaRaiz_ = elemento.nivel;
        return {};
    }

private:
    QString DentroDaRaiz(const dfe::ElementoQueChega& elemento) const
    {
        const QByteArrayView nameSpace = elemento.nameSpace;
        if (nameSpace == elemento.nameSpaceDoPai)
            return {};
        // The layouts whose inner elements are unqualified leave the root alone in its namespace: its children are
        // in none, and so is all below them.
        if (nameSpace.isEmpty()) {
            if (elemento.nivel == nivelDaRaiz_ + 1 && (!elemento.desfazPadrao || desfazNaRaiz_))
                return {};
            return QString(R"(deixa%1 o namespace "%2" do elemento que o contém, e nas respostas do provedor só os )"
                           "filhos da raiz ficam fora dele.")
                .arg(elemento.desfazPadrao ? R"( com xmlns="")" : "", QString::fromUtf8(elemento.nameSpaceDoPai));
        }
        if (nameSpace == kAssinatura)
            return elemento.local == "Signature" ? QString() : ForaDosNameSpaces(nameSpace);
        if (EhDoEnvelope(nameSpace) || !(Permitido(nameSpace) || (doDocumento_ && nameSpace == *doDocumento_)))
            return ForaDosNameSpaces(nameSpace);
        return {};
    }

    static QString ForaDosNameSpaces(QByteArrayView nameSpace)
    {
        return QString("está no namespace \"%1\", que as respostas do provedor não usam.")
            .arg(QString::fromUtf8(nameSpace));
    }

    void Aprender(QByteArrayView nameSpace)
    {
        if (!nameSpace.isEmpty() && !doServicoLidos_.contains(nameSpace))
            doServicoLidos_ << nameSpace.toByteArray();
    }

    bool Permitido(QByteArrayView nameSpace) const
    {
        return nameSpace.isEmpty() || NameSpaceConhecido(nameSpace) || doServicoLidos_.contains(nameSpace) ||
               (doProvedor_ && nameSpace == QByteArrayView(doProvedor_)) ||
               std::ranges::any_of(outros_,
                                   [&](const QByteArray& outro) { return !outro.isEmpty() && outro == nameSpace; });
    }

    const char* doProvedor_;
    QByteArrayList outros_;
    /// SP's and ISSDSF's schemas leave the root's children unqualified below a root in a default namespace, which
    /// they undeclare; the other layouts' are qualified, or stand below a root under a prefix.
    static bool DesfazNaRaiz(TnfseProvedor provedor)
    {
        const RespostasNFSe familia = Perfil(provedor).Transacoes.Respostas;
        return familia == RespostasNFSe::SP || familia == RespostasNFSe::ISSDSF;
    }

    bool daRaiz_, raizVista_, desfazNaRaiz_, doServico_, noCabecalho_ = false;
    QByteArrayList doServicoLidos_; ///< the namespaces of the service's wrappers round the answer's root
    int nivelDaRaiz_ = 0;           ///< of the answer's root (or a document's first note or list), while it is open
    bool raizFechada_ = false;      ///< it was, and closed
    std::optional<QByteArray> doDocumento_;
};

/// Whether the names of the provider's layouts have one case each, as every family's writer and answers write them:
/// a name in another case is none of its fields. Without a provider, the family is not known, nor its case.
bool CaixaFixa(TnfseProvedor provedor)
{
    return provedor != proNenhum;
}

/// The names that a family's layouts write in two cases, each spelling read where the other is sought: Infisc's
/// notes give their remarks as `xInf`, which its writer spells `xinf`.
dfe::Grafias GrafiasDe(TnfseProvedor provedor)
{
    static constexpr dfe::Grafia kInfisc[] = {{"xInf", "xinf"}};
    if (provedor != proNenhum && ProvedorToLayoutXML(provedor) == loInfisc)
        return kInfisc;
    return {};
}

} // namespace

QByteArray RetirarPrefixosNFSe(QByteArray texto, TnfseProvedor provedor)
{
    // What is already text alone (an identifier that a provider answers with) has nothing to resolve.
    if (!texto.contains('<'))
        return texto;
    dfe::FormaDoLido forma;
    if (Perfil(provedor).Transacoes.Respostas == RespostasNFSe::Governa)
        forma.nome = NomeGoverna;
    return dfe::DocumentoSemCaixa(texto, forma)->Texto();
}

std::shared_ptr<const dfe::DocumentoXml> RespostaNFSe(const QByteArray& texto, TnfseProvedor provedor,
                                                      const QByteArrayList& nameSpaces)
{
    return dfe::DocumentoSemCaixa(texto, {.semCaixa = !CaixaFixa(provedor),
                                          .grafias = GrafiasDe(provedor),
                                          .nameSpaceOmitido = Retirado,
                                          .recusa = RegraDeNameSpace(provedor, nameSpaces, true)});
}

dfe::RespostaDoServico RespostaDoServicoNFSe(const QByteArray& retorno, TnfseProvedor provedor, const QByteArray& grupo,
                                             const QByteArrayList& nameSpaces)
{
    const dfe::FormaDoLido forma{.semCaixa = !CaixaFixa(provedor),
                                 .grafias = GrafiasDe(provedor),
                                 .recusa = RegraDeNameSpace(provedor, nameSpaces, true, true),
                                 .semQuebras = true};
    if (grupo.isEmpty())
        return dfe::LerRespostaDoServico(retorno, {"return", "outputXML", "RetornoXML"}, true, forma);
    return dfe::LerRespostaDoServico(retorno, {grupo}, false, forma);
}

std::shared_ptr<const dfe::DocumentoXml> DocumentoNFSe(const QByteArray& texto, TnfseProvedor provedor,
                                                       const QByteArray& nameSpace, bool bytes,
                                                       std::function<void(qsizetype, qsizetype)> extensao)
{
    return dfe::DocumentoSemCaixa(texto,
                                  {.semCaixa = !CaixaFixa(provedor),
                                   .grafias = GrafiasDe(provedor),
                                   .recusa = RegraDeNameSpace(provedor, {nameSpace}, false),
                                   .extensao = std::move(extensao)},
                                  bytes);
}

QByteArray RetirarNameSpacesNFSe(const QByteArray& texto)
{
    constexpr QByteArrayView abertura = R"( xmlns=")";
    const QByteArrayView resto(texto);
    QByteArray limpo;
    limpo.reserve(texto.size());
    qsizetype lido = 0;
    for (qsizetype atributo = texto.indexOf(abertura); atributo >= 0; atributo = texto.indexOf(abertura, lido)) {
        const qsizetype valor = atributo + abertura.size();
        const qsizetype aspas = texto.indexOf('"', valor);
        if (aspas < 0)
            break;
        limpo.append(resto.sliced(lido, atributo - lido));
        if (!Retirado(resto.sliced(valor, aspas - valor)))
            limpo.append(resto.sliced(atributo, aspas + 1 - atributo));
        lido = aspas + 1;
    }
    limpo.append(resto.sliced(lido));
    return limpo;
}

QString ContemTagCidade(const dfe::Trecho& resposta)
{
    return leitura::TemElemento(resposta, {"Cidade"}) ? "1" : "2";
}

} // namespace velvora::nfse
