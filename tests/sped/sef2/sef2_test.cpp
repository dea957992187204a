/*
 * Tests the SEF2 file from end to end: registers are created in blocks 0, C, E and H, saved to a
 * temporary folder, and the lines read back are compared with the expected ones. The first test
 * fills all four blocks through the Preencher functions and takes its lines from completo.txt; the
 * others create just the registers they need. Saving goes through the fixture's Salvar, which also
 * demands that the totals in the file agree. What the file reports through OnError is gathered in
 * problemas, so a test can ask for silence or for given warnings.
 */
#include "sped/sef2/sef2.h"

#include "base/arquivos.h"
#include "support/fixtures.h"
#include "support/sped/arquivo_lido.h"
#include "support/sped/atalhos.h"
#include "support/sped/numerar.h"

namespace velvora::sped::sef2 {
namespace {

using namespace test;
using testing::ElementsAre;

// Com hands the lambda a register of the type named, and the fields passed to Numerar are the ones
// given test values. The result is compared with completo.txt, so a field added or dropped here
// has to go together with the lines there.
void Preencher0(TVEVaSPED& bloco)
{
    Com<TRegistroSEF0000>(bloco, [](auto& r) {
        Numerar(r.DT_INI, r.DT_FIN, r.NOME_EMPR, r.CNPJ, r.UF, r.IE, r.COD_MUN, r.IM, r.SUFRAMA, r.COD_VER, r.COD_FIN,
                r.COD_CTD, r.PAIS, r.FANTASIA, r.NIRE, r.CPF);
    });
    Com<TRegistroSEF0005>(bloco, [](auto& r) {
        Numerar(r.NOME_RESP, r.COD_ASSIN, r.CPF_RESP, r.CEP, r.ENDERECO, r.NUM, r.COMPL, r.BAIRRO, r.CEP_CP, r.CP,
                r.FONE, r.FAX, r.EMAIL);
    });
    // A second 0025 would replace this one rather than add a line.
    Com<TRegistroSEF0025>(bloco, [](auto& r) { Numerar(r.COD_BF_ICMS, r.COD_BF_ISS); });
    Com<TRegistroSEF0030>(bloco, [](auto& r) {
        Numerar(r.IND_ED, r.IND_ARQ, r.PRF_ISS, r.PRF_ICMS, r.PRF_RIDF, r.PRF_RUDF, r.PRF_LMC, r.PRF_RV, r.PRF_RI,
                r.IND_EC, r.IND_ISS, r.IND_RT, r.IND_ICMS, r.IND_ST, r.IND_AT, r.IND_IPI, r.IND_RI);
    });
    Com<TRegistroSEF0100>(bloco, [](auto& r) {
        Numerar(r.NOME, r.COD_ASSIN, r.CNPJ, r.CPF, r.CRC, r.CEP, r.ENDERECO, r.NUM, r.COMPL, r.BAIRRO, r.UF, r.COD_MUN,
                r.CEP_CP, r.CP, r.FONE, r.FAX, r.EMAIL);
    });
    Com<TRegistroSEF0150>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.NOME, r.COD_PAIS, r.CNPJ, r.CPF, r.UF, r.IE, r.IE_ST, r.COD_MUN, r.IM, r.SUFRAMA);
    });
    Com<TRegistroSEF0200>(bloco, [](auto& r) { Numerar(r.COD_ITEM, r.DESCR_ITEM, r.COD_GEN, r.COD_LST); });
    Com<TRegistroSEF0205>(bloco, [](auto& r) { Numerar(r.COD_ITEM_ANT, r.DESCR_ITEM_ANT, r.DT_INI, r.DT_FIN); });
    Com<TRegistroSEF0400>(bloco, [](auto& r) { Numerar(r.COD_NAT, r.DESCR_NAT, r.COP); });
    Com<TRegistroSEF0450>(bloco, [](auto& r) { Numerar(r.COD_INF, r.TXT); });
    Com<TRegistroSEF0460>(bloco, [](auto& r) {
        Numerar(r.AIND_DA, r.DESCR_DA, r.UF, r.COD_MUN, r.PER_REF, r.NUM_DA, r.VL_DA, r.DT_VCTO, r.VL_DESC, r.VL_MOR,
                r.VL_JRS, r.VL_MUL, r.VL_PGTO, r.DT_PGTO, r.AUT_BCO);
    });
    Com<TRegistroSEF0465>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.CNPJ, r.CPF, r.UF, r.IE, r.COD_MUN, r.IM, r.COD_MOD, r.COD_SIT, r.SER, r.SUB,
                r.CHV_NFE_CTE, r.NUM_DOC, r.DT_DOC, r.VL_DOC, r.VL_ISS, r.VL_RT, r.VL_ICMS, r.VL_ICMS_ST, r.VL_AT,
                r.VL_IPI, r.VOL);
    });
    Com<TRegistroSEF0470>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.ECF_CX, r.ECF_FAB, r.CRO, r.CRZ, r.NUM_DOC, r.DT_DOC, r.VL_DOC, r.VL_ISS, r.VL_ICMS);
    });
}

