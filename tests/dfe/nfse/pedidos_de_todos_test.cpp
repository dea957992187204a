// Every request of every provider, sent by the component through one settings file that names all services, with
// prefixes and without them, in each way of signing. Each request must be XML as its receiver parses it, in its
// envelope, with every prefix declared, and each of its signatures must verify there (xmllint and xmlsec1 judge);
// a request that cannot be made must be refused before anything is sent, naming the setting to change. Run with
// VELVORA_NFSE_PEDIDOS naming a folder, the dump writes what each provider sent there, so that a change to the
// request generator can be compared with what it was.
#include "dfe/nfse/componente.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "publicados.h"
#include "rps_de_teste.h"
#include "support/net/certificados_de_teste.h"
#include "support/nfse/provedor.h"

#include <map>
#include <set>

namespace velvora::nfse {
namespace {

using namespace velvora::test;

/// The keys of the services, as [SoapAction] and the envelopes' sections name them.
const QStringList kServicos = {"Recepcionar", "ConsSit",     "ConsLote",   "ConsNFSeRps", "ConsNFSe",    "Cancelar",
                               "Gerar",       "RecSincrono", "Substituir", "AbrirSessao", "FecharSessao"};

/// What the provider's file signs: nothing, each RPS, or each request as a whole.
enum class Assinatura { Nenhuma, Rps, Pedido };

/// The [Assinar] section of a provider's file that signs as `assinatura` says.
QString SecaoAssinar(Assinatura assinatura)
{
    QString secao = "[Assinar]\n";
    for (const char* chave : {"RPS", "RpsGerar"})
        secao += QString(chave) + (assinatura == Assinatura::Rps ? "=1\n" : "=0\n");
    for (const char* chave : {"Lote", "ConsSit", "ConsLote", "ConsNFSeRps", "ConsNFSe", "Cancelar", "LoteGerar",
                              "RecSincrono", "Substituir"})
        secao += QString(chave) + (assinatura == Assinatura::Pedido ? "=1\n" : "=0\n");
    return secao;
}

/// The prefixes of [Geral] that a file with prefixes gives, and the namespaces that its envelopes declare for them.
constexpr char kPrefixos[] = "Prefixo2=ns2:\nPrefixo3=ns3:\nPrefixo4=ns4:\n";
constexpr char kDeclaraPrefixos[] =
    " xmlns:ns2=\"http://ws.example.invalid/ns2\" "
    "xmlns:ns3=\"http://ws.example.invalid/ns3\" xmlns:ns4=\"http://ws.example.invalid/ns4\"";
/// EgoverneISS's layout writes under prefixes of its own, which its envelopes must always declare.
constexpr char kDeclaraRgm[] =
    " xmlns:rgm=\"http://ws.example.invalid/rgm\" xmlns:rgm1=\"http://ws.example.invalid/rgm1\" "
    "xmlns:rgm2=\"http://ws.example.invalid/rgm2\"";

/// How a provider's file is set up for the walk.
struct Preparo {
    Assinatura assinatura = Assinatura::Nenhuma;
    bool comPrefixos = false;    ///< Prefixo2 to Prefixo4 set
    bool declarados = true;      ///< every envelope declares the prefixes of the file and of the layout
    bool dadosComoTexto = false; ///< every envelope carries the data message as text
};

/// A file that gives the provider every service, each posting the header and the data message, as markup unless
/// `preparo` says otherwise.
QString ArquivoCompleto(const ProvedorNFSe& provedor, const Preparo& preparo)
{
    const QString versao = ParaCodigo(provedor.versao);
    QString arquivo = "[Geral]\nVersaoSoap=1.1\nIdentificador=Id\nUseCertificado=1\n";
    if (preparo.comPrefixos)
        arquivo += kPrefixos;
    arquivo += "[NameSpace]\nProducao=http://ws.example.invalid/\nHomologacao=http://ws.example.invalid/\n" +
               SecaoAssinar(preparo.assinatura);
    arquivo += "[XML]\nVersaoDados=" + versao + "\nVersaoXML=" + versao +
               "\nNameSpace=http://ws.example.invalid/nfse\n[Schemas]\nValidar=0\nDefTipos=tipos.xsd\n"
               "Cabecalho=cabecalho.xsd\n";
    for (const char* chave :
         {"ServicoEnviar", "ServicoConSit", "ServicoConLot", "ServicoConRps", "ServicoConNfse", "ServicoCancelar",
          "ServicoGerar", "ServicoEnviarSincrono", "ServicoSubstituir", "ServicoAbrirSessao", "ServicoFecharSessao"})
        arquivo += QString(chave) + '=' + chave + ".xsd\n";
    arquivo += "[CabecalhoMsg]\nTexto1=<cabecalho versao=\"" + versao + "\"><versaoDados>" + versao +
               "</versaoDados></cabecalho>\n[SoapAction]\n";
    for (const QString& servico : kServicos)
        arquivo += servico + '=' + servico + '\n';
    QString declaracoes;
    if (preparo.declarados && provedor.valor == proEgoverneISS)
        declaracoes += kDeclaraRgm;
    if (preparo.declarados && preparo.comPrefixos)
        declaracoes += kDeclaraPrefixos;
    for (const QString& servico : kServicos) {
        QString envelope = EnvelopeABRASF(servico, servico, "<cab>%CabMsg%</cab>")
                               .replace("xmlns:ws=\"%NameSpace%\"", "xmlns:ws=\"%NameSpace%\"" + declaracoes);
        arquivo += envelope + (preparo.dadosComoTexto ? "DadosStr=1\n" : "");
    }
    return arquivo;
}

QString ArquivoCompleto(const ProvedorNFSe& provedor, bool comPrefixos, Assinatura assinatura)
{
    return ArquivoCompleto(provedor, Preparo{.assinatura = assinatura, .comPrefixos = comPrefixos});
}

/// What a request's refusal says, or nothing when it went through.
QString RecusaDe(const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const dfe::EVEVaDFeErro& e) {
        return e.Mensagem();
    }
    return {};
}

class PedidosDeTodos : public TesteComProvedor {
protected:
    using Operacao = std::pair<const char*, std::function<void()>>;

