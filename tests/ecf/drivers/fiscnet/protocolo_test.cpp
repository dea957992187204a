// The command and reply records, byte for byte.
#include "ecf/drivers/fiscnet/protocolo.h"
#include "ecf/erros.h"
#include "support/fixtures.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Each SetNomeComando starts a new command: it trims the name, moves the counter on by one and
// drops the parameters and the TimeOut of the command before. The closing number counts the bytes
// after the opening brace up to and including the last semicolon: "1;AbreGaveta;;" makes 14.
TEST(ComandoFiscNET, FramesTheNameTheParametersAndTheLength)
{
    TVEVaECFFiscNETComando comando;
    comando.SetNomeComando(" AbreGaveta ");
    EXPECT_EQ(comando.Comando(), "{1;AbreGaveta;;14}");

    // Five more names take the counter from 1 to 6, so LeInteiro is sent as number 7.
    for (int i = 2; i < 7; ++i)
        comando.SetNomeComando("Outro");
    comando.SetNomeComando("LeInteiro");
    comando.AddParamString("NomeInteiro", "COO");
    EXPECT_EQ(comando.Comando(), R"({7;LeInteiro;NomeInteiro="COO";30})");

    comando.SetNomeComando("VendeItem");
    // A time-out set for one command must not leak into the next; naming AvancaPapel puts it back
    // to 0.
    comando.TimeOut = 5;
    comando.SetNomeComando("AvancaPapel");
    EXPECT_EQ(comando.TimeOut, 0);
    comando.AddParamInteger("Avanco", 210);
    EXPECT_EQ(comando.Comando(), "{9;AvancaPapel;Avanco=210;25}");
}

TEST(ComandoFiscNET, CountsFromOneTo250AndRoundAgain)
{
    TVEVaECFFiscNETComando comando;
    // The first name gives 1, so 250 names reach 250. The next one goes back to 1, not to 0.
    for (int i = 0; i < 250; ++i)
        comando.SetNomeComando("X");
    EXPECT_EQ(comando.Cont(), 250);
    comando.SetNomeComando("X");
    EXPECT_EQ(comando.Cont(), 1);
}

TEST(ComandoFiscNET, WritesEachKindOfParameter)
{
    const QDateTime momento(QDate(2024, 3, 5), QTime(9, 7, 3));
    // Each case is built into a fresh command and compared without its frame. An empty text adds
    // no parameter, while a blank one is trimmed and goes as T="". A backslash that already begins
    // an \x41 escape is left as it is, but the one before "b" is doubled. Doubles keep at most
    // four decimals, with a comma and no trailing zeros.
    const std::pair<std::function<void(TVEVaECFFiscNETComando&)>, QByteArray> casos[] = {
        {[](auto& c) { c.AddParamString("T", ""); }, ""},
        {[](auto& c) { c.AddParamString("T", "   "); }, R"(T="")"},
        {[](auto& c) { c.AddParamString("T", "a\"\n"); }, R"(T="a\"\x0A")"},
        {[](auto& c) { c.AddParamString("T", "C:\\x41\\b \xE7 "); }, R"(T="C:\x41\\b \xE7")"},
        {[](auto& c) { c.AddParamString("T", "{1;Falso;;9}"); }, R"(T="{1;Falso;;9}")"},
        {[](auto& c) { c.AddParamInteger("I", -12); }, "I=-12"},
        {[](auto& c) { c.AddParamDouble("D", 1.23456); }, "D=1,2346"},
        {[](auto& c) { c.AddParamDouble("D", 1234.5); }, "D=1234,5"},
        {[](auto& c) { c.AddParamDouble("D", 7); }, "D=7"},
        {[](auto& c) { c.AddParamDouble("D", Currency(-1.5)); }, "D=-1,5"},
        {[](auto& c) { c.AddParamDouble("D", 0.00005); }, "D=0"},
        {[](auto& c) { c.AddParamBool("B", true); }, "B=t"},
        {[](auto& c) { c.AddParamBool("B", false); }, "B=f"},
        {[&](auto& c) { c.AddParamDateTime("H", 'T', momento); }, "H=#09:07:03#"},
        {[&](auto& c) { c.AddParamDateTime("H", 'H', momento); }, "H=#09:07:03#"},
        {[&](auto& c) { c.AddParamDateTime("D", 'D', momento); }, "D=#05/03/2024#"},
    };
    for (const auto& [acrescentar, esperado] : casos) {
        TVEVaECFFiscNETComando comando;
        comando.SetNomeComando("C");
        acrescentar(comando);
        EXPECT_EQ(comando.Params().join(' '), esperado);
    }

    TVEVaECFFiscNETComando dois;
    dois.SetNomeComando("C");
    dois.AddParamInteger("A", 1).AddParamString("B", "x");
    EXPECT_EQ(dois.Comando(), R"({1;C;A=1 B="x";14})");
}

