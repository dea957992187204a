// Block D: the transport bills that the shop took for its purchases' freight, with the credit that they give.
#include "fiscal/efd/contribuicoes/sped_pc.h"

namespace velvora::fiscal::contribuicoes {

bool TSPED_PC::DeTransporte(const Documento& documento)
{
    return documento.Entrada() && (documento.ModeloDaChave() == u"57" || documento.modelo == u"57");
}

void TSPED_PC::DadosBlocoPC_D()
{
    if (!Detalhada() || !escrituracao_.opcoes.notasDeEntrada)
        return;
    std::vector<const Documento*> conhecimentos;
    for (const Documento& compra : compras_) {
        if (DeTransporte(compra) && escrituracao_.NotaEscriturada(compra))
            conhecimentos.push_back(&compra);
    }
    if (conhecimentos.empty())
        return;
    efd_.Bloco_D.New<TRegistroD001>().IND_MOV = TVEVaIndMov::imComDados;
    efd_.Bloco_D.New<TRegistroD010>().CNPJ = cnpj_;
    escrituracao_.Percorre("Conhecimentos de transporte", conhecimentos,
                           [this](const Documento* conhecimento) { Frete(*conhecimento); });
}

void TSPED_PC::Frete(const Documento& conhecimento)
{
    auto& bill = efd_.Bloco_D.New<TRegistroD100>();
    bill.IND_OPER = "0";
    bill.IND_EMIT = TVEVaIndEmit::iedfTerceiro;
    bill.COD_PART = CodigoDoParticipante(conhecimento);
    bill.COD_MOD = "57";
    bill.COD_SIT = TVEVaCodSit::sdfRegular;
    bill.SER = conhecimento.SerieDaChave();
    bill.NUM_DOC = NumeroDaNota(conhecimento);
    bill.CHV_CTE = conhecimento.chave;
    bill.DT_DOC = conhecimento.emissao.isValid() ? conhecimento.emissao : conhecimento.data;
    bill.DT_A_P = conhecimento.data;
    bill.TP_CT_e = "0";
    const Item totais = TotaisDe(conhecimento);
    bill.VL_DOC = bill.VL_SERV = totais.Operacao(true);
    bill.VL_DESC = totais.Desconto();
    bill.IND_FRT = TVEVaIndFrt::tfPorContaDestinatario;
    bill.VL_BC_ICMS = totais.icms.base;
    bill.VL_ICMS = totais.icms.valor;
    bill.VL_NT = bill.VL_SERV - bill.VL_BC_ICMS;
    bill.COD_CTA = conhecimento.planoDeContas.Text();

    // The freight of goods bought gives the non-cumulative regime a credit at its basic rate, unless the bill's lines
    // keep a situation and rate of their own.
    const bool comCredito = incidencia_ != TVEVaCodIncTrib::codEscrOpIncCumulativo;
    const auto credito = [&](Contribuicao contribuicao, const Item& item) {
        const Tributo& tributo = Da(contribuicao, item);
        if (!comCredito)
            return std::pair<QString, Currency>{"70", Currency()};
        if (tributo.cst.trimmed().isEmpty())
            return std::pair<QString, Currency>{
                "50", AliquotaNoRegime(contribuicao, "01", Currency(), Regime::NaoCumulativo)};
        return Classifica(contribuicao, item, SemSituacao::ComCredito);
    };
    const auto natureza =
        comCredito ? TVEVaNaturezaFrtContratado::nfcCompraGeraCred : TVEVaNaturezaFrtContratado::nfcCompraNaoGeraCred;
    for (const Item* item : ItensDe(conhecimento)) {
        // What the bill charges for this line, with its share of the bill's whole amounts.
        const Currency valor = item->Operacao(true);
        const auto preenche = [&](Contribuicao contribuicao, auto& linha, auto& cst, Currency& base, Currency& aliquota,
                                  Currency& contribuicaoDaLinha) {
            const auto [situacao, taxa] = credito(contribuicao, *item);
            linha.IND_NAT_FRT = natureza;
            linha.VL_ITEM = valor;
            DefineCodigo(cst, situacao);
            linha.NAT_BC_CRED = NaturezaDoCredito(item->cfop);
            const Currency daLinha = Da(contribuicao, *item).base;
            base = taxa > 0 ? (daLinha > 0 ? daLinha : valor) : Currency();
            aliquota = taxa;
            contribuicaoDaLinha = Credita(contribuicao, situacao, item->cfop, taxa, base);
            linha.COD_CTA = bill.COD_CTA;
        };
        auto& pis = bill.RegistroD101.New();
        preenche(Contribuicao::Pis, pis, pis.CST_PIS, pis.VL_BC_PIS, pis.ALIQ_PIS, pis.VL_PIS);
        auto& cofins = bill.RegistroD105.New();
        preenche(Contribuicao::Cofins, cofins, cofins.CST_COFINS, cofins.VL_BC_COFINS, cofins.ALIQ_COFINS,
                 cofins.VL_COFINS);
    }
}

} // namespace velvora::fiscal::contribuicoes
