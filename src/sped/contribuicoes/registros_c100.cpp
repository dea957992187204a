/*
 * Writes the C100 line, which is the one register of this group that depends on the document's
 * situation and on the period of the file: an annulled document loses most fields, and one payment
 * code changes with the start date.
 */
#include "sped/contribuicoes/registros_c100.h"

namespace velvora::sped::contribuicoes {

namespace {

QString CodigoDoPagamento(TVEVaIndPgto pagamento, const Geracao& geracao)
{
    // The start of the period decides, not the date of the document: with DT_INI on 30 June 2012
    // the result is "9", on 1 July 2012 it is "2".
    const bool renumerado = pagamento == TVEVaIndPgto::tpSemPagamento && geracao.DT_INI >= QDate(2012, 7, 1);
    return renumerado ? "2" : TextoDoCodigo(pagamento);
}

} // namespace

void TRegistroC100::Escrever(Linha& linha) const
{
    // An annulled document keeps only what identifies it.
    const bool vale = !Anulado(COD_SIT);
    // The access key has a condition of its own: a cancelled or denied document keeps it, a voided
    // number does not.
    linha << IND_OPER << IND_EMIT << SoSe(vale, COD_PART) << COD_MOD << COD_SIT << SER << NUM_DOC
          << SoSe(COD_SIT != TVEVaCodSit::sdfInutilizado, CHV_NFE) << SoSe(vale, DT_DOC) << SoSe(vale, DT_E_S)
          << SoSe(vale, VL_DOC) << SoSe(vale, CodigoDoPagamento(IND_PGTO, linha.geracao)) << SoSe(vale, VL_DESC)
          << SoSe(vale, VL_ABAT_NT) << SoSe(vale, VL_MERC) << SoSe(vale, IND_FRT);
    for (const Currency valor : {VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI,
                                 VL_PIS, VL_COFINS, VL_PIS_ST, VL_COFINS_ST})
        linha << SoSe(vale, valor);
}

} // namespace velvora::sped::contribuicoes
