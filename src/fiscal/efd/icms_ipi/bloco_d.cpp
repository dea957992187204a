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
        bilhete.COD_MOD = compra.Modelo();
        bilhete.COD_SIT = TVEVaCodSit::sdRegular;
        bilhete.SER = compra.SerieDaChave();
        bilhete.NUM_DOC = NumeroDaNota(compra);
        bilhete.CHV_CTE = compra.chave;
        bilhete.DT_DOC = compra.emissao.isValid() ? compra.emissao : compra.data;
        bilhete.DT_A_P = compra.data;
        bilhete.TP_CT_e = compra.chave.isEmpty() ? QString() : QStringLiteral("0");
        bilhete.IND_FRT = IndicadorDeFrete(compra.modalidadeDoFrete.value_or(ModalidadeDoFrete::DoDestinatario));
        bilhete.VL_DOC = bilhete.VL_SERV = transporte.valor;
        bilhete.VL_BC_ICMS = transporte.base;
        bilhete.VL_ICMS = transporte.icms;
        bilhete.VL_NT = transporte.icms == 0 ? transporte.valor : Currency();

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
