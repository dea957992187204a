/*
 * Fills one SPED Fiscal ICMS/IPI object with sample registers, block by block, so that a test has
 * a wide spread of register types and fields to work with. PreencherTodosOsRegistros hands the
 * same object to eight block functions in turn, and that object is the only state they share. In a
 * block, Com is given a register type, the block and a lambda, and the lambda names the fields
 * that Numerar is to fill. Parents go in before their children, as the SPED layout nests them, so
 * the order of the statements carries the tree. Where a field needs one certain value, it is
 * assigned after Numerar.
 */
#include "arquivo_fiscal.h"
#include "support/sped/numerar.h"

namespace velvora::sped::icms_ipi {
namespace {

using test::Com;
using test::Numerar;

// Fills the opening block: the declarant, then the tables of participants, units, items, assets
// and accounts that the layout lets other blocks quote by code. The codes are filled separately in
// each register; nothing here copies the COD_PART of 0150 into a C100, so the sample shows fields
// and nesting rather than references that match.
void PreencherBloco0(TVEVaSPEDFiscal& sped)
{
    // A reference, not a copy: with plain auto the registers would go into a local block that is
    // gone when the function returns, or the line would not compile if blocks cannot be copied.
    // The other block functions rely on the same point.
    auto& bloco = sped.Bloco_0;
    // Register 0000 opens the whole file in the layout and so stands before 0001, the block's own
    // opening. The other blocks have nothing ahead of their opening and start with Abrir.
    Com<TRegistro0000>(bloco, [](auto& r) {
        // One call takes fields of unlike types: COD_VER and IND_PERFIL are assigned enumerators
        // below, DT_FIN and DT_EST are assigned a QDate in block K, and COD_PAIS is assigned a
        // text in 0150. A field of a new type therefore has to be one that Numerar can take.
        Numerar(r.COD_VER, r.COD_FIN, r.DT_INI, r.DT_FIN, r.NOME, r.CNPJ, r.CPF, r.UF, r.IE, r.COD_MUN, r.IM, r.SUFRAMA,
                r.IND_PERFIL, r.IND_ATIV);
        // Has to come after Numerar, which was handed the same field: the last write stands, so
        // the layout version is this one whatever the numbering put there.
        r.COD_VER = TVEVaCodVer::vlVersao110;
        // Fixed for the same reason as the version. A test that depends on the profile can count
        // on pfPerfilC, while IND_ATIV and COD_FIN keep what Numerar gave them.
        r.IND_PERFIL = TVEVaIndPerfil::pfPerfilC;
    });
    // Abrir gets the block and no lambda, so no field of the opening register is chosen here.
    Abrir<TRegistro0001>(bloco);
    Com<TRegistro0005>(bloco, [](auto& r) {
        Numerar(r.FANTASIA, r.CEP, r.ENDERECO, r.NUM, r.COMPL, r.BAIRRO, r.FONE, r.FAX, r.EMAIL);
    });
    Com<TRegistro0015>(bloco, [](auto& r) { Numerar(r.UF_ST, r.IE_ST); });
    Com<TRegistro0100>(bloco, [](auto& r) {
        Numerar(r.NOME, r.CPF, r.CRC, r.CNPJ, r.CEP, r.ENDERECO, r.NUM, r.COMPL, r.BAIRRO, r.FONE, r.FAX, r.EMAIL,
                r.COD_MUN);
    });
    // CNPJ and CPF are both handed over, as in 0000 and 0100, although a real participant is
    // identified by one of them. The sample is meant to put a value in each field listed, not to
    // describe a plausible person or firm.
    Com<TRegistro0150>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.NOME, r.COD_PAIS, r.CNPJ, r.CPF, r.IE, r.COD_MUN, r.SUFRAMA, r.ENDERECO, r.NUM, r.COMPL,
                r.BAIRRO);
        // Written as text to keep the leading zero: the number 1058 would have four digits, the
        // literal has five. It follows Numerar so that it replaces the value given there.
        r.COD_PAIS = "01058";
    });
    Com<TRegistro0175>(bloco, [](auto& r) { Numerar(r.DT_ALT, r.NR_CAMPO, r.CONT_ANT); });
    Com<TRegistro0190>(bloco, [](auto& r) { Numerar(r.UNID, r.DESCR); });
    // Parent of 0205, 0206, 0210 and 0220 below, which in the layout describe the item just before
    // them. Another 0200 put between them would take over the children that come after it.
    Com<TRegistro0200>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.DESCR_ITEM, r.COD_BARRA, r.COD_ANT_ITEM, r.UNID_INV, r.TIPO_ITEM, r.COD_NCM, r.EX_IPI,
                r.COD_GEN, r.COD_LST, r.ALIQ_ICMS, r.CEST);
    });
    // COD_ANT_ITEM is a field of 0200 as well. They are two members of two types, so both have to
    // be named to be filled.
    Com<TRegistro0205>(bloco, [](auto& r) { Numerar(r.DESCR_ANT_ITEM, r.DT_INI, r.DT_FIN, r.COD_ANT_ITEM); });
    Com<TRegistro0206>(bloco, [](auto& r) { Numerar(r.COD_COMB); });
    Com<TRegistro0210>(bloco, [](auto& r) { Numerar(r.COD_ITEM_COMP, r.QTD_COMP, r.PERDA); });
    Com<TRegistro0220>(bloco, [](auto& r) { Numerar(r.UNID_CONV, r.FAT_CONV); });
    // An asset, with 0305 as its child. G125 has a COD_IND_BEM too, which in the layout quotes
    // this register's; here the two are filled apart.
    Com<TRegistro0300>(
        bloco, [](auto& r) { Numerar(r.COD_IND_BEM, r.IDENT_MERC, r.DESCR_ITEM, r.COD_PRNC, r.COD_CTA, r.NR_PARC); });
    Com<TRegistro0305>(bloco, [](auto& r) { Numerar(r.COD_CCUS, r.FUNC, r.VIDA_UTIL); });
    Com<TRegistro0400>(bloco, [](auto& r) { Numerar(r.COD_NAT, r.DESCR_NAT); });
    Com<TRegistro0450>(bloco, [](auto& r) { Numerar(r.COD_INF, r.TXT); });
    Com<TRegistro0460>(bloco, [](auto& r) { Numerar(r.COD_OBS, r.TXT); });
    Com<TRegistro0500>(bloco,
                       [](auto& r) { Numerar(r.DT_ALT, r.COD_NAT_CC, r.IND_CTA, r.NIVEL, r.COD_CTA, r.NOME_CTA); });
    Com<TRegistro0600>(bloco, [](auto& r) { Numerar(r.DT_ALT, r.COD_CCUS, r.CCUS); });
}