    /// Sets the component to the provider's file and gives each request that a provider may have, by its name.
    std::vector<Operacao> Preparar(const ProvedorNFSe& provedor, const Preparo& preparo)
    {
        UsarProvedor(provedor.texto, ArquivoCompleto(provedor, preparo));
        conf.Geral.CNPJPrefeitura = "46.523.122/0001-03";
        conf.Geral.Emitente.WebChaveAcesso = "chave-de-acesso-0123456789abcd";
        const auto notas = [this](int quantas) {
            componente.NotasFiscais.Clear();
            for (int i = 0; i < quantas; ++i) {
                TNFSe& nota = componente.NotasFiscais.Add().NFSe;
                nota = test::RpsCompleto();
                nota.IdentificacaoRps.Numero = QString::number(101 + i);
                nota.Numero = QString::number(202600042 + i);
            }
        };
        const int noLote = Perfil(provedor.valor).UmaNFSePorLote ? 1 : 3;
        return {
            {"batch", [=, this] { notas(noLote), componente.Enviar("15", false); }},
            {"synchronous batch", [=, this] { notas(1), componente.EnviarSincrono("15", false); }},
            {"generation", [=, this] { notas(1), componente.Gerar(101, 15, false); }},
            {"batch situation", [this] { componente.ConsultarSituacao("P&7<7", "15"); }},
            {"batch consult", [this] { componente.ConsultarLoteRps("15", "P&7<7"); }},
            {"consult by RPS", [this] { componente.ConsultarNFSeporRps("101", "A", "1"); }},
            {"NFS-e consult", [this] { componente.ConsultarNFSe(kInicio, kFim, "202600042"); }},
            {"cancellation", [=, this] { notas(1), componente.CancelarNFSe("1", "202600042", "Emitida & <errada>"); }},
            {"substitution",
             [=, this] { notas(1), componente.SubstituirNFSe("1", "202600042", "Emitida & <errada>"); }},
        };
    }

    const QDateTime kInicio{QDate(2026, 3, 1), QTime()}, kFim{QDate(2026, 3, 31), QTime()};
};

TEST_F(PedidosDeTodos, EveryProviderSendsEveryRequestThatItHas)
{
    const QString pasta = qEnvironmentVariable("VELVORA_NFSE_PEDIDOS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "VELVORA_NFSE_PEDIDOS names no folder to write the requests in";
    QDir().mkpath(pasta + "/todos");
    sefaz.ResponderSempreCom(
        [](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap("r", "<return>sessao-42</return>")}; });
    for (const ProvedorNFSe& provedor : Provedores()) {
        if (provedor.valor == proNenhum)
            continue;
        for (const bool comPrefixos : {true, false}) {
            const size_t antes = sefaz.Pedidos().size();
            const std::vector<Operacao> operacoes =
                Preparar(provedor, {.assinatura = comPrefixos ? Assinatura::Pedido : Assinatura::Nenhuma,
                                    .comPrefixos = comPrefixos});
            for (const auto& [nome, operacao] : operacoes) {
                try {
                    operacao();
                } catch (const dfe::EVEVaDFeErro&) {
                    // A provider refuses what it lacks; what it sent is what counts.
                }
            }
            QFile arquivo(pasta + "/todos/" + provedor.texto + (comPrefixos ? "-prefixos" : "") + ".txt");
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            const std::vector<PedidoHttp> pedidos = sefaz.Pedidos();
            for (size_t i = antes; i < pedidos.size(); ++i)
                arquivo.write("=== " + pedidos[i].Caminho + '\n' + pedidos[i].Corpo + '\n');
        }
    }
}

/// The element `nome` of `xml`, whole; empty when it has none.
QByteArray ElementoInteiro(const QByteArray& xml, const QByteArray& nome)
{
    const qsizetype inicio = xml.indexOf('<' + nome), fim = xml.indexOf("</" + nome + '>');
    return inicio < 0 || fim < inicio ? QByteArray() : xml.mid(inicio, fim + nome.size() + 3 - inicio);
}

// The form in which a batch carries its RPS is the one that the provider's writer writes, whatever version the
// provider's file gives: CONAM's Reg20Item and NFSeBrasil's InfRps travel whole in both.
TEST_F(PedidosDeTodos, ABatchCarriesEachRpsAsItsProvidersWriterWroteItWhateverTheVersion)
{
    sefaz.ResponderSempreCom(
        [](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap("r", "<return>sessao-42</return>")}; });
    const struct {
        TnfseProvedor provedor;
        QByteArray elemento; ///< the RPS as the writer writes it
    } casos[] = {{proCONAM, "Reg20Item"}, {proNFSeBrasil, "InfRps"}};
    for (const auto& caso : casos) {
        ProvedorNFSe provedor = Provedores()[caso.provedor];
        const bool temSincrono = provedor.perfil.Tem(svSincrono);
        for (const TVersaoNFSe versao : {provedor.versao, provedor.versao == ve100 ? ve200 : ve100}) {
            SCOPED_TRACE(std::string(provedor.texto) + ' ' + ParaCodigo(versao));
            provedor.versao = versao;
            UsarProvedor(provedor.texto, ArquivoCompleto(provedor, false, Assinatura::Nenhuma));
            const auto enviar = [&](const char* caminho, int quantas, const std::function<void()>& envio) {
                SCOPED_TRACE(caminho);
                componente.NotasFiscais.Clear();
                for (int i = 0; i < quantas; ++i) {
                    TNFSe& nota = componente.NotasFiscais.Add().NFSe;
                    nota = test::RpsCompleto();
                    nota.IdentificacaoRps.Numero = QString::number(101 + i);
                }
                const size_t antes = sefaz.Pedidos().size();
                Falha(envio); // the loopback answers no receipt; what was sent is what counts
                ASSERT_GT(sefaz.Pedidos().size(), antes) << "nothing was sent";
                const PedidoHttp pedido = sefaz.Pedidos()[antes];
                EXPECT_EQ(pedido.Caminho, QByteArray(caminho));
                for (const NotaFiscal& nota : componente.NotasFiscais) {
                    const QByteArray rps = ElementoInteiro(nota.XMLOriginal(), caso.elemento);
                    ASSERT_FALSE(rps.isEmpty()) << nota.XMLOriginal().toStdString();
                    EXPECT_TRUE(pedido.Corpo.contains(rps)) << pedido.Corpo.toStdString();
                }
            };
            enviar("/RecepcaoLoteRPS", 3, [&] { componente.Enviar("15", false); });
            if (temSincrono)
                enviar("/RecepcaoSincrono", 1, [&] { componente.EnviarSincrono("15", false); });
        }
    }
}

