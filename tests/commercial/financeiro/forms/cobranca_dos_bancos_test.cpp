// Each bank's account driven through the invoice window: its slips, its remittance and a return of it.
#include "base/texto.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/forms/frm_cad_bancos.h"
#include "commercial/financeiro/forms/frm_gerar_faturas.h"
#include "sample_db/amostra.h"
#include "support/boleto/retornos.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

#include <QDir>

namespace velvora {
namespace {

using test::Contem;
using test::Posicoes;

// A return of the three titles that the account's remittance sent: 42 paid, 43 refused and 44 with a code
// that the bank does not have.
using Retorno = QByteArray (*)();

// The result is padded to largura, so the width a caller gives decides at which column the text
// behind it lands: Numero(42, 11) is 00000000042.
QByteArray Numero(int sequencia, int largura)
{
    return ZerosEsquerda(sequencia, largura).toLatin1();
}

// The details name wallet 09, agency 345 and account 67890-1 and the header the issuer's code
// 4567, the same values that the bancos row and the fixture register.
QByteArray RetornoBradesco()
{
    // Columns count from 1, as in the CNAB layouts. The occurrence comes at 109 with the payment
    // date behind it, and the amount is in cents: 0000000123456 is the 1234,56 of the title.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "10211222333000181"},
                        {21, "00090034500678901"},
                        {71, Numero(sequencia, 11)},
                        {109, ocorrencia + "090425"},
                        {254, recebido}};
    };
    return test::RetornoCnab400(
        "237",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "98", "0000000000000")},
        {{27, Numero(4567, 20)}, {109, "00031"}});
}

QByteArray RetornoAmazonia()
{
    // The two characters before the occurrence start at 107, which keeps the occurrence itself at
    // 109.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "1"}, {63, Numero(sequencia, 11) + "0"}, {107, "17" + ocorrencia + "090425"}, {254, recebido}};
    };
    // The header joins agency 0345 with its X and account 00067890 with its digit 1, so a change
    // of the account in the fixture has to be made here too.
    return test::RetornoCnab400(
        "003",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {{27, "0345X000678901"}, {101, "0000031"}});
}

QByteArray RetornoCaixa()
{
    // A title takes two records: T carries the occurrence and the number, U the amount, now of 15
    // digits, and the date with a four-digit year.
    const auto titulo = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return std::vector<Posicoes>{{{14, "T " + ocorrencia}, {40, "RG" + Numero(sequencia, 15)}},
                                     {{14, "U " + ocorrencia}, {93, recebido}, {138, "09042025"}}};
    };
    std::vector<Posicoes> detalhes;
    // The pairs are flattened in order, so a title's U record directly follows its T. The order
    // matters because U carries no number of its own.
    for (auto&& segmentos : {titulo(42, "06", "000000000123456"), titulo(43, "03", "000000000000000"),
                             titulo(44, "98", "000000000000000")})
        detalhes.insert(detalhes.end(), segmentos.begin(), segmentos.end());
    return test::RetornoCnab240("104", detalhes, {{53, "00345"}, {59, "765432"}});
}

QByteArray RetornoBanestes()
{
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "10211222333000181"}, {63, Numero(sequencia, 8)}, {108, "1" + ocorrencia + "090425"}, {254, recebido}};
    };
    return test::RetornoCnab400(
        "021",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {{27, "00000067890"}});
}

// Banrisul's nosso número carries the two digits of its ASBACE key.
QByteArray RetornoBanrisul()
{
    // The two digits are worked out from the number. For 42, 2*2 + 4*1 = 8 lacks 2 to reach 10;
    // then for 422, 2*2 + 2*3 + 4*4 = 26 leaves 4 over 11, and 11 - 4 = 7, hence 4227. The same
    // steps give 08 for 43 and 80 for 44.
    const auto detalhe = [](const QByteArray& numero, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "1"}, {63, numero}, {109, ocorrencia + "090425"}, {254, recebido}};
    };
    return test::RetornoCnab400("041",
                                {detalhe("0000004227", "06", "0000000123456"),
                                 detalhe("0000004308", "03", "0000000000000"),
                                 detalhe("0000004480", "77", "0000000000000")},
                                {{27, "0345123456789"}});
}

