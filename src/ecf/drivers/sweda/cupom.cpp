// The fiscal coupon and the non-fiscal voucher. Every caller's text loses the frame's own bytes before it is cut, and
// every amount, price or quantity too long for its field is refused before anything is sent.
#include "ecf/drivers/sweda/sweda.h"

#include "ecf/drivers/sweda/familia.h"

#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

#include <QLocale>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

// 9999 itself passes and fills the seven digits of the quantity field, three of them decimals, as
// 9999000.
constexpr double maiorQuantidade = 9999;
constexpr int linhasDoRodape = 8;
/// Reversals of linked vouchers that a cancelled coupon may ask for, one for each payment.
constexpr int estornosDoCancelamento = 20;
constexpr int leiturasDoPagamento = 10;

QByteArray Preenchido(const QByteArray& texto, int largura)
{
    // The last argument also cuts what is too long, so the result has exactly `largura` bytes:
    // "ABC" in two gives "AB".
    return texto.leftJustified(largura, ' ', true);
}

/// "00.00", with the system's decimal separator.
QByteArray Formatado(Currency valor)
{
    QString texto = QString::number(valor.ToDouble(), 'f', 2).rightJustified(5, '0');
    return texto.replace('.', QLocale().decimalPoint()).toLatin1();
}

} // namespace

QByteArray TVEVaECFSweda::Z(Decimal valor, int largura, int casas)
{
    return sweda::Digitos(valor, largura, casas);
}

QByteArray TVEVaECFSweda::Imprimir(const QByteArray& cmd, int timeOut)
{
    AguardaImpressao = true;
    return EnviaComando(cmd, timeOut);
}

void TVEVaECFSweda::AbreCupom()
{
    QByteArray documento;
    if (VersaoSweda() >= swdB && !Consumidor.Documento().trimmed().isEmpty())
        documento = Preenchido(Texto(Consumidor.Documento()), 20);
    RearmarAvisoDePoucoPapel();
    Imprimir("17" + documento, ST() ? 5 : 10);
    // A negative amount says that no paid total is kept here. SubtotalizaCupom sets it to zero,
    // and EfetuaPagamento adds to it from there.
    totalPago_ = Currency(-1);
    // Until an item is sold on this coupon, a percentage discount on the last item has nothing to
    // refer to and is refused.
    totalUltimoItem_.reset();
    // The command carries the document alone. With a name or an address given as well, the
    // customer's data must not count as sent.
    Consumidor.SetEnviado(!documento.isEmpty() && Consumidor.Nome().trimmed().isEmpty() &&
                          Consumidor.Endereco().trimmed().isEmpty());
    AguardaEstado({estVenda}, 2000);
}

