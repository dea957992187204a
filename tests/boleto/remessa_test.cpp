/*
 * Checks what a remittance file for the bank holds, byte by byte, and the record builder that
 * writes it. The first group of tests fills a shared collection object with titles, generates the
 * file in the 240 or 400 column layout, reads it back as a list of records and compares them at
 * positions counted from 1. The expected dates rest on the fixture's clock, which stands at 10:30
 * on 15 March 2024. The later tests drive the record builder directly, comparing its bytes with
 * Qt's own dates and encoder, with widths worked out by hand, or with a second way of making the
 * same value.
 */
#include "boleto/cedente.h"
#include "boleto/cnab/registro.h"
#include "boleto/cnab/remessa.h"
#include "support/boleto/cobranca.h"

#include <QDir>
#include <QStringEncoder>

#include <cmath>
#include <limits>

namespace velvora::boleto {
namespace {

using namespace test;

// The character '0', not a zero byte, since numeric fields of a record are padded with digits.
QByteArray Zeros(int quantos)
{
    return QByteArray(quantos, '0');
}

class RemessaDoBrasil : public TesteDeCobranca {
protected:
    // The layout stays set on the shared object after the call, so a test may switch between
    // layouts but must pass the one it wants each time. The file number 8 comes back in the
    // headers: 000008 at 158 in the 240 layout, 0000008 at 101 in the 400.
    QByteArrayList Gerar(TVEVaLayoutRemessa layout)
    {
        cobranca.LayoutRemessa = layout;
        return LerCnab(cobranca.GerarRemessa(8), layout == c240 ? 240 : 400);
    }

