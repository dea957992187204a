// The sale coupon and the non-fiscal voucher. Each step prints its lines before the memory changes; a failure to save
// the memory afterwards leaves it as it was and reaches the caller.
#include "ecf/drivers/virtual/cupom.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/drivers/naofiscal/naofiscal.h"

namespace velvora::ecf {

using NaoFiscal = TVEVaECFNaoFiscal;

namespace {

const QString aspas = "\"";

} // namespace

// Compares the saved state with the accepted ones and throws the caller's text on a mismatch.
// Callers run it before printing, so a refused step leaves neither paper nor memory changed.
void NaoFiscal::ExigirEstado(std::initializer_list<TVEVaECFEstado> aceitos, const QString& recusa)
{
    if (std::ranges::find(aceitos, memoria_.Estado) == aceitos.end())
        throw EVEVaECFErro(recusa);
}

// Works on the memory passed in, which lets the callers prepare a copy while memoria_ still
// describes the previous document. Day totals, counters and the state are not part of the document
// and stay as they are.
void NaoFiscal::LimparDocumento(MemoriaNaoFiscal& memoria)
{
    memoria.Itens.clear();
    memoria.Pagamentos.clear();
    memoria.CNFs.clear();
    memoria.TotalPago = {};
    memoria.SubTotal = {};
}

// The setting decides between ABNT rounding and truncation. The result feeds the printed total and
// the net value of the item, while VendeItem computes the gross totals from the product again.
Currency NaoFiscal::CalculaTotalItem(double valorUnitario, double qtd) const
{
    return RoundECF(qtd * valorUnitario, ArredondaItemMFD ? Arredondamento::Abnt : Arredondamento::Truncar);
}

// Puts the consumer block, if there is one, ahead of the coupon title and the item header, then
// hands these lines to IniciaDocumento together with the prepared memory.
void NaoFiscal::AbreCupom()
{
    TestaPodeAbrirCupom();
    const Leiaute l = Linhas();
    QByteArrayList linhas;
    if (Consumidor.Atribuido()) {
        linhas << l.Tracejada() << l.AEsquerda(Texto("CPF/CNPJ consumidor: " + Consumidor.Documento()));
        if (!Consumidor.Nome().isEmpty())
            linhas << l.AEsquerda(Texto("Nome: " + Consumidor.Nome()));
        if (!Consumidor.Endereco().isEmpty())
            linhas << l.AEsquerda(Texto("Endereco: " + Consumidor.Endereco()));
        linhas << l.Tracejada();
    }
    linhas << l.Centralizado("COMPROVANTE  * NAO FISCAL *");
    for (const QString& linha : memoria_.CabecalhoItem)
        linhas << Texto(linha);

    // The new document is built in a copy, so an exception before it is taken over leaves the
    // previous document in memoria_.
    MemoriaNaoFiscal nova = memoria_;
    LimparDocumento(nova);
    nova.Estado = estVenda;
    nova.NumCCF += 1;
    IniciaDocumento(nova, false, linhas);
    // Reached only when IniciaDocumento returns, so a failed opening does not mark the consumer as
    // sent.
    Consumidor.SetEnviado(true);
}

// Runs in a fixed order: validate, price, adjust, lay out, print, save. The checks made here all
// throw before Imprimir, so a rejected item has no line on the paper.
void NaoFiscal::VendeItem(const ItemDeVenda& item)
{
    ExigirEstado({estVenda}, "O Estado da Impressora nao é " + aspas + "VENDA" + aspas + " Cupom não Aberto");
    if (item.Qtd <= 0 || item.ValorUnitario <= 0 || item.Descricao.isEmpty() || item.Codigo.isEmpty())
        throw EVEVaECFErro("Erro. Parâmetros inválidos.");
    bool inteiro = false;
    // The rate code is a position in the table counted from 1, not the Indice that payments use:
    // "02" becomes posAliq 1. The range test protects the indexing below.
    const int codigo = item.Aliquota.trimmed().toInt(&inteiro);
    if (!inteiro || codigo < 1 || codigo > int(memoria_.Aliquotas.size()))
        throw EVEVaECFErro("Aliquota " + item.Aliquota + " Inválida");
    const int posAliq = codigo - 1;
    const TVEVaECFNaoFiscalAliquota& aliquota = memoria_.Aliquotas[posAliq];

    // The first three rows are the fixed ones from IniciarTabelas and print their description.
    // Later rows print S or T, the rate and a percent sign; a two-digit rate with two decimals
    // takes 1 + 5 + 1 bytes and just fills the seven columns.
    const QByteArray colunaAliquota = Leiaute{7}.Centralizado(
        posAliq < 3 ? Texto(aliquota.Descricao)
                    : QByteArray(aliquota.ISS ? "S" : "T") + Valor(u"#0.00", Currency(aliquota.Aliquota)) + "%");
    // A whole quantity such as 2 prints without decimals, and one such as 0.5 with three.
    const QByteArray qtd = Valor(item.Qtd != std::nearbyint(item.Qtd) ? u"###0.000" : u"#######0", Currency(item.Qtd));
    // The third decimal appears only when two cannot express the price, as with 3.459.
    const QByteArray unitario =
        Valor(item.ValorUnitario != ArredondarMeioPar(item.ValorUnitario, 2) ? u"####0.000" : u"#####0.00",
              Currency(item.ValorUnitario));
    const Currency total = CalculaTotalItem(item.ValorUnitario, item.Qtd);

    const AjusteDeItem& ajuste = item.Ajuste;
    Currency percentual, desconto;
    QString rotulo = "DESCONTO";
    // The amount carries no direction: zero or less means no adjustment, and DescontoAcrescimo
    // tells a discount from a surcharge.
    if (ajuste.ValorDescontoAcrescimo > Currency()) {
        const Currency valor = ajuste.ValorDescontoAcrescimo;
        // Both branches compute a discount, with negative signs, and fill in whichever of the two
        // figures was not given. On a total of 50, 10 percent gives desconto -5, and an amount of
        // 5 gives percentual -10.
        if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual) {
            percentual = -valor;
            desconto = -ArredondarMeioPar(Currency(total.ToDouble() * valor.ToDouble() / 100), 3);
        } else {
            // Guards the division below, since a product of positive factors can still end up as
            // zero after rounding.
            if (total == Currency())
                throw EVEVaECFErro(rotulo + " maior do que 99,99%");
            desconto = -valor;
            percentual = -Round2(Currency(valor.ToDouble() / total.ToDouble() * 100));
        }
        // A surcharge is the same calculation with both signs turned, so the 5 on 50 becomes +5
        // and +10 percent.
        if (ajuste.DescontoAcrescimo != Variacao::Desconto) {
            rotulo = "ACRESCIMO";
            percentual = -percentual;
            desconto = -desconto;
        }
        // The percentage must lie strictly between -100 and 100, so a discount of the full price
        // is refused as well.
        if (percentual >= Currency(100) || percentual <= Currency(-100))
            throw EVEVaECFErro(rotulo + " maior do que 99,99%");
    }