QByteArray RetornoItau()
{
    // The number comes twice, alone at 63 and behind wallet 109 at 83; both are built from
    // sequencia so that they agree.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "10211222333000181"},
                        {63, Numero(sequencia, 8)},
                        {83, "109" + Numero(sequencia, 8)},
                        {109, ocorrencia + "090425"},
                        {254, recebido}};
    };
    return test::RetornoCnab400(
        "341",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "95", "0000000000000")},
        {{27, "034500678901"}});
}

QByteArray RetornoItau240()
{
    // Wallet and number stand together from column 38, and the amount is at 78, not at 93 as in
    // RetornoCaixa().
    const auto titulo = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return std::vector<Posicoes>{{{14, "T " + ocorrencia}, {38, "109" + Numero(sequencia, 8)}},
                                     {{14, "U " + ocorrencia}, {78, recebido}, {138, "09042025"}}};
    };
    std::vector<Posicoes> detalhes;
    for (auto&& segmentos : {titulo(42, "06", "000000000123456"), titulo(43, "03", "000000000000000"),
                             titulo(44, "95", "000000000000000")})
        detalhes.insert(detalhes.end(), segmentos.begin(), segmentos.end());
    return test::RetornoCnab240("341", detalhes, {});
}

QByteArray RetornoSicredi()
{
    // Sicredi's number starts with the two-digit year, so the 25 goes with the 2025 of the
    // fixture's clock. The test finds the account by 42 alone, so the reading has to take off what
    // surrounds the sequence.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "1"},        {14, "A"},  {48, "252" + Numero(sequencia, 5) + "0"}, {109, ocorrencia + "090425"},
            {254, recebido}, {319, "00"}};
    };
    return test::RetornoCnab400(
        "748",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "88", "0000000000000")},
        {{27, "12345"}, {95, "20250412"}});
}

QByteArray RetornoSicredi240()
{
    const auto titulo = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return std::vector<Posicoes>{{{14, "T " + ocorrencia}, {38, "252" + Numero(sequencia, 5)}, {58, "1"}},
                                     {{14, "U " + ocorrencia}, {93, recebido}, {138, "09042025"}}};
    };
    std::vector<Posicoes> detalhes;
    for (auto&& segmentos : {titulo(42, "06", "000000000123456"), titulo(43, "03", "000000000000000"),
                             titulo(44, "88", "000000000000000")})
        detalhes.insert(detalhes.end(), segmentos.begin(), segmentos.end());
    return test::RetornoCnab240("748", detalhes, {{33, "12345"}, {54, "0345"}});
}

QByteArray RetornoHSBC()
{
    // The number is at 127 instead of near 63, behind the agreement 456 of the bancos row and
    // followed by one more digit.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "10211222333000181"},
                        {108, "1" + ocorrencia + "090425"},
                        {127, "00456" + Numero(sequencia, 5) + "0"},
                        {254, recebido}};
    };
    // This header gives the agency, the account and the account's digit at columns of their own,
    // and the issuer's code 678901 at the end of the field at 109.
    return test::RetornoCnab400(
        "399",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {{28, "0345"}, {38, "67890"}, {43, "1"}, {109, "00000678901"}});
}

QByteArray RetornoNordeste()
{
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "10211222333000181"}, {63, Numero(sequencia, 7)}, {108, "1" + ocorrencia + "090425"}, {254, recebido}};
    };
    // The 13 characters from 27 end at 39, so the account's digit at 40 follows them directly.
    return test::RetornoCnab400(
        "004",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {{27, "0345000067890"}, {40, "1"}});
}

QByteArray RetornoBancoob()
{
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "1"}, {63, Numero(sequencia, 11)}, {86, "1"}, {109, ocorrencia + "090425"}, {254, recebido}};
    };
    return test::RetornoCnab400(
        "756",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {});
}

