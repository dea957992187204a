// The fiscal coupon. Each step is one command of fixed-width fields.
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/drivers/bematech/erros.h"
#include "ecf/kit/status.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr char abrirCupom = 0x00;
// The first two differ in the decimals of the unit price: two for venderItem, three for
// venderItemTresCasas.
constexpr char venderItem = 0x09, venderItemTresCasas = 0x38, venderItemCompleto = '?';
constexpr QByteArrayView venderItemMFD = ">I", unidadeDoItem = ">3", descricaoGrande = ">4";
constexpr char venderItemComTributos = 0x0A;
constexpr QByteArrayView cestDoItem = ">_C";
constexpr char ajustarItem = ']', cancelarAjusteDoItem = 'r', cancelarItem = 0x1F;
constexpr char subtotalizar = ' ', pagar = 'H', fecharCupom = '"', cancelarCupom = 0x0E;
constexpr char fecharComprovanteVinculado = 'f';

// Whole quantities go out in 4 digits in VenderSimples, so 10000 would not fit. With three
// decimals, 9999 becomes 9999000 and fills the 7 digits of the other layouts.
constexpr double maiorQuantidade = 9999;
constexpr int versaoComUnidade = 300;
constexpr int tempoDeAbertura = 10, tempoDeFechamento = 15, tempoDoVinculado = 5;
// Counted in bytes, as the cuts are made on text that is already encoded.
constexpr int maiorObservacao = 80, maiorRodape = 492, maiorDescricao = 200;
// Bit positions in two different bytes: 0 and 5 belong to Flags(), 6 to the byte of register 65
// that CancelaCupom reads.
constexpr int bitDoCupomAberto = 0, bitDoCupomCancelavel = 5, bitDoVinculadoAberto = 6;

QByteArray Preenchido(const QByteArray& texto, int largura)
{
    return Montador().Texto(texto, largura).Bytes();
}

/// In percent with two decimals in 4 digits, or as an amount in `digitos`.
QByteArray ValorDoAjuste(const AjusteDeItem& ajuste, int digitos)
{
    const bool percentual = ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual;
    return Montador().Numero(ajuste.ValorDescontoAcrescimo, percentual ? 4 : digitos, 2).Bytes();
}

// Whatever is not an increase counts as a discount.
char Tipo(Variacao variacao)
{
    return variacao == Variacao::Acrescimo ? 'A' : 'D';
}

} // namespace

// A version that does not read as a number gives 0, which VenderSimples takes as older than
// versaoComUnidade.
int TVEVaECFBematech::VersaoInteira()
{
    return LerDado(Dado::NumVersao).toInt();
}

// The consumer's fields build on each other: a name goes only after a document and on an MFD
// printer, an address only after a name. The command byte is thus followed by nothing or by 29, 59
// or 139 bytes, and no gap is left for a missing field in the middle.
void TVEVaECFBematech::AbreCupom()
{
    QByteArray consumidor;
    if (!Consumidor.Documento().trimmed().isEmpty()) {
        consumidor = Preenchido(CodificarPaginaDeCodigoECF(Consumidor.Documento().trimmed()), 29);
        if (geracao_ == GeracaoBematech::MFD && !Consumidor.Nome().trimmed().isEmpty()) {
            consumidor += Preenchido(CodificarPaginaDeCodigoECF(Consumidor.Nome().trimmed()), 30);
            if (!Consumidor.Endereco().trimmed().isEmpty())
                consumidor += Preenchido(CodificarPaginaDeCodigoECF(Consumidor.Endereco().trimmed()), 80);
        }
    }
    RearmarAvisoDePoucoPapel();
    AguardaImpressao = true;
    EnviaComando(abrirCupom + consumidor, tempoDeAbertura);
    // Set only once the command has gone through. FechaCupom reads it to decide whether the
    // consumer still has to be printed in the footer.
    Consumidor.SetEnviado(!consumidor.isEmpty());
    parciais_.reset();
}

