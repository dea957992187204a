/*
 * Lays out a settlement receipt as a single band of text from top to bottom. The company's details
 * come from the configuration, the debtor and document from the account row, and the amount from
 * the caller. Each Append call adds beneath the last, so the order of the calls is the order on
 * paper. SingleBand then makes the document with the same paper that gave the band its width.
 */
#include "commercial/relatorios/print/recibo.h"

#include "base/extenso.h"
#include "base/numeros.h"
#include "report/paginator.h"
#include "shell/contexto.h"

namespace velvora {

using namespace report;

namespace {

constexpr char titulo[] = "Recibo de quitação de fatura";
// The margins are left, top, right and bottom, in the order of QMarginsF.
const Paper papel{{74, 140}, {0.61, 2, 0.61, 0}};
constexpr double espacoParaAssinar = 14;

QString Declaracao(const Row& conta, Currency valor)
{
    // The five-digit-free part of the text stays fixed; all six values go into one arg call, which
    // replaces them in a single pass. A "%2" inside a contact's name is then printed as it is,
    // where chained calls would replace it. The amount appears in figures and again in words.
    return QString("Recebemos de %1, a importância de R$%2 %3, referente a quitação do documento Nº %4 parcela %5, "
                   "com vencimento em %6.")
        .arg(conta["CONTATO"].Text(), FormatarDecimal(valor), ValorPorExtenso(valor), conta["NUMCONTA"].Text(),
             conta["SERIE"].Text(), FormatarData(conta["DATA_VENC"].Date()));
}

} // namespace

Document ReciboDeQuitacao(const Contexto& ctx, const Row& conta, Currency valorPago)
{
    const auto empresa = [&](const char* coluna) { return ctx.config.empresa[coluna].Text().trimmed(); };
    const Style texto(9);
    const Style rodape = Style(8).Center();

    // The band must fit between the side margins: 74 less 0.61 on each side leaves 72.78.
    Band recibo(papel.size.width() - papel.margins.left() - papel.margins.right());
    recibo.AppendText(titulo, Style(11).Bold().Center());
    recibo.AppendGap(3);
    recibo.AppendText(empresa("CIDADE") + ", " + FormatarData(ctx.relogio.DataAtual(), u"dd/mmm/yyyy"), texto.Bold());
    recibo.AppendGap(2);
    recibo.AppendText(Declaracao(conta, valorPago), texto);

    // Leaves the room for the signature above the rule; the company's name follows below it.
    recibo.AppendGap(espacoParaAssinar);
    recibo.AppendRule();
    recibo.AppendText(empresa("RAZAO_SOCIAL"), rodape.Bold());
    recibo.AppendText(empresa("ENDERECO") + "," + empresa("NUMERO") + "-" + empresa("BAIRRO"), rodape);
    recibo.AppendText(empresa("CIDADE") + "-" + empresa("UF"), rodape);
    recibo.AppendText("CNPJ: " + empresa("CNPJ_CPF"), rodape);
    return SingleBand(titulo, papel, recibo);
}

} // namespace velvora
