// Every value of a signed CT-e and CT-e OS of layout 3.00, each changed by every class of change
// (tests/support/mutacoes), judged first by the published schemas through libxml2's validator, which shares nothing
// with our reader, and then by our reader alone: both must give one verdict, a refusal naming the element, a value
// taken read as it was written.
#include "dfe/cte/componente.h"
#include "dfe/cte/escritor.h"
#include "dfe/cte/leitor.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/corpus.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/mutacoes/mutacoes.h"
#include "support/net/certificados_de_teste.h"

#include <QElapsedTimer>
#include <QFile>

#include <map>
#include <set>

namespace velvora::cte {
namespace {

using namespace test;

struct Documento {
    const char* nome;
    QByteArray xml;
    const char* schema;      ///< of the document
    const char* modal;       ///< its mode's element
    const char* schemaModal; ///< and that element's schema
};

/// The refusals that the reader adds to the schemas' besides those of every way in of a CT-e.
const std::vector<Excecao> kExcecoes = ComAsRegrasDoCTe({
    {"irin", "blanks alone", "a text that its group requires holds more than blanks"},
});

class CorpusDeMutacoes : public testing::Test {
protected:
    CorpusDeMutacoes()
    {
        InstalarCertificado(componente);
        conf.WebServices.TimeZoneConf = {tzManual, "-03:00"};
        conf.Geral.RetirarAcentos = false;
        conf.Arquivos.Salvar = false;
    }

    QByteArray Assinado(const TCTe& cte)
    {
        Conhecimento& documento = componente.Conhecimentos.Add();
        documento.CTe = cte;
        documento.Assinar();
        return documento.XMLAssinado();
    }

    /// What our writer makes again of what the reader took, or the reader's refusal.
    Leitura Ler(const QByteArray& xml)
    {
        TCTe lido;
        TCTeR leitor(lido);
        leitor.Leitor.DefinirArquivo(xml);
        try {
            leitor.LerXml();
        } catch (const dfe::EVEVaDFeErro& erro) {
            return {.recusado = true, .mensagem = erro.Mensagem()};
        }
        TCTeW escritor(lido);
        escritor.Gerador.Opcoes = componente.Comuns.OpcoesDoGerador();
        escritor.GerarXml();
        return {.lido = kDeclaracaoUtf8 + escritor.Gerador.ArquivoFormatoXML};
    }