QByteArray RetornoBancoob240()
{
    // The number has 7 digits here, against 11 in RetornoBancoob().
    const auto titulo = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return std::vector<Posicoes>{{{14, "T " + ocorrencia}, {40, Numero(sequencia, 7)}, {58, "1"}},
                                     {{14, "U " + ocorrencia}, {93, recebido}, {138, "09042025"}}};
    };
    std::vector<Posicoes> detalhes;
    for (auto&& segmentos : {titulo(42, "06", "000000000123456"), titulo(43, "03", "000000000000000"),
                             titulo(44, "77", "000000000000000")})
        detalhes.insert(detalhes.end(), segmentos.begin(), segmentos.end());
    QByteArray arquivo = test::RetornoCnab240("756", detalhes, {{53, "00345"}, {63, "00067890"}, {71, "1"}});
    // The batch header carries the issuer's number.
    return arquivo.replace(240 + 2 + 18, 15, "011222333000181");
}

// BRB returns the nosso número as the slip prints it, with the digits of its ASBACE key.
QByteArray RetornoBRB()
{
    // The year has four digits here, so the date ends at 118 instead of 116, and the amount is at
    // 258.
    const auto detalhe = [](const QByteArray& numero, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "1"}, {71, numero}, {109, ocorrencia + "09042025"}, {258, recebido}};
    };
    // In 100004207067, the 1 is followed by 000042, the bank's 070 and the two key digits 67.
    // These are computed over agency 345 and account 67890-1 as well, so a change to the fixture's
    // account changes them; 43 and 44 end in 53 and 58.
    return test::RetornoCnab400("070",
                                {detalhe("100004207067", "06", "0000000123456"),
                                 detalhe("100004307053", "03", "0000000000000"),
                                 detalhe("100004407058", "77", "0000000000000")},
                                {{95, "12042025"}});
}

// Santander's number comes back with its digit: 42, 43 and 44 are 426, 434 and 442.
QByteArray NumeroSantander(int sequencia, int largura)
{
    // Modulo 11: for 42, 2*2 + 4*3 = 16 leaves 5, and 11 - 5 = 6. The table covers 42 to 44;
    // another sequence would read outside it.
    constexpr char digitos[] = {'6', '4', '2'};
    // largura counts the digit too: NumeroSantander(42, 8) is 00000426.
    return Numero(sequencia, largura - 1) + digitos[sequencia - 42];
}

QByteArray RetornoSantander()
{
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "10211222333000181034500006789"},
                        {63, NumeroSantander(sequencia, 8)},
                        {108, "5" + ocorrencia + "090425"},
                        {254, recebido},
                        {384, "01"}};
    };
    return test::RetornoCnab400(
        "033",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {});
}

QByteArray RetornoSantander240()
{
    // The digit is inside the 13 characters, and one more character, 5, follows them.
    const auto titulo = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return std::vector<Posicoes>{{{14, "T " + ocorrencia}, {41, NumeroSantander(sequencia, 13) + "5"}},
                                     {{14, "U " + ocorrencia}, {78, recebido}, {138, "09042025"}}};
    };
    std::vector<Posicoes> detalhes;
    for (auto&& segmentos : {titulo(42, "06", "000000000123456"), titulo(43, "03", "000000000000000"),
                             titulo(44, "77", "000000000000000")})
        detalhes.insert(detalhes.end(), segmentos.begin(), segmentos.end());
    // Agency, X and account take the 14 columns from 33 to 46, so the account's digit comes right
    // behind them at 47.
    return test::RetornoCnab240("033", detalhes, {{17, "2011222333000181"}, {33, "0345X000067890"}, {47, "1"}});
}

