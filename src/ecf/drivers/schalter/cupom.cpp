// The documents that print: the fiscal coupon, the non-fiscal document, the linked voucher and the management report,
// the X and Z readings, the fiscal-memory readings, and the drawer, the paper and the clock.
#include "ecf/drivers/schalter/schalter.h"

#include "base/numeros.h"
#include "ecf/kit/espera_temporaria.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QLocale>

namespace velvora::ecf {
namespace {

using namespace schalter;

const QByteArray abertura("\x01\x92", 2), fechamento("\x06\x20\x20", 3);
const QByteArray identificacao("\x05\x20\x20", 3);
constexpr int maximoDeLinhasDaObservacao = 8;
constexpr int pausaDaEspera = 200;
/// Versions above 2.04 and up to 3 print the columns of the items themselves.
constexpr double versaoComCabecalho = 2.04;

QByteArray Centavos(Decimal valor, int largura)
{
    return Montador().Numero(valor, largura, 2).Bytes();
}

/// The shortest decimal text of the number.
QString Curto(double valor)
{
    return QString::number(valor, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// AguardaImpressao has to be set before the command goes out, because EnviaComando takes no
// argument for it. Commands that print nothing call EnviaComando directly.
QByteArray TVEVaECFSchalter::Imprimir(const QByteArray& comando, int timeOut)
{
    AguardaImpressao = true;
    return EnviaComando(comando, timeOut);
}

QByteArray TVEVaECFSchalter::OP()
{
    return Montador().Texto(CodificarPaginaDeCodigoECF(Operador), 8).Bytes();
}

QByteArray TVEVaECFSchalter::Texto(const QString& texto, int largura)
{
    return Montador().Texto(CodificarPaginaDeCodigoECF(texto), largura).Bytes();
}

double TVEVaECFSchalter::VersaoDecimal()
{
    return LerDouble(NumVersao()).value_or(0);
}

// The command has two fields, 18 bytes and then 11, and exactly one is filled. A document of more
// than 11 bytes goes in the first, a shorter one in the second, and blanks hold the place of the
// other, so the command keeps its length.
QByteArray TVEVaECFSchalter::ComandoDeIdentificacao(const QString& documento)
{
    const QByteArray digitos = CodificarPaginaDeCodigoECF(documento);
    if (digitos.size() > 11)
        return identificacao + Montador().Texto(digitos, 18).Bytes() + QByteArray(11, ' ');
    return identificacao + QByteArray(18, ' ') + Montador().Texto(digitos, 11).Bytes();
}

void TVEVaECFSchalter::AbreCupom()
{
    RearmarAvisoDePoucoPapel();
    const QString documento = Consumidor.Documento().trimmed();
    // The coupon is opened before the payment state is reset, so a failed opening leaves
    // totalPago_ and emPagamento_ as they were.
    Imprimir(abertura, 10);
    totalPago_ = {};
    emPagamento_ = false;
    const double versao = VersaoDecimal();
    if (versao > 3) {
        // The deadline is taken before the identification is tried, so the time spent on that
        // attempt counts against the wait that follows.
        const Prazo limite = NovoPrazo();
        const EsperaTemporaria umSegundo(*this, 1, Retentar);
        // A failed identification does not abort the coupon, which is already open. The driver
        // waits until the printer answers again, and only a passed deadline ends in an exception.
        if (!documento.isEmpty() && !Tentar([&] { Imprimir(ComandoDeIdentificacao(documento)); }))
            EsperarPelaImpressora(limite);
        // The consumer counts as sent only when the document is all there is to send. A name or an
        // address leaves the mark off, since this command carries neither.
        Consumidor.SetEnviado(!documento.isEmpty() && Consumidor.Nome().trimmed().isEmpty() &&
                              Consumidor.Endereco().trimmed().isEmpty());
    } else if (versao > versaoComCabecalho) {
        EnviaComando(linhaDeTexto + Texto("Item  Codigo      Descricao", Colunas()));
        EnviaComando(linhaDeTexto + Texto("                    Qtd            Preco", Colunas()));
    }
    // The cached X reading holds totals that a new document makes stale. The methods here that
    // change totals or the state of a document empty it, and DadosLeituraX reads it again on
    // demand.
    dadosLeituraX_.clear();
}

// Polls until one round yields both a coupon number and a known state. The deadline is checked
// after a failed round, so at least one poll is made even if the limit has already passed.
void TVEVaECFSchalter::EsperarPelaImpressora(Prazo limite)
{
    for (;;) {
        // Both values are declared inside the loop, so a number read in one round cannot be
        // combined with the state of another.
        QString numero;
        TVEVaECFEstado estado = estDesconhecido;
        if (Tentar([&] {
                numero = NumCupom();
                estado = Estado();
            }) &&
            !numero.isEmpty() && estado != estDesconhecido)
            return;
        if (relogio_.Decorrido() >= limite)
            throw EVEVaECFTimeOut("Impressora " + ModeloStr() + " não está respondendo");
        Pausar(pausaDaEspera);
    }
}

// Quantities above the limit and surcharges are refused before any byte is sent, so a refused item
// leaves the coupon untouched. The version then picks one of two commands with different layouts,
// and a discount follows as a command of its own.
void TVEVaECFSchalter::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > 99999)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 99999.");
    const AjusteDeItem& ajuste = item.Ajuste;
    if (ajuste.ValorDescontoAcrescimo > Currency() && ajuste.DescontoAcrescimo == Variacao::Acrescimo)
        throw EVEVaECFCMDInvalido("ECF " + ModeloStr() + " não permite Acréscimo por Item");

    if (VersaoDecimal() > 3) {
        QString quantidade = Curto(item.Qtd);
        if (quantidade.size() > 7) {
            // The quantity must fit in seven characters, separator included, so the decimals are
            // what the integer part leaves over. For 12.3456789 the point is at index 2, which
            // leaves 7 - 3 = 4 decimals and gives 12.3457.
            const qsizetype separador = quantidade.indexOf('.');
            const int casas = separador < 0 ? 0 : int(std::max<qsizetype>(7 - (separador + 1), 0));
            quantidade = Curto(ArredondarMeioPar(item.Qtd, casas));
        }
        // The comma replaces the point before the padding: 1.5 becomes "1,5" and then "00001,5".
        // The width stays at seven, because the fields after it are found by position.
        quantidade = quantidade.replace('.', ',').rightJustified(7, '0').left(7);
        const QString preco = Curto(item.ValorUnitario);
        const qsizetype ponto = preco.indexOf('.');
        // Three decimals are used only if the shortest text of the price has at least three: 1.999
        // is sent with 3, 2.5 with 2. The digit goes out just before the price, which is formatted
        // with that same scale.
        const int casasDoPreco = ponto >= 0 && preco.size() - ponto - 1 >= 3 ? 3 : 2;
        EnviaComando(QByteArray(1, char(0xD0)) + QByteArray(4, ' ') + Texto(item.Codigo, 13) + ' ' +
                     Texto(item.Descricao, 62) + quantidade.toLatin1() + 'x' + Texto(item.Unidade, 2) +
                     QByteArray(9, ' ') + QByteArray::number(casasDoPreco) +
                     Montador().Numero(Decimal(item.ValorUnitario), 9, casasDoPreco).Bytes() +
                     item.Aliquota.toLatin1());
    } else {
        // This layout also carries the item's total, so quantity times unit price is worked out
        // here. The newer command sends only the two factors.
        EnviaComando(QByteArray(1, char(0xD6)) + Texto(item.Codigo, 10) + Texto(item.Descricao, 48) +
                     FormataValorDireita(9, 2, Decimal(item.Qtd)).toLatin1() +
                     FormataValorDireita(10, 2, Decimal(item.ValorUnitario)).toLatin1() +
                     Centavos(item.Qtd * item.ValorUnitario, 10) + item.Aliquota.toLatin1());
    }
    // A sold item takes the coupon out of payment. With emPagamento_ still true, Estado would go
    // on answering estPagamento without asking the printer.
    totalPago_ = {};
    emPagamento_ = false;
    dadosLeituraX_.clear();

    if (ajuste.ValorDescontoAcrescimo > Currency()) {
        // A percentage is turned into an amount over the gross value of the item: 2 units at 10.00
        // with 10 percent give 2.00. Surcharges were refused at the top, so a positive value here
        // is a discount.
        const Decimal desconto =
            ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual
                ? Decimal(item.ValorUnitario * item.Qtd * ajuste.ValorDescontoAcrescimo.ToDouble() / 100)
                : Decimal(ajuste.ValorDescontoAcrescimo);
        // The length is given explicitly because the command ends in a zero byte, at which a plain
        // C string would stop.
        EnviaComando(QByteArray("\xD3\x03\x20\x00", 4) + QByteArray(65, ' ') + Centavos(desconto, 9));
    }
}

void TVEVaECFSchalter::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    Imprimir(QByteArray("\xD1\x20", 2));
    // The sign chooses between discount and surcharge, and the amount itself is sent as positive:
    // -5.00 goes out as a "Desconto:" of 5.00. Zero sends the subtotal alone.
    if (descontoAcrescimo < Currency())
        Imprimir(QByteArray("\xD9\x00\x00", 3) + Texto("Desconto:", 25) + Centavos(-descontoAcrescimo, 10));
    else if (descontoAcrescimo > Currency())
        Imprimir(QByteArray("\xD9\x01\x00", 3) + Texto("Acrescimo:", 25) + Centavos(descontoAcrescimo, 10));
    totalPago_ = {};
    dadosLeituraX_.clear();
    // From here on Estado answers estPagamento from this flag, until a sale, a closing or a
    // cancellation clears it.
    emPagamento_ = true;
}

void TVEVaECFSchalter::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                       int)
{
    const bool recente = VersaoDecimal() > 3;
    // The observation is cut before the command is built, because the newer layout has a byte that
    // tells whether a text follows. The text itself goes out afterwards as a separate line.
    const QByteArray obs = observacao.left(recente ? 48 : 10);
    if (recente)
        Imprimir(QByteArray("\xD5\x00", 2) + char(obs.isEmpty() ? 0 : 1) + '\0' + QByteArray(10, ' ') +
                     codFormaPagto.toLatin1() + Centavos(valor, 10),
                 5);
    else
        Imprimir(QByteArray("\xD5\x00\x00\x00", 4) + QByteArray(12, ' ') + Centavos(valor, 10), 5);
    // Added only once the payment command has returned without an exception. CancelaCupom uses
    // this sum to work out what is still owed, and LerTotal returns it as TotalPago.
    totalPago_ += valor;
    emPagamento_ = true;
    dadosLeituraX_.clear();
    if (recente && !obs.isEmpty())
        EnviaComando(linhaDeTexto + obs.leftJustified(Colunas(), ' ', true));
}

