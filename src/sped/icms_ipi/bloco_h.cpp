/*
 * Writes the inventory and item lines of block H, each gaining a last column from a given date on.
 */
#include "sped/icms_ipi/bloco_h.h"

namespace velvora::sped::icms_ipi {

TBloco_H::TBloco_H(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroH001>}, "H990") {}

void TRegistroH005::Escrever(Linha& linha) const
{
    linha << DT_INV << VL_INV;
    // Both conditions must hold: an older layout omits the reason even when the period ends after
    // 01/07/2012.
    if (Versao(linha.geracao) >= TVEVaCodVer::vlVersao104 && linha.geracao.DT_FIN >= QDate(2012, 7, 1))
        linha << MOT_INV;
}

void TRegistroH010::Escrever(Linha& linha) const
{
    linha << COD_ITEM << UNID << Casas(QTD, 3) << Casas(VL_UNIT, 6) << VL_ITEM << IND_PROP << COD_PART << TXT_COMPL
          << COD_CTA;
    if (linha.geracao.DT_INI >= QDate(2015, 1, 1))
        linha << Valor(VL_ITEM_IR);
}

} // namespace velvora::sped::icms_ipi