    // Each charge has a different amount, so that two swapped fields can't go unnoticed: 0.41 is
    // written as 41, the discount as 1000, the IOF as 300, the rebate as 400 and the 2.5% fine as
    // 250. Callers keep the reference while they add further titles, so the list has to leave its
    // elements in place as it grows.
    TVEVaTitulo& TituloComEncargos()
    {
        TVEVaTitulo& titulo = NovoTitulo("42");
        titulo.SeuNumero = "pedido 7";
        titulo.ValorMoraJuros = Currency(0.41);
        titulo.ValorDesconto = 10;
        titulo.ValorIOF = 3;
        titulo.ValorAbatimento = 4;
        titulo.PercentualMulta = 2.5;
        titulo.DataProtesto = titulo.Vencimento.addDays(10);
        titulo.Mensagem = {"Obrigado", "Volte sempre"};
        return titulo;
    }
};

// Two titles make ten records: file header, batch header, three segments for each title, batch
// trailer and file trailer. The comparison takes in the whole record, so something written at an
// unlisted position fails too.
TEST_F(RemessaDoBrasil, Cnab240HasEveryFieldInItsPlace)
{
    const TVEVaTitulo& titulo = TituloComEncargos();
    // The second title asks for a write-off instead of a registration, which shows in its own P
    // segment as movement 02 where the first has 01.
    NovoTitulo("43").OcorrenciaOriginal.Tipo = toRemessaBaixar;
    const QByteArrayList registros = Gerar(c240);

    ASSERT_EQ(registros.size(), 10);
    // The file header has the issuer's name in capitals without accents, while the batch header
    // below keeps it as typed, in Windows-1252, where \xe3 is "ã". At 143 stand the digit 1, the
    // date 15032024 and the time 103000.
    EXPECT_EQ(registros[0], RegistroCnab(240, {{1, "00100000"},
                                               {18, "211222333000181"},
                                               {33, "001234567001417019"},
                                               {53, "00345X0000000678901"},
                                               {73, "POSTO SAO JOAO LTDA"},
                                               {103, "BANCO DO BRASIL"},
                                               {143, "115032024103000"},
                                               {158, "00000803000000"},
                                               {192, Zeros(20)},
                                               {223, "CSP000"}}));
    EXPECT_EQ(registros[1], RegistroCnab(240, {{1, "00100011R0100020"},
                                               {18, "2011222333000181"},
                                               {34, "001234567001417019"},
                                               {54, "00345X0000000678901"},
                                               {74, "Posto S\xe3o Jo\xe3o Ltda"},
                                               {184, "000000081503202400000000"}}));
    // Amounts are whole cents without a separator, so 1234.56 is 000000000123456 in fifteen
    // digits. The bank's number for the title is the seven digits of the agreement followed by ten
    // of its own: 1234567 and 0000000042.
    EXPECT_EQ(registros[2], RegistroCnab(240, {{1, "0010001300001P 01"},
                                               {18, "00345X0000000678901"},
                                               {38, "12345670000000042"},
                                               {58, "71022nf42"},
                                               {78, "10042024"},
                                               {86, "000000000123456"},
                                               {101, "00000"},
                                               {107, "02N11032024"},
                                               {118, "100000000"},
                                               {127, "000000000000041"},
                                               {142, "300000000"},
                                               {151, "000000000001000"},
                                               {166, "000000000000300"},
                                               {181, "000000000000400"},
                                               {196, "pedido 7"},
                                               {221, "110000009"},
                                               {230, Zeros(10)}}));
    // The payer's CPF has eleven digits in a field of fifteen, hence four zeros after the type
    // digit 1. The postcode loses its hyphen and runs straight into the city, as both fields are
    // full or start side by side.
    EXPECT_EQ(registros[3], RegistroCnab(240, {{1, "0010001300002Q 01"},
                                               {18, "1000012345678909"},
                                               {34, "Maria da Concei\xe7\xe3o"},
                                               {74, "Rua das Flores 12"},
                                               {114, "Centro"},
                                               {129, "13010000Campinas"},
                                               {152, "SP"},
                                               {154, Zeros(16)},
                                               {210, "000"}}));
    // The fine counts from the day after the due date: a title due on 10 April has 11042024 here.
    EXPECT_EQ(
        registros[4],
        RegistroCnab(
            240,
            {{1, "0010001300003R 01"}, {18, Zeros(48)}, {66, "211042024"}, {75, "000000000000250"}, {200, Zeros(41)}}));
    // The segment number runs on through the batch, so the second title starts at 00004 rather
    // than at 1 again.
    ConferirPosicoes(registros[5], {{9, "00004P 02"}, {118, "3" + Zeros(77)}, {221, "300"}});
    // The batch trailer counts its six segments plus the batch's own header and trailer, which
    // gives 8. The file trailer below counts one batch and all ten records.
    EXPECT_EQ(registros[8], RegistroCnab(240, {{1, "00100015"}, {18, "000008"}, {24, Zeros(92)}}));
    EXPECT_EQ(registros[9], RegistroCnab(240, {{1, "00199999"}, {18, "000001000010"}}));
    // The record has the bank's code 02 for the species, but generating must leave the title's own
    // value as it was.
    EXPECT_EQ(titulo.EspecieDoc, "DM");
}

// One title makes four records here, because its fine goes into a record of type 5 after the
// detail. The sequence number at 395 runs through all four, headers and trailers included.
TEST_F(RemessaDoBrasil, Cnab400HasEveryFieldInItsPlace)
{
    TituloComEncargos();
    const QByteArrayList registros = Gerar(c400);

    ASSERT_EQ(registros.size(), 4);
    EXPECT_EQ(registros[0], RegistroCnab(400, {{1, "01REMESSA01COBRANCA"},
                                               {27, "0345X000678901000000"},
                                               {47, "POSTO SAO JOAO LTDA"},
                                               {77, "001BANCO DO BRASIL"},
                                               {95, "1503240000008"},
                                               {130, "1234567"},
                                               {395, "000001"}}));
    // Neighbouring fields are checked as one string, so a field one position too wide or narrow
    // breaks the match: 1004240000000123456 is the due date 100424 and then 1234.56 in thirteen
    // digits. Of the two message lines just the first is written, directly after the state at 350.
    EXPECT_EQ(registros[1], RegistroCnab(400, {{1, "70211222333000181"},
                                               {18, "0345X0006789011234567"},
                                               {39, "PEDIDO 7"},
                                               {64, "123456700000000420000"},
                                               {92, "0190000000"},
                                               {107, "1701NF42"},
                                               {121, "1004240000000123456"},
                                               {140, "0010000 01N110324"},
                                               {157, "0600"},
                                               {161, "0000000000041777777"},
                                               {180, "0000000001000"},
                                               {193, "0000000000300"},
                                               {206, "0000000000400"},
                                               {219, "0100012345678909"},
                                               {235, "MARIA DA CONCEICAO"},
                                               {275, "RUA DAS FLORES, 12,"},
                                               {315, "CENTRO"},
                                               {327, "13010000CAMPINAS"},
                                               {350, "SPOBRIGADO"},
                                               {392, "10"},
                                               {395, "000002"}}));
    // The fine of 2.5% becomes 250 in twelve digits, with the day after the due date, 110424,
    // before it.
    EXPECT_EQ(registros[2], RegistroCnab(400, {{1, "5992110424"}, {11, "000000000250"}, {395, "000003"}}));
    EXPECT_EQ(registros[3], RegistroCnab(400, {{1, "9"}, {395, "000004"}}));
}

TEST_F(RemessaDoBrasil, AShortAgreementCarriesTheCheckDigitUnlessTheBankNumbers)
{
    // An agreement of fewer than seven digits changes the record type from 7 to 1 and moves in the
    // header from 130, which stays blank, to 41, where it is padded to six digits.
    cobranca.Cedente.Convenio = "1234";
    NovoTitulo("2");
    // A title without a number is one that the bank will number itself, so its field must hold
    // zeros and a blank instead of a check digit.
    NovoTitulo("", "11");
    QByteArrayList registros = Gerar(c400);
    ConferirPosicoes(registros[0], {{41, "001234"}, {130, "       "}});
    // The number is the agreement 1234, the title's 2 in seven digits and a modulus 11 check
    // digit. For 12340000002 that digit is 10, which is written as X.
    ConferirPosicoes(registros[1], {{1, "1"}, {32, "  1234"}, {63, "12340000002X0000       019" + Zeros(13)}});
    // Index 3 is the second title, since a title takes two records here and the header comes
    // first.
    ConferirPosicoes(registros[3], {{63, "00000000000 0000"}});

    // With the bank issuing the slips, positions 61 and 62 change to 11 from the 22 that the full
    // record above expects.
    cobranca.Cedente.ResponEmissao = tbBancoEmite;
    registros = Gerar(c240);
    ConferirPosicoes(registros[2], {{38, "12340000002X        7"}, {61, "11"}});
    ConferirPosicoes(registros[5], {{38, Zeros(20) + "1"}});
}

// A six digit agreement leaves five digits for the title: 123456, then 00042, then the check digit
// 4. With eleven digits given, the number takes the long form instead, and the 400 layout must
// refuse it by name rather than cut it.
TEST_F(RemessaDoBrasil, ASixDigitAgreementInPortfolio16WritesTheNumberAsItWasGiven)
{
    cobranca.Cedente.Convenio = "123456";
    NovoTitulo("42", "16");
    ConferirPosicoes(Gerar(c400)[1], {{1, "1"}, {32, "123456"}, {63, "123456000424"}, {107, "16"}});

    // Seventeen free digits have no room in this layout's eleven.
    NovoTitulo("12345678901", "16");
    EXPECT_THAT(MensagemLancada([&] { Gerar(c400); }), testing::AllOf(Contem("nf8901"), Contem("nosso número")));
}

// The 400 layout has two instruction codes of two digits at 157 and a count of days at 392.
// Protest after 4 days needs a code alone, 04, while 2 days need 06 with the count 02. The 240
// layout puts a digit and a two digit count in one field, such as 202 for 2 days.
TEST_F(RemessaDoBrasil, ProtestAndInstructionsShareFourPositions)
{
    const struct {
        int dias;
        const char *instrucao1, *instrucoes400, *dias400, *protesto240;
    } casos[] = {
        {0, "9", "0722", "  ", "300"}, {4, "", "0422", "  ", "204"},   {4, "4", "0422", "  ", "204"},
        {2, "", "0622", "02", "202"},  {30, "9", "0609", "30", "130"},
    };
    // One title serves all the cases, so each round has to set both values that vary; the second
    // instruction stays 22 throughout.
    TVEVaTitulo& titulo = NovoTitulo("1");
    titulo.Instrucao2 = "22";
    for (const auto& caso : casos) {
        titulo.DataProtesto = titulo.Vencimento.addDays(caso.dias);
        titulo.Instrucao1 = caso.instrucao1;
        ConferirPosicoes(Gerar(c400)[1], {{157, caso.instrucoes400}, {392, caso.dias400}});
        ConferirPosicoes(Gerar(c240)[2], {{221, caso.protesto240}});
        // The instruction must come through both layouts unchanged. Were a code written back to
        // the title, the second file of the round would already start from the wrong value.
        EXPECT_EQ(titulo.Instrucao1, caso.instrucao1);
    }
}

// Carriage return and line feed each become a blank, so a name can't end its record early. The
// emoji is two UTF-16 units but one "?", and the euro sign is the byte \x80 in the 240 layout and
// a blank in the 400.
TEST_F(RemessaDoBrasil, NoTextCanSplitOrShiftARecord)
{
    NovoTitulo("1").Sacado.NomeSacado = "Ana\r\n€ 🙂 " + QString(80, 'x');
    // The name field ends at 73, so the long name is cut there and the street still starts at 74.
    ConferirPosicoes(Gerar(c240)[3], {{34, "Ana  \x80 ?"}, {73, "xRua"}});
    ConferirPosicoes(Gerar(c400)[1], {{235, "ANA    ?"}, {271, "X   RUA"}});
}

// The bank reads printable ASCII alone.
TEST_F(RemessaDoBrasil, Cnab400CapitalisesLettersWithoutTheirAccentsOrChangingTheirWidth)
{
    // "ß" and "µ" have no single ASCII capital here and become blanks. Writing "SS" for "ß" would
    // push the rest of the name along by one, and the Y of "ÿ" would no longer stand where it
    // does.
    NovoTitulo("1").Sacado.NomeSacado = "Ângela Müller Ñoño ßµÿ";
    ConferirPosicoes(Gerar(c400)[1], {{235, "ANGELA MULLER NONO   Y "}});
}

// A value too wide for its field raises an error that names the title and the field instead of
// being cut. 120 days need three digits where two are kept, and ten trillion is sixteen digits in
// cents, more than the fifteen of the 240 layout or the thirteen of the 400.
TEST_F(RemessaDoBrasil, AValueThatDoesNotFitNamesTitleAndFieldAndWritesNothing)
{
    const std::pair<const char*, std::function<void(TVEVaTitulo&)>> casos[] = {
        {"dias para protesto", [](auto& titulo) { titulo.DataProtesto = titulo.Vencimento.addDays(120); }},
        {"valor do documento", [](auto& titulo) { titulo.ValorDocumento = 10'000'000'000'000; }},
        {"abatimento", [](auto& titulo) { titulo.ValorAbatimento = -1; }},
    };
    for (const auto& [campo, estragar] : casos) {
        cobranca.ListadeBoletos.clear();
        // A good title goes first, so that the failure comes when part of the output has already
        // been worked out.
        NovoTitulo("1");
        estragar(NovoTitulo("2"));
        for (const auto layout : {c240, c400})
            EXPECT_THAT(MensagemLancada([&] { Gerar(layout); }), testing::AllOf(Contem("Título nf2"), Contem(campo)));
    }
    cobranca.ListadeBoletos.clear();
    EXPECT_EQ(MensagemLancada([&] { Gerar(c400); }), "Lista de Boletos está vazia");
    NovoTitulo("1", "0");
    for (const auto layout : {c240, c400})
        EXPECT_THAT(MensagemLancada([&] { Gerar(layout); }), Contem("carteira"));
    // Checked once after all the failures above: none of them may have left a file behind, not
    // even an incomplete one.
    EXPECT_TRUE(QDir(cobranca.DirArqRemessa).isEmpty());
}

// A default name is made of the day, the month and a counter of two digits, so a day has 99 names.
// After 01 is written and 02 to 98 are occupied by hand, 99 is the last one free, and the next
// call must fail rather than overwrite.
TEST_F(RemessaDoBrasil, NewNamesNeverHitAnExistingFile)
{
    NovoTitulo("1");
    EXPECT_EQ(cobranca.GerarRemessa(1), pasta.Caminho("remessas/cb150301.rem"));
    for (int numero = 2; numero <= 98; ++numero)
        pasta.Gravar(QString("remessas/cb1503%1.rem").arg(numero, 2, 10, QChar('0')), "");
    EXPECT_EQ(cobranca.GerarRemessa(2), pasta.Caminho("remessas/cb150399.rem"));
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(3); }), Contem("99 nomes"));

    // A name built from the full time has no such counter. When 103000 is taken, the next free
    // name moves on by one second to 103001.
    cobranca.NomeArqRemessa = cobranca.NomeDeRemessaLivre();
    EXPECT_EQ(cobranca.GerarRemessa(3), pasta.Caminho("remessas/15032024103000.TXT"));
    EXPECT_EQ(cobranca.NomeDeRemessaLivre(), "15032024103001.TXT");
}