void TVEVaECFSchalter::FechaCupom(const QByteArray& observacao, int)
{
    // The text is wrapped to the paper width first and then cut to eight lines, so the limit
    // counts printed lines and not the caller's own line breaks.
    const QByteArrayList linhas = QuebrarBytes(observacao, Colunas()).mid(0, maximoDeLinhasDaObservacao);
    ImprimirLinhaALinha(linhas.join('\n'), QByteArray(1, linhaDeTexto));
    Imprimir(fechamento + OP(), 10);
    totalPago_ = {};
    emPagamento_ = false;
    dadosLeituraX_.clear();
    PulaLinhas(0);
}

// The state decides the route. A sale in progress is cancelled at once with its own command. A
// coupon in payment is first paid in full and closed, then cancelled like a finished document.
// Other states go straight to that last command.
void TVEVaECFSchalter::CancelaCupom(int)
{
    const TVEVaECFEstado estado = Estado();
    if (estado == estVenda) {
        Imprimir(QByteArray("\x07\x20\x20", 3) + OP() + QByteArray(4, ' '), 15);
    } else {
        if (estado == estPagamento) {
            const Currency subtotal = LerTotal(Totalizador::Subtotal);
            // Only an unpaid rest needs the payment and the closing. With a subtotal of 30.00 and
            // 10.00 paid, the payment below is of 20.00.
            if (subtotal > Currency() && subtotal > totalPago_) {
                // "DINHEIRO" is preferred, then the first registered form. If there is none at
                // all, the index "00" is sent.
                const TVEVaECFFormaPagamento* forma = AchaFPGDescricao("DINHEIRO");
                if (!forma && !FormasPagamento().empty())
                    forma = &FormasPagamento().front();
                // A failed payment is tolerated here, so the closing and the cancellation are
                // still attempted.
                Tentar([&] {
                    EfetuaPagamento(forma ? forma->Indice : "00", subtotal - totalPago_, "CUPOM SERA CANCELADO", false,
                                    -1);
                });
                Imprimir(fechamento + OP(), 15);
            }
        }
        Imprimir(QByteArray("\xC7\x20\x20", 3) + OP(), 15);
    }
    dadosLeituraX_.clear();
    emPagamento_ = false;
    totalPago_ = {};
    PulaLinhas(0);
    // Runs after the local state is reset and checks the printer's own status, so it does nothing
    // if no document was left open.
    FechaRelatorio();
}