/// Whether a refusal before sending says what to change: a setting of the provider's file, a service that the
/// provider lacks, or what the call was given.
bool NomeiaOQueMudar(const QString& mensagem)
{
    static const QRegularExpression ajuste(R"(\[[A-Za-z]+\]|Prefixo[234]|\.ini|não foi disponibilizada pelo provedor)");
    return ajuste.match(mensagem).hasMatch();
}

/// Whether a refusal gives no reason of its own: only the signing library's words for an element that it did not
/// find or a text that it could not read, to which the key of [Assinar] is added.
bool SoPalavrasDaBiblioteca(const QString& mensagem)
{
    QStringList linhas = mensagem.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    if (!linhas.isEmpty() && linhas.front().startsWith("Falha ao Assinar"))
        linhas.removeFirst();
    return !linhas.isEmpty() &&
           (linhas.front().startsWith("Não encontrei") || linhas.front().startsWith("XML inválido") ||
            linhas.front().startsWith("Erro ao assinar o XML"));
}

/// The documents that travel as the text of an element of `corpo`, unescaped: the receiver parses each on its own.
QList<QByteArray> DocumentosEmTexto(const QByteArray& corpo)
{
    QList<QByteArray> documentos;
    QXmlStreamReader leitor(corpo);
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::Characters && leitor.text().trimmed().startsWith(u'<'))
            documentos << leitor.text().trimmed().toUtf8();
    return documentos;
}

/// Each element that carries an attribute Id or id, as xmlsec1's --id-attr names it.
void AcrescentarIds(const QByteArray& documento, std::set<std::pair<QString, QString>>& ids)
{
    QXmlStreamReader leitor(documento);
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute& atributo : leitor.attributes())
            if (atributo.name() == u"Id" || atributo.name() == u"id") {
                const QString ns = leitor.namespaceUri().toString();
                ids.insert(
                    {atributo.name().toString(), (ns.isEmpty() ? QString() : ns + ':') + leitor.name().toString()});
            }
    }
}

/// Runs `programa` over every file, many at a time, and gives the files that it refused with what it said of each.
/// xmllint names the file in each of its errors; xmlsec1 says "OK" or "FAIL" for each file in turn, after what went
/// wrong, and a file that it could not read at all ends its run.
std::map<QString, QString> JulgarEmLotes(const QString& programa, const QStringList& argumentos, QStringList arquivos)
{
    std::map<QString, QString> recusados;
    while (!arquivos.isEmpty()) {
        const QStringList lote = arquivos.mid(0, 400);
        const Execucao execucao = Executar(programa, argumentos + lote);
        const QStringList linhas = QString::fromUtf8(execucao.erros).split('\n');
        qsizetype julgados = lote.size();
        if (programa == "xmllint") {
            for (const QString& arquivo : lote)
                for (const QString& linha : linhas)
                    if (linha.startsWith(arquivo + ':') && linha.contains(" error :"))
                        recusados[QFileInfo(arquivo).fileName()] += linha.mid(arquivo.size() + 1) + '\n';
        } else {
            // Each file ends in "OK", in "FAIL", or in a document that could not be loaded, named.
            qsizetype atual = 0;
            QString dito;
            for (const QString& linha : linhas) {
                const bool carregado = !linha.startsWith("Error: failed to load document");
                if (linha == "OK" || linha == "FAIL" || !carregado) {
                    if (linha != "OK" && atual < lote.size())
                        recusados[QFileInfo(lote[atual]).fileName()] = dito + linha;
                    ++atual;
                    dito.clear();
                } else if (!linha.startsWith("SignedInfo") && !linha.startsWith("Manifests") &&
                           !linha.startsWith("Error: failed to verify file")) {
                    dito += linha + '\n';
                }
            }
            if (execucao.codigo != 0 && atual == 0) {
                recusados[QFileInfo(lote[0]).fileName()] = dito;
                atual = 1;
            }
            julgados = std::max<qsizetype>(atual, 1);
        }
        arquivos = arquivos.mid(julgados);
    }
    return recusados;
}