QByteArray RetornoCaixaSicob()
{
    // The number is eight digits between 82 and a closing 0, 11 characters in total.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "1"}, {63, "82" + Numero(sequencia, 8) + "0"}, {107, "14" + ocorrencia + "090425"}, {254, recebido}};
    };
    // This layout has codes of its own: 21 is the payment and 99 the refusal, where the other
    // returns use 06 and 03.
    return test::RetornoCnab400(
        "104",
        {detalhe(42, "21", "0000000123456"), detalhe(43, "99", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {{27, "0345X000678901"}});
}

QByteArray RetornoCaixaSicob240()
{
    const auto titulo = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return std::vector<Posicoes>{{{14, "T " + ocorrencia}, {47, "82" + Numero(sequencia, 8)}},
                                     {{14, "U " + ocorrencia}, {78, recebido}, {138, "09042025"}}};
    };
    std::vector<Posicoes> detalhes;
    for (auto&& segmentos : {titulo(42, "06", "000000000123456"), titulo(43, "03", "000000000000000"),
                             titulo(44, "77", "000000000000000")})
        detalhes.insert(detalhes.end(), segmentos.begin(), segmentos.end());
    QByteArray arquivo = test::RetornoCnab240("104", detalhes, {{53, "00345"}, {63, "00067890"}, {72, "1"}});
    // The batch header carries the issuer's number.
    return arquivo.replace(240 + 2 + 17, 16, "2011222333000181");
}

QByteArray RetornoBradescoSICOOB()
{
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "10211222333000181"}, {76, Numero(sequencia, 6)}, {108, "9" + ocorrencia + "090425"}, {254, recebido}};
    };
    // The return comes from 756, while the bancos row has 237, the bank number expected in the bar
    // codes of the slips.
    return test::RetornoCnab400(
        "756",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "29", "0000000000000")},
        {{101, "0345X00678901"}});
}

QByteArray RetornoSafra()
{
    // Behind the issuer's number, the first field goes on with agency 0345 and account 67890 with
    // its digit 1, padded with zeros between them.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "1021122233300018103450000678901"},
                        {63, Numero(sequencia, 8)},
                        {108, "1" + ocorrencia + "090425"},
                        {254, recebido}};
    };
    return test::RetornoCnab400(
        "422",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "98", "0000000000000")},
        {{27, "00000000123456"}});
}

QByteArray RetornoSafraBradesco()
{
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{{1, "102"}, {63, Numero(sequencia, 9)}, {108, "9" + ocorrencia + "090425"}, {254, recebido}};
    };
    // As in RetornoBradescoSICOOB(), the return's bank, 422, is not the slips' 237. The header's
    // 14 digits are the whole codigoCedente of this bank's row.
    return test::RetornoCnab400(
        "422",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "98", "0000000000000")},
        {{27, "34500000678901"}});
}

// Cecred's details are records "7", whose nosso número starts with the account and its digit.
QByteArray RetornoCecred()
{
    // The 17 digits from 64 are the account, 00678901, and nine of sequence. The amount is at 306
    // here instead of 254.
    const auto detalhe = [](int sequencia, const QByteArray& ocorrencia, const QByteArray& recebido) {
        return Posicoes{
            {1, "7"}, {64, "00678901" + Numero(sequencia, 9)}, {107, "01" + ocorrencia + "090425"}, {306, recebido}};
    };
    return test::RetornoCnab400(
        "085",
        {detalhe(42, "06", "0000000123456"), detalhe(43, "03", "0000000000000"), detalhe(44, "77", "0000000000000")},
        {{27, "0345X000678901000031"}});
}

// One row drives the whole parameterised test. The members after retorno have defaults but are
// filled by position, so a row that needs larguraDoCabecalho, such as BRB's, has to spell out the
// four before it.
struct Banco {
    boleto::TVEVaTipoCobranca tipo;
    // numero is the bank expected in the bar code, which need not be the one that nome suggests:
    // BIC's row has 237.
    const char *nome, *numero, *carteira, *codigoCedente, *layout;
    // The record's length in columns, and how many records the remittance writes for one title.
    int tamanhoDoRegistro, registrosPorTitulo;
    Retorno retorno; ///< null for a bank that sends none
    const char* modalidade = "19";
    const char* digitoDaAgencia = "X";
    const char* convenio = "";
    const char* transmissao = "";
    int larguraDoCabecalho = 0; ///< of a bank whose short header is its file's only frame
};