void TVEVaECFSchalter::CancelaItemVendido(int numItem)
{
    EnviaComando(QByteArray(1, char(0xD4)) + Montador().Numero(numItem, 4).Bytes() + QByteArray(30, ' '));
    dadosLeituraX_.clear();
}

void TVEVaECFSchalter::AbreNaoFiscal(const QString& CPF_CNPJ, const QString&, const QString&)
{
    RearmarAvisoDePoucoPapel();
    Imprimir(abertura, 10);
    Imprimir(QByteArray("\xDD\x20", 2), 5);
    if (!CPF_CNPJ.trimmed().isEmpty()) {
        totalPago_ = {};
        emPagamento_ = false;
        Imprimir(ComandoDeIdentificacao(CPF_CNPJ.trimmed()), 5);
    }
    dadosLeituraX_.clear();
}

void TVEVaECFSchalter::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs)
{
    // The description is padded or cut to exactly 78 bytes, as the value and the code come after
    // it at fixed places.
    Imprimir(QByteArray(1, char(0xD6)) + obs.leftJustified(78, ' ', true) + Centavos(valor, 9) + codCNF.toLatin1(), 5);
    dadosLeituraX_.clear();
}

void TVEVaECFSchalter::AbreRelatorioGerencial(int)
{
    Imprimir('\x10' + OP(), 35);
    dadosLeituraX_.clear();
}