/// The signatures that travel as elements of `documento`, not inside a text that it carries.
int AssinaturasEmMarcacao(const QByteArray& documento)
{
    int quantas = 0;
    QXmlStreamReader leitor(documento);
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == u"Signature" &&
            leitor.namespaceUri() == u"http://www.w3.org/2000/09/xmldsig#")
            ++quantas;
    return quantas;
}

/// The ways of setting up each provider's file that the walk tries, by what they are called in a failure.
const std::vector<std::pair<const char*, Preparo>>& PreparosDoPasseio()
{
    static const std::vector<std::pair<const char*, Preparo>> preparos = {
        {"", {}},
        {", RPS signed", {.assinatura = Assinatura::Rps}},
        // the prefixes are tried with the requests signed whole, which they concern
        {" with prefixes, requests signed", {.assinatura = Assinatura::Pedido, .comPrefixos = true}},
        // each RPS signed on its own, under the prefixes that it is written with
        {" with prefixes, RPS signed", {.assinatura = Assinatura::Rps, .comPrefixos = true}},
        // a request signed whole without an Id goes as a document of its own
        {", requests signed, as text", {.assinatura = Assinatura::Pedido, .dadosComoTexto = true}},
    };
    return preparos;
}

/// One way of setting up the files, over one part of the providers: the walk is cut into parts that each take a
/// short while, and together walk every provider in every way.
struct Trecho {
    size_t preparo = 0;
    int parte = 0;
};
constexpr int kPartesDosProvedores = 5;

class PasseioDeTodos : public PedidosDeTodos, public testing::WithParamInterface<Trecho> {};

TEST_P(PasseioDeTodos, EveryRequestIsXmlWithItsPrefixesAndItsSignaturesVerifyWhereTheyTravel)
{
    const auto& [nomeDoPreparo, preparo] = PreparosDoPasseio().at(GetParam().preparo);
    // VELVORA_NFSE_JULGAR may name the providers to walk, separated by commas; VELVORA_NFSE_PEDIDOS keeps the
    // requests judged and the refusals, so that a change can be followed provider by provider.
    const QString escolhidos = qEnvironmentVariable("VELVORA_NFSE_JULGAR", "1");
    sefaz.ResponderSempreCom(
        [](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap("r", "<return>sessao-42</return>")}; });
    conf.WebServices.Tentativas = 0;
    const QString guardados = qEnvironmentVariable("VELVORA_NFSE_PEDIDOS");
    const QString julgados = (guardados.isEmpty() ? pasta.Caminho() : guardados) +
                             QString("/julgados-%1-%2/").arg(GetParam().preparo).arg(GetParam().parte);
    QDir().mkpath(julgados);
    QString recusas;
    QStringList documentos;
    std::map<QString, std::string> origem; ///< the setup and request of each file
    // Each document that a receiver parses, with the signatures that travel in it as elements: the envelope as sent,
    // and each document that it carries as text. Every one of them must verify there, whatever it refers to: an
    // empty reference is that whole document.
    std::map<QString, int> assinaturas;
    std::set<std::pair<QString, QString>> ids;
    int enviadosAssinados = 0;
    // Keeps a document that a receiver parses and those that it carries as text, which their receiver parses in turn;
    // gives the signatures of them all.
    const std::function<int(const QByteArray&, const std::string&)> guardar = [&](const QByteArray& documento,
                                                                                  const std::string& oQue) {
        const QString arquivo = julgados + QString::number(documentos.size()) + ".xml";
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write " << arquivo.toStdString();
        saida.write(documento);
        documentos << arquivo;
        origem[QFileInfo(arquivo).fileName()] = oQue;
        if (const int quantas = AssinaturasEmMarcacao(documento); quantas > 0) {
            assinaturas[arquivo] = quantas;
            AcrescentarIds(documento, ids);
        }
        int quantas = AssinaturasEmMarcacao(documento);
        for (const QByteArray& interno : DocumentosEmTexto(documento))
            quantas += guardar(interno, oQue + ", the document carried as text");
        return quantas;
    };
    std::vector<ProvedorNFSe> daParte;
    for (const ProvedorNFSe& provedor : Provedores())
        if (provedor.valor != proNenhum &&
            static_cast<int>(provedor.valor) % kPartesDosProvedores == GetParam().parte &&
            (escolhidos == "1" || escolhidos.split(',').contains(QString(provedor.texto))))
            daParte.push_back(provedor);
    if (daParte.empty())
        GTEST_SKIP() << "no provider chosen in VELVORA_NFSE_JULGAR is in this part";
    for (const ProvedorNFSe& provedor : daParte) {
        const std::string setup = provedor.texto + std::string(nomeDoPreparo);
        const std::vector<Operacao> operacoes = Preparar(provedor, preparo);
        for (const auto& [nome, operacao] : operacoes) {
            const size_t antes = sefaz.Pedidos().size();
            const QString erro = RecusaDe(operacao);
            const std::vector<PedidoHttp> enviados = sefaz.Pedidos();
            if (enviados.size() == antes) {
                recusas += QString::fromStdString(setup) + ", " + nome + ": " + erro + '\n';
                if (erro.isEmpty())
                    ADD_FAILURE() << setup << ", " << nome << ": neither sent nor refused";
                else if (!NomeiaOQueMudar(erro))
                    ADD_FAILURE() << setup << ", " << nome
                                  << ": refused without naming what to change: " << erro.toStdString();
                else if (SoPalavrasDaBiblioteca(erro))
                    ADD_FAILURE() << setup << ", " << nome << ": refused without saying why: " << erro.toStdString();
            }
            for (size_t i = antes; i < enviados.size(); ++i) {
                const std::string oQue = setup + ", " + nome + " (" + enviados[i].Caminho.toStdString() + ')';
                const int quantas = guardar(enviados[i].Corpo, oQue);
                // A signature asked for is made or refused, never left out; the session's requests have none.
                const bool sessao = enviados[i].Caminho.contains("Sessao");
                if (preparo.assinatura == Assinatura::Pedido && !sessao && quantas == 0)
                    ADD_FAILURE() << oQue << ": sent without the signature that [Assinar] asks for";
                enviadosAssinados += quantas > 0;
            }
        }
    }
    // On the average each provider sends more than one request, and in each way of signing more than one signed.
    const auto provedores = static_cast<qsizetype>(daParte.size());
    ASSERT_GT(documentos.size(), provedores);
    if (!guardados.isEmpty()) {
        QFile arquivo(julgados + "recusas.txt");
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(recusas.toUtf8());
    }

    for (const auto& [arquivo, erro] : JulgarEmLotes("xmllint", {"--noout", "--nonet"}, documentos))
        ADD_FAILURE() << origem[arquivo] << " is no XML that its receiver reads:\n" << erro.toStdString();

    QStringList argumentos{"--verify", "--trusted-pem", AutoridadeDeTeste::Padrao().ArquivoCA()};
    for (const auto& [atributo, elemento] : ids)
        argumentos << "--id-attr:" + atributo << elemento;
    int verificadas = 0;
    for (int i = 1;; ++i) {
        QStringList comEssa;
        for (const auto& [arquivo, quantas] : assinaturas)
            if (quantas >= i)
                comEssa << arquivo;
        if (comEssa.isEmpty())
            break;
        verificadas += static_cast<int>(comEssa.size());
        const QStringList xpath{"--node-xpath", QString("(//*[local-name()='Signature'])[%1]").arg(i)};
        for (const auto& [arquivo, erro] : JulgarEmLotes("xmlsec1", argumentos + xpath, comEssa))
            ADD_FAILURE() << "signature " << i << " of " << origem[QFileInfo(arquivo).fileName()]
                          << " does not verify where it travels:\n"
                          << erro.toStdString();
    }
    if (preparo.assinatura != Assinatura::Nenhuma) {
        EXPECT_GT(verificadas, provedores);
        EXPECT_GT(enviadosAssinados, provedores);
    }
}

