/*
 * Fills the blocks with records whose values show which field they came from.
 * PreencherTodosOsRegistros runs one filler per block; each opens its block and then creates
 * records, parents before children, because a new record joins the latest parent. Numerar gives
 * each argument a value made from its place in the list: a text in third place becomes T3, an
 * amount in eleventh place prints as 11,11. The argument order is therefore part of the strings
 * the tests expect. Some fields then get fixed values on which other registers depend. Registers
 * with the same fields share a helper that takes their common type.
 */
#include "arquivo_de_contribuicoes.h"
#include "support/sped/numerar.h"

namespace velvora::sped::contribuicoes {
namespace {

using test::Com;
using test::Numerar;

// Serves 1100 and 1500, so both carry the same seventeen values. The parameter is a plain
// reference because Numerar writes through it into the record already held by the block; a copy
// would leave that record unfilled.
void NumerarCreditoAnterior(CreditoAnterior& r)
{
    Numerar(r.PER_APU_CRED, r.ORIG_CRED, r.CNPJ_SUC, r.COD_CRED, r.VL_CRED_APU, r.VL_CRED_EXT_APU, r.VL_TOT_CRED_APU,
            r.VL_CRED_DESC_PA_ANT, r.VL_CRED_PER_PA_ANT, r.VL_CRED_DCOMP_PA_ANT, r.SD_CRED_DISP_EFD, r.VL_CRED_DESC_EFD,
            r.VL_CRED_PER_EFD, r.VL_CRED_DCOMP_EFD, r.VL_CRED_TRANS, r.VL_CRED_OUT, r.SLD_CRED_FIM);
}

// Serves 1220 and 1620. COD_CRED is third here but fourth in the list above, so its number tells
// the two kinds of line apart.
void NumerarCreditoDescontado(CreditoDescontado& r)
{
    Numerar(r.PER_APU_CRED, r.ORIG_CRED, r.COD_CRED, r.VL_CRED);
}

// Serves 1300 and 1700. Four amounts stand side by side in places 3 to 6, from VL_RET_APU to
// VL_RET_DCOMP; two swapped on output would show as swapped numbers.
void NumerarRetencao(Retencao& r)
{
    Numerar(r.IND_NAT_RET, r.PR_REC_RET, r.VL_RET_APU, r.VL_RET_DED, r.VL_RET_PER, r.VL_RET_DCOMP, r.SLD_RET);
}

// Serves M110, M220, M510 and M620. P210 has the same six field names but is numbered in its own
// lambda, so a change to this list does not reach it.
void NumerarAjuste(Ajuste& r)
{
    Numerar(r.IND_AJ, r.VL_AJ, r.COD_AJ, r.NUM_DOC, r.DESCR_AJ, r.DT_REF);
}

// Serves M200 and M600. The list holds amounts only, so the number is the one way to tell them
// apart: 1 to 7 are the NC fields with the credits, 8 to 11 the CUM fields, 12 the total. An
// opened M writes these two registers even when nobody creates them, so their presence in a file
// proves nothing about this record; its values do.
void NumerarConsolidacao(Consolidacao& r)
{
    Numerar(r.VL_TOT_CONT_NC_PER, r.VL_TOT_CRED_DESC, r.VL_TOT_CRED_DESC_ANT, r.VL_TOT_CONT_NC_DEV, r.VL_RET_NC,
            r.VL_OUT_DED_NC, r.VL_CONT_NC_REC, r.VL_TOT_CONT_CUM_PER, r.VL_RET_CUM, r.VL_OUT_DED_CUM, r.VL_CONT_CUM_REC,
            r.VL_TOT_CONT_REC);
}

// Serves M205 and M605. The block filler creates each right after its M200 or M600, so that the
// record finds its parent.
void NumerarDebitoPorReceita(DebitoPorReceita& r)
{
    Numerar(r.NUM_CAMPO, r.COD_REC, r.VL_DEBITO);
}

// Serves M211 and M611. Being filled is not enough for these two: the test that replaces the kind
// of entity in 0000 and other conditions expects neither in the file.
void NumerarExclusaoDeCooperativa(ExclusaoDeCooperativa& r)
{
    Numerar(r.IND_TIP_COOP, r.VL_BC_CONT_ANT_EXC_COOP, r.VL_EXC_COOP_GER, r.VL_EXC_ESP_COOP, r.VL_BC_CONT);
}

// Serves M230 and M630. CNPJ gets a numbered text and not a valid number, yet the bad-field test
// expects no warning from block M. A check added for these registers would change that exact list.
void NumerarDiferimento(Diferimento& r)
{
    Numerar(r.CNPJ, r.VL_VEND, r.VL_NAO_RECEB, r.VL_CONT_DIF, r.VL_CRED_DIF, r.COD_CRED);
}

// Serves M300 and M700. DT_RECEB comes last, in seventh place, so it falls on the seventh day of
// the month that Numerar uses for dates.
void NumerarDiferidoAnterior(DiferidoAnterior& r)
{
    Numerar(r.COD_CONT, r.VL_CONT_APUR_DIFER, r.NAT_CRED_DESC, r.VL_CRED_DESC_DIFER, r.VL_CONT_DIFER_ANT, r.PER_APUR,
            r.DT_RECEB);
}

// Serves M410 and M810. The revenue search test relies on this order: its T1, T3 and T4 are
// NAT_REC, COD_CTA and DESC_COMPL. Number 2 goes to VL_REC, which the search does not take, so
// inserting a field before COD_CTA would make the search miss.
void NumerarReceitaSemContribuicao(ReceitaSemContribuicao& r)
{
    Numerar(r.NAT_REC, r.VL_REC, r.COD_CTA, r.DESC_COMPL);
}

// Serves C501 and D501. NAT_BC_CRED stands third and pushes the base to fourth place and VL_PIS to
// sixth.
void NumerarPisDeContaRecebida(PisDeContaRecebida& r)
{
    Numerar(r.CST_PIS, r.VL_ITEM, r.NAT_BC_CRED, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.COD_CTA);
}

// Serves C505 and D505. The places match the PIS list above, but the members have other names, so
// the two lists cannot be one function and must be kept in step by hand.
void NumerarCofinsDeContaRecebida(CofinsDeContaRecebida& r)
{
    Numerar(r.CST_COFINS, r.VL_ITEM, r.NAT_BC_CRED, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA);
}

// Serves C601 and D201. Without NAT_BC_CRED the base is third and VL_PIS fifth, one place earlier
// than in C501 and D501.
void NumerarPisConsolidado(PisConsolidado& r)
{
    Numerar(r.CST_PIS, r.VL_ITEM, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.COD_CTA);
}

// Serves C605 and D205, with the six fields in the same places as in the PIS list above.
void NumerarCofinsConsolidada(CofinsConsolidada& r)
{
    Numerar(r.CST_COFINS, r.VL_ITEM, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA);
}

void NumerarProcesso(Processo& r)
{
    Numerar(r.NUM_PROC, r.IND_PROC);
}

// The order of the calls matters: creating a 0150 while no 0140 exists throws. Registers that
// belong to an establishment or an item come after it for the same reason.
void PreencherBloco0(TVEVaSPED& bloco)
{
    Com<TRegistro0000>(bloco, [](auto& r) {
        // The bad-field test quotes this order: CNPJ is T8, UF is T9 and COD_MUN is 10. A field
        // put in before them would change three expected warnings.
        Numerar(r.COD_VER, r.TIPO_ESCRIT, r.IND_SIT_ESP, r.NUM_REC_ANTERIOR, r.DT_INI, r.DT_FIN, r.NOME, r.CNPJ, r.UF,
                r.COD_MUN, r.SUFRAMA, r.IND_NAT_PJ, r.IND_ATIV);
        // Numerar has just written these three fields too, so the fixed values must follow it;
        // placed before, they would be overwritten.
        r.COD_VER = TVEVaCodVer::vlVersao201;
        // Goes with NUM_REC_ANTERIOR, which gets T4 here. A test switches to tpEscrOriginal and
        // expects that field to be empty.
        r.TIPO_ESCRIT = TVEVaTipoEscrit::tpEscrRetificadora;
        // Chosen together with M211 and M611, which the block M filler creates. The test for
        // conditional registers puts indNatPJSocCooperativaSCP here and expects neither.
        r.IND_NAT_PJ = TVEVaIndNatPJ::indNatPJSocCooperativa;
    });
    Abrir<TRegistro0001>(bloco);
    Com<TRegistro0035>(bloco, [](auto& r) { Numerar(r.COD_SCP, r.DESC_SCP, r.INF_COMP); });
    // NOME gets T1 and becomes the label in the warnings, as in "CONTADOR T1". CPF T2, CNPJ T4 and
    // municipality 13, the last place, are the values reported.
    Com<TRegistro0100>(bloco, [](auto& r) {
        Numerar(r.NOME, r.CPF, r.CRC, r.CNPJ, r.CEP, r.ENDERECO, r.NUM, r.COMPL, r.BAIRRO, r.FONE, r.FAX, r.EMAIL,
                r.COD_MUN);
    });
    Com<TRegistro0110>(bloco, [](auto& r) {
        Numerar(r.COD_INC_TRIB, r.IND_APRO_CRED, r.COD_TIPO_CONT, r.IND_REG_CUM);
        // The regime decides on the 0111 created next: under codEscrOpIncCumulativo that register
        // is left out even when it is filled.
        r.COD_INC_TRIB = TVEVaCodIncTrib::codEscrOpIncAmbos;
        r.IND_APRO_CRED = TVEVaIndAproCred::indMetodoDeRateioProporcional;
    });
    Com<TRegistro0111>(bloco, [](auto& r) {
        Numerar(r.REC_BRU_NCUM_TRIB_MI, r.REC_BRU_NCUM_NT_MI, r.REC_BRU_NCUM_EXP, r.REC_BRU_CUM, r.REC_BRU_TOTAL);
    });
    Com<TRegistro0120>(bloco, [](auto& r) { Numerar(r.MES_DISPENSA, r.INF_COMP); });
    // Must exist before 0145 and 0150, which are its children. Its own CNPJ, UF and COD_MUN are
    // numbered as well, but the expected warnings have none for 0140.
    Com<TRegistro0140>(bloco,
                       [](auto& r) { Numerar(r.COD_EST, r.NOME, r.CNPJ, r.UF, r.IE, r.COD_MUN, r.IM, r.SUFRAMA); });
    // This record also matters outside block 0: with a 0140 but no 0145, an opened block P does
    // not reach the file at all.
    Com<TRegistro0145>(bloco, [](auto& r) {
        Numerar(r.COD_INC_TRIB, r.VL_REC_TOT, r.VL_REC_ATIV, r.VL_REC_DEMAIS_ATIV, r.INFO_COMPL);
    });
    Com<TRegistro0150>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.NOME, r.COD_PAIS, r.CNPJ, r.CPF, r.IE, r.COD_MUN, r.SUFRAMA, r.ENDERECO, r.NUM, r.COMPL,
                r.BAIRRO);
        // Replaces the T3 that Numerar gave. The CNPJ T4 and the CPF T5 keep their numbers, and
        // the bad-field test expects a warning for both, labelled T1-T2 after COD_PART and NOME.
        r.COD_PAIS = "01058";
    });
    Com<TRegistro0190>(bloco, [](auto& r) { Numerar(r.UNID, r.DESCR); });
    // COD_GEN is ninth, hence the T9 in the warning about it.
    Com<TRegistro0200>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.DESCR_ITEM, r.COD_BARRA, r.COD_ANT_ITEM, r.UNID_INV, r.TIPO_ITEM, r.COD_NCM, r.EX_IPI,
                r.COD_GEN, r.COD_LST, r.ALIQ_ICMS);
    });
    Com<TRegistro0205>(bloco, [](auto& r) { Numerar(r.DESCR_ANT_ITEM, r.DT_INI, r.DT_FIM, r.COD_ANT_ITEM); });
    // T1 is enough to make this register count as filled; a COD_COMB of one blank keeps it out of
    // the file.
    Com<TRegistro0206>(bloco, [](auto& r) { Numerar(r.COD_COMB); });
    Com<TRegistro0208>(bloco, [](auto& r) { Numerar(r.COD_TAB, r.COD_GRU, r.MARCA_COM); });
    Com<TRegistro0400>(bloco, [](auto& r) { Numerar(r.COD_NAT, r.DESCR_NAT); });
    Com<TRegistro0450>(bloco, [](auto& r) { Numerar(r.COD_INF, r.TXT); });
    Com<TRegistro0500>(bloco, [](auto& r) {
        Numerar(r.DT_ALT, r.COD_NAT_CC, r.IND_CTA, r.NIVEL, r.COD_CTA, r.NOME_CTA, r.COD_CTA_REF, r.CNPJ_EST);
    });
    Com<TRegistro0600>(bloco, [](auto& r) { Numerar(r.DT_ALT, r.COD_CCUS, r.CCUS); });
}