// C001 is not opened by hand here or in PreencherTudo: unlike E and H, block C comes out as soon
// as it has registers, provided the kind of file includes it.
void PreencherC(TVEVaSPED& bloco)
{
    Com<TRegistroSEFC020>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.NUM_DOC, r.CHV_NFE, r.DT_EMIS,
                r.DT_DOC, r.COD_NAT, r.IND_PGTO, r.VL_DOC, r.VL_DESC, r.VL_ACMO, r.VL_MERC, r.VL_FRT, r.VL_SEG,
                r.VL_OUT_DA, r.VL_OP_ISS, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ST, r.VL_ICMS_ST, r.VL_AT, r.VL_IPI,
                r.COD_INF_OBS);
    });
    Com<TRegistroSEFC040>(bloco,
                          [](auto& r) { Numerar(r.COD_MUN_SERV, r.VL_BC_ISS, r.VL_ISS, r.VL_BC_RT_ISS, r.VL_RT_ISS); });
    Com<TRegistroSEFC300>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.UNID, r.VL_UNIT, r.QTD, r.VL_DESC_I, r.VL_ACMO_I, r.VL_ITEM, r.COD_NCM, r.CST,
                r.CFOP, r.VL_BC_ICMS_I, r.ALIQ_ICMS, r.VL_ICMS_I, r.VL_BC_ST_I, r.ALIQ_ST, r.VL_ICMS_ST_I, r.VL_BC_IPI,
                r.ALIQ_IPI, r.VL_IPI_I);
    });
    // CTISS must not be blank, or the line of C310 would be left out, as the test with passes
    // shows.
    Com<TRegistroSEFC310>(bloco, [](auto& r) { Numerar(r.CTISS, r.VL_BC_ISS_I, r.ALIQ_ISS, r.VL_ISS_I); });
    Com<TRegistroSEFC550>(bloco, [](auto& r) {
        Numerar(r.CPF_CONS, r.CNPJ_CONS, r.COD_MOD, r.COD_SIT, r.SERIE, r.SUBSERIE, r.NUM_DOC, r.DT_DOC, r.COP,
                r.VL_DOC, r.VL_DESC, r.VL_ACMO, r.VL_MERC, r.VL_BC_ICMS, r.VL_ICMS, r.COD_INF_OBS);
    });
    Com<TRegistroSEFC560>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.UNID, r.VL_UNIT, r.QTD, r.VL_DESC_I, r.VL_ACMO_I, r.VL_ITEM, r.CST, r.CFOP,
                r.VL_BC_ICMS_I, r.ALIQ_ICMS, r.VL_ICMS_I);
    });
    Com<TRegistroSEFC600>(bloco, [](auto& r) {
        Numerar(r.CPF_CONS, r.CNPJ_CONS, r.COD_MOD, r.COD_SIT, r.ECF_CX, r.ECF_FAB, r.CRO, r.CRZ, r.NUM_DOC, r.DT_DOC,
                r.COP, r.VL_DOC, r.VL_CANC_ICMS, r.VL_DESC_ICMS, r.VL_ACMO_ICMS, r.VL_OP_ISS, r.VL_BC_ICMS, r.VL_ICMS,
                r.VL_ISN, r.VL_NT, r.VL_ST);
    });
    Com<TRegistroSEFC605>(bloco, [](auto& r) {
        Numerar(r.VL_CANC_ISS, r.VL_DESC_ISS, r.VL_ACMO_ISS, r.VL_BC_ISS, r.VL_ISS, r.VL_ISN_ISS, r.VL_NT_ISS);
    });
    Com<TRegistroSEFC610>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.UNID, r.VL_UNIT, r.QTD, r.VL_DESC_I, r.VL_ACMO_I, r.VL_ITEM, r.CST, r.CFOP,
                r.VL_BC_ICMS_I, r.ALIQ_ICMS, r.VL_ICMS_I, r.VL_ISN_I, r.VL_NT_I, r.VL_ST_I);
    });
    Com<TRegistroSEFC615>(
        bloco, [](auto& r) { Numerar(r.VL_BC_ISS_I, r.ALIQ_ISS, r.VL_ISS_I, r.VL_ISN_ISS_I, r.VL_NT_ISS_I); });
}

