#include "base/texto.h"
#include "boleto/asbace.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Banrisul : public TesteDeCobranca {
protected:
    Banrisul() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBanrisul); })
    {
        cobranca.Cedente.CodigoCedente = "123456789";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "1"); }

    // A detail of a return to this issuer.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        Posicoes detalhe{{1, "1"},
                         {63, numero},
                         {109, ocorrencia + "090424" + "NF42      "},
                         {147, "100424" + QByteArray("0000000123456")}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        Posicoes completo{{27, "0345123456789"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("041", detalhes, completo));
    }
};

// Worked out by hand: modulo 10 with weights 2 and 1, then modulo 11 with weights 2 to 7.
TEST(ChaveASBACE, ARemainderOfOneMovesTheFirstDigitOn)
{
    const struct {
        const char *chave, *digitos;
    } casos[] = {
        {"00000042", "27"},
        {"00000016", "78"}, // 6 gives a remainder of 1, and becomes 7
        {"00000265", "06"}, // 9 gives a remainder of 1, and becomes 0
        {"21034512345670000004240", "28"},
        {"11034512345670000004240", "32"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CalculaDigitosChaveASBACE(caso.chave), caso.digitos) << caso.chave;
}

TEST_F(Banrisul, TheBarCodeCarriesTheAsbaceKeyAndWhoPrintsTheSlip)
{
    const TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "00000042.27");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-X/123456.7.89");
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre, "21034512345670000004240"
                                                                                 "28");
    for (const TVEVaResponEmissao responsavel : {tbBancoEmite, tbBancoReemite, tbBancoNaoReemite}) {
        cobranca.Cedente.ResponEmissao = responsavel;
        const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
        EXPECT_EQ(lido.banco, "041");
        EXPECT_EQ(lido.campoLivre, "11034512345670000004240"
                                   "32");
    }
    EXPECT_THAT(cobranca.Banco->OrientacoesBanco.join(""), Contem("OUVIDORIA BANRISUL - 0800 644 2200"));
    EXPECT_THAT(MensagemLancada([&] { Titulo("123456789"); }), Contem("é: 8"));
}

TEST_F(Banrisul, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.ValorMoraJuros = Currency::DeCentavos(50);
    multa.DataMoraJuros = multa.Vencimento.addDays(1);
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    protesto.Aceite = atSim;
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    TVEVaTitulo& baixa = Titulo("44");
    baixa.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    baixa.Sacado.Pessoa = pOutras;
    baixa.CaracTitulo = tcVinculada;
    baixa.Instrucao1 = "6";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    ASSERT_EQ(registros.size(), 5);
    ConferirPosicoes(registros[0], {{1, "01REMESSA" + QByteArray(17, ' ') + "0345123456789       "},
                                    {47, "POSTO S\xc3O JO\xc3O LTDA           041BANRISUL       150324"},
                                    {101, QByteArray(294, ' ') + "000001"}});
    ConferirPosicoes(registros[1], {{1, "1" + QByteArray(16, ' ') + "0345123456789" + QByteArray(32, ' ')},
                                    {63, "0000004227" + QByteArray(35, ' ')},
                                    {108, "1"
                                          "01"
                                          "NF42      "
                                          "100424"
                                          "0000000123456"
                                          "041     "
                                          "08"
                                          "N"
                                          "110324"
                                          "23"
                                          "18"
                                          "0"
                                          "000000000050"
                                          "      "},
                                    {180, QByteArray(39, '0') + "01" + "00012345678909"},
                                    {235, "MARIA DA CONCEI\xc7\xc3O" + QByteArray(17, ' ') + "     "},
                                    {275, "RUA DAS FLORES 12 " + QByteArray(22, ' ') + QByteArray(7, ' ')},
                                    {322, "020"
                                          "01"
                                          "13010000"
                                          "CAMPINAS       "
                                          "SP"
                                          "0000 0000000000000"
                                          "00" +
                                              QByteArray(23, ' ') + "000002"}});
    ConferirPosicoes(
        registros[2],
        {{63, "0000004308"}, {150, "A"}, {157, "09  "}, {174, "0504240000000001000"}, {322, "00000"}, {370, "12"}});
    ConferirPosicoes(registros[3], {{108, "C02"}, {157, "23"}, {219, "99"}});
    ConferirPosicoes(registros[4],
                     {{1, "9" + QByteArray(26, ' ') + "0000000370368" + QByteArray(354, ' ') + "000005"}});

    // The total of a second remittance starts again from zero.
    cobranca.Cedente.ResponEmissao = tbBancoEmite;
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(9), 400)[4], {{28, "0000000370368"}});
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(Banrisul, AReturnGivesEachTitleItsOccurrenceAndReasons)
{
    Ler400({Detalhe("0000004227", "06", {{254, "0000000124000"}, {296, "110424"}}),
            Detalhe("0000004308", "03", {{383, "0848A4  AA"}}),
            {{1, "5"}, {63, "0000009999"}},
            Detalhe("0000004480", "77", {{147, "000000"}, {383, "08"}})},
           {{386, "000000031"}});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3) << "a record that is not a detail is passed over";
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação Normal");
    EXPECT_EQ(pago.NossoNumero(), "0000004227");
    EXPECT_EQ(pago.Sequencia(), 42) << "the key's digits do not count";
    EXPECT_EQ(pago.NumeroDocumento, "NF42      ");
    EXPECT_EQ(pago.ValorDocumento, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.Vencimento, QDate(2024, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 4, 9));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), "03–Entrada Rejeitada");
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"08", "48", "A4", "AA"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"08-Nosso Número inválido", "48-CEP inválido ou alteração de CEP não permitida",
                           "00 - Outros Motivos", "00 - Outros Motivos"}));

    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_FALSE(desconhecido.Vencimento.isValid());
    EXPECT_TRUE(desconhecido.MotivoRejeicaoComando.isEmpty()) << "only refusals and changes carry reasons";
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.Cedente.Nome, "POSTO SAO JOAO");
    EXPECT_EQ(cobranca.Cedente.CNPJCPF(), "");
}