// A100 joins the A010 created last, and tests reach both by index 0. A second A010 or A100 put in
// ahead of these would move what that index finds.
void PreencherBlocoA(TVEVaSPED& bloco)
{
    Abrir<TRegistroA001>(bloco);
    Com<TRegistroA010>(bloco, [](auto& r) { Numerar(r.CNPJ); });
    // The places are what the annulled-document test reads: COD_PART gives T3, NUM_DOC T7, VL_DOC
    // 11,11 and VL_BC_PIS 14,14. VL_DESC, in place 13, is set to zero there to see whether it is
    // blanked.
    Com<TRegistroA100>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC, r.CHV_NFSE, r.DT_DOC,
                r.DT_EXE_SERV, r.VL_DOC, r.IND_PGTO, r.VL_DESC, r.VL_BC_PIS, r.VL_PIS, r.VL_BC_COFINS, r.VL_COFINS,
                r.VL_PIS_RET, r.VL_COFINS_RET, r.VL_ISS);
    });
    Com<TRegistroA110>(bloco, [](auto& r) { Numerar(r.COD_INF, r.TXT_COMPL); });
    NumerarProcesso(bloco.New<TRegistroA111>());
    Com<TRegistroA120>(bloco, [](auto& r) {
        Numerar(r.VL_TOT_SERV, r.VL_BC_PIS, r.VL_PIS_IMP, r.DT_PAG_PIS, r.VL_BC_COFINS, r.VL_COFINS_IMP,
                r.DT_PAG_COFINS, r.LOC_EXE_SERV);
    });
    // The PIS fields take places 8 to 11 and the COFINS fields 12 to 15, so a COFINS value is four
    // above its PIS partner.
    Com<TRegistroA170>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.DESCR_COMPL, r.VL_ITEM, r.VL_DESC, r.NAT_BC_CRED, r.IND_ORIG_CRED, r.CST_PIS,
                r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA,
                r.COD_CCUS);
    });
}

