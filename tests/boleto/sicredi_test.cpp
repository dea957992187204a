/*
 * Checks how billing for bank 748 builds numbers, barcodes and remittance files, and how it reads
 * returns. The fixture picks the bank and fills in an issuer; tests then add titles through
 * Titulo() and let GerarRemessa() or LerRetorno() work on the shared cobranca object. Written
 * records are compared as pairs of a column, counted from 1, and the text expected there, while
 * returns are compared through ListadeBoletos and the issuer's fields. LayoutRemessa is set before
 * a remittance or a code lookup, because the two layouts differ in records and in codes.
 */
#include "base/texto.h"
#include "support/boleto/retornos.h"

#include <QDir>
#include <QFile>

namespace velvora::boleto {
namespace {

using namespace test;

class Sicredi : public TesteDeCobranca {
protected:
    Sicredi() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobSicred); })
    {
        // Takes two places and enters the check digit of the number, the printed issuer code and
        // the free field, so changing it changes the digits expected throughout these tests.
        cobranca.Cedente.AgenciaDigito = "07";
        cobranca.Cedente.CodigoCedente = "12345";
        cobranca.Cedente.Modalidade.clear();
    }

    // Tests hold several of these references at once and go on using the first after adding
    // others, so they rely on NovoTitulo leaving earlier titles where they are.
    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "1"); }

    // A detail of a return to this issuer, with the number as the bank gives it back: year, byte, sequence, digit.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // Amounts carry two implied decimals, so 0000000123456 is 1234.56. The occurrence code is
        // followed directly by its date as ddmmyy and by the document number padded to ten places.
        Posicoes detalhe{{1, "1"},        {14, "A"},
                         {48, numero},    {109, ocorrencia + "090424NF42      "},
                         {147, "100424"}, {153, "0000000123456"}};
        // Extra columns go after the defaults, which lets a test fill fields that most details
        // leave blank, such as the reasons at 319.
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // Issuer code at 27, file date as yyyymmdd at 95 and file number at 111, the same columns
        // in which the remittance header writes them.
        Posicoes completo{{27, "12345"}, {95, "20240412"}, {111, "0000031"}};
        // Appended last so that a test can replace a default: {27, "12346"} has to win over {27,
        // "12345"} for the refusal of another issuer to be provoked.
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("748", detalhes, completo));
    }
};

// The digits were worked out by hand: modulo 11 over cooperative, its digit, issuer code, year, byte and sequence,
// and again over the free field.
TEST_F(Sicredi, TheNumberCarriesTheYearAndTheGenerationByte)
{
    const TVEVaTitulo& titulo = Titulo("42");
    // Over 0345 07 12345 24 2 00042, with weights 2 to 9 from the right, the sum is 241; 241 mod
    // 11 is 10, and 11 - 10 gives the digit 1. Sequence 43 adds 2, leaves a remainder of 1 and
    // yields 10, which is written as 0, hence 242000430 further down.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "24/200042-1");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345.07.12345");
    EXPECT_EQ(cobranca.Banco->NumeroComTresDigitos(), "748");

    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    // The last figure covers the 24 before it: their weighted sum is 316, 316 mod 11 is 8, and 11
    // - 8 gives 3.
    EXPECT_EQ(lido.campoLivre, "1"
                               "1"
                               "242000421"
                               "0345"
                               "07"
                               "12345"
                               "10"
                               "3");
    EXPECT_EQ(titulo.Sequencia(), 42);

    // The free field has five places for the issuer code, so a sixth digit must raise an error
    // that names the code instead of being cut off or shifting the fields after it.
    cobranca.Cedente.CodigoCedente = "123456";
    EXPECT_THAT(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(titulo); }), Contem("123456"));
}

