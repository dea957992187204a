// The printer's state, counters, totals and identity. Where each is found depends on the dialect: "PS" tells the
// identity of version 03, "PA" that of version 04, "l" that of the old dialect; "gSN" holds the new dialect's
// counters and totals, "o", "d" and "V" the old one's.
#include "ecf/drivers/dataregis/dataregis.h"

#include "base/numeros.h"
#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using enum Formato;

// Positions count from 1 within the whole reply, so NumECF is bytes 7 to 9 of the "PS" answer.
// NumCRO and NumCCF have no row here, and LerDado() turns that absence into an empty answer;
// adding a row would also start the query.
constexpr Registrador<Dado, Onde> dados03[] = {
    {Dado::NumECF, {.consulta = "PS", .posicao = 7, .tamanho = 3}},
    {Dado::NumSerie, {.consulta = "PS", .formato = Aparado, .posicao = 14, .tamanho = 6}},
    {Dado::CNPJ, {.consulta = "PS", .formato = Aparado, .posicao = 141, .tamanho = 20}},
    {Dado::IE, {.consulta = "PS", .formato = Aparado, .posicao = 161, .tamanho = 20}},
    {Dado::NumCupom, {.consulta = "d", .posicao = 16, .tamanho = 6}},
    {Dado::NumCRZ, {.consulta = "gSN", .posicao = 88, .tamanho = 6}},
    {Dado::NumCOOInicial, {.consulta = "gSN", .posicao = 94, .tamanho = 6}},
};

// The identity fields sit at the same positions as in dados03 but come from "PA". The other
// difference is the two rows for the CRO and the CCF, which LerDado() looks for before asking.
constexpr Registrador<Dado, Onde> dados04[] = {
    {Dado::NumECF, {.consulta = "PA", .posicao = 7, .tamanho = 3}},
    {Dado::NumSerie, {.consulta = "PA", .formato = Aparado, .posicao = 14, .tamanho = 6}},
    {Dado::CNPJ, {.consulta = "PA", .formato = Aparado, .posicao = 141, .tamanho = 20}},
    {Dado::IE, {.consulta = "PA", .formato = Aparado, .posicao = 161, .tamanho = 20}},
    {Dado::NumCupom, {.consulta = "d", .posicao = 16, .tamanho = 6}},
    {Dado::NumCRO, {.consulta = "o", .posicao = 1, .tamanho = 3}},
    {Dado::NumCCF, {.consulta = "o", .posicao = 8, .tamanho = 6}},
    {Dado::NumCRZ, {.consulta = "gSN", .posicao = 88, .tamanho = 6}},
    {Dado::NumCOOInicial, {.consulta = "gSN", .posicao = 94, .tamanho = 6}},
};

// Four adjacent fields of 14 bytes in one reply: 150 + 14 = 164, then 178, then 192. A wrong start
// or size in a row would take in digits of its neighbour.
constexpr Registrador<Totalizador, Onde> totaisNovos[] = {
    {Totalizador::VendaBruta, {.consulta = "gSN", .formato = Valor, .posicao = 150, .tamanho = 14}},
    {Totalizador::TotalCancelamentos, {.consulta = "gSN", .formato = Valor, .posicao = 164, .tamanho = 14}},
    {Totalizador::TotalAcrescimos, {.consulta = "gSN", .formato = Valor, .posicao = 178, .tamanho = 14}},
    {Totalizador::TotalDescontos, {.consulta = "gSN", .formato = Valor, .posicao = 192, .tamanho = 14}},
};

// The table for versions 05 and 06 copies these rows by index, 0 to 6. A row added here must be
// copied there as well, or those versions will lack it.
constexpr Registrador<Dado, Onde> dadosAntigos[] = {
    {Dado::NumECF, {.consulta = "l", .posicao = 15, .tamanho = 3}},
    {Dado::NumSerie, {.consulta = "l", .formato = Aparado, .posicao = 32, .tamanho = 7}},
    {Dado::CNPJ, {.consulta = "l", .formato = Aparado, .posicao = 195, .tamanho = 20}},
    {Dado::IE, {.consulta = "l", .formato = Aparado, .posicao = 214, .tamanho = 20}},
    {Dado::NumCupom, {.consulta = "d", .posicao = 15, .tamanho = 6}},
    {Dado::NumCRZ, {.consulta = "o", .posicao = 4, .tamanho = 4}},
    {Dado::NumCOOInicial, {.consulta = "o", .posicao = 38, .tamanho = 6}},
};

