// All that the emulated printer remembers, as one value, and the bookkeeping that keeps its totals in step with its
// document: the day's gross sales equal the rates' totals plus the discounts plus the cancellations. Whether an
// operation is allowed at all is for the driver to say.
#pragma once

#include "ecf/drivers/virtual/cupom.h"
#include "ecf/total_geral.h"

namespace velvora::ecf {

/// The totalizers that head the rate table, in its order.
enum NaoTributado { F1, I1, N1, FS1, IS1, NS1 };

struct Cancelamentos {
    int Quantidade = 0;
    Currency Total;
};

/// What a reduction Z clears.
struct TotaisDoDia {
    Currency VendaBruta, TotalDescontos, TotalAcrescimos;
    Cancelamentos CuponsCancelados;         ///< after they were closed
    Cancelamentos CuponsCanceladosEmAberto; ///< the total also takes in single items
    Cancelamentos CNFCancelados;
    int NumCER = 0;
};

struct MemoriaDoEmulador {
    TVEVaECFEstado Estado = estNaoInicializada;
    QDateTime Dia; ///< when the fiscal day was opened
    bool Verao = false;
    int NumCOO = 0, COOInicial = 0, COOFinal = 0;
    int NumCCF = 0, NumGNF = 0, NumGRG = 0, NumCDC = 0;
    int ReducoesZ = 0, LeiturasX = 0;
    TotalGeral GrandeTotal;
    TotaisDoDia Totais;
    QString ChaveCupom, Operador, PAF, NumSerie;

    TVEVaECFVirtualClassCupom Cupom;
    TVEVaECFAliquotas Aliquotas;
    TVEVaECFFormasPagamento FormasPagamento;
    TVEVaECFRelatoriosGerenciais RelatoriosGerenciais;
    TVEVaECFComprovantesNaoFiscais ComprovantesNaoFiscais;

    /// The tables of a new printer.
    void IniciarTabelas();
    bool TemNaoTributados() const;
    /// Makes room for the service-tax totalizers in a table that has only the first three.
    void RepararAliquotas();
    Currency TotalDe(NaoTributado totalizador) const;

    void AbreDia(const QDateTime& agora);
    void ZerarDia();

    const TVEVaECFVirtualClassItemCupom& VendeItem(const ItemDeVenda& item, const TVEVaECFAliquota& aliquota);
    /// A negative amount is a discount, here and in Subtotalizar.
    void AjustarItem(int numItem, Currency valor);
    void CancelarItem(int numItem);
    void Subtotalizar(Currency descontoAcrescimo);
    /// Any change comes out of the first payment form.
    TVEVaECFVirtualClassPagamentoCupom Pagar(int posFPG, Currency valor, const QString& observacao);
    const TVEVaECFVirtualClassCNFCupom& RegistrarCNF(int posCNF, Currency valor, const QString& observacao);
    void CancelarCNF(int numItem);
    /// Takes the document out of every total but the gross sales and the grand total, and forgets it.
    void CancelarDocumento(bool aberto);

private:
    void Faturar(Currency valor);
    void LancarAjuste(Currency valor);
    Currency EstornarAjuste(Currency valor);
    void SomarNaAliquota(int posicao, Currency valor);
    void EstornarPagamentos();
};

} // namespace velvora::ecf