// E001 has to be opened with content for these lines to be written, which PreencherTudo does
// before calling this.
void PreencherE(TVEVaSPED& bloco)
{
    Com<TRegistroSEFE020>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.NUM_DOC, r.CHV_NFE, r.DT_EMIS,
                r.DT_DOC, r.COD_NAT, r.COP, r.NUM_LCTO, r.IND_PGTO, r.VL_CONT, r.VL_OP_ISS, r.VL_BC_ICMS, r.VL_ICMS,
                r.VL_ICMS_ST, r.VL_ST_E, r.VL_ST_S, r.VL_AT, r.VL_ISNT_ICMS, r.VL_OUT_ICMS, r.VL_BC_IPI, r.VL_IPI,
                r.VL_ISNT_IPI, r.VL_OUT_IPI, r.COD_INF_OBS);
    });
    Com<TRegistroSEFE025>(bloco, [](auto& r) {
        Numerar(r.VL_CONT_P, r.VL_OP_ISS_P, r.CFOP, r.VL_BC_ICMS_P, r.ALIQ_ICMS, r.VL_ICMS_P, r.VL_BC_ST_P,
                r.VL_ICMS_ST_P, r.VL_ISNT_ICMS_P, r.VL_OUT_ICMS_P, r.VL_BC_IPI_P, r.VL_IPI_P, r.VL_ISNT_IPI_P,
                r.VL_OUT_IPI_P, r.IND_PETR, r.IND_IMUN);
    });
    Com<TRegistroSEFE050>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.QTD_CANC, r.SER, r.SUB, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.DT_DOC, r.COP, r.NUM_LCTO,
                r.VL_CONT, r.VL_BC_ICMS, r.VL_ICMS, r.VL_ISNT_ICMS, r.VL_OUT_ICMS, r.COD_INF_OBS);
    });
    Com<TRegistroSEFE055>(bloco, [](auto& r) {
        Numerar(r.VL_CONT_P, r.CFOP, r.VL_BC_ICMS_P, r.ALIQ_ICMS, r.VL_ICMS_P, r.VL_ISNT_ICMS_P, r.VL_OUT_ICMS_P,
                r.IND_IMUN);
    });
    Com<TRegistroSEFE060>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.ECF_CX, r.ECF_FAB, r.CRO, r.CRZ, r.DT_DOC, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.GT_INI,
                r.GT_FIN, r.VL_BRT, r.VL_CANC_ICMS, r.VL_DESC_ICMS, r.VL_ACMO_ICMS, r.VL_OP_ISS, r.VL_LIQ, r.VL_BC_ICMS,
                r.VL_ICMS, r.VL_ISN, r.VL_NT, r.VL_ST, r.COD_INF_OBS);
    });
    Com<TRegistroSEFE065>(bloco,
                          [](auto& r) { Numerar(r.CFOP, r.VL_BC_ICMS_P, r.ALIQ_ICMS, r.VL_ICMS_P, r.IND_IMUN); });
    Com<TRegistroSEFE080>(bloco, [](auto& r) {
        Numerar(r.IND_TOT, r.COD_MOD, r.NUM_MR, r.DT_DOC, r.VL_BRT, r.VL_CANC_ICMS, r.VL_DESC_ICMS, r.VL_ACMO_ICMS,
                r.VL_OP_ISS, r.COP, r.NUM_LCTO, r.VL_CONT, r.VL_BC_ICMS, r.VL_ICMS, r.VL_ISNT_ICMS, r.VL_ST, r.IND_OBS);
    });
    Com<TRegistroSEFE085>(bloco, [](auto& r) {
        Numerar(r.VL_CONT_P, r.VL_OP_ISS_P, r.CFOP, r.VL_BC_ICMS_P, r.ALIQ_ICMS, r.VL_ICMS_P, r.VL_ISNT_ICMS_P,
                r.VL_ST_P, r.IND_IMUN);
    });
    Com<TRegistroSEFE100>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MUN_SERV, r.COD_MOD, r.COD_SIT, r.QTD_CANC, r.SER, r.SUB,
                r.COD_CONS, r.NUM_DOC, r.QTD_DOC, r.DT_EMIS, r.DT_DOC, r.COP, r.NUM_LCTO, r.VL_CONT, r.VL_OP_ISS,
                r.VL_BC_ICMS, r.VL_ICMS, r.VL_ICMS_ST, r.VL_ISNT_ICMS, r.VL_OUT_ICMS, r.COD_INF_OBS);
    });
    Com<TRegistroSEFE105>(bloco, [](auto& r) {
        Numerar(r.VL_CONT_P, r.VL_OP_ISS_P, r.CFOP, r.VL_BC_ICMS_P, r.ALIQ_ICMS, r.VL_ICMS_P, r.VL_ICMS_ST_P,
                r.VL_ISNT_ICMS_P, r.VL_OUT_ICMS_P, r.IND_PETR);
    });
    Com<TRegistroSEFE120>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MUN_SERV, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC,
                r.CHV_CTE, r.DT_EMIS, r.DT_DOC, r.COP, r.NUM_LCTO, r.IND_PGTO, r.VL_CONT, r.CFOP, r.VL_BC_ICMS,
                r.AL_ICMS, r.VL_ICMS, r.VL_ICMS_ST, r.VL_ISNT_ICMS, r.VL_OUT_ICMS, r.COD_INF_OBS);
    });
    // This comes before E340, which is refused when there is no E300 to hold it.
    Com<TRegistroSEFE300>(bloco, [](auto& r) { Numerar(r.DT_INI, r.DT_FIN); });
    Com<TRegistroSEFE305>(bloco, [](auto& r) {
        Numerar(r.IND_MRO, r.IND_OPER, r.DT_DOC, r.COP, r.NUM_LCTO, r.QTD_LCTO, r.VL_CONT, r.VL_OP_ISS, r.VL_BC_ICMS,
                r.VL_ICMS, r.VL_ICMS_ST, r.VL_ST_ENT, r.VL_ST_FNT, r.VL_ST_UF, r.VL_ST_OE, r.VL_AT, r.VL_ISNT_ICMS,
                r.VL_OUT_ICMS, r.VL_BC_IPI, r.VL_IPI, r.VL_ISNT_IPI, r.VL_OUT_IPI);
    });
    Com<TRegistroSEFE310>(bloco, [](auto& r) {
        Numerar(r.VL_CONT, r.VL_OP_ISS, r.CFOP, r.VL_BC_ICMS, r.VL_ICMS, r.VL_ICMS_ST, r.VL_ISNT_ICMS, r.VL_OUT_ICMS,
                r.IND_IMUN);
    });
    Com<TRegistroSEFE330>(bloco, [](auto& r) {
        Numerar(r.IND_TOT, r.VL_CONT, r.VL_OP_ISS, r.VL_BC_ICMS, r.VL_ICMS, r.VL_ICMS_ST, r.VL_ST_ENT, r.VL_ST_FNT,
                r.VL_ST_UF, r.VL_ST_OE, r.VL_AT, r.VL_ISNT_ICMS, r.VL_OUT_ICMS);
    });
    // One for each E300: a second under the same period throws.
    Com<TRegistroSEFE340>(bloco, [](auto& r) {
        Numerar(r.VL_01, r.VL_02, r.VL_03, r.VL_04, r.VL_05, r.VL_06, r.VL_07, r.VL_08, r.VL_09, r.VL_10, r.VL_11,
                r.VL_12, r.VL_13, r.VL_14, r.VL_15, r.VL_16, r.VL_17, r.VL_18, r.VL_19, r.VL_20, r.VL_21, r.VL_22,
                r.VL_99);
    });
    Com<TRegistroSEFE350>(bloco, [](auto& r) {
        Numerar(r.UF_AJ, r.COD_AJ, r.VL_AJ, r.NUM_DA, r.NUM_PROC, r.IND_PROC, r.DESC_PROC, r.COD_INF_OBS, r.IND_AP);
    });
    Com<TRegistroSEFE360>(bloco, [](auto& r) {
        Numerar(r.UF_OR, r.COD_OR, r.PER_REF, r.COD_REC, r.VL_ICMS_REC, r.DT_VCTO, r.NUM_PROC, r.IND_PROC, r.DESCR_PROC,
                r.COD_INF_OBS);
    });
    Com<TRegistroSEFE500>(bloco, [](auto& r) { Numerar(r.DT_INI, r.DT_FIN); });
    Com<TRegistroSEFE520>(
        bloco, [](auto& r) { Numerar(r.VL_CONT, r.CFOP, r.VL_BC_IPI, r.VL_IPI, r.VL_ISNT_IPI, r.VL_OUT_IPI); });
    Com<TRegistroSEFE525>(
        bloco, [](auto& r) { Numerar(r.IND_TOT, r.VL_CONT, r.VL_BC_IPI, r.VL_IPI, r.VL_ISNT_IPI, r.VL_OUT_IPI); });
    // The fields do not follow their numbers: VL_08 comes after VL_13, and VL_14 and VL_15 are not
    // in the call.
    Com<TRegistroSEFE540>(bloco, [](auto& r) {
        Numerar(r.VL_01, r.VL_02, r.VL_03, r.VL_04, r.VL_05, r.VL_06, r.VL_07, r.VL_09, r.VL_10, r.VL_11, r.VL_12,
                r.VL_13, r.VL_08, r.VL_16, r.VL_17);
    });
    Com<TRegistroSEFE550>(bloco,
                          [](auto& r) { Numerar(r.COD_AJ, r.VL_AJ, r.IND_DOC, r.NUM_DOC, r.DESCR_AJ, r.COD_INF_OBS); });
    Com<TRegistroSEFE560>(bloco, [](auto& r) {
        Numerar(r.COD_OR_IPI, r.PER_REF, r.COD_REC_IPI, r.VL_IPI_REC, r.DT_VCTO, r.IND_DOC, r.NUM_DOC, r.DESCR_AJ,
                r.COD_INF_OBS);
    });
}

