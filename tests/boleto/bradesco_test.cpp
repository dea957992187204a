/*
 * Covers Bradesco's own numbering, its CNAB 400 remittance and its returns in both layouts.
 * Remittances are written from titles and compared record by record at 1-based positions, while
 * returns are assembled from position and text pairs and read into ListadeBoletos. The issuer set
 * up in the fixture is what a return is checked against, unless LeCedenteRetorno lets the file
 * replace it. Occurrence codes are translated under the current LayoutRemessa, which therefore has
 * to be set before a code is asked for.
 */
#include "base/texto.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

// Fixture for an issuer with agency 345, account 67890 and company code 4567. The agency and
// account are given short on purpose of the layouts: records and bar code show them padded with
// zeros.
class Bradesco : public TesteDeCobranca {
protected:
    Bradesco() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBradesco); })
    {
        cobranca.Cedente.SetAgencia("345");
        cobranca.Cedente.SetConta("67890");
        cobranca.Cedente.CodigoCedente = "4567";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "09"); }

    // A detail of a return to this issuer, with its account from position 21.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // The text at 21 is a zero, carteira 009, agency 00345, account 0067890 and digit 1. The
        // issuer is thus named twice in a detail, by CNPJ and by account, and a test can falsify
        // either one alone.
        Posicoes detalhe{{1, "10211222333000181"},
                         {21, "00090034500678901"},
                         {71, numero},
                         {109, ocorrencia + "090424"},
                         {147, "1004240000000123456"}};
        // Appended last so that a test's pairs win over the defaults at the same positions.
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // The company code fills twenty digits from position 27, the file's number stands at 109
        // and the credit date at 380. Pairs from the caller follow and may replace them.
        Posicoes completo{{27, "00000000000000004567"}, {109, "00031"}, {380, "110424"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("237", detalhes, completo));
    }
};

TEST_F(Bradesco, TheCheckDigitIsModulo11UpToSevenWithPForRemainderOne)
{
    // Weights 2 to 7 run from the right over carteira 09 and the eleven digits, where the 9 always
    // adds 63. Number 3 gives 69, remainder 3, digit 8. Number 2 gives 67, remainder 1, written P.
    // Number 7 gives 77, remainder 0, digit 0.
    const struct {
        const char *numero, *campo;
    } casos[] = {
        {"3", "09/00000000003-8"},
        {"2", "09/00000000002-P"},
        {"7", "09/00000000007-0"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo(caso.numero)), caso.campo);

    const TVEVaTitulo& titulo = Titulo("42");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "237");
    // Agency, carteira, number and account make 24 digits, and a closing zero makes the 25 of the
    // free field. The number's check digit is left out.
    EXPECT_EQ(lido.campoLivre, "0345"
                               "09"
                               "00000000042"
                               "0067890"
                               "0");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-X/0067890-1");
}

