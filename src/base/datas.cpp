/*
 * Writes and reads dates and times by a mask, and does month arithmetic. Decompor cuts the mask
 * into runs, and both directions walk the same runs: Formatar turns each into text, while Ler
 * consumes the input run by run. The public functions choose which half of the result counts and
 * turn absent or bad values into empty texts or invalid dates. Month functions work from the first
 * day of the month.
 */
#include "base/datas.h"

#include "base/texto.h"

#include <QLocale>
#include <QVarLengthArray>

namespace velvora {
namespace {

/// A run of one field letter, or literal text (letra 0).
struct Trecho {
    char letra;
    // A view into the mask, quotes left out, so the mask must outlive the runs.
    QStringView texto;
};

QVarLengthArray<Trecho, 16> Decompor(QStringView mascara)
{
    QVarLengthArray<Trecho, 16> trechos;
    char campoAnterior = 0;
    while (!mascara.isEmpty()) {
        const QChar primeiro = mascara.front().toLower();
        qsizetype tamanho = 1;
        if (primeiro == '"' || primeiro == '\'') {
            const qsizetype fecho = mascara.indexOf(primeiro, 1);
            // An unclosed quote makes the whole rest of the mask literal.
            tamanho = fecho < 0 ? mascara.size() : fecho + 1;
            trechos.push_back({0, mascara.mid(1, fecho - 1)});
        } else if (QStringView(u"dmyhnsz").contains(primeiro)) {
            while (tamanho < mascara.size() && mascara[tamanho].toLower() == primeiro)
                ++tamanho;
            // Literals leave campoAnterior alone, so in "dd/mm/yyyy hh:mm" the first mm follows d
            // and is the month, while the second follows h across the colon and becomes minutes.
            campoAnterior = primeiro == 'm' && campoAnterior == 'h' ? 'n' : primeiro.toLatin1();
            trechos.push_back({campoAnterior, mascara.first(tamanho)});
        } else {
            trechos.push_back({0, mascara.first(1)});
        }
        mascara = mascara.sliced(tamanho);
    }
    return trechos;
}

QString FormatarTrecho(const Trecho& trecho, QDate data, QTime hora)
{
    // A fixed locale keeps the names in Portuguese whatever the machine's settings.
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const int tamanho = int(trecho.texto.size());
    // Three letters cut the name to its first three characters; four or more give it whole.
    const auto nome = [&](const QString& inteiro) { return tamanho == 3 ? inteiro.left(3) : inteiro; };
    switch (trecho.letra) {
    case 'd': return tamanho > 2 ? nome(brasil.dayName(data.dayOfWeek())) : ZerosEsquerda(data.day(), tamanho);
    case 'm': return tamanho > 2 ? nome(brasil.monthName(data.month())) : ZerosEsquerda(data.month(), tamanho);
    case 'y': return tamanho > 2 ? ZerosEsquerda(data.year(), 4) : ZerosEsquerda(data.year() % 100, 2);
    case 'h': return ZerosEsquerda(hora.hour(), tamanho);
    case 'n': return ZerosEsquerda(hora.minute(), tamanho);
    case 's': return ZerosEsquerda(hora.second(), tamanho);
    case 'z': return ZerosEsquerda(hora.msec(), tamanho);
    default: return trecho.texto.toString();
    }
}

QString Formatar(QDate data, QTime hora, QStringView mascara)
{
    QString texto;
    for (const Trecho& trecho : Decompor(mascara))
        texto += FormatarTrecho(trecho, data, hora);
    return texto;
}

struct Lido {
    QDate data;
    QTime hora;
};

Lido Ler(QStringView texto, QStringView mascara)
{
    texto = texto.trimmed();
    if (texto.isEmpty())
        return {};

    // Fields that the mask lacks keep these values. Year 0 does not exist for QDate, so a mask
    // with only a time gives an invalid date beside a valid time, and one with only a date gives
    // midnight.
    int dia = 1, mes = 1, ano = 0, hora = 0, minuto = 0, segundo = 0, milesimo = 0;
    for (const Trecho& trecho : Decompor(mascara)) {
        const bool daData = trecho.letra == 'd' || trecho.letra == 'm' || trecho.letra == 'y';
        // With the text used up, time fields keep their zeros: "01/02/2024 10" reads as 10:00:00.
        // A date field still goes on and fails below for want of digits.
        if (texto.isEmpty() && !daData)
            continue;
        if (trecho.letra == 0) {
            // A digit where a separator belongs means that the previous field was too long, so the
            // text is refused.
            if (EhDigito(texto.front()))
                return {};
            texto = texto.mid(trecho.texto.size());
            continue;
        }

        // A field takes at least up to two digits, even for a single-letter run, and stops at the
        // first non-digit. That lets "1/2/2024" match dd/mm/yyyy, and lets masks with no
        // separators split by width.
        const qsizetype maximo = std::min(std::max<qsizetype>(trecho.texto.size(), 2), texto.size());
        const qsizetype digitos = std::find_if_not(texto.begin(), texto.begin() + maximo, EhDigito) - texto.begin();
        if (digitos == 0)
            return {};
        const int valor = texto.first(digitos).toInt();
        texto = texto.sliced(digitos);

        switch (trecho.letra) {
        case 'd': dia = valor; break;
        case 'm': mes = valor; break;
        // The digits read decide, not the mask's: under yyyy, "69" is 2069, "70" is 1970 and
        // "2024" stays.
        case 'y': ano = digitos > 2 ? valor : valor + (valor < 70 ? 2000 : 1900); break;
        case 'h': hora = valor; break;
        case 'n': minuto = valor; break;
        case 's': segundo = valor; break;
        default: milesimo = valor;
        }
    }
    if (!texto.isEmpty())
        return {};
    // QDate and QTime check the ranges: 31/02/2024 gives an invalid date.
    return {QDate(ano, mes, dia), QTime(hora, minuto, segundo, milesimo)};
}

} // namespace

QString FormatarData(QDate data, QStringView mascara)
{
    return data.isValid() ? Formatar(data, QTime(0, 0), mascara) : QString();
}

QString FormatarHora(QTime hora, QStringView mascara)
{
    // The date only fills the parameter; date letters in the mask would print DiaZero.
    return hora.isValid() ? Formatar(DiaZero(), hora, mascara) : QString();
}

QString FormatarDataHora(const QDateTime& momento, QStringView mascara)
{
    return momento.date().isValid() ? Formatar(momento.date(), momento.time(), mascara) : QString();
}

QDate LerData(QStringView texto, QStringView mascara)
{
    return Ler(texto, mascara).data;
}

QTime LerHora(QStringView texto, QStringView mascara)
{
    return Ler(texto, mascara).hora;
}

QDateTime LerDataHora(QStringView texto, QStringView mascara)
{
    const auto [data, hora] = Ler(texto, mascara);
    return data.isValid() && hora.isValid() ? QDateTime(data, hora) : QDateTime();
}

QDate PrimeiroDiaMes(QDate data)
{
    return {data.year(), data.month(), 1};
}

QDate UltimoDiaMes(QDate data)
{
    return {data.year(), data.month(), data.daysInMonth()};
}

QDate DeslocaMes(QDate data, int meses)
{
    // Starting from day 1 avoids the clipping of addMonths at short months: 31 January plus one
    // month gives 1 February.
    return PrimeiroDiaMes(data).addMonths(meses);
}

bool MesesIguais(QDate a, QDate b)
{
    // Two invalid dates compare as equal here, since both give an invalid first day.
    return PrimeiroDiaMes(a) == PrimeiroDiaMes(b);
}

QString DiaSemana(QDate data)
{
    // dayOfWeek() is 1 for Monday and 0 for an invalid date, which picks the empty name.
    constexpr const char* nomes[] = {"", "SEGUNDA", "TERCA", "QUARTA", "QUINTA", "SEXTA", "SABADO", "DOMINGO"};
    return nomes[data.dayOfWeek()];
}

} // namespace velvora
