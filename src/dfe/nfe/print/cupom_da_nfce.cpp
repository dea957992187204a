/*
 * Lays out an NFC-e as one continuous strip, either the receipt of the sale or the notice of its
 * cancellation. Venda and Cancelamento each choose a paper, open one Band and pass it through the
 * private methods, which add their part at its lower end, so the order of the calls is the order
 * on the paper. Those methods are const and share nothing but the note's copy, the options and the
 * component; only the band changes. Options and component are held by reference and must outlive
 * the object.
 */
#include "dfe/nfe/print/cupom_da_nfce.h"

#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/juntar.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/print/comum.h"
#include "report/paginator.h"

namespace velvora::nfe {

using namespace report;

namespace {

constexpr double kLarguraDaBobina = 74;
// Millimetres in one pixel at 96 per inch, about 0.26. It converts the lengths that are given in
// pixels, such as the logo's sides.
constexpr double kPixel = 25.4 / 96;
constexpr double kFolga = 1.5;

const Style kTexto(6.75);
const Style kCentro = kTexto.Center();
const Style kDestaque = kCentro.Bold();
/// The 44 columns of an item fill the width.
const Style kLetraDoItem = Style(7.8, Family::Mono).Bold();

/// The length that the printer is asked for, from the heights of the receipt's parts in pixels.
double ComprimentoDaVenda(size_t itens)
{
    // 17 items give 499 + 537 = 1036 pixels, 276 mm and with the extra 20 only 296, so the minimum
    // of 300 applies. 21 items give 617 + 537 = 1154 pixels, 307 mm and a length of 327. Both
    // steps cut the fraction off.
    constexpr double kPorItem = 29.4, kPartesFixas = 537, kPixelsPorMilimetro = 3.75;
    return std::max(300.0,
                    std::trunc((std::trunc(kPorItem * double(itens)) + kPartesFixas) / kPixelsPorMilimetro) + 20);
}

QString CompoeEnderecoEmitente(const TEndereco& endereco)
{
    // The inner call ties street and number with a comma, the outer one separates the parts with
    // dashes. A postal code of zero or a missing phone is handed over as an empty string, so that
    // no label or row of zeros is made for it.
    return Juntar({Juntar({endereco.xLgr, endereco.nro}, ", "), endereco.xCpl, endereco.xBairro, endereco.xMun,
                   endereco.UF, endereco.CEP == 0 ? QString() : FormatarCEP(endereco.CEP),
                   endereco.fone.isEmpty() ? QString() : "FONE: " + endereco.fone},
                  " - ");
}

QString Inscricoes(const TEmit& emit)
{
    return Juntar({"CNPJ:" + emit.CNPJCPF, emit.IE.isEmpty() ? QString() : "IE:" + emit.IE,
                   emit.IM.isEmpty() ? QString() : "IM:" + emit.IM},
                  " ");
}

// Pads on the left to 12 columns, so amounts in the fixed-width letters line up at their right
// end: "5,00" gets eight spaces in front.
QString ADireita(const QString& texto)
{
    return CompletaEspacos(texto, Lado::Esquerda, 12);
}

/// On one line, however small its letters must be.
void LinhaUnica(Band& cupom, const QString& texto, const Style& letra)
{
    // The box starts at the band's present height and is exactly one line high, which leaves the
    // text no room to wrap.
    cupom.Text({0, cupom.height(), cupom.width(), letra.LineHeight()}, texto, letra);
}

void AjusteDoItem(Band& cupom, const QString& rotulo, const QString& valor)
{
    // 32 columns of label and 12 of value make the 44 of an item's line, so the amount stands
    // under the item's total.
    LinhaUnica(cupom, AjustarEsquerda(rotulo, 32) + ADireita(valor), kLetraDoItem);
}

void Separador(Band& cupom)
{
    cupom.AppendRule({.width = 2 * kPixel});
}

} // namespace

/// At its own size when it is to expand or a side is not given.
void CupomDaNFCe::Logo(Band& cupom, QSizeF pixels) const
{
    const QImage logo = CarregarLogo(opcoes_);
    if (logo.isNull())
        return;
    // pixels.isEmpty() is true as soon as one side is zero or negative. The factor kPixel applies
    // to either choice and turns it into millimetres.
    const QSizeF tamanho = (opcoes_.ExpandirLogoMarca || pixels.isEmpty() ? QSizeF(logo.size()) : pixels) * kPixel;
    // Only ever shrinks, and by the same factor on both sides. A logo 400 pixels wide measures
    // about 105.8 mm; on a band of 70 mm it is scaled by 0.66, while a narrower one keeps its
    // size.
    cupom.AppendPicture(tamanho * std::min(1.0, cupom.width() / tamanho.width()), logo);
}

// Prints the description, which may wrap, then one line of figures, then the optional adjustments.
// The column title that Venda prints above follows the same order.
void CupomDaNFCe::Item(Band& cupom, const TDet& item) const
{
    const TProd& prod = item.Prod;
    QString descricao =
        ZerosEsquerda(prod.nItem, 3) + ' ' + opcoes_.ManterCodigo(prod.cEAN, prod.cProd) + ' ' + prod.xProd.trimmed();
    if (!item.infAdProd.trimmed().isEmpty())
        descricao += '-' + ComQuebras(item.infAdProd);
    cupom.AppendText(descricao, kLetraDoItem);

    const QString unidade = prod.uCom.trimmed();
    // 12 for the quantity, 5 for the unit, 3 for the " X ", 12 for the unit price and 12 for the
    // total make 44 columns. A unit of more than five letters is not cut but widens the line.
    LinhaUnica(cupom,
               ADireita(opcoes_.FormatQuantidade(prod.qCom.ToDouble())) +
                   AjustarCentro(unidade, std::max(5, int(unidade.size()))) + " X " +
                   ADireita(opcoes_.FormatValorUnitario(prod.vUnCom)) + ADireita(FormatarMilhar(prod.vProd)),
               kLetraDoItem);

    if (!opcoes_.ImprimeDescAcrescItem)
        return;
    if (prod.vDesc > 0)
        AjusteDoItem(cupom, "Desconto", '-' + FormatarMilhar(prod.vDesc));
    if (prod.vOutro > 0)
        AjusteDoItem(cupom, "Acréscimo", '+' + FormatarMilhar(prod.vOutro));
    // The net value appears only if there was something to adjust: 50 with 5 off and 2 added gives
    // 47.
    if (prod.vDesc > 0 || prod.vOutro > 0)
        AjusteDoItem(cupom, "Valor Líquido", FormatarMilhar(prod.vProd + prod.vOutro - prod.vDesc));
}

void CupomDaNFCe::Totais(Band& cupom) const
{
    const Style negrito = kTexto.Bold();
    // Uses the note's item count, so the total is also right on a receipt that omits the items.
    cupom.AppendPair("QTD. TOTAL DE ITENS", ZerosEsquerda(qint64(nota_.Det.size()), 3), negrito);
    cupom.AppendPair("VALOR TOTAL R$", FormatarMilhar(nota_.Total.ICMSTot.vNF), negrito);
    cupom.AppendPair("FORMA DE PAGAMENTO", "Valor Pago", negrito);
    for (const Tpag& pagamento : nota_.pag)
        cupom.AppendPair(FormaPagamentoToDescricao(pagamento.tPag), FormatarMilhar(pagamento.vPag), kTexto);
    // Zero change prints no row. The amount in the options counts only when the payments
    // themselves state none.
    if (const Currency troco = Troco(nota_, opcoes_.vTroco); troco > 0)
        cupom.AppendPair("Troco R$", FormatarMilhar(troco), kTexto);
}

void CupomDaNFCe::NumeroEEmissao(Band& cupom) const
{
    const TIde& ide = nota_.Ide;
    cupom.AppendText("Número " + ZerosEsquerda(ide.nNF, 9) + " - Série " + ZerosEsquerda(ide.serie, 3), kCentro);
    cupom.AppendText("Emissão " + FormatarDataHora(ide.dEmi) + " - Via " +
                         (opcoes_.ViaConsumidor ? "Consumidor" : "Estabelecimento"),
                     kCentro);
}

void CupomDaNFCe::Consulta(Band& cupom) const
{
    cupom.AppendText("Consulte pela Chave de Acesso em " + EnderecoDeConsulta(nota_, componente_), kCentro);
}

// The caller decides what counts as not sent, since the sale and the cancellation judge it
// differently. The warning takes the place of the key and is not added to it.
void CupomDaNFCe::ChaveDeAcesso(Band& cupom, bool naoEnviada) const
{
    if (naoEnviada)
        cupom.AppendText("NFC-E NÃO ENVIADA PARA SEFAZ", kDestaque.Color(Qt::red));
    else
        LinhaUnica(cupom, FormatarChaveAcesso(Chave()), kCentro);
}

void CupomDaNFCe::MarcaDeCancelada(Band& cupom) const
{
    // Follows the option alone and not the note's status, so the caller of the print has to set
    // it.
    if (opcoes_.NFeCancelada)
        cupom.AppendText("NFC-e CANCELADA", kDestaque.Size(9));
}

void CupomDaNFCe::Consumidor(Band& cupom, const QString& rotuloDeEstrangeiro) const
{
    const TDest& dest = nota_.Dest;
    const QString documento = dest.CNPJCPF.trimmed();
    QString identificacao = kConsumidorNaoIdentificado;
    // A foreign identification wins over any CNPJ or CPF. Otherwise the count of digits decides,
    // punctuation aside: more than a CPF has means a CNPJ. With neither, the text set above stays.
    if (!dest.idEstrangeiro.isEmpty())
        identificacao = rotuloDeEstrangeiro + dest.idEstrangeiro + ' ' + dest.xNome;
    else if (SomenteNumeros(documento).size() > kDigitosDoCpf)
        identificacao = "CONSUMIDOR CNPJ: " + FormatarCNPJ(documento) + ' ' + dest.xNome;
    else if (!documento.isEmpty())
        identificacao = "CONSUMIDOR CPF: " + FormatarCPF(documento) + ' ' + dest.xNome;
    cupom.AppendText(identificacao, kDestaque);

    const TEndereco& endereco = dest.EnderDest;
    const QStringList partes{endereco.xLgr, endereco.nro, endereco.xCpl, endereco.xBairro, endereco.xMun};
    // Joining leaves several spaces in a row where parts are empty; simplified() reduces them to
    // one and trims the ends.
    cupom.AppendText(partes.join(' ').simplified(), kCentro);
}

void CupomDaNFCe::QRCode(Band& cupom) const
{
    cupom.AppendGap(kFolga);
    cupom.AppendBarcode({38, 38}, Symbology::QrCode, TextoDoQRCode(nota_, componente_));
    cupom.AppendGap(kFolga);
}

void CupomDaNFCe::Observacoes(Band& cupom) const
{
    // Semicolons are replaced after the name and text of a field are joined, so they break the
    // line in either of them.
    for (const TObs& observacao : nota_.InfAdic.obsCont)
        cupom.AppendText(ComQuebras(observacao.xCampo + ": " + observacao.xTexto), kCentro);
    cupom.AppendText(ComQuebras(nota_.InfAdic.infCpl), kCentro);

    if (const Currency tributos = nota_.Total.ICMSTot.vTotTrib; tributos > 0)
        cupom.AppendText("   Tributos Incidentes Lei Federal 12.741/12 - Total R$ " + FormatarMilhar(tributos),
                         kCentro);
}

/// The blank paper lets the last line pass the printer's cutter.
void CupomDaNFCe::Fim(Band& cupom) const
{
    cupom.AppendGap(kFolga);
    cupom.AppendText(Credito(opcoes_), Style(6).Bold().Italic().Right());
    cupom.AppendGap(38 * kPixel);
}

QString CupomDaNFCe::Protocolo() const
{
    return "Protocolo de Autorização: " + ProtocoloComData(nota_);
}

// Draws the receipt of the sale, with or without the list of items. The message, the number and
// the key depend on the emission type and on the status in procNFe, so both must be filled in
// before this is called.
Document CupomDaNFCe::Venda(Itens itens) const
{
    const TEmit& emit = nota_.Emit;
    const QMarginsF margens(opcoes_.MargemEsquerda, opcoes_.MargemSuperior, opcoes_.MargemDireita,
                            opcoes_.MargemInferior);
    // The length is estimated from the number of items before anything is drawn, because the paper
    // has to exist first to give the band its width.
    const Paper papel = Paper::Roll(kLarguraDaBobina, margens, ComprimentoDaVenda(nota_.Det.size()));
    Band cupom(papel.ContentWidth());

    Logo(cupom, QSizeF(opcoes_.TamanhoLogoWidth, opcoes_.TamanhoLogoHeight));
    cupom.AppendText(emit.xFant, kDestaque.Size(8.5));
    cupom.AppendText(emit.xNome + ' ' + FormatarCNPJ(emit.CNPJCPF), kCentro);
    cupom.AppendText(CompoeEnderecoEmitente(emit.EnderEmit), kCentro);
    cupom.AppendGap(kFolga);
    cupom.AppendText("DOCUMENTO AUXILIAR DA NOTA FISCAL \nDE CONSUMIDOR ELETRÔNICA", kDestaque);
    cupom.AppendGap(kFolga);

    if (itens == Itens::Listar) {
        LinhaUnica(cupom, "    #|COD|DESC|QTD|UN| VL UN R$|(VLTR R$)*| VL ITEM R$", kDestaque);
        for (const TDet& item : nota_.Det)
            Item(cupom, item);
        cupom.AppendGap(kFolga);
    }
    Totais(cupom);
    cupom.AppendGap(kFolga);

    const bool normal = nota_.Ide.tpEmis == teNormal;
    // MensagemFiscal looks at the environment first and would not mention the contingency of a
    // test note, so the combination gets a text that states both.
    const bool contingenciaDeTeste = !normal && nota_.Ide.tpAmb == taHomologacao;
    cupom.AppendText(contingenciaDeTeste ? "EMITIDA EM CONTINGÊNCIA - AMB. HOMOLOG. SEM VALOR FISCAL"
                                         : MensagemFiscal(nota_),
                     kDestaque);
    NumeroEEmissao(cupom);
    Consulta(cupom);
    // Only a note issued normally and still without a status counts as not sent. One issued in
    // contingency shows its key even before the authority has answered.
    ChaveDeAcesso(cupom, normal && nota_.procNFe.cStat == 0);
    // Without a number the label would stand alone, so the line is skipped.
    if (!nota_.procNFe.nProt.trimmed().isEmpty())
        cupom.AppendText(Protocolo(), kCentro);
    MarcaDeCancelada(cupom);
    cupom.AppendGap(kFolga);

    Consumidor(cupom, "CONSUMIDOR Id. Estrangeiro: ");
    QRCode(cupom);
    Observacoes(cupom);
    Fim(cupom);
    return SingleBand("DANFE NFC-e", papel, cupom);
}

// Draws the notice for a cancelled note: the issuer's full registrations, no items or totals, and
// rules between the parts. The roll has fixed margins here and takes none from the options.
Document CupomDaNFCe::Cancelamento() const
{
    const TEmit& emit = nota_.Emit;
    const Paper papel = Paper::Roll(kLarguraDaBobina, {0.61, 2, 0.61, 0});
    Band cupom(papel.ContentWidth());

    // Asks for the full width of the band and 100 pixels of height, about 26.5 mm. The width is
    // divided by kPixel because Logo multiplies it again.
    Logo(cupom, {cupom.width() / kPixel, 100});
    cupom.AppendText(emit.xFant, kDestaque.Size(8.5));
    cupom.AppendText(Juntar({emit.xNome, Inscricoes(emit), CompoeEnderecoEmitente(emit.EnderEmit)}, "\n"), kCentro);
    Separador(cupom);
    cupom.AppendText("DANFE NFC-e - Documento Auxiliar\nda Nota Fiscal Eletrônica para Consumidor Final\n"
                     "DOCUMENTO CANCELADO",
                     kDestaque);
    // Title, rule and text go together, so a note without additional information leaves no empty
    // area.
    if (!nota_.InfAdic.infCpl.isEmpty()) {
        Separador(cupom);
        cupom.AppendText("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", kDestaque);
        cupom.AppendText(ComQuebras(nota_.InfAdic.infCpl), kCentro);
    }

    Separador(cupom);
    cupom.AppendText("CONSUMIDOR", kDestaque);
    Consumidor(cupom, "CONSUMIDOR ID Estrangeiro: ");

    Separador(cupom);
    cupom.AppendText(MensagemFiscal(nota_), kDestaque);
    NumeroEEmissao(cupom);
    Separador(cupom);
    Consulta(cupom);
    cupom.AppendText("CHAVE DE ACESSO", kCentro);
    // Here a status of zero is enough for the warning, whatever the emission type.
    ChaveDeAcesso(cupom, nota_.procNFe.cStat == 0);
    MarcaDeCancelada(cupom);

    Separador(cupom);
    cupom.AppendText("Consulta via leitor de QR Code", kCentro);
    QRCode(cupom);
    LinhaUnica(cupom, Protocolo(), kDestaque);
    Fim(cupom);
    return SingleBand("DANFE NFC-e cancelada", papel, cupom);
}

} // namespace velvora::nfe