// Fills the goods and utilities documents. The block is a row of separate families, each started
// by its parent: C100, C300, C350, C400, C495, C500, C600, C700, C800 and C860. A new register
// belongs inside its family, after its parent and before the next family begins.
void PreencherBlocoC(TVEVaSPEDFiscal& sped)
{
    auto& bloco = sped.Bloco_C;
    Abrir<TRegistroC001>(bloco);
    // Parent of what follows down to C197. The 28 fields are listed in layout order, from the
    // operation indicator to the PIS and COFINS withheld by substitution, so a change to the
    // layout can be compared with the list from left to right.
    Com<TRegistroC100>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.NUM_DOC, r.CHV_NFE, r.DT_DOC,
                r.DT_E_S, r.VL_DOC, r.IND_PGTO, r.VL_DESC, r.VL_ABAT_NT, r.VL_MERC, r.IND_FRT, r.VL_FRT, r.VL_SEG,
                r.VL_OUT_DA, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.VL_ICMS_ST, r.VL_IPI, r.VL_PIS, r.VL_COFINS,
                r.VL_PIS_ST, r.VL_COFINS_ST);
    });
    Com<TRegistroC101>(bloco, [](auto& r) { Numerar(r.VL_FCP_UF_DEST, r.VL_ICMS_UF_DEST, r.VL_ICMS_UF_REM); });
    Com<TRegistroC105>(bloco, [](auto& r) { Numerar(r.OPER, r.UF); });
    // Starts a third level: C111 to C116 hang from C110, not directly from C100, and so have to
    // come before C120, which is again a child of C100.
    Com<TRegistroC110>(bloco, [](auto& r) { Numerar(r.COD_INF, r.TXT_COMPL); });
    Com<TRegistroC111>(bloco, [](auto& r) { Numerar(r.NUM_PROC, r.IND_PROC); });
    Com<TRegistroC112>(bloco,
                       [](auto& r) { Numerar(r.COD_DA, r.UF, r.NUM_DA, r.COD_AUT, r.VL_DA, r.DT_VCTO, r.DT_PGTO); });
    // CHV_DOCe ends in a lower-case letter, here and in E313. The lambda's parameter is auto, so a
    // misspelt field shows itself when Com calls the lambda with the register type, and the
    // compiler's message then points into that instantiation.
    Com<TRegistroC113>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.CHV_DOCe);
    });
    Com<TRegistroC114>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.ECF_FAB, r.ECF_CX, r.NUM_DOC, r.DT_DOC); });
    Com<TRegistroC115>(bloco, [](auto& r) {
        Numerar(r.IND_CARGA, r.CNPJ_COL, r.IE_COL, r.CPF_COL, r.COD_MUN_COL, r.CNPJ_ENTG, r.IE_ENTG, r.CPF_ENTG,
                r.COD_MUN_ENTG);
    });
    Com<TRegistroC116>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.NR_SAT, r.CHV_CFE, r.NUM_CFE, r.DT_DOC); });
    // NUM_DOC__IMP has two underscores before IMP; that is the member's name, and with one the
    // line would not compile.
    Com<TRegistroC120>(bloco,
                       [](auto& r) { Numerar(r.COD_DOC_IMP, r.NUM_DOC__IMP, r.PIS_IMP, r.COFINS_IMP, r.NUM_ACDRAW); });
    Com<TRegistroC130>(bloco, [](auto& r) {
        Numerar(r.VL_SERV_NT, r.VL_BC_ISSQN, r.VL_ISSQN, r.VL_BC_IRRF, r.VL_IRRF, r.VL_BC_PREV, r.VL_PREV);
    });
    // C141 below is one instalment of this title. QTD_PARC is filled on its own and is not counted
    // from the C141 registers, of which there is one.
    Com<TRegistroC140>(bloco,
                       [](auto& r) { Numerar(r.IND_EMIT, r.IND_TIT, r.DESC_TIT, r.NUM_TIT, r.QTD_PARC, r.VL_TIT); });
    Com<TRegistroC141>(bloco, [](auto& r) { Numerar(r.NUM_PARC, r.DT_VCTO, r.VL_PARC); });
    Com<TRegistroC160>(bloco,
                       [](auto& r) { Numerar(r.COD_PART, r.VEIC_ID, r.QTD_VOL, r.PESO_BRT, r.PESO_LIQ, r.UF_ID); });
    Com<TRegistroC165>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.VEIC_ID, r.COD_AUT, r.NR_PASSE, r.HORA, r.TEMPER, r.QTD_VOL, r.PESO_BRT, r.PESO_LIQ,
                r.NOM_MOT, r.CPF, r.UF_ID);
    });
    // The longest list here, 36 fields. PIS and COFINS appear with both ways of taxing an item, by
    // percentage (VL_BC and ALIQ_..._PERC) and by quantity (QUANT_BC and ALIQ_..._R), where a real
    // item uses one. C171 to C179 are its children and have to follow it before C190 returns to
    // the level of the document.
    Com<TRegistroC170>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.DESCR_COMPL, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC, r.IND_MOV, r.CST_ICMS,
                r.CFOP, r.COD_NAT, r.VL_BC_ICMS, r.ALIQ_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.ALIQ_ST, r.VL_ICMS_ST,
                r.IND_APUR, r.CST_IPI, r.COD_ENQ, r.VL_BC_IPI, r.ALIQ_IPI, r.VL_IPI, r.CST_PIS, r.VL_BC_PIS,
                r.ALIQ_PIS_PERC, r.QUANT_BC_PIS, r.ALIQ_PIS_R, r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS,
                r.ALIQ_COFINS_PERC, r.QUANT_BC_COFINS, r.ALIQ_COFINS_R, r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroC171>(bloco, [](auto& r) { Numerar(r.NUM_TANQUE, r.QTDE); });
    Com<TRegistroC172>(bloco, [](auto& r) { Numerar(r.VL_BC_ISSQN, r.ALIQ_ISSQN, r.VL_ISSQN); });
    Com<TRegistroC173>(bloco, [](auto& r) {
        Numerar(r.LOTE_MED, r.QTD_ITEM, r.DT_FAB, r.DT_VAL, r.IND_MED, r.TP_PROD, r.VL_TAB_MAX);
    });
    Com<TRegistroC174>(bloco, [](auto& r) { Numerar(r.IND_ARM, r.NUM_ARM, r.DESCR_COMPL); });
    Com<TRegistroC175>(bloco, [](auto& r) { Numerar(r.IND_VEIC_OPER, r.CNPJ, r.UF, r.CHASSI_VEIC); });
    // The suffix _ULT_E marks the fields taken from the last entry of the goods; VL_UNIT_BC_ST,
    // the eighth, goes without it.
    Com<TRegistroC176>(bloco, [](auto& r) {
        Numerar(r.COD_MOD_ULT_E, r.NUM_DOC_ULT_E, r.SER_ULT_E, r.DT_ULT_E, r.COD_PART_ULT_E, r.QUANT_ULT_E,
                r.VL_UNIT_ULT_E, r.VL_UNIT_BC_ST);
    });
    Com<TRegistroC177>(bloco, [](auto& r) { Numerar(r.COD_SELO_IPI, r.QT_SELO_IPI); });
    Com<TRegistroC178>(bloco, [](auto& r) { Numerar(r.CL_ENQ, r.VL_UNID, r.QUANT_PAD); });
    Com<TRegistroC179>(
        bloco, [](auto& r) { Numerar(r.BC_ST_ORIG_DEST, r.ICMS_ST_REP, r.ICMS_ST_COMPL, r.BC_RET, r.ICMS_RET); });
    // The summary by CST, CFOP and rate, which the other document families repeat with small
    // differences. This one has VL_IPI between VL_RED_BC and COD_OBS; C590 and C790 have the other
    // ten fields in the same order.
    Com<TRegistroC190>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.VL_ICMS_ST,
                r.VL_RED_BC, r.VL_IPI, r.COD_OBS);
    });
    // Parent of C197, which adjusts under the observation given here. D195 and D197 repeat the
    // pair with the same fields in block D.
    Com<TRegistroC195>(bloco, [](auto& r) { Numerar(r.COD_OBS, r.TXT_COMPL); });
    Com<TRegistroC197>(bloco, [](auto& r) {
        Numerar(r.COD_AJ, r.DESCR_COMPL_AJ, r.COD_ITEM, r.VL_BC_ICMS, r.ALIQ_ICMS, r.VL_ICMS, r.VL_OUTROS);
    });
    // Stands for a range of documents, NUM_DOC_INI to NUM_DOC_FIN, with C310 for a cancelled
    // number. No line here makes the cancelled number fall inside the range.
    Com<TRegistroC300>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.SER, r.SUB, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.DT_DOC, r.VL_DOC, r.VL_PIS, r.VL_COFINS,
                r.COD_CTA);
    });
    Com<TRegistroC310>(bloco, [](auto& r) { Numerar(r.NUM_DOC_CANC); });
    // C321 breaks this summary down by item and so is its child: C300, C320, C321 are three
    // levels. C390 and D190 list the same eight fields.
    Com<TRegistroC320>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_RED_BC, r.COD_OBS);
    });
    Com<TRegistroC321>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC, r.VL_BC_ICMS, r.VL_ICMS, r.VL_PIS, r.VL_COFINS);
    });
    // One field, CNPJ_CPF, serves for either number, while 0150 has two. C800 spells it the same
    // way; C460 turns it round to CPF_CNPJ, so the name cannot be carried over from one register
    // to the other.
    Com<TRegistroC350>(bloco, [](auto& r) {
        Numerar(r.SER, r.SUB_SER, r.NUM_DOC, r.DT_DOC, r.CNPJ_CPF, r.VL_MERC, r.VL_DOC, r.VL_DESC, r.VL_PIS,
                r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroC370>(bloco, [](auto& r) { Numerar(r.NUM_ITEM, r.COD_ITEM, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC); });
    Com<TRegistroC390>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_RED_BC, r.COD_OBS);
    });
    // Begins the fiscal printer chain: C405 is a day's closing of the machine, and C410, C420,
    // C460 and C490 hang from that day. D350 to D365 repeat the first four registers of the chain
    // for transport, field by field.
    Com<TRegistroC400>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.ECF_MOD, r.ECF_FAB, r.ECF_CX); });
    Com<TRegistroC405>(bloco, [](auto& r) { Numerar(r.DT_DOC, r.CRO, r.CRZ, r.NUM_COO_FIN, r.GT_FIN, r.VL_BRT); });
    Com<TRegistroC410>(bloco, [](auto& r) { Numerar(r.VL_PIS, r.VL_COFINS); });
    // A partial total of the day, followed by its items in C425. C460 after it goes back up one
    // level, to the day in C405.
    Com<TRegistroC420>(bloco, [](auto& r) { Numerar(r.COD_TOT_PAR, r.VLR_ACUM_TOT, r.NR_TOT, r.DESCR_NR_TOT); });
    Com<TRegistroC425>(bloco, [](auto& r) { Numerar(r.COD_ITEM, r.QTD, r.UNID, r.VL_ITEM, r.VL_PIS, r.VL_COFINS); });
    Com<TRegistroC460>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.COD_SIT, r.NUM_DOC, r.DT_DOC, r.VL_DOC, r.VL_PIS, r.VL_COFINS, r.CPF_CNPJ, r.NOM_ADQ);
    });
    Com<TRegistroC470>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.QTD, r.QTD_CANC, r.UNID, r.VL_ITEM, r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_PIS,
                r.VL_COFINS);
    });
    // The same seven fields as C850 and C890, that is, the list of C320 without VL_RED_BC.
    Com<TRegistroC490>(
        bloco, [](auto& r) { Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.COD_OBS); });
    // Not a child of the printer chain above, though its number follows on: in the layout it
    // stands at the level of C400. Its list starts with the rate instead of the item code.
    Com<TRegistroC495>(bloco, [](auto& r) {
        Numerar(r.ALIQ_ICMS, r.COD_ITEM, r.QTD, r.QTD_CANC, r.UNID, r.VL_ITEM, r.VL_DESC, r.VL_CANC, r.VL_ACMO,
                r.VL_BC_ICMS, r.VL_ICMS, r.VL_ISEN, r.VL_NT, r.VL_ICMS_ST);
    });
    // These 26 fields are the same, in the same order, as those of 1500, and C510 matches 1510
    // likewise. A layout change to one of the two pairs is a reason to look at the other.
    Com<TRegistroC500>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.COD_CONS, r.NUM_DOC, r.DT_DOC,
                r.DT_E_S, r.VL_DOC, r.VL_DESC, r.VL_FORN, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS,
                r.VL_BC_ICMS_ST, r.VL_ICMS_ST, r.COD_INF, r.VL_PIS, r.VL_COFINS, r.TP_LIGACAO, r.COD_GRUPO_TENSAO);
    });
    Com<TRegistroC510>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.COD_CLASS, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC, r.CST_ICMS, r.CFOP,
                r.VL_BC_ICMS, r.ALIQ_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.ALIQ_ST, r.VL_ICMS_ST, r.IND_REC, r.COD_PART,
                r.VL_PIS, r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroC590>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.VL_ICMS_ST,
                r.VL_RED_BC, r.COD_OBS);
    });
    // Three fields here look alike and are distinct: COD_CONS is a code, QTD_CONS a count of
    // consolidated documents and CONS the consumption.
    Com<TRegistroC600>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.COD_MUN, r.SER, r.SUB, r.COD_CONS, r.QTD_CONS, r.QTD_CANC, r.DT_DOC, r.VL_DOC, r.VL_DESC,
                r.CONS, r.VL_FORN, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST,
                r.VL_ICMS_ST, r.VL_PIS, r.VL_COFINS);
    });
    Com<TRegistroC601>(bloco, [](auto& r) { Numerar(r.NUM_DOC_CANC); });
    // Close to C510 but in another order: COD_CLASS comes before COD_ITEM, and the rate before its
    // base. Copying one list over the other would compile and change the order in which the fields
    // reach Numerar.
    Com<TRegistroC610>(bloco, [](auto& r) {
        Numerar(r.COD_CLASS, r.COD_ITEM, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC, r.CST_ICMS, r.CFOP, r.ALIQ_ICMS,
                r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.VL_ICMS_ST, r.VL_PIS, r.VL_COFINS, r.COD_CTA);
    });
    // Has the ten fields of C590, but with VL_RED_BC ahead of the two ST amounts rather than after
    // them.
    Com<TRegistroC690>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_RED_BC, r.VL_BC_ICMS_ST,
                r.VL_ICMS_ST, r.COD_OBS);
    });
    // D695 lists these same eight fields for communication services. C790 and C791 nest below:
    // C700, then C790, then the amounts by state in C791.
    Com<TRegistroC700>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.SER, r.NRO_ORD_INI, r.NRO_ORD_FIN, r.DT_DOC_INI, r.DT_DOC_FIN, r.NOM_MEST, r.CHV_COD_DIG);
    });
    Com<TRegistroC790>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.VL_ICMS_ST,
                r.VL_RED_BC, r.COD_OBS);
    });
    Com<TRegistroC791>(bloco, [](auto& r) { Numerar(r.UF, r.VL_BC_ICMS_ST, r.VL_ICMS_ST); });
    // A single electronic coupon, summarised by C850. C860 starts the other form, a range of
    // coupons DOC_INI to DOC_FIN of one device on one day, summarised by C890.
    Com<TRegistroC800>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.COD_SIT, r.NUM_CFE, r.DT_DOC, r.VL_CFE, r.VL_PIS, r.VL_COFINS, r.CNPJ_CPF, r.NR_SAT,
                r.CHV_CFE, r.VL_DESC, r.VL_MERC, r.VL_OUT_DA, r.VL_ICMS, r.VL_PIS_ST, r.VL_COFINS_ST);
    });
    Com<TRegistroC850>(
        bloco, [](auto& r) { Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.COD_OBS); });
    Com<TRegistroC860>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.NR_SAT, r.DT_DOC, r.DOC_INI, r.DOC_FIN); });
    Com<TRegistroC890>(
        bloco, [](auto& r) { Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.COD_OBS); });
}

