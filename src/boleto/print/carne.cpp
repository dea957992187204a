// The booklet layout.
#include "base/juntar.h"
#include "base/texto.h"
#include "boleto/print/pecas.h"
#include "boleto/print/vias.h"

namespace velvora::boleto {
namespace {

using namespace report;

// The stub's 40 and the slip's 154 leave 6 of the sheet's 200 free between them, which is where
// the dotted line runs. Widening either one narrows that gap.
constexpr double largura = 200;
constexpr double larguraDoCanhoto = 40;
constexpr double larguraDaFicha = 154;
// NaColuna, the instructions and the payer's block all take this one width, so that the right
// column keeps a straight edge from row to row.
constexpr double colunaDireita = 38;
constexpr ColunaDireita NaColuna{colunaDireita};
constexpr double linha = 7;

QStringList AjustesDoValor()
{
    // Stub and slip both take their captions from here, which keeps the two in step.
    return {"( - ) Desconto / Abatimento", "( + ) Mora / Multa", "( = ) Valor Cobrado"};
}

Band Canhoto(const DadosDoBoleto& dados)
{
    const TVEVaTitulo& titulo = dados.titulo;
    // Instalment 3 of 12 reads "003 /012".
    const QString parcela = ZerosEsquerda(titulo.Parcela(), 3) + " /" + ZerosEsquerda(titulo.TotalParcelas(), 3);

    Band canhoto(larguraDoCanhoto, 9);
    canhoto.Picture({0, 0, larguraDoCanhoto, 8}, dados.logo, Align::Left);
    canhoto.AppendFields(linha, {{"Parcela", parcela}, {"Vencimento", dados.vencimento, 22, Align::Right, true}});
    canhoto.AppendFields(linha, {{"Agência / Código Beneficiário", dados.codigoDoBeneficiario, 0, Align::Right}});
    canhoto.AppendFields(linha,
                         {{"Espécie", "R$", 11}, {"( = ) Valor do Documento", dados.valor, 0, Align::Right, true}});
    // Only captions are given, so these boxes are printed without a value.
    for (const QString& legenda : AjustesDoValor())
        canhoto.AppendFields(linha, {{legenda}});
    canhoto.AppendFields(linha, {{"Nosso Número", dados.nossoNumero, 0, Align::Right}});

    // Field takes a rectangle instead of appending, so the current height has to be passed as its
    // top to place it under the rows so far.
    canhoto.Field({0, canhoto.height(), larguraDoCanhoto, 18}, "Pagador",
                  titulo.Sacado.NomeSacado + "\n" + dados.inscricaoDoPagador, Style(8).Middle());
    canhoto.AppendGap(1);
    canhoto.AppendText("Recibo do Pagador", Style(8).Bold().Center());
    canhoto.AppendText("Autenticar no Verso", Style(7).Center());
    return canhoto;
}

QString Pagador(const TVEVaSacado& sacado)
{
    const QStringList rua{sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro};
    const QStringList cidade{CepImpresso(sacado.CEP), sacado.Cidade, sacado.UF};
    // An empty part still leaves its separating blank after join, and simplified() reduces such
    // runs to one: "Rua A", "", "", "Centro" gives "Rua A Centro". It is applied to each line
    // separately, since it would also turn the line breaks into blanks.
    return sacado.NomeSacado + "\n" + rua.join(' ').simplified() + "\n" + cidade.join(' ').simplified();
}

Band Ficha(const DadosDoBoleto& dados)
{
    const TVEVaTitulo& titulo = dados.titulo;
    Band ficha(larguraDaFicha);
    // The rows are appended from top to bottom, so the order of the calls is the order on paper.
    AcrescentarCabecalho(ficha, dados, dados.linhaDigitavel, 28, 10.5);
    ficha.AppendFields(linha,
                       {{"Local de Pagamento", titulo.LocalPagamento}, NaColuna("Vencimento", dados.vencimento, true)});
    // Higher than the other rows, because name and address stand on separate lines in it.
    ficha.AppendFields(10, {{"Beneficiário", Juntar({dados.beneficiario, dados.enderecoDoBeneficiario}, "\n")},
                            NaColuna("Agência / Código Beneficiário", dados.codigoDoBeneficiario)});
    ficha.AppendFields(linha, {{"Data do Documento", dados.dataDoDocumento, 24},
                               {"Número do Documento", titulo.NumeroDocumento},
                               {"Espécie Doc.", titulo.Especie(), 18},
                               {"Aceite", dados.aceite, 12},
                               {"Data do Processamento", dados.hoje, 26},
                               NaColuna("Nosso Número", dados.nossoNumero)});
    ficha.AppendFields(linha, {{"Uso do Banco", {}, 24},
                               {"Carteira", dados.carteira},
                               {"Espécie", "R$"},
                               {"Quantidade", {}, 30},
                               {"Valor", {}, 26},
                               NaColuna("( = ) Valor do Documento", dados.valor, true)});
    // Receives the same column width, row height and captions that the other rows and the stub
    // use, so a change to those constants reaches this block too.
    AcrescentarInstrucoes(ficha, dados, colunaDireita, linha, AjustesDoValor());
    AcrescentarPagador(ficha, colunaDireita, 15,
                       {.legenda = "Pagador",
                        .texto = Pagador(titulo.Sacado),
                        .legendaDaInscricao = "CPF / CNPJ do Sacado",
                        .inscricao = dados.inscricaoDoPagador});
    AcrescentarCodigoDeBarras(ficha, dados, "Autenticação Mecânica\nFicha de Compensação");
    return ficha;
}

} // namespace

Band FolhaDeCarne(const DadosDoBoleto& dados)
{
    // The middle of the gap: the stub ends at 40 and the slip starts at 200 - 154 = 46, so the
    // line stands at (40 + 46) / 2 = 43.
    constexpr double picote = (larguraDoCanhoto + largura - larguraDaFicha) / 2;
    Band folha(largura);
    folha.Place({0, 1}, Canhoto(dados));
    // Measured from the right edge, so the slip ends exactly at the sheet's width. Both parts
    // start at 1 from the top, level with the dotted line.
    folha.Place({largura - larguraDaFicha, 1}, Ficha(dados));
    // The dotted line stops above the bars, which need blank paper at their side.
    folha.Line({picote, 1}, {picote, 77}, Stroke::Dotted());
    FecharComCorte(folha, 96);
    return folha;
}

} // namespace velvora::boleto
