/*
 * Checks the model and consumption class of a C500 bill, and writes the C800 coupon with its
 * amounts subject to its situation.
 */
#include "sped/icms_ipi/registros_c500.h"

#include "sped/validadores.h"

namespace velvora::sped::icms_ipi {

void TRegistroC500::Conferir(const Geracao& geracao)
{
    // The text is compared as set, before Escrever applies its width of 2, so a model given as "6"
    // is reported.
    geracao.Check(COD_MOD == "06" || COD_MOD == "28" || COD_MOD == "29",
                  "Registro C500 : O código do modelo \"%s\" não está na lista de valores válidos \"%s\" !",
                  {COD_MOD, "[06, 28, 29]"});
    // The valid classes depend on the model, hence both go in.
    geracao.Check(
        SPEDCodConsValido(COD_MOD, COD_CONS),
        "Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os valores válidos são \"%s\". Se o modelo for 29 (água canalizada), o valor deve constar da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !",
        {"[01, 02, 03, 04, 05, 06, 07, 08]"});
}

void TRegistroC800::Escrever(Linha& linha) const
{
    // Worked out once so that the nine amounts below follow the same rule. The number, date,
    // device and key are written without regard to it.
    const bool anulado = Anulado(COD_SIT);
    linha << Zeros(COD_MOD, 2) << COD_SIT << Zeros(NUM_CFE, 6) << DT_DOC;
    linha << Opcional(VL_CFE, anulado) << Opcional(VL_PIS, anulado) << Opcional(VL_COFINS, anulado);
    linha << CNPJ_CPF << Zeros(NR_SAT, 9) << CHV_CFE;
    linha << Opcional(VL_DESC, anulado) << Opcional(VL_MERC, anulado) << Opcional(VL_OUT_DA, anulado);
    linha << Opcional(VL_ICMS, anulado) << Opcional(VL_PIS_ST, anulado) << Opcional(VL_COFINS_ST, anulado);
}

} // namespace velvora::sped::icms_ipi