void TVEVaECFSchalter::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhaALinha(linha, QByteArray(1, linhaDeTexto));
}

// The payment form and the receipt are looked up and checked before anything is printed, so each
// of these errors leaves no opened document behind. Without a receipt code, the receipt associated
// with the payment form is used.
void TVEVaECFSchalter::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto,
                                          const QString& codComprovanteNaoFiscal, Currency valor)
{
    const TVEVaECFFormaPagamento* forma = AchaFPGIndice(codFormaPagto);
    if (!forma)
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    const TVEVaECFComprovanteNaoFiscal* comprovante = nullptr;
    if (!codComprovanteNaoFiscal.isEmpty()) {
        comprovante = AchaCNFIndice(codComprovanteNaoFiscal);
        if (!comprovante)
            throw EVEVaECFErro("Comprovante NÃO Fiscal: " + codComprovanteNaoFiscal + " não cadastrado.");
    } else {
        comprovante = AchaCNFFormaPagamento(forma->Indice);
        if (!comprovante)
            throw EVEVaECFErro("Não existe nenhum Comprovante NÃO Fiscal  associado a Forma de Pagamento: " +
                               forma->Indice);
    }
    if (!comprovante->PermiteVinculado)
        throw EVEVaECFErro("O Comprovante não Fiscal: " + comprovante->Descricao +
                           " não permite Cupom NÃO Fiscal Vinculado");
    Imprimir(abertura, 10);
    // The coupon number is filled with zeros to six digits: "123" becomes "000123".
    EnviaComando(QByteArray(1, char(0xDE)) + COO.trimmed().rightJustified(6, '0').toLatin1() +
                     comprovante->Indice.toLatin1() + Centavos(valor, 9),
                 10);
    dadosLeituraX_.clear();
}

void TVEVaECFSchalter::FechaRelatorio()
{
    AguardaImpressao = true;
    // The raw status letter is read instead of calling Estado, which may answer from emPagamento_
    // without asking the printer. With any other letter nothing is closed, so callers need not
    // check first.
    const char estado = char(Resposta(Bloco(pedidoDeStatus)).Byte(6));
    if (estado == 'Z' || estado == 'z' || estado == '|') {
        Imprimir(fechamento + OP(), 10);
        PulaLinhas(0);
    }
    dadosLeituraX_.clear();
}

void TVEVaECFSchalter::PulaLinhas(int numLinhas)
{
    // Zero stands for the configured LinhasEntreCupons, not for no feed at all.
    const int linhas = numLinhas == 0 ? LinhasEntreCupons : numLinhas;
    EnviaComando(QByteArray("\xEC\x31", 2) + Montador().Numero(linhas, 2).Bytes());
}

void TVEVaECFSchalter::LeituraX()
{
    Imprimir('\x14' + OP(), 35);
    PulaLinhas(0);
}

QStringList TVEVaECFSchalter::LeituraXSerial()
{
    return {QString::fromLatin1(DadosLeituraX())};
}

void TVEVaECFSchalter::ReducaoZ(const QDateTime&)
{
    Imprimir('\x13' + OP(), 45);
    PulaLinhas(0);
    dadosLeituraX_.clear();
    CancelaVinculadosPendentes();
}

