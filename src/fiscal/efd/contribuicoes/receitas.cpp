// Blocks F and 1, which the two consolidated criteria fill: the period's revenue, and the documents behind it.
#include "fiscal/efd/contribuicoes/sped_pc.h"

namespace velvora::fiscal::contribuicoes {
namespace {

auto PorTributosEConta(const Item& item)
{
    return std::tuple(item.pis.cst, item.pis.aliquota, item.cofins.cst, item.cofins.aliquota, item.cfop,
                      item.documento->planoDeContas.Int());
}

auto PorClienteProdutoENota(const Item& item)
{
    const Documento& nota = *item.documento;
    return std::tuple(nota.participante.cnpjCpf, item.produto->id, item.pis.cst, item.cofins.cst,
                      nota.planoDeContas.Int(), nota.numero.Text());
}

void PreencheReceita(ReceitaPorValor& receita, const Item& soma)
{
    receita.VL_DESC_PIS = receita.VL_DESC_COFINS = soma.desconto;
    DefineSituacao(receita.CST_PIS, soma.pis.cst);
    receita.VL_BC_PIS = soma.pis.base;
    receita.ALIQ_PIS = soma.pis.aliquota;
    receita.VL_PIS = soma.pis.valor;
    DefineSituacao(receita.CST_COFINS, soma.cofins.cst);
    receita.VL_BC_COFINS = soma.cofins.base;
    receita.ALIQ_COFINS = soma.cofins.aliquota;
    receita.VL_COFINS = soma.cofins.valor;
    receita.CFOP = soma.cfop.toInt();
    receita.COD_CTA = soma.documento->planoDeContas.Text();
}

} // namespace

void TSPED_PC::DadosBlocoPC_F()
{
    if (Detalhada())
        return;
    efd_.Bloco_F.New<TRegistroF001>().IND_MOV = TVEVaIndMov::imComDados;
    auto& estabelecimento = efd_.Bloco_F.New<TRegistroF010>();
    estabelecimento.CNPJ = cnpj_;

    const bool regimeDeCaixa = criterio_ == TVEVaIndRegCum::codRegimeCaixa;
    for (const Item& soma : SomaPor(ItensDe(pedidos_, &Documento::NotaDeMercadoria), PorTributosEConta)) {
        if (regimeDeCaixa) {
            auto& receita = estabelecimento.RegistroF500.New();
            receita.VL_REC_CAIXA = soma.total;
            PreencheReceita(receita, soma);
        } else {
            auto& receita = estabelecimento.RegistroF550.New();
            receita.VL_REC_COMP = soma.total;
            PreencheReceita(receita, soma);
        }
    }
    if (regimeDeCaixa)
        ComposicaoDaReceita();
}

void TSPED_PC::ComposicaoDaReceita()
{
    const Itens vendidos =
        ItensDe(pedidos_, [](const Documento& pedido) { return pedido.NotaDeMercadoria() && pedido.total > 0; });
    for (const Item& soma : SomaPor(vendidos, PorClienteProdutoENota)) {
        auto& linha = efd_.Bloco_F.New<TRegistroF525>();
        linha.VL_REC = linha.VL_REC_DET = soma.total;
        linha.IND_REC = TVEVaInd_Rec::crItemVendido;
        linha.CNPJ_CPF = SomenteNumeros(soma.documento->participante.cnpjCpf);
        linha.NUM_DOC = soma.documento->numero.Text();
        linha.COD_ITEM = cadastros_.DeclaraItemSemBarras(soma);
        DefineSituacao(linha.CST_PIS, soma.pis.cst);
        DefineSituacao(linha.CST_COFINS, soma.cofins.cst);
    }
}

/// Register 1900 covers every establishment of the database, not only that of the file.
void TSPED_PC::DadosBlocoPC_1()
{
    if (Detalhada())
        return;
    efd_.Bloco_1.New<TRegistro1001>().IND_MOV = TVEVaIndMov::imComDados;

    const QString grupo = "e.cnpj_cpf, p.status_nfe, i.cst_pis, i.cst_cofins, i.cfop";
    const Query grupos = escrituracao_.db.Select(
        "select " + grupo +
            ", sum(i.valor_total) as total, count(distinct p.id) as documentos from pedido p "
            "join pedido_itens i on i.idpedido = p.id + 0 join empresa e on e.id = p.idempresa "
            "join classificacao x on x.id = p.id_classificacao where p.cancelado = 'N' and p.numero_doc is not null "
            "and x.apropriar_icms_ap = 'N' and p.valor_total > 0 and i.cancelado is distinct from 'S' and " +
            NoPeriodo("p.data_entrega") + " group by " + grupo,
        ParametrosDe(periodo_));
    for (const Row& linha : grupos) {
        auto& registro = efd_.Bloco_1.New<TRegistro1900>();
        registro.CNPJ = SomenteNumeros(linha["CNPJ_CPF"].Text());
        registro.COD_MOD = linha["STATUS_NFE"].IsBlank() ? "01" : "55";
        registro.COD_SIT = TVEVaCodSitF::csffRegular;
        registro.VL_TOT_REC = linha["TOTAL"].Money();
        registro.QUANT_DOC = linha["DOCUMENTOS"].Int();
        DefineSituacao(registro.CST_PIS, linha["CST_PIS"].Text().trimmed());
        DefineSituacao(registro.CST_COFINS, linha["CST_COFINS"].Text().trimmed());
        registro.CFOP = SomenteNumeros(linha["CFOP"].Text()).toInt();
    }
}

} // namespace velvora::fiscal::contribuicoes
