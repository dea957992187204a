// Each answer of the NF-e's services from outside, each of its values changed in every way by which a value can miss
// its type: without the published schemas of what comes in, each service must come to the schema's verdict, refusing
// at the element what the schema refuses with nothing kept, and taking what it takes with the value right. The
// schema is asked through libxml2's validator, which shares nothing with our readers.
#include "respostas.h"
#include "support/mutacoes/mutacoes.h"

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <set>

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::hostis;

/// A refusal beyond the schema's: an answer is taken only for what was asked.
const struct {
    std::set<QByteArray> elementos;
    const char* trecho; ///< of the refusal's message
    const char* motivo;
} kExcecoes[] = {
    {{"chNFe"}, "chave", "an answer is of the key asked"},
    {{"nRec"}, "recibo", "a receipt's result is of the receipt asked"},
    {{"tpEvento", "nSeqEvento"}, "evento pedido", "a registration is of the event asked, by type and sequence"},
    {{"ultNSU", "maxNSU", "NSU"}, "NSU", "a distribution's numbers stand in their answer's range"},
    {{"digVal"}, "não confere", "a protocol's digest is its note's"},
};

/// What the services still take that the schema refuses, by way in and element, with why it stands. A row that no
/// case of its way meets any longer fails the test, to be struck out.
struct Tomado {
    const char* via;
    std::set<QByteArray> elementos;
    const char* motivo;
    mutable int vezes = 0;
};
const std::array<Tomado, 0> kTomados{};

const Tomado* TomadoDe(std::string_view via, const Folha& folha)
{
    for (const Tomado& tomado : kTomados)
        if (tomado.via == via && tomado.elementos.contains(folha.nome))
            return &tomado;
    return nullptr;
}

/// libxml2 refuses blanks around a moment of XML's own type that has no pattern (the consultation's protocol's
/// dhRecbto), which XML Schema collapses, and so do the readers: such a value is judged collapsed.
bool SoDeBrancosRecolhidos(const Folha& folha, const QByteArray& valor)
{
    return (folha.caminho.endsWith("retConsSitNFe/protNFe/infProt/dhRecbto") ||
            folha.caminho.endsWith("retConsSitNFe/retCancNFe/infCanc/dhRecbto")) &&
           valor.trimmed() != valor;
}

/// Base 64 has no "-", which libxml2 passes over.
bool ValidadorFalha(const Folha& folha, const QByteArray& valor)
{
    return (folha.nome == "digVal" || folha.nome == "DigestValue" || folha.nome == "SignatureValue" ||
            folha.nome == "X509Certificate") &&
           valor.contains('-');
}

bool Excecao(const Folha& folha, const QString& recusa, const QByteArray& classe = {})
{
    // A moment of 24:00:00 is the next day's midnight under this day's date, and a year before the common era no
    // protocol's: where a type of XML's own takes them, the readers keep the day as written and refuse both.
    if (folha.nome == "dhRecbto" && (classe == "24:00:00" || classe == "a minus sign"))
        return true;
    // A status that is no success is the authority's refusal of what was asked, told by its reason.
    if (folha.nome == "cStat" && !recusa.contains("O XML não é lido"))
        return true;
    for (const auto& excecao : kExcecoes)
        if (excecao.elementos.contains(folha.nome) && recusa.contains(excecao.trecho, Qt::CaseInsensitive))
            return true;
    return false;
}

/// A service's way in: the answer, its schema, how a body of it is sent and what the service reads of it.
struct Via {
    const char* nome;
    QByteArray resposta;
    const char* schema;
    std::function<QByteArray(const QByteArray&)> corpo; ///< the body that the authority sends for an answer
    std::function<void(const QByteArray&)> responder;
    std::function<QString()> ler;
    std::function<QString()> estado;   ///< what a refusal must leave as it was
    std::vector<QByteArray> fora = {}; ///< the elements whose leaves are not changed
    /// Whether what the answer leads to is also valid: the note that a consultation's protocol is joined to.
    std::function<bool(const QByteArray&)> tambem = {};
};

