// Management reports and linked vouchers, the X and Z readings, the fiscal memory, the cheque, the drawer, the clock
// and the operator.
#include "ecf/drivers/dataregis/dataregis.h"

#include "base/numeros.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr int timeOutDoRelatorioNovo = 75, timeOutDoRelatorioAntigo = 15, timeOutDoVinculado = 15;
constexpr int timeOutDaLeituraXNova = 75, timeOutDaLeituraXAntiga = 33, timeOutDaLeituraXSerial = 15;
constexpr int timeOutDaReducaoNova = 145, timeOutDaReducaoAntiga = 35;
constexpr int timeOutDoCheque = 30, timeOutDoHorario = 10;
// The largest number that fits the six digits of the new dialect's operator field.
constexpr qint64 maiorOperadorNovo = 999999;
// A layout line has 3 characters of bank code and 24 of name, so the model begins at the 28th,
// counted from 1.
constexpr int posicaoDoModeloDeCheque = 28, digitosDoModeloDeCheque = 20;
constexpr const char* semMemoriaPorDatas = "Essa Impressora Fiscal não possui este recurso";

QByteArray Data(QDate dia)
{
    return Montador().Data(dia, u"ddmmyy").Bytes();
}

// Empty lines are kept, so a reply that ends in a line break gives an empty last line, and an
// empty reply gives one empty line.
QStringList Linhas(const QByteArray& resposta)
{
    return QString::fromLatin1(resposta).split('\n');
}

} // namespace

// A line of blanks as wide as the paper opens the report. The old dialect wants two digits after
// the letter, and LinhaRelatorioGerencial() uses the same prefixes.
void TVEVaECFDataRegis::AbreRelatorioGerencial(int)
{
    if (DialetoNovo())
        Imprimir("j" + QByteArray(Colunas(), ' '), timeOutDoRelatorioNovo);
    else
        Imprimir("j00" + QByteArray(Colunas(), ' '), timeOutDoRelatorioAntigo);
}

void TVEVaECFDataRegis::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhaALinha(linha, DialetoNovo() ? "j" : "j00");
}

void TVEVaECFDataRegis::AbreCupomVinculado(const QString&, const QString& codFormaPagto,
                                           const QString& codComprovanteNaoFiscal, Currency)
{
    // Checked for both dialects, although only the new one sends the payment form; the old one
    // sends the voucher type.
    if (!AchaFPGIndice(codFormaPagto))
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    if (DialetoNovo()) {
        Imprimir("J" + Montador().Texto(codFormaPagto.toLatin1(), 2).Bytes() + QByteArray(38, ' '), timeOutDoVinculado);
    } else {
        // The type field always takes two characters, so a missing type goes as "00". Without it
        // the 40 blanks would move up into that field.
        const QString comprovante = codComprovanteNaoFiscal.isEmpty() ? "00" : codComprovanteNaoFiscal;
        Imprimir("J" + Montador().Texto(comprovante.toLatin1(), 2).Bytes() + QByteArray(40, ' '), timeOutDoVinculado);
    }
}

void TVEVaECFDataRegis::LinhaCupomVinculado(const QByteArray& linha)
{
    ImprimirLinhaALinha(linha, DialetoNovo() ? "J" : "J00");
}

void TVEVaECFDataRegis::FechaRelatorio()
{
    // Closing when no report is open does nothing, so callers may call this without knowing the
    // state. It does cost a status query.
    if (Estado() != estRelatorio)
        return;
    // "k" is tried first and its failure is swallowed; "K" follows only then, and a failure of "K"
    // does reach the caller.
    if (!Tentar([this] { Imprimir("k", timeOutDoVinculado); }))
        Imprimir("K", timeOutDoVinculado);
}

void TVEVaECFDataRegis::LeituraX()
{
    if (DialetoNovo())
        Imprimir("GNS", timeOutDaLeituraXNova);
    else
        Imprimir("G", timeOutDaLeituraXAntiga);
    // Reached only when the command raised nothing, so a failed reading skips Zerar(), as in
    // ReducaoZ().
    Zerar();
}

QStringList TVEVaECFDataRegis::LeituraXSerial()
{
    // "GSN" sends the reading back as text, while "GNS", one swap of letters away, prints it.
    return Linhas(EnviaComando("GSN", timeOutDaLeituraXSerial));
}

// The date argument is ignored: the command carries none.
void TVEVaECFDataRegis::ReducaoZ(const QDateTime&)
{
    if (DialetoNovo())
        Imprimir("HN", timeOutDaReducaoNova);
    else
        Imprimir("H", timeOutDaReducaoAntiga);
    Zerar();
}

