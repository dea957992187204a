// The status, the state and the registers behind the counters, totals and identity.
#include "ecf/drivers/mecaf/mecaf.h"

#include "base/erro.h"
#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using enum Formato;

// Positions count from 1 at the reply's sign, so 6 is the first character after the sign and the
// four that follow it.
constexpr Onde Registro(const char* consulta, int posicao, int tamanho, Formato formato = Bruto)
{
    return {consulta, 0, formato, 2, posicao, tamanho};
}

constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumVersao, Registro("34M47", 6, 7)},      {Dado::NumSerie, Registro("34M49", 6, 10)},
    {Dado::NumCCF, Registro("34M82", 6, 6)},         {Dado::NumCRZ, Registro("34M42", 6, 4)},
    {Dado::NumCOOInicial, Registro("34M82", 12, 6)},
};

// 34M87 holds three ISSQN totals side by side, fifteen characters each: discounts at 6 to 20,
// surcharges at 21 to 35, cancellations at 36 to 50.
constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::Subtotal, Registro("34M96", 6, 15, Valor)},
    {Totalizador::VendaBruta, Registro("34M40", 6, 19, Valor)},
    {Totalizador::TotalAcrescimos, Registro("34M37", 6, 15, Valor)},
    {Totalizador::TotalCancelamentos, Registro("34M38", 6, 15, Valor)},
    {Totalizador::TotalDescontos, Registro("34M36", 6, 15, Valor)},
    {Totalizador::TotalSubstituicaoTributaria, Registro("34M34", 6, 15, Valor)},
    {Totalizador::TotalNaoTributado, Registro("34M33", 6, 15, Valor)},
    {Totalizador::TotalIsencao, Registro("34M32", 6, 15, Valor)},
    {Totalizador::TotalAcrescimosISSQN, Registro("34M87", 21, 15, Valor)},
    {Totalizador::TotalCancelamentosISSQN, Registro("34M87", 36, 15, Valor)},
    {Totalizador::TotalDescontosISSQN, Registro("34M87", 6, 15, Valor)},
};

/// A number in digits, with that many places.
QString Digitos(const Resposta& campo, int largura)
{
    // Going through a number drops the register's own zeros before padding: "000012" at width 4
    // gives "0012". A longer number is not cut.
    return QString::number(campo.Inteiro()).rightJustified(largura, '0');
}

/// A status byte, written as two hexadecimal characters.
int Hexadecimal(const Resposta& campo)
{
    bool lido = false;
    const int valor = campo.Bytes().toInt(&lido, 16);
    // An empty field fails here too, so a missing status byte throws instead of passing for a byte
    // with no bit set.
    if (!lido)
        throw ErroDeConversao("'" + campo.Texto() + "' não é um valor hexadecimal válido");
    return valor;
}

bool Bit(int byte, int bit)
{
    // Bit 0 is the lowest: 0x21 has bits 0 and 5 set.
    return (byte >> bit) & 1;
}

} // namespace

Descritores TVEVaECFMecaf::Tabelas()
{
    return {dados, totais, {}};
}

QByteArrayList TVEVaECFMecaf::CamposDaConsulta(const QByteArray& consulta)
{
    const QByteArray resposta = EnviaComando(consulta);
    // The list has one element whatever the answer. A refusal for lack of paper comes back as text
    // instead of an exception, and becomes an empty element here.
    return {resposta.startsWith('+') ? resposta : QByteArray()};
}

Resposta TVEVaECFMecaf::Registro(const QByteArray& consulta)
{
    return CamposDaConsulta(consulta).value(0);
}

QString TVEVaECFMecaf::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumCupom: return Digitos(Registro("34M41").Trecho(6, 6), 6);
    case Dado::NumECF:
        // Read once and kept until Ativar clears it; NumCRO below works the same way.
        if (numECF_.trimmed().isEmpty())
            numECF_ = Digitos(Registro("34M48").Trecho(6, 6), 4);
        return numECF_;
    case Dado::NumCRO:
        if (numCRO_.trimmed().isEmpty())
            numCRO_ = Digitos(Registro("34M43").Trecho(6, 4), 4);
        return numCRO_;
    case Dado::NumGNF: return Digitos(Registro("31").Trecho(352, 4), 4);
    case Dado::CNPJ:
    case Dado::IE:
        // One register holds both values, so asking for either fills both. Only the CNPJ is
        // tested: while it is blank, each request reads the register again.
        if (CNPJ_.trimmed().isEmpty()) {
            const Resposta usuario = Registro("34M88");
            CNPJ_ = usuario.Trecho(6, 18).Texto();
            IE_ = usuario.Trecho(24, 15).Texto();
        }
        return dado == Dado::CNPJ ? CNPJ_ : IE_;
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFMecaf::LerTotal(Totalizador totalizador)
{
    if (totalizador != Totalizador::TotalPago)
        return TVEVaECFClass::LerTotal(totalizador);
    // Register 97 is taken as a distance from the subtotal, with its sign as the last character.
    // With a subtotal of 100.00, 30.00 ending in "-" gives 70.00 paid; without the "-" it gives
    // 130.00.
    const Resposta pago = Registro("34M97");
    const Currency valor = pago.Trecho(6, 15).Valor();
    const Currency subtotal = LerTotal(Totalizador::Subtotal);
    return pago.Bytes().endsWith('-') ? subtotal - valor : subtotal + valor;
}

