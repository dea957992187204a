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

#include <map>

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
    const auto schema = [&](const char* nome) {
        return std::make_shared<JuizDeSchema>(pastaDosSchemas + '/' + nome + "_v3.00.xsd");
    };
    std::map<QByteArray, std::shared_ptr<JuizDeSchema>> juizes;
    const auto juiz = [&](const char* nome) -> const JuizDeSchema& {
        auto& j = juizes[nome];
        if (!j)
            j = schema(nome);
        return *j;
    };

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
    Contagem contagem;
    for (const Documento& documento : documentos) {
        SCOPED_TRACE(documento.nome);
        const JuizDeSchema& doDocumento = juiz(documento.schema);
        const JuizDeSchema& doModal = juiz(documento.schemaModal);
        const auto aceita = [&](const QByteArray& xml) {
            return doDocumento.Aceita(xml) && doModal.Aceita(test::ElementoDoModal(xml, documento.modal));
        };
        // What the writer makes of the reading is the document itself.
        EXPECT_EQ(Ler(documento.xml).lido, documento.xml);
        contagem += JulgarCorpus(
            documento.xml, aceita, [&](const QByteArray& xml) { return Ler(xml); }, kExcecoes);
    }
    std::cout << contagem << ", in " << tempo.elapsed() << " ms\n";
}

} // namespace
} // namespace velvora::cte
