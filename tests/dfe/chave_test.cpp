/*
 * Holds access keys, time offsets, validators and code tables to fixed expected values. One
 * DadosDaChave is changed step by step and turned into keys, which go to the checking and
 * extracting functions, so the order of those statements matters. Offsets are checked by state and
 * day, then through moments read by Conteudo and written back.
 */
#include "dfe/chave.h"

#include "dfe/codigos/documento.h"
#include "dfe/codigos/eventos.h"
#include "dfe/codigos/tributos.h"
#include "dfe/fuso_horario.h"
#include "dfe/validadores.h"
#include "dfe/xml/documento_xml.h"
#include "support/fixtures.h"

namespace velvora::dfe {
namespace {

TEST(Chave, IsBuiltCheckedAndTakenApart)
{
    // The worked example of the tax authority's manual.
    EXPECT_EQ(GerarDigito("5206043300991100250655012000000780026730161"), 5);

    DadosDaChave dados{35, QDate(2017, 3, 9), "11.222.333/0001-81", 55, 1, 123, 1, 87654321};
    // The first 43 digits are 35, 1703, the bare CNPJ, 55, 001, 000000123, 1 and 87654321; the
    // check digit follows them.
    const QString chave = GerarChave(dados);
    EXPECT_EQ(chave.left(43), "3517031122233300018155001000000123187654321");
    EXPECT_TRUE(ValidarChave("NFe" + chave));
    // Index 30 lies in the document number: 000000123 becomes 000009123, which the check digit no
    // longer fits.
    EXPECT_FALSE(ValidarChave(QString(chave).replace(30, 1, '9')));
    EXPECT_EQ(ExtrairCodigoChaveAcesso("NFe" + chave), 87654321);
    EXPECT_EQ(ExtrairModeloChaveAcesso(chave), "55");
    EXPECT_EQ(FormatarChaveAcesso(chave).left(10), "3517 0311 ");
    // Leaving out the emission form moves the place where the code begins, so the reader has to be
    // told the layout by its version, 1.1.
    EXPECT_EQ(ExtrairCodigoChaveAcesso(GerarChaveSemFormaDeEmissao(dados), 1.1), 87654321);

    test::SorteioFixo sorteio;
    // A drawn code could not be compared; this fixed draw makes it 2.
    dados.Codigo = kCodigoSorteado;
    EXPECT_EQ(ExtrairCodigoChaveAcesso(GerarChave(dados, sorteio)), 2);
    dados.Codigo = kCodigoZero;
    dados.CNPJCPF = "529.982.247-25";
    // From index 6 come the CPF filled with three zeros to 14 digits, then 55, 001, 000000123, 1
    // and a code of eight zeros.
    EXPECT_EQ(GerarChave(dados).mid(6, 37), "0005299822472555001000000123100000000");
    dados.Numero = -1;
    EXPECT_EQ(GerarChave(dados), "");
}

// The issuer's place holds a CNPJ, or a person's CPF zero-filled to a CNPJ's width; anything else is no key.
TEST(Chave, IsHeldToAnIssuerThatIsACompanyOrAPerson)
{
    // The check digit is computed anew for each issuer, so that a refusal comes from the issuer
    // and not from the key's own digit. The body has 6 + 14 + 23 = 43 digits.
    const auto chave = [](const char* emitente) {
        const QString corpo = QString("352403") + emitente + "55001000000123112345678";
        return corpo + QString::number(GerarDigito(corpo).value_or(0));
    };
    // 10052998224725 ends in a valid CPF but is not zero-filled, and fourteen zeros are refused
    // although their check digits work out.
    for (const auto& [emitente, valida] : std::initializer_list<std::pair<const char*, bool>>{
             {"11222333000181", true},
             {"00052998224725", true},
             {"11222333000182", false},
             {"00052998224726", false},
             {"10052998224725", false},
             {"00000000000000", false},
         }) {
        EXPECT_EQ(ValidarChave(chave(emitente)), valida) << emitente;
    }
}

TEST(FusoHorario, FollowsTheStateAndTheDaylightSavingCalendar)
{
    // Summer time began on the third Sunday of October and ended on the third of February, hence
    // the changes on 15 October and 19 February 2017. It takes MT from -04:00 to -03:00, while AM,
    // AC and BA keep their offsets.
    const struct {
        QString uf;
        QDate dia;
        QString fuso;
    } casos[] = {
        {"SP", {2017, 10, 14}, "-03:00"}, {"SP", {2017, 10, 15}, "-02:00"},
        {"", {2017, 2, 18}, "-02:00"},    {"91", {2017, 2, 19}, "-03:00"},
        {"MT", {2017, 1, 1}, "-03:00"},   {"AM", {2017, 1, 1}, "-04:00"},
        {"AC", {2017, 1, 1}, "-05:00"},   {"BA", {2017, 1, 1}, "-03:00"},
        {"SP", {2015, 2, 21}, "-02:00"},                                   // Carnival fell on the third Sunday.
        {"SP", {2015, 2, 22}, "-03:00"},  {"SP", {2019, 2, 16}, "-02:00"}, // The last summer, then no more.
        {"SP", {2019, 2, 17}, "-03:00"},  {"SP", {2019, 10, 20}, "-03:00"},
        {"RS", {2020, 1, 10}, "-03:00"},  {"MS", {2025, 12, 1}, "-04:00"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(GetUTC(caso.uf, {caso.dia, QTime(12, 0)}, {tzDFE}), caso.fuso) << &caso - casos;
    EXPECT_EQ(DataHoraComFuso({{2017, 1, 2}, {3, 4, 5}}, "SP", {tzManual, "+01:00"}), "2017-01-02T03:04:05+01:00");
}

/// Every family writes its moments through DataHoraComFuso: one read is written back with its own offset, whatever
/// the settings say, zero and its sign included.
TEST(FusoHorario, AMomentReadKeepsTheOffsetItWasWrittenWith)
{
    // Only the last row lacks an offset, so it alone takes the manual -03:00 of the settings; the
    // -04:00 of AM is never used.
    const struct {
        const char* lido;
        const char* escrito;
    } casos[] = {
        {"2024-01-05T06:54:42+00:00", "2024-01-05T06:54:42+00:00"},
        {"2024-01-05T06:54:42-00:00", "2024-01-05T06:54:42-00:00"},
        {"2024-01-05T06:54:42Z", "2024-01-05T06:54:42+00:00"},
        {"2024-01-05T06:54:42.250-0200", "2024-01-05T06:54:42-02:00"},
        {"2024-01-05T06:54:42+05:30", "2024-01-05T06:54:42+05:30"},
        {"2024-01-05T06:54:42", "2024-01-05T06:54:42-03:00"},
    };
    for (const auto& caso : casos) {
        const QDateTime momento = Conteudo(caso.lido).DataHora();
        EXPECT_EQ(DataHoraComFuso(momento, "AM", {tzManual, "-03:00"}), caso.escrito) << caso.lido;
    }
    // "-00:00" is the same instant as "+00:00".
    EXPECT_EQ(Conteudo("2024-01-05T06:54:42-00:00").DataHora(), Conteudo("2024-01-05T09:54:42+03:00").DataHora());
    // A moment of the program's own in UTC is written as such, not with the state's offset.
    EXPECT_EQ(DataHoraComFuso(QDateTime({2024, 1, 5}, {6, 54, 42}, Qt::UTC), "SP", {tzDFE}),
              "2024-01-05T06:54:42+00:00");
}

TEST(Validadores, AcceptPublicCodesAndRefuseTheirNeighbours)
{
    for (const int codigo : {3550308, 5300108, 4305871, kMunicipioExterior})
        EXPECT_TRUE(ValidarMunicipio(codigo)) << codigo;
    // 3500006 is refused although its check digit is right: 3 + 1 (5 doubled is 10, and 1 + 0 is
    // 1) makes 4, and 10 - 4 is 6.
    for (const int codigo : {3550309, 3500006, 355030, 0, -355030})
        EXPECT_FALSE(ValidarMunicipio(codigo)) << codigo;
    EXPECT_EQ(ValidarCodigoPais(2496), SituacaoDoPais::Listado);
    EXPECT_EQ(ValidarCodigoPais(19), SituacaoDoPais::ForaDaLista);
    EXPECT_EQ(ValidarCodigoPais(1059), SituacaoDoPais::DigitoErrado);
    EXPECT_TRUE(ValidarListaServicos(1401));
    EXPECT_FALSE(ValidarListaServicos(1499));
    EXPECT_FALSE(ValidarAAMM("1713"));
    EXPECT_TRUE(ValidaRECOPI("20170309101112000142"));
    // The code opens with a date and time, and here the month is 13.
    EXPECT_FALSE(ValidaRECOPI("20171309101112000142"));
}

TEST(Codigos, SharedCodesAndFallbacksReadAsTheDocumentsExpect)
{
    // Two values share "90", so the way back is not symmetric: reading "90" below gives cst90,
    // never cstPart90.
    EXPECT_STREQ(ParaCodigo(cstPart90), "90");
    EXPECT_STREQ(ParaCodigo(cst45), "");
    EXPECT_STREQ(ParaCodigo(csosnVazio), "0");
    EXPECT_STREQ(ParaCodigo(cof99), "99");
    EXPECT_EQ(DoCodigo<TdfeCSTIcms>("90"), cst90);
    EXPECT_EQ(DoCodigo<TdfeCSTIcms>("sn"), cstICMSSN);
    EXPECT_EQ(DoCodigo<TdfeCSTIcms>(""), cst00);
    EXPECT_EQ(DoCodigo<TdfeTipoImpressao>("4"), tiNFCeA4);
    EXPECT_EQ(DoCodigo<TdfeIndicadorTotal>(""), itNaoSomaTotalNFe);
    EXPECT_EQ(DoCodigo<TdfeRegTrib>("0"), RTRegimeNormal);
    // DoCodigo hides an unknown code behind a fallback; ProcurarCodigo is the one that tells it
    // apart.
    EXPECT_EQ(DoCodigo<TdfeTpEvento>("999999"), teCCe);
    EXPECT_FALSE(ProcurarCodigo<TdfeTpEvento>("999999"));
}

} // namespace
} // namespace velvora::dfe