/// Versions 05 and 06 of the old dialect also count the CRO and the CCF.
constexpr Registrador<Dado, Onde> dadosAntigosComContadores[] = {
    dadosAntigos[0],
    dadosAntigos[1],
    dadosAntigos[2],
    dadosAntigos[3],
    dadosAntigos[4],
    dadosAntigos[5],
    dadosAntigos[6],
    {Dado::NumCRO, {.consulta = "o", .posicao = 1, .tamanho = 3}},
    {Dado::NumCCF, {.consulta = "o", .posicao = 8, .tamanho = 6}},
};

// Gross sales are a single figure in bytes 33 to 48 of "V". The other three totals are split in
// two, so they have no row here and LerTotal() adds them up from totaisDoV.
constexpr Registrador<Totalizador, Onde> totaisAntigos[] = {
    {Totalizador::VendaBruta, {.consulta = "V", .formato = Valor, .posicao = 33, .tamanho = 16}},
};

/// The old dialect keeps two figures of each, which add up.
struct TotalEmDuasPartes {
    Totalizador totalizador;
    int primeira, segunda;
};
// Six adjacent 14-byte figures follow the gross sales: the first parts start at 49, 63 and 77, the
// second parts at 91, 105 and 119, in the same order. Cancellations are therefore bytes 49 to 62
// plus bytes 91 to 104.
constexpr TotalEmDuasPartes totaisDoV[] = {
    {Totalizador::TotalCancelamentos, 49, 91},
    {Totalizador::TotalAcrescimos, 63, 105},
    {Totalizador::TotalDescontos, 77, 119},
};
constexpr qsizetype digitosDoTotalDoV = 14;

/// Where the firmware tells its version, in the order to ask.
struct OndeAVersao {
    const char* consulta;
    qsizetype posicao;
};
// Versao() stops at the first query that yields some text, so the order matters for a printer that
// answers more than one of them.
constexpr OndeAVersao versoes[] = {{"PS", 1}, {"l", 39}, {"PA", 1}};
constexpr qsizetype digitosDaVersao = 5;

} // namespace

// The reply is handed over unsplit, as a list of one element, which is why the tables above give
// positions counted from the start of the answer.
QByteArrayList TVEVaECFDataRegis::CamposDaConsulta(const QByteArray& consulta)
{
    return {EnviaComando(consulta)};
}

// Finds the version once and, with it, chooses the tables in descritores_ that the other readings
// depend on. While the printer is inactive nothing is asked and descritores_ stays as it was.
QString TVEVaECFDataRegis::Versao()
{
    if (!numVersao_.isEmpty() || !ativo_)
        return numVersao_;
    // A query that belongs to another dialect may well fail here, and that should only lead to the
    // next candidate. Retentar gets its former value back on leaving the function, even through an
    // exception.
    const QScopedValueRollback semPergunta(Retentar, false);
    for (const OndeAVersao& onde : versoes) {
        QString versao;
        if (Tentar([&] {
                versao = Resposta(EnviaComando(onde.consulta)).Trecho(onde.posicao, digitosDaVersao).Texto();
            }) &&
            !versao.trimmed().isEmpty()) {
            // Stored only when something is left after trimming. If no query succeeds, numVersao_
            // stays empty and the next call probes again.
            numVersao_ = versao.trimmed();
            break;
        }
    }
    // Only the ending counts: "01.03" takes dados03 and "01.05" the old tables with counters. Any
    // other ending, and also an empty version, falls to the plain old tables.
    if (numVersao_.endsWith("03"))
        descritores_ = {dados03, totaisNovos, {}};
    else if (numVersao_.endsWith("04"))
        descritores_ = {dados04, totaisNovos, {}};
    else if (numVersao_.endsWith("05") || numVersao_.endsWith("06"))
        descritores_ = {dadosAntigosComContadores, totaisAntigos, {}};
    else
        descritores_ = {dadosAntigos, totaisAntigos, {}};
    return numVersao_;
}