// As with block E, the lines depend on the opening, here H001, having been told of content.
void PreencherH(TVEVaSPED& bloco)
{
    Com<TRegistroSEFH020>(bloco, [](auto& r) {
        Numerar(r.IND_DT, r.DT_INV, r.VL_ESTQ, r.VL_ICMS_REC, r.VL_IPI_REC, r.VL_PIS_REC, r.VL_COFINS_REC, r.VL_TRIB_NC,
                r.VL_ESTQ_NC, r.NUM_LCTO, r.COD_INF_OBS);
    });
    Com<TRegistroSEFH030>(bloco, [](auto& r) {
        Numerar(r.IND_POSSE, r.COD_PART, r.IND_ITEM, r.COD_NCM, r.COD_ITEM, r.UNID, r.VL_UNIT, r.QTD, r.VL_ITEM,
                r.VL_ICMS_REC_I, r.VL_IPI_REC_I, r.VL_PIS_REC_I, r.VL_COFINS_REC_I, r.VL_TRIB_NC_I, r.COD_INF_OBS);
    });
    Com<TRegistroSEFH040>(bloco, [](auto& r) { Numerar(r.IND_POSSE, r.VL_SUB_POSSE); });
    Com<TRegistroSEFH050>(bloco, [](auto& r) { Numerar(r.IND_ITEM, r.VL_SUB_ITEM); });
    Com<TRegistroSEFH060>(bloco, [](auto& r) { Numerar(r.COD_NCM, r.VL_SUB_NCM); });
}

