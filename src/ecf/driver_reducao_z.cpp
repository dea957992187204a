// Collects the figures of the open day, one reading at a time. A reading that fails leaves its figure unknown.
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

#include <QRegularExpression>

namespace velvora::ecf {
namespace {

using Z = TVEVaECFDadosRZ;

// Each line pairs a reading with the member that receives it. The loops try every line on its own,
// so one refused reading does not cost the others, and a new figure of this kind needs just a new
// line.
constexpr std::pair<Dado, QString Z::*> identidade[] = {
    {Dado::NumSerie, &Z::NumeroDeSerie},
    {Dado::NumSerieMFD, &Z::NumeroDeSerieMFD},
    {Dado::NumECF, &Z::NumeroDoECF},
    {Dado::NumLoja, &Z::NumeroDaLoja},
};

constexpr std::pair<Dado, std::optional<int> Z::*> contadores[] = {
    {Dado::NumCupom, &Z::COO}, {Dado::NumGNF, &Z::GNF}, {Dado::NumCRO, &Z::CRO}, {Dado::NumCRZ, &Z::CRZ},
    {Dado::NumCCF, &Z::CCF},   {Dado::NumCDC, &Z::CDC}, {Dado::NumCFC, &Z::CFC}, {Dado::NumGRG, &Z::GRG},
    {Dado::NumGNFC, &Z::GNFC}, {Dado::NumCFD, &Z::CFD}, {Dado::NumNCN, &Z::NCN}, {Dado::NumCCDC, &Z::CCDC},
};

// The ICMS cancellations are absent because that figure is the sum of two readings, which
// DadosReducaoZ makes itself.
constexpr std::pair<Totalizador, std::optional<Currency> Z::*> totais[] = {
    {Totalizador::VendaBruta, &Z::ValorVendaBruta},
    {Totalizador::TotalDescontos, &Z::DescontoICMS},
    {Totalizador::TotalAcrescimos, &Z::AcrescimoICMS},
    {Totalizador::TotalCancelamentosISSQN, &Z::CancelamentoISSQN},
    {Totalizador::TotalDescontosISSQN, &Z::DescontoISSQN},
    {Totalizador::TotalAcrescimosISSQN, &Z::AcrescimoISSQN},
    {Totalizador::TotalCancelamentosOPNF, &Z::CancelamentoOPNF},
    {Totalizador::TotalDescontosOPNF, &Z::DescontoOPNF},
    {Totalizador::TotalAcrescimosOPNF, &Z::AcrescimoOPNF},
    {Totalizador::TotalSubstituicaoTributaria, &Z::SubstituicaoTributariaICMS},
    {Totalizador::TotalIsencao, &Z::IsentoICMS},
    {Totalizador::TotalNaoTributado, &Z::NaoTributadoICMS},
    {Totalizador::TotalSubstituicaoTributariaISSQN, &Z::SubstituicaoTributariaISSQN},
    {Totalizador::TotalIsencaoISSQN, &Z::IsentoISSQN},
    {Totalizador::TotalNaoTributadoISSQN, &Z::NaoTributadoISSQN},
};

} // namespace

/// Some printers list FF, II and NN among their rates, or F1, IS1 and the like. Those have figures of their own.
bool TVEVaECFClass::NaoTributada(const TVEVaECFAliquota& aliquota) const
{
    static const QRegularExpression indice(R"(^(\p{L}*|[FIN]S?\d)$)");
    return aliquota.Aliquota <= 0 && aliquota.Indice.contains(indice);
}

void TVEVaECFClass::PreparaDadosReducaoZ()
{
    TVEVaECF& ecf = Owner();
    Z& z = DadosReducaoZClass;
    // Must come before the readings: a failed one assigns nothing, so an earlier day's figure
    // would otherwise remain and pass for today's.
    z.Clear();
    Tentar([&] { z.DataDaImpressora = ecf.DataHora(); });
    for (const auto& linha : identidade)
        Tentar([&] { z.*linha.second = ecf.LerDado(linha.first); });
}

QString TVEVaECFClass::DadosReducaoZ()
{
    // Goes first because it clears the structure that everything below fills.
    PreparaDadosReducaoZ();
    TVEVaECF& ecf = Owner();
    Z& z = DadosReducaoZClass;
    Tentar([&] { z.DataDoMovimento = ecf.DataMovimento().date(); });
    Tentar([&] { z.NumeroCOOInicial = ecf.NumCOOInicial(); });
    for (const auto& linha : contadores)
        Tentar([&] { z.*linha.second = ecf.LerContador(linha.first); });
    Tentar([&] { z.ValorGrandeTotal = ecf.GrandeTotal(); });
    // Both readings share one attempt, so if either fails the figure stays unknown instead of
    // holding half of the sum.
    Tentar([&] { z.CancelamentoICMS = ecf.TotalCancelamentos() + ecf.TotalCancelamentosEmAberto(); });
    for (const auto& linha : totais)
        Tentar([&] { z.*linha.second = ecf.LerTotal(linha.first); });
    // The tables must be in place before the derived values are calculated, and those before the
    // text is assembled.
    ColetarTabelasDaReducaoZ();
    z.CalculaValoresVirtuais();
    return z.MontaDadosReducaoZ();
}

void TVEVaECFClass::ColetarTabelasDaReducaoZ()
{
    TVEVaECF& ecf = Owner();
    Z& z = DadosReducaoZClass;
    // The explicit load refreshes the list, since Aliquotas() alone would load it only when it is
    // unset. The totals are read next, so that the copies carry them.
    Tentar([&] {
        ecf.CarregaAliquotas();
        ecf.LerTotaisAliquota();
        for (const TVEVaECFAliquota& aliquota : Aliquotas())
            if (!NaoTributada(aliquota))
                z.AdicionaAliquota(aliquota);
    });
    Tentar([&] {
        ecf.CarregaComprovantesNaoFiscais();
        ecf.LerTotaisComprovanteNaoFiscal();
        // Assigned before the overall total is read: if that last reading fails, the list is kept
        // and only the total stays unknown.
        z.TotalizadoresNaoFiscais = ComprovantesNaoFiscais();
        z.TotalOperacaoNaoFiscal = ecf.TotalNaoFiscal();
    });
    Tentar([&] {
        ecf.CarregaRelatoriosGerenciais();
        z.RelatorioGerencial = RelatoriosGerenciais();
    });
    Tentar([&] {
        ecf.CarregaFormasPagamento();
        ecf.LerTotaisFormaPagamento();
        z.MeiosDePagamento = FormasPagamento();
        z.TotalTroco = TotalTroco();
    });
}

} // namespace velvora::ecf
