/*
 * Lays out the extract of a sale or of its cancellation on roll paper, then prints it or saves it
 * as PDF or HTML. Imprimir makes a temporary Pagina and calls Venda or Cancelamento on it. These
 * append one part after another to a single band, so the order of the calls is the order on paper.
 * Lengths are in millimetres, and settings given in pixels are converted with kPixel.
 */
#include "dfe/sat/print/extrato_em_pagina.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/juntar.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/sat/componente.h"
#include "report/export.h"
#include "report/paginator.h"

#include <QCoreApplication>

namespace velvora::sat {

using namespace report;

namespace {

constexpr double kPixel = 25.4 / 96;
constexpr double kFolga = 1.5;

const Style kTexto(7.5);
const Style kCentro = kTexto.Center();
const Style kDestaque = kCentro.Bold();
const Style kMiudo = Style(6.5).Center();

/// The length of paper that the printer is asked for, from the heights of the extract's parts in pixels.
double CalcularAlturaPagina(const ConteudoDoExtrato& conteudo)
{
    // A sale takes 679 pixels plus 408 for each item. With one item that is 1087 pixels, or 288
    // mm, and the 50 mm of slack below make it 338.
    constexpr double kPorItem = 2 * 204, kVenda = 264 + 84 + 331, kCancelamento = 133 + 78 + 589, kFaixaDeTeste = 84;
    const double pixels = conteudo.LayOut == lCancelamento ? kCancelamento + (conteudo.EhTeste() ? kFaixaDeTeste : 0)
                                                           : kVenda + kPorItem * double(conteudo.CFe.Det.size());
    // The upper limit is reached at 29 items; from there on the length asked for stays at 3276.
    return std::clamp(std::round(pixels * kPixel) + 50, 100.0, 3276.0);
}

// A blank value takes its label away with it, so no label is printed alone.
QString Rotulado(const QString& rotulo, const QString& valor)
{
    return valor.trimmed().isEmpty() ? QString() : rotulo + valor;
}

QString Endereco(const TenderEmit& local)
{
    // Gives two lines, such as "Rua A, 10 - Sala 2" over district, city and CEP. A CEP of zero
    // means none, and is left out rather than formatted.
    const QString rua = Juntar({Juntar({local.xLgr, local.nro}, ", "), local.xCpl}, " - ");
    const QString cep = local.CEP == 0 ? QString() : FormatarCEP(local.CEP);
    return Juntar({rua, Juntar({local.xBairro, local.xMun, cep}, " - ")}, "\n");
}

// Good for one extract: the parts pile up in faixa_, so a second layout would continue below the
// first. That is why Venda and Cancelamento can be called only on a temporary. It keeps references
// to the options and the content, which must outlive it.
class Pagina {
public:
    Pagina(const TVEVaSATExtratoFortes& opcoes, const ConteudoDoExtrato& conteudo)
        : opcoes_(opcoes), conteudo_(conteudo), cfe_(conteudo.CFe),
          papel_(Paper::Roll(
              std::round(opcoes.LarguraBobina * kPixel),
              QMarginsF(opcoes.Margens.Esquerda, opcoes.Margens.Topo, opcoes.Margens.Direita, opcoes.Margens.Fundo),
              CalcularAlturaPagina(conteudo))),
          faixa_(papel_.ContentWidth())
    {
    }

    Document Venda() &&
    {
        Emitente({cfe_.Emit.xNome, Endereco(cfe_.Emit.EnderEmit)});
        Numero();
        Separador();
        // Consumidor prints and also tells whether it printed, so an unidentified consumer does
        // not leave two rules in a row.
        if (Consumidor())
            Separador();
        // The short layout goes straight to the total.
        if (Completo()) {
            Itens();
            Subtotais();
        }
        Total();
        Pagamentos();
        NotasDoFisco();
        Entrega();
        NotasDoContribuinte();
        Separador();
        Autenticacao(cfe_);
        Fim();
        Separador();
        return SingleBand("CFe: " + FormatarChaveAcesso(cfe_.infCFe.ID), papel_, faixa_);
    }

