// The fiscal coupon, the non-fiscal voucher, reports and linked vouchers, the readings, the drawer and the clock.
// Every caller's text loses the frame's own bytes before it is cut.
#include "ecf/drivers/quattro/quattro.h"

#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr double maiorQuantidade = 9999;
constexpr int linhasDoRodape = 8, maiorPulo = 9;

// The result has exactly `largura` bytes, because the last argument also cuts: with a width of 4,
// "AB" gets two blanks and "ABCDE" becomes "ABCD". The fixed columns of the commands below depend
// on it.
QByteArray Preenchido(const QByteArray& texto, int largura)
{
    return texto.leftJustified(largura, ' ', true);
}

// 5 March 2024 gives "050324".
QByteArray Dia(QDate data)
{
    return data.toString("ddMMyy").toLatin1();
}

} // namespace

void TVEVaECFQuattro::AbreCupom()
{
    // Stays empty when there is no document, and the command then goes out without that field.
    QByteArray documento;
    if (!Consumidor.Documento().trimmed().isEmpty())
        documento = Preenchido(Texto(Consumidor.Documento()), 20);
    RearmarAvisoDePoucoPapel();
    Imprimir("17" + documento, 10);
    fechando_ = false;
    // The opening carries only the document. The consumer counts as sent only if it was there and
    // neither a name nor an address is left over.
    Consumidor.SetEnviado(!documento.isEmpty() && Consumidor.Nome().trimmed().isEmpty() &&
                          Consumidor.Endereco().trimmed().isEmpty());
}

// Refusals come first, before anything reaches the printer. The sale is one command, and a
// discount is a second one sent straight after it, since the sale has no field for it.
void TVEVaECFQuattro::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > maiorQuantidade)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    const AjusteDeItem& ajuste = item.Ajuste;
    if (ajuste.ValorDescontoAcrescimo > 0 && ajuste.DescontoAcrescimo == Variacao::Acrescimo)
        throw EVEVaECFCMDInvalido("ECF " + ModeloStr() + " não permite Acréscimo por Item");
    QByteArray descricao = Texto(item.Descricao);
    if (!item.Unidade.isEmpty())
        descricao += ' ' + Preenchido(Texto(item.Unidade), 2);
    QByteArray extra;
    if (DescricaoGrande) {
        // What does not fit in the 23 bytes of the description goes to the end of the command,
        // padded to blocks of 40 and cut at four blocks: 50 bytes left over take 80, and 170 are
        // cut to 160.
        extra = descricao.mid(23).trimmed();
        if (!extra.isEmpty())
            extra = Preenchido(extra, 40 * std::min<int>(int(extra.size() / 40) + 1, 4));
    }
    const QByteArray comando = "01" + Preenchido(Texto(item.Codigo), 13) + Z(item.Qtd, 7, 3) +
                               Z(item.ValorUnitario, 9, 3) + QByteArray(12, ' ') + "~" + Preenchido(descricao, 23) +
                               Preenchido(Texto(item.Aliquota), 3) + extra;
    Currency desconto = ajuste.ValorDescontoAcrescimo;
    // The discount command takes an amount, so a percentage is first worked out on the item's
    // total, which has to be reckoned as the printer does it, rounded or truncated. 2.5 at 1.999
    // is 4.9975: rounded it is 5.00, truncated 4.99. The rounding to nine decimals before the
    // truncation protects exact cents: 0.29 * 100 is 28.999999999999996 in binary, and would
    // otherwise lose one.
    if (desconto > 0 && ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual) {
        const double bruto = item.Qtd * item.ValorUnitario;
        const Currency total =
            Arredonda() ? Currency(Arredondar(bruto, 2, Arredondamento::Abnt))
                        : Currency::DeCentavos(qint64(std::trunc(Arredondar(bruto * 100, 9, Arredondamento::MeioPar))));
        desconto = Arredondar(total * (desconto.ToDouble() / 100), 2, Arredondamento::MeioPar);
    }
    // Formatted before the sale is sent, so that a failure here cannot leave an item sold without
    // its discount.
    const QByteArray valorDoDesconto = desconto > 0 ? Z(desconto, 12, 2) : QByteArray();
    EnviaComando(comando);
    fechando_ = false;
    if (!valorDoDesconto.isEmpty())
        EnviaComando("02" + QByteArray(10, ' ') + valorDoDesconto);
}

