// Dates and times to and from text, and month arithmetic. An absent date is an invalid QDate.
#pragma once

#include <QDateTime>
#include <QString>

namespace velvora {

/// The day that stands for "no date" in files and digests that cannot leave a date empty.
inline QDate DiaZero()
{
    return {1899, 12, 30};
}

inline QDate OuDiaZero(QDate data)
{
    return data.isValid() ? data : DiaZero();
}

/// Masks ignore case: d and dd (day), ddd and dddd (weekday), m and mm (month), mmm and mmmm (its name), yy and
/// yyyy, h and hh, n and nn (minutes; so are m and mm after an hour), s and ss, zzz. Quoted text and other
/// characters are copied. An absent value gives an empty text.
QString FormatarData(QDate data, QStringView mascara = u"dd/mm/yyyy");
QString FormatarHora(QTime hora, QStringView mascara = u"hh:nn:ss");
QString FormatarDataHora(const QDateTime& momento, QStringView mascara = u"dd/mm/yyyy hh:nn:ss");

/// Read by the numeric fields of the same masks. Where the mask has a separator any will do, and the field before
/// it may be shorter; a year of two digits lies in 1970 to 2069; a time may stop early. A bad text gives an
/// invalid value.
QDate LerData(QStringView texto, QStringView mascara = u"dd/mm/yyyy");
QTime LerHora(QStringView texto, QStringView mascara = u"hh:nn:ss");
QDateTime LerDataHora(QStringView texto, QStringView mascara = u"dd/mm/yyyy hh:nn:ss");

QDate PrimeiroDiaMes(QDate data);
QDate UltimoDiaMes(QDate data);
/// The first day of the month that lies `meses` away.
QDate DeslocaMes(QDate data, int meses);
/// Same month of the same year.
bool MesesIguais(QDate a, QDate b);
/// "DOMINGO", "SEGUNDA", "TERCA" and so on.
QString DiaSemana(QDate data);

} // namespace velvora
