/*
 * Exercises the protocol layer on plain bytes, with no printer, port or driver. Commands are built
 * up parameter by parameter and compared with the exact frame, or taken apart from raw text.
 * Replies go the other way: a block is first measured, then parsed, and joined to the next one
 * when it is partial. The parsed category and reason finally become the message shown to the user,
 * which can depend on the maker. The two helpers supply bytes from hex digits and well-formed
 * reply blocks, which a test may then damage.
 */
#include "ecf/drivers/escecf/erros.h"
#include "ecf/drivers/escecf/protocolo.h"
#include "ecf/erros.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

using namespace Qt::StringLiterals;

using test::MensagemLancada;
using Comando = TVEVaECFEscECFComando;
using Resposta = TVEVaECFEscECFResposta;

QByteArray Hex(const char* digitos)
{
    // The spaces in the digits merely group them, since fromHex skips what is not a hex digit.
    return QByteArray::fromHex(digitos);
}

/// A reply block with its check byte.
QByteArray Bloco(quint8 seq, quint8 cat, quint8 ecf, const QByteArray& corpo)
{
    // Eleven bytes come before the body, the last two being its size with the low byte first. The
    // body A|B|C thus gives 11 + 5 + 1 = 17 bytes with the check.
    QByteArray bloco = QByteArray(1, 1) + char(seq) + char(2) + char(0) + char(cat) + char(ecf) + QByteArray(3, 0) +
                       char(corpo.size() & 0xFF) + char(corpo.size() >> 8) + corpo;
    // The sum starts at index 1, leaving out the start byte, and wraps at 256 because it is kept
    // in one byte.
    quint8 soma = 0;
    for (qsizetype i = 1; i < bloco.size(); ++i)
        soma += quint8(bloco[i]);
    return bloco + char(soma);
}

TEST(ProtocoloEscECF, FramesACommandByteForByte)
{
    // With no parameters the size is zero and the check is 07 + 1A = 21 hex.
    EXPECT_EQ(Comando(0x1A).Comando(7), Hex("01 07 1A 00 0000 21"));
    // A caller's bar and escape are its own bytes; a register's bar divides it.
    EXPECT_EQ(Comando(2).AddParamString("a|b\\x0A  ").AddParamInteger(-3).Comando(0),
              Hex("01 00 02 00 0B00") + "a/b\\x0A|-3|" + char(0x9C));
    // A raw parameter keeps its bar and its leading space. Its escapes are decoded when the two
    // digits are hex, so \x0A becomes a newline and \xZZ stays as text.
    EXPECT_EQ(Comando(26).AddParamBruto("1|1").Params, QByteArrayList{"1|1"});
    EXPECT_EQ(Comando(9).AddParamBruto(" x\\x0Ay\\xZZ").Params, QByteArrayList{" x\ny\\xZZ"});

    // The body stops at 512 bytes, which the size field gives as 00 02, low byte first.
    const QByteArray frame = Comando(9).AddParamString(QByteArray(600, 'a')).Comando(1);
    EXPECT_EQ(frame.size(), 6 + 512 + 1);
    EXPECT_EQ(frame.mid(4, 2), Hex("0002"));

    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The decimals are carried
    // by scaling, so -1.25 with two of them is -125.
    EXPECT_EQ(Comando(1).AddParamDouble(12.5, 0).AddParamDouble(13.5, 0).AddParamDouble(-1.25, 2).Params,
              (QByteArrayList{"12", "14", "-125"}));
    // Scaled by 100 this is 2147483648, one more than a signed 32-bit integer holds, and it is
    // refused instead of wrapping.
    EXPECT_THROW(Comando(4).AddParamDouble(21474836.48, 2), EVEVaECFErro);
    EXPECT_EQ(MensagemLancada([] { Comando(255).Comando(0); }), "Para comandos 255, EXT deve ser especificado");
    EXPECT_EQ(Comando(0x0A).AddParamString(QByteArray("a\0b", 3)).ComandoDLL(), "0A|a[NULL]b|");
}

TEST(ProtocoloEscECF, TakesARawCommandApart)
{
    // The line break parts the parameters here and the bar does not, so B|C stays whole. The _ba
    // literal carries its own length and keeps the NUL.
    const Comando comando = Comando::DeTexto("\x09\x00linha 1\\x0A\r\nB|C"_ba);
    EXPECT_EQ(comando.CMD, 9);
    EXPECT_EQ(comando.Params, (QByteArrayList{"linha 1\n", "B|C"}));
    // The first text has 6 bytes and fails on its length; the others have 7 and get as far as the
    // check of the command against EXT.
    const std::pair<QByteArray, const char*> erros[] = {
        {"\x09\x00"
         "abcd"_ba,
         "Comando EscECF inválido"},
        {"\xFF\x00"
         "abcde"_ba,
         "Erro ! CMD = 255 e EXT = 0"},
        {"\x09\x01"
         "abcde"_ba,
         "Erro ! EXT deve ser 0 quando comando <> 255"},
    };
    for (const auto& [texto, mensagem] : erros)
        EXPECT_EQ(MensagemLancada([&] { Comando::DeTexto(texto); }), QString(mensagem));
}

