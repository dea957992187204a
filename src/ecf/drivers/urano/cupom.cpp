// The fiscal coupon, the non-fiscal voucher, reports and linked vouchers, the readings and the drawer.
#include "ecf/drivers/urano/urano.h"

#include "ecf/drivers/urano/protocolo.h"
#include "ecf/ecf.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

// Writes each operation as one text, a command code followed by fields of fixed width, and sends
// it with a time-out suited to what it prints. Since the printer finds the fields by position, an
// absent value goes as blanks or zeros and is not left out. Cancelling and closing a report first
// ask for the printer's state, because the right command depends on it. The complete non-fiscal
// voucher goes through the owner and is cancelled when a later step fails.
constexpr int timeOutDoItem = 20, timeOutDoFechamento = 10, timeOutDoCancelamento = 20, timeOutDaLeitura = 35;
constexpr int timeOutDoRelatorio = 35, timeOutDoFimDoRelatorio = 5, timeOutDaGaveta = 5;
constexpr double maiorQuantidade = 9999;
// Ten lines of 48 columns fill the 480 bytes of a block.
constexpr int linhasPorBloco = 10;
constexpr qsizetype bytesDoBloco = 480;
/// The printer's refusal of an opening when the coupon's header is already printed.
constexpr const char* cabecalhoJaImpresso = "I";

} // namespace

QByteArray TVEVaECFUrano::Texto(const QString& texto, int largura)
{
    // The text is converted before it is fitted, so the width counts bytes as the printer receives
    // them.
    return Montador().Texto(CodificarPaginaDeCodigoECF(texto), largura).Bytes();
}

QByteArray TVEVaECFUrano::OP()
{
    return Texto(Operador, 8);
}

void TVEVaECFUrano::AbreCupom()
{
    // A header already on paper is no failure: the coupon can go on from there.
    Tolerando({cabecalhoJaImpresso}, [this] { EnviaComando(Comando("00")); });
}

void TVEVaECFUrano::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > maiorQuantidade)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    const AjusteDeItem& ajuste = item.Ajuste;
    // Refused before anything is sent, so no item is left registered without its surcharge.
    if (ajuste.ValorDescontoAcrescimo > Currency() && ajuste.DescontoAcrescimo == Variacao::Acrescimo)
        throw EVEVaECFCMDInvalido("ECF " + ModeloStr() + " não permite Acréscimo por Item");

    QByteArray quantidade, preco, marca;
    // The mark tells the printer how to read the two fields before it. A quantity of 5 goes as
    // "0000005" with mark "0" and a price of two decimals; 1.5 goes as "001,500" with mark "2" and
    // a price of three. Both quantities take 7 characters.
    if (item.Qtd == std::round(item.Qtd)) {
        marca = "0";
        quantidade = CampoNumerico(item.Qtd, 7);
        preco = CampoNumerico(item.ValorUnitario, 9, 2);
    } else {
        // Three whole digits and three decimals: a fraction of a thousand or more has no place.
        const QByteArray milesimos = CampoNumerico(item.Qtd, 6, 3);
        marca = "2";
        quantidade = milesimos.left(3) + ',' + milesimos.mid(3);
        preco = CampoNumerico(item.ValorUnitario, 9, 3);
    }
    QByteArray desconto;
    // The percentage is not divided by 100 because the result is wanted in cents: 5 percent on 2
    // items of 10.00 is 10 * 2 * 5 = 100, that is 1.00.
    if (ajuste.ValorDescontoAcrescimo > Currency())
        desconto = ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual
                       ? CampoNumerico(item.ValorUnitario * item.Qtd * ajuste.ValorDescontoAcrescimo.ToDouble(), 11)
                       : CampoNumerico(ajuste.ValorDescontoAcrescimo, 9, 2);

    EnviaComando(Comando("01" + Texto(item.Codigo, 13) + Texto(item.Descricao, 66) + quantidade + preco +
                         item.Aliquota.toLatin1() + Texto(item.Unidade, 2) + marca),
                 timeOutDoItem);
    // The discount is a command of its own and follows the item; when the sale throws, it is not
    // sent.
    if (!desconto.isEmpty())
        EnviaComando(Comando("030" + Texto("Desconto Aplicado", 26) + desconto));
}