/// Whether the protocol of the consultation `resposta`, joined to its note, is one that the processed note's layout
/// takes: its protocol typed as the receipt of its version types it. A protocol of a layout of no processed note
/// known here is not joined as one.
bool ProcessadaAceita(const QByteArray& resposta, const QString& schemas)
{
    const qsizetype inicio = resposta.indexOf("<protNFe"), fim = resposta.indexOf("</protNFe>");
    if (inicio < 0 || fim < inicio)
        return true;
    const QByteArray protocolo = resposta.mid(inicio, fim + 10 - inicio);
    const QRegularExpressionMatch versao =
        QRegularExpression(R"re(^<protNFe[^>]*\bversao="(4\.00|3\.10)")re").match(QString::fromUtf8(protocolo));
    if (!versao.hasMatch())
        return true;
    const QByteArray recibo =
        Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo), "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + protocolo,
             versao.captured(1).toUtf8());
    static std::map<QString, std::unique_ptr<JuizDeSchema>> juizes;
    std::unique_ptr<JuizDeSchema>& juiz = juizes[schemas + "/retConsReciNFe_v" + versao.captured(1) + ".xsd"];
    if (!juiz)
        juiz = std::make_unique<JuizDeSchema>(schemas + "/retConsReciNFe_v" + versao.captured(1) + ".xsd");
    return juiz->Aceita(recibo);
}

/// A correction letter of the note of `chave` as a consultation gives it, with its registration. The event is the
/// issuer's, signed in the signature's form alone: its leaves are left as they are.
QByteArray EventoDaConsulta(const QByteArray& chave)
{
    const QByteArray id = "ID110110" + chave + "01";
    const QByteArray assinatura =
        R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo>)"
        R"(<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/>)"
        R"(<SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI="#)" +
        id +
        R"("><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>)"
        R"(<Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms>)"
        R"(<DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>RElHRVNU</DigestValue>)"
        R"(</Reference></SignedInfo><SignatureValue>QVNTSU5BVFVSQQ==</SignatureValue><KeyInfo><X509Data>)"
        R"(<X509Certificate>Q0VSVElGSUNBRE8=</X509Certificate></X509Data></KeyInfo></Signature>)";
    return R"(<procEventoNFe versao="1.00"><evento versao="1.00"><infEvento Id=")" + id +
           R"("><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>)" + Tag("chNFe", chave) +
           Tag("dhEvento", kMomento) +
           "<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>"
           "<detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento>"
           "<xCorrecao>Erro na digitacao do nome</xCorrecao><xCondUso>" +
           CondicaoDeUso().toUtf8() + "</xCondUso></detEvento></infEvento>" + assinatura + "</evento>" +
           RetEvento(QString(chave), 135, "110110") + "</procEventoNFe>";
}

/// Whether one of the texts read says `valor`: as written, or the same number.
bool MesmoToken(const QStringList& lidos, const QString& valor)
{
    static const QRegularExpression digitos("^[0-9]+$");
    const auto semZeros = [](QString n) {
        while (n.size() > 1 && n.startsWith('0'))
            n.remove(0, 1);
        return n;
    };
    for (const QString& lido : lidos)
        if (lido == valor ||
            (digitos.match(lido).hasMatch() && digitos.match(valor).hasMatch() && semZeros(lido) == semZeros(valor)))
            return true;
    return false;
}

