// Every value of a signed CT-e and CT-e OS of layout 3.00, each changed by every class of change
// (tests/support/mutacoes), judged first by the published schemas through libxml2's validator, which shares nothing
// with our reader, and then by our reader alone: both must give one verdict, a refusal naming the element, a value
// taken read as it was written.
#include "dfe/cte/componente.h"
#include "dfe/cte/escritor.h"
#include "dfe/cte/leitor.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/mutacoes/mutacoes.h"

#include <QElapsedTimer>

#include <map>

namespace velvora::cte {
namespace {

using namespace test;

/// The modal's element on its own, in the namespace that it inherits inside the document: the document's schema
/// lets any element stand there, and the mode's own schema judges it.
QByteArray ElementoDoModal(const QByteArray& xml, const QByteArray& tag)
{
    const QByteArray interior = RetornarConteudoEntre(xml, '<' + tag + '>', "</" + tag + '>');
    return '<' + tag + " xmlns=\"" + kNameSpaceCTe + "\">" + interior + "</" + tag + '>';
}

struct Documento {
    const char* nome;
    QByteArray xml;
    const char* schema;      ///< of the document
    const char* modal;       ///< its mode's element
    const char* schemaModal; ///< and that element's schema
};

/// The refusals that the reader adds to the schemas', each by a rule that no type of theirs states: the leaf's name,
/// the class of change, and why.
struct Excecao {
    const char* nome;
    const char* classe; ///< null for every class
    const char* porque;
};
constexpr Excecao kExcecoes[] = {
    {"CNPJ", "another first digit", "a CNPJ carries its check digits"},
    {"CPF", "another first digit", "a CPF carries its check digits"},
    {"cMun", "another first digit", "a municipality of the IBGE table and of its group's state"},
    {"cMunIni", "another first digit", "the same"},
    {"cMunFim", "another first digit", "the same"},
    {"cMunEnv", "another first digit", "the same"},
    {"modal", "another code", "the mode's code names the mode's element that the document holds"},
    {"infCte", "a blank before", "xs:ID collapses the blanks around the Id, but the key is the document's identity"},
    {"infCte", "a blank after", "the same"},
};

const Excecao* ExcecaoPara(const QByteArray& nome, const char* classe)
{
    for (const Excecao& excecao : kExcecoes) {
        if (nome == excecao.nome && (!excecao.classe || std::strcmp(classe, excecao.classe) == 0))
            return &excecao;
    }
    return nullptr;
}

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
    struct Leitura {
        bool recusado = false;
        QString mensagem;
        QByteArray reescrito;
    };
    Leitura Ler(const QByteArray& xml)
    {
        TCTe lido;
        TCTeR leitor(lido);
        leitor.Leitor.DefinirArquivo(xml);
        try {
            leitor.LerXml();
        } catch (const dfe::EVEVaDFeErro& erro) {
            return {true, erro.Mensagem(), {}};
        }
        TCTeW escritor(lido);
        escritor.Gerador.Opcoes = componente.Comuns.OpcoesDoGerador();
        escritor.GerarXml();
        return {false, {}, kDeclaracaoUtf8 + escritor.Gerador.ArquivoFormatoXML};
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

    const std::vector<Documento> documentos{
        {"a road CT-e", Assinado(CTeDeExemplo(mdRodoviario)), "cte", "rodo", "cteModalRodoviario"},
        {"a CT-e OS", Assinado(CTeOSDeExemplo()), "cteOS", "rodoOS", "cteModalRodoviarioOS"},
    };
    QElapsedTimer tempo;
    tempo.start();
    size_t folhas = 0, mutacoes = 0, discordancias = 0, excecoes = 0;
    for (const Documento& documento : documentos) {
        SCOPED_TRACE(documento.nome);
        const JuizDeSchema& doDocumento = juiz(documento.schema);
        const JuizDeSchema& doModal = juiz(documento.schemaModal);
        const auto aceita = [&](const QByteArray& xml) {
            return doDocumento.Aceita(xml) && doModal.Aceita(ElementoDoModal(xml, documento.modal));
        };
        ASSERT_TRUE(aceita(documento.xml));
        const Leitura original = Ler(documento.xml);
        ASSERT_FALSE(original.recusado) << original.mensagem.toStdString();
        ASSERT_EQ(original.reescrito, documento.xml);
        for (const Folha& folha : Folhas(documento.xml)) {
            ++folhas;
            std::vector<Mutacao> todas = Mutacoes(folha.Valor(documento.xml), folha.atributo);
            for (Mutacao& m : MutacoesDeComprimento(documento.xml, folha, aceita))
                todas.push_back(std::move(m));
            for (const Mutacao& mutacao : todas) {
                ++mutacoes;
                const QByteArray mudado = ComValor(documento.xml, folha, mutacao.valor);
                const bool valido = aceita(mudado);
                const Leitura leitura = Ler(mudado);
                const std::string onde = folha.caminho.toStdString() + " = \"" + mutacao.valor.left(60).toStdString() +
                                         "\" (" + mutacao.classe + ")";
                if (valido && leitura.recusado && ExcecaoPara(folha.nome, mutacao.classe)) {
                    ++excecoes;
                } else if (valido == leitura.recusado) {
                    ++discordancias;
                    ADD_FAILURE() << onde << ": schema " << (valido ? "takes" : "refuses") << ", reader "
                                  << (leitura.recusado ? "refuses: " + leitura.mensagem.toStdString() : "takes");
                } else if (leitura.recusado) {
                    if (!leitura.mensagem.contains('<' + QString(folha.nome) + '>') ||
                        !leitura.mensagem.contains("linha"))
                        ADD_FAILURE() << onde << ": refused elsewhere: " << leitura.mensagem.toStdString();
                } else if (mutacao.mesmoValor && leitura.reescrito != documento.xml) {
                    ADD_FAILURE() << onde << ": read another value";
                }
            }
        }
    }
    std::cout << documentos.size() << " documents, " << folhas << " leaves, " << mutacoes << " changes, " << excecoes
              << " refused by the rules beyond the schemas, " << discordancias << " disagreements, in "
              << tempo.elapsed() << " ms\n";
}

} // namespace
} // namespace velvora::cte