std::vector<Trecho> Trechos()
{
    std::vector<Trecho> trechos;
    for (size_t preparo = 0; preparo < PreparosDoPasseio().size(); ++preparo)
        for (int parte = 0; parte < kPartesDosProvedores; ++parte)
            trechos.push_back({preparo, parte});
    return trechos;
}

INSTANTIATE_TEST_SUITE_P(Trechos, PasseioDeTodos, testing::ValuesIn(Trechos()),
                         [](const testing::TestParamInfo<Trecho>& trecho) {
                             return "Preparo" + std::to_string(trecho.param.preparo) + "Parte" +
                                    std::to_string(trecho.param.parte);
                         });

// The providers whose requests write under Prefixo3 and Prefixo4, and EgoverneISS under prefixes of its own, need
// their envelopes to declare them: where they do not, a request that uses one is refused before anything is sent,
// naming the setting that brought it in or the envelope that must declare it, and any other goes out as XML.
TEST_F(PedidosDeTodos, APrefixThatTheEnvelopeLeavesUndeclaredIsRefusedNamingTheSetting)
{
    sefaz.ResponderSempreCom(
        [](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap("r", "<return>sessao-42</return>")}; });
    conf.WebServices.Tentativas = 0;
    static const QRegularExpression ajuste(R"(Prefixo[34], em \[Geral\]|O envelope \[[A-Za-z]+\] do arquivo \S+ deve )"
                                           R"(declarar xmlns:rgm)");
    QStringList enviados;
    for (const TnfseProvedor valor : {proNFSeBrasil, proCONAM, proEL, proEquiplano, proInfisc, proInfiscv11, proFISSLEX,
                                      proGoverna, proEgoverneISS}) {
        const ProvedorNFSe& provedor = Provedores()[valor];
        SCOPED_TRACE(provedor.texto);
        int recusados = 0;
        for (const auto& [nome, operacao] :
             Preparar(provedor, {.comPrefixos = valor != proEgoverneISS, .declarados = false})) {
            const size_t antes = sefaz.Pedidos().size();
            const QString erro = RecusaDe(operacao);
            if (sefaz.Pedidos().size() > antes) {
                const QString arquivo = pasta.Caminho(QString("prefixos-%1.xml").arg(enviados.size()));
                QFile saida(arquivo);
                ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
                saida.write(sefaz.Pedidos()[antes].Corpo);
                enviados << arquivo;
            } else if (ajuste.match(erro).hasMatch()) {
                ++recusados;
            } else if (!erro.contains("não foi disponibilizada pelo provedor")) {
                ADD_FAILURE() << nome << ": refused without naming the prefix's setting: " << erro.toStdString();
            }
        }
        EXPECT_GT(recusados, 0) << "no request used an undeclared prefix";
    }
    for (const auto& [arquivo, erro] : JulgarEmLotes("xmllint", {"--noout", "--nonet"}, enviados))
        ADD_FAILURE() << arquivo.toStdString() << " went out as no XML:\n" << erro.toStdString();

    // Carried as text, a request is a document of its own, which takes nothing that the envelope declares.
    for (const auto& [nome, operacao] : Preparar(Provedores()[proEgoverneISS], {.dadosComoTexto = true}))
        if (std::string_view(nome) == "cancellation") {
            const size_t antes = sefaz.Pedidos().size();
            EXPECT_THAT(Falha(operacao), testing::HasSubstr("o pedido vai como texto (DadosStr=1 em [Cancelar])"));
            EXPECT_EQ(sefaz.Pedidos().size(), antes);
        }
}