TEST(ProtocoloEscECF, ReadsRepliesWholeShortOrInBlocks)
{
    const QByteArray bloco = Bloco(8, 0, 1, "A|B|C");
    // Medir gives the size of the block alone, whatever follows it, and 0 while a byte is still to
    // come.
    EXPECT_EQ(Resposta::Medir(bloco + "xyz"), bloco.size());
    EXPECT_EQ(Resposta::Medir(bloco.chopped(1)), 0);
    Resposta resposta = Resposta::DeBloco(bloco);
    EXPECT_EQ(resposta.SEQ, 8);
    EXPECT_EQ(resposta.Params, (QByteArrayList{"A", "B", "C"}));
    EXPECT_FALSE(resposta.Parcial());
    // A bar ends a parameter and does not begin another, so a trailing one adds nothing and two
    // bars alone make two empty parameters.
    EXPECT_EQ(Resposta::DeBloco(Bloco(8, 0, 1, "A|B|C|")).Params, (QByteArrayList{"A", "B", "C"}));
    EXPECT_EQ(Resposta::DeBloco(Bloco(8, 0, 1, "||")).Params, (QByteArrayList{"", ""}));
    EXPECT_TRUE(Resposta::DeBloco(Bloco(8, 0, 1, "")).Params.isEmpty());

    Resposta partes = Resposta::DeBloco(Bloco(8, 0, 0, "A|B|"));
    EXPECT_TRUE(partes.Parcial());
    // Joining gathers the parameters of both blocks, while BRS is left holding the text of the
    // latest one. The ECF byte is what marks a block as partial: 0 here, 1 on the last.
    partes.Acrescentar(Resposta::DeBloco(Bloco(8, 0, 1, "C|")));
    EXPECT_EQ(partes.Params, (QByteArrayList{"A", "B", "C"}));
    EXPECT_EQ(partes.BRS, "C|");

    // The short form has six bytes, with no size and no check; sequence 5 comes out of the first
    // byte, 0x15.
    const Resposta curta = Resposta::DeBloco(Hex("15 0F 01 000000"));
    EXPECT_TRUE(curta.Curta());
    EXPECT_EQ(curta.CAT, 15);
    EXPECT_EQ(curta.RET.ECF, 1);
    EXPECT_EQ(curta.SEQ, 5);

    QByteArray estragado = bloco;
    // One header byte changes and the check byte stays, so the sum no longer matches.
    estragado[6] = 'Z';
    EXPECT_THAT(MensagemLancada<EVEVaECFSemResposta>([&] { Resposta::DeBloco(estragado); }),
                test::Contem("Erro CHK Resposta. Calculado:"));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([] { Resposta::DeBloco(Hex("01 02 03 04 05 06 07")); }),
              "Tamanho de Resposta muito curto: 7 bytes");
    EXPECT_EQ(MensagemLancada([] { TVEVaECFEscECFRET::DeBytes("abc"); }), "RET deve ter tamanho de 4 bytes");
}

TEST(ProtocoloEscECF, DescribesEachCategoryAndItsReason)
{
    const auto descrever = [](quint8 cat, quint8 ecf, quint8 spr = 0,
                              FabricanteEscECF fabricante = FabricanteEscECF::Outro) {
        Resposta resposta;
        resposta.CAT = cat;
        resposta.RET = {.ECF = ecf, .SPR = spr};
        return DescricaoRetorno(resposta, fabricante);
    };
    EXPECT_EQ(descrever(5, 10), "Categoria: 5-Erro em Cupom Fiscal\r\nMotivo: 10-Cancelamento de um Cupom Fiscal "
                                "somente será permitido após o estorno de todos os CCDs emitidos.");
    // Reason 7 of category 6 shares its wording with reason 8 of category 5, so the expected text
    // is made from that one.
    EXPECT_EQ(descrever(6, 7), descrever(5, 8)
                                   .replace("5-Erro em Cupom Fiscal", "6-Erro em Comprovante Não Fiscal")
                                   .replace("Motivo: 8", "Motivo: 7"));
    EXPECT_EQ(descrever(14, 2), "Categoria: 14-Programação\r\nMotivo: 2-Índice de alíquota de ISSQN já existente  ");
    EXPECT_EQ(descrever(12, 0), "Categoria: 12-Sem Papel\r\nMotivo: 0");
    // An unknown category still gives its number and the reason's, with the names left out.
    EXPECT_EQ(descrever(40, 1), "Categoria: 40-\r\nMotivo: 1");
    // Category 16 belongs to the makers: the same reply has no wording until the maker is known.
    EXPECT_EQ(descrever(16, 2, 1), "Categoria: 16-Erro específico do Fabricante\r\nMotivo: 2");
    EXPECT_EQ(descrever(16, 2, 1, FabricanteEscECF::Epson),
              "Categoria: 16-Erro específico do Fabricante\r\nMotivo: 2-Comando inválido para documento atual.");
    EXPECT_THAT(descrever(16, 15, 0, FabricanteEscECF::Daruma), test::Contem("16.Dados da MT inconsistentes"));
    EXPECT_THAT(descrever(16, 207, 0, FabricanteEscECF::Daruma), test::Contem("Motivo: 207-Erro não catalogado!"));
    EXPECT_EQ(FabricanteDoNome("Bematech S.A."), FabricanteEscECF::Bematech);
}

} // namespace
} // namespace velvora::ecf