void TVEVaECFQuattro::CancelaItemVendido(int numItem)
{
    EnviaComando("04" + Z(numItem, 3));
}

// A negative value is a discount, sent without its sign by "03"; a positive one is a surcharge,
// sent by "11". Zero sends nothing, but the coupon still counts as being closed.
void TVEVaECFQuattro::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    if (descontoAcrescimo < 0)
        EnviaComando("03" + QByteArray(10, ' ') + Z(-descontoAcrescimo, 12, 2), 3);
    else if (descontoAcrescimo > 0)
        EnviaComando("11  0000" + Z(descontoAcrescimo, 11, 2), 3);
    fechando_ = true;
}

// Shared by fiscal and non-fiscal payments. The form takes two bytes, and the note follows the
// "{", with at most 80 bytes.
QByteArray TVEVaECFQuattro::Pagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao)
{
    return "10" + Preenchido(Texto(codFormaPagto), 2) + Z(valor, 12, 2) + "{" + Texto(observacao).left(80);
}

void TVEVaECFQuattro::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                      int)
{
    EnviaComando(Pagamento(codFormaPagto, valor, observacao), 5, 5);
    fechando_ = true;
}

// The note is broken at the paper's width, and lines after the eighth are dropped. Each line kept
// is a "0" followed by the text padded to the full width.
void TVEVaECFQuattro::FechaCupom(const QByteArray& observacao, int)
{
    QByteArray rodape;
    const QByteArrayList linhas = QuebrarBytes(Texto(observacao), colunas_);
    for (qsizetype i = 0; i < std::min<qsizetype>(linhas.size(), linhasDoRodape); ++i)
        rodape += '0' + Preenchido(linhas[i], colunas_);
    Imprimir("12" + rodape, 10);
    fechando_ = false;
}

void TVEVaECFQuattro::CancelaCupom(int)
{
    // The state is asked for only when the direct cancellation was not answered with ".+". The
    // forced payment has the layout of Pagamento, with 01 as its form and the whole subtotal as
    // its amount, and no note.
    if (!Imprimir("05", 25).startsWith(".+") && Estado() == estPagamento) {
        // A coupon in payment is paid whole, closed, and then cancelled.
        EnviaComando("1001" + Z(LerTotal(Totalizador::Subtotal), 12, 2));
        EnviaComando("12", 10);
        EnviaComando("05", 25);
    }
    fechando_ = false; // whatever stays open, the coupon is no longer being paid
    // A report or linked voucher may be open instead of a coupon; this closes it, and does no more
    // than ask when there is none.
    FechaRelatorio();
}

void TVEVaECFQuattro::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    EnviaComando("19", 5);
}

void TVEVaECFQuattro::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    EnviaComando("07" + Preenchido(Texto(codCNF), 2) + Z(valor, 12, 2), 3);
}

// Unlike the fiscal payment, this leaves fechando_ as it was.
void TVEVaECFQuattro::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor,
                                               const QByteArray& observacao, bool)
{
    EnviaComando(Pagamento(codFormaPagto, valor, observacao), 5, 5);
}

void TVEVaECFQuattro::FechaNaoFiscal(const QByteArray&, int)
{
    EnviaComando("12", 10);
    fechando_ = false;
}

void TVEVaECFQuattro::AbreRelatorioGerencial(int)
{
    Imprimir("13S", 50);
}

void TVEVaECFQuattro::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhaALinha(Texto(linha), "080");
}

void TVEVaECFQuattro::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString&, Currency)
{
    bool numero = false;
    // A COO that is blank or not a number, such as "12a", raises before anything is printed.
    const int coo = COO.trimmed().toInt(&numero);
    if (!numero)
        throw EVEVaECFCMDInvalido("COO inválido: " + COO);
    Imprimir("1900" + Z(coo, 4) + Preenchido(Texto(codFormaPagto), 2), 10);
}