// A thousand records of 242 bytes are enough to show one that is lost, doubled or out of order in
// a large file. The number at the start of each tells them apart.
TEST_F(RemessaDoBrasil, AFileOfManyRecordsHasEveryOneInItsOrder)
{
    const QString caminho = pasta.Caminho("grande.rem");
    Remessa remessa(caminho, c240, "001", 1, relogio.Agora());
    QByteArray esperado;
    for (int numero = 1; numero <= 1'000; ++numero) {
        const Registro registro = Registro(240).Numero(1, 6, numero, "número").Texto(7, 240, "registro");
        remessa.Adicionar(registro);
        // The writer adds CR and LF after each record and no header or trailer of its own.
        esperado += registro.Bytes().toByteArray() + "\r\n";
    }
    // The file is read back only after this call, which completes it at the requested path.
    remessa.Concluir();
    QFile arquivo(caminho);
    // Opened without the text flag, so that CR and LF are compared as they lie on disk on every
    // platform.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), esperado);
}

// At namespace scope because the counting function below is passed as a template argument and so
// can't capture a local counter.
int contasFeitas = 0;

QString ContaContada(const TVEVaCedente& cedente)
{
    ++contasFeitas;
    return cedente.Conta();
}

QString AgenciaDoCedente(const TVEVaCedente& cedente)
{
    return cedente.Agencia();
}