// nome is chosen in the window's list and also names the test, so it has to be unique: a bank's
// 240 variant gets a suffix. The record length has to agree with the layout, 400 with c400 and 240
// with c240.
const Banco bancos[] = {
    {boleto::cobBancoMercantil, "MERCANTIL", "389", "17", "1234567", "c400", 400, 1, nullptr},
    {boleto::cobBradesco, "BRADESCO", "237", "09", "4567", "c400", 400, 1, RetornoBradesco},
    {boleto::cobBancoDaAmazonia, "AMAZONIA", "003", "17", "1234", "c400", 400, 2, RetornoAmazonia},
    {boleto::cobCaixaEconomica, "CAIXA", "104", "RG", "765432", "c240", 240, 3, RetornoCaixa},
    {boleto::cobItau, "ITAU", "341", "109", "", "c400", 400, 1, RetornoItau},
    {boleto::cobItau, "ITAU240", "341", "109", "", "c240", 240, 2, RetornoItau240},
    {boleto::cobSicred, "SICREDI", "748", "1", "12345", "c400", 400, 1, RetornoSicredi, "1", "07"},
    {boleto::cobSicred, "SICREDI240", "748", "1", "12345", "c240", 240, 2, RetornoSicredi240, "1", "07"},
    {boleto::cobBanestes, "BANESTES", "021", "17", "", "c400", 400, 1, RetornoBanestes, "4"},
    {boleto::cobBancoDoNordeste, "NORDESTE", "004", "1", "", "c400", 400, 1, RetornoNordeste},
    {boleto::cobHSBC, "HSBC", "399", "CSB", "678901", "c400", 400, 1, RetornoHSBC, "", "X", "456"},
    {boleto::cobBanrisul, "BANRISUL", "041", "1", "123456789", "c400", 400, 1, RetornoBanrisul},
    {boleto::cobBancoob, "SICOOB", "756", "1", "12345", "c400", 400, 1, RetornoBancoob, "01"},
    {boleto::cobBRB, "BRB", "070", "1", "", "c400", 400, 1, RetornoBRB, "1", "X", "", "", 39},
    {boleto::cobBicBanco, "BIC", "237", "09", "123", "c400", 400, 2, nullptr, "019", "X", "", "12345"},
    {boleto::cobBradescoSICOOB, "BRADESCOSICOOB", "237", "09", "98765", "c400", 400, 1, RetornoBradescoSICOOB, "", "X",
     "456"},
    {boleto::cobBancoSafra, "SAFRA", "422", "1", "123456", "c400", 400, 1, RetornoSafra, "", "0"},
    {boleto::cobSafraBradesco, "SAFRABRADESCO", "237", "09", "34500000678901", "c400", 400, 1, RetornoSafraBradesco},
    {boleto::cobBancoCECRED, "CECRED", "085", "1", "", "c400", 400, 2, RetornoCecred, "1", "X", "4567"},
    {boleto::cobBancoob, "SICOOB240", "756", "1", "12345", "c240", 240, 4, RetornoBancoob240, "01"},
    {boleto::cobSantander, "SANTANDER", "033", "101", "1234567", "c400", 400, 1, RetornoSantander, "101", "X", "",
     "3456789012345"},
    {boleto::cobSantander, "SANTANDER240", "033", "101", "1234567", "c240", 240, 4, RetornoSantander240, "101", "X", "",
     "3456789012345"},
    {boleto::cobCaixaSicob, "SICOB", "104", "SR", "87000067890", "c400", 400, 1, RetornoCaixaSicob},
    {boleto::cobCaixaSicob, "SICOB240", "104", "SR", "87000067890", "c240", 240, 3, RetornoCaixaSicob240},
};