// Holds several chains one after another. Each parent, such as C100, C180 or C400, is followed at
// once by its children, so a register moved to another place in this list could join a different
// parent or find none.
void PreencherBlocoC(TVEVaSPED& bloco)
{
    Abrir<TRegistroC001>(bloco);
    Com<TRegistroC010>(bloco, [](auto& r) { Numerar(r.CNPJ, r.IND_ESCRI); });
    // COD_MOD is T4, SER T6, NUM_DOC T7 and CHV_NFE T8. In a cancelled document these survive
    // while T3, the COD_PART, is blanked; its excerpt in the test therefore opens with two
    // empty-looking bars before T4.
    Com<TRegistroC100>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.NUM_DOC, r.CHV_NFE, r.DT_DOC,
                r.DT_E_S, r.VL_DOC, r.IND_PGTO, r.VL_DESC, r.VL_ABAT_NT, r.VL_MERC, r.IND_FRT, r.VL_FRT, r.VL_SEG,
                r.VL_OUT_DA, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.VL_ICMS_ST, r.VL_IPI, r.VL_PIS, r.VL_COFINS,
                r.VL_PIS_ST, r.VL_COFINS_ST);
    });
    Com<TRegistroC110>(bloco, [](auto& r) { Numerar(r.COD_INF, r.TXT_COMPL); });
    NumerarProcesso(bloco.New<TRegistroC111>());
    Com<TRegistroC120>(bloco,
                       [](auto& r) { Numerar(r.COD_DOC_IMP, r.NUM_DOC__IMP, r.PIS_IMP, r.COFINS_IMP, r.NUM_ACDRAW); });
    // The longest list here, with 36 fields. PIS takes places 24 to 29 and COFINS 30 to 35 in the
    // same order, so partners are six apart: VL_BC_PIS is 25 and VL_BC_COFINS 31.
    Com<TRegistroC170>(bloco, [](auto& r) {
        Numerar(r.NUM_ITEM, r.COD_ITEM, r.DESCR_COMPL, r.QTD, r.UNID, r.VL_ITEM, r.VL_DESC, r.IND_MOV, r.CST_ICMS,
                r.CFOP, r.COD_NAT, r.VL_BC_ICMS, r.ALIQ_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.ALIQ_ST, r.VL_ICMS_ST,
                r.IND_APUR, r.CST_IPI, r.COD_ENQ, r.VL_BC_IPI, r.ALIQ_IPI, r.VL_IPI, r.CST_PIS, r.VL_BC_PIS,
                r.ALIQ_PIS_PERC, r.QUANT_BC_PIS, r.ALIQ_PIS_R, r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS,
                r.ALIQ_COFINS_PERC, r.QUANT_BC_COFINS, r.ALIQ_COFINS_R, r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroC175>(bloco, [](auto& r) {
        Numerar(r.CFOP, r.VL_OPR, r.VL_DESC, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT,
                r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT,
                r.VL_COFINS, r.COD_CTA, r.INFO_COMPL);
    });
    Com<TRegistroC180>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.DT_DOC_INI, r.DT_DOC_FIN, r.COD_ITEM, r.COD_NCM, r.EX_IPI, r.VL_TOT_ITEM);
    });
    Com<TRegistroC181>(bloco, [](auto& r) {
        Numerar(r.CST_PIS, r.CFOP, r.VL_ITEM, r.VL_DESC, r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT,
                r.VL_PIS, r.COD_CTA);
    });
    Com<TRegistroC185>(bloco, [](auto& r) {
        Numerar(r.CST_COFINS, r.CFOP, r.VL_ITEM, r.VL_DESC, r.VL_BC_COFINS, r.ALIQ_COFINS, r.QUANT_BC_COFINS,
                r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroC188>());
    // Like C180 except that the period is named DT_REF_INI and DT_REF_FIN, which is why the two
    // have separate lambdas.
    Com<TRegistroC190>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.DT_REF_INI, r.DT_REF_FIN, r.COD_ITEM, r.COD_NCM, r.EX_IPI, r.VL_TOT_ITEM);
    });
    // CNPJ_CPF_PART comes first and shifts the rest by one place against C181: CST_PIS is second
    // here and first there.
    Com<TRegistroC191>(bloco, [](auto& r) {
        Numerar(r.CNPJ_CPF_PART, r.CST_PIS, r.CFOP, r.VL_ITEM, r.VL_DESC, r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS,
                r.ALIQ_PIS_QUANT, r.VL_PIS, r.COD_CTA);
    });
    Com<TRegistroC195>(bloco, [](auto& r) {
        Numerar(r.CNPJ_CPF_PART, r.CST_COFINS, r.CFOP, r.VL_ITEM, r.VL_DESC, r.VL_BC_COFINS, r.ALIQ_COFINS,
                r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroC198>());
    // The same five places as C120, but with VL_PIS_IMP and VL_COFINS_IMP where C120 has PIS_IMP
    // and COFINS_IMP.
    Com<TRegistroC199>(
        bloco, [](auto& r) { Numerar(r.COD_DOC_IMP, r.NUM_DOC__IMP, r.VL_PIS_IMP, r.VL_COFINS_IMP, r.NUM_ACDRAW); });
    Com<TRegistroC380>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.DT_DOC_INI, r.DT_DOC_FIN, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.VL_DOC, r.VL_DOC_CANC);
    });
    Com<TRegistroC381>(bloco, [](auto& r) {
        Numerar(r.CST_PIS, r.COD_ITEM, r.VL_ITEM, r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_PIS,
                r.COD_CTA);
    });
    Com<TRegistroC385>(bloco, [](auto& r) {
        Numerar(r.CST_COFINS, r.COD_ITEM, r.VL_ITEM, r.VL_BC_COFINS, r.ALIQ_COFINS, r.QUANT_BC_COFINS,
                r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroC395>(
        bloco, [](auto& r) { Numerar(r.COD_MOD, r.COD_PART, r.SER, r.SUB_SER, r.NUM_DOC, r.DT_DOC, r.VL_DOC); });
    // Both taxes in one record: NAT_BC_CRED is fourth and serves both, then PIS takes 5 to 8 and
    // COFINS 9 to 12.
    Com<TRegistroC396>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.VL_ITEM, r.VL_DESC, r.NAT_BC_CRED, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS,
                r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA);
    });
    Com<TRegistroC400>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.ECF_MOD, r.ECF_FAB, r.ECF_CX); });
    // The C481 and C485 below join this C405. The handler test builds the same chain by hand from
    // C010 down.
    Com<TRegistroC405>(bloco, [](auto& r) { Numerar(r.DT_DOC, r.CRO, r.CRZ, r.NUM_COO_FIN, r.GT_FIN, r.VL_BRT); });
    // COD_ITEM stands eighth, after the amounts, while in C381 it is second. The expected lines of
    // the handler test show the item in this eighth place.
    Com<TRegistroC481>(bloco, [](auto& r) {
        Numerar(r.CST_PIS, r.VL_ITEM, r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_PIS, r.COD_ITEM,
                r.COD_CTA);
    });
    Com<TRegistroC485>(bloco, [](auto& r) {
        Numerar(r.CST_COFINS, r.VL_ITEM, r.VL_BC_COFINS, r.ALIQ_COFINS, r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT,
                r.VL_COFINS, r.COD_ITEM, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroC489>());
    Com<TRegistroC490>(bloco, [](auto& r) { Numerar(r.DT_DOC_INI, r.DT_DOC_FIN, r.COD_MOD); });
    Com<TRegistroC491>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.CST_PIS, r.CFOP, r.VL_ITEM, r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT,
                r.VL_PIS, r.COD_CTA);
    });
    Com<TRegistroC495>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.CST_COFINS, r.CFOP, r.VL_ITEM, r.VL_BC_COFINS, r.ALIQ_COFINS, r.QUANT_BC_COFINS,
                r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroC499>());
    // COD_INF, in place 11, parts VL_ICMS from VL_PIS, so the amounts at the end are 12 and 13 and
    // not 11 and 12.
    Com<TRegistroC500>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.DT_ENT, r.VL_DOC, r.VL_ICMS,
                r.COD_INF, r.VL_PIS, r.VL_COFINS);
    });
    NumerarPisDeContaRecebida(bloco.New<TRegistroC501>());
    NumerarCofinsDeContaRecebida(bloco.New<TRegistroC505>());
    NumerarProcesso(bloco.New<TRegistroC509>());
    Com<TRegistroC600>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.COD_MUN, r.SER, r.SUB, r.COD_CONS, r.QTD_CONS, r.QTD_CANC, r.DT_DOC, r.VL_DOC, r.VL_DESC,
                r.CONS, r.VL_FORN, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST,
                r.VL_ICMS_ST, r.VL_PIS, r.VL_COFINS);
    });
    NumerarPisConsolidado(bloco.New<TRegistroC601>());
    NumerarCofinsConsolidada(bloco.New<TRegistroC605>());
    NumerarProcesso(bloco.New<TRegistroC609>());
    // Nothing is assigned to C800 or to the three after it; they are created with their defaults,
    // and C800 goes first.
    bloco.New<TRegistroC800>();
    bloco.New<TRegistroC810>();
    bloco.New<TRegistroC820>();
    bloco.New<TRegistroC830>();
    Com<TRegistroC860>(bloco, [](auto& r) { Numerar(r.COD_MOD, r.NR_SAT, r.DT_DOC, r.DOC_INI, r.DOC_FIM); });
    Com<TRegistroC870>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.CFOP, r.VL_ITEM, r.VL_DESC, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS,
                r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA);
    });
    // Has no VL_DESC, so CST_PIS is fourth and not fifth as in C870. Quantity and rate per
    // quantity stand where C870 has base and percentage.
    Com<TRegistroC880>(bloco, [](auto& r) {
        Numerar(r.COD_ITEM, r.CFOP, r.VL_ITEM, r.CST_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_PIS, r.CST_COFINS,
                r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroC890>());
}

// Tests reach D100, D200 and D500 through index 0 of one D010, so the three must be created under
// the same establishment. COD_MOD gets a numbered text in six registers of this block, and each
// gives one expected warning.
void PreencherBlocoD(TVEVaSPED& bloco)
{
    Abrir<TRegistroD001>(bloco);
    Com<TRegistroD010>(bloco, [](auto& r) { Numerar(r.CNPJ); });
    // COD_MOD in fourth place gives the warning "(D-100)" with T4. IND_OPER is a text here and
    // prints as T1, while in C100 and D500 it prints as 1. VL_DOC, in place 14, prints as 14,14.
    Com<TRegistroD100>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC, r.CHV_CTE, r.DT_DOC,
                r.DT_A_P, r.TP_CT_e, r.CHV_CTE_REF, r.VL_DOC, r.VL_DESC, r.IND_FRT, r.VL_SERV, r.VL_BC_ICMS, r.VL_ICMS,
                r.VL_NT, r.COD_INF, r.COD_CTA);
    });
    Com<TRegistroD101>(bloco, [](auto& r) {
        Numerar(r.IND_NAT_FRT, r.VL_ITEM, r.CST_PIS, r.NAT_BC_CRED, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.COD_CTA);
    });
    Com<TRegistroD105>(bloco, [](auto& r) {
        Numerar(r.IND_NAT_FRT, r.VL_ITEM, r.CST_COFINS, r.NAT_BC_CRED, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS,
                r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroD111>());
    // COD_MOD comes first, so its warning quotes T1. COD_SIT follows it directly, and for a
    // cancelled document the line begins |D200|T1|| because that code is blank.
    Com<TRegistroD200>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.CFOP, r.DT_REF, r.VL_DOC,
                r.VL_DESC);
    });
    NumerarPisConsolidado(bloco.New<TRegistroD201>());
    NumerarCofinsConsolidada(bloco.New<TRegistroD205>());
    NumerarProcesso(bloco.New<TRegistroD209>());
    Com<TRegistroD300>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.SER, r.SUB, r.NUM_DOC_INI, r.NUM_DOC_FIN, r.CFOP, r.DT_REF, r.VL_DOC, r.VL_DESC, r.CST_PIS,
                r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroD309>());
    // Both taxes have a base and a quantity here: PIS takes places 10 to 15 and COFINS 16 to 21.
    Com<TRegistroD350>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.ECF_MOD, r.ECF_FAB, r.DT_DOC, r.CRO, r.CRZ, r.NUM_COO_FIN, r.GT_FIN, r.VL_BRT, r.CST_PIS,
                r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS,
                r.ALIQ_COFINS, r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroD359>());
    // The code of the situation is fifth, between COD_MOD T4 and SER T6. The test that runs
    // through the situations uses these two neighbours to pin down the field, even when it is
    // empty.
    Com<TRegistroD500>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.IND_EMIT, r.COD_PART, r.COD_MOD, r.COD_SIT, r.SER, r.SUB, r.NUM_DOC, r.DT_DOC, r.DT_A_P,
                r.VL_DOC, r.VL_DESC, r.VL_SERV, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS, r.COD_INF,
                r.VL_PIS, r.VL_COFINS);
    });
    NumerarPisDeContaRecebida(bloco.New<TRegistroD501>());
    NumerarCofinsDeContaRecebida(bloco.New<TRegistroD505>());
    NumerarProcesso(bloco.New<TRegistroD509>());
    Com<TRegistroD600>(bloco, [](auto& r) {
        Numerar(r.COD_MOD, r.COD_MUN, r.SER, r.SUB, r.IND_REC, r.QTD_CONS, r.DT_DOC_INI, r.DT_DOC_FIN, r.VL_DOC,
                r.VL_DESC, r.VL_SERV, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS, r.VL_PIS, r.VL_COFINS);
    });
    // COD_CLASS opens the list and VL_DESC is third, so CST_PIS is fourth; the D201 helper,
    // without either, cannot be used.
    Com<TRegistroD601>(bloco, [](auto& r) {
        Numerar(r.COD_CLASS, r.VL_ITEM, r.VL_DESC, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.COD_CTA);
    });
    Com<TRegistroD605>(bloco, [](auto& r) {
        Numerar(r.COD_CLASS, r.VL_ITEM, r.VL_DESC, r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA);
    });
    NumerarProcesso(bloco.New<TRegistroD609>());
}

