#include "sped/contribuicoes/bloco_a.h"

namespace velvora::sped::contribuicoes {

TBloco_A::TBloco_A(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroA001>}, "A990", Escrita::EmPassadas) {}

void TRegistroA100::Escrever(Linha& linha) const
{
    // A service document is either regular or cancelled; a cancelled one keeps only the amounts that are not zero.
    const bool cancelado = COD_SIT == TVEVaCodSit::sdfCancelado;
    linha << IND_OPER << IND_EMIT << COD_PART << SoSe(cancelado || COD_SIT == TVEVaCodSit::sdfRegular, COD_SIT) << SER
          << SUB << NUM_DOC << SoSe(!cancelado, CHV_NFSE) << SoSe(!cancelado, DT_DOC) << SoSe(!cancelado, DT_EXE_SERV)
          << Opcional(VL_DOC, cancelado) << SoSe(!cancelado, IND_PGTO);
    for (const Currency valor :
         {VL_DESC, VL_BC_PIS, VL_PIS, VL_BC_COFINS, VL_COFINS, VL_PIS_RET, VL_COFINS_RET, VL_ISS})
        linha << Opcional(valor, cancelado);
}

} // namespace velvora::sped::contribuicoes