TEST_F(Sicredi, ARemittanceIsNamedByTheIssuerCodeAndTheDayWithTenExtensions)
{
    const QString pasta = cobranca.DirArqRemessa;
    // The folder has to exist before the test can create files in it; without them the name would
    // stay at .crm.
    QDir().mkpath(pasta);
    // Issuer code 12345, month 3 and day 15 make up the eight characters of the name. The month
    // has a single place.
    EXPECT_EQ(cobranca.Banco->CalcularNomeArquivoRemessa(), pasta + "/123453" + "15.crm");
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. The next name depends on which files exist, not on a counter.
    QFile(pasta + "/12345315.crm").open(QIODevice::WriteOnly);
    EXPECT_EQ(cobranca.Banco->CalcularNomeArquivoRemessa(), pasta + "/12345315.rm2");
    // Together with .crm these fill the ten names of one day; .rm0 stands for the tenth.
    for (const char* extensao : {".rm2", ".rm3", ".rm4", ".rm5", ".rm6", ".rm7", ".rm8", ".rm9", ".rm0"})
        QFile(pasta + "/12345315" + extensao).open(QIODevice::WriteOnly);
    EXPECT_EQ(MensagemLancada([&] { cobranca.Banco->CalcularNomeArquivoRemessa(); }),
              "Número máximo de 10 arquivos de remessa alcançado");

    // October does not fit in one digit and is written as the letter O. A new day also starts
    // again at .crm, although the files of 15 March are still there.
    relogio.agora.setDate({2024, 10, 25});
    EXPECT_EQ(cobranca.Banco->CalcularNomeArquivoRemessa(), pasta + "/12345O25.crm");
}

TEST_F(Sicredi, ACnab400RemittanceWritesItsInformativeAndGuarantorRecords)
{
    QDir().mkpath(cobranca.DirArqRemessa);
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    // A record type 5 holds four lines, so the fifth line forces a second record.
    multa.Informativo = {"Linha 1", "Linha 2", "Linha 3", "Linha 4", "Linha 5"};
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(4);
    protesto.EspecieDoc = "NP";
    TVEVaTitulo& avalizado = Titulo("44");
    // The guarantor's address is filled in as well because it is written out in a record of its
    // own, after the title's detail.
    avalizado.Sacado.SacadoAvalista = {{.CNPJCPF = "11.222.333/0001-81",
                                        .Logradouro = "Rua B",
                                        .Numero = "5",
                                        .Bairro = "Sé",
                                        .Cidade = "São Paulo",
                                        .UF = "SP",
                                        .CEP = "01001-000"},
                                       "Avalista Ltda",
                                       {}};

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // Header, detail of 42 with two informative records, detail of 43, detail of 44 with its
    // guarantor record, and trailer make eight. The sequence at 395 runs through them all.
    ASSERT_EQ(registros.size(), 8);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       1234511222333000181" + QByteArray(31, ' ')},
                                    {77, "748SICREDI        20240315        0000008"},
                                    {391, "2.00000001"}});
    // The fine of 2 percent ends the group at 48 as 0200, with two implied decimals.
    ConferirPosicoes(registros[1], {{1, "1AAA            AAA"},
                                    {48, "242000421      20240315 N B        00000000000200"},
                                    {109, "01NF42      1004240000000123456         AN1103240000"},
                                    {161, QByteArray(58, '0')},
                                    {219, "1000012345678909MARIA DA CONCEICAO"},
                                    {275, "RUA DAS FLORES,12,CENTRO,CAMPINAS,SP"},
                                    {315, "00000000000 1301000000000"},
                                    {340, QByteArray(55, ' ') + "000002"}});
    // Each line takes 82 columns, two for its number and 80 for its text, which puts the numbers
    // at 20, 102, 184 and 266.
    ConferirPosicoes(registros[2], {{1, "5E12345NF42       A01LINHA 1"},
                                    {102, "02LINHA 2"},
                                    {184, "03LINHA 3"},
                                    {266, "04LINHA 4"},
                                    {395, "000003"}});
    // Numbering goes on from the first record, and unused slots keep their number in front of 80
    // blanks.
    ConferirPosicoes(registros[3], {{19, "A05LINHA 5"}, {102, "06" + QByteArray(80, ' ') + "07"}, {395, "000004"}});
    // Species NP is written as C at 149. Protest four days after the due date gives 06 and then 04
    // at 157, where a title without protest has 0000.
    ConferirPosicoes(registros[4], {{48, "242000430"}, {149, "CN1103240604"}, {395, "000005"}});
    ConferirPosicoes(registros[5], {{340, "11222333000181AVALISTA LTDA"}, {395, "000006"}});
    // Street, number, district and city lose their accents and are put in upper case: Sé becomes
    // SE.
    ConferirPosicoes(registros[6], {{1, "6      242000448NF44      0000011222333000181AVALISTA LTDA"},
                                    {87, "RUA B,5,SE,"},
                                    {132, "SAO PAULO           01001000SP"},
                                    {395, "000007"}});
    ConferirPosicoes(registros[7], {{1, "9174812345 "}, {395, "000008"}});
    // The translation to C must stay in the file. Writing it back to the title would change what a
    // second remittance, like the one below, starts from.
    EXPECT_EQ(protesto.EspecieDoc, "NP") << "the title keeps its species";
    EXPECT_EQ(multa.CodigoMora(), "");

    // Changes modality, booklet printing, instalment and protest together, then writes the same
    // titles again, so the differences below belong to the combination.
    cobranca.Cedente.Modalidade = "3";
    multa.TipoImpressao = tipCarne;
    multa.SetTotalParcelas(10);
    multa.SetParcela(2);
    protesto.DataProtesto = protesto.Vencimento.addDays(2);
    const QByteArrayList especial = LerCnab(cobranca.GerarRemessa(9), 400);
    // Instalment 2 of 10 appears as 0210 at 75, the date at 63 is blank, and the payer's city and
    // state now have their own columns from 335.
    ConferirPosicoes(especial[1], {{1, "1C B"},
                                   {57, " B            "},
                                   {72, "N  0210"},
                                   {150, " "},
                                   {157, "    "},
                                   {193, QByteArray(26, '0') + "1 "},
                                   {335, "CAMPINAS                 SP00000"}});
    // The informative record now points to its title by the bank's number, zero-filled to ten
    // places, where the first remittance used the document number NF42.
    ConferirPosicoes(especial[2], {{8, "0242000421 C01"}});
    ConferirPosicoes(especial[4], {{157, "    "}});
}

