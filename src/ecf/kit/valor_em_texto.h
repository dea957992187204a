// How an emulated printer keeps a value of its memory as text in its INI file, and reads it back: a date by its
// day, money and quantities without trailing zeros, the grand total with all its digits, a state by its number. The
// emulated printer and the plain-printer emulation keep files of different layouts, but their values alike.
#pragma once

#include "base/datas.h"
#include "base/numeros.h"
#include "ecf/tipos.h"
#include "ecf/total_geral.h"

#include <QDateTime>

#include <optional>

namespace velvora::ecf {

/// `decimais` is the mask of the fraction that a file keeps for money and quantities, as u"0.########".
template <typename Valor>
QString ValorEmTexto(const Valor& valor, QStringView decimais)
{
    if constexpr (std::same_as<Valor, QString>)
        return valor;
    else if constexpr (std::same_as<Valor, QDateTime>)
        return FormatarData(valor.date());
    else if constexpr (std::same_as<Valor, TotalGeral>)
        return valor.Texto();
    else if constexpr (std::same_as<Valor, double> || std::same_as<Valor, Currency>)
        return FormatarNumero(decimais, valor);
    else if constexpr (std::same_as<Valor, bool>)
        return valor ? "1" : "0";
    else
        return QString::number(int(valor));
}

/// Nothing for a text that is not of the type, or a number that names no state, so that the caller decides.
template <typename Valor>
std::optional<Valor> ValorDeTexto(const QString& texto)
{
    if constexpr (std::same_as<Valor, QString>) {
        return texto;
    } else if constexpr (std::same_as<Valor, QDateTime>) {
        const QDate dia = LerData(texto);
        return dia.isValid() ? std::optional(dia.startOfDay()) : std::nullopt;
    } else if constexpr (std::same_as<Valor, TotalGeral>) {
        return TotalGeral::DeTexto(texto);
    } else if constexpr (std::same_as<Valor, double>) {
        return LerDouble(texto);
    } else if constexpr (std::same_as<Valor, Currency>) {
        return LerCurrency(texto);
    } else if constexpr (std::same_as<Valor, bool>) {
        const std::optional<qint64> numero = LerInteiro(texto);
        return numero ? std::optional(*numero != 0) : std::nullopt;
    } else {
        const std::optional<qint64> numero = LerInteiro(texto);
        const bool foraDoEnum = std::is_enum_v<Valor> && (numero < estNaoInicializada || numero > estNaoFiscal);
        return numero && !foraDoEnum ? std::optional(Valor(*numero)) : std::nullopt;
    }
}

} // namespace velvora::ecf
