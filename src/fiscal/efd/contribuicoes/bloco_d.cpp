// Block D: the freight bills that the shop took for its purchases, with the credit that they give.
#include "fiscal/efd/contribuicoes/sped_pc.h"

namespace velvora::fiscal::contribuicoes {

void TSPED_PC::DadosBlocoPC_D()
{
    if (!Detalhada())
        return;
    // The bills are gathered before a register is opened, so that a period without them leaves the
    // block without D001 and D010. The pointers refer to elements of `compras_`, which is constant
    // for the life of the object.
    std::vector<const Documento*> conhecimentos;
    for (const Documento& compra : compras_) {
        if (escrituracao_.TransporteEscriturado(compra))
            conhecimentos.push_back(&compra);
    }
    if (conhecimentos.empty())
        return;
    efd_.Bloco_D.New<TRegistroD001>().IND_MOV = TVEVaIndMov::imComDados;
    efd_.Bloco_D.New<TRegistroD010>().CNPJ = cnpj_;
    escrituracao_.Percorre("Conhecimentos de transporte", conhecimentos,
                           [this](const Documento* conhecimento) { Frete(*conhecimento); });
}

/// The bill's whole value is the freight of goods bought, which gives the non-cumulative regime a credit at its basic
/// rates (situation 50); the cumulative regime takes none (70).
void TSPED_PC::Frete(const Documento& conhecimento)
{
    // The document must carry its transport data, as it is dereferenced without a test; the
    // selection in DadosBlocoPC_D comes first.
    const Transporte& transporte = *conhecimento.transporte;
    auto& bilhete = efd_.Bloco_D.New<TRegistroD100>();
    bilhete.IND_OPER = "0";
    bilhete.IND_EMIT = TVEVaIndEmit::iedfTerceiro;
    bilhete.COD_PART = CodigoDoParticipante(conhecimento);
    bilhete.COD_SIT = TVEVaCodSit::sdfRegular;
    PreencheConhecimento(bilhete, conhecimento);
    bilhete.COD_CTA = conhecimento.planoDeContas.Text();

    // Incidence in both regimes counts as giving the credit too; just the exclusively cumulative
    // one does not.
    const bool comCredito = incidencia_ != TVEVaCodIncTrib::codEscrOpIncCumulativo;
    const QString situacao = comCredito ? "50" : "70";
    // D101 and D105 name their contribution's fields differently, so the caller passes those by
    // reference, and the fields with common names are reached through `linha`.
    const auto preenche = [&](Contribuicao contribuicao, auto& linha, auto& cst, Currency& base, Currency& aliquota,
                              Currency& valor) {
        linha.IND_NAT_FRT = comCredito ? TVEVaNaturezaFrtContratado::nfcCompraGeraCred
                                       : TVEVaNaturezaFrtContratado::nfcCompraNaoGeraCred;
        linha.VL_ITEM = transporte.valor;
        DefineCodigo(cst, situacao);
        linha.NAT_BC_CRED = NaturezaDoCredito(transporte.cfop);
        // The rate is asked for under situation "01", though the line is booked as 50, because
        // that is the situation for which AliquotaNoRegime answers the regime's basic rate.
        aliquota = comCredito ? AliquotaNoRegime(contribuicao, "01", Currency(), Regime::NaoCumulativo) : Currency();
        base = comCredito ? transporte.valor : Currency();
        // A bill without credit is recorded as well: one of 200.00 under the cumulative regime
        // goes in with situation 70, VL_ITEM 200.00, and base and rate zero.
        valor = Credita(contribuicao, situacao, transporte.cfop, aliquota, base);
        linha.COD_CTA = bilhete.COD_CTA;
    };
    auto& pis = bilhete.RegistroD101.New();
    preenche(Contribuicao::Pis, pis, pis.CST_PIS, pis.VL_BC_PIS, pis.ALIQ_PIS, pis.VL_PIS);
    auto& cofins = bilhete.RegistroD105.New();
    preenche(Contribuicao::Cofins, cofins, cofins.CST_COFINS, cofins.VL_BC_COFINS, cofins.ALIQ_COFINS,
             cofins.VL_COFINS);
}

} // namespace velvora::fiscal::contribuicoes
