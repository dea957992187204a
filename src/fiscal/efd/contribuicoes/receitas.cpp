// Blocks F and 1, which the two consolidated criteria fill: the period's revenue, and the documents behind it.
#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/documentos/autorizacao.h"

namespace velvora::fiscal::contribuicoes {
namespace {

// The registers F500 and F550 state situations, rates, CFOP and account, so these form the key; a
// sum across two accounts could not fill COD_CTA. Two items alike in all of them, of 30.00 and
// 20.00, give one register of 50.00.
auto PorTributosEConta(const Item& item)
{
    return std::tuple(item.pis.cst, item.pis.aliquota, item.cofins.cst, item.cofins.aliquota, item.cfop,
                      item.documento->planoDeContas.Int());
}

// A finer key than the one above, since F525 names the customer, the item and the note. The same
// product on two lines of one note is joined if its situations agree.
auto PorClienteProdutoENota(const Item& item)
{
    const Documento& nota = *item.documento;
    return std::tuple(nota.participante.cnpjCpf, item.produto->id, item.pis.cst, item.cofins.cst,
                      nota.planoDeContas.Int(), nota.numero.Text());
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
    // The revenue of the notes that the file books, the sales' and the service orders'.
    Itens receitas = ItensDe(pedidos_, [this](const Documento& pedido) { return Escriturada(pedido); });
    // The orders' notes are kept apart from the sales, so their items are added by hand and then
    // grouped together with the goods.
    for (const Item* servico : ItensDe(notasDasOrdens_))
        receitas.push_back(servico);
    for (const Item& soma : SomaPor(receitas, PorTributosEConta)) {
        // The two registers differ in the field that takes the revenue; the rest is common to both
        // and is filled through ReceitaPorValor.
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

/// These registers are those of the cumulative regime, whose rates they take.
void TSPED_PC::PreencheReceita(ReceitaPorValor& receita, const Item& soma)
{
    receita.VL_DESC_PIS = receita.VL_DESC_COFINS = soma.desconto;
    // Fills one contribution's fields and records the line for block M, so PreencheReceita must
    // run once for each register.
    const auto lanca = [&](Contribuicao contribuicao, auto& cst, Currency& base, Currency& aliquota, Currency& valor) {
        const Tributo& tributo = Da(contribuicao, soma);
        // A sum without a stored situation is booked as 50, the number behind
        // SemSituacao::ComCredito.
        const QString situacao = CodigoDaSituacao(tributo.cst, SemSituacao::ComCredito);
        DefineCodigo(cst, situacao);
        base = tributo.base;
        aliquota = AliquotaNoRegime(contribuicao, situacao, tributo.aliquota, Regime::Cumulativo);
        // The regime is fixed instead of being derived from the rate. That agrees with the file's
        // incidence because ConfereCriterio has already refused these criteria under the other
        // regimes.
        valor = Debita(contribuicao, Regime::Cumulativo, situacao, aliquota, soma.total, base);
    };
    lanca(Contribuicao::Pis, receita.CST_PIS, receita.VL_BC_PIS, receita.ALIQ_PIS, receita.VL_PIS);
    lanca(Contribuicao::Cofins, receita.CST_COFINS, receita.VL_BC_COFINS, receita.ALIQ_COFINS, receita.VL_COFINS);
    receita.CFOP = soma.cfop.toInt();
    receita.COD_CTA = soma.documento->planoDeContas.Text();
}

void TSPED_PC::ComposicaoDaReceita()
{
    // Sales with a total of zero or less are left out of the composition, though DadosBlocoPC_F
    // does not filter them from the revenue. The orders' notes are added without that test.
    Itens vendidos =
        ItensDe(pedidos_, [this](const Documento& pedido) { return Escriturada(pedido) && pedido.total > 0; });
    for (const Item* servico : ItensDe(notasDasOrdens_))
        vendidos.push_back(servico);
    for (const Item& soma : SomaPor(vendidos, PorClienteProdutoENota)) {
        auto& linha = efd_.Bloco_F.New<TRegistroF525>();
        linha.VL_REC = linha.VL_REC_DET = soma.total;
        linha.IND_REC = TVEVaInd_Rec::crItemVendido;
        linha.CNPJ_CPF = SomenteNumeros(soma.documento->participante.cnpjCpf);
        linha.NUM_DOC = soma.documento->numero.Text();
        // The service is recognised by address, not by its id, so the orders' items must point to
        // this very member; an equal copy would be declared as goods.
        linha.COD_ITEM = soma.produto == &servicoDasOrdens_ ? cadastros_.DeclaraServico(soma)
                                                            : cadastros_.DeclaraItemSemBarras(soma);
        DefineSituacao(linha.CST_PIS, soma.pis.cst);
        DefineSituacao(linha.CST_COFINS, soma.cofins.cst);
    }
}

/// Register 1900 gives the file's establishment's documents, as each file holds only its own company's.
void TSPED_PC::DadosBlocoPC_1()
{
    if (Detalhada())
        return;
    // A month without such documents has no data in the block.
    auto& abertura = efd_.Bloco_1.New<TRegistro1001>();

    // Only notes that the authority authorised, in time or late, are counted: all are electronic, and one authorised
    // late joins the others of its group.
    const QString grupo = "e.cnpj_cpf, i.cst_pis, i.cst_cofins, i.cfop";
    // The join gives one row per item, hence the distinct count: a note with three items in one
    // group counts once. A note whose items fall into two groups counts in both. Items whose
    // `cancelado` is null are kept, which a plain comparison with 'S' would drop.
    const Query grupos = escrituracao_.db.Select(
        "select " + grupo +
            ", sum(i.valor_total) as total, count(distinct p.id) as documentos from pedido p "
            "join pedido_itens i on i.idpedido = p.id + 0 join empresa e on e.id = p.idempresa "
            "join classificacao x on x.id = p.id_classificacao where p.idempresa = :empresa and p.cancelado = 'N' "
            "and p.numero_doc is not null "
            "and x.apropriar_icms_ap = 'N' and p.valor_total > 0 and i.cancelado is distinct from 'S' "
            "and " +
            SqlAutorizado(u"p.status_nfe") + " and " + NoPeriodo("p.data_entrega") + " group by " + grupo,
        ParametrosDe(escrituracao_.opcoes.empresa, periodo_));
    for (const Row& linha : grupos) {
        // Set inside the loop, so that the opening register announces data once a group exists and
        // otherwise keeps its initial indicator.
        abertura.IND_MOV = TVEVaIndMov::imComDados;
        auto& registro = efd_.Bloco_1.New<TRegistro1900>();
        registro.CNPJ = SomenteNumeros(linha["CNPJ_CPF"].Text());
        registro.COD_MOD = "55";
        registro.COD_SIT = TVEVaCodSitF::csffRegular;
        registro.VL_TOT_REC = linha["TOTAL"].Money();
        registro.QUANT_DOC = linha["DOCUMENTOS"].Int();
        // A group without a stored situation is given 50, through the default of DefineSituacao.
        DefineSituacao(registro.CST_PIS, linha["CST_PIS"].Text().trimmed());
        DefineSituacao(registro.CST_COFINS, linha["CST_COFINS"].Text().trimmed());
        registro.CFOP = SomenteNumeros(linha["CFOP"].Text()).toInt();
    }
}

} // namespace velvora::fiscal::contribuicoes