// A result is kept per function and per file object. Calling a second function in between must not
// displace the first one's result, and the third call must return it without counting again.
TEST_F(RemessaDoBrasil, WhatABankMakesOfTheIssuerIsMadeOnceAFileAndAgainForTheNext)
{
    contasFeitas = 0;
    TVEVaCedente& cedente = cobranca.Cedente;
    {
        const Remessa remessa(pasta.Caminho("primeira.rem"), c400, "001", 1, relogio.Agora());
        EXPECT_EQ(remessa.UmaVez<ContaContada>(cedente), "000000067890");
        EXPECT_EQ(remessa.UmaVez<AgenciaDoCedente>(cedente), "0345");
        EXPECT_EQ(remessa.UmaVez<ContaContada>(cedente), "000000067890");
        EXPECT_EQ(contasFeitas, 1);
    }
    // The account changes between two files. The new object has to work the value out afresh,
    // giving 000000012345 and a count of 2.
    cedente.SetConta("12345");
    const Remessa seguinte(pasta.Caminho("seguinte.rem"), c400, "001", 2, relogio.Agora());
    EXPECT_EQ(seguinte.UmaVez<ContaContada>(cedente), "000000012345");
    EXPECT_EQ(contasFeitas, 2);
}

// A species left empty is the duplicate's, which every bank writes by its own code for it, in either layout; never
// a code that the bank's table lacks.
TEST_F(RemessaDoBrasil, ASpeciesLeftEmptyIsTheDuplicatesInEveryBanksCode)
{
    struct Caso {
        TVEVaTipoCobranca banco;
        TVEVaLayoutRemessa layout;
        // Counted from 1 as in the bank's layouts, hence the subtraction where the record is cut.
        int posicao;
        QByteArray codigo;
    };
    for (const Caso& caso : {
             Caso{cobBancoDoBrasil, c400, 148, "01"},
             Caso{cobBancoDoBrasil, c240, 107, "02"},
             Caso{cobItau, c400, 148, "01"},
         }) {
        cobranca.Banco.SetTipoCobranca(caso.banco);
        cobranca.ListadeBoletos.clear();
        // The species is a blank rather than an empty string, and must be taken as left empty all
        // the same. The portfolio changes along with the bank.
        NovoTitulo("42", caso.banco == cobItau ? "109" : "17").EspecieDoc = " ";
        const QByteArrayList registros = Gerar(caso.layout);
        // The first title is at index 1 in the 400 layout, after one header, and at index 2 in the
        // 240, after the file's and the batch's.
        EXPECT_EQ(registros.at(caso.layout == c400 ? 1 : 2).mid(caso.posicao - 1, 2), caso.codigo)
            << caso.banco << " in " << caso.layout;
    }
}

