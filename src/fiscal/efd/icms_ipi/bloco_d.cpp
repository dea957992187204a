// Block D: the freight bills that the shop takes, each a D100 with its analytic line.
#include "fiscal/efd/icms_ipi/sped_efd.h"

namespace velvora::fiscal::icms_ipi {

/// A bill's ICMS is a credit in E110, as a goods note's is. Without bills the block has no data.
void TSPED_EFD::DadosBloco_D()
{
    if (transportes_.empty())
        return;
    auto& abertura = efd_.Bloco_D.New<TRegistroD001>();
    abertura.IND_MOV = TVEVaIndMov::imComDados;
    for (const Documento& compra : transportes_) {
        const Transporte& transporte = *compra.transporte;
        auto& bilhete = abertura.RegistroD100.New();
        bilhete.IND_OPER = TVEVaIndOper::tpEntradaAquisicao;
        bilhete.IND_EMIT = TVEVaIndEmit::edTerceiros;
        bilhete.COD_PART = CodigoDoParticipante(compra);
        bilhete.COD_SIT = TVEVaCodSit::sdRegular;
        PreencheConhecimento(bilhete, compra);

        ConfereCfop(transporte.cfop, DoDocumento(compra));
        auto& linha = bilhete.RegistroD190.New();
        linha.CST_ICMS = transporte.cst;
        linha.CFOP = transporte.cfop;
        linha.ALIQ_ICMS = transporte.aliquota;
        linha.VL_OPR = transporte.valor;
        linha.VL_BC_ICMS = transporte.base;
        linha.VL_ICMS = transporte.icms;
        linha.VL_RED_BC = transporte.reducao;
        Apura(transporte.icms, false);
    }
}

} // namespace velvora::fiscal::icms_ipi