void TVEVaECFSweda::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > maiorQuantidade)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    const AjusteDeItem& ajuste = item.Ajuste;
    // Refused before the sale, because an adjustment goes out as a second command, when the item
    // would already be on the coupon.
    if (ajuste.ValorDescontoAcrescimo > 0 && ajuste.DescontoAcrescimo == Variacao::Acrescimo)
        throw EVEVaECFCMDInvalido("ECF " + ModeloStr() + " não permite Acréscimo por Item");
    QByteArray descricao = Texto(item.Descricao);
    // The unit has no field of its own and rides at the end of the description, so a long
    // description can push it into the extra text or out of the command.
    if (!item.Unidade.isEmpty())
        descricao += ' ' + Preenchido(Texto(item.Unidade), 2);
    QByteArray extra;
    if (DescricaoGrande) {
        // The description field holds 23 bytes, and the rest goes to the end of the command. Of 30
        // bytes, 23 go into the field and 7 here. ST printers take this tail without trailing
        // blanks, the others padded to 40.
        extra = descricao.mid(23, ST() ? 209 : 40);
        if (extra.trimmed().isEmpty())
            extra.clear();
        else if (!ST())
            extra = Preenchido(extra, 40);
        else
            while (extra.endsWith(' '))
                extra.chop(1);
    }
    const double bruto = item.Qtd * item.ValorUnitario;
    // The total must match the printer's own, since it is sent and later serves for percentages.
    // When cutting, the cents are first rounded to nine places: 1 x 8.2 gives a hair under 820
    // cents, and cutting that directly would lose one cent.
    const Currency total =
        Arredonda() ? Currency(Arredondar(bruto, 2, Arredondamento::Abnt))
                    : Currency::DeCentavos(qint64(std::trunc(Arredondar(bruto * 100, 9, Arredondamento::MeioPar))));
    const QByteArray comando = "01" + Preenchido(Texto(item.Codigo), 13) + Z(item.Qtd, 7, 3) +
                               Z(item.ValorUnitario, 9, 3) + Z(total, 12, 2) + "~" + Preenchido(descricao, 23) +
                               Preenchido(Texto(item.Aliquota), 3) + extra;
    // Without a detail memory the printer needs a moment after each item.
    const QScopedValueRollback intervalo(IntervaloAposComando,
                                         mfd_ ? IntervaloAposComando : std::max(IntervaloAposComando, 200));
    EnviaComando(comando, 5, 5);
    totalPago_ = Currency(-1);
    totalUltimoItem_ = total;
    if (ajuste.ValorDescontoAcrescimo > 0) {
        // The printer receives an amount, so a percentage is worked out here: 10% of 25.00 is
        // 2.50.
        const Currency valor =
            ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual
                ? Arredondar(total * (ajuste.ValorDescontoAcrescimo.ToDouble() / 100), 2, Arredondamento::MeioPar)
                : ajuste.ValorDescontoAcrescimo;
        // The older layout has the requested figure as text before the amount: for that 10%, "10"
        // with two decimals, padded to ten bytes, and then 250 in twelve digits.
        EnviaComando(VersaoSweda() >= swdD
                         ? "020000" + Z(valor, 12, 2)
                         : "02" + Preenchido(Formatado(ajuste.ValorDescontoAcrescimo), 10) + Z(valor, 12, 2));
    }
}

void TVEVaECFSweda::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int)
{
    if (ajuste.DescontoAcrescimo == Variacao::Acrescimo)
        throw EVEVaECFCMDInvalido("ECF " + ModeloStr() + " não permite Acréscimo por Item");
    Currency valor = ajuste.ValorDescontoAcrescimo;
    if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual) {
        // The printer takes an amount: a percentage is of the last item's total, which only this driver knows.
        if (!totalUltimoItem_)
            throw EVEVaECFCMDInvalido("O total do último item vendido não é conhecido: informe o desconto em valor");
        valor = Arredondar(*totalUltimoItem_ * (valor.ToDouble() / 100), 2, Arredondamento::MeioPar);
    }
    EnviaComando(VersaoSweda() >= swdD
                     ? "020000" + Z(valor, 12, 2)
                     : "02" + Preenchido(Formatado(ajuste.ValorDescontoAcrescimo), 10) + Z(valor, 12, 2));
}

void TVEVaECFSweda::CancelaItemVendido(int numItem)
{
    EnviaComando("04" + Z(numItem, 3));
}

