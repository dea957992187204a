/*
 * Checks LerArquivoBb, which reads a whole CNAB 400 file of Banco do Brasil and reports what it
 * finds wrong in a list of messages. Registro lays fields on a blank line, Arquivo numbers and
 * joins the lines, and Remessa puts together a complete valid file. The first tests compare the
 * fields read from valid files. The last one damages a fresh copy of the valid remittance in one
 * way per case and looks for the message that names the place.
 */
#include "support/boleto/cnab400/cnab400_bb.h"

#include <gmock/gmock.h>

namespace velvora::test::cnab400 {
namespace {

using testing::HasSubstr;

using Campos = std::vector<std::pair<int, QByteArray>>;

// Columns count from 1, as in the layout, and bytes from 0, hence posicao - 1. Fields are applied
// in order, so a later one overwrites an earlier one at the same place; the tests rely on this to
// change a valid record. A text that runs past column 400 would make the line longer.
QByteArray Registro(const Campos& campos)
{
    QByteArray registro(400, ' ');
    for (const auto& [posicao, texto] : campos)
        registro.replace(posicao - 1, texto.size(), texto);
    return registro;
}

QByteArray Sequencia(int n)
{
    return QByteArray::number(n).rightJustified(6, '0');
}

// The list is taken by value, so the numbering changes a copy and the shared records stay without
// a number. Line i gets i + 1 in columns 395 to 400, replacing whatever was there. The last line
// also ends in CR LF, which makes every line of a 400-byte record take 402 bytes.
QByteArray Arquivo(QByteArrayList registros)
{
    for (int i = 0; i < registros.size(); ++i)
        registros[i].replace(394, 6, Sequencia(i + 1));
    return registros.join("\r\n") + "\r\n";
}

// Agency 1234-5, account 00012345-6, written as the bank's manual lays them out.
const Campos cabecalhoDeRemessa{
    {1, "01REMESSA01COBRANCA"}, {27, "12345"},  {32, "000123456"}, {41, "000000"},  {47, "LOJA EXEMPLO LTDA"},
    {77, "001BANCO DO BRASIL"}, {95, "150324"}, {101, "0000031"},  {130, "1234567"}};

// A valid detail of type 7, in which tests vary the number and the amount. The amount is in cents
// with thirteen digits: "0000000123456" is 1234.56.
Campos DetalheDeRemessa(const QByteArray& nossoNumero, const QByteArray& valor)
{
    return {{1, "702"},
            {4, "11222333000181"},
            {18, "12345"},
            {23, "000123456"},
            {32, "1234567"},
            {39, "VENDA 77/1"},
            {64, nossoNumero},
            {81, "0000"},
            {92, "019"},
            {95, "0000000"},
            {107, "1701"},
            {111, "77/1      "},
            {121, "100424"},
            {127, valor},
            {140, "0010000"},
            {148, "01N150324"},
            {157, "0700"},
            {161, "0000000000041"},
            {174, "000000"},
            {180, "000000000000000000000000000000000000000"},
            {219, "0100011144477735"},
            {235, "MARIA APARECIDA DA SILVA"},
            {275, "RUA DAS FLORES, 10"},
            {315, "CENTRO"},
            {327, "01001000"},
            {335, "SAO PAULO"},
            {350, "SP"}};
}

// The fine record follows each detail in the remittance. It has no sequence number of its own, so
// the same constant can be used on several lines.
const QByteArray multa = Registro({{1, "5992100424000000000200"}});
const QByteArray trailer = Registro({{1, "9"}});

QByteArray Remessa()
{
    return Arquivo({Registro(cabecalhoDeRemessa), Registro(DetalheDeRemessa("12345670000000001", "0000000123456")),
                    multa, Registro(DetalheDeRemessa("12345670000000002", "0000000010000")), multa, trailer});
}

TEST(Cnab400BancoDoBrasil, ReadsARemittanceOfASevenDigitAgreement)
{
    const ArquivoBb lido = LerArquivoBb(Remessa());

    // Joining the messages makes a failure print them all, where a comparison of sizes would show
    // just a number.
    EXPECT_EQ(lido.erros.join('\n').toStdString(), "");
    EXPECT_EQ(lido.sentido, Sentido::Remessa);
    EXPECT_EQ(lido.convenio, "1234567");
    EXPECT_EQ(lido.numero, 31);
    ASSERT_EQ(lido.detalhes.size(), 2u);
    const DetalheBb& d = lido.detalhes[0];
    EXPECT_EQ(d.linha, 2);
    EXPECT_EQ(d.nossoNumero, "12345670000000001");
    EXPECT_EQ(d.carteira, "17");
    EXPECT_EQ(d.variacao, "019");
    EXPECT_EQ(d.ocorrencia, 1);
    // The field holds "77/1" followed by blanks up to ten columns, and the blanks are dropped on
    // reading.
    EXPECT_EQ(d.numeroDocumento, "77/1");
    EXPECT_EQ(d.controleDoParticipante, "VENDA 77/1");
    EXPECT_EQ(d.vencimento, QDate(2024, 4, 10));
    EXPECT_EQ(d.valor, 123456);
    EXPECT_EQ(d.tipoDoPagador, "01");
    EXPECT_EQ(d.documentoDoPagador, "00011144477735");
    EXPECT_EQ(d.nomeDoPagador, "MARIA APARECIDA DA SILVA");
    EXPECT_EQ(lido.detalhes[1].valor, 10000);
}

TEST(Cnab400BancoDoBrasil, ChecksTheNossoNumeroDigitOfASixDigitAgreement)
{
    Campos cabecalho = cabecalhoDeRemessa;
    // An agreement of six digits stands at column 41 of the header. The seven digits at 130 must
    // be blanked, because the copied header still carries them.
    cabecalho.push_back({41, "123456"});
    cabecalho.push_back({130, "       "});
    Campos detalhe = DetalheDeRemessa("", "0000000123456");
    // Type 1 moves the agreement, the participant's text and the nosso número one column to the left.
    detalhe.push_back({1, "1"});
    // Agreement and participant's text are padded to 31 columns, 32 to 62, so the eleven-digit
    // number starts at 63 and its digit falls on 74.
    detalhe.push_back({32, QByteArray("123456VENDA 77/1").leftJustified(31) + "12345600000" + "9" + "0000       019" +
                               "0000000000000"});

    const ArquivoBb certo = LerArquivoBb(Arquivo({Registro(cabecalho), Registro(detalhe), multa, trailer}));
    EXPECT_EQ(certo.erros.join('\n').toStdString(), "");
    ASSERT_EQ(certo.detalhes.size(), 1u);
    EXPECT_EQ(certo.detalhes[0].nossoNumero, "12345600000");
    // Weights 9 down to 2 from the right give 6×4 + 5×3 + 4×2 + 3×9 + 2×8 + 1×7 = 97 for
    // 12345600000, and 97 mod 11 is 9.
    EXPECT_EQ(certo.detalhes[0].digito, "9");

    // Added last, this overwrites the digit alone, so exactly one message is expected, with the
    // value found and the one calculated.
    detalhe.push_back({74, "2"});
    const ArquivoBb errado = LerArquivoBb(Arquivo({Registro(cabecalho), Registro(detalhe), multa, trailer}));
    EXPECT_EQ(errado.erros.join('\n').toStdString(),
              "linha 2, posições 74-74 (dígito do nosso número): \"2\" em vez de \"9\"");
    // 6×9 = 54 leaves remainder 10, which has no single figure and is written as X.
    EXPECT_EQ(DigitoDoNossoNumero("00000000006"), 'X');
}

TEST(Cnab400BancoDoBrasil, ReadsWhatAReturnSettled)
{
    // The order matters here: the 111 zeros from column 182 reach column 292, so the amount
    // received at 254 has to come after them or it would be wiped out.
    const Campos liquidado{{1, "702"},
                           {4, "11222333000181"},
                           {18, "12345"},
                           {23, "000123456"},
                           {32, "1234567"},
                           {39, "VENDA 77/1"},
                           {64, "12345670000000001"},
                           {107, "1706120424"},
                           {117, "77/1"},
                           {147, "1004240000000123456001"},
                           {166, "001"},
                           {176, "150424"},
                           {182, QByteArray(111, '0')},
                           {254, "0000000123456"}};
    // A return carries the agreement at column 150 of the header, while a remittance has it at
    // 130.
    const QByteArray bytes = Arquivo({Registro({{1, "02RETORNO01COBRANCA"},
                                                {27, "12345"},
                                                {32, "000123456"},
                                                {41, "000000"},
                                                {47, "LOJA EXEMPLO LTDA"},
                                                {77, "001BANCO DO BRASIL"},
                                                {95, "120424"},
                                                {101, "0000031"},
                                                {150, "1234567"}}),
                                      Registro(liquidado), Registro({{1, "9201001"}})});

    const ArquivoBb lido = LerArquivoBb(bytes);

    EXPECT_EQ(lido.erros.join('\n').toStdString(), "");
    EXPECT_EQ(lido.sentido, Sentido::Retorno);
    ASSERT_EQ(lido.detalhes.size(), 1u);
    const DetalheBb& d = lido.detalhes[0];
    EXPECT_TRUE(d.Liquidacao());
    EXPECT_EQ(d.nossoNumero, "12345670000000001");
    EXPECT_EQ(d.numeroDocumento, "77/1");
    // Column 107 packs portfolio 17, occurrence 06 and the date 120424. The credit date is
    // separate, at 176, and falls three days later.
    EXPECT_EQ(d.dataDaOcorrencia, QDate(2024, 4, 12));
    EXPECT_EQ(d.dataDoCredito, QDate(2024, 4, 15));
    EXPECT_EQ(d.valor, 123456);
    EXPECT_EQ(d.valorRecebido, 123456);

    QByteArray semPagamento = bytes;
    semPagamento.replace(402 + 253, 13, "0000000000000");
    EXPECT_THAT(LerArquivoBb(semPagamento).erros.join('\n').toStdString(),
                HasSubstr("linha 2, posições 254-266 (valor recebido): zero num título liquidado"));
}

// One way to damage the file: quebrar changes the bytes in place, erro is a part of the message
// expected, and nome tells which case failed.
struct Quebra {
    const char* nome;
    std::function<void(QByteArray&)> quebrar;
    const char* erro;
};

// Byte offsets in the file: each line takes 402 bytes, so line n starts at 402 × (n − 1).
constexpr int segunda = 402;

TEST(Cnab400BancoDoBrasil, RefusesWhatIsOutOfPlace)
{
    const std::vector<Quebra> quebras{
        {"short line", [](QByteArray& a) { a.remove(segunda + 390, 1); }, "linha 2: 399 caracteres em vez de 400"},
        {"no CR LF at the end", [](QByteArray& a) { a.chop(2); }, "linha 6: sem CR LF no fim"},
        {"LF alone", [](QByteArray& a) { a.remove(segunda - 2, 1); }, "linha 1: quebra de linha sem CR LF"},
        {"accented name", [](QByteArray& a) { a.replace(segunda + 234, 2, "\xc3\x81"); }, "caractere fora do ASCII"},
        {"another bank", [](QByteArray& a) { a.replace(76, 3, "237"); }, "posições 77-94 (banco)"},
        {"sequence skipped", [](QByteArray& a) { a.replace(segunda + 394, 6, "000003"); },
         "linha 2, posições 395-400 (número sequencial)"},
        {"date that does not exist", [](QByteArray& a) { a.replace(segunda + 120, 6, "310424"); },
         "linha 2, posições 121-126 (vencimento): \"310424\" não é uma data"},
        {"value with blanks", [](QByteArray& a) { a.replace(segunda + 126, 3, "  1"); },
         "linha 2, posições 127-139 (valor do título)"},
        {"zero value", [](QByteArray& a) { a.replace(segunda + 126, 13, "0000000000000"); }, "(valor do título): zero"},
        {"payer's CPF digit", [](QByteArray& a) { a.replace(segunda + 233, 1, "6"); },
         "linha 2, posições 219-234 (inscrição do pagador)"},
        {"payer without name", [](QByteArray& a) { a.replace(segunda + 234, 37, QByteArray(37, ' ')); },
         "(nome do pagador): vazio"},
        {"another account", [](QByteArray& a) { a.replace(segunda + 22, 8, "00099999"); },
         "linha 2, posições 18-30 (agência e conta)"},
        {"another agreement", [](QByteArray& a) { a.replace(segunda + 31, 7, "7654321"); }, "(convênio)"},
        {"nosso número of another agreement", [](QByteArray& a) { a.replace(segunda + 63, 7, "7654321"); },
         "não começa pelo convênio"},
        {"unknown portfolio", [](QByteArray& a) { a.replace(segunda + 106, 2, "99"); }, "(carteira)"},
        {"unknown command", [](QByteArray& a) { a.replace(segunda + 108, 2, "77"); }, "(comando)"},
        {"no trailer", [](QByteArray& a) { a.chop(402); }, "na última linha, que é o trailer"},
        {"detail after the trailer",
         [](QByteArray& a) {
             a.append(a.mid(segunda, 402));
             a.replace(5 * 402 + 394, 6, "000006");
             a.replace(6 * 402 + 394, 6, "000007");
         },
         "linha 6, posições 1-1 (tipo de registro): \"9\" entre o cabeçalho e o trailer"},
        {"fine record alone", [](QByteArray& a) { a.replace(3 * 402, 394, a.mid(2 * 402, 394)); },
         "registro 5 que não segue um detalhe"},
    };
    // The undamaged file must read without messages first, otherwise an error found below might
    // not come from the damage.
    ASSERT_EQ(LerArquivoBb(Remessa()).erros.join('\n').toStdString(), "");
    for (const Quebra& q : quebras) {
        // Each case starts from a new file, so the damage of one does not add to the next.
        QByteArray bytes = Remessa();
        q.quebrar(bytes);
        // One change can cause more than one message, so the expected text is searched for in all
        // of them together.
        EXPECT_THAT(LerArquivoBb(bytes).erros.join('\n').toStdString(), HasSubstr(q.erro)) << q.nome;
    }
}

} // namespace
} // namespace velvora::test::cnab400