// Fills transport and communication documents. Its families start at D100, D300, D350, D400, D500,
// D600 and D695, and the rule of block C holds: children stay between their parent and the next
// family.
void PreencherBlocoD(TVEVaSPEDFiscal& sped)
{
    auto& bloco = sped.Bloco_D;
    Abrir<TRegistroD001>(bloco);
    // TP_CT_e has a lower-case ending and DT_A_P takes the place that DT_E_S has in C100; D500
    // uses DT_A_P as well.
    Com<TRegistroD100>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC, r.CHV_CTE, r.DT_DOC,
                r.DT_A_P, r.TP_CT_e, r.CHV_CTE_REF, r.VL_DOC, r.VL_DESC, r.IND_FRT, r.VL_SERV, r.VL_BC_ICMS, r.VL_ICMS,
                r.VL_NT, r.COD_INF, r.COD_CTA);
    });
    // NUN_ITEM is what the member is called in this type, while C170 and D510 have NUM_ITEM. D120
    // below is a child of this item, not of D100.
    Com<TRegistroD110>(bloco, [](auto& r) { Numerar(r.NUN_ITEM, r.COD_ITEM, r.VL_SERV, r.VL_OUT); });
    Com<TRegistroD120>(bloco, [](auto& r) { Numerar(r.COD_MUN_ORIG, r.COD_MUN_DEST, r.VEIC_ID, r.UF_ID); });
    // Comes after D110 and D120 although its number is lower. It belongs to D100 in the layout, so
    // it can stand here as long as no second D100 goes between them.
    Com<TRegistroD101>(bloco, [](auto& r) { Numerar(r.VL_FCP_UF_DEST, r.VL_ICMS_UF_DEST, r.VL_ICMS_UF_REM); });
    Com<TRegistroD130>(bloco, [](auto& r) {
        Numerar(r.COD_PART_CONSG, r.COD_PART_RED, r.IND_FRT_RED, r.COD_MUN_ORIG, r.COD_MUN_DEST, r.VEIC_ID,
                r.VL_LIQ_FRT, r.VL_SEC_CAT, r.VL_DESP, r.VL_PEDG, r.VL_OUT, r.VL_FRT, r.UF_ID);
    });
    // The net freight is VL_FRT_LIQ here but VL_LIQ_FRT in D130 and D170, and the gross one is
    // VL_FRT_BRT. The lists of the transport modes resemble each other without sharing these
    // names.
    Com<TRegistroD140>(bloco, [](auto& r) {
        Numerar(r.COD_PART_CONSG, r.COD_MUN_ORIG, r.COD_MUN_DEST, r.IND_VEIC, r.VEIC_ID, r.IND_NAV, r.VIAGEM,
                r.VL_FRT_LIQ, r.VL_DESP_PORT, r.VL_DESP_CAR_DESC, r.VL_OUT, r.VL_FRT_BRT, r.VL_FRT_MM);
    });
    Com<TRegistroD150>(bloco, [](auto& r) {
        Numerar(r.COD_MUN_ORIG, r.COD_MUN_DEST, r.VEIC_ID, r.VIAGEM, r.IND_TFA, r.VL_PESO_TX, r.VL_TX_TERR, r.VL_TX_RED,
                r.VL_OUT, r.VL_TX_ADV);
    });
    // Parent of D161 and D162. The origin is COD_MUN_ORI in this register, where D120, D130 and
    // others have COD_MUN_ORIG.
    Com<TRegistroD160>(bloco, [](auto& r) {
        Numerar(r.DESPACHO, r.CNPJ_CPF_REM, r.IE_REM, r.COD_MUN_ORI, r.CNPJ_CPF_DEST, r.IE_DEST, r.COD_MUN_DEST);
    });
    // Matches C115 except for CPF_COL and CPF_ENTG, which are named there and not here.
    Com<TRegistroD161>(bloco, [](auto& r) {
        Numerar(r.IND_CARGA, r.CNPJ_COL, r.IE_COL, r.COD_MUN_COL, r.CNPJ_ENTG, r.IE_ENTG, r.COD_MUN_ENTG);
    });
    Com<TRegistroD162>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.SER, r.NUM_DOC, r.DT_DOC, r.VL_DOC, r.VL_MERC, r.QTD_VOL, r.PESO_BRT, r.PESO_LIQ);
    });
    Com<TRegistroD170>(bloco, [](auto& r) {
        Numerar(r.COD_PART_CONSG, r.COD_PART_RED, r.COD_MUN_ORIG, r.COD_MUN_DEST, r.OTM, r.IND_NAT_FRT, r.VL_LIQ_FRT,
                r.VL_GRIS, r.VL_PDG, r.VL_OUT, r.VL_FRT, r.VEIC_ID, r.UF_ID);
    });
    Com<TRegistroD180>(bloco, [](auto& r) {
        Numerar(r.NUM_SEQ, r.IND_EMIT, r.CNPJ_EMIT, r.UF_EMIT, r.IE_EMIT, r.COD_MUN_ORIG, r.CNPJ_CPF_TOM, r.UF_TOM,
                r.IE_TOM, r.COD_MUN_DEST, r.COD_MOD, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.VL_DOC);
    });
    Com<TRegistroD190>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_RED_BC, r.COD_OBS);
    });
    Com<TRegistroD195>(bloco, [](auto& r) { Numerar(r.COD_OBS, r.TXT_COMPL); });
    Com<TRegistroD197>(bloco, [](auto& r) {
        Numerar(r.COD_AJ, r.DESCR_COMPL_AJ, r.COD_ITEM, r.VL_BC_ICMS, r.ALIQ_ICMS, r.VL_ICMS, r.VL_OUTROS);
    });
    // CST, CFOP and rate are fields of the document range itself, so this family has no separate
    // summary by those three, as D100 has in D190.
    Com<TRegistroD300>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.SER, r.SUB, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.DT_DOC,
                r.VL_OPR, r.VL_DESC, r.VL_SERV, r.VL_SEG, r.VL_OUT_DESP, r.VL_BC_ICMS, r.VL_ICMS, r.VL_RED_BC,
                r.COD_OBS, r.COD_CTA);
    });
    Com<TRegistroD301>(bloco, [](auto& r) { Numerar(r.NUM_DOC_CANC); });
    Com<TRegistroD310>(bloco, [](auto& r) { Numerar(r.COD_MUN_ORIG, r.VL_SERV, r.VL_BC_ICMS, r.VL_ICMS); });
    Com<TRegistroD350>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.ECF_MOD, r.ECF_FAB, r.ECF_CX); });
    Com<TRegistroD355>(bloco, [](auto& r) { Numerar(r.DT_DOC, r.CRO, r.CRZ, r.NUM_COO_FIN, r.GT_FIN, r.VL_BRT); });
    Com<TRegistroD360>(bloco, [](auto& r) { Numerar(r.VL_PIS, r.VL_COFINS); });
    Com<TRegistroD365>(bloco, [](auto& r) { Numerar(r.COD_TOT_PAR, r.VLR_ACUM_TOT, r.NR_TOT, r.DESCR_NR_TOT); });
    Com<TRegistroD370>(bloco, [](auto& r) { Numerar(r.COD_MUN_ORIG, r.VL_SERV, r.QTD_BILH, r.VL_BC_ICMS, r.VL_ICMS); });
    // ISSQN and ICMS stand side by side, each with base and amount. The ISSQN rate has a field of
    // its own after its base, while ALIQ_ICMS is up front with CST and CFOP.
    Com<TRegistroD390>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ISSQN, r.ALIQ_ISSQN, r.VL_ISSQN, r.VL_BC_ICMS,
                r.VL_ICMS, r.COD_OBS);
    });
    // D410 hangs from this register, and D411 and D420 from D410. D420 lists the same four fields
    // as D310.
    Com<TRegistroD400>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.VL_DOC, r.VL_DESC, r.VL_SERV,
                r.VL_BC_ICMS, r.VL_ICMS, r.VL_PIS, r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroD410>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.SER, r.SUB, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.DT_DOC, r.CST_ICMS, r.CFOP, r.ALIQ_ICMS,
                r.VL_OPR, r.VL_DESC, r.VL_SERV, r.VL_BC_ICMS, r.VL_ICMS);
    });
    Com<TRegistroD411>(bloco, [](auto& r) { Numerar(r.NUM_DOC_CANC); });
    Com<TRegistroD420>(bloco, [](auto& r) { Numerar(r.COD_MUN_ORIG, r.VL_SERV, r.VL_BC_ICMS, r.VL_ICMS); });
    Com<TRegistroD500>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.DT_A_P,
                r.VL_DOC, r.VL_DESC, r.VL_SERV, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS, r.COD_INF,
                r.VL_PIS, r.VL_COFINS, r.COD_CTA, r.TP_ASSINANTE);
    });
    // Like C510 with the three ST fields replaced by two, VL_BC_ICMS_UF and VL_ICMS_UF, which
    // makes 19 fields against 20.
    Com<TRegistroD510>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.COD_CLASS, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC, r.CST_ICMS, r.CFOP,
                r.VL_BC_ICMS, r.ALIQ_ICMS, r.VL_ICMS, r.VL_BC_ICMS_UF, r.VL_ICMS_UF, r.IND_REC, r.COD_PART, r.VL_PIS,
                r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroD530>(bloco, [](auto& r) {
        Numerar(r.IND_SERV, r.DT_INI_SERV, r.DT_FIN_SERV, r.PER_FISCAL, r.COD_AREA, r.TERMINAL);
    });
    Com<TRegistroD590>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_UF, r.VL_ICMS_UF,
                r.VL_RED_BC, r.COD_OBS);
    });
    // These three go through New directly, without a lambda, so their fields stay as New leaves
    // them. D610 and D690 are children of D600 in the layout, hence the order.
    bloco.New<TRegistroD600>();
    bloco.New<TRegistroD610>();
    bloco.New<TRegistroD690>();
    // A new family at the level of D600: D696 summarises it and D697 splits the summary by state.
    // D696 has the fields of D590.
    Com<TRegistroD695>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.SER, r.NRO_ORD_INI, r.NRO_ORD_FIN, r.DT_DOC_INI, r.DT_DOC_FIN, r.NOM_MEST, r.CHV_COD_DIG);
    });
    Com<TRegistroD696>(bloco, [](auto& r) {
        Numerar(r.CST_ICMS, r.CFOP, r.ALIQ_ICMS, r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_UF, r.VL_ICMS_UF,
                r.VL_RED_BC, r.COD_OBS);
    });
    Com<TRegistroD697>(bloco, [](auto& r) { Numerar(r.UF, r.VL_BC_ICMS, r.VL_ICMS); });
}