QString TVEVaECFDataRegis::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumVersao: return Versao();
    case Dado::NumECF:
        // An empty answer does not count as known, so it is asked for again; once read, the number
        // is served from memory.
        if (numECF_.isEmpty())
            numECF_ = TVEVaECFClass::LerDado(dado);
        return numECF_;
    // Unlike the ECF number, this is read on each call, and the member just keeps the latest
    // answer.
    case Dado::NumSerie: return numSerie_ = TVEVaECFClass::LerDado(dado);
    case Dado::NumCRO:
    case Dado::NumCCF:
        // The printers that count them have a row; the others answer nothing, and are not asked.
        return OrigemDe(descritores_.dados, dado) ? TVEVaECFClass::LerDado(dado) : QString();
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFDataRegis::LerTotal(Totalizador totalizador)
{
    switch (totalizador) {
    case Totalizador::Subtotal: {
        // Stays at its default when the query fails or byte 1 is neither 'S' nor 'T', because
        // Tentar() keeps the failure from reaching the caller.
        Currency subtotal;
        Tentar([&] {
            const Resposta resposta = EnviaComando("C");
            const Currency lido = resposta.Trecho(2, 14).Valor() + descontoAcrescimo_;
            if (resposta.Byte(1) == 'S')
                subtotal = totalPago_ + lido;
            else if (resposta.Byte(1) == 'T')
                subtotal = totalPago_ - lido;
        });
        return subtotal;
    }
    case Totalizador::TotalPago: return totalPago_;
    case Totalizador::TotalSubstituicaoTributaria:
    case Totalizador::TotalNaoTributado:
    case Totalizador::TotalIsencao: {
        // Must run before an index is chosen: it reloads the rates, which refills indFF_, indNN_
        // and indII_ and brings fresh totals. A printer without the wanted rate leaves its index
        // empty, and the total is then Currency().
        LerTotaisAliquota();
        const QString& indice = totalizador == Totalizador::TotalSubstituicaoTributaria ? indFF_
                                : totalizador == Totalizador::TotalNaoTributado         ? indNN_
                                                                                        : indII_;
        const TVEVaECFAliquota* aliquota = indice.isEmpty() ? nullptr : AchaICMSIndice(indice);
        return aliquota ? aliquota->Total : Currency();
    }
    default: break;
    }
    // This has to come before the base class's lookup, since totaisAntigos has no row for these
    // totals. Both parts are cut from the same reply, so they belong to the same moment.
    if (!DialetoNovo()) {
        for (const TotalEmDuasPartes& total : totaisDoV) {
            if (total.totalizador == totalizador) {
                const Resposta V = EnviaComando("V");
                return V.Trecho(total.primeira, digitosDoTotalDoV).Valor() +
                       V.Trecho(total.segunda, digitosDoTotalDoV).Valor();
            }
        }
    }
    return TVEVaECFClass::LerTotal(totalizador);
}

TotalGeral TVEVaECFDataRegis::GrandeTotal()
{
    if (DialetoNovo())
        return Resposta(EnviaComando("gSN")).Trecho(118, 16).GrandeTotal();
    return Resposta(EnviaComando("d")).Trecho(21, 16).GrandeTotal();
}

QDateTime TVEVaECFDataRegis::DataHora()
{
    const Resposta d = EnviaComando("d");
    const QDate dia = d.Trecho(1, 8).Data(u"dd/mm/yy");
    // Hours are bytes 10 and 11, minutes bytes 13 and 14, and seconds are left at zero. An
    // unreadable part counts as 0, so "14" with unreadable minutes gives 14:00.
    const QTime hora(int(LerInteiro(d.Trecho(10, 2).Texto()).value_or(0)),
                     int(LerInteiro(d.Trecho(13, 2).Texto()).value_or(0)));
    return QDateTime(dia, hora);
}

bool TVEVaECFDataRegis::HorarioVerao()
{
    // The flag follows the minutes in the new dialect, at byte 15, and sits between date and hour
    // in the old one, at byte 9.
    return Resposta(EnviaComando("d")).Byte(DialetoNovo() ? 15 : 9) == 'V';
}

int TVEVaECFDataRegis::CodigoOperador()
{
    // The field widths, 6 and 10 digits, are those that SetOperador() sends. An unreadable code
    // reads as 0.
    if (DialetoNovo())
        return int(LerInteiro(Resposta(EnviaComando("gSN")).Trecho(8, 6).Texto()).value_or(0));
    return int(LerInteiro(Resposta(EnviaComando("l")).Trecho(22, 10).Texto()).value_or(0));
}

TVEVaECFEstado TVEVaECFDataRegis::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    const Resposta status = EnviaComando("R");
    // No reply says nothing about the printer, so the last known state stands. A reply with an
    // unlisted letter does replace it, with estDesconhecido.
    if (status.Bytes().isEmpty())
        return estado_;
    switch (status.Byte(1)) {
    case 'X': return estado_ = estBloqueada;
    case 'O': return estado_ = estRequerZ;
    case 'A': return estado_ = estRequerX;
    case 'F': return estado_ = estPagamento;
    case 'V': return estado_ = estVenda;
    case 'R': return estado_ = estRelatorio;
    case 'L': return estado_ = estLivre;
    case 'I': return estado_ = estNaoFiscal;
    default: return estado_ = estDesconhecido;
    }
}

bool TVEVaECFDataRegis::PoucoPapel()
{
    return Resposta(EnviaComando("R")).Byte(2) == 'N';
}

bool TVEVaECFDataRegis::GavetaAberta()
{
    // Anything but 'N' in byte 4 counts as open, whereas PoucoPapel() looks for exactly 'N' in
    // byte 2 of the same status reply.
    return Resposta(EnviaComando("R")).Byte(4) != 'N';
}

} // namespace velvora::ecf
