// Block A: the services sold through a DAV.
#include "fiscal/efd/contribuicoes/sped_pc.h"

namespace velvora::fiscal::contribuicoes {
namespace {

auto PorServicoETributos(const Item& item)
{
    return std::tie(item.produto->id, item.iss.aliquota, item.desconto, item.pis.aliquota, item.cofins.aliquota,
                    item.cfop, item.pis.cst, item.cofins.cst);
}

} // namespace

void TSPED_PC::DadosBlocoPC_A()
{
    // The same flag of the classification that keeps an order out of block C brings a service into this one.
    std::vector<const Documento*> servicos;
    for (const Documento& pedido : pedidos_) {
        if (pedido.davDeServico && pedido.ativoImobilizado)
            servicos.push_back(&pedido);
    }
    if (servicos.empty())
        return;

    efd_.Bloco_A.New<TRegistroA001>().IND_MOV = TVEVaIndMov::imComDados;
    efd_.Bloco_A.New<TRegistroA010>().CNPJ = cnpj_;
    escrituracao_.Percorre("Registros de Saidas", servicos, [this](const Documento* pedido) {
        if (pedido->Regular())
            NotaDeServico(*pedido);
    });
}

void TSPED_PC::NotaDeServico(const Documento& pedido)
{
    auto& nota = efd_.Bloco_A.New<TRegistroA100>();
    nota.IND_OPER = TVEVaIndOper::itoPrestado;
    nota.IND_EMIT = TVEVaIndEmit::iedfProprio;
    nota.COD_PART = CodigoDoParticipante(pedido);
    nota.NUM_DOC = QString::number(pedido.coo);
    nota.CHV_NFSE = pedido.chave;
    nota.DT_DOC = nota.DT_EXE_SERV = pedido.data;
    nota.VL_DOC = pedido.total;
    nota.IND_PGTO = TVEVaIndPgto::tpPrazo;
    nota.VL_DESC = pedido.desconto;
    nota.VL_BC_PIS = pedido.pis.base;
    nota.VL_BC_COFINS = pedido.cofins.base;
    nota.VL_ISS = pedido.iss.valor;

    // The note's contributions are those of its lines.
    nota.VL_PIS = nota.VL_COFINS = Currency();
    for (const Item& item : SomaPor(ItensDe(pedido), PorServicoETributos)) {
        auto& linha = nota.RegistroA170.New();
        linha.NUM_ITEM = nota.RegistroA170.Count();
        linha.COD_ITEM = cadastros_.DeclaraServico(item);
        linha.VL_ITEM = item.Liquido();
        linha.VL_DESC = item.desconto;
        const auto lanca = [&](Contribuicao contribuicao, auto& cst, auto& base, auto& aliquota, auto& valor) {
            const Tributo& tributo = Da(contribuicao, item);
            const auto [situacao, taxa] = Classifica(contribuicao, item, SemSituacao::ComCredito);
            DefineCodigo(cst, situacao);
            base = tributo.base;
            aliquota = taxa;
            valor = Debita(contribuicao, RegimeDe(contribuicao, tributo), situacao, taxa, item.Liquido(), base);
        };
        lanca(Contribuicao::Pis, linha.CST_PIS, linha.VL_BC_PIS, linha.ALIQ_PIS, linha.VL_PIS);
        lanca(Contribuicao::Cofins, linha.CST_COFINS, linha.VL_BC_COFINS, linha.ALIQ_COFINS, linha.VL_COFINS);
        nota.VL_PIS += linha.VL_PIS;
        nota.VL_COFINS += linha.VL_COFINS;
    }
}

} // namespace velvora::fiscal::contribuicoes