// A refusal before sending stops its request whether or not the log handler takes it: with a log that takes every
// error, nothing throws, and still each request refused sends nothing, and what does go out is XML, signed as
// [Assinar] asks.
TEST_F(PedidosDeTodos, ARefusalThatTheLogTakesSendsNothing)
{
    sefaz.ResponderSempreCom(
        [](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap("r", "<return>sessao-42</return>")}; });
    conf.WebServices.Tentativas = 0;
    QStringList recusas;
    componente.OnGerarLog = [&](const QString& texto) {
        const bool erro = texto.startsWith("ERRO: ");
        if (erro)
            recusas << texto;
        return erro;
    };
    // Undeclared prefixes, whole requests that cannot be signed, RPS that a layout signs not.
    std::vector<std::pair<TnfseProvedor, Preparo>> casos;
    for (const TnfseProvedor valor :
         {proNFSeBrasil, proCONAM, proEL, proEquiplano, proInfisc, proFISSLEX, proGoverna, proEgoverneISS})
        casos.push_back({valor, {.comPrefixos = valor != proEgoverneISS, .declarados = false}});
    for (const TnfseProvedor valor : {proCONAM, proNFSeBrasil, proFISSLEX, proInfisc})
        casos.push_back({valor, {.assinatura = Assinatura::Pedido}});
    for (const TnfseProvedor valor : {proIssDSF, proSP, proEL})
        casos.push_back({valor, {.assinatura = Assinatura::Rps}});

    QStringList enviados;
    for (const auto& [valor, preparo] : casos) {
        const ProvedorNFSe& provedor = Provedores()[valor];
        int recusados = 0;
        for (const auto& [nome, operacao] : Preparar(provedor, preparo)) {
            SCOPED_TRACE(provedor.texto + std::string(", ") + nome);
            const size_t antes = sefaz.Pedidos().size();
            const qsizetype registradas = recusas.size();
            EXPECT_NO_THROW(operacao());
            const std::vector<PedidoHttp> pedidos = sefaz.Pedidos();
            // An operation of one request that the log saw refused never reached the server; EL's batch goes
            // inside a session, and a cancellation that went is followed by its consult.
            const bool umPedido =
                !(valor == proEL && std::string_view(nome) == "batch") && std::string_view(nome) != "cancellation";
            const bool recusado =
                recusas.size() > registradas &&
                std::any_of(recusas.begin() + registradas, recusas.end(), [](const QString& texto) {
                    return texto.contains("não é um XML que o provedor leia") || texto.contains("[Assinar]");
                });
            if (recusado && umPedido) {
                ++recusados;
                EXPECT_EQ(pedidos.size(), antes) << recusas.last().toStdString();
            }
            for (size_t i = antes; i < pedidos.size(); ++i) {
                const QString arquivo = pasta.Caminho(QString("registrado-%1.xml").arg(enviados.size()));
                QFile saida(arquivo);
                ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
                saida.write(pedidos[i].Corpo);
                enviados << arquivo;
                if (preparo.assinatura == Assinatura::Pedido && !pedidos[i].Caminho.contains("Sessao")) {
                    EXPECT_GT(AssinaturasEmMarcacao(pedidos[i].Corpo), 0)
                        << pedidos[i].Caminho.toStdString() << " went without the signature that [Assinar] asks for";
                }
            }
        }
        EXPECT_GT(recusados, 0) << provedor.texto << ": no request of one call was refused";
    }
    for (const auto& [arquivo, erro] : JulgarEmLotes("xmllint", {"--noout", "--nonet"}, enviados))
        ADD_FAILURE() << arquivo.toStdString() << " went out as no XML:\n" << erro.toStdString();
}

/// The provider's own file with its [Assinar] section replaced by one that signs as `assinatura` says.
QString AssinandoAssim(QString arquivo, Assinatura assinatura)
{
    static const QRegularExpression secao(R"(\[Assinar\]\r?\n(?:[^\[\r\n][^\n]*\n|\r?\n)*)");
    if (arquivo.contains("[Assinar]"))
        return arquivo.replace(secao, SecaoAssinar(assinatura));
    return arquivo + '\n' + SecaoAssinar(assinatura);
}