// Three date formats of 8, 6 and 8 digits fill a record of 22 exactly, and Qt's formatting is the
// reference.
TEST(RegistrosCnab, WriteEveryDayAsTheCalendarHasIt)
{
    const auto conferir = [](QDate data) {
        const Registro registro = Registro(22).Data(1, 8, data).Data(9, 14, data).AnoMesDia(15, 22, data);
        const QString esperado = data.toString(u"ddMMyyyy") + data.toString(u"ddMMyy") + data.toString(u"yyyyMMdd");
        ASSERT_EQ(registro.Bytes(), esperado.toLatin1()) << qPrintable(data.toString(Qt::ISODate));
    };
    // The range runs over 1900, 2100 and 2200, which are not leap years, and 2000, which is.
    for (QDate data(1899, 12, 1); data < QDate(2201, 3, 1); data = data.addDays(1))
        conferir(data);
    // Years far from the range test the padding to four digits and the leap day of years divisible
    // by 400.
    for (const QDate data : {QDate(1, 1, 1), QDate(1, 2, 28), QDate(1, 3, 1), QDate(400, 2, 29), QDate(1600, 2, 29),
                             QDate(1600, 3, 1), QDate(9999, 12, 31)})
        conferir(data);
}

// The side given is the one that receives the filler, so filling on the right leaves the digits on
// the left. Too many digits lose their last ones: 12345678909 in ten positions becomes 1234567890.
// A text without digits gives a field of filler alone.
TEST(RegistrosCnab, PlaceATextsDigitsAloneOnEitherSideOfTheirField)
{
    struct Caso {
        const char16_t* texto;
        Lado preencherA;
        char preenchimento;
        const char* esperado;
    };
    for (const Caso& caso :
         {Caso{u"13010-000", Lado::Direita, ' ', "13010000  "}, Caso{u"13010-000", Lado::Esquerda, ' ', "  13010000"},
          Caso{u"123.456.789-09", Lado::Esquerda, '0', "1234567890"}, Caso{u"1.2", Lado::Direita, '0', "1200000000"},
          Caso{u"", Lado::Direita, ' ', "          "}, Caso{u"a-b", Lado::Esquerda, '0', "0000000000"}}) {
        const Registro registro =
            Registro(10).Digitos(1, 10, QStringView(caso.texto), caso.preencherA, caso.preenchimento);
        EXPECT_EQ(registro.Bytes(), QByteArrayView(caso.esperado)) << QString::fromUtf16(caso.texto).toStdString();
    }
}