TEST_F(Sicredi, ACnab400ReturnReadsTheLettersOfItsReasons)
{
    // Reasons are read in pairs of characters from 319, except for occurrence 19, whose single
    // letter stands at 295.
    Ler400({Detalhe("242000421", "06", {{254, "0000000124000"}, {319, "00"}, {329, "20240410"}}),
            Detalhe("242000430", "03", {{319, "A1B4  00"}}), Detalhe("242000448", "88", {{319, "07"}}),
            Detalhe("242000456", "19", {{295, "A"}}), Detalhe("242000464", "02"),
            Detalhe("242000472", "15", {{319, "X1"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 6);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 10));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 9));
    // The padding to ten places is kept here, while the CNAB 240 reader gives NF42 without it.
    EXPECT_EQ(pago.NumeroDocumento, "NF42      ");
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{"00-Ocorrência aceita, liquidação normal"});

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    // A1B4 followed by a blank pair and 00 yields two reasons; the blank and the 00 after it add
    // none.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"A1", "B4"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"A1-Praça do sacado não cadastrada", "B4-Motivo de rejeição"}));

    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    // An unlisted occurrence such as 88 falls to the catch-all type, and the description then
    // comes out as that of 02, so the code received cannot be recovered from it.
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Descricao(), "02-Entrada Confirmada");
    EXPECT_EQ(desconhecido.DescricaoMotivoRejeicaoComando, QStringList{"07 - Motivos não identificados"});
    EXPECT_EQ(cobranca.ListadeBoletos[3].DescricaoMotivoRejeicaoComando, QStringList{"A - Aceito"});
    EXPECT_EQ(cobranca.ListadeBoletos[4].DescricaoMotivoRejeicaoComando,
              QStringList{"00-Ocorrência aceita, entrada confirmada"})
        << "a blank reason reads as none";
    // The text of a reason depends on the occurrence: X1 is unknown under 15 but has its own
    // description for a settled title, as the table in the last test shows.
    EXPECT_EQ(cobranca.ListadeBoletos[5].DescricaoMotivoRejeicaoComando, QStringList{"X1 - Outros Motivos"});

    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
    EXPECT_EQ(cobranca.Cedente.Nome, "Posto São João Ltda") << "the issuer is left as it was";
    EXPECT_EQ(cobranca.Cedente.Agencia(), "0345");
    EXPECT_NO_THROW(Titulo("12345678")) << "the number keeps its eight digits after a return";
}