    // The unchanged mask is passed at every step and decides the positions. Looking for letters in
    // the partly filled line would mistake a D inside a description for a field.
    const QByteArray& mascara = memoria_.MascaraItem;
    QByteArray linha = mascara;
    // Cancelled items stay in the list, so they count here and no number is given twice in a
    // coupon.
    const int numero = int(memoria_.Itens.size()) + 1;
    for (const auto& [letra, valor] : {std::pair{'I', ZerosEsquerda(numero, 3).toLatin1()},
                                       {'C', Texto(item.Codigo)},
                                       {'D', Texto(item.Descricao)},
                                       {'Q', qtd},
                                       {'U', Texto(item.Unidade)},
                                       {'V', unitario},
                                       {'A', colunaAliquota}})
        linha = PreencheMascara(linha, mascara, letra, valor, false);
    // Filled from the right, so the last digit of the total sits at the right end of its field and
    // spare positions become blanks on the left.
    linha = PreencheMascara(linha, mascara, 'T', Valor(u"###,##0.00", total), true);
    // The mask may be wider than the paper; the filled line is then cut into several printed
    // lines.
    QByteArrayList linhas = Linhas().Fatiado(linha.trimmed());

    Currency liquido = total;
    if (desconto != Currency()) {
        // A percentage discount keeps three decimals, so the net is rounded again: 10 percent of
        // 33.33 takes off 3.333, and 29.997 becomes 30.00.
        liquido = Round2(total + desconto);
        linhas << Linhas().Justificado("|" + rotulo.toLatin1() + "|" + Valor(u"#0.00", percentual) + "%|R$ " +
                                       Valor(u"##,##0.00", desconto) + "|" + Valor(u"###,##0.00", liquido));
    }
    Imprimir(linhas);

