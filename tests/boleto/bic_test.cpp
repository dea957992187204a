/*
 * Checks the BicBanco class, whose slips carry bank 237 while its remittance files carry 320. The
 * fixture gives the issuer a code, used in the slip's number, and a transmission code, used in the
 * file; each side also has its own check digit. The tests go from the slip to the CNAB 400
 * remittance, with two records for each title, and then to the occurrence codes, ending with the
 * return file that this bank refuses to read.
 */
#include "boleto/bancos/bic.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Bic : public TesteDeCobranca {
protected:
    Bic() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBicBanco); })
    {
        cobranca.Cedente.CodigoCedente = "123";
        cobranca.Cedente.CodigoTransmissao = "12345";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "09"); }

    // CalcularDigitoVerificadorArquivo is called on the derived class, hence the cast; it throws
    // std::bad_cast if the wrapper holds another bank.
    const TVEVaBancoBic& Banco() const { return dynamic_cast<const TVEVaBancoBic&>(*cobranca.Banco.operator->()); }
};

// The digits were worked out by hand: weights 2 to 7 for the slip's, 2 to 9 for the file's.
TEST_F(Bic, TheSlipIsBradescosWithTheIssuersModalityAndCode)
{
    const TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "09/19123000042-8");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-X/0067890-1");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "237");
    // Agency, portfolio, modality, issuer's code, six-digit number, account and a closing zero: 4
    // + 2 + 2 + 3 + 6 + 7 + 1 = 25 digits.
    EXPECT_EQ(lido.campoLivre, "0345"
                               "09"
                               "19"
                               "123"
                               "000042"
                               "0067890"
                               "0");

    // The slip's digit for 55 sums to 155 over 0919123000055, and the remainder of 1 gives the
    // letter P. The file's digits fit a sum over the transmission code and the six-digit number:
    // 42 makes 108, remainder 9, digit 2; 43 makes 110, where a remainder of 0 gives 1; 49 makes
    // 122, where a remainder of 1 gives 0.
    for (const auto& [numero, doBoleto, doArquivo] :
         {std::tuple{"42", "8", "2"}, {"43", "6", "1"}, {"49", "5", "0"}, {"55", "P", "4"}}) {
        EXPECT_EQ(cobranca.Banco->CalcularDigitoVerificador(Titulo(numero)), doBoleto) << numero;
        EXPECT_EQ(Banco().CalcularDigitoVerificadorArquivo(Titulo(numero)), doArquivo) << numero;
    }

    cobranca.Cedente.CodigoCedente = "7";
    cobranca.Cedente.Modalidade = "9";
    // From index 4 come portfolio 09, modality 9 filled to 09 and code 7 filled to 007.
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre.mid(4, 7), "0909007")
        << "code and modality zero-filled to three";
    // A portfolio that is not a digit leaves the bar code without its 44 digits.
    EXPECT_THAT(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(NovoTitulo("42", "X")); }),
                Contem("44 dígitos"));
}

TEST_F(Bic, ARemittanceHasTwoRecordsForEachTitle)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.Instrucao1 = "1";
    multa.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(15);
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    protesto.EspecieDoc = "DMI";
    protesto.Sacado.SacadoAvalista.CNPJCPF = "123.456.789-09";
    TVEVaTitulo& outra = Titulo("44");
    outra.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
    outra.Sacado.Pessoa = pOutras;
    // The blanks around NP are ignored and the species goes out as 02, while DMI above is written
    // as the two letters DM.
    outra.EspecieDoc = " NP ";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    ASSERT_EQ(registros.size(), 8);
    ConferirPosicoes(registros[0], {{1, "01REMESSA02COBRANCA       0000012345       019POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "320BICBANCO       15032401600BPI0000008"},
                                    {116, QByteArray(279, ' ')},
                                    {395, "000001"}});
    // Both records of a title begin with the same 62 characters except for the first, so the
    // second is built as "2" and the rest. The number follows in six digits with the file's digit:
    // 0000422 is 42 and 2.
    const QByteArray inicio = "102011222333000181"
                              "0000012345" +
                              QByteArray(34, ' ') + "0";
    // The fine at 353 is a 2, the day after the due date and the rate in hundredths. A title
    // without a fine has a 3 there.
    ConferirPosicoes(registros[1], {{1, inicio + "0000422"},
                                    {71, QByteArray(37, ' ') + "401" + QByteArray(10, ' ') +
                                             "1004240000000123456"
                                             "32000900"
                                             "01N110324"
                                             "0100"},
                                    {161, QByteArray(13, '0') + "000000"},
                                    {219, "01000012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {276, "RUA DAS FLORES12"},
                                    {316, "CENTRO      13010000CAMPINAS       SP"
                                          "2"
                                          "110424"
                                          "0000000000200"},
                                    {373, QByteArray(19, ' ') + "  9000002"}});
    ConferirPosicoes(registros[2], {{1, "2" + inicio.mid(1) + "0000422"},
                                    {71, QByteArray(37, ' ')},
                                    {108, "MARIA DA CONCEI\xc7\xc3O"},
                                    {148, "02011222333000181"},
                                    {165, QByteArray(230, ' ') + "000003"}});
    ConferirPosicoes(registros[3], {{64, "0000431"},
                                    {148, "DM"},
                                    {157, "0700"},
                                    {174, "050424"
                                          "0000000001000"},
                                    {353, "3"},
                                    {392, "159"}});
    // The guarantor's type follows from the number given: a CPF yields 01 and a CNPJ 02, filled to
    // 15 digits. Without a guarantor the type is blank and the number zeros.
    ConferirPosicoes(registros[4], {{148, "01000012345678909"}});
    ConferirPosicoes(registros[5], {{109, "31"}, {148, "02N"}, {157, "9999"}, {219, "99"}, {392, "  9"}});
    ConferirPosicoes(registros[6], {{148, "  000000000000000"}});
    ConferirPosicoes(registros[7], {{1, "9" + QByteArray(393, ' ') + "000008"}});

    // The unary plus turns each lambda into a plain function pointer, so that both pairs have one
    // type and can share the list.
    for (auto&& [mudar, mensagem] :
         {std::pair{+[](TVEVaTitulo& t) { t.DataProtesto = t.Vencimento.addDays(120); }, "dias de protesto"},
          {+[](TVEVaTitulo& t) { t.SetCarteira("11"); }, "Carteira Inválida."}}) {
        // The title is restored after each case; otherwise the second would still have the 120
        // days, and could be refused for the wrong reason.
        TVEVaTitulo copia = protesto;
        mudar(protesto);
        EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem(mensagem));
        protesto = copia;
    }
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(Bic, ItsOccurrencesAreTheSharedOnesWithThreeOfItsOwn)
{
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(16), toRetornoTituloPagoEmCheque);
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(22), toRetornoTituloPagamentoCancelado);
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(31), toRetornoOutrasOcorrencias);
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoAlterarDados), "33");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoAlterarDados),
              "33-Confirmação Pedido Alteração Outros Dados");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoTituloPagamentoCancelado),
              "22-Titulo com Pagamento Cancelado");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoLiquidado), "06-Liquidação normal");
    // A kind without a code falls back on 01, which has no description, so the text is empty.
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoProtestado), "01");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoProtestado), "");
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 86), "86-Seu número inválido");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("320", {}, {})); }), Contem("LerRetorno400"));
}

} // namespace
} // namespace velvora::boleto