TEST_F(Sicredi, AReturnOfAnotherIssuerIsRefusedAndACopyTakesOnlyCodeAndTaxNumber)
{
    EXPECT_EQ(MensagemLancada([&] {
                  // The file number and date are those of a valid return; the issuer code alone
                  // differs by one.
                  Ler400({Detalhe("242000421", "06")}, {{27, "12346"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(MensagemLancada([&] {
                  // In this layout the agency is compared too: the code 12345 agrees and 0346 does
                  // not.
                  cobranca.LerRetorno(RetornoCnab240("748", {}, {{33, "12345"}, {54, "0346"}}));
              }),
              "Agencia\\Conta do arquivo inválido");
    cobranca.NomeArqRetorno = "ret.txt";
    EXPECT_EQ(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab240("341", {}, {})); }),
              "\"ret.txt\" não é um arquivo de retorno do(a) SICREDI");
    // None of the three refused files may leave a title behind.
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    // Turned on after the refusals, since with it the issuer in the header is adopted instead of
    // compared.
    cobranca.LeCedenteRetorno = true;
    // The tax number field has 14 places. Three leading zeros before eleven digits mark a person's
    // number, so they are dropped and the issuer becomes pFisica.
    Ler400({Detalhe("242000421", "06")}, {{27, "54321"}, {32, "00012345678909"}});
    EXPECT_EQ(cobranca.Cedente.CodigoCedente, "54321");
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    EXPECT_EQ(cobranca.Cedente.Agencia(), "0345");
    EXPECT_EQ(cobranca.Cedente.AgenciaDigito, "07");
}

TEST_F(Sicredi, ACnab240RemittanceSendsEveryTitleAsAnEntry)
{
    TVEVaTitulo& titulo = Titulo("42");
    // Asks for a write-off on purpose: segment P must still carry 01 after its letter.
    titulo.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    titulo.ValorDesconto = 10;
    titulo.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
    titulo.Sacado.SacadoAvalista.Pessoa = pJuridica;
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(5);
    protesto.EspecieDoc = "NP";
    protesto.Sacado.Numero.clear();

    cobranca.LayoutRemessa = c240;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 240);
    // File header, lot header, segments P and Q for two titles, lot trailer and file trailer.
    ASSERT_EQ(registros.size(), 8);
    // \xc3 is the letter Ã as one Latin-1 byte, so the accent is kept and still fills a single
    // column.
    ConferirPosicoes(registros[0], {{1, "74800000         211222333000181"},
                                    {53, "00345 0000000123451 POSTO S\xc3O JO\xc3O LTDA"},
                                    {103, "SICREDI"},
                                    {143, "115032024"},
                                    {158, "00000808101600"}});
    ConferirPosicoes(registros[1], {{1, "74800011R01  040 2011222333000181"},
                                    {54, "00345 0000000123451 POSTO S\xc3O JO\xc3O LTDA"},
                                    {184, "000000081503202400000000"}});
    // The account here is 67890, whereas both headers carry the issuer code 12345 in their account
    // field.
    ConferirPosicoes(registros[2], {{1, "7480001300001P 0100345 0000000678901 24200042100000000000"},
                                    {58, "11222NF42"},
                                    {78, "1004202400000000012345600000 03N11032024"},
                                    {118, "300000000000000000000000"},
                                    {142, "110042024000000000001000"},
                                    {221, "3001060090000000000 "}});
    ConferirPosicoes(registros[3], {{9, "00002Q 011000012345678909MARIA DA CONCEICAO"},
                                    {74, "RUA DAS FLORES, 12"},
                                    {114, "CENTRO         13010000CAMPINAS       SP2011222333000181"}});
    // NP becomes 99 in this layout, and protest after five days is 1 followed by 05; a title
    // without protest has 3 and 00.
    ConferirPosicoes(registros[4], {{9, "00003P 01"}, {107, "99"}, {221, "105"}});
    // With no house number the comma goes too, leaving no dangling separator.
    ConferirPosicoes(registros[5], {{74, "RUA DAS FLORES "}});
    // The lot counts its own six records, header and trailer included; the file trailer counts one
    // lot and all eight records.
    ConferirPosicoes(registros[6], {{1, "74800015         000006" + QByteArray(92, '0')}});
    ConferirPosicoes(registros[7], {{1, "74899999         000001000008000000"}});
}

TEST_F(Sicredi, ACnab240ReturnPassesOverFeesAndDescribesALetterCodeAs99)
{
    cobranca.LerRetorno(RetornoCnab240(
        "748",
        {{{14, "T 28"}, {38, "24200099"}},
         {{14, "U 28"}, {93, "000000000000500"}},
         {{14, "T 06"}, {38, "24200042"}, {58, "1NF42"}, {133, "1    12345678909MARIA DA CONCEICAO"}, {214, "07AB"}},
         {{14, "U 06"}, {93, "000000000124000"}, {108, "000000000000100000000000000200"}, {138, "09042024"}}},
        {{33, "12345"}, {54, "0345"}}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 1);
    const TVEVaTitulo& titulo = cobranca.ListadeBoletos[0];
    EXPECT_EQ(titulo.Sequencia(), 42);
    EXPECT_EQ(titulo.NumeroDocumento, "NF42");
    EXPECT_EQ(titulo.Sacado.NomeSacado, "MARIA DA CONCEICAO");
    EXPECT_EQ(titulo.Sacado.CNPJCPF, "12345678909");
    EXPECT_EQ(titulo.ValorRecebido, Currency(1240));
    EXPECT_EQ(titulo.ValorOutrasDespesas, Currency(1));
    EXPECT_EQ(titulo.ValorOutrosCreditos, Currency(2));
    EXPECT_EQ(titulo.DataCredito, QDate(2024, 4, 9)) << "without its own date, the day of the occurrence";
    EXPECT_EQ(titulo.MotivoRejeicaoComando, QStringList({"07", "AB"}));
    // AB survives in the list of codes but is described as 99, unlike a code passed straight to
    // CodMotivoTextoToDescricao, which keeps its letters, as ZZ does below.
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando, QStringList({"07 - Forma de liquidação", "99 - Outros motivos"}));
}

TEST_F(Sicredi, EachLayoutHasItsCodesAndReasons)
{
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
    } casos[] = {
        {c240, 24, toRetornoRetiradoDeCartorio},
        {c400, 24, toRetornoEntradaRejeitaCEPIrregular},
        {c400, 36, toRetornoOutrasOcorrencias},
    };
    for (const auto& caso : casos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
    }
    cobranca.LayoutRemessa = c240;
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoBaixaRejeitada), "36-Baixa Rejeitada");
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoOutrasOcorrencias), "02");
    cobranca.LayoutRemessa = c400;
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoBaixaRejeitada), "27-Baixa Rejeitada");

    const struct {
        TVEVaLayoutRemessa layout;
        TVEVaTipoOcorrencia tipo;
        const char *motivo, *descricao;
    } motivos[] = {
        {c400, toRetornoRegistroConfirmado, "05", "05 - Outros Motivos"},
        {c400, toRetornoLiquidado, "X1", "X1-Regularização centralizadora - Rede Sicredi"},
        {c400, toRetornoBaixaRejeitada, "40", "40-Título com ordem de protesto emitida"},
        {c400, toRetornoInstrucaoRejeitada, "40", "40-Título com ordem de protesto emitido"},
        {c400, toRetornoInstrucaoRejeitada, "A3",
         "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária"},
        {c400, toRetornoRegistroRecusado, "I9", "I9-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
        {c400, toRetornoBaixaRejeitada, "A1", "A1-Praça do sacado não cadastrada"},
        {c400, toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
        {c400, toRetornoTituloEmSer, "7", "07 - Motivos não identificados"},
        {c240, toRetornoBaixado, "12", "12 - Decurso prazo - cliente"},
        {c240, toRetornoBaixado, "03", "03 - Liquidação no guichê de caixa em dinheiro"},
        {c240, toRetornoRegistroRecusado, "A6", "A6 -  Código do Convenente Inválido ou Encerrado"},
        {c240, toRetornoRegistroRecusado, "ZZ", ""},
        {c240, toRetornoLiquidado, "ZZ", "ZZ - Outros motivos"},
        {c240, toRetornoDebitoTarifas, "20", "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
    };
    for (const auto& caso : motivos) {
        // Must come before the lookup, which takes its table from the current layout as well as
        // from the occurrence type.
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodMotivoTextoToDescricao(caso.tipo, caso.motivo), QString(caso.descricao))
            << caso.motivo;
    }
}

} // namespace
} // namespace velvora::boleto