// Picks one of three sale commands. The one with the printer's own rounding is tried first where
// it is enabled; otherwise MFD printers and items with an increase use the complete layout, and
// the rest the simple one.
void TVEVaECFBematech::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > maiorQuantidade)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    const QByteArray descricao = CodificarPaginaDeCodigoECF(item.Descricao.trimmed());
    const QByteArray unidade = Preenchido(CodificarPaginaDeCodigoECF(item.Unidade), 2);
    const AjusteDeItem& ajuste = item.Ajuste;
    // Cleared before the sale is sent, so nothing held from before the item survives, even if the
    // command raises.
    parciais_.reset();

    if (mfd_ && ArredondaItemMFD) {
        try {
            VenderComArredondamento(item, descricao, unidade);
            return;
        } catch (const EVEVaECFErro&) {
            // Bit 2 of ST1 is "Comando inexistente": the printer lacks this command, so the item
            // has not been sold and may be sent again in another layout. After any other error a
            // second attempt could hide the real cause, so it is raised again.
            if (!Ligado(status_.ST1, 2))
                throw;
            ArredondaItemMFD = false;
        }
    }
    // Turned off for good, so that later items do not repeat an attempt that the printer does not
    // support.
    ArredondaItemMFD = false;
    const bool acrescimo = ajuste.DescontoAcrescimo == Variacao::Acrescimo && ajuste.ValorDescontoAcrescimo > 0;
    // The simple layout has no place for the direction of an adjustment, so an increase needs the
    // complete one on older printers too.
    if (geracao_ == GeracaoBematech::MFD || acrescimo)
        VenderCompleto(item, descricao, unidade);
    else
        VenderSimples(item, descricao, unidade);
}

/// The printer rounds the item's total itself.
void TVEVaECFBematech::VenderComArredondamento(const ItemDeVenda& item, const QByteArray& descricao,
                                               const QByteArray& unidade)
{
    const AjusteDeItem& ajuste = item.Ajuste;
    // Discount first, increase second. Each ends in a zero byte because its length varies: 4
    // digits for a percentage, 8 for an amount. The side that is not used stays "0000".
    QByteArray campos[2] = {QByteArray("0000") + '\0', QByteArray("0000") + '\0'};
    if (ajuste.ValorDescontoAcrescimo != 0)
        campos[ajuste.DescontoAcrescimo == Variacao::Acrescimo ? 1 : 0] = ValorDoAjuste(ajuste, 8) + '\0';
    Montador comando;
    comando.Literal(venderItemMFD).Texto(CodificarPaginaDeCodigoECF(item.Codigo), 14);
    comando.Literal(item.Aliquota.toLatin1()).Literal(unidade);
    comando.Numero(item.Qtd, 7, 3).Numero(item.ValorUnitario, 8, 3);
    comando.Literal(campos[0]).Literal(campos[1]).Literal(descricao).Byte(0);
    EnviaComando(comando.Bytes());
}

/// With the increase or discount as an amount, for a percentage the printer's own rounding of the item's total.
void TVEVaECFBematech::VenderCompleto(const ItemDeVenda& item, const QByteArray& descricao, const QByteArray& unidade)
{
    const AjusteDeItem& ajuste = item.Ajuste;
    qint64 centavos = Escalar(ajuste.ValorDescontoAcrescimo, 2);
    if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual) {
        const double percentual = ajuste.ValorDescontoAcrescimo.ToDouble();
        const double total = Arredondar(item.ValorUnitario * item.Qtd, 2, Arredondamento::Abnt);
        // The division by 100 for the percentage and the multiplication by 100 for centavos cancel
        // out: 10% of 2 x 12.50 is 10 * 25.00 = 250 centavos. For 7.5% of 1.99 the product is
        // 14.925, giving 15 when rounding and 14 when truncating. The 1e-7 keeps a product such as
        // 249.99999999 from being truncated to 249.
        centavos = Arredonda() ? qint64(std::llround(percentual * total)) : qint64(percentual * total + 1e-7);
    }
    const QByteArray valor = QByteArray::number(centavos).rightJustified(10, '0');
    const QByteArray zeros(10, '0');
    const bool desconto = ajuste.DescontoAcrescimo == Variacao::Desconto;

    Montador comando;
    comando.Byte(venderItemCompleto).Literal(item.Aliquota.toLatin1());
    comando.Numero(item.ValorUnitario, 9, 3).Numero(item.Qtd, 7, 3);
    // Both amounts are always present, discount before increase, with ten zeros on the side that
    // does not apply.
    comando.Literal(desconto ? valor : zeros).Literal(desconto ? zeros : valor);
    comando.Literal("01").Literal(QByteArray(20, '0')).Literal(unidade);
    comando.Literal(CodificarPaginaDeCodigoECF(item.Codigo.trimmed())).Byte(0);
    comando.Literal(descricao.left(maiorDescricao)).Byte(0);
    EnviaComando(comando.Bytes());
}