    Alterar([&](MemoriaNaoFiscal& memoria) {
        // BaseICMS stores the net value, which is the amount that cancelling the item or the
        // coupon later takes back from the day total of its rate.
        memoria.Itens.push_back({.Descricao = item.Descricao,
                                 .ValorUnit = item.ValorUnitario,
                                 .Qtd = item.Qtd,
                                 .PosAliq = posAliq,
                                 .Codigo = item.Codigo,
                                 .BaseICMS = liquido,
                                 .Desconto = desconto});
        // The gross, without the adjustment, goes into GrandeTotal and VendaBruta; the net goes
        // into the rate and the subtotal. An item of 50 with 5 off adds 50 to the first two and 45
        // to the others.
        const Currency bruto = Currency(item.Qtd * item.ValorUnitario);
        memoria.GrandeTotal += Round2(bruto);
        memoria.VendaBruta = Round2(memoria.VendaBruta + bruto);
        memoria.Aliquotas[posAliq].TotalDia = Round2(memoria.Aliquotas[posAliq].TotalDia + liquido);
        memoria.SubTotal = Round2(memoria.SubTotal + liquido);
    });
}

// The item is not removed but marked by a quantity of zero, so the numbers already printed for
// later items remain valid.
void NaoFiscal::CancelaItemVendido(int numItem)
{
    ExigirEstado({estVenda}, "O Estado da Impressora nao é " + aspas + "VENDA" + aspas);
    if (memoria_.Itens.empty())
        throw EVEVaECFErro("Nenhum Item foi vendido ainda");
    const QString numero = ZerosEsquerda(numItem, 3);
    if (numItem < 1 || numItem > int(memoria_.Itens.size()))
        throw EVEVaECFErro("Item (" + numero + ") fora da Faixa.");
    // VendeItem refuses a quantity of zero or less, so zero can only mean an earlier cancellation.
    // Without this test the cancellation line would print twice.
    if (memoria_.Itens[numItem - 1].Qtd == 0)
        throw EVEVaECFErro("Item (" + numero + ") já foi cancelado.");

    Imprimir({"CANCELADO ITEM: " + numero.toLatin1()});
    Alterar([&](MemoriaNaoFiscal& memoria) {
        TVEVaECFNaoFiscalItemCupom& item = memoria.Itens[numItem - 1];
        Currency& totalDia = memoria.Aliquotas.at(item.PosAliq).TotalDia;
        // BaseICMS has to be subtracted from both totals before it is cleared below. GrandeTotal
        // and VendaBruta keep the sale.
        memoria.SubTotal = Round2(memoria.SubTotal - item.BaseICMS);
        totalDia = std::max(Round2(totalDia - item.BaseICMS), Currency());
        item.Qtd = 0;
        // With a base of zero, the item takes no share in SubtotalizaCupom and subtracts nothing
        // in CancelaCupom.
        item.BaseICMS = {};
    });
}

// Closes the list of items and opens the payment phase. A negative amount is a discount on the
// whole document, a positive one a surcharge, and zero leaves the subtotal unchanged.
void NaoFiscal::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    ExigirEstado({estVenda, estNaoFiscal},
                 "O Estado da Impressora nao é " + aspas + "VENDA" + aspas + " Cupom não Aberto");
    // Also catches a coupon whose items were all cancelled, and keeps the divisor of razao above
    // zero.
    if (memoria_.SubTotal <= Currency())
        throw EVEVaECFErro("Nenhum Item foi vendido ainda");

    const Leiaute l = Linhas();
    QByteArrayList linhas;
    double razao = 0;
    if (descontoAcrescimo != Currency()) {
        linhas << l.Justificado("SUBTOTAL   R$|" + Valor(u"#,###,##0.00", memoria_.SubTotal));
        linhas << l.Justificado(QByteArray(descontoAcrescimo < Currency() ? "Desconto " : "Acrescimo") + "  R$|" +
                                Valor(u"#,###,##0.00", descontoAcrescimo));
        razao = std::abs(descontoAcrescimo.ToDouble()) / memoria_.SubTotal.ToDouble();
    }
    linhas << Expandido("TOTAL  R$|" + Valor(u"#,###,##0.00", memoria_.SubTotal + descontoAcrescimo), true);
    Imprimir(linhas);

    Alterar([&](MemoriaNaoFiscal& memoria) {
        // Shares the adjustment among the items in proportion to their net value. With a subtotal
        // of 100 and -10, razao is 0.1: items of 60 and 40 become 54 and 36, and their rates lose
        // 6 and 4. A non-fiscal voucher has no items, so there only the subtotal moves.
        if (razao != 0)
            for (TVEVaECFNaoFiscalItemCupom& item : memoria.Itens) {
                const double sinal = descontoAcrescimo < Currency() ? -1 : 1;
                const Currency parte = Currency(sinal * razao * item.BaseICMS.ToDouble());
                item.BaseICMS = Round2(item.BaseICMS + parte);
                Currency& totalDia = memoria.Aliquotas.at(item.PosAliq).TotalDia;
                totalDia = Round2(totalDia + parte);
            }
        memoria.SubTotal = Round2(memoria.SubTotal + descontoAcrescimo);
        // From here VendeItem and RegistraItemNaoFiscal refuse, and EfetuaPagamento and FechaCupom
        // are accepted.
        memoria.Estado = estPagamento;
        memoria.TotalPago = {};
    });
}

