/*
 * Runs the Caixa bank through a shared billing fixture: number and barcode fields, the c240
 * remittance, returns in both layouts and the code tables. The tests add titles to cobranca, then
 * either ask cobranca.Banco for a single field or let GerarRemessa and LerRetorno work on the
 * whole list. Records are described by pairs of a column, counted from 1, and the text that starts
 * there. The bank's answers follow the current state of cobranca, so a test may change Cedente or
 * LayoutRemessa between two calls and expect another result.
 */
#include "boleto/bancos/caixa.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Caixa : public TesteDeCobranca {
protected:
    // GoogleTest builds the fixture anew for each test, so a test that changes the issuer code or
    // the layout does not disturb the next one.
    Caixa() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobCaixaEconomica); })
    {
        cobranca.Cedente.SetAgencia("345");
        cobranca.Cedente.SetConta("67890");
        cobranca.Cedente.CodigoCedente = "765432";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "RG"); }

    // The default conta supplies agency 00345 at column 53, which matches the fixture's agency
    // 345. A test passes another conta to replace it, as the refusal of agency 00346 does.
    static QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& conta = {{53, "00345"}})
    {
        Posicoes cabecalho{{59, "765432"}};
        cabecalho.insert(cabecalho.end(), conta.begin(), conta.end());
        return RetornoCnab240("104", detalhes, cabecalho);
    }
};

// Digits worked out by hand: weights 9 down to 2 from the right, the remainder itself, 10 as 0.
TEST_F(Caixa, TheNumberSaysWhoIssuesAndTheFreeFieldHasItsOwnDigit)
{
    // The first digit follows the portfolio, 1 for RG and 2 for SR; the second follows the issuer
    // of the slip, 4 for tceCedente and 1 for tceBanco. Fifteen digits of the title's number come
    // after them. For the first row the weights give 1×9 + 4×2 + 1×9 = 26, and 26 mod 11 is the
    // digit 4.
    const struct {
        const char* carteira;
        TVEVaCarteiraEnvio envio;
        const char* campo;
    } casos[] = {
        {"RG", tceCedente, "14000000000000001-4"},
        {"RG", tceBanco, "11000000000000001-"},
        {"SR", tceCedente, "24000000000000001-"},
        {"SR", tceBanco, "21000000000000001-"},
    };
    for (const auto& caso : casos) {
        TVEVaTitulo& titulo = NovoTitulo("1", caso.carteira);
        titulo.CarteiraEnvio = caso.envio;
        // Three rows stop at the hyphen, so a prefix match is needed: their check digit is not
        // compared.
        EXPECT_THAT(cobranca.Banco->MontarCampoNossoNumero(titulo).toStdString(), testing::StartsWith(caso.campo));
    }
    // The portfolio is compared with its case, so "rg" is refused.
    EXPECT_EQ(MensagemLancada([&] { cobranca.Banco->MontarCampoNossoNumero(NovoTitulo("1", "rg")); }),
              "Carteira Inválida.\nUtilize \"RG\" ou \"SR\"");

    const TVEVaTitulo& titulo = Titulo("42");
    // The 25 digits are the issuer code 765432, its digit 4, then 000, 1, 000, 4 and 000000042,
    // and a last digit over the 24 before it. The fifteen-digit number is cut into three parts,
    // with the 1 of RG and the 4 of tceCedente placed between them. The weighted sum is 222, and
    // 222 mod 11 gives the final 2.
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre, "7654324000100040000000422");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345/765432-4");
    EXPECT_EQ(cobranca.Banco->LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");

    // A seventh digit is accepted while it is a leading zero. The printed field keeps all seven
    // digits, but the barcode has room for six, so it starts with 000001 and the digit 9 (1×9 =
    // 9).
    cobranca.Cedente.CodigoCedente = "0000001";
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345/0000001-9");
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre.left(7), "0000019");
    // Here the seventh digit is 1 and cannot be dropped without changing the number, so the
    // barcode is refused with a message that quotes the code.
    cobranca.Cedente.CodigoCedente = "1765432";
    EXPECT_THAT(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(titulo); }), Contem("1765432"));
}