struct MutacoesDasRespostas : RespostasDaNFe {
    /// Every leaf of the way's answer changed in every way, judged by its schema and by the service, whose folder
    /// holds the schemas of the requests alone. Answers the disagreements.
    QStringList Julgar(const Via& via, int& casos)
    {
        const JuizDeSchema juiz(Schema(via.schema));
        EXPECT_TRUE(juiz.Aceita(via.resposta)) << juiz.Queixa().toStdString();
        const auto [original, recusaDoOriginal] = Tentar(via, via.resposta);
        EXPECT_EQ(recusaDoOriginal, QString()) << via.nome;
        const QStringList lidosDoOriginal = original.split('|');
        QStringList desacordos;
        const auto aceita = [&](const QByteArray& texto) { return juiz.Aceita(texto); };
        for (const Folha& folha : Folhas(via.resposta, via.fora)) {
            std::vector<Mutacao> mutacoes = Mutacoes(folha, Codigos::DasTabelas);
            for (Mutacao& mutacao : MutacoesDeComprimento(via.resposta, folha, aceita, 3000))
                mutacoes.push_back(std::move(mutacao));
            for (const Mutacao& mutacao : mutacoes) {
                ++casos;
                const QByteArray texto = ComValor(via.resposta, folha, mutacao.valor);
                const bool valido =
                    (juiz.Aceita(texto) || (SoDeBrancosRecolhidos(folha, mutacao.valor) &&
                                            juiz.Aceita(ComValor(via.resposta, folha, mutacao.valor.trimmed())))) &&
                    !ValidadorFalha(folha, mutacao.valor) && (!via.tambem || via.tambem(texto));
                const QString queixa = juiz.Queixa();
                const auto [lido, recusa] = Tentar(via, texto);
                const QString caso = QString("%1: %2 (%3) = \"%4\"")
                                         .arg(via.nome, QString(folha.caminho), QString(mutacao.classe),
                                              QString::fromUtf8(mutacao.valor.left(60)));
                if (valido && !recusa.isEmpty()) {
                    if (!Excecao(folha, recusa, mutacao.classe))
                        desacordos += caso + ": the schema takes it, the service refuses: " + recusa;
                } else if (!valido && recusa.isEmpty()) {
                    if (const Tomado* tomado = TomadoDe(via.nome, folha))
                        ++tomado->vezes;
                    else
                        desacordos += caso + ": the schema refuses (" + queixa + "), the service takes it as " + lido;
                } else if (!valido) {
                    const QString elemento = folha.atributo ? QString("atributo:? %1").arg(QString(folha.nome))
                                                            : QString("<%1>").arg(QString(folha.nome));
                    if (!Excecao(folha, recusa) &&
                        (!recusa.contains(QRegularExpression(R"(\blinha \d+\b.*\bcoluna \d+)")) ||
                         !recusa.contains(QRegularExpression(elemento))))
                        desacordos += caso + ": refused without naming " + elemento + " and its place: " + recusa;
                } else if (mutacao.mesmoValor) {
                    if (lido != original)
                        desacordos += caso + ": taken as " + lido + ", not " + original;
                } else if (folha.valor.size() > 1 && lidosDoOriginal.contains(QString::fromUtf8(folha.valor)) &&
                           !MesmoToken(lido.split('|'), Desescapado(mutacao.valor).simplified())) {
                    // A value that the service reads, changed, is read as changed.
                    desacordos += caso + ": taken as " + lido;
                }
            }
        }
        return desacordos;
    }

    /// What the service reads of the answer, or its refusal; a refusal leaves what it keeps as it was.
    std::pair<QString, QString> Tentar(const Via& via, const QByteArray& resposta)
    {
        via.responder(via.corpo(resposta));
        const QString antes = via.estado();
        try {
            return {via.ler(), {}};
        } catch (const Erro& erro) {
            EXPECT_EQ(via.estado(), antes) << via.nome << ": " << MensagemDe(erro).toStdString();
            return {{}, MensagemDe(erro)};
        }
    }

    /// The folder holds the schemas of the requests alone: none of an answer, a protocol or a summary.
    void SemOsSchemasDasRespostas()
    {
        todos = conf.Arquivos.PathSchemas;
        for (const QFileInfo& schema : QDir(todos).entryInfoList({"*.xsd"}, QDir::Files))
            if (!QRegularExpression("^(ret|proc|res)").match(schema.fileName()).hasMatch())
                QFile::copy(schema.filePath(), soDosPedidos.filePath(schema.fileName()));
        conf.Arquivos.PathSchemas = soDosPedidos.path();
    }

    QString Schema(const QString& nome) const { return todos + '/' + nome + ".xsd"; }