// F100 to F210 get numbered values, with helpers for their process registers. From F500 on, the
// process registers are created without values.
void PreencherBlocoF(TVEVaSPED& bloco)
{
    Abrir<TRegistroF001>(bloco);
    Com<TRegistroF010>(bloco, [](auto& r) { Numerar(r.CNPJ); });
    Com<TRegistroF100>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.COD_PART, r.COD_ITEM, r.DT_OPER, r.VL_OPER, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS,
                r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.NAT_BC_CRED, r.IND_ORIG_CRED, r.COD_CTA,
                r.COD_CCUS, r.DESC_DOC_OPER);
    });
    NumerarProcesso(bloco.New<TRegistroF111>());
    Com<TRegistroF120>(bloco, [](auto& r) {
        Numerar(r.NAT_BC_CRED, r.IDENT_BEM_IMOB, r.IND_ORIG_CRED, r.IND_UTIL_BEM_IMOB, r.VL_OPER_DEP,
                r.PARC_OPER_NAO_BC_CRED, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS,
                r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA, r.COD_CCUS, r.DESC_BEM_IMOB);
    });
    NumerarProcesso(bloco.New<TRegistroF129>());
    // Three fields more than F120 ahead of the taxes: CST_PIS is tenth here and seventh there. The
    // month of purchase takes place 5, where F120 has VL_OPER_DEP.
    Com<TRegistroF130>(bloco, [](auto& r) {
        Numerar(r.NAT_BC_CRED, r.IDENT_BEM_IMOB, r.IND_ORIG_CRED, r.IND_UTIL_BEM_IMOB, r.MES_OPER_AQUIS,
                r.VL_OPER_AQUIS, r.PARC_OPER_NAO_BC_CRED, r.VL_BC_CRED, r.IND_NR_PARC, r.CST_PIS, r.VL_BC_PIS,
                r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA, r.COD_CCUS,
                r.DESC_BEM_IMOB);
    });
    NumerarProcesso(bloco.New<TRegistroF139>());
    Com<TRegistroF150>(bloco, [](auto& r) {
        Numerar(r.NAT_BC_CRED, r.VL_TOT_EST, r.EST_IMP, r.VL_BC_EST, r.VL_BC_MEN_EST, r.CST_PIS, r.ALIQ_PIS,
                r.VL_CRED_PIS, r.CST_COFINS, r.ALIQ_COFINS, r.VL_CRED_COFINS, r.DESC_EST, r.COD_CTA);
    });
    Com<TRegistroF200>(bloco, [](auto& r) {
        Numerar(r.IND_OPER, r.UNID_IMOB, r.IDENT_EMP, r.DESC_UNID_IMOB, r.NUM_CONT, r.CPF_CNPJ_ADQU, r.DT_OPER,
                r.VL_TOT_VEND, r.VL_REC_ACUM, r.VL_TOT_REC, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS,
                r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.PERC_REC_RECEB, r.IND_NAT_EMP, r.INF_COMP);
    });
    // After five cost amounts, PIS takes places 6 to 11 and COFINS 12 to 17, so partners are six
    // apart. It is one of the registers the test for conditions expects to be absent.
    Com<TRegistroF205>(bloco, [](auto& r) {
        Numerar(r.VL_CUS_INC_ACUM_ANT, r.VL_CUS_INC_PER_ESC, r.VL_CUS_INC_ACUM, r.VL_EXC_BC_CUS_INC_ACUM,
                r.VL_BC_CUS_INC, r.CST_PIS, r.ALIQ_PIS, r.VL_CRED_PIS_ACUM, r.VL_CRED_PIS_DESC_ANT, r.VL_CRED_PIS_DESC,
                r.VL_CRED_PIS_DESC_FUT, r.CST_COFINS, r.ALIQ_COFINS, r.VL_CRED_COFINS_ACUM, r.VL_CRED_COFINS_DESC_ANT,
                r.VL_CRED_COFINS_DESC, r.VL_CRED_COFINS_DESC_FUT);
    });
    Com<TRegistroF210>(bloco, [](auto& r) {
        Numerar(r.VL_CUS_ORC, r.VL_EXC, r.VL_CUS_ORC_AJU, r.VL_BC_CRED, r.CST_PIS, r.ALIQ_PIS, r.VL_CRED_PIS_UTIL,
                r.CST_COFINS, r.ALIQ_COFINS, r.VL_CRED_COFINS_UTIL);
    });
    NumerarProcesso(bloco.New<TRegistroF211>());
    // F510, F550 and F560 repeat these fifteen places. F510 and F560 have quantity and rate per
    // quantity in places 4, 5, 9 and 10, and F550 and F560 open with VL_REC_COMP. A change of
    // order here belongs in all four.
    Com<TRegistroF500>(bloco, [](auto& r) {
        Numerar(r.VL_REC_CAIXA, r.CST_PIS, r.VL_DESC_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS,
                r.VL_DESC_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_MOD, r.CFOP, r.COD_CTA,
                r.INFO_COMPL);
    });
    // Left with its default values, as are F519, F559 and F569; each is created right after the
    // register it belongs to.
    bloco.New<TRegistroF509>();
    Com<TRegistroF510>(bloco, [](auto& r) {
        Numerar(r.VL_REC_CAIXA, r.CST_PIS, r.VL_DESC_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_PIS, r.CST_COFINS,
                r.VL_DESC_COFINS, r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_MOD, r.CFOP, r.COD_CTA,
                r.INFO_COMPL);
    });
    bloco.New<TRegistroF519>();
    Com<TRegistroF525>(bloco, [](auto& r) {
        Numerar(r.VL_REC, r.IND_REC, r.CNPJ_CPF, r.NUM_DOC, r.COD_ITEM, r.VL_REC_DET, r.CST_PIS, r.CST_COFINS,
                r.INFO_COMPL, r.COD_CTA);
    });
    Com<TRegistroF550>(bloco, [](auto& r) {
        Numerar(r.VL_REC_COMP, r.CST_PIS, r.VL_DESC_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.CST_COFINS,
                r.VL_DESC_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_MOD, r.CFOP, r.COD_CTA,
                r.INFO_COMPL);
    });
    bloco.New<TRegistroF559>();
    Com<TRegistroF560>(bloco, [](auto& r) {
        Numerar(r.VL_REC_COMP, r.CST_PIS, r.VL_DESC_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_PIS, r.CST_COFINS,
                r.VL_DESC_COFINS, r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT, r.VL_COFINS, r.COD_MOD, r.CFOP, r.COD_CTA,
                r.INFO_COMPL);
    });
    bloco.New<TRegistroF569>();
    Com<TRegistroF600>(bloco, [](auto& r) {
        Numerar(r.IND_NAT_RET, r.DT_RET, r.VL_BC_RET, r.VL_RET, r.COD_REC, r.IND_NAT_REC, r.CNPJ, r.VL_RET_PIS,
                r.VL_RET_COFINS, r.IND_DEC);
    });
    Com<TRegistroF700>(bloco, [](auto& r) {
        Numerar(r.IND_ORI_DED, r.IND_NAT_DED, r.VL_DED_PIS, r.VL_DED_COFINS, r.VL_BC_OPER, r.CNPJ, r.INF_COMP);
    });
    Com<TRegistroF800>(bloco, [](auto& r) {
        Numerar(r.IND_NAT_EVEN, r.DT_EVEN, r.CNPJ_SUCED, r.PA_CONT_CRED, r.COD_CRED, r.VL_CRED_PIS, r.VL_CRED_COFINS,
                r.PER_CRED_CIS);
    });
}

