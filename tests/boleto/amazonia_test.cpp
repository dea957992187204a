/*
 * Checks the billing of bank 003 from the number of a title to the files exchanged with the bank.
 * The fixture sets the issuer, NovoTitulo adds titles to the shared cobranca, and a test then
 * writes a remittance or reads a return built in memory. The agreement and the layout are read
 * when a number or file is made, so tests set them first. Positions in records count from 1.
 */
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

// Gives each test a fresh issuer with agency 345, account 67890 and a four-digit agreement, on top
// of the common billing fixture.
class Amazonia : public TesteDeCobranca {
protected:
    Amazonia() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBancoDaAmazonia); })
    {
        cobranca.Cedente.SetAgencia("345");
        cobranca.Cedente.SetConta("67890");
        cobranca.Cedente.Convenio = "1234";
    }

    // Sets the layout before generating, because it decides both the records written and the
    // width, 240 or 400, at which they are split. The 8 is the remittance number.
    QByteArrayList Gerar(TVEVaLayoutRemessa layout)
    {
        cobranca.LayoutRemessa = layout;
        return LerCnab(cobranca.GerarRemessa(8), layout == c240 ? 240 : 400);
    }

    // Builds a 400-column return whose header repeats the fixture's agency and account with their
    // check digits, X and 1.
    static QByteArray Retorno400(const std::vector<Posicoes>& detalhes)
    {
        return RetornoCnab400("003", detalhes, {{27, "0345X000678901"}, {101, "0000031"}});
    }
};

// The digit weighs 7, 8, 9, 2 ... 9 over the first eleven of sixteen digits, worked out by hand.
TEST_F(Amazonia, TheAgreementsLengthGivesTheNumbersAndTheDigitWeighsItsFirstElevenDigits)
{
    // In 1000000000000000 only the first digit counts: 1 x 7 = 7 and 11 - 7 = 4. 1234567890123456
    // sums to 252, remainder 10, digit 1. For 42 the first eleven digits are zero, and so is the
    // check digit. A five-digit agreement gives ten digits with no check digit, and a blank one
    // sixteen.
    const struct {
        const char *convenio, *numero, *campo;
    } casos[] = {
        {"1234", "42", "0000000000000042.0"},
        {"1234", "1000000000000000", "1000000000000000.4"},
        {"1234", "1234567890123456", "1234567890123456.1"},
        {"12345", "42", "0000000042"},
        {"  ", "42", "0000000000000042"},
    };
    for (const auto& caso : casos) {
        cobranca.Cedente.Convenio = caso.convenio;
        EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(NovoTitulo(caso.numero)), caso.campo);
    }
    cobranca.Cedente.Convenio = "12345";
    // Eleven digits exceed the ten that a five-digit agreement leaves for the number.
    EXPECT_THROW(NovoTitulo("12345678901"), ErroDeBoleto);
    // An empty agreement is refused, whereas the two blanks in the table above were accepted.
    cobranca.Cedente.Convenio.clear();
    EXPECT_EQ(MensagemLancada([&] { NovoTitulo("1"); }),
              "Banco da Amazonia requer que o número do convênio seja informado.");

    // The agreement must be back at four digits, since the bar code is built from it. The parts of
    // the free field, 3, 1, 4, 16 and 1 digits, add up to its 25.
    cobranca.Cedente.Convenio = "1234";
    const TVEVaTitulo& titulo = cobranca.ListadeBoletos[0];
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre, "345"
                                                                                 "0"
                                                                                 "1234"
                                                                                 "0000000000000042"
                                                                                 "8");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "345-X / 67890-1");
}

TEST_F(Amazonia, WritesBancoDoBrasilsFilesWithItsNumberNameAndWholeFields)
{
    TVEVaTitulo& multa = NovoTitulo("42");
    multa.PercentualMulta = 2;
    // Ten days after the due date of 10 April, which gives the 110 expected at 221: the code 1 and
    // then the days.
    NovoTitulo("43").DataProtesto = QDate(2024, 4, 20);
    NovoTitulo("12345678901");

    const QByteArrayList cnab240 = Gerar(c240);
    // Two headers, three segments for each of three titles and two trailers make 13, so the titles
    // start at records 2, 5 and 8.
    ASSERT_EQ(cnab240.size(), 13);
    for (const QByteArray& registro : cnab240)
        EXPECT_EQ(registro.left(3), "003");
    ConferirPosicoes(
        cnab240[0],
        {{4, "00000"}, {33, "000001234001417"}, {53, "00345X0000000678901"}, {103, "Banco da Amazonia             "}});
    ConferirPosicoes(cnab240[2], {{14, "P 01"}, {18, "00345X0000000678901"}, {38, "00000000000000420   "}});
    ConferirPosicoes(cnab240[5], {{38, "00000000000000430"}, {221, "110"}});
    ConferirPosicoes(cnab240[8], {{38, "0000012345678901"}});
    ConferirPosicoes(cnab240[12], {{18, "000001000013"}});

    const QByteArrayList cnab400 = Gerar(c400);
    // Each title takes two records here, so with header and trailer there are 8, and the titles
    // start at 1, 3 and 5.
    ASSERT_EQ(cnab400.size(), 8);
    // The bank's name is cut to its 15 columns, hence AMAZON.
    ConferirPosicoes(cnab400[0], {{27, "0345X000678901001234"}, {77, "003BANCO DA AMAZON"}});
    // The number has eleven digits and its check digit at 63. Position 140 holds 001, although the
    // header carries 003.
    ConferirPosicoes(cnab400[1], {{1, "1"}, {18, "0345X000678901"}, {63, "000000000420"}, {107, "1701"}, {140, "001"}});
    ConferirPosicoes(cnab400[5], {{63, "12345678901"}});
    ConferirPosicoes(cnab400[7], {{1, "9"}, {395, "000008"}});

    // Twelve digits do not fit the eleven columns of the number, so the whole remittance is
    // refused instead of losing a digit.
    NovoTitulo("123456789012");
    EXPECT_THAT(MensagemLancada([&] { Gerar(c400); }), Contem("CNAB 400"));

    cobranca.Cedente.Convenio = "1234567";
    // The earlier titles would otherwise still come first, and the refused twelve-digit one would
    // stop the 400-column file again.
    cobranca.ListadeBoletos.clear();
    NovoTitulo("42");
    // With seven digits in the agreement the number has ten digits and no check digit, and the
    // 400-column detail becomes type 7 with a 17-digit number at 64.
    ConferirPosicoes(Gerar(c240)[2], {{38, "0000000042          "}});
    ConferirPosicoes(Gerar(c400)[1], {{1, "7"}, {64, "00000000000000042"}});
}

