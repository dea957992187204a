/*
 * Exercises the bank selected by cobBRB through the shared billing object: the 25-digit key and
 * its bar code, the remittance file and the return file. The fixture sets the bank and a modality;
 * the tests then make titles with NovoTitulo or feed in a return built from column positions, and
 * compare what comes back. Issuer settings live in the billing object, so a change made midway
 * through a test holds for the lines after it.
 */
#include "boleto/asbace.h"
#include "boleto/bancos/brb.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class BRB : public TesteDeCobranca {
protected:
    BRB() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBRB); })
    {
        cobranca.Cedente.Modalidade = "1";
    }

    // The tests call MontarChaveASBACE on the concrete class, hence the cast. Being a cast to a
    // reference, it throws std::bad_cast if the fixture holds another bank.
    const TVEVaBancoBRB& Banco() const { return dynamic_cast<const TVEVaBancoBRB&>(*cobranca.Banco.operator->()); }

    // Positions count from 1. The two-digit code at 109 is followed directly by its date, so
    // ocorrencia must be two characters wide. Extras go last because a test replaces the default
    // amount at 157 and relies on the later entry winning.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        Posicoes detalhe{{1, "1"},      {71, numero},      {93, "SEU42"},         {109, ocorrencia + "09042025"},
                         {129, "NF42"}, {149, "10042025"}, {157, "0000000123456"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes)
    {
        cobranca.LerRetorno(RetornoCnab400("070", detalhes, {{95, "12042025"}}));
    }
};

// The digits were worked out by hand: modulo 10 with weights 2 and 1, then modulo 11 with weights 2 to 7.
TEST_F(BRB, TheFreeFieldIsTheASBACEKeyOfTheLastSixDigits)
{
    // For 42 the modulo 10 sum is 64, so the first digit is 6. With that 6 appended the modulo 11
    // sum is 257, which leaves 4, and 11 - 4 gives 7.
    const TVEVaTitulo& titulo = NovoTitulo("42");
    EXPECT_EQ(Banco().MontarChaveASBACE(titulo), "000"
                                                 "345"
                                                 "067890"
                                                 "1"
                                                 "1"
                                                 "000042"
                                                 "070"
                                                 "67");
    // The printed number is the last twelve digits of the key: modality, six-digit sequence, bank
    // code and both check digits.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "100004207067");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "000-345.067.890-1");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "070");
    EXPECT_EQ(lido.campoLivre, Banco().MontarChaveASBACE(titulo));

    // A first remainder of 1 moves the first digit on, from 7 to 8, and weighs again.
    EXPECT_EQ(CalculaDigitosChaveASBACE("00034506789011000044070"), "58");
    // Only the last six digits enter the key, so 9000044 and 44 both become 000044. Their digits
    // are 58: a sum of 66 gives 4, but the modulo 11 sum of 265 then leaves 1, so 5 is tried, 267
    // leaves 3 and the second digit is 8.
    EXPECT_EQ(Banco().MontarChaveASBACE(NovoTitulo("9000044")), Banco().MontarChaveASBACE(NovoTitulo("44")));

    cobranca.Cedente.Modalidade = " ";
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share one list.
    for (const auto& montar : {+[](const TVEVaBanco&banco, const TVEVaTitulo&t) { banco->MontarCodigoBarras(t); },
                               +[](const TVEVaBanco&banco, const TVEVaTitulo&t) { banco->MontarCampoNossoNumero(t); }})
        EXPECT_EQ(MensagemLancada([&] { montar(cobranca.Banco, titulo); }),
                  "Campo Modalidade não informado, impossivel continuar.");
}