// The process registers follow the level they belong to: I199 after I100, I299 after I200 and I399
// after I300. I100 is the list that the pass test checks for being emptied.
void PreencherBlocoI(TVEVaSPED& bloco)
{
    Abrir<TRegistroI001>(bloco);
    Com<TRegistroI010>(bloco, [](auto& r) { Numerar(r.CNPJ, r.IND_ATIV, r.INFO_COMPL); });
    // One field, CST_PIS_COFINS, serves both taxes, so the three COFINS amounts are only three
    // places after the PIS ones: VL_BC_PIS is 5 and VL_BC_COFINS 8.
    Com<TRegistroI100>(bloco, [](auto& r) {
        Numerar(r.VL_REC, r.CST_PIS_COFINS, r.VL_TOT_DED_GER, r.VL_TOT_DED_ESP, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS,
                r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.INFO_COMPL);
    });
    NumerarProcesso(bloco.New<TRegistroI199>());
    Com<TRegistroI200>(bloco, [](auto& r) { Numerar(r.NUM_CAMPO, r.COD_DET, r.DET_VALOR, r.COD_CTA, r.INFO_COMPL); });
    NumerarProcesso(bloco.New<TRegistroI299>());
    Com<TRegistroI300>(bloco, [](auto& r) { Numerar(r.COD_COMP, r.DET_VALOR, r.COD_CTA, r.INFO_COMPL); });
    NumerarProcesso(bloco.New<TRegistroI399>());
}

