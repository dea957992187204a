/*
 * Keeps the lines, payments and totals by rate of one emulated document. Selling, adjusting or
 * cancelling an item also updates the entry of its rate in Aliquotas, and SetDescAcresSubtotal
 * shares one amount among those entries. The shares are not worked out again when items change
 * later, so that call belongs after the last change to the items. Refusals are thrown before the
 * document is altered.
 */
#include "ecf/drivers/virtual/cupom.h"

#include "base/texto.h"
#include "ecf/erros.h"

namespace velvora::ecf {
namespace {

using Cupom = TVEVaECFVirtualClassCupom;

// Turns a number from 1 into an index from 0 and raises outside 1 to the list's size. The auto&
// parameter lets const and non-const callers share it.
auto& DeNumero(auto& lista, int numItem)
{
    if (numItem < 1 || numItem > std::ssize(lista))
        RecusarItem(numItem, "fora da Faixa.");
    return lista[numItem - 1];
}

// Gives the end iterator when no entry has this position, so callers must test before using it.
auto DaAliquota(std::vector<Cupom::Aliquota>& aliquotas, int posicao)
{
    return std::ranges::find(aliquotas, posicao, &Cupom::Aliquota::AliqPos);
}

} // namespace

Currency RoundECF(Decimal valor, Arredondamento regra)
{
    return Currency::DeCentavos(Escalar(valor, 2, regra));
}

void RecusarItem(int numItem, const QString& motivo)
{
    throw EVEVaECFErro("Item (" + ZerosEsquerda(numItem, 3) + ") " + motivo);
}

// Cancelled lines stay in the lists but add zero. The adjustment is signed: items of 10.00 and
// 5.00 with -1.00 give 14.00.
Currency Cupom::SubTotal() const
{
    Currency soma = DescAcresSubtotal;
    for (const Item& item : Itens)
        soma += TotalLiquido(item);
    for (const CNF& registro : CNFs)
        soma += registro.Valor;
    return soma;
}

Currency Cupom::TotalPago() const
{
    Currency soma;
    // Change is stored as a negative payment and counts as zero here: 50.00 and -7.50 give 50.00.
    for (const Pagamento& pagamento : Pagamentos)
        soma += std::max(pagamento.ValorPago, Currency());
    return soma;
}

const Cupom::Item& Cupom::ItemDeNumero(int numItem) const
{
    return DeNumero(Itens, numItem);
}

// The reference points into Itens and may dangle after the next sale, when the vector can move its
// elements.
const Cupom::Item& Cupom::VendeItem(const ItemDeVenda& venda, const TVEVaECFAliquota& aliquota)
{
    if (!CNFs.empty())
        throw EVEVaECFErro("Cupom Não Fiscal já iniciado");
    const Item& item = Itens.emplace_back(Item{.Sequencia = int(Itens.size()) + 1,
                                               .Codigo = venda.Codigo,
                                               .Descricao = venda.Descricao,
                                               .Qtd = venda.Qtd,
                                               .ValorUnit = venda.ValorUnitario,
                                               .Unidade = venda.Unidade,
                                               .CodDepartamento = venda.CodDepartamento,
                                               .AliqPos = aliquota.Sequencia - 1});
    // The first item at a rate creates the entry; later ones only add to its Total.
    if (const auto vendido = DaAliquota(Aliquotas, item.AliqPos); vendido != Aliquotas.end())
        vendido->Total += TotalLiquido(item);
    else
        Aliquotas.push_back({item.AliqPos, ArredondarMeioPar(aliquota.Aliquota, 4), TotalLiquido(item)});
    return item;
}

void Cupom::DescAresItem(int numItem, Currency descAcres)
{
    Item& item = DeNumero(Itens, numItem);
    // An item takes one adjustment; a second would replace the first here while the rate's Total
    // kept both.
    if (item.DescAcres != 0)
        RecusarItem(numItem, "já recebeu Desconto ou Acrescimo.");
    item.DescAcres = RoundECF(descAcres, Regra);
    if (const auto vendido = DaAliquota(Aliquotas, item.AliqPos); vendido != Aliquotas.end())
        vendido->Total += item.DescAcres;
}

void Cupom::CancelaItem(int numItem)
{
    Item& item = DeNumero(Itens, numItem);
    if (const auto vendido = DaAliquota(Aliquotas, item.AliqPos); vendido != Aliquotas.end()) {
        // Must come before Qtd and DescAcres are cleared, as TotalLiquido is worked out from them:
        // 2 x 5.00 with -1.00 takes off 9.00.
        vendido->Total -= TotalLiquido(item);
        if (vendido->Total <= 0)
            Aliquotas.erase(vendido);
    }
    // The item stays in the list, so the numbers of those after it do not shift.
    item.Qtd = 0;
    item.DescAcres = 0;
}

void Cupom::SetDescAcresSubtotal(Currency valor)
{
    if (valor == DescAcresSubtotal)
        return;
    if (DescAcresSubtotal != 0)
        throw EVEVaECFErro("Desconto/Acrescimo de SubTotal já foi informado");
    // Taken before the new amount is stored, because SubTotal includes it.
    const Currency base = SubTotal();
    DescAcresSubtotal = valor;
    // Without rates, as in a non-fiscal document, or with a zero base, the amount is kept but not
    // shared; this also avoids a division by zero.
    if (Aliquotas.empty() || base == 0)
        return;

    const double percentual = Truncar(valor.ToDouble() / base.ToDouble() * 100);
    Currency resto = valor;
    for (Aliquota& aliquota : Aliquotas) {
        // Truncated shares leave cents in resto: -10.00 over totals of 33.33 and 66.67 gives -3.33
        // and -6.66, leaving -0.01.
        aliquota.Rateio = TruncaDecimais(2, percentual / 100 * aliquota.Total.ToDouble());
        resto -= aliquota.Rateio;
    }
    const auto peso = [](const Aliquota& aliquota) { return std::pair(aliquota.Total, aliquota.AliqValor); };
    // The remainder goes to the largest total, or on a tie to the higher rate, so the shares add
    // up to valor exactly; above, -6.66 becomes -6.67.
    std::ranges::max_element(Aliquotas, {}, peso)->Rateio += resto;
}

Cupom::Pagamento Cupom::EfetuaPagamento(Currency valor, const QString& observacao, int posFPG)
{
    return Pagamentos.emplace_back(Pagamento{posFPG, RoundECF(valor, Regra), observacao});
}

const Cupom::CNF& Cupom::RegistraCNF(Currency valor, const QString& observacao, int posCNF)
{
    // Cancelled items still count, since they stay in Itens; only an emptied document accepts
    // entries.
    if (!Itens.empty())
        throw EVEVaECFErro("Cupom de venda já iniciado");
    return CNFs.emplace_back(CNF{int(CNFs.size()) + 1, posCNF, RoundECF(valor, Regra), observacao});
}

Cupom::CNF Cupom::CancelaCNF(int numItem)
{
    CNF& registro = DeNumero(CNFs, numItem);
    // Copied before Valor is cleared, so the caller still learns the cancelled amount. A second
    // cancellation returns zero.
    CNF anterior = registro;
    registro.Valor = 0;
    return anterior;
}

} // namespace velvora::ecf
