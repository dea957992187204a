// The frame, the end of a reply, what a reply says, the lines of a long answer and the generations, byte for byte.
#include "ecf/drivers/sweda/protocolo.h"

#include <gtest/gtest.h>

namespace velvora::ecf::sweda {
namespace {

TEST(ProtocoloSweda, AFrameKeepsACallersTextFromEndingIt)
{
    EXPECT_EQ(MontaFrameSweda("13N"), "\x1B.13N}");
    EXPECT_EQ(MontaFrameSweda("++"), "\x1B.++}");
    // The brace and the escape each become one space; the dot is kept, since without the escape it
    // opens nothing.
    EXPECT_EQ(SemControlesSweda("Pao}\x1B.13N"), "Pao  .13N");
}

TEST(ProtocoloSweda, AReplyEndsWithItsBrace)
{
    // A line ending after the brace is accepted, even a lone carriage return, but other text is
    // not. A brace with nothing before it is no reply.
    const std::pair<QByteArray, bool> casos[] = {
        {"}", false}, {".+}", true}, {".+0001}\r\n", true}, {".+0001}\r", true}, {".+}ab", false}, {".+0001", false},
    };
    for (const auto& [resposta, completa] : casos)
        EXPECT_EQ(RespostaCompletaSweda(resposta), completa) << resposta.constData();
    EXPECT_EQ(LimparRespostaSweda("\r\n  .+0001}\r\n"), ".+0001}");
    // A reply with nothing in it is turned into a refusal, so that silence follows the same path
    // as an error from the printer.
    EXPECT_EQ(LimparRespostaSweda("\r\n"), ".-0001^TIMEOUT");
}

TEST(ProtocoloSweda, RefusalsStatusAndPaperAreToldApart)
{
    const QString verifique = "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n"
                              "- Os cabos estão conectados ?";
    // The paper flags default to false, so a row names just the one it expects.
    struct Caso {
        QByteArray resposta;
        char modelo;
        QString erro;
        bool fimDePapel = false, poucoPapel = false;
    };
    // After P come five status characters and then the sequence. With 0041 expected, a paper end
    // carrying 0041 stops the command, while one carrying 0042 belongs to another command and is
    // just a warning. A first character of 1 means off line and a third of 6 means not ready.
    // Three characters alone, as in P006 or P002, tell of a failure to receive or to send.
    const Caso casos[] = {
        {".+0042}", 'I', ""},
        {".-0005^COMANDO NAO PERMITIDO}", 'I', "^COMANDO NAO PERMITIDO"},
        {".-P006}", 'I', "Não foi recebida a resposta da Impressora." + verifique},
        {".-P002}", 'I', "Comando não foi enviado a Impressora." + verifique},
        {".-P009}", 'I', verifique},
        {".-P10000}", 'I', "Impressora fora de linha\r\n" + verifique},
        {".-P00600}", 'I', "Impressora não está pronta para aceitar novo comando\r\n" + verifique},
        {".-P010000041}", 'B', ""}, // the middle character means nothing on letter B
        {".-P005000041}", 'I', "FIM DE PAPEL", true},
        {".-P005000042}", 'I', "", false, true},
        {".-P105000041}", 'I', "FIM DE PAPEL" + verifique},
        {".-P105000042}", 'I', "Impressora fora de linha\r\n" + verifique, false, true},
    };
    for (const Caso& caso : casos) {
        const RespostaSweda lida = DecodificarRespostaSweda(caso.resposta, "0041", caso.modelo);
        EXPECT_EQ(lida.erro, caso.erro) << caso.resposta.constData();
        EXPECT_EQ(lida.fimDePapel, caso.fimDePapel) << caso.resposta.constData();
        EXPECT_EQ(lida.poucoPapel, caso.poucoPapel) << caso.resposta.constData();
    }
    // With no sequence expected, the one in the reply is still handed back, as is the code of a
    // refusal.
    EXPECT_EQ(DecodificarRespostaSweda(".+0042}", {}, 'I').sequencia, "0042");
    EXPECT_EQ(DecodificarRespostaSweda(".-0005^X}", {}, 'I').codigo, "0005");
}

TEST(ProtocoloSweda, ALongAnswerLosesItsSequencesAndItsEnd)
{
    // Each part loses its mark, its four digits and its brace, and the closing ".]" adds no line.
    // Text with no mark in front loses its brace alone.
    EXPECT_EQ(LinhasDaRespostaLonga(".+0001LEITURA X}.+0002COO: 000101}.]}"),
              (QByteArrayList{"LEITURA X", "COO: 000101"}));
    EXPECT_EQ(LinhasDaRespostaLonga("SEM CABECALHO}"), QByteArrayList{"SEM CABECALHO"});
}

TEST(ProtocoloSweda, TheLetterAndTheVersionMakeTheGeneration)
{
    using enum TVEVaECFSwedaVersao;
    struct Caso {
        char letra;
        const char* versao;
        TVEVaECFSwedaVersao geracao;
        bool arredonda = false, mfd = false;
    };
    // The version can outweigh the letter: C at 1.A counts as the B generation and rounds, while C
    // at 1.2 is its own and does not. B stops rounding at 1.1. A version that is no number, or a
    // blank letter, gives no generation.
    const Caso casos[] = {
        {'C', "1.A", swdB, true}, {'A', "0.9", swdA, true}, {'B', "1.0", swdB, true},         {'B', "1.1", swdB},
        {'C', "1.2", swdC},       {'F', "2.0", swdD},       {'J', "1.0", swdST, false, true}, {'C', "x", swdNenhum},
        {' ', "1.0", swdNenhum},
    };
    for (const Caso& caso : casos) {
        const GeracaoSweda geracao = DetectarGeracaoSweda(caso.letra, caso.versao);
        EXPECT_EQ(geracao.versao, caso.geracao) << caso.letra << caso.versao;
        EXPECT_EQ(geracao.arredonda, caso.arredonda) << caso.letra << caso.versao;
        EXPECT_EQ(geracao.mfd, caso.mfd) << caso.letra << caso.versao;
    }
    EXPECT_EQ(FamiliaSweda('E'), "7000-IEE / 9000-II");
    // An unknown letter gets a placeholder name and no error, so a model text can still be built.
    EXPECT_EQ(FamiliaSweda('Z'), "???");
}

} // namespace
} // namespace velvora::ecf::sweda