/// The setups whose requests their provider's published layout rules out, by the start of what they are called in
/// the walk below, with the key of [Assinar] that the refusal before sending must name: a signature that the layout
/// requires and the setup leaves off, one that the setup asks for where the layout has no place for it, and the
/// signing of RPS in a layout that signs none.
const std::vector<std::pair<std::string, const char*>>& RecusasAntesDoEnvio()
{
    static const std::vector<std::pair<std::string, const char*>> recusas = [] {
        std::vector<std::pair<std::string, const char*>> lista;
        const auto recusar = [&](const std::string& setup,
                                 std::initializer_list<std::pair<const char*, const char*>> pedidos) {
            for (const auto& [pedido, chave] : pedidos)
                lista.emplace_back(setup + ", " + pedido, chave);
        };
        // The first version's batch and cancellation of Betha, and the second's of Fiorilli, its synchronous batch
        // too (whose RPS each carry a signature of their own as well), must be signed; GINFES's cancellation too.
        for (const char* setup : {"Betha v1, unsigned", "Betha v1, RPS signed"})
            recusar(setup, {{"batch", "Lote"}, {"cancellation", "Cancelar"}});
        for (const char* provedor : {"Fiorilli 2.01", "Fiorilli, the example file"}) {
            for (const char* forma : {", unsigned", ", RPS signed"})
                recusar(provedor + std::string(forma), {{"batch", "Lote"},
                                                        {"synchronous batch", "Lote"},
                                                        {"cancellation", "Cancelar"},
                                                        {"substitution", "Substituir"}});
            recusar(provedor + std::string(", requests signed"), {{"batch", "RPS"}, {"synchronous batch", "RPS"}});
        }
        // The second version's generation carries its RPS alone, which Fiorilli's layout signs.
        for (const char* provedor : {"Fiorilli 2.01", "Fiorilli, the example file"})
            recusar(std::string(provedor) + ", unsigned", {{"generation", "RpsGerar"}});
        for (const char* provedor : {"Fiorilli 2.01", "Fiorilli, the example file", "Betha 2.02"})
            recusar(std::string(provedor) + ", requests signed", {{"generation", "LoteGerar"}});
        for (const char* setup : {"GINFES v03, unsigned", "GINFES v03, RPS signed",
                                  "GINFES, the example file, unsigned", "GINFES, the example file, RPS signed"})
            recusar(setup, {{"cancellation", "Cancelar"}});
        // Their consults have no place for a signature.
        for (const char* provedor :
             {"Betha v1", "ISS Curitiba", "ISSNET", "SimplISS", "WebISS", "WebISS, the example file"})
            recusar(std::string(provedor) + ", requests signed", {{"situation of the batch", "ConsSit"}});
        for (const char* provedor : {"Betha v1", "Betha 2.02", "Fiorilli 2.01", "Fiorilli, the example file",
                                     "ISS Curitiba", "ISSNET", "SimplISS", "WebISS", "WebISS, the example file"})
            recusar(std::string(provedor) + ", requests signed", {{"consult of the batch", "ConsLote"},
                                                                  {"consult by RPS", "ConsNFSeRps"},
                                                                  {"consult of NFS-e", "ConsNFSe"}});
        recusar("ISSDSF, requests signed", {{"ReqConsultaLote", "ConsLote"}});
        // EL's batch has no place for a signature.
        recusar("EL, requests signed", {{"LoteRps", "Lote"}});
        // SP signs every request.
        for (const char* setup : {"SP, unsigned", "SP, RPS signed"})
            recusar(setup, {{"PedidoConsultaLote", "ConsLote"},
                            {"PedidoConsultaNFe by RPS", "ConsNFSeRps"},
                            {"PedidoConsultaNFe of a period", "ConsNFSe"},
                            {"PedidoCancelamentoNFe", "Cancelar"}});
        recusar("SP, unsigned", {{"PedidoEnvioRPS", "LoteGerar"}, {"PedidoEnvioLoteRPS", "Lote"}});
        recusar("SP, the batch's information",
                {{"unsigned, PedidoInformacoesLote", "ConsSit"}, {"RPS signed, PedidoInformacoesLote", "ConsSit"}});
        // The families whose RPS have no XML signature.
        for (const auto& [familia, lote] : {std::pair{"EL", "LoteRps"},
                                            {"ISSDSF", "ReqEnvioLoteRPS"},
                                            {"ISSDSF, RPS that replace others", "ReqEnvioLoteRPS"},
                                            {"Infisc v1", "envioLote"}})
            recusar(std::string(familia) + ", RPS signed", {{lote, "RPS"}});
        recusar("SP, RPS signed", {{"PedidoEnvioRPS", "RpsGerar"}, {"PedidoEnvioLoteRPS", "RPS"}});
        return lista;
    }();
    return recusas;
}

class PedidosPublicados : public test::JuizDePublicados {};