TEST_F(Banrisul, AReturnOfAnotherIssuerOrBankIsRefused)
{
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("0000004227", "06")}, {{31, "123456788"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("0000004227", "06")}, {{27, "0346"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Banrisul"));
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    cobranca.LeCedenteRetorno = true;
    Ler400({Detalhe("0000004227", "06")}, {{27, "0999987654321"}, {47, "OUTRO POSTO   "}});
    EXPECT_EQ(cobranca.Cedente.Agencia(), "0999");
    EXPECT_EQ(cobranca.Cedente.Nome, "OUTRO POSTO");
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 1);
}

TEST_F(Banrisul, EachLayoutHasItsOwnCodesAndReasonsAreReadByTheirText)
{
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
    } casos[] = {
        {c400, 9, toRetornoOutrasOcorrencias},    {c400, 47, toRetornoPagadorDDA},
        {c400, 4, toRetornoBaixaLiquidadoEdital}, {c240, 9, toRetornoBaixado},
        {c240, 47, toRetornoOutrasOcorrencias},   {c240, 4, toRetornoTransferenciaCarteira},
    };
    for (const auto& caso : casos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
    }
    cobranca.LayoutRemessa = c400;
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoOutrasOcorrencias), "02");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoBaixado), "02–Confirmação de entrada");
    cobranca.LayoutRemessa = c240;
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoBaixado), "09–Baixa");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoPagadorDDA), "02–Entrada Confirmada");

    const struct {
        TVEVaTipoOcorrencia tipo;
        const char *motivo, *descricao;
    } motivos[] = {
        {toRetornoBaixado, "AA", "Baixa por pagamento"},
        {toRetornoBaixado, "BB", "00 - Outros Motivos"},
        {toRetornoBaixado, "09", "Comandado Banco"},
        {toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
        {toRetornoDebitoTarifas, "11", "Reservado"},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, "03", "No próprio banco"},
        {toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
        {toRetornoRegistroConfirmado, "AA", "00 - Outros Motivos"},
        {toRetornoTituloEmSer, "97", "Título em cartório"},
        {toRetornoRegistroRecusado, "86", "86-Seu número inválido (para retorno de alteração)"},
        {toRetornoRegistroRecusado, "03", "03 - Outros Motivos"},
        {toRetornoLiquidadoEmCartorio, "01", "01 - Outros Motivos"},
    };
    for (const auto& caso : motivos)
        EXPECT_EQ(cobranca.Banco->CodMotivoTextoToDescricao(caso.tipo, caso.motivo), QString(caso.descricao))
            << caso.motivo;
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoBaixado, 9), "") << "read by text alone";
}

} // namespace
} // namespace velvora::boleto
