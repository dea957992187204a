// Date-times as the documents write them, with the offset from UTC.
#pragma once

#include <QDateTime>
#include <QString>

namespace velvora::dfe {

enum TTimeZoneModoDeteccao {
    tzSistema, ///< The machine's own offset at that moment.
    tzDFE,     ///< By state, with the daylight-saving calendar.
    tzManual,  ///< TimeZoneStr.
};

struct TTimeZoneConf {
    TTimeZoneModoDeteccao ModoDeteccao = tzSistema;
    QString TimeZoneStr;
};

/// The zone of a moment written "-00:00": UTC, of an offset that its writer did not know.
inline constexpr const char* kZonaSemFusoConhecido = "UTC-00:00";

/// "2017-11-30T10:20:30".
QString DateTimeTodh(const QDateTime& momento);

/// "-03:00". An empty state, "90" and "91" count as DF.
QString GetUTC(const QString& uf, const QDateTime& momento, const TTimeZoneConf& fuso);

/// The moment's own offset when it has one (a moment read from a document, one in UTC or in a zone); GetUTC for a
/// moment of the machine's local time.
QString FusoDoMomento(const QString& uf, const QDateTime& momento, const TTimeZoneConf& fuso);

/// DateTimeTodh followed by FusoDoMomento; empty for an absent moment.
QString DataHoraComFuso(const QDateTime& momento, const QString& uf, const TTimeZoneConf& fuso);

/// From the third Sunday of October to the third of February (the fourth, when the third is Carnival's), in the
/// states of the South, Southeast and Centre-West; never after February 2019, when it was abolished.
bool IsHorarioDeVerao(const QString& uf, QDate data);

} // namespace velvora::dfe
