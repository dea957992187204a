// A CT-e OS that comes in, held to the published schemas of its layout and its transport mode to its own, or, without
// the schemas, to the layouts that the reader reads.
#include "dfe/cte/codigos.h"
#include "dfe/schema_dos_recebidos.h"
#include "support/fixtures.h"

#include <QFile>

namespace velvora::cte {
namespace {

using namespace test;
using testing::AllOf;

// A sample that does not open fails the test by name but does not stop it: the function then
// returns an empty text, so whatever the caller does with that fails as well.
QByteArray Amostra(const char* nome)
{
    QFile arquivo(DoProjeto(QString("tests/dfe/cte/amostras/") + nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome;
    return arquivo.readAll();
}

// The text is taken by value, so the caller's sample stays as it was and can serve the next case.
// Each occurrence of the old text is replaced, not just the first.
QByteArray Trocado(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    // Without this check, a sample that no longer holds the text would go on unchanged, and a case
    // would judge the wrong document.
    EXPECT_TRUE(texto.contains(de)) << de.toStdString();
    return texto.replace(de, para);
}

/// Empty when the document passes; else what it is refused with.
QString Recusa(const QByteArray& texto, const QString& pasta)
{
    dfe::ValidadorDeSchemas validador;
    try {
        // Reading stands inside the try with the validation, so a refusal by the reader and one by
        // the schemas come back alike, as a message. Only Erro is caught; another exception would
        // fail the test.
        dfe::ValidarPeloSchema(dfe::LerDocumento(texto, kFamiliaCTeOS), kFamiliaCTeOS, pasta, validador);
    } catch (const Erro& erro) {
        return MensagemDe(erro);
    }
    return {};
}

TEST(SchemasDosRecebidos, ACTeOSIsHeldToTheSchemasOfItsLayoutAndOfItsTransportMode)
{
    const QString pasta = DadoCompartilhado("schemas/cte");
    if (pasta.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QByteArray processado = Amostra("procos-rodoviario.xml");
    const QByteArray infCte = R"(<infCte versao="3.00")";
    const struct {
        const char* nome;
        QByteArray texto;
        // The pieces are looked for one by one, so their order in the message is not checked, only
        // that each is there.
        std::vector<QString> dito; ///< nothing when it passes
    } casos[] = {
        {"the processed CT-e OS as published", processado, {}},
        {"the CT-e OS alone", Amostra("os-rodoviario.xml"), {}},
        {"a layout of 3.01",
         Trocado(processado, infCte, R"(<infCte versao="3.01")"),
         {"na linha 2, coluna ", "<infCte> é da versão 3.01, que os Schemas publicados da pasta não descrevem"}},
        {"a transport mode of layout 3.01",
         Trocado(processado, R"(versaoModal="3.00")", R"(versaoModal="3.01")"),
         {"<infModal> é da versão 3.01 (versaoModal)", "não há cteModalRodoviarioOS_v3.01.xsd"}},
        {"a company's TAF out of its pattern",
         Trocado(processado, "<TAF>987654321098</TAF>", "<TAF>98765</TAF>"),
         {"cteModalRodoviarioOS_v3.00.xsd", "elemento TAF"}},
        {"the road mode of the CT-e in a CT-e OS",
         Trocado(Trocado(processado, "<rodoOS ", "<rodo "), "</rodoOS>", "</rodo>"),
         {"na linha 2, coluna ", "<infModal> tem <rodo>, e <modal> 01 (na linha 2, coluna ", ") pede <rodoOS>."}},
    };
    for (const auto& caso : casos) {
        const QString recusa = Recusa(caso.texto, pasta);
        if (caso.dito.empty()) {
            EXPECT_TRUE(recusa.isEmpty()) << caso.nome << ": " << recusa.toStdString();
        }
        for (const QString& trecho : caso.dito)
            EXPECT_TRUE(recusa.contains(trecho)) << caso.nome << ": " << recusa.toStdString();
    }
}

TEST(SchemasDosRecebidos, WithoutTheSchemasACTeOSOfALayoutThatTheReaderDoesNotReadIsRefused)
{
    const QByteArray processado = Amostra("procos-rodoviario.xml");
    const QByteArray infCte = R"(<infCte versao="3.00")";
    EXPECT_TRUE(Recusa(processado, {}).isEmpty());
    // Only the version attribute changes here, the content staying that of 3.00: with no folder
    // given, the version alone is enough to pass.
    EXPECT_TRUE(Recusa(Trocado(processado, infCte, R"(<infCte versao="4.00")"), {}).isEmpty());
    // One version lies below both layouts read and the other between them, so the check is for
    // exact versions and not for a range.
    for (const char* versao : {"2.00", "3.01"}) {
        EXPECT_THAT(Recusa(Trocado(processado, infCte, QByteArray(R"(<infCte versao=")") + versao + '"'), {}),
                    AllOf(Contem("na linha 2, coluna "),
                          Contem(QString("versão %1, que este sistema não lê").arg(versao)), Contem("3.00 e 4.00")));
    }
}

} // namespace
} // namespace velvora::cte
