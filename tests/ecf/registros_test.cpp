/*
 * Checks the small value types and helpers that drivers build on: table entries and their "|" text
 * form, named replies, and the kit that builds commands, reads replies and sorts failures. Each
 * test stands alone without a printer and stresses the edges: short lines, values too large and
 * positions out of range.
 */
#include "ecf/davs.h"
#include "ecf/identificacao_paf.h"
#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"
#include "ecf/respostas_comando.h"
#include "ecf/tabelas.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

using namespace test;

// Starts from a new object, so a line that SetAsString ignores shows up as the type's default
// text.
template <typename Entrada>
QString IdaEVolta(const QString& linha)
{
    Entrada entrada;
    entrada.SetAsString(linha);
    return entrada.AsString();
}

TEST(Tabelas, TextFormsAreReadBackAsWritten)
{
    EXPECT_EQ(IdaEVolta<TVEVaECFAliquota>("2|02|7,6|s|10,125|"), "2|02|7,6|S|10,12|");
    // Too few fields: the line is ignored as a whole and does not fill the entry halfway.
    EXPECT_EQ(IdaEVolta<TVEVaECFAliquota>("2|02|7,6"), "0||0|T|0|");
    for (const QString linha : {"01|Dinheiro|0|5,5|30/12/1899||", "02|Cartão|-1|0|15/03/2024 10:30:00|CF|"})
        EXPECT_EQ(IdaEVolta<TVEVaECFFormaPagamento>(linha), linha);
    EXPECT_EQ(IdaEVolta<TVEVaECFComprovanteNaoFiscal>("01|Sangria|-1|02|3|4|"), "01|Sangria|-1|02|3|4|");
    EXPECT_EQ(IdaEVolta<TVEVaECFRelatorioGerencial>("01|Geral|4"), "01|Geral|4");
    EXPECT_THROW(IdaEVolta<TVEVaECFAliquota>("1|01|18|X|0|"), EVEVaECFErro);
    EXPECT_THROW(IdaEVolta<TVEVaECFTotalizadorNaoTributado>("F1|T|abc|"), ErroDeConversao);
    EXPECT_EQ(MensagemLancada([] { TVEVaECFConsumidor().AtribuiConsumidor(" ", "Ana"); }), "CPF/CNPJ Não informado");
}