class CobrancaDosBancos : public test::TesteDeJanela, public testing::WithParamInterface<Banco> {
protected:
    // The bank and the settings are written before the window opens; the window itself then adds
    // the charges, so the test starts with three instalments entered as a user would.
    CobrancaDosBancos()
    {
        const Banco& banco = GetParam();
        amostra::CriaAmostra(db);
        // The factor that stands for the due date in a bar code went back to 1000 on 22 February
        // 2025. Starting on 1 March puts the slips after that turn: 10 March, for instance, is
        // 1016.
        relogio.agora.setDate({2025, 3, 1});
        Configurar({{"CARTEIRA", banco.carteira},
                    {"ESPECIE", "DM"},
                    {"CONT_REMESSA", 7},
                    {"PATH_REMESSA", pasta.Caminho("remessas/")}});
        // NOSSO_NUMERO is the last number used: from 41, the three titles take 42, 43 and 44, the
        // numbers built into the returns.
        db.Insert("bancos", {{"NOME_BANCO", banco.nome},
                             {"NUMERO_AGENCIA", "345"},
                             {"DIGITO_AGENCIA", banco.digitoDaAgencia},
                             {"NUMERO_CONTA", "67890"},
                             {"DIGITO_CONTA", "1"},
                             {"CEDENTE", "COMERCIO MODELO LTDA"},
                             {"COD_CEDENTE", banco.codigoCedente},
                             {"MODALIDADE", banco.modalidade},
                             {"CONVENIO", banco.convenio},
                             {"COD_TRANSMISSAO", banco.transmissao},
                             {"NOSSO_NUMERO", 41},
                             {"TIPO_COBRANCA", banco.tipo},
                             {"LAYOUT_REMESSA", banco.layout}});
        operador.Abre<TFrmGerarFaturas>(dados, saida);
        operador.Escolhe("Selecione o Banco", banco.nome);
        operador.Clica("Adicionar Cobrança");
        operador.Clica("Selecionar o cliente");
        operador.Preenche("Localizar", "PADARIA");
        operador.Tecla(Qt::Key_Return);
        operador.DuploClique("PADARIA PÃO DE OURO LTDA");
        operador.Preenche("Dia. Venc.", "10");
        // This is the amount of one instalment, not divided by the three: the slips are checked
        // for 123456 cents apiece.
        operador.Preenche("Valor Contrato", "1234,56");
        operador.Preenche("Parcelas", "3");
        operador.Clica("Confirmar");
        operador.Clica("Localizar");
    }

    // The bar codes of the printed slips, each read and checked by the scanner's own rules.
    QStringList Imprime()
    {
        operador.Clica("Imprimir Cobrança");
        // Answering no to the question prints the whole list, not just the selected charge.
        operador.Nao();
        const test::Pdf pdf = saida.Last();
        QStringList codigos;
        for (int pagina = 1; pagina <= pdf.PageCount(); ++pagina) {
            const test::BoletoLido lido(pdf.Codes(pagina).value(0));
            EXPECT_EQ(lido.banco, GetParam().numero);
            EXPECT_GT(lido.fator, 1000) << "due after the factor's turn";
            EXPECT_EQ(lido.centavos, 123456);
            // The line of digits is derived from the bar code, so this ties the text of the page
            // to its code.
            EXPECT_THAT(pdf.Text(pagina), Contem(lido.linhaDigitavel));
            codigos << pdf.Codes(pagina).value(0);
        }
        return codigos;
    }

    int Contas(const QString& condicao) { return db.Scalar("select count(*) from contas where " + condicao).Int(); }

    test::CapturedOutput saida;
    TDmViduDad dados{ctx};
};

