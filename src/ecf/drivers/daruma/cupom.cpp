// The fiscal coupon, from its opening to its closing or cancellation, and the cheque.
#include "base/arredondamento.h"
#include "base/numeros.h"
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <cmath>

namespace velvora::ecf {
namespace {

using namespace daruma;

// The limit itself is accepted; anything above it is refused before a command is built.
constexpr double quantidadeMaxima = 99999;

/// Without the blanks at its end, and closed.
QByteArray TextoLivre(const QByteArray& texto, qsizetype maximo)
{
    // The cut comes before the trimming, since it may leave blanks at the new end. The closing
    // mark is added last and is not counted in the maximum.
    QByteArray cortado = SemFimDeTexto(texto).left(maximo);
    while (cortado.endsWith(' '))
        cortado.chop(1);
    return cortado + fimDeTexto;
}

/// For the older models: the shortest text of the quantity, made to fit `largura`, with its decimal mark replaced.
QByteArray QuantidadeAntiga(double quantidade, int largura, const QByteArray& marca)
{
    // Fifteen significant digits keep 0.1 as "0.1", without the tail of its binary form.
    QByteArray texto = QByteArray::number(quantidade, 'g', 15);
    if (texto.size() > largura) {
        const qsizetype separador = texto.indexOf('.');
        // The decimals are what the width leaves after the whole part and the point: 1.23456789 in
        // a width of 6 has room for 6 - 1 - 1 = 4.
        const int casas = separador < 0 ? 0 : std::max<int>(0, largura - int(separador) - 1);
        texto = QByteArray::number(double(Escalar(Decimal(quantidade), casas)) / std::pow(10, casas), 'f', casas);
        // Zeros are trimmed only behind a point; without this test "100" would shrink to "1".
        if (texto.contains('.')) {
            while (texto.endsWith('0'))
                texto.chop(1);
            if (texto.endsWith('.'))
                texto.chop(1);
        }
    }
    // An empty mark simply removes the point, so a caller that passes one must have refused
    // fractions beforehand.
    texto.replace(".", marca);
    if (texto.size() > largura)
        throw EVEVaECFCMDInvalido("Quantidade " + QString::number(quantidade) + " não cabe no comando do ECF.");
    // With a comma and a width of 6, 1.5 becomes "0001,5".
    return texto.rightJustified(largura, '0');
}

} // namespace

QByteArray TVEVaECFDaruma::DadosDoConsumidor()
{
    // Variable-length fields in a fixed order, document, name and address, each closed by its own
    // mark. An empty field still sends its mark, so those after it keep their places.
    return Texto(Consumidor.Documento(), 20) + fimDeTexto + Texto(Consumidor.Nome(), 30) + fimDeTexto +
           Texto(Consumidor.Endereco(), 79) + fimDeTexto;
}

// Starts a coupon and drops what the driver remembers of the one before. That happens before the
// command is sent, so a failed opening does not leave the previous coupon's numbers behind.
void TVEVaECFDaruma::AbreCupom()
{
    subTotal_ = {};
    numCupom_.clear();
    numCCF_.clear();
    numUltimoItem_ = 0;
    RearmarAvisoDePoucoPapel();
    AguardaImpressao = true;
    if (mfd_) {
        // On MFD models the consumer goes with the opening, and marking it as sent makes
        // FechaCupom skip its own identification. The other models receive it at the closing.
        const Resposta resposta(EnviaComando("\x1C\x46\xC8" + DadosDoConsumidor()));
        Consumidor.SetEnviado(true);
        RespostasComando.Clear();
        // The reply holds the coupon number in six characters from 10 and the CCF in the next six,
        // from 16.
        numCupom_ = resposta.Trecho(10, 6).Texto().trimmed();
        numCCF_ = resposta.Trecho(16, 6).Texto().trimmed();
        RespostasComando.AddField("COO", numCupom_);
        RespostasComando.AddField("CCF", numCCF_);
        if (UsaPreVenda())
            EnviaComando("\x1C\x43\xE2"
                         "1");
    } else {
        EnviaComando("\x1B\xC8", 8);
    }
    ReiniciaDocumento();
}

void TVEVaECFDaruma::LegendaInmetroProximoItem()
{
    // Other models have no such command here, and the call does nothing.
    if (mfd_)
        EnviaComando("\x1C\x43\xD7"
                     "1");
}

// Sells one item in the layout of the connected model: MFD, FS2000, or the older ones, which split
// again by version and by decimals. The field widths are part of each command, so a change to one
// would shift all that follow it.
void TVEVaECFDaruma::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > quantidadeMaxima)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 99999.");
    const QByteArray aliquota = item.Aliquota.toLatin1();
    const QByteArray codigo = CodificarPaginaDeCodigoECF(item.Codigo);
    const QByteArray unidade = CodificarPaginaDeCodigoECF(item.Unidade);
    const QByteArray descricao = CodificarPaginaDeCodigoECF(item.Descricao);
    const Currency ajuste = item.Ajuste.ValorDescontoAcrescimo;
    const bool desconto = item.Ajuste.DescontoAcrescimo == Variacao::Desconto;
    const bool percentual = item.Ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual;

    if (mfd_) {
        // The comparison relies on the order of the model enumeration. An fs700L takes the new
        // form from version 10001 on; at 10000 it still uses the old one.
        const bool novaForma =
            modelo_ > TVEVaModelosDaruma::fs700L || (modelo_ == TVEVaModelosDaruma::fs700L && Versao() > 10000);
        // Every field is built before anything is sent: a number too long for its field sends nothing.
        const QByteArray campos = Montador()
                                      .Literal(aliquota)
                                      .Literal(CampoNumerico(Decimal(item.Qtd), 7, decimaisQtd_))
                                      .Literal(CampoNumerico(Decimal(item.ValorUnitario), 8, decimaisPreco_))
                                      .Literal("000000000000")
                                      .Literal(DescricaoGrande ? "00" : "18")
                                      .Texto(codigo, 14)
                                      .Texto(unidade, 3)
                                      .Bytes();
        // The new form carries the rounding choice as a letter in the sale itself, just ahead of
        // the description.
        const QByteArray fim =
            (novaForma ? QByteArray(ArredondaItemMFD ? "A" : "T") : QByteArray()) + TextoLivre(descricao, 233);
        // The old form turns rounding on with a separate command. If the printer refuses it, the
        // flag is lowered, so that the driver's totals follow what the printer really does.
        if (!novaForma && ArredondaItemMFD && !Tentar([this] { EnviaComando("\x1C\x43\xDB\x41"); }))
            ArredondaItemMFD = false;
        const Resposta resposta(EnviaComando((novaForma ? "\x1C\x46\xCF" : "\x1C\x46\xC9") + campos + fim));
        RespostasComando.Clear();
        RespostasComando.AddField("NumeroItem", resposta.Trecho(10, 3).Texto());
        RespostasComando.AddField("ValorLiquido", resposta.Trecho(14, 11).Texto());
        // The printer's own numbering is kept, for the adjustment that follows.
        numUltimoItem_ = int(resposta.Trecho(10, 3).Inteiro());
        // The sale command says nothing of the adjustment, so it goes in a second command
        // addressed to the item just sold.
        if (ajuste > 0)
            DescontoAcrescimoItemAnterior(item.Ajuste, numUltimoItem_);
    } else if (FS2000()) {
        ArredondaItemMFD = false;
        // Ten characters either way: a kind digit, then five zeros and a percentage in four
        // digits, or an amount in nine. A 5% discount is "0000000500" and a surcharge of 2.50 is
        // "3000000250".
        QByteArray campoDoAjuste = "0000000000";
        if (ajuste > 0)
            campoDoAjuste = percentual ? (desconto ? "0" : "2") + QByteArray("00000") + CampoNumerico(ajuste, 4, 2)
                                       : (desconto ? "1" : "3") + CampoNumerico(ajuste, 9, 2);
        // Price and quantity both have three decimals here, whatever the driver's settings: a
        // quantity of 1.5 goes as "00001500".
        EnviaComando(Montador()
                         .Literal("\x1B\xCA")
                         .Literal(aliquota)
                         .Texto(codigo, 18)
                         .Literal(campoDoAjuste)
                         .Literal(CampoNumerico(Decimal(item.ValorUnitario), 10, 3))
                         .Literal(CampoNumerico(Decimal(item.Qtd), 8, 3))
                         .Texto(unidade, 2)
                         .Literal(TextoLivre(descricao, 200))
                         .Bytes());
    } else {
        ArredondaItemMFD = false;
        const int versao = Versao();
        const bool fracionada = item.Qtd != std::round(item.Qtd);
        // The FS-315 has no decimal mark in its quantity: 1.5 would be sold as 15.
        if (versao < 345 && fracionada)
            throw EVEVaECFCMDInvalido("Quantidade fracionada não suportada por este ECF.");
        // These models take the adjustment as a percentage, so an amount is converted: 5.00 off
        // 50.00 is 10%, sent as "01000". An item worth zero gets 0%, which avoids a division by
        // zero.
        const double bruto = item.ValorUnitario * item.Qtd;
        const Decimal percentualDoAjuste =
            percentual ? Decimal(ajuste) : Decimal(bruto == 0 ? 0.0 : ajuste.ToDouble() / bruto * 100);
        const QByteArray campoDoAjuste = (desconto ? "0" : "1") + CampoNumerico(percentualDoAjuste, 4, 2);
        Montador comando;
        comando.Byte(ESC);
        // True when the third decimal is zero: 1.5 gives 150 * 10 = 1500, while 1.234 gives 1230
        // against 1234.
        const bool duasCasas = Escalar(Decimal(item.Qtd), 2) * 10 == Escalar(Decimal(item.Qtd), 3);
        // The oldest layout has a price with two decimals, a whole quantity and a 30-character
        // description without a closing mark.
        if (versao < 345) {
            comando.Byte(0xD7).Literal(aliquota).Texto(codigo, 13).Literal("000").Literal(campoDoAjuste);
            comando.Literal(CampoNumerico(Decimal(item.ValorUnitario), 9, 2))
                .Literal(QuantidadeAntiga(item.Qtd, 5, ""));
            comando.Texto(unidade, 2).Texto(descricao, 30);
        } else if (duasCasas) {
            // For up to two decimals: the price gains a third decimal and the quantity goes as
            // text with a comma.
            comando.Byte(0xE1).Literal(aliquota).Texto(codigo, 13).Literal("000").Literal(campoDoAjuste);
            comando.Literal(CampoNumerico(Decimal(item.ValorUnitario), 9, 3))
                .Literal(QuantidadeAntiga(item.Qtd, 6, ","));
            comando.Texto(unidade, 2).Literal(TextoLivre(descricao, 174));
        } else {
            // For three decimals: the quantity becomes a plain scaled number, the price widens to
            // ten digits, and the three zeros after the code disappear.
            comando.Byte(0xDF).Literal(aliquota).Texto(codigo, 13).Literal(campoDoAjuste);
            comando.Literal(CampoNumerico(Decimal(item.ValorUnitario), 10, 3))
                .Literal(CampoNumerico(Decimal(item.Qtd), 8, 3));
            comando.Texto(unidade, 2).Literal(TextoLivre(descricao, 174));
        }
        EnviaComando(comando.Bytes());
    }
    ReiniciaDocumento();
}