TEST_F(Bradesco, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    // One title has a fine, a dated discount and three messages, the next a protest, the last
    // another occurrence and a company as payer. Together they give six records: header, three
    // details, one message record and trailer.
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.ValorDesconto = 10;
    multa.DataDesconto = QDate(2024, 4, 5);
    multa.Mensagem = {"Obrigado", "Volte sempre", "Posto São João"};
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(10);
    protesto.EspecieDoc = "NP";
    TVEVaTitulo& outra = Titulo("44");
    outra.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
    outra.Sacado.Pessoa = pJuridica;
    outra.Instrucao1 = "6";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    ASSERT_EQ(registros.size(), 6);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       00000000000000004567POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "237BRADESCO       150324        MX0000008"},
                                    {395, "000001"}});
    // At 66 the 2 marks a fine and 0200 is its 2.00%; the eleven digits of the number follow at 71
    // and their check digit 9 at 82. The discount's date is at 174 and its 10.00 at 180. The first
    // message goes behind the postal code at 335, while 315 to 326 stay blank.
    ConferirPosicoes(registros[1], {{1, "1" + QByteArray(20, '0') + "0090034500678901"},
                                    {63, "000"
                                         "2"
                                         "0200"
                                         "00000000042"},
                                    {82, "900000000002"},
                                    {106, "2  01NF42      100424000000012345600000000"
                                          "01N110324"
                                          "0000"},
                                    {161, "0000000000000050424"
                                          "0000000001000"},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES 12 CENTRO CAMPINAS SP"},
                                    {315, "            13010000OBRIGADO"},
                                    {395, "000002"}});
    // The second and third messages go here. From 367 the record repeats carteira, agency, account
    // and the number with its digit, 42 and 9, before its own sequence number 000003.
    ConferirPosicoes(registros[2], {{1, "2VOLTE SEMPRE"},
                                    {82, "POSTO S\xc3O JO\xc3O"},
                                    {162, QByteArray(80, ' ')},
                                    {367, "0090034500678901000000000429000003"}});
    // NP is written as species 02, and 0610 is instruction 06 with 10 days to protest. The message
    // record has used up 000003, so this detail is 000004.
    ConferirPosicoes(registros[3], {{71, "000000000437"}, {148, "02N1103240610"}, {174, "000000"}, {395, "000004"}});
    // Occurrence 31 writes 9999 at 157, and the Instrucao1 given to the title does not show there.
    ConferirPosicoes(registros[4], {{109, "31"}, {157, "9999"}, {219, "02"}, {395, "000005"}});
    ConferirPosicoes(registros[5], {{1, "9"}, {395, "000006"}});

    // When the bank issues the slip, the detail has zeros for the number and its digit. The
    // message record keeps 42 but closes it with 0 where the digit 9 stood before.
    cobranca.Cedente.ResponEmissao = tbBancoEmite;
    const QByteArrayList doBanco = LerCnab(cobranca.GerarRemessa(9), 400);
    ConferirPosicoes(doBanco[1], {{71, "000000000000"}});
    ConferirPosicoes(doBanco[2], {{383, "000000000420"}});
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(Bradesco, AReturnGivesEachTitleItsOccurrenceAndReasons)
{
    // The second detail mixes a valid pair, a blank one and one with a letter from position 319.
    // The third has an occurrence that maps to no specific kind, and the fourth gives its reason
    // as a letter at 295, not as a pair.
    Ler400({Detalhe("00000000042", "06", {{254, "0000000124000"}, {319, "00"}}),
            Detalhe("00000000043", "03", {{319, "08  x1"}}), Detalhe("00000000044", "99"),
            Detalhe("00000000045", "19", {{295, "A"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    // The date comes from the six digits after the occurrence, 090424.
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 9));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{"00-Titulo pago com dinheiro"});

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), "03-Entrada Rejeitada");
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{"08"}) << "a blank or damaged pair counts as none";
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{"Nosso numero invalido"});

    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // A detail without reasons still gets one description, so the list is not empty.
    EXPECT_EQ(desconhecido.DescricaoMotivoRejeicaoComando, QStringList{"Sem Motivo"});
    EXPECT_EQ(cobranca.ListadeBoletos[3].DescricaoMotivoRejeicaoComando, QStringList{"A - Aceito"});
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.DataCreditoLanc, QDate(2024, 4, 11));

    EXPECT_NO_THROW(Titulo("12345678901")) << "the number keeps its eleven digits after a return";
}

TEST_F(Bradesco, AReturnOfAnotherIssuerIsRefusedAndAPersonMayBeMarked01)
{
    // Three refusals, each with a single difference: the company code in the header, the agency in
    // a detail, and the bank of the file.
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000000042", "06")}, {{27, "00000000000000004568"}});
              }),
              "Código da Empresa do arquivo inválido");
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000000042", "06", {{21, "00090034600678901"}})});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("341", {}, {})); }),
                Contem("não é um arquivo de retorno do Bradesco"));
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    // From here the file's issuer is taken over instead of compared. The account comes back with
    // the seven digits it has in the record, 0067890 for 67890.
    cobranca.LeCedenteRetorno = true;
    Ler400({Detalhe("00000000042", "06", {{2, "0100012345678909"}})});
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    EXPECT_EQ(cobranca.Cedente.Conta(), "0067890");
}

