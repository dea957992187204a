/*
 * Reads one held value, whichever alternative of `valor_` it is, as a number, a moment or text.
 * Numero and ComoMomento answer at once for the alternatives that suit them and parse the output
 * of Texto for the others. AcrescentarTexto does the writing behind Texto, and hands dates and
 * times to AcrescentarDataOuHora, which comes back through ComoMomento. Zero and TemMaisCasasQue
 * judge what Numero gives, so both throw where it throws.
 */
#include "dfe/xml/valor.h"

#include "base/acrescentar_bytes.h"
#include "base/datas.h"
#include "base/erro.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <iterator>

namespace velvora::dfe {

int CasasDecimais(TdfeTipoCampo tipo)
{
    switch (tipo) {
    case tcDe2: return 2;
    case tcDe3: return 3;
    case tcDe4: return 4;
    case tcDe6: return 6;
    case tcDe10: return 10;
    default: return 0;
    }
}

Decimal Valor::Numero() const
{
    if (const auto* moeda = std::get_if<Currency>(&valor_))
        return Decimal(*moeda);
    if (const auto* inteiro = std::get_if<qint64>(&valor_))
        return Decimal(*inteiro);
    if (const auto* decimal = std::get_if<Decimal>(&valor_))
        return *decimal;
    if (const auto* real = std::get_if<double>(&valor_)) {
        // A double this large, an infinity or a NaN (which fails the comparison) reads as 0 and
        // never reaches Decimal.
        constexpr double kGrandeDemais = 1e25;
        return *real != 0 && std::abs(*real) < kGrandeDemais ? Decimal(*real) : Decimal(0);
    }
    const QString texto = Texto();
    if (texto.isEmpty())
        return Decimal(0);
    // The exact readers go first, so that "0.1" doesn't pass through binary; only a form that both
    // refuse is read as a double, under the limit above.
    if (const auto inteiro = LerInteiro(texto))
        return Decimal(*inteiro);
    if (const auto exato = LerDecimal(texto))
        return *exato;
    if (const auto real = LerDouble(texto))
        return Valor(*real).Numero();
    throw ErroDeConversao(QString("\"%1\" não é um número.").arg(texto));
}

// Tries the same readers as Numero, so a caller learns without an exception whether the text would
// throw there. The two must change together. Empty text is not counted, since Numero takes it as
// 0.
bool Valor::NaoNumerico() const
{
    if (!std::holds_alternative<QStringView>(valor_) && !std::holds_alternative<std::string_view>(valor_))
        return false;
    const QString texto = Texto();
    return !texto.isEmpty() && !LerInteiro(texto) && !LerDecimal(texto) && !LerDouble(texto);
}

QString Valor::Texto() const
{
    QByteArray texto;
    AcrescentarTexto(texto);
    return QString::fromUtf8(texto);
}

Valor::Momento Valor::ComoMomento() const
{
    if (const auto* momento = std::get_if<Momento>(&valor_))
        return *momento;
    if (const auto* data = std::get_if<QDate>(&valor_))
        return {*data, QTime(0, 0)};
    // An hour alone carries a null date, which AcrescentarDataOuHora would write as nothing for a
    // kind with a date.
    if (const auto* hora = std::get_if<QTime>(&valor_))
        return {{}, *hora};
    const QDateTime lido = LerDataHora(Texto());
    return {lido.date(), lido.time()};
}

void Valor::AcrescentarTexto(QByteArray& destino) const
{
    if (const auto* texto = std::get_if<QStringView>(&valor_))
        AcrescentarCodificado(destino, texto->trimmed(), PaginaDeCodigo::Utf8);
    else if (const auto* utf8 = std::get_if<std::string_view>(&valor_))
        AcrescentarBytes(destino, QByteArrayView(*utf8).trimmed());
    else if (const auto* inteiro = std::get_if<qint64>(&valor_)) {
        // Room enough for the longest qint64, a sign and 19 digits, so to_chars can't fail.
        char digitos[24];
        AcrescentarBytes(destino,
                         QByteArrayView(digitos, std::to_chars(std::begin(digitos), std::end(digitos), *inteiro).ptr));
    } else if (const auto* real = std::get_if<double>(&valor_))
        destino.append(QByteArray::number(*real, 'f', QLocale::FloatingPointShortest));
    else if (const auto* moeda = std::get_if<Currency>(&valor_))
        Valor(moeda->ToDouble()).AcrescentarTexto(destino);
    else if (const auto* decimal = std::get_if<Decimal>(&valor_))
        AcrescentarDecimal(destino, *decimal, decimal->Casas(), '.');
    else if (std::holds_alternative<QDate>(valor_))
        AcrescentarDataOuHora(destino, tcDat);
    else
        AcrescentarDataOuHora(destino, std::holds_alternative<QTime>(valor_) ? tcHor : tcDatHor);
}

// A null date or DiaZero writes nothing for the kinds with a date, even when an hour is set.
void Valor::AcrescentarDataOuHora(QByteArray& destino, TdfeTipoCampo tipo) const
{
    auto [data, hora] = ComoMomento();
    const auto acrescentarHora = [&](QStringView mascara) { destino += FormatarHora(hora, mascara).toLatin1(); };
    const auto acrescentarData = [&](QStringView mascara) { destino += FormatarData(data, mascara).toLatin1(); };

    if (tipo == tcHor || tipo == tcHorCFe) {
        // Midnight counts as no hour here, yet after a date tcDatHor still writes it, as
        // "T00:00:00".
        if (hora != QTime(0, 0))
            acrescentarHora(tipo == tcHor ? u"hh:nn:ss" : u"hhnnss");
    } else if (data.isValid() && data != DiaZero()) {
        acrescentarData(tipo == tcDatCFe ? u"yyyymmdd" : tipo == tcDatVcto ? u"dd/mm/yyyy" : u"yyyy-mm-dd");
        if (tipo == tcDatHor)
            acrescentarHora(u"'T'hh:nn:ss");
    }
}

void Valor::AcrescentarNumero(QByteArray& destino, int casas, char separador) const
{
    AcrescentarDecimal(destino, Numero(), casas, separador);
}

bool Valor::Zero() const
{
    if (const auto* moeda = std::get_if<Currency>(&valor_))
        return *moeda == 0;
    // Rounded at the longest kind's places: 0.00000000004 is zero, 0.0000000001 is not.
    return Numero().Escalado(CasasDecimais(tcDe10), Arredondamento::MeioFora) == 0;
}

bool Valor::TemMaisCasasQue(int casas) const
{
    // Two places beyond the longest kind: what lies further out is the noise of binary arithmetic.
    constexpr int kCasasExaminadas = 12;
    const Decimal numero = Numero();
    // Given with no more places than those, as money and whole numbers are, it is exact at them.
    if (numero.Casas() <= casas)
        return false;
    // Both roundings are compared at 12 places, so `casas` may not exceed that. With 2, 1.005
    // gives 101, scaled to 1010000000000, against 1005000000000: true. 1.2300000000000001 gives
    // 1230000000000 both ways: false.
    __int128 arredondado = numero.Escalado(casas, Arredondamento::MeioFora);
    for (int casa = casas; casa < kCasasExaminadas; ++casa)
        arredondado *= 10;
    return arredondado != numero.Escalado(kCasasExaminadas, Arredondamento::MeioFora);
}

} // namespace velvora::dfe