TEST_F(BRB, ARemittanceHasAShortHeaderAndARecordForEachTitleWithoutTrailer)
{
    // These references are used after more titles are added, multa even after two remittances, so
    // NovoTitulo must not move titles it returned earlier.
    TVEVaTitulo& multa = NovoTitulo("42");
    multa.PercentualMulta = 2.5;
    multa.ValorMoraJuros = Currency::DeCentavos(123);
    multa.Instrucao1 = "07";
    TVEVaTitulo& protesto = NovoTitulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(15);
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    protesto.EspecieDoc = "np";
    TVEVaTitulo& outra = NovoTitulo("44");
    outra.Sacado.Pessoa = pJuridica;
    outra.Sacado.Complemento = "Sala 2";
    outra.EspecieDoc = "XX";
    outra.SeuNumero = "seu44";

    cobranca.LayoutRemessa = c400;
    // The header is 39 characters long and the details 400, so the reader is given both lengths.
    // The header ends in 000004, which counts itself and the three titles.
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400, 39);
    ASSERT_EQ(registros.size(), 4);
    EXPECT_EQ(registros[0], "DCB001075"
                            "345"
                            "067890"
                            "1"
                            "20240315"
                            "103000"
                            "000004");
    // Text is upper-cased in Latin-1. Amounts are in centavos, and the 2.5 percent fine is written
    // 00250, with two implied decimals.
    ConferirPosicoes(registros[1], {{1, "01"
                                        "345"
                                        "067890"
                                        "1"
                                        "12345678909   "
                                        "MARIA DA CONCEI\xc7\xc3O"},
                                    {62, "RUA DAS FLORES, 12 "},
                                    {97, "CAMPINAS       SP13010000"
                                         "1"
                                         "             "
                                         "1"
                                         "11032024"
                                         "21"
                                         "0002070"
                                         "0050"},
                                    {158, QByteArray(30, ' ') + "10042024"
                                                                "00000000123456"
                                                                "100004207067"
                                                                "50"
                                                                "00000000000123"
                                                                "00000000000000"
                                                                "00"
                                                                "00000000"
                                                                "00000000000000"
                                                                "01"
                                                                "01"
                                                                "03"
                                                                "01"
                                                                "00250"},
                                    {289, "POSTO S\xc3O JO\xc3O LTDA"},
                                    {329, QByteArray(72, ' ')}});
    // The kind codes follow the amounts: without interest 222 holds 00 instead of 50, and with a
    // discount 252 holds 53 instead of 00. The document kind np becomes 22.
    ConferirPosicoes(registros[2], {{145, "22"},
                                    {222, "00"},
                                    {252, "53"
                                          "05042024"
                                          "00000000001000"
                                          "00"
                                          "00"
                                          "00"
                                          "00"
                                          "00000"}});
    ConferirPosicoes(registros[3], {{62, "RUA DAS FLORES, 12 SALA 2"}, {122, "2SEU44"}, {145, "39"}});

    cobranca.Cedente.Modalidade = "3";
    // Under modality 3 the number goes out as twelve zeros. The offset 209 counts from 0 and is
    // position 210 of the record.
    EXPECT_EQ(LerCnab(cobranca.GerarRemessa(9), 400, 39).value(1).mid(209, 12), QByteArray(12, '0'));
    // The free field starts after 19 digits of the bar code, and the modality follows the 13
    // digits of branch and account.
    EXPECT_EQ(cobranca.Banco->MontarCodigoBarras(multa).mid(19 + 13, 1), "3") << "the key keeps its modality";

    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(BRB, AReturnReadsItsTitlesByTheKeysSequence)
{
    // The sequence is read from digits 2 to 7 of the number, so 100004207067 gives 42. The
    // all-zero number still makes a title.
    Ler400({Detalhe("100004207067", "06", {{258, "0000000124000"}, {300, "11042025"}}), Detalhe("100004307053", "03"),
            Detalhe("100004407058", "77"), Detalhe("000000000000", "x1")});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.SeuNumero.trimmed(), "SEU42");
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), "NF42");
    EXPECT_EQ(pago.ValorDocumento, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.Vencimento, QDate(2025, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2025, 4, 9));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2025, 4, 11));
    EXPECT_EQ(cobranca.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(cobranca.ListadeBoletos[1].Sequencia(), 43);
    EXPECT_EQ(cobranca.ListadeBoletos[3].OcorrenciaOriginal.Tipo, toRetornoBaixadoPorDevolucao)
        << "a code that is no number reads as 0";
    EXPECT_EQ(cobranca.DataArquivo, QDate(2025, 4, 12));
    EXPECT_EQ(NovoTitulo("42").Sequencia(), 42) << "our own, zero-filled";

    // Only the first pair spells out its type; the list takes its element type from it and the
    // other braces convert to it.
    for (const auto& [codigo, tipo] : {std::pair{0, toRetornoBaixadoPorDevolucao},
                                       {2, toRetornoRegistroConfirmado},
                                       {5, toRetornoLiquidadoSemRegistro},
                                       {6, toRetornoLiquidado},
                                       {9, toRetornoLiquidado},
                                       {3, toRetornoOutrasOcorrencias}})
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(codigo), tipo) << codigo;
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoLiquidado), "");

    // A return without details is valid and empties the list, so the check after the failing read
    // shows that no half-read title was added.
    Ler400({});
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
    EXPECT_THAT(MensagemLancada([&] {
                    Ler400({Detalhe("100004207067", "06", {{157, "00000001234x6"}})});
                }),
                Contem("157"));
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
}

} // namespace
} // namespace velvora::boleto
