/*
 * Writes the D100, D190 and D500 lines and rejects D600 under profile A. Each Escrever streams its
 * fields in layout order, so moving one shifts the columns after it. Amounts of D100 and D500 go
 * through Opcional with a flag derived from COD_SIT, so that annulled documents can be treated
 * apart.
 */
#include "sped/icms_ipi/bloco_d.h"

namespace velvora::sped::icms_ipi {

TBloco_D::TBloco_D(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroD001>}, "D990") {}

void TBloco_D::ConferirLista(const Lista& lista, const TipoDeRegistro& tipo, const Geracao& geracao) const
{
    // An empty D600 list is accepted under profile A; a single row is enough to throw, which
    // leaves the method at once instead of going through geracao.Check.
    if (lista.Count() > 0 && tipo.codigo == TRegistroD600::codigo && Perfil(geracao) == TVEVaIndPerfil::pfPerfilA)
        throw EVEVaSPEDFiscalException(
            "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
}

void TRegistroD100::Escrever(Linha& linha) const
{
    const bool anulado = Anulado(COD_SIT);
    // For this one status the key is written empty even when CHV_CTE is filled; other annulled
    // statuses keep it.
    const QString chave = COD_SIT == TVEVaCodSit::sdDoctoNumInutilizada ? QString() : CHV_CTE.Texto();

    linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << COD_SIT << SER << SUB << NUM_DOC << chave << DT_DOC
          << DT_A_P << TP_CT_e << CHV_CTE_REF;
    linha << Opcional(VL_DOC, anulado) << Opcional(VL_DESC, anulado);
    linha << CodigoDoFrete(IND_FRT, linha.geracao, QDate(2012, 7, 1));
    linha << Opcional(VL_SERV, anulado) << Opcional(VL_BC_ICMS, anulado) << Opcional(VL_ICMS, anulado)
          << Opcional(VL_NT, anulado) << COD_INF << COD_CTA;
}

void TRegistroD190::Escrever(Linha& linha) const
{
    // Works on a copy, since the method is const and CFOP must stay as entered. "5.353" is written
    // as "5353".
    QString cfop = CFOP;
    cfop.removeIf([](QChar caractere) { return QStringView(u" (),-./").contains(caractere); });
    linha << CST_ICMS << cfop << ALIQ_ICMS << VL_OPR << VL_BC_ICMS << VL_ICMS << VL_RED_BC << COD_OBS;
}

void TRegistroD500::Escrever(Linha& linha) const
{
    const bool anulado = Anulado(COD_SIT);
    linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << COD_SIT << SER << SUB << NUM_DOC << DT_DOC << DT_A_P;
    linha << Opcional(VL_DOC, anulado) << Opcional(VL_DESC, anulado) << Opcional(VL_SERV, anulado);
    linha << Opcional(VL_SERV_NT, anulado) << Opcional(VL_TERC, anulado) << Opcional(VL_DA, anulado);
    linha << Opcional(VL_BC_ICMS, anulado) << Opcional(VL_ICMS, anulado) << COD_INF;
    linha << Opcional(VL_PIS, anulado) << Opcional(VL_COFINS, anulado) << COD_CTA;
    // An empty value still takes the last column. A document that is not annulled writes
    // TP_ASSINANTE even when it is assNenhum.
    if (anulado && TP_ASSINANTE == TVEVaTpAssinante::assNenhum)
        linha << "";
    else
        linha << TP_ASSINANTE;
}

} // namespace velvora::sped::icms_ipi