TEST(RegistrosCnab, FillTheWholeFieldOfAnEmptyText)
{
    // A null QString and an empty one are different states in Qt, but must both fill the field.
    for (const QString& vazio : {QString(), QString("")}) {
        EXPECT_EQ(Registro(6).Texto(1, 3, vazio, '0').Texto(4, 6, vazio).Bytes(), "000   ");
        EXPECT_EQ(Registro(6).ComZeros(1, 3, vazio).ADireita(4, 6, vazio).Bytes(), "000   ");
    }
}

// For each width the largest number is all nines, and the next one must be refused: 99 fits in two
// positions, 100 does not. The loop ends at 18 because ten to the 19th would overflow qint64.
TEST(RegistrosCnab, TakeANumberUpToTheLastOneThatItsWidthHolds)
{
    qint64 potencia = 1;
    for (int largura = 1; largura <= 18; ++largura) {
        potencia *= 10;
        EXPECT_EQ(Registro(20).Numero(1, largura, potencia - 1, "n").Bytes().first(largura), QByteArray(largura, '9'));
        EXPECT_THROW(Registro(20).Numero(1, largura, potencia, "n"), ErroDeCampo) << largura;
    }
    EXPECT_EQ(Registro(20).Numero(1, 20, std::numeric_limits<qint64>::max(), "n").Bytes(), "09223372036854775807");
    // A negative number is refused even where its digits would fit, since the field has no room
    // for a sign.
    EXPECT_THROW(Registro(20).Numero(1, 5, -1, "n"), ErroDeCampo);
}

