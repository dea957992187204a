#include "sped/contribuicoes/registros_c300.h"

namespace velvora::sped::contribuicoes {

void ItemDeECF::EscreverContribuicao(Linha& linha, Numero base, Numero aliquota, Numero quantidade,
                                     Numero aliquotaPorUnidade, Numero valor) const
{
    if (!nulos) {
        linha << Casas(base, 2) << Casas(aliquota, 4) << Casas(quantidade, 3) << Casas(aliquotaPorUnidade, 4)
              << Casas(valor, 2);
        return;
    }

    // The handler alone decides what is empty, so an absent number is a zero like any other.
    for (Numero* numero : {&base, &aliquota, &quantidade, &aliquotaPorUnidade, &valor})
        numero->ausente = false;
    linha << Opcional(Casas(base, 2), nulos->VL_BC) << Opcional(Casas(aliquota, 4), nulos->ALIQ)
          << Opcional(Casas(quantidade, 3), nulos->QUANT_BC)
          << Opcional(Casas(aliquotaPorUnidade, 4), nulos->ALIQ_QUANT) << Opcional(Valor(valor), nulos->VL);
}

} // namespace velvora::sped::contribuicoes