TEST(RespostaFiscNET, TakesTheReplyApart)
{
    // One object is reused for all these replies, so each SetResposta has to replace what the
    // previous one left.
    TVEVaECFFiscNETResposta resposta;
    resposta.SetResposta("{7;0;ValorInteiro=123;21}");
    EXPECT_EQ(resposta.Cont(), 7);
    EXPECT_EQ(resposta.CodRetorno(), 0);
    EXPECT_EQ(resposta.Tamanho(), 21);
    EXPECT_EQ(resposta.Valor("valorinteiro"), "123");
    EXPECT_EQ(resposta.Valor("Outro"), "");

    // The length is stored as stated, not compared with the text: this reply says 13 and the one
    // below says 0, and both are accepted.
    resposta.SetResposta("{3;0;;13}");
    EXPECT_TRUE(resposta.Params().isEmpty());

    // The counter is kept in one byte, so 300 reads as 44. A semicolon inside quotes belongs to
    // the value, the # around a date is dropped, and escapes are undone only inside quotes: the
    // unquoted a\x41 keeps its backslash.
    resposta.SetResposta(R"({300;-5;NomeErro="Cupom \"aberto\"\x0A; ok" Data=#15/03/2024# Bruto=a\x41 Fim=x;0})");
    EXPECT_EQ(resposta.Cont(), 300 % 256);
    EXPECT_EQ(resposta.CodRetorno(), -5);
    EXPECT_EQ(resposta.Params(),
              (QByteArrayList{"NomeErro=Cupom \"aberto\"\n; ok", "Data=15/03/2024", "Bruto=a\\x41", "Fim=x"}));

    resposta.SetResposta("{1;0;Texto=\"sem fim;5}");
    EXPECT_EQ(resposta.Valor("Texto"), "sem fi");

    resposta.SetResposta({});
    EXPECT_TRUE(resposta.Resposta().isEmpty());
    EXPECT_EQ(resposta.Cont(), 0);
}

TEST(RespostaFiscNET, RefusesACounterOrCodeThatIsNoNumber)
{
    TVEVaECFFiscNETResposta resposta;
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { resposta.SetResposta("{5;X;A=1;10}"); }), "Cod.Retorno inválido");
    // The parameters stay empty after the exception, although the refused reply carried A=1.
    EXPECT_TRUE(resposta.Params().isEmpty());
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { resposta.SetResposta("{Z;0;;10}"); }), "Num.Identificação inválido");
}

TEST(RespostaFiscNET, FindsWhereAReplyEndsOutsideItsQuotes)
{
    // The braces at positions 9 and 12 are inside the quotes, and the quote at 11 is escaped, so
    // none of them ends the reply. The real close is at 16, and the 17 returned is both the length
    // of this reply and the start of the next.
    EXPECT_EQ(FimDaRespostaFiscNET(R"({4;0;T="a}\"}";9}{5;0;;8})"), 17);
    EXPECT_EQ(ContDaRespostaFiscNET("{4;0;;8}"), 4);
    EXPECT_EQ(ContDaRespostaFiscNET("{x;0;;8}"), std::nullopt);
}

} // namespace
} // namespace velvora::test