TEST_F(Caixa, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    // Each title exercises a different branch: a fine with a discount, a protest with an e-mail,
    // and a company without a number but with a guarantor.
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.ValorDesconto = 10;
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(10);
    protesto.Sacado.Email = "maria@example.com";
    TVEVaTitulo& empresa = Titulo("");
    empresa.Sacado.Pessoa = pJuridica;
    empresa.Sacado.SacadoAvalista.CNPJCPF = "11444777000161";

    cobranca.LayoutRemessa = c240;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 240);
    // Two headers, the segments P, Q and R for each of the three titles, and two trailers: 2 + 3×3
    // + 2 = 13. The indexes below depend on this order, with the P segments at 2, 5 and 8.
    ASSERT_EQ(registros.size(), 13);
    ConferirPosicoes(registros[0], {{1, "10400000         211222333000181" + QByteArray(20, '0') +
                                            "00345X7654320000000"
                                            "0"},
                                    {73, "Posto S\xe3o Jo\xe3o Ltda"},
                                    {103, "CAIXA ECONOMICA FEDERAL"},
                                    {143, "115032024"},
                                    {158, "00000805000000"},
                                    {192, "REMESSA-PRODUCAO"}});
    ConferirPosicoes(registros[1],
                     {{1, "10400011R0100030 2011222333000181765432" + QByteArray(14, '0') + "00345X765432"},
                      {73, "0Posto S\xe3o Jo\xe3o Ltda"},
                      {184, "000000081503202400000000"}});
    // Amounts are in cents without a separator: 1234.56 becomes 123456 and the discount of 10
    // becomes 1000, dated with the due date, 10042024.
    ConferirPosicoes(registros[2], {{1, "1040001300001P 0100345X765432" + QByteArray(11, '0') + "14000000000000042"},
                                    {58, "11220nf42           10042024000000000123456000000"
                                         "02N11032024"},
                                    {118, "3" + QByteArray(23, '0') + "110042024000000000001000"},
                                    {196, "nf42"},
                                    {221, "3002000090000000000 "}});
    ConferirPosicoes(registros[3], {{14, "Q 011000012345678909Maria da Concei\xe7\xe3o"},
                                    {74, "Rua das Flores 12"},
                                    {129, "13010000Campinas       SP0000000000000000"},
                                    {210, QByteArray(31, ' ')}});
    // The fine of 2 percent is written as 200, with two implied decimals, and is dated 11042024,
    // the day after the title falls due.
    ConferirPosicoes(registros[4], {{14, "R 01" + QByteArray(48, '0') + "211042024000000000000200"}});
    // A title to be protested has 1 at column 221 and the days after the due date in the next two
    // columns, here 10. The first title, without a protest date, has 3 there.
    ConferirPosicoes(registros[5], {{221, "110"}});
    ConferirPosicoes(registros[7], {{180, "maria@example.com"}});
    // An empty number leaves all seventeen columns at zero, without even the prefix 14 that the
    // numbered titles carry.
    ConferirPosicoes(registros[8], {{41, "00000000000000000"}});
    ConferirPosicoes(registros[9], {{18, "2"}, {154, "0011444777000161"}});
    // The batch counts its own header and trailer, 13 − 2 = 11 records, then 3 titles worth 3 ×
    // 1234.56 = 3703.68. The file trailer below counts all 13 records.
    ConferirPosicoes(registros[11], {{1, "10400015         000011000003"
                                         "00000000000370368" +
                                             QByteArray(46, '0')}});
    ConferirPosicoes(registros[12], {{1, "10499999         000001000013"}});

    // A short issuer code is the same number in headers and segments.
    cobranca.Cedente.CodigoCedente = "5432";
    const QByteArrayList curto = LerCnab(cobranca.GerarRemessa(9), 240);
    ConferirPosicoes(curto[0], {{59, "005432"}});
    ConferirPosicoes(curto[1], {{34, "005432"}, {60, "005432"}});
    ConferirPosicoes(curto[2], {{24, "005432"}});

    // With one title gone the batch trailer moves to index 2 + 2×3 = 8. Its totals must be counted
    // afresh in each call: 2 titles and 2469.12, with nothing carried over from the earlier files.
    cobranca.ListadeBoletos.erase(cobranca.ListadeBoletos.begin());
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(10), 240)[8], {{24, "000002"
                                                                       "00000000000246912"}});
}

TEST_F(Caixa, ACnab240ReturnSettlesItsPaidTitleWithItsChannelAndNotesTheRefusals)
{
    // A T segment opens a title, and the U or W segments after it belong to that title. The first
    // W has no title before it and must add neither a title nor a reason. Occurrence 77 is
    // unknown, yet its title is still kept.
    cobranca.LerRetorno(Retorno240({
        {{14, "W 03"}, {29, "01"}},
        {{14, "T 06"}, {40, "RG000000000000042"}, {97, "000"}, {214, "03"}},
        {{14, "U 06"}, {93, "000000000124000"}, {138, "09042024"}},
        {{14, "T 03"}, {40, "RG000000000000043"}, {106, "pedido 7"}},
        {{14, "W 03"}, {29, "09"}},
        {{14, "W 03"}, {29, "x1"}},
        {{14, "T 77"}, {40, "RG000000000000044"}},
    }));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 9));
    // The file gives 000 as the receiving bank at column 97, and 104 is expected in its place.
    EXPECT_EQ(pago.Liquidacao.Banco, 104);
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, "Agências CAIXA");
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{"03-Agências CAIXA"});
    EXPECT_EQ(pago.NumeroDocumento, "000000000000042");

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.SeuNumero, "pedido 7");
    // The codes are kept as the file gives them. A code that is not a number, such as x1, does not
    // stop the reading and is described as 00.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"09", "x1"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"09-Nosso Número Duplicado", "00 - Outros Motivos"}));
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toTipoOcorrenciaNenhum);
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Descricao(), "");

    EXPECT_EQ(MensagemLancada([&] {
                  cobranca.LerRetorno(Retorno240({}, {{53, "00346"}}));
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab240("001", {}, {})); }),
                Contem("não é um arquivo de retorno do Caixa Economica Federal"));
}