    Document Cancelamento() &&
    {
        Emitente({Endereco(cfe_.Emit.EnderEmit), cfe_.Emit.xNome});
        Numero();
        Titulo(kTituloDaVendaCancelada);
        Consumidor();
        Total();
        Separador();
        Autenticacao(cfe_);
        Titulo(kTituloDoCancelamento);
        // The codes appear twice on a cancellation, first the sale's and then the cancellation's
        // own. CFeCanc is dereferenced here, so this layout needs one.
        Autenticacao(*conteudo_.CFeCanc);
        Fim();
        return SingleBand("CFeCan: " + FormatarChaveAcesso(conteudo_.CFeCanc->infCFe.ID), papel_, faixa_);
    }

private:
    bool Completo() const { return conteudo_.LayOut == lCompleto; }

    void Separador()
    {
        faixa_.AppendGap(kFolga / 2);
        faixa_.AppendRule(Stroke::Dotted());
        faixa_.AppendGap(kFolga / 2);
    }

    void Titulo(const QString& texto)
    {
        Separador();
        faixa_.AppendText(texto, kDestaque);
    }

    /// However small its letters must be.
    void LinhaUnica(const QString& texto, const Style& letra)
    {
        faixa_.Text({0, faixa_.height(), faixa_.width(), letra.LineHeight()}, texto, letra);
    }

    // The sign is text put before the amount, so a discount is passed as a positive value with
    // "-".
    void Valor(const QString& rotulo, Currency valor, const QString& sinal = {})
    {
        faixa_.AppendPair(rotulo, sinal + FormatarMilhar(valor), kTexto);
    }

    void Emitente(const QStringList& nomeEEndereco)
    {
        if (const QImage& logo = opcoes_.PictureLogo; !logo.isNull()) {
            // The logo is taken at 96 pixels to the inch and may shrink but not grow. On 76 mm of
            // content, one of 400 pixels measures 105.8 mm and is scaled by about 0.72; one of 200
            // pixels keeps its size.
            const QSizeF tamanho = QSizeF(logo.size()) * kPixel;
            faixa_.AppendPicture(tamanho * std::min(1.0, faixa_.width() / tamanho.width()), logo);
        }
        const TEmit& emit = cfe_.Emit;
        faixa_.AppendText(emit.xFant, kDestaque.Size(11));
        faixa_.AppendText(Juntar(nomeEEndereco, "\n"), kCentro);
        faixa_.AppendText("CNPJ:" + emit.CNPJ + Rotulado(" IE:", emit.IE) + Rotulado(" IM:", emit.IM), kCentro);
        Separador();
    }

    void Numero()
    {
        const Style letra = kDestaque.Size(8.5);
        // A test extract shows zeros in place of its number and goes on to the test banner below;
        // a real one ends before it.
        faixa_.AppendText("Extrato N°: " + (conteudo_.EhTeste() ? "000000" : QString::number(conteudo_.Numero())),
                          letra);
        faixa_.AppendText(kNomeDoCupom, letra);
        if (conteudo_.LayOut == lCancelamento)
            faixa_.AppendText("CANCELAMENTO", letra);
        if (!conteudo_.EhTeste())
            return;
        faixa_.AppendGap(kTexto.LineHeight());
        faixa_.AppendText("= T E S T E =", kCentro);
        faixa_.AppendGap(kTexto.LineHeight());
        for (int linha = 0; linha < 3; ++linha)
            LinhaUnica(QString(45, '>'), kCentro);
    }

    /// Whether there was anything to say.
    bool Consumidor()
    {
        const QString linhas = Juntar({Rotulado("CPF/CNPJ Consumidor: ", FormatarCNPJouCPF(cfe_.Dest.CNPJCPF)),
                                       Rotulado("Razão Social/Nome: ", cfe_.Dest.xNome)},
                                      "\n");
        faixa_.AppendText(linhas, kTexto);
        return !linhas.isEmpty();
    }

    void Itens()
    {
        // The asterisk belongs to the note that NotasDoContribuinte prints last in the complete
        // layout.
        LinhaUnica("#|COD|DESC|QTD|UN| VL UN R$|(VLTR R$)*| VL ITEM R$", kDestaque);
        Separador();
        for (const TDet& item : cfe_.Det)
            Item(item);
        faixa_.AppendGap(kFolga);
    }

