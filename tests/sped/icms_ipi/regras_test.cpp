// The rules that depend on a register's own values, and the checks.
#include "arquivo_fiscal.h"

namespace velvora::sped::icms_ipi {
namespace {

using test::Contem;
using test::MensagemLancada;
using testing::ElementsAre;
using enum TVEVaCodSit;

// The same block is generated twice, once written out every three notes and once held whole until
// the save, and both files must have identical lines.
TEST_F(ArquivoFiscal, BlockCInPassesEqualsBlockCAtOnce)
{
    const auto gerar = [&](bool emPassadas) {
        Preparar(2017, 1);
        sped.SetLinhasBuffer(emPassadas ? 3 : 0);
        sped.IniciaGeracao();
        // Held by reference, so that the count after the loop shows what is still in memory once
        // the passes have been written.
        const auto& abertura = Abrir<TRegistroC001>(sped.Bloco_C);
        // Note n gets n items, which makes 1 + 2 + ... + 10 = 55 C170 lines, the total looked for
        // in the 9900 register.
        for (int nota = 1; nota <= 10; ++nota) {
            sped.Bloco_C.New<TRegistroC100>().NUM_DOC = QString::number(nota);
            for (int item = 0; item < nota; ++item)
                sped.Bloco_C.New<TRegistroC170>().QTD = item;
            sped.Bloco_C.New<TRegistroC190>();
            // This writes after notes 3, 6 and 9. The false argument leaves the block open, as
            // more notes and a C400 are still to come.
            if (emPassadas && nota % 3 == 0)
                sped.WriteBloco_C(false);
        }
        // Notes already written are dropped from memory, so only note 10 is left when working in
        // passes.
        EXPECT_EQ(abertura.RegistroC100.Count(), emPassadas ? 1 : 10);
        // Added after the last pass, so the final save has to write both the remaining note and a
        // register of another kind.
        sped.Bloco_C.New<TRegistroC400>();
        return Salvar().Linhas();
    };

    const QStringList emPassadas = gerar(true);
    EXPECT_THAT(emPassadas, Contem("|9900|C170|55|"));
    EXPECT_EQ(emPassadas, gerar(false));
}

TEST_F(ArquivoFiscal, VoidDocumentsLeaveTheirZerosEmpty)
{
    Abrir<TRegistroC001>(sped.Bloco_C);
    Abrir<TRegistroD001>(sped.Bloco_D);
    // Both situations get the same values, so any difference between the two lines of a register
    // comes from COD_SIT alone.
    for (const TVEVaCodSit situacao : {sdRegular, sdDoctoNumInutilizada}) {
        auto& nota = sped.Bloco_C.New<TRegistroC100>();
        nota.COD_MOD = "65";
        nota.DT_DOC = nota.DT_E_S = QDate(2017, 1, 5);
        nota.IND_PGTO = TVEVaIndPgto::tpOutros;
        auto& frete = sped.Bloco_D.New<TRegistroD100>();
        frete.CHV_CTE = "chave";
        auto& telefone = sped.Bloco_D.New<TRegistroD500>();
        // This value has the code 0, which ends the regular D500 line and is missing from the void
        // one.
        telefone.TP_ASSINANTE = TVEVaTpAssinante::assNenhum;
        nota.COD_SIT = frete.COD_SIT = telefone.COD_SIT = sped.Bloco_C.New<TRegistroC800>().COD_SIT = situacao;
    }

    // The void C100 keeps its model but loses its dates and payment indicator: the 24 bars close
    // the 05 and the 23 empty fields after it. Not every zero goes, however: C800 keeps its
    // zero-padded numbers and D100 a single 0.
    EXPECT_THAT(
        Salvar().Linhas("[CD][158]00"),
        ElementsAre("|C100|0|0||65|00||||05012017|05012017|0,00|2|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00||||||||",
                    "|C100|0|0||65|05" + QString(24, '|'),
                    "|C800|00|00|000000||0,00|0,00|0,00||000000000||0,00|0,00|0,00|0,00|0,00|0,00|",
                    "|C800|00|05|000000||||||000000000||||||||",
                    "|D100|0|0|||00||||chave|||||0,00|0,00|0|0,00|0,00|0,00|0,00|||",
                    "|D100|0|0|||05|||||||||||0|||||||",
                    "|D500|0|0|||00||||||0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||0,00|0,00||0|",
                    "|D500|0|0|||05" + QString(19, '|')));
}

TEST_F(ArquivoFiscal, RegistersLeftBlank)
{
    Abrir<TRegistro0001>(sped.Bloco_0);
    // A city code alone does not reach the file: the 0150 line expected below is blank after its
    // register code.
    sped.Bloco_0.New<TRegistro0150>().COD_MUN = 3550308;
    // Written with two digits, as 07.
    sped.Bloco_0.New<TRegistro0200>().COD_GEN = "7";
    // With nothing but COD_CCUS filled in, the 0305 gets no line, although the pattern "030" would
    // pick one up.
    sped.Bloco_0.New<TRegistro0300>().Registro0305->COD_CCUS = "sem função";
    Abrir<TRegistroC001>(sped.Bloco_C);
    sped.Bloco_C.New<TRegistroC100>();
    sped.Bloco_C.New<TRegistroC170>();
    Abrir<TRegistroD001>(sped.Bloco_D);
    sped.Bloco_D.New<TRegistroD100>();
    // The dot is removed on writing, which gives 5353.
    sped.Bloco_D.New<TRegistroD190>().CFOP = "5.353";
    Abrir<TRegistroE001>(sped.Bloco_E);
    sped.Bloco_E.New<TRegistroE200>();
    sped.Bloco_E.New<TRegistroE210>();
    // The code table gives 9 for this value, yet the E250 line leaves the field empty.
    sped.Bloco_E.New<TRegistroE250>().IND_PROC = TVEVaOrigemProcesso::opNenhum;
    Abrir<TRegistro1001>(sped.Bloco_1);
    sped.Bloco_1.New<TRegistro1800>();

    // The last alternative reaches into the 9900 lines: E100 and E110 are listed there with a
    // count of 0, though neither was added.
    EXPECT_THAT(
        Salvar().Linhas("(0150|0200|030|C170|D190|E250|1800|9900\\|E1)"),
        ElementsAre(
            "|0150|||||||||||||", "|0200||||||00|||07||||", "|0300||0||||0|",
            "|C170||||0,00000||0,00|0,00|0|000|0000||0,00|0,00|0,00|0,00|0,00|0,00|0|||0,00|0,00|0,00||||||||||||||",
            "|D190||5353|0,00|0,00|0,00|0,00|0,00||", "|E250||0,00||||||||", "|1800||||||||||", "|9900|E100|0|",
            "|9900|E110|0|"));
}

TEST_F(ArquivoFiscal, TextsAreFoundByCodeOrWording)
{
    auto& textos = sped.Bloco_0.New<TRegistro0001>().Registro0450;
    for (const QString codigo : {"A", "B", "C"}) {
        auto& texto = sped.Bloco_0.New<TRegistro0450>();
        texto.COD_INF = codigo;
        texto.TXT = "texto " + codigo;
    }
    EXPECT_TRUE(textos.LocalizaRegistro("B"));
    // With a second argument the result is the position as text, counted from 1, and not a bool;
    // false searches by code, true by wording.
    EXPECT_EQ(textos.LocalizaRegistro("C", false), "3");
    EXPECT_EQ(textos.LocalizaRegistro("texto A", true), "1");
    // The wording must match as a whole: "A" is part of "texto A" but finds nothing, and a miss
    // gives an empty string.
    EXPECT_EQ(textos.LocalizaRegistro("A", true), "");
}

TEST_F(ArquivoFiscal, BadFieldsAreReportedAndTheFileIsWritten)
{
    PreencherTodosOsRegistros();
    Salvar();

    QStringList origens;
    // Cuts each warning down to its origin, so "(0-0150) T1-T2, o CNPJ..." becomes "0-0150" and "O
    // RegistroC120, não deve..." becomes "O RegistroC120".
    for (const QString& aviso : avisos)
        origens << aviso.section(QRegularExpression("[:,)]"), 0, 0).remove('(').trimmed();
    // The joined text fixes the order of the warnings and how often each register is reported, not
    // just which ones are.
    EXPECT_EQ(origens.join(';'),
              "0-0000;0-0000;0-0000;0-0000;0-0000;0-0005;0-0015;0-0015;0-0100;0-0100;0-0100;0-0150;0-0150;"
              "0-0200;0-0500;0-0500;C-C105;O RegistroC120;Registro C500;Registro C500;G-G140;"
              "1-1700;1-1700;1-1700;1-1710;1-1710");
    EXPECT_THAT(avisos, Contem("(0-0150) T1-T2, o CNPJ \"T4\" digitado é inválido!"));
    EXPECT_THAT(
        avisos,
        Contem(
            "O RegistroC120, não deve ser gerado em movimentações de saída, no PerfilA e no PerfilB, conforme ATO COTEPE 09/08"));
}

TEST_F(ArquivoFiscal, ANoteOfModel55NeedsItsKeyUnlessItsNumberWasVoided)
{
    Abrir<TRegistroC001>(sped.Bloco_C);
    for (const TVEVaCodSit situacao : {sdRegular, sdDoctoNumInutilizada}) {
        auto& nota = sped.Bloco_C.New<TRegistroC100>();
        nota.COD_MOD = "55";
        nota.COD_SIT = situacao;
        nota.NUM_DOC = "12";
        nota.SER = "1";
        nota.DT_DOC = QDate(2017, 1, 5);
    }
    Salvar();
    // Exactly one warning is allowed, so the voided note, which has no key either, must pass in
    // silence.
    EXPECT_THAT(avisos, ElementsAre("(C-C100) Nota: 12\r\n         Série: 1\r\n         Emitida no dia: 05/01/2017\r\n"
                                    "         Modelo: 55\r\n         ChaveNF: \r\n"));
}

TEST_F(ArquivoFiscal, AProfileReportsTheRegistersItDoesNotCarry)
{
    const auto vedados = [&](TVEVaIndPerfil perfil) {
        PreencherTodosOsRegistros();
        // A D600 can make the save throw instead of warn, as RefusalsAreOfTheFilesOwnClass shows,
        // and that would end the run before the warnings are gathered.
        sped.Bloco_D.New<TRegistroD001>().RegistroD600.Clear();
        // C120 is reported on outgoing notes; making the note an incoming one keeps it out of all
        // three lists.
        sped.Bloco_C.New<TRegistroC001>().RegistroC100[0].IND_OPER = TVEVaIndOper::tpEntradaAquisicao;
        Preparar(2017, 1).IND_PERFIL = perfil;
        Salvar();
        // Keeps only the profile warnings and strips them to the register code, so "O
        // RegistroC130, ..." becomes "C130".
        return avisos.filter("COTEPE 09/08").replaceInStrings(QRegularExpression("O Registro|,.*"), "").join(' ');
    };
    EXPECT_EQ(vedados(TVEVaIndPerfil::pfPerfilA), "C130 C160 C165 C300 C310 C320 C321 C425 C600 C601 C610 C690");
    EXPECT_EQ(vedados(TVEVaIndPerfil::pfPerfilB), "C130 C160 C165 C350 C370 C390 C460 C470 C510");
    EXPECT_EQ(vedados(TVEVaIndPerfil::pfPerfilC), "C130 C160 C165");
}

TEST_F(ArquivoFiscal, BahiaIsRemindedOfC425From2014)
{
    for (const int ano : {2013, 2014}) {
        Preparar(ano, 1).UF = "BA";
        Abrir<TRegistroC001>(sped.Bloco_C);
        Salvar();
        // Expects 0 warnings for 2013 and 1 for 2014. Preparar clears the list each time, so the
        // years do not add up.
        EXPECT_EQ(avisos.filter("Bahia").size(), ano - 2013);
    }
}

TEST_F(ArquivoFiscal, RefusalsAreOfTheFilesOwnClass)
{
    EXPECT_THROW(sped.SetPath(""), EVEVaSPEDFiscalException);
    EXPECT_THROW(sped.SetCurMascara(""), EVEVaSPEDFiscalException);
    // Refused because there is no 0300 for the 0305 to belong to.
    EXPECT_THROW(sped.Bloco_0.New<TRegistro0305>(), EVEVaSPEDFiscalException);

    Abrir<TRegistroD001>(sped.Bloco_D);
    sped.Bloco_D.New<TRegistroD600>();
    EXPECT_THAT(MensagemLancada<EVEVaSPEDFiscalException>([&] { sped.SaveFileTXT(); }), Contem("O RegistroD600"));
    // The refused D600 does not linger: the next save succeeds and block D has only its opening
    // and closing lines.
    EXPECT_EQ(Salvar().Codigos("D"), "D001 D990");
}

TEST_F(ArquivoFiscal, BlockKRefusesDatesAndOrdersThatDoNotFit)
{
    // The days just outside January 2017 on either side. They are static so that the lambdas can
    // use them without a capture, which the conversion to a function pointer rules out.
    static const QDate antes(2016, 12, 31), depois(2017, 2, 1);
    using K100 = TRegistroK100;
    // Each entry spoils one value of a valid K100 and names part of the refusal it must cause. The
    // order of the checks matters: a DT_INI_OS of 1 February is also later than DT_FIN_OS, but the
    // message about the period is the one expected.
    const std::pair<void (*)(K100&), const char*> casos[] = {
        {[](K100& k) { k.DT_INI = antes; }, "A data inicial está fora"},
        {[](K100& k) { k.DT_FIN = depois; }, "A data final está fora"},
        {[](K100& k) { k.RegistroK200[0].DT_EST = k.DT_INI; }, "A data do estoque deve ser igual"},
        {[](K100& k) { k.RegistroK200[0].COD_PART = " "; }, "O campo COD_PART"},
        {[](K100& k) { k.RegistroK210[0].DT_INI_OS = {}; }, "do campo COD_DOC_OS ou DT_FIN_OS"},
        {[](K100& k) { k.RegistroK210[0].DT_INI_OS = depois; }, "compreendida no período"},
        {[](K100& k) { k.RegistroK210[0].DT_FIN_OS = depois; }, "compreendida no período"},
        {[](K100& k) { k.RegistroK210[0].DT_INI_OS = k.DT_FIN; }, "não pode ser maior"},
        {[](K100& k) { k.RegistroK210[0].COD_DOC_OS.clear(); }, "O campo COD_DOC_OS"},
        {[](K100& k) { k.RegistroK220[0].DT_MOV = {}; }, "compreendida no período"},
        {[](K100& k) { k.RegistroK230[0].DT_INI_OP = {}; }, "do campo COD_DOC_OP ou DT_FIN_OP"},
        {[](K100& k) { k.RegistroK230[0].COD_DOC_OP.clear(); }, "O campo COD_DOC_OP"},
        {[](K100& k) { k.RegistroK230[0].RegistroK235[0].DT_SAIDA = antes; }, "início da produção"},
        {[](K100& k) { k.RegistroK250[0].DT_PROD = depois; }, "compreendida no período"},
        {[](K100& k) { k.RegistroK260[0].DT_SAIDA = antes; }, "A data de saída deve estar"},
        {[](K100& k) { k.RegistroK280[0].DT_EST = k.DT_INI; }, "sendo corrigido"},
    };
    for (const auto& [estragar, mensagem] : casos) {
        // Filled afresh for every case, so that the value spoiled by the previous one cannot cause
        // the refusal.
        PreencherTodosOsRegistros();
        K100& periodo = sped.Bloco_K.New<TRegistroK001>().RegistroK100[0];
        // With this kind of stock a COD_PART is required, and the case that sets it to a single
        // space must be refused as blank.
        periodo.RegistroK200[0].IND_EST = TVEVaIndEstoque::estPropTerceirosInformante;
        estragar(periodo);
        // Saves directly, since Salvar would go on to read and recount a file that was refused.
        EXPECT_THAT(MensagemLancada([&] { sped.SaveFileTXT(); }), Contem(mensagem)) << mensagem;
    }
}

TEST_F(ArquivoFiscal, BlockKAcceptsAnOrderStillOpenAndOneWithoutDates)
{
    PreencherTodosOsRegistros();
    auto& ordens = sped.Bloco_K.New<TRegistroK001>().RegistroK100[0].RegistroK210;
    // An order with a start and no end is still open, and its end date is written as an empty
    // field.
    ordens[0].DT_FIN_OS = {};
    // This order has neither dates nor a code, so nothing calls for a start date. The refusal in
    // the test above arises when DT_INI_OS is cleared while the other fields stay filled.
    ordens.New();
    EXPECT_THAT(Salvar().Linhas("K210"), ElementsAre("|K210|01012017||T3|T4|5,123|", "|K210|||||0,000|"));
}

} // namespace
} // namespace velvora::sped::icms_ipi
