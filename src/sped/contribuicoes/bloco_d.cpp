/*
 * Builds block D and forms the lines of D100, D200 and D500. Each line treats the situation of the
 * document in its own way: D100 and D200 blank the code under different conditions, while D500
 * translates it through a table of its own.
 */
#include "sped/contribuicoes/bloco_d.h"

namespace velvora::sped::contribuicoes {

namespace {

/// Transport documents have no code for a denied document or a voided number.
bool TemCodigo(TVEVaCodSit situacao)
{
    // Written as an exclusion, so a situation added to the enum would count as having a code until
    // it is listed here.
    return situacao != TVEVaCodSit::sdfDenegado && situacao != TVEVaCodSit::sdfInutilizado;
}

/// Communication documents code a voided number "08" and have no code for a denied document or the
/// special regime.
const char* SituacaoDaComunicacao(TVEVaCodSit situacao)
{
    using enum TVEVaCodSit;
    // The rows with an empty text keep the situation in the table while giving it no code.
    static constexpr Codificado<TVEVaCodSit> tabela[] = {
        {sdfRegular, "00"},         {sdfExtRegular, "01"},  {sdfCancelado, "02"},
        {sdfExtCancelado, "03"},    {sdfInutilizado, "08"}, {sdfComplementar, "06"},
        {sdfExtComplementar, "07"}, {sdfDenegado, ""},      {sdfEspecial, ""}};
    return CodigoDe(tabela, situacao);
}

} // namespace

TBloco_D::TBloco_D(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroD001>}, "D990") {}

void TRegistroD100::Escrever(Linha& linha) const
{
    // Governs the six amounts below: on such a document a zero is left blank, but an amount such
    // as 10.00 is still written. The freight code also depends on the generation in hand and on 1
    // July 2012.
    const bool anulado = Anulado(COD_SIT);
    linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << SoSe(TemCodigo(COD_SIT), COD_SIT) << SER << SUB << NUM_DOC
          << CHV_CTE << DT_DOC << DT_A_P << TP_CT_e << CHV_CTE_REF << Opcional(VL_DOC, anulado)
          << Opcional(VL_DESC, anulado) << CodigoDoFrete(IND_FRT, linha.geracao, QDate(2012, 7, 1))
          << Opcional(VL_SERV, anulado) << Opcional(VL_BC_ICMS, anulado) << Opcional(VL_ICMS, anulado)
          << Opcional(VL_NT, anulado) << COD_INF << COD_CTA;
}

void TRegistroD200::Escrever(Linha& linha) const
{
    // Numbers are padded on the left, so 125 becomes 000000125. Unlike D100, the amounts are
    // written whatever the situation.
    linha << COD_MOD << SoSe(!Anulado(COD_SIT), COD_SIT) << SER << SUB << Zeros(NUM_DOC_INI, 9) << Zeros(NUM_DOC_FIN, 9)
          << Zeros(CFOP, 4) << DT_REF << VL_DOC << VL_DESC;
}

void TRegistroD500::Escrever(Linha& linha) const
{
    linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << SituacaoDaComunicacao(COD_SIT) << SER << Zeros(SUB, 3)
          << Zeros(NUM_DOC, 9) << DT_DOC << DT_A_P << VL_DOC << VL_DESC << VL_SERV << VL_SERV_NT << VL_TERC << VL_DA
          << VL_BC_ICMS << VL_ICMS << COD_INF << VL_PIS << VL_COFINS;
}

} // namespace velvora::sped::contribuicoes