void TVEVaECFBematech::VenderSimples(const ItemDeVenda& item, const QByteArray& descricao, const QByteArray& unidade)
{
    // A whole quantity of 2 goes as "0002", while 1.5 goes as "0001500".
    const bool inteira = item.Qtd == std::trunc(item.Qtd);
    // A price of 1.99 equals its own rounding and goes with two decimals as "00000199"; 1.999 does
    // not, and needs the three-decimal command with "00001999".
    const bool duasCasas = item.ValorUnitario == Arredondar(item.ValorUnitario, 2, Arredondamento::MeioFora);
    const int versao = VersaoInteira();
    // The unit and a long description have no room in the sale command, so they go ahead of it in
    // commands of their own. The order matters: they prepare the item that follows.
    if (versao >= versaoComUnidade && !item.Unidade.trimmed().isEmpty())
        EnviaComando(unidadeDoItem.toByteArray() + unidade);
    if (DescricaoGrande && descricao.size() >= 30 && versao >= versaoComUnidade)
        EnviaComando(descricaoGrande.toByteArray() + descricao.left(maiorDescricao));

    Montador comando;
    comando.Byte(duasCasas ? venderItem : venderItemTresCasas);
    comando.Texto(CodificarPaginaDeCodigoECF(item.Codigo), 13).Texto(descricao, 29);
    comando.Literal(item.Aliquota.toLatin1());
    inteira ? comando.Numero(item.Qtd, 4) : comando.Numero(item.Qtd, 7, 3);
    comando.Numero(item.ValorUnitario, 8, duasCasas ? 2 : 3).Literal(ValorDoAjuste(item.Ajuste, 8));
    EnviaComando(comando.Bytes());
}