void TVEVaECFDaruma::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem)
{
    if (!mfd_)
        return;
    const bool desconto = ajuste.DescontoAcrescimo == Variacao::Desconto;
    // Twelve characters in both forms, a kind digit plus eleven. A 5% discount is "0", "0500" and
    // seven zeros; an amount fills the eleven digits itself.
    const QByteArray dados =
        ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual
            ? (desconto ? "0" : "2") + CampoNumerico(ajuste.ValorDescontoAcrescimo, 4, 2) + "0000000"
            : (desconto ? "1" : "3") + CampoNumerico(ajuste.ValorDescontoAcrescimo, 11, 2);
    // The item goes as three digits, so item 7 is "007".
    EnviaComando("\x1C\x46\xCA" + CampoNumerico(numItem, 3, 0) + dados);
}

// The item is addressed by its number in three digits on all models, but only MFD models answer
// with the amount cancelled, which is then published for the caller.
void TVEVaECFDaruma::CancelaItemVendido(int numItem)
{
    const QByteArray item = CampoNumerico(numItem, 3, 0);
    if (mfd_) {
        const Resposta resposta(EnviaComando("\x1C\x46\xCB" + item));
        RespostasComando.Clear();
        RespostasComando.AddField("ValorCancelado", resposta.Trecho(13, 11).Texto());
    } else {
        EnviaComando((FS2000() ? "\x1B\xCC" : "\x1B\xCD") + item);
    }
}