    /// Each document judged by its schema and its mode's, where it has a mode, and read by the reader.
    /// Where `julgada` is given, only the leaves that it names are changed.
    Contagem JulgarOsDocumentos(const std::vector<Documento>& documentos, bool comoEscritos,
                                std::span<const Excecao> excecoes = kExcecoes,
                                const std::function<bool(const Folha&)>& julgada = {})
    {
        const QString pastaDosSchemas = DadoCompartilhado("schemas/cte");
        std::map<QByteArray, std::unique_ptr<JuizDeSchema>> juizes;
        const auto juiz = [&](const char* nome) -> const JuizDeSchema& {
            auto& j = juizes[nome];
            if (!j)
                j = std::make_unique<JuizDeSchema>(pastaDosSchemas + '/' + nome + "_v3.00.xsd");
            return *j;
        };
        Contagem contagem;
        for (const Documento& documento : documentos) {
            SCOPED_TRACE(documento.nome);
            const JuizDeSchema& doDocumento = juiz(documento.schema);
            const JuizDeSchema* doModal = documento.modal ? &juiz(documento.schemaModal) : nullptr;
            const auto aceita = [&](const QByteArray& xml) {
                return doDocumento.Aceita(xml) &&
                       (!doModal || doModal->Aceita(test::ElementoDoModal(xml, documento.modal)));
            };
            EXPECT_TRUE(aceita(documento.xml)) << doDocumento.Queixa().toStdString();
            // What the writer makes of the reading is the document itself, where our writer wrote it.
            if (comoEscritos) {
                EXPECT_EQ(Ler(documento.xml).lido, documento.xml);
            }
            contagem += JulgarCorpus(
                documento.xml, aceita, [&](const QByteArray& xml) { return Ler(xml); }, excecoes, {"Signature"},
                julgada);
        }
        return contagem;
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaCTe componente{{pasta.Caminho(), relogio}};
    TConfiguracoesCTe& conf = componente.Configuracoes;
};

TEST_F(CorpusDeMutacoes, EveryValueChangedByEveryClassIsJudgedAsThePublishedSchemasJudgeIt)
{
    const QString pastaDosSchemas = DadoCompartilhado("schemas/cte");
    if (pastaDosSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    // The protocol with its identity, an xs:ID of its own.
    const auto processado = [&](TCTe cte) {
        return CTeProcessado(cte, certificado).replace("<infProt>", "<infProt Id=\"ID135240000012345\">");
    };
    const std::vector<Documento> documentos{
        {"a road CT-e", Assinado(CTeDeExemplo(mdRodoviario)), "cte", "rodo", "cteModalRodoviario"},
        {"an air CT-e", Assinado(CTeDeExemplo(mdAereo)), "cte", "aereo", "cteModalAereo"},
        {"a water CT-e", Assinado(CTeDeExemplo(mdAquaviario)), "cte", "aquav", "cteModalAquaviario"},
        {"a rail CT-e", Assinado(CTeDeExemplo(mdFerroviario)), "cte", "ferrov", "cteModalFerroviario"},
        {"a pipeline CT-e", Assinado(CTeDeExemplo(mdDutoviario)), "cte", "duto", "cteModalDutoviario"},
        {"a multimodal CT-e", Assinado(CTeDeExemplo(mdMultimodal)), "cte", "multimodal", "cteMultiModal"},
        {"a CT-e OS", Assinado(CTeOSDeExemplo()), "cteOS", "rodoOS", "cteModalRodoviarioOS"},
        {"a processed CT-e", processado(CTeDeExemplo()), "procCTe", "rodo", "cteModalRodoviario"},
    };
    QElapsedTimer tempo;
    tempo.start();
    const Contagem contagem = JulgarOsDocumentos(documentos, true);
    std::cout << contagem << ", in " << tempo.elapsed() << " ms\n";
}

// The groups that few CT-e carry, each in a document written here from the layout and not by our writer: a
// complement and an annulment (of no mode), a globalised CT-e, a service tied to a multimodal one, new vehicles with
// the charge, documents of earlier transport, a substitute with its taker's ICMS, the ICMS of the state where the
// service ends, authorised readers and the system's maker with its CSRT and the request of an invoice, a CT-e OS
// complement, dangerous goods by air, a pipeline's other documents, the multimodal insurance, a railway's other
// carriers, and a CT-e OS's states crossed and charter.
TEST_F(CorpusDeMutacoes, EveryValueOfTheGroupsThatFewCTeCarryIsJudgedAsThePublishedSchemasJudgeIt)
{
    if (DadoCompartilhado("schemas/cte").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const auto amostra = [](const char* nome) {
        QFile arquivo(DoProjeto(QString("tests/dfe/cte/amostras/%1.xml").arg(nome)));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome;
        return arquivo.readAll();
    };
    const std::vector<Documento> documentos{
        {"a complement", amostra("complemento"), "cte", nullptr, nullptr},
        {"an annulment", amostra("anulacao"), "cte", nullptr, nullptr},
        {"a globalised CT-e", amostra("globalizado"), "cte", "rodo", "cteModalRodoviario"},
        {"a service tied to a multimodal one", amostra("servico-vinculado-a-multimodal"), "cte", "rodo",
         "cteModalRodoviario"},
        {"new vehicles and the charge", amostra("veiculos-e-cobranca"), "cte", "rodo", "cteModalRodoviario"},
        {"documents of earlier transport", amostra("documentos-anteriores"), "cte", "rodo", "cteModalRodoviario"},
        {"a substitute", amostra("substituto"), "cte", "rodo", "cteModalRodoviario"},
        {"the ICMS of the state where it ends", amostra("icms-difal"), "cte", "rodo", "cteModalRodoviario"},
        {"authorised readers and the CSRT", amostra("responsavel-com-csrt"), "cte", "rodo", "cteModalRodoviario"},
        {"a CT-e OS complement", amostra("os-complemento"), "cteOS", nullptr, nullptr},
        {"dangerous goods by air", amostra("aereo"), "cte", "aereo", "cteModalAereo"},
        {"a pipeline's other documents", amostra("dutoviario"), "cte", "duto", "cteModalDutoviario"},
        {"the multimodal insurance", amostra("multimodal"), "cte", "multimodal", "cteMultiModal"},
        {"a railway's other carriers", amostra("ferroviario-trafego-2-mutuo"), "cte", "ferrov", "cteModalFerroviario"},
        {"a CT-e OS's states crossed and charter", amostra("os-rodoviario"), "cteOS", "rodoOS", "cteModalRodoviarioOS"},
    };
    // Each value once: not those of the examples that the corpus above judges, nor one that a document before
    // this one held at the same place.
    std::set<QByteArray> julgados;
    for (const QByteArray& exemplo : {Assinado(CTeDeExemplo(mdRodoviario)), Assinado(CTeOSDeExemplo())})
        for (const Folha& folha : Folhas(exemplo))
            julgados.insert(folha.caminho);
    QElapsedTimer tempo;
    tempo.start();
    const Contagem contagem = JulgarOsDocumentos(
        documentos, false, kExcecoes, [&](const Folha& folha) { return julgados.insert(folha.caminho).second; });
    std::cout << contagem << ", in " << tempo.elapsed() << " ms\n";
}

} // namespace
} // namespace velvora::cte

namespace velvora::cte {
namespace {

// A value of a pattern's type is judged with the blanks at its ends, which the pattern of an e-mail takes.
TEST_F(CorpusDeMutacoes, AnEmailWithABlankAtItsEndIsTakenAsItsPatternTakesIt)
{
    QFile arquivo(DoProjeto("tests/dfe/cte/amostras/rodoviario.xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray xml = arquivo.readAll();
    ASSERT_TRUE(xml.contains("<email>fiscal@acme.com.br</email>"));
    for (const char* email : {"<email> fiscal@acme.com.br</email>", "<email>fiscal@acme.com.br </email>"}) {
        const Leitura lida = Ler(QByteArray(xml).replace("<email>fiscal@acme.com.br</email>", email));
        EXPECT_FALSE(lida.recusado) << lida.mensagem.toStdString();
    }
}

} // namespace
} // namespace velvora::cte