    void Item(const TDet& item)
    {
        const TProd& prod = item.Prod;
        const Currency tributos = item.Imposto.vItem12741;
        // The whole description is one text on the left, with the item's total on the right. The
        // tax amount stands in parentheses and only when positive, matching its column in the
        // heading.
        Valor(Juntar({ZerosEsquerda(item.nItem, 3), prod.cProd.trimmed(), prod.xProd.trimmed(),
                      FormatarNumero(opcoes_.Mask_qCom, prod.qCom), prod.uCom.trimmed(), "X",
                      opcoes_.ValorUnitario(prod), tributos > 0 ? '(' + FormatarMilhar(tributos) + ')' : QString()},
                     " "),
              prod.vProd);

        const QString recuo(7, ' ');
        if (prod.vDesc > 0) {
            Valor(recuo + "Desconto", prod.vDesc, "-");
            Valor(recuo + "Valor Líquido", prod.vProd - prod.vDesc);
        }
        if (prod.vOutro > 0) {
            Valor(recuo + "Acréscimo", prod.vOutro, "+");
            Valor(recuo + "Valor Líquido", prod.vProd + prod.vOutro);
        }
        // Both amounts come from the document; the base is not worked out here.
        if (const TISSQN& iss = item.Imposto.ISSQN; iss.vDeducISSQN > 0) {
            Valor(recuo + "Dedução para ISSQN", iss.vDeducISSQN, "-");
            Valor(recuo + "Base de cálculo ISSQN", iss.vBC);
        }
    }

    void Subtotais()
    {
        const TTotal& total = cfe_.Total;
        // Without a discount or a surcharge nothing is printed, and the total follows the items
        // directly.
        if (total.Descontos() > 0 || total.Acrescimos() > 0)
            Valor("Subtotal", total.ICMSTot.vProd);
        if (total.Descontos() > 0)
            Valor("Descontos", total.Descontos());
        if (total.Acrescimos() > 0)
            Valor("Acréscimos", total.Acrescimos());
    }

    void Total() { faixa_.AppendPair("TOTAL R$", FormatarMilhar(cfe_.Total.vCFe), Style(10).Bold()); }

    void Pagamentos()
    {
        faixa_.AppendGap(kFolga);
        for (const TMP& meio : cfe_.Pagto.MP)
            Valor(CodigoMPToDescricao(meio.cMP), meio.vMP);
        if (cfe_.Pagto.vTroco > 0)
            Valor("Troco R$", cfe_.Pagto.vTroco);
    }

    void NotasDoFisco()
    {
        // The Simples Nacional notice joins the list before the test for emptiness, so it is
        // printed even when the sale has no notes.
        QStringList notas = ObservacoesDoFisco(cfe_);
        if (cfe_.Emit.cRegTrib == RTSimplesNacional)
            notas << kAvisoDoSimples;
        if (notas.isEmpty())
            return;
        faixa_.AppendGap(kFolga);
        faixa_.AppendText(notas.join('\n'), kTexto.Size(7));
    }

    void Entrega()
    {
        const QStringList partes = PartesDaEntrega(cfe_.Entrega);
        // Joining with nothing between tests all the parts at once: one filled part is enough to
        // print the block.
        if (partes.join("").isEmpty())
            return;
        Titulo("DADOS PARA ENTREGA");
        // The first two parts are joined by a comma, the others by dashes. Taking two requires the
        // list to hold at least that many.
        faixa_.AppendText("Endereço: " + Juntar(QStringList{Juntar(partes.first(2), ", ")} + partes.mid(2), " - "),
                          kTexto);
        faixa_.AppendText("Destinatário: " + cfe_.Dest.xNome, kTexto);
    }

