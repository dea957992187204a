// The document that the emulated printer has open, or the last one that it closed: a sale's items or a non-fiscal
// voucher's entries, never both, with its payments. Positions count from 0 in the printer's tables.
#pragma once

#include "ecf/tabelas.h"
#include "ecf/tipos.h"

namespace velvora::ecf {

/// To cents, by the rule that the printer is set to.
Currency RoundECF(Decimal valor, Arredondamento regra);

struct TVEVaECFVirtualClassItemCupom {
    int Sequencia = 0;
    QString Codigo, Descricao;
    double Qtd = 0; ///< 0 once cancelled
    double ValorUnit = 0;
    Currency DescAcres; ///< negative for a discount
    QString Unidade;
    int CodDepartamento = 0;
    int AliqPos = 0;

    bool Cancelado() const { return Qtd == 0; }
};

struct TVEVaECFVirtualClassPagamentoCupom {
    int PosFPG = 0;
    Currency ValorPago; ///< negative for the change
    QString Observacao;
};

struct TVEVaECFVirtualClassCNFCupom {
    int Sequencia = 0;
    int PosCNF = 0;
    Currency Valor; ///< 0 once cancelled
    QString Observacao;
};

/// What a coupon sold at one rate.
struct TVEVaECFVirtualClassAliquotaCupom {
    int AliqPos = 0;
    double AliqValor = 0;
    Currency Total;
    Currency Rateio; ///< its share of the discount or increase on the subtotal

    Currency TotalLiquido() const { return Total + Rateio; }
};

struct TVEVaECFVirtualClassCupom {
    using Item = TVEVaECFVirtualClassItemCupom;
    using Pagamento = TVEVaECFVirtualClassPagamentoCupom;
    using CNF = TVEVaECFVirtualClassCNFCupom;
    using Aliquota = TVEVaECFVirtualClassAliquotaCupom;

    Arredondamento Regra = Arredondamento::Abnt;
    std::vector<Item> Itens;
    std::vector<Pagamento> Pagamentos;
    std::vector<CNF> CNFs;
    std::vector<Aliquota> Aliquotas;
    Currency DescAcresSubtotal; ///< negative for a discount

    Currency TotalBruto(const Item& item) const { return RoundECF(item.Qtd * item.ValorUnit, Regra); }
    Currency TotalLiquido(const Item& item) const { return TotalBruto(item) + item.DescAcres; }
    Currency SubTotal() const;
    /// Before the change is given back.
    Currency TotalPago() const;
    /// By its number, from 1. Raises for one that the document lacks.
    const Item& ItemDeNumero(int numItem) const;

    void Clear() { *this = {.Regra = Regra}; }
    const Item& VendeItem(const ItemDeVenda& venda, const TVEVaECFAliquota& aliquota);
    void DescAresItem(int numItem, Currency descAcres);
    void CancelaItem(int numItem);
    /// Shares the amount out among the rates, to the cent.
    void SetDescAcresSubtotal(Currency valor);
    Pagamento EfetuaPagamento(Currency valor, const QString& observacao, int posFPG);
    const CNF& RegistraCNF(Currency valor, const QString& observacao, int posCNF);
    /// Gives the entry as it was.
    CNF CancelaCNF(int numItem);
};

/// "Item (007) " and the reason.
[[noreturn]] void RecusarItem(int numItem, const QString& motivo);

} // namespace velvora::ecf