void TVEVaECFSweda::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    const TVEVaECFSwedaVersao versao = VersaoSweda();
    if (descontoAcrescimo < 0) {
        // The discount arrives negative and is sent without its sign; the command code alone says
        // that it is a discount.
        const QByteArray v = Z(-descontoAcrescimo, 12, 2);
        QByteArray comando;
        switch (versao) {
        case swdA: comando = "03        R$" + v; break;
        case swdB: comando = (B11() ? "030000" : "03        R$") + v + "S"; break;
        case swdD: comando = "030000" + v + "S"; break;
        case swdST: comando = "030000" + v; break;
        default: comando = "03        R$" + v + "S";
        }
        EnviaComando(comando, 10);
    } else if (descontoAcrescimo > 0) {
        // The amount of a surcharge has eleven digits, one fewer than that of a discount.
        const QByteArray w = Z(descontoAcrescimo, 11, 2);
        const QByteArray comando = versao == swdA   ? "11530000" + w + "   N"
                                   : versao == swdD ? "11510000" + w
                                                    : "11510000" + w + "S";
        EnviaComando(comando, 3);
    }
    // Here the code goes out bare; EfetuaPagamento sends the same code with a form and an amount.
    if (versao >= swdB)
        EnviaComando("10");
    // Payment starts from nothing: no linked vouchers counted, and a paid total of zero instead of
    // the negative mark.
    vinculado_ = 0;
    totalPago_ = Currency();
}

void TVEVaECFSweda::CancelaDescontoAcrescimoSubTotal(Variacao)
{
    EnviaComando("630");
}

void TVEVaECFSweda::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                    bool imprimeVinculado, int)
{
    const TVEVaECFSwedaVersao versao = VersaoSweda();
    if (imprimeVinculado) {
        // Checked before the payment is sent. The count covers one coupon and returns to zero at
        // the subtotal, the close and the cancellation.
        if (versao < swdD && vinculado_ > 0)
            throw EVEVaECFErro("Já existe Forma de Pagamento com \r\ncomprovante NAO fiscal vinculado pendente. "
                               "\r\nImpressora: " +
                               ModeloStr() + " Modelo: " + QChar(modeloSweda_) + "\r\n" +
                               " aceita apenas 1 Compr.NAO Fiscal Viculado por Cupom.");
        ++vinculado_;
    }
    QByteArray obs;
    if (versao > swdA && !observacao.trimmed().isEmpty())
        obs = "{" + Texto(observacao).left(80);
    AguardaImpressao = modeloSweda_ == 'B' || modeloSweda_ == 'C';
    EnviaComando("10" + Preenchido(Texto(codFormaPagto), 2) + Z(valor, 12, 2) + obs);
    // True for the first payment of a coupon; later ones only add to the total.
    if (totalPago_ <= 0) {
        if (versao != swdST) {
            // Until the printer shows the payment; it is asked, not the amount kept here.
            totalPago_ = Currency(-1);
            // Up to ten readings with 200 ms between them, so about two seconds plus the readings
            // themselves. A reading that fails ends the wait without failing the payment, which
            // the printer has already accepted.
            for (int leitura = 1; leitura <= leiturasDoPagamento; ++leitura) {
                Currency pago;
                if (!Tentar([&] { pago = LerTotal(Totalizador::TotalPago); }) || pago != 0)
                    break;
                Pausar(200);
            }
        }
        // The negative mark must go before the sum, or a payment of 10.00 would be kept as 9.00.
        totalPago_ = Currency();
    }
    totalPago_ += valor;
}

void TVEVaECFSweda::FechaCupom(const QByteArray& observacao, int)
{
    QByteArray rodape;
    const QByteArrayList linhas = QuebrarBytes(Texto(observacao), colunas_);
    // Each footer line goes as "0" and a full row of the paper's width. Lines after the eighth are
    // dropped.
    for (qsizetype i = 0; i < std::min<qsizetype>(linhas.size(), linhasDoRodape); ++i)
        rodape += '0' + Preenchido(linhas[i], colunas_);
    QByteArray cabeca = "12";
    // The head grows with the version: swdA sends "12", swdD "12N", and swdB with a linked voucher
    // "12SN", unless its firmware is "1.1", which also gets "12N".
    if (VersaoSweda() >= swdB) {
        if (NumVersao().trimmed() != "1.1" && VersaoSweda() != swdD)
            cabeca += vinculado_ > 0 ? "S" : "N";
        cabeca += "N";
    }
    if (!ST())
        Pausar(1000);
    Imprimir(cabeca + rodape, ST() ? 5 : 20);
    // Reached only when the printer accepted the close, so after a failure the count is still
    // there for another try.
    vinculado_ = 0;
    totalPago_ = Currency(-1);
    AguardaEstado({estLivre}, 5000);
}