    /// Each service's way in, from a valid answer of its schema.
    std::vector<Via> Vias()
    {
        const auto soap = [](const char* resultado) {
            return [resultado](const QByteArray& resposta) { return RespostaSoap(resultado, resposta); };
        };
        const auto responder = [this](const QByteArray& corpo) { sefaz.Responder(corpo); };
        const auto nada = [] { return QString(); };
        // A summary as the distribution's one document.
        const auto distribuido = [](const char* schema) {
            return [schema](const QByteArray& resumo) {
                return RespostaSoap("nfeDistDFeInteresseResult",
                                    Distribuicao(kUltNSU, DocZip(kUltNSU, schema, resumo)));
            };
        };
        const auto distribuir = [this](const QByteArray& corpo) { ResponderADistribuicao(corpo); };
        return {
            {"status",
             Raiz("retConsStatServ", 107, {},
                  "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>" +
                      Tag("dhRetorno", "2024-03-15T12:00:00-03:00") + "<xObs>Janela</xObs>"),
             "retConsStatServ_v4.00", soap("nfeStatusServicoNF2Result"), responder, [this] { return Status(); }, nada},
            {"consultation",
             Raiz("retConsSitNFe", 100, {},
                  "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", chave) +
                      kProtocolos.Prot(chave, 100, digest)),
             "retConsSitNFe_v4.00",
             soap("nfeConsultaNF2Result"),
             [this](const QByteArray& corpo) {
                 NovaNota();
                 sefaz.Responder(corpo);
             },
             [this] { return Consulta(); },
             nada,
             {},
             [this](const QByteArray& resposta) { return ProcessadaAceita(resposta, todos); }},
            {"receipt",
             Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo),
                  "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<cMsg>12</cMsg><xMsg>Aviso</xMsg>" +
                      kProtocolos.Prot(chave, 100, "RElHRVNU")),
             "retConsReciNFe_v4.00",
             soap("nfeRetAutorizacaoResult"),
             [this](const QByteArray& corpo) {
                 ResponderAoLote(Raiz("retEnviNFe", 103, {},
                                      "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<infRec>" + Tag("nRec", kRecibo) +
                                          "<tMed>1</tMed></infRec>"),
                                 corpo);
             },
             [this] { return Autorizacao(); },
             [this] {
                 return OsQueTem(pasta.Caminho(), "<prot") +
                        QString("|%1|%2").arg(nota->NFe.procNFe.cStat).arg(nota->Confirmada());
             },
             // Each case sends a batch; the protocol, read as the consultation's is, is judged there.
             {"protNFe"}},
            {"consultation's event",
             Raiz("retConsSitNFe", 100, {},
                  "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", chave) +
                      kProtocolos.Prot(chave, 100, digest) + EventoDaConsulta(chave)),
             "retConsSitNFe_v4.00",
             soap("nfeConsultaNF2Result"),
             [this](const QByteArray& corpo) {
                 NovaNota();
                 sefaz.Responder(corpo);
             },
             [this] {
                 Consulta();
                 const TNFeConsulta& c = servicos.Consulta;
                 if (c.procEventoNFe.size() != 1 || c.procEventoNFe[0].retEvento.size() != 1)
                     return QString("%1 events").arg(c.procEventoNFe.size());
                 const TRetInfEvento& r = c.procEventoNFe[0].retEvento[0];
                 // What the registration alone says: its application, moment and version are the answer's or the
                 // event's as well.
                 return QString("%1|%2|%3|%4|%5")
                     .arg(r.cStat)
                     .arg(r.nProt, r.xMotivo, ParaCodigo(r.tpEvento))
                     .arg(r.nSeqEvento);
             },
             nada,
             {"Signature", "detEvento", "protNFe"}},
            {"event",
             QByteArray("<retEnvEvento xmlns=\"") + kNs +
                 "\" versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
                 "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>" +
                 RetEvento(QString(chave), 135, "110110") + "</retEnvEvento>",
             "retEnvEvento_v1.00", soap("nfeRecepcaoEventoResult"),
             [this](const QByteArray& corpo) { ResponderACorrecao(corpo); }, [this] { return Evento(); },
             [this] { return Guardado() + QString("|%1").arg(componente.EventoNFe.Evento.at(0).RetInfEvento.cStat); }},
            {"inutilisation",
             "<retInutNFe xmlns=\"" + QByteArray(kNs) +
                 "\" versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cStat>102</cStat>"
                 "<xMotivo>Inutilizacao homologada</xMotivo><cUF>35</cUF><ano>24</ano>"
                 "<CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>20</nNFFin>" +
                 Tag("dhRecbto", kMomento) + Tag("nProt", kProtocolo) + "</infInut></retInutNFe>",
             "retInutNFe_v4.00", soap("nfeInutilizacaoNF2Result"), responder,
             [this] {
                 conf.Arquivos.PathInu = pasta.Caminho("Inu");
                 componente.Inutilizar(kCnpjDoEmitente, kJustificativa,
                                       {.Ano = 2024, .Serie = 1, .NumeroInicial = 10, .NumeroFinal = 20});
                 return QString("%1|%2").arg(servicos.Inutilizacao.cStat).arg(servicos.Inutilizacao.Protocolo);
             },
             [this] { return Guardado(); }},
            {"distribution's summary", ResumoDaNota(chave), "resNFe_v1.01", distribuido("resNFe_v1.01.xsd"), distribuir,
             [this] {
                 return Distribuir([](const TdocZip& d) {
                     const TresNFe& r = d.resNFe;
                     return QString("%1|%2|%3|%4|%5").arg(r.chNFe, r.CNPJCPF, r.xNome, r.IE).arg(r.vNF.ToDouble());
                 });
             },
             [this] { return Guardado(); }},
            {"distribution's summary of an event", ResumoDoEvento(chave), "resEvento_v1.01",
             distribuido("resEvento_v1.01.xsd"), distribuir,
             [this] {
                 return Distribuir([](const TdocZip& d) {
                     const TresEvento& r = d.resEvento;
                     return QString("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                         .arg(r.chNFe, r.CNPJCPF, r.CodigoDoEvento, r.xEvento, r.nProt)
                         .arg(r.cOrgao)
                         .arg(r.nSeqEvento)
                         .arg(r.dhEvento.toString(Qt::ISODate), r.dhRecbto.toString(Qt::ISODate));
                 });
             },
             [this] { return Guardado(); }},
        };
    }

    /// Judges the way named, within the fixture's folder of the requests' schemas alone.
    void JulgarA(const char* nome)
    {
        SemOsSchemasDasRespostas();
        for (const Via& via : Vias()) {
            if (std::string_view(via.nome) != nome)
                continue;
            const auto inicio = std::chrono::steady_clock::now();
            int casos = 0;
            for (const Tomado& tomado : kTomados)
                tomado.vezes = 0;
            const QStringList desacordos = Julgar(via, casos);
            for (const Tomado& tomado : kTomados) {
                if (tomado.via == std::string_view(nome)) {
                    EXPECT_GT(tomado.vezes, 0) << "every value of the answer is held now: strike the row out";
                }
            }
            EXPECT_EQ(desacordos.size(), 0)
                << desacordos.first(std::min<qsizetype>(desacordos.size(), 300)).join("\n").toStdString();
            std::cout << nome << ": " << casos << " cases in "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               inicio)
                             .count()
                      << " ms\n";
        }
    }

    QString todos;
    QTemporaryDir soDosPedidos;
};

TEST_F(MutacoesDasRespostas, TheStatusOfTheService)
{
    JulgarA("status");
}
TEST_F(MutacoesDasRespostas, TheConsultationOfANote)
{
    JulgarA("consultation");
}
TEST_F(MutacoesDasRespostas, TheReceiptOfABatch)
{
    JulgarA("receipt");
}
TEST_F(MutacoesDasRespostas, TheEventsOfAConsultation)
{
    JulgarA("consultation's event");
}
TEST_F(MutacoesDasRespostas, TheRegistrationOfAnEvent)
{
    JulgarA("event");
}
TEST_F(MutacoesDasRespostas, TheInutilisationOfARange)
{
    JulgarA("inutilisation");
}
TEST_F(MutacoesDasRespostas, TheSummaryOfANoteInTheDistribution)
{
    JulgarA("distribution's summary");
}
TEST_F(MutacoesDasRespostas, TheSummaryOfAnEventInTheDistribution)
{
    JulgarA("distribution's summary of an event");
}

} // namespace
} // namespace velvora::nfe
