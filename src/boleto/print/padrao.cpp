// The standard layout.
#include "base/juntar.h"
#include "boleto/print/pecas.h"
#include "boleto/print/vias.h"

namespace velvora::boleto {
namespace {

using namespace report;

// A4's 210 mm less the side margins of 4 and 3 that Paginar sets; a change to one needs the other.
constexpr double largura = 203;
constexpr double colunaDireita = 48;
constexpr double larguraDoLogo = 42;
// Called like a function, it makes a right-aligned field of the column's width, so the boxes of
// that column line up from row to row.
constexpr ColunaDireita NaColuna{colunaDireita};
constexpr double linha = 7.5;

// The boxes that the payer's receipt and the compensation slip share.
void AcrescentarQuadro(Band& via, const DadosDoBoleto& dados, const QString& legendaDaMoeda)
{
    // Takes 82 mm in all: rows of 7.5, 11, 7.5 and 7.5, then five boxes of 6.5 and the payer's 16.
    // Both callers count on this to stay within their fixed heights.
    const TVEVaTitulo& titulo = dados.titulo;
    const QString moeda = titulo.EspecieMod.trimmed().isEmpty() ? "R$" : titulo.EspecieMod.trimmed();

    via.AppendFields(linha,
                     {{"Local de Pagamento", titulo.LocalPagamento}, NaColuna("Vencimento", dados.vencimento, true)});
    // Higher than the other rows, since the name and the address go on separate lines.
    via.AppendFields(11, {{"Beneficiário", Juntar({dados.beneficiario, dados.enderecoDoBeneficiario}, "\n")},
                          NaColuna("Agência / Código Beneficiário", dados.codigoDoBeneficiario)});
    // The given widths add up to 32 + 24 + 16 + 35 + 48 = 155 mm, which leaves 48 for the document
    // number.
    via.AppendFields(linha, {{"Data do Documento", dados.dataDoDocumento, 32},
                             {"Numero do Documento", titulo.NumeroDocumento},
                             {"Especie Doc.", titulo.Especie(), 24},
                             {"Aceite", dados.aceite, 16},
                             {"Data do Processamento", dados.processamento, 35},
                             NaColuna("Nosso Número", dados.nossoNumero)});
    // An amount of zero or less leaves the value box blank here, though dados.valor still holds
    // its formatted text.
    via.AppendFields(linha, {{"Uso do Banco", {}, 32},
                             {"Carteira", dados.carteira},
                             {legendaDaMoeda, moeda},
                             {"Quantidade", {}, 40},
                             {"Valor", {}, 35},
                             NaColuna("( = ) Valor do Documento", titulo.ValorDocumento > 0 ? dados.valor : "", true)});
    AcrescentarInstrucoes(via, dados, colunaDireita, 6.5,
                          {"( - ) Desconto / Abatimento", "( - ) Outras Deducoes", "( + ) Mora / Multa / Juros",
                           "( + ) Outros Acrescimos", "( = ) Valor Cobrado"});
    AcrescentarPagador(via, colunaDireita, 16,
                       {.legenda = "Pagador:",
                        .texto = titulo.Sacado.NomeSacado + "\n" + dados.enderecoDoPagador,
                        .legendaDaInscricao = "CPF / CNPJ",
                        .inscricao = dados.inscricaoDoPagador,
                        .avalista = dados.avalista});
}

void AcrescentarRodapeDoRecibo(Band& via, const DadosDoBoleto& dados)
{
    // Measured before anything is drawn, because via.height() is the lower edge of what the band
    // holds and the texts below would move it.
    const QRectF cheque(0, via.height() + 1, 72, 12.5);
    via.Text(cheque,
             "Recebimento através do cheque número\n"
             "do banco.\n"
             "Esta quitação só terá validade após o \n"
             "pagamento do cheque pelo banco sacado.",
             Style(6.5));

    const QRectF autenticacao(largura - colunaDireita, cheque.top(), colunaDireita, cheque.height());
    via.Text(autenticacao, "Autenticação Mecânica", Style(7).Right());
    if (!dados.orientacoes.isEmpty()) {
        // The bank's guidance fills the gap between the two side texts, from x = 72 to 203 - 48 -
        // 1 = 154, and the rule closing it is drawn only with it.
        via.Text({cheque.topRight(), autenticacao.bottomLeft() - QPointF(1, 0)}, dados.orientacoes,
                 Style(6.5).Center());
        via.Line(autenticacao.topLeft(), autenticacao.bottomLeft());
    }
}

void MarcarMotivosDeDevolucao(Band& via, const QRectF& quadro)
{
    const QStringList colunas{
        "[   ] Mudou-se\n\n[   ] Recusado\n\n[   ] Desconhecido",
        "[   ] Ausente\n\n[   ] Não procurado\n\n[   ] Falecido",
        "[   ] Não existe nº. indicado\n\n[   ] Endereço insuficiente\n\n[   ] Outros (anotar no verso)",
    };
    via.Field(quadro, "Motivo de nao entrega. (Para uso da empresa entregadora)");
    double x = quadro.left() + 1;
    for (const QString& coluna : colunas) {
        // The columns start 22 mm apart, but each rectangle runs on to the right edge of the box,
        // so a long line such as "Outros (anotar no verso)" has more than 22 mm to itself.
        via.Text({QPointF(x, quadro.top() + 5), quadro.bottomRight()}, coluna, Style(6.5));
        x += 22;
    }
}

} // namespace

Band ComprovanteDeEntrega(const DadosDoBoleto& dados)
{
    const TVEVaTitulo& titulo = dados.titulo;
    Band via(largura);
    AcrescentarCabecalho(via, dados, "Comprovante de Entrega", larguraDoLogo);

    // A band of its own, 203 - 76 = 127 mm wide, so that three rows can stack beside the single
    // tall box of reasons.
    Band campos(largura - 76);
    campos.AppendFields(linha, {{"Beneficiário", dados.beneficiario},
                                {"Agencia / Codigo Beneficiário", dados.codigoDoBeneficiario, 37, Align::Right}});
    campos.AppendFields(linha,
                        {{"Pagador", titulo.Sacado.NomeSacado}, {"Nosso Número", dados.nossoNumero, 37, Align::Right}});
    campos.AppendFields(linha, {{"Vencimento", dados.vencimento, 28},
                                {"Número do Documento", titulo.NumeroDocumento},
                                {"Espécie", "R$", 16},
                                {"Valor do Documento", dados.valor, 37, Align::Right}});
    // Taken before campos is appended: via.height() is still the top of those rows here, and
    // afterwards it would be their bottom, putting the box below them instead of beside them.
    const QRectF motivos(campos.width(), via.height(), largura - campos.width(), campos.height());
    via.Append(campos);
    MarcarMotivosDeDevolucao(via, motivos);

    const QRectF recebimento(0, via.height(), 44, 9.5);
    // The last two fields measure 22 + 54 = 76 mm, the width of the reasons box above, so their
    // left edge continues its edge. The first signature is left 203 - 44 - 22 - 76 = 61 mm.
    via.AppendFields(recebimento.height(), {{"", {}, recebimento.width()},
                                            {"Data", {}, 22},
                                            {"Assinatura"},
                                            {"Data", {}, 22},
                                            {"Assinatura", {}, motivos.width() - 22}});
    // Drawn over the first, blank field of the row just appended, which is why its rectangle was
    // saved beforehand.
    via.Text(recebimento.adjusted(1, 0, -1, 0), "Recebemos o Titulo \ncom as caracteristícas acima", Style(7).Middle());
    via.AppendFields(
        linha, {{"Local de Pagamento", titulo.LocalPagamento}, NaColuna("Data do Processamento", dados.processamento)});
    FecharComCorte(via, 54);
    return via;
}

Band ReciboDoPagador(const DadosDoBoleto& dados)
{
    Band via(largura);
    AcrescentarCabecalho(via, dados, "Recibo do Pagador", larguraDoLogo);
    AcrescentarQuadro(via, dados, "Especie");
    AcrescentarRodapeDoRecibo(via, dados);
    // The heading's 9 mm and the shared 82 bring the band to 91; the footer runs from 92 to 104.5,
    // just clear of the scissors mark, which starts at 105.
    FecharComCorte(via, 109);
    return via;
}

Band FichaDeCompensacao(const DadosDoBoleto& dados)
{
    Band via(largura);
    // Keeps the heading clear of the receipt's cutting line above it.
    via.AppendGap(4);
    AcrescentarCabecalho(via, dados, dados.linhaDigitavel, larguraDoLogo);
    AcrescentarQuadro(via, dados, "Espécie Moeda");
    AcrescentarCodigoDeBarras(via, dados, "Autenticação - Ficha de Compensação");
    // The content ends at 110 mm: 4 of gap, 91 of heading and boxes, 2 of space and 13 of bars.
    // The rest stays blank, and as the last part of the page it gets no cutting line.
    via.GrowTo(123);
    return via;
}

} // namespace velvora::boleto
