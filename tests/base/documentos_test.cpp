/*
 * Checks the document validator, the check-digit calculator and the formatters. Small functions
 * here append the expected check digits to given data without calling the code under test, and
 * each row of Familias() joins a document type, a mask and one such function. The random test
 * fills the masks, expects the finished number to pass and expects a changed last digit to fail.
 * Fixed tables then pin messages, options, weights and layouts.
 */
#include "base/documentos/digito.h"
#include "base/documentos/formatar.h"
#include "base/documentos/validador.h"
#include "base/erro.h"
#include "base/uf.h"
#include "support/fixtures.h"

#include <QSet>
#include <gtest/gtest.h>

#include <random>

namespace velvora {
namespace {

// The oracle: each issuer's published rule, weights spelled out from left to right.
using Pesos = std::vector<int>;
using Completar = std::function<QString(const QString& dados)>;

int Soma(const QString& dados, const Pesos& pesos)
{
    int soma = 0;
    for (qsizetype i = 0; i < dados.size(); ++i)
        soma += dados[i].digitValue() * pesos.at(size_t(i));
    return soma;
}

QString Com(const QString& dados, int digito)
{
    return dados + QString::number(digito);
}

// Remainders 0 and 1 both give 0, since 11 minus either would not fit one digit. For 123456789
// with weights 10 down to 2 the sum is 210, the remainder 1 and the digit 0.
Completar Onze(Pesos pesos)
{
    return [=](const QString& dados) {
        const int resto = Soma(dados, pesos) % 11;
        return Com(dados, resto < 2 ? 0 : 11 - resto);
    };
}

// Differs from Onze only at remainder 0, where 11 % 10 gives 1 instead of 0.
Completar OnzeMenosDez(Pesos pesos)
{
    return [=](const QString& dados) { return Com(dados, (11 - Soma(dados, pesos) % 11) % 10); };
}

// Ten is -1 modulo 11, so this yields the same digits as Onze: remainder 2 becomes 20 % 11 = 9,
// and remainder 1 becomes 10 and then 0.
Completar Decuplo(Pesos pesos)
{
    return [=](const QString& dados) { return Com(dados, Soma(dados, pesos) * 10 % 11 % 10); };
}

// The second rule runs on the data with the first digit already appended, so its weight list must
// be one longer.
Completar Dois(Completar primeiro, Completar segundo)
{
    return [=](const QString& dados) { return segundo(primeiro(dados)); };
}

// Weights alternate between 1 and 2, and a two-digit product counts digit by digit: 9 * 2 adds 1 +
// 8. Joining the products as text lets Soma add them with weights of 1.
int SomaDosAlgarismos(const QString& dados, int primeiroPeso)
{
    QString produtos;
    for (int peso = primeiroPeso; const QChar digito : dados) {
        produtos += QString::number(digito.digitValue() * peso);
        peso = 3 - peso;
    }
    return Soma(produtos, Pesos(size_t(produtos.size()), 1));
}

// The starting weight follows the length so that the last data digit gets weight 2. Multiplying by
// 9 modulo 10 gives what is missing to the next ten: 37828224631000 sums to 55, and 495 ends in 5.
QString Cartao(const QString& dados)
{
    return Com(dados, SomaDosAlgarismos(dados, dados.size() % 2 ? 2 : 1) * 9 % 10);
}

// Padding on the left lets one weight list serve the four lengths: the zeros add nothing and the
// last data digit keeps weight 3.
QString Gtin(const QString& dados)
{
    const int soma = Soma(dados.rightJustified(13, u'0'), {3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3});
    return Com(dados, soma * 9 % 10);
}

// The two digits are linked: a first remainder of 10 is written as 0 and takes 2 off the second,
// which wraps when negative. A second remainder of 1 then becomes -1, 10 and finally 0.
QString Cnh(const QString& dados)
{
    const int primeiro = Soma(dados, {9, 8, 7, 6, 5, 4, 3, 2, 1}) % 11;
    int segundo = Soma(dados, {1, 2, 3, 4, 5, 6, 7, 8, 9}) % 11 - (primeiro == 10 ? 2 : 0);
    if (segundo < 0)
        segundo += 11;
    return Com(Com(dados, primeiro > 9 ? 0 : primeiro), segundo > 9 ? 0 : segundo);
}

// Each list is named after the number of data digits it covers. From the right the weights run 2
// to 9 and start again at 2, so onze, doze and treze each extend the list before by one on the
// left, as Dois needs.
const Pesos oito{9, 8, 7, 6, 5, 4, 3, 2};
const Pesos dez{3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
const Pesos onze{4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
const Pesos doze{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
const Pesos treze{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

// The range sets both the constant added to the sum and the digit for a result of 11: 1 in the
// middle range, 0 elsewhere. The mask 0301#### can reach all three ranges.
QString Amapa(const QString& dados)
{
    const int numero = dados.toInt();
    const bool segundaFaixa = numero >= 3017001 && numero <= 3019022;
    const int parcela = numero <= 3017000 ? 5 : segundaFaixa ? 9 : 0;
    const int digito = 11 - (parcela + Soma(dados, oito)) % 11;
    return Com(dados, digito == 11 ? int(segundaFaixa) : digito % 10);
}

// The last digit is computed first and then takes part in the one before it, so they are written
// in reverse order of computation. The sixth data digit from the right picks modulus 11 (for 6, 7
// or 9) or 10 for both.
QString Bahia(const QString& dados)
{
    const bool porOnze = QString("679").contains(dados[dados.size() - 6]);
    const auto digito = [&](const QString& parte) {
        const int soma = Soma(parte.rightJustified(8, u'0'), oito);
        return porOnze ? soma * 10 % 11 % 10 : soma * 9 % 10;
    };
    const int ultimo = digito(dados);
    return Com(Com(dados, digito(Com(dados, ultimo))), ultimo);
}

// Departs from Onze in one case: remainder 1 inside the range gives 1 instead of 0.
QString Goias(const QString& dados)
{
    const bool naFaixa = dados.toInt() >= 10103105 && dados.toInt() <= 10119997;
    return naFaixa && Soma(dados, oito) % 11 == 1 ? Com(dados, 1) : Onze(oito)(dados);
}

// The 0 inserted after the third digit serves only the first sum; the second check digit is
// computed on the data without it.
QString Minas(const QString& dados)
{
    const int primeiro = SomaDosAlgarismos(dados.left(3) + "0" + dados.mid(3), 1) * 9 % 10;
    return Onze({3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})(Com(dados, primeiro));
}

QString Roraima(const QString& dados)
{
    return Com(dados, Soma(dados, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

QString NoveDeSaoPaulo(const QString& dados)
{
    return Com(dados, Soma(dados, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10);
}

// The first check digit sits in the middle, as the ninth of twelve. For 11004249 and 11 the first
// sum is 164, remainder 10, written 0; then 11004249011 sums to 125, remainder 4, giving
// 110042490114.
QString SaoPaulo(const QString& dados)
{
    const QString parcial = NoveDeSaoPaulo(dados.left(8)) + dados.mid(8);
    return Com(parcial, Soma(parcial, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
}

struct Familia {
    TVEVaValTipoDocto tipo;
    QString uf;
    QString dados; // "#" is drawn at random
    Completar completar;
};

std::vector<Familia> Familias()
{
    // Fixed digits of a mask count in the sum like drawn ones, so the weights must cover the whole
    // mask; the default suits masks of eight places.
    const auto estadual = [](const char* uf, const char* dados, Completar completar = Onze(oito)) {
        return Familia{docInscEst, uf, dados, completar};
    };
    return {
        {docCPF, "", "#########", Dois(Onze({10, 9, 8, 7, 6, 5, 4, 3, 2}), Onze({11, 10, 9, 8, 7, 6, 5, 4, 3, 2}))},
        {docCNPJ, "", "############", Dois(Onze(doze), Onze(treze))},
        {docNumCheque, "", "######", Onze({7, 6, 5, 4, 3, 2})},
        {docPIS, "", "##########", Onze(dez)},
        {docCartaoCredito, "", "###############", Cartao},
        {docCartaoCredito, "", "##############", Cartao},
        {docSuframa, "", "########", Onze(oito)},
        {docGTIN, "", "#######", Gtin},
        {docGTIN, "", "###########", Gtin},
        {docGTIN, "", "############", Gtin},
        {docGTIN, "", "#############", Gtin},
        {docRenavam, "", "##########", Decuplo(dez)},
        {docCNH, "", "#########", Cnh},
        estadual("AC", "01######"),
        estadual("AC", "01#########", Dois(Onze(onze), Onze(doze))),
        estadual("AL", "24######", Decuplo(oito)),
        estadual("AM", "########"),
        estadual("AP", "0301####", Amapa),
        estadual("BA", "#######", Bahia),
        estadual("BA", "######", Bahia),
        estadual("CE", "0#######"),
        estadual("DF", "07#########", Dois(Onze(onze), Onze(doze))),
        estadual("ES", "########"),
        estadual("GO", "101#####", Goias),
        estadual("MA", "12######"),
        estadual("MG", "###########", Minas),
        estadual("MS", "28######"),
        estadual("MT", "##########", Onze(dez)),
        estadual("MT", "########"),
        estadual("PA", "15######"),
        estadual("PB", "16######"),
        estadual("PE", "#######", Dois(Onze({8, 7, 6, 5, 4, 3, 2}), Onze(oito))),
        estadual("PE", "181##########", OnzeMenosDez({5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})),
        estadual("PI", "19######"),
        estadual("PR", "########", Dois(Onze({3, 2, 7, 6, 5, 4, 3, 2}), Onze({4, 3, 2, 7, 6, 5, 4, 3, 2}))),
        estadual("RJ", "7######", Onze({2, 7, 6, 5, 4, 3, 2})),
        estadual("RN", "20######", Decuplo(oito)),
        estadual("RN", "20#######", Decuplo({10, 9, 8, 7, 6, 5, 4, 3, 2})),
        estadual("RO", "1#######", OnzeMenosDez({0, 0, 0, 6, 5, 4, 3, 2})),
        estadual("RO", "#############", OnzeMenosDez(treze)),
        estadual("RR", "24######", Roraima),
        estadual("RS", "2########", Onze({2, 9, 8, 7, 6, 5, 4, 3, 2})),
        estadual("SC", "########"),
        estadual("SE", "########"),
        estadual("SP", "##########", SaoPaulo),
        estadual("TO", "########"),
        estadual("TO", "2903######", Onze({9, 8, 0, 0, 7, 6, 5, 4, 3, 2})),
    };
}

TEST(Validador, AgreesWithThePublishedRulesOnValidAndCorruptedNumbers)
{
    // The fixed seed makes each run draw the same numbers, so a failure can be repeated.
    std::mt19937 sorteio(7);
    QSet<QString> estados;
    for (const Familia& familia : Familias()) {
        estados << familia.uf;
        for (int vez = 0; vez < 300; ++vez) {
            QString dados = familia.dados;
            for (QChar& lugar : dados)
                lugar = lugar == u'#' ? QChar(char16_t(u'0' + sorteio() % 10)) : lugar;

            const QString valido = familia.completar(dados);
            ASSERT_EQ(ValidarDocumento(familia.tipo, valido, familia.uf), "") << qPrintable(valido);

            // Adds 1 to 9 modulo 10, so the new digit never equals the old one: 4 becomes 5 at the
            // lowest draw and 3 at the highest.
            const int outro = (valido.back().digitValue() + 1 + int(sorteio() % 9)) % 10;
            const QString errado = Com(valido.chopped(1), outro);
            ASSERT_NE(ValidarDocumento(familia.tipo, errado, familia.uf), "") << qPrintable(familia.uf + errado);
        }
    }
    // A state listed in Ufs() without a row in Familias() fails here, so the random test cannot
    // miss one unnoticed.
    for (const Uf& uf : Ufs())
        EXPECT_TRUE(estados.contains(uf.sigla)) << uf.sigla;
}

// Messages are compared whole, down to spaces and punctuation, and an empty one means the document
// is accepted. 111.111.111-11 needs its own refusal because its check digits are arithmetically
// right: the sums 54 and 65 both leave 10, which gives 1.
TEST(Validador, SaysWhatIsWrong)
{
    const struct {
        TVEVaValTipoDocto tipo;
        const char *documento, *uf, *mensagem;
    } casos[] = {
        {docCPF, " 123.456.789-09 ", "", ""},
        {docCPF, "123.456.789-19", "", "CPF inválido."},
        {docCPF, "111.111.111-11", "", "CPF inválido !"},
        {docCPF, "1234567890A", "", "CPF deve ter 11 dígitos. (Apenas números)"},
        {docCPF, ".-", "", "CPF não pode ser vazio."},
        {docCNPJ, "11.222.333/0001-81", "", ""},
        {docCNPJ, "00000000000000", "", "CNPJ inválido."},
        {docUF, "ex", "", ""},
        {docUF, "AC,AL", "", "UF inválido: AC,AL"},
        {docCEP, "01310-100", "SP", ""},
        {docCEP, "73000-000", "", ""},
        {docCEP, "01310-100", "RJ", "CEP inválido para RJ !"},
        {docCEP, "01310-100", "sp", "UF inválido: sp"},
        {docCEP, "78900-000", "", "CEP inválido !"},
        {docCartaoCredito, "378282246310005", "", ""},
        {docGTIN, "78912345678", "", "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
        {docEmail, "ana@loja.com.br", "", ""},
        {docEmail, "a@b.com", "", "e-mail não pode conter menos do que 8 caracteres!"},
        {docEmail, "ana@.loja.br", "", "e-mail inválido!"},
        {docEmail, "ana@loja@x.br", "", "e-mail inválido!"},
        {docEmail, " ana@loja.br", "", "e-mail inválido!"},
        {docInscEst, " isento ", "", ""},
        {docInscEst, "P-01100424.3/002", "SP", ""},
        {docInscEst, "110.042.490.114", "SP", ""},
        {docInscEst, "110042491114", "SP", "Insc.Estadual inválida para SP Dígito verificador inválido."},
        {docInscEst, "110042490114", "", "Informe a UF no campo Complemento"},
        {docInscEst, "11004249O114", "SP", "Caracteres inválidos na Inscrição Estadual"},
        {docInscEst, "110042490114", "EX", "Insc.Estadual inválida para EX Tamanho Inválido"},
        {docInscEst, "250000048", "AL", "Insc.Estadual inválida para AL Dígito 2 deveria ser 4 "},
        {docInscEst, "29999993", "RJ", "Insc.Estadual inválida para RJ Dígito 1 deveria ser 1,7,8,9 "},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ValidarDocumento(caso.tipo, caso.documento, caso.uf), caso.mensagem) << caso.documento;
}

TEST(Validador, OptionsPadExplainAndRaise)
{
    TVEVaValidador validador;
    validador.PermiteVazio = validador.AjustarTamanho = validador.ExibeDigitoCorreto = true;
    EXPECT_TRUE(validador.Validar());

    // Setting a document discards the previous result, hence the message until Validar() runs
    // again. Padding then turns the digits 191 into 00000000191.
    validador.SetDocumento("1-91");
    EXPECT_EQ(validador.MsgErro(), "Função Validar não foi chamada");
    EXPECT_TRUE(validador.Validar());
    EXPECT_EQ(validador.DoctoValidado(), "00000000191");
    EXPECT_EQ(validador.Formatar(), "000.000.001-91");

    QString aviso;
    validador.OnMsgErro = [&](const QString& mensagem) { aviso = mensagem; };
    // Raising does not replace the callback: the message has reached OnMsgErro by the time the
    // exception is caught.
    validador.RaiseExcept = true;
    validador.SetDocumento("12345678900");
    EXPECT_THROW(validador.Validar(), Erro);
    EXPECT_EQ(aviso, "CPF inválido... Dígito calculado: 09");
}

TEST(CalcDigito, WeightsWrapDescendAndMayStartMidway)
{
    // From the right the weights run 2 to 9 and wrap to 2 for the ninth digit: the sum is 202, 202
    // % 11 = 4 and 11 - 4 = 7.
    const auto padrao = TVEVaCalcDigito{}.Calcular("123456789");
    EXPECT_EQ(std::tuple(padrao.SomaDigitos, padrao.ModuloFinal, padrao.DigitoFinal), std::tuple(202, 4, 7));
    EXPECT_EQ((TVEVaCalcDigito{9, 7}.Calcular("1111").SomaDigitos), 9 + 8 + 7 + 9);
    // The third value is the weight to start with. From the right, 7 * 2 = 14 counts as 5, 1 * 1
    // as 1 and 6 * 2 = 12 as 3.
    EXPECT_EQ((TVEVaCalcDigito{1, 2, 2, frModulo10}.Calcular("617").SomaDigitos), 3 + 1 + 5);
    // The X adds nothing but still uses up weight 2, which leaves weight 3 for the 1.
    EXPECT_EQ(TVEVaCalcDigito{}.Calcular("1X").SomaDigitos, 3);
}

TEST(CalcDigito, WritesADigitOrAnyOtherNumberAsQtDoes)
{
    for (const int numero : {0, 7, 9, 10, 11, -1})
        EXPECT_EQ(TextoDoDigito(numero), QString::number(numero));
    EXPECT_EQ(Modulo11("123456789"), "7");
}

TEST(Formatar, LaysOutEachKind)
{
    // Input of an odd length is shaped, not refused: twelve digits are cut to eleven and laid out
    // as a CPF, and the CEP text 1310 gains a zero in front and a suffix of zeros.
    const std::pair<QString, const char*> casos[] = {
        {FormatarCNPJouCPF("11222333000181"), "11.222.333/0001-81"},
        {FormatarCNPJouCPF("123456789091"), "123.456.789-09"},
        {FormatarCNPJouCPF("n/d"), ""},
        {FormatarCheque(" 1234 "), "000123-4"},
        {FormatarPIS("12345678900"), "12.34567.890.0"},
        {FormatarCEP("1310"), "01310-000"},
        {FormatarCEP(1310100), "01310-100"},
        {FormatarFone("3333-4444", "11"), "(11)3333-4444"},
        {FormatarFone("0800 123 4567"), "0800-123-4567"},
        {FormatarFone("011 98888 7777"), "(11)98888-7777"},
        {FormatarFone("+55 011 3333 4444"), "+55(11)3333-4444"},
        {FormatarIE("P011004243002", "sp"), "P-01100424.3/002"},
        {FormatarIE("18100100000049", "PE"), "18.1.001.0000004-9"},
        {FormatarIE("290227836", "TO"), "29.022.783-6"},
        {FormatarIE("Isento", "SP"), "Isento"},
        {FormatarIE("123", "EX"), "123"},
    };
    for (const auto& [obtido, esperado] : casos)
        EXPECT_EQ(obtido, esperado);
}

} // namespace
} // namespace velvora