TEST_F(Amazonia, ReadsTheNumberWhereTheBankWritesItsReturn)
{
    // 38-44 hold the agreement, 45-54 the number (44-53 after an agreement of six characters).
    for (const auto& [convenio, campo] : {std::pair{"1234", "00000000000012345"}, {"123456", "1234560000012345 "}}) {
        cobranca.Cedente.Convenio = convenio;
        // The amount is in centavos: 124000 at 78 of segment U is 1240.00.
        cobranca.LerRetorno(RetornoCnab240("003",
                                           {{{14, "T 06"}, {38, campo}, {58, "7"}, {214, "01"}},
                                            {{14, "U 06"}, {78, "000000000124000"}, {138, "09042024"}}},
                                           {}));
        // The size stays 1 on the second pass because reading a return replaces the list.
        ASSERT_EQ(cobranca.ListadeBoletos.size(), 1);
        EXPECT_EQ(cobranca.ListadeBoletos[0].Sequencia(), 12345) << convenio;
        EXPECT_EQ(cobranca.ListadeBoletos[0].ValorRecebido, Currency(1240));
    }
    cobranca.Cedente.Convenio = "1234";
    EXPECT_NO_THROW(NovoTitulo("1234567890123456")) << "the number keeps its 16 digits";

    // The last digit at 63 is the check digit, so 000000000430 is number 43. The occurrence
    // follows the two digits at 107: 03 is a refusal, and 09 has no kind of its own here.
    cobranca.LerRetorno(Retorno400({{{1, "1"}, {63, "000000000430"}, {107, "1703"}, {81, "80"}},
                                    {{1, "1"}, {63, "000000000440"}, {107, "1709"}}}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 2);
    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[0];
    EXPECT_EQ(recusado.Sequencia(), 43);
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(cobranca.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);

    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("001", {}, {})); }),
                Contem("não é um arquivo de retorno do Banco da Amazônia"));
}

TEST_F(Amazonia, ItsTablesAreBancoDoBrasilsTextsUnderItsOwnKinds)
{
    const struct {
        TVEVaLayoutRemessa layout;
        TVEVaTipoOcorrencia tipo;
        const char *codigo, *descricao;
    } ocorrencias[] = {
        {c400, toRetornoLiquidadoPorConta, "07", "07-Liquidação por Conta"},
        {c400, toRetornoRegistroRecusado, "03", "03-Comando recusado"},
        {c400, toRetornoComandoRecusado, "02", "02-Confirmação de Entrada de Título"},
        {c400, toRetornoBaixaAutomatica, "02", "02-Confirmação de Entrada de Título"},
        {c240, toRetornoLiquidadoPorConta, "02", "02 – Entrada confirmada"},
        {c240, toRetornoRegistroConfirmado, "02", "02 – Entrada confirmada"},
    };
    for (const auto& caso : ocorrencias) {
        // The layout picks the table, so it must be set before each lookup.
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(caso.tipo), caso.codigo);
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(caso.tipo), caso.descricao);
    }

    const struct {
        TVEVaLayoutRemessa layout;
        TVEVaTipoOcorrencia tipo;
        int motivo;
        const char* descricao;
    } motivos[] = {
        {c240, toRetornoBaixado, 15, "15-Título Excluído"},
        {c400, toRetornoBaixado, 15, "15-Protestado"},
        {c400, toRetornoDebitoEmConta, 90, "90-Baixa automática"},
        {c240, toRetornoComandoRecusado, 73, "73–Numero do controle do participante inválido"},
        {c400, toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
        {c400, toRetornoTituloPagoEmCheque, 5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
        {c240, toRetornoRegistroConfirmado, 18, "18-Por alteração de carteira"},
        {c400, toRetornoTipoCobrancaAlterado, 52, "52-Reembolso de título vendor ou descontado"},
        {c400, toRetornoRegistroRecusado, 1, ""},
        {c400, toRetornoComandoRecusado, 78, ""},
    };
    int contagem = 0;
    for (const auto& caso : motivos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(caso.tipo, caso.motivo), caso.descricao);
    }
    // Runs under the 400 layout left by the last case above. Of the 600 pairs of kind and reason,
    // 130 have a text, so adding or losing one anywhere changes the total.
    for (int motivo = 0; motivo < 100; ++motivo) {
        for (const TVEVaTipoOcorrencia tipo :
             {toRetornoBaixado, toRetornoComandoRecusado, toRetornoDebitoTarifas, toRetornoLiquidado,
              toRetornoRegistroConfirmado, toRetornoTipoCobrancaAlterado})
            contagem += !cobranca.Banco->CodMotivoRejeicaoToDescricao(tipo, motivo).isEmpty();
    }
    EXPECT_EQ(contagem, 130);
}

} // namespace
} // namespace velvora::boleto