// Nineteen nines exceed a signed 64-bit integer but fit an unsigned one, hence toULongLong, which
// gives 0 for text that is no number.
TotalGeral TVEVaECFMecaf::GrandeTotal()
{
    // Nineteen digits of cents.
    return TotalGeral::DeCentavos(Registro("34M39").Trecho(6, 19).Bytes().trimmed().toULongLong());
}

int TVEVaECFMecaf::ByteDeStatus(int posicao)
{
    // Each call sends "32" again, so a caller that needs several bytes of the same moment should
    // take them from one reply, as Estado does.
    return Hexadecimal(Resposta(EnviaComando("32")).Trecho(posicao, 2));
}

TVEVaECFEstado TVEVaECFMecaf::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    const Resposta status = EnviaComando("32");
    const int A = Hexadecimal(status.Trecho(6, 2)), B = Hexadecimal(status.Trecho(12, 2)),
              C = Hexadecimal(status.Trecho(14, 2));
    QByteArray fechamento;
    // The closing date costs another command, so it is asked for only when bit 2 is set. Without
    // slashes, 05/03/24 becomes 050324, the form compared below.
    if (Bit(A, 2))
        fechamento = QByteArray(Resposta(EnviaComando("34M83")).Trecho(6, 8).Bytes()).replace("/", "");
    // The order decides, as several bits may be set at once: A = 0x21 gives estRequerZ even though
    // bit 0 is set too. Bit 2 blocks only when the closing date is today's; otherwise the later
    // tests still apply. RelatorioAberto comes last because it sends a command of its own.
    if (Bit(A, 5))
        estado_ = estRequerZ;
    else if (Bit(B, 7))
        estado_ = estRequerX;
    else if (Bit(A, 2) && fechamento == relogio_.Agora().toString("ddMMyy").toLatin1())
        estado_ = estBloqueada;
    else if (Bit(A, 0))
        estado_ = Bit(C, 1) || Bit(C, 4) || Bit(C, 5) ? estPagamento : estVenda;
    else
        estado_ = RelatorioAberto() ? estRelatorio : estLivre;
    return estado_;
}

bool TVEVaECFMecaf::RelatorioAberto()
{
    // Any of the three low bits counts: 0x42 is true, 0x40 is false. Bit 6 of this byte is the
    // rounding flag that Arredonda reads.
    return Hexadecimal(Resposta(EnviaComando("34M84")).Trecho(6, 2)) & 0x07;
}

bool TVEVaECFMecaf::ChequePronto()
{
    return Bit(ByteDeStatus(12), 2);
}

QDateTime TVEVaECFMecaf::DataHora()
{
    const Resposta agora = EnviaComando("33");
    const QDate dia = agora.Trecho(6, 8).Data(u"dd/mm/yy");
    // For "05/03/24 14:30:00" the date fills 6 to 13, and hour, minute and second start at 15, 18
    // and 21, which skips the separators.
    const QTime hora(int(agora.Trecho(15, 2).Inteiro()), int(agora.Trecho(18, 2).Inteiro()),
                     int(agora.Trecho(21, 2).Inteiro()));
    return QDateTime(dia, hora);
}

QDateTime TVEVaECFMecaf::DataMovimento()
{
    const Resposta registro = EnviaComando("34M83");
    return registro.Trecho(6, 6).Data(u"ddmmyy").startOfDay();
}

bool TVEVaECFMecaf::GavetaAberta()
{
    return Bit(ByteDeStatus(10), 1);
}

bool TVEVaECFMecaf::PoucoPapel()
{
    return Bit(ByteDeStatus(10), 6);
}

bool TVEVaECFMecaf::HorarioVerao()
{
    // This is the byte that Estado calls A. MudaHorarioVerao without an argument sends the
    // opposite of this flag.
    return Bit(ByteDeStatus(6), 6);
}

} // namespace velvora::ecf