void TVEVaECFDaruma::CancelaItemVendidoParcial(int numItem, double quantidade)
{
    if (!mfd_)
        return;
    // The quantity must use the same number of decimals as the sale did; otherwise the printer
    // would read another amount.
    const Resposta resposta(EnviaComando("\x1C\x46\xCC" + CampoNumerico(numItem, 3, 0) +
                                         CampoNumerico(Decimal(quantidade), 7, decimaisQtd_)));
    RespostasComando.AddField("ValorCancelado", resposta.Trecho(10, 11).Texto());
}

void TVEVaECFDaruma::CancelaDescontoAcrescimoItem(int numItem, Variacao)
{
    // The command names just the item, so the kind of adjustment passed in is not needed.
    if (mfd_)
        EnviaComando("\x1C\x46\xCD" + CampoNumerico(numItem, 3, 0));
}

void TVEVaECFDaruma::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    // The first digit carries the sign and the amount goes without it: -5.00 is "1" and
    // "000000000500". Zero goes as a discount of nothing.
    const QByteArray dados = (descontoAcrescimo <= 0 ? "1" : "3") + CampoNumerico(Abs(descontoAcrescimo), 12, 2);
    if (mfd_) {
        const Resposta resposta(EnviaComando("\x1C\x46\xCE" + dados, 5));
        RespostasComando.AddField("SubTotal", resposta.Trecho(10, 12).Texto());
        // Kept before Subtotal is called below, so the printer's own figure is the one at hand
        // when payment starts.
        subTotal_ = resposta.Trecho(10, 12).Valor();
    } else {
        EnviaComando((FS2000() ? "\x1B\xCE" : "\x1B\xF1") + dados, 5);
    }
    emPagamento_ = true;
    // From here on the balance is followed payment by payment.
    totalAPagar_ = Subtotal();
    ret244_.clear();
}