TEST_F(Bradesco, ACnab240ReturnLeavesTheNumberItsElevenDigits)
{
    // Title data come in pairs of segments, T with the number and reasons, then U with amounts and
    // dates. The first U has no T before it and must add no title, so its 9999.99 appears nowhere.
    // In the reasons at 214 the first pair is blank and only 03 counts.
    cobranca.LerRetorno(RetornoCnab240("237",
                                       {{{14, "U 06"}, {78, "000000000999999"}},
                                        {{14, "T 06"}, {38, "00000000042"}, {58, "9"}, {214, "  03"}},
                                        {{14, "U 06"}, {78, "000000000124000"}, {138, "09042024"}}},
                                       {{33, "4567"}}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 1);
    const TVEVaTitulo& titulo = cobranca.ListadeBoletos[0];
    EXPECT_EQ(titulo.Sequencia(), 42);
    // The document number expected here equals the bank's number with all its zeros.
    EXPECT_EQ(titulo.NumeroDocumento, "00000000042");
    EXPECT_EQ(titulo.ValorRecebido, Currency(1240));
    EXPECT_EQ(titulo.DataDeQuitacao(), QDate(2024, 4, 9));
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando, QStringList{"03 - Outros Motivos"});
    // Reading a CNAB 240 file must not narrow the length the bank accepts for later titles; an
    // eleven-digit number still has to pass.
    EXPECT_NO_THROW(Titulo("12345678901"));
}

TEST_F(Bradesco, EachLayoutHasItsCodesAndAKindWithoutOneIsTheConfirmedEntry)
{
    // The same code can mean different things: 15 is one kind in c240 and another in c400, and 26
    // is a refused command in c240 but falls to the general kind in c400.
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
    } casos[] = {
        {c240, 15, toRetornoBaixadoFrancoPagamento}, {c400, 15, toRetornoLiquidadoEmCartorio},
        {c240, 26, toRetornoComandoRecusado},        {c400, 26, toRetornoOutrasOcorrencias},
        {c400, 2, toRetornoRegistroConfirmado},      {c240, 48, toRemessaTransferenciaCarteira},
    };
    for (const auto& caso : casos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
    }
    // The way back also depends on the layout: one kind is 46 in c240 and 20 in c400. A kind
    // without a code, even toTipoOcorrenciaNenhum, answers 02 and the text of a confirmed entry,
    // so code and description always agree in these cases.
    const struct {
        TVEVaLayoutRemessa layout;
        TVEVaTipoOcorrencia tipo;
        const char *codigo, *descricao;
    } inversos[] = {
        {c240, toRetornoRecebimentoInstrucaoSustarProtesto, "46", "46-Instrução para Cancelar Protesto Confirmada"},
        {c400, toRetornoRecebimentoInstrucaoSustarProtesto, "20",
         "20-Confirmação Recebimento Instrução Sustação de Protesto"},
        {c400, toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
        {c400, toRetornoLiquidadoParcialmente, "02", "02-Entrada Confirmada"},
        {c240, toTipoOcorrenciaNenhum, "02", "02-Entrada Confirmada"},
    };
    for (const auto& caso : inversos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(caso.tipo), caso.codigo);
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(caso.tipo), caso.descricao);
    }
    // The last case above leaves the layout at c240, and the calls below run under it. Remittance
    // codes have a translation of their own, where 23 gives the kind that a c240 return codes as
    // 48.
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipoRemessa(23), toRemessaTransferenciaCarteira);
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 94),
              "94-Título Penhorado – Instrução Não Liberada pela Agência");
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 63),
              "Entrada para titulo ja cadastrado");
}

} // namespace
} // namespace velvora::boleto
