// Block C's consolidation by product: of sales (C180), of purchases (C190) and of coupons, in the period (C490) or,
// by document, in each daily reduction (C481 and C485).
#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/datas.h"
#include "base/erro.h"

namespace velvora::fiscal::contribuicoes {
namespace {

/// A register's fields for one of the two contributions, under one set of names.
auto CamposDe(auto& linha) requires requires
{
    // The overload is chosen by the field that the register has. A register with both CST_PIS and
    // CST_COFINS would make the call ambiguous.
    linha.CST_PIS;
}
{
    // The tuple holds references in the order in which Detalha unpacks them: situation, base,
    // rate, quantity, rate per unit, value. The overload for COFINS must keep the same order,
    // since fields swapped here would be filled with each other's amounts.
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

/// Adds to `lista` one line for each situation, CFOP and rate of one contribution. `classifica` gives an item's
/// situation and rate as the file books them, `base` a sum's base, `lanca` records a line and answers its value, and
/// `completa` fills what is particular to the register.
void Detalha(auto& lista, const Itens& itens, const auto& classifica, const auto& base, const auto& lanca,
             const auto& completa)
{
    // The key uses the situation and rate as booked, not as stored, so items stored differently
    // but classified alike share one line.
    const auto porSituacaoCfopEAliquota = [&](const Item& item) {
        auto [situacao, aliquota] = classifica(item);
        return std::tuple(std::move(situacao), item.cfop, aliquota);
    };
    for (const Item& soma : SomaPor(itens, porSituacaoCfopEAliquota)) {
        // The sum is classified again instead of taking the key's values. This holds as long as a
        // sum keeps the tax data and CFOP that its items were grouped by.
        const auto [cst, taxa] = classifica(soma);
        auto& linha = lista.New();
        // The names are bound to references, so assigning to them writes into `linha` itself.
        auto [situacao, vlBase, aliquota, quantidade, aliquotaPorUnidade, valor] = CamposDe(linha);
        DefineCodigo(situacao, cst);
        linha.VL_ITEM = soma.Liquido();
        // std::invoke accepts both forms that the callers pass: a pointer to the member Liquido
        // for sales and a lambda for purchases.
        const Currency daBase = std::invoke(base, soma);
        vlBase = daBase;
        aliquota = taxa.ToDouble();
        quantidade = aliquotaPorUnidade = 0.0;
        // Recording happens as the line is written, so the same items must not be passed twice for
        // one contribution, or block M would count them twice.
        valor = lanca(cst, taxa, soma, daBase);
        completa(linha, soma);
    }
}

// Expects a group with at least one item, all of the same product, because the NCM is read from
// the first. The total adds the net value of the items across situations, CFOPs and rates, which
// the detail lines below then split.
void PreencheProduto(auto& registro, const QString& codigo, const Itens& itens)
{
    registro.COD_MOD = "55";
    registro.COD_ITEM = codigo;
    registro.COD_NCM = itens.front()->produto->ncm;
    for (const Item* item : itens)
        registro.VL_TOT_ITEM += item->Liquido();
}

// Used as a grouping key as well as a field. Keeping the digits alone stops a difference in
// punctuation from splitting one supplier into two groups.
QString CnpjDoFornecedor(const Item& item)
{
    return SomenteNumeros(item.documento->participante.cnpjCpf);
}

} // namespace

// The function returned keeps `this`, so it must not outlive the object; the contribution and the
// default situation are copied into it.
std::function<std::pair<QString, Currency>(const Item&)> TSPED_PC::Classificacao(Contribuicao contribuicao,
                                                                                 SemSituacao padrao) const
{
    return [this, contribuicao, padrao](const Item& item) { return Classifica(contribuicao, item, padrao); };
}

// The parameters follow the order in which Detalha calls `lanca`: situation, rate, sum, base. The
// regime is worked out from the sum's own tax data, and the net value is recorded as the revenue.
std::function<Currency(const QString&, Currency, const Item&, Currency)> TSPED_PC::Receita(Contribuicao contribuicao)
{
    return [this, contribuicao](const QString& cst, Currency aliquota, const Item& soma, Currency base) {
        return Debita(contribuicao, RegimeDe(contribuicao, Da(contribuicao, soma)), cst, aliquota, soma.Liquido(),
                      base);
    };
}

void TSPED_PC::ConsolidaSaidas()
{
    const auto completa = [](auto& linha, const Item& soma) {
        linha.CFOP = soma.cfop;
        linha.VL_DESC = soma.desconto;
    };
    const auto consolidada = [this](const Documento& nota) { return Consolidada(nota); };
    // The filter is the one that keeps these notes out of C100, so both sides of the split rest on
    // Consolidada.
    const auto produtos = Agrupa(ItensDe(pedidos_, consolidada), PorProduto);
    escrituracao_.Percorre("Consolidação de saídas", produtos, [&](const Itens& itens) {
        auto& produto = efd_.Bloco_C.New<TRegistroC180>();
        PreencheProduto(produto, cadastros_.DeclaraItemSemBarras(*itens.front()), itens);
        produto.DT_DOC_INI = periodo_.inicio;
        produto.DT_DOC_FIN = periodo_.fim;
        for (const Contribuicao contribuicao : {Contribuicao::Pis, Contribuicao::Cofins}) {
            // The lambda is generic because the lists of C181 and C185 hold different register
            // types. The conditional below merely picks which one is filled.
            const auto detalha = [&](auto& lista) {
                // The net value serves here as the base too, so VL_ITEM and the base of a sales
                // line are equal.
                Detalha(lista, itens, Classificacao(contribuicao, SemSituacao::ComCredito), &Item::Liquido,
                        Receita(contribuicao), completa);
            };
            contribuicao == Contribuicao::Pis ? detalha(produto.RegistroC181) : detalha(produto.RegistroC185);
        }
    });
}

void TSPED_PC::ConsolidaEntradas()
{
    const auto completa = [](auto& linha, const Item& soma) {
        linha.CNPJ_CPF_PART = CnpjDoFornecedor(soma);
        linha.CFOP = soma.cfop.toInt();
        linha.VL_DESC = soma.desconto;
    };
    const auto consolidada = [this](const Documento& nota) { return Consolidada(nota); };
    const auto produtos = Agrupa(ItensDe(compras_, consolidada), PorProduto);
    escrituracao_.Percorre("Consolidação de entradas", produtos, [&](const Itens& itens) {
        auto& produto = efd_.Bloco_C.New<TRegistroC190>();
        PreencheProduto(produto, cadastros_.DeclaraItem(*itens.front()), itens);
        produto.DT_REF_INI = periodo_.inicio;
        produto.DT_REF_FIN = periodo_.fim;
        // Detalha does not separate suppliers, yet a line names one. Without this grouping,
        // purchases from several would be summed under a single CNPJ. A product bought from two
        // suppliers on the same terms gives two C191 lines and two C195 lines.
        for (const Itens& doFornecedor : Agrupa(itens, CnpjDoFornecedor)) {
            for (const Contribuicao contribuicao : {Contribuicao::Pis, Contribuicao::Cofins}) {
                // A purchase's base is its own, as the supplier's note gave it.
                const auto base = [contribuicao](const Item& soma) { return Da(contribuicao, soma).base; };
                // The CFOP decides the nature of the credit, and can be read from the sum because
                // Detalha groups by it.
                const auto credito = [this, contribuicao](const QString& cst, Currency aliquota, const Item& soma,
                                                          Currency vlBase) {
                    return Credita(contribuicao, cst, soma.cfop, aliquota, vlBase);
                };
                const auto detalha = [&](auto& lista) {
                    Detalha(lista, doFornecedor, Classificacao(contribuicao, SemSituacao::ComCredito), base, credito,
                            completa);
                };
                contribuicao == Contribuicao::Pis ? detalha(produto.RegistroC191) : detalha(produto.RegistroC195);
            }
        }
    });
}

void TSPED_PC::ConsolidaCupons()
{
    // Without a coupon of goods in the period neither form is written, and the reductions are not
    // read.
    if (std::ranges::none_of(pedidos_, &CupomDeMercadoria))
        return;
    if (PorDocumento()) {
        CuponsPorReducao();
        return;
    }
    auto& cupons = efd_.Bloco_C.New<TRegistroC490>();
    cupons.DT_DOC_INI = periodo_.inicio;
    cupons.DT_DOC_FIN = periodo_.fim;
    cupons.COD_MOD = "2D";

    const auto completa = [this](auto& linha, const Item& soma) {
        linha.COD_ITEM = cadastros_.DeclaraItemSemBarras(soma);
        linha.CFOP = soma.cfop.toInt();
    };
    const Itens vendidos = ItensDe(pedidos_, &CupomDeMercadoria);
    // Detalha's key leaves the product out, so the items must reach it one product at a time;
    // otherwise COD_ITEM would name one product for a sum of several.
    for (const Itens& itens : Agrupa(vendidos, PorProduto))
        DetalhaCupons(cupons.RegistroC491, cupons.RegistroC495, itens, completa);
}

// Each contribution is grouped on its own, so a product may need more lines in one list than in
// the other, for instance when its items share the PIS rate but not the COFINS one.
void TSPED_PC::DetalhaCupons(auto& pis, auto& cofins, const Itens& itens, const auto& completa)
{
    Detalha(pis, itens, Classificacao(Contribuicao::Pis, SemSituacao::OutrasOperacoes), &Item::Liquido,
            Receita(Contribuicao::Pis), completa);
    Detalha(cofins, itens, Classificacao(Contribuicao::Cofins, SemSituacao::ComCredito), &Item::Liquido,
            Receita(Contribuicao::Cofins), completa);
}

/// Each printer (C400) with its reductions (C405) and the items that its coupons of the reduction's day sold. A coupon
/// of a day and desk without a reduction has no register to stand in, and the file is refused, naming them.
void TSPED_PC::CuponsPorReducao()
{
    // Items sold, by desk and day. Whatever a reduction claims is taken out, so what remains at
    // the end is what no reduction covers.
    std::map<std::pair<QString, QDate>, Itens> doDia;
    for (const Documento& pedido : pedidos_) {
        if (!CupomDeMercadoria(pedido))
            continue;
        Itens& vendidos = doDia[{pedido.caixa.trimmed(), pedido.data}];
        for (const Item& item : pedido.itens)
            vendidos.push_back(&item);
    }
    // The order by series and desk matters: the loop compares a row with the last printer opened,
    // and rows out of order would open the same printer again.
    const Query reducoes = escrituracao_.db.Select(
        "select m.seriaecf, m.caixa, m.data_movimento, m.contador_reinicio, m.contador_reducao, m.coo_final, "
        "m.grande_total, m.venda_bruta from registro60m m where m.idempresa = :empresa and " +
            NoPeriodo("m.data_movimento") + " order by m.seriaecf, m.caixa, m.data_movimento, m.id",
        ParametrosDe(escrituracao_.opcoes.empresa, periodo_));
    const auto completa = [this](auto& linha, const Item& soma) {
        linha.COD_ITEM = cadastros_.DeclaraItemSemBarras(soma);
    };
    TRegistroC400* impressora = nullptr;
    escrituracao_.Percorre("Registros do ECF", reducoes, [&](const Row& linha) {
        const QString serie = linha["SERIAECF"].Text().trimmed();
        const QString caixa = linha["CAIXA"].Text().trimmed();
        // The desk is compared as a number, as the register keeps it, while the map above is keyed
        // by its trimmed text.
        if (!impressora || impressora->ECF_FAB != serie || impressora->ECF_CX != caixa.toInt()) {
            impressora = &efd_.Bloco_C.New<TRegistroC400>();
            impressora->COD_MOD = "2D";
            impressora->ECF_MOD = "ECF";
            impressora->ECF_FAB = serie;
            impressora->ECF_CX = caixa.toInt();
        }
        auto& reducao = impressora->RegistroC405.New();
        PreencheReducao(reducao, linha);
        // PreencheReducao must have run, as the day comes from its DT_DOC. Extracting, rather than
        // looking up, gives the items to one reduction: a second one of the same desk and day
        // finds none and stands without items.
        const auto vendidos = doDia.extract({caixa, reducao.DT_DOC});
        if (vendidos.empty())
            return;
        for (const Itens& itens : Agrupa(vendidos.mapped(), PorProduto))
            DetalhaCupons(reducao.RegistroC481, reducao.RegistroC485, itens, completa);
    });
    // With coupons of desk 1 on the 5th and 6th and a reduction for the 5th alone, the 5th has
    // been extracted and the 6th is left, so the file is refused.
    if (doDia.empty())
        return;
    QStringList semReducao;
    for (const auto& [dia, itens] : doDia)
        semReducao << QString("caixa %1 em %2").arg(dia.first, FormatarData(dia.second));
    throw Recusa("Os cupons destes dias não têm redução Z, e a apuração por documento (C010 \"2 - Por documento\") "
                 "os declara em cada redução: " +
                 semReducao.join("; ") +
                 ". Registre as reduções ou escolha a apuração consolidada nas configurações do SPED, aba "
                 "\"Regime Apuração Contr.\".");
}

} // namespace velvora::fiscal::contribuicoes