void TVEVaECFSweda::CancelaCupom(int)
{
    const int timeOut = ST() ? 10 : 25;
    totalPago_ = Currency(-1);
    QString erro;
    // The plain cancellation is tried first, and its error decides what follows. Only errors of
    // this type start a recovery; others go straight to the caller.
    try {
        Imprimir("05", timeOut);
    } catch (const EVEVaECFErro& falha) {
        erro = falha.Mensagem();
        if (!ST()) {
            // A coupon in payment is paid whole, closed, and then cancelled.
            try {
                // The whole subtotal is paid with form 01 so that the coupon can be closed; only a
                // closed one is then cancelled by the second "05".
                EnviaComando("1001" + Z(LerTotal(Totalizador::Subtotal), 12, 2));
                QByteArray fechar = "12";
                if (VersaoSweda() >= swdB)
                    fechar += "N";
                if (VersaoSweda() == swdB || VersaoSweda() == swdC)
                    fechar += "N";
                Imprimir(fechar, 10);
                Imprimir("05", timeOut);
                erro.clear();
            } catch (const EVEVaECFErro& outra) {
                // The error of the recovery replaces the first one in what the caller sees.
                erro = outra.Mensagem();
            }
        } else {
            // The printer's message drives the loop: while it asks for a reversal, one voucher is
            // reversed, closed, and the cancellation tried again. The text is cleared at the start
            // of each round, so success ends the loop, as does a different error or the twentieth
            // round.
            for (int estorno = 0; erro.contains("ESTORNAR CCD") && estorno < estornosDoCancelamento; ++estorno) {
                erro.clear();
                try {
                    EnviaComando("53");
                    EnviaComando("12");
                    EnviaComando("05");
                } catch (const EVEVaECFErro& outra) {
                    erro = outra.Mensagem();
                }
            }
        }
    }
    // The linked vouchers are forgotten even when the cancellation failed, before the error is
    // raised.
    vinculado_ = 0;
    if (!erro.isEmpty())
        throw EVEVaECFErro(erro);
    FechaRelatorio();
}

void TVEVaECFSweda::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    // The voucher opens with its first item.
}

void TVEVaECFSweda::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    // Only the first item opens the voucher; the next ones find the printer in the non-fiscal
    // state and go straight to their own command.
    if (Estado() != estNaoFiscal) {
        QString grupo = codCNF;
        // If the table can't be read, the item's own code stays as the group. The same holds for a
        // code that is no number, for which the loop does not run.
        Tentar([&] {
            bool numero = false;
            const int n = codCNF.toInt(&numero);
            // The group's heading is the nearest earlier entry with "&" among the first three
            // characters of its name. For "05" the search goes through 04, 03 and down to 01, and
            // stops at the first gap.
            for (int anterior = numero ? n - 1 : 0; anterior >= 1; --anterior) {
                const TVEVaECFComprovanteNaoFiscal* comprovante =
                    AchaCNFIndice(QString::number(anterior).rightJustified(2, '0'));
                if (!comprovante)
                    break;
                if (comprovante->Descricao.left(3).contains('&')) {
                    grupo = comprovante->Indice;
                    break;
                }
            }
        });
        Imprimir("19" + Preenchido(Texto(grupo), 2), ST() ? 5 : 15);
        totalPago_ = Currency(-1);
    }
    // From swdB on the command ends with a text field of forty bytes, sent blank.
    EnviaComando("07" + Preenchido(Texto(codCNF), 2) + Z(valor, 12, 2) +
                 (VersaoSweda() >= swdB ? QByteArray(40, ' ') : QByteArray()));
}

} // namespace velvora::ecf