    void NotasDoContribuinte()
    {
        const Currency tributos = cfe_.Total.vCFeLei12741;
        // Either the free text or a positive tax amount is reason enough for the heading.
        if (cfe_.InfAdic.infCpl.isEmpty() && tributos <= 0)
            return;
        Titulo("OBSERVAÇÕES DO CONTRIBUINTE");
        // A semicolon in the text stands for a line break, so "A;B" prints as two lines. The
        // replacement works on a copy, as the sale is constant here.
        faixa_.AppendText(QString(cfe_.InfAdic.infCpl).replace(';', '\n'), kTexto);
        if (tributos <= 0)
            return;
        faixa_.AppendText("Valor aproximado dos Tributos deste Cupom", kTexto);
        // Remembers where the next line starts, because appending that line moves the height on.
        // The amount is then set at this height, to the right of the reference to the law.
        const double topo = faixa_.height();
        faixa_.AppendText("(Conforme Lei Fed. 12.741/2012)", kTexto);
        faixa_.Paragraph({0, topo}, faixa_.width(), FormatarMilhar(tributos), kTexto.Bold().Right());
        // Explains the asterisk in the items' heading, and so goes only with the layout that
        // prints the items.
        if (Completo())
            faixa_.AppendText("* Valor Aproximado dos Tributos dos Itens", kTexto);
    }

    /// The device, moment, key and codes of a TCFe or a TCFeCanc.
    void Autenticacao(const auto& documento)
    {
        constexpr double kZonaDeSilencio = 4, kLadoDoQRCode = 48;
        faixa_.AppendText("SAT N°: " + QString::number(documento.ide.nserieSAT), kDestaque);
        faixa_.AppendText(FormatarDataHora(documento.ide.Emissao()), kCentro);
        LinhaUnica(FormatarChaveAcesso(documento.infCFe.ID), kCentro);
        // The key is printed as one barcode for each part that MetadesDaChave gives. Each leaves 4
        // mm clear on either side, so a content width of 76 mm gives bars 68 mm wide.
        for (const QString& metade : MetadesDaChave(documento.infCFe.ID)) {
            faixa_.AppendGap(kFolga);
            faixa_.AppendBarcode({faixa_.width() - 2 * kZonaDeSilencio, 8}, Symbology::Code128, metade);
        }
        faixa_.AppendGap(2 * kFolga);
        if (opcoes_.ImprimeQRCode) {
            // Paper narrower than 48 mm shrinks the code, and one length for both sides keeps it
            // square.
            const double lado = std::min(kLadoDoQRCode, faixa_.width());
            faixa_.AppendBarcode({lado, lado}, Symbology::QrCode, ConteudoDoQRCode(documento));
            faixa_.AppendGap(kFolga);
        }
    }

    void Fim()
    {
        faixa_.AppendText(opcoes_.MsgAppQRCode, kMiudo);
        faixa_.AppendGap(kFolga);
        faixa_.AppendText(Juntar({opcoes_.SoftwareHouse, opcoes_.Site}, "\n"), kMiudo.Italic());
        // The final space is set in pixels, while the band counts in millimetres.
        faixa_.AppendGap(opcoes_.EspacoFinal * kPixel);
    }

    const TVEVaSATExtratoFortes& opcoes_;
    const ConteudoDoExtrato& conteudo_;
    const TCFe& cfe_;
    // Declared before faixa_, whose width is taken from it; members are built in the order of
    // their declaration, so the two must not change places.
    const Paper papel_;
    Band faixa_;
};

} // namespace

void TVEVaSATExtratoFortes::Imprimir(const ConteudoDoExtrato& conteudo)
{
    // The document is complete before the output is chosen, so printer, PDF and HTML get the same
    // layout.
    const Document documento =
        conteudo.LayOut == lCancelamento ? Pagina(*this, conteudo).Cancelamento() : Pagina(*this, conteudo).Venda();
    switch (Filtro) {
    case fiNenhum: saida_.Print(documento, {MostrarPreview, MostrarSetup, PrinterName, NumCopias}); break;
    case fiPDF: SavePdf(documento, ArquivoDeSaida()); break;
    case fiHTML: SaveHtml(documento, ArquivoDeSaida()); break;
    }
}

// The folder is the component's when there is one, otherwise the executable's. Blanks around the
// file name are dropped.
QString TVEVaSATExtratoFortes::ArquivoDeSaida() const
{
    return JuntarCaminho(VEVaSAT() ? VEVaSAT()->PastaDoPrograma() : QCoreApplication::applicationDirPath(),
                         NomeArquivo.trimmed());
}

} // namespace velvora::sat
