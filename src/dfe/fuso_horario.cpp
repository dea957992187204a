#include "dfe/fuso_horario.h"

#include "base/datas.h"

#include <QStringList>
#include <QTimeZone>

namespace velvora::dfe {
namespace {

constexpr int kSegundosPorHora = 3600;

QDate TerceiroDomingo(int ano, int mes)
{
    const QDate dia15(ano, mes, 15);
    return dia15.addDays(Qt::Sunday - dia15.dayOfWeek());
}

/// The Gregorian computus, in Oudin's form.
QDate Pascoa(int ano)
{
    const int ciclo = ano % 19;
    const int seculo = ano / 100;
    const int epacta = (seculo - seculo / 4 - (8 * seculo + 13) / 25 + 19 * ciclo + 15) % 30;
    const int correcao = epacta == 29 || (epacta == 28 && ciclo > 10) ? 1 : 0;
    const QDate luaCheia = QDate(ano, 3, 21).addDays(epacta - correcao);
    return luaCheia.addDays(7 - luaCheia.dayOfWeek() % 7);
}

QDate FimDoHorarioDeVerao(int ano)
{
    const QDate fim = TerceiroDomingo(ano, 2);
    const QDate carnaval = Pascoa(ano).addDays(-49);
    return fim == carnaval ? fim.addDays(7) : fim;
}

int HorasDoEstado(const QString& uf, QDate data)
{
    static const QStringList oeste{"AM", "RR", "RO", "MT", "MS"};
    const int padrao = uf == "AC" ? -5 : oeste.contains(uf) ? -4 : -3;
    return IsHorarioDeVerao(uf, data) ? padrao + 1 : padrao;
}

QString FormatarDeslocamento(int segundos)
{
    return (segundos < 0 ? '-' : '+') + FormatarHora(QTime(0, 0).addSecs(std::abs(segundos)), u"hh:nn");
}

} // namespace

QString DateTimeTodh(const QDateTime& momento)
{
    return FormatarDataHora(momento, u"yyyy-mm-dd'T'hh:nn:ss");
}

QString GetUTC(const QString& uf, const QDateTime& momento, const TTimeZoneConf& fuso)
{
    switch (fuso.ModoDeteccao) {
    case tzManual: return fuso.TimeZoneStr;
    case tzDFE: {
        const bool nacional = uf.isEmpty() || uf == "90" || uf == "91";
        return FormatarDeslocamento(HorasDoEstado(nacional ? "DF" : uf, momento.date()) * kSegundosPorHora);
    }
    case tzSistema: break;
    }
    return FormatarDeslocamento(QDateTime(momento.date(), momento.time()).offsetFromUtc());
}

QString FusoDoMomento(const QString& uf, const QDateTime& momento, const TTimeZoneConf& fuso)
{
    // A moment read from a document keeps the offset it was written with, whatever the settings say; Qt holds one of
    // zero as UTC.
    switch (momento.timeSpec()) {
    case Qt::LocalTime: return GetUTC(uf, momento, fuso);
    case Qt::TimeZone:
        if (momento.timeZone().id() == kZonaSemFusoConhecido)
            return "-00:00";
        [[fallthrough]];
    case Qt::UTC:
    case Qt::OffsetFromUTC: break;
    }
    return FormatarDeslocamento(momento.offsetFromUtc());
}

QString DataHoraComFuso(const QDateTime& momento, const QString& uf, const TTimeZoneConf& fuso)
{
    return momento.isValid() ? DateTimeTodh(momento) + FusoDoMomento(uf, momento, fuso) : QString();
}

bool IsHorarioDeVerao(const QString& uf, QDate data)
{
    static const QStringList estados{"MT", "MS", "GO", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "DF"};
    // Brazil abolished daylight saving time in 2019: the summer that ended that February was the last.
    constexpr int kUltimoAnoDoHorarioDeVerao = 2018;
    const bool noVerao = data.year() <= kUltimoAnoDoHorarioDeVerao && data >= TerceiroDomingo(data.year(), 10);
    const bool aoFimDoVerao = data.year() <= kUltimoAnoDoHorarioDeVerao + 1 && data < FimDoHorarioDeVerao(data.year());
    return data.isValid() && estados.contains(uf) && (noVerao || aoFimDoVerao);
}

} // namespace velvora::dfe