/// The item with what an electronic document wants to know of it, in 45 fields of fixed width.
void TVEVaECFBematech::VendeItemEx(const ItemDeVenda& item, const TributacaoDoItem& t)
{
    if (item.Qtd > maiorQuantidade)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    // Encodes before padding, so that the width is counted in the bytes the printer receives.
    const auto texto = [this](const QString& valor, int largura) {
        return Preenchido(CodificarPaginaDeCodigoECF(valor), largura);
    };
    const AjusteDeItem& ajuste = item.Ajuste;
    Montador c;
    c.Byte(venderItemComTributos);
    // The fields have no separators; position alone tells them apart. Changing a width or the
    // order here shifts everything after it.
    c.Literal(texto(item.Codigo, 14)).Literal(texto(t.EAN13, 13)).Literal(texto(item.Descricao, 120));
    c.Literal(texto(item.Aliquota, 2)).Literal(texto(item.Unidade, 2));
    c.Numero(item.Qtd, 7, t.CasasDecimaisQtde).Numero(item.ValorUnitario, 8, t.CasasDecimaisValor);
    c.Byte(t.ArredondaTrunca).Literal(ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual ? "%" : "$");
    c.Numero(ajuste.ValorDescontoAcrescimo, 8, 2);
    c.Literal(texto(t.NCM, 8)).Literal(texto(t.CFOP, 4)).Literal(texto(t.CST_ICMS, 2));
    // Written with as many digits as the number has, so a value of two digits would push the later
    // fields out of place.
    c.Literal(QByteArray::number(t.OrigemProduto)).Literal(texto(t.CSOSN, 3));
    c.Numero(t.ValorBaseCalculoSN, 8, 2).Numero(t.ValorICMSRetidoSN, 8, 2);
    c.Literal(texto(t.InformacaoAdicional, 80)).Byte(Tipo(ajuste.DescontoAcrescimo));
    c.Literal(CodificarPaginaDeCodigoECF(t.CodigoIBGE.trimmed()).rightJustified(7, '0'));
    c.Literal(QByteArray::number(t.ModalidadeBCICMS)).Numero(t.PercentualReducaoBCICMS, 4, 2);
    c.Literal(QByteArray::number(t.ModalidadeBCICMSST)).Numero(t.PercentualMargemICMSST, 4, 2);
    c.Numero(t.PercentualReducaoBCICMSST, 4, 2).Numero(t.ValorReducaoBCICMSST, 15, 2);
    c.Numero(t.AliquotaICMSST, 4, 2).Numero(t.ValorICMSST, 15, 2).Numero(t.ValorICMSDesonerado, 15, 2);
    c.Numero(t.MotivoDesoneracaoICMS, 2).Numero(t.AliquotaCalculoCreditoSN, 4, 2);
    c.Numero(t.ValorCreditoICMSSN, 15, 2).Numero(t.TotalDosTributos, 8, 2);
    c.Literal(texto(t.CST_PIS, 2)).Numero(t.BaseCalculoPIS, 15, 2).Numero(t.AliquotaPIS, 4, 2);
    c.Numero(t.ValorPIS, 15, 2).Numero(t.QuantidadeVendidaPIS, 15, 2).Numero(t.ValorAliquotaPIS, 15, 2);
    c.Literal(texto(t.CST_COFINS, 2)).Numero(t.BaseCalculoCOFINS, 15, 2).Numero(t.AliquotaCOFINS, 4, 2);
    c.Numero(t.ValorCOFINS, 15, 2).Numero(t.QuantidadeVendidaCOFINS, 15, 2).Numero(t.ValorAliquotaCOFINS, 15, 2);
    parciais_.reset();
    EnviaComando(c.Bytes());

    QByteArray cest = t.CEST.toLatin1();
    // Accepts the code with punctuation: "17.001.00" becomes "1700100". A shorter one is filled
    // with zeros on the left, and one without digits sends nothing.
    cest.removeIf([](char caractere) { return caractere < '0' || caractere > '9'; });
    // Must follow the sale, because NumUltItem() then gives the item just sold. If this second
    // command raises, the item is already on the coupon.
    if (!cest.isEmpty())
        EnviaComando(Montador()
                         .Literal(cestDoItem)
                         .Numero(NumUltItem(), 3)
                         .Literal(cest.left(7).rightJustified(7, '0'))
                         .Bytes());
}

// Does nothing, and raises nothing, on a printer that is not MFD. Item 0 stands for the last one
// sold. A 5% discount on item 12 goes as ']', 'D', "012", "0500".
void TVEVaECFBematech::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem)
{
    if (geracao_ != GeracaoBematech::MFD)
        return;
    const int item = numItem == 0 ? NumUltItem() : numItem;
    parciais_.reset();
    EnviaComando(Montador()
                     .Byte(ajustarItem)
                     .Byte(Tipo(ajuste.DescontoAcrescimo))
                     .Numero(item, 3)
                     .Literal(ValorDoAjuste(ajuste, 8))
                     .Bytes());
}

// As with the adjustment itself, item 0 is the last one and older printers are left alone. The
// direction must be given, since it is part of the command.
void TVEVaECFBematech::CancelaDescontoAcrescimoItem(int numItem, Variacao qual)
{
    if (geracao_ != GeracaoBematech::MFD)
        return;
    const int item = numItem == 0 ? NumUltItem() : numItem;
    parciais_.reset();
    EnviaComando(Montador().Byte(cancelarAjusteDoItem).Byte(Tipo(qual)).Numero(item, 3).Bytes());
}