// Fills the tax assessments. Three of them, the state's own ICMS (E100), ICMS by substitution
// (E200) and the interstate difference (E300), have the same shape: period, totals, adjustments
// with their documents, and amounts payable. E500 is the IPI one and has its own.
void PreencherBlocoE(TVEVaSPEDFiscal& sped)
{
    auto& bloco = sped.Bloco_E;
    Abrir<TRegistroE001>(bloco);
    Com<TRegistroE100>(bloco, [](auto& r) { Numerar(r.DT_INI, r.DT_FIN); });
    // The totals are separate sample values. Nothing here works out VL_SLD_APURADO from the debits
    // and credits, so a test must not expect the sums to agree.
    Com<TRegistroE110>(bloco, [](auto& r) {
        Numerar(r.VL_TOT_DEBITOS, r.VL_AJ_DEBITOS, r.VL_TOT_AJ_DEBITOS, r.VL_ESTORNOS_CRED, r.VL_TOT_CREDITOS,
                r.VL_AJ_CREDITOS, r.VL_TOT_AJ_CREDITOS, r.VL_ESTORNOS_DEB, r.VL_SLD_CREDOR_ANT, r.VL_SLD_APURADO,
                r.VL_TOT_DED, r.VL_ICMS_RECOLHER, r.VL_SLD_CREDOR_TRANSPORTAR, r.DEB_ESP);
    });
    // An adjustment, with E112 and E113 as the papers behind it. E115 and E116 come later because
    // they belong to E110 and not to the adjustment. E220, E311 and 1921 have these same three
    // fields.
    Com<TRegistroE111>(bloco, [](auto& r) { Numerar(r.COD_AJ_APUR, r.DESCR_COMPL_AJ, r.VL_AJ_APUR); });
    Com<TRegistroE112>(bloco, [](auto& r) { Numerar(r.NUM_DA, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL); });
    Com<TRegistroE113>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_MOD, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.COD_ITEM, r.VL_AJ_ITEM);
    });
    Com<TRegistroE115>(bloco, [](auto& r) { Numerar(r.COD_INF_ADIC, r.VL_INF_ADIC, r.DESCR_COMPL_AJ); });
    // The same nine fields serve in E250, E316 and 1926, one for each assessment that ends in
    // amounts to pay.
    Com<TRegistroE116>(bloco, [](auto& r) {
        Numerar(r.COD_OR, r.VL_OR, r.DT_VCTO, r.COD_REC, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL, r.MES_REF);
    });
    Com<TRegistroE200>(bloco, [](auto& r) { Numerar(r.UF, r.DT_INI, r.DT_FIN); });
    Com<TRegistroE210>(bloco, [](auto& r) {
        Numerar(r.IND_MOV_ST, r.VL_SLD_CRED_ANT_ST, r.VL_DEVOL_ST, r.VL_RESSARC_ST, r.VL_OUT_CRED_ST,
                r.VL_AJ_CREDITOS_ST, r.VL_RETENCAO_ST, r.VL_OUT_DEB_ST, r.VL_AJ_DEBITOS_ST, r.VL_SLD_DEV_ANT_ST,
                r.VL_DEDUCOES_ST, r.VL_ICMS_RECOL_ST, r.VL_SLD_CRED_ST_TRANSPORTAR, r.DEB_ESP_ST);
    });
    Com<TRegistroE220>(bloco, [](auto& r) { Numerar(r.COD_AJ_APUR, r.DESCR_COMPL_AJ, r.VL_AJ_APUR); });
    Com<TRegistroE230>(bloco, [](auto& r) { Numerar(r.NUM_DA, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL); });
    Com<TRegistroE240>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_MOD, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.COD_ITEM, r.VL_AJ_ITEM);
    });
    Com<TRegistroE250>(bloco, [](auto& r) {
        Numerar(r.COD_OR, r.VL_OR, r.DT_VCTO, r.COD_REC, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL, r.MES_REF);
    });
    Com<TRegistroE300>(bloco, [](auto& r) { Numerar(r.UF, r.DT_INI, r.DT_FIN); });
    // An indicator and then two runs of ten amounts, 21 fields in all: the first ten for the
    // DIFAL, the other ten for the FCP, in the same order. The opening balance of the first run
    // ends in _DIF, the nine after it in _DIFAL.
    Com<TRegistroE310>(bloco, [](auto& r) {
        Numerar(r.IND_MOV_DIFAL, r.VL_SLD_CRED_ANT_DIF, r.VL_TOT_DEBITOS_DIFAL, r.VL_OUT_DEB_DIFAL,
                r.VL_TOT_CREDITOS_DIFAL, r.VL_OUT_CRED_DIFAL, r.VL_SLD_DEV_ANT_DIFAL, r.VL_DEDUCOES_DIFAL,
                r.VL_RECOL_DIFAL, r.VL_SLD_CRED_TRANSPORTAR_DIFAL, r.DEB_ESP_DIFAL, r.VL_SLD_CRED_ANT_FCP,
                r.VL_TOT_DEB_FCP, r.VL_OUT_DEB_FCP, r.VL_TOT_CRED_FCP, r.VL_OUT_CRED_FCP, r.VL_SLD_DEV_ANT_FCP,
                r.VL_DEDUCOES_FCP, r.VL_RECOL_FCP, r.VL_SLD_CRED_TRANSPORTAR_FCP, r.DEB_ESP_FCP);
    });
    Com<TRegistroE311>(bloco, [](auto& r) { Numerar(r.COD_AJ_APUR, r.DESCR_COMPL_AJ, r.VL_AJ_APUR); });
    Com<TRegistroE312>(bloco, [](auto& r) { Numerar(r.NUM_DA, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL); });
    // E113 and E240 have this list without CHV_DOCe, which stands here between the number and the
    // date of the document.
    Com<TRegistroE313>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_MOD, r.SER, r.SUB, r.NUM_DOC, r.CHV_DOCe, r.DT_DOC, r.COD_ITEM, r.VL_AJ_ITEM);
    });
    Com<TRegistroE316>(bloco, [](auto& r) {
        Numerar(r.COD_OR, r.VL_OR, r.DT_VCTO, r.COD_REC, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL, r.MES_REF);
    });
    Com<TRegistroE500>(bloco, [](auto& r) { Numerar(r.IND_APUR, r.DT_INI, r.DT_FIN); });
    Com<TRegistroE510>(bloco, [](auto& r) { Numerar(r.CFOP, r.CST_IPI, r.VL_CONT_IPI, r.VL_BC_IPI, r.VL_IPI); });
    // E530 is a child of this register and not of E510, which is why E510 comes first and cannot
    // go between the two.
    Com<TRegistroE520>(bloco, [](auto& r) {
        Numerar(r.VL_SD_ANT_IPI, r.VL_DEB_IPI, r.VL_CRED_IPI, r.VL_OD_IPI, r.VL_OC_IPI, r.VL_SC_IPI, r.VL_SD_IPI);
    });
    Com<TRegistroE530>(bloco, [](auto& r) { Numerar(r.IND_AJ, r.VL_AJ, r.COD_AJ, r.IND_DOC, r.NUM_DOC, r.DESCR_AJ); });
}

