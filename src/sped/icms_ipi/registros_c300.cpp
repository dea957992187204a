/*
 * Writes the C405 and C460 lines, whose COO width depends on when the period starts, and checks
 * that the item of a C425 is registered.
 */
#include "sped/icms_ipi/registros_c300.h"

namespace velvora::sped::icms_ipi {

namespace {

int DigitosDoCoo(const Geracao& geracao)
{
    // The period's start decides, not the document's date: 30 September 2013 gives 6, 1 October
    // 2013 gives 9.
    return geracao.DT_INI >= QDate(2013, 10, 1) ? 9 : 6;
}

} // namespace

void TRegistroC405::Escrever(Linha& linha) const
{
    linha << DT_DOC << Zeros(CRO, 3) << Zeros(CRZ, 6) << Zeros(NUM_COO_FIN, DigitosDoCoo(linha.geracao)) << GT_FIN
          << VL_BRT;
}

void TRegistroC425::Conferir(const Geracao& geracao)
{
    geracao.Check(ItemCadastrado(geracao, COD_ITEM),
                  "(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!", {COD_ITEM});
}

void TRegistroC460::Escrever(Linha& linha) const
{
    linha << COD_MOD << COD_SIT << Zeros(NUM_DOC, DigitosDoCoo(linha.geracao)) << DT_DOC << Opcional(VL_DOC)
          << Opcional(VL_PIS) << Opcional(VL_COFINS) << CPF_CNPJ << NOM_ADQ;
}

} // namespace velvora::sped::icms_ipi
