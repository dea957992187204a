/*
 * Checks Mercantil numbers, bar codes and 400-position remittances, and that returns and the 240
 * layout are refused. Each test adds titles to the fixture's cobranca and compares the text or
 * records built from them. The issuer's modality and code are read when a field is built, so they
 * must be set beforehand.
 */
#include "support/boleto/cobranca.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Mercantil : public TesteDeCobranca {
protected:
    Mercantil() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBancoMercantil); })
    {
        cobranca.Cedente.SetAgencia("345");
        cobranca.Cedente.CodigoCedente = "1234567";
    }
};

// Digits worked out by hand: modulo 11 with weights 2 to 9 over agency, modality, portfolio and number.
TEST_F(Mercantil, TheNumberCarriesAgencyModalityAndPortfolioAndTheCodeIsFilledOnTheRight)
{
    // Modality 19 is kept and 7 comes out as 22; 17 and a six-digit number follow. For 42 the
    // digits 03451917000042 add up to 160 when weighed, which leaves 6 when divided by 11, so the
    // digit is 5. The free field ends in 2 for a title with a discount and in 0 otherwise.
    const struct {
        const char *modalidade, *numero, *campo, *campoLivre;
        bool desconto;
    } casos[] = {
        {"19", "42", "19170000425",
         "034519170000425123456700"
         "0",
         false},
        {"19", "43", "19170000433",
         "034519170000433123456700"
         "2",
         true},
        {"7", "44", "22170000441",
         "034522170000441123456700"
         "0",
         false},
    };
    for (const auto& caso : casos) {
        cobranca.Cedente.Modalidade = caso.modalidade;
        TVEVaTitulo& titulo = NovoTitulo(caso.numero);
        titulo.ValorDesconto = caso.desconto ? 5 : 0;
        EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), caso.campo);
        const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
        EXPECT_EQ(lido.banco, "389");
        EXPECT_EQ(lido.campoLivre, caso.campoLivre) << caso.numero;
    }
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(cobranca.ListadeBoletos[0]), "0345-X/1234567");
    // The free field has nine digits for the code. Seven are completed with zeros on the right,
    // but ten do not fit, and an error is thrown rather than digits dropped.
    cobranca.Cedente.CodigoCedente = "1234567890";
    EXPECT_THROW(cobranca.Banco->MontarCodigoBarras(cobranca.ListadeBoletos[0]), ErroDeBoleto);
}

TEST_F(Mercantil, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TVEVaTitulo& multa = NovoTitulo("42");
    multa.PercentualMulta = 2;
    multa.SeuNumero = "77";
    TVEVaTitulo& protesto = NovoTitulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(5);
    protesto.Instrucao1 = "6";
    protesto.ValorDesconto = 10;
    protesto.DataDesconto = QDate(2024, 4, 5);
    // This alone puts 09 at 109, in place of the 01 of an ordinary entry.
    protesto.OcorrenciaOriginal.Tipo = toRemessaProtestar;
    NovoTitulo("44").Sacado.Pessoa = pJuridica;

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    ASSERT_EQ(registros.size(), 5);
    // The remittance number 8 is written as 00008 at 390, just before the sequence number.
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       0345011222333000181 POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "389BANCO MERCANTIL150324"},
                                    {382, "01600   00008000001"}});
    // The fine is marked from position 2, with its rate in hundredths and the day after the due
    // date. Here the issuer's code is filled with zeros on the left, 001234567, unlike in the bar
    // code; SeuNumero fills the 25 positions after it.
    ConferirPosicoes(registros[1], {{1, "10920000000000200110424     0012345670000000000000000000000077"},
                                    {63, "034519170000425     011222333000181"},
                                    {98, "0000123456101NF42      100424000000012345638900000"},
                                    {148, "01N1103240000000000000000000000000000000000000000"},
                                    {193, QByteArray(26, '0') + "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES12"},
                                    {315, "CENTRO      13010000CAMPINAS       SP"},
                                    {394, "1000002"}});
    // Without a fine the positions after the record type are zeros. The discount's date and its
    // 10.00 stand together at 174.
    ConferirPosicoes(registros[2],
                     {{1, "1000"}, {109, "09"}, {157, "6000"}, {174, "0504240000000001000"}, {395, "000003"}});
    ConferirPosicoes(registros[3], {{219, "02"}, {395, "000004"}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});
}

TEST_F(Mercantil, HasNoReturnsNorCnab240)
{
    NovoTitulo("42");
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(8); }), Contem("GerarRemessa240"));
    // The header names bank 389, the issuer's own, so that the refusal is about reading returns
    // and not about a file from another bank.
    const QByteArray retorno =
        ArquivoCnab({RegistroCnab(400, {{1, "02RETORNO01COBRANCA"}, {77, "389"}, {395, "000001"}}),
                     RegistroCnab(400, {{1, "9"}, {395, "000002"}})});
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(retorno); }), Contem("LerRetorno400"));
    // With no return occurrences to convert, a kind gives an empty code.
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoLiquidado), "");
}

} // namespace
} // namespace velvora::boleto