// Fills the ICMS credit on fixed assets as one line of descent: G110, G125 for an asset, then G126
// and G130 under the asset and G140 under the document in G130.
void PreencherBlocoG(TVEVaSPEDFiscal& sped)
{
    auto& bloco = sped.Bloco_G;
    Abrir<TRegistroG001>(bloco);
    Com<TRegistroG110>(bloco, [](auto& r) {
        Numerar(r.SALDO_IN_ICMS, r.SOM_PARC, r.VL_TRIB_EXP, r.VL_TOTAL, r.IND_PER_SAI, r.ICMS_APROP, r.SOM_ICMS_OC);
    });
    Com<TRegistroG125>(bloco, [](auto& r) {
        Numerar(r.COD_IND_BEM, r.DT_MOV, r.TIPO_MOV, r.VL_IMOB_ICMS_OP, r.VL_IMOB_ICMS_ST, r.VL_IMOB_ICMS_FRT,
                r.VL_IMOB_ICMS_DIF, r.NUM_PARC, r.VL_PARC_PASS);
    });
    // NUM_PARC and VL_PARC_PASS are named in G125 too; the two registers get their values
    // separately.
    Com<TRegistroG126>(bloco, [](auto& r) {
        Numerar(r.DT_INI, r.DT_FIN, r.NUM_PARC, r.VL_PARC_PASS, r.VL_TRIB_OC, r.VL_TOTAL, r.IND_PER_SAI,
                r.VL_PARC_APROP);
    });
    // The series is SERIE here, as in 1105, while the documents of blocks C and D have SER.
    // CHV_NFE_CTE is one field for either kind of key.
    Com<TRegistroG130>(bloco, [](auto& r) {
        Numerar(r.IND_EMIT, r.COD_PART, r.COD_MOD, r.SERIE, r.NUM_DOC, r.CHV_NFE_CTE, r.DT_DOC);
    });
    Com<TRegistroG140>(bloco, [](auto& r) { Numerar(r.NUM_ITEM, r.COD_ITEM); });
}