// A surrogate pair is two units of the text but one byte of the record, so padding has to follow
// the bytes written. "🙂abcdefghi" has eleven units, gives ten bytes and needs two blanks in a
// field of twelve.
TEST(RegistrosCnab, LeaveNothingOfAPairOfSurrogatesBehindAText)
{
    EXPECT_EQ(Registro(12).Texto(1, 12, u"🙂ab").Bytes(), "?ab         ");
    EXPECT_EQ(Registro(12).Texto(1, 12, u"🙂abcdefghi").Bytes(), "?abcdefghi  ");
    EXPECT_EQ(Registro(12).Texto(1, 12, u"ab🙂", '0').Bytes(), "ab?000000000");
    EXPECT_EQ(Registro(12).ADireita(1, 12, u"ab🙂").Bytes(), "         ab?");
    EXPECT_EQ(Registro(12).Texto(1, 12, {u"🙂", u"ab"}).Bytes(), "?ab         ");
    EXPECT_EQ(Registro(12).Texto(1, 12, {u"ab", u"🙂🙂"}).Bytes(), "ab??        ");
    // The exact width is measured in written characters too: four units are accepted for three
    // positions.
    EXPECT_EQ(Registro(12).Exato(1, 3, u"a🙂b", "c").Bytes(), "a?b         ");
}

// A text in Windows-1252 as the code page's own encoder makes it, with a blank for each control character.
QByteArray EmWindows1252(const QString& texto)
{
    QStringEncoder codificar("windows-1252");
    QByteArray bytes;
    // Converts one QChar at a time, which is right only for texts without surrogate pairs, such as
    // those built below.
    for (const QChar letra : texto) {
        const char16_t codigo = letra.unicode();
        bytes += codigo < 0x20 || codigo == 0x7f ? QByteArray(" ") : QByteArray(codificar(QString(letra)));
    }
    return bytes;
}

// Texts of every length up to 20, each with one character of another kind in each place, so that every width of
// the ways taken eight, four or one character at a time meets it.
TEST(RegistrosCnab, PlaceEveryCharacterOfATextOfAnyLengthAsTheCodePageHasIt)
{
    const QString base = u"Rua 7 de Setembro nr"_qs;
    const QString digitos = u"12345678901234567890"_qs;
    // A letter in either case from Latin-1, a control character, the euro sign, which is in
    // Windows-1252 but not in Latin-1, a hyphen and a plain letter.
    const char16_t outros[] = {u'ç', u'É', u'\t', u'€', u'-', u'a'};
    for (int tamanho = 1; tamanho <= 20; ++tamanho) {
        for (const char16_t outro : outros) {
            for (int onde = 0; onde < tamanho; ++onde) {
                // The mixed text and the text of digits alone take the digit filter through
                // different patterns, from few digits kept to nearly all.
                for (const QString& inicio : {base, digitos}) {
                    QString texto = inicio.left(tamanho);
                    texto[onde] = QChar(outro);
                    const QByteArray bytes = EmWindows1252(texto);
                    const QByteArray so = texto.toLatin1(); // for the digits, which are ASCII
                    QByteArray numeros;
                    for (const char c : so)
                        numeros += c >= '0' && c <= '9' ? QByteArray(1, c) : QByteArray();
                    const auto contexto = [&] { return qPrintable(texto + " / " + QString::number(tamanho)); };
                    // The field is as wide as the text, wider by three and narrower by three,
                    // though never below one, to cover exact fit, padding and cutting.
                    for (const int largura : {tamanho, tamanho + 3, std::max(1, tamanho - 3)}) {
                        const QByteArray cabem = bytes.left(largura);
                        EXPECT_EQ(Registro(30).Texto(1, largura, texto).Bytes().first(largura),
                                  cabem + QByteArray(largura - cabem.size(), ' '))
                            << contexto() << " " << largura;
                        // Right alignment moves the padding, not the cut: a long text still loses
                        // its end.
                        EXPECT_EQ(Registro(30).ADireita(1, largura, texto).Bytes().first(largura),
                                  QByteArray(largura - cabem.size(), ' ') + cabem)
                            << contexto() << " " << largura;
                        const QByteArray primeiros = numeros.left(largura);
                        EXPECT_EQ(Registro(30).Digitos(1, largura, texto).Bytes().first(largura),
                                  QByteArray(largura - primeiros.size(), '0') + primeiros)
                            << contexto() << " " << largura;
                    }
                    EXPECT_EQ(Registro(30).Literal(1, texto).Bytes().first(bytes.size()), bytes) << contexto();
                    const QByteArray utf8 = texto.toUtf8();
                    // The same text given as UTF-8 must end as the same bytes, although "ç" takes
                    // two bytes in it and the euro sign three.
                    EXPECT_EQ(Registro(30).Literal(1, utf8.constData()).Bytes().first(bytes.size()), bytes)
                        << contexto();
                    EXPECT_EQ(Registro(30).Exato(1, int(bytes.size()), texto, "t").Bytes().first(bytes.size()), bytes)
                        << contexto();
                }
            }
        }
    }
}