// The walk, for the providers whose schemas are published: each of their requests, with their real settings and in
// each way of signing, is valid by the provider's schema (xmllint judges all the documents of a schema at once), or
// is refused before anything is sent, naming the key of [Assinar] that the provider's layout rules out.
TEST_F(PedidosPublicados, EveryRequestOfAProviderWithAPublishedSchemaIsValidByItInEachWayOfSigning)
{
    if (Esquema("ABRASF/nfse.xsd").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QString julgados = pasta.Caminho() + "/publicados/";
    QDir().mkpath(julgados);
    std::map<QString, QStringList> porEsquema;
    std::map<QString, std::string> origem;
    std::set<std::string> recusados;
    // A request that was not sent must be a setup of the list, refused before sending with its key.
    const auto naoEnviado = [&](const std::string& caso, const QString& recusa, const std::string& falha) {
        for (const auto& [inicio, chave] : RecusasAntesDoEnvio()) {
            if (!caso.starts_with(inicio))
                continue;
            recusados.insert(inicio);
            const QRegularExpression nomeada(QString(R"(\b%1=[01]\b.*\[Assinar\]|\[Assinar\].*\b%1=[01]\b)").arg(chave),
                                             QRegularExpression::DotMatchesEverythingOption);
            EXPECT_TRUE(!recusa.isEmpty() && nomeada.match(recusa).hasMatch())
                << caso << ": refused without naming " << chave << " of [Assinar]: " << falha;
            return;
        }
        ADD_FAILURE() << caso << ": " << falha;
    };
    const std::pair<Assinatura, const char*> formas[] = {
        {Assinatura::Nenhuma, "unsigned"}, {Assinatura::Rps, "RPS signed"}, {Assinatura::Pedido, "requests signed"}};
    for (const test::ProvedorPublicado& publicado : test::ProvedoresPublicados())
        for (const auto& [assinatura, forma] : formas) {
            test::ProvedorPublicado provedor = publicado;
            provedor.arquivo = AssinandoAssim(publicado.arquivo, assinatura);
            UsarProvedor(provedor.provedor, provedor.arquivo);
            conf.Geral.ConfigSchemas.Validar = false;
            for (const test::EsquemaDoPedido& esperado : provedor.pedidos)
                for (const int rps : esperado.pedido == test::Pedido::Lote ? std::vector{1, 3} : std::vector{1}) {
                    const std::string caso =
                        std::string(provedor.nome) + ", " + forma + ", " + NomeDoPedido(esperado.pedido, rps);
                    const test::PedidoEnviado enviado = Enviar(provedor, esperado, rps);
                    if (!enviado.falha.empty()) {
                        naoEnviado(caso, enviado.recusa, enviado.falha);
                        continue;
                    }
                    const QString arquivo = julgados + QString::number(origem.size()) + ".xml";
                    QFile saida(arquivo);
                    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
                    saida.write(enviado.documento);
                    origem[QFileInfo(arquivo).fileName()] = caso;
                    porEsquema[Esquema(esperado.esquema)] << arquivo;
                }
        }
    // The families with layouts of their own: each RPS alone and the batch of three, where the family takes it. The
    // component signs the RPS as the setup says.
    for (const test::Configuracao& familia : test::ConfiguracoesPublicadas())
        for (const auto& [assinatura, forma] : formas) {
            std::vector<TNFSe> todas = test::NotasDeTeste();
            if (familia.ajustar)
                std::ranges::for_each(todas, familia.ajustar);
            UsarProvedor(familia.provedor, AssinandoAssim(familia.arquivo, assinatura));
            conf.Geral.Emitente.InscMun = "12345678";
            conf.Geral.ConfigSchemas.Validar = false;
            for (const test::PedidoDaFamilia& pedido : familia.pedidos) {
                if (QByteArray(pedido.esquema).isEmpty())
                    continue;
                const bool comNotas =
                    pedido.operacao == test::Operacao::Enviar || pedido.operacao == test::Operacao::Gerar;
                std::vector<std::vector<TNFSe>> listas{{todas[0]}};
                if (comNotas && pedido.operacao == test::Operacao::Enviar && !familia.umaNotaPorLote)
                    listas.push_back(todas);
                for (const std::vector<TNFSe>& lista : listas) {
                    const std::string caso = std::string(familia.nome) + ", " + forma + ", " + pedido.raiz +
                                             (pedido.operacao == test::Operacao::PorRps       ? " by RPS"
                                              : pedido.operacao == test::Operacao::PorPeriodo ? " of a period"
                                                                                              : "") +
                                             (comNotas ? " of " + std::to_string(lista.size()) + " RPS" : "");
                    SCOPED_TRACE(caso);
                    componente.NotasFiscais.Clear();
                    for (const TNFSe& nota : lista)
                        componente.NotasFiscais.Add().NFSe = nota;
                    const test::PedidoEnviado enviado = Enviar(pedido);
                    if (!enviado.falha.empty()) {
                        naoEnviado(caso, enviado.recusa, enviado.falha);
                        continue;
                    }
                    const QString arquivo = julgados + QString::number(origem.size()) + ".xml";
                    QFile saida(arquivo);
                    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
                    saida.write(enviado.documento);
                    origem[QFileInfo(arquivo).fileName()] = caso;
                    porEsquema[Esquema(pedido.esquema)] << arquivo;
                }
            }
        }
    ASSERT_GT(origem.size(), 150u);
    for (const auto& [esquema, arquivos] : porEsquema)
        for (const auto& [arquivo, erro] :
             JulgarEmLotes("xmllint", {"--noout", "--nonet", "--schema", esquema}, arquivos))
            ADD_FAILURE() << origem[arquivo] << " is not valid by " << esquema.toStdString() << ":\n"
                          << erro.toStdString();
    for (const auto& [inicio, chave] : RecusasAntesDoEnvio())
        EXPECT_TRUE(recusados.contains(inicio)) << inicio << " was sent: its layout rules out that way of signing";
}

} // namespace
} // namespace velvora::nfse