// Two parallel halves: M100 to M410 for PIS and M500 to M810 for COFINS. Where the members have
// the same names the halves share a helper; otherwise the lambda in one half has a twin in the
// other, to be changed along with it.
void PreencherBlocoM(TVEVaSPED& bloco)
{
    Abrir<TRegistroM001>(bloco);
    // VL_CRED_DIF, in place 10, is called VL_CRED_DIFER in M500, so the two lists differ in more
    // than the name of the tax.
    Com<TRegistroM100>(bloco, [](auto& r) {
        Numerar(r.COD_CRED, r.IND_CRED_ORI, r.VL_BC_PIS, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_CRED,
                r.VL_AJUS_ACRES, r.VL_AJUS_REDUC, r.VL_CRED_DIF, r.VL_CRED_DISP, r.IND_DESC_CRED, r.VL_CRED_DESC,
                r.SLD_CRED);
    });
    Com<TRegistroM105>(bloco, [](auto& r) {
        Numerar(r.NAT_BC_CRED, r.CST_PIS, r.VL_BC_PIS_TOT, r.VL_BC_PIS_CUM, r.VL_BC_PIS_NC, r.VL_BC_PIS,
                r.QUANT_BC_PIS_TOT, r.QUANT_BC_PIS, r.DESC_CRED);
    });
    NumerarAjuste(bloco.New<TRegistroM110>());
    Com<TRegistroM115>(bloco, [](auto& r) {
        Numerar(r.DET_VALOR_AJ, r.CST_PIS, r.DET_BC_CRED, r.DET_ALIQ, r.DT_OPER_AJ, r.DESC_AJ, r.COD_CTA, r.INFO_COMPL);
    });
    NumerarConsolidacao(bloco.New<TRegistroM200>());
    NumerarDebitoPorReceita(bloco.New<TRegistroM205>());
    Com<TRegistroM210>(bloco, [](auto& r) {
        Numerar(r.COD_CONT, r.VL_REC_BRT, r.VL_BC_CONT, r.ALIQ_PIS, r.QUANT_BC_PIS, r.ALIQ_PIS_QUANT, r.VL_CONT_APUR,
                r.VL_AJUS_ACRES, r.VL_AJUS_REDUC, r.VL_CONT_DIFER, r.VL_CONT_DIFER_ANT, r.VL_CONT_PER);
    });
    NumerarExclusaoDeCooperativa(bloco.New<TRegistroM211>());
    NumerarAjuste(bloco.New<TRegistroM220>());
    // The same eight names as in M115. The lambda takes auto&, so the equal lists can fill two
    // types that need not be related.
    Com<TRegistroM225>(bloco, [](auto& r) {
        Numerar(r.DET_VALOR_AJ, r.CST_PIS, r.DET_BC_CRED, r.DET_ALIQ, r.DT_OPER_AJ, r.DESC_AJ, r.COD_CTA, r.INFO_COMPL);
    });
    NumerarDiferimento(bloco.New<TRegistroM230>());
    NumerarDiferidoAnterior(bloco.New<TRegistroM300>());
    // The only PIS register here without a COFINS twin. VL_TOT_FOL must not stay at zero, since
    // zero there keeps the whole register out of the file; its place in the list is enough.
    Com<TRegistroM350>(
        bloco, [](auto& r) { Numerar(r.VL_TOT_FOL, r.VL_EXC_BC, r.VL_TOT_BC, r.ALIQ_PIS_FOL, r.VL_TOT_CONT_FOL); });
    // COD_CTA T3 and DESC_COMPL T4 are the search keys in the revenue test, along with the CST.
    // The M410 created next has both in the same places, so one pair of texts finds parent and
    // child.
    Com<TRegistroM400>(bloco, [](auto& r) { Numerar(r.CST_PIS, r.VL_TOT_REC, r.COD_CTA, r.DESC_COMPL); });
    NumerarReceitaSemContribuicao(bloco.New<TRegistroM410>());
    Com<TRegistroM500>(bloco, [](auto& r) {
        Numerar(r.COD_CRED, r.IND_CRED_ORI, r.VL_BC_COFINS, r.ALIQ_COFINS, r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT,
                r.VL_CRED, r.VL_AJUS_ACRES, r.VL_AJUS_REDUC, r.VL_CRED_DIFER, r.VL_CRED_DISP, r.IND_DESC_CRED,
                r.VL_CRED_DESC, r.SLD_CRED);
    });
    Com<TRegistroM505>(bloco, [](auto& r) {
        Numerar(r.NAT_BC_CRED, r.CST_COFINS, r.VL_BC_COFINS_TOT, r.VL_BC_COFINS_CUM, r.VL_BC_COFINS_NC, r.VL_BC_COFINS,
                r.QUANT_BC_COFINS_TOT, r.QUANT_BC_COFINS, r.DESC_CRED);
    });
    NumerarAjuste(bloco.New<TRegistroM510>());
    Com<TRegistroM515>(bloco, [](auto& r) {
        Numerar(r.DET_VALOR_AJ, r.CST_COFINS, r.DET_BC_CRED, r.DET_ALIQ, r.DT_OPER_AJ, r.DESC_AJ, r.COD_CTA,
                r.INFO_COMPL);
    });
    NumerarConsolidacao(bloco.New<TRegistroM600>());
    NumerarDebitoPorReceita(bloco.New<TRegistroM605>());
    Com<TRegistroM610>(bloco, [](auto& r) {
        Numerar(r.COD_CONT, r.VL_REC_BRT, r.VL_BC_CONT, r.ALIQ_COFINS, r.QUANT_BC_COFINS, r.ALIQ_COFINS_QUANT,
                r.VL_CONT_APUR, r.VL_AJUS_ACRES, r.VL_AJUS_REDUC, r.VL_CONT_DIFER, r.VL_CONT_DIFER_ANT, r.VL_CONT_PER);
    });
    NumerarExclusaoDeCooperativa(bloco.New<TRegistroM611>());
    NumerarAjuste(bloco.New<TRegistroM620>());
    Com<TRegistroM625>(bloco, [](auto& r) {
        Numerar(r.DET_VALOR_AJ, r.CST_COFINS, r.DET_BC_CRED, r.DET_ALIQ, r.DT_OPER_AJ, r.DESC_AJ, r.COD_CTA,
                r.INFO_COMPL);
    });
    NumerarDiferimento(bloco.New<TRegistroM630>());
    NumerarDiferidoAnterior(bloco.New<TRegistroM700>());
    Com<TRegistroM800>(bloco, [](auto& r) { Numerar(r.CST_COFINS, r.VL_TOT_REC, r.COD_CTA, r.DESC_COMPL); });
    NumerarReceitaSemContribuicao(bloco.New<TRegistroM810>());
}

