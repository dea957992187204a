/*
 * Writes the block E lines whose columns change with the layout version or the period, while the
 * simpler registers are written in the header. Two of the methods belong to shared bases, so a
 * change there reaches several registers at once.
 */
#include "sped/icms_ipi/bloco_e.h"

namespace velvora::sped::icms_ipi {

TBloco_E::TBloco_E(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroE001>}, "E990") {}

bool TBloco_E::ListadoMesmoSemLinhas(Codigo codigo) const
{
    return codigo == TRegistroE100::codigo || codigo == TRegistroE110::codigo;
}

// Serves E113 and E240. The key column exists only before version 103, so later lines have one
// column fewer.
void DocumentoDoAjuste::Escrever(Linha& linha) const
{
    linha << COD_PART << COD_MOD << SER << SUB << NUM_DOC << DT_DOC;
    if (Versao(linha.geracao) < TVEVaCodVer::vlVersao103)
        linha << CHV_NFE;
    linha << COD_ITEM << VL_AJ_ITEM;
}

// Serves E116, E250 and E316; MES_REF closes the line from version 103 on.
void ObrigacaoARecolher::Escrever(Linha& linha) const
{
    linha << COD_OR << VL_OR << DT_VCTO << COD_REC << NUM_PROC;
    // An unknown origin is left empty here, where the other registers write "9".
    if (IND_PROC == TVEVaOrigemProcesso::opNenhum)
        linha << "";
    else
        linha << IND_PROC;
    linha << PROC << TXT_COMPL;
    if (Versao(linha.geracao) >= TVEVaCodVer::vlVersao103)
        linha << MES_REF;
}

void TRegistroE310::Escrever(Linha& linha) const
{
    linha << IND_MOV_DIFAL << VL_SLD_CRED_ANT_DIF << VL_TOT_DEBITOS_DIFAL << VL_OUT_DEB_DIFAL;
    // The file's end date picks the layout: 31/12/2016 gives 13 values, 01/01/2017 gives 21.
    // VL_RECOL and VL_SLD_CRED_TRANSPORTAR are written only in the older one, which the separate
    // DIFAL and FCP totals replace.
    if (linha.geracao.DT_FIN < QDate(2017, 1, 1)) {
        linha << VL_TOT_DEB_FCP << VL_TOT_CREDITOS_DIFAL << VL_TOT_CRED_FCP << VL_OUT_CRED_DIFAL << VL_SLD_DEV_ANT_DIFAL
              << VL_DEDUCOES_DIFAL << VL_RECOL << VL_SLD_CRED_TRANSPORTAR << DEB_ESP_DIFAL;
        return;
    }
    linha << VL_TOT_CREDITOS_DIFAL << VL_OUT_CRED_DIFAL << VL_SLD_DEV_ANT_DIFAL << VL_DEDUCOES_DIFAL << VL_RECOL_DIFAL
          << VL_SLD_CRED_TRANSPORTAR_DIFAL << DEB_ESP_DIFAL;
    linha << VL_SLD_CRED_ANT_FCP << VL_TOT_DEB_FCP << VL_OUT_DEB_FCP << VL_TOT_CRED_FCP << VL_OUT_CRED_FCP
          << VL_SLD_DEV_ANT_FCP << VL_DEDUCOES_FCP << VL_RECOL_FCP << VL_SLD_CRED_TRANSPORTAR_FCP << DEB_ESP_FCP;
}

} // namespace velvora::sped::icms_ipi