// May be called several times, once for each payment, until the sum reaches the subtotal; after
// that a further payment is refused.
void NaoFiscal::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool, int)
{
    ExigirEstado({estPagamento}, "O Estado da Impressora nao é " + aspas + "PAGAMENTO" + aspas);
    if (memoria_.SubTotal <= memoria_.TotalPago)
        throw EVEVaECFErro("Total pago já foi atingido Cupom deve ser encerrado");
    const int posicao = memoria_.PosFormaPagamento(codFormaPagto);
    if (posicao < 0)
        throw EVEVaECFErro("Forma de Pagamento " + codFormaPagto + " Inválida");

    const Leiaute l = Linhas();
    QByteArrayList linhas;
    linhas << l.Justificado(Texto(memoria_.FormasPagamento[posicao].Descricao) + "|" + Valor(u"#,###,##0.00", valor));
    linhas << l.Fatiado(observacao);
    const Currency soma = Round2(valor + memoria_.TotalPago);
    Currency troco;
    // The sum is printed only if there was an earlier payment, and change only if the sum exceeds
    // the subtotal. For a subtotal of 45 paid with 20 and then 30, the second call prints a sum of
    // 50 and change of 5.
    if (soma >= memoria_.SubTotal) {
        if (!memoria_.Pagamentos.empty())
            linhas << l.Justificado("SOMA  R$|" + Valor(u"#,###,##0.00", soma));
        if (soma > memoria_.SubTotal) {
            troco = Round2(soma - memoria_.SubTotal);
            linhas << Expandido("TROCO  R$|" + Valor(u"#,###,##0.00", troco), true);
        }
    }
    Imprimir(linhas);

    Alterar([&](MemoriaNaoFiscal& memoria) {
        memoria.TotalPago = soma;
        Currency& totalDia = memoria.FormasPagamento[posicao].TotalDia;
        totalDia = Round2(totalDia + valor);
        memoria.Pagamentos.push_back({valor, posicao});
        // Change is recorded as a negative payment in the first payment form, which IniciarTabelas
        // sets to cash. In the example the list holds 20, 30 and -5, adding up to 45, and
        // CancelaCupom can undo the change with the same loop as the payments.
        if (troco > Currency()) {
            memoria.FormasPagamento.at(0).TotalDia = Round2(memoria.FormasPagamento[0].TotalDia - troco);
            memoria.Pagamentos.push_back({-troco, 0});
        }
    });
}

// Leaves the items, payments and subtotal in memory, because CancelaCupom needs them to cancel a
// coupon that is already closed. The next opening clears them.
void NaoFiscal::FechaCupom(const QByteArray& observacao, int)
{
    ExigirEstado({estPagamento}, "O Estado da Impressora nao é " + aspas + "PAGAMENTO" + aspas + "Não houve SubTotal");
    if (memoria_.SubTotal > memoria_.TotalPago)
        throw EVEVaECFErro("Total Pago é inferior ao Total do Cupom");

    QByteArray texto = observacao;
    // Reducing everything to a bare line feed first keeps an existing CR LF from turning into CR
    // CR LF.
    texto.replace("\r\n", "\n").replace("\n", "\r\n");
    Imprimir(QByteArrayList{texto} + Rodape());
    Alterar([](MemoriaNaoFiscal& memoria) {
        memoria.Estado = estLivre;
        memoria.TotalPago = {};
    });
    Consumidor.SetEnviado(true);
}