// Filling this block does not by itself bring it into the file; that also takes the 0145 from
// PreencherBloco0. The expected warning "(P-010)" shows that the two together do.
void PreencherBlocoP(TVEVaSPED& bloco)
{
    Abrir<TRegistroP001>(bloco);
    Com<TRegistroP010>(bloco, [](auto& r) { Numerar(r.CNPJ); });
    Com<TRegistroP100>(bloco, [](auto& r) {
        Numerar(r.DT_INI, r.DT_FIM, r.VL_REC_TOT_EST, r.COD_ATIV_ECON, r.VL_REC_ATIV_ESTAB, r.VL_EXC, r.VL_BC_CONT,
                r.ALIQ_CONT, r.VL_CONT_APU, r.COD_CTA, r.INFO_COMPL);
    });
    Com<TRegistroP110>(bloco, [](auto& r) { Numerar(r.NUM_CAMPO, r.COD_DET, r.DET_VALOR, r.INF_COMPL); });
    Com<TRegistroP199>(bloco, [](auto& r) { Numerar(r.NUM_PROC, r.IND_PROC); });
    Com<TRegistroP200>(bloco, [](auto& r) {
        Numerar(r.PER_REF, r.VL_TOT_CONT_APU, r.VL_TOT_AJ_REDUC, r.VL_TOT_AJ_ACRES, r.VL_TOT_CONT_DEV, r.COD_REC);
    });
    // Uses the field names of the adjustments in block M but is numbered here, so the order has to
    // be kept equal by hand.
    Com<TRegistroP210>(bloco, [](auto& r) { Numerar(r.IND_AJ, r.VL_AJ, r.COD_AJ, r.NUM_DOC, r.DESCR_AJ, r.DT_REF); });
}