// Asks for each of the 30 slots, 0 to 29, and skips those not marked 'S'. For a pending one it
// issues the linked voucher and cancels it at once. An exception in one slot ends the scan, so the
// later slots are not visited.
void TVEVaECFSchalter::CancelaVinculadosPendentes()
{
    if (VersaoDecimal() <= 3)
        return;
    const QStringList relatorio{"** CANCELANDO VINCULO PENDENTE **"};
    for (int indice = 0; indice < 30; ++indice) {
        const Resposta entrada = Enviar(char(0xE7) + Montador().Numero(indice, 2).Bytes(), 67);
        if (entrada.Byte(4) != 'S')
            continue;
        // The amount may be in either of two fields; the second is read only when the first is
        // zero.
        Currency valor = ValorSchalter(entrada.Trecho(8, 20).Bytes());
        if (valor == Currency())
            valor = ValorSchalter(entrada.Trecho(29, 20).Bytes());
        CupomVinculado(entrada.Trecho(50, 6).Texto(), entrada.Trecho(5, 2).Texto(), {}, valor, relatorio, 1);
        CancelaCupom(0);
    }
    dadosLeituraX_.clear();
}

void TVEVaECFSchalter::CorrigeEstadoErro(bool reducao)
{
    // Tried on its own, so that a failure to clear the vouchers does not keep the base class from
    // doing its correction.
    Tentar([this] { CancelaVinculadosPendentes(); });
    TVEVaECFClass::CorrigeEstadoErro(reducao);
}

void TVEVaECFSchalter::LeituraMemoriaFiscal(const Intervalo& intervalo, bool)
{
    if (const auto* faixa = std::get_if<Faixa>(&intervalo)) {
        // One command serves both kinds of range, and the field not in use is filled with zeros:
        // twelve for the two dates, eight for the two numbers. The time-out grows with the range,
        // so 1 to 100 waits 99 + 40 = 139 seconds.
        Imprimir(QByteArray("\x15\x02", 2) + QByteArray(12, '0') + Montador().Numero(faixa->Inicial, 4).Bytes() +
                     Montador().Numero(faixa->Final, 4).Bytes(),
                 faixa->Final - faixa->Inicial + 40);
        return;
    }
    const Periodo& periodo = std::get<Periodo>(intervalo);
    Imprimir(QByteArray("\x15\x01", 2) + Montador().Data(periodo.Inicial, u"ddmmyy").Bytes() +
                 Montador().Data(periodo.Final, u"ddmmyy").Bytes() + QByteArray(8, '0'),
             int(periodo.Inicial.daysTo(periodo.Final)) + 40);
}

QStringList TVEVaECFSchalter::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool)
{
    QByteArray resposta;
    if (const auto* faixa = std::get_if<Faixa>(&intervalo)) {
        // No reply length is given, since the size depends on how much the range covers. The
        // second byte differs from the one used for the printed reading.
        resposta = Enviar(QByteArray("\x15\x04", 2) + QByteArray(12, '0') +
                              Montador().Numero(faixa->Inicial, 4).Bytes() + Montador().Numero(faixa->Final, 4).Bytes(),
                          std::nullopt, faixa->Final - faixa->Inicial + 60);
    } else {
        const Periodo& periodo = std::get<Periodo>(intervalo);
        resposta = Enviar(QByteArray("\x15\x03", 2) + Montador().Data(periodo.Inicial, u"ddmmyy").Bytes() +
                              Montador().Data(periodo.Final, u"ddmmyy").Bytes() + QByteArray(8, '0'),
                          std::nullopt, int(periodo.Inicial.daysTo(periodo.Final)) + 60);
    }
    return QString::fromLatin1(resposta.replace("\n", "\r\n")).split("\r\n");
}

void TVEVaECFSchalter::AbreGaveta()
{
    Imprimir(QByteArray("\xFA\x20\x20", 3));
    Pausar(100);
}

void TVEVaECFSchalter::MudaHorarioVerao(bool)
{
    // The flag is not used: the printer gets the current time of relogio_, with the seconds first.
    // 14:05:09 goes out as "090514", then a blank and the date.
    EnviaComando('\x16' + Montador().DataHora(relogio_.Agora(), u"ssnnhh").Bytes() + ' ' +
                 Montador().Data(relogio_.Agora().date(), u"ddmmyy").Bytes());
}

} // namespace velvora::ecf