// Two separate questions, each followed by its closing command only if the answer ends in S after
// the echoed number. With nothing open, only the questions are sent, so CancelaCupom can call it
// every time.
void TVEVaECFQuattro::FechaRelatorio()
{
    if (EnviaComando("5605").startsWith(".+05S"))
        Imprimir("08", 10);
    if (EnviaComando("5606").startsWith(".+06S"))
        Imprimir("12", 10);
}

void TVEVaECFQuattro::PulaLinhas(int numLinhas)
{
    // Zero means the configured distance between coupons. The command has a single digit for the
    // count, hence the range 0 to 9: 15 sends "0899" and -3 sends "0890".
    const int linhas = std::min(numLinhas == 0 ? LinhasEntreCupons : numLinhas, maiorPulo);
    EnviaComando("089" + QByteArray::number(std::max(linhas, 0)));
}

void TVEVaECFQuattro::LeituraX()
{
    Imprimir("13N", 45);
}

QStringList TVEVaECFQuattro::LeituraXSerial()
{
    QStringList linhas;
    for (const QByteArray& linha : LeRespostaLonga("13|"))
        linhas << DecodificarPaginaDeCodigoECF(linha);
    return linhas;
}

void TVEVaECFQuattro::ReducaoZ(const QDateTime& dataHora)
{
    Imprimir("14N", 50);
    // The clock is set only after the reduction has gone through, and only when a valid date was
    // given: 23:59:10 on 5 March 2024 is sent as "235910050324".
    if (dataHora.isValid())
        Tentar([&] { EnviaComando("35" + dataHora.toString("hhmmssddMMyy").toLatin1()); });
}

void TVEVaECFQuattro::LeituraMemoriaFiscal(const Intervalo& intervalo, bool)
{
    if (const Faixa* faixa = std::get_if<Faixa>(&intervalo)) {
        // The second argument grows with the range, as a longer one prints more: reductions 10 to
        // 15 give 5 + 20 = 25, and 1 to 31 January gives 30 + 20 = 50 below.
        Imprimir("15" + Z(faixa->Inicial, 4) + Z(faixa->Final, 4), faixa->Final - faixa->Inicial + 20);
        return;
    }
    const Periodo& periodo = std::get<Periodo>(intervalo);
    Imprimir("16" + Dia(periodo.Inicial) + Dia(periodo.Final), int(periodo.Inicial.daysTo(periodo.Final)) + 20);
}

// The same two commands as the printed reading, with a bar at the end; the lines are returned
// instead of printed. The flag for a simplified reading is ignored in both.
QStringList TVEVaECFQuattro::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool)
{
    QByteArray comando;
    if (const Faixa* faixa = std::get_if<Faixa>(&intervalo))
        comando = "15" + Z(faixa->Inicial, 4) + Z(faixa->Final, 4) + "|";
    else
        comando = "16" + Dia(std::get<Periodo>(intervalo).Inicial) + Dia(std::get<Periodo>(intervalo).Final) + "|";
    QStringList linhas;
    for (const QByteArray& linha : LeRespostaLonga(comando))
        linhas << DecodificarPaginaDeCodigoECF(linha);
    return linhas;
}

void TVEVaECFQuattro::AbreGaveta()
{
    EnviaComando("21", 7);
}

void TVEVaECFQuattro::MudaHorarioVerao()
{
    // A toggle: the present setting is read first, and its opposite is sent.
    MudaHorarioVerao(!HorarioVerao());
}

void TVEVaECFQuattro::MudaHorarioVerao(bool horarioVerao)
{
    EnviaComando(QByteArray("36") + (horarioVerao ? "S" : "N"), 3);
}

void TVEVaECFQuattro::MudaArredondamento(bool arredondar)
{
    EnviaComando(QByteArray("5701") + (arredondar ? "S" : "N"), 3);
    // The stored setting is blanked, not set to the value just asked for. VendeItem chooses
    // between rounding and truncating by Arredonda(), so an old value must not survive this
    // command.
    arredonda_ = ' ';
}

} // namespace velvora::ecf
