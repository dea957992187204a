// A carrier's file that is not well-formed XML is refused saying, in Portuguese, what is wrong and where in the file.
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "support/cte/ctes.h"
#include "support/fixtures.h"

namespace velvora {
namespace {

// Breaks a hand-written CT-e by cutting it or by mistyping an end tag, and compares the refusal
// with the exact line, column and tag. The first test gives the reader one document; the second
// puts a good CT-e and a comment before the broken one, so that the position must be counted from
// the start of the file.
TEST(ImportacaoDeCTeMalformado, SaysWhatTheParserFoundAtItsLineAndColumn)
{
    const QByteArray bom = test::CTeEscritoAMao();
    const struct {
        const char* caso;
        QByteArray xml;
        // Must follow the fixed opening directly; the message may say more after it.
        const char* achado;
    } casos[] = {
        {"cut", bom.first(bom.indexOf("</infCte>")),
         "Linha 18, coluna 3: o documento acaba antes de fechar a tag <infCte>, aberta na linha 3."},
        {"mistyped end tag", QByteArray(bom).replace("CIA</xNome>", "CIA</xNom>"),
         "Linha 12, coluna 101: a tag <xNome>, aberta na linha 12, é fechada por </xNom>."},
    };
    test::PastaTemporaria pasta;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString mensagem =
            test::MensagemLancada<Recusa>([&] { LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", caso.xml)); });
        EXPECT_TRUE(mensagem.startsWith(QString("O arquivo selecionado é inválido. Verifique!!!\nXML inválido: ") +
                                        caso.achado))
            << mensagem.toStdString();
    }
}

TEST(ImportacaoDeCTeMalformado, AFaultInALaterCTeIsNamedAtTheFilesOwnLine)
{
    const QByteArray bom = test::CTeEscritoAMao();
    const QByteArray segundo = QByteArray(bom).replace("CIA</xNome>", "CIA</xNom>");
    const QByteArray arquivo = bom + "\n<!-- lote -->\n" + segundo;
    test::PastaTemporaria pasta;
    const QString mensagem =
        test::MensagemLancada<Recusa>([&] { LerConhecimentosDoTransportador(pasta.Gravar("ctes.xml", arquivo)); });
    // The good CT-e's line breaks, two more around the comment, those before the fault, and one
    // because lines count from 1. With 11 breaks before the fault, as in the first test, the line
    // is the good CT-e's breaks plus 14. The column stays 101, for the second CT-e starts on a new
    // line.
    const int linhaDoErro = int(bom.count('\n')) + 2 + int(segundo.first(segundo.indexOf("</xNom>")).count('\n')) + 1;
    EXPECT_TRUE(mensagem.contains("No 2º CT-e do arquivo")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QString("Linha %1, coluna 101: a tag <xNome>, aberta na linha %1, é fechada por "
                                          "</xNom>.")
                                      .arg(linhaDoErro)))
        << mensagem.toStdString();
}

} // namespace
} // namespace velvora