// Cancels the open document or the last closed one, undoing its day totals in a copy of the
// memory.
void NaoFiscal::CancelaCupom(int)
{
    const TVEVaECFEstado estado = memoria_.Estado;
    // A closed document is recognised by the entries it left behind. Cancelling empties these
    // lists and frees the state, so a second cancellation in a row is refused here.
    if (memoria_.Itens.empty() && estado != estVenda && memoria_.CNFs.empty() && estado != estNaoFiscal)
        throw EVEVaECFErro("Último Documento não é Cupom");

    const Leiaute l = Linhas();
    MemoriaNaoFiscal nova = memoria_;
    QByteArrayList linhas{Expandido("*** CUPOM CANCELADO ***")};
    // An open document is cancelled on its own paper, which needs only the notice and the footer,
    // plus the total if it was still selling.
    if (estado == estVenda) {
        linhas.prepend(Expandido("TOTAL  R$|" + Valor(u"#,###,##0.00", nova.SubTotal), true));
        linhas << Rodape();
    } else if (estado == estPagamento || estado == estNaoFiscal) {
        linhas << Rodape();
    } else {
        // A closed coupon is cancelled by a new document with its own number and header. The
        // number must rise before Cabecalho reads it: after coupon 120 the header belongs to 121,
        // and the line below names 000120.
        nova.NumCupom += 1;
        linhas = Cabecalho(nova) + linhas;
        linhas << l.Justificado("COO do Cupom Cancelado:|" + ZerosEsquerda(nova.NumCupom - 1, 6).toLatin1());
        linhas << l.Justificado("Valor da Operacao  R$:|" + Valor(u"#,###,##0.00", nova.SubTotal));
        linhas << QByteArray() << "Nome do Consumidor:" << QByteArray() << "Telefone do Cosumidor:" << QByteArray();
        linhas << Rodape();
    }

    // The reversals read the subtotal and the lists, so they must come before LimparDocumento.
    // GrandeTotal and VendaBruta are not reduced.
    nova.CuponsCancelados += 1;
    nova.CuponsCanceladosTotal += nova.SubTotal;
    for (const TVEVaECFNaoFiscalItemCupom& item : nova.Itens) {
        Currency& totalDia = nova.Aliquotas.at(item.PosAliq).TotalDia;
        totalDia = Round2(totalDia - item.BaseICMS);
    }
    for (const TVEVaECFNaoFiscalPagamentoCupom& pagamento : nova.Pagamentos) {
        Currency& totalDia = nova.FormasPagamento.at(pagamento.PosFPG).TotalDia;
        totalDia = Round2(totalDia - pagamento.ValorPago);
    }
    for (const TVEVaECFNaoFiscalCNFCupom& entrada : nova.CNFs) {
        Currency& totalDia = nova.ComprovantesNaoFiscais.at(entrada.PosCNF).TotalDia;
        totalDia = Round2(totalDia - entrada.Valor);
    }
    LimparDocumento(nova);
    nova.Estado = estLivre;

    GuardaEImprime(nova, linhas);
}

// Follows the pattern of AbreCupom, but takes the consumer from its arguments and leaves NumCCF
// and the Consumidor object alone. Without a document number, the name and address are not
// printed.
void NaoFiscal::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    TestaPodeAbrirCupom();
    const Leiaute l = Linhas();
    QByteArrayList linhas;
    if (const QString documento = CPF_CNPJ.trimmed(); !documento.isEmpty()) {
        linhas << l.Tracejada() << l.AEsquerda(Texto("CPF/CNPJ Consumidor: " + documento));
        if (!nome.isEmpty())
            linhas << l.AEsquerda(Texto("Nome: " + nome));
        if (!endereco.isEmpty())
            linhas << l.AEsquerda(Texto("Endereco: " + endereco));
        linhas << l.Tracejada();
    }
    MemoriaNaoFiscal nova = memoria_;
    LimparDocumento(nova);
    nova.Estado = estNaoFiscal;
    IniciaDocumento(nova, false, linhas);
}

// Adds one receipt to the open voucher. The type is looked up by its Indice, and the position
// found is stored with the value so that CancelaCupom can take it off the same day total.
void NaoFiscal::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs)
{
    ExigirEstado({estNaoFiscal}, "Comprovante Não Fiscal não foi aberto");
    if (valor <= Currency())
        throw EVEVaECFErro("Erro. Parâmetros inválidos.");
    const int posicao = memoria_.PosComprovanteNaoFiscal(codCNF);
    if (posicao < 0)
        throw EVEVaECFErro("Comprovante Não Fiscal " + codCNF + " Inválido");

    const Leiaute l = Linhas();
    QByteArrayList linhas;
    linhas << l.Justificado(ZerosEsquerda(int(memoria_.CNFs.size()) + 1, 3).toLatin1() + "|" +
                            Texto(memoria_.ComprovantesNaoFiscais[posicao].Descricao) + "|" +
                            Valor(u"#,###,##0.00", valor));
    linhas << l.Fatiado(obs);
    Imprimir(linhas);
    Alterar([&](MemoriaNaoFiscal& memoria) {
        memoria.SubTotal = Round2(memoria.SubTotal + valor);
        Currency& totalDia = memoria.ComprovantesNaoFiscais[posicao].TotalDia;
        totalDia = Round2(totalDia + valor);
        memoria.CNFs.push_back({valor, posicao});
    });
}

} // namespace velvora::ecf
