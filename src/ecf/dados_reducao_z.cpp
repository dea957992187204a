/*
 * Turns the figures of one day's closing into INI text, and derives beforehand the sums that are
 * missing. CalculaValoresVirtuais fills only members without a value, so it must run after the
 * printer's figures are in and before MontaDadosReducaoZ, which writes the members as they stand.
 * The text grows in one TextoDaReducao that passes through four writers in turn, one for each
 * group of sections. An absent value travels as an empty text down to Chave, which then writes no
 * line.
 */
#include "ecf/dados_reducao_z.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"

namespace velvora::ecf {
namespace {

// An unknown value counts as zero here, so the result is a plain sum even when nothing is known.
Currency SomaDosConhecidos(std::initializer_list<std::optional<Currency>> valores)
{
    Currency soma;
    for (const std::optional<Currency>& valor : valores)
        soma += valor.value_or(0);
    return soma;
}

// A reported total wins over the sum, even when it is zero. With no entries the total stays
// without a value, so it is not shown as a zero that nobody reported.
void CompletarComASoma(std::optional<Currency>& total, const auto& entradas)
{
    if (!total && !entradas.empty())
        total = SomaDosTotais(entradas);
}

/// Writes a key only when its value is known.
class TextoDaReducao {
public:
    void Linha(const QString& linha = {}) { texto += linha + "\r\n"; }
    // The first section opens the text directly; later ones get a blank line before them, which is
    // why the test is on the whole text and not on a flag.
    void Secao(const QString& nome) { Linha(texto.isEmpty() ? nome : "\r\n" + nome); }
    void Chave(const QString& rotulo, const QString& valor)
    {
        if (!valor.isEmpty())
            Linha(rotulo + " = " + valor);
    }
    // A known zero is still written, since only a missing value becomes the empty text that Chave
    // skips.
    void Contador(const QString& rotulo, std::optional<int> valor, int largura = 6)
    {
        Chave(rotulo, valor ? ZerosEsquerda(*valor, largura) : QString());
    }
    void Total(const QString& rotulo, std::optional<Currency> valor)
    {
        Chave(rotulo, valor ? FormatarDecimal(*valor) : QString());
    }