void TVEVaECFDaruma::CancelaDescontoAcrescimoSubTotal(Variacao qual)
{
    if (!mfd_)
        return;
    EnviaComando(QByteArray("\x1C\x46\xD0") + (qual == Variacao::Desconto ? '0' : '1'));
    // What the printer said before no longer holds: the next Subtotal asks it.
    subTotal_ = {};
}

void TVEVaECFDaruma::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                     int)
{
    const QByteArray dados = codFormaPagto.toLatin1() + CampoNumerico(valor, 12, 2);
    if (mfd_) {
        const Resposta resposta(EnviaComando("\x1C\x46\xD1" + dados + TextoLivre(observacao, 84), 2));
        // The reply gives a sign at 10 and the balance in twelve digits from 11. Without a plus
        // sign the balance is stored as negative, meaning that more was paid than was due.
        const Currency saldo = resposta.Trecho(11, 12).Valor();
        const bool positivo = resposta.Trecho(10, 1).Bytes() == "+";
        totalAPagar_ = positivo ? saldo : -saldo;
        RespostasComando.Clear();
        // The published balance is in raw digits without a decimal mark. A negative one loses its
        // leading zeros: 10.00 over becomes "-1000".
        RespostasComando.AddField("Saldo", positivo ? resposta.Trecho(11, 12).Texto()
                                                    : QString::number(-resposta.Trecho(11, 12).Inteiro()));
    } else {
        EnviaComando((FS2000() ? "\x1B\xCF" : "\x1B\xF2") + dados + TextoLivre(observacao, 48), 2);
        // The reply of these models is not read, so the driver subtracts by itself: 50.00 due and
        // 60.00 paid leaves -10.00. With no balance yet, it starts from zero.
        totalAPagar_ = totalAPagar_.value_or(Currency()) - valor;
    }
    emPagamento_ = true;
    ret244_.clear();
}