void TVEVaECFDataRegis::LeituraMemoriaFiscal(const Intervalo& intervalo, bool)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        if (DialetoNovo())
            throw EVEVaECFErro(semMemoriaPorDatas);
        // The wait grows with the length of the period: 30 days give 30 + 20 = 50.
        const int dias = int(periodo->Inicial.daysTo(periodo->Final));
        Imprimir("IN" + Data(periodo->Inicial) + Data(periodo->Final), dias + 20);
        return;
    }
    const Faixa& faixa = std::get<Faixa>(intervalo);
    // The range by reduction number works in both dialects, unlike the period. Its wait also grows
    // with its length: 1 to 100 gives 99 / 2 + 10 = 59 in whole numbers.
    EnviaComando("iN" + CampoNumerico(faixa.Inicial, 4) + CampoNumerico(faixa.Final, 4),
                 (faixa.Final - faixa.Inicial) / 2 + 10);
}

QStringList TVEVaECFDataRegis::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool)
{
    const Periodo* periodo = std::get_if<Periodo>(&intervalo);
    // The text reading exists only by period and, as the next check shows, only in the old
    // dialect. Both refusals come before anything is sent.
    if (!periodo)
        throw EVEVaECFErro("Impressora fiscal não possui este recurso");
    if (DialetoNovo())
        throw EVEVaECFErro(semMemoriaPorDatas);
    const int dias = int(periodo->Inicial.daysTo(periodo->Final));
    return Linhas(EnviaComando("IS" + Data(periodo->Inicial) + Data(periodo->Final), dias / 2 + 10));
}

void TVEVaECFDataRegis::AbreGaveta()
{
    EnviaComando("N");
}

void TVEVaECFDataRegis::ImprimeCheque(const Cheque& cheque)
{
    // Layout lines begin with a three-digit code, so "1" must become "001" to match. A code longer
    // than three characters matches no line and ends in the error below.
    const QString banco = cheque.Banco.trimmed().rightJustified(3, '0');
    QByteArray modelo;
    for (const QString& linha : ModelosCheque())
        if (linha.left(3) == banco) {
            // mid() counts from 0, hence the minus one. The first line for the bank wins, and one
            // too short to reach the model gives an empty text, which is reported as not found.
            modelo = linha.mid(posicaoDoModeloDeCheque - 1, digitosDoModeloDeCheque).toLatin1();
            break;
        }
    if (modelo.isEmpty())
        throw EVEVaECFErro("Modelo de cheque do Banco: " + cheque.Banco + " não encontrado");
    Imprimir("UA" + modelo + CampoNumerico(Abs(cheque.Valor), 14, 2) + Texto(cheque.Favorecido, 50) +
                 Texto(cheque.Cidade, 20) + Data(cheque.Data),
             timeOutDoCheque);
}

void TVEVaECFDataRegis::CancelaImpressaoCheque()
{
    // No command is sent: the method always raises, and the message tells the user what to do at
    // the printer.
    throw EVEVaECFErro("Impressora " + ModeloStr() + " não possui comando para " + "cancelar a impressão de cheques. " +
                       "\r\n" + "Por favor desligue e ligue a impressora ou insira " + "um documento.");
}

void TVEVaECFDataRegis::MudaHorarioVerao()
{
    // The printer's own clock decides, not the computer's. Leaving summer time is refused before
    // 23:00; entering it is refused after 00:00 and before 01:00, so both of those limits are
    // accepted.
    const QTime agora = DataHora().time();
    if (HorarioVerao()) {
        if (agora < QTime(23, 0))
            throw Erro("Não é possível retornar do horário de verão.\rAguarde ate as 00:00 para poder alterar.");
        Imprimir("TD", timeOutDoHorario);
    } else {
        if (agora > QTime(0, 0) && agora < QTime(1, 0))
            throw Erro("Não é possível mudar para o horário de verão.\rAguarde ate a hora 01:00 para poder alterar");
        Imprimir("TA", timeOutDoHorario);
    }
}

void TVEVaECFDataRegis::MudaHorarioVerao(bool horarioVerao)
{
    // The other overload is a switch that flips whatever is set, so the current setting must be
    // read first; calling it without this check could undo the wanted state.
    if (horarioVerao != HorarioVerao())
        MudaHorarioVerao();
}

void TVEVaECFDataRegis::IdentificaOperador(const QString& nome)
{
    // All digits in the name are joined, wherever they stand: "Caixa 12" gives 12, and "Caixa 1
    // turno 2" gives 12 too. A name without digits leaves the operator unchanged.
    QString digitos;
    for (const QChar letra : nome)
        if (letra.isDigit())
            digitos += letra;
    if (!digitos.isEmpty())
        SetOperador(LerInteiro(digitos).value_or(0));
}

void TVEVaECFDataRegis::SetOperador(qint64 codigo)
{
    // Checked before sending, because a larger number would not fit the new dialect's field. The
    // old dialect has ten digits and only negative numbers are refused.
    if (codigo < 0 || (DialetoNovo() && codigo > maiorOperadorNovo))
        throw EVEVaECFErro("Valor Inválido para o Operador");
    EnviaComando("O" + Montador().Numero(codigo, DialetoNovo() ? 6 : 10).Bytes());
}

} // namespace velvora::ecf
