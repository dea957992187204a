// Block C's consolidation by product: of sales (C180), of purchases (C190) and of coupons (C490).
#include "fiscal/efd/contribuicoes/sped_pc.h"

namespace velvora::fiscal::contribuicoes {
namespace {

/// A register's fields for one of the two contributions, under one set of names.
auto CamposDe(auto& linha) requires requires
{
    linha.CST_PIS;
}
{
    return std::tie(linha.CST_PIS, linha.VL_BC_PIS, linha.ALIQ_PIS, linha.QUANT_BC_PIS, linha.ALIQ_PIS_QUANT,
                    linha.VL_PIS);
}

auto CamposDe(auto& linha) requires requires
{
    linha.CST_COFINS;
}
{
    return std::tie(linha.CST_COFINS, linha.VL_BC_COFINS, linha.ALIQ_COFINS, linha.QUANT_BC_COFINS,
                    linha.ALIQ_COFINS_QUANT, linha.VL_COFINS);
}

/// Adds to `lista` one line for each situation, CFOP and rate of one contribution. `completa` fills what is
/// particular to the register.
void Detalha(auto& lista, const Itens& itens, Tributo Item::*contribuicao, SemSituacao padrao, const auto& completa)
{
    const auto porSituacaoCfopEAliquota = [&](const Item& item) {
        return std::tie((item.*contribuicao).cst, item.cfop, (item.*contribuicao).aliquota);
    };
    for (const Item& soma : SomaPor(itens, porSituacaoCfopEAliquota)) {
        const Tributo& tributo = soma.*contribuicao;
        auto& linha = lista.New();
        auto [situacao, base, aliquota, quantidade, aliquotaPorUnidade, valor] = CamposDe(linha);
        DefineSituacao(situacao, tributo.cst, padrao);
        base = linha.VL_ITEM = soma.Liquido();
        aliquota = tributo.aliquota.ToDouble();
        quantidade = aliquotaPorUnidade = 0.0;
        valor = tributo.valor;
        completa(linha, soma);
    }
}

void PreencheProduto(auto& registro, const QString& codigo, const Itens& itens)
{
    registro.COD_MOD = "55";
    registro.COD_ITEM = codigo;
    registro.COD_NCM = itens.front()->produto->ncm;
    for (const Item* item : itens)
        registro.VL_TOT_ITEM += item->Liquido();
}

QString CnpjDoFornecedor(const Item& item)
{
    return SomenteNumeros(item.documento->participante.cnpjCpf);
}

} // namespace

void TSPED_PC::ConsolidaSaidas()
{
    const auto completa = [](auto& linha, const Item& soma) {
        linha.CFOP = soma.cfop;
        linha.VL_DESC = soma.desconto;
    };
    const auto produtos = Agrupa(ItensDe(pedidos_, &Documento::NotaDeMercadoria), PorProduto);
    escrituracao_.Percorre("Consolidação de saídas", produtos, [&](const Itens& itens) {
        auto& produto = efd_.Bloco_C.New<TRegistroC180>();
        PreencheProduto(produto, cadastros_.DeclaraItemSemBarras(*itens.front()), itens);
        produto.DT_DOC_INI = periodo_.inicio;
        produto.DT_DOC_FIN = periodo_.fim;
        Detalha(produto.RegistroC181, itens, &Item::pis, SemSituacao::ComCredito, completa);
        Detalha(produto.RegistroC185, itens, &Item::cofins, SemSituacao::ComCredito, completa);
    });
}

void TSPED_PC::ConsolidaEntradas()
{
    const auto completa = [](auto& linha, const Item& soma) {
        linha.CNPJ_CPF_PART = CnpjDoFornecedor(soma);
        linha.CFOP = soma.cfop.toInt();
        linha.VL_DESC = soma.desconto;
    };
    const auto produtos = Agrupa(ItensDe(compras_, &Documento::NotaDeMercadoria), PorProduto);
    escrituracao_.Percorre("Consolidação de entradas", produtos, [&](const Itens& itens) {
        auto& produto = efd_.Bloco_C.New<TRegistroC190>();
        PreencheProduto(produto, cadastros_.DeclaraItem(*itens.front()), itens);
        produto.DT_REF_INI = periodo_.inicio;
        produto.DT_REF_FIN = periodo_.fim;
        for (const Itens& doFornecedor : Agrupa(itens, CnpjDoFornecedor)) {
            Detalha(produto.RegistroC191, doFornecedor, &Item::pis, SemSituacao::ComCredito, completa);
            Detalha(produto.RegistroC195, doFornecedor, &Item::cofins, SemSituacao::ComCredito, completa);
        }
    });
}

void TSPED_PC::ConsolidaCupons()
{
    if (std::ranges::none_of(pedidos_, &Documento::Cupom))
        return;
    auto& cupons = efd_.Bloco_C.New<TRegistroC490>();
    cupons.DT_DOC_INI = periodo_.inicio;
    cupons.DT_DOC_FIN = periodo_.fim;
    cupons.COD_MOD = "2D";

    const auto completa = [this](auto& linha, const Item& soma) {
        linha.COD_ITEM = cadastros_.DeclaraItemSemBarras(soma);
        linha.CFOP = soma.cfop.toInt();
    };
    const Itens vendidos =
        ItensDe(pedidos_, [](const Documento& pedido) { return pedido.Cupom() && pedido.mercadoria; });
    for (const Itens& itens : Agrupa(vendidos, PorProduto)) {
        Detalha(cupons.RegistroC491, itens, &Item::pis, SemSituacao::OutrasOperacoes, completa);
        Detalha(cupons.RegistroC495, itens, &Item::cofins, SemSituacao::ComCredito, completa);
    }
}

} // namespace velvora::fiscal::contribuicoes
