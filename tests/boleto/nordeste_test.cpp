#include "base/texto.h"
#include "boleto/bancos/nordeste.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Nordeste : public TesteDeCobranca {
protected:
    Nordeste() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBancoDoNordeste); }) {}

    TVEVaTitulo& Titulo(const QString& numero, const QString& carteira = "1") { return NovoTitulo(numero, carteira); }

    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        Posicoes detalhe{{1, "10211222333000181"},
                         {63, numero},
                         {108, "1" + ocorrencia + "090424"},
                         {147, "100424"},
                         {153, "0000000123456"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        Posicoes completo{{27, "0345000067890"}, {40, "1"}, {109, "00031"}, {120, "110424"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("004", detalhes, completo));
    }
};

// The digit was worked out by hand: weights 2 to 8 over the seven digits.
TEST_F(Nordeste, TheBarCodeEndsWithTheOperationOfItsPortfolio)
{
    const TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "0000042-6");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345 / 0067890-1");
    EXPECT_EQ(cobranca.Banco->MontarCampoCarteira(titulo), "21");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "004");
    EXPECT_EQ(lido.campoLivre, "0345"
                               "0067890"
                               "1"
                               "0000042"
                               "6"
                               "21"
                               "000");

    for (const auto& [carteira, operacao] :
         {std::pair{"1", "21"}, {"4", "21"}, {"2", "41"}, {"5", "41"}, {"6", "31"}, {"I", "51"}, {"X", "X"}})
        EXPECT_EQ(TVEVaBancoNordeste::CarteiraToTipoOperacao(carteira), operacao) << carteira;
    EXPECT_EQ(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(Titulo("43", "X")); }), "Carteira Inválida.");
}

TEST_F(Nordeste, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2.6;
    multa.Instrucao1 = "1";
    multa.Mensagem = {"Obrigado"};
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(15);
    protesto.PercentualMulta = 2.5;
    protesto.Instrucao1 = "12";
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    TVEVaTitulo& outra = Titulo("44");
    outra.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
    outra.Sacado.Pessoa = pJuridica;
    outra.Sacado.Complemento = "Sala 2";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    ASSERT_EQ(registros.size(), 5);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       03450000678901      POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "004B. DO NORDESTE 150324"},
                                    {101, QByteArray(294, ' ')},
                                    {395, "000001"}});
    ConferirPosicoes(registros[1], {{1, "1" + QByteArray(16, ' ') + "03450000678901" + "03    "},
                                    {63, "00000426" + QByteArray(16, '0') + "0000000000000" + QByteArray(8, ' ') +
                                             "401NF42      1004240000000123456"
                                             "0000000 01N1103240100"},
                                    {161, QByteArray(13, '0') + "000000"},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES 12"},
                                    {315, QByteArray(12, ' ') + "13010000CAMPINAS       SPOBRIGADO"},
                                    {392, "990000002"}});
    ConferirPosicoes(registros[2], {{32, "02"}, {87, "0000000001000"}, {157, "0615"}, {174, "050424"}});
    ConferirPosicoes(registros[3], {{109, "31"}, {157, "9999"}, {219, "02"}, {315, "SALA 2"}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});

    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("dias de protesto"));
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(Nordeste, AReturnNamesTheReasonsOfItsFlaggedColumns)
{
    Ler400({Detalhe("0000042", "06", {{254, "0000000124000"}, {280, "1"}, {296, "110424"}}),
            Detalhe("0000043", "03", {{280, "1"}, {300, "1"}}), Detalhe("0000044", "77")});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação normal");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{"01-Falta valor do IOC."});

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), "03-Entrada Rejeitada");
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"01-Falta valor do IOC.", "21-Data Desconto Inválida."}));
    EXPECT_TRUE(recusado.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
    EXPECT_EQ(cobranca.DataCreditoLanc, QDate(2024, 4, 11));
    EXPECT_EQ(cobranca.NumeroArquivo, 31);

    EXPECT_EQ(TVEVaBancoNordeste::MotivoRejeicaoColuna(356), "77-Dias vencidos superior ao prazo de devolução.");
    EXPECT_EQ(TVEVaBancoNordeste::MotivoRejeicaoColuna(357), "");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoProtestado), "02-Entrada Confirmada");
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(31), toRetornoOutrasOcorrencias) << "HSBC's alone";
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoTituloPagoEmCheque), "16");
}

TEST_F(Nordeste, AReturnOfAnotherIssuerOrBankIsRefused)
{
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("0000042", "06")}, {{33, "0067891"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("0000042", "06", {{4, "11222333000262"}})});
              }),
              "CNPJ\\CPF do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] { Ler400({Detalhe("0000042", "06", {{153, "00000001234x6"}})}); }), Contem("153"));
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Banco do Nordeste"));
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
}

} // namespace
} // namespace velvora::boleto