void TVEVaECFUrano::CancelaItemVendido(int numItem)
{
    EnviaComando(Comando("02" + Texto("Item Cancelado", 22) + CampoNumerico(numItem, 3)));
}

void TVEVaECFUrano::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    if (descontoAcrescimo == Currency())
        return;
    // The sign goes into the command code and the amount without it: -5.00 is sent as "100", ten
    // blanks and "0000000500".
    const QByteArray valor = CampoNumerico(Abs(descontoAcrescimo), 10, 2);
    EnviaComando(Comando((descontoAcrescimo > Currency() ? "090" : "100") + QByteArray(10, ' ') + valor));
}

void TVEVaECFUrano::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                    bool imprimeVinculado, int)
{
    EnviaComando(Comando("04" + Montador().Texto(codFormaPagto.toLatin1(), 2).Bytes() +
                         Montador().Texto(observacao, 17).Bytes() + CampoNumerico(valor, 11, 2) +
                         (imprimeVinculado ? "1" : "0")));
}

void TVEVaECFUrano::FechaCupom(const QByteArray& observacao, int)
{
    const QString documento = Consumidor.Documento().trimmed();
    // The consumer and the message have to reach the printer before the closing command, which
    // comes last.
    if (!documento.isEmpty()) {
        const QByteArray campo = Texto(documento, 18);
        // The size is taken after trimming, since the field itself is always filled up to 18.
        EnviaComando(Comando("34" + Texto("IDENTIFICACAO DO CONSUMIDOR", 42) +
                             (campo.trimmed().size() == 11 ? "0" : "1") + campo + QByteArray(84, ' ')));
        // Marked only once the command has returned, so a failure leaves the consumer still to be
        // sent.
        Consumidor.SetEnviado(true);
    }
    if (!observacao.trimmed().isEmpty())
        EnviaComando(Comando("170" + Montador().Texto(observacao, 192).Bytes()), timeOutDoFechamento);
    EnviaComando(Comando("050" + OP()), timeOutDoFechamento);
}

void TVEVaECFUrano::CancelaCupom(int)
{
    // With the printer free, the cancellation is command "081"; during sale or payment it is "07".
    // Other states send neither.
    switch (Estado()) {
    case estLivre: EnviaComando(Comando("081" + OP()), timeOutDoCancelamento); break;
    case estVenda:
    case estPagamento: EnviaComando(Comando("07" + OP()), timeOutDoCancelamento); break;
    default: break;
    }
    // Reached from every state. It asks for the state again and sends something only when a report
    // is open, so cancelling also closes a report.
    FechaRelatorio();
}

void TVEVaECFUrano::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    EnviaComando(Comando("41" + Montador().Texto(codCNF.toLatin1(), 2).Bytes() + QByteArray(20, ' ') +
                         CampoNumerico(valor, 9, 2)));
}

void TVEVaECFUrano::NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto,
                                      const QString& obs, int)
{
    TVEVaECF& ecf = Owner();
    // Outside the try: a refusal of the item goes straight to the caller, with no cancellation.
    ecf.RegistraItemNaoFiscal(codCNF, valor);
    try {
        ecf.EfetuaPagamento(codFormaPagto, valor);
        ecf.FechaCupom(obs);
    } catch (const Erro&) {
        // The cancellation is only attempted, so that the caller receives the error that caused
        // it.
        Tentar([&] { ecf.CancelaNaoFiscal(); });
        throw;
    }
}

