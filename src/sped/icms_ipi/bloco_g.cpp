/*
 * Limits block G to files starting in 2011 or later, writes its version-dependent lines and checks
 * that items are registered.
 */
#include "sped/icms_ipi/bloco_g.h"

namespace velvora::sped::icms_ipi {

TBloco_G::TBloco_G(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroG001>}, "G990") {}

bool TBloco_G::Incluido(const Geracao& geracao) const
{
    return geracao.DT_INI >= QDate(2011, 1, 1);
}

void TRegistroG110::Escrever(Linha& linha) const
{
    // The period comes from the file itself, as G110 has no dates of its own.
    linha << linha.geracao.DT_INI << linha.geracao.DT_FIN;
    // Before version 103 the opening balance stands between the mode and the closing balance;
    // afterwards it stands alone.
    if (Versao(linha.geracao) < TVEVaCodVer::vlVersao103)
        linha << MODO_CIAP << SALDO_IN_ICMS << SALDO_FN_ICMS;
    else
        linha << SALDO_IN_ICMS;
    linha << SOM_PARC << VL_TRIB_EXP << VL_TOTAL << Casas(IND_PER_SAI, 8) << ICMS_APROP << SOM_ICMS_OC;
}

void TRegistroG125::Escrever(Linha& linha) const
{
    linha << COD_IND_BEM << DT_MOV << TIPO_MOV << VL_IMOB_ICMS_OP << VL_IMOB_ICMS_ST << VL_IMOB_ICMS_FRT
          << VL_IMOB_ICMS_DIF << Zeros(NUM_PARC, 3) << VL_PARC_PASS;
    // From version 103 on this amount leaves G125, the same version from which G126, with its own
    // VL_PARC_APROP, is in force.
    if (Versao(linha.geracao) < TVEVaCodVer::vlVersao103)
        linha << VL_PARC_APROP;
}

void TRegistroG140::Conferir(const Geracao& geracao)
{
    geracao.Check(ItemCadastrado(geracao, COD_ITEM),
                  "(G-G140) ITENS: O código do item \"%s\" não existe no registro 0200!", {COD_ITEM});
}

} // namespace velvora::sped::icms_ipi