// Fills the stock inventory, three levels deep: H005 for the count, H010 for an item in it and
// H020 for the item's ICMS. VL_INV is not added up from the items.
void PreencherBlocoH(TVEVaSPEDFiscal& sped)
{
    auto& bloco = sped.Bloco_H;
    Abrir<TRegistroH001>(bloco);
    Com<TRegistroH005>(bloco, [](auto& r) { Numerar(r.DT_INV, r.VL_INV, r.MOT_INV); });
    Com<TRegistroH010>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.UNID, r.QTD, r.VL_UNIT, r.VL_ITEM, r.IND_PROP, r.COD_PART, r.TXT_COMPL, r.COD_CTA,
                r.VL_ITEM_IR);
    });
    Com<TRegistroH020>(bloco, [](auto& r) { Numerar(r.CST_ICMS, r.BC_ICMS, r.VL_ICMS); });
}

// Fills production and stock control. Unlike the other blocks, it fixes some dates, since the
// layout ties the stock dates of K200 and K280 to the period in K100.
void PreencherBlocoK(TVEVaSPEDFiscal& sped)
{
    auto& bloco = sped.Bloco_K;
    Abrir<TRegistroK001>(bloco);
    Com<TRegistroK100>(bloco, [](auto& r) {
        Numerar(r.DT_INI, r.DT_FIN);
        // The end of the period, set after Numerar so that it stands. DT_INI keeps the value from
        // Numerar.
        r.DT_FIN = QDate(2017, 1, 31);
    });
    Com<TRegistroK200>(bloco, [](auto& r) {
        Numerar(r.DT_EST, r.COD_ITEM, r.QTD, r.IND_EST, r.COD_PART);
        // The same day as the end of the period in K100: the layout wants the stock of K200 to be
        // that of the period's last day. If one of the two dates is changed, the other has to
        // follow.
        r.DT_EST = QDate(2017, 1, 31);
    });
    // K210 and K215 are one taken-apart item and what came of it, so the child follows directly.
    // The pairs K230 and K235, K250 and K255, K260 and K265, and K270 and K275 are built in the
    // same way.
    Com<TRegistroK210>(bloco,
                       [](auto& r) { Numerar(r.DT_INI_OS, r.DT_FIN_OS, r.COD_DOC_OS, r.COD_ITEM_ORI, r.QTD_ORI); });
    Com<TRegistroK215>(bloco, [](auto& r) { Numerar(r.COD_ITEM_DES, r.QTD_DES); });
    // The target item is COD_ITEM_DEST here and COD_ITEM_DES in K215.
    Com<TRegistroK220>(bloco, [](auto& r) { Numerar(r.DT_MOV, r.COD_ITEM_ORI, r.COD_ITEM_DEST, r.QTD); });
    Com<TRegistroK230>(bloco, [](auto& r) { Numerar(r.DT_INI_OP, r.DT_FIN_OP, r.COD_DOC_OP, r.COD_ITEM, r.QTD_ENC); });
    Com<TRegistroK235>(bloco, [](auto& r) { Numerar(r.DT_SAIDA, r.COD_ITEM, r.QTD, r.COD_INS_SUBST); });
    Com<TRegistroK250>(bloco, [](auto& r) { Numerar(r.DT_PROD, r.COD_ITEM, r.QTD); });
    Com<TRegistroK255>(bloco, [](auto& r) { Numerar(r.DT_CONS, r.COD_ITEM, r.QTD, r.COD_INS_SUBST); });
    Com<TRegistroK260>(bloco,
                       [](auto& r) { Numerar(r.COD_OP_OS, r.COD_ITEM, r.DT_SAIDA, r.QTD_SAIDA, r.DT_RET, r.QTD_RET); });
    Com<TRegistroK265>(bloco, [](auto& r) { Numerar(r.COD_ITEM, r.QTD_CONS, r.QTD_RET); });
    // Corrections up and down, QTD_COR_POS and QTD_COR_NEG, are both filled, here and in K275 and
    // K280, where a real correction goes one way.
    Com<TRegistroK270>(bloco, [](auto& r) {
        Numerar(r.DT_INI_AP, r.DT_FIN_AP, r.COD_OP_OS, r.COD_ITEM, r.QTD_COR_POS, r.QTD_COR_NEG, r.ORIGEM);
    });
    Com<TRegistroK275>(bloco, [](auto& r) { Numerar(r.COD_ITEM, r.QTD_COR_POS, r.QTD_COR_NEG, r.COD_INS_SUBST); });
    Com<TRegistroK280>(bloco, [](auto& r) {
        Numerar(r.DT_EST, r.COD_ITEM, r.QTD_COR_POS, r.QTD_COR_NEG, r.IND_EST, r.COD_PART);
        // One month end before the 31 January 2017 of K100 and K200. K280 corrects the stock of an
        // earlier period, so a date equal to the end of the current one would go against the
        // layout.
        r.DT_EST = QDate(2016, 12, 31);
    });
}