    QString texto;
};

// The index in front keeps two entries of the same description apart, as long as their indices
// differ.
QString RotuloDe(const auto& entrada)
{
    return AjustarDireita(entrada.Indice, 2) + '_' + entrada.Descricao;
}

void EscreverIdentificacao(TextoDaReducao& saida, const TVEVaECFDadosRZ& z)
{
    saida.Secao("[ECF]");
    saida.Chave("DataECF", FormatarData(z.DataDaImpressora.date(), u"dd/mm/yy"));
    saida.Chave("DataMovimento", FormatarData(z.DataDoMovimento, u"dd/mm/yy"));
    saida.Chave("DataHoraEmissao", FormatarDataHora(z.DataHoraEmissao, u"dd/mm/yy hh:nn:ss"));
    saida.Chave("NumSerie", z.NumeroDeSerie);
    saida.Chave("NumSerieMFD", z.NumeroDeSerieMFD);
    saida.Chave("NumECF", z.NumeroDoECF);
    saida.Chave("NumLoja", z.NumeroDaLoja);
    saida.Chave("NumCOOInicial", z.NumeroCOOInicial);
    saida.Contador("NumCOO", z.COO);
    saida.Contador("NumCRZ", z.CRZ);
    saida.Contador("NumCRO", z.CRO);
    saida.Contador("NumGNF", z.GNF);
    saida.Contador("NumCCF", z.CCF);
    saida.Contador("NumCFD", z.CFD);
    saida.Contador("NumCDC", z.CDC);
    saida.Contador("NumGRG", z.GRG);
    saida.Contador("NumNFC", z.GNFC);
    saida.Contador("NumGNFC", z.GNFC);
    saida.Contador("NumCFC", z.CFC);
    saida.Contador("NumNCN", z.NCN);
    saida.Contador("NumCCDC", z.CCDC);
}

void EscreverTotalizadores(TextoDaReducao& saida, const TVEVaECFDadosRZ& z)
{
    saida.Secao("[Totalizadores]");
    saida.Total("VendaBruta", z.ValorVendaBruta);
    saida.Total("VendaLiquida", z.VendaLiquida);
    // The grand total has a type of its own and formats itself, so it cannot go through Total.
    saida.Chave("GrandeTotal", z.ValorGrandeTotal ? z.ValorGrandeTotal->Texto() : QString());
    saida.Total("TotalDescontos", z.DescontoICMS);
    saida.Total("TotalCancelamentos", z.CancelamentoICMS);
    saida.Total("TotalAcrescimos", z.AcrescimoICMS);
    saida.Total("TotalDescontosISSQN", z.DescontoISSQN);
    saida.Total("TotalCancelamentosISSQN", z.CancelamentoISSQN);
    saida.Total("TotalAcrescimosISSQN", z.AcrescimoISSQN);
    saida.Total("TotalNaoFiscal", z.TotalOperacaoNaoFiscal);
    saida.Total("TotalDescontosOPNF", z.DescontoOPNF);
    saida.Total("TotalCancelamentosOPNF", z.CancelamentoOPNF);
    saida.Total("TotalAcrescimosOPNF", z.AcrescimoOPNF);
    saida.Total("TotalTroco", z.TotalTroco);
}

void EscreverTributos(TextoDaReducao& saida, const TVEVaECFDadosRZ& z)
{
    if (!z.TodasAliquotas.empty())
        saida.Secao("[Aliquotas]");
    // The position starts at 1 and advances for each rate, even one whose total is not written, so
    // a gap in the figures does not renumber the rates after it.
    for (int posicao = 1; const TVEVaECFAliquota& aliquota : z.TodasAliquotas)
        saida.Total(aliquota.CodigoDoTotalizador(posicao++), aliquota.Total);

    // Unlike the rates above, this heading is written even when none of its figures is known.
    saida.Secao("[OutrasICMS]");
    saida.Total("TotalICMS", z.TotalICMS);
    saida.Total("TotalISSQN", z.TotalISSQN);
    saida.Total("TotalSubstituicaoTributaria", z.SubstituicaoTributariaICMS);
    saida.Total("TotalNaoTributado", z.NaoTributadoICMS);
    saida.Total("TotalIsencao", z.IsentoICMS);
    saida.Total("TotalSubstituicaoTributariaISSQN", z.SubstituicaoTributariaISSQN);
    saida.Total("TotalNaoTributadoISSQN", z.NaoTributadoISSQN);
    saida.Total("TotalIsencaoISSQN", z.IsentoISSQN);
}

void EscreverNaoFiscais(TextoDaReducao& saida, const TVEVaECFDadosRZ& z)
{
    if (!z.TotalizadoresNaoFiscais.empty())
        saida.Secao("[NaoFiscais]");
    for (const TVEVaECFComprovanteNaoFiscal& comprovante : z.TotalizadoresNaoFiscais)
        saida.Total(RotuloDe(comprovante), comprovante.Total);
    // Counters go in a second pass, so that they follow the totals in the same section. Their keys
    // carry the description alone, without the index, and are 4 wide instead of 6.
    for (const TVEVaECFComprovanteNaoFiscal& comprovante : z.TotalizadoresNaoFiscais)
        saida.Contador("CON_" + comprovante.Descricao, comprovante.Contador, 4);
    // Written even without non-fiscal entries. With the break that Secao adds, the next section
    // stands after two blank lines.
    saida.Linha();

    if (!z.RelatorioGerencial.empty())
        saida.Secao("[RelatoriosGerenciais]");
    for (const TVEVaECFRelatorioGerencial& relatorio : z.RelatorioGerencial)
        saida.Contador(RotuloDe(relatorio), relatorio.Contador, 4);

    if (!z.MeiosDePagamento.empty())
        saida.Secao("[MeiosDePagamento]");
    for (const TVEVaECFFormaPagamento& forma : z.MeiosDePagamento)
        saida.Total(RotuloDe(forma), forma.Total);
}

} // namespace

TVEVaECFAliquotas TVEVaECFDadosRZ::AliquotasDe(Tributo tributo) const
{
    // Works on a copy, so TodasAliquotas keeps both taxes and the result keeps their order.
    TVEVaECFAliquotas aliquotas = TodasAliquotas;
    std::erase_if(aliquotas, [tributo](const TVEVaECFAliquota& aliquota) { return aliquota.Tipo != tributo; });
    return aliquotas;
}

void TVEVaECFDadosRZ::CalculaValoresVirtuais()
{
    // These come first because the net sale below subtracts TotalISSQN, which may have just been
    // derived. A second call changes nothing already filled, so figures added later are not taken
    // in until Clear.
    CompletarComASoma(TotalOperacaoNaoFiscal, TotalizadoresNaoFiscais);
    CompletarComASoma(TotalICMS, ICMS());
    CompletarComASoma(TotalISSQN, ISSQN());

    const Currency deducoes = SomaDosConhecidos({CancelamentoICMS, DescontoICMS, CancelamentoISSQN, DescontoISSQN});
    const Currency servicosSemISSQN = SomaDosConhecidos({SubstituicaoTributariaISSQN, NaoTributadoISSQN, IsentoISSQN});
    const Currency mercadoriasSemICMS = SomaDosConhecidos({SubstituicaoTributariaICMS, NaoTributadoICMS, IsentoICMS});
    // Gross is rebuilt by adding back what was taken off. With rates of 100 for ICMS and 50 for
    // ISSQN, 20 of exempt goods, 10 of exempt services and 5 of discounts, it is 150 + 20 + 10 + 5
    // = 185.
    const Currency vendido = SomaDosTotais(TodasAliquotas) + mercadoriasSemICMS + servicosSemISSQN + deducoes;
    // A sum of zero or less is not taken as a sale: the gross stays unknown, and then so does the
    // net.
    if (!ValorVendaBruta && vendido > 0)
        ValorVendaBruta = vendido;
    // Services leave the net, both the taxed and the untaxed ones. In the example above, 185 - 5 -
    // 10 - 50 = 120. A gross that the printer reported is used in the same way.
    if (!VendaLiquida && ValorVendaBruta)
        VendaLiquida = *ValorVendaBruta - deducoes - servicosSemISSQN - TotalISSQN.value_or(0);
}

QString TVEVaECFDadosRZ::MontaDadosReducaoZ() const
{
    // Identification goes first, as its section is the one that opens the text without a blank
    // line.
    TextoDaReducao saida;
    EscreverIdentificacao(saida, *this);
    EscreverTotalizadores(saida, *this);
    EscreverTributos(saida, *this);
    EscreverNaoFiscais(saida, *this);
    return saida.texto;
}

} // namespace velvora::ecf
