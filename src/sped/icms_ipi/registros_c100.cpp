/*
 * Checks and writes the C100 registers whose content depends on the document's situation, the date
 * or the layout version. Conferir reports through the Geracao and changes no field; Escrever sends
 * the fields to the Linha in file order. A field that does not apply is mostly still sent, as an
 * empty value, so that those after it keep their place.
 */
#include "sped/icms_ipi/registros_c100.h"

#include "base/datas.h"
#include "base/texto.h"
#include "sped/validadores.h"

#include <algorithm>

namespace velvora::sped::icms_ipi {

namespace {

/// In July 2012 the code 2, "others", took the place of 9, "no payment".
const char* CodigoDoPagamento(TVEVaIndPgto pagamento, const Geracao& geracao)
{
    // No default label, so a compiler can warn when a new payment value is not handled.
    switch (pagamento) {
    case TVEVaIndPgto::tpVista: return "0";
    case TVEVaIndPgto::tpPrazo: return "1";
    case TVEVaIndPgto::tpOutros:
    // DT_INI decides, not the note's date: 30 June 2012 gives "9", 1 July gives "2".
    case TVEVaIndPgto::tpSemPagamento: return geracao.DT_INI < QDate(2012, 7, 1) ? "9" : "2";
    case TVEVaIndPgto::tpNenhum: break;
    }
    return "";
}

} // namespace

void TRegistroC100::Conferir(const Geracao& geracao)
{
    // The message is made only for a note that lacks its key.
    if (COD_MOD != u"55" || COD_SIT == TVEVaCodSit::sdDoctoNumInutilizada ||
        std::ranges::any_of(CHV_NFE.Texto(), [](QChar c) { return c.unicode() > ' '; }))
        return;
    // The false condition makes this an unconditional report; the test was the early return above.
    // A key made only of spaces counts as lacking.
    geracao.Check(false,
                  "(C-C100) Nota: %s\r\n"
                  "         Série: %s\r\n"
                  "         Emitida no dia: %s\r\n"
                  "         Modelo: %s\r\n"
                  "         ChaveNF: %s\r\n",
                  {NUM_DOC, SER, FormatarData(DT_DOC), COD_MOD, CHV_NFE});
}

void TRegistroC100::Escrever(Linha& linha) const
{
    const bool anulado = Anulado(COD_SIT);
    // Model 65 gets the flag for ST and IPI even when the note is valid; its other amounts follow
    // anulado alone.
    const bool semStNemIpi = anulado || COD_MOD == u"65";
    // The stored fields stay as they are; the replacement values exist only for this line.
    const auto pagamento = anulado ? TVEVaIndPgto::tpNenhum : IND_PGTO;
    const auto frete = anulado ? TVEVaIndFrt::tfNenhum : IND_FRT;

    linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << COD_SIT << SER << NUM_DOC << CHV_NFE;
    // A null date holds the place of each date of an annulled document.
    linha << (anulado ? QDate() : DT_DOC) << (anulado ? QDate() : DT_E_S);
    linha << Opcional(VL_DOC, anulado) << CodigoDoPagamento(pagamento, linha.geracao);
    linha << Opcional(VL_DESC, anulado) << Opcional(VL_ABAT_NT, anulado) << Opcional(VL_MERC, anulado);
    linha << CodigoDoFrete(frete, linha.geracao, QDate(2012, 1, 1));
    linha << Opcional(VL_FRT, anulado) << Opcional(VL_SEG, anulado) << Opcional(VL_OUT_DA, anulado);
    linha << Opcional(VL_BC_ICMS, anulado) << Opcional(VL_ICMS, anulado);
    linha << Opcional(VL_BC_ICMS_ST, semStNemIpi) << Opcional(VL_ICMS_ST, semStNemIpi) << Opcional(VL_IPI, semStNemIpi);
    // These four don't receive the anulado flag.
    linha << Opcional(VL_PIS) << Opcional(VL_COFINS) << Opcional(VL_PIS_ST) << Opcional(VL_COFINS_ST);
}

void TRegistroC105::Conferir(const Geracao& geracao)
{
    geracao.Check(SPEDCampoUFValido(UF), "(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!", {UF});
}

void TRegistroC113::Escrever(Linha& linha) const
{
    linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << SER << SUB << NUM_DOC << DT_DOC;
    // Scoped enumerators compare in declaration order. Below vlVersao110 the line ends at DT_DOC,
    // without even an empty field for the key.
    if (Versao(linha.geracao) >= TVEVaCodVer::vlVersao110)
        linha << CHV_DOCe;
}

void TRegistroC170::Escrever(Linha& linha) const
{
    static const QDate aliquotasComQuatroCasas(2012, 1, 1);
    // A rate of 1.65 gets two decimals when DT_INI is in 2011 and four from 1 January 2012. Only
    // the PIS and COFINS percentages use this mask.
    const Mascara percentual = linha.geracao.DT_INI < aliquotasComQuatroCasas ? Mascara(u"#0.00") : Mascara(u"#0.0000");

    linha << NUM_ITEM << COD_ITEM << DESCR_COMPL << ComMascara(QTD, u"#0.00000") << UNID << VL_ITEM << VL_DESC
          << IND_MOV;
    linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << COD_NAT << VL_BC_ICMS << ALIQ_ICMS << VL_ICMS << VL_BC_ICMS_ST
          << ALIQ_ST << VL_ICMS_ST;
    linha << IND_APUR << Opcional(Zeros(CST_IPI, 2)) << COD_ENQ << VL_BC_IPI << ALIQ_IPI << VL_IPI;
    // PIS and COFINS have the same six fields in the same order; a change to one group usually
    // belongs in the other.
    linha << Opcional(Zeros(CST_PIS, 2)) << Opcional(VL_BC_PIS) << Opcional(ComMascara(ALIQ_PIS_PERC, percentual))
          << Opcional(ComMascara(QUANT_BC_PIS, u"#0.000")) << Opcional(ComMascara(ALIQ_PIS_R, u"#0.0000"))
          << Opcional(VL_PIS);
    linha << Opcional(Zeros(CST_COFINS, 2)) << Opcional(VL_BC_COFINS)
          << Opcional(ComMascara(ALIQ_COFINS_PERC, percentual)) << Opcional(ComMascara(QUANT_BC_COFINS, u"#0.000"))
          << Opcional(ComMascara(ALIQ_COFINS_R, u"#0.0000")) << Opcional(VL_COFINS);
    linha << COD_CTA;
}

} // namespace velvora::sped::icms_ipi