class SEF2 : public testing::Test {
protected:
    // The period is a whole month, from its first day to its last, so the dates give the save
    // nothing to report; the test that wants problemas empty depends on it.
    SEF2()
    {
        sef.SetArquivo(pasta.Caminho("sef.txt"));
        sef.SetDT_INI({2017, 1, 1});
        sef.SetDT_FIN({2017, 1, 31});
        // Reported problems do not stop a save, so they are kept for the tests to look at
        // afterwards.
        sef.OnError = [this](const QString& problema) { problemas << problema; };
    }

    // All four blocks are filled whatever the kind of file. Those foreign to the kind, such as C
    // in an aSEF file, must then be left out by the save, and the first test sees whether they
    // are.
    void PreencherTudo()
    {
        // The two openings name the same thing differently: IND_MOV in E001 and IND_DAD in H001.
        // Without these lines blocks E and H would be missing altogether.
        sef.Bloco_E.New<TRegistroSEFE001>().IND_MOV = icContConteudo;
        sef.Bloco_H.New<TRegistroSEFH001>().IND_DAD = icContConteudo;
        Preencher0(sef.Bloco_0);
        PreencherC(sef.Bloco_C);
        PreencherE(sef.Bloco_E);
        PreencherH(sef.Bloco_H);
    }