TEST_F(Caixa, ACnab400ReturnIsReadWithTheAccountComparedAsANumber)
{
    // The account has leading zeros here and none in the fixture, so comparing the two as text
    // would refuse a valid file.
    const Posicoes conta{{27, "0345"}, {34, "00067890"}, {390, "00031"}};
    cobranca.LerRetorno(
        RetornoCnab400("104",
                       {{{1, "1"}, {57, "RG000000000000042"}, {109, "21090424"}, {254, "0000000124000"}},
                        {{1, "7"}, {57, "RG000000000000043"}, {109, "99090424"}}},
                       conta));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 2);
    EXPECT_EQ(cobranca.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(cobranca.ListadeBoletos[0].ValorRecebido, Currency(1240));
    EXPECT_EQ(cobranca.ListadeBoletos[1].Sequencia(), 43);
    EXPECT_EQ(cobranca.ListadeBoletos[1].OcorrenciaOriginal.Descricao(), "99-Rejeição do Título");
    EXPECT_EQ(cobranca.NumeroArquivo, 31);

    EXPECT_EQ(MensagemLancada([&] {
                  cobranca.LerRetorno(RetornoCnab400("104", {}, {{27, "0345"}, {34, "00067891"}}));
              }),
              "Agencia\\Conta do arquivo inválido");
    Titulo("42");
    cobranca.LayoutRemessa = c400;
    // The c400 layout is accepted for returns, but asking for a remittance in it throws a message
    // that names the method.
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(8); }), Contem("GerarRemessa400"));
}

TEST_F(Caixa, EachLayoutHasItsOwnTables)
{
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
        const char* descricao;
    } ocorrencias[] = {
        {c240, 1, toRetornoSolicitacaoImpressaoTituloConfirmada, "01-Solicitação de Impressão de Títulos Confirmada"},
        {c400, 1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
        {c240, 99, toTipoOcorrenciaNenhum, ""},
        {c240, 25, toRetornoBaixaPorProtesto, ""},
    };
    for (const auto& caso : ocorrencias) {
        // The layout must be set before the lookups, because it decides which table answers.
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo);
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(caso.tipo), caso.descricao);
    }
    cobranca.LayoutRemessa = c240;
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoBaixaPorProtesto), "25");
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toTipoOcorrenciaNenhum), "");

    const struct {
        TVEVaLayoutRemessa layout;
        TVEVaTipoOcorrencia tipo;
        int motivo;
        const char* descricao;
    } motivos[] = {
        {c240, toRetornoLiquidado, 5, "05-Compensação Convencional"},
        {c400, toRetornoLiquidado, 5, "05 - Outros Motivos"},
        {c400, toRetornoBaixado, 7, "07-Correspondente CAIXAqui"},
        {c400, toRetornoBaixado, 3, "03-Agências CAIXA"},
        {c240, toRetornoRegistroRecusado, 72, "72-Lote de serviço inválido"},
        {c400, toRetornoRegistroRecusado, 72, ""},
        {c400, toRetornoRegistroRecusado, 24,
         "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
        {c400, toRetornoRegistroRecusado, 3, "03-Motivo de rejeição"},
        {c240, toRetornoDebitoTarifas, 45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
        {c240, toRetornoDebitoTarifas, 22, "22 - Outros Motivos"},
        {c400, toRetornoTarifaDeManutencaoDeTitulosVencidos, 13, ""},
        {c240, toRetornoChequeDevolvido, 1, ""},
    };
    for (const auto& caso : motivos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(caso.tipo, caso.motivo), caso.descricao) << caso.motivo;
    }
    EXPECT_EQ(TVEVaCaixaEconomica::CodigoLiquidacao_Descricao(8), "Em Cartório");
    EXPECT_EQ(TVEVaCaixaEconomica::CodigoLiquidacao_Descricao(9), "");
}

} // namespace
} // namespace velvora::boleto
