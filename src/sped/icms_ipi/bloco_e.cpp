#include "sped/icms_ipi/bloco_e.h"

namespace velvora::sped::icms_ipi {

namespace {

/// E113 and E240. Layout 004 dropped the note's key.
template <class T>
void EscreverDocumentoDoAjuste(Linha& linha, const T& documento)
{
    linha << documento.COD_PART << documento.COD_MOD << documento.SER << documento.SUB << documento.NUM_DOC
          << documento.DT_DOC;
    if (Versao(linha.geracao) < TVEVaCodVer::vlVersao103)
        linha << documento.CHV_NFE;
    linha << documento.COD_ITEM << documento.VL_AJ_ITEM;
}

/// E116 and E250. Layout 004 added the month of reference.
template <class T>
void EscreverObrigacao(Linha& linha, const T& obrigacao)
{
    linha << obrigacao.COD_OR << obrigacao.VL_OR << obrigacao.DT_VCTO << obrigacao.COD_REC << obrigacao.NUM_PROC
          << OrigemOuVazio(obrigacao.IND_PROC) << obrigacao.PROC << obrigacao.TXT_COMPL;
    if (Versao(linha.geracao) >= TVEVaCodVer::vlVersao103)
        linha << obrigacao.MES_REF;
}

} // namespace

TBloco_E::TBloco_E(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroE001>}, "E990") {}

bool TBloco_E::ListadoMesmoSemLinhas(Codigo codigo) const
{
    return codigo == TRegistroE100::codigo || codigo == TRegistroE110::codigo;
}

void TRegistroE113::Escrever(Linha& linha) const
{
    EscreverDocumentoDoAjuste(linha, *this);
}

void TRegistroE116::Escrever(Linha& linha) const
{
    EscreverObrigacao(linha, *this);
}

void TRegistroE240::Escrever(Linha& linha) const
{
    EscreverDocumentoDoAjuste(linha, *this);
}

void TRegistroE250::Escrever(Linha& linha) const
{
    EscreverObrigacao(linha, *this);
}

void TRegistroE310::Escrever(Linha& linha) const
{
    linha << IND_MOV_DIFAL << VL_SLD_CRED_ANT_DIF << VL_TOT_DEBITOS_DIFAL << VL_OUT_DEB_DIFAL;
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