// Fills the block of further information, a set of unrelated families: exports, credits, fuels,
// sugar and alcohol plants, energy, cards, form control and the separate assessments of 1900.
void PreencherBloco1(TVEVaSPEDFiscal& sped)
{
    auto& bloco = sped.Bloco_1;
    Abrir<TRegistro1001>(bloco);
    // Nine indicators which in the layout say which of the later registers the declarant has to
    // give. Here they come from Numerar and have no bearing on what is created below.
    Com<TRegistro1010>(bloco, [](auto& r) {
        Numerar(r.IND_EXP, r.IND_CCRF, r.IND_COMB, r.IND_USINA, r.IND_VA, r.IND_EE, r.IND_CART, r.IND_FORM, r.IND_AER);
    });
    // Heads a chain of three: the export in 1100, its document in 1105 and the supplier's goods in
    // 1110.
    Com<TRegistro1100>(bloco, [](auto& r) {
        Numerar(r.IND_DOC, r.NRO_DE, r.DT_DE, r.NAT_EXP, r.NRO_RE, r.DT_RE, r.CHC_EMB, r.DT_CHC, r.DT_AVB, r.TP_CHC,
                r.PAIS);
    });
    Com<TRegistro1105>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.SERIE, r.NUM_DOC, r.CHV_NFE, r.DT_DOC, r.COD_ITEM); });
    Com<TRegistro1110>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_MOD, r.SER, r.NUM_DOC, r.DT_DOC, r.CHV_NFE, r.NR_MEMO, r.QTD, r.UNID);
    });
    Com<TRegistro1200>(bloco, [](auto& r) {
        Numerar(r.COD_AJ_APUR, r.SLD_CRED, r.CRED_APR, r.CRED_RECEB, r.CRED_UTIL, r.SLD_CRED_FIM);
    });
    Com<TRegistro1210>(bloco, [](auto& r) { Numerar(r.TIPO_UTIL, r.NR_DOC, r.VL_CRED_UTIL); });
    Com<TRegistro1300>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.DT_FECH, r.ESTQ_ABERT, r.VOL_ENTR, r.VOL_DISP, r.VOL_SAIDAS, r.ESTQ_ESCR, r.VAL_AJ_PERDA,
                r.VAL_AJ_GANHO, r.FECH_FISICO);
    });
    // From ESTQ_ABERT on, the eight fields are those of 1300, for one tank rather than for the
    // whole product. 1320 goes one level lower, to the nozzle fed by that tank.
    Com<TRegistro1310>(bloco, [](auto& r) {
        Numerar(r.NUM_TANQUE, r.ESTQ_ABERT, r.VOL_ENTR, r.VOL_DISP, r.VOL_SAIDAS, r.ESTQ_ESCR, r.VAL_AJ_PERDA,
                r.VAL_AJ_GANHO, r.FECH_FISICO);
    });
    Com<TRegistro1320>(bloco, [](auto& r) {
        Numerar(r.NUM_BICO, r.NR_INTERV, r.MOT_INTERV, r.NOM_INTERV, r.CNPJ_INTERV, r.CPF_INTERV, r.VAL_FECHA,
                r.VAL_ABERT, r.VOL_AFERI, r.VOL_VENDAS);
    });
    // The pump, with its seals in 1360 and nozzles in 1370. It starts a family of its own and does
    // not belong to the fuel movement of 1300, although NUM_BICO and NUM_TANQUE occur in both.
    Com<TRegistro1350>(bloco, [](auto& r) { Numerar(r.SERIE, r.FABRICANTE, r.MODELO, r.TIPO_MEDICAO); });
    Com<TRegistro1360>(bloco, [](auto& r) { Numerar(r.NUM_LACRE, r.DT_APLICACAO); });
    Com<TRegistro1370>(bloco, [](auto& r) { Numerar(r.NUM_BICO, r.COD_ITEM, r.NUM_TANQUE); });
    Com<TRegistro1390>(bloco, [](auto& r) { Numerar(r.COD_PROD); });
    Com<TRegistro1391>(bloco, [](auto& r) {
        Numerar(r.DT_REGISTRO, r.QTD_MOID, r.ESTQ_INI, r.QTD_PRODUZ, r.ENT_ANID_HID, r.OUTR_ENTR, r.PERDA, r.CONS,
                r.SAI_ANI_HID, r.SAIDAS, r.ESTQ_FIN, r.ESTQ_INI_MEL, r.PROD_DIA_MEL, r.UTIL_MEL, r.PROD_ALC_MEL, r.OBS);
    });
    Com<TRegistro1400>(bloco, [](auto& r) { Numerar(r.COD_ITEM, r.MUN, r.VALOR); });
    // Has the list of C500 in full, as 1510 below has that of C510. They are distinct types, so
    // each needs its own call.
    Com<TRegistro1500>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.COD_CONS, r.NUM_DOC, r.DT_DOC,
                r.DT_E_S, r.VL_DOC, r.VL_DESC, r.VL_FORN, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS,
                r.VL_BC_ICMS_ST, r.VL_ICMS_ST, r.COD_INF, r.VL_PIS, r.VL_COFINS, r.TP_LIGACAO, r.COD_GRUPO_TENSAO);
    });
    Com<TRegistro1510>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.COD_CLASS, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC, r.CST_ICMS, r.CFOP,
                r.VL_BC_ICMS, r.ALIQ_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.ALIQ_ST, r.VL_ICMS_ST, r.IND_REC, r.COD_PART,
                r.VL_PIS, r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistro1600>(bloco, [](auto& r) { Numerar(r.COD_PART, r.TOT_CREDITO, r.TOT_DEBITO); });
    Com<TRegistro1700>(
        bloco, [](auto& r) { Numerar(r.COD_DISP, r.COD_MOD, r.SER, r.SUB, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.NUM_AUT); });
    Com<TRegistro1710>(bloco, [](auto& r) { Numerar(r.NUM_DOC_INI, r.NUM_DOC_FIN); });
    Com<TRegistro1800>(bloco, [](auto& r) {
        Numerar(r.VL_CARGA, r.VL_PASS, r.VL_FAT, r.IND_RAT, r.VL_ICMS_ANT, r.VL_BC_ICMS, r.VL_ICMS_APUR,
                r.VL_BC_ICMS_APUR, r.VL_DIF);
    });
    // Opens the separate assessment, nested one level deeper than that of E100: 1900, the period
    // in 1910, the totals in 1920, and then 1921 to 1926 with the fields of E111, E112, E113, E115
    // and E116.
    Com<TRegistro1900>(bloco, [](auto& r) { Numerar(r.IND_APUR_ICMS, r.DESCR_COMPL_OUT_APUR); });
    Com<TRegistro1910>(bloco, [](auto& r) { Numerar(r.DT_INI, r.DT_FIN); });
    // Eleven of the twelve amounts end in _OA; VL_TOT_DED alone does not and has the same name as
    // in E110.
    Com<TRegistro1920>(bloco, [](auto& r) {
        Numerar(r.VL_TOT_TRANSF_DEBITOS_OA, r.VL_TOT_AJ_DEBITOS_OA, r.VL_ESTORNOS_CRED_OA, r.VL_TOT_TRANSF_CREDITOS_OA,
                r.VL_TOT_AJ_CREDITOS_OA, r.VL_ESTORNOS_DEB_OA, r.VL_SLD_CREDOR_ANT_OA, r.VL_SLD_APURADO_OA,
                r.VL_TOT_DED, r.VL_ICMS_RECOLHER_OA, r.VL_SLD_CREDOR_TRANSP_OA, r.DEB_ESP_OA);
    });
    Com<TRegistro1921>(bloco, [](auto& r) { Numerar(r.COD_AJ_APUR, r.DESCR_COMPL_AJ, r.VL_AJ_APUR); });
    Com<TRegistro1922>(bloco, [](auto& r) { Numerar(r.NUM_DA, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL); });
    Com<TRegistro1923>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_MOD, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.COD_ITEM, r.VL_AJ_ITEM);
    });
    Com<TRegistro1925>(bloco, [](auto& r) { Numerar(r.COD_INF_ADIC, r.VL_INF_ADIC, r.DESCR_COMPL_AJ); });
    Com<TRegistro1926>(bloco, [](auto& r) {
        Numerar(r.COD_OR, r.VL_OR, r.DT_VCTO, r.COD_REC, r.NUM_PROC, r.IND_PROC, r.PROC, r.TXT_COMPL, r.MES_REF);
    });
}

} // namespace

// Puts the sample registers into the sped of this ArquivoFiscal, on top of what it already holds:
// nothing is cleared first. An exception from one block ends the loop and leaves the earlier
// blocks filled.
void ArquivoFiscal::PreencherTodosOsRegistros()
{
    // The names decay to function pointers in a braced list, which compiles only while their
    // signatures are the same. The order is that of the blocks in a SPED file, where block 1 comes
    // after the lettered ones. A new block function takes effect only once it is put in this list.
    for (auto preencher : {PreencherBloco0, PreencherBlocoC, PreencherBlocoD, PreencherBlocoE, PreencherBlocoG,
                           PreencherBlocoH, PreencherBlocoK, PreencherBloco1})
        preencher(sped);
}

} // namespace velvora::sped::icms_ipi