void TVEVaECFUrano::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    const QByteArrayList linhas = QuebrarBytes(linha, Colunas());
    // 23 lines go in three commands, of 10, 10 and 3 lines; mid returns just what is left at the
    // end.
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += linhasPorBloco) {
        QByteArray bloco;
        // Lines are padded to the full width because the block has no line breaks: the next line
        // begins where the width ends.
        for (const QByteArray& impressa : linhas.mid(inicio, linhasPorBloco))
            bloco += impressa.leftJustified(Colunas(), ' ', true);
        // A short block is filled with NUL bytes: 3 lines of 48 take 144 bytes, and 336 follow.
        EnviaComando(Comando("06" + bloco.leftJustified(bytesDoBloco, '\0', true)), timeOutDoRelatorio);
    }
}

void TVEVaECFUrano::AbreCupomVinculado(const QString&, const QString& codFormaPagto, const QString&, Currency)
{
    // The command does not carry the payment form, so an unknown one has to be refused here.
    if (!AchaFPGIndice(codFormaPagto))
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    EnviaComando(Comando("4400000001"));
}

void TVEVaECFUrano::FechaRelatorio()
{
    // The test lets CancelaCupom call this in any state without sending a command that does not
    // apply.
    if (Estado() == estRelatorio)
        EnviaComando(Comando("12" + OP()), timeOutDoFimDoRelatorio);
}

void TVEVaECFUrano::PulaLinhas(int numLinhas)
{
    // Zero stands for the configured number of lines between coupons.
    EnviaComando(Comando("200" + CampoNumerico(numLinhas == 0 ? LinhasEntreCupons : numLinhas, 2)));
}

void TVEVaECFUrano::LeituraX()
{
    EnviaComando(Comando("110"), timeOutDaLeitura);
}

void TVEVaECFUrano::ReducaoZ(const QDateTime&)
{
    EnviaComando(Comando("111"), timeOutDaLeitura);
}

void TVEVaECFUrano::LeituraMemoriaFiscal(const Intervalo& intervalo, bool)
{
    // Both kinds of interval fill the same 20 characters after the code: two dates and 8 blanks,
    // or 12 blanks and two numbers of 4 digits.
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        const int dias = int(periodo->Inicial.daysTo(periodo->Final));
        EnviaComando(Comando("160" + Montador().Data(periodo->Inicial, u"ddmmyy").Bytes() +
                             Montador().Data(periodo->Final, u"ddmmyy").Bytes() + QByteArray(8, ' ')),
                     dias * 30);
        return;
    }
    const Faixa& faixa = std::get<Faixa>(intervalo);
    // Both ends are included in the time allowed: 5 to 8 is 4 reductions, hence 120.
    EnviaComando(Comando("161" + QByteArray(12, ' ') + CampoNumerico(faixa.Inicial, 4) + CampoNumerico(faixa.Final, 4)),
                 (faixa.Final - faixa.Inicial + 1) * 30);
}

QStringList TVEVaECFUrano::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool)
{
    const Periodo* periodo = std::get_if<Periodo>(&intervalo);
    // Only a period can be read this way; a range of numbers gives an empty list and sends
    // nothing.
    if (!periodo)
        return {};
    const int dias = int(periodo->Inicial.daysTo(periodo->Final));
    BytesResp = std::nullopt;
    const QByteArray resposta = EnviaComando(Comando("16" + Montador().Data(periodo->Inicial, u"ddmmyy").Bytes() +
                                                     Montador().Data(periodo->Final, u"ddmmyy").Bytes() + "00000000"),
                                             TimeOut() + dias / 5);
    return QString::fromLatin1(resposta).split('\n');
}

void TVEVaECFUrano::AbreGaveta()
{
    EnviaComando(Comando("19"), timeOutDaGaveta);
}

void TVEVaECFUrano::MudaHorarioVerao(bool horarioVerao)
{
    // The call without a parameter only toggles, so it is made just when the wanted setting
    // differs from the current one.
    if (horarioVerao != HorarioVerao())
        MudaHorarioVerao();
}

} // namespace velvora::ecf
