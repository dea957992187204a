// The figures of one reduction Z, the closing of a fiscal day. Printers differ in what they report: what one does not
// is left without a value, and has no line in the text.
#pragma once

#include "ecf/tabelas.h"
#include "ecf/total_geral.h"

namespace velvora::ecf {

struct TVEVaECFDadosRZ {
    QDateTime DataDaImpressora, DataHoraEmissao;
    QDate DataDoMovimento;
    QString NumeroDeSerie, NumeroDeSerieMFD, NumeroDoECF, NumeroDaLoja, NumeroCOOInicial;

    std::optional<int> COO, CRO, CRZ, CCF, CFD, CDC, GNF, GNFC, GRG, CFC, NCN, CCDC;

    std::optional<TotalGeral> ValorGrandeTotal;
    std::optional<Currency> ValorVendaBruta, VendaLiquida;
    std::optional<Currency> CancelamentoICMS, DescontoICMS, AcrescimoICMS;
    std::optional<Currency> CancelamentoISSQN, DescontoISSQN, AcrescimoISSQN;
    std::optional<Currency> CancelamentoOPNF, DescontoOPNF, AcrescimoOPNF;
    std::optional<Currency> TotalICMS, SubstituicaoTributariaICMS, IsentoICMS, NaoTributadoICMS;
    std::optional<Currency> TotalISSQN, SubstituicaoTributariaISSQN, IsentoISSQN, NaoTributadoISSQN;
    std::optional<Currency> TotalOperacaoNaoFiscal, TotalTroco;

    TVEVaECFAliquotas TodasAliquotas;
    TVEVaECFComprovantesNaoFiscais TotalizadoresNaoFiscais;
    TVEVaECFRelatoriosGerenciais RelatorioGerencial;
    TVEVaECFFormasPagamento MeiosDePagamento;

    void Clear() { *this = {}; }
    void AdicionaAliquota(const TVEVaECFAliquota& aliquota) { TodasAliquotas.Add(aliquota); }
    TVEVaECFAliquotas ICMS() const { return AliquotasDe(Tributo::ICMS); }
    TVEVaECFAliquotas ISSQN() const { return AliquotasDe(Tributo::ISSQN); }
    TVEVaECFAliquotas AliquotasDe(Tributo tributo) const;

    /// Derives the sums that the printer did not report from those that it did.
    void CalculaValoresVirtuais();
    /// As INI text.
    QString MontaDadosReducaoZ() const;
};

} // namespace velvora::ecf