void TVEVaECFDaruma::EstornaPagamento(const QString& codFormaPagtoEstornar, const QString& codFormaPagtoEfetivar,
                                      Currency valor, const QByteArray& observacao)
{
    // The method to reverse comes first and the one to apply second; swapping them would undo the
    // wrong payment. Without MFD nothing is sent.
    if (mfd_)
        EnviaComando("\x1C\x46\xE4" + codFormaPagtoEstornar.toLatin1() + codFormaPagtoEfetivar.toLatin1() +
                     CampoNumerico(valor, 12, 2) + SemFimDeTexto(observacao).left(619) + fimDeTexto);
}

void TVEVaECFDaruma::FechaCupom(const QByteArray& observacao, int indiceBMP)
{
    // Reached with the consumer not yet sent when the opening could not carry it or the data came
    // later. It runs as an attempt, so a refusal does not stop the coupon from being closed, and
    // the mark is set only on success.
    if (!Consumidor.Enviado()) {
        AguardaImpressao = true;
        const bool identificou = Tentar([this] {
            // An MFD printer at version 010400 does not get this command and goes on to the
            // branches below.
            if (mfd_ && numVersao_ != "010400") {
                EnviaComando("\x1C\x46\xF0" + DadosDoConsumidor());
            } else if (FS2000()) {
                // Here the document comes first. The three fields make 27 + 42 + 42 = 111
                // characters, filled with blanks to the 153 of the command.
                const QByteArray dados = Montador()
                                             .Texto(Texto(Consumidor.Documento(), 27), 27)
                                             .Texto(Texto(Consumidor.Nome(), 42), 42)
                                             .Texto(Texto(Consumidor.Endereco(), 42), 42)
                                             .Bytes();
                EnviaComando("\x1B\xD0" + dados.leftJustified(153, ' ', true));
            } else {
                // Here the document comes last, after name and address, each in 84 characters.
                EnviaComando(Montador()
                                 .Literal("\x1B\xC9")
                                 .Texto(Texto(Consumidor.Nome(), 84), 84)
                                 .Texto(Texto(Consumidor.Endereco(), 84), 84)
                                 .Texto(Texto(Consumidor.Documento(), 84), 84)
                                 .Bytes());
            }
        });
        if (identificou)
            Consumidor.SetEnviado(true);
    }

    QByteArray mensagem = SemFimDeTexto(observacao);
    // All breaks are first reduced to a line feed and then expanded. Replacing line feeds directly
    // would turn an existing "\r\n" into "\r\r\n".
    mensagem.replace("\r\n", "\n").replace("\n", "\r\n");
    mensagem += fimDeTexto;
    AguardaImpressao = true;
    if (mfd_) {
        // The check gets the message as the caller wrote it, before the bitmap command is put in
        // front.
        VerificaIndiceBMP(indiceBMP, observacao);
        if (indiceBMP > 0)
            mensagem.prepend("\x1B\x42" + QByteArray::number(indiceBMP));
        // The "0" is a separate literal because it would otherwise be read as part of the hex
        // escape before it.
        const Resposta resposta(EnviaComando("\x1C\x46\xD2"
                                             "0" +
                                                 mensagem,
                                             5));
        RespostasComando.Clear();
        RespostasComando.AddField("COO", resposta.Trecho(10, 6).Texto());
        RespostasComando.AddField("TotalLiquido", resposta.Trecho(16, 12).Texto());
        // The total from the closing replaces the subtotal held so far.
        subTotal_ = resposta.Trecho(16, 12).Valor();
    } else {
        EnviaComando((FS2000() ? "\x1B\xD1" : "\x1B\xF3") + mensagem, 10);
    }
    ReiniciaDocumento();
}