// Ranges include both ends, so 60 to 70 and 70 to 75 clash at 70. Many cases lie around 64, 65,
// 128 and 129, where a mask kept in 64-bit words would pass from one word to the next; others have
// one field inside the other or the second to the left of the first.
TEST(RegistrosCnab, RefuseAPositionWrittenTwiceWhereverTheFieldsLie)
{
    struct Caso {
        int de1, ate1, de2, ate2;
        bool aceito;
    };
    const Caso casos[] = {
        {60, 70, 71, 130, true},     {60, 70, 70, 75, false},     {63, 64, 65, 66, true},
        {64, 65, 65, 65, false},     {1, 64, 65, 128, true},      {1, 65, 65, 128, false},
        {100, 300, 301, 400, true},  {100, 300, 200, 200, false}, {120, 140, 100, 119, true},
        {120, 140, 100, 120, false}, {129, 129, 1, 400, false},
    };
    for (const Caso& caso : casos) {
        // A new record for each case, as positions once written stay taken.
        Registro registro(400);
        registro.Zeros(caso.de1, caso.ate1);
        const auto segundo = [&] { registro.Zeros(caso.de2, caso.ate2); };
        if (caso.aceito)
            EXPECT_NO_THROW(segundo()) << caso.de1 << "-" << caso.ate1 << ", " << caso.de2 << "-" << caso.ate2;
        else
            EXPECT_THROW(segundo(), std::logic_error)
                << caso.de1 << "-" << caso.ate1 << ", " << caso.de2 << "-" << caso.ate2;
    }
}

// A double must be written exactly as its Decimal would be. Where the value is refused, both ways
// must give the same message, so the helper returns either the bytes or the error's text.
TEST(RegistrosCnab, WriteAPercentageAsTheDecimalThatItMakes)
{
    const auto conferir = [](double valor) {
        const auto escrito = [](const auto& como) {
            try {
                return Registro(13).Valor(1, 13, como, "percentual").Bytes().toByteArray();
            } catch (const ErroDeCampo& erro) {
                return erro.Mensagem().toUtf8();
            }
        };
        EXPECT_EQ(escrito(valor), escrito(Decimal(valor))) << valor;
    };
    for (int milesimos = 0; milesimos <= 200'000; ++milesimos) {
        conferir(milesimos / 1000.0);
        // The nearest doubles on both sides are tried as well, because half a hundredth such as
        // 0.145 has no exact binary form and a tiny difference can turn the rounding.
        conferir(std::nextafter(milesimos / 1000.0, 0.0));
        conferir(std::nextafter(milesimos / 1000.0, 1e9));
    }
    // 99999999999.99 is the largest that thirteen digits hold; 1e11 needs fourteen and is refused.
    for (const double valor : {-0.0, -2.5, 1.005, 1.015, 0.145, 0.07, 33.33, 1e10, 99999999999.99, 1e11, 1e13})
        conferir(valor);
}

// Letters keep their case here, and the result isn't trimmed: the final blank and the one that
// replaces "©" both remain.
TEST(TextosLimpos, DropAccentsAndBlanksWhatIsNotPrintable)
{
    EXPECT_EQ(TextoLimpo("Pagável em São João\tÀ vista ©"), "Pagavel em Sao Joao A vista  ");
}

} // namespace
} // namespace velvora::boleto
