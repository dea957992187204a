// Which blocks and registers reach the file, the passes, the hooks and the checks.
#include "arquivo_de_contribuicoes.h"

namespace velvora::sped::contribuicoes {
namespace {

using test::Contem;
using test::MensagemLancada;
using testing::IsEmpty;

TEST_F(ArquivoDeContribuicoes, BlocksWithoutRegisters)
{
    sped.Bloco_0.New<TRegistro0140>();
    Abrir<TRegistroP001>(sped.Bloco_P);
    EXPECT_EQ(Salvar().Codigos("[^9]"),
              "0000 0001 0110 0140 0990 A001 A990 C001 C990 D001 D990 F001 F990 M001 M990 1001 1990");

    // The 0145 brings P into the file. P was not opened again after the first save, so it reads
    // |P001|1| where the opened blocks read 0.
    sped.Bloco_0.New<TRegistro0140>().Registro0145->COD_INC_TRIB = "1";
    Abrir<TRegistroA001>(sped.Bloco_A);
    Abrir<TRegistroC001>(sped.Bloco_C);
    Abrir<TRegistroI001>(sped.Bloco_I);
    Abrir<TRegistroM001>(sped.Bloco_M);
    sped.IniciaGeracao();
    // Block 9 written ahead of Salvar must not double anything: the expected list holds each
    // opening and closing line once.
    sped.WriteBloco_9();
    const ArquivoSpedLido arquivo = Salvar();
    EXPECT_EQ(arquivo.Linhas("[ACIP]").join(' '),
              "|A001|0| |A990|2| |C001|0| |C990|2| |I001|0| |I990|2| |P001|1| |P990|2|");
    // An opened M brings M200 and M600 though nobody created them; the unopened M of the first run
    // had neither.
    EXPECT_EQ(arquivo.Codigos("M"), "M001 M200 M600 M990");

    sped.IniciaGeracao();
    sped.WriteBloco_I();
    EXPECT_EQ(Salvar().Linhas("I").join(' '), "|I001|1| |I990|2|");
}

TEST_F(ArquivoDeContribuicoes, APassWritesWhatThePreviousEstablishmentGained)
{
    // The three types cannot be deduced from the arguments, hence the explicit operator()<...>
    // calls below. escrever points to a writer and documentos to the list inside Filial.
    const auto emPassadas = [&]<class Abertura, class Filial, class Documento>(TVEVaSPED& bloco, auto escrever,
                                                                               auto documentos) {
        Abrir<Abertura>(bloco);
        // The reference is read again after a pass, so a pass must keep this record alive and
        // empty only its list.
        const Filial& primeira = bloco.New<Filial>();
        bloco.New<Documento>();
        (sped.*escrever)(false);
        // Documents leave the list once written. If they stayed, later passes would repeat them
        // and there would be more than three X100 before the second X010.
        EXPECT_EQ((primeira.*documentos).Count(), 0);
        bloco.New<Documento>();
        (sped.*escrever)(false);
        // This document is still unwritten when the second X010 is created, yet it must come out
        // under the first one and before the second.
        bloco.New<Documento>();
        bloco.New<Filial>();
        bloco.New<Documento>();
    };
    // Starts the run that the single writers add to. Salvar finishes this run and does not begin a
    // new one, so the lines of the earlier passes stay in the file.
    sped.IniciaGeracao();
    emPassadas.operator()<TRegistroA001, TRegistroA010, TRegistroA100>(sped.Bloco_A, &TVEVaSPEDPisCofins::WriteBloco_A,
                                                                       &TRegistroA010::RegistroA100);
    emPassadas.operator()<TRegistroC001, TRegistroC010, TRegistroC100>(sped.Bloco_C, &TVEVaSPEDPisCofins::WriteBloco_C,
                                                                       &TRegistroC010::RegistroC100);
    emPassadas.operator()<TRegistroI001, TRegistroI010, TRegistroI100>(sped.Bloco_I, &TVEVaSPEDPisCofins::WriteBloco_I,
                                                                       &TRegistroI010::RegistroI100);

    const ArquivoSpedLido arquivo = Salvar();
    for (const QString bloco : {"A", "C", "I"})
        EXPECT_EQ(arquivo.Codigos(bloco), QString("X001 X010 X100 X100 X100 X010 X100 X990").replace('X', bloco));
}

TEST_F(ArquivoDeContribuicoes, TheRegimeLineFollowsTheVersion)
{
    using enum TVEVaCodVer;
    using enum TVEVaCodIncTrib;
    // The fields of 0110 are COD_INC_TRIB, IND_APRO_CRED, COD_TIPO_CONT and IND_REG_CUM.
    // IND_APRO_CRED is set to the same method in each case, but with the cumulative regime 201 and
    // 200 blank it while 100 prints 2. Of these cases only 201 has the fourth field. The
    // non-cumulative case also gains a 0111 of zeros that was never created.
    const std::tuple<TVEVaCodVer, TVEVaCodIncTrib, QString> casos[] = {
        {vlVersao201, codEscrOpIncCumulativo, "|0110|2||1|1|"},
        {vlVersao200, codEscrOpIncCumulativo, "|0110|2||1|"},
        {vlVersao100, codEscrOpIncCumulativo, "|0110|2|2|1|"},
        {vlVersao101, codEscrOpIncNaoCumulativo, "|0110|1|2|1||0111|0,00|0,00|0,00|0,00|0,00|"},
    };
    for (const auto& [versao, incidencia, esperado] : casos) {
        sped.Bloco_0.New<TRegistro0000>().COD_VER = versao;
        auto& regime = sped.Bloco_0.New<TRegistro0110>();
        regime.COD_INC_TRIB = incidencia;
        regime.IND_APRO_CRED = TVEVaIndAproCred::indMetodoDeRateioProporcional;
        EXPECT_EQ(Salvar().Linhas("011").join(""), esperado);
    }
}

TEST_F(ArquivoDeContribuicoes, SingleRegistersNeedTheirCondition)
{
    PreencherTodosOsRegistros();
    // New hands back the filled record of a register that occurs once. A second record would leave
    // the filled line in the file, and the emptiness check below would fail.
    auto& entidade = sped.Bloco_0.New<TRegistro0000>();
    entidade.IND_NAT_PJ = TVEVaIndNatPJ::indNatPJSocCooperativaSCP;
    entidade.TIPO_ESCRIT = TVEVaTipoEscrit::tpEscrOriginal;
    sped.Bloco_0.New<TRegistro0110>().COD_INC_TRIB = TVEVaCodIncTrib::codEscrOpIncCumulativo;
    sped.Bloco_0.New<TRegistro0206>().COD_COMB = " ";
    sped.Bloco_0.New<TRegistro0208>().COD_TAB = TVEVaIndCodIncidencia::codIndiTabNaoTem;
    sped.Bloco_M.New<TRegistroM350>().VL_TOT_FOL = 0;
    // Replaces the 53 set by the filler; 1102 must vanish. The next line does the same for 1502,
    // with 62 in place of 66.
    sped.Bloco_1.New<TRegistro1001>().Registro1100[0].Registro1101[0].CST_PIS = 57;
    sped.Bloco_1.New<TRegistro1001>().Registro1500[0].Registro1501[0].CST_COFINS = 62;

    const ArquivoSpedLido arquivo = Salvar();
    EXPECT_THAT(arquivo.Linhas("(0111|020[68]|F205|M[26]11|M350|1[15]02)"), IsEmpty());
    EXPECT_THAT(arquivo.Linhas().first(), Contem("|003|0|1||05012017|"));
}

TEST_F(ArquivoDeContribuicoes, AnnulledDocuments)
{
    using enum TVEVaCodSit;
    // One situation has different codes by register: sdfInutilizado is 05 in C100, 08 in D500 and
    // empty in A100 and D100. A cancelled C100 loses COD_PART and everything from DT_DOC on, and
    // the newline in its excerpt proves that nothing follows.
    const std::pair<TVEVaCodSit, QStringList> casos[] = {
        {sdfCancelado,
         {"|T3|02|T5|T6|T7||||11,11|||14,14|", "|C100|1|0||T4|02|T6|T7|T8|||||||||||||||||||||\n",
          "|T4|02|T6|T7|T8|T9|10012017|11012017|T12|T13|14,14||0|", "|D200|T1||", "|D500|1|0|T3|T4|02|"}},
        {sdfInutilizado,
         {"|T3||T5|T6|T7|T8|09012017|10012017|11,11|0|0,00|", "|T4|05|T6|T7||||", "|D100|T1|0|T3|T4||",
          "|D500|1|0|T3|T4|08|"}},
        {sdfEspecial,
         {"|T4|08|T6|T7|T8|09012017|", "|T13|14,14|0,00|", "|D100|T1|0|T3|T4|08|", "|D200|T1|08|",
          "|D500|1|0|T3|T4||"}},
    };
    for (const auto& [situacao, trechos] : casos) {
        // Salvar leaves no records behind, so index 0 exists only after a new filling.
        PreencherTodosOsRegistros();
        const auto marcar = [situacao = situacao](auto& documento) {
            documento.COD_SIT = situacao;
            // Zero tells a blanked field from a printed one: a cancelled A100 shows nothing for
            // VL_DESC, an sdfInutilizado one shows 0,00.
            documento.VL_DESC = 0;
        };
        marcar(sped.Bloco_A.New<TRegistroA001>().RegistroA010[0].RegistroA100[0]);
        marcar(sped.Bloco_C.New<TRegistroC001>().RegistroC010[0].RegistroC100[0]);
        const auto& filial = sped.Bloco_D.New<TRegistroD001>().RegistroD010[0];
        marcar(filial.RegistroD100[0]);
        marcar(filial.RegistroD200[0]);
        marcar(filial.RegistroD500[0]);

        const QString documentos = Salvar().Linhas("([ACD]100|D[25]00)").join('\n');
        for (const QString& trecho : trechos)
            EXPECT_THAT(documentos, Contem(trecho));
    }
}

TEST_F(ArquivoDeContribuicoes, CommunicationDocumentsCodeEverySituation)
{
    using enum TVEVaCodSit;
    // sdfDenegado and sdfEspecial have no code in D500, so the line must read |T4||T6| for them.
    const std::pair<TVEVaCodSit, const char*> casos[] = {
        {sdfRegular, "00"},         {sdfExtRegular, "01"},  {sdfCancelado, "02"},
        {sdfExtCancelado, "03"},    {sdfInutilizado, "08"}, {sdfComplementar, "06"},
        {sdfExtComplementar, "07"}, {sdfDenegado, ""},      {sdfEspecial, ""}};
    for (const auto& [situacao, codigo] : casos) {
        PreencherTodosOsRegistros();
        sped.Bloco_D.New<TRegistroD001>().RegistroD010[0].RegistroD500[0].COD_SIT = situacao;
        EXPECT_THAT(Salvar().Linhas("D500").join(""), Contem(QString("|D500|1|0|T3|T4|%1|T6|").arg(codigo)))
            << static_cast<int>(situacao);
    }
}

TEST_F(ArquivoDeContribuicoes, AHandlerChoosesEmptyFieldsForTheRestOfItsList)
{
    // The flags are not reset between records of one list, so a choice made for item A also holds
    // for the records after it.
    sped.EventsBloco_C.OnBeforeWriteRegistroC481 = [](const TRegistroC481& item, CamposNulos& nulos) {
        if (item.COD_ITEM == "A")
            nulos.VL_BC = nulos.VL = true;
    };
    Abrir<TRegistroC001>(sped.Bloco_C).RegistroC010.New().RegistroC400.New().RegistroC405.New();
    sped.Bloco_C.New<TRegistroC481>().COD_ITEM = "A";
    // VL_PIS is blank here through the flags set for item A, but VL_BC_PIS prints 5,00: a flag
    // blanks a zero, not a value.
    sped.Bloco_C.New<TRegistroC481>().VL_BC_PIS = 5;
    // A second C405 starts a new C481 list with clear flags, so its zeros print again.
    sped.Bloco_C.New<TRegistroC405>();
    sped.Bloco_C.New<TRegistroC481>();
    // In C485 the assigned zero prints 0,00, while ALIQ_COFINS and the fields after it, never
    // assigned, come out empty.
    sped.Bloco_C.New<TRegistroC485>().VL_BC_COFINS = 0;

    EXPECT_EQ(Salvar().Linhas("C48"),
              (QStringList{"|C481|01|0,00||0,0000|0,000|0,0000||A||", "|C481|01|0,00|5,00|0,0000|0,000|0,0000||||",
                           "|C481|01|0,00|0,00|0,0000|0,000|0,0000|0,00|||", "|C485|01|0,00|0,00|||||||"}));
}

TEST_F(ArquivoDeContribuicoes, BadFieldsAreReportedAndWritten)
{
    PreencherTodosOsRegistros();
    // The added records mix values that must pass unreported, such as this one, with missing ones:
    // this 0100 has no name, CRC or CNPJ/CPF.
    sped.Bloco_0.New<TRegistro0100>().COD_MUN = 3550308;
    sped.Bloco_0.New<TRegistro0150>().CNPJ = "11222333000181";
    sped.Bloco_0.New<TRegistro0200>().COD_GEN = "27";
    sped.Bloco_D.New<TRegistroD010>();
    sped.Bloco_D.New<TRegistroD100>().COD_MOD = "57";
    sped.Bloco_D.New<TRegistroD500>();
    Salvar();

    const auto cnpj = [](char bloco) {
        return QString("(%1-010) ESTABELECIMENTO: O CNPJ \"T1\" digitado é inválido!").arg(bloco);
    };
    const auto modelo = [](int registro, const char* valor) {
        return QString("(D-%1) O Modelo do Documento \"%2\" é inválido!").arg(registro).arg(valor);
    };
    // Order and number are checked too, so an accepted value is tested by its absence. The empty
    // CNPJ of the second D010 gives no warning. modelo(500, "") follows 600 because that D500
    // belongs to the second D010.
    EXPECT_THAT(avisos, testing::ElementsAreArray(
                            QStringList{"(0-0000) ENTIDADE: O CNPJ \"T8\" digitado é inválido!",
                                        "(0-0000) ENTIDADE: A UF \"T9\" digitada é inválido!",
                                        "(0-0000) ENTIDADE: O código do município \"10\" digitado é inválido!",
                                        "(0-0100) CONTADOR T1: O CPF \"T2\" digitado é inválido!",
                                        "(0-0100) CONTADOR T1: O CNPJ \"T4\" digitado é inválido!",
                                        "(0-0100) CONTADOR T1: O código do município \"13\" digitado é inválido!",
                                        "(0-0100) CONTADOR : O CNPJ/CPF é obrigatório!",
                                        "(0-0100) CONTADOR : O CRC é obrigatório!",
                                        "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!",
                                        "(0-0150) T1-T2, o CNPJ \"T4\" digitado é inválido!",
                                        "(0-0150) T1-T2, o CPF \"T5\" digitado é inválido!",
                                        "(0-0150) O nome do participante é obrigatório!",
                                        "(0-0200) O código do gênero \"T9\" digitado é inválido!",
                                        cnpj('A'),
                                        cnpj('C'),
                                        cnpj('D'),
                                        modelo(100, "T4"),
                                        modelo(200, "T1"),
                                        modelo(300, "T1"),
                                        modelo(350, "T1"),
                                        modelo(500, "T4"),
                                        modelo(600, "T1"),
                                        modelo(500, ""),
                                        cnpj('F'),
                                        cnpj('I'),
                                        cnpj('P')}));
}

TEST_F(ArquivoDeContribuicoes, AFailureLeavesTheNextRunClean)
{
    EXPECT_EQ(MensagemLancada([&] { sped.Bloco_0.New<TRegistro0150>(); }),
              "O registro 0150 deve ser filho do registro 0140, e não existe nenhum 0140 pai!");

    PreencherTodosOsRegistros();
    sped.SetPath("");
    EXPECT_EQ(MensagemLancada([&] { sped.SaveFileTXT(); }), "Caminho ou nome do arquivo não informado!");

    // The failed save must have dropped the filled records, or 0140 and C010 would appear here.
    sped.SetArquivo(caminho);
    EXPECT_EQ(Salvar().Codigos("[0C]"), "0000 0001 0110 0990 C001 C990");
}

TEST_F(ArquivoDeContribuicoes, RevenueIsFoundByCodeAccountAndDescription)
{
    PreencherTodosOsRegistros();
    const auto& apuracao = sped.Bloco_M.New<TRegistroM001>();
    // T3 and T4 are COD_CTA and DESC_COMPL, third and fourth in the filler's list for M400.
    const auto* pis = apuracao.LocalizaRegistroM400(TVEVaCstPis::stpisValorAliquotaDiferenciada, "T3", "T4");
    const auto* cofins = apuracao.LocalizaRegistroM800(TVEVaCstCofins::stcofinsValorAliquotaDiferenciada, "T3", "T4");
    // Stops the test here on a null result, before the pointers are dereferenced.
    ASSERT_TRUE(pis && cofins);
    EXPECT_FALSE(apuracao.LocalizaRegistroM400(TVEVaCstPis::stpisAliquotaZero, "T3", "T4"));
    // Comparing addresses proves that the search returns the stored record and not a copy.
    EXPECT_EQ(pis->LocalizaRegistroM410("T1", "T3", "T4"), &pis->RegistroM410[0]);
    // Only the case of the letter differs, and that is enough for no match.
    EXPECT_FALSE(cofins->LocalizaRegistroM810("T1", "T3", "t4"));
}

} // namespace
} // namespace velvora::sped::contribuicoes