// Here 0 is not replaced by the last item, and the number takes 4 digits, not the 3 of the
// adjustment commands.
void TVEVaECFBematech::CancelaItemVendido(int numItem)
{
    parciais_.reset();
    EnviaComando(Montador().Byte(cancelarItem).Numero(numItem, 4).Bytes());
}

// The sign chooses the letter and only the magnitude is sent: -1.50 goes as "d" and
// "00000000000150". Zero goes as an increase of nothing.
void TVEVaECFBematech::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    parciais_.reset();
    EnviaComando(Montador()
                     .Byte(subtotalizar)
                     .Literal(descontoAcrescimo < 0 ? "d" : "a")
                     .Numero(Abs(descontoAcrescimo), 14, 2)
                     .Bytes());
}

// The payment code is sent as given, without padding, so the caller must supply it in the width
// the command expects. The note comes last because its length varies.
void TVEVaECFBematech::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                       int)
{
    parciais_.reset();
    EnviaComando(Montador()
                     .Byte(pagar)
                     .Literal(codFormaPagto.toLatin1())
                     .Numero(valor, 14, 2)
                     .Literal(observacao.left(maiorObservacao))
                     .Bytes());
}

void TVEVaECFBematech::FechaCupom(const QByteArray& observacao, int)
{
    QByteArray texto;
    // The consumer is printed here only if AbreCupom did not send it, which avoids repeating it on
    // the coupon.
    if (!Consumidor.Enviado()) {
        texto = "CNPJ/CPF: " + CodificarPaginaDeCodigoECF(Consumidor.Documento()) + '\n';
        if (!Consumidor.Nome().isEmpty()) {
            texto += "Nome: " + CodificarPaginaDeCodigoECF(Consumidor.Nome()) + '\n';
            if (!Consumidor.Endereco().isEmpty())
                texto += "Endereco: " + CodificarPaginaDeCodigoECF(Consumidor.Endereco()) + '\n';
        }
    }
    texto += observacao;
    if (!Operador.isEmpty()) {
        if (!texto.isEmpty())
            texto += '\n';
        texto += "Operador: " + CodificarPaginaDeCodigoECF(Operador);
    }
    if (!texto.endsWith('\n'))
        texto += '\n';
    AguardaImpressao = true;
    // The cut comes after everything is joined, so a text over 492 bytes loses its end, where the
    // operator stands.
    EnviaComando(fecharCupom + texto.left(maiorRodape), tempoDeFechamento);
    parciais_.reset();
}

// First clears what may keep the coupon from being cancelled, then cancels, then closes a report
// that may be open. The flags are read once, before any of this.
void TVEVaECFBematech::CancelaCupom(int)
{
    const quint8 flags = Flags();
    if (!Ligado(flags, bitDoCupomCancelavel)) {
        if (geracao_ == GeracaoBematech::MFD) {
            const quint8 documento = Resposta(RegistroOuVazio(65)).Byte(1);
            // An open linked receipt blocks the cancelling, so it is closed first. Tentar wraps
            // this step because the cancel command below is to be sent in any case.
            if (Ligado(documento, bitDoVinculadoAberto))
                Tentar([this] {
                    AguardaImpressao = true;
                    EnviaComando(QByteArray(1, fecharComprovanteVinculado), tempoDoVinculado);
                });
        } else if (Ligado(flags, bitDoCupomAberto)) {
            // An older printer cancels only a coupon that has an item.
            VendeItem({.Codigo = "00000",
                       .Descricao = "CUPOM SERA CANCELADO",
                       .Aliquota = "NN",
                       .Qtd = 1,
                       .ValorUnitario = 0.01});
        }
    }
    AguardaImpressao = true;
    EnviaComando(QByteArray(1, cancelarCupom), tempoDeFechamento);
    parciais_.reset();
    // Estado() is asked only when mfd_ is set; otherwise the closing is tried without asking.
    if (!mfd_ || Estado() == estRelatorio)
        Tentar([this] { FechaRelatorio(); });
}

} // namespace velvora::ecf