TEST(RespostasDeComando, CentsBeyond32BitsAreKept)
{
    RespostasDeComando respostas;
    respostas.AddField("SubTotal", "x");
    EXPECT_EQ(respostas.FieldByName("subtotal").AsFloat(), 0);
    // Names ignore case, so this replaces the first value. 9,900,000,001 cents lie beyond the
    // 4,294,967,295 an unsigned 32-bit number can hold.
    respostas.AddField("SUBTOTAL", " 99.000.000,01 ");
    EXPECT_EQ(respostas.FieldByName("subtotal").AsFloat(), Currency::DeCentavos(9'900'000'001));
    EXPECT_EQ(MensagemLancada([&] { respostas.FieldByName("Troco"); }), "Campo \"Troco\" não encontrado.");
}

TEST(IdentificacaoPAF, FieldsKeepTheirFormAndPrinterLinesTheirDigits)
{
    const TVEVaECFEmpresa empresa{.CNPJ = "11.222.333/0001-81", .IE = "isento"};
    // Both fields keep digits only, so "isento" leaves an empty text.
    EXPECT_EQ(empresa.CNPJ + '|' + empresa.IE, "11222333000181|");

    TVEVaAACECF ecf;
    for (const QString linha : {"BE01|2|12345678901234567,8|20240315103000|7", "BE02|1|10|18991230000000|0"}) {
        ecf.SetLinhaDados(linha);
        EXPECT_EQ(ecf.LinhaDados(), linha);
    }
    ecf.SetLinhaDados("curta|1|2");
    // A line with too few fields leaves the previous data in place.
    EXPECT_EQ(ecf.NumeroSerie, "BE02");

    TVEVaECFDAVs davs{{{.Valor = 1, .Numero = "9"}, {.Valor = 2, .Numero = "10"}}};
    davs.Ordenar();
    // "10" goes ahead of "9", as comparing characters gives; ascending numeric order would not.
    EXPECT_EQ(davs.front().Numero, "10");
}

TEST(Kit, TheBuilderCutsTextsButRefusesNumbersThatDoNotFit)
{
    // Texts are cut or padded to their width ("abc" to "ab", "d" to "d "), and 0x4142 with the low
    // byte first gives "BA". The expected literal is split because a hex escape would otherwise
    // swallow the letters a, b, B and A that follow it.
    EXPECT_EQ(Montador()
                  .Byte(27)
                  .Texto("abc", 2)
                  .Texto("d", 2)
                  .Numero(1.005, 5, 3)
                  .Bcd(12.34, 2, 2)
                  .Binario(0x4142, 2, OrdemDosBytes::BaixoPrimeiro)
                  .Bytes(),
              "\x1B"
              "abd 01005\x12\x34"
              "BA");
    // Rounding comes before measuring: 99.995 becomes 100.00, five digits where four fit.
    EXPECT_THROW(Montador().Numero(99.995, 4, 2), EVEVaECFCMDInvalido);
    EXPECT_THROW(Montador().Numero(-1, 4), EVEVaECFCMDInvalido);
    EXPECT_THROW(Montador().Binario(256, 1), EVEVaECFCMDInvalido);
    EXPECT_THROW(Montador().Data({}, u"ddmmyy"), EVEVaECFErro);
}

TEST(Kit, AReplyIsReadFrom1AndGivesZeroForWhatItLacks)
{
    // The same two bytes 12 34 read as 12.34 in BCD and as 0x1234 in binary. The last field has 19
    // nines, more than a signed 64-bit integer can hold, so only GrandeTotal keeps it.
    const Resposta resposta("\x81\x12\x34|150324|9999999999999999999");
    EXPECT_TRUE(resposta.Bit(1, 7));
    EXPECT_EQ(resposta.Trecho(2, 2).Bcd().Valor(), Currency(12.34));
    EXPECT_EQ(resposta.Trecho(2, 2).Binario(), 0x1234u);
    EXPECT_EQ(resposta.Campo(2, '|').Data(u"ddmmyy"), QDate(2024, 3, 15));
    EXPECT_EQ(resposta.Campo(3, '|').GrandeTotal().Texto(), "99999999999999999,99");
    // Positions count from 1, so 0 is as far outside as 99. The last case starts at the field's
    // second digit and is too large for Valor, which gives 0 and not a wrapped number.
    for (const Resposta& fora :
         {resposta.Trecho(99, 2), resposta.Campo(4, '|'), resposta.Campo(0, '|'), resposta.Campo(3, '|').Trecho(2)})
        EXPECT_EQ(fora.Valor(), 0);
    EXPECT_EQ(resposta.Byte(0) + resposta.Byte(99), 0);

    constexpr Registrador<Dado, int> campos[] = {{Dado::NumCupom, 2}};
    EXPECT_EQ(*OrigemDe(campos, Dado::NumCupom), 2);
    EXPECT_EQ(OrigemDe(campos, Dado::NumCRZ), nullptr);
}

TEST(Kit, FailuresAreToldApartByThePrintersCode)
{
    int tentativas = 0;
    const auto recusar = [&] {
        ++tentativas;
        // The text mentions 0106 but the code is 0102. Tolerating 0106 must therefore still throw,
        // which proves that only the code is compared.
        throw EVEVaECFSemResposta("item 0106 recusado", "0102");
    };
    EXPECT_FALSE(Tolerando({"0A13", "0102"}, recusar));
    EXPECT_THROW(Tolerando({"0106"}, recusar), EVEVaECFSemResposta);
    EXPECT_THROW(Repetir(3, recusar), EVEVaECFSemResposta);
    // One call for each Tolerando and three for Repetir, which lets the last failure through.
    EXPECT_EQ(tentativas, 5);
}

} // namespace
} // namespace velvora::ecf