// Cancels the last coupon. On MFD models it first asks whether there is anything to cancel, then
// reverses the documents issued after the coupon, and then cancels the coupon itself; the order
// matters because those documents depend on it.
void TVEVaECFDaruma::CancelaCupom(int)
{
    numCupom_.clear();
    AguardaImpressao = true;
    if (mfd_) {
        // Asked before any cancelling command goes out, so a refusal here leaves the printer as it
        // was.
        if (Resposta(EnviaComando("\x1C\x52\xC8"
                                  "046"))
                .Trecho(6, 1)
                .Bytes() == "0")
            throw EVEVaECFCMDInvalido("Não existe documento para cancelar.");
        // The linked vouchers printed after the coupon go first, each reversed.
        Tentar([this] {
            const qint64 ultimoCupom = Resposta(EnviaComando("\x1C\x52\xC8"
                                                             "050"))
                                           .Trecho(6, 6)
                                           .Inteiro();
            // Runs from the newest document down to the one just after the coupon: with coupon 100
            // and last document 102, it reverses 102 and then 101. With nothing after the coupon
            // it does not run.
            for (qint64 documento = LerDado(Dado::NumCupom).toLongLong(); ultimoCupom < documento; --documento) {
                EnviaComando("\x1C\x46\xD6", 15);
                EnviaComando("\x1C\x46\xDA" + CampoNumerico(documento, 6, 0) + "\xFF\xFF\xFF", 15);
                EnviaComando("\x1C\x46\xD6", 15);
            }
        });
        // The attempt above may have failed halfway; the cancellation is sent all the same, and
        // its own result decides.
        AguardaImpressao = true;
        const Resposta resposta(EnviaComando("\x1C\x46\xD3", 15));
        RespostasComando.Clear();
        RespostasComando.AddField("COO", resposta.Trecho(10, 6).Texto());
        RespostasComando.AddField("CCF", resposta.Trecho(16, 6).Texto());
        RespostasComando.AddField("ValorCancelado", resposta.Trecho(22, 12).Texto());
        // The cancelled coupon's numbers stay in the answers above, not in the driver's memory.
        numCupom_.clear();
        numCCF_.clear();
    } else {
        EnviaComando(FS2000() ? "\x1B\xD3" : "\x1B\xCE", 15);
    }
    ReiniciaDocumento();
    FechaRelatorio();
}

// Loads the cheque's data into the printer piece by piece, has the user place the paper, and
// prints when the amount is sent. The state handler can stop it at two points, and each leads to
// the cancelling command.
void TVEVaECFDaruma::ImprimeCheque(const Cheque& cheque)
{
    DoOnChequeEstado(chqIdle);
    bool numero = false;
    // The flag tells a bank "0" from text that is not a number. It is tested before the first
    // command, so bad input leaves no half-loaded cheque.
    const int banco = cheque.Banco.toInt(&numero);
    if (!numero)
        throw ErroDeConversao("\"" + cheque.Banco + "\" não é um número de banco");
    const QByteArray favorecido = Texto(cheque.Favorecido.trimmed(), 65);
    const QByteArray cidade = Texto(cheque.Cidade.trimmed(), 25);
    const QByteArray mensagem = Texto(cheque.Observacao.trimmed(), 80);
    // The sign is dropped and the amount goes in cents: 150.00 is "000000015000".
    const QByteArray valor = CampoNumerico(Abs(cheque.Valor), 12, 2);

    EnviaComando("\x1B\xBE"
                 "20");
    // Bank, city, date and payee are loaded by a command each, before the paper is asked for.
    EnviaComando("\x1B\x62" + CampoNumerico(banco, 3, 0));
    EnviaComando("\x1B\x63" + cidade + fimDeTexto);
    EnviaComando("\x1B\x64" + cheque.Data.toString("ddMMyyyy").toLatin1());
    EnviaComando("\x1B\x66" + favorecido + fimDeTexto);
    AguardaImpressao = true;
    // The data is already in the printer here, so a refusal has to be followed by the cancelling
    // command.
    if (!DoOnChequeEstado(chqPosicione))
        return CancelaImpressaoCheque();
    DoOnChequeEstado(chqImprimindo);
    EnviaComando("\x1B\x76" + valor);
    DoOnChequeEstado(chqRetire);
    // Without a message there is no second pass of the paper, and the cheque is done.
    if (mensagem.isEmpty())
        return;
    AguardaImpressao = true;
    // The message is printed in a pass of its own, after the cheque has been withdrawn; refusing
    // this pass cancels what remains.
    if (DoOnChequeEstado(chqAutenticacao))
        EnviaComando("\x1B\x74" + mensagem + fimDeTexto);
    else
        CancelaImpressaoCheque();
}

void TVEVaECFDaruma::CancelaImpressaoCheque()
{
    EnviaComando("\x1B\x6D\x45");
}

} // namespace velvora::ecf
