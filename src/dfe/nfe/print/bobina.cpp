// An NFC-e as the full-page layout's component prints it.
#include "base/juntar.h"
#include "base/numeros.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/print/comum.h"
#include "dfe/nfe/print/leiautes.h"
#include "report/paginator.h"

namespace velvora::nfe {

using namespace report;

namespace {

const Style kTexto(7);
const Style kCentro = kTexto.Center();

// Each Append call puts its piece under what the band already holds, so the order of the calls is
// the order on the paper. The closing rule is the one that Itens or Totais starts below.
void Cabecalho(Band& cupom, const DadosDoDANFE& dados)
{
    cupom.AppendPicture({cupom.width(), 18}, dados.Parametros.LogoCarregado);
    cupom.AppendText(dados.Emitente.XNome, kCentro.Size(8).Bold());
    cupom.AppendText("CNPJ: " + dados.Emitente.CNPJ + "  IE: " + dados.nota.Emit.IE, kCentro);
    cupom.AppendText(dados.Emitente.DADOS_ENDERECO, kCentro);
    cupom.AppendRule();
    cupom.AppendText("DANFE NFC-e - Documento Auxiliar da\nNota Fiscal de Consumidor Eletrônica", kCentro.Bold());
    cupom.AppendRule();
}

// Walks DadosProdutos and Det by the same index. This holds because DadosDoDANFE adds one entry
// per item in the order of Det, or none at all for an NFC-e printed without detail, in which case
// the loop does nothing.
void Itens(Band& cupom, const DadosDoDANFE& dados)
{
    for (size_t i = 0; i < dados.DadosProdutos.size(); ++i) {
        const DadosDoItem& item = dados.DadosProdutos[i];
        const TProd& prod = dados.nota.Det[i].Prod;
        const QString medida = item.Quantidade + ' ' + item.Unidade + " X " + item.ValorUnitario;
        cupom.AppendText(item.CProd + ' ' + item.DescricaoProduto, kTexto);
        // simplified() closes the double space that an empty unit leaves, so "2  X 5,00" becomes
        // "2 X 5,00". The indent is added afterwards, or it would be stripped as well.
        cupom.AppendPair("    " + medida.simplified(), FormatarMilhar(prod.vProd), kTexto);
        if (dados.opcoes.comuns.ImprimeDescAcrescItem && prod.vDesc > 0)
            cupom.AppendPair("    Desconto", '-' + FormatarMilhar(prod.vDesc), kTexto);
        if (dados.opcoes.comuns.ImprimeDescAcrescItem && prod.vOutro > 0)
            cupom.AppendPair("    Acréscimo", '+' + FormatarMilhar(prod.vOutro), kTexto);
    }
    // Without items the header's rule is still the last thing drawn, and a second one would follow
    // it directly.
    if (!dados.DadosProdutos.empty())
        cupom.AppendRule();
}

void Totais(Band& cupom, const DadosDoDANFE& dados)
{
    const TICMSTot& total = dados.nota.Total.ICMSTot;
    const CalculoDoImposto& calculo = dados.CalculoImposto;
    // Counted from the note and not from DadosProdutos, so the number is right even when the items
    // are not listed.
    cupom.AppendPair("QTD. TOTAL DE ITENS", QString::number(dados.nota.Det.size()), kTexto);
    cupom.AppendPair("VALOR DOS PRODUTOS R$", FormatarMilhar(total.vProd), kTexto);
    // ValorApagar is products less discounts plus other charges. Products of 100 with 10 off and 5
    // added print 95 here; 5 off and 5 added cancel out and the line is left out.
    if (calculo.ValorApagar != total.vProd)
        cupom.AppendPair("COM DESCONTOS E ACRÉSCIMOS R$", FormatarMilhar(calculo.ValorApagar), kTexto);
    cupom.AppendPair("VALOR TOTAL R$", FormatarMilhar(total.vNF), kTexto.Bold());
    // Includes the change: a note of 95 with 5 of change shows 100. The change itself is the last
    // row of the payments below.
    cupom.AppendPair("TOTAL PAGO R$", FormatarMilhar(calculo.vTotPago), kTexto.Bold());
    for (const PagamentoDoDANFE& pagamento : dados.Pagamento)
        cupom.AppendPair(pagamento.tPag, FormatarMilhar(pagamento.vPag), kTexto);
    if (total.vTotTrib > 0)
        cupom.AppendPair("Tributos incidentes (Lei 12.741/12) " + calculo.VTribFonte, FormatarMilhar(total.vTotTrib),
                         kTexto);
    cupom.AppendRule();
}

void Identificacao(Band& cupom, const DadosDoDANFE& dados, TVEVaNFe& componente)
{
    const IdentificacaoDoDANFE& ide = dados.Identificacao;
    const QString mensagem = MensagemFiscal(dados.nota);
    // MensagemFiscal is empty for an ordinary note, and the area then shows its own title.
    cupom.AppendText(mensagem.isEmpty() ? "ÁREA DE MENSAGEM FISCAL" : mensagem, kCentro.Bold());
    cupom.AppendText(dados.Parametros.Mensagem0, kCentro.Bold());
    cupom.AppendText("Número " + ide.NNF + " - Série " + ide.Serie, kCentro);
    cupom.AppendText("Emissão " + ide.DEmi + " - " + dados.Parametros.DescricaoViaEstabelec, kCentro);
    cupom.AppendText("Consulte pela Chave de Acesso em " + EnderecoDeConsulta(dados.nota, componente), kCentro);
    cupom.AppendText(ide.Chave, kCentro.Bold());
    cupom.AppendRule();
}

} // namespace

// Builds the receipt as one band on a roll that is given no length. The component is needed for
// the consultation address and the QR code's text when the note does not carry them.
Document DesenharBobina(const DadosDoDANFE& dados, TVEVaNFe& componente)
{
    const Paper papel = Paper::Roll(80);
    const ParametrosDoDANFE& parametros = dados.Parametros;
    Band cupom(papel.ContentWidth());
    Cabecalho(cupom, dados);
    Itens(cupom, dados);
    Totais(cupom, dados);
    Identificacao(cupom, dados, componente);
    cupom.AppendText(dados.Destinatario.Consumidor, kCentro);
    cupom.AppendRule();
    cupom.AppendGap(1.5);
    cupom.AppendBarcode({40, 40}, Symbology::QrCode, TextoDoQRCode(dados.nota, componente));
    cupom.AppendGap(1.5);
    // Despite the name, Contingencia_Valor also holds the authorization protocol of a note issued
    // normally, so this block is not limited to contingency.
    if (!parametros.Contingencia_Valor.isEmpty())
        cupom.AppendText(Juntar({parametros.Contingencia_Descricao, parametros.Contingencia_Valor}, "\n"), kCentro);
    cupom.AppendText(dados.OBS, kTexto);
    // Usuario is either empty or already begins with " - ", which is why nothing is put between
    // the two.
    cupom.AppendText(parametros.Sistema + parametros.Usuario, Style(6).Italic().Right());
    return SingleBand("Nota Fiscal Eletrônica", papel, cupom);
}

} // namespace velvora::nfe