    // The registers are gone after this, so a test that wants the same file again has to fill them
    // again.
    ArquivoSpedLido Salvar()
    {
        sef.SaveFileTXT();
        ArquivoSpedLido lido(pasta.Caminho("sef.txt"));
        // Comparing with an empty list makes a failure print the differences. It has to be an
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(lido.Divergencias(), QStringList());
        return lido;
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaSEF2 sef{relogio};
    QStringList problemas;
};

TEST_F(SEF2, EachKindOfFileHasItsBlocksAsTheLayoutGivesThem)
{
    // One list serves both kinds of file, each taking the lines of its own blocks.
    const QStringList todas = LerLinhas(":/sped_sef2_tests/completo.txt");
    // The letters go as they are into the character class of the pattern below.
    for (const auto& [tipo, blocos] : {std::pair{aSEF, "0EH"}, {aEDOC, "0C"}}) {
        sef.TipoArquivo = tipo;
        PreencherTudo();
        const QStringList linhas = Salvar().Linhas();
        // The dot stands for the bar that opens the line, and the class for the block letter after
        // it. For aEDOC the pattern is ^.[0C], which keeps a line of C020 and drops one of E020.
        const QStringList esperadas = todas.filter(QRegularExpression(QString("^.[%1]").arg(blocos)));
        // Going line by line shows which one differs. value gives an empty string past the end, so
        // a file that is too short fails the comparison instead of being read out of range.
        for (qsizetype i = 0; i < esperadas.size(); ++i)
            EXPECT_EQ(linhas.value(i), esperadas[i]);
        // Block 9 must follow at once; a line from a block foreign to this kind would turn up
        // here.
        EXPECT_EQ(linhas.value(esperadas.size()), "|9001|0|");

        // Only the registers are filled again. Had the first ones survived the save, lines would
        // come out twice; had the kind of file been lost, one of the two rounds would get the
        // wrong blocks.
        PreencherTudo();
        EXPECT_EQ(Salvar().Linhas(), linhas);
    }
    EXPECT_EQ(problemas, QStringList());
}

TEST_F(SEF2, BlocksWithoutContentLeaveNoLine)
{
    // E020 and H020 are created, but neither opening is told of content. Both blocks then vanish,
    // opening and closing lines included, whereas the engine's own test block still gets its A001
    // and A990.
    sef.Bloco_E.New<TRegistroSEFE020>();
    sef.Bloco_H.New<TRegistroSEFH020>();
    // section keeps what stands before the first 9001. Registers 0005, 0030 and 0100 are there
    // although this test did not create them.
    EXPECT_EQ(Salvar().Codigos().section(" 9001", 0, 0), "0000 0001 0005 0030 0100 0990");
}

TEST_F(SEF2, PassesOverBlockCWriteEachLineOnce)
{
    // The kind is chosen before the first pass, as block C is part of aEDOC files only.
    sef.TipoArquivo = aEDOC;
    sef.IniciaGeracao();
    for (int passada = 0; passada < 2; ++passada) {
        sef.Bloco_C.New<TRegistroSEFC020>();
        sef.Bloco_C.New<TRegistroSEFC300>();
        // A CTISS of blanks counts as empty, and such a C310 is not written: no C310 appears in
        // the codes expected below.
        sef.Bloco_C.New<TRegistroSEFC310>().CTISS = " ";
        // false leaves the block open, so C990 waits for the save.
        sef.WriteBloco_C(false);
    }
    // One C020 and one C300 for each pass, under a single C001. Registers already written must be
    // let go, or the second pass and the save would write them again.
    EXPECT_EQ(Salvar().Codigos("C"), "C001 C020 C300 C020 C300 C990");
}

TEST_F(SEF2, SingleChildrenAreReplacedOrRefused)
{
    sef.Bloco_0.New<TRegistroSEF0025>().COD_BF_ISS = "1";
    // The second 0025 takes the place of the first without complaint, while a second E340 throws.
    sef.Bloco_0.New<TRegistroSEF0025>().COD_BF_ISS = "2";
    // No E300 exists yet, so there is no period to hold the register.
    EXPECT_EQ(MensagemLancada([&] { sef.Bloco_E.New<TRegistroSEFE340>(); }),
              "O registro E340 deve ser filho do registro E300, e não existe nenhum E300 pai!");
    sef.Bloco_E.New<TRegistroSEFE300>();
    sef.Bloco_E.New<TRegistroSEFE340>();
    EXPECT_EQ(MensagemLancada([&] { sef.Bloco_E.New<TRegistroSEFE340>(); }),
              "Já existe o registro E340 para o periodo!");
    // Only the later value is left. COD_BF_ICMS was not set, which leaves nothing between its
    // bars.
    EXPECT_THAT(Salvar().Linhas("0025"), ElementsAre("|0025||2|"));
}

TEST_F(SEF2, NumbersAreNeverCutAndOptionalOnesAreEmptyAtZero)
{
    // With this mask an amount keeps its two decimals but has no separator: 1234.5 becomes 123450
    // and zero becomes 000.
    sef.SetCurMascara("#");
    sef.Bloco_E.New<TRegistroSEFE001>().IND_MOV = icContConteudo;
    sef.Bloco_E.New<TRegistroSEFE060>();
    sef.Bloco_E.New<TRegistroSEFE065>().VL_ICMS_P = Currency(1234.5);
    sef.Bloco_E.New<TRegistroSEFE300>();
    sef.Bloco_E.New<TRegistroSEFE305>().QTD_LCTO = 12;
    const ArquivoSpedLido lido = Salvar();
    // In order: CFOP empty, base and rate at zero, the tax at 123450 and IND_IMUN empty.
    EXPECT_THAT(lido.Linhas("E065"), ElementsAre("|E065||000|000|123450||"));
    // After the two indicators at 0, DT_DOC, COP and NUM_LCTO are empty. QTD_LCTO is a count, so
    // 12 stays 12 and gets no decimals.
    EXPECT_THAT(lido.Linhas("E305"), ElementsAre(Contem("|E305|0|0||||12|")));
}

TEST_F(SEF2, ABadPeriodIsReportedAndTheFileStillWritten)
{
    // A default date stands for one that was never given.
    sef.SetDT_INI({});
    // Nothing is thrown, and the check of totals inside Salvar still applies to this file.
    Salvar();
    // The empty date breaks two rules, being absent and not being the first of a month, and both
    // are reported in this order.
    EXPECT_THAT(problemas, ElementsAre(Contem("Informe a data inicial"), Contem("primeiro dia do mês")));
}

} // namespace
} // namespace velvora::sped::sef2