// 1100 and 1500 each carry a detail register and a summary below it, and tests reach 1101 and 1501
// through index 0 of those parents.
void PreencherBloco1(TVEVaSPED& bloco)
{
    Abrir<TRegistro1001>(bloco);
    Com<TRegistro1010>(bloco, [](auto& r) {
        Numerar(r.NUM_PROC, r.ID_SEC_JUD, r.ID_VARA, r.IND_NAT_ACAO, r.DESC_DEC_JUD, r.DT_SENT_JUD);
    });
    Com<TRegistro1020>(bloco, [](auto& r) { Numerar(r.NUM_PROC, r.IND_NAT_ACAO, r.DT_DEC_ADM); });
    NumerarCreditoAnterior(bloco.New<TRegistro1100>());
    Com<TRegistro1101>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_ITEM, r.COD_MOD, r.SER, r.SUB_SER, r.NUM_DOC, r.DT_OPER, r.CHV_NFE, r.VL_OPER, r.CFOP,
                r.NAT_BC_CRED, r.IND_ORIG_CRED, r.CST_PIS, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.COD_CTA, r.COD_CCUS,
                r.DESC_COMPL, r.PER_ESCRIT, r.CNPJ);
        // Replaces the number from place 13 and so must follow Numerar. The 1102 created next
        // depends on it: with 57 in its place the test expects no 1102.
        r.CST_PIS = 53;
    });
    Com<TRegistro1102>(bloco, [](auto& r) { Numerar(r.VL_CRED_PIS_TRIB_MI, r.VL_CRED_PIS_NT_MI, r.VL_CRED_PIS_EXP); });
    Com<TRegistro1200>(bloco, [](auto& r) {
        Numerar(r.PER_APUR_ANT, r.NAT_CONT_REC, r.VL_CONT_APUR, r.VL_CRED_PIS_DESC, r.VL_CONT_DEV, r.VL_OUT_DED,
                r.VL_CONT_EXT, r.VL_MUL, r.VL_JUR, r.DT_RECOL);
    });
    Com<TRegistro1210>(bloco, [](auto& r) {
        Numerar(r.CNPJ, r.CST_PIS, r.COD_PART, r.DT_OPER, r.VL_OPER, r.VL_BC_PIS, r.ALIQ_PIS, r.VL_PIS, r.COD_CTA,
                r.DESC_COMPL);
    });
    NumerarCreditoDescontado(bloco.New<TRegistro1220>());
    NumerarRetencao(bloco.New<TRegistro1300>());
    NumerarCreditoAnterior(bloco.New<TRegistro1500>());
    Com<TRegistro1501>(bloco, [](auto& r) {
        Numerar(r.COD_PART, r.COD_ITEM, r.COD_MOD, r.SER, r.SUB_SER, r.NUM_DOC, r.DT_OPER, r.CHV_NFE, r.VL_OPER, r.CFOP,
                r.NAT_BC_CRED, r.IND_ORIG_CRED, r.CST_COFINS, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS, r.COD_CTA,
                r.COD_CCUS, r.DESC_COMPL, r.PER_ESCRIT, r.CNPJ);
        // The COFINS partner of the 53 in 1101, for the sake of 1502; with 62 the test expects
        // that register to be gone.
        r.CST_COFINS = 66;
    });
    Com<TRegistro1502>(
        bloco, [](auto& r) { Numerar(r.VL_CRED_COFINS_TRIB_MI, r.VL_CRED_COFINS_NT_MI, r.VL_CRED_COFINS_EXP); });
    Com<TRegistro1600>(bloco, [](auto& r) {
        Numerar(r.PER_APUR_ANT, r.NAT_CONT_REC, r.VL_CONT_APUR, r.VL_CRED_COFINS_DESC, r.VL_CONT_DEV, r.VL_OUT_DED,
                r.VL_CONT_EXT, r.VL_MUL, r.VL_JUR, r.DT_RECOL);
    });
    Com<TRegistro1610>(bloco, [](auto& r) {
        Numerar(r.CNPJ, r.CST_COFINS, r.COD_PART, r.DT_OPER, r.VL_OPER, r.VL_BC_COFINS, r.ALIQ_COFINS, r.VL_COFINS,
                r.COD_CTA, r.DESC_COMPL);
    });
    NumerarCreditoDescontado(bloco.New<TRegistro1620>());
    NumerarRetencao(bloco.New<TRegistro1700>());
    Com<TRegistro1800>(bloco, [](auto& r) {
        Numerar(r.INC_IMOB, r.REC_RECEB_RET, r.REC_FIN_RET, r.BC_RET, r.ALIQ_RET, r.VL_REC_UNI, r.DT_REC_UNI,
                r.COD_REC);
    });
    NumerarProcesso(bloco.New<TRegistro1809>());
    // Both CST fields stand side by side in places 8 and 9, one per tax, with no amounts of their
    // own; VL_TOT_REC in place 6 is the only amount.
    Com<TRegistro1900>(bloco, [](auto& r) {
        Numerar(r.CNPJ, r.COD_MOD, r.SER, r.SUB_SER, r.COD_SIT, r.VL_TOT_REC, r.QUANT_DOC, r.CST_PIS, r.CST_COFINS,
                r.CFOP, r.INF_COMPL, r.COD_CTA);
    });
}

} // namespace

// Takes the blocks in the order in which they stand in the file. The call adds records to what
// sped already holds, and tests that look for index 0 call it on an empty object: at the start or
// after a save.
void ArquivoDeContribuicoes::PreencherTodosOsRegistros()
{
    PreencherBloco0(sped.Bloco_0);
    PreencherBlocoA(sped.Bloco_A);
    PreencherBlocoC(sped.Bloco_C);
    PreencherBlocoD(sped.Bloco_D);
    PreencherBlocoF(sped.Bloco_F);
    PreencherBlocoI(sped.Bloco_I);
    PreencherBlocoM(sped.Bloco_M);
    PreencherBlocoP(sped.Bloco_P);
    PreencherBloco1(sped.Bloco_1);
}

} // namespace velvora::sped::contribuicoes