TEST_P(CobrancaDosBancos, PrintsSendsAndSettlesOnlyThePaidTitleOfItsReturn)
{
    const Banco& banco = GetParam();
    // Printing comes first because it gives the charges their numbers, and the remittance takes
    // numbered charges.
    const QStringList codigos = Imprime();
    ASSERT_EQ(codigos.size(), 3);

    operador.Clica("Gerar Remessa");
    operador.Sim();
    EXPECT_THAT(operador.Ok(), Contem(".TXT"));
    const QStringList remessas = QDir(pasta.Caminho("remessas")).entryList(QDir::Files);
    ASSERT_EQ(remessas.size(), 1);
    const QByteArrayList registros =
        test::LerCnab(pasta.Caminho("remessas/" + remessas[0]), banco.tamanhoDoRegistro, banco.larguraDoCabecalho);
    // A 240 file is framed by a header and a trailer for the file and the same for its batch, a
    // 400 one by a header and a trailer, and BRB's by its header alone. That gives 4 + 3*4 = 16
    // records for SICOOB240, 2 + 3 = 5 for BRADESCO and 1 + 3 = 4 for BRB.
    const int envoltorio = banco.tamanhoDoRegistro == 240 ? 4 : banco.larguraDoCabecalho ? 1 : 2;
    EXPECT_EQ(registros.size(), envoltorio + 3 * banco.registrosPorTitulo);
    EXPECT_EQ(Contas("remessa_enviada = 'S'"), 3);
    // The first record has to carry the transmission code where the bank's row gives one, as BIC's
    // and Santander's do.
    EXPECT_THAT(registros.value(0).toStdString(), testing::HasSubstr(banco.transmissao));

    operador.Clica("Processar Retorno");
    // For a bank without a return of its own, a file with no details must end in the message and
    // settle nothing.
    if (!banco.retorno) {
        operador.EscolheArquivo(pasta.Gravar("retorno.ret", test::RetornoCnab400(banco.numero, {}, {})));
        EXPECT_THAT(operador.Ok(), Contem("LerRetorno400"));
        EXPECT_EQ(Contas("status = 1"), 0);
        return;
    }
    operador.EscolheArquivo(pasta.Gravar("retorno.ret", banco.retorno()));
    EXPECT_THAT(operador.Ok(), Contem("Baixados: 1 título, R$ 1.234,56"));
    // Also counts a payment recorded without settling, so an amount noted on 43 or 44 would be
    // caught.
    EXPECT_EQ(Contas("status = 1 or valor_quitato > 0"), 1);
    // The cast makes the comparison independent of leading zeros in the stored number. The date is
    // the return's 090425, not the clock's day.
    EXPECT_EQ(
        Contas(
            "cast(nosso_numero as bigint) = 42 and status = 1 and valor_quitato = 1234.56 and data_quit = '2025-04-09'"),
        1);

    EXPECT_EQ(Imprime(), codigos) << "a return changes no slip";
}

class CadastroDeBancos : public test::TesteDeJanela {
protected:
    CadastroDeBancos() { amostra::CriaAmostra(db); }

    TDmViduDad dados{ctx};
};

TEST_F(CadastroDeBancos, TakesBancoDaAmazoniaAndTheIssuersModality)
{
    operador.Abre<TFrmCadBancos>(dados);
    // F2 starts a new record and F4 saves it; the row is then read from the table, not from the
    // window.
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("Nome do banco", "AMAZONIA");
    operador.Escolhe("Tipo de cobrança", "Banco da Amazônia");
    operador.Preenche("Modalidade", "19");
    operador.Tecla(Qt::Key_F4);
    const Row banco = db.SelectRow("select tipo_cobranca, modalidade from bancos where nome_banco = 'AMAZONIA'");
    EXPECT_EQ(banco["TIPO_COBRANCA"].Int(), boleto::cobBancoDaAmazonia);
    EXPECT_EQ(banco["MODALIDADE"].Text(), "19");
}

TEST_F(CadastroDeBancos, TakesTheTransmissionCodeOfBic)
{
    operador.Abre<TFrmCadBancos>(dados);
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("Nome do banco", "BIC");
    operador.Escolhe("Tipo de cobrança", "BicBanco");
    operador.Preenche("Cód. Transmissão", "0001234567");
    operador.Tecla(Qt::Key_F4);
    const Row banco = db.SelectRow("select tipo_cobranca, cod_transmissao from bancos where nome_banco = 'BIC'");
    EXPECT_EQ(banco["TIPO_COBRANCA"].Int(), boleto::cobBicBanco);
    // The leading zeros must survive, so the code has to be kept as text.
    EXPECT_EQ(banco["COD_TRANSMISSAO"].Text(), "0001234567");
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, which limits what nome may hold.
INSTANTIATE_TEST_SUITE_P(, CobrancaDosBancos, testing::ValuesIn(bancos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace velvora
